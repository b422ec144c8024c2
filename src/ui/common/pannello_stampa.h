#pragma once
// The print panel of the development windows (pic_stampa): the range boxes read, the choice of
// "Riepilogo Scommesse", "Riepilogo + Sviluppo" or "Sviluppo Scommesse" carried out, and the
// development printout run with the panel's progress bar standing in for its two buttons.
#include "printing/stampa_sviluppo.h"

#include <array>
#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vm::ui {

struct PannelloStampa {
    QFrame* pannello = nullptr;
    std::array<QRadioButton*, 3> opzioni{};  // 0 the summary, 1 summary + development, 2 the development
    QLineEdit *dalla = nullptr, *alla = nullptr;
    QPushButton *stampa = nullptr, *annulla = nullptr;
    QProgressBar* barra = nullptr;
};

// The range part of a print panel laid out from `x` twips on: "Dalla Scommessa N." and "Alla
// Scommessa N." (named Label13 and Label14) with their boxes txtdalla and txtalla, then "Stampa"
// and "Annulla" (cmdstampa, cmdannullastampa), `pulsante` twips wide each, below them. A number
// typed into a range box replaces the one it shows (testo_sostituito).
void crea_intervallo_stampa(QWidget* riquadro, int x, int pulsante, QLabel*& Label13, QLineEdit*& txtdalla, QLabel*& Label14,
                            QLineEdit*& txtalla, QPushButton*& cmdstampa, QPushButton*& cmdannullastampa);

// A range box read as the windows read their working numbers: the leading number, 0 when none.
std::int64_t numero_casella(const QLineEdit* casella);

// The panel's "Stampa" over a list of `totale` bets. With a development chosen: an empty box or
// an end below the start is refused with the range message (the panel stays); a range that
// holds no bet of the list says "Non ci sono scommesse da stampare." (the summary, if chosen,
// still prints). Then, under the busy cursor, `riepilogo` and/or `sviluppo` (each its own
// document, true when it succeeded; a failed summary stops there), the panel hidden and
// "Riepilogo + Sviluppo" chosen again.
void stampa_pannello(const PannelloStampa& p, std::uint64_t totale, const std::function<bool()>& riepilogo,
                     const std::function<bool()>& sviluppo);

// The development printout of `richiesta` (its range and list set) on the printer of
// `finestra`: the bar counts the bets to print while the two buttons are hidden, the window's
// events served a few times a second; buttons and bar come back whatever happens. A failure is
// said once; false then, or when the user cancelled the printer.
bool stampa_sviluppo_pannello(QWidget* finestra, const PannelloStampa& p, vm::print::RichiestaStampa richiesta);

} // namespace vm::ui
