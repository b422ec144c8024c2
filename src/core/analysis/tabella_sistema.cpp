#include "core/analysis/tabella_sistema.h"

#include "core/files/sostituzione.h"

#include <QFile>
#include <algorithm>

namespace vm::analisi {

namespace fs = std::filesystem;

ElenchiPartite elenchi_partite(const QList<PartitaAnalizzata>& partite) {
    ElenchiPartite e{{QString()}, {QString()}, {QString()}, {0}};
    for (const auto& p : partite) {
        e.serie_partita << p.serie;
        e.serie_stampa << p.serie;
        e.archivio_partita << p.archivio;
        e.giornata_partita << p.giornata;
    }
    return e;
}

void filtra_partite(QList<PartitaAnalizzata>& partite, bool solo_senza_risultato, bool solo_con_risultato) {
    if (solo_senza_risultato)
        partite.removeIf([](const PartitaAnalizzata& p) { return p.con_risultato(); });
    else if (solo_con_risultato)
        partite.removeIf([](const PartitaAnalizzata& p) { return !p.con_risultato(); });
}

QList<db::Field> campi_tabella_sistema() {
    QList<db::Field> campi;
    for (int n = 1; n <= campi_sistema; ++n) {
        QString tipo = QStringLiteral("TEXT");
        if (n >= 3 && n <= 86) tipo = QStringLiteral("REAL");
        else if (n == campo_ordine || (n >= 173 && n <= 176)) tipo = QStringLiteral("INTEGER");
        campi.append({QString::number(n), tipo});
    }
    return campi;
}

QVariant valore_percentuale(std::optional<float> percentuale) {
    if (!percentuale || *percentuale == 0) return {};
    return arrotonda_decimo(*percentuale);
}

namespace {
QVariant gol(std::optional<int> g) { return g ? QVariant(*g) : QVariant(); }
} // namespace

void TabellaSistema::scrivi(const fs::path& file, const QList<PartitaAnalizzata>& partite,
                            const std::function<void()>& creata) {
    db_.close();
    // Built beside and put in place only when complete: a failure keeps the previous table.
    fs::path nuovo = file;
    nuovo += ".nuovo";
    fs::remove(nuovo);
    try {
        // A scratch file made whole from the archives and put in place only once closed: waiting
        // for the disk at each of its commits, its header's included, buys nothing (a search
        // makes it again), and costs a user-visible part of every search.
        auto db = db::Database::create(nuovo, true);
        db.createTable(QString::fromLatin1(nome_tabella_sistema), campi_tabella_sistema());
        QStringList campi, segnaposti;
        for (int n : {1, 2}) campi << db::Database::quote(QString::number(n));
        for (int n = 3; n <= 86; ++n) campi << db::Database::quote(QString::number(n));
        for (int n : {171, 173, 174, 175, 176}) campi << db::Database::quote(QString::number(n));
        for (qsizetype i = 0; i < campi.size(); ++i) segnaposti << QStringLiteral("?");
        auto st = db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(db::Database::quote(QString::fromLatin1(nome_tabella_sistema)),
                                      campi.join(','), segnaposti.join(',')));
        if (creata) creata();
        db::Transaction t(db);
        int ordine = 0;
        for (const auto& p : partite) {
            QVariantList valori{p.casa, p.fuori};
            for (int n = 3; n <= 86; ++n) valori << (n <= 65 ? valore_percentuale(p.percentuali[n]) : QVariant());
            valori << ++ordine << gol(p.gol_casa) << gol(p.gol_fuori) << gol(p.gol_casa_pt) << gol(p.gol_fuori_pt);
            st.run(valori);
        }
        st = {};
        t.commit();
        db.close();
        // The previous table is freed off this thread: the search waits for no disk.
        file::sostituisci(nuovo, file);
    } catch (...) {
        std::error_code ec;
        fs::remove(nuovo, ec);
        throw;
    }
    // Kept open as scratch too: the picks the betting window stores in it are commits that
    // would otherwise each force the journal, the folder and the file.
    db_ = db::Database::openScratch(file);
}

} // namespace vm::analisi
