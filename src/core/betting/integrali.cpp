/*
 * Turns the picks of a system into its full list of bets and answers questions about them.
 * partite_in_gioco takes a snapshot of the matches that have picks, and genera expands it into two
 * parallel stores: one odds product per bet, and one row of event indices per bet. Codes and texts
 * are rendered from those indices through the snapshot, so the matches and their events must not
 * change once the bets exist. Bets and matches are numbered from 1 in the interface and from 0 in
 * the stores. A filter result is a new object with the same matches and fewer rows.
 */
#include "core/betting/integrali.h"

#include "core/filters/editore.h"
#include "core/text/formats.h"

#include <algorithm>
#include <unordered_map>

namespace vm::scommessa {
namespace {

// Fills eventi, quote and testi_quote in step, so one index serves all three.
PartitaInGioco in_gioco(const SceltePartita& p) {
    PartitaInGioco g;
    g.casa = p.casa;
    g.fuori = p.fuori;
    g.nome = p.casa + QLatin1Char('-') + p.fuori;
    g.ordine = p.ordine;
    g.codice_partita = p.codice_partita.isEmpty() ? QString::fromLatin1(nessun_codice) : p.codice_partita;
    g.palinsesto = p.palinsesto.isEmpty() ? QString::fromLatin1(nessun_codice) : p.palinsesto;
    for (int c = primo_evento; c <= ultimo_evento; ++c) {
        if (!p.scelto(c)) continue;
        bool ok = false;
        const double q = fmt::parseItalian(p.quota(c), &ok);
        g.eventi.push_back(c);
        // An odds text that does not parse counts as 0, which makes the product 0 for each bet
        // holding that event.
        g.quote.push_back(ok ? float(q) : 0.0f);
        // The text is made from the parsed number, not copied from the pick, so "1,8" is shown as
        // "  1,80".
        g.testi_quote.push_back(testo_quota_scommessa(g.quote.back()));
    }
    return g;
}

} // namespace

// The width of 6 lets quote_testo join the odds in even columns; a longer text such as "1.000,00"
// widens its own.
QString testo_quota_scommessa(float quota) {
    const QString t = fmt::format(double(quota), "###,##0.00");
    return t.size() >= 6 ? t : t.rightJustified(6, QLatin1Char(' '));
}

std::vector<PartitaInGioco> partite_in_gioco(const std::vector<SceltePartita>& partite,
                                             std::span<const int> ordine) {
    std::vector<const SceltePartita*> righe;
    if (ordine.empty()) {
        for (const auto& p : partite) righe.push_back(&p);
        // The stable sort keeps records with equal order numbers in their incoming order.
        std::stable_sort(righe.begin(), righe.end(), [](auto a, auto b) { return a->ordine < b->ordine; });
    } else {
        std::unordered_map<int, const SceltePartita*> per_ordine;
        // emplace keeps the first record when two share an order number.
        for (const auto& p : partite) per_ordine.emplace(p.ordine, &p);
        for (int o : ordine)
            if (auto it = per_ordine.find(o); it != per_ordine.end()) righe.push_back(it->second);
    }
    std::vector<PartitaInGioco> v;
    // Matches without picks are dropped here because genera divides by the event count of each
    // match.
    for (const SceltePartita* p : righe)
        if (p->eventi() > 0) v.push_back(in_gioco(*p));
    return v;
}

// Each match must have at least one event. The size limit is checked before the stores are
// allocated, so a refused system costs no memory for bets.
std::optional<Integrali> Integrali::genera(std::vector<PartitaInGioco> partite,
                                           const AvanzamentoIntegrali& avanzamento) {
    std::vector<int> conteggi;
    for (const auto& p : partite) conteggi.push_back(int(p.eventi.size()));
    const std::uint64_t N = conta_scommesse(conteggi);
    if (N > massimo_scommesse) return std::nullopt;

    Integrali r;
    r.partite_ = std::move(partite);
    const std::size_t n = r.partite_.size();
    r.quote_.assign(std::size_t(N), 1.0f);
    r.scelte_.assign(std::size_t(N) * n, 0);
    // Match by match, as the odometer runs: the bets of one event of match m come in blocks of
    // N / (period x events), period being the bets of the matches before it.
    std::size_t periodo = 1;
    for (std::size_t m = 0; m < n; ++m) {
        const PartitaInGioco& p = r.partite_[m];
        if (avanzamento) avanzamento(int(m + 1), int(n));
        const std::size_t eventi = p.eventi.size();
        r.max_eventi_ = std::max(r.max_eventi_, int(eventi));
        // With 2 events, then 3, N is 6. The first match has period 1 and blocks of 3, so bets 1
        // to 3 take its first event and 4 to 6 its second. The second match has period 2 and
        // blocks of 1, so 0, 1, 2 runs twice.
        const std::size_t blocco = std::size_t(N) / (periodo * eventi);
        std::size_t k = 0;
        for (std::size_t giro = 0; giro < periodo; ++giro)
            for (std::size_t x = 0; x < eventi; ++x) {
                const float q = p.quote[x];
                for (std::size_t b = 0; b < blocco; ++b, ++k) {
                    r.quote_[k] *= q;  // float x float: each partial product single precision
                    r.scelte_[k * n + m] = std::uint8_t(x);
                }
            }
        periodo *= eventi;
    }
    // Without bets there is no element to point at, so the extremes keep their 0.
    if (N > 0) {
        const auto [mi, ma] = std::minmax_element(r.quote_.begin(), r.quote_.end());
        r.minima_ = *mi;
        r.massima_ = *ma;
    }
    return r;
}

std::optional<Integrali> genera_integrali(const Selezioni& selezioni, std::span<const int> ordine,
                                          const AvanzamentoIntegrali& avanzamento) {
    return Integrali::genera(partite_in_gioco(selezioni.partite(), ordine), avanzamento);
}

// Positions outside 1..N are skipped. The matches are copied whole, even events no kept bet uses,
// because the copied indices refer to them; max_eventi_ therefore stays as it was too.
Integrali Integrali::tenute(std::span<const std::uint32_t> posizioni) const {
    Integrali r;
    r.partite_ = partite_;
    r.max_eventi_ = max_eventi_;
    const std::size_t n = partite_.size();
    r.quote_.reserve(posizioni.size());
    r.scelte_.reserve(posizioni.size() * n);
    for (std::uint32_t k : posizioni) {
        if (k < 1 || k > quote_.size()) continue;
        r.quote_.push_back(quote_[k - 1]);
        // Copies the row of bet k: with 2 matches, bet 4 is elements 6 and 7.
        r.scelte_.insert(r.scelte_.end(), scelte_.begin() + std::ptrdiff_t((k - 1) * n),
                         scelte_.begin() + std::ptrdiff_t(k * n));
    }
    if (!r.quote_.empty()) {
        const auto [lo, hi] = std::minmax_element(r.quote_.begin(), r.quote_.end());
        r.minima_ = *lo;
        r.massima_ = *hi;
    }
    return r;
}

// Matches are paired by order number, so a different row order does not count as a change. Odds
// are compared as parsed floats: rewriting "1,8" as "1,80" keeps the bets valid, while another
// pick or another number does not.
bool Integrali::della_selezione(const std::vector<SceltePartita>& partite) const {
    // The namespace is needed because the member of the same name hides the free function.
    const auto ora = scommessa::partite_in_gioco(partite);
    if (ora.size() != partite_.size()) return false;
    std::unordered_map<int, const PartitaInGioco*> per_ordine;
    for (const auto& p : partite_) per_ordine.emplace(p.ordine, &p);
    for (const auto& p : ora) {
        const auto it = per_ordine.find(p.ordine);
        if (it == per_ordine.end() || it->second->eventi != p.eventi || it->second->quote != p.quote) return false;
    }
    return true;
}

// Neither number is checked: k must be in 1..scommesse() and m in 1..partite().
int Integrali::codice(std::size_t k, int m) const {
    return partite_[std::size_t(m - 1)].eventi[indice_evento(k, m)];
}

std::array<int, massimo_partite> Integrali::codici(std::size_t k) const {
    std::array<int, massimo_partite> c{};
    for (int m = 1; m <= partite() && m <= massimo_partite; ++m) c[std::size_t(m - 1)] = codice(k, m);
    return c;
}

// Codes run from 3 to 65, so two digits each keep the text at a fixed width and it can be cut back
// into matches.
QString Integrali::codice_scommessa(std::size_t k) const {
    QString s;
    s.reserve(2 * partite());
    for (int m = 1; m <= partite(); ++m) s += QString::number(codice(k, m)).rightJustified(2, QLatin1Char('0'));
    return s;
}

QString Integrali::quote_testo(std::size_t k) const {
    QString s;
    s.reserve(6 * partite());
    for (int m = 1; m <= partite(); ++m) s += partite_[std::size_t(m - 1)].testi_quote[indice_evento(k, m)];
    return s;
}

std::array<RigaEditoreAndLink, righe_editore_and_link> righe_editore(const Integrali& integrali) {
    std::array<RigaEditoreAndLink, righe_editore_and_link> righe;
    for (int r = 0; r < righe_editore_and_link; ++r) {
        RigaEditoreAndLink& riga = righe[std::size_t(r)];
        // Rows past the last match keep attiva false and have no items; matches past the
        // thirteenth get no row.
        if (r >= integrali.partite()) {
            riga.casa = riga.fuori = QString::fromLatin1(riga_vuota_editore);
            continue;
        }
        const PartitaInGioco& p = integrali.partita_in_gioco(r + 1);
        riga.attiva = true;
        const qsizetype trattino = p.nome.indexOf(QLatin1Char('-'));
        riga.casa = trattino < 0 ? p.nome : p.nome.left(trattino);
        riga.fuori = trattino < 0 ? QString() : p.nome.mid(trattino + 1);
        // The "no event" item comes first, so the event with index x in the match is item x + 1.
        riga.voci << QString::fromLatin1(voce_nessun_evento);
        for (int x : p.eventi)
            riga.voci << filtri::testo_evento(x);
    }
    return righe;
}

} // namespace vm::scommessa
