#include "core/files/scritture_in_coda.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/caratteri_in_anticipo.h"
#include "ui/companion/avvio.h"
#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const vm::ui::CaratteriInAnticipo caratteri;  // while the folder is chosen and the first window made
    QApplication::setApplicationName(QStringLiteral("qorv"));
    const auto cartella = vm::ui::scegli_cartella();
    if (cartella.cartella.isEmpty()) return 1;
    // Started from the event loop: the start's wait for the folder's lock (a step) ends in it, so
    // that a close asked meanwhile is carried out there. One companion per program folder: a second
    // one has said so and ends (a failure when the folder cannot be used at all).
    int rifiutato = -1;
    QTimer::singleShot(0, &app, [&cartella, &rifiutato] {
        if (vm::ui::compagno::avvia_compagno(cartella.cartella, cartella.archivi_aggiunti())) return;
        rifiutato = vm::ui::compagno::uscita_compagno_rifiutato();
        QCoreApplication::exit(rifiutato);
    });
    const int esito = app.exec();
    if (rifiutato >= 0) return rifiutato;
    // A file still on its way to the disk is written before the program ends.
    vm::file::attendi_scritture();
    return esito;
}
