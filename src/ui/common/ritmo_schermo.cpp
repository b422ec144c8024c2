/*
 * Throttles progress to the screen's refresh rate, timing from the last accepted call.
 */
#include "ui/common/ritmo_schermo.h"

#include <QGuiApplication>
#include <QScreen>

namespace vm::ui {

qint64 intervallo_schermo_ns() {
    constexpr double hz_predefiniti = 60;
    const QScreen* s = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    const double hz = s && s->refreshRate() >= 1 ? s->refreshRate() : hz_predefiniti;
    return qint64(1e9 / hz);
}

bool RitmoSchermo::adesso() {
    if (ultimo_.isValid() && ultimo_.nsecsElapsed() < intervallo_) return false;
    // Read once, before the timer first starts; at 60 Hz later calls are refused for 16,666,666
    // ns.
    if (!ultimo_.isValid()) intervallo_ = intervallo_schermo_ns();
    ultimo_.start();
    return true;
}

} // namespace vm::ui
