#include "ui/shell/avvio.h"
#include "core/shell/avvio.h"
#include "core/shell/lingua.h"
#include "core/shell/stato.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/registry.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vm::ui {

void avvia_programma_principale(const QString& cartellaProgramma) {
    imposta_cartelle(cartellaProgramma);
    carica_lingua();
    QWidget* splash = Registry::instance().get(QStringLiteral("frmSplash"));
    if (!splash) return;
    if (QScreen* s = QGuiApplication::primaryScreen()) splash->move(s->availableGeometry().center() - splash->rect().center());
    splash->show();
}

void avvio() {
    avvio_archivi();
    if (auto* m = Registry::instance().get<MDIForm1>(QStringLiteral("MDIForm1"))) {
        m->show();
        m->raise();
        m->activateWindow();
    }
}

} // namespace vm::ui
