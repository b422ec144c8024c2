#pragma once
// A system table ("tmp") written through the database layer for the tests: one record per match,
// order numbers 1..N in list order, any field left out stored Null.
#include "core/analysis/tabella_sistema.h"
#include "core/db/database.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <filesystem>
#include <optional>

namespace prova {

struct PartitaSistema {
    QVariant casa = QStringLiteral("Casa"), fuori = QStringLiteral("Fuori");  // Null: QVariant()
    QMap<int, double> percentuali;  // by event code
    QMap<int, QString> quote;       // by event code
    QVariant codice;                // field "172"
    QVariant gol_casa, gol_fuori, gol_casa_pt, gol_fuori_pt;
};

inline void scrivi_tabella_sistema(vm::db::Database& db, const QList<PartitaSistema>& partite) {
    const QString tabella = QString::fromLatin1(vm::analisi::nome_tabella_sistema);
    db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(vm::db::Database::quote(tabella)));
    db.createTable(tabella, vm::analisi::campi_tabella_sistema());
    QStringList segnaposti;
    for (int n = 1; n <= vm::analisi::campi_sistema; ++n) segnaposti << QStringLiteral("?");
    vm::db::Transaction t(db);
    int ordine = 0;
    for (const auto& p : partite) {
        QVariantList v;
        v << p.casa << p.fuori;
        for (int n = 3; n <= 86; ++n) v << (p.percentuali.contains(n) ? QVariant(p.percentuali[n]) : QVariant());
        for (int n = 87; n <= 170; ++n) v << (p.quote.contains(n - 84) ? QVariant(p.quote[n - 84]) : QVariant());
        v << ++ordine << p.codice << p.gol_casa << p.gol_fuori << p.gol_casa_pt << p.gol_fuori_pt << QVariant();
        db.exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(vm::db::Database::quote(tabella), segnaposti.join(',')),
                v);
    }
    t.commit();
}

} // namespace prova
