#pragma once
// The handicap setting window: which team the handicap goes to (Option1_0 home team, Option1_1
// away team) and how many goals (Combo1, 20 values in half goals), kept in hnd.dat in the
// archives folder. It reads the file when it is made, so each opening shows the file as it is
// now; "&Conferma" writes it and closes, "&Annulla" and the close box close without writing.
// While it is open the main window's File, Archivi and Gestione Scommesse menus are disabled.
#include <QWidget>

#include <array>

class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vm::ui::scommessa {

class Form_handicap : public QWidget {
    Q_OBJECT
public:
    Form_handicap();

    // The value list in the order the user sees it: indices 0 to 19 ("1" stands before "0.5",
    // and there is no "0").
    static const std::array<const char*, 20> valori;

    // Writes the choice (side 1 or 2, the value text as shown, empty when none is chosen) and
    // closes. When the file cannot be written the user is told, the old file stays and the
    // window stays open.
    void cmdconferma_Click();
    // Closes without writing.
    void cmdannulla_Click();

    QFrame* Frame1;
    QFrame* Shape1;
    QFrame* Shape2;
    QFrame* Shape3;
    QLabel* Label1;
    QLabel* Label2;
    std::array<QRadioButton*, 2> Option1{};
    QComboBox* Combo1;
    QPushButton* cmdconferma;
    QPushButton* cmdannulla;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void carica();
};

} // namespace vm::ui::scommessa
