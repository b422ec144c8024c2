/*
 * Reads and changes the rows of one open archive. The row queries share leggi, which adds a filter
 * and an order to one fixed column list; the changes bind their values and run under sul_database
 * with the message for a failure. The two changes that take several statements, saving a row and
 * adding a whole grand prix, are wrapped in a transaction, and leaving before commit undoes them.
 * A new entry may start as a placeholder row, whose ID is later passed back to be filled, replaced
 * or deleted.
 */
#include "core/archives/grandprix/sessione.h"

#include "core/db/database.h"

namespace fs = std::filesystem;

namespace vm::gp {

using campionato::sul_database;

namespace {

const QString testo_lettura = QStringLiteral("Impossibile leggere la competizione");

// The order of these columns is the order of the indexes 0 to 7 in leggi; change both together.
// The final space lets a clause follow directly.
const QString elenco_campi = QStringLiteral(
    "SELECT \"ID\", \"gpn\", \"data\", \"circuito\", \"pilota\", \"team\", \"pos_p\", \"pos_a\" FROM \"archivio\" ");

// The numeric value of a stored position, as valore_posizione reads it.
const QString numero_arrivo = QStringLiteral("CAST(ltrim(\"pos_a\") AS INTEGER)");
// As texts "10" would sort before "2"; cast, they compare as 10 and 2. A Null position stays Null.
const QString numero_partenza = QStringLiteral("CAST(ltrim(\"pos_p\") AS INTEGER)");

using archivi::testo_campo;

const char* colonna_lista(ListaNomi l) {
    switch (l) {
    case ListaNomi::piloti: return "piloti";
    case ListaNomi::granpremi: return "granpremi";
    case ListaNomi::scuderie: return "scuderie";
    }
    return "piloti";
}

} // namespace

Sessione::Sessione() = default;
Sessione::~Sessione() = default;

fs::path Sessione::percorso(const fs::path& cartella, const QString& nome) const { return percorso_gp(cartella, nome); }
QStringList Sessione::tabelle() const { return {QStringLiteral("archivio"), QStringLiteral("archivio2")}; }
QString Sessione::manca_tabella() const { return QStringLiteral("not a grand-prix archive"); }

// Counts dates, not rows: twenty rows on one date are one grand prix, and rows with a Null date
// add nothing.
int Sessione::giornate() const {
    if (!database()) return 0;
    try {
        return database()->scalar("SELECT count(DISTINCT \"data\") FROM \"archivio\"").toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

// The clause becomes part of the SQL text, so callers pass fixed fragments in it and put names,
// dates and IDs in parametri, one for each question mark in order.
QList<RigaGp> Sessione::leggi(const QString& dove_ordine, const QVariantList& parametri) {
    if (!aperta()) return {};
    return sul_database(testo_lettura, [&] {
        QList<RigaGp> righe;
        auto st = db().prepare(elenco_campi + dove_ordine);
        st.bindAll(parametri);
        while (st.step()) {
            RigaGp r;
            r.id = st.value(0).toLongLong();
            r.gpn = testo_campo(st.value(1));
            r.data = archivi::data_campo(st.value(2));
            r.circuito = testo_campo(st.value(3));
            r.pilota = testo_campo(st.value(4));
            r.team = testo_campo(st.value(5));
            r.pos_p = testo_campo(st.value(6));
            r.pos_a = testo_campo(st.value(7));
            righe << r;
        }
        return righe;
    });
}

QList<RigaGp> Sessione::righe() {
    return leggi("ORDER BY \"data\", " + numero_arrivo + ", \"ID\"", {});
}

QList<RigaGp> Sessione::righe_circuito(const QString& circuito) {
    return leggi("WHERE \"circuito\" = ? ORDER BY " + numero_arrivo + ", \"data\", \"ID\"", {circuito});
}

// The explicit collation overrides the one the column may have been declared with, so names
// differing only in case stay apart.
QList<RigaGp> Sessione::righe_pilota(const QString& pilota) {
    return leggi("WHERE \"pilota\" = ? COLLATE BINARY ORDER BY \"data\", \"ID\"", {pilota});
}

QList<RigaGp> Sessione::righe_gran_premio(const QDate& data, Colonna ordine) {
    // Rows added by nuovo_gran_premio have a Null pos_p, and SQLite sorts Null before numbers;
    // counting it as 200 puts those rows behind the places.
    const QString numero = ordine == Colonna::partenza ? numero_partenza : numero_arrivo;
    // An empty starting position is Null or "200": both after the places.
    return leggi("WHERE \"data\" = ? ORDER BY coalesce(" + numero + ", 200), \"pilota\", \"ID\"", {data});
}

// With rows 4 and 9 on one date, row 4 gives the number and circuit. A row with a Null date equals
// nothing in the subquery and yields no grand prix.
QList<GranPremio> Sessione::gran_premi() {
    if (!aperta()) return {};
    return sul_database(testo_lettura, [&] {
        QList<GranPremio> gp;
        // The first row of each date (lowest ID) names its grand prix.
        const auto righe = db().select(
            "SELECT a.\"data\", a.\"gpn\", a.\"circuito\" FROM \"archivio\" a WHERE a.\"ID\" = "
            "(SELECT min(b.\"ID\") FROM \"archivio\" b WHERE b.\"data\" = a.\"data\") ORDER BY a.\"data\"");
        for (const auto& r : righe) gp << GranPremio{archivi::data_campo(r.value(0)), testo_campo(r.value(1)), testo_campo(r.value(2))};
        return gp;
    });
}

RigaGp Sessione::riga(qlonglong id) {
    const auto r = leggi("WHERE \"ID\" = ?", {id});
    return r.isEmpty() ? RigaGp{} : r.first();
}

// Positions are left out of the test because a Null pos_p is a normal state. A placeholder still
// waiting to be filled has no gpn, so running this removes it.
int Sessione::controllo_integrita() {
    return togli_righe(QStringLiteral("archivio"),
                       QStringLiteral("\"gpn\" IS NULL OR \"data\" IS NULL OR \"circuito\" IS NULL OR \"pilota\" IS NULL OR "
                                      "\"team\" IS NULL OR date(\"data\") IS NULL"),
                       QStringLiteral("Impossibile controllare la competizione"));
}

qlonglong Sessione::aggiungi_segnaposto(const QDate& oggi) {
    if (!aperta()) return 0;
    return sul_database(QStringLiteral("Impossibile salvare la riga"), [&] {
        db().exec("INSERT INTO \"archivio\" (\"data\") VALUES (?)", {oggi});
        return db().lastInsertRowId();
    });
}

bool Sessione::elimina_riga(qlonglong id) {
    if (!aperta() || id <= 0) return false;
    return sul_database(QStringLiteral("Impossibile eliminare la riga"), [&] {
        db().exec("DELETE FROM \"archivio\" WHERE \"ID\" = ?", {id});
        return db().changes() > 0;
    });
}

// The caller's row is changed along the way: its texts come back trimmed, and folded too once past
// the completeness test, even if the row is then refused as a duplicate.
Sessione::Esito Sessione::salva_riga(RigaGp& r) {
    if (!aperta()) return Esito::scomparsa;
    for (QString* t : {&r.gpn, &r.circuito, &r.pilota, &r.team, &r.pos_p, &r.pos_a}) *t = t->trimmed();
    if (!r.data.isValid() || r.gpn.isEmpty() || r.circuito.isEmpty() || r.pilota.isEmpty() || r.team.isEmpty())
        return Esito::incompleta;
    // Folding comes before the transaction so that the duplicate test, the row and the name lists
    // all work on the same spelling.
    for (QString* t : {&r.circuito, &r.pilota, &r.team}) *t = campionato::nome_archiviabile(*t);
    return sul_database(QStringLiteral("Impossibile salvare la riga"), [&] {
        db::Transaction t(db());
        // The ID test keeps a row from clashing with itself: saving row 7 again with its own date
        // and driver is no duplicate.
        if (db().scalar("SELECT 1 FROM \"archivio\" WHERE \"data\" = ? AND \"pilota\" = ? AND \"ID\" <> ?",
                        {r.data, r.pilota, r.id})
                .isValid())
            return Esito::duplicata;
        // A null text goes in as SQL Null, while an empty one that is not null is stored as an
        // empty text.
        const QVariantList valori{r.gpn,  r.data, r.circuito, r.pilota, r.team,
                                  r.pos_p.isNull() ? QVariant() : QVariant(r.pos_p),
                                  r.pos_a.isNull() ? QVariant() : QVariant(r.pos_a)};
        if (r.id > 0) {
            db().exec("UPDATE \"archivio\" SET \"gpn\" = ?, \"data\" = ?, \"circuito\" = ?, \"pilota\" = ?, "
                      "\"team\" = ?, \"pos_p\" = ?, \"pos_a\" = ? WHERE \"ID\" = ?",
                      valori + QVariantList{r.id});
            // Must be read right after the UPDATE, before another statement resets the count.
            // SQLite counts matched rows even when their values stay the same, so zero means the
            // row is gone.
            if (db().changes() == 0) return Esito::scomparsa;
        } else {
            db().exec("INSERT INTO \"archivio\" (\"gpn\", \"data\", \"circuito\", \"pilota\", \"team\", \"pos_p\", "
                      "\"pos_a\") VALUES (?, ?, ?, ?, ?, ?, ?)",
                      valori);
            // Has to be taken here: an insert into archivio2 below would replace the last row ID.
            r.id = db().lastInsertRowId();
        }
        const std::pair<const char*, QString> nomi[] = {
            {"piloti", r.pilota}, {"granpremi", r.circuito}, {"scuderie", r.team}};
        // Each column of archivio2 is a list of its own, so a new name takes a new row with just
        // that column filled. Column names cannot be bound, hence the quoting.
        for (const auto& [colonna, nome] : nomi) {
            const QString c = db::Database::quote(QString::fromLatin1(colonna));
            if (!db().scalar("SELECT 1 FROM \"archivio2\" WHERE " + c + " = ?", {nome}).isValid())
                db().exec("INSERT INTO \"archivio2\" (" + c + ") VALUES (?)", {nome});
        }
        t.commit();
        return Esito::salvata;
    });
}

// The code is written unchecked, so convert box texts with codice_da_casella first. False also
// means that no row has this date and driver.
bool Sessione::imposta_posizione(const QDate& data, const QString& pilota, Colonna colonna, const QString& codice) {
    if (!aperta()) return false;
    return sul_database(QStringLiteral("Impossibile salvare la riga"), [&] {
        const QString campo = colonna == Colonna::partenza ? QStringLiteral("pos_p") : QStringLiteral("pos_a");
        db().exec("UPDATE \"archivio\" SET " + db::Database::quote(campo) + " = ? WHERE \"data\" = ? AND \"pilota\" = ?",
                  {codice, data, pilota});
        return db().changes() > 0;
    });
}

QString Sessione::completa(ListaNomi lista, const QString& prefisso) {
    return completa_da(QStringLiteral("archivio2"), QString::fromLatin1(colonna_lista(lista)), prefisso);
}

Sessione::EsitoNuovoGp Sessione::nuovo_gran_premio(qlonglong segnaposto, const QString& gpn, const QDate& data,
                                                   const QString& circuito) {
    if (!aperta() || gpn.trimmed().isEmpty() || circuito.trimmed().isEmpty() || !data.isValid())
        return EsitoNuovoGp::incompleto;
    return sul_database(QStringLiteral("Impossibile salvare la riga"), [&] {
        db::Transaction t(db());
        // The placeholder goes first because its own date could be the latest: with a last race on
        // 5 May and a placeholder of 1 June, the query below would find the placeholder and no
        // drivers to copy.
        db().exec("DELETE FROM \"archivio\" WHERE \"ID\" = ?", {segnaposto});
        // Stored texts that are not dates are kept out, as one could sort above the real dates and
        // be taken for the latest.
        const QVariant ultima = db().scalar("SELECT max(\"data\") FROM \"archivio\" WHERE date(\"data\") IS NOT NULL");
        if (ultima.isValid()) {
            const auto piloti = db().select(
                "SELECT \"pilota\", \"team\" FROM \"archivio\" WHERE \"data\" = ? ORDER BY \"pilota\", \"ID\"", {ultima});
            // One shared driver is enough to refuse the whole grand prix, so giving the latest
            // date again is refused too.
            if (!piloti.isEmpty() &&
                db().scalar("SELECT 1 FROM \"archivio\" WHERE \"data\" = ? AND \"pilota\" IN (SELECT \"pilota\" FROM "
                            "\"archivio\" WHERE \"data\" = ?)",
                            {data, ultima})
                    .isValid())
                return EsitoNuovoGp::rifiutato;  // the transaction rolls back: the placeholder stays
            auto ins = db().prepare(
                "INSERT INTO \"archivio\" (\"gpn\", \"data\", \"circuito\", \"pilota\", \"team\", \"pos_a\") "
                "VALUES (?, ?, ?, ?, ?, ?)");
            for (const auto& p : piloti)
                ins.run({gpn.trimmed(), data, circuito.trimmed(), p.value(0), p.value(1),
                         QString::fromLatin1(pos_vuota)});
        }
        t.commit();
        return EsitoNuovoGp::aggiunto;
    });
}

} // namespace vm::gp
