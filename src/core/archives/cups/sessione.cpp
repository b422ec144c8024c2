/*
 * Reads and writes the matches of an open cup archive. One field number k runs through the column
 * names, the SELECT list and PartitaCoppa::testo, so SQL and values are built by looping over it.
 * Reads pass through leggi; a save checks the match, then looks for a duplicate, writes the row
 * and completes the team list in one transaction. Database work on matches runs inside
 * sul_database, which is given the Italian message for a failure.
 */
#include "core/archives/cups/sessione.h"

#include "core/db/database.h"

namespace fs = std::filesystem;

namespace vm::coppa {

using campionato::sul_database;

namespace {

// The index is the field number: this order must agree with elenco_campi and with
// PartitaCoppa::testo.
constexpr const char* campi[] = {"ID",    "data",  "squadraA", "squadraB", "risA1", "risB1", "risA",    "risB",
                                 "risAs", "risBs", "risAr",    "risBr",    "fase",  "gruppo", "analizza"};

// Fields 0..13 in order; analizza is left out because PartitaCoppa has no place for it.
const QString elenco_campi = QStringLiteral(
    "\"ID\", \"data\", \"squadraA\", \"squadraB\", \"risA1\", \"risB1\", \"risA\", \"risB\", \"risAs\", "
    "\"risBs\", \"risAr\", \"risBr\", \"fase\", \"gruppo\"");

// The SELECT must return the columns of elenco_campi in that order. Columns 0 and 1 go to id and
// data, so testo[0] and testo[1] stay null.
QList<PartitaCoppa> leggi(db::Database& db, const QString& sql, const QVariantList& parametri) {
    QList<PartitaCoppa> partite;
    auto st = db.prepare(sql);
    st.bindAll(parametri);
    while (st.step()) {
        PartitaCoppa p;
        p.id = st.value(0).toLongLong();
        p.data = archivi::data_campo(st.value(1));
        for (int k = 2; k < campi_mostrati; ++k) p.testo[k] = archivi::testo_campo(st.value(k));
        partite << p;
    }
    return partite;
}

// An invalid QVariant is bound as Null, so a cleared box is stored as Null and not as an empty
// text.
QVariant valore(const QString& t) {
    const QString s = t.trimmed();
    return s.isEmpty() ? QVariant() : QVariant(s);
}

} // namespace

const char* nome_campo(int k) { return k >= 0 && k <= 14 ? campi[k] : ""; }

Sessione::Sessione() = default;
Sessione::~Sessione() = default;

fs::path Sessione::percorso(const fs::path& cartella, const QString& nome) const {
    return percorso_coppa(cartella, nome);
}
QStringList Sessione::tabelle() const { return {QStringLiteral("archivio"), QStringLiteral("archivio2")}; }
QString Sessione::manca_tabella() const { return QStringLiteral("not a cup archive"); }

int Sessione::squadre() const { return squadre_desc().trimmed().toInt(); }

QList<PartitaCoppa> Sessione::partite() {
    if (!aperta()) return {};
    return sul_database(QStringLiteral("Impossibile leggere la competizione"), [&] {
        // The ID settles the order of matches played on one date, which keeps it the same from one
        // reading to the next.
        return leggi(db(), "SELECT " + elenco_campi + " FROM \"archivio\" ORDER BY \"data\", \"ID\"", {});
    });
}

QList<PartitaCoppa> Sessione::partite_squadra(const QString& squadra, Lato lato) {
    if (!aperta() || squadra.isEmpty()) return {};
    // A column name cannot be a bound value, so it is chosen from these two and quoted into the
    // SQL; the team itself is bound.
    const QString campo = lato == Lato::squadra_a ? QStringLiteral("squadraA") : QStringLiteral("squadraB");
    return sul_database(QStringLiteral("Impossibile leggere la competizione"), [&] {
        return leggi(db(),
                     "SELECT " + elenco_campi + " FROM \"archivio\" WHERE " + db::Database::quote(campo) +
                         " = ? COLLATE NOCASE ORDER BY \"data\", \"ID\"",
                     {squadra});
    });
}

Sessione::Esito Sessione::salva_partita(PartitaCoppa& p) {
    if (!aperta()) return Esito::scomparsa;
    for (int k = 2; k < campi_mostrati; ++k) p.testo[k] = p.testo[k].trimmed();
    // Tested after trimming, so a team of blanks only counts as missing.
    if (!p.data.isValid() || p.squadra_a().isEmpty() || p.squadra_b().isEmpty()) return Esito::incompleta;
    // Teams, phase and group are folded in the caller's match too, even if the save is then
    // refused as a duplicate.
    for (int k : {2, 3, 12, 13}) p.testo[k] = campionato::nome_archiviabile(p.testo[k]);
    return sul_database(QStringLiteral("Impossibile salvare la partita"), [&] {
        db::Transaction t(db());
        // The match's own row is excluded, otherwise saving row 7 again with the same date and
        // teams would report itself as a duplicate.
        const QVariant altra = db().scalar(
            "SELECT \"ID\" FROM \"archivio\" WHERE \"data\" = ? AND \"squadraA\" = ? COLLATE NOCASE AND "
            "\"squadraB\" = ? COLLATE NOCASE AND \"ID\" <> ?",
            {p.data, p.squadra_a(), p.squadra_b(), p.id});
        if (altra.isValid()) return Esito::duplicata;
        // Thirteen values for fields 1..13, in the order in which both statements below list their
        // columns.
        QVariantList valori{p.data};
        for (int k = 2; k < campi_mostrati; ++k) valori << valore(p.testo[k]);
        if (p.id > 0) {
            QString set;
            for (int k = 1; k < campi_mostrati; ++k)
                set += (k > 1 ? ", " : "") + db::Database::quote(QString::fromLatin1(campi[k])) + " = ?";
            db().exec("UPDATE \"archivio\" SET " + set + " WHERE \"ID\" = ?", valori + QVariantList{p.id});
            // SQLite counts matched rows even when no value differs, so zero means the ID is gone,
            // not that nothing was edited.
            if (db().changes() == 0) return Esito::scomparsa;
        } else {
            QString nomi, segni;
            for (int k = 1; k < campi_mostrati; ++k) {
                nomi += (k > 1 ? ", " : "") + db::Database::quote(QString::fromLatin1(campi[k]));
                segni += k > 1 ? ", ?" : "?";
            }
            // analizza starts at 0 here; the UPDATE does not mention it, so an edited match keeps
            // its value.
            db().exec("INSERT INTO \"archivio\" (" + nomi + ", \"analizza\") VALUES (" + segni + ", 0)", valori);
            // Must be read before the inserts into archivio2, which would replace the last row ID.
            // With the ID set, the next save of this match is an UPDATE.
            p.id = db().lastInsertRowId();
        }
        // A name is added only if absent. Renaming a team in a match leaves its old name in the
        // list.
        for (const QString& nome : {p.squadra_a(), p.squadra_b()})
            if (!db().scalar("SELECT 1 FROM \"archivio2\" WHERE \"squadra\" = ? COLLATE NOCASE", {nome}).isValid())
                db().exec("INSERT INTO \"archivio2\" (\"squadra\") VALUES (?)", {nome});
        t.commit();
        return Esito::salvata;
    });
}

bool Sessione::elimina_partita(qlonglong id) {
    if (!aperta()) return false;
    return sul_database(QStringLiteral("Impossibile eliminare la partita"), [&] {
        db().exec("DELETE FROM \"archivio\" WHERE \"ID\" = ?", {id});
        return db().changes() > 0;
    });
}

QString Sessione::completa_squadra(const QString& prefisso) {
    return completa_da(QStringLiteral("archivio2"), QStringLiteral("squadra"), prefisso);
}

} // namespace vm::coppa
