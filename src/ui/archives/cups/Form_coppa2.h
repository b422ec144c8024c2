#pragma once
// The new-competition dialog "Creazione Archivi" of the cups: the competitions offered or a typed
// name under "Altro", the cup archives already saved (list2.dat); Conferma creates the archive and
// opens the cup archive window anew, Annulla shows it again as it was.
#include "ui/archives/dialogo_creazione.h"

namespace vm::ui::coppa {

class Form_coppa2 : public archivi::DialogoCreazione {
    Q_OBJECT
public:
    Form_coppa2();

    // Shows the cup archive window again as it was.
    void Command1_Click() override;
};

} // namespace vm::ui::coppa
