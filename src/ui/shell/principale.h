#pragma once
// The main window and its child windows.
//
// Every working window is a child window of the main window MDIForm1:
// mostra_figlia(finestre::frmapri::id) creates it through the Registry on first use and shows it
// inside the main window's workspace. Closing it (or Registry::unload) destroys it and its frame.
//
// Windows opened from the main menus: a menu item is enabled once the windows it opens are built
// (not in_attesa) and declared in the Registry (VM_REGISTER_WINDOW). The menus run the windows'
// public procedures through the typed ids of ui/shell/finestre.h (vm::ui::chiama), so a window
// exposes them as Q_INVOKABLE (or public slots) with the names and argument types listed there.
// Controls that the menus lay out are found by objectName; an item of a control array is named
// "<name>_<index>" ("Label2_0").
#include "ui/common/finestra.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>

class QAction;
class QMdiSubWindow;
class QObject;
class QWidget;

namespace vm::ui::shell {

class MDIForm1;

// The main window, when it exists.
MDIForm1* principale();

// Creates the window (when it is not loaded) and shows it as a child of the main window, centred
// in its workspace when it is new; without a main window it is shown on its own. Null for a
// window that is not declared (a pending one).
QWidget* mostra_figlia(IdFinestra finestra);
// The same for a window instance that the registry does not hold (a second instance of a window).
QWidget* mostra_come_figlia(QWidget* w);
// Sets the main window's caption for the route running now: the windows it opens carry it, and
// the caption follows the window in front (ui/shell/titolo_principale.h). Without a main window
// it does nothing.
void imposta_titolo_principale(const QString& titolo);
// The frame of a child window in the main window's workspace (null when it has none).
QMdiSubWindow* cornice(QWidget* finestra);
// Places a child window: its frame's top-left corner in the workspace, in pixels.
void sposta_figlia(QWidget* finestra, int x, int y);

// The menus File, Archivi and Gestione Scommesse are off while any working window that took them
// is open, whatever order the windows close in. A window holds them once however often it asks,
// gives its hold back on its close, and gives it back anyway when it is destroyed; the menus
// return with the last hold.
void disabilita_menu(QObject* finestra);
void abilita_menu(QObject* finestra);
// How many windows hold the menus now.
int menu_trattenuti();
// The main window's entries that the holds switch (a new main window replaces the old ones).
void registra_menu_lavoro(std::initializer_list<QAction*> voci);

// Operations of the main window that other parts provide (the archive update: "mnuaggiorna_Click",
// "Timer1_Timer"): a menu item bound to one is enabled once it is declared.
void dichiara_comando(const QString& nome, std::function<void()> azione);
bool comando_dichiarato(const QString& nome);
bool esegui_comando(const QString& nome);

struct DichiarazioneComando {
    DichiarazioneComando(const char* nome, std::function<void()> azione) { dichiara_comando(nome, std::move(azione)); }
};

} // namespace vm::ui::shell
