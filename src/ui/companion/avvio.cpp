#include "ui/companion/avvio.h"

#include "core/programma/stato.h"
#include "core/translation/lingua.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vm::ui::compagno {

void avvia_compagno(const QString& cartella_programma) {
    vm::programma::imposta_cartelle(cartella_programma);
    vm::lingua::carica_lingua();
    QWidget* w = Registry::instance().get(finestre::form_qorv1::id);
    if (!w) return;
    if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->availableGeometry().center() - w->rect().center());
    w->show();
}

} // namespace vm::ui::compagno
