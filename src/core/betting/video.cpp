/*
 * Works out, without keeping any state, which bet a typed number leads to, how the paging buttons
 * stand and which money texts the page shows.
 */
#include "core/betting/video.h"

#include "core/betting/denaro.h"
#include "core/text/formats.h"

#include <algorithm>
#include <cmath>

namespace vm::scommessa {

double numero_vai(const QString& testo) { return fmt::val(testo); }

PaginaVai lascia_vai(const QString& testo, long long scommesse) {
    const double x = numero_vai(testo);
    const double n = double(scommesse);
    // With 5 bets, "0" gives "1" with only avanti on, "9" gives "5" with only indietro on, and
    // "2.5" stays with both on.
    if (x <= 0) return {QStringLiteral("1"), false, scommesse > 1};
    if (x >= n) return {QString::number(scommesse), true, false};
    if (x == 1) return {testo, false, scommesse > 1};
    return {testo, true, true};
}

long long scommessa_vai(const QString& testo, long long scommesse) {
    // nearbyint under the default rounding mode takes a half to the even neighbour.
    const double x = std::nearbyint(std::clamp(numero_vai(testo), -1e15, 1e15));
    // The inner max keeps the upper bound at 1 or more, as clamp requires, even with no bets.
    return std::clamp(static_cast<long long>(x), 1LL, std::max(1LL, scommesse));
}

DenaroVideo denaro_video(double puntata, float quota, double bonus_percento) {
    const QString euro = QStringLiteral("€ ");
    return {euro + testo_importo(puntata), fmt::format(double(quota), QStringLiteral("##0.00")),
            euro + testo_importo(vincita_scommessa(puntata, double(quota), bonus_percento))};
}

bool video_tabulato_ammessi(int partite, int eventi) { return !(eventi > 13 && eventi == partite); }

} // namespace vm::scommessa
