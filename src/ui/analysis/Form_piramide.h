#pragma once
// The statistical pyramid: ten proposed bets of one to ten events, level i being the bet on the
// first i of ten matches that the betting window picked, each for one event (slot j of every
// level shows pick j and the event it was picked for). The window computes nothing: the betting
// window's "Piramide" hides itself, loads this window, fills it with riempi_piramide and shows it.
// It scrolls level by level, prints the whole pyramid on one page under a heading block, and
// however it is closed the betting window is shown again.
#include "core/analysis/piramide_scelte.h"

#include <QWidget>

#include <array>

class QCloseEvent;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vm::ui::analisi {

class Form_piramide : public QWidget {
    Q_OBJECT
public:
    Form_piramide();

    // Sizes in twips of the design.
    static constexpr int larghezza_pannello = 10725;
    static constexpr int altezza_pannello = 12810;
    static constexpr int altezza_vista = 6375;
    static constexpr int passo_livello = 1275;  // one scroll step: one level

    // Writes the ten picks into the slots: for level i (1..10) and slot j < i, lblserie(i(i-1)/2+j)
    // gets the label of pick j, lblpartite(i(i-1)+2j) and (..+1) its teams, a team name longer
    // than 10 characters as its first 10 and ".".
    Q_INVOKABLE void riempi_piramide(vm::analisi::SceltePiramide scelte);

    // The scroll bar moved: the panel shows from level Value + 1.
    void VScroll1_Change(int valore);
    // "Stampa": the heading block and the whole pyramid on one page; the window is restored
    // afterwards whatever the printer did, and a failure is reported once.
    void Command2_Click();
    // "Chiudi Piramide".
    void Command1_Click();

    // The captions of every slot by its index (see riempi_piramide): series 0..54, teams 0..109,
    // event captions 0..54.
    std::array<QLabel*, 55> lblserie{};
    std::array<QLabel*, 110> lblpartite{};
    std::array<QLabel*, 55> Label1{};
    std::array<QLabel*, 10> Label6{};
    std::array<QFrame*, 10> Shape12{};
    std::array<QLabel*, 4> Label2{};
    QLabel* Label11;
    QFrame* Frame1;
    QFrame* FramePiramide;
    QFrame* Shape4;
    QFrame* Frame2;
    QFrame* Frame6;
    QFrame* Frametitolo;
    QScrollBar* VScroll1;
    QPushButton* Command1;
    QPushButton* Command2;

    // The event caption of slot position j + 1 (the same in every level).
    static const std::array<const char*, 10> eventi;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void crea_livelli();
    void crea_consigli();
    void crea_intestazione();
};

} // namespace vm::ui::analisi
