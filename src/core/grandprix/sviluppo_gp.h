#pragma once
// The grand-prix development: the 3 to 13 event rows of a grand-prix system (one driver, one
// event on him and its odds each) developed into every bet of each group size 2..n by the one
// development engine (vm::sviluppo::Sviluppo), with what the grand-prix window decides around it:
// the group ticks, the money settings, the bets in force (integral or filtered), the yield
// stabilisation and its cancel, and the reorder of the rows.
//
// Rows are typed records; a reorder moves whole records and gives the permutation so that
// anything keyed by row (filter panels) can follow. Bets are never enumerated twice for one
// action, and a money change never enumerates at all.
#include "core/development/controllo_sviluppo.h"
#include "core/development/insiemi.h"
#include "core/development/stabilizzazione.h"
#include "core/development/stato_sviluppo.h"
#include "core/development/sviluppo.h"
#include "core/development/vincite.h"
#include "core/grandprix/tabella_gp.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vm::gp {

inline constexpr int righe_minime_gp = 3;

// One event row of the development.
struct RigaEventoGp {
    QString codice;        // event code as shown, "#0000"
    QString archivio;      // the grand-prix archive file the result check reads
    QString gran_premio;   // circuit caption
    QString tag_gp;        // a second value the development file keeps with the grand prix
    QString pilota, team;
    int evento = 0;        // event code 4..7
    QString quota;         // odds text as the betting window shows it ("  1,85")
    QString sel;           // lblsel text, kept only by the development file
    bool verificato = false;  // the event came true (shown in red)
    int origine = 0;       // place in the first order, 1..n

    // The odds as a number; 0 for a text that is not a number.
    float valore_quota() const;
};

// The hand-over rows of the betting window, in their order (inactive rows are left out).
std::vector<RigaEventoGp> righe_da_consegna(const std::array<RigaSviluppoGp, massimo_piloti_gp>& consegna);

// The heading buttons of the rows, their index the column they sort by.
enum class OrdineGp { codice = 0, pilota = 2, quota = 5, iniziale = 7 };

// What the summary panel shows and the stabilisation keeps aside.
using StatoStabilizzazioneGp = vm::sviluppo::StatoStabilizzazione;

class SviluppoGp {
public:
    // Throws std::invalid_argument outside 3..13 rows. Every group is developed, every size ticked.
    explicit SviluppoGp(std::vector<RigaEventoGp> righe, vm::sviluppo::Denaro denaro = {});

    int numero_righe() const { return static_cast<int>(righe_.size()); }
    const RigaEventoGp& riga(int r) const { return righe_.at(std::size_t(r - 1)); }
    const std::vector<RigaEventoGp>& righe() const { return righe_; }
    const vm::sviluppo::Sviluppo& sviluppo() const { return stato_.sviluppo(); }
    // The rows of a bet, ascending.
    std::vector<int> righe_di(int k, std::uint32_t numero) const { return stato_.sviluppo().partite_di(k, numero); }

    // ---- groups ----
    bool esiste(int k) const { return stato_.esiste(k); }
    bool spuntato(int k) const { return stato_.spuntato(k); }
    // A box can change while its size has bets in force (all, or the filtered ones).
    bool abilitato(int k) const;
    // The ticks as a whole; a cancel of the stabilisation comes first when one is in force.
    void spunta(int k, bool si);
    // Every enabled box inverted at once; one recomputation.
    void inverti();
    vm::sviluppo::Gruppi spuntati() const { return stato_.spuntati(); }
    // The boxes ticked and enabled.
    vm::sviluppo::Gruppi contati() const;
    std::uint32_t integrali(int k) const { return stato_.sviluppo().conteggio(k); }
    // Totals over the ticked boxes (the filtered one 0 without a filter).
    std::uint64_t totale_integrali() const;
    std::uint64_t totale_filtrate() const;

    // ---- the bets in force ----
    // A filter result over the ticked groups, or none (removed). Sizes left without bets are
    // unticked and disabled; the removal ticks again every size with bets.
    void imposta_filtrate(std::optional<vm::sviluppo::Filtrate> filtrate);
    const std::optional<vm::sviluppo::Filtrate>& filtrate() const { return stato_.filtrate(); }
    // The AND/LINK tables applied or dropped as every development window does (StatoSviluppo):
    // here every size with bets is judged, ticked or not, and the ticks follow the survivors.
    bool filtro_da_applicare(const vm::filtri::TabelleAndLink& t) const { return stato_.filtro_da_applicare(t); }
    void applica_filtro(const vm::filtri::TabelleAndLink& t) { stato_.applica_filtro(t); }
    vm::sviluppo::InVigore in_vigore() const;
    vm::sviluppo::Riepilogo riepilogo() const;
    // The share of each row 1..n (item 0 unused), "###,##0.0".
    std::vector<QString> percentuali() const;

    // ---- money ----
    const vm::sviluppo::Denaro& denaro() const { return stato_.denaro(); }
    // A new unit stake: every stake back at it (the stabilisation is cancelled first).
    void imposta_unitario(double unitario);
    // A new tax or bonus: stabilised stakes stay, the figures follow.
    void imposta_tassa_bonus(double tassa, double bonus);

    // ---- stabilisation ----
    // Over the bets in force with the unit-stake list `puntate` at entry `indice`. On success
    // the stakes are set, the unit stake follows the entry the run ended on and the state is
    // kept; `testi` is the panel as shown before, kept at the first attempt only.
    vm::sviluppo::Stabilizzazione stabilizza(const QStringList& puntate, int indice, vm::sviluppo::ModoStabilizzazione modo,
                                             const vm::sviluppo::TestiRiepilogo& testi);
    const StatoStabilizzazioneGp& stabilizzazione() const { return stato_.stabilizzazione(); }
    // Every stake back at the unit stake of the entry before the first attempt; the entry is
    // returned (-1 when none was kept) and the state cleared.
    int annulla_stabilizzazione(const QStringList& puntate);

    // ---- reorder ----
    // The rows sorted by a heading (the direction shared by the caller's four buttons), whole
    // records moving, stable; the bets developed again in the new order. Returns, for each new
    // row r (1-based, item 0 unused), the row it was before. A stabilisation is cancelled first.
    std::vector<int> ordina(OrdineGp colonna, bool crescente, const QStringList& puntate);

    // Marks a row's event as come true; the bets follow.
    void imposta_verificato(int riga, bool si);

    // ---- result checks (controllo_sviluppo_gp) ----
    // The one results routine over this development (vm::sviluppo::controlla): the rows' marks
    // become `verificate` alone (item r - 1 for row r; rows past its end cleared), every bet gets
    // the won flag of those marks and nothing else (stakes, a stabilisation, the filter stay),
    // and the winners of the bets in force are listed with their wins.
    vm::sviluppo::Vincenti controlla(const std::vector<bool>& verificate, const vm::sviluppo::GruppoFatto& fatto = {});

private:
    std::vector<RigaEventoGp> righe_;
    // Ticks, sets in force, money and stabilisation: the engine every development window shares.
    vm::sviluppo::StatoSviluppo stato_;
};

} // namespace vm::gp
