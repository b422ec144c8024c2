#pragma once
// A window as ui/shared holds them, for the tests of both programs: it declares nothing itself;
// each program's tests declare their own instance with VM_REGISTER_WINDOW_WITH, handing it what
// its buttons do in that program.
#include "ui/common/finestra.h"

#include <QPushButton>
#include <QWidget>
#include <functional>

struct AzioniProvaCondivisa {
    std::function<void()> nuova_ricerca;  // "Nuova Ricerca": what starts over in this program
    std::function<void(int)> apri;        // opens the chosen row in this program's own window
};

class frmprova_condivisa : public QWidget {
    Q_OBJECT
public:
    explicit frmprova_condivisa(AzioniProvaCondivisa azioni);
    QPushButton* Command1;
    QPushButton* Command2;
    int riga = 0;

private:
    AzioniProvaCondivisa azioni_;
};

// Makes the declared window `id`, picks row 3, clicks "Apri" then "Nuova Ricerca", and unloads it;
// false when the window is not declared.
bool usa_finestra_condivisa(vm::ui::IdFinestra id);
