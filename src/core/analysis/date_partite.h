#pragma once
// Match dates for the bet printout and the predictions, and the previous season of a cup.
// A match text is the home team, "-" and the away team, as the betting window shows them (a
// name longer than 15 characters as its first 14 and "."); it is split at its first "-".
// These look-ups only read; none of them fails: whatever cannot be found or read gives the
// empty text, which their callers take as "no date".
#include "core/analysis/scelta.h"

#include <QDate>
#include <QString>
#include <filesystem>
#include <functional>

namespace vm::analisi {

// The betting window's form of a team name: longer than 15 characters, its first 14 and ".".
// A narrower place (a printout's column) gives its own `lunghezza`.
QString nome_abbreviato(const QString& squadra, int lunghezza = 15);

// A match text cut as the betting window cuts a name, both halves to the same length, the
// longest that `entra` accepts (at least 2 characters a half); the text as it is when it fits.
QString partita_abbreviata(const QString& partita, const std::function<bool(const QString&)>& entra);

// The two halves of a match text, split at its first "-" (no "-": all of it is the home team).
struct MetaPartita {
    QString casa, fuori;
};
MetaPartita dividi_partita(const QString& partita);

// ottienidata: the date (dd/mm/yyyy) of a championship match of the current season. The label
// gives the championship (the 45 labels and the three cut ones); its archive is the list.dat
// line of the code whose season is the row's latest season in `scelta`. The match is a slot of
// calendario whose teams give the match text, or its shortened form, or (both halves ten
// characters or more) the first ten characters of each. The match days are visited from the
// latest stored: the first dated slot less than 7 days from the analysis date wins, otherwise
// the dated slot of the earliest match day stored. N÷2 slots a match day for N teams. Empty
// when nothing is found, when the archive cannot be read or the analysis date is no date.
//
// The development window's differences, as options (the defaults are the betting window's):
// `archivio` names the match's own archive (ca####.mdb, its number of teams from its list.dat
// line), in place of the chooser's season; `prefisso_libero` applies the prefix test to halves of
// any length (a match text without "-" still matches no prefix); `senza_data_prima`: with no
// analysis date, the first dated slot met (the latest match day stored) in place of nothing.
struct OpzioniData {
    QString archivio;
    bool prefisso_libero = false;
    bool senza_data_prima = false;
};
QString ottienidata(const std::filesystem::path& cartella_archivi, const SceltaAnalisi& scelta,
                    const QString& serie, const QString& partita, const OpzioniData& opzioni = {});

// The date of a championship match where it was analysed: the slot of match day `giornata` of
// the archive whose teams are `casa` and `fuori` in full, as the archive holds them. Whole names
// keep apart two clubs that a shortened name joins ("Sporting Clube."). Empty when the day, the
// match or its date is not there or the archive cannot be read.
QString data_in_giornata(const std::filesystem::path& archivio, int giornata, const QString& casa,
                         const QString& fuori);

// The development window's summary: the cup look-up for a label whose first ten characters are
// a cup label (etichetta_coppa), otherwise the championship look-up with the development
// window's options in the match's own archive.
QString data_partita_sviluppo(const std::filesystem::path& cartella_archivi, const QDate& data_analisi,
                              const QString& archivio, const QString& serie, const QString& partita);

// ottienidata2: the date of a cup match: the short name gives the competition (the first
// list2.dat line whose competition is its full name or begins with the short name); the newest
// dated match of the archive whose teams give the match text, or begin with its halves cut to
// ten characters. Empty when nothing is found or nothing can be read.
QString ottienidata2(const std::filesystem::path& cartella_archivi, const QString& serie, const QString& partita);

// trova_st_prec: the archive (cl####.mdb) of the first list2.dat line of the same competition
// whose season starts one year before `stagione` (starting years from the first four
// characters); empty when there is none or list2.dat cannot be read.
QString trova_st_prec(const std::filesystem::path& cartella_archivi, const QString& descr, const QString& stagione);

} // namespace vm::analisi
