/*
 * Shows a bar over the calling window while a long operation runs on the interface thread. Code
 * that needs it creates an Avanzamento and calls passo for each step; its destructor closes the
 * window if it was the one to open it. Nested operations share one window, found through the
 * Registry.
 */
#include "ui/companion/form_progress.h"

#include "core/text/formats.h"
#include "ui/common/attesa.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/companion/finestre.h"

#include <QLabel>
#include <QProgressBar>

namespace vm::ui::compagno {

VM_REGISTER_WINDOW(form_progress);

form_progress::form_progress(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("form_progress");
    setFixedSize(fmt::twips(9930), fmt::twips(990));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(fmt::bgrToRgb(0x0080FFFF)));
    setPalette(p);
    Label1 = crea_etichetta(this, "Label1", QStringLiteral("Elaborazione dati in corso. Attendere prego."), 150, 135, 9600, 330);
    QFont f = carattere(QStringLiteral("Arial"), 11.25, true);
    f.setUnderline(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: #0000C0"));
    ProgressBar1 = crea_controllo<QProgressBar>(this, "ProgressBar1", 135, 495, 9675, 255);
    ProgressBar1->setTextVisible(false);
    traduci_finestra(this);
}

void form_progress::avvia(QWidget* chiamante, int passi) {
    ProgressBar1->setMinimum(0);
    // At least 1: with minimum and maximum both 0, QProgressBar shows a busy indicator instead of
    // progress.
    ProgressBar1->setMaximum(std::max(passi, 1));
    ProgressBar1->setValue(0);
    fatti_ = 0;
    if (chiamante) {
        const QRect g = chiamante->frameGeometry();
        // Centre on centre: a caller at left 100, 800 wide, and a band 600 wide give 100 + 400 -
        // 300 = 200.
        move(g.left() + g.width() / 2 - width() / 2, g.top() + g.height() / 2 - height() / 2);
    }
    show();
    // Lets the window be drawn before the caller's work occupies the thread.
    DoEventsOra();
}

void form_progress::riparti(int passi) {
    ProgressBar1->setMaximum(std::max(passi, 1));
    ProgressBar1->setValue(0);
    fatti_ = 0;
}

void form_progress::passo() {
    // Capped, so extra calls leave the bar full. With 200 steps the bar moves at 64, 128, 192 and
    // 200.
    fatti_ = std::min(fatti_ + 1, ProgressBar1->maximum());
    // the bar moves and pending events run every few steps: a long fill stays responsive without
    // paying for it on every row (a bar whose value changes repaints at once)
    if (fatti_ % 64 != 0 && fatti_ != ProgressBar1->maximum()) return;
    ProgressBar1->setValue(fatti_);
    DoEventsOra();
}

Avanzamento::Avanzamento(QWidget* chiamante, int passi) {
    Registry& r = Registry::instance();
    auto* aperta = r.find<form_progress>(finestre::form_progress::id);
    // Decided before the window is shown below; one that exists but is hidden counts as free to
    // use.
    propria_ = !aperta || !aperta->isVisible();
    finestra_ = propria_ ? r.get<form_progress>(finestre::form_progress::id) : aperta;
    if (!finestra_) return;
    if (propria_)
        finestra_->avvia(chiamante, passi);
    else
        finestra_->riparti(passi);
}

Avanzamento::~Avanzamento() {
    // Only the opener unloads it. The QPointer becomes null if the window is destroyed during the
    // work, so neither this nor passo touches a dead window.
    if (propria_ && finestra_) Registry::instance().unload(finestre::form_progress::id);
}

void Avanzamento::passo() {
    if (finestra_) finestra_->passo();
}

} // namespace vm::ui::compagno
