/*
 * Sets the enabled state and both hint texts together, replacing whatever tooltip or status text
 * the control had before.
 */
#include "ui/common/motivo_disabilitato.h"

#include <QWidget>

namespace vm::ui {

void abilita_con_motivo(QWidget* comando, bool abilitato, const QString& motivo) {
    if (!comando) return;
    comando->setEnabled(abilitato);
    const QString testo = abilitato ? QString() : motivo;
    comando->setToolTip(testo);
    comando->setStatusTip(testo);
}

} // namespace vm::ui
