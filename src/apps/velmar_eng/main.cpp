#include "ui/common/avvio_programma.h"
#include "ui/shell/avvio.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmar_eng"));
    // The program ends through the main window (menu Esci or closing it), not when the splash
    // window goes before the main window is shown.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto cartella = vm::ui::scegli_cartella();
    if (cartella.cartella.isEmpty()) return 1;
    // One velmar_eng per program folder: a second one has said so and ends.
    if (!vm::ui::shell::avvia_programma_principale(cartella.cartella)) return 0;
    return app.exec();
}
