/*
 * Reads a regular file into memory under a byte bound, and turns a failed read into a translated
 * sentence. leggi_limitato settles the outcome in stages, at the open, at the fstat and in the
 * read loop, and records it in a FileLetto. The functions that word the failure work from that
 * record alone, but the record does not keep the bound, so they must be handed the same `limite`
 * the file was read with.
 */
#include "core/files/lettura_limitata.h"
#include "core/translation/motivo_di_sistema.h"

#include "core/translation/traduci.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vm::file {

FileLetto leggi_limitato(const std::filesystem::path& file, qint64 limite) {
    FileLetto out;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.esito = errno == ENOENT ? EsitoLettura::assente : EsitoLettura::illeggibile;
        out.errore_sistema = errno;
        return out;
    }
    // Closes the descriptor on each return below, and also if making or growing the buffer throws.
    struct Chiudi {
        int fd;
        ~Chiudi() { ::close(fd); }
    } chiudi{fd};
    struct stat st {};
    // The outcome is already illeggibile, the default of FileLetto, so only the errno is added.
    if (::fstat(fd, &st) != 0) {
        out.errore_sistema = errno;
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.esito = EsitoLettura::non_ordinario;
        return out;
    }
    // Too large by its stated size: the outcome is set now and outlasts the loop, which still runs
    // to fetch the first `limite` bytes.
    if (st.st_size > limite) {
        out.esito = EsitoLettura::troppo_grande;
        st.st_size = limite;  // its first bytes only
    }
    // Up to one byte past the bound: a file that grows meanwhile is caught too.
    QByteArray dati(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype letti = 0;
    for (;;) {
        // A full buffer ends the loop once it is past the bound, and doubles otherwise. With a
        // bound of 100, a 10-byte file gets 11 bytes and meets its end with no resize; a file that
        // states size 0 yet gives data goes from 1 byte to 4096, then 8192, capped at limite + 1.
        if (letti == dati.size()) {
            if (dati.size() > limite) break;
            dati.resize(std::min<qsizetype>(std::max<qsizetype>(2 * dati.size(), 4096), limite + 1));
        }
        const ssize_t n = ::read(fd, dati.data() + letti, size_t(dati.size() - letti));
        // A signal cut the read short before any byte came: asked again, not a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.esito = EsitoLettura::illeggibile;
            out.errore_sistema = errno;
            return out;
        }
        if (n == 0) break;
        letti += n;
    }
    if (letti > limite) {
        out.esito = EsitoLettura::troppo_grande;
        letti = limite;
    }
    dati.truncate(letti);
    out.dati = std::move(dati);
    // A file judged too large at the fstat stays so, even if it shrank before it was read.
    if (out.esito != EsitoLettura::troppo_grande) out.esito = EsitoLettura::letto;
    return out;
}

FileLetto leggi_limitato(const QString& file, qint64 limite) {
    return leggi_limitato(std::filesystem::path(QFile::encodeName(file).toStdString()), limite);
}

QString perche_non_letto(const FileLetto& letto, qint64 limite) {
    switch (letto.esito) {
    case EsitoLettura::letto: return {};
    case EsitoLettura::non_ordinario:
        return lingua::traduci(QStringLiteral("Non è un file ordinario (una cartella, un dispositivo o una FIFO)"));
    case EsitoLettura::troppo_grande: {
        // The largest unit that divides the bound exactly, so that no figure is rounded: 1048576
        // gives "1 MiB", 1572864 gives "1536 KiB", 1000 gives "1000 byte".
        const bool mib = limite >= 1024 * 1024 && limite % (1024 * 1024) == 0;
        const QString misura = mib ? QStringLiteral("%1 MiB").arg(limite / (1024 * 1024))
                               : limite % 1024 == 0 ? QStringLiteral("%1 KiB").arg(limite / 1024)
                                                    : QStringLiteral("%1 byte").arg(limite);
        // The measure goes in after the translation, so the sentence looked up is the same for
        // every bound.
        return lingua::traduci(QStringLiteral("Il file supera il limite di %1")).arg(misura);
    }
    case EsitoLettura::assente: return lingua::traduci(QStringLiteral("File mancante"));
    case EsitoLettura::illeggibile: break;
    }
    // The system's own reason, in the program's language.
    if (letto.errore_sistema != 0) return lingua::motivo_di_sistema(letto.errore_sistema);
    return lingua::traduci(QString::fromUtf8(testo_file_non_letto));
}

QString dettaglio_non_letto(const QString& nome, const FileLetto& letto, qint64 limite) {
    return nome + QStringLiteral(": ") + perche_non_letto(letto, limite);
}

QString file_non_letto(const QString& nome, const FileLetto& letto, qint64 limite) {
    return lingua::traduci(QString::fromUtf8(testo_file_non_letto)) + QStringLiteral(": ") + dettaglio_non_letto(nome, letto, limite);
}

} // namespace vm::file
