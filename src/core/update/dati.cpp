#include "core/update/dati.h"

#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "core/update/pacchetto.h"

#include <QRegularExpression>
#include <QSet>

namespace vm::aggiornamento {

using vm::lingua::da_tradurre;

namespace {

[[noreturn]] void rifiuta(const QString& dettaglio) {
    throw ErroreAggiornamento(da_tradurre("I dati di aggiornamento non sono validi."), dettaglio);
}

// The file's lines, line ends removed; a last line without its end is still a line.
class Righe {
public:
    explicit Righe(const QByteArray& dati) : testo_(seq::fromCp1252(dati)) {}
    bool fine() const { return pos_ >= testo_.size(); }
    int numero() const { return numero_; }
    // The next line; the end of the file where a line is needed refuses the data.
    QString prossima(const char* cosa) {
        if (fine()) rifiuta(QStringLiteral("the file ends before %1").arg(QLatin1String(cosa)));
        qsizetype fine_riga = testo_.indexOf(u'\n', pos_);
        if (fine_riga < 0) fine_riga = testo_.size();
        QString r = testo_.mid(pos_, fine_riga - pos_);
        pos_ = fine_riga + 1;
        ++numero_;
        if (r.endsWith(u'\r')) r.chop(1);
        if (r.size() > massimo_riga) rifiuta(QStringLiteral("line %1 is too long").arg(numero_));
        return r;
    }
private:
    QString testo_;
    qsizetype pos_ = 0;
    int numero_ = 0;
};

// A line of sequential values: split at commas outside double quotes, unquoted values trimmed.
QStringList valori(const QString& riga, int attesi, int numero) {
    QStringList out;
    QString v;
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
    if (!ok || n < 0 || n > massimo_conteggio) rifiuta(QStringLiteral("line %1: %2 %3 out of range").arg(numero).arg(QLatin1String(cosa), testo));
    return n;
}

QString testo_valore(const QString& s) { return u'"' + QString(s).replace(u'"', u'\'') + u'"'; }

void leggi_testa(Righe& r, DatiAggiornamento& d) {
    d.intestazione = r.prossima("the heading");
    QStringList messaggio;
    for (;;) {
        const QString riga = r.prossima("the end of the message");
        if (riga == QLatin1String(riga_fine_messaggio)) break;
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

} // namespace

std::optional<TipoArchivio> tipo_archivio(const QString& nome) {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("(ca|cl|f1)[0-9]{4}\\.mdb")));
    const auto m = re.match(nome);
    if (!m.hasMatch()) return std::nullopt;
    const QString p = m.captured(1);
    if (p == QLatin1String("ca")) return TipoArchivio::Campionato;
    if (p == QLatin1String("cl")) return TipoArchivio::Coppa;
    return TipoArchivio::GranPremio;
}

QDate leggi_data(const QString& testo) {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})")));
    const auto m = re.match(testo.trimmed());
    if (!m.hasMatch()) return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

DatiAggiornamento leggi_sommario(const QByteArray& dati) {
    Righe r(dati);
    DatiAggiornamento d;
    leggi_testa(r, d);
    return d;
}

DatiAggiornamento leggi_dati(const QByteArray& dati) {
    Righe r(dati);
    DatiAggiornamento d;
    leggi_testa(r, d);
    QSet<QString> visti;
    while (!r.fine()) {
        const QStringList h = valori(r.prossima("a block header"), 6, r.numero());
        BloccoArchivio b;
        b.file = h[0];
        if (!tipo_archivio(b.file)) rifiuta(QStringLiteral("line %1: %2 is not the name of an archive").arg(r.numero()).arg(b.file));
        if (visti.contains(b.file)) rifiuta(QStringLiteral("line %1: %2 named twice").arg(r.numero()).arg(b.file));
        visti.insert(b.file);
        const int righe = conteggio(h[1], "row count", r.numero());
        b.campi = conteggio(h[2], "field count", r.numero());
        b.serie = h[3];
        b.stagione = h[4];
        b.squadre = h[5];
        b.righe.reserve(righe);
        for (int i = 0; i < righe; ++i) b.righe << r.prossima("the last row of a block").split(u',');
        valori(r.prossima("a block trailer"), 1, r.numero());
        d.blocchi << std::move(b);
    }
    return d;
}

QByteArray scrivi_dati(const DatiAggiornamento& d) {
    if (d.archivi > massimo_conteggio) rifiuta(QStringLiteral("archive count out of range"));
    QStringList righe{d.intestazione};
    if (!d.messaggio.isEmpty()) righe << d.messaggio.split(QStringLiteral("\r\n"));
    righe << QLatin1String(riga_fine_messaggio);
    righe << QString::number(d.archivi) + u',' + testo_valore(d.data);
    for (const BloccoArchivio& b : d.blocchi) {
        if (b.righe.size() > massimo_conteggio || b.campi > massimo_conteggio) rifiuta(b.file + QStringLiteral(": count out of range"));
        righe << QStringList{testo_valore(b.file), QString::number(b.righe.size()), QString::number(b.campi),
                             testo_valore(b.serie), testo_valore(b.stagione), testo_valore(b.squadre)}.join(u',');
        for (const QStringList& pezzi : b.righe) righe << pezzi.join(u',');
        righe << QStringLiteral("\"fine\"");
    }
    return seq::toCp1252(righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace vm::aggiornamento
