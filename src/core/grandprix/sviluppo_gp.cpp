#include "core/grandprix/sviluppo_gp.h"

#include "core/development/ordinamento.h"
#include "core/development/stabilizza_sviluppo.h"
#include "core/grandprix/eventi_gp.h"
#include "core/text/formats.h"

#include <stdexcept>

namespace vm::gp {

namespace sv = vm::sviluppo;

namespace {

double numero(const QString& testo) {
    bool ok = false;
    const double x = fmt::parseItalian(testo.trimmed(), &ok);
    return ok ? x : 0.0;
}

std::vector<sv::Partita> partite_di(const std::vector<RigaEventoGp>& righe) {
    if (int(righe.size()) < righe_minime_gp || int(righe.size()) > massimo_piloti_gp)
        throw std::invalid_argument("a grand-prix development holds 3 to 13 rows");
    std::vector<sv::Partita> p;
    for (const RigaEventoGp& r : righe) p.push_back({r.valore_quota(), r.verificato});
    return p;
}

} // namespace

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
        r.origine = int(righe.size()) + 1;
        righe.push_back(r);
    }
    return righe;
}

SviluppoGp::SviluppoGp(std::vector<RigaEventoGp> righe, sv::Denaro denaro)
    : righe_(std::move(righe)), sviluppo_(partite_di(righe_), denaro) {
    for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo; ++k) spuntati_.set(std::size_t(k));
    sviluppa();
}

void SviluppoGp::sviluppa() { sviluppo_.elabora_tutti(); }

bool SviluppoGp::abilitato(int k) const {
    if (!esiste(k)) return false;
    return !filtrate_ || filtrate_->conteggio(k) > 0;
}

void SviluppoGp::spunta(int k, bool si) {
    if (!abilitato(k) || spuntato(k) == si) return;
    if (stab_.attiva) annulla_stabilizzazione({});
    spuntati_.set(std::size_t(k), si);
}

void SviluppoGp::inverti() {
    if (stab_.attiva) annulla_stabilizzazione({});
    for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo; ++k)
        if (abilitato(k)) spuntati_.flip(std::size_t(k));
}

sv::Gruppi SviluppoGp::contati() const {
    sv::Gruppi g;
    for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo; ++k)
        if (spuntato(k) && abilitato(k)) g.set(std::size_t(k));
    return g;
}

std::uint64_t SviluppoGp::totale_integrali() const {
    std::uint64_t t = 0;
    for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo; ++k)
        if (spuntato(k) && esiste(k)) t += integrali(k);
    return t;
}

std::uint64_t SviluppoGp::totale_filtrate() const { return filtrate_ ? filtrate_->totale(contati()) : 0; }

void SviluppoGp::imposta_filtrate(std::optional<sv::Filtrate> filtrate) {
    if (stab_.attiva) annulla_stabilizzazione({});
    filtrate_ = std::move(filtrate);
    for (int k = sv::gruppo_minimo; k <= sv::gruppo_massimo; ++k)
        spuntati_.set(std::size_t(k), !filtrate_ ? esiste(k) : filtrate_->conteggio(k) > 0);
}

sv::InVigore SviluppoGp::in_vigore() const {
    // Filtered bets are in force while the filter kept some of the counted groups.
    const sv::Filtrate* f = filtrate_ && filtrate_->totale(contati()) > 0 ? &*filtrate_ : nullptr;
    return {contati(), f, nullptr};
}

sv::Riepilogo SviluppoGp::riepilogo() const {
    return sv::vincita_max_min(sviluppo_, in_vigore());
}

std::vector<QString> SviluppoGp::percentuali() const {
    const sv::InVigore insieme = in_vigore();
    return sv::calcolo_percentuale(sv::conta_partite(sviluppo_, insieme), sv::totale(sviluppo_, insieme));
}

void SviluppoGp::imposta_unitario(double unitario) {
    stab_ = {};
    sv::Denaro d = sviluppo_.denaro();
    d.unitario = unitario;
    sviluppo_.aggiorna_denaro(d);
}

void SviluppoGp::imposta_tassa_bonus(double tassa, double bonus) {
    sviluppo_.aggiorna_tassa_bonus(tassa, bonus);
    if (stab_.attiva) stab_.figure = sv::vincita_max_min(sviluppo_, in_vigore());
}

sv::Stabilizzazione SviluppoGp::stabilizza(const QStringList& puntate, int indice, sv::ModoStabilizzazione modo,
                                           const sv::TestiRiepilogo& testi) {
    const int iniziale = stab_.indice_iniziale >= 0 ? stab_.indice_iniziale : indice;
    sv::Stabilizzazione esito = sv::stabilizza_sviluppo(sviluppo_, in_vigore(), puntate, indice, iniziale, modo);
    if (!esito.riuscita()) return esito;
    if (!stab_.attiva && stab_.indice_iniziale < 0) stab_.salvato = testi;
    stab_.attiva = true;
    stab_.indice_iniziale = iniziale;
    stab_.figure = esito.figure;
    return esito;
}

int SviluppoGp::annulla_stabilizzazione(const QStringList& puntate) {
    const int indice = stab_.indice_iniziale;
    sv::Denaro d = sviluppo_.denaro();
    if (indice >= 0 && indice < puntate.size()) d.unitario = numero(puntate.at(indice));
    sviluppo_.aggiorna_denaro(d);  // every stake back at the unit stake, no enumeration
    stab_ = {};
    return indice;
}

std::vector<int> SviluppoGp::ordina(OrdineGp colonna, bool crescente, const QStringList& puntate) {
    if (stab_.attiva) annulla_stabilizzazione(puntate);
    std::vector<sv::ChiaveRiga> chiavi;
    for (const RigaEventoGp& r : righe_) {
        sv::ChiaveRiga c;
        c.codice = r.codice;
        c.serie = r.pilota;  // the driver sorts as the text column
        c.quota = r.valore_quota();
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
    std::vector<int> da(1, 0);
    for (int i : ordine) {
        nuove.push_back(righe_[std::size_t(i)]);
        da.push_back(i + 1);
    }
    righe_ = std::move(nuove);
    const sv::Denaro d = sviluppo_.denaro();
    sviluppo_ = sv::Sviluppo(partite_di(righe_), d);
    sviluppa();
    filtrate_.reset();  // bet numbers changed: the caller filters the new bets again
    return da;
}

void SviluppoGp::imposta_verificato(int riga, bool si) {
    righe_.at(std::size_t(riga - 1)).verificato = si;
    sviluppo_.imposta_verificata(riga, si);
    sviluppa();  // a new development drops stabilised stakes
    stab_ = {};
}

// ---- result checks ----

sv::Vincenti SviluppoGp::controlla(const std::vector<bool>& verificate, const sv::GruppoFatto& fatto) {
    const sv::InVigore insieme = in_vigore();
    for (std::size_t i = 0; i < righe_.size(); ++i) righe_[i].verificato = i < verificate.size() && verificate[i];
    return sv::controlla(sviluppo_, verificate, insieme, fatto);
}

} // namespace vm::gp
