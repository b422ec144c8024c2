/*
 * Spreads stakes over bets so that each one, if it wins, returns about the same and more than was
 * staked in total. stabilizza works from a list of unit stakes: it repeats giro, moving up the
 * list while stakes come out too small, then applies the multiples of 3 if asked and totals the
 * result. stabilizza_resa is a separate path that keeps the total fixed and raises a scale
 * instead. Both get their stakes from puntata_stabilizzata and so share its rounding to 5 cents.
 */
#include "core/development/stabilizzazione.h"

#include "core/betting/denaro.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vm::sviluppo {
namespace {

double leggi_due_decimali(const QString& t) {
    QString s = t;
    return s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

double unitario(const RichiestaStabilizzazione& r, int indice) {
    bool ok = false;
    const double u = fmt::parseItalian(r.puntate[std::size_t(indice)], &ok);
    // Written as !(u > 0) so that a NaN is refused along with zero and negative entries.
    if (!ok || !(u > 0)) throw std::invalid_argument("voce della lista delle puntate non valida");
    return u;
}

// One run at the unit stake of entry `indice`: the stakes of steps 1 and 2, or why not.
enum class Giro { fatto, fallito, da_rialzare };

Giro giro(const RichiestaStabilizzazione& r, int indice, std::vector<float>& s, float& somma,
          const PassoStabilizzazione& passo) {
    const std::size_t n = r.quote.size();
    const double u = unitario(r, indice);
    // The total cost is worked out again for each unit stake tried, tax included through
    // costo_scommessa.
    const double T = double(n) * scommessa::costo_scommessa(u, r.tassa);
    for (float q : r.quote)
        if (!(q > 0)) return Giro::fallito;  // a bet with no product never returns anything
    const float k = ritorno_comune(somma_quote(r.quote), u, T);
    // Gives up when the common return at this unit stake would not exceed the total cost; an empty
    // list of bets fails here too.
    if (n == 0 || T >= double(k) * u) return Giro::fallito;

    if (passo) passo(1, indice);
    bool sotto_1 = false;
    s.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        s[i] = puntata_stabilizzata(k, r.quote[i], u);
        sotto_1 = sotto_1 || s[i] < 1;
    }
    // Only the normal mode asks for a higher unit stake when some stake is under 1. In multiples
    // of 3 the later rounding lifts small stakes to 3 anyway.
    if (sotto_1 && r.modo == ModoStabilizzazione::normale) return Giro::da_rialzare;

    if (passo) passo(2, indice);
    somma = 0;
    for (float& x : s) {
        x = arrotonda_5_centesimi(x);
        somma += x;
    }
    if (passo) passo(3, indice);
    // Rounding has shifted both the stakes and their sum, so each bet is tested again with the
    // final figures; a return merely equal to the sum fails.
    for (std::size_t i = 0; i < n; ++i)
        if (!(s[i] * r.quote[i] > somma)) return Giro::fallito;
    return Giro::fatto;
}

} // namespace

float somma_quote(std::span<const float> quote) {
    float S = 0;
    for (float q : quote)
        if (q > 0) S += q;
    return S;
}

float puntata_stabilizzata(float k, float quota, double unitario) {
    if (!(quota > 0)) return 0;
    // The stake is inversely proportional to the product, which evens out the returns: k = 10,
    // product 3 and unit 1 give 3,333, rounded to 3,35.
    return arrotonda_5_centesimi(double(k / quota) * unitario);
}

std::optional<StabilizzazioneResa> stabilizza_resa(std::span<const float> quote, double totale_iniziale,
                                                   double scala_iniziale) {
    StabilizzazioneResa r;
    if (!stabilizza_resa(quote, totale_iniziale, scala_iniziale, r)) return std::nullopt;
    return r;
}

bool stabilizza_resa(std::span<const float> quote, double totale_iniziale, double scala_iniziale,
                     StabilizzazioneResa& r) {
    const float S = somma_quote(quote);
    // T0 as the totals cell reads with two decimals
    const double T = fmt::roundHalfEven(totale_iniziale, 2);
    // On a refusal the caller's result has not been written to yet and keeps its old contents.
    if (!(S > 0) || !(T > 0) || !(scala_iniziale > 0)) return false;
    r.scala = scala_iniziale;
    r.totale = 0;
    // x x s grows with s squared, so the search ends; T0 / (Q / T0) bounds the steps
    for (;;) {
        r.ritorno = ritorno_comune(S, r.scala, T);
        if (!(T >= double(r.ritorno) * r.scala)) break;
        // T stays the same while the scale grows, unlike in stabilizza, where a higher unit stake
        // also raises the cost.
        r.scala += 1;
    }
    r.importi.resize(quote.size());
    r.vincite.resize(quote.size());
    for (std::size_t i = 0; i < quote.size(); ++i) {
        r.importi[i] = puntata_stabilizzata(r.ritorno, quote[i], r.scala);
        r.totale += r.importi[i];
        // A bet without a product gets stake 0 and win 0, which also pulls the minimum win down to
        // 0.
        const float w = quote[i] > 0 ? quote[i] * r.importi[i] : 0.0f;
        if (i == 0 || w > r.vincita_massima) r.vincita_massima = w;
        if (i == 0 || w < r.vincita_minima) r.vincita_minima = w;
        r.vincite[i] = fmt::roundHalfEven(double(w), 2);
    }
    return true;
}

namespace {

// A non-negative amount in whole cents as the money format "0.00" shows it: the amount taken to
// fifteen significant digits, then rounded half away from zero (2,345 gives 235). Digits, not a product
// by 100, since 2,345 x 100 is 234,4999...
long long centesimi(double importo) {
    char buf[64];
    const auto fine = std::to_chars(buf, buf + sizeof buf, importo, std::chars_format::scientific, 14).ptr;
    char* e = std::find(buf, fine, 'e');
    int esponente = 0;
    // from_chars reads a minus sign but not a plus, so only the plus of "e+00" is skipped.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fine, esponente);
    char cifre[15];
    cifre[0] = buf[0];
    std::copy(buf + 2, e, cifre + 1);  // the 14 digits after the point
    long long c = 0;
    // Collects the digits down to the cents. For 2,345 the exponent is 0, so digits 2, 3, 4 give
    // 234, and the next digit, 5, raises it to 235. Starting no lower than 10^-2 makes amounts
    // under one cent begin from 0.
    for (int p = std::max(esponente, -2); p >= -2; --p) {
        const int j = esponente - p;  // the digit of 10^p
        c = c * 10 + (j >= 0 && j < 15 ? cifre[j] - '0' : 0);
    }
    const int j = esponente + 3;  // the digit of 10^-3
    if (j >= 0 && j < 15 && cifre[j] >= '5') ++c;
    return c;
}

} // namespace

double arrotonda_centesimi(double importo) {
    // Negative, NaN and very large amounts go through the text format, because centesimi handles
    // only non-negative values.
    if (!(importo >= 0) || importo > 1e12) return leggi_due_decimali(fmt::format(importo, "0.00"));
    return double(centesimi(importo)) / 100.0;
}

float arrotonda_5_centesimi(double importo) {
    if (!(importo >= 0) || importo > 1e12) {
        QString t = fmt::format(importo, "0.00");
        const int d = t.back().digitValue();
        if (d >= 1 && d <= 4) {
            t.back() = QLatin1Char('5');
        } else if (d >= 6) {
            t = fmt::format(leggi_due_decimali(t) + (10 - d) / 100.0, "0.00");
        }
        return float(leggi_due_decimali(t));
    }
    long long c = centesimi(importo);
    const int d = int(c % 10);
    // After the rounding to cents the last digit only ever goes up, to 5 or to the next ten: 2,31
    // gives 2,35, 2,36 gives 2,40, and 2,30 stays.
    if (d >= 1 && d <= 5) c += 5 - d;
    else if (d >= 6) c += 10 - d;
    return float(double(c) / 100.0);
}

float arrotonda_multiplo_3(float x) {
    const float q = std::floor(x / 3);
    const float resto = x - 3 * q;
    float y = x;
    // A remainder of exactly 1,5 goes down: 7,5 gives 6 while 8 gives 9. Whatever falls below 3
    // becomes 3, so no stake drops to zero.
    if (resto > 1.5f) y = 3 * q + 3;
    else if (resto > 0) y = 3 * q;
    return y < 3 ? 3.0f : y;
}

Stabilizzazione stabilizza(const RichiestaStabilizzazione& r, const PassoStabilizzazione& passo) {
    if (r.indice < 0 || std::size_t(r.indice) >= r.puntate.size())
        throw std::invalid_argument("puntata fuori dalla lista");
    const int iniziale = r.indice_iniziale < 0 ? r.indice : r.indice_iniziale;
    Stabilizzazione esito;
    esito.indice = r.indice;
    std::vector<float> s;
    float somma = 0;
    // The raises: a bounded loop, at most five past the starting entry and never past the list.
    for (;;) {
        const Giro g = giro(r, esito.indice, s, somma, passo);
        // On failure the stakes stay empty and indice is the last entry tried, not the starting
        // one.
        if (g == Giro::fallito) return esito;
        if (g == Giro::fatto) break;
        // Tested before the raise: four past the start may still move to five, and five past it
        // stops. Counting from iniziale lets a caller that starts again from a raised entry keep
        // the same limit.
        if (esito.indice - iniziale > 4 || std::size_t(esito.indice) + 1 >= r.puntate.size()) return esito;
        ++esito.indice;
        ++esito.rialzi;
        if (passo) passo(0, esito.indice);
    }

    const std::size_t n = s.size();
    esito.esito = EsitoStabilizzazione::stabilizzata;
    int ultimo = 4;
    if (r.modo == ModoStabilizzazione::multipli_di_3) {
        if (passo) passo(4, esito.indice);
        somma = 0;
        for (float& x : s) {
            x = arrotonda_multiplo_3(x);
            somma += x;
        }
        // Rounding to 3 can undo the gain. Stakes 7 and 8 at products 2,20 and 1,90 return 15,40
        // and 15,20 against 15; as 6 and 9 the first returns only 13,20. The stakes are kept and
        // the result carries a warning.
        for (std::size_t i = 0; i < n; ++i)
            if (!(s[i] * r.quote[i] > somma)) {
                esito.esito = EsitoStabilizzazione::stabilizzata_con_avviso;
                break;
            }
        ultimo = 5;
    }
    if (passo) passo(ultimo, esito.indice);
    // The totals are taken from the final stakes, after any rounding to multiples of 3.
    scommessa::ContoScommesse conto(r.tassa, r.bonus);
    for (std::size_t i = 0; i < n; ++i) conto.aggiungi(double(s[i]), double(r.quote[i]));
    esito.totale_netto = conto.puntate_nette();
    esito.figure = riepilogo(conto);
    esito.importi = std::move(s);
    return esito;
}

QString messaggio_stabilizzazione_fallita() {
    return QString::fromUtf8(lingua::da_tradurre(
        "Impossibile Stabilizzare la resa, una o più scommesse non possono generare una RESA UTILE!"));
}

QString messaggio_multipli_di_3() {
    return QString::fromUtf8(lingua::da_tradurre(
        "La stabilizzazione per multipli di 3 ha generato una o più scommesse con resa negativa!"));
}

QString testo_passo(ModoStabilizzazione modo) {
    return modo == ModoStabilizzazione::multipli_di_3
               ? QString::fromUtf8(lingua::da_tradurre("Stabilizzazione Resa (Importo Scommessa a Multipli di 3) - Passo"))
               : QString::fromUtf8(lingua::da_tradurre("Stabilizzazione Resa - Passo"));
}

} // namespace vm::sviluppo
