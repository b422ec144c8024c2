/*
 * Turns the counters of two teams and a table of played matches into the percentages of one match,
 * indexed by event code. Each team's record first becomes frequencies from its own point of view;
 * percentuali_partita then pairs the home and away frequencies, adds the codes derived from them,
 * and lets the goal table fill or replace others. The order of these writes matters, because some
 * codes are sums of earlier ones and code 24 is written twice. The optional raising of groups to
 * 100 comes last and works on the finished values.
 */
#include "core/analysis/percentuali.h"

#include "core/maths/arrotondamento.h"
#include "core/text/formats.h"

#include <cmath>

namespace vm::analisi {

namespace {

// A standings or outcome counter as a whole count: -1 ("nothing counted yet") is none.
qint32 intero(float contatore) {
    // The marker is tested before rounding, so counters -1, 4, 4 give tre_esiti the counts 0, 4, 4
    // and the shares 0, 50, 50.
    return contatore == -1.0f ? 0 : qint32(fmt::roundHalfEven(contatore));
}

// Three outcomes a, b, c as shares of their sum; left at 0 when the sum is 0.
void tre_esiti(std::array<float, 3>& esiti, float a, float b, float c) {
    const qint32 x = intero(a), y = intero(b), z = intero(c);
    const qint32 n = x + y + z;
    // Leaving here keeps the zeros the array was created with and avoids a division by zero.
    if (n <= 0) return;
    esiti = {float(double(x) * 100 / n), float(double(y) * 100 / n), float(double(z) * 100 / n)};
}

// m(x, y): the mean of the home and the away frequency of an event.
float media(float casa, float fuori) { return float((double(casa) + double(fuori)) * 100 / 200); }

} // namespace

// Scaling by ten puts the wanted decimal in the units place: 0.25 becomes 2.5, rounds to 3 and
// returns 0.3.
double arrotonda_decimo(double valore) { return std::round(valore * 10.0) / 10.0; }

FrequenzeSquadra frequenze_squadra(const RecordSquadra* record, int lato, bool risultati_esatti) {
    FrequenzeSquadra f;
    if (!record) return f;
    const auto& cl = record->cl;
    tre_esiti(f.esito_primo_tempo, cl[63], cl[64], cl[65]);
    // Any side other than 1 is taken as away. The indices of each group are listed as ahead,
    // level, behind, which is why the handicap ones do not run in sequence.
    if (lato == 1) {
        tre_esiti(f.esito_finale, cl[8], cl[9], cl[10]);
        tre_esiti(f.esito_handicap, cl[66], cl[71], cl[69]);
    } else {
        tre_esiti(f.esito_finale, cl[13], cl[14], cl[15]);
        tre_esiti(f.esito_handicap, cl[68], cl[70], cl[67]);
    }

    qint32 coppie = 0;
    // The divisor is the sum of the nine half-time/full-time counters cl18..cl26, not the number
    // of matches played: 4 out of a sum of 10 gives 40.
    for (int k = 18; k <= 26; ++k) coppie += qint32(fmt::roundHalfEven(cl[k]));
    if (coppie > 0)
        for (int k = 1; k <= 9; ++k) f.parziale_finale[k] = float(double(cl[17 + k]) * 100 / coppie);

    // Shares of the same-side matches with a full-time result.
    const double giocate = double(cl[28]) + double(cl[30]);
    if (giocate > 0) {
        const auto quota = [&](double n) { return float(n * 100 / giocate); };
        // The ranges overlap (2G also lies within 2/3G), so these shares need not total 100.
        for (int k = 0; k < 4; ++k) f.somma_gol[k] = quota(cl[31 + k]);
        f.somma_gol[4] = quota(double(cl[35]) + double(cl[36]));  // four goals or more
        f.pari_dispari = {quota(cl[72]), quota(cl[73])};
        if (risultati_esatti)
            for (int k = 1; k <= 26; ++k) f.risultati_esatti[k] = quota(cl[36 + k]);
    }
    return f;
}

int NumeroEventoRisEsatti(int gol_casa, int gol_fuori) {
    static const std::array<std::pair<int, int>, 25> punteggi{{{1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 2}, {4, 0},
                                                              {4, 1}, {4, 2}, {4, 3}, {0, 1}, {0, 2}, {1, 2}, {0, 3},
                                                              {1, 3}, {2, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {0, 0},
                                                              {1, 1}, {2, 2}, {3, 3}, {4, 4}}};
    // The position in the list is the number: 2-1 stands third, so it gives 3 and event code 42,
    // while 5-0 is not found and gives 26. Reordering the list would move the codes.
    for (std::size_t i = 0; i < punteggi.size(); ++i)
        if (punteggi[i] == std::pair{gol_casa, gol_fuori}) return int(i) + 1;
    return 26;
}

void percentuali_tabella_gol(PercentualiPartita& p, const QString& casa, const QString& fuori,
                             const TabellaGol& tabella_gol, bool risultati_esatti) {
    // A: the home team's home matches; B: the away team's away matches. Every share below is a
    // fraction of these counts, rounded on the counts themselves.
    qint64 nA = 0, sA = 0, cA = 0, uA = 0, nB = 0, sB = 0, cB = 0, uB = 0;
    // Indexed by the score number 1..26; slot 0 stays unused.
    std::array<double, 27> tA{}, tB{};
    for (const auto& g : tabella_gol) {
        const bool sotto = g.gol_casa + g.gol_fuori < 3;
        if (g.casa == casa) {
            ++nA;
            sA += g.gol_casa > 0;
            cA += g.gol_fuori > 0;
            uA += sotto;
            ++tA[NumeroEventoRisEsatti(g.gol_casa, g.gol_fuori)];
        }
        // Not an else: a match between these same two teams on the same grounds counts for both A
        // and B.
        if (g.fuori == fuori) {
            ++nB;
            sB += g.gol_fuori > 0;
            cB += g.gol_casa > 0;
            uB += sotto;
            ++tB[NumeroEventoRisEsatti(g.gol_casa, g.gol_fuori)];
        }
    }
    const auto scrivi = [&](int campo, qint64 numeratore, qint64 denominatore) {
        // The numerator already carries the factor 100, so 2 matches of 3 arrive here as 200 over
        // 3.
        p[campo] = float(matematica::decimo_esatto(numeratore, denominatore));
    };
    if (nA > 0) {
        scrivi(15, 100 * sA, nA);
        scrivi(17, 100 * (nA - sA), nA);
    }
    if (nB > 0) {
        scrivi(16, 100 * sB, nB);
        scrivi(18, 100 * (nB - sB), nB);
    }
    // Both counts are needed because their product is the common denominator. With nA = 4, sA = 3,
    // cA = 2 and nB = 4, sB = 2, cB = 1 the numerator is 25 * (20 + 12) = 800, and over 16 that
    // gives 50.
    if (nA > 0 && nB > 0) {
        // The mean of four rates: A scores and concedes at home, B concedes and scores away.
        const double gg = matematica::decimo_esatto(25 * ((sA + cA) * nB + (sB + cB) * nA), nA * nB);
        p[19] = float(gg);
        p[20] = float(100 - gg);
    }
    // Under: each team's whole share rounded down, 0 for a team without matches.
    const qint64 pA = nA > 0 ? 100 * uA / nA : 0, pB = nB > 0 ? 100 * uB / nB : 0;
    // The sum is always halved, even when one team has no matches: 2 of 3 and 1 of 2 give 66 and
    // 50, hence 58, but 60 and no matches give 30.
    const double under = matematica::decimo_esatto(pA + pB, 2);
    p[29] = float(under);
    p[30] = float(100 - under);
    // Replaces the mean that percentuali_partita has put in code 24, so this function must run
    // after that write.
    p[24] = p[30];

    // The matches are pooled, not averaged by team: 1 of 4 and 2 of 6 give 3 of 10, or 30.
    if (risultati_esatti && nA + nB > 0)
        for (int k = 1; k <= 26; ++k) p[39 + k] = float((tA[k] + tB[k]) * 100 / double(nA + nB));
}

void adegua_partita_singola(PercentualiPartita& p) {
    static const QList<QList<int>> gruppi{{3, 4, 5}, {9, 10, 11}, {6, 7, 8}, {12, 13, 14}, {15, 16, 17, 18},
                                          {21, 22, 23, 24, 25, 26}};
    for (const auto& gruppo : gruppi) {
        float totale = 0;
        int massimo = 0;
        for (int c : gruppo) {
            if (!p[c]) continue;
            totale += *p[c];
            // The strict comparison keeps the first code on ties; massimo stays 0 while only empty
            // members have been met.
            if (massimo == 0 || *p[c] > *p[massimo]) massimo = c;
        }
        // A group of 50, 30 and 15 totals 95, so its 50 becomes 55; a group at 100 or above is
        // left alone.
        if (massimo == 0 || totale >= 100) continue;
        *p[massimo] += 100 - totale;
    }
}

PercentualiPartita percentuali_partita(const DatiPartita& d, const TabellaGol& tabella_gol) {
    PercentualiPartita p;
    const auto& h = d.frequenze_casa;
    const auto& a = d.frequenze_fuori;
    // The home team's win goes with the away team's loss, and so on.
    const auto esiti = [&](int primo, const std::array<float, 3>& hc, const std::array<float, 3>& fc) {
        // Index 0 is a win and 2 a loss for the team itself, so the away array is read backwards:
        // 60 home wins and 40 away losses give 50.
        p[primo] = media(hc[0], fc[2]);
        p[primo + 1] = media(hc[1], fc[1]);
        p[primo + 2] = media(hc[2], fc[0]);
    };
    esiti(3, h.esito_finale, a.esito_finale);
    // Codes 3..5 are then present as 0 and the rest stay empty. The dereferences rely on the call
    // just above having filled all three.
    if (*p[3] == 0 && *p[4] == 0 && *p[5] == 0) return p;

    esiti(9, h.esito_handicap, a.esito_handicap);
    p[27] = media(h.pari_dispari[0], a.pari_dispari[0]);
    p[28] = media(h.pari_dispari[1], a.pari_dispari[1]);
    if (d.primo_tempo_disponibile) {
        esiti(6, h.esito_primo_tempo, a.esito_primo_tempo);
        for (int k = 1; k <= 9; ++k)
            if (h.parziale_finale[k] + a.parziale_finale[k] != 0)
                p[30 + k] = media(h.parziale_finale[k], a.parziale_finale[k]);
    }
    p[12] = *p[3] + *p[4];
    p[13] = *p[3] + *p[5];
    p[14] = *p[4] + *p[5];
    for (int k = 0; k < 4; ++k) p[21 + k] = media(h.somma_gol[k], a.somma_gol[k]);
    // 0/1G and 2/3G do not overlap, so their sum is the share of up to three goals.
    p[25] = *p[21] + *p[23];
    p[26] = media(h.somma_gol[4], a.somma_gol[4]);

    // The last argument makes the goal table fill the exact scores in the search by date;
    // otherwise the loop below fills them from the two frequencies.
    percentuali_tabella_gol(p, d.casa, d.fuori, tabella_gol, d.per_data);
    if (!d.per_data)
        for (int k = 1; k <= 26; ++k)
            p[39 + k] = float((double(h.risultati_esatti[k]) + double(a.risultati_esatti[k])) / 2);
    if (d.per_data && d.partita_in_esame) adegua_partita_singola(p);
    return p;
}

} // namespace vm::analisi
