#pragma once
// The busy window: a small borderless panel "Elaborazione dati in corso attendere..." with a moving
// progress bar, shown while a long preparation step runs. The caller shows it, lets window events
// run while it works (DoEvents), and unloads it when done. It never claims on its own that the
// work has ended: the bar's completion message appears only when the caller says so (completato).
// While a box waits for the user in front of it, nothing of it moves and its timers are off.
#include <QWidget>

class QLabel;
class QTimer;

namespace vm::ui {
class GRProgress;
}

namespace vm::ui::shell {


class form_ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit form_ProgressBar(QWidget* parent = nullptr);

    // Shows the window without waiting (bringing it forward when already shown) and lets it paint;
    // in the main window's workspace when there is one.
    static form_ProgressBar* mostra();
    // Unloads it; nothing happens when it is not loaded.
    static void scarica();

    // The work is done: the bar stops and shows "ELABORAZIONE COMPLETATA".
    void completato();

    GRProgress* GRProgress1;

    // One step of the count (what each tick of Timer1 does): the value grows by one, stopping one
    // short of the maximum, which only completato() reaches.
    void Timer1_Timer();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QLabel* Label52;
    QTimer* Timer1;
    bool completata_ = false;
};

} // namespace vm::ui::shell
