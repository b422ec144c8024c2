#pragma once
// Long work done on the user-interface thread: a step. While a step runs the program's windows
// behave as disabled ones do: the user's clicks, keys, shortcuts and wheel turns aimed at them are
// dropped when they arrive and never acted on later, and the busy cursor shows. What the user did in
// the step's last stretch, still queued when it ends, is dropped as the event loop meets it, until
// the loop has gone round twice; the end of a step itself runs no event. Three exceptions:
//  - the step's stop button (PulsanteArresto) takes its clicks and keys at once;
//  - a close request made to a window shown before the step (its frame's close box, the window
//    system's close such as Alt+F4, a click on its "Esci", the button named `cmdesci`) is
//    remembered and carried out once control is back in the event loop the step began in with no
//    other box open: after the handler that ran the step has returned, never inside a box it opens
//    afterwards; no further event is needed. A close of the window holding the step's stop button
//    presses that button first, so that the step ends as its stop ends it;
//  - a window opened after the step began (a message box, a file dialog) takes input normally.
// Painting and timers go on whenever the step lets events run.

class QWidget;

namespace vm::ui {

// Lets pending window events run (painting, timers such as the busy window's), at most once every
// few milliseconds so that a tight loop can call it at every step. The user's input that arrived
// meanwhile is dropped as during a step (the call is a step by itself when no other runs).
void DoEvents();
// The same, whatever the time since the last call.
void DoEventsOra();

// A step for the lifetime of the guard, with the busy cursor. Guards nest; when the outermost ends,
// the input that arrived meanwhile and still waits is dropped as the loop meets it, and the
// remembered close requests are carried out as said above.
class CursoreAttesa {
public:
    CursoreAttesa();
    ~CursoreAttesa();
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;
};

// Whether a step is running now.
bool passo_in_corso();

// The stop button of a step: while the guard lives, a click on that one control, the Space key
// or its accelerator reach it at once, so that the step can see it and stop; its accelerator goes
// to it before any control that the step holds still (tasti_finestra.h). With `esc`, Esc pressed
// anywhere in the window holding it presses it too, and no shortcut of that window takes Esc.
class PulsanteArresto {
public:
    explicit PulsanteArresto(QWidget* pulsante, bool esc = false);
    ~PulsanteArresto();
    PulsanteArresto(const PulsanteArresto&) = delete;
    PulsanteArresto& operator=(const PulsanteArresto&) = delete;
private:
    QWidget* precedente_;
    bool esc_precedente_;
};

// The stop button of the step under way (PulsanteArresto); null when none.
QWidget* pulsante_arresto();

} // namespace vm::ui
