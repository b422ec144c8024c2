#pragma once
// The on-screen bet viewer's rules, one per bet page: which bet the number typed in the
// bet-number box asks for, the state of the two paging buttons, and the money texts of the page.
// The football and the grand-prix betting windows page the same way.
#include <QString>

namespace vm::scommessa {

// The number typed in the bet-number box: its leading number (a point as decimal separator),
// 0 when the text does not begin with one ("abc", "").
double numero_vai(const QString& testo);

// Leaving the box with number x among N bets (N >= 1): the text the box takes and the two
// buttons. Tests in order: x <= 0 gives "1"; x >= N gives N with "Indietro" on and "Avanti" off
// (so one bet typed as 1 turns "Indietro" on); x = 1; otherwise both on. A fractional x within
// the bounds stays as typed.
struct PaginaVai {
    QString testo;
    bool indietro = false;
    bool avanti = false;
};
PaginaVai lascia_vai(const QString& testo, long long scommesse);

// The bet "Vai" shows for the box's text: its number rounded to an integer, a half to the even
// neighbour (2.5 gives 2, 3.5 gives 4), then held within 1..N so that no page is out of range.
long long scommessa_vai(const QString& testo, long long scommesse);

// The money of one page: stake s, the bet's odds product q as generated, bonus b percent.
// The win is the one of denaro.h, s x q x (1 + b/100), shown to two decimals; the tax is not in it.
struct DenaroVideo {
    QString importo;  // "€ " + stake, "###,##0.00"
    QString quota;    // q, "##0.00"
    QString vincita;  // "€ " + win, "###,##0.00"
};
DenaroVideo denaro_video(double puntata, float quota, double bonus_percento);

// Whether a system's bets fit the viewer's and the printout's 13 lines: not when more than 13
// matches are in play with one event each (the only way past 13 lines).
bool video_tabulato_ammessi(int partite, int eventi);

} // namespace vm::scommessa
