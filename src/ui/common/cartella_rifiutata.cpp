/*
 * Tells the user why a program folder was refused, and holds the lock file of an accepted one.
 * gia_tenuto drops a lock held on another folder; tieni takes ownership of a new lock or, given
 * null, shows the refusal and keeps its result in uscita_.
 */
#include "ui/common/cartella_rifiutata.h"

#include "core/archives/importazione/importazione.h"
#include "ui/common/messaggi.h"

namespace vm::ui {

int di_cartella_rifiutata(vm::shell::CartellaBloccata perche, const QString& cartella, const QString& gia_aperto) {
    switch (perche) {
    case vm::shell::CartellaBloccata::corsa_delle_fonti:
        msgbox(QStringLiteral("In questa cartella si stanno importando i risultati delle fonti: riaprire il programma fra qualche istante."));
        break;
    case vm::shell::CartellaBloccata::disco_pieno:
        msgbox(QStringLiteral("Il disco della cartella del programma è pieno: il programma non può aprirla."), QMessageBox::Warning);
        break;
    case vm::shell::CartellaBloccata::non_scrivibile:
        msgbox(QStringLiteral("Impossibile scrivere nella cartella del programma: il programma non può aprirla."), QMessageBox::Warning);
        break;
    case vm::shell::CartellaBloccata::altro_computer:
        msgbox(vm::archivi::blocco_da_togliere(cartella) + u'.', QMessageBox::Warning);
        break;
    case vm::shell::CartellaBloccata::altro_utente:
        msgbox(vm::archivi::blocco_di_altro_utente(cartella) + u'.', QMessageBox::Warning);
        break;
    case vm::shell::CartellaBloccata::altro_programma:
        msgbox(gia_aperto, QMessageBox::Warning);
    }
    // 0 when bloccata_da_un_altro holds for the reason, otherwise 1.
    return vm::archivi::bloccata_da_un_altro(perche) ? 0 : 1;
}

} // namespace vm::ui

namespace vm::ui {

bool BloccoDellaCorsa::gia_tenuto(const QString& cartella) {
    if (file_ && cartella_ == cartella) return true;
    // Destroying a QLockFile releases its lock, so the former folder is free before another is
    // taken.
    file_.reset();
    return false;
}

bool BloccoDellaCorsa::tieni(const QString& cartella, std::unique_ptr<QLockFile> file, vm::shell::CartellaBloccata perche) {
    file_ = std::move(file);
    // The name is kept only along with a lock, so a refused folder never matches in gia_tenuto.
    cartella_ = file_ ? cartella : QString();
    if (file_) return true;
    uscita_ = di_cartella_rifiutata(perche, cartella, gia_aperto_);
    return false;
}

} // namespace vm::ui
