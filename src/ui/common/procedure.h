#pragma once
// Window procedures shared by every window of the main program: redraw freeze, border shape,
// centring in the main window, folder chooser. (form_caricata is in ui/common/registry.h.)
#include "ui/common/finestra.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace vm::ui {

// Freezes the redrawing of one window; program-wide, one window at a time: while a window is
// frozen another call has no effect. sblocca_finestra releases whichever window is frozen and
// lets it redraw what changed.
void blocca_finestra(QWidget* finestra);
void sblocca_finestra();
QWidget* finestra_bloccata();  // the frozen window, or null

// Freezes a window for the lifetime of the guard; releases it only if this guard froze it.
class FinestraBloccata {
public:
    explicit FinestraBloccata(QWidget* finestra);
    ~FinestraBloccata();
    FinestraBloccata(const FinestraBloccata&) = delete;
    FinestraBloccata& operator=(const FinestraBloccata&) = delete;
private:
    bool bloccata_ = false;
};

// Places the border shape 15 twips (1 pixel) inside the frame: left and top 1, width and height
// those of the frame less 1 (never below 0).
void bordo_cornice(QWidget* forma, const QWidget* cornice);

// Centres the window in the inner area of the main window MDIForm1 (its MDI area when it has
// one); a window larger than that area gets a negative left or top edge. Without a main window
// the window is centred on its screen.
void centra_form(QWidget* finestra);
// Centres the window in the given area widget (the main window's inner area).
void centra_form(QWidget* finestra, QWidget* area);
// Centres a top-level window on the available part of its screen, whatever the main window.
void centra_sullo_schermo(QWidget* finestra);
// The program's main window, in which centra_form centres (the main program's MDIForm1); a
// program that never sets it centres its windows on the screen.
void imposta_finestra_principale(IdFinestra finestra);

// Lets the user choose a folder; its full path (a root stays "/", other folders have no
// trailing separator), or the empty text when the user cancels.
QString sfoglia_cartella(QWidget* proprietario, const QString& titolo, const QString& cartella_iniziale);

// The dialog behind sfoglia_cartella (owner, title, initial folder) -> chosen folder or "";
// tests replace it. An empty function restores the standard dialog.
using DialogoCartella = std::function<QString(QWidget*, const QString&, const QString&)>;
void imposta_dialogo_cartella(DialogoCartella dialogo);

// Ends the program (the event loop); tests replace it to see that the program ended.
void termina_programma();
std::function<void()> imposta_terminazione(std::function<void()> f);

} // namespace vm::ui
