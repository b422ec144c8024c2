/*
 * Keeps the bar's numbers and moves two copies of one wave picture with a timer. A new value goes
 * through cambiaValore() to controllo_limiti(), which at a limit clears enabled_ and shows a
 * message; each tick goes through Timer1_Timer() to posizionaOnda(). The timer starts and stops
 * only in aggiornaTimer(), so code that changes interval_, enabled_ or bloccata_ has to call it
 * afterwards.
 */
#include "ui/common/grprogress.h"

#include "core/text/formats.h"
#include "ui/common/carattere.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace vm::ui {

namespace {
using fmt::twips;

constexpr unsigned coloreBanda = 0x00EC7362;  // BGR
constexpr int altezzaBanda = 255;
constexpr int altezzaMessaggio = 195;
constexpr int larghezzaPercento = 180;
constexpr int topStriscia = 240;
constexpr int altezzaStriscia = 225;
const char* const maxDefault = "MAXIMUM VALUE REACHED";
const char* const minDefault = "MINIMUM VALUE REACHED";

// Built on the first call and shared by both labels. A QPixmap needs the application object, so
// this cannot become a plain global built before main().
const QPixmap& ondaPixmap() {
    static const QPixmap pixmap = [] {
        QImage img(vm::shell::onda_larghezza_px, vm::shell::onda_altezza_px, QImage::Format_RGB32);
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = 0xFF000000u | vm::shell::colore_onda(x);
            for (int y = 0; y < img.height(); ++y) img.setPixel(x, y, c);
        }
        return QPixmap::fromImage(img);
    }();
    return pixmap;
}

constexpr int larghezzaOnda = fmt::twips_di(vm::shell::onda_larghezza_px);

QLabel* etichetta(QWidget* parent, const char* name, const QString& text, Qt::Alignment a) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(a);
    l->setFont(carattere("Verdana", 8.25));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}
} // namespace

GRProgress::GRProgress(QWidget* parent) : QWidget(parent) {
    Picture2 = new QWidget(this);
    Picture2->setObjectName("Picture2");
    Picture2->setAutoFillBackground(true);
    QPalette pal = Picture2->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(QRgb(fmt::bgrToRgb(coloreBanda))));
    Picture2->setPalette(pal);

    lblMinMessage = etichetta(Picture2, "lblMinMessage", minDefault, Qt::AlignHCenter | Qt::AlignTop);
    lblMessage = etichetta(Picture2, "lblMessage", maxDefault, Qt::AlignHCenter | Qt::AlignTop);
    lblValue = etichetta(Picture2, "lblValue", "0", Qt::AlignRight | Qt::AlignTop);
    lblPercent = etichetta(Picture2, "lblPercent", "%", Qt::AlignHCenter | Qt::AlignTop);
    // Hidden explicitly, so that showing the bar does not show them with it.
    for (QLabel* l : {lblMinMessage, lblMessage, lblValue, lblPercent}) l->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    connect(Timer1, &QTimer::timeout, this, &GRProgress::Timer1_Timer);

    // Made after Picture2, so it lies above it: the band reaches down to 255 twips (17 pixels) and
    // the strip starts at 240 (16 pixels), and the strip covers the pixel row they share.
    Picture1 = new QWidget(this);  // a child widget clips what lies outside it
    Picture1->setObjectName("Picture1");
    Picture1->setAutoFillBackground(true);
    pal = Picture1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(pal);
    picMove = new QLabel(Picture1);
    picMove->setObjectName("picMove");
    picMove2 = new QLabel(Picture1);
    picMove2->setObjectName("picMove2");
    for (QLabel* p : {picMove, picMove2}) {
        p->setPixmap(ondaPixmap());
        p->resize(ondaPixmap().size());
    }
    onda_ = vm::shell::onda_iniziale(larghezzaOnda);
    posizionaOnda();

    // Stores of the limits, kept below the visible height as the numbers they hold.
    lblMinValue = new QLabel("0", this);
    lblMinValue->setObjectName("lblMinValue");
    lblMinValue->setGeometry(twips(1800), twips(1200), twips(375), twips(255));
    lblMaxValue = new QLabel("100", this);
    lblMaxValue->setObjectName("lblMaxValue");
    lblMaxValue->setGeometry(twips(1800), twips(840), twips(375), twips(255));

    setFixedHeight(twips(altezza));
    resize(twips(4800), twips(altezza));
    aggiornaTimer();
}

// Applies three conditions together: enabled, a positive interval, no box over the window. A
// negative interval_ reaches the timer as 0 and never starts it, though Interval() still reports
// the negative number.
void GRProgress::aggiornaTimer() {
    Timer1->setInterval(std::max<int>(interval_, 0));
    // An interval of 0 keeps the timer from firing, as it always did.
    if (enabled_ && interval_ > 0 && !bloccata_) Timer1->start();
    else Timer1->stop();
}

void GRProgress::setInterval(std::int16_t ms) {
    interval_ = ms;
    aggiornaTimer();
    emit PropertyChanged("Interval");
}

void GRProgress::setValue(std::int16_t v) {
    cambiaValore(v);
    emit PropertyChanged("Value");
}

// An equal value returns before the limit check: with the value at 50, lowering the maximum to 40
// and writing 50 again checks nothing, while writing 51 does.
void GRProgress::cambiaValore(std::int16_t v) {
    if (v == value_) return;
    value_ = v;
    lblValue->setText(QString::number(value_));
    controllo_limiti();
}

// Writes value_ directly, since cambiaValore() would run the check again. Clearing enabled_ before
// aggiornaTimer() is what stops the strip; no PropertyChanged is sent for Enabled here, so the
// stop is read from Enabled() or stato().
void GRProgress::controllo_limiti() {
    const vm::shell::Esito e = vm::shell::controllo_limiti(value_, min_, max_);
    if (!e.limite) return;
    value_ = e.valore;
    lblValue->setText(QString::number(value_));
    enabled_ = false;
    aggiornaTimer();
    stato_ = e.stato;
    lblValue->hide();
    lblPercent->hide();
    lblMessage->setVisible(stato_ == vm::shell::Stato::Massimo);
    lblMinMessage->setVisible(stato_ == vm::shell::Stato::Minimo);
}

void GRProgress::setEnabledSetting(bool on) {
    enabled_ = on;
    aggiornaTimer();
    if (on) stato_ = vm::shell::Stato::Movimento;  // moving again, even if a message stays shown
    emit PropertyChanged("Enabled");
}

void GRProgress::setMaxValue(std::int16_t v) {
    max_ = v;
    lblMaxValue->setText(QString::number(v));
    emit PropertyChanged("MaxValue");
}

void GRProgress::setMinValue(std::int16_t v) {
    min_ = v;
    lblMinValue->setText(QString::number(v));
    // min_ is already the new limit when the value follows it, so the check compares against that
    // one: a minimum of 20 turns a value of 5 into 20, then checks 20.
    cambiaValore(v);
    emit PropertyChanged("MinValue");
}

QString GRProgress::MaxMessage() const { return lblMessage->text(); }
void GRProgress::setMaxMessage(const QString& text) {
    lblMessage->setText(text);
    emit PropertyChanged("MaxMessage");
}

QString GRProgress::MinMessage() const { return lblMinMessage->text(); }
void GRProgress::setMinMessage(const QString& text) {
    lblMinMessage->setText(text);
    emit PropertyChanged("MinMessage");
}

// Sets the fields without the setters, so nothing is emitted and no limit is checked. The timer is
// updated last, once interval and enabled flag are both read. The defaults must match those in
// WriteProperties(), which leaves out a setting equal to its default.
void GRProgress::ReadProperties(const QVariantMap& s) {
    interval_ = std::int16_t(s.value("Interval", 10).toInt());
    value_ = std::int16_t(s.value("Value", 0).toInt());
    lblValue->setText(QString::number(value_));
    enabled_ = s.value("Enabled", true).toBool();
    max_ = std::int16_t(s.value("MaxValue", 100).toInt());
    lblMaxValue->setText(QString::number(max_));
    min_ = std::int16_t(s.value("MinValue", 0).toInt());
    lblMinValue->setText(QString::number(min_));
    lblMessage->setText(s.value("MaxMessage", maxDefault).toString());
    lblMinMessage->setText(s.value("MinMessage", minDefault).toString());
    aggiornaTimer();
}

QVariantMap GRProgress::WriteProperties() const {
    QVariantMap s;
    auto put = [&](const char* name, const QVariant& v, const QVariant& def) {
        if (v != def) s.insert(name, v);
    };
    put("Interval", int(interval_), 10);
    put("Value", int(value_), 0);
    put("Enabled", enabled_, true);
    put("MaxValue", int(max_), 100);
    put("MinValue", int(min_), 0);
    put("MaxMessage", MaxMessage(), QString(maxDefault));
    put("MinMessage", MinMessage(), QString(minDefault));
    return s;
}

void GRProgress::Timer1_Timer() {
    vm::shell::muovi_onda(onda_, larghezzaOnda);
    posizionaOnda();
}

void GRProgress::posizionaOnda() {
    picMove->move(twips(onda_.left1), 0);
    picMove2->move(twips(onda_.left2), 0);
}

bool GRProgress::event(QEvent* e) {
    // bloccata_ is kept apart from enabled_, so the end of a block restarts only a strip that is
    // still enabled.
    if (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowUnblocked) {
        bloccata_ = e->type() == QEvent::WindowBlocked;
        aggiornaTimer();
    }
    return QWidget::event(e);
}

void GRProgress::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int w = fmt::twips_di(width());
    Picture1->setGeometry(0, twips(topStriscia), twips(w), twips(altezzaStriscia));
    // Below 380 twips the width would be negative, hence the floor at 0. At 4800 twips this label
    // ends at 4420 and the percent label runs from 4640 to 4820, its last 20 twips clipped by
    // Picture2.
    lblValue->setGeometry(0, 0, std::max(0, twips(w - larghezzaPercento - 200)), twips(altezzaMessaggio));
    lblPercent->setGeometry(twips(w - 160), 0, twips(larghezzaPercento), twips(altezzaMessaggio));
    Picture2->setGeometry(0, 0, twips(w), twips(altezzaBanda));
    lblMessage->setGeometry(0, 0, twips(w), twips(altezzaMessaggio));
    lblMinMessage->setGeometry(0, 0, twips(w), twips(altezzaMessaggio));
}

} // namespace vm::ui
