#pragma once
// A saved calculation window, "<name>.vid" in the systems folder (format videata_salvata): one
// value per line, no header and no count:
//   #TRUE# | #FALSE#         the draw excluded when it was saved
//   "report"                 the report text, its line breaks inside the quotes
//   10 x R quoted texts      the calculation grid, row by row, columns 0 to 9
//   R quoted texts           the recovery-odds column
// R = n + 2 rows for n sign combinations: 6 or 10 without the draw (pairs, triples), 11 or 29
// with it. A double quote in a text is written as a single quote.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace vm::compagno {

inline constexpr int colonne_calcolo = 10;
// The largest saved view read (seq::leggi_file_dati): 29 rows of eleven short texts and a report.
inline constexpr qint64 limite_file_videata = 1024 * 1024;

struct VideataSalvata {
    bool escludi_x = false;
    QString rapporto;
    QList<std::array<QString, colonne_calcolo>> griglia;   // R rows
    QStringList recupero;                                  // R texts
    bool operator==(const VideataSalvata&) const = default;
};

// The rows a view may have: 6, 10 (draw excluded), 11, 29 (draw included).
bool righe_videata_valide(int righe, bool escludi_x);

QByteArray scrivi_videata(const VideataSalvata& v);

// R comes from the number of values (2 + 11 R) and must be one of the four and agree with the
// flag; otherwise, or when a value is not of its kind, throws seq::DamagedFile and nothing is
// returned.
VideataSalvata leggi_videata(const QByteArray& dati);

} // namespace vm::compagno
