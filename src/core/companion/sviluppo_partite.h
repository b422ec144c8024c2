#pragma once
// The companion's pair and triple developments and their recovery calculation.
//
// A development looks at every pair (or triple) of the loaded matches. For each it takes, per
// sign combination ("1 1", "1 X 2", ...), the best combined odds that one visible bookmaker offers
// for all its matches (the product of their odds, single precision; strictly higher wins, so the
// lower bookmaker keeps a tie), stabilises the stakes (sviluppo::stabilizza_resa), and scores the
// candidate by the midpoint of its rows' "% Utile" range. The first best score wins; that candidate
// is developed with each bookmaker's variable percentage and becomes the calculation shown.
//
// Every figure is held as the number its cell text reads back as: "Quota" 2 decimals half to
// even, "Vinc. + R." 2 decimals half away from zero (pattern "###,##0.00"), "% Utile" 2 decimals
// half to even, stakes as their single-precision text. Nothing is parsed from a shown text.
//
// A bookmaker does not offer a combination when a needed odds cell is empty, not a number or not
// above 0; a candidate with a combination nobody offers cannot be used and is never chosen.
#include "core/companion/bookmaker.h"
#include "core/companion/gruppo_quote.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vm::compagno {

// The four kinds of calculation: 2 or 3 matches, with or without the draw; n sign rows (4, 9, 8,
// 27), the grid has n + 2 rows (head, sign rows, totals).
struct FormaCalcolo {
    int partite = 2;          // 2 or 3
    bool escludi_x = true;
    int n() const;            // sign rows
    int righe_griglia() const { return n() + 2; }
    bool operator==(const FormaCalcolo&) const = default;
};
// The kind a grid of `righe` rows holds (6 or 11 a pair, else a triple; 6, 10 without the draw).
FormaCalcolo forma_da_righe(int righe);

// valori_quote: the odds grid copied once per run. quota(m, c) for match m (1..N) and odds-grid
// column c (0..39); nullopt where the cell holds no usable odds.
class QuoteInMemoria {
public:
    QuoteInMemoria() = default;
    explicit QuoteInMemoria(const QList<RigaQuote>& righe);    // Copia_Valori_in_Memoria
    int partite() const { return int(valori_.size() / colonne_quote); }
    std::optional<float> quota(int partita, int colonna) const {
        const float v = valori_[std::size_t(partita - 1) * colonne_quote + std::size_t(colonna)];
        return v > 0 ? std::optional<float>(v) : std::nullopt;
    }
    float grezza(int partita, int colonna) const {
        return valori_[std::size_t(partita - 1) * colonne_quote + std::size_t(colonna)];
    }

private:
    std::vector<float> valori_;   // 0 where not usable
};

// What a run reads, taken once before it starts (after the bookmaker list has been refreshed).
struct IngressoSviluppo {
    FormaCalcolo forma;
    QuoteInMemoria quote;
    std::array<bool, numero_bookmaker> visibili{};
    std::array<QString, numero_bookmaker> nomi;         // txtbook, as shown
    std::array<float, numero_bookmaker> percentuali{};  // percentuale_resa_qorv of each name
    QStringList casa, trasferta;                        // the match grid's teams, match m at m - 1
};

// One sign row of the calculation grid (columns 0..9).
struct RigaCalcolo {
    QString segni;                 // 0 "Coppia" / "Tripla"
    int bookmaker = -1;            // the bookmaker's position 0..9 (the odds grid's columns)
    QString nome;                  // 1 "Bookmaker": its name when developed
    double quota = 0;              // 2 "Quota"
    double importo = 0;            // 3 "Importo"
    double vincita = 0;            // 4 "Vincita"
    float perc_v = 0;              // 5 "%V."
    double recupero = 0;           // 6 "Rec.(%V+%F)"
    double vinc_r = 0;             // 7 "Vinc. + R."
    std::optional<double> utile;   // 8 "% Utile"
    double perc_f = 0;             // 9 "%F."
    bool marcata = false;          // "n" in the recovery column "Q.R."
    bool operator==(const RigaCalcolo&) const = default;
};

enum class FaseCalcolo {
    sviluppato,     // as the development leaves it: column 7 with its thousands pattern
    recuperato,     // after a recovery calculation
};

// The calculation as one value: what the view, the printout and the saved window render.
struct Calcolo {
    FormaCalcolo forma;
    FaseCalcolo fase = FaseCalcolo::sviluppato;
    std::array<int, 3> partite{};     // the developed matches (1..N); the third 0 for a pair
    QString rapporto;                 // "A - B ------- C - D" and two CR LF
    QList<RigaCalcolo> righe;         // the n sign rows
    double vinc_r_minima = 0;         // totals row: column 6
    double vinc_r_massima = 0;        // column 7
    double totale = 0;                // column 8: the total stake
    bool operator==(const Calcolo&) const = default;
};

// The ten Italian heads (column 0 "Coppia" or "Tripla").
QStringList intestazioni_calcolo(const FormaCalcolo& forma);
// The grid's cell texts: n + 2 rows of ten (head row from intestazioni, translated by the caller).
QList<std::array<QString, 10>> testi_calcolo(const Calcolo& c, const QStringList& intestazioni);
// The recovery column: "Q.R." in row 0, "n" on marked rows, n + 2 texts.
QStringList testi_recupero(const Calcolo& c);

// --- the search ---

// Number of k-subsets of n matches, exact in 64 bits for every count the grid can hold.
std::uint64_t combinazioni(int n, int k);

// The score of the candidate `partite` (the first forma.partite entries, ascending, 1..N), with "%V."
// "0" on every row; nullopt when it cannot be used.
std::optional<float> punteggio(const IngressoSviluppo& in, const std::array<int, 3>& partite);

struct OpzioniRicerca {
    std::function<void(std::uint64_t fatti)> progresso;   // called now and then, any thread
    const std::atomic<bool>* annulla = nullptr;
};
struct EsitoRicerca {
    enum Tipo { trovato, poche_partite, nessuna_utilizzabile, annullato } tipo = nessuna_utilizzabile;
    std::array<int, 3> partite{};
    float punteggio = 0;
};
// Every candidate in order (first match, then second, then third); the first best score wins.
// Runs on several threads; the result never depends on them.
EsitoRicerca cerca_migliore(const IngressoSviluppo& in, const OpzioniRicerca& opzioni = {});

// The final development of the chosen candidate: the report, each row's bookmaker percentage, the
// rows evaluated (recoveries, "Vinc. + R.", "% Utile", "%F."), the totals. nullopt when unusable.
std::optional<Calcolo> sviluppa(const IngressoSviluppo& in, const std::array<int, 3>& partite);

// The messages of a search that chooses nothing (Italian keys).
QString messaggio_ricerca(EsitoRicerca::Tipo tipo, const FormaCalcolo& forma);

// --- the memory tables and the recovery calculation ---

struct MemoriaCalcolo {
    std::optional<Calcolo> copia_calcolo;     // the base calculation
    std::optional<Calcolo> copia_calcolo2;    // the calculation as the development left it
    double capitale_base = 0;                 // the capital the base was kept at; 0: the development's
    std::array<float, 28> valori_calcolo{};   // "% Utile" of the base, by grid row
    float capitale = 0;
    float capitale_effettivo = 0;
    float quota_recupero = 1;
    bool applica_tutte = false;
    bool ricalcola = false;
    // limiti_utile: lowest and highest "% Utile" of the last recovery
    std::optional<float> utile_minimo, utile_massimo;
    float somma_importi = 0;                  // the stakes' sum of the last recovery

    // What a development hands over: both copies, valori_calcolo, capitale_effettivo 0,
    // applica_tutte false, the limits cleared.
    void consegna(const Calcolo& c);
};
MemoriaCalcolo& memoria_calcolo();

// The recovery calculation's first half up to the recovery-odds dialog: the grid it starts from
// and the capital multiplier. Fails, leaving everything as it was, when the total stake is 0 or the
// capital is below it.
struct PreparazioneRecupero {
    enum Tipo { pronto, nessun_totale, capitale_insufficiente } tipo = pronto;
    Calcolo calcolo;
    double moltiplicatore = 0;
};
PreparazioneRecupero prepara_recupero(const MemoriaCalcolo& m, float capitale);
QString messaggio_recupero(PreparazioneRecupero::Tipo tipo);

// The rest: capital multiplier, fixed percentages (by bookmaker position), variable percentages
// (`percentuali` by position), recovery odds on the rows in loss (every row with applica_tutte),
// the base kept at odds 1, the marks, the limits and the stakes' sum; capitale_effettivo = capitale.
Calcolo completa_recupero(MemoriaCalcolo& m, const PreparazioneRecupero& p, float capitale, float quota_recupero,
                          bool applica_tutte, const std::array<int, numero_bookmaker>& perc_fissa,
                          const std::array<float, numero_bookmaker>& percentuali);

// The three labels' texts after a recovery (words translated by traduci).
QString testo_utile_minimo(const MemoriaCalcolo& m);
QString testo_utile_massimo(const MemoriaCalcolo& m);
QString testo_capitale_effettivo(const MemoriaCalcolo& m);

} // namespace vm::compagno
