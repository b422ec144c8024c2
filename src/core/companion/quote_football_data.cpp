#include "core/companion/quote_football_data.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/importa.h"
#include "core/archives/importazione/controlli.h"
#include "core/archives/importazione/tabella_football_data.h"
#include "core/translation/traduci.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace vm::compagno {

namespace fd = vm::archivi::football_data;
using vm::campionato::errore_riga_csv;

namespace {

const QString segni[3] = {QStringLiteral("H"), QStringLiteral("D"), QStringLiteral("A")};

const QHash<QString, QString>& nomi_noti() {
    static const QHash<QString, QString> tabella{
        {"B365", "Bet365"},      {"BW", "Bwin"},          {"IW", "Interwetten"},   {"PS", "Pinnacle"},
        {"WH", "William Hill"},  {"VC", "VC Bet"},        {"LB", "Ladbrokes"},     {"GB", "Gamebookers"},
        {"BS", "Blue Square"},   {"SJ", "Stan James"},    {"SB", "Sportingbet"},   {"SY", "Stanleybet"},
        {"1XB", "1xBet"},        {"BF", "Betfair"},       {"BFE", "Betfair Exchange"}, {"BV", "BetVictor"},
        {"CL", "Coral"},         {"BFD", "Betfred"},      {"BMGM", "BetMGM"},
    };
    return tabella;
}

bool aggregato_massimo(const QString& c) { return c == QLatin1String("Max") || c == QLatin1String("BbMx"); }
bool aggregato_medio(const QString& c) { return c == QLatin1String("Avg") || c == QLatin1String("BbAv"); }

// A text as the group file, Windows-1252 text, will hold it: a letter outside Windows-1252
// folded as the archives fold it (one that cannot be folded, a control character, a double quote
// or a name longer than controlli::caratteri_massimi_nome once folded is a fault of its line), so
// that the group saved reads back as it was shown.
QString testo_del_gruppo(int riga, const QString& testo) {
    vm::archivi::controlli::nome_scrivibile(riga, testo);
    if (testo.contains(u'"')) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("virgolette nel nome")));
    return vm::campionato::nome_archiviabile(testo);
}

// Odds with a decimal comma; empty for none.
QString quota_di(int riga, const QString& testo) {
    static const QRegularExpression numero(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,6}(\\.[0-9]{1,6})?")));
    const QString t = testo.trimmed();
    if (t.isEmpty()) return t;
    if (!numero.match(t).hasMatch() || t.toDouble() <= 1.0)
        throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("quota non valida: %1")).arg(t.left(20)));
    return QString(t).replace(u'.', u',');
}

// The codes P with PH, PD and PA in the header, in its order; closing ones after.
QList<BookmakerFile> bookmaker_di(const fd::Tabella& t) {
    static const QRegularExpression codice(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]{1,12}H")));
    QStringList codici;
    for (const QString& n : t.colonne())
        if (codice.match(n).hasMatch()) {
            const QString p = n.chopped(1);
            if (t.ha(p + segni[1]) && t.ha(p + segni[2]) && !codici.contains(p)) codici << p;
        }
    QList<BookmakerFile> aperture, chiusure, aggregati;
    for (const QString& p : codici) {
        const QString base = p.chopped(1);
        const bool chiusura = p.endsWith(u'C') && !base.isEmpty() && (codici.contains(base) || nomi_noti().contains(base) ||
                                                                      aggregato_massimo(base) || aggregato_medio(base));
        const QString sigla = chiusura ? base : p;   // the bookmaker's, or the aggregate's
        const bool aggregato = aggregato_massimo(sigla) || aggregato_medio(sigla);
        const BookmakerFile b{p, chiusura, aggregato, nome_bookmaker(sigla, chiusura)};
        if (aggregato) aggregati.append(b);
        else (chiusura ? chiusure : aperture).append(b);
    }
    std::stable_sort(aggregati.begin(), aggregati.end(),
                     [](const BookmakerFile& a, const BookmakerFile& b) { return !a.chiusura && b.chiusura; });
    return aperture + chiusure + aggregati;
}

} // namespace

QString nome_bookmaker(const QString& codice, bool chiusura) {
    QString nome = aggregato_massimo(codice) ? lingua::traduci(QStringLiteral("Massima"))
                   : aggregato_medio(codice) ? lingua::traduci(QStringLiteral("Media"))
                                             : nomi_noti().value(codice, codice);
    if (chiusura) nome += QStringLiteral(" (") + lingua::traduci(QStringLiteral("chiusura")) + u')';
    return nome;
}

namespace {

FileQuote leggi(const QByteArray& byte) {
    const fd::Tabella t(byte);
    for (const char* c : {"Date", "HomeTeam", "AwayTeam"})
        if (!t.ha(QLatin1String(c)))
            throw errore_riga_csv(1, lingua::traduci(QStringLiteral("colonna %1 mancante")).arg(QLatin1String(c)));
    FileQuote f;
    f.bookmaker = bookmaker_di(t);
    if (f.bookmaker.isEmpty()) throw errore_riga_csv(1, lingua::traduci(QStringLiteral("nessuna colonna di quote 1X2")));
    const bool con_ora = t.ha(QStringLiteral("Time"));
    for (const fd::RigaTabella& r : t.righe()) {
        const int n = r.numero;
        PartitaFile p;
        p.riga = n;
        p.data = fd::data_di(t.valore(r, QStringLiteral("Date")));
        if (!p.data.isValid()) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("data non valida")));
        if (con_ora) {
            const QString ora = t.valore(r, QStringLiteral("Time")).trimmed();
            p.ora = QTime::fromString(ora, QStringLiteral("H:mm"));
            if (!ora.isEmpty() && !p.ora.isValid()) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("ora non valida")));
        }
        const QString div = t.valore(r, QStringLiteral("Div")).trimmed();
        const QString serie = fd::serie_da_divisione(div);
        p.serie = testo_del_gruppo(n, serie.isEmpty() ? div : serie);
        p.casa = testo_del_gruppo(n, t.valore(r, QStringLiteral("HomeTeam")).simplified());
        p.fuori = testo_del_gruppo(n, t.valore(r, QStringLiteral("AwayTeam")).simplified());
        if (p.casa.isEmpty() || p.fuori.isEmpty()) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("squadra mancante")));
        p.con_risultato = !t.valore(r, QStringLiteral("FTHG")).trimmed().isEmpty() ||
                          !t.valore(r, QStringLiteral("FTR")).trimmed().isEmpty();
        for (const BookmakerFile& b : f.bookmaker) {
            std::array<QString, 3> q;
            for (int s = 0; s < 3; ++s) q[std::size_t(s)] = quota_di(n, t.valore(r, b.codice + segni[s]));
            p.quote.append(q);
        }
        f.partite.append(std::move(p));
    }
    if (f.partite.isEmpty()) throw errore_riga_csv(t.numero_righe(), lingua::traduci(QStringLiteral("nessuna partita")));
    if (f.partite.size() > righe_massime)
        throw errore_riga_csv(f.partite[righe_massime].riga, lingua::traduci(QStringLiteral("troppe partite")));
    // A list of coming matches goes division by division: the group goes by day and time.
    std::stable_sort(f.partite.begin(), f.partite.end(), [](const PartitaFile& a, const PartitaFile& b) {
        const auto ora = [](const PartitaFile& p) { return p.ora.isValid() ? p.ora.msecsSinceStartOfDay() : -1; };
        return a.data != b.data ? a.data < b.data : ora(a) < ora(b);
    });
    return f;
}

} // namespace

FileQuote leggi_file_quote(const QByteArray& byte) {
    // Each fault, whichever check of the layout found it, is told as the odds reader's.
    try {
        return leggi(byte);
    } catch (const vm::campionato::ErroreArchivio& e) {
        throw vm::campionato::ErroreArchivio(QString::fromUtf8(lingua::da_tradurre("File delle quote non valido")), e.dettaglio());
    }
}

QList<int> partite_scelte(const FileQuote& f, const QDate& dal, const QDate& al, bool solo_senza_risultato) {
    QList<int> scelte;
    for (int i = 0; i < f.partite.size(); ++i) {
        const PartitaFile& p = f.partite[i];
        if (p.data >= dal && p.data <= al && !(solo_senza_risultato && p.con_risultato)) scelte << i;
    }
    return scelte;
}

QList<int> bookmaker_predefiniti(const FileQuote& f, const QList<int>& partite) {
    QList<int> scelti;
    for (int b = 0; b < f.bookmaker.size() && scelti.size() < numero_bookmaker; ++b) {
        if (f.bookmaker[b].chiusura || f.bookmaker[b].aggregato) continue;
        const bool con_quote = std::any_of(partite.begin(), partite.end(), [&](int i) {
            const auto& q = f.partite[i].quote[b];
            return std::any_of(q.begin(), q.end(), [](const QString& v) { return !v.isEmpty(); });
        });
        if (con_quote) scelti << b;
    }
    return scelti;
}

GruppoQuote gruppo_da_file(const FileQuote& f, const QList<int>& partite, const QList<int>& bookmaker) {
    GruppoQuote g;
    const int usati = std::min<int>(int(bookmaker.size()), numero_bookmaker);
    for (int k = 0; k < numero_bookmaker; ++k) {
        g.bookmaker[k].nome = k < usati ? f.bookmaker[bookmaker[k]].nome : QString();
        g.bookmaker[k].visibile = k < usati ? 1 : 0;
    }
    g.righe.reserve(partite.size());
    for (int i : partite) {
        const PartitaFile& p = f.partite[i];
        RigaQuote r;
        r.testi[0] = p.serie;
        r.testi[1] = p.casa;
        r.testi[2] = p.fuori;
        for (int k = 0; k < usati; ++k)
            for (int s = 0; s < 3; ++s) r.quota(4 * k + 1 + s) = p.quote[bookmaker[k]][std::size_t(s)];
        g.righe << std::move(r);
    }
    return g;
}

} // namespace vm::compagno
