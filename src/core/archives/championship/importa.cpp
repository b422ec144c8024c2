/*
 * Builds a season archive from a CSV file of results. importa_stagione drives it: the file name
 * gives series and season, the text becomes match records, and prepara_stagione unifies the club
 * names and groups the matches by match day. All this precedes any change to the archive folder,
 * so a malformed file alters nothing there. The match days are then saved one by one, and the
 * standings are computed last, from the saved rows.
 */
#include "core/archives/championship/importa.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/classifica.h"
#include "core/archives/championship/codici.h"
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/giornata.h"
#include "core/db/database.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace fs = std::filesystem;

namespace vm::campionato {

namespace {

const QStringList colonne_csv{"date", "matchday", "home", "away", "ht_home", "ht_away", "ft_home", "ft_away"};

// The name with its "FC"/"AFC" words left out, without regard to case: spellings of one club.
QString chiave_squadra(const QString& nome) {
    // Splitting and joining also evens out the blanks: "Roma FC", "FC  Roma" and "roma" all give
    // "roma".
    QStringList parole;
    for (const auto& p : nome.toCaseFolded().split(' ', Qt::SkipEmptyParts))
        if (p != QLatin1String("fc") && p != QLatin1String("afc")) parole << p;
    return parole.join(' ');
}

} // namespace

// virgolette tells whether a comma is text or a separator. Inside quotes a doubled quote stands
// for one, so the line "x,""y""",3 gives two fields, x,"y" and 3. An empty line still gives one
// empty field.
QStringList campi_csv(const QString& riga) {
    QStringList out;
    QString cur;
    bool virgolette = false;
    for (qsizetype i = 0; i < riga.size(); ++i) {
        const QChar c = riga[i];
        if (virgolette) {
            if (c == '"' && i + 1 < riga.size() && riga[i + 1] == '"') { cur += '"'; ++i; }
            else if (c == '"') virgolette = false;
            else cur += c;
        } else if (c == '"') {
            virgolette = true;
        } else if (c == ',') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// Returns the exception for the caller to throw. Both markers are filled in one arg call, so a
// "%1" inside perche stays as text.
ErroreArchivio errore_riga_csv(int numero, const QString& perche) {
    return ErroreArchivio(QStringLiteral("File dei risultati non valido"),
                          lingua::traduci(QStringLiteral("riga %1: %2")).arg(QString::number(numero), perche));
}

// The first line that is not blank must equal colonne in names and order. Blank lines are skipped
// but counted, so an error gives the line's true place in the file. A quoted value cannot hold a
// line break, because the text is cut into lines first.
QList<RigaCsv> tabella_csv(const QByteArray& testo, const QStringList& colonne) {
    QList<RigaCsv> out;
    const QStringList righe = QString::fromUtf8(testo).split('\n');
    int n = 0;
    bool intestazione = true;
    for (QString riga : righe) {
        ++n;
        if (riga.endsWith('\r')) riga.chop(1);
        if (riga.trimmed().isEmpty()) continue;
        const QStringList c = campi_csv(riga);
        if (intestazione) {
            if (c != colonne) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("intestazione attesa: %1")).arg(colonne.join(',')));
            intestazione = false;
            continue;
        }
        if (c.size() != colonne.size())
            throw errore_riga_csv(n, lingua::traduci(QStringLiteral("%1 valori invece di %2")).arg(c.size()).arg(colonne.size()));
        out.append({n, c});
    }
    if (intestazione) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("file vuoto")));
    return out;
}

QByteArray leggi_file_csv(const fs::path& csv) {
    QFile f(QString::fromStdString(csv.string()));
    if (!f.open(QIODevice::ReadOnly))
        throw ErroreArchivio(QStringLiteral("Impossibile leggere il file dei risultati"), f.fileName());
    return f.readAll();
}

// Does not check m, which must lie between 1 and 15: at 15, both 2 * m and m + 15 reach 30, the
// last entry of the team and goal boxes.
void metti_partita(GiornataTesti& g, int m, const PartitaCsv& p) {
    g.squadre[2 * m - 1] = p.casa;
    g.squadre[2 * m] = p.fuori;
    g.golcasa[m] = p.pt_casa;
    g.golfuori[m] = p.pt_fuori;
    g.golcasa[m + 15] = p.ft_casa;
    g.golfuori[m + 15] = p.ft_fuori;
    g.date[m] = fmt::date(p.data);
}

QList<PartitaCsv> leggi_csv(const QByteArray& testo) {
    QList<PartitaCsv> out;
    for (const auto& [n, c] : tabella_csv(testo, colonne_csv)) {
        PartitaCsv p;
        p.riga = n;
        p.data = QDate::fromString(c[0].trimmed(), Qt::ISODate);
        if (!p.data.isValid()) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("data non valida")));
        // An empty match day skips the range test and is no error here; prepara_stagione later
        // discards matches whose giornata is not above 0.
        if (!c[1].trimmed().isEmpty()) {
            bool ok = false;
            p.giornata = c[1].trimmed().toInt(&ok);
            if (!ok || p.giornata < 1 || p.giornata > 99) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("giornata non valida")));
        }
        p.casa = c[2].simplified();
        p.fuori = c[3].simplified();
        if (p.casa.isEmpty() || p.fuori.isEmpty()) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("squadra mancante")));
        QString* gol[] = {&p.pt_casa, &p.pt_fuori, &p.ft_casa, &p.ft_fuori};
        for (int k = 0; k < 4; ++k) {
            *gol[k] = c[4 + k].trimmed();
            // An empty score is accepted, as are one or two digits: "0" and "12" pass, "-1" and
            // "100" do not.
            static const QRegularExpression cifre(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{0,2}")));
            if (!cifre.match(*gol[k]).hasMatch()) throw errore_riga_csv(n, lingua::traduci(QStringLiteral("punteggio non valido")));
        }
        out.append(p);
    }
    return out;
}

// "C-A_2009-2010.csv" gives the series "C-A" and the season "2009/2010". The series must be in the
// table of codes and the second year must follow the first, so "2009-2011" is refused.
StagioneCsv stagione_da_nome(const QString& nome_file) {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("([A-Z0-9-]+)_([0-9]{4})-([0-9]{4})\\.csv")));
    const auto m = re.match(nome_file);
    if (!m.hasMatch() || posizione_codice(m.captured(1)) < 0 ||
        m.captured(3).toInt() != m.captured(2).toInt() + 1)
        throw ErroreArchivio(QStringLiteral("Nome del file dei risultati non valido"), nome_file);
    return {m.captured(1), m.captured(2) + '/' + m.captured(3)};
}

// Maps each spelling in the file to one stored name per club. If "Roma" occurs 20 times and "Roma
// FC" 18, both share a key and map to "Roma". Going through ordine keeps the result independent of
// the hash's own order.
QHash<QString, QString> nomi_archivio(const QList<PartitaCsv>& partite) {
    QHash<QString, int> frequenza;
    QStringList ordine;
    for (const auto& p : partite)
        for (const QString& s : {p.casa, p.fuori})
            if (frequenza[s]++ == 0) ordine << s;
    // The most frequent spelling of each club names it; the first met wins a tie.
    QHash<QString, QString> scelto;
    for (const auto& s : ordine) {
        const QString k = chiave_squadra(s);
        if (!scelto.contains(k) || frequenza[s] > frequenza[scelto[k]]) scelto[k] = s;
    }
    QHash<QString, QString> out;
    for (const auto& s : ordine) out[s] = format_squadra(scelto[chiave_squadra(s)]);
    return out;
}

StagioneImportata prepara_stagione(const QList<PartitaCsv>& partite) {
    QList<PartitaCsv> stagione;
    StagioneImportata out;
    for (const auto& p : partite) (p.giornata > 0 ? stagione : out.scartate).append(p);
    // Built from the season's matches alone, so spellings found only in matches without a match
    // day carry no weight.
    const auto nomi = nomi_archivio(stagione);
    QSet<QString> squadre;
    QList<QSet<QString>> in_campo;
    for (PartitaCsv p : stagione) {
        p.casa = nomi[p.casa];
        p.fuori = nomi[p.fuori];
        // Match days may arrive in any order: if day 5 comes first, days 1 to 5 are created, and a
        // day that gets no match stays empty. Both lists grow together, so one index serves both.
        while (out.giornate.size() < p.giornata) {
            out.giornate.append(QList<PartitaCsv>());
            in_campo.append(QSet<QString>());
        }
        auto& gia = in_campo[p.giornata - 1];
        // A team plays once a match day, and the first match met is kept. Each kept match uses two
        // new teams, so 20 teams give at most 10 matches a day, as many as salva_giornata writes.
        if (p.casa == p.fuori || gia.contains(p.casa) || gia.contains(p.fuori)) {
            out.scartate.append(p);
            continue;
        }
        gia << p.casa << p.fuori;
        squadre << p.casa << p.fuori;
        out.giornate[p.giornata - 1].append(p);
    }
    out.squadre = static_cast<int>(squadre.size());
    return out;
}

// Maps file name to "serie|stagione", the form importa_stagione compares with. The error code lets
// a folder that cannot be opened give an empty result instead of an exception.
QHash<QString, QString> stagioni_in_archivio(const fs::path& cartella, bool (*valido)(const QString&)) {
    QHash<QString, QString> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(cartella, ec)) {
        const QString nome = QString::fromStdString(e.path().filename().string());
        if (!valido(nome)) continue;
        try {
            auto db = db::Database::open(e.path(), true);
            const auto r = db.select("SELECT \"serie\", \"stagione\" FROM \"desc\" LIMIT 1");
            if (!r.isEmpty()) out[nome] = r[0].value(0).toString() + '|' + r[0].value(1).toString();
        } catch (const std::exception&) {
            // An archive that cannot be read holds no season here.
        }
    }
    return out;
}

QString importa_stagione(const fs::path& cartella, const fs::path& csv, db::Database* drawtc,
                         bool sostituisci, const std::function<void(const QString&)>& avviso) {
    const auto chi = stagione_da_nome(QString::fromStdString(csv.filename().string()));
    const auto stagione = prepara_stagione(leggi_csv(leggi_file_csv(csv)));
    // The upper limit keeps metti_partita within the boxes of one match day.
    if (stagione.squadre < 2 || stagione.squadre > 2 * massimo_partite_giornata || stagione.giornate.isEmpty())
        throw ErroreArchivio(QStringLiteral("File dei risultati non valido"),
                             lingua::traduci(QStringLiteral("%1 squadre, %2 giornate")).arg(stagione.squadre).arg(stagione.giornate.size()));
    if (avviso)
        for (const auto& p : stagione.scartate)
            avviso(lingua::traduci(QStringLiteral("%1 %2: %3 - %4 non fa parte delle giornate"))
                       .arg(QString::fromStdString(csv.filename().string()), fmt::date(p.data), p.casa, p.fuori));

    const auto presenti = stagioni_in_archivio(cartella);
    for (auto it = presenti.begin(); it != presenti.end(); ++it)
        if (it.value() == chi.serie + '|' + chi.stagione) {
            if (!sostituisci)
                throw ErroreArchivio(QStringLiteral("Il campionato è già presente in archivio"), it.key());
            elimina_archivio(cartella, it.key());
        }

    const QString nome = crea_archivio(cartella, {chi.serie, chi.stagione, stagione.squadre,
                                                  static_cast<int>(stagione.giornate.size())});
    try {
        auto db = db::Database::open(cartella / nome.toStdString());
        // SQLite then commits without waiting for the disk, which saves a wait on each match day.
        // The setting ends with this connection.
        db.exec("PRAGMA synchronous = OFF");
        // Must precede the saves, because salva_giornata silently skips date columns that the
        // table lacks.
        aggiungi_colonne_date(db);
        const QString sigla = sigla_nazione(chi.serie);
        for (int d = 1; d <= stagione.giornate.size(); ++d) {
            // A new grid for each day, so boxes beyond the day's matches are empty and not left
            // over from the day before.
            GiornataTesti g;
            const auto& partite = stagione.giornate[d - 1];
            for (int m = 1; m <= partite.size(); ++m) {
                metti_partita(g, m, partite[m - 1]);
            }
            const auto esito = salva_giornata(db, d, stagione.squadre, g, sigla);
            if (esito.tipo != EsitoSalvataggio::Salvata)
                throw ErroreArchivio(QStringLiteral("Impossibile salvare la giornata"), QString::number(d));
            if (d == 1 && drawtc)
                aggiungi_nomi_squadre(*drawtc, QStringList(g.squadre.begin() + 1, g.squadre.begin() + 21));
        }
        // The season holds its standings: viewing them then writes nothing.
        aggiorna_classifica(db, stagione.squadre);
    } catch (...) {
        // db is already destroyed when this handler runs, so its connection no longer holds the
        // file. The error code keeps a failed removal from replacing the exception rethrown below.
        std::error_code ec;
        fs::remove(cartella / nome.toStdString(), ec);
        throw;
    }
    return nome;
}

} // namespace vm::campionato
