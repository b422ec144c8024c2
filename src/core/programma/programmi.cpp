#include "core/programma/programmi.h"
#include "core/programma/stato.h"
#include <QFileInfo>
#include <QProcess>

namespace vm::programma {
namespace {

QString percorso(const QString& nome) {
    if (nome.isEmpty() || nome.contains(u'/') || nome.contains(u'\\') || nome == QStringLiteral("..")) return {};
    return stato().cartella_programma + nome;
}

} // namespace

bool programma_presente(const QString& nome) {
    const QString p = percorso(nome);
    if (p.isEmpty()) return false;
    const QFileInfo f(p);
    return f.isFile() && f.isExecutable();
}

bool avvia_programma(const QString& nome) {
    if (!programma_presente(nome)) return false;
    return QProcess::startDetached(percorso(nome), {}, stato().cartella_programma);
}

} // namespace vm::programma
