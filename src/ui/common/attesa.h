#pragma once
// Helpers for long work done on the user-interface thread.
#include <QElapsedTimer>

class QWidget;

namespace vm::ui {

// Lets pending window events run (painting, timers such as the busy window's), at most once every
// few milliseconds so that a tight loop can call it at every step. No user input runs meanwhile:
// a click, a key or a close request made during the work waits and reaches its window once the
// work is over, so no handler (and no closing) ever runs in the middle of a step.
void DoEvents();
// The same, whatever the time since the last call.
void DoEventsOra();

// While it lives, the user's input is held back: what the window system delivers waits in its
// queue, and input posted to a window or a control (synthesized input) is kept and posted again,
// in its order, when the last guard ends. Guards nest. Events of the interface's own making (a
// window the program closes, a timer's work) go through.
class InputTrattenuto {
public:
    InputTrattenuto();
    ~InputTrattenuto();
    InputTrattenuto(const InputTrattenuto&) = delete;
    InputTrattenuto& operator=(const InputTrattenuto&) = delete;
};

// The stop button of a step: while the guard lives, the step's pumping lets the user's click on
// that one control through (and only that), so that the step can see it and stop.
class PulsanteArresto {
public:
    explicit PulsanteArresto(QWidget* pulsante);
    ~PulsanteArresto();
    PulsanteArresto(const PulsanteArresto&) = delete;
    PulsanteArresto& operator=(const PulsanteArresto&) = delete;
private:
    QWidget* precedente_;
};

// The hourglass for the lifetime of the guard.
class CursoreAttesa {
public:
    CursoreAttesa();
    ~CursoreAttesa();
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;
};

} // namespace vm::ui
