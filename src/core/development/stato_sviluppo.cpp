/*
 * Keeps a development, its group ticks, its filtered and reduced sets and its stabilisation in
 * step with one another. Changing a box or a filter cancels a stabilisation in force first,
 * because its stakes were computed for the bets then in force. The sets are rebuilt filter first,
 * reduction second, as the reduction works on what in_vigore() reports. Figures and percentages
 * are computed on request from that same view, while stab_ keeps copies of those taken around a
 * stabilisation.
 */
#include "core/development/stato_sviluppo.h"

#include "core/development/filtro_sviluppo.h"
#include "core/development/stabilizza_sviluppo.h"
#include "core/text/formats.h"

namespace vm::sviluppo {

StatoSviluppo::StatoSviluppo(std::vector<Partita> partite, Denaro denaro, RegolaCaselle regola, RegolaProdotto prodotto)
    : sviluppo_(std::move(partite), denaro, prodotto), regola_(regola) {}

void StatoSviluppo::sostituisci_partite(std::vector<Partita> partite) {
    const Denaro d = sviluppo_.denaro();
    // Built whole before the assignment: a row count outside 3..20 throws with the old
    // development, sets and stabilisation still in place.
    sviluppo_ = Sviluppo(std::move(partite), d, sviluppo_.regola());
    filtrate_.reset();
    ridotte_.reset();
    stab_ = {};
}

bool StatoSviluppo::abilitato(int k) const {
    if (!esiste(k)) return false;
    return regola_ == RegolaCaselle::per_sistema || !filtrate_ || filtrate_->conteggio(k) > 0;
}

// A tick may remain on a size that is missing or disabled; it is ignored here. With 5 rows and
// ticks on 3 and 8, only 3 counts.
Gruppi StatoSviluppo::contati() const {
    Gruppi g;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (spuntato(k) && abilitato(k)) g.set(std::size_t(k));
    return g;
}

bool StatoSviluppo::spunta(int k, bool si) {
    if (!abilitato(k) || spuntato(k) == si) return false;
    // The empty list makes the cancel skip the return to the initial entry, so the bets go back to
    // the unit stake as it now stands.
    if (stab_.attiva) annulla_stabilizzazione({});
    spuntati_.set(std::size_t(k), si);
    return true;
}

Gruppi StatoSviluppo::inverti() {
    Gruppi cambiati;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (abilitato(k)) cambiati.set(std::size_t(k));
    // Tested before the cancel, so that an inversion with nothing enabled leaves a stabilisation
    // alone.
    if (cambiati.none()) return cambiati;
    if (stab_.attiva) annulla_stabilizzazione({});
    spuntati_ ^= cambiati;
    return cambiati;
}

std::uint64_t StatoSviluppo::totale_integrali() const {
    std::uint64_t t = 0;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (spuntato(k) && esiste(k)) t += sviluppo_.conteggio(k);
    return t;
}

std::uint64_t StatoSviluppo::totale_filtrate() const { return filtrate_ ? filtrate_->totale(contati()) : 0; }

void StatoSviluppo::elabora(Gruppi gruppi, const std::function<void(int, std::uint32_t)>& avanzamento) {
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        if (!gruppi.test(std::size_t(k)) || !esiste(k)) continue;
        if (avanzamento)
            sviluppo_.elabora(k, [&](std::uint32_t fatte) { avanzamento(k, fatte); });
        else
            sviluppo_.elabora(k);
    }
    // Developing a group drops its stabilised stakes: the state follows.
    if (gruppi.any()) stab_ = {};
    // Runs even for an empty `gruppi`, which rebuilds the sets over the present ticks and keeps
    // the stabilisation.
    riapplica_insiemi();
}

void StatoSviluppo::riapplica_insiemi() {
    if (filtro_) {
        filtrate_ = filtro_(sviluppo_, contati());
    } else if (regola_ == RegolaCaselle::per_sistema) {
        // Under per_filtrate a set without a hook was given directly and could not be made again,
        // so it is kept.
        filtrate_.reset();
    }
    // Cleared before the hook runs; otherwise in_vigore() would hand the old reduced set to the
    // new reduction.
    ridotte_.reset();
    if (riduzione_) ridotte_ = riduzione_(sviluppo_, in_vigore());
}

void StatoSviluppo::imposta_filtrate(std::optional<Filtrate> filtrate) {
    if (stab_.attiva) annulla_stabilizzazione({});
    filtrate_ = std::move(filtrate);
    if (regola_ == RegolaCaselle::per_filtrate)
        for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
            spuntati_.set(std::size_t(k), !filtrate_ ? esiste(k) : filtrate_->conteggio(k) > 0);
}

bool StatoSviluppo::filtro_da_applicare(const filtri::TabelleAndLink& tabelle) const {
    return tabelle.num_and_link[0] > 0 || filtro_ || filtrate_;
}

void StatoSviluppo::applica_filtro(const filtri::TabelleAndLink& tabelle) {
    if (tabelle.num_and_link[0] < 1) {
        elimina_filtro();
        return;
    }
    if (regola_ == RegolaCaselle::per_filtrate) {
        // Judged once over every size, ticked or not: the ticks follow the survivors.
        filtro_ = {};
        imposta_filtrate(filtro_tabelle(sviluppo_, tutti_i_gruppi(), tabelle));
        return;
    }
    if (stab_.attiva) annulla_stabilizzazione({});
    filtro_ = [&tabelle](const Sviluppo& s, Gruppi contati) { return filtro_tabelle(s, contati, tabelle); };
    riapplica_insiemi();
}

void StatoSviluppo::elimina_filtro() {
    filtro_ = {};
    // Must precede the reduction: under per_filtrate it also resets the ticks that in_vigore()
    // counts.
    imposta_filtrate(std::nullopt);
    ridotte_.reset();
    if (riduzione_) ridotte_ = riduzione_(sviluppo_, in_vigore());
}

// The result points into filtrate_ and ridotte_, so it must not be kept past the next change of
// either set.
InVigore StatoSviluppo::in_vigore() const {
    if (regola_ == RegolaCaselle::per_filtrate) {
        // Filtered bets are in force while the filter kept some of the counted groups.
        const Filtrate* f = filtrate_ && filtrate_->totale(contati()) > 0 ? &*filtrate_ : nullptr;
        return {contati(), f, ridotte_ ? &*ridotte_ : nullptr};
    }
    return {contati(), filtrate_ ? &*filtrate_ : nullptr, ridotte_ ? &*ridotte_ : nullptr};
}

Riepilogo StatoSviluppo::riepilogo() const { return vincita_max_min(sviluppo_, in_vigore()); }

std::vector<QString> StatoSviluppo::percentuali() const {
    const InVigore insieme = in_vigore();
    return calcolo_percentuale(conta_partite(sviluppo_, insieme), totale(sviluppo_, insieme));
}

void StatoSviluppo::imposta_denaro(const Denaro& d) {
    if (d.unitario != sviluppo_.denaro().unitario) imposta_unitario(d.unitario);
    imposta_tassa_bonus(d.tassa, d.bonus);
}

void StatoSviluppo::imposta_unitario(double unitario) {
    // Clearing the state is enough here, since aggiorna_denaro() below drops the individual stakes
    // itself.
    stab_ = {};
    Denaro d = sviluppo_.denaro();
    d.unitario = unitario;
    sviluppo_.aggiorna_denaro(d);
}

void StatoSviluppo::imposta_tassa_bonus(double tassa, double bonus) {
    sviluppo_.aggiorna_tassa_bonus(tassa, bonus);
    if (stab_.attiva) stab_.figure = riepilogo();
}

Stabilizzazione StatoSviluppo::stabilizza(const QStringList& puntate, int indice, ModoStabilizzazione modo,
                                          const TestiRiepilogo& testi, int iniziale, const PassoStabilizzazione& passo) {
    // The first entry survives repeated attempts: start at 4, end at 6, run again from 6, and a
    // cancel still returns to 4.
    const int primo = stab_.indice_iniziale >= 0 ? stab_.indice_iniziale : iniziale >= 0 ? iniziale : indice;
    // The figures before the first attempt, taken while the stakes are still those.
    const bool primo_tentativo = stab_.indice_iniziale < 0;
    const Riepilogo prima = primo_tentativo ? riepilogo() : Riepilogo{};
    Stabilizzazione esito = stabilizza_sviluppo(sviluppo_, in_vigore(), puntate, indice, primo, modo, passo);
    // Returns before stab_ is touched, so after a failed first run the next one still counts as
    // the first attempt.
    if (!esito.riuscita()) return esito;
    // Saved once only; a second attempt would otherwise overwrite them with an already stabilised
    // panel.
    if (primo_tentativo) {
        stab_.salvato = testi;
        stab_.iniziale = prima;
    }
    stab_.attiva = true;
    stab_.indice_iniziale = primo;
    stab_.figure = esito.figure;
    return esito;
}

int StatoSviluppo::annulla_stabilizzazione(const QStringList& puntate) {
    const int indice = stab_.indice_iniziale;
    Denaro d = sviluppo_.denaro();
    // An entry outside the list, or one whose text does not parse, leaves the unit stake
    // unchanged; the stakes are still reset.
    if (indice >= 0 && indice < puntate.size()) {
        bool ok = false;
        const double x = fmt::parseItalian(puntate.at(indice).trimmed(), &ok);
        if (ok) d.unitario = x;
    }
    sviluppo_.aggiorna_denaro(d);  // every stake back at the unit stake, no enumeration
    stab_ = {};
    return indice;
}

} // namespace vm::sviluppo
