#include "core/archives/importazione/importazione.h"
#include "ui/shell/avvio.h"
#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    // The import for scripts runs without windows (and without a display).
    QStringList argomenti;
    for (int i = 1; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
    if (vm::archivi::chiede_importazione(argomenti)) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout), err(stderr);
        return vm::archivi::importa_da_riga_comando(QCoreApplication::applicationDirPath().toStdString(),
                                                    app.arguments().mid(1), out, err);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmar_eng"));
    // The program ends through the main window (menu Esci or closing it), not when the splash
    // window goes before the main window is shown.
    QApplication::setQuitOnLastWindowClosed(false);
    // One velmar_eng per program folder: a second one has said so and ends.
    if (!vm::ui::shell::avvia_programma_principale(QCoreApplication::applicationDirPath())) return 0;
    return app.exec();
}
