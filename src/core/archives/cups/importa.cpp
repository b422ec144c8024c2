/*
 * Turns a results CSV into a new cup archive. The file name alone supplies competition and season,
 * while the text becomes a list of PartitaCoppa whose cells are placed by field number.
 * importa_coppa finishes both readings before it touches the archives folder, then deals with an
 * existing season, creates the file and saves the matches one by one through
 * Sessione::salva_partita.
 */
#include "core/archives/cups/importa.h"

#include "core/archives/championship/importa.h"
#include "core/translation/traduci.h"

#include <QHash>
#include <QRegularExpression>

namespace fs = std::filesystem;

namespace vm::coppa {

namespace {

// The parser below reads cells by position in this list, so a change of order here must be
// followed there.
const QStringList colonne{"date",    "stage",   "group",   "home",    "away",     "ht_home", "ht_away",
                          "ft_home", "ft_away", "et_home", "et_away", "pen_home", "pen_away"};

} // namespace

StagioneCoppa stagione_coppa_da_nome(const QString& nome_file) {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("CL_([0-9]{4})-([0-9]{4})\\.csv")));
    const auto m = re.match(nome_file);
    // The pattern only secures the digits; the years must also be consecutive: 2024-2025 passes,
    // 2024-2026 throws.
    if (!m.hasMatch() || m.captured(2).toInt() != m.captured(1).toInt() + 1)
        throw ErroreArchivio(QStringLiteral("Nome del file dei risultati non valido"), nome_file);
    return {competizioni_offerte().at(1), m.captured(1) + '/' + m.captured(2)};
}

QString fase_da_stadio(const QString& stadio) {
    // Short Italian phase names, as a user would type them in the narrow "Fase" column.
    static const QList<std::pair<QString, QString>> fasi{
        {QStringLiteral("League"), QStringLiteral("Lega")},
        {QStringLiteral("Playoffs"), QStringLiteral("Spareggi")},
        {QStringLiteral("Finals, Round of 16"), QStringLiteral("Ottavi")},
        {QStringLiteral("Finals, Quarterfinals"), QStringLiteral("Quarti")},
        {QStringLiteral("Finals, Semifinals"), QStringLiteral("Semifinali")},
        {QStringLiteral("Finals, Final"), QStringLiteral("Finale")},
    };
    // The comma keeps whole phase names apart: "League, Matchday 3" gives "Lega", but "League Cup"
    // would stay as it is.
    for (const auto& [inizio, fase] : fasi)
        if (stadio == inizio || stadio.startsWith(inizio + ',')) return fase;
    return stadio;
}

QList<PartitaCoppa> leggi_csv_coppa(const QByteArray& testo, QList<int>* righe) {
    QList<PartitaCoppa> out;
    // An empty cell passes, since not every match has extra time or penalties; "-1" and "100" do
    // not.
    static const QRegularExpression cifre(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{0,2}")));
    for (const auto& [n, c] : campionato::tabella_csv(testo, colonne)) {
        PartitaCoppa p;
        p.data = QDate::fromString(c[0].trimmed(), Qt::ISODate);
        if (!p.data.isValid()) throw campionato::errore_riga_csv(n, lingua::traduci(QStringLiteral("data non valida")));
        p.testo[2] = c[3].simplified();
        p.testo[3] = c[4].simplified();
        if (p.testo[2].isEmpty() || p.testo[3].isEmpty())
            throw campionato::errore_riga_csv(n, lingua::traduci(QStringLiteral("squadra mancante")));
        // Goal fields 4..11 sit one cell further right in the CSV: k = 4 takes c[5] (ht_home), k =
        // 11 takes c[12] (pen_away).
        for (int k = 4; k < 12; ++k) {
            p.testo[k] = c[k + 1].trimmed();
            if (!cifre.match(p.testo[k]).hasMatch())
                throw campionato::errore_riga_csv(n, lingua::traduci(QStringLiteral("punteggio non valido")));
        }
        p.testo[12] = fase_da_stadio(c[1].simplified());
        p.testo[13] = c[2].simplified();
        out.append(p);
        if (righe) righe->append(n);
    }
    return out;
}

QString importa_coppa(const fs::path& cartella, const fs::path& csv, bool sostituisci) {
    const StagioneCoppa chi = stagione_coppa_da_nome(QString::fromStdString(csv.filename().string()));
    // Parsed before the next step, so a malformed CSV throws while an archive of the same season
    // still exists.
    QList<PartitaCoppa> partite = leggi_csv_coppa(campionato::leggi_file_csv(csv));
    campionato::sostituisci_stagione<Sessione>(cartella, nome_valido, elimina_coppa, chi.serie, chi.stagione, sostituisci);
    const QString nome = crea_archivio_coppa(cartella, chi.serie, chi.stagione);
    campionato::riempi_archivio_nuovo<Sessione>(cartella, nome, [&](Sessione& s) {
        // Any outcome but salvata ends the import: two CSV rows with the same date and teams, for
        // instance, give duplicata on the second.
        for (auto& p : partite)
            if (s.salva_partita(p) != Sessione::Esito::salvata)
                throw ErroreArchivio(QStringLiteral("Impossibile salvare la partita"),
                                     p.squadra_a() + " - " + p.squadra_b());
    });
    return nome;
}

} // namespace vm::coppa
