/*
 * Creates, describes and deletes the database files of championship seasons. Both ways of creating
 * one end in crea_archivio_forma: a new season passes a shape worked out from its team count, an
 * update one from forma_aggiornamento. File access for creating and deleting goes through
 * percorso_archivio, which checks the name first. The date columns must come after the "c"
 * columns, because aggiungi_colonne_date looks only at the last column to learn whether they
 * exist.
 */
#include "core/archives/championship/archivio.h"

#include "core/archives/championship/elenco.h"
#include "core/db/database.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"

#include <QRegularExpression>

namespace fs = std::filesystem;

namespace vm::campionato {

// The joined text becomes what(), while the two parts are also kept apart so that the fixed
// message can be translated without its detail.
ErroreArchivio::ErroreArchivio(const QString& testo, const QString& dettaglio)
    : std::runtime_error((dettaglio.isEmpty() ? testo : testo + ": " + dettaglio).toStdString()),
      testo_(testo), dettaglio_(dettaglio) {}

QString nome_archiviabile(const QString& nome) {
    const seq::NomeCp1252 esito = seq::nome_cp1252(nome);
    if (!esito.ok())
        throw ErroreArchivio(QString::fromLatin1(seq::testo_nome_non_scrivibile),
                             seq::dettaglio_nome_non_scrivibile(nome, esito.rifiutati));
    return esito.nome;
}

bool nome_archivio_valido(const QString& nome) {
    // The pattern is anchored at both ends, so a folder separator or anything after ".mdb" makes
    // the name invalid. Upper case is refused too.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("ca[0-9]{4}\\.mdb")));
    return re.match(nome).hasMatch();
}

QString nome_archivio(int numero) {
    return QStringLiteral("ca%1.mdb").arg(numero, 4, 10, QChar('0'));
}

std::optional<QString> primo_nome_libero(const fs::path& cartella) {
    std::error_code ec;
    for (int i = 1; i <= massimo_archivi_campionato; ++i) {
        const QString nome = nome_archivio(i);
        if (!fs::exists(cartella / nome.toStdString(), ec)) return nome;
    }
    return std::nullopt;
}

fs::path percorso_archivio(const fs::path& cartella, const QString& nome) {
    if (!nome_archivio_valido(nome))
        throw ErroreArchivio(QStringLiteral("Nome di archivio non valido"), nome);
    return cartella / nome.toStdString();
}

void crea_tabelle(db::Database& db, int ultima_colonna_c, int colonne_data) {
    using db::Database;
    // The order of the columns is part of the format: ID, then c1 onwards, then the dates. Callers
    // address them by position.
    QString sql = QStringLiteral("CREATE TABLE \"calendario\" (\"ID\" INTEGER PRIMARY KEY");
    for (int k = 1; k <= ultima_colonna_c; ++k) sql += ", " + Database::quote(nome_c(k)) + " TEXT";
    for (int r = 1; r <= colonne_data; ++r) sql += ", " + Database::quote(nome_d(r)) + " DATE";
    db.exec(sql + ")");
    db.createIndex("calendario", "c1", {"c1"});

    QList<db::Field> squadre{{"squadre", "TEXT", true}};
    for (int k = 1; k <= 17; ++k) squadre.append({QStringLiteral("cl%1").arg(k), "INTEGER"});
    db.createTable("squadre", squadre);
    db.createIndex("squadre", "squadre", {"squadre"});

    db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
}

std::optional<FormaArchivio> forma_aggiornamento(const QString& serie, const QString& squadre) {
    if (serie == QLatin1String("Aus")) return FormaArchivio{31, 5, 36};
    if (serie == QLatin1String("Hol")) return FormaArchivio{55, 9, 34};
    bool ok = false;
    const double n = squadre.trimmed().toDouble(&ok);
    if (!ok || n < 1 || n > 2 * massimo_partite_giornata) return std::nullopt;
    // This is 3n + 1 written out: c1, plus six columns for each of n / 2 matches. With 20 teams it
    // gives 20 + 40 + 1 = 61, hence 10 date columns and 38 match days.
    const int ultima = static_cast<int>(fmt::roundHalfEven(n + (n / 2) * 4 + 1));
    return FormaArchivio{ultima, colonne_data_per(ultima), static_cast<int>(fmt::roundHalfEven(n + n - 2))};
}

void crea_archivio_forma(const fs::path& cartella, const QString& nome, const FormaArchivio& forma,
                         const QString& serie, const QString& stagione, const QString& squadre) {
    const fs::path file = percorso_archivio(cartella, nome);
    // Set only after create succeeds, so the handler can tell a file made here from one that was
    // already there.
    bool creato = false;  // an existing file is never taken over nor removed
    try {
        auto db = db::Database::create(file);
        creato = true;
        db::Transaction t(db);
        crea_tabelle(db, forma.ultima_c, forma.colonne_data);
        db.exec("INSERT INTO \"desc\" (\"serie\", \"stagione\", \"squadre\") VALUES (?, ?, ?)", {serie, stagione, squadre});
        auto ins = db.prepare("INSERT INTO \"calendario\" (\"c1\") VALUES (?)");
        // SQLite numbers the IDs in insertion order, so sorting by ID later returns the match days
        // in sequence.
        for (int d = 1; d <= forma.giornate; ++d) ins.run({QString::number(d)});
        t.commit();
        db.close();
    } catch (const std::exception& e) {
        std::error_code ec;
        // The database and its transaction are local to the try block and already destroyed here,
        // so the file is no longer held open by them when it is removed.
        if (creato) fs::remove(file, ec);
        throw ErroreArchivio(QStringLiteral("Impossibile creare il campionato"), QString::fromStdString(e.what()));
    }
}

QString crea_archivio(const fs::path& cartella, const NuovoCampionato& nuovo) {
    const auto nome = primo_nome_libero(cartella);
    if (!nome)
        throw ErroreArchivio(QStringLiteral("La quantità di campionati in archivio ha superato il limite consentito"));
    // A new season starts with no date columns; aggiungi_colonne_date can append them later. For
    // 20 teams the last column is c61.
    crea_archivio_forma(cartella, *nome, {nuovo.squadre * 3 + 1, 0, nuovo.giornate}, nuovo.serie, nuovo.stagione,
                        QString::number(nuovo.squadre));
    return *nome;
}

bool ctrl_becmp(const fs::path& list_dat, const QString& serie, const QString& stagione) {
    return !cerca_riga(list_dat, serie, stagione).has_value();
}

void elimina_archivio(const fs::path& cartella, const QString& nome) {
    const fs::path file = percorso_archivio(cartella, nome);
    std::error_code ec;
    // remove also returns false, without an error code, when the file does not exist; the detail
    // is then the name instead of a system message.
    if (!fs::remove(file, ec) || ec)
        throw ErroreArchivio(QStringLiteral("Impossibile eliminare il campionato"),
                             ec ? QString::fromStdString(ec.message()) : nome);
}

FormaCalendario forma_calendario(db::Database& db) {
    FormaCalendario f;
    f.campi = db.fieldNames("calendario");
    for (const auto& c : f.campi) {
        // A suffix that is not a number converts to 0 and so cannot raise the maximum.
        if (c.size() > 1 && c[0] == 'c') f.ultima_c = std::max(f.ultima_c, c.mid(1).toInt());
        if (c.size() > 1 && c[0] == 'd') ++f.colonne_data;
    }
    return f;
}

int colonne_data_per(int ultima_c) {
    // Dividing by 6.0 keeps the fraction that the rounding needs: c15 gives 2.5 and so 2, c58
    // gives 9.67 and so 10.
    return static_cast<int>(fmt::roundHalfEven(ultima_c / 6.0));
}

bool aggiungi_colonne_date(db::Database& db) {
    const auto f = forma_calendario(db);
    // A last column starting with "d" means the dates are already there, so a second call changes
    // nothing.
    if (f.campi.isEmpty() || f.campi.last().startsWith('d')) return false;
    const int k = colonne_data_per(f.ultima_c);
    db::Transaction t(db);
    for (int r = 1; r <= k; ++r) db.addField("calendario", {nome_d(r), "DATE"});
    t.commit();
    return k > 0;
}

} // namespace vm::campionato
