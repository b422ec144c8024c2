// A program stopped in the middle of its work (killed, a power cut) must never cost a season: the
// next start puts the archive back, lists it, and leaves no scratch file behind.
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/compattazione.h"
#include "core/archives/championship/elenco.h"
#include "core/archives/championship/giornata.h"
#include "core/archives/recupero.h"
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "core/shell/avvio.h"
#include "support/figlio.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace vm;
namespace fs = std::filesystem;

namespace {

constexpr int kSquadre = 20;

// Two complete versions of match day 1: every team and every goal differs between them.
campionato::GiornataTesti versione(int v) {
    campionato::GiornataTesti g;
    for (int i = 1; i <= kSquadre; ++i) g.squadre[i] = QStringLiteral("Squadra%1%2").arg(v ? "B" : "A").arg(i);
    for (int m = 1; m <= kSquadre / 2; ++m) {
        g.golcasa[m] = QString::number(v);
        g.golfuori[m] = QString::number(v + 1);
        g.golcasa[m + 15] = QString::number(v + 2);
        g.golfuori[m + 15] = QString::number(v + 3);
    }
    campionato::capitalizza_squadre(g, kSquadre);  // as a save stores them
    return g;
}

bool stessa_giornata(const campionato::GiornataTesti& a, const campionato::GiornataTesti& b) {
    for (int i = 1; i <= kSquadre; ++i)
        if (a.squadre[i] != b.squadre[i]) return false;
    for (int m = 1; m <= kSquadre / 2; ++m)
        if (a.golcasa[m] != b.golcasa[m] || a.golfuori[m] != b.golfuori[m] || a.golcasa[m + 15] != b.golcasa[m + 15] ||
            a.golfuori[m + 15] != b.golfuori[m + 15])
            return false;
    return true;
}

class Recupero : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        programma::imposta_cartelle(dir.path());
        ASSERT_TRUE(QDir().mkpath(programma::stato().percorso_archivi));
    }
    fs::path archivi() const { return fs::path(programma::stato().percorso_archivi.toStdString()); }
    fs::path file(const QString& nome) const { return archivi() / nome.toStdString(); }

    QString stagione(const QString& serie, const QString& anni) const {
        return campionato::crea_archivio(archivi(), {serie, anni, kSquadre, 38});
    }
    void salva(const QString& nome, int v) const {
        auto db = db::Database::open(file(nome));
        auto g = versione(v);
        ASSERT_EQ(campionato::salva_giornata(db, 1, kSquadre, g, "A").tipo, campionato::EsitoSalvataggio::Salvata);
    }
    // The season as the next start finds it: listed, whole, and holding one version of match day 1.
    void controlla_dopo_avvio(const QString& nome, const QString& serie, const QString& anni) {
        const auto esito = shell::avvio_archivi();
        EXPECT_TRUE(esito.da_segnalare().isEmpty()) << esito.da_segnalare().join(' ').toStdString();
        const auto riga = campionato::cerca_riga(archivi() / campionato::nome_list_dat, serie, anni);
        ASSERT_TRUE(riga.has_value()) << "season missing from list.dat";
        EXPECT_EQ(riga->file, nome);
        EXPECT_TRUE(campionato::cerca_riga(archivi() / campionato::nome_list_day, serie, anni).has_value());
        auto db = db::Database::open(file(nome), true);
        EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), "ok");
        const auto g = campionato::carica_giornata(db, 1, kSquadre);
        ASSERT_TRUE(g.has_value());
        EXPECT_TRUE(stessa_giornata(*g, versione(0)) || stessa_giornata(*g, versione(1))) << "a mixture of two saves";
        EXPECT_EQ(db.scalar("SELECT count(*) FROM \"calendario\"").toInt(), 38);
        const auto resti = QDir(programma::stato().percorso_archivi).entryList({"dbtmp*", "*-journal"}, QDir::Files);
        EXPECT_TRUE(resti.isEmpty());
    }

    QTemporaryDir dir;
};

} // namespace

// A save cut while its changes were half in the archive leaves a live journal: read-only, the
// archive cannot be read at all. The start puts it back as it was before that save and lists it.
TEST_F(Recupero, ASaveCutHalfWayIsUndoneAtTheNextStart) {
    const QString nome = stagione("A", "2024/2025");
    salva(nome, 0);
    Figlio figlio([&](int) {
        auto db = db::Database::open(file(nome));
        db.exec("PRAGMA cache_size=1");  // the changes reach the archive before the commit
        db.begin();
        db.exec("UPDATE \"calendario\" SET \"c2\" = 'Cambiata' || \"ID\", \"c3\" = randomblob(3000)");
        ::raise(SIGKILL);
    });
    ASSERT_TRUE(figlio.attendi_fine());
    ASSERT_TRUE(fs::exists(file(nome + "-journal")));
    EXPECT_THROW(db::Database::open(file(nome), true), db::Error);  // what the list rebuild met

    controlla_dopo_avvio(nome, "A", "2024/2025");
    auto db = db::Database::open(file(nome), true);
    EXPECT_TRUE(stessa_giornata(*campionato::carica_giornata(db, 1, kSquadre), versione(0)));
}

// Killed at twenty different moments of a run of match-day saves: every start lists the season
// with the old or the new match day, whole.
TEST_F(Recupero, KilledDuringMatchDaySavesTheSeasonStaysWholeAndListed) {
    const QString nome = stagione("A", "2024/2025");
    salva(nome, 0);
    std::mt19937 caso(20250517);
    for (int volta = 0; volta < 20; ++volta) {
        SCOPED_TRACE(volta);
        Figlio figlio([&](int giro) {
            auto db = db::Database::open(file(nome));
            auto g = versione(giro % 2);
            campionato::salva_giornata(db, 1, kSquadre, g, "A");
        });
        ASSERT_TRUE(figlio.uccidi_dopo(1 + volta % 3, int(caso() % 3000)));
        controlla_dopo_avvio(nome, "A", "2024/2025");
    }
}

// Killed in the middle of compactions: the archive holds its own season, old or compacted, and the
// next start leaves no scratch file.
TEST_F(Recupero, KilledDuringACompactionTheArchiveKeepsItsSeason) {
    const QString nome = stagione("A", "2024/2025");
    stagione("B", "2024/2025");
    salva(nome, 1);
    std::mt19937 caso(7);
    for (int volta = 0; volta < 20; ++volta) {
        SCOPED_TRACE(volta);
        Figlio figlio([&](int) { campionato::compatta_archivio(archivi(), nome); });
        ASSERT_TRUE(figlio.uccidi_dopo(volta % 2, int(caso() % 4000)));
        controlla_dopo_avvio(nome, "A", "2024/2025");
        auto db = db::Database::open(file(nome), true);
        EXPECT_TRUE(stessa_giornata(*campionato::carica_giornata(db, 1, kSquadre), versione(1)));
        EXPECT_EQ(db.select("SELECT * FROM \"desc\"").value(0), db::Row({"A", "2024/2025", "20"}));
    }
}

// Two compactions of two archives of one folder at once never put one season into the other.
TEST_F(Recupero, TwoCompactionsAtOnceKeepEachSeasonInItsArchive) {
    const QString primo = stagione("A", "2023/2024");
    const QString secondo = stagione("B", "2024/2025");
    salva(primo, 0);
    salva(secondo, 1);
    const auto compatta = [&](const QString& nome) {
        for (int i = 0; i < 15; ++i) campionato::compatta_archivio(archivi(), nome);
    };
    std::thread a(compatta, primo), b(compatta, secondo);
    a.join();
    b.join();
    const struct { QString nome; db::Row desc; int versione; } attesi[] = {
        {primo, {"A", "2023/2024", "20"}, 0}, {secondo, {"B", "2024/2025", "20"}, 1}};
    for (const auto& c : attesi) {
        auto db = db::Database::open(file(c.nome), true);
        EXPECT_EQ(db.select("SELECT * FROM \"desc\"").value(0), c.desc) << c.nome.toStdString();
        EXPECT_TRUE(stessa_giornata(*campionato::carica_giornata(db, 1, kSquadre), versione(c.versione)));
    }
    EXPECT_TRUE(QDir(programma::stato().percorso_archivi).entryList({"dbtmp*"}, QDir::Files).isEmpty());
}

// What the start cannot put back it names, and leaves exactly as it is; scratch files of cut
// compactions and journals without their archive go.
TEST_F(Recupero, WhatCannotBePutBackIsNamedAndLeftAlone) {
    const QString nome = stagione("A", "2024/2025");
    Figlio figlio([&](int) {
        auto db = db::Database::open(file(nome));
        db.exec("PRAGMA cache_size=1");
        db.begin();
        db.exec("UPDATE \"calendario\" SET \"c3\" = randomblob(3000)");
        ::raise(SIGKILL);
    });
    ASSERT_TRUE(figlio.attendi_fine());
    for (const char* danneggiato : {"ca0050.mdb", "ca0050.mdb-journal"}) {  // no database, with a journal
        QFile f(programma::stato().percorso_archivi + danneggiato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'z'));
    }
    for (const char* scarto : {"dbtmp.mdb", "dbtmpA1b2C3.mdb", "dbtmpA1b2C3.mdb-journal", "dbtmp2.mdb", "ca0099.mdb-journal"}) {
        QFile f(programma::stato().percorso_archivi + scarto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // A folder that cannot be written: the journal cannot be played back.
    fs::permissions(archivi(), fs::perms::owner_write, fs::perm_options::remove);
    fs::permissions(file(nome), fs::perms::owner_write, fs::perm_options::remove);
    const bool radice = ::geteuid() == 0;  // root writes anyway
    const auto esito = archivi::recupera_archivi(archivi());
    fs::permissions(archivi(), fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(file(nome), fs::perms::owner_write, fs::perm_options::add);
    if (!radice) {
        EXPECT_EQ(esito.non_recuperati, QStringList({nome, "ca0050.mdb"}));
        EXPECT_TRUE(fs::exists(file(nome + "-journal")));  // kept: it is what can still put the archive back
    }

    EXPECT_TRUE(esito.non_recuperati.contains("ca0050.mdb"));
    EXPECT_TRUE(archivi::recupera_archivi(archivi()).non_recuperati.isEmpty());  // every journal dealt with
    const auto avvio = shell::avvio_archivi();
    EXPECT_EQ(avvio.da_segnalare(), QStringList{"ca0050.mdb"});  // named once, though both steps met it
    // The scratch files and the journal without its archive are gone; the damaged file is as it was.
    // (Its journal, holding no valid header, the database engine itself drops.)
    EXPECT_EQ(QDir(programma::stato().percorso_archivi).entryList({"*.mdb*"}, QDir::Files), QStringList({nome, "ca0050.mdb"}));
    QFile danneggiato(programma::stato().percorso_archivi + "ca0050.mdb");
    ASSERT_TRUE(danneggiato.open(QIODevice::ReadOnly));
    EXPECT_EQ(danneggiato.readAll(), QByteArray(4096, 'z'));
    auto db = db::Database::open(file(nome), true);
    EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), "ok");
}
