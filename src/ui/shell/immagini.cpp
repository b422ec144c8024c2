#include "ui/shell/immagini.h"
#include "ui/common/disegno_splash.h"

#include <QImage>

// The pictures the build drew (scrivi_immagini_splash), in the program as they were written.
asm(".section .rodata\n"
    ".balign 64\n"
    ".globl vm_immagini_splash\n"
    ".hidden vm_immagini_splash\n"
    "vm_immagini_splash:\n"
    ".incbin \"" VELMAR_IMMAGINI_SPLASH "\"\n"
    ".globl vm_immagini_splash_fine\n"
    ".hidden vm_immagini_splash_fine\n"
    "vm_immagini_splash_fine:\n"
    ".previous\n");
extern "C" const uchar vm_immagini_splash[];
extern "C" const uchar vm_immagini_splash_fine[];

namespace vm::ui::shell {
namespace {

constexpr qsizetype byte(QSize lato) { return qsizetype(lato.width()) * lato.height() * 4; }

// The picture `n` of its kind (0 Italian, 1 English) after `prima` bytes of other pictures; null
// should the file the build wrote not hold them all.
QPixmap immagine(qsizetype prima, QSize lato, QImage::Format formato, const QString& lingua) {
    constexpr qsizetype tutte = 2 * byte(lato_splash) + 2 * byte(lato_aggiornamento);
    if (vm_immagini_splash_fine - vm_immagini_splash != tutte) return {};
    const qsizetype n = lingua == QLatin1String(lingue_immagini[1]) ? 1 : 0;
    return QPixmap::fromImage(QImage(vm_immagini_splash + prima + n * byte(lato), lato.width(), lato.height(), lato.width() * 4, formato));
}

} // namespace

QPixmap immagine_splash(const QString& lingua) { return immagine(0, lato_splash, formato_splash, lingua); }

QPixmap immagine_aggiornamento(const QString& lingua) {
    return immagine(2 * byte(lato_splash), lato_aggiornamento, formato_aggiornamento, lingua);
}

} // namespace vm::ui::shell
