#pragma once
// Small archives for the analysis tests, made through the database layer: a championship season
// laid out as the archive window makes it and a cup archive with its table archivio.
#include "core/archives/championship/archivio.h"
#include "core/db/database.h"

#include <QDate>
#include <QFile>
#include <QVariant>
#include <filesystem>

namespace prova {

// One match of a championship match day: teams, final goals, half-time goals (an invalid
// QVariant stores Null) and its date.
struct Incontro {
    QString casa, fuori;
    QVariant gh, ga, hh, ha;
    QDate data;
};

inline std::filesystem::path in(const QString& cartella, const QString& nome) {
    return std::filesystem::path(QFile::encodeName(cartella + "/" + nome).toStdString());
}

// A season of `squadre` teams: calendario c1..c(3n+1) and d1..d(n/2); one row per match day,
// giornate[d-1] holding the matches of match day d (row c1 = d).
inline void crea_campionato(const std::filesystem::path& file, const QString& serie, const QString& stagione,
                            int squadre, const QList<QList<Incontro>>& giornate) {
    auto db = vm::db::Database::create(file);
    vm::campionato::crea_tabelle(db, 3 * squadre + 1, squadre / 2);
    db.exec("INSERT INTO \"desc\" (serie, stagione, squadre) VALUES (?, ?, ?)", {serie, stagione, QString::number(squadre)});
    vm::db::Transaction t(db);
    for (int g = 0; g < giornate.size(); ++g) {
        QStringList campi{"c1"};
        QVariantList valori{QString::number(g + 1)};
        for (int m = 1; m <= giornate[g].size(); ++m) {
            const auto& i = giornate[g][m - 1];
            using namespace vm::campionato;
            for (auto [c, v] : {std::pair{col_casa(m), QVariant(i.casa)}, {col_fuori(m), QVariant(i.fuori)},
                                {col_finale_casa(m), i.gh}, {col_finale_fuori(m), i.ga},
                                {col_primo_casa(m), i.hh}, {col_primo_fuori(m), i.ha}}) {
                campi << nome_c(c);
                valori << v;
            }
            campi << nome_d(m);
            valori << (i.data.isValid() ? QVariant(i.data) : QVariant());
        }
        QStringList segnaposti;
        for (qsizetype k = 0; k < campi.size(); ++k) segnaposti << "?";
        QStringList quotati;
        for (const auto& c : campi) quotati << vm::db::Database::quote(c);
        db.exec("INSERT INTO \"calendario\" (" + quotati.join(",") + ") VALUES (" + segnaposti.join(",") + ")", valori);
    }
    t.commit();
}

// One match of a cup archive.
struct IncontroCoppa {
    QDate data;
    QString a, b;
    QVariant risA, risB, risA1, risB1;
    bool analizza = false;
};

// A cup archive as the cup archive window makes it: table archivio (ID, data, squadraA,
// squadraB, risA1, risB1, risA, risB, risAs, risBs, risAr, risBr, fase, gruppo, analizza) with
// its unique index datapart.
inline void crea_coppa(const std::filesystem::path& file, const QList<IncontroCoppa>& partite) {
    auto db = vm::db::Database::create(file);
    db.createTable("archivio", {{"ID", "INTEGER PRIMARY KEY AUTOINCREMENT"}, {"data"}, {"squadraA"}, {"squadraB"},
                                {"risA1"}, {"risB1"}, {"risA"}, {"risB"}, {"risAs"}, {"risBs"}, {"risAr"},
                                {"risBr"}, {"fase"}, {"gruppo"}, {"analizza", "INTEGER"}});
    db.createIndex("archivio", "datapart", {"data", "squadraA", "squadraB"}, true);
    vm::db::Transaction t(db);
    for (const auto& p : partite)
        db.exec("INSERT INTO archivio (data, squadraA, squadraB, risA, risB, risA1, risB1, analizza) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {p.data.isValid() ? QVariant(p.data) : QVariant(), p.a, p.b, p.risA, p.risB, p.risA1, p.risB1,
                 p.analizza});
    t.commit();
}

} // namespace prova

#include "core/archives/liste.h"
#include "core/programma/stato.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace prova {

// The season archives of the program folder copied into `dir`, made the program's folder, with
// the list files built as the program builds them at start (never written into the program
// folder itself). `modelli` names the archives taken: the championship seasons unless told
// (cl*.mdb the cups, f1*.mdb the grands prix). Fails the test when there is nothing to copy.
inline void copia_archivi_del_programma(const QTemporaryDir& dir, std::filesystem::path& cartella,
                                        const QStringList& modelli = {QStringLiteral("ca*.mdb")}) {
    const QString origine = QStringLiteral(VELMAR_PROGRAM_DIR "/archivi");
    const QStringList campioni = QDir(origine).entryList(modelli, QDir::Files);
    ASSERT_FALSE(campioni.isEmpty());
    vm::programma::imposta_cartelle(dir.path());
    const QString archivi = vm::programma::stato().percorso_archivi;
    ASSERT_TRUE(QDir().mkpath(archivi));
    for (const QString& f : campioni) ASSERT_TRUE(QFile::copy(origine + "/" + f, archivi + f));
    ASSERT_TRUE(vm::archivi::crea_liste());
    ASSERT_TRUE(vm::archivi::ordina_liste());
    cartella = std::filesystem::path(QFile::encodeName(archivi).toStdString());
}

} // namespace prova
