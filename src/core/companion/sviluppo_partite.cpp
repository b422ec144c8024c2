/*
 * Develops a pair or a triple of matches: it finds the bookmaker with the highest combined odds
 * for every sign combination, has the stakes stabilised on those odds and derives wins, recoveries
 * and percentages. The search scores every choice of matches through the same steps on several
 * threads. A finished development goes into MemoriaCalcolo through consegna; prepara_recupero then
 * picks the copy and the multiplier for a capital, and completa_recupero applies them and updates
 * the memory that the next round reads.
 */
#include "core/companion/sviluppo_partite.h"

#include "core/companion/calcolo.h"
#include "core/development/stabilizzazione.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>

namespace vm::compagno {

namespace {

// Round(x, 2) and Round(x, 0): half to even (fmt::roundHalfEven's steps with the factor written out).
double pari(double x, int cifre = 2) {
    const double fattore = cifre == 2 ? 100.0 : 1.0;
    const double scalato = x * fattore;
    const double intero = std::trunc(scalato);
    const double frazione = std::fabs(scalato - intero);
    double r = intero;
    // An exact half moves away from zero only when the whole part is odd: 0.125 scales to 12.5 and
    // gives 0.12, 0.375 scales to 37.5 and gives 0.38.
    if (frazione > 0.5 || (frazione == 0.5 && std::fmod(intero, 2.0) != 0)) r += scalato < 0 ? -1 : 1;
    return r / fattore;
}
// The pattern "###,##0.00": half away from zero, read back as its amount.
double denaro(double x) { return x < 0 ? -sviluppo::arrotonda_centesimi(-x) : sviluppo::arrotonda_centesimi(x); }
// A single-precision value as its plain text reads back (7 significant digits).
double rileggi(float x) { return fmt::parseItalian(fmt::singleText(x)); }
// A double-precision value as its plain text reads back (15 significant digits).
double rileggi(double x) { return fmt::parseItalian(fmt::doubleText(x)); }

// Odds-grid columns of the signs 1, X, 2 at bookmaker b.
int colonna_segno(int b, int segno) { return 4 * b + segno; }

// The highest odds found so far for one combination; bookmaker stays -1 until somebody offers it.
struct Migliore {
    float quota = 0;
    int bookmaker = -1;
};

// The best combined odds of every combination over the visible bookmakers (strictly higher wins);
// false when some combination is offered by nobody.
// The products of the odds of all the matches but the last, per bookmaker and sign combination of
// those matches (0 where a bookmaker does not offer one): shared by every last match of a search.
struct Prefisso {
    // Indexed by bookmaker * 9 + combination; 9 is the two leading matches of a triple with X (3 *
    // 3), and smaller forms leave the remaining places at 0.
    std::array<float, numero_bookmaker * 9> q{};
};

// Turns a combination digit into the sign's column offset: 0, 1, 2 become 1, 2, 3, while without X
// the digits 0 and 1 become 1 and 3, stepping over the X column.
int codice_segno(const FormaCalcolo& f, int cifra) { return f.escludi_x ? (cifra == 0 ? 1 : 3) : cifra + 1; }

// Overwrites every place that migliori_quote reads for the same input, so one Prefisso can be
// reused from choice to choice without clearing. Hidden bookmakers are skipped in both functions.
void calcola_prefisso(const IngressoSviluppo& in, const std::array<int, 3>& partite, Prefisso& p) {
    const FormaCalcolo& f = in.forma;
    const int base = f.escludi_x ? 2 : 3;
    const int combinazioni_prima = f.partite == 3 ? base * base : base;
    for (int b = 0; b < numero_bookmaker; ++b) {
        if (!in.visibili[std::size_t(b)]) continue;
        for (int j = 0; j < combinazioni_prima; ++j) {
            // the first match's sign outermost, the product in single precision from 1
            float q = 1;
            // In a triple with X, j = 5 splits into digits 1 and 2, the signs X and 2; in a pair j
            // is itself the digit of the single leading match.
            const int cifre[2] = {f.partite == 3 ? j / base : j, j % base};
            for (int x = 0; x + 1 < f.partite; ++x) {
                const float v = in.quote.grezza(partite[std::size_t(x)], colonna_segno(b, codice_segno(f, cifre[f.partite == 3 ? x : 0])));
                // One missing price turns the product to 0 and the q > 0 test keeps it there, so 0
                // means the bookmaker cannot cover the combination.
                q = v > 0 && q > 0 ? q * v : 0.0f;
            }
            p.q[std::size_t(b * 9 + j)] = q;
        }
    }
}

// The best combined odds of every combination over the visible bookmakers (strictly higher wins);
// false when some combination is offered by nobody.
bool migliori_quote(const IngressoSviluppo& in, const Prefisso& p, int ultima, std::vector<Migliore>& m) {
    const FormaCalcolo& f = in.forma;
    const int n = f.n();
    const int base = f.escludi_x ? 2 : 3;
    m.assign(std::size_t(n), Migliore{});
    for (int b = 0; b < numero_bookmaker; ++b) {
        if (!in.visibili[std::size_t(b)]) continue;
        float ultime[3];
        for (int d = 0; d < base; ++d) ultime[d] = in.quote.grezza(ultima, colonna_segno(b, codice_segno(f, d)));
        for (int k = 0; k < n; ++k) {
            // The last match's sign runs fastest: in a triple with X, k = 14 takes prefix 4 (X, X)
            // and last digit 2, so the signs are X, X, 2.
            const float prima = p.q[std::size_t(b * 9 + k / base)];
            const float v = ultime[k % base];
            if (!(prima > 0) || !(v > 0)) continue;
            const float q = prima * v;
            // Because of the strict comparison, equal odds stay with the bookmaker of the lower
            // index.
            if (q > m[std::size_t(k)].quota) m[std::size_t(k)] = {q, b};
        }
    }
    for (const Migliore& x : m)
        if (x.bookmaker < 0) return false;
    return true;
}

// Form for a single choice of matches; the search calls the one above directly so that a prefix
// serves many last matches.
bool migliori_quote(const IngressoSviluppo& in, const std::array<int, 3>& partite, std::vector<Migliore>& m) {
    Prefisso p;
    calcola_prefisso(in, partite, p);
    return migliori_quote(in, p, partite[std::size_t(in.forma.partite - 1)], m);
}

// Rows laid out: signs, bookmaker, "Quota", the stakes stabilised with target n.
bool stabilizza(const std::vector<Migliore>& m, std::vector<float>& quote, sviluppo::StabilizzazioneResa& s) {
    quote.resize(m.size());
    // The stakes are worked out on odds rounded to two decimals, the same figure sviluppa puts in
    // the row: a product of 3.4567 is staked as 3.46.
    for (std::size_t k = 0; k < m.size(); ++k) quote[k] = float(pari(double(m[k].quota)));
    return sviluppo::stabilizza_resa(quote, double(m.size()), 1, s);
}

// Match numbers count from 1 and must rise strictly, which also rules out the same match twice.
// Places beyond the form's matches are not looked at: a pair accepts {3, 5, 0} but not {5, 3, 0}.
bool partite_valide(const IngressoSviluppo& in, const std::array<int, 3>& partite) {
    const int N = in.quote.partite();
    for (int p = 0; p < in.forma.partite; ++p) {
        const int m = partite[std::size_t(p)];
        if (m < 1 || m > N || (p > 0 && m <= partite[std::size_t(p - 1)])) return false;
    }
    return true;
}

QString etichetta_partita(const IngressoSviluppo& in, int m) {
    return in.casa.value(m - 1) + " - " + in.trasferta.value(m - 1);
}

} // namespace

// Gives 4 or 9 combinations for a pair and 8 or 27 for a triple, the smaller number without X.
int FormaCalcolo::n() const {
    const int base = escludi_x ? 2 : 3;
    return partite == 3 ? base * base * base : base * base;
}

// The row counts are the combinations plus two, matching the heading and totals that testi_calcolo
// adds: 4 + 2, 9 + 2, 8 + 2. Any other count is taken as a triple with X.
FormaCalcolo forma_da_righe(int righe) {
    switch (righe) {
    case 6: return {2, true};
    case 11: return {2, false};
    case 10: return {3, true};
    default: return {3, false};
    }
}

// Parses the texts once into a block of colonne_quote values per row, so the search never touches
// strings. A cell that is empty, unreadable, zero or negative stays 0, which the products treat as
// not offered.
QuoteInMemoria::QuoteInMemoria(const QList<RigaQuote>& righe) {
    valori_.assign(std::size_t(righe.size()) * colonne_quote, 0.0f);
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < colonne_quote; ++c) {
            // A code made of digits would otherwise be read as odds.
            if (colonna_codice(c)) continue;
            bool ok = false;
            const double v = fmt::parseItalian(righe[r].quota(c).trimmed(), &ok);
            if (ok && v > 0) valori_[std::size_t(r) * colonne_quote + std::size_t(c)] = float(v);
        }
}

QStringList intestazioni_calcolo(const FormaCalcolo& forma) {
    return {forma.partite == 2 ? QStringLiteral("Coppia") : QStringLiteral("Tripla"),
            QStringLiteral("Bookmaker"),
            QStringLiteral("Quota"),
            QStringLiteral("Importo"),
            QStringLiteral("Vincita"),
            QStringLiteral("%V."),
            QStringLiteral("Rec.(%V+%F)"),
            QStringLiteral("Vinc. + R."),
            QStringLiteral("% Utile"),
            QStringLiteral("%F.")};
}

// The result has a heading, one line per combination and a totals line. Missing headings become
// empty texts, and so does a "% Utile" that has no value.
QList<std::array<QString, 10>> testi_calcolo(const Calcolo& c, const QStringList& intestazioni) {
    QList<std::array<QString, 10>> t;
    std::array<QString, 10> testa;
    for (int i = 0; i < 10; ++i) testa[std::size_t(i)] = intestazioni.value(i);
    t << testa;
    // The phase decides the format of "Vinc. + R." and of the total: money text after a
    // development, plain number text after a recovery.
    const bool sviluppato = c.fase == FaseCalcolo::sviluppato;
    for (const RigaCalcolo& r : c.righe) {
        t << std::array<QString, 10>{r.segni,
                                     r.nome,
                                     fmt::doubleText(r.quota),
                                     fmt::doubleText(r.importo),
                                     fmt::doubleText(r.vincita),
                                     fmt::singleText(r.perc_v),
                                     fmt::doubleText(r.recupero),
                                     sviluppato ? fmt::money(r.vinc_r) : fmt::doubleText(r.vinc_r),
                                     r.utile ? fmt::doubleText(*r.utile) : QString(),
                                     fmt::doubleText(r.perc_f)};
    }
    std::array<QString, 10> totali;
    // The totals line fills three columns: the lowest and highest "Vinc. + R." and the total
    // stake, which therefore do not stand under headings of their own.
    totali[6] = fmt::money(c.vinc_r_minima);
    totali[7] = fmt::money(c.vinc_r_massima);
    totali[8] = sviluppato ? fmt::money(c.totale) : fmt::doubleText(c.totale);
    t << totali;
    return t;
}

// Has as many entries as testi_calcolo has lines, so the two can be read side by side: the
// heading, one mark or blank per row, and a blank for the totals.
QStringList testi_recupero(const Calcolo& c) {
    QStringList t{QStringLiteral("Q.R.")};
    for (const RigaCalcolo& r : c.righe) t << (r.marcata ? QStringLiteral("n") : QString());
    t << QString();
    return t;
}

std::uint64_t combinazioni(int n, int k) {
    if (k < 0 || n < k) return 0;
    std::uint64_t r = 1;
    // Multiplying before dividing keeps every division exact, since each step is itself a binomial
    // coefficient: n = 5, k = 3 goes 3, 6, 10.
    for (int i = 1; i <= k; ++i) r = r * std::uint64_t(n - k + i) / std::uint64_t(i);
    return r;
}

namespace {
// The score once the best odds are known.
std::optional<float> punteggio_di(const std::vector<Migliore>& m) {
    // The buffers are kept per thread because the search calls this for every choice from several
    // threads at once: no sharing, and no fresh vectors each time.
    thread_local std::vector<float> quote;
    thread_local sviluppo::StabilizzazioneResa stab;
    if (!stabilizza(m, quote, stab)) return std::nullopt;
    const sviluppo::StabilizzazioneResa* s = &stab;
    // the total stake as its "###,##0.00" text reads; "% Utile" needs it above 0
    const double T = denaro(double(s->totale));
    if (!(T > 0)) return std::nullopt;
    // "%V." is "0" on every row: "Vinc. + R." is the win itself
    float basso = 1000, alto = -1000;
    for (double v : s->vincite) {
        const float u = float(pari(v * 100.0 / T - 100.0));
        if (u < basso) basso = u;
        if (u > alto) alto = u;
    }
    // The score is the midpoint of the lowest and highest return: a total of 100 with wins of 104
    // and 106 gives 4 and 6, so 5.
    return (alto + basso) / 2;
}
} // namespace

// Scores one choice exactly as the search does. No value comes back for invalid match numbers, for
// a combination nobody offers, or when the stakes cannot be stabilised to a total above 0.
std::optional<float> punteggio(const IngressoSviluppo& in, const std::array<int, 3>& partite) {
    if (!partite_valide(in, partite)) return std::nullopt;
    std::vector<Migliore> m;
    if (!migliori_quote(in, partite, m)) return std::nullopt;
    return punteggio_di(m);
}

EsitoRicerca cerca_migliore(const IngressoSviluppo& in, const OpzioniRicerca& opzioni) {
    EsitoRicerca esito;
    const int N = in.quote.partite();
    const int k = in.forma.partite;
    if (N < k) {
        esito.tipo = EsitoRicerca::poche_partite;
        return esito;
    }
    // One unit of work per first match; the best of each unit is kept, then the earliest best wins.
    struct Parziale {
        bool trovato = false;
        float punteggio = 0;
        std::array<int, 3> partite{};
    };
    // Place a belongs to the one thread that drew first match a, so the partial results need no
    // lock; place 0 stays unused.
    std::vector<Parziale> parziali(std::size_t(N + 1));
    std::atomic<int> prossima{1};
    std::atomic<std::uint64_t> fatti{0};
    std::atomic<bool> fermato{false};
    std::mutex mutex_progresso;
    auto lavora = [&] {
        for (;;) {
            const int a = prossima.fetch_add(1);
            // The first match must leave k - 1 matches after it: with N = 10 and k = 3 the last
            // unit is 8.
            if (a > N - k + 1) return;
            // Cancelling is looked at between units, so a unit already begun runs to its end.
            if (opzioni.annulla && opzioni.annulla->load()) {
                fermato = true;
                return;
            }
            Parziale& p = parziali[std::size_t(a)];
            std::uint64_t contati = 0;
            std::vector<Migliore> m;
            Prefisso prefisso;
            // the odds of the first matches are multiplied once for every last match
            auto valuta = [&](const std::array<int, 3>& c) {
                // Unusable choices count too, so a search that is not cancelled ends at
                // combinazioni(N, k).
                ++contati;
                if (!migliori_quote(in, prefisso, c[std::size_t(k - 1)], m)) return;
                const std::optional<float> s = punteggio_di(m);
                // Strictly higher, so the earliest choice of the unit wins a tie.
                if (s && (!p.trovato || *s > p.punteggio)) p = {true, *s, c};
            };
            // A pair's prefix depends on the first match alone; a triple's must be computed again
            // for every second match, before any last match is valued.
            if (k == 2) calcola_prefisso(in, {a, 0, 0}, prefisso);
            for (int b = a + 1; b <= N; ++b) {
                if (k == 2) {
                    valuta({a, b, 0});
                } else {
                    calcola_prefisso(in, {a, b, 0}, prefisso);
                    for (int c = b + 1; c <= N; ++c) valuta({a, b, c});
                }
            }
            const std::uint64_t totale = fatti.fetch_add(contati) + contati;
            if (opzioni.progresso) {
                // The callback runs on the worker threads, one call at a time. The count is raised
                // before the lock is taken, so totals may arrive out of order.
                std::lock_guard<std::mutex> l(mutex_progresso);
                opzioni.progresso(totale);
            }
        }
    };
    // hardware_concurrency may return 0, hence the floor of one. The calling thread does a share
    // of the work itself, so one thread fewer is started.
    const unsigned fili = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> thread;
    for (unsigned i = 1; i < fili; ++i) thread.emplace_back(lavora);
    lavora();
    for (std::thread& t : thread) t.join();
    // The flag is read again after the join, so a cancel that came during the last units still
    // discards the result.
    if (fermato || (opzioni.annulla && opzioni.annulla->load())) {
        esito.tipo = EsitoRicerca::annullato;
        return esito;
    }
    bool trovato = false;
    // Merging by rising first match with a strict comparison makes the answer independent of which
    // thread finished first.
    for (int a = 1; a <= N; ++a) {
        const Parziale& p = parziali[std::size_t(a)];
        if (p.trovato && (!trovato || p.punteggio > esito.punteggio)) {
            trovato = true;
            esito.punteggio = p.punteggio;
            esito.partite = p.partite;
        }
    }
    esito.tipo = trovato ? EsitoRicerca::trovato : EsitoRicerca::nessuna_utilizzabile;
    return esito;
}

// Follows the same steps as punteggio, then fills the rows. Nothing is returned for a choice that
// cannot be scored for want of odds, stakes or a positive total.
std::optional<Calcolo> sviluppa(const IngressoSviluppo& in, const std::array<int, 3>& partite) {
    if (!partite_valide(in, partite)) return std::nullopt;
    std::vector<Migliore> m;
    std::vector<float> quote;
    sviluppo::StabilizzazioneResa stab;
    if (!migliori_quote(in, partite, m) || !stabilizza(m, quote, stab)) return std::nullopt;
    const sviluppo::StabilizzazioneResa* s = &stab;
    Calcolo c;
    c.forma = in.forma;
    c.partite = partite;
    if (in.forma.partite == 2) c.partite[2] = 0;
    c.totale = denaro(double(s->totale));
    if (!(c.totale > 0)) return std::nullopt;
    for (int p = 0; p < in.forma.partite; ++p)
        c.rapporto += (p > 0 ? QStringLiteral(" ------- ") : QString()) + etichetta_partita(in, partite[std::size_t(p)]);
    c.rapporto += QStringLiteral("\r\n\r\n");

    // The names are taken by k, so their lists must keep the order of migliori_quote, with the
    // last match's sign fastest.
    const QStringList nomi_segni = in.forma.partite == 2 ? doppie(in.forma.escludi_x) : terzine(in.forma.escludi_x);
    const int n = in.forma.n();
    for (int k = 0; k < n; ++k) {
        RigaCalcolo r;
        r.segni = nomi_segni.value(k);
        r.bookmaker = m[std::size_t(k)].bookmaker;
        // The index is never -1 here: migliori_quote has already refused any combination without a
        // bookmaker.
        r.nome = in.nomi[std::size_t(r.bookmaker)];
        r.quota = pari(double(m[std::size_t(k)].quota));
        r.importo = rileggi(s->importi[std::size_t(k)]);
        r.vincita = s->vincite[std::size_t(k)];
        r.perc_v = in.percentuali[std::size_t(r.bookmaker)];
        c.righe << r;
    }
    // Recoveries: what the other bookmakers give back by their percentage of the stakes placed with
    // them; "%F." the stakes placed with the row's own bookmaker.
    bool primo = true;
    for (RigaCalcolo& r : c.righe) {
        float rec = 0, stesso = 0;
        for (const RigaCalcolo& x : c.righe) {
            // Take rows A with stake 40 and B with stake 60, B's bookmaker giving back 10 percent.
            // Row A gets a recovery of 6; with a win of 105 its "Vinc. + R." is 111, and on a
            // total of 100 its "% Utile" is 11.
            if (x.bookmaker == r.bookmaker) stesso += float(x.importo);
            else rec += float(double(x.perc_v) * (x.importo / 100.0));
        }
        r.recupero = rileggi(rec);
        r.vinc_r = denaro(r.vincita + r.recupero);
        r.utile = pari(r.vinc_r * 100.0 / c.totale - 100.0);
        r.perc_f = pari(double(stesso), 0);
        // the true lowest and highest, whatever a row holds
        if (primo || r.vinc_r < c.vinc_r_minima) c.vinc_r_minima = r.vinc_r;
        if (primo || r.vinc_r > c.vinc_r_massima) c.vinc_r_massima = r.vinc_r;
        primo = false;
    }
    // Then every other bookmaker's "%F." amount joins the row's recovery ("Vinc. + R." and
    // "% Utile" keep the percentage part only).
    std::vector<int> elenco;
    // A second pass is needed because every row's "%F." must be known first. Rows of one bookmaker
    // hold the same amount, so one entry each is enough. In the example above row A's recovery
    // grows from 6 to 66, while its "Vinc. + R." stays 111.
    std::vector<double> importo_f;
    for (const RigaCalcolo& r : c.righe)
        if (std::find(elenco.begin(), elenco.end(), r.bookmaker) == elenco.end()) {
            elenco.push_back(r.bookmaker);
            importo_f.push_back(r.perc_f);
        }
    for (RigaCalcolo& r : c.righe)
        for (std::size_t k = 0; k < elenco.size(); ++k)
            if (elenco[k] != r.bookmaker) r.recupero = pari(r.recupero + importo_f[k]);
    return c;
}

// A search that found a choice or was cancelled gives an empty text.
QString messaggio_ricerca(EsitoRicerca::Tipo tipo, const FormaCalcolo& forma) {
    switch (tipo) {
    case EsitoRicerca::poche_partite:
        return forma.partite == 2
                   ? QString::fromUtf8(lingua::da_tradurre("Per questa elaborazione servono almeno 2 partite."))
                   : QString::fromUtf8(lingua::da_tradurre("Per questa elaborazione servono almeno 3 partite."));
    case EsitoRicerca::nessuna_utilizzabile:
        return QString::fromUtf8(lingua::da_tradurre(
            "Nessuna combinazione di partite ha quote per tutti i segni presso i bookmakers visibili."));
    case EsitoRicerca::trovato:
    case EsitoRicerca::annullato: break;
    }
    return {};
}

// ---------------------------------------------------------------- memory and recovery

void MemoriaCalcolo::consegna(const Calcolo& c) {
    // Two copies with different lives: completa_recupero replaces the first with the rescaled
    // base, while the second stays the development as delivered, to start again from when the
    // capital changes.
    copia_calcolo = c;
    copia_calcolo2 = c;
    capitale_base = 0;
    valori_calcolo.fill(0);
    // Row r sits at index r, counted from 1, and the total follows the last row: nine rows put it
    // at index 10. With 27 rows there is no place left and the total is not stored.
    for (int r = 1; r <= c.righe.size() && r < 28; ++r) valori_calcolo[std::size_t(r)] = float(c.righe[r - 1].utile.value_or(0));
    if (c.righe.size() + 1 < 28) valori_calcolo[std::size_t(c.righe.size() + 1)] = float(c.totale);
    capitale_effettivo = 0;
    applica_tutte = false;
    utile_minimo.reset();
    utile_massimo.reset();
    somma_importi = 0;
}

MemoriaCalcolo& memoria_calcolo() {
    // One memory for the whole program, created at the first call; callers share and change the
    // same object.
    static MemoriaCalcolo m;
    return m;
}

// Changes nothing in the memory; the result is meant for completa_recupero with the same capital.
// Without a delivered development there is no total to work on.
PreparazioneRecupero prepara_recupero(const MemoriaCalcolo& m, float capitale) {
    PreparazioneRecupero p;
    if (!m.copia_calcolo || !m.copia_calcolo2) {
        p.tipo = PreparazioneRecupero::nessun_totale;
        return p;
    }
    // the kept base, unless the capital changed: then the development itself
    const bool base = !(std::fabs(m.copia_calcolo->totale - double(capitale)) > 500 || m.capitale_effettivo != capitale);
    p.calcolo = base ? *m.copia_calcolo : *m.copia_calcolo2;
    const double T = p.calcolo.totale;
    if (!(T > 0)) {
        p.tipo = PreparazioneRecupero::nessun_totale;
        return p;
    }
    // Only whole multiples are staked: a capital of 1050 on a total of 100 gives 10, so 1000 is
    // used. A second round at 1050 finds the kept total of 1000 and gets multiplier 1, so the
    // stakes are not scaled twice.
    p.moltiplicatore = double(float(std::floor(double(capitale) / T)));
    if (p.moltiplicatore < 1) p.tipo = PreparazioneRecupero::capitale_insufficiente;
    return p;
}

QString messaggio_recupero(PreparazioneRecupero::Tipo tipo) {
    switch (tipo) {
    case PreparazioneRecupero::nessun_totale:
        return QString::fromUtf8(lingua::da_tradurre("Il calcolo non ha un importo totale: nulla da ricalcolare."));
    case PreparazioneRecupero::capitale_insufficiente:
        return QString::fromUtf8(lingua::da_tradurre(
            "Il capitale scelto è inferiore all'importo totale del calcolo: scegliere un capitale più alto."));
    case PreparazioneRecupero::pronto: break;
    }
    return {};
}

// Works on a copy of the prepared calculation and writes the outcome into the memory as well.
// Rounds are linked: one with recovery odds 1 stores the base, and later rounds at the same
// capital with higher odds start from it.
Calcolo completa_recupero(MemoriaCalcolo& m, const PreparazioneRecupero& p, float capitale, float quota_recupero,
                          bool applica_tutte, const std::array<int, numero_bookmaker>& perc_fissa,
                          const std::array<float, numero_bookmaker>& percentuali) {
    Calcolo g = p.calcolo;
    const double M = p.moltiplicatore;
    m.capitale = capitale;
    m.quota_recupero = quota_recupero;
    m.applica_tutte = applica_tutte;
    m.utile_minimo.reset();
    m.utile_massimo.reset();
    g.fase = FaseCalcolo::recuperato;
    g.totale = rileggi(g.totale * M);
    auto percentuale_fissa = [&](const RigaCalcolo& r) {
        // A row whose bookmaker index is out of range counts as 0 percent.
        return r.bookmaker >= 0 && r.bookmaker < numero_bookmaker ? perc_fissa[std::size_t(r.bookmaker)] : 0;
    };
    auto percentuale = [&](const RigaCalcolo& r) {
        return r.bookmaker >= 0 && r.bookmaker < numero_bookmaker ? percentuali[std::size_t(r.bookmaker)] : 0.0f;
    };
    // The capital multiplier, then each row's fixed amount, "Vinc. + R." and "% Utile".
    for (RigaCalcolo& r : g.righe) {
        r.importo = rileggi(r.importo * M);
        r.vincita = rileggi(r.vincita * M);
        const int f = percentuale_fissa(r);
        // A stake of 400 with a fixed percentage of 5 gives 20. From here on perc_f holds the
        // percentage, no longer the staked amount that sviluppa left there.
        r.recupero = pari(double(float(r.importo * f / 100.0)));
        r.perc_f = f;
        r.vinc_r = pari(double(float(r.recupero + r.vincita)));
        // This percentage counts the row's own fixed amount but not the variable recoveries added
        // below. It is the one the loss test on recovery odds reads, unless the row is replaced
        // from the base.
        r.utile = pari(r.vinc_r * 100.0 / g.totale - 100.0);
    }
    // The fixed amounts of all rows together on every row.
    float fissi = 0;
    for (const RigaCalcolo& r : g.righe) fissi += float(r.recupero);
    // Each row's own amount gives way to the sum: fixed amounts of 20 and 30 put 50 on both rows.
    for (RigaCalcolo& r : g.righe) r.recupero = rileggi(fissi);

    // Variable percentages: on row i's outcome every other bookmaker gives back its percentage of
    // what was staked with it on the other rows; the row's own bookmaker of a stake above its win.
    const int n = int(g.righe.size());
    std::vector<double> aggiunte(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const RigaCalcolo& ri = g.righe[i];
        float acc = 0;
        // A stake of 400 with a win of 380 and a variable percentage of 10 adds 2.
        if (float(ri.importo - ri.vincita) > 0) acc = float(std::fabs(ri.vincita - ri.importo) / 100.0 * percentuale(ri));
        std::vector<int> contati;
        for (int j = 0; j < n; ++j) {
            const RigaCalcolo& rj = g.righe[j];
            if (j == i || rj.bookmaker == ri.bookmaker ||
                std::find(contati.begin(), contati.end(), rj.bookmaker) != contati.end())
                continue;
            // Each other bookmaker is handled at its first row, where all its stakes are summed;
            // the list stops its later rows from adding them again.
            contati.push_back(rj.bookmaker);
            float s = float(rj.importo);
            for (int k = 0; k < n; ++k)
                if (k != i && k != j && g.righe[k].bookmaker == rj.bookmaker) s += float(g.righe[k].importo);
            acc = float(double(s) / 100.0 * percentuale(rj) + acc);
        }
        aggiunte[std::size_t(i)] = acc;
    }
    // With 50 of fixed amounts and stakes of 600 at one other bookmaker that gives back 10
    // percent, the recovery becomes 110.
    for (int i = 0; i < n; ++i) g.righe[i].recupero = pari(g.righe[i].recupero + aggiunte[std::size_t(i)]);

    // The same capital again with recovery odds: from the base kept at this capital (its
    // recoveries), so the odds are never raised twice.
    if (quota_recupero > 1 && capitale == m.capitale_effettivo && m.copia_calcolo && m.capitale_base == double(capitale)) {
        const Calcolo& b = *m.copia_calcolo;
        for (int i = 0; i < n && i < b.righe.size(); ++i) {
            // The base rows bring their own stakes, odds and recoveries, but the fixed percentage
            // just chosen and the current mark must survive the copy.
            const double f = g.righe[i].perc_f;
            const bool marcata = g.righe[i].marcata;
            g.righe[i] = b.righe[i];
            g.righe[i].perc_f = f;
            g.righe[i].marcata = marcata;
        }
        g.totale = b.totale;
    }

    // Recovery odds on the rows in loss (every row with applica_tutte).
    for (RigaCalcolo& r : g.righe) {
        if ((r.utile && *r.utile < 0) || applica_tutte) {
            // Recovery odds of 1.10 turn odds of 2.00 into 2.20, and a stake of 400 then wins 880.
            // The stake itself does not change.
            r.quota = pari(double(float(r.quota * double(quota_recupero))));
            r.vincita = pari(double(float(r.importo * r.quota)));
        }
        r.vinc_r = pari(double(float(r.vincita + r.recupero)));
        r.utile = pari(r.vinc_r * 100.0 / g.totale - 100.0);
    }
    bool primo = true;
    for (const RigaCalcolo& r : g.righe) {
        // The copied calculation still carries its old extremes; the first row overwrites them, so
        // they cannot outlive the rescaling.
        if (primo || r.vinc_r < g.vinc_r_minima) g.vinc_r_minima = r.vinc_r;
        if (primo || r.vinc_r > g.vinc_r_massima) g.vinc_r_massima = r.vinc_r;
        primo = false;
    }

    // Only a round without raised odds becomes the base. Its "% Utile" values are stored too, as
    // the reference for the marks below and in later rounds.
    if (quota_recupero == 1.0f) {
        m.copia_calcolo = g;
        m.capitale_base = double(capitale);
        for (int r = 1; r <= n && r < 28; ++r) m.valori_calcolo[std::size_t(r)] = float(*g.righe[r - 1].utile);
    }

    float somma = 0;
    for (int r = 1; r <= n; ++r) {
        RigaCalcolo& x = g.righe[r - 1];
        somma += float(x.importo);
        const float u = float(*x.utile);
        const float base = r < 28 ? m.valori_calcolo[std::size_t(r)] : 0.0f;
        // A row is marked when raised odds turn its base loss into a gain, as from -3 to 6.7, and
        // unmarked when a base gain becomes a loss. Otherwise it keeps its mark, except that
        // applica_tutte with raised odds marks every row.
        if (base < 0 && u > 0 && quota_recupero > 1) x.marcata = true;
        else if (base > 0 && u < 0) x.marcata = false;
        if (quota_recupero > 1 && applica_tutte) x.marcata = true;
        if (!m.utile_minimo || u < *m.utile_minimo) m.utile_minimo = u;
        if (!m.utile_massimo || u > *m.utile_massimo) m.utile_massimo = u;
    }
    m.somma_importi = somma;
    m.ricalcola = false;
    // Written at the end because the base test above compares the capital with that of the
    // previous round.
    m.capitale_effettivo = capitale;
    return g;
}

// Reads 0 until a recovery has been completed, since consegna clears both extremes.
QString testo_utile_minimo(const MemoriaCalcolo& m) {
    return lingua::traduci(QStringLiteral("% Utile Min:")) + " " + fmt::singleText(m.utile_minimo.value_or(0));
}
QString testo_utile_massimo(const MemoriaCalcolo& m) {
    return lingua::traduci(QStringLiteral("% Utile Max:")) + " " + fmt::singleText(m.utile_massimo.value_or(0));
}
QString testo_capitale_effettivo(const MemoriaCalcolo& m) {
    // The amount shown is the sum of the stakes, not the field capitale_effettivo, which holds the
    // capital asked for.
    return lingua::traduci(QStringLiteral("Capitale effettivo:")) + "    " + fmt::format(double(m.somma_importi), "###0.00");
}

} // namespace vm::compagno
