/*
 * Turns a bare program name into a path, checks that an executable file lies there and launches it
 * detached. The folder is looked up at each call, so a later change of it counts from the next
 * start.
 */
#include "core/programma/programmi.h"
#include "core/programma/cartella_di_lavoro.h"
#include "core/programma/nella_cartella.h"
#include "core/programma/stato.h"
#include <QFileInfo>
#include <QProcess>

namespace vm::programma {
namespace {

QString& cartella_programmi() {
    static QString c;
    return c;
}

// Gives an empty path for a refused name, which programma_presente reports as absent, so
// avvia_programma stops before it starts a process.
QString percorso(const QString& nome) {
    if (nome.isEmpty() || nome.contains(u'/') || nome.contains(u'\\') || nome == QStringLiteral("..")) return {};
    return nella_cartella(cartella_programmi().isEmpty() ? stato().cartella_programma : cartella_programmi(), nome);
}

} // namespace

void imposta_cartella_programmi(const QString& cartella) { cartella_programmi() = cartella; }

bool programma_presente(const QString& nome) {
    const QString p = percorso(nome);
    if (p.isEmpty()) return false;
    const QFileInfo f(p);
    return f.isFile() && f.isExecutable();
}

bool avvia_programma(const QString& nome) {
    if (!programma_presente(nome)) return false;
    return QProcess::startDetached(percorso(nome), argomenti_per(nome, stato().cartella_programma), stato().cartella_programma);
}

} // namespace vm::programma
