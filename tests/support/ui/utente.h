#pragma once
// Window tests acting only as a user can: a click lands where the screen shows the control (the
// widget found there with QApplication::widgetAt receives it), so a control that is covered by
// another window, hidden, disabled or behind a modal box fails the test with a message naming what
// the user would really hit; keys go to whatever holds the focus; menus are opened by their titles
// where the menu bar draws them; message boxes are answered by their buttons.
//
// Every function reports its own failure through ADD_FAILURE and returns false (or null), so a test
// writes ASSERT_TRUE(utente::clicca(w->Command1)) to stop at the first step that fails.
//
// Offscreen (QT_QPA_PLATFORM=offscreen) a window takes clicks and keys only once it is shown and
// exposed, and keys only once it is active: mostra() does both.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <Qt>
#include <functional>

class QAction;
class QComboBox;
class QMenuBar;
class QWidget;

namespace utente {

// Shows the window of `w`, waits until it is exposed and makes it the active window.
bool mostra(QWidget* w);

// A click (or a double click) at the centre of `controllo` as the screen shows it, or at `punto`
// (in the control's own coordinates) for controls whose parts sit at known places (a grid cell,
// a tab).
bool clicca(QWidget* controllo, Qt::MouseButton tasto = Qt::LeftButton, Qt::KeyboardModifiers modificatori = {});
bool doppio_clic(QWidget* controllo);
bool clicca_in(QWidget* controllo, QPoint punto, Qt::MouseButton tasto = Qt::LeftButton);
bool doppio_clic_in(QWidget* controllo, QPoint punto);

// Turns the mouse wheel by `scatti` notches (positive: towards the user, scrolling down) with the
// pointer at `punto` of `controllo`; the widget the screen shows there receives it.
bool rotella(QWidget* controllo, QPoint punto, int scatti);

// The control named `nome` (objectName) inside `finestra`, or among every top-level window when
// `finestra` is null; null (and a failure) when there is none.
QWidget* trova(QWidget* finestra, const QString& nome);
template <typename T> T* trova(QWidget* finestra, const QString& nome) {
    return qobject_cast<T*>(trova(finestra, nome));
}
bool clicca(QWidget* finestra, const QString& nome);

// Input the user gives while the program is busy with a step: the window system queues it for the
// window, and the program meets it only when it lets events run (during the step, or after it).
// The click is aimed where the screen shows the control now, with the same refusals as clicca(),
// and reaches whatever the window shows at that spot when it is taken; the key goes to whatever
// holds the focus in the window of `finestra` then; chiudi_finestra_in_coda() is the window
// system's close of the window of `finestra` (its frame's close box, Alt+F4).
bool clicca_in_coda(QWidget* controllo);
bool clicca_in_coda(QWidget* controllo, QPoint punto);
bool premi_in_coda(QWidget* finestra, Qt::Key tasto, const QString& testo);
// A key with modifiers (Ctrl+Q, Alt+C) as the window system hands it: the shortcuts of the window
// of `finestra` (menu commands, access keys) are tried first, then the focus takes it.
bool premi_in_coda(QWidget* finestra, Qt::Key tasto, Qt::KeyboardModifiers modificatori);
// A wheel turn of `scatti` notches at `punto` of `controllo` (see rotella()), aimed where the screen
// shows the control now.
bool rotella_in_coda(QWidget* controllo, QPoint punto, int scatti);
bool chiudi_finestra_in_coda(QWidget* finestra);

// The close box of the frame a child window of the main window is shown in, clicked where the
// frame's title bar draws it; chiudi_in_coda() is that click made while the program is busy.
bool chiudi(QWidget* finestra);
bool chiudi_in_coda(QWidget* finestra);

// Opens the list of `lista` with a click and clicks its item whose text is `voce` where the open
// list shows it; the list may belong to a modal window.
bool scegli_voce(QComboBox* lista, const QString& voce);

// The widget holding the keyboard focus, with a failure when none does.
QWidget* fuoco();
// Types `testo` into the focused widget.
bool scrivi(const QString& testo);
// Presses one key there (Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Space, ...).
bool premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = {});

// Picks a main-menu item through its path of visible texts ({"File", "Apri"}; '&' and the shortcut
// after a tab are ignored): the title is clicked where the bar draws it, then every item where its
// open menu draws it. Fails when an item is missing, hidden or disabled.
bool scegli_menu(QMenuBar* barra, const QStringList& percorso);
// The same through the items themselves (a window's named actions), by the texts they show in the
// language of the run.
bool scegli_menu(QMenuBar* barra, const QList<QAction*>& percorso);
// The visible text of a menu item or button: without '&', the shortcut after a tab and the blanks
// around it.
QString testo_visibile(const QString& testo);

// Waits until `condizione` holds (work finishing off the interface thread, a window appearing),
// running events meanwhile; false (and a failure naming `cosa`) when it never does.
bool attendi(const std::function<bool()>& condizione, const QString& cosa, int millisecondi = 60000);

// An answer armed before the action that opens a modal window: as soon as a modal window is up,
// the button whose visible text is `pulsante` is clicked where the box shows it. `testo` then holds
// the box's message (a QMessageBox's text, or the labels of another dialog). The destructor fails
// the test when no box came; `arrivata()` tells it earlier.
class Risposta {
public:
    explicit Risposta(QString pulsante);
    ~Risposta();
    Risposta(const Risposta&) = delete;
    Risposta& operator=(const Risposta&) = delete;

    bool arrivata() const { return arrivata_; }
    // How many answers wait for their box now.
    static int armate();
    QString testo;
    QString titolo;
    // Run once the box is up, before its button is pressed: the box waits for the user meanwhile,
    // and no other answer takes it.
    std::function<void(QWidget* box)> alla_vista;

private:
    void guarda();
    QString pulsante_;
    QTimer timer_;
    bool arrivata_ = false;
};

} // namespace utente
