#include "core/archives/cups/sessione.h"

#include "core/db/database.h"
#include "core/text/formats.h"

namespace fs = std::filesystem;

namespace vm::coppa {

using campionato::sul_database;

namespace {

constexpr const char* campi[] = {"ID",    "data",  "squadraA", "squadraB", "risA1", "risB1", "risA",    "risB",
                                 "risAs", "risBs", "risAr",    "risBr",    "fase",  "gruppo", "analizza"};

const QString elenco_campi = QStringLiteral(
    "\"ID\", \"data\", \"squadraA\", \"squadraB\", \"risA1\", \"risB1\", \"risA\", \"risB\", \"risAs\", "
    "\"risBs\", \"risAr\", \"risBr\", \"fase\", \"gruppo\"");

QDate leggi_data(const QVariant& v) {
    if (!v.isValid()) return {};
    const QString t = v.toString().trimmed();
    QDate d = fmt::fromIso(t.left(10));
    return d.isValid() ? d : fmt::parseDate(t);
}

QList<PartitaCoppa> leggi(db::Database& db, const QString& sql, const QVariantList& parametri) {
    QList<PartitaCoppa> partite;
    auto st = db.prepare(sql);
    st.bindAll(parametri);
    while (st.step()) {
        PartitaCoppa p;
        p.id = st.value(0).toLongLong();
        p.data = leggi_data(st.value(1));
        for (int k = 2; k < campi_mostrati; ++k) {
            const QVariant v = st.value(k);
            p.testo[k] = v.isValid() ? v.toString() : QString();
        }
        partite << p;
    }
    return partite;
}

QVariant valore(const QString& t) {
    const QString s = t.trimmed();
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// A LIKE pattern matching texts that begin with `t` literally.
QString prefisso_like(const QString& t) {
    QString s;
    for (QChar c : t) {
        if (c == '\\' || c == '%' || c == '_') s += '\\';
        s += c;
    }
    return s + '%';
}

} // namespace

const char* nome_campo(int k) { return k >= 0 && k <= 14 ? campi[k] : ""; }

Sessione::Sessione() = default;
Sessione::~Sessione() = default;

void Sessione::apri(const fs::path& cartella, const QString& nome) {
    chiudi();
    const fs::path file = percorso_coppa(cartella, nome);
    auto db = std::make_unique<db::Database>();
    sul_database(QStringLiteral("Impossibile aprire la competizione"), [&] {
        *db = db::Database::open(file);
        if (!db->hasTable("archivio") || !db->hasTable("archivio2")) throw db::Error("not a cup archive");
        if (db->hasTable("desc")) {
            const auto r = db->select("SELECT \"serie\", \"stagione\", \"squadre\" FROM \"desc\" LIMIT 1");
            if (!r.isEmpty()) {
                serie_ = r[0].value(0).toString();
                stagione_ = r[0].value(1).toString();
                squadre_ = r[0].value(2).toString();
            }
        }
        return 0;
    });
    db_ = std::move(db);
    cartella_ = cartella;
    file_ = nome;
}

void Sessione::chiudi() {
    db_.reset();
    cartella_.clear();
    file_.clear();
    serie_.clear();
    stagione_.clear();
    squadre_.clear();
}

bool Sessione::aperta() const { return db_ != nullptr; }
QString Sessione::file() const { return file_; }
fs::path Sessione::cartella() const { return cartella_; }
int Sessione::squadre() const { return squadre_.trimmed().toInt(); }

db::Database& Sessione::db() { return *db_; }

QList<PartitaCoppa> Sessione::partite() {
    if (!aperta()) return {};
    return sul_database(QStringLiteral("Impossibile leggere la competizione"), [&] {
        return leggi(db(), "SELECT " + elenco_campi + " FROM \"archivio\" ORDER BY \"data\", \"ID\"", {});
    });
}

QList<PartitaCoppa> Sessione::partite_squadra(const QString& squadra, Lato lato) {
    if (!aperta() || squadra.isEmpty()) return {};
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
    if (!p.data.isValid() || p.squadra_a().isEmpty() || p.squadra_b().isEmpty()) return Esito::incompleta;
    for (int k : {2, 3}) p.testo[k] = campionato::nome_archiviabile(p.testo[k]);
    return sul_database(QStringLiteral("Impossibile salvare la partita"), [&] {
        db::Transaction t(db());
        const QVariant altra = db().scalar(
            "SELECT \"ID\" FROM \"archivio\" WHERE \"data\" = ? AND \"squadraA\" = ? COLLATE NOCASE AND "
            "\"squadraB\" = ? COLLATE NOCASE AND \"ID\" <> ?",
            {p.data, p.squadra_a(), p.squadra_b(), p.id});
        if (altra.isValid()) return Esito::duplicata;
        QVariantList valori{p.data};
        for (int k = 2; k < campi_mostrati; ++k) valori << valore(p.testo[k]);
        if (p.id > 0) {
            QString set;
            for (int k = 1; k < campi_mostrati; ++k)
                set += (k > 1 ? ", " : "") + db::Database::quote(QString::fromLatin1(campi[k])) + " = ?";
            db().exec("UPDATE \"archivio\" SET " + set + " WHERE \"ID\" = ?", valori + QVariantList{p.id});
            if (db().changes() == 0) return Esito::scomparsa;
        } else {
            QString nomi, segni;
            for (int k = 1; k < campi_mostrati; ++k) {
                nomi += (k > 1 ? ", " : "") + db::Database::quote(QString::fromLatin1(campi[k]));
                segni += k > 1 ? ", ?" : "?";
            }
            db().exec("INSERT INTO \"archivio\" (" + nomi + ", \"analizza\") VALUES (" + segni + ", 0)", valori);
            p.id = db().lastInsertRowId();
        }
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
    if (!aperta() || prefisso.isEmpty()) return {};
    return sul_database(QStringLiteral("Impossibile leggere la competizione"), [&] {
        return db()
            .scalar("SELECT \"squadra\" FROM \"archivio2\" WHERE \"squadra\" LIKE ? ESCAPE '\\' "
                    "ORDER BY \"squadra\" COLLATE NOCASE LIMIT 1",
                    {prefisso_like(prefisso)})
            .toString();
    });
}

void Sessione::compatta() {
    const fs::path cartella = cartella_;
    const QString nome = file_;
    chiudi();
    try {
        compatta_coppa(cartella, nome);
    } catch (const ErroreArchivio&) {
        apri(cartella, nome);
        throw;
    }
    apri(cartella, nome);
}

} // namespace vm::coppa
