// The football-data layouts of a championship season: a header line naming the columns (found by
// name, never by position; a name given twice counts once), then one match a line. The original
// has a `Div` column (the division), dates dd/mm/yy or dd/mm/yyyy and the bookmakers' odds; the
// variant has no `Div`, ISO dates and no odds. Neither has match days. Only results are read:
// statistics and odds are passed over. Bytes that are valid UTF-8 are UTF-8, any others
// Windows-1252.
#include "core/archives/importazione/controlli.h"
#include "core/translation/traduci.h"
#include "core/archives/importazione/lettori.h"

#include "core/text/seqtext.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace vm::archivi {

using campionato::errore_riga_csv;
using namespace controlli;

namespace {

const QString colonna_data = QStringLiteral("Date");
const QStringList colonne_necessarie{colonna_data, "HomeTeam", "AwayTeam", "FTHG", "FTAG"};

// The championship code of a division ("E0" -> "UK1"); empty for one the program has no series of.
QString serie_da_divisione(const QString& div) {
    static const QHash<QString, QString> tabella{
        {"E0", "UK1"}, {"E1", "UK2"}, {"E2", "UK3"}, {"E3", "UK4"}, {"I1", "A"},    {"I2", "B"},
        {"D1", "GE1"}, {"D2", "GE2"}, {"SP1", "SP1"}, {"SP2", "SP2"}, {"F1", "FR1"}, {"F2", "FR2"},
        {"N1", "HO1"}, {"P1", "PO1"}, {"B1", "BE1"}, {"T1", "TU1"}, {"G1", "GR1"},  {"SC0", "SCO"},
    };
    return tabella.value(div.trimmed().toUpper());
}

QString testo_di(const QByteArray& byte) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = utf8.decode(byte);
    return utf8.hasError() ? seq::fromCp1252(byte) : t;
}

// dd/mm/yy (a year from 90 in the 1900s), dd/mm/yyyy or yyyy-mm-dd; invalid for anything else.
QDate data_di(const QString& testo) {
    static const QRegularExpression giorno(QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})")));
    const QString t = testo.trimmed();
    if (const auto m = giorno.match(t); m.hasMatch()) {
        int anno = m.captured(3).toInt();
        if (m.captured(3).size() == 2) anno += anno >= 90 ? 1900 : 2000;
        return QDate(anno, m.captured(2).toInt(), m.captured(1).toInt());
    }
    return QDate::fromString(t, Qt::ISODate);
}

// A goal count: 0..99, or empty when not played yet.
QString gol_di(int riga, const QString& testo) {
    static const QRegularExpression cifre(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{0,2}")));
    const QString t = testo.trimmed();
    if (!cifre.match(t).hasMatch()) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("punteggio non valido")));
    return t;
}

// The season a date falls in: July to June ("2025/2026" from 23/08/2025 and from 24/05/2026).
int anno_stagione(const QDate& d) { return d.month() >= 7 ? d.year() : d.year() - 1; }

bool riconosce_football_data(const QByteArray& testo) {
    const qsizetype fine = testo.indexOf('\n');
    const QStringList colonne = campionato::campi_csv(testo_di(testo.left(fine < 0 ? testo.size() : fine)).trimmed());
    for (const QString& c : colonne_necessarie)
        if (!colonne.contains(c)) return false;
    return true;
}

FileRisultati leggi_football_data(const QString&, const QByteArray& byte) {
    FileRisultati f;
    f.senza_giornate = true;
    const QStringList righe = testo_di(byte).split('\n');
    QHash<QString, int> colonna;  // name -> its first column
    int n_colonne = 0;
    QString divisione;
    QDate prima;
    QSet<QString> coppie;
    for (int n = 1; n <= righe.size(); ++n) {
        QString riga = righe[n - 1];
        if (riga.endsWith('\r')) riga.chop(1);
        const QStringList c = campionato::campi_csv(riga);
        // A blank line, or one of commas alone (some files end so), holds no match.
        if (std::all_of(c.begin(), c.end(), [](const QString& v) { return v.trimmed().isEmpty(); })) continue;
        if (n_colonne == 0) {
            n_colonne = int(c.size());
            for (int i = 0; i < c.size(); ++i)
                if (!colonna.contains(c[i].trimmed())) colonna.insert(c[i].trimmed(), i);
            continue;
        }
        if (c.size() > n_colonne)
            throw errore_riga_csv(n, lingua::traduci(QStringLiteral("%1 valori invece di %2")).arg(c.size()).arg(n_colonne));
        auto valore = [&](const QString& nome) { return c.value(colonna.value(nome, -1)); };
        if (colonna.contains(QStringLiteral("Div"))) {
            const QString div = valore(QStringLiteral("Div")).trimmed();
            if (divisione.isEmpty()) divisione = div;
            else if (div.compare(divisione, Qt::CaseInsensitive) != 0)
                throw errore_riga_csv(n, lingua::traduci(QStringLiteral("divisione %1 in un file della divisione %2")).arg(div, divisione));
        }
        campionato::PartitaCsv p;
        p.riga = n;
        p.data = data_di(valore(colonna_data));
        if (!p.data.isValid()) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("data non valida")));
        if (!prima.isValid()) prima = p.data;
        // One season: from July of its first year to the August after (a season that ran late).
        const int anno = anno_stagione(prima);
        if (p.data < QDate(anno, 7, 1) || p.data > QDate(anno + 1, 8, 31))
            throw errore_riga_csv(n, lingua::traduci(QStringLiteral("data fuori dalla stagione %1/%2")).arg(anno).arg(anno + 1));
        p.casa = valore(QStringLiteral("HomeTeam")).simplified();
        p.fuori = valore(QStringLiteral("AwayTeam")).simplified();
        if (p.casa.isEmpty() || p.fuori.isEmpty()) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("squadra mancante")));
        p.ft_casa = gol_di(n, valore(QStringLiteral("FTHG")));
        p.ft_fuori = gol_di(n, valore(QStringLiteral("FTAG")));
        p.pt_casa = gol_di(n, valore(QStringLiteral("HTHG")));
        p.pt_fuori = gol_di(n, valore(QStringLiteral("HTAG")));
        // Home and away meet once a season at each ground.
        const QString coppia = p.casa.toCaseFolded() + '|' + p.fuori.toCaseFolded();
        if (coppie.contains(coppia)) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("partita ripetuta")));
        coppie << coppia;
        f.partite.append(p);
    }
    if (f.partite.isEmpty()) throw errore_riga_csv(int(righe.size()), lingua::traduci(QStringLiteral("nessuna partita")));
    controlla_campionato(f.partite);
    // The season of the earliest match: the file may list divisions or days out of order.
    QDate inizio = f.partite[0].data;
    for (const auto& p : f.partite) inizio = std::min(inizio, p.data);
    f.stagione = QStringLiteral("%1/%2").arg(anno_stagione(inizio)).arg(anno_stagione(inizio) + 1);
    f.serie = serie_da_divisione(divisione);
    return f;
}

} // namespace

const LettoreRisultati lettore_football_data{"football-data", riconosce_football_data, leggi_football_data};

} // namespace vm::archivi
