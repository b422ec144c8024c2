#pragma once
// The windows of work (the sets of bets, the developments, the companion's odds) know whether they
// hold work that leaving them would lose: what their save would write now differs from what it
// was when they were opened or last saved. Every way out of such a window (its "Esci", Esc, its
// close box, Alt+F4, the main window's close, a menu that replaces it) goes through
// lascia_lavoro(), which asks only where work would be lost, with No as the default.
#include "ui/common/messaggi.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace vm::ui {

// Makes `finestra` a window of work. `impronta` gives what its save would write now, empty when
// it holds nothing worth keeping (a set of bets without a pick); `domanda` (Italian, translated
// when shown) is asked before its work is lost. What it holds now counts as saved.
void registra_lavoro(QWidget* finestra, const QString& domanda, std::function<QByteArray()> impronta,
                     TitoloMessaggio titolo = TitoloMessaggio::Programma2012);
// What the window holds now is saved, or was just read from a file: nothing to lose until it
// changes. Nothing for a window that is not one of work.
void lavoro_salvato(QWidget* finestra);
// The same where the caller has made what `impronta` would give now (`dati`): not made again.
void lavoro_salvato(QWidget* finestra, const QByteArray& dati);
// What the window holds now, as lavoro_salvato(finestra, dati) takes it: a save made off the
// interface thread counts this as saved once written, not what the window holds by then.
QByteArray lavoro_adesso(const QWidget* finestra);
// Whether leaving the window now would lose work.
bool lavoro_da_perdere(const QWidget* finestra);

// The way out of `finestre`: true when none of them holds work to lose, or when the user answers
// Yes to `domanda` (the first window's own question when empty), asked once over `sopra` (the
// first such window when null). Answered Yes, the windows are let go: a further way out of them
// asks no more (lavoro_trattenuto() takes that back for a window that stays). No keeps them as
// they are.
bool lascia_lavoro(const QList<QWidget*>& finestre, const QString& domanda = {}, QWidget* sopra = nullptr);
bool lascia_lavoro(QWidget* finestra);
// A window let go that stays open after all (its close refused elsewhere) asks again.
void lavoro_trattenuto(QWidget* finestra);
// The program lets the window go itself (the main window unloaded): its ways out ask no more.
void lavoro_lasciato(QWidget* finestra);

// Every window of work that exists now, in the order they were made.
QList<QWidget*> finestre_di_lavoro();

} // namespace vm::ui
