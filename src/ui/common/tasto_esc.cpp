#include "ui/common/tasto_esc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace vm::ui {

namespace {

struct Uscita {
    QPointer<QAbstractButton> pulsante;
    std::function<bool()> quando;
    std::function<void()> azione;
};

// A window's shortcut answers inside the pop-ups of its controls too, and a list of choices closes
// on Esc without taking the key: the list's Esc would then also leave the window. While a pop-up
// is open, Esc is its own: the shortcut is not asked.
class EscDelPopup : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget()) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) e->accept();
        }
        return QObject::eventFilter(o, e);
    }
};

void esc_dei_popup() {
    static QPointer<EscDelPopup> filtro;
    if (filtro || !qApp) return;
    filtro = new EscDelPopup(qApp);
    qApp->installEventFilter(filtro);
}

} // namespace

void esc_uscite(QWidget* finestra, const QList<UscitaEsc>& uscite) {
    esc_dei_popup();
    QList<Uscita> via;
    for (const UscitaEsc& u : uscite) via.append({u.pulsante, u.quando, u.azione});
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), finestra);
    esc->setObjectName(QStringLiteral("vm_esc"));
    // The focus inside the window, not inside another window or a child window of its workspace.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, finestra, [via = std::move(via)] {
        for (const Uscita& u : via) {
            if (u.azione) {
                if (!u.quando || u.quando()) return u.azione();
                continue;
            }
            if (!u.pulsante || !u.pulsante->isVisible() || !u.pulsante->isEnabled() || (u.quando && !u.quando())) continue;
            u.pulsante->click();
            return;
        }
    });
}

void esc_preme(QWidget* finestra, std::initializer_list<QAbstractButton*> pulsanti) {
    QList<UscitaEsc> uscite;
    for (QAbstractButton* b : pulsanti) uscite.append({b});
    esc_uscite(finestra, uscite);
}

void esc_preme(QWidget* finestra, std::initializer_list<QAbstractButton*> pulsanti, std::function<bool()> aperto) {
    QList<UscitaEsc> uscite;
    for (QAbstractButton* b : pulsanti) uscite.append({b, aperto});
    esc_uscite(finestra, uscite);
}

} // namespace vm::ui
