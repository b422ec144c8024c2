#include "ui/shell/avvio.h"
#include "core/shell/avvio.h"
#include "core/translation/lingua.h"
#include "core/programma/stato.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/common/registry.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vm::ui::shell {

void avvia_programma_principale(const QString& cartellaProgramma) {
    vm::programma::imposta_cartelle(cartellaProgramma);
    vm::lingua::carica_lingua();
    QWidget* splash = Registry::instance().get(finestre::frmSplash::id);
    if (!splash) return;
    if (QScreen* s = QGuiApplication::primaryScreen()) splash->move(s->availableGeometry().center() - splash->rect().center());
    splash->show();
}

void avvio() {
    vm::shell::avvio_archivi();
    if (auto* m = Registry::instance().get<MDIForm1>(finestre::MDIForm1::id)) {
        m->show();
        m->raise();
        m->activateWindow();
    }
}

} // namespace vm::ui::shell
