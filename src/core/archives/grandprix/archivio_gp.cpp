/*
 * Creates, names and deletes grand-prix archives and supplies the choices for a new one. The file
 * work is delegated to the shared archivi functions, which receive file_gp with this module's
 * prefix and name check; what is particular to grand prix is the table layout and the desc row.
 * Both creation functions end in the same path, so their archives have the same structure.
 */
#include "core/archives/grandprix/archivio_gp.h"

#include "core/archives/creazione.h"
#include "core/db/database.h"

#include <QRegularExpression>
#include <algorithm>

namespace fs = std::filesystem;

namespace vm::gp {

namespace {

// The column order of archivio must match campi_archivio, because readers address fields by
// position.
void crea_tabelle(db::Database& db) {
    db.exec(QStringLiteral(
        "CREATE TABLE \"archivio\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"gpn\" TEXT, \"data\" DATE, "
        "\"circuito\" TEXT, \"pilota\" TEXT COLLATE NOCASE, \"team\" TEXT, \"pos_p\" TEXT, \"pos_a\" TEXT, "
        "\"analizzare\" BOOLEAN NOT NULL DEFAULT 0)"));
    // The index takes NOCASE from the pilota column, so a driver can appear once per date whatever
    // the case of the name.
    db.exec(QStringLiteral("CREATE UNIQUE INDEX \"gp1\" ON \"archivio\" (\"data\", \"pilota\")"));
    db.createTable("desc", {{"serie"}, {"stagione"}, {"squadre"}});
    db.exec(QStringLiteral(
        "CREATE TABLE \"archivio2\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"piloti\" TEXT COLLATE NOCASE, "
        "\"granpremi\" TEXT COLLATE NOCASE, \"scuderie\" TEXT COLLATE NOCASE)"));
    // Unique, Null allowed many times: each row fills one list and leaves the others Null.
    for (const char* c : {"piloti", "granpremi", "scuderie"})
        db.exec(QStringLiteral("CREATE UNIQUE INDEX \"%1\" ON \"archivio2\" (\"%1\")").arg(QLatin1String(c)));
}

} // namespace

const QStringList& campi_archivio() {
    static const QStringList c{"ID", "gpn", "data", "circuito", "pilota", "team", "pos_p", "pos_a", "analizzare"};
    return c;
}

bool nome_valido(const QString& nome) {
    // Case is ignored, so "F10001.MDB" passes; "f1001.mdb" fails with only three digits after the
    // prefix.
    static const QRegularExpression forma(QRegularExpression::anchoredPattern(QStringLiteral("f1[0-9]{4}\\.mdb")), QRegularExpression::CaseInsensitiveOption);
    return forma.match(nome).hasMatch();
}

// Padded to four digits: 7 gives "f10007.mdb".
QString nome_gp(int numero) { return QStringLiteral("f1%1.mdb").arg(numero, 4, 10, QChar('0')); }

std::optional<QString> primo_nome_libero(const fs::path& cartella) {
    return archivi::primo_nome_libero(cartella, QStringLiteral("f1"), massimo_archivi_gp);
}

fs::path percorso_gp(const fs::path& cartella, const QString& nome) { return archivi::percorso_valido(cartella, nome, file_gp); }

QString crea_archivio(const fs::path& cartella, const QString& serie, const QString& stagione, bool moto,
                      const QString& nome) {
    return archivi::crea_archivio(cartella, file_gp, serie, nome, [&](db::Database& db) {
        crea_tabelle(db);
        // The text "moto" is what tipo_archivio compares with exactly; Null makes the archive
        // count as Formula 1.
        db.exec("INSERT INTO \"desc\" (\"serie\", \"stagione\", \"squadre\") VALUES (?, ?, ?)",
                {serie, stagione, moto ? QVariant(QStringLiteral("moto")) : QVariant()});
    });
}

void crea_archivio_gp(const fs::path& cartella, const QString& nome, const QString& serie, const QString& stagione,
                      const QString& squadre) {
    // Only whether squadre is empty matters: its text is not stored, "moto" is written instead.
    crea_archivio(cartella, serie, stagione, !squadre.isEmpty(), nome);
}

void elimina_archivio(const fs::path& cartella, const QString& nome) { archivi::elimina_archivio(cartella, nome, file_gp); }

QStringList competizioni_offerte() {
    // The order is tied to voce_moto (1..3) and voce_altro (4); moving an item changes the kind of
    // archive created.
    return {QStringLiteral("Formula 1"), QStringLiteral("Motomondiale - MotoGP"), QStringLiteral("Motomondiale - 250"),
            QStringLiteral("Motomondiale - 125"), QStringLiteral("Altro . . . ")};
}

bool voce_moto(int voce) { return voce >= 1 && voce <= 3; }

StagioniOfferte stagioni_offerte(const QDate& oggi) {
    StagioniOfferte s;
    // A date before 1990 still yields one season, so the list is never empty.
    const int anno = std::max(oggi.year(), 1990);
    for (int y = 1990; y <= anno; ++y) s.stagioni << QString::number(y);
    // In March 2012 this is 2011, index 21 in the list; in July 2012 it is 2012, index 22.
    const int proposta = oggi.month() >= 7 ? oggi.year() : oggi.year() - 1;
    // Keeps the index inside the list: March 1990 would give -1 and becomes 0.
    s.proposta = std::clamp(proposta - 1990, 0, int(s.stagioni.size()) - 1);
    return s;
}

} // namespace vm::gp
