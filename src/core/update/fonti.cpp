/*
 * Keeps two text files of the program folder: the list of web sources of results, and the
 * validators those sources last answered. The text of a list becomes checked sources with their
 * line numbers, and each source becomes a fetchable address once a season stands in for its
 * placeholders. Adding and removing work on the raw lines instead, so comments survive the
 * rewrite. Validators are keyed by the address as shown, and that same form decides which ones are
 * dropped when their file grows too large. Each change reads a file, alters it in memory and
 * replaces it, so changes to one folder must follow one another.
 */
#include "core/update/fonti.h"

#include "core/archives/championship/codici.h"
#include "core/archives/importazione/lettura.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/text/indirizzo_mostrato.h"
#include "core/text/testo_utf8.h"
#include "core/translation/traduci.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace vm::aggiornamento {

namespace {

// A line without its comment, and its fields.
QStringList campi_riga(const QString& riga) {
    // The first `#` cuts the line wherever it stands, even inside an address, which then loses its
    // fragment.
    const qsizetype commento = riga.indexOf(u'#');
    const QString testo = commento < 0 ? riga : riga.left(commento);
    static const QRegularExpression spazi(QStringLiteral("\\s+"));
    // Blanks at either end give no empty field, so a blank line or a bare comment yields an empty
    // list, which the callers take as "no source here".
    return testo.split(spazi, Qt::SkipEmptyParts);
}

QString percorso(const QString& cartella, const char* nome) { return QDir(cartella).filePath(QString::fromLatin1(nome)); }

// The lines of the folder's list as they are (line ends dropped); none for a missing file.
// false when it cannot be read.
bool righe_file(const QString& cartella, QStringList& righe) {
    righe.clear();
    const file::FileLetto letto = file::leggi_limitato(percorso(cartella, nome_file_fonti), limite_file_fonti);
    // A missing file counts as an empty list, so that aggiungi_fonte can start one.
    if (letto.esito == file::EsitoLettura::assente) return true;
    if (!letto.ok()) return false;
    righe = QString::fromUtf8(letto.dati).split(u'\n');
    for (QString& r : righe)
        if (r.endsWith(u'\r')) r.chop(1);
    // A text that ends with a line end splits into one empty piece too many: "a\nb\n" gives "a",
    // "b" and "". Kept, it would add a blank line to the file at each rewrite.
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    return true;
}

// Ends each line with a plain line feed, the last one too, so a list that had CRLF ends comes out
// with LF. An empty result means written.
QString scrivi_righe(const QString& cartella, const QStringList& righe) {
    QByteArray dati;
    for (const QString& r : righe) dati += r.toUtf8() + '\n';
    if (!file::scrivi_sicuro(percorso(cartella, nome_file_fonti).toStdString(), dati))
        return QString::fromUtf8(lingua::da_tradurre("Impossibile scrivere l'elenco delle fonti"));
    return {};
}

} // namespace

// The season is replaced only as the last step, so a refused source is left as it came. Any fixed
// date serves for the trial address, since only its form is judged, not the season put in it.
QString controlla_fonte(Fonte& fonte) {
    // The address as it is fetched: its placeholders stand for a season.
    const QUrl url = indirizzo_fonte({fonte.indirizzo, {}, {}, 0}, QDate(2000, 1, 1));
    const QString schema = url.scheme().toLower();
    if (fonte.indirizzo.isEmpty() || fonte.indirizzo.contains(QRegularExpression(QStringLiteral("\\s"))) || !url.isValid() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https")) || url.host().isEmpty())
        return QString::fromUtf8(lingua::da_tradurre("indirizzo non valido (serve un indirizzo http:// o https://)"));
    // Empty series and season pass: both are optional.
    if (!fonte.serie.isEmpty() && campionato::posizione_codice(fonte.serie) < 0) return QString::fromUtf8(lingua::da_tradurre("serie sconosciuta"));
    if (!fonte.stagione.isEmpty()) {
        const QString s = archivi::stagione_normalizzata(fonte.stagione);
        if (s.isEmpty()) return QString::fromUtf8(lingua::da_tradurre("stagione non valida (per esempio 2025/2026)"));
        fonte.stagione = s;
    }
    return {};
}

ElencoFonti leggi_fonti(const QByteArray& testo) {
    ElencoFonti out;
    QStringList righe = testo::da_utf8(testo).split(u'\n');
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QString& riga = righe[i];
        // Counted over all lines, blank ones and comments included, because togli_fonte uses this
        // number as a position in the raw file.
        const int numero = int(i + 1);
        auto errore = [&](const QString& perche) {
            // Both values go in with one call of arg, so a "%1" inside the reason would not be
            // taken for a placeholder.
            out.errori << lingua::traduci(QStringLiteral("riga %1: %2")).arg(QString::number(numero), lingua::traduci(perche));
        };
        // Measured before the comment is cut off, so a long comment counts towards the limit too.
        if (riga.size() > massima_riga_fonti) {
            errore(QString::fromUtf8(lingua::da_tradurre("riga troppo lunga")));
            continue;
        }
        const QStringList campi = campi_riga(riga);
        if (campi.isEmpty()) continue;
        if (campi.size() > 3) {
            errore(QString::fromUtf8(lingua::da_tradurre("troppi valori (indirizzo, serie, stagione)")));
            continue;
        }
        // value() gives an empty string for a field that is not there. The fields go by position:
        // in a line of two, the second is taken for a series even if it looks like a season.
        Fonte f{campi[0], campi.value(1), campi.value(2), numero};
        if (const QString perche = controlla_fonte(f); !perche.isEmpty()) {
            errore(perche);
            continue;
        }
        // Only good sources count. The 201st adds one fault and ends the reading: the 200 before
        // it stay in the result, and faults further down are not reported.
        if (out.fonti.size() >= massimo_fonti) {
            errore(QString::fromUtf8(lingua::da_tradurre("troppe fonti")));
            break;
        }
        out.fonti << f;
    }
    return out;
}

ElencoFonti leggi_file_fonti(const QString& cartella) {
    // This variable does not hide the namespace `file`: a name before `::` is looked up among
    // namespaces and types only.
    const QString file = percorso(cartella, nome_file_fonti);
    const file::FileLetto letto = file::leggi_limitato(file, limite_file_fonti);
    if (letto.esito == file::EsitoLettura::assente) return {};
    if (!letto.ok())
        return {{},
                {lingua::traduci(QStringLiteral("Impossibile leggere l'elenco delle fonti")) + QStringLiteral(": ") + file +
                     QStringLiteral(": ") + file::perche_non_letto(letto, limite_file_fonti)}};
    return leggi_fonti(letto.dati);
}

// The season is nested under the series because leggi_fonti would read a season in second place as
// a series.
QString riga_fonte(const Fonte& fonte) {
    QString r = fonte.indirizzo;
    if (!fonte.serie.isEmpty()) {
        r += u' ' + fonte.serie;
        if (!fonte.stagione.isEmpty()) r += u' ' + fonte.stagione;
    }
    return r;
}

// Takes its own copy, as the check rewrites the season: "2025/26" goes into the file as
// "2025/2026".
QString aggiungi_fonte(const QString& cartella, Fonte fonte) {
    if (const QString perche = controlla_fonte(fonte); !perche.isEmpty()) return perche;
    QStringList righe;
    if (!righe_file(cartella, righe)) return QString::fromUtf8(lingua::da_tradurre("Impossibile leggere l'elenco delle fonti"));
    righe << riga_fonte(fonte);
    return scrivi_righe(cartella, righe);
}

QString togli_fonte(const QString& cartella, int riga) {
    QStringList righe;
    if (!righe_file(cartella, righe)) return QString::fromUtf8(lingua::da_tradurre("Impossibile leggere l'elenco delle fonti"));
    if (riga < 1 || riga > righe.size() || campi_riga(righe[riga - 1]).isEmpty())
        return QString::fromUtf8(lingua::da_tradurre("La fonte non è più nell'elenco"));
    righe.removeAt(riga - 1);
    return scrivi_righe(cartella, righe);
}

namespace {
// The year in which the season starts: 30/06/2027 gives 2026, 01/07/2027 gives 2027.
int anno_della_stagione(const QDate& giorno) { return giorno.month() >= 7 ? giorno.year() : giorno.year() - 1; }
// The second year is padded to two digits, so the turn of a century works: 1999 gives "1999-00",
// and "9900" in the short form below.
QString lunga(int anno) { return QStringLiteral("%1-%2").arg(anno).arg((anno + 1) % 100, 2, 10, QChar(u'0')); }
QString breve(int anno) {
    return QStringLiteral("%1%2").arg(anno % 100, 2, 10, QChar(u'0')).arg((anno + 1) % 100, 2, 10, QChar(u'0'));
}
// The starting year, 2025 for "2025/2026"; -1 for an empty or unreadable season, which the callers
// turn into an empty string.
int anno_di(const QString& stagione) {
    const QString s = archivi::stagione_normalizzata(stagione);
    return s.isEmpty() ? -1 : s.left(4).toInt();
}
} // namespace

QString stagione_indirizzo(const QDate& giorno) { return lunga(anno_della_stagione(giorno)); }
QString stagione_breve_indirizzo(const QDate& giorno) { return breve(anno_della_stagione(giorno)); }
QString stagione_indirizzo(const QString& stagione) {
    const int a = anno_di(stagione);
    return a < 0 ? QString() : lunga(a);
}
QString stagione_breve_indirizzo(const QString& stagione) {
    const int a = anno_di(stagione);
    return a < 0 ? QString() : breve(a);
}

QUrl indirizzo_fonte(const Fonte& fonte, const QDate& oggi) {
    // A season that cannot be read counts as none, and the one holding `oggi` is used.
    const bool propria = !stagione_indirizzo(fonte.stagione).isEmpty();
    QString s = fonte.indirizzo;
    s.replace(QStringLiteral("{stagione_breve}"), propria ? stagione_breve_indirizzo(fonte.stagione) : stagione_breve_indirizzo(oggi));
    s.replace(QStringLiteral("{stagione}"), propria ? stagione_indirizzo(fonte.stagione) : stagione_indirizzo(oggi));
    // Strict parsing leaves a malformed address invalid instead of mending it, which is what the
    // isValid test in controlla_fonte relies on.
    return QUrl(s, QUrl::StrictMode);
}

namespace {
// `v` without a value longer than massimo_validatore.
Validatore entro_il_limite(Validatore v) {
    // Each value is judged alone: an ETag of 300 bytes is cleared while its Last-Modified stays.
    for (QByteArray* valore : {&v.etag, &v.modificato})
        if (valore->size() > massimo_validatore) valore->clear();
    return v;
}
} // namespace

Validatori leggi_validatori(const QString& cartella) {
    Validatori out;
    const file::FileLetto letto = file::leggi_limitato(percorso(cartella, nome_file_validatori), limite_file_validatori);
    if (!letto.ok()) return out;
    for (const QByteArray& riga : letto.dati.split('\n')) {
        const QList<QByteArray> campi = riga.split('\t');
        // An absent value still leaves its tab, so a good line always has three fields. The empty
        // piece after the last line end has one and is passed over.
        if (campi.size() != 3 || campi[0].isEmpty()) continue;
        // A file of an older version may hold an address with its user part: never again.
        if (const Validatore v = entro_il_limite({campi[1], campi[2]}); !v.vuoto())
            out.insert(fmt::indirizzo_mostrato(QString::fromUtf8(campi[0])), v);
    }
    return out;
}

bool scrivi_validatori(const QString& cartella, const Validatori& validatori, QString* errore) {
    Validatori tenuti;
    for (auto it = validatori.cbegin(); it != validatori.cend(); ++it)
        if (const Validatore v = entro_il_limite(it.value()); !v.vuoto()) tenuti.insert(fmt::indirizzo_mostrato(it.key()), v);
    // Holds `tenuti` by reference, so a second call after entries are erased gives the shorter
    // text. The sort is needed because QHash keeps no order: the same entries then give the same
    // bytes.
    const auto testo = [&tenuti] {
        QStringList indirizzi = tenuti.keys();
        indirizzi.sort();
        QByteArray dati;
        // A validator is a header's value: a tab or a line end in it would break the file.
        const auto pulito = [](QByteArray b) { return b.replace('\t', ' ').replace('\n', ' ').replace('\r', ' '); };
        for (const QString& i : indirizzi)
            dati += pulito(i.toUtf8()) + '\t' + pulito(tenuti[i].etag) + '\t' + pulito(tenuti[i].modificato) + '\n';
        return dati;
    };
    QByteArray dati = testo();
    if (tenuti.size() > massimo_validatori || dati.size() > limite_file_validatori) {
        // Past the bound, the addresses of seasons gone by and of sources taken out of the list
        // are forgotten, so that the file keeps reading back.
        QSet<QString> elencati;
        // These keys must be built just as those of `tenuti` are, or no address would match. A
        // list that cannot be read names no source, so every validator is dropped and the next
        // fetches are whole ones.
        for (const Fonte& f : leggi_file_fonti(cartella).fonti)
            elencati.insert(fmt::indirizzo_mostrato(indirizzo_fonte(f, QDate::currentDate())));
        // erase returns the iterator to go on from; the erased one must not be advanced.
        for (auto it = tenuti.begin(); it != tenuti.end();) it = elencati.contains(it.key()) ? std::next(it) : tenuti.erase(it);
        dati = testo();
    }
    if (file::scrivi_sicuro(percorso(cartella, nome_file_validatori).toStdString(), dati)) return true;
    if (errore) *errore = QString::fromUtf8(lingua::da_tradurre("Impossibile scrivere i validatori delle fonti"));
    return false;
}

bool ricorda_validatori(const QString& cartella, const Validatori& nuovi, QString* errore) {
    // A file that cannot be read gives no entries here, so what is written then holds `nuovi`
    // alone.
    Validatori tutti = leggi_validatori(cartella);
    for (auto it = nuovi.cbegin(); it != nuovi.cend(); ++it) {
        const QString chiave = fmt::indirizzo_mostrato(it.key());
        if (it.value().vuoto()) tutti.remove(chiave);
        else tutti.insert(chiave, it.value());
    }
    return scrivi_validatori(cartella, tutti, errore);
}

} // namespace vm::aggiornamento
