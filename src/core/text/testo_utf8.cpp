/*
 * Cuts an opening byte-order mark off UTF-8 bytes before they are decoded.
 */
#include "core/text/testo_utf8.h"

namespace vm::testo {

QByteArray senza_bom(const QByteArray& byte) {
    // `sizeof` counts the literal's closing NUL: 4 - 1 skips three bytes.
    return byte.startsWith(bom_utf8) ? byte.sliced(sizeof bom_utf8 - 1) : byte;
}

QString da_utf8(const QByteArray& byte) { return QString::fromUtf8(senza_bom(byte)); }

} // namespace vm::testo
