#pragma once
// Stakes, wins and yields: the one place where money is computed.
//
// A bet holds its net stake s (the unit stake, or its own stake after a stabilisation) and its
// odds product q. It costs s x (1 + t/100), t the stake tax in percent; the tax never earns.
// It wins s x q x (1 + b/100), b the bonus in percent. The total to pay P is the sum of the
// costs, the total possible win the sum of the wins of the bets in force, and every yield is
// (w - P) x 100 / P. A win check uses the same win, bonus included. Where the odds already hold
// a bookmaker's bonus (the economic-advantage development), the caller passes b = 0 so that it
// counts once.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace vm::scommessa {

// What one bet costs, tax included.
double costo_scommessa(double puntata_netta, double tassa_percento);
// What one bet wins, bonus included.
double vincita_scommessa(double puntata_netta, double quota, double bonus_percento);
// (vincita - da_pagare) x 100 / da_pagare; none when nothing is to be paid.
std::optional<double> resa_percento(double vincita, double da_pagare);

// The stake a bet record holds after generation: the net stake with its tax, single precision.
float puntata_record(double puntata_netta, double tassa_percento);
// x rounded to 2 decimals, an exact half to the even neighbour: fmt::roundHalfEven(x, 2) to the
// bit, inline and without its library calls, since a development rounds every one of its bets.
double centesimi_pari(double x);
double centesimi_pari_lento(double x);  // the general routine, for what the inline path leaves
// The odds product of a developed bet as money reads it: the single-precision product rounded to
// 2 decimals (an exact half to the even neighbour). The betting window uses its products as
// generated.
inline double quota_sviluppo(float prodotto) { return centesimi_pari(double(prodotto)); }

inline double centesimi_pari(double x) {
    const double scalato = x * 100.0;
    // Past 2^52 every double is whole (and NaN and the infinities go the same way).
    if (!(std::fabs(scalato) < 0x1p52)) return centesimi_pari_lento(x);
    const auto intero = static_cast<std::int64_t>(scalato);
    const double frazione = std::fabs(scalato - static_cast<double>(intero));
    // Without branches: whether a bet's product goes up is as good as random.
    const bool su = (frazione > 0.5) | ((frazione == 0.5) & ((intero & 1) != 0));
    const double r = std::fabs(static_cast<double>(intero)) + static_cast<double>(su);
    return std::copysign(r, scalato) / 100.0;
}

// Figures of the bets in force, all at the same tax and bonus.
class ContoScommesse {
public:
    ContoScommesse(double tassa_percento, double bonus_percento)
        : tassa_(1 + tassa_percento / 100), bonus_(1 + bonus_percento / 100) {}

    // Inline: a development adds every one of its bets. The factors are those of
    // costo_scommessa and vincita_scommessa, worked out once.
    void aggiungi(double puntata_netta, double quota) {
        const double vincita = puntata_netta * quota * bonus_;
        if (scommesse_ == 0) {
            massima_ = minima_ = vincita;
        } else {
            massima_ = std::max(massima_, vincita);
            minima_ = std::min(minima_, vincita);
        }
        ++scommesse_;
        nette_ += puntata_netta;
        da_pagare_ += puntata_netta * tassa_;
        possibile_ += vincita;
    }

    long long scommesse() const { return scommesse_; }
    double puntate_nette() const { return nette_; }          // total before tax
    double da_pagare() const { return da_pagare_; }          // P
    double vincita_possibile() const { return possibile_; }  // sum of the wins
    // Highest and lowest single win; 0 while there is no bet.
    double vincita_massima() const { return scommesse_ ? massima_ : 0; }
    double vincita_minima() const { return scommesse_ ? minima_ : 0; }
    std::optional<double> resa_possibile() const { return resa_percento(possibile_, da_pagare_); }
    std::optional<double> resa_massima() const;
    std::optional<double> resa_minima() const;

private:
    double tassa_, bonus_;  // 1 + tax / 100, 1 + bonus / 100
    long long scommesse_ = 0;
    double nette_ = 0, da_pagare_ = 0, possibile_ = 0, massima_ = 0, minima_ = 0;
};

// Texts. An amount as shown and stored in the panels: "###,##0.00" ("1.234,56").
QString testo_importo(double importo);
// A yield: "###,##0.00" followed by "%"; empty when there is none.
QString testo_resa(const std::optional<double>& resa);
// A number field of a bet record or a plain-number tag: the text of a single-precision value
// ("2,1", "3", "6,710886E+07").
QString testo_numero(float x);

// The choices of the money lists, in order. Unit stakes of the development window: 0,10 to
// 500,95 in steps of 0,05, then 501,00 to 2000,00 in whole euros; of the betting window: 1,00 to
// 2000,00 in whole euros. Bonus: 0,00 to 119,00 in steps of 0,01 (football development), "0" to
// "100" in whole percents (grand-prix development). Stake tax: "0" to "20".
QStringList lista_puntate_sviluppo();
QStringList lista_puntate_scommessa();
QStringList lista_bonus();
QStringList lista_bonus_interi();
QStringList lista_tasse();
constexpr int puntata_sviluppo_iniziale = 18;  // 1,00
constexpr int puntata_scommessa_iniziale = 0;  // 1,00
constexpr int bonus_iniziale = 0;              // 0,00
constexpr int tassa_iniziale = 0;              // 0

} // namespace vm::scommessa
