/*
 * Turns an errno value into a sentence in the interface language: a switch picks an Italian text,
 * and traduci looks it up.
 */
#include "core/translation/motivo_di_sistema.h"

#include "core/translation/traduci.h"

#include <cerrno>

namespace vm::lingua {

QString motivo_di_sistema(int errore) {
    const char* testo = nullptr;
    switch (errore) {
    case ENOENT: testo = "File o cartella mancante"; break;
    case EACCES:
    case EPERM: testo = "Permesso negato"; break;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: testo = "Il disco è pieno"; break;
    case EROFS: testo = "Il disco è di sola lettura"; break;
    case EISDIR: testo = "Al suo posto c'è una cartella"; break;
    case ENOTDIR: testo = "Una parte del percorso non è una cartella"; break;
    case EIO: testo = "Errore di lettura o scrittura del disco"; break;
    case ENAMETOOLONG: testo = "Nome del file troppo lungo"; break;
    case ELOOP: testo = "Troppi collegamenti simbolici nel percorso"; break;
    case EMFILE:
    case ENFILE: testo = "Troppi file aperti"; break;
    case ENOMEM: testo = "Memoria esaurita"; break;
    case EBUSY:
    case ETXTBSY: testo = "Il file è in uso"; break;
    // The number goes in after the lookup, so one table row holding %1 serves every code without a
    // case of its own.
    default: return traduci(QStringLiteral("Errore di sistema %1")).arg(errore);
    }
    // `testo` is set here, since each case assigns it and the default has returned; the literals
    // hold UTF-8 letters such as "è".
    return traduci(QString::fromUtf8(testo));
}

} // namespace vm::lingua
