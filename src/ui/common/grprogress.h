#pragma once
// The progress bar control: a coloured band that shows a message when a limit is reached, above a
// narrow strip in which a blue wave scrolls from right to left while work goes on. It carries a
// whole-number value between a minimum and a maximum (never displayed): reaching either limit
// stops the strip and shows that limit's message. Positions are in twips (15 twips = 1 pixel);
// the bar is always 495 twips high.
//
// The settings are Qt properties under their own names ("Interval", "Value", "Enabled",
// "MaxValue", "MinValue", "MaxMessage", "MinMessage"); each setter reports its name through
// PropertyChanged. The limit check runs when the value changes (a setter writing the value it
// already has changes nothing), and when MinValue moves the value to the new minimum.
//
// While a box blocks the window the bar is in (a message waiting for the user), the strip stands
// still and its timer is off; it moves on once the box is gone.
#include "core/shell/grprogress.h"

#include <QVariantMap>
#include <QWidget>
#include <cstdint>

class QLabel;
class QTimer;

namespace vm::ui {

class GRProgress : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledSetting)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(int MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(QString MaxMessage READ MaxMessage WRITE setMaxMessage)
    Q_PROPERTY(QString MinMessage READ MinMessage WRITE setMinMessage)
public:
    static constexpr int altezza = 495;  // twips

    explicit GRProgress(QWidget* parent = nullptr);

    std::int16_t Interval() const { return interval_; }
    void setInterval(std::int16_t ms);
    std::int16_t Value() const { return value_; }
    void setValue(std::int16_t v);
    // Whether the strip moves. (Named apart from QWidget::setEnabled, which is about input.)
    bool Enabled() const { return enabled_; }
    void setEnabledSetting(bool on);
    std::int16_t MaxValue() const { return max_; }
    void setMaxValue(std::int16_t v);
    std::int16_t MinValue() const { return min_; }
    void setMinValue(std::int16_t v);
    QString MaxMessage() const;
    void setMaxMessage(const QString& text);
    QString MinMessage() const;
    void setMinMessage(const QString& text);

    vm::shell::Stato stato() const { return stato_; }

    // The settings kept by the window that holds the bar: read at creation, each with its default
    // when absent, straight into the bar (reading "MinValue" does not move the value); written
    // back without the settings that hold their default.
    void ReadProperties(const QVariantMap& settings);
    QVariantMap WriteProperties() const;

    // One movement of the strip (what each tick of Timer1 does).
    void Timer1_Timer();

signals:
    void PropertyChanged(const QString& name);

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void cambiaValore(std::int16_t v);
    void controllo_limiti();
    void aggiornaTimer();
    void posizionaOnda();

    std::int16_t interval_ = 10;
    std::int16_t value_ = 0;
    std::int16_t max_ = 100;
    std::int16_t min_ = 0;
    bool enabled_ = true;
    bool bloccata_ = false;  // a box blocks the window
    vm::shell::Stato stato_ = vm::shell::Stato::Movimento;
    vm::shell::Onda onda_;

    QWidget* Picture2;
    QLabel* lblMinMessage;
    QLabel* lblMessage;
    QLabel* lblValue;
    QLabel* lblPercent;
    QTimer* Timer1;
    QWidget* Picture1;
    QLabel* picMove;
    QLabel* picMove2;
    QLabel* lblMinValue;
    QLabel* lblMaxValue;
};

} // namespace vm::ui
