#pragma once
// Side window of the standings: the first team's results at home (MSFlexGrid1) and the second
// team's results away (MSFlexGrid2) of a championship match. It looks nothing up itself: the
// betting window places it beside the standings window and fills it (svuota, then aggiungi).
#include "core/shell/casafuoricasa.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::shell {


class frmCasaFuoricasa : public QWidget {
    Q_OBJECT
public:
    explicit frmCasaFuoricasa(QWidget* parent = nullptr);

    // Empties both grids down to their heading row.
    void svuota();
    // Appends a match with its colours: to MSFlexGrid1 for the home side, to MSFlexGrid2 for the
    // away side.
    void aggiungi(vm::shell::Lato lato, const vm::shell::Partita& partita);
    // The same for a row already made (vm::shell::riga).
    void aggiungi(vm::shell::Lato lato, const vm::shell::Riga& riga);

    FlexGrid* MSFlexGrid1;
    FlexGrid* MSFlexGrid2;

    // "CHIUDI": closes the standings window, then this one.
    void Command1_Click();

private:
    QLabel* SkinLabel1;
    QLabel* SkinLabel2;
    QPushButton* Command1;
};

} // namespace vm::ui::shell
