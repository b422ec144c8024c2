/*
 * Packs and unpacks update data as a four-byte length followed by a zlib stream. Writing
 * compresses everything into a single buffer. Reading goes through a reader that keeps the zlib
 * state, the promised length and the count of bytes produced so far, and checks each piece against
 * that length as it comes out. Reading a whole package at once is a loop over the same reader, and
 * failures are thrown as ErroreAggiornamento.
 */
#include "core/update/pacchetto.h"

#include "core/translation/traduci.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace vm::aggiornamento {

using vm::lingua::da_tradurre;

ErroreAggiornamento::ErroreAggiornamento(const QString& testo, const QString& dettaglio)
    : std::runtime_error((dettaglio.isEmpty() ? testo : testo + QStringLiteral(": ") + dettaglio).toStdString()),
      testo_(testo), dettaglio_(dettaglio) {}

namespace {

[[noreturn]] void danneggiato(const QString& dettaglio) {
    throw ErroreAggiornamento(da_tradurre("Il pacchetto di aggiornamento è danneggiato."), dettaglio);
}

} // namespace

QByteArray scrivi_pacchetto(const QByteArray& dati) {
    if (dati.size() > massimo_dati) throw ErroreAggiornamento(da_tradurre("Il pacchetto di aggiornamento è troppo grande."));
    uLongf lunghezza = compressBound(static_cast<uLong>(dati.size()));
    QByteArray out(static_cast<qsizetype>(lunghezza) + 4, Qt::Uninitialized);
    const auto n = static_cast<quint32>(dati.size());
    // Least significant byte first, whatever the host's own order: 1000 bytes of data give E8 03
    // 00 00.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    const int r = compress2(reinterpret_cast<Bytef*>(out.data() + 4), &lunghezza,
                            reinterpret_cast<const Bytef*>(dati.constData()), static_cast<uLong>(dati.size()), Z_BEST_COMPRESSION);
    if (r != Z_OK) throw ErroreAggiornamento(da_tradurre("Impossibile comprimere i dati di aggiornamento."));
    // compress2 has replaced the bound in `lunghezza` with the real length, so the unused tail is
    // cut off.
    out.resize(static_cast<qsizetype>(lunghezza) + 4);
    return out;
}

struct LettorePacchetto::Stato {
    z_stream z;
};

LettorePacchetto::LettorePacchetto(const QByteArray& pacchetto) {
    if (pacchetto.size() > massimo_pacchetto)
        throw ErroreAggiornamento(da_tradurre("Il pacchetto di aggiornamento è troppo grande."));
    if (pacchetto.size() < 4) danneggiato(QStringLiteral("length field missing"));
    quint32 u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<quint32>(static_cast<unsigned char>(pacchetto[i])) << (8 * i);
    const auto n = static_cast<qint32>(u);
    // The bytes FF FF FF FF read as -1, so the sign is tested as well as the upper bound.
    if (n < 0 || n > massimo_dati) danneggiato(QStringLiteral("length %1 out of range").arg(n));
    n_ = n;
    auto z = std::make_unique<Stato>();
    std::memset(&z->z, 0, sizeof z->z);
    if (inflateInit(&z->z) != Z_OK) danneggiato(QStringLiteral("zlib unavailable"));
    // zlib's state points back to its z_stream; moving the pointer leaves that address unchanged.
    z_ = std::move(z);
    z_->z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pacchetto.constData() + 4));
    z_->z.avail_in = static_cast<uInt>(pacchetto.size() - 4);
}

LettorePacchetto::~LettorePacchetto() { inflateEnd(&z_->z); }

QByteArray LettorePacchetto::prossimo(qsizetype massimo) {
    z_stream& z = z_->z;
    while (!finito_) {
        // One byte more than n may hold, so that a stream longer than n is seen as such.
        const qint64 spazio = std::min<qint64>(std::max<qsizetype>(massimo, 1), n_ + 1 - letti_);
        QByteArray out(static_cast<qsizetype>(spazio), Qt::Uninitialized);
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        const int r = inflate(&z, Z_NO_FLUSH);
        const qsizetype prodotti = out.size() - static_cast<qsizetype>(z.avail_out);
        letti_ += prodotti;
        out.resize(prodotti);
        if (letti_ > n_) danneggiato(QStringLiteral("more than %1 bytes").arg(n_));
        if (r == Z_STREAM_END) {
            if (letti_ != n_) danneggiato(QStringLiteral("%1 bytes instead of %2").arg(letti_).arg(n_));
            // What follows the stream is not read, as the decompression has always done; a signature,
            // when one is required, is checked on the whole file before this.
            finito_ = true;
        } else if (r != Z_OK) {
            // Input that runs out before the stream's end comes here too, as Z_BUF_ERROR.
            danneggiato(QStringLiteral("stream damaged or cut (zlib %1)").arg(r));
        }
        // inflate may take input and give no output yet; an empty piece would tell the caller that
        // the data is over, so the loop goes on.
        if (!out.isEmpty()) return out;
    }
    return {};
}

QByteArray leggi_pacchetto(const QByteArray& pacchetto) {
    LettorePacchetto l(pacchetto);
    QByteArray out;
    for (QByteArray pezzo = l.prossimo(); !pezzo.isEmpty(); pezzo = l.prossimo()) out += pezzo;
    return out;
}

} // namespace vm::aggiornamento
