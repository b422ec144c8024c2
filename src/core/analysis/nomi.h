#pragma once
// Names of championships and cup competitions as the football betting window shows them.
// A championship has a number 0..44 (its row in the analysis chooser, the order of
// vm::archivi::OttieniIDCamp), a series code ("A" .. "GAL", desc.serie of its archives), a series
// label of at most 12 characters ("Ita - A") and a full series name, the text under which the
// archive window lists its archives (vm::campionato::sigla_nazione of the code). A cup has no
// fixed list: the betting window shows its competition name cut to a short name of at most 10
// characters, and nine short names lead back to their full names.
// Every comparison here is exact: same characters, same case, no trimming.
#include <QString>
#include <filesystem>
#include <optional>

namespace vm::analisi {

inline constexpr int numero_campionati = 45;

struct Campionato {
    int numero = 0;           // 0..44
    QString codice;           // "A"
    QString etichetta;        // "Ita - A"
    QString nome_completo;    // "Ita - A", "Fra - Le Championnat"
};

// The championship of number n; nullopt outside 0..44.
std::optional<Campionato> scheda_campionato(int numero);

// The series label of championship n; the empty text outside 0..44.
QString serie_abbr(int numero);

// The championship of a series label as the date and results look-ups accept it: the 45
// labels and three labels cut to ten characters ("Rom - Liga", "Cro - 1.NH", "Pol - Ekst";
// "Fin - Veik" is not one). nullopt for any other text.
std::optional<Campionato> campionato_da_etichetta(const QString& etichetta);

// The full name of a series label or of one of the nine cup short names; the empty text
// otherwise.
QString OttieniSerieCompleta(const QString& serie);

// The short name of a competition: a fixed abbreviation for "Coppa Uefa", "Uefa Champions
// League", "Coppa Italia" and "UEFA Intertoto", the first ten characters of any other name.
// `corto` is accepted for the callers' sake and changes nothing.
QString abbrevia_competizione(const QString& nome, bool corto = false);

// The full competition name of one of the nine cup short names; the empty text otherwise.
QString competizione_da_abbreviazione(const QString& breve);

// Whether a match label of the betting window names a cup: one of the ten cup labels ("Uefa
// Champ" included, which leads back to no full name). Any other label is a championship's.
bool etichetta_coppa(const QString& etichetta);

// The leading number of a text: the number its leading digits form, 0 when there are none
// ("2011/2012" gives 2011, "2012" gives 2012).
int valore_iniziale(const QString& testo);
// The starting year of a season: the leading number of its first four characters.
int anno_stagione(const QString& stagione);

enum class Stagione { in_corso, precedente };

struct ArchivioTrovato {
    QString file;      // the archive's file name as list.dat gives it
    int squadre = 0;   // its number of teams (fourth value of the line)
};

// The archive of championship n for the season choice, from list.dat in the archives folder:
// for the current season the first line of the series whose season equals `ultima_stagione`
// (the latest season of that championship in list.dat), for the previous season the first
// line of the series whose season's leading number is one less. nullopt when the number is
// outside 0..44, list.dat is missing or no line fits. Throws vm::seq::DamagedFile when
// list.dat cannot be read.
std::optional<ArchivioTrovato> trova_nome_campionato(const std::filesystem::path& list_dat, int numero,
                                                     Stagione stagione, const QString& ultima_stagione);

} // namespace vm::analisi
