/*
 * Reads the kept position of the maximum win directly from its file, writes a new one through a
 * queue, and lets a window wait for that queue to empty.
 */
#include "ui/betting/vincita_massima_finestra.h"

#include "core/betting/vincita_massima.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/messaggi.h"

#include <QFile>
#include <QPointer>
#include <QWidget>

namespace vm::ui::scommessa {

namespace sc = vm::scommessa;

namespace {

std::filesystem::path file_vincita(const QString& cartella) {
    return QFile::encodeName(cartella + QString::fromLatin1(sc::nome_vincita_massima)).toStdString();
}

} // namespace

// A kept position 3 gives {3, false}; with none readable the result is the initial position and
// true.
std::pair<int, bool> vincita_massima_tenuta() {
    const std::optional<int> scritta = sc::vincita_massima_scritta(file_vincita(vm::programma::stato().percorso_archivi));
    return {scritta.value_or(sc::posizione_vincita_massima_iniziale), !scritta};
}

void salva_vincita_massima(QWidget* finestra, int posizione) {
    // The folder of the moment: a change of folder before the queue runs it sends it nowhere else.
    const QString cartella = vm::programma::stato().percorso_archivi;
    QPointer<QWidget> w(finestra);
    // The continuation runs in the thread of `finestra`, so it may open a message. `cartella` is a
    // copy, and the message names the folder the write was queued for even if the program has
    // since moved to another.
    sc::accoda_vincita_massima(file_vincita(cartella), posizione).then(finestra, [w, cartella](bool salvata) {
        if (salvata || !w) return;
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile salvare la vincita massima pagabile nel file:")) +
                   QLatin1Char('\n') + cartella + QString::fromLatin1(sc::nome_vincita_massima),
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma2012, w);
    });
}

void attendi_vincita_massima(QWidget* finestra) {
    // The wait itself runs on the background job, which is started only if a write is pending.
    if (vm::file::scritture_in_corso()) lavoro_in_background([] { vm::file::attendi_scritture(); }, finestra);
}

} // namespace vm::ui::scommessa
