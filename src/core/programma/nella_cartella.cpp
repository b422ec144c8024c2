/*
 * Joins folder and name, adding a slash only when missing: "/a" and "/a/" with "b" both give
 * "/a/b".
 */
#include "core/programma/nella_cartella.h"

namespace vm::programma {

QString nella_cartella(const QString& cartella, const QString& nome) {
    if (cartella.isEmpty()) return {};
    return cartella.endsWith('/') ? cartella + nome : cartella + '/' + nome;
}

} // namespace vm::programma
