#include "ui/companion/form_qorv1.h"

#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"

#include <QFrame>
#include <QPushButton>

namespace vm::ui::compagno {

VM_REGISTER_WINDOW(form_qorv1);

using fmt::twips;

form_qorv1::form_qorv1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("form_qorv1");
    setFixedSize(twips(11760), twips(8430));
    setFont(carattere(QStringLiteral("Arial"), 9.75, true));

    Frame7 = crea_riquadro(this, "Frame7", 120, 7560, 11430, 795);
    Command1 = crea_pulsante(Frame7, "Command1", QStringLiteral("&ESCI"), 9960, 240, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, &form_qorv1::Command1_Click);

    traduci_finestra(this);
    setWindowTitle(vm::lingua::traduci(QStringLiteral("Velmora Zentar")));
}

void form_qorv1::Command1_Click() {
    // Ends at once, without a question: odds typed since the last save live in the autosave group.
    close();
    termina_programma();
}

} // namespace vm::ui::compagno
