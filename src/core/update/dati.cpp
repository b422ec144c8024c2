/*
 * Turns the update data text into a DatiAggiornamento and back. Pieces of bytes come from a source
 * function, either the whole text at once or a package being inflated, and Righe cuts them into
 * lines on demand. The heading, message and summary must be read first, then the blocks go on from
 * the same Righe, so position and line number carry over. Rows stay as raw bytes in a RigheBlocco
 * and are decoded only when asked for. The first thing that does not fit throws, so a caller gets
 * a full result or none.
 */
#include "core/update/dati.h"

#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "core/update/pacchetto.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

namespace vm::aggiornamento {

using vm::lingua::da_tradurre;

namespace {

// The user text is the same for each refusal; the English detail says which line or count was at
// fault. Since it never returns, callers use the checked value right after the call.
[[noreturn]] void rifiuta(const QString& dettaglio) {
    throw ErroreAggiornamento(da_tradurre("I dati di aggiornamento non sono validi."), dettaglio);
}

// The file's lines, line ends removed; a last line without its end is still a line. The bytes
// come piece by piece from `altri` (empty at the end), so that only the line at hand is held.
class Righe {
public:
    explicit Righe(std::function<QByteArray()> altri) : altri_(std::move(altri)) {}
    // Not a plain test: when the buffer is used up it pulls the next piece, and only an empty
    // piece means the end.
    bool fine() {
        while (pos_ >= buffer_.size())
            if (!carica()) return true;
        return false;
    }
    int numero() const { return numero_; }
    // The next line's bytes; the end of the file where a line is needed refuses the data, and so
    // does a line longer than massimo_riga, before more of it is read.
    QByteArray prossima_grezza(const char* cosa) {
        if (fine()) rifiuta(QStringLiteral("the file ends before %1").arg(QLatin1String(cosa)));
        qsizetype fine_riga;
        while ((fine_riga = buffer_.indexOf('\n', pos_)) < 0) {
            // The one byte beyond massimo_riga leaves room for a CR whose LF is still in the next
            // piece. The exact length is checked again below, once the CR is gone.
            if (buffer_.size() - pos_ > massimo_riga + 1) rifiuta(QStringLiteral("line %1 is too long").arg(numero_ + 1));
            if (!carica()) {
                fine_riga = buffer_.size();
                break;
            }
        }
        QByteArray r = buffer_.mid(pos_, fine_riga - pos_);
        // After a last line without its end, pos_ stands one past the buffer; fine() compares with
        // >= and so takes it as used up.
        pos_ = fine_riga + 1;
        ++numero_;
        if (r.endsWith('\r')) r.chop(1);
        if (r.size() > massimo_riga) rifiuta(QStringLiteral("line %1 is too long").arg(numero_));
        return r;
    }
    QString prossima(const char* cosa) { return seq::fromCp1252(prossima_grezza(cosa)); }
private:
    bool carica() {
        QByteArray pezzo = altri_();
        if (pezzo.isEmpty()) return false;
        // Lines already handed out are dropped before the new piece is added, so the buffer holds
        // at most the unread rest plus one piece. Positions found before this call no longer hold,
        // because pos_ goes back to 0.
        buffer_.remove(0, std::min(pos_, buffer_.size()));
        pos_ = 0;
        buffer_ += pezzo;
        return true;
    }
    std::function<QByteArray()> altri_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    int numero_ = 0;
};

// The whole of `dati` as one piece.
std::function<QByteArray()> tutto(const QByteArray& dati) {
    // Once the bytes are given, each later call returns an empty piece. Righe needs this, as it
    // can ask again after the end when the last line has no line end.
    return [dati, dato = false]() mutable {
        if (dato) return QByteArray();
        dato = true;
        return dati;
    };
}

// A line of sequential values: split at commas outside double quotes, unquoted values trimmed.
QStringList valori(const QString& riga, int attesi, int numero) {
    QStringList out;
    QString v;
    // citato remembers that the value had a quote, so its blanks are kept: ` 12 ` gives "12", but
    // `" a "` gives " a ". The quotes themselves are dropped.
    bool tra_virgolette = false, citato = false;
    auto chiudi = [&] {
        out << (citato ? v : v.trimmed());
        v.clear();
        citato = false;
    };
    for (QChar c : riga) {
        if (c == u'"') {
            tra_virgolette = !tra_virgolette;
            citato = true;
        } else if (c == u',' && !tra_virgolette) {
            chiudi();
        } else {
            v += c;
        }
    }
    if (tra_virgolette) rifiuta(QStringLiteral("line %1: a text without its closing quote").arg(numero));
    chiudi();
    if (out.size() != attesi) rifiuta(QStringLiteral("line %1: %2 values instead of %3").arg(numero).arg(out.size()).arg(attesi));
    return out;
}

int conteggio(const QString& testo, const char* cosa, int numero) {
    bool ok = false;
    const int n = testo.toInt(&ok);
    // toInt also fails on an empty text or a number too large for int, so those are refused like a
    // negative one.
    if (!ok || n < 0 || n > massimo_conteggio) rifiuta(QStringLiteral("line %1: %2 %3 out of range").arg(numero).arg(QLatin1String(cosa), testo));
    return n;
}

// The format has no escape for a double quote inside a text, so it becomes a single quote; the
// original character does not come back on reading.
QString testo_valore(const QString& s) { return u'"' + QString(s).replace(u'"', u'\'') + u'"'; }

void leggi_testa(Righe& r, DatiAggiornamento& d) {
    d.intestazione = r.prossima("the heading");
    QStringList messaggio;
    for (;;) {
        const QString riga = r.prossima("the end of the message");
        if (riga == QLatin1String(riga_fine_messaggio)) break;
        // Only empty lines before the first text are skipped; later ones are kept as part of the
        // message.
        if (messaggio.isEmpty() && riga.isEmpty()) continue;
        messaggio << riga;
        if (messaggio.join(QStringLiteral("\r\n")).size() > massimo_messaggio) rifiuta(QStringLiteral("the message is too long"));
    }
    d.messaggio = messaggio.join(QStringLiteral("\r\n"));
    const QString sommario = r.prossima("the summary");
    const QStringList v = valori(sommario, 2, r.numero());
    d.archivi = conteggio(v[0], "archive count", r.numero());
    d.data = v[1];
    if (!leggi_data(d.data).isValid()) rifiuta(QStringLiteral("the package date %1 is not a date").arg(d.data));
}

DatiAggiornamento leggi_tutto(Righe& r, const Lettura& lettura = {}) {
    DatiAggiornamento d;
    leggi_testa(r, d);
    QSet<QString> visti;
    qsizetype tenuti = 0;  // by the blocks before this one
    while (!r.fine()) {
        const QStringList h = valori(r.prossima("a block header"), 6, r.numero());
        BloccoArchivio b;
        b.file = h[0];
        if (!tipo_archivio(b.file)) rifiuta(QStringLiteral("line %1: %2 is not the name of an archive").arg(r.numero()).arg(b.file));
        if (visti.contains(b.file)) rifiuta(QStringLiteral("line %1: %2 named twice").arg(r.numero()).arg(b.file));
        visti.insert(b.file);
        const int righe = conteggio(h[1], "row count", r.numero());
        b.campi = conteggio(h[2], "field count", r.numero());
        if (b.campi > massimo_campi) rifiuta(QStringLiteral("line %1: %2 fields, more than a table holds").arg(r.numero()).arg(b.campi));
        if (lettura.colonne) {
            const std::optional<int> colonne = lettura.colonne(b.file);
            if (colonne && b.campi > *colonne)
                rifiuta(QStringLiteral("line %1: %2 fields given, the table of %3 has %4").arg(r.numero()).arg(b.campi).arg(b.file).arg(*colonne));
        }
        b.serie = h[3];
        b.stagione = h[4];
        b.squadre = h[5];
        // The count was bounded above, so a header alone can reserve room for 32767 row ends at
        // most.
        b.righe.reserve(righe);
        for (int i = 0; i < righe; ++i) {
            const QByteArray riga = r.prossima_grezza("the last row of a block");
            // Piece 0 and one piece a field at most, counted before the row is kept.
            if (riga.count(',') > b.campi)
                rifiuta(QStringLiteral("line %1: more values than the %2 fields of the block").arg(r.numero()).arg(b.campi));
            b.righe.aggiungi_grezza(riga);
            if (tenuti + b.righe.occupati() > massimo_tenuto)
                rifiuta(QStringLiteral("line %1: the rows read so far take more than %2 MiB").arg(r.numero()).arg(massimo_tenuto >> 20));
        }
        // The spare room is released before the block is counted in tenuti, so the running total
        // stays close to the memory really held.
        b.righe.compatta();
        tenuti += b.righe.occupati();
        // The trailer's text is not compared, only its single value. It also catches an R that is
        // too small: with R = 2, a third row "3,x,y" lands here as 3 values and is refused.
        valori(r.prossima("a block trailer"), 1, r.numero());
        d.blocchi << std::move(b);
    }
    return d;
}

} // namespace

void RigheBlocco::aggiungi_grezza(QByteArrayView riga) {
    while (riga.endsWith(',')) riga.chop(1);
    // Rows are stored end to end without separators: "0,a" and "1,bc" give the text "0,a1,bc" and
    // the ends 3 and 7. A row of commas alone adds no bytes but still adds its end, so the row
    // count stays right.
    testo_.append(riga);
    fini_.append(testo_.size());
}

// There is no quoting in row lines, so a value must not hold a comma: "a,b" would come back as two
// pieces.
void RigheBlocco::aggiungi(const QStringList& pezzi) { aggiungi_grezza(seq::toCp1252(pezzi.join(u','))); }

// The view points into testo_, so it must not be used after the rows change. `riga` must be below
// size().
QByteArrayView RigheBlocco::grezza(qsizetype riga) const {
    const qsizetype inizio = riga == 0 ? 0 : fini_[riga - 1];
    return QByteArrayView(testo_).sliced(inizio, fini_[riga] - inizio);
}

// The list can be shorter than F + 1, since empty values at the end were dropped; an all-empty row
// gives one empty piece. Check the size before taking a piece.
const QStringList RigheBlocco::operator[](qsizetype riga) const {
    return seq::fromCp1252(grezza(riga).toByteArray()).split(u',');
}

// Row ends are running offsets, so a changed length would shift all later rows. The whole block is
// therefore decoded and rebuilt, a cost that grows with the block at each call.
void RigheBlocco::imposta(qsizetype riga, qsizetype pezzo, const QString& valore) {
    QList<QStringList> righe = tutte();
    QStringList& r = righe[riga];
    while (r.size() <= pezzo) r << QString();
    r[pezzo] = valore;
    *this = {};
    for (const QStringList& p : righe) aggiungi(p);
}

QList<QStringList> RigheBlocco::tutte() const {
    QList<QStringList> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) out << (*this)[i];
    return out;
}

void RigheBlocco::compatta() {
    testo_.squeeze();
    fini_.squeeze();
}

std::optional<TipoArchivio> tipo_archivio(const QString& nome) {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("(ca|cl|f1)[0-9]{4}\\.mdb")));
    const auto m = re.match(nome);
    if (!m.hasMatch()) return std::nullopt;
    const QString p = m.captured(1);
    if (p == QLatin1String("ca")) return TipoArchivio::Campionato;
    if (p == QLatin1String("cl")) return TipoArchivio::Coppa;
    // The pattern lets only three prefixes through, so what is left here is "f1".
    return TipoArchivio::GranPremio;
}

QDate leggi_data(const QString& testo) {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})")));
    const auto m = re.match(testo.trimmed());
    if (!m.hasMatch()) return {};
    // QDate itself rejects days that do not exist: "5/3/2012" gives 5 March 2012, "31/02/2012" an
    // invalid date.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

DatiAggiornamento leggi_sommario(const QByteArray& dati) {
    Righe r(tutto(dati));
    DatiAggiornamento d;
    leggi_testa(r, d);
    return d;
}

DatiAggiornamento leggi_sommario(LettorePacchetto& pacchetto) {
    // Pieces are pulled only until the summary line is complete, so the blocks are neither
    // inflated nor checked.
    Righe r([&pacchetto] { return pacchetto.prossimo(); });
    DatiAggiornamento d;
    leggi_testa(r, d);
    return d;
}

DatiAggiornamento leggi_dati(const QByteArray& dati) {
    Righe r(tutto(dati));
    return leggi_tutto(r);
}

DatiAggiornamento leggi_dati(LettorePacchetto& pacchetto, const Lettura& lettura) {
    Righe r([&pacchetto, &lettura] {
        QByteArray pezzo = pacchetto.prossimo();
        // The copy gets each piece before it is parsed, so after a refusal it holds a partial text
        // the caller must discard. On success it is complete, because reading ends only at the
        // empty piece.
        if (lettura.copia && !pezzo.isEmpty()) lettura.copia(pezzo);
        return pezzo;
    });
    return leggi_tutto(r, lettura);
}

QByteArray scrivi_dati(const DatiAggiornamento& d) {
    if (d.archivi > massimo_conteggio) rifiuta(QStringLiteral("archive count out of range"));
    QStringList righe{d.intestazione};
    if (!d.messaggio.isEmpty()) righe << d.messaggio.split(QStringLiteral("\r\n"));
    righe << QLatin1String(riga_fine_messaggio);
    righe << QString::number(d.archivi) + u',' + testo_valore(d.data);
    for (const BloccoArchivio& b : d.blocchi) {
        // Checked before the header is written, as the reader would refuse a larger count.
        if (b.righe.size() > massimo_conteggio || b.campi > massimo_conteggio) rifiuta(b.file + QStringLiteral(": count out of range"));
        righe << QStringList{testo_valore(b.file), QString::number(b.righe.size()), QString::number(b.campi),
                             testo_valore(b.serie), testo_valore(b.stagione), testo_valore(b.squadre)}.join(u',');
        // Rows go out as stored, without their empty values at the end; reading them back gives
        // the same stored rows.
        for (qsizetype i = 0; i < b.righe.size(); ++i) righe << seq::fromCp1252(b.righe.grezza(i).toByteArray());
        righe << QStringLiteral("\"fine\"");
    }
    return seq::toCp1252(righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace vm::aggiornamento
