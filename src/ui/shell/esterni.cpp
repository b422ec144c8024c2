/*
 * Hands web pages and companion programs over to the system and reports failure to the user.
 * apri_pagina builds an address from the settings and passes it to apri_indirizzo, which tries the
 * replaceable opener or the desktop's own. avvia_esterno checks, waits for queued writes, then
 * starts the program. Each failure shows one message here and returns false, so callers need not
 * add their own.
 */
#include "ui/shell/esterni.h"

#include "core/files/scritture_in_coda.h"
#include "core/programma/impostazioni.h"
#include "core/programma/programmi.h"
#include "core/translation/traduci.h"
#include "ui/common/messaggi.h"

#include <QDesktopServices>
#include <utility>

namespace vm::ui::shell {
namespace {
// The opener in use, shared by the whole process. It starts empty, which apri_indirizzo takes as a
// request for QDesktopServices.
ApriPagina& apertura() {
    static ApriPagina a;
    return a;
}
} // namespace

void imposta_apertura_pagine(ApriPagina apri) { apertura() = std::move(apri); }

bool apri_pagina(const QString& sito, const QString& pagina) {
    const QUrl url = vm::programma::indirizzo(sito, pagina);
    if (!url.isValid()) {
        msgbox(QStringLiteral("L'indirizzo della pagina manca nelle impostazioni del programma."), QMessageBox::Warning);
        return false;
    }
    return apri_indirizzo(url);
}

bool apri_indirizzo(const QUrl& url) {
    if (apertura() ? apertura()(url) : QDesktopServices::openUrl(url)) return true;
    // The address stays readable in the message, to be copied into a browser by hand.
    msgbox(vm::lingua::traduci(QStringLiteral("Impossibile aprire la pagina: nessun browser web disponibile.")) +
               QLatin1Char('\n') + url.toString(),
           QMessageBox::Warning);
    return false;
}

bool avvia_esterno(const QString& nome) {
    // Tested before the wait below, so a missing program is reported without waiting for the disk.
    if (!vm::programma::programma_presente(nome)) {
        msgbox(vm::lingua::traduci(QStringLiteral("Programma non presente nella cartella del programma:")) +
                   QLatin1Char(' ') + nome,
               QMessageBox::Warning);
        return false;
    }
    // The other program reads the folder's files: those still queued reach the disk first.
    vm::file::attendi_scritture();
    if (vm::programma::avvia_programma(nome)) return true;
    msgbox(vm::lingua::traduci(QStringLiteral("Impossibile avviare il programma:")) + QLatin1Char(' ') + nome,
           QMessageBox::Warning);
    return false;
}

} // namespace vm::ui::shell
