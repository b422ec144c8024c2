#pragma once
// Grand-prix archives for the benchmarks, made by the engine's own creator in a scratch folder;
// their rows are written straight into the table in one transaction, since what is measured is
// reading them, not the session's checks.
#include "core/archives/grandprix/archivio_gp.h"
#include "core/db/database.h"
#include "core/programma/stato.h"

#include <QDate>
#include <QTemporaryDir>
#include <QVariantList>

#include <filesystem>

// The program's folders in `dir`; returns the archives folder, made.
inline std::filesystem::path cartella_archivi_bench(const QTemporaryDir& dir) {
    vm::programma::imposta_cartelle(dir.path());
    const std::filesystem::path c(vm::programma::stato().percorso_archivi.toStdString());
    std::filesystem::create_directories(c);
    return c;
}

// A new "Formula 1" 2010 archive in `cartella`; `righe` is called with a function that writes one
// row {gpn, date, circuit, driver, team, pos_p, pos_a}. Returns the archive's name.
template <class Righe> QString archivio_gp_bench(const std::filesystem::path& cartella, Righe righe) {
    const QString nome = vm::gp::crea_archivio(cartella, "Formula 1", "2010", false);
    auto db = vm::db::Database::open(cartella / nome.toStdString());
    vm::db::Transaction t(db);
    auto ins = db.prepare("INSERT INTO archivio (gpn, data, circuito, pilota, team, pos_p, pos_a) VALUES (?, ?, ?, ?, ?, ?, ?)");
    righe([&ins](const QVariantList& riga) { ins.run(riga); });
    t.commit();
    return nome;
}

// One race at Monza on `data` of 22 drivers "Pilota 0".."Pilota 21" (two a team), started in
// that order; the first 18 arrive in that order, the last four are not classified.
inline QString gara_monza_bench(const std::filesystem::path& cartella, const QDate& data) {
    return archivio_gp_bench(cartella, [&](const auto& riga) {
        for (int p = 0; p < 22; ++p)
            riga({"6", data.toString(Qt::ISODate), "Monza", QStringLiteral("Pilota %1").arg(p), QStringLiteral("Team %1").arg(p / 2),
                  QString::number(p + 1), QString::number(p < 18 ? p + 1 : 100)});
    });
}
