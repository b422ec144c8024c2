/*
 * Enumerates the bets of a system group by group and keeps their stakes, flags and extreme wins. A
 * group is empty until elabora() walks its combinations, storing each bet as row bits plus an odds
 * product, after which estremi() turns the lowest and highest product into wins. Individual stakes
 * and bookmaker choices sit in arrays parallel to the bets, which stay empty until the first one
 * is set, so readers need the accessors to get the default. Bets are numbered from 1, and the
 * per-bet methods rely on scommessa() to reject a bad number before they index. Developing a group
 * again discards whatever was written on its bets.
 */
#include "core/development/sviluppo.h"
#include "core/betting/denaro.h"
#include "core/development/record_scommessa.h"
#include "core/maths/combinatoria.h"
#include "core/text/formats.h"
#include <algorithm>
#include <stdexcept>

namespace vm::sviluppo {

namespace {

// Guards the plain indexing of gruppi_. A size within the range but above the number of rows
// passes and finds a group without bets.
void controlla_gruppo(int k) {
    if (k < gruppo_minimo || k > gruppo_massimo)
        throw std::out_of_range("group size outside 2..13");
}

} // namespace

QString testo_estremo(double vincita) { return scommessa::testo_numero(static_cast<float>(vincita)); }

// The decimal comma becomes a point before parsing, and the value is narrowed to float as in
// testo_estremo(), so both work at the same precision.
double leggi_estremo(const QString& testo) {
    return static_cast<float>(fmt::val(QString(testo).replace(QLatin1Char(','), QLatin1Char('.'))));
}

Gruppi tutti_i_gruppi() {
    Gruppi g;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) g.set(k);
    return g;
}

Sviluppo::Sviluppo(std::vector<Partita> partite, Denaro denaro, RegolaProdotto regola)
    : partite_(std::move(partite)), denaro_(denaro), regola_(regola) {
    if (numero_partite() < partite_minime || numero_partite() > partite_massime)
        throw std::invalid_argument("a system holds 3 to 20 matches");
}

int Sviluppo::gruppo_piu_grande() const { return std::min(numero_partite(), gruppo_massimo); }

// A size the system cannot have gives 0 instead of throwing, which elabora() relies on. The
// largest count, C(20, 10) = 184756, fits easily in 32 bits.
std::uint32_t Sviluppo::conteggio(int k) const {
    if (k < gruppo_minimo || k > gruppo_massimo || k > numero_partite()) return 0;
    return static_cast<std::uint32_t>(matematica::combinazioni(numero_partite(), k));
}

std::uint64_t Sviluppo::totale(Gruppi gruppi) const {
    std::uint64_t t = 0;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (gruppi.test(k)) t += conteggio(k);
    return t;
}

Gruppo& Sviluppo::gruppo_mut(int k) {
    controlla_gruppo(k);
    return gruppi_[k];
}

const Gruppo& Sviluppo::gruppo(int k) const {
    controlla_gruppo(k);
    return gruppi_[k];
}

bool Sviluppo::sviluppato(int k) const {
    return k >= gruppo_minimo && k <= gruppo_massimo && gruppi_[k].sviluppato();
}

namespace {

// Group k over the odds quote[1..n]: the bets in lexicographic order a[0] < ... < a[k-1], the last
// place varying fastest. prodotto[m] and maschera[m] hold the product and the rows of
// a[0..m-1], so a step recomputes only the places that changed; the product is still taken
// a[0], a[1], ... from the left. The progress is called between runs of 1000 bets, never
// inside one.
template <bool doppia>
void enumera(Gruppo& g, int n, const std::array<double, partite_massime + 1>& quote, std::uint32_t verificate,
             const Avanzamento& avanzamento) {
    const int k = g.k;
    const auto c = static_cast<std::uint32_t>(g.scommesse.size());
    std::array<int, gruppo_massimo> a{};
    std::array<double, gruppo_massimo + 1> prodotto{};
    std::array<std::uint32_t, gruppo_massimo + 1> maschera{};
    prodotto[0] = 1.0;
    for (int m = 0; m < k; ++m) a[m] = m + 1;
    // First place whose prefix product is out of date. Going from {1,2,3} to {1,2,4} sets it to 2,
    // so the product of rows 1 and 2 is reused.
    int da = 0;
    float qmin = 0, qmax = 0;
    Scommessa* out = g.scommesse.data();
    for (std::uint32_t j = 0; j < c;) {
        // End of the current run: the next multiple of 1000 or the bet count. With 1140 bets the
        // runs end at 1000 and 1140.
        const std::uint32_t fine = std::min(c, j + 1000 - j % 1000);
        for (; j < fine; ++j) {
            for (int m = da; m < k; ++m) {
                prodotto[m + 1] = prodotto[m] * quote[a[m]];
                maschera[m + 1] = maschera[m] | (1u << a[m]);
            }
            // The double rule rounds the product at full precision; the single one narrows it to
            // float first, which can matter for a product close to half a cent.
            const double centesimi = doppia ? scommessa::centesimi_pari(prodotto[k])
                                            : scommessa::quota_sviluppo(static_cast<float>(prodotto[k]));
            const float q = static_cast<float>(centesimi);
            const std::uint32_t bits = maschera[k];
            // A bet wins when no row of it is left after removing the verified ones. With rows 1
            // and 3 verified, {1,3} wins, while {1,2} leaves row 2 and does not.
            out[j] = {(bits & ~verificate) == 0 ? bits | Scommessa::bit_vincente : bits, q};
            if (j == 0 || q < qmin) qmin = q;
            if (j == 0 || q > qmax) qmax = q;

            // Finds the rightmost place that can still grow; place pos tops out at n - k + pos +
            // 1. With n = 5 and k = 3, {1,4,5} stops at place 0 and becomes {2,3,4}.
            int pos = k - 1;
            while (pos >= 0 && a[pos] == n - k + pos + 1) --pos;
            if (pos < 0) break;
            ++a[pos];
            for (int m = pos + 1; m < k; ++m) a[m] = a[m - 1] + 1;
            da = pos;
        }
        // The break skips the loop's own increment. Without this step j would stay on the last bet
        // and the outer loop would never end.
        if (j < fine) ++j;  // the last bet ended the walk
        // Only full thousands are reported: 1140 bets give one call, with 1000, and none at the
        // end.
        if (avanzamento && j % 1000 == 0) avanzamento(j);
    }
    g.quota_minima = qmin;
    g.quota_massima = qmax;
}

} // namespace

void Sviluppo::elabora(int k, const Avanzamento& avanzamento) {
    Gruppo& g = gruppo_mut(k);
    // Starting from an empty group also drops its stakes, bookmaker choices and reduced marks.
    g = Gruppo{};
    g.k = k;
    const std::uint32_t c = conteggio(k);
    if (c == 0) return;
    g.scommesse.resize(c);

    const int n = numero_partite();
    std::uint32_t verificate = 0;
    std::array<double, partite_massime + 1> quote{};
    for (int i = 1; i <= n; ++i) {
        // Stored from index 1, so that a row's number, its odds index and its bit in the mask
        // agree.
        quote[i] = partite_[i - 1].quota;
        if (partite_[i - 1].verificata) verificate |= 1u << i;
    }
    // Every bet holds k of the n rows: each row is in C(n - 1, k - 1) of them.
    const auto presenze = static_cast<std::int32_t>(matematica::combinazioni(n - 1, k - 1));
    // With 5 rows and triples, C(4, 2) = 6 of the 10 bets hold a given row.
    for (int i = 1; i <= n; ++i) g.presenze[i] = presenze;

    if (regola_ == RegolaProdotto::doppia)
        enumera<true>(g, n, quote, verificate, avanzamento);
    else
        enumera<false>(g, n, quote, verificate, avanzamento);
    // Comes last because it reads the extreme products that enumera() has just stored.
    estremi(g);
}

// Both wins are taken at the unit stake, even when the bets have stakes of their own in importi.
void Sviluppo::estremi(Gruppo& g) const {
    g.vincita_minima = scommessa::vincita_scommessa(denaro_.unitario, scommessa::quota_sviluppo(g.quota_minima), denaro_.bonus);
    g.vincita_massima = scommessa::vincita_scommessa(denaro_.unitario, scommessa::quota_sviluppo(g.quota_massima), denaro_.bonus);
}

void Sviluppo::elabora_tutti(const Avanzamento& avanzamento) {
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) elabora(k, avanzamento);
}

// Enumerates every developed group again, so stakes, choices and marks on the bets are lost;
// aggiorna_denaro() changes the money without that.
void Sviluppo::imposta_denaro(const Denaro& denaro) {
    denaro_ = denaro;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (gruppi_[k].sviluppato()) elabora(k);
}

void Sviluppo::aggiorna_denaro(const Denaro& denaro) {
    denaro_ = denaro;
    for (Gruppo& g : gruppi_) {
        if (!g.sviluppato()) continue;
        // An empty array means the unit stake for the whole group, so clearing it resets every bet
        // without a loop over them. Flags and bookmaker choices stay.
        g.importi.clear();
        estremi(g);
    }
}

void Sviluppo::aggiorna_tassa_bonus(double tassa, double bonus) {
    denaro_.tassa = tassa;
    denaro_.bonus = bonus;
    for (Gruppo& g : gruppi_)
        if (g.sviluppato()) estremi(g);
}

// Changes the row only. The winning bits of bets already developed stay until elabora() or
// imposta_vincente() rewrites them. A row outside the system throws through at().
void Sviluppo::imposta_verificata(int riga, bool verificata) {
    partite_.at(riga - 1).verificata = verificata;
}

// An undeveloped group holds no bets, so every number throws for it.
const Scommessa& Sviluppo::scommessa(int k, std::uint32_t numero) const {
    const Gruppo& g = gruppo(k);
    if (numero < 1 || numero > g.scommesse.size()) throw std::out_of_range("no such bet");
    return g.scommesse[numero - 1];
}

std::vector<int> Sviluppo::partite_di(int k, std::uint32_t numero) const {
    std::vector<int> righe;
    const std::uint32_t bits = scommessa(k, numero).partite();
    for (int i = 1; i <= partite_massime; ++i)
        if (bits & (1u << i)) righe.push_back(i);
    return righe;
}

double Sviluppo::quota(int k, std::uint32_t numero) const {
    // A float cannot hold most cents exactly (2,10 is stored as about 2,0999999), hence the second
    // rounding on the way to double.
    return scommessa::quota_sviluppo(scommessa(k, numero).quota);
}

double Sviluppo::importo_netto(int k, std::uint32_t numero) const {
    // Called only for its check; the indexing below has none.
    scommessa(k, numero);
    const Gruppo& g = gruppi_[k];
    return g.importi.empty() ? denaro_.unitario : static_cast<double>(g.importi[numero - 1]);
}

double Sviluppo::vincita(int k, std::uint32_t numero) const {
    return scommessa::vincita_scommessa(importo_netto(k, numero), quota(k, numero), denaro_.bonus);
}

float Sviluppo::importo_record(int k, std::uint32_t numero) const {
    scommessa(k, numero);
    const Gruppo& g = gruppi_[k];
    // The default stake goes through puntata_record() with the tax, whereas an individual stake is
    // written net, as stored.
    return g.importi.empty() ? scommessa::puntata_record(denaro_.unitario, denaro_.tassa) : g.importi[numero - 1];
}

QString Sviluppo::riga0(int k, std::uint32_t numero) const {
    const Scommessa& s = scommessa(k, numero);
    QString record = record_scommessa(s.vincente(), s.quota, importo_record(k, numero));
    if (s.ridotta()) record = slot(record.trimmed() + QStringLiteral("#Ridotta"));
    const std::optional<int> b = bookmaker(k, numero);
    if (!b) return record;
    return slot(aggiorna_dati_sc(record, s.quota, 2, *b).value_or(record));
}

QString Sviluppo::riga1(int k, std::uint32_t numero) const {
    return record_partite(partite_di(k, numero));
}

void Sviluppo::imposta_vincente(int k, std::uint32_t numero, bool vincente) {
    scommessa(k, numero);
    auto& bits = gruppi_[k].scommesse[numero - 1].bits;
    bits = vincente ? bits | Scommessa::bit_vincente : bits & ~Scommessa::bit_vincente;
}

void Sviluppo::imposta_importo(int k, std::uint32_t numero, float netto) {
    scommessa(k, numero);
    Gruppo& g = gruppi_[k];
    // The first individual stake fills the array with the unit stake, so the other bets keep
    // theirs once the array takes over.
    if (g.importi.empty()) g.importi.assign(g.scommesse.size(), static_cast<float>(denaro_.unitario));
    g.importi[numero - 1] = netto;
}

// At most one group carries reduced marks, since those of every group are cleared first. An empty
// list therefore just clears them, and a bad number throws with the earlier ones already marked.
void Sviluppo::segna_ridotte(int k, std::span<const std::uint32_t> numeri) {
    for (Gruppo& g : gruppi_)
        for (Scommessa& s : g.scommesse) s.bits &= ~Scommessa::bit_ridotta;
    for (std::uint32_t numero : numeri) {
        scommessa(k, numero);
        gruppi_[k].scommesse[numero - 1].bits |= Scommessa::bit_ridotta;
    }
}

void Sviluppo::imposta_bookmaker(int k, std::uint32_t numero, int bookmaker, float prodotto) {
    scommessa(k, numero);
    if (bookmaker < 0 || bookmaker > 10) throw std::out_of_range("bookmaker outside 0..10");
    Gruppo& g = gruppi_[k];
    // The filler keeps bets without a choice apart from those given bookmaker 0, which is a valid
    // index.
    if (g.bookmaker.empty()) g.bookmaker.assign(g.scommesse.size(), Gruppo::senza_scelta);
    g.bookmaker[numero - 1] = static_cast<std::uint8_t>(bookmaker);
    // The product is replaced along with the choice, so quota() and vincita() follow the chosen
    // bookmaker until the group is developed again.
    g.scommesse[numero - 1].quota = static_cast<float>(scommessa::quota_sviluppo(prodotto));
}

std::optional<int> Sviluppo::bookmaker(int k, std::uint32_t numero) const {
    scommessa(k, numero);
    const Gruppo& g = gruppi_[k];
    if (g.bookmaker.empty() || g.bookmaker[numero - 1] == Gruppo::senza_scelta) return std::nullopt;
    return g.bookmaker[numero - 1];
}

// Counts capacity rather than size, so memory reserved but not filled is included.
std::size_t Sviluppo::byte_scommesse() const {
    std::size_t b = 0;
    for (const Gruppo& g : gruppi_)
        b += g.scommesse.capacity() * sizeof(Scommessa) + g.importi.capacity() * sizeof(float) + g.bookmaker.capacity();
    return b;
}

} // namespace vm::sviluppo
