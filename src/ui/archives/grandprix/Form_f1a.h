#pragma once
// The new grand-prix archive dialog "Creazione Archivi": the competitions offered (items 1..3 make
// motorcycle archives) or a typed name under "Altro . . . ", the archives already saved
// (list3.dat); Conferma creates the archive and opens the grand-prix archive window anew; any
// other close shows that window again as it was.
#include "ui/archives/dialogo_creazione.h"

namespace vm::ui::gp {

class Form_f1a : public archivi::DialogoCreazione {
    Q_OBJECT
public:
    Form_f1a();

    void Command1_Click() override;

protected:
    // Any close but a creation shows the grand-prix archive window again as it was.
    void closeEvent(QCloseEvent* e) override;
};

} // namespace vm::ui::gp
