#pragma once
// The advantage table of the companion: per match the best bookmaker, code, odds and stake share
// of each sign and the advantage, sortable by any column; the stakes of the clicked match for a
// chosen total; the variant that stakes the two most likely signs for a chosen profit and shows
// the loss on the third; either printed over a page range.
//
// The table lives in memory (tabella()): grid row r shows row r - 2 of the list in force (the
// table, or the variant while it is shown), so a sort moves whole rows and the stakes panel reads
// the row that was clicked. Closing the window, by "&Esci" or by its close box, shows form_qorv1.
#include "core/companion/vantaggio.h"

#include <QWidget>
#include <array>

class QBrush;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::compagno {

class form_qorv2 : public QWidget {
    Q_OBJECT
public:
    explicit form_qorv2(QWidget* parent = nullptr);

    FlexGrid* MSFlexGrid1;   // the table: 15 columns, two heading rows
    FlexGrid* MSFlexGrid2;   // the advantage (or loss) column beside it
    std::array<QLabel*, 4> lblGruppo{};   // the merged headings of row 0: "Partite", "Segno 1", "Segno X", "Segno 2"
    std::array<QPushButton*, 15> cmdord{};
    QPushButton *Cmdvantaggio, *Command1, *Command2, *Command3;
    QFrame* Frame2;          // stakes panel
    QComboBox* Combo3;
    std::array<QLabel*, 6> Label6{};
    std::array<QLabel*, 3> lblimp{};
    std::array<QLabel*, 2> lblpartita{};
    QFrame* Frame1;          // variant panel
    QComboBox *Combo1, *Combo2;
    QFrame* Framestampa;     // print options
    std::array<QLineEdit*, 2> txtpag{};
    QPushButton *Command4, *Command5;

    // Takes the computed table (the draw excluded hides the X block, its buttons and labels, and
    // the variant, which needs three odds). Nothing is shown until Cmdvantaggio_Click.
    void carica_tabella(QList<vm::compagno::RigaVantaggio> tabella, bool escludi_x);
    const QList<vm::compagno::RigaVantaggio>& tabella() const { return tabella_; }
    // The rows the grids show, in their order.
    const QList<vm::compagno::RigaVantaggio>& righe_mostrate() const { return variante_attiva_ ? variante_ : tabella_; }
    bool variante_attiva() const { return variante_attiva_; }
    // The page count that the print panel proposes.
    int pagine() const;

public slots:
    void iniz_griglia();
    void Cmdvantaggio_Click();
    void cmdord_Click(int index);
    void MSFlexGrid1_Click();
    void calcolo_percentuale_utile();
    void Combo1_Click();
    void Combo3_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void stampa_1();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void riempi();
    // The background of cell `c` (3 to 14) of a row: its sign's block, the variant's odds green or red.
    const QBrush& colore(const vm::compagno::RigaVantaggio& riga, int c) const;
    void pannello_stampa_aperto(bool aperto);
    void aggiorna_didascalie();

    QList<vm::compagno::RigaVantaggio> tabella_;
    QList<vm::compagno::RigaVantaggio> variante_;
    vm::compagno::DirezioniOrdine direzioni_;
    bool escludi_x_ = false;
    bool tabella_aperta_ = false;
    bool variante_attiva_ = false;
    bool in_corso_ = false;   // a refill or a printout under way: no second one starts
};

} // namespace vm::ui::compagno
