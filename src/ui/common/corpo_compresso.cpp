#include "ui/common/corpo_compresso.h"

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace vm::ui {

struct CorpoCompresso::Stato {
    z_stream z{};
    gz_header intestazione{};  // of the first gzip member: `done` is 1 once one was read
    bool aperto = false;
    bool crudo = false;     // a raw deflate stream (no zlib header), as some servers send for deflate
    bool prodotto = false;  // some output came already
    qint64 letti = 0;       // compressed bytes taken
    QByteArray sospeso;     // the first byte of what follows a gzip member, while the second is awaited
    bool oltre_la_fine = false;  // what followed the end was no gzip member: passed over
};

namespace {

bool apri(CorpoCompresso::Stato& s, bool crudo) {
    s.z = z_stream{};
    // A zlib or a gzip stream, told by its header (32 more than the window asks zlib to tell
    // them apart); a negative window: a raw deflate stream.
    if (inflateInit2(&s.z, crudo ? -MAX_WBITS : MAX_WBITS + 32) != Z_OK) return false;
    s.intestazione = gz_header{};
    if (!crudo) inflateGetHeader(&s.z, &s.intestazione);
    return true;
}

bool inizio_gzip(const QByteArray& b) { return b.size() >= 2 && uchar(b[0]) == 0x1f && uchar(b[1]) == 0x8b; }

} // namespace

bool CorpoCompresso::gestita(const QByteArray& codifica) {
    const QByteArray c = codifica.trimmed().toLower();
    return c == "gzip" || c == "x-gzip" || c == "deflate";
}

CorpoCompresso::CorpoCompresso(qint64 massimo) : z_(std::make_unique<Stato>()), massimo_(massimo) {
    z_->aperto = apri(*z_, false);
    guasto_ = !z_->aperto;
}

CorpoCompresso::~CorpoCompresso() {
    if (z_->aperto) inflateEnd(&z_->z);
}

CorpoCompresso::Esito CorpoCompresso::aggiungi(const QByteArray& arrivati, QByteArray& corpo) {
    QByteArray resto = arrivati;
    for (;;) {
        if (guasto_) return Esito::guasto;
        if (resto.isEmpty() || z_->oltre_la_fine) return corpo.size() > massimo_ ? Esito::oltre : Esito::avanti;
        if (finito_) {
            // A gzip body may be several members one after the other (as `cat a.gz b.gz`
            // makes): the next is read on. Anything else after the end is passed over, as gzip does.
            if (z_->intestazione.done != 1) return corpo.size() > massimo_ ? Esito::oltre : Esito::avanti;
            resto.prepend(std::exchange(z_->sospeso, {}));
            if (resto.size() < 2) {
                z_->sospeso = resto;
                return Esito::avanti;
            }
            if (!inizio_gzip(resto)) {
                z_->oltre_la_fine = true;
                continue;
            }
            inflateReset(&z_->z);
            finito_ = false;
        }
        const Esito e = inflaziona(resto, corpo);
        if (e != Esito::avanti || !finito_) return e;
        // A member ended inside these bytes: what follows it is read as above.
        resto = QByteArray(reinterpret_cast<const char*>(z_->z.next_in), qsizetype(z_->z.avail_in));
    }
}

bool CorpoCompresso::membro_iniziato() const { return !z_->sospeso.isEmpty() && uchar(z_->sospeso[0]) == 0x1f; }

CorpoCompresso::Esito CorpoCompresso::inflaziona(const QByteArray& dati, QByteArray& corpo) {
    z_stream& z = z_->z;
    const bool primi = z_->letti == 0;
    z_->letti += dati.size();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.constData()));
    z.avail_in = uInt(dati.size());
    while (z.avail_in > 0 && !finito_) {
        // Room for what may still be kept, and one byte to know the bound was passed.
        const qsizetype spazio = std::min<qint64>(64 * 1024, massimo_ + 1 - corpo.size());
        if (spazio <= 0) return Esito::oltre;
        const qsizetype prima = corpo.size();
        corpo.resize(prima + spazio);
        z.next_out = reinterpret_cast<Bytef*>(corpo.data() + prima);
        z.avail_out = uInt(spazio);
        const int r = inflate(&z, Z_NO_FLUSH);
        corpo.resize(prima + (spazio - qsizetype(z.avail_out)));
        if (r == Z_DATA_ERROR && primi && !z_->prodotto && !z_->crudo) {
            // A deflate answer without its zlib header: read again as a raw stream.
            inflateEnd(&z);
            z_->crudo = true;
            z_->aperto = apri(*z_, true);
            if (!z_->aperto) break;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.constData()));
            z.avail_in = uInt(dati.size());
            continue;
        }
        if (corpo.size() > prima) z_->prodotto = true;
        if (r == Z_STREAM_END) finito_ = true;
        else if (r != Z_OK && !(r == Z_BUF_ERROR && z.avail_out == 0)) {
            guasto_ = true;
            return Esito::guasto;
        }
    }
    if (!z_->aperto) {
        guasto_ = true;
        return Esito::guasto;
    }
    return corpo.size() > massimo_ ? Esito::oltre : Esito::avanti;
}

} // namespace vm::ui
