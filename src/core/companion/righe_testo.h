#pragma once
// Line-by-line reading of the companion's small text files.
#include <QByteArray>
#include <QList>
#include <QString>

namespace vm::compagno {

// The lines of a file (CR LF or LF ends); a last empty line left by the final line end is not one.
QList<QByteArray> righe_di(const QByteArray& dati);

// Whether a text can be kept in a quoted value of the files: no double quote, no control character.
bool testo_conservabile(const QString& testo);

} // namespace vm::compagno
