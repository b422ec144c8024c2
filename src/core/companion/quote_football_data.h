#pragma once
// The bookmakers' 1X2 odds of a file in the football-data layout (a season's results or a list of
// coming matches, whose results are empty), read into the companion's odds groups. The table, its
// encodings and dates are the results reader's (archives/importazione/tabella_football_data.h).
//
// A bookmaker code P gives the columns PH, PD, PA (home, draw, away); the three must all be there.
// Closing odds carry a C after the code (B365CH): they are offered as bookmakers of their own,
// named "... (chiusura)", after the opening ones. Aggregates are no bookmakers (no one can bet at
// the best price of all bookmakers at once): Max / Avg, in older files BbMx / BbAv (named
// "Massima" / "Media"), offered after every bookmaker and never taken by default; the defaults
// take bookmakers' opening odds only. Over/under (B365>2.5) and Asian handicap (AHh, B365AHH)
// columns are not 1X2 odds and are passed over.
#include "core/companion/gruppo_quote.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <array>

namespace vm::compagno {

struct BookmakerFile {
    QString codice;          // as the columns name it: "B365", "PSC", "BbMx"
    bool chiusura = false;   // closing odds
    bool aggregato = false;  // the highest or the average odds of all bookmakers, not a bookmaker
    QString nome;            // as the group names it, in the interface language
};

struct PartitaFile {
    int riga = 0;            // the file's line
    QDate data;
    QTime ora;               // invalid without a Time column
    QString serie;           // the program's championship code of the division, else the division
    QString casa, fuori;
    bool con_risultato = false;
    // Per bookmaker of FileQuote::bookmaker: the odds of 1, X, 2 with a decimal comma, empty
    // where the file has none.
    QList<std::array<QString, 3>> quote;
};

struct FileQuote {
    // Bookmakers' opening odds in the header's order, then their closing odds, then the
    // aggregates (opening, then closing).
    QList<BookmakerFile> bookmaker;
    QList<PartitaFile> partite;       // by date and time (the file's order among equals)
};

// The largest file taken (a season with every column is about 100 KB).
inline constexpr qint64 massimo_file_quote = qint64(4) * 1024 * 1024;

// The name of a code: B365 Bet365, BW Bwin, IW Interwetten, PS Pinnacle, WH William Hill, VC VC
// Bet, LB Ladbrokes, ...; Max and BbMx "Massima", Avg and BbAv "Media" (translated); a code not
// known is its own name. Closing odds add " (chiusura)".
QString nome_bookmaker(const QString& codice, bool chiusura);

// Reads and checks the whole file. Throws campionato::ErroreArchivio, its text "File delle quote
// non valido" and its detail "riga N: why",
// for a header without Date, HomeTeam or AwayTeam or without any bookmaker's odds, a line with
// more values than the header, an impossible date, a team missing or a name a group cannot hold
// (a double quote, a control character, a character Windows-1252 has no letter for, longer than
// controlli::caratteri_massimi_nome), odds that are not a number above 1, or no match at all. A
// letter outside Windows-1252 is folded as the archives fold names ("Qarabağ" becomes "Qarabag").
FileQuote leggi_file_quote(const QByteArray& byte);

// The matches of [dal, al] (both days included), without a result only when `solo_senza_risultato`:
// their indexes, in the file's order.
QList<int> partite_scelte(const FileQuote& f, const QDate& dal, const QDate& al, bool solo_senza_risultato);
// The default bookmakers for those matches: the first numero_bookmaker of the bookmakers'
// opening odds (no aggregate) that give odds to at least one of them.
QList<int> bookmaker_predefiniti(const FileQuote& f, const QList<int>& partite);
// The odds group of those matches with those bookmakers (numero_bookmaker at most, in that order,
// shown; the boxes left over empty and hidden): series, home, away, the odds as the file gives
// them with a decimal comma, no codes; the draw included.
GruppoQuote gruppo_da_file(const FileQuote& f, const QList<int>& partite, const QList<int>& bookmaker);

} // namespace vm::compagno
