#pragma once
// The standings window: the drivers' standings (position, driver, team, points) and, to their
// right, the teams' standings, with the legend of the archive's own points table under the
// teams (Frame1 Formula 1, Frame2 motorcycle classes). Any close shows the archive window again.
#include "core/archives/grandprix/classifiche.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::gp {

class Form_f1c : public QWidget {
    Q_OBJECT
public:
    Form_f1c();

    // Fills, sizes and captions the window for one season.
    void mostra(const QList<vm::gp::VoceClassifica>& piloti, const QList<vm::gp::VoceClassifica>& squadre,
                vm::gp::Tipo tipo, const QString& serie, const QString& stagione);
    void cmdesci_Click();

    FlexGrid *MSFlexGrid1, *MSFlexGrid2;
    QFrame *Frame1, *Frame2, *Shape1, *Shape2;
    QLabel *Label1, *Label2;
    QList<QLabel*> legenda_f1, legenda_moto;
    QPushButton* cmdesci;

protected:
    void closeEvent(QCloseEvent* e) override;
};

// The pale yellow of the even rows of the standings.
QColor giallo_pallido();

} // namespace vm::ui::gp
