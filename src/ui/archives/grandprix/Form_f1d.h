#pragma once
// The season summary "Riepilogo Gran Premi Disputati": one row per driver in standings order,
// one column per grand prix in date order; cmbvisualizza (by index) shows arrival positions,
// the starting grid or the points. Any close shows the archive window again.
#include "core/archives/grandprix/classifiche.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::gp {

class Form_f1d : public QWidget {
    Q_OBJECT
public:
    Form_f1d();

    // The season's rows and type; lays the window out in the arrival view.
    void imposta(const QList<vm::gp::RigaGp>& righe, vm::gp::Tipo tipo, const QString& stagione);
    // Rebuilds the grid in view 1 (arrival), 2 (starting grid) or any other (points).
    void riepilogo(int vista);
    void cmbvisualizza_Click();
    void cmdesci_Click();

    FlexGrid* MSFlexGrid1;
    QFrame *Frame1, *Shape1;
    QLabel* Label1;
    QComboBox* cmbvisualizza;
    QPushButton* cmdesci;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QList<vm::gp::RigaGp> righe_;
    vm::gp::Tipo tipo_ = vm::gp::Tipo::formula1;
};

} // namespace vm::ui::gp
