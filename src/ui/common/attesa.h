#pragma once
// Helpers for long work done on the user-interface thread.
#include <QElapsedTimer>

namespace vm::ui {

// Lets pending window events run (painting, timers such as the busy window's), at most once every
// few milliseconds so that a tight loop can call it at every step. Input is processed too: the
// caller disables what must not be pressed meanwhile.
void DoEvents();
// The same, whatever the time since the last call.
void DoEventsOra();

// The hourglass for the lifetime of the guard.
class CursoreAttesa {
public:
    CursoreAttesa();
    ~CursoreAttesa();
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;
};

} // namespace vm::ui
