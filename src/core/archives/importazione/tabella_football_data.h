#pragma once
// The football-data layouts as a table, for every reader of them (results for the archives, odds
// for the companion): a header line naming the columns (found by name, never by position; a name
// given twice counts at its first column), then one match a line; blank lines and lines of commas
// alone hold nothing. Bytes that are valid UTF-8 are UTF-8, any others Windows-1252; a UTF-8
// byte-order mark is passed over.
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vm::archivi::football_data {

// The text of the bytes, as the layout's files come (UTF-8 when valid, else Windows-1252). A
// byte-order mark is no part of the text, at the start or further on (files joined one after
// the other carry one at each join).
QString testo_di(const QByteArray& byte);
// dd/mm/yy (a year from 90 in the 1900s), dd/mm/yyyy or yyyy-mm-dd; invalid for anything else.
QDate data_di(const QString& testo);
// The championship code of a division ("E0" -> "UK1"); empty for one the program has no series of.
QString serie_da_divisione(const QString& div);
// The column names of the header (the first line) of the bytes.
QStringList intestazione_di(const QByteArray& byte);

struct RigaTabella {
    int numero = 0;        // the file's line, from 1
    QStringList valori;
};

class Tabella {
public:
    // Throws campionato::ErroreArchivio, its detail "riga N: why", for a line with more values than
    // the header.
    explicit Tabella(const QByteArray& byte);
    bool ha(const QString& nome) const { return colonna_.contains(nome); }
    const QStringList& colonne() const { return colonne_; }
    // The value of column `nome` on the line, empty when the column or the value is missing.
    QString valore(const RigaTabella& r, const QString& nome) const { return r.valori.value(colonna_.value(nome, -1)); }
    const QList<RigaTabella>& righe() const { return righe_; }
    int numero_righe() const { return numero_righe_; }   // the lines of the file, for a fault at its end

private:
    QStringList colonne_;          // as the header names them, trimmed
    QHash<QString, int> colonna_;  // name -> its first column
    QList<RigaTabella> righe_;
    int numero_righe_ = 0;
};

} // namespace vm::archivi::football_data
