#pragma once
// What both programs do first: the program folder of this run, folders, interface language (with
// Qt's own texts) and the icon.
#include "core/programma/cartella_di_lavoro.h"

#include <QString>
#include <QStringList>

namespace vm::ui {

// The program folder of this run, from the command line and the folder the program file lies in
// (vm::programma::cartella_di_lavoro); the other programs are then looked for beside this one.
// Shipped files that could not be copied into it are named in a message, and the run goes on;
// a folder that cannot be made or written is named in a message that says why (as the command
// line does: archivi::cartella_inutilizzabile) and the result's folder is empty: the program must
// end. Without `argomenti`, the program's own.
// Of a folder's first bring-in of the shipped data, only the files the first window reads are
// copied here (vm::programma::Completamento::dopo_la_finestra); the rest is left to
// completa_cartella_rinviata.
vm::programma::CartellaDiLavoro scegli_cartella();
vm::programma::CartellaDiLavoro scegli_cartella(const QStringList& argomenti);

// What scegli_cartella left of the folder's bring-in, brought in now (vm::programma::
// completa_cartella, `blocco_tenuto` as it takes it), once; nothing when nothing was left. Safe
// off the interface thread: each program's start step runs it there, its window drawn.
struct CartellaCompletata {
    QStringList aggiunti;  // shipped files copied now, relative to the folder
    QString errore;        // those that could not be, with their paths; empty when all went well
};
CartellaCompletata completa_cartella_rinviata(bool blocco_tenuto);

// The shipped files that could not be copied into the program folder (`errore` as
// CartellaDiLavoro gives it), in one message; nothing when there are none.
void di_copie_non_fatte(const QString& errore);

// Sets the folder paths from the program folder and makes its own folders when missing, reads (or creates) the language file, starts
// reading that language's translation table on a thread of its own (anticipa_traduzioni), loads Qt's
// own translations for that language, gives every window the program's icon, makes Enter
// press the focused button (invio_pulsante.h), gives access keys to the window in front
// (tasti_finestra.h) and the focus back to the window that opened a window that closes
// (fuoco_al_ritorno.h).
void prepara_interfaccia(const QString& cartella_programma);

} // namespace vm::ui
