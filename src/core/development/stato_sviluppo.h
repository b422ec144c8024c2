#pragma once
// What a development window decides over its bets, the same for the football and the grand-prix
// windows: the development itself, the group ticks and which boxes count, the bets in force
// (integral, filtered, reduced), the money settings and the yield stabilisation with its cancel.
// A window calls one action here and then only shows the state; every action recomputes once.
//
// Money: a new unit stake puts every stake back at it (a stabilisation is cancelled first); a new
// tax or bonus keeps every stake, stabilised or not, and only the figures follow. No money change
// enumerates the bets again.
#include "core/development/insiemi.h"
#include "core/development/stabilizzazione.h"
#include "core/development/sviluppo.h"
#include "core/development/vincite.h"
#include "core/filters/tabelle_and_link.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vm::sviluppo {

// The stabilisation in force and what it keeps aside.
struct StatoStabilizzazione {
    bool attiva = false;
    int indice_iniziale = -1;  // unit-stake entry before the first attempt
    TestiRiepilogo salvato;    // the panel before the first attempt
    Riepilogo figure;          // the figures of the stakes in force
    Riepilogo iniziale;        // the figures before the first attempt
};

// How the boxes follow a filter, and so how the AND/LINK tables are applied (applica_filtro):
// - per_sistema (the football window): every size of the system stays enabled; the tables become
//   a hook judging the counted groups again after every development, so that a tick, a reorder
//   or a reduction made again is filtered as it stands;
// - per_filtrate (the grand-prix window): every size with bets is judged once, ticked or not; the
//   sizes that kept bets are ticked, the others unticked and disabled.
enum class RegolaCaselle { per_sistema, per_filtrate };

class StatoSviluppo {
public:
    // The hooks that give the sets in force after every development of the groups: the filter over
    // the counted groups, then the reduction over what is in force; none means not in force.
    using Filtro = std::function<std::optional<Filtrate>(const Sviluppo&, Gruppi contati)>;
    using Riduzione = std::function<std::optional<Ridotte>(const Sviluppo&, const InVigore& prima)>;

    // Nothing developed, no box ticked. Throws std::invalid_argument outside 3..20 rows.
    StatoSviluppo(std::vector<Partita> partite, Denaro denaro, RegolaCaselle regola,
                  RegolaProdotto prodotto = RegolaProdotto::singola);

    const Sviluppo& sviluppo() const { return sviluppo_; }
    // For the rewrites a check, a reduction or the economic-advantage choice makes on the bets.
    Sviluppo& sviluppo_mut() { return sviluppo_; }
    // New rows (a reorder or a reopening): the development made anew at the same money, ticks
    // kept, sets and stabilisation dropped; nothing developed until asked.
    void sostituisci_partite(std::vector<Partita> partite);

    // ---- groups ----
    bool esiste(int k) const { return k >= gruppo_minimo && k <= sviluppo_.gruppo_piu_grande(); }
    bool spuntato(int k) const { return spuntati_.test(std::size_t(k)); }
    bool abilitato(int k) const;
    Gruppi spuntati() const { return spuntati_; }
    // The boxes ticked and enabled.
    Gruppi contati() const;
    // The ticks as a whole (boxes of sizes the system lacks stay as given); no recomputation.
    void imposta_spuntati(Gruppi g) { spuntati_ = g; }
    // One box: a stabilisation in force is cancelled first; false when nothing changed.
    bool spunta(int k, bool si);
    // Every enabled box inverted; returns the sizes inverted (none: nothing happened).
    Gruppi inverti();
    // Totals over the ticked boxes of the system; the filtered one 0 without a filter.
    std::uint64_t totale_integrali() const;
    std::uint64_t totale_filtrate() const;

    // ---- developing and the sets in force ----
    // Develops the groups among `gruppi` that exist, then the hooks give the sets anew.
    void elabora(Gruppi gruppi, const std::function<void(int k, std::uint32_t fatte)>& avanzamento = {});
    void imposta_filtro(Filtro filtro) { filtro_ = std::move(filtro); }
    void imposta_riduzione(Riduzione riduzione) { riduzione_ = std::move(riduzione); }
    bool ha_filtro() const { return bool(filtro_); }
    bool ha_riduzione() const { return bool(riduzione_); }
    // The sets anew from the hooks over the bets as they are.
    void riapplica_insiemi();
    // A filter result given directly (none: removed). Under RegolaCaselle::per_filtrate every size
    // is ticked when it has bets in force afterwards. A stabilisation is cancelled first.
    void imposta_filtrate(std::optional<Filtrate> filtrate);
    const std::optional<Filtrate>& filtrate() const { return filtrate_; }
    const Filtro& filtro() const { return filtro_; }

    // ---- the AND/LINK filter, as both windows apply and drop it ----
    // False when the tables hold no Link and nothing is filtered: applying them changes nothing
    // (a window then keeps its stabilisation and figures as they are).
    bool filtro_da_applicare(const filtri::TabelleAndLink& tabelle) const;
    // The tables applied by the rule of the boxes (see RegolaCaselle); with no Link the filtered
    // state is dropped as elimina_filtro does. Under per_sistema the hook reads `tabelle` each
    // time it judges, so they must outlive this state (the program's one set of tables does). A
    // stabilisation is cancelled first; the sets are given anew once.
    void applica_filtro(const filtri::TabelleAndLink& tabelle);
    // The filtered state dropped: no hook, no filtered set, a reduction made again over the whole
    // development; under per_filtrate every size of the system ticked again.
    void elimina_filtro();
    const std::optional<Ridotte>& ridotte() const { return ridotte_; }
    InVigore in_vigore() const;
    Riepilogo riepilogo() const;
    // The share of each row 1..n (item 0 unused).
    std::vector<QString> percentuali() const;

    // ---- money ----
    const Denaro& denaro() const { return sviluppo_.denaro(); }
    // The whole settings: unit stake first (cancelling a stabilisation when it changes), then tax
    // and bonus over the stakes as they stand.
    void imposta_denaro(const Denaro& d);
    void imposta_unitario(double unitario);
    void imposta_tassa_bonus(double tassa, double bonus);

    // ---- stabilisation ----
    // Over the bets in force with the unit-stake list at entry `indice`; the entry before the
    // first attempt is the one kept, else `iniziale` when given (a reopened development), else
    // `indice`. On success the stakes are set, the unit stake follows the entry the run ended
    // on, and `testi` is kept when this is the first attempt. A failure changes nothing.
    Stabilizzazione stabilizza(const QStringList& puntate, int indice, ModoStabilizzazione modo,
                               const TestiRiepilogo& testi, int iniziale = -1, const PassoStabilizzazione& passo = {});
    const StatoStabilizzazione& stabilizzazione() const { return stab_; }
    // Every stake back at the unit stake of the entry kept (the unit stake as it is when none);
    // returns that entry (-1 when none was kept) and clears the state.
    int annulla_stabilizzazione(const QStringList& puntate);

private:
    Sviluppo sviluppo_;
    RegolaCaselle regola_;
    Gruppi spuntati_;
    Filtro filtro_;
    Riduzione riduzione_;
    std::optional<Filtrate> filtrate_;
    std::optional<Ridotte> ridotte_;
    StatoStabilizzazione stab_;
};

} // namespace vm::sviluppo
