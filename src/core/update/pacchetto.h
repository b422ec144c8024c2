#pragma once
// The archive update package velm100.zlb as the maker publishes it: n, the length of the update
// data, as a little-endian signed 32-bit integer, then the data compressed as one zlib stream.
// A package is accepted only whole: the stream must inflate without error to exactly n bytes and
// end where the file ends.
#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>

namespace vm::aggiornamento {

// A package, a signature or an update data file that is refused, or an update that failed. The
// text is the program's own Italian text (for traduci); the detail names what was wrong (a file
// name, a line) and is shown as it stands.
class ErroreAggiornamento : public std::runtime_error {
public:
    explicit ErroreAggiornamento(const QString& testo, const QString& dettaglio = {});
    const QString& testo() const { return testo_; }
    const QString& dettaglio() const { return dettaglio_; }
private:
    QString testo_, dettaglio_;
};

// Bounds of what is accepted: the update data at most 256 MiB, the download at most 64 MiB.
inline constexpr qint64 massimo_dati = 256LL * 1024 * 1024;
inline constexpr qint64 massimo_pacchetto = 64LL * 1024 * 1024;

// The package of `dati` (at most massimo_dati bytes; longer data throws ErroreAggiornamento).
QByteArray scrivi_pacchetto(const QByteArray& dati);

// The update data of a package. Throws ErroreAggiornamento when the package is longer than
// massimo_pacchetto, shorter than its length field, n is negative or beyond massimo_dati, the
// stream is damaged, inflates to more or fewer than n bytes, or bytes follow its end.
QByteArray leggi_pacchetto(const QByteArray& pacchetto);

// The update data of a package piece by piece, with the checks of leggi_pacchetto, so that a
// reader refuses what it reads before the rest is inflated: a small package may inflate to
// hundreds of megabytes. The package must outlive the reader.
class LettorePacchetto {
public:
    // Throws ErroreAggiornamento for a package too long, without its length field or with n out
    // of range.
    explicit LettorePacchetto(const QByteArray& pacchetto);
    ~LettorePacchetto();
    LettorePacchetto(const LettorePacchetto&) = delete;
    LettorePacchetto& operator=(const LettorePacchetto&) = delete;
    // The next piece of the data, at most `massimo` bytes; empty once the data is over, when the
    // stream's end, its length and the bytes after it have been checked (ErroreAggiornamento).
    QByteArray prossimo(qsizetype massimo = 256 * 1024);
private:
    struct Stato;
    std::unique_ptr<Stato> z_;
    qint64 n_ = 0, letti_ = 0;
    bool finito_ = false;
};

} // namespace vm::aggiornamento
