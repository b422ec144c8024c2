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
    // that a close asked meanwhile is carried out there.
    QTimer::singleShot(0, &app, [&cartella] { vm::ui::compagno::avvia_compagno(cartella.cartella, cartella.archivi_aggiunti()); });
    const int esito = app.exec();
    // A file still on its way to the disk is written before the program ends.
    vm::file::attendi_scritture();
    return esito;
}
