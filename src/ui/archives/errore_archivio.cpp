/*
 * Shows one critical message box with the given window as parent; an empty detail adds no second
 * line to the text.
 */
#include "ui/archives/errore_archivio.h"

#include "core/translation/traduci.h"
#include "ui/common/messaggi.h"

namespace vm::ui::archivi {

void errore_archivio(QWidget* finestra, const QString& testo, const QString& dettaglio) {
    QString t = vm::lingua::traduci(testo);
    if (!dettaglio.isEmpty()) t += QStringLiteral("\n") + dettaglio;
    msgbox(t, QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma2012, finestra);
}

} // namespace vm::ui::archivi
