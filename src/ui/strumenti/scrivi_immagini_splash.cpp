// Writes the splash window's pictures as the program keeps them (ui/common/disegno_splash.h):
// scrivi_immagini_splash FILE. The build runs it, so that the program's start draws no picture.
// It fails when the pictures' font is not on the machine: they would be drawn in another one.
#include "ui/common/disegno_splash.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    // A build machine may have no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "use: scrivi_immagini_splash FILE\n");
        return 2;
    }
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        std::fprintf(stderr, "scrivi_immagini_splash: the font Liberation Sans is not installed\n");
        return 1;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(vm::ui::immagini_da_conservare()) < 0 || !file.commit()) {
        std::fprintf(stderr, "scrivi_immagini_splash: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
