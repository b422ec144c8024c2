/*
 * Shows a small frameless busy window whose bar creeps forward on a timer, without measuring the
 * real work. mostra opens it in the main window's workspace, completato fills the bar and scarica
 * unloads it. The start of the program instead shows it on its own, so showEvent handles both
 * placements. The timer and the completata_ flag together decide whether the bar may still move.
 */
#include "ui/shell/form_ProgressBar.h"

#include "core/translation/traduci.h"
#include "core/text/formats.h"
#include "ui/common/attesa.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/grprogress.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"
#include "ui/common/registry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace vm::ui::shell {

VM_REGISTER_WINDOW(form_ProgressBar);

namespace {
using fmt::twips;
// The bytes run blue, green, red: C0, FF, FF, that is red 255, green 255, blue 192, a pale yellow.
constexpr unsigned colorePannello = 0x00C0FFFF;  // BGR

// Shape1: the panel, a rectangle filled solid with a border 3 pixels wide.
class Shape : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(QColor::fromRgb(QRgb(fmt::bgrToRgb(colorePannello))));
        // The 3-pixel pen is centred on the outline and needs one pixel on either side. In a width
        // of 100 the outline runs from 1 to 98 and the border covers 0 to 99, so nothing is
        // clipped.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};
} // namespace

// The flags and WA_ShowWithoutActivating keep the keyboard focus where it was when the window
// appears.
form_ProgressBar::form_ProgressBar(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setFixedSize(twips(9375), twips(1155));
    setAttribute(Qt::WA_ShowWithoutActivating);
    stile_cornice(this, Qt::FramelessWindowHint);

    // Created first so that the label and the bar, made later, lie above it.
    crea_controllo<Shape>(this, "Shape1", 0, 0, 9375, 1095);

    Label52 = crea_etichetta(this, "Label52", vm::lingua::traduci("Elaborazione dati in corso attendere..."), 720, 120, 8175, 495);
    Label52->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label52->setFont(carattere("Arial", 12));

    GRProgress1 = crea_controllo<GRProgress>(this, "GRProgress1", 360, 480, 8655, GRProgress::altezza);
    GRProgress1->ReadProperties({{"MaxMessage", "ELABORAZIONE COMPLETATA"}, {"MinMessage", "VALORE MINIMO RAGGIUNTO"}});

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &form_ProgressBar::Timer1_Timer);
    // Ticks count from construction, not from showing, so a window shown late may already have
    // advanced.
    Timer1->start();
}

// Centred across and 800 twips above the middle of the main window's workspace (of the screen
// when it is shown on its own).
void form_ProgressBar::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    QWidget* finestra = this;
    QRect area;
    // In the workspace the QMdiSubWindow frame is what must move, in viewport coordinates; on its
    // own the window moves itself, in screen coordinates.
    if (auto* s = qobject_cast<QMdiSubWindow*>(parentWidget()); s && s->mdiArea()) {
        finestra = s;
        area = s->mdiArea()->viewport()->rect();
    } else if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        area = schermo->geometry();
    }
    finestra->move(area.x() + area.width() / 2 - finestra->width() / 2,
                   area.y() + area.height() / 2 - finestra->height() / 2 - twips(800));
}

bool form_ProgressBar::event(QEvent* e) {
    // A modal dialog over the window pauses the bar, and closing it resumes the ticks unless
    // completato has already run.
    if (e->type() == QEvent::WindowBlocked) Timer1->stop();
    else if (e->type() == QEvent::WindowUnblocked && !completata_) Timer1->start();
    return QWidget::event(e);
}

void form_ProgressBar::Timer1_Timer() {
    // Stops one short of the maximum, 99 if that is 100, so a long job never looks finished: only
    // completato sets the last step.
    if (GRProgress1->Value() < GRProgress1->MaxValue() - 1) GRProgress1->setValue(std::int16_t(GRProgress1->Value() + 1));
}

void form_ProgressBar::completato() {
    // Nothing here clears the flag, so a completed window stays full until it is unloaded.
    completata_ = true;
    Timer1->stop();
    GRProgress1->setValue(GRProgress1->MaxValue());
}

form_ProgressBar* form_ProgressBar::mostra() {
    auto* w = qobject_cast<form_ProgressBar*>(mostra_figlia(finestre::form_ProgressBar::id));
    if (!w) return nullptr;
    w->raise();
    // The workspace stacks the frames, so raising the inner widget alone would not bring it above
    // other windows.
    if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget())) s->raise();
    DoEventsOra();
    return w;
}

void form_ProgressBar::scarica() { Registry::instance().unload(finestre::form_ProgressBar::id); }

} // namespace vm::ui::shell
