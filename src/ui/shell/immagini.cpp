#include "ui/shell/immagini.h"
#include "ui/common/disegno_splash.h"

#include <QImage>

#include <iterator>

// The sizes and formats of the pictures the build drew (scrivi_immagini_splash), as it wrote them.
#include VELMAR_IMMAGINI_SPLASH_H

namespace vm::ui::shell {
namespace {

constexpr qsizetype byte(QSize lato) { return qsizetype(lato.width()) * lato.height() * byte_per_pixel; }
constexpr qsizetype tutte = 2 * byte(lato_splash) + 2 * byte(lato_aggiornamento);

// Pictures of another size, format or count than the ones shown below would be shown as a null
// picture, or read past their end: the build stops here instead.
constexpr bool come_attesa(const immagini_scritte::Immagine& im, QSize lato, QImage::Format formato) {
    return im.larghezza == lato.width() && im.altezza == lato.height() && im.formato == int(formato);
}
static_assert(std::size(immagini_scritte::immagini) == 2 * std::size(lingue_immagini),
              "the build drew another count of splash pictures than the start shows");
static_assert(come_attesa(immagini_scritte::immagini[0], lato_splash, formato_splash) &&
                  come_attesa(immagini_scritte::immagini[1], lato_splash, formato_splash),
              "the splash pictures the build drew are not of the size and format the start shows");
static_assert(come_attesa(immagini_scritte::immagini[2], lato_aggiornamento, formato_aggiornamento) &&
                  come_attesa(immagini_scritte::immagini[3], lato_aggiornamento, formato_aggiornamento),
              "the updater button's pictures the build drew are not of the size and format the start shows");
static_assert(VELMAR_IMMAGINI_SPLASH_BYTE == tutte, "the splash pictures the build wrote are not of the size the start reads");

} // namespace
} // namespace vm::ui::shell

#define VM_TESTO(x) #x
#define VM_NUMERO(x) VM_TESTO(x)
// The pictures the build drew, in the program as they were written; a file of another size than
// the build said it wrote is the assembler's error.
asm(".section .rodata\n"
    ".balign 64\n"
    ".globl vm_immagini_splash\n"
    ".hidden vm_immagini_splash\n"
    "vm_immagini_splash:\n"
    ".incbin \"" VELMAR_IMMAGINI_SPLASH "\"\n"
    ".globl vm_immagini_splash_fine\n"
    ".hidden vm_immagini_splash_fine\n"
    "vm_immagini_splash_fine:\n"
    ".if (vm_immagini_splash_fine - vm_immagini_splash) - " VM_NUMERO(VELMAR_IMMAGINI_SPLASH_BYTE) "\n"
    ".error \"the splash pictures' file " VELMAR_IMMAGINI_SPLASH " is not of the size the build wrote\"\n"
    ".endif\n"
    ".previous\n");
extern "C" const uchar vm_immagini_splash[];

namespace vm::ui::shell {
namespace {

// The picture in the language (0 Italian, 1 English) of its kind, after `prima` bytes of other pictures.
QPixmap immagine(qsizetype prima, QSize lato, QImage::Format formato, const QString& lingua) {
    const qsizetype n = lingua == QLatin1String(lingue_immagini[1]) ? 1 : 0;
    return QPixmap::fromImage(QImage(vm_immagini_splash + prima + n * byte(lato), lato.width(), lato.height(),
                                     lato.width() * byte_per_pixel, formato));
}

} // namespace

QPixmap immagine_splash(const QString& lingua) { return immagine(0, lato_splash, formato_splash, lingua); }

QPixmap immagine_aggiornamento(const QString& lingua) {
    return immagine(2 * byte(lato_splash), lato_aggiornamento, formato_aggiornamento, lingua);
}

} // namespace vm::ui::shell
