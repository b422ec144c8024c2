/*
 * Holds the money formulas, the yields of ContoScommesse and the texts and choice lists of the
 * money panels. The highest and lowest yields set a single win against the total to pay for all
 * bets, not against that bet's own cost. The long lists count in whole hundredths, so no fraction
 * is accumulated on the way to testo_centesimi.
 */
#include "core/betting/denaro.h"
#include "core/betting/centesimi.h"

#include "core/text/formats.h"

#include <algorithm>

namespace vm::scommessa {

double costo_scommessa(double puntata_netta, double tassa_percento) {
    return puntata_netta * (1 + tassa_percento / 100);
}

double vincita_scommessa(double puntata_netta, double quota, double bonus_percento) {
    return puntata_netta * quota * (1 + bonus_percento / 100);
}

std::optional<double> resa_percento(double vincita, double da_pagare) {
    // Written as a negation so that NaN also gives no yield, along with zero and negative totals.
    // Paying 80 to win 100 yields 25.
    if (!(da_pagare > 0)) return std::nullopt;
    return (vincita - da_pagare) * 100 / da_pagare;
}

float puntata_record(double puntata_netta, double tassa_percento) {
    return float(puntata_netta * tassa_percento / 100 + puntata_netta);
}

double centesimi_pari_lento(double x) { return fmt::roundHalfEven(x, 2); }

std::optional<double> ContoScommesse::resa_massima() const {
    // Without bets the stored extremes are only their initial zeros.
    if (!scommesse_) return std::nullopt;
    return resa_percento(massima_, da_pagare_);
}

std::optional<double> ContoScommesse::resa_minima() const {
    if (!scommesse_) return std::nullopt;
    return resa_percento(minima_, da_pagare_);
}

QString testo_importo(double importo) { return fmt::money(importo); }

QString testo_resa(const std::optional<double>& resa) {
    return resa ? fmt::money(*resa) + QLatin1Char('%') : QString();
}

QString testo_numero(float x) { return fmt::singleText(x); }

// The lists never change: each is made once, on first use, and handed out shared.
QStringList lista_puntate_sviluppo() {
    static const QStringList lista = [] {
        QStringList l;
        // 10018 entries from 0,10 to 500,95 plus 1500 whole euros from 501 to 2000.
        l.reserve(11518);
        for (int centesimi = 10; centesimi <= 50095; centesimi += 5) l << testo_centesimi(centesimi);
        for (int euro = 501; euro <= 2000; ++euro) l << testo_centesimi(100 * euro);
        return l;
    }();
    return lista;
}

QStringList lista_puntate_scommessa() {
    static const QStringList lista = [] {
        QStringList l;
        l.reserve(2000);
        for (int euro = 1; euro <= 2000; ++euro) l << testo_centesimi(100 * euro);
        return l;
    }();
    return lista;
}

QStringList lista_bonus() {
    static const QStringList lista = [] {
        QStringList l;
        l.reserve(11901);
        // 0,00 to 119,00 by 0,01 (a running sum of 0.01 steps, as it once was made, drifts by
        // far less than the half hundredth its texts round away).
        for (int centesimi = 0; centesimi <= 11900; ++centesimi) l << testo_centesimi(centesimi);
        return l;
    }();
    return lista;
}

namespace {
// The upper end is included, so interi(20) has 21 entries; the list is built anew at each call.
QStringList interi(int fino_a) {
    QStringList lista;
    for (int i = 0; i <= fino_a; ++i) lista << QString::number(i);
    return lista;
}
} // namespace

QStringList lista_bonus_interi() { return interi(100); }

QStringList lista_tasse() { return interi(20); }

} // namespace vm::scommessa
