// Writes the programs' icon, as the windows paint it, into a hicolor icon tree for the desktop
// menu: scrivi_icone FOLDER NAME writes FOLDER/hicolor/<n>x<n>/apps/NAME.png at the usual sizes.
#include "ui/common/icona.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // A build machine may have no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "use: scrivi_icone FOLDER NAME\n");
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    const QString nome = QString::fromLocal8Bit(argv[2]);
    for (int lato : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(cartella).arg(lato);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, nome);
        if (!QDir().mkpath(dir) || !vm::ui::disegna_icona(lato).save(file, "PNG")) {
            std::fprintf(stderr, "scrivi_icone: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
