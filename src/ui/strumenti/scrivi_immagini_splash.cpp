// Writes the splash window's pictures as the program keeps them (ui/common/disegno_splash.h):
// scrivi_immagini_splash FILE HEADER. FILE gets their pixels; HEADER, for the compiler, their
// sizes and formats as drawn and FILE's size, which the program checks against what its start
// shows (ui/shell/immagini.cpp): pictures of another size or format are a build error. The build
// runs it, so that the program's start draws no picture. It fails when the pictures' font is not
// on the machine (they would be drawn in another one), or a picture is not of byte_per_pixel bytes
// a pixel.
#include "ui/common/disegno_splash.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

namespace {

bool scrivi(const char* nome, const QByteArray& dati) {
    QSaveFile file(QString::fromLocal8Bit(nome));
    if (file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size() && file.commit()) return true;
    std::fprintf(stderr, "scrivi_immagini_splash: cannot write %s\n", nome);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // A build machine may have no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "use: scrivi_immagini_splash FILE HEADER\n");
        return 2;
    }
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        std::fprintf(stderr, "scrivi_immagini_splash: the font Liberation Sans is not installed\n");
        return 1;
    }
    QByteArray pixel, descrizioni;
    for (const QImage& im : vm::ui::immagini_da_conservare()) {
        if (im.isNull() || im.depth() != 8 * vm::ui::byte_per_pixel) {
            std::fprintf(stderr, "scrivi_immagini_splash: a picture of %d bits a pixel, not %d\n", im.depth(), 8 * vm::ui::byte_per_pixel);
            return 1;
        }
        for (int y = 0; y < im.height(); ++y) pixel.append(reinterpret_cast<const char*>(im.constScanLine(y)), qsizetype(im.width()) * vm::ui::byte_per_pixel);
        descrizioni += QByteArray("    {") + QByteArray::number(im.width()) + ", " + QByteArray::number(im.height()) + ", " +
                       QByteArray::number(int(im.format())) + "},\n";
    }
    const QByteArray intestazione = "// Written by the build (scrivi_immagini_splash): the pictures of " + QByteArray(argv[1]) +
                                    " as drawn, in their order.\n"
                                    "#pragma once\n"
                                    "#define VELMAR_IMMAGINI_SPLASH_BYTE " + QByteArray::number(pixel.size()) + "\n"
                                    "namespace vm::ui::immagini_scritte {\n"
                                    "struct Immagine { int larghezza, altezza, formato; };\n"
                                    "inline constexpr Immagine immagini[] = {\n" + descrizioni + "};\n"
                                    "} // namespace vm::ui::immagini_scritte\n";
    return scrivi(argv[1], pixel) && scrivi(argv[2], intestazione) ? 0 : 1;
}
