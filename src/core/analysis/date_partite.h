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

namespace vm::analisi {

// The betting window's form of a team name: longer than 15 characters, its first 14 and ".".
QString nome_abbreviato(const QString& squadra);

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
QString ottienidata(const std::filesystem::path& cartella_archivi, const SceltaAnalisi& scelta,
                    const QString& serie, const QString& partita);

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
