/*
 * Settles the program folder of a run and prepares the interface that works in it. scegli_cartella
 * picks the folder, shows a message if something failed, and parks in rinviata the part of the
 * copying that can wait; completa_cartella_rinviata later takes that pair out and does the
 * copying. prepara_interfaccia needs a usable folder, so it belongs after the choice.
 */
#include "ui/common/avvio_programma.h"

#include "core/archives/importazione/importazione.h"
#include "core/programma/cartelle.h"
#include "core/programma/programmi.h"
#include "core/programma/stato.h"
#include "core/translation/lingua.h"
#include "core/translation/traduci.h"
#include "ui/common/fuoco_al_ritorno.h"
#include "ui/common/icona.h"
#include "ui/common/invio_pulsante.h"
#include "ui/common/lingua_qt.h"
#include "ui/common/messaggi.h"
#include "ui/common/tasti_finestra.h"

#include <QApplication>

#include <mutex>
#include <utility>

namespace vm::ui {

namespace {

// The bring-in scegli_cartella left: from which folder into which.
struct Rinviata {
    QString da, a;
};
// Guards rinviata, which may be written and taken on different threads.
std::mutex rinviata_mutex;
Rinviata rinviata;

} // namespace

vm::programma::CartellaDiLavoro scegli_cartella() { return scegli_cartella(QCoreApplication::arguments()); }

vm::programma::CartellaDiLavoro scegli_cartella(const QStringList& argomenti) {
    const QString propria = QCoreApplication::applicationDirPath();
    vm::programma::imposta_cartella_programmi(propria);
    auto esito = vm::programma::cartella_di_lavoro(vm::programma::leggi_argomenti(argomenti), propria,
                                                   vm::programma::Completamento::dopo_la_finestra);
    // Parked before the error is looked at, so a run that goes on after some failed copies still
    // gets the rest.
    if (!esito.cartella.isEmpty() && !esito.da_completare.isEmpty()) {
        const std::lock_guard<std::mutex> preso(rinviata_mutex);
        rinviata = {esito.da_completare, esito.cartella};
    }
    // With an error, an empty folder means that none can be used, while a folder present means
    // only that some files were not copied.
    if (esito.errore.isEmpty()) return esito;
    if (esito.cartella.isEmpty()) {
        // Which folder and why, as the command line says it, in the language of that folder.
        vm::archivi::lingua_senza_cartella(esito, propria);
        msgbox(vm::archivi::cartella_inutilizzabile(esito), QMessageBox::Warning);
        return esito;
    }
    di_copie_non_fatte(esito.errore);
    return esito;
}

CartellaCompletata completa_cartella_rinviata(bool blocco_tenuto) {
    Rinviata r;
    {
        const std::lock_guard<std::mutex> preso(rinviata_mutex);
        // Taking and emptying in one step under the lock makes a second call find nothing; the
        // copying then runs with the mutex free.
        r = std::exchange(rinviata, {});
    }
    CartellaCompletata esito;
    if (!r.a.isEmpty()) esito.aggiunti = vm::programma::completa_cartella(r.da, r.a, &esito.errore, blocco_tenuto);
    return esito;
}

void di_copie_non_fatte(const QString& errore) {
    if (errore.isEmpty()) return;
    msgbox(vm::lingua::traduci(QStringLiteral("Impossibile copiare nella cartella del programma questi file:")) + QStringLiteral("\n\n") +
               errore,
           QMessageBox::Warning);
}

void prepara_interfaccia(const QString& cartella_programma) {
    // The order matters: the folders are made from the paths just set, and Qt's translations are
    // chosen from the language that carica_lingua has loaded.
    vm::programma::imposta_cartelle(cartella_programma);
    vm::programma::crea_cartelle_programma();
    vm::lingua::carica_lingua();
    vm::lingua::anticipa_traduzioni();  // while Qt's texts, the icon and the first window are made
    installa_traduzioni_qt(vm::programma::stato().lingua);
    QApplication::setWindowIcon(icona_programma());
    invio_preme_pulsanti();
    tasti_alla_finestra();
    fuoco_a_chi_apre();
}

} // namespace vm::ui
