#pragma once
// The run window "Gestione Archivi   Formula 1": one grand prix of the archive open in Form_f1,
// its starting grid and its arrival order side by side, positions corrected in place (each
// keystroke stored at once, keyed by the grand prix's date and the row's driver). A grand prix is
// its date: two races at one circuit are two items. Every close reloads the archive window at
// its scroll position and shows it again.
#include "core/archives/grandprix/sessione.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::gp {

class Form_f1;

class Form_f1b : public QWidget {
    Q_OBJECT
public:
    Form_f1b();

    // Fills Combo1 afresh with the grands prix of the archive open in `archivio` and shows the first.
    void carica(Form_f1* archivio);
    void Combo1_Click();
    void MSFlexGrid1_Click(int indice);
    void Command1_Click();
    // The date of the grand prix shown (lbldesc's tag).
    QDate data_mostrata() const;

    QFrame *Frame1, *Shape1;
    QLabel *Label1, *Label2, *lbldesc;
    std::array<QLabel*, 2> Label3{};
    QComboBox* Combo1;
    std::array<FlexGrid*, 2> MSFlexGrid1{};
    std::array<QLineEdit*, 2> Text1{};
    QPushButton* Command1;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void riempi(int indice, const QList<vm::gp::RigaGp>& righe);
    void Text1_Change(int indice);
    void termina(int indice);

    QPointer<Form_f1> archivio_;
    QDate data_;
};

} // namespace vm::ui::gp
