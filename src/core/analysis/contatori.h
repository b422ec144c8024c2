#pragma once
// The team counters of an analysis: for every team of the matches under examination, on the
// side it takes there, 112 counters cl1..cl112 over the past matches of the archives (standings,
// result and goal frequencies, half-time figures, exact scores, handicap outcomes), from which
// the statistics search computes its event percentages.
//
// One engine serves championships and cups: a source (SorgentePartite) hands over the past
// matches a walk counts, and Contatori::applica adds each one to the records of its two teams.
//
// Presence of a result: a goal text is present when it is not Null and, trimmed, is one or more
// digits ("", " ", "-" and any other text mean no result); a full-time (half-time) result is
// present when both of its texts are. Every walked match adds to cl112 of each of its teams' records
// (and to cl95 when the team plays on the record's side); the standings, handicap, scoring,
// goal-sum, parity, exact-score and other full-time counters move only with a full-time result;
// the half-time counters and primo_tempo_disponibile only with a half-time result; cl18..cl26
// only with both. Goals are compared and added as numbers.
#include "core/betting/esiti.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace vm::analisi {

inline constexpr int ultimo_contatore = 112;

// One record of table squadre: a team on one side. cl[k] for k = 1..112 (cl[0] unused), in
// single precision as the table holds them. Initial values: cl1..cl17 = -1 (nothing counted
// yet: the first amount replaces it), cl94 = the side (1 home, 2 away in the match under
// examination), every other counter 0.
struct RecordSquadra {
    QString squadra;
    std::array<float, ultimo_contatore + 1> cl{};
    int lato() const { return int(cl[94]); }
    RecordSquadra() = default;
    RecordSquadra(const QString& nome, int lato);
};

// A past match as an archive holds it: team names and the four goal texts (a Null field as a
// null text).
struct PartitaPassata {
    QString casa, fuori;
    QString gol_casa, gol_fuori;        // full time
    QString gol_casa_pt, gol_fuori_pt;  // half time
};

// Reports the walk's progress: matches applied so far and the walk's total (0 when unknown).
using Progresso = std::function<void(int fatte, int totale)>;

// Where the walked matches come from: a championship season, a cup archive, or any later kind
// of archive that hands over its past matches.
class SorgentePartite {
public:
    virtual ~SorgentePartite() = default;
    // The matches to count, in walk order. Throws (vm::db::Error, std::runtime_error) when the
    // archive cannot be read; nothing is counted then.
    virtual QList<PartitaPassata> partite() = 0;
    // The total the progress reports against; the number of matches by default.
    virtual int totale_avanzamento(const QList<PartitaPassata>& partite) const { return int(partite.size()); }
};

class Contatori {
public:
    // Makes the records, one per team and side, with their initial values, and clears
    // primo_tempo_disponibile. A team may have a record on each side; a pair given twice makes
    // one record. Team names are compared without regard to case, as the archives' team index
    // compares them.
    explicit Contatori(const QList<std::pair<QString, int>>& squadre = {});
    void aggiungi_squadra(const QString& nome, int lato);

    const QList<RecordSquadra>& records() const { return records_; }
    const RecordSquadra* record(const QString& nome, int lato) const;
    // Whether any walk since the records were made met a half-time result of a team on its side.
    bool primo_tempo_disponibile() const { return primo_tempo_disponibile_; }

    // Adds one past match to the records of its two teams: the side pass of each team's records
    // (the same-side or other-side block as the record's side is the team's side in the match),
    // then the standings and the handicap of every record of both teams. Teams without a record
    // are left out.
    void applica(const PartitaPassata& partita, const scommessa::Handicap& handicap);

    // One walk: applies every match of the source, reporting progress after each. Returns false,
    // counting nothing, when the source cannot be read.
    bool percorri(SorgentePartite& sorgente, const scommessa::Handicap& handicap, const Progresso& progresso = {});

private:
    QList<int> indici(const QString& nome) const;

    QList<RecordSquadra> records_;
    QHash<QString, QList<int>> per_nome_;  // by the name folded to compare without case
    // indici by the name as the walk spells it, found once per spelling: a walk meets each team
    // dozens of times (the counters of a search are one thread's).
    mutable QHash<QString, QList<int>> per_grafia_;
    bool primo_tempo_disponibile_ = false;
};

// The handicap of the walks from hnd.dat in the archives folder: side "1" is the home team,
// any other the away team. A missing or unreadable file gives the home side and 0.
scommessa::Handicap handicap_contatori(const std::filesystem::path& cartella_archivi);

// A championship season (table calendario of a season archive, match slot m of a match day in
// columns c(6m-4)..c(6m+1) and its date in d<m>).
struct ParametriCampionato {
    int ordinale = 1;              // 1: the season of the match day under examination; 2, 3..: earlier ones
    int giornata = 1;              // D: the match day under examination (ordinale 1)
    int squadre = 0;               // T: the championship's team count (earlier seasons walk 1..2T-2)
    int num_squadre_giornata = 0;  // N: a match day holds N÷2 match slots
    int num_squadre = 0;           // the second team count, for the progress total (0: as N)
    QDate data_analisi;            // valid: analysis by date, only matches dated strictly before count
    bool partita_in_esame = false; // only the matches under examination count (same home and away names)...
    bool seconda_passata = false;  // ...and only once an earlier pass of the championship was made
    QList<std::pair<QString, QString>> coppie;  // the matches under examination: home, away
};

// The last match day walked: D-1 for ordinale 1, 2T-2 otherwise (0: none).
int ultima_giornata_percorsa(const ParametriCampionato& p);

// The calendario table of a championship archive as read once: its field names and its rows in
// stored order. Throws (vm::db::Error) when the archive cannot be read.
struct CalendarioLetto {
    QStringList campi;
    QList<QVariantList> righe;
};
CalendarioLetto leggi_calendario(const std::filesystem::path& archivio);
// The column of the date field of match slots 1..slot among `campi` (element 0 unused; -1 for a
// slot the table has no date field for), looked up once for a walk of every row.
std::vector<int> colonne_data(const QStringList& campi, int slot);

class SorgenteCampionato : public SorgentePartite {
public:
    // `letto`: the archive's calendario already read (kept by the caller while the walk lasts);
    // null: read from the archive when the walk needs it.
    SorgenteCampionato(std::filesystem::path archivio, ParametriCampionato parametri,
                       const CalendarioLetto* letto = nullptr);
    // Match days by their number c1 (the first row of a number; a number missing adds nothing),
    // slots in order; a slot whose date is unreadable is skipped in an analysis by date, and so
    // is a slot whose columns the table lacks.
    QList<PartitaPassata> partite() override;
    // (walked match days) × (num_squadre ÷ 2)
    int totale_avanzamento(const QList<PartitaPassata>& partite) const override;
private:
    std::filesystem::path archivio_;
    ParametriCampionato p_;
    const CalendarioLetto* letto_ = nullptr;
};

// The past matches of a cup archive (table archivio) before a cup match: every row dated
// strictly before `data_partita`, whatever its phase, group or analysis mark, in stored order;
// a row without a readable date is skipped.
class SorgenteCoppa : public SorgentePartite {
public:
    SorgenteCoppa(std::filesystem::path archivio, QDate data_partita);
    QList<PartitaPassata> partite() override;
private:
    std::filesystem::path archivio_;
    QDate data_;
};

} // namespace vm::analisi
