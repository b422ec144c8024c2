#pragma once
// The table of club names shipped with the program: for each country, each club with its one
// name and the other spellings the sources use for it ("Man City", "Manchester City" and
// "Manchester City FC" are one club). A spelling is settled within the league's country
// ("Sporting" is one club in Spain, another in Portugal).
//
// The table is made at build time from public lists of clubs and the project's short forms
// (crea_tabella_club) and read by the import (tabella_club_del_programma). Its file: UTF-8, one
// club a line, "country<TAB>name<TAB>other name<TAB>..."; a line starting with '#' is a comment.
#include "core/archives/importazione/elenco_club.h"

#include <QHash>
#include <QMutex>
#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>

namespace vm::archivi {

// The file of the program folder that holds the table.
inline constexpr const char* nome_file_tabella_club = "nomi_club.tsv";
// The user's own table beside it, in the same layout: the spellings the user mapped to a club in
// the import window. An install never replaces it.
inline constexpr const char* nome_file_tabella_utente = "nomi_club_utente.tsv";
// The largest file of either table read (file::leggi_limitato): the shipped table is about
// 150 KB, so this leaves room for many more lists and for every spelling a user maps. A file
// over it, or one that is not a regular file, cannot be read: the import stops and says so.
inline constexpr qint64 limite_tabella_club = 4 * 1024 * 1024;

// A spelling as the table compares it: accents and case dropped, dots and apostrophes left out,
// dashes as blanks, blanks collapsed ("Bor. Mönchengladbach" -> "bor monchengladbach",
// "Nott'm Forest" -> "nottm forest").
QString piega_nome_club(const QString& nome);

// The country of a championship series, as the table names it ("A" -> "it", "UK2" -> "eng",
// "SP1" -> "es"); empty for a series the table has no country for.
QString paese_della_serie(const QString& serie);

// Whether a list marks the club as ended: its name closes on the years it played, "(1966-1991)"
// or "(-2004)" ("VfB Leipzig (-2004)"; "(2015-)" is a living club).
bool club_finito(const QString& nome);

class TabellaClub {
public:
    // Reads the table's text (a byte-order mark that opens it is passed over); lines it cannot
    // read are passed over, and so are a club whose name and a spelling that the import would
    // refuse in a file (controlli::nome_ammesso: too long as stored, a control character). A club
    // answers to each of its names folded and to each of them without club words (chiave_club:
    // "Paris FC" to "paris"); a spelling that two clubs of a country answer to, in either way, is
    // theirs both and settles nothing, and an ended club (club_finito) answers only where no
    // living club does.
    static TabellaClub da_testo(const QByteArray& testo);

    // The one name of the club `nome` stands for in `paese`; empty when the table does not know
    // it, or when the spelling stands for two clubs of the country (then it is not clear).
    QString nome(const QString& nome, const QString& paese) const;
    // Every club of `paese` the spelling stands for: one when it is clear, two or more when the
    // spelling is theirs both ("Paris": Paris Saint-Germain FC, Paris FC), none when unknown.
    QStringList club(const QString& nome, const QString& paese) const;
    bool vuota() const;
    // The user's table over this one: each of its spellings names the user's club, whatever this
    // table says of it (a spelling the user's table gives two clubs changes nothing; the names of
    // its clubs without club words are not the user's word).
    void sovrapponi(const TabellaClub& utente);
    // Whether the club of the spelling comes from the user's table.
    bool dell_utente(const QString& nome, const QString& paese) const;

private:
    // Reads the lines of `paese` not read yet into the tables below; leggi_tutta, every country's.
    // Both with guardia_ held.
    void leggi_paese(const QString& paese) const;
    void leggi_tutta() const;

    mutable QHash<QString, QStringList> da_leggere_;                 // country -> its lines not read yet
    mutable QHash<QString, QHash<QString, QStringList>> per_paese_;  // country -> folded spelling -> the clubs answering to it
    mutable QHash<QString, QHash<QString, QStringList>> grafie_;     // the same by the spellings of the lines alone
    std::shared_ptr<QMutex> guardia_ = std::make_shared<QMutex>();   // over the reading of a country asked for
    QHash<QString, QHash<QString, bool>> utente_;            // country -> folded spellings of the user's table
};

// The table of the program folder (programma::stato()) with the user's table over it, read again
// when either file changes; empty when there is none. When either file is there but cannot be read
// (file::leggi_limitato: over limite_tabella_club, not a regular file) throws
// campionato::ErroreArchivio naming it and why: an import never goes on without its table.
const TabellaClub& tabella_club_del_programma();
// Why tabella_club_del_programma() cannot be read ("Impossibile leggere il file: <path>: " and
// why); empty when it can.
QString tabella_club_illeggibile();

// Adds to the user's table of `cartella_programma` the spellings `nomi` (spelling -> the name of
// its club) of the country `paese`: a spelling the table gave another club of the country moves
// to the new one. Written safely (the old file or the new one, whole); false when it cannot be,
// or when the user's table is there but cannot be read (it is then left as it is).
bool ricorda_nella_tabella_utente(const std::filesystem::path& cartella_programma, const QString& paese,
                                  const QHash<QString, QString>& nomi);

// ---- making the table ----

// A team name of a shipped season: the country of its series (empty for a cup), the season
// ("2025/2026") and how many matches it plays under that name there.
struct NomeSpedito {
    QString nome, paese, stagione;
    int partite = 0;
};

// The project's own table of short forms beside the lists (the ones bettors write that the lists
// lack: "PSG", "Juve"): UTF-8, one club a line, "country<TAB>the club<TAB>short form<TAB>...", the
// club as a list or a shipped season names it; '#' starts a comment line.
inline constexpr const char* nome_file_nomi_brevi = "nomi_brevi.tsv";

struct NomiBrevi {
    QString paese, club;
    QStringList forme;
    int riga = 0;  // its line, for what cannot be settled
};
// The lines of that table (a line without a short form is passed over).
QList<NomiBrevi> leggi_nomi_brevi(const QByteArray& testo);

struct TabellaCreata {
    QByteArray testo;      // the table's file
    QStringList avvisi;    // what could not be settled: a shipped name on two clubs, ...
    // The spellings the table found two clubs of a country answer to by a word of a name, each as
    // "country: spelling = club, club..." (the spelling's club first).
    QStringList condivise;
};

// The table of every country of `elenchi` (country -> the clubs of its lists). Each club's name
// is the one the shipped seasons use for it (the latest season's; there, the one of more matches),
// and otherwise the first of its names the archives can hold. A shipped name no list has joins the
// one club of its country with the same club key (chiave_club: "Telstar 1963" and "SC Telstar"),
// and otherwise is a club of its own. A cup's name (no country) names the one club of any country
// that has it, when its championships do not name it. Each short form of `brevi` then joins its
// club (one whose club is not found is left out and reported); a short form another club of the
// country has too is the two clubs' spelling, which the table settles to neither.
//
// A spelling of one club is also the spelling of every other club of the country whose name (the
// first its list gives, or its shipped name) holds its words in a row, so that the table settles
// it to neither ("Racing" of Real Racing Santander is Racing Ferrol's too, "Albion" of West
// Bromwich Albion is Brighton & Hove Albion's): not where a word of it is a place of the country's
// lists ("Roma" in "Lazio Roma"), not for a second team ("FC Barcelona B"), nor for a spelling
// that `brevi` gives its club ("PSG", "Juve"), one with a word that only says "club" (a name,
// "Rangers FC", not a short form) or one that is a club's own name, the first its list gives
// ("Malatyaspor" is not Yeni Malatyaspor's). An ended
// club's spelling is the living clubs' with its words in their name, place or not ("Leipzig" of
// VfB Leipzig (-2004) is RB Leipzig's and BSG Chemie Leipzig's). Each is listed in `condivise`.
TabellaCreata crea_tabella_club(const QList<std::pair<QString, QList<ClubElenco>>>& elenchi,
                                const QList<NomeSpedito>& spediti, const QList<NomiBrevi>& brevi = {});

// Which lists of clubs make each country's table: "eng" also has the Welsh clubs, "es" the
// Andorran, "fr" Monaco. Pairs of country and list names ("eng" -> {"eng", "wal"}).
QList<std::pair<QString, QStringList>> elenchi_per_paese();
// The countries a cup's team is looked for in: each club once, so a country whose lists another
// country's table holds too is left out ("wal", whose clubs "eng" has).
QStringList paesi_delle_coppe();

} // namespace vm::archivi
