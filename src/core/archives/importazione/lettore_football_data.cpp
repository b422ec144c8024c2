// The football-data layouts of a championship season: a header line naming the columns (found by
// name, never by position; a name given twice counts once), then one match a line. The original
// has a `Div` column (the division), dates dd/mm/yy or dd/mm/yyyy and the bookmakers' odds; the
// variant has no `Div`, ISO dates and no odds. Neither has match days. Only results are read:
// statistics and odds are passed over (the companion reads the odds: core/companion/quote_football_data.h).
// The table, its encodings and dates: tabella_football_data.h.
#include "core/archives/importazione/controlli.h"
#include "core/translation/traduci.h"
#include "core/archives/importazione/lettori.h"
#include "core/archives/importazione/tabella_football_data.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace vm::archivi {

using campionato::errore_riga_csv;
using namespace controlli;
using namespace football_data;

namespace {

const QString colonna_data = QStringLiteral("Date");
const QStringList colonne_necessarie{colonna_data, "HomeTeam", "AwayTeam", "FTHG", "FTAG"};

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
    const QStringList colonne = intestazione_di(testo);
    for (const QString& c : colonne_necessarie)
        if (!colonne.contains(c)) return false;
    return true;
}

FileRisultati leggi_football_data(const QString&, const QByteArray& byte) {
    FileRisultati f;
    f.senza_giornate = true;
    const Tabella tabella(byte);
    QString divisione;
    QDate prima;
    QSet<QString> coppie;
    for (const RigaTabella& r : tabella.righe()) {
        const int n = r.numero;
        auto valore = [&](const QString& nome) { return tabella.valore(r, nome); };
        if (tabella.ha(QStringLiteral("Div"))) {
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
    if (f.partite.isEmpty()) throw errore_riga_csv(tabella.numero_righe(), lingua::traduci(QStringLiteral("nessuna partita")));
    controlla_campionato(f.partite);
    // The season of the earliest match: the file may list divisions or days out of order.
    QDate inizio = f.partite[0].data;
    for (const auto& p : f.partite) inizio = std::min(inizio, p.data);
    f.stagione = QStringLiteral("%1/%2").arg(anno_stagione(inizio)).arg(anno_stagione(inizio) + 1);
    f.serie = serie_da_divisione(divisione);
    return f;
}

// One match a line, under the header.
qsizetype partite_football_data(const QByteArray& testo) { return righe_con_valori(testo) - 1; }

} // namespace

const LettoreRisultati lettore_football_data{"football-data", riconosce_football_data, leggi_football_data, partite_football_data};

} // namespace vm::archivi
