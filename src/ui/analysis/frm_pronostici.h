#pragma once
// The predictions window: the matches of the probability table whose 1, X or 2 reaches 70 (high)
// or 62 (medium-high) per cent, each with its likeliest events, sorted by date and label; with 8
// matches or more, 24 multiple selections of three matches; a note that explains them; "STAMPA"
// prints the table (30 matches a page, landscape) and the two pages of selections as the window
// shows them. The forecast buttons of the betting window run Pronostici_CercaPartite, then show
// the window when it holds at least two matches, or unload it.
#include "core/analysis/pronostici.h"

#include <QWidget>

#include <array>
#include <optional>
#include <random>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTextEdit;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::analisi {

class frm_pronostici : public QWidget {
    Q_OBJECT
public:
    frm_pronostici();

    // The search over the betting window's probability table for `minimo` (70 or 62): the titles,
    // the eligible matches that reach the minimum, their dates, the sorted table and the
    // selections. Without a betting window, or without a search, the table stays empty.
    Q_INVOKABLE void Pronostici_CercaPartite(int minimo);
    // The same from predictions already made (the search's last steps): the table is filled
    // afresh with the rows sorted, and the selections drawn when there are 8 rows or more.
    void mostra_pronostici(std::vector<vm::analisi::Pronostico> righe, int minimo);

    // The predicted matches (data rows of MSFlexGrid1).
    int partite() const { return int(righe_.size()); }
    const std::vector<vm::analisi::Pronostico>& righe() const { return righe_; }

    // Tests draw from a known seed; nullopt (the default) seeds from the clock.
    static void imposta_seme(std::optional<unsigned> seme);

    void inizializza_griglia();
    void VScroll1_Change(int valore);
    void Command1_Click();  // "CHIUDI"
    void Command2_Click();  // "STAMPA"

    QFrame* Frame1;
    QWidget* Picture1;
    QWidget* Picture2;
    QWidget* Picture3;
    QFrame* Frametitolo;
    QLabel* Label5;
    std::array<QLabel*, 4> Label2{};
    QLabel* Label1;
    QLabel* Label3;
    vm::ui::FlexGrid* MSFlexGrid1;
    // Null until the window first shows selections (8 matches or more).
    std::array<vm::ui::FlexGrid*, 24> MSFlexGrid2{};
    std::array<QLabel*, 24> Label4{};
    QTextEdit* RichTextBox1;
    QScrollBar* VScroll1;
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    void changeEvent(QEvent* e) override;

private:
    void riempi_tabella();
    // The 24 selections' grids and captions, made the first time the window shows selections.
    void crea_multiple();
    void impila_pannelli();
    void scrivi_note();

    std::vector<vm::analisi::Pronostico> righe_;
    std::mt19937 generatore_;
};

} // namespace vm::ui::analisi
