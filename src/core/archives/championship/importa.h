#pragma once
// Importing a season of real results (CSV: date, matchday, home, away, ht_home, ht_away,
// ft_home, ft_away; file name <series code>_<yyyy-yyyy>.csv) into a season archive, through the
// same creation and match-day saving the archive window uses.
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/giornata.h"

namespace vm::db { class Database; }

namespace vm::campionato {

// One data line of a CSV file of results: its line number (for messages) and its values.
struct RigaCsv {
    int numero = 0;
    QStringList campi;
};
// The data lines of a UTF-8 CSV text whose header is exactly `colonne` (values separated by
// commas, a value in double quotes may hold commas and ""); blank lines are passed over. Throws
// ErroreArchivio naming the line for another header, a line with another number of values or
// an empty file.
QList<RigaCsv> tabella_csv(const QByteArray& testo, const QStringList& colonne);
// The values of one CSV line: separated by commas, a value in double quotes may hold commas and "".
QStringList campi_csv(const QString& riga);
// The ErroreArchivio of a CSV line that is not the layout: its detail "riga N: perche" in the
// interface language (`perche` as it is shown, already translated).
ErroreArchivio errore_riga_csv(int numero, const QString& perche);

// The bytes of a CSV file of results; throws ErroreArchivio when it cannot be read.
QByteArray leggi_file_csv(const std::filesystem::path& csv);

// Makes room for a season imported again: deletes (through `elimina`) the archive files of
// `cartella` that `valido` accepts and whose session names this competition and season; without
// `sostituisci` such a file is an error ("Il campionato è già presente in archivio").
template <typename Sessione, typename Elimina>
void sostituisci_stagione(const std::filesystem::path& cartella, bool (*valido)(const QString&), Elimina elimina,
                          const QString& serie, const QString& stagione, bool sostituisci) {
    std::error_code ec;
    for (const auto& voce : std::filesystem::directory_iterator(cartella, ec)) {
        const QString nome = QString::fromStdString(voce.path().filename().string());
        if (!valido(nome)) continue;
        bool stessa = false;
        {
            Sessione s;
            s.apri(cartella, nome);
            stessa = s.serie() == serie && s.stagione() == stagione;
        }
        if (!stessa) continue;
        if (!sostituisci) throw ErroreArchivio(QStringLiteral("Il campionato è già presente in archivio"), nome);
        elimina(cartella, nome);
    }
}

// Fills the archive `nome` just created in `cartella` through a session of its kind; when any
// step fails the half-filled archive is removed and the error goes on to the caller.
template <typename Sessione, typename Riempi>
void riempi_archivio_nuovo(const std::filesystem::path& cartella, const QString& nome, Riempi riempi) {
    try {
        Sessione s;
        s.apri(cartella, nome);
        riempi(s);
        s.chiudi();
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove(cartella / nome.toStdString(), ec);
        throw;
    }
}

struct PartitaCsv {
    int riga = 0;  // the line of the file it came from, for messages
    QDate data;
    int giornata = 0;  // 0: a play-off match, outside the match days
    QString casa, fuori, pt_casa, pt_fuori, ft_casa, ft_fuori;
};

// Puts the match into place `m` (1-based) of the match day's boxes: teams, goals, date.
void metti_partita(GiornataTesti& g, int m, const PartitaCsv& p);

// Parses the CSV text; throws ErroreArchivio naming the line when it is not the layout.
QList<PartitaCsv> leggi_csv(const QByteArray& testo);

// Series code and season ("2023/2024") from a file name such as A_2023-2024.csv; throws
// ErroreArchivio for a name that is not a known code and a season of two following years.
struct StagioneCsv { QString serie, stagione; };
StagioneCsv stagione_da_nome(const QString& nome_file);

// The name each source name gets in the archive: capitalised as the match-day entry stores it,
// and spellings that differ only by a "FC"/"AFC" word or by case merged into the most frequent.
QHash<QString, QString> nomi_archivio(const QList<PartitaCsv>& partite);

// The season as match days: giornate[d-1] holds the matches of match day d in file order.
// Play-off matches are left out, and so is a match whose team already plays in its match day
// (a play-off match given a round number); `scartate` receives them.
struct StagioneImportata {
    int squadre = 0;
    QList<QList<PartitaCsv>> giornate;
    QList<PartitaCsv> scartate;
};
StagioneImportata prepara_stagione(const QList<PartitaCsv>& partite);

// Creates the archive of one CSV file in `cartella` and saves every match day; adds the teams
// of match day 1 to the known names of `drawtc` when given, and stores the standings. Returns the
// archive's file name.
// With `sostituisci`, an archive of the same series and season (found by its desc row) is
// deleted first; without, such a season is an error.
QString importa_stagione(const std::filesystem::path& cartella, const std::filesystem::path& csv,
                         db::Database* drawtc, bool sostituisci,
                         const std::function<void(const QString&)>& avviso = {});

// Series and season of the archive files in `cartella` that `valido` accepts (file name ->
// "serie|stagione"), read only.
QHash<QString, QString> stagioni_in_archivio(const std::filesystem::path& cartella,
                                             bool (*valido)(const QString&) = nome_archivio_valido);

} // namespace vm::campionato
