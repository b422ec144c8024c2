/*
 * Keeps the rows of a grand-prix system beside a shared development engine and holds the two in
 * step. Rows arrive as a vector, partite_di reduces them to odds and result marks, and from these
 * the engine, stato_, generates and values the bets. The plain calls pass straight to it; the
 * constructor, ordina, imposta_verificato and controlla also write righe_, so there both sides
 * must change together. Rows are numbered from 1 for callers and from 0 in the vector.
 */
#include "core/grandprix/sviluppo_gp.h"

#include "core/development/ordinamento.h"
#include "core/grandprix/eventi_gp.h"
#include "core/text/formats.h"

#include <stdexcept>

namespace vm::gp {

namespace sv = vm::sviluppo;

namespace {

// Odds texts may carry leading blanks, as in "  1,85", so they are trimmed first. A text that does
// not parse counts as 0 and raises no error.
double numero(const QString& testo) {
    bool ok = false;
    const double x = fmt::parseItalian(testo.trimmed(), &ok);
    return ok ? x : 0.0;
}

std::vector<sv::Partita> partite_di(const std::vector<RigaEventoGp>& righe) {
    // The constructor and ordina both pass through here, so the bound is tested before the engine
    // gets the rows; in the constructor the throw means no object comes to exist.
    if (int(righe.size()) < righe_minime_gp || int(righe.size()) > massimo_piloti_gp)
        throw std::invalid_argument("a grand-prix development holds 3 to 13 rows");
    std::vector<sv::Partita> p;
    // The grand prix multiplies the odds as read from their texts, in double.
    for (const RigaEventoGp& r : righe) p.push_back({numero(r.quota), r.verificato});
    return p;
}

} // namespace

// Narrowed to single precision: ordina sorts by this value, while the bets use the double that
// partite_di reads.
float RigaEventoGp::valore_quota() const { return static_cast<float>(numero(quota)); }

std::vector<RigaEventoGp> righe_da_consegna(const std::array<RigaSviluppoGp, massimo_piloti_gp>& consegna) {
    std::vector<RigaEventoGp> righe;
    for (const RigaSviluppoGp& c : consegna) {
        if (!c.attiva) continue;
        RigaEventoGp r;
        r.codice = c.codice;
        r.archivio = c.archivio;
        r.gran_premio = c.circuito;
        r.tag_gp = c.circuito;
        r.pilota = c.pilota;
        r.team = c.team;
        r.evento = evento_da_testo_gp(c.evento);
        r.quota = c.quota;
        // Counted over the rows kept so far, not over the slots: with slots 1 and 3 active and
        // slot 2 skipped, slot 3 gets 2.
        r.origine = int(righe.size()) + 1;
        righe.push_back(r);
    }
    return righe;
}

// righe_ is declared before stato_ in the class, so it is already filled when partite_di reads it
// here. Swapping the two declarations would break this.
SviluppoGp::SviluppoGp(std::vector<RigaEventoGp> righe, sv::Denaro denaro)
    : righe_(std::move(righe)),
      stato_(partite_di(righe_), denaro, sv::RegolaCaselle::per_filtrate, sv::RegolaProdotto::doppia) {
    stato_.imposta_spuntati(sv::tutti_i_gruppi());
    stato_.elabora(sv::tutti_i_gruppi());
}

bool SviluppoGp::abilitato(int k) const { return stato_.abilitato(k); }

void SviluppoGp::spunta(int k, bool si) { stato_.spunta(k, si); }

void SviluppoGp::inverti() { stato_.inverti(); }

sv::Gruppi SviluppoGp::contati() const { return stato_.contati(); }

std::uint64_t SviluppoGp::totale_integrali() const { return stato_.totale_integrali(); }

std::uint64_t SviluppoGp::totale_filtrate() const { return stato_.totale_filtrate(); }

void SviluppoGp::imposta_filtrate(std::optional<sv::Filtrate> filtrate) { stato_.imposta_filtrate(std::move(filtrate)); }

sv::InVigore SviluppoGp::in_vigore() const { return stato_.in_vigore(); }

sv::Riepilogo SviluppoGp::riepilogo() const { return stato_.riepilogo(); }

std::vector<QString> SviluppoGp::percentuali() const { return stato_.percentuali(); }

void SviluppoGp::imposta_unitario(double unitario) { stato_.imposta_unitario(unitario); }

void SviluppoGp::imposta_tassa_bonus(double tassa, double bonus) { stato_.imposta_tassa_bonus(tassa, bonus); }

sv::Stabilizzazione SviluppoGp::stabilizza(const QStringList& puntate, int indice, sv::ModoStabilizzazione modo,
                                           const sv::TestiRiepilogo& testi) {
    return stato_.stabilizza(puntate, indice, modo, testi);
}

int SviluppoGp::annulla_stabilizzazione(const QStringList& puntate) { return stato_.annulla_stabilizzazione(puntate); }

std::vector<int> SviluppoGp::ordina(OrdineGp colonna, bool crescente, const QStringList& puntate) {
    // The stakes go back while the old rows and bets are still in place.
    if (stato_.stabilizzazione().attiva) annulla_stabilizzazione(puntate);
    std::vector<sv::ChiaveRiga> chiavi;
    for (const RigaEventoGp& r : righe_) {
        sv::ChiaveRiga c;
        c.codice = r.codice;
        c.serie = r.pilota;  // the driver sorts as the text column
        c.quota = r.valore_quota();
        // The place stays with its record through a sort, so the first order is still known after
        // several of them.
        c.origine = r.origine;
        chiavi.push_back(c);
    }
    sv::ColonnaOrdine c = sv::ColonnaOrdine::partite;
    switch (colonna) {
    case OrdineGp::codice: c = sv::ColonnaOrdine::codice_numero; break;
    case OrdineGp::pilota: c = sv::ColonnaOrdine::serie; break;
    case OrdineGp::quota: c = sv::ColonnaOrdine::quota; break;
    case OrdineGp::iniziale: c = sv::ColonnaOrdine::partite; break;
    }
    const std::vector<int> ordine = sv::ordina_righe(chiavi, c, crescente);
    std::vector<RigaEventoGp> nuove;
    // Item 0 is a placeholder so that da can be read by row number. If ordine is 2, 0, 1, da
    // becomes 0, 3, 1, 2: the new first row was the third.
    std::vector<int> da(1, 0);
    for (int i : ordine) {
        nuove.push_back(righe_[std::size_t(i)]);
        da.push_back(i + 1);
    }
    righe_ = std::move(nuove);
    // Bet numbers change: the filtered set goes and the caller filters the new bets again.
    stato_.sostituisci_partite(partite_di(righe_));
    stato_.elabora(sv::tutti_i_gruppi());
    return da;
}

void SviluppoGp::imposta_verificato(int riga, bool si) {
    // Row 0 or a row past the end makes at() throw before the engine is touched. The record needs
    // the mark as well as the engine, because ordina rebuilds the bets from the records.
    righe_.at(std::size_t(riga - 1)).verificato = si;
    stato_.sviluppo_mut().imposta_verificata(riga, si);
    stato_.elabora(sv::tutti_i_gruppi());  // a new development drops stabilised stakes
}

// ---- result checks ----

sv::Vincenti SviluppoGp::controlla(const std::vector<bool>& verificate, const sv::GruppoFatto& fatto) {
    const sv::InVigore insieme = in_vigore();
    // With 5 rows and 3 marks, rows 4 and 5 become false; the size test comes first so that the
    // vector is not read past its end.
    for (std::size_t i = 0; i < righe_.size(); ++i) righe_[i].verificato = i < verificate.size() && verificate[i];
    // No elabora follows, unlike in imposta_verificato, because a new development would drop
    // stabilised stakes.
    return sv::controlla(stato_.sviluppo_mut(), verificate, insieme, fatto);
}

} // namespace vm::gp
