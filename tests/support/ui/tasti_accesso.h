#pragma once
// Access keys (the letter after '&' in a caption, pressed with Alt) of every window of a program's
// catalogue, in one language: two controls of one window showing together with the same letter
// make Alt+letter reach neither.
#include "ui/common/finestra.h"

#include <QStringList>
#include <functional>

class QMenuBar;
class QWidget;

// One line per shared letter: "window: x: "caption1", "caption2"". The windows are made through
// the Registry in `lingua` ("italiano", "inglese") and unloaded again.
// Each line also names a menu of the window whose items share a letter (in its menu bar's menus
// and their submenus, and in the menus it opens itself, such as a grid's right-click menu), and
// each item of a menu-bar menu without an access key.
// With `mostra` (which shows a window of the catalogue as the program shows it, or returns null
// to leave it out) each window is also shown, each of its hidden panels with access keys raised
// over the rest as the window raises it, and a letter that two controls then in view and enabled
// share is a line "window.panel: x: "caption1", "caption2"", as is each control beside the panel
// that is still in view and enabled and takes the focus or shows a key (a panel holds its window).
QStringList tasti_accesso_condivisi(const vm::ui::Catalogo& catalogo, const QString& lingua,
                                    const std::function<QWidget*(vm::ui::IdFinestra)>& mostra = {});

// The menu lines above for the window `finestra`, named `nome`, as it shows now.
QStringList tasti_menu_difettosi(QWidget* finestra, const QString& nome);

// The window `finestra` as it shows now: one line per letter that two of its controls in view and
// enabled share ("x: "caption1", "caption2""), of which Alt+letter can reach one only.
QStringList tasti_in_vista_condivisi(QWidget* finestra);

// The road of the keys in the running program: each window of the catalogue shown as `mostra`
// shows it (null leaves the window out), made the window in front, and each access key of its
// controls shown and enabled pressed with Alt on the focused widget, as a user presses it. The
// control must act (a button is pressed, a label's companion control takes the focus) and the
// program's menu bar `barra` (when there is one) must neither open a menu nor take the keyboard.
// Then each hidden panel of the window with access keys is shown and raised over the rest, as the
// window raises it for a step of its work, and its keys are pressed the same way, then Esc, which
// must press its way out ("Esci", "Annulla", "Chiudi") where it shows one; a control beside
// the panel that is still in view and enabled, taking the focus or showing a key, is a fault (a
// panel holds its window). The window's own
// handlers of the buttons pressed are taken off first, so that a press opens, closes or starts
// nothing; each window is unloaded after its keys.
struct StradaTasti {
    QStringList difetti;  // "window: Alt+X "caption": what happened instead"
    int premuti = 0;      // keys pressed
    QStringList anche_nel_menu;  // "window: Alt+X" for each key that the menu bar shows too
    QStringList chiuse;          // windows that closed themselves as they opened
    int pannelli = 0;            // hidden panels shown and raised for their keys
    int esc = 0;                 // windows, panels and faces where Esc was pressed for their way out
    QStringList chieste;         // of them, those whose Esc asked first
    int caselle = 0;             // windows still shown after their Esc, closed by their frame's ×
};
// Each panel is also closed as its own button closes a panel standing alone in its window (the
// rest of the window hidden while it shows, shown again after it), and each window still shown
// after its Esc by its frame's ×: the window behind then has the focus on a control in view and
// takes the next key, as after every close.
// A window whose Esc asks first (a window of work) is answered No, and must then stay as it was,
// the question's default being No; answered Yes, Esc presses its way out.
StradaTasti strada_dei_tasti(const vm::ui::Catalogo& catalogo, const std::function<QWidget*(vm::ui::IdFinestra)>& mostra,
                             QMenuBar* barra);
