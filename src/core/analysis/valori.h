#pragma once
// Reading the values of archive rows for the look-ups and walks of the analysis.
#include <QDate>
#include <QString>
#include <QVariant>
#include <filesystem>

namespace vm::analisi {

// A text field; Null reads as the empty text.
inline QString testo_campo(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

// A date field as the archives store it (ISO yyyy-mm-dd, possibly followed by a time); invalid
// for Null or anything else.
QDate data_campo(const QVariant& v);

// The path of a cup archive in the folder; empty when the name is not "cl" + four digits +
// ".mdb" (a name read from a list file is never trusted as a path).
std::filesystem::path percorso_coppa(const std::filesystem::path& cartella, const QString& nome);
// The same for a championship archive ("ca" + four digits + ".mdb").
std::filesystem::path percorso_campionato(const std::filesystem::path& cartella, const QString& nome);

} // namespace vm::analisi
