#pragma once
// Access keys (Alt and the letter after '&' in a caption) reach the window in front before the
// menu bar: the child window active in the main window's workspace, or the top-level window that
// holds the focus. Where that window shows an enabled control with the key, the control acts as
// its own key would act (a button is pressed, a label moves the focus to its companion control);
// only where it has none does the menu bar take the key, and a menu bar entry that is disabled
// then takes nothing, nor does any while a panel that holds the window shows (pannello_modale.h).
// Among controls of the window with the same key, the one in front (a panel
// raised over the others) acts. Input dropped while a step runs (attesa.h) stays dropped: the key
// acts there only on what the step lets through, and the step's stop button takes its own key
// before the window in front. An Alt+letter that nothing takes reaches no control as typing (a
// list under the focus keeps its item).
#include <QChar>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace vm::ui {

// Installed once for the whole program; later calls do nothing.
void tasti_alla_finestra();

// The letter after the first single '&' of a caption, upper case; none without one.
QChar tasto_di(const QString& didascalia);

// A control with an access key: a button, a label with its companion control (buddy), a checkable
// group box, or one tab of a tab bar (`scheda`).
struct ControlloConTasto {
    QWidget* controllo = nullptr;
    int scheda = -1;
    QString didascalia;
};

// The window in front that Alt+letter is for, from the focus: the window (the child window of the
// workspace) that holds it; null when no window of the program is active.
QWidget* finestra_davanti();

// The controls of `finestra` that show an access key now (shown, in view and enabled), the
// window's own: not those of a child window of its workspace nor of another window.
QList<ControlloConTasto> controlli_con_tasto(QWidget* finestra);

// Whether the control (or its part `zona`, a tab of a tab bar) shows in `finestra`, the window or
// panel that holds it: a click at its middle or near a corner of it would reach the control itself,
// not a part of the window laid over it (a grid or panel raised over a view the window keeps
// beneath) nor nothing (a part cut off by the panel that holds it). Where the window itself stands
// on the screen (partly out of it, or of its workspace) does not count.
bool in_vista(const QWidget* controllo, const QWidget* finestra, const QRect& zona = {});

} // namespace vm::ui
