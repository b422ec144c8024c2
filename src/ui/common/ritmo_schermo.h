#pragma once
// Progress shown from inside long work at most once per refresh of the screen: the work may report
// far more often than the screen can show (a development reports every 1000 bets), and a progress
// bar repaints itself at once on each new value.
#include <QElapsedTimer>
#include <QtGlobal>

namespace vm::ui {

// The time between two refreshes of the primary screen, in nanoseconds (that of 60 Hz when there is
// no screen or it does not say).
qint64 intervallo_schermo_ns();

class RitmoSchermo {
public:
    // True at the first call, then again only once a refresh interval has gone by since the last
    // call that answered true.
    bool adesso();

private:
    QElapsedTimer ultimo_;
    qint64 intervallo_ = 0;
};

} // namespace vm::ui
