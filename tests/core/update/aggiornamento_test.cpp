/*
 * Builds update packages in memory, hands them to the updater and reads the archives back to see
 * what changed. Blocks taken from sample archives or written by hand form a DatiAggiornamento,
 * which scrivi_dati turns into text and scrivi_pacchetto into a package; ricevi_pacchetto checks
 * it and lands it in the archive folder, and applica_aggiornamento writes its blocks into the
 * databases. Receiving has to come before applying where the landing files are under test, though
 * several tests apply hand-made data directly. Refusals are judged by comparing snapshots of the
 * folder taken before and after.
 */
#include "core/update/aggiornamento.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/grandprix/archivio_gp.h"
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "support/aggiornamento_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace vm::aggiornamento;
namespace fs = std::filesystem;

namespace {

// GoogleTest makes a new fixture object for each test, so changes to the sample archives and to
// opzioni do not carry over to the next one.
class Aggiornamento : public prova_agg::CartellaCampione {
protected:

    // The database is opened for this one query and closed on return, so the rows are those stored
    // on disk and no handle stays open while an update runs.
    QList<vm::db::Row> righe(const QString& nome, const QString& sql) {
        auto db = vm::db::Database::open(cartella / nome.toStdString(), true);
        return db.select(sql);
    }

    // The marker text keeps an absent file apart from an empty one in a failed comparison. The
    // name is joined directly to archivi, which therefore has to end in a separator.
    QByteArray leggi(const QString& nome) const {
        QFile f(archivi + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // A package of the four sample seasons as they are.
    DatiAggiornamento quattro() {
        // The third value is the number of blocks and is not derived from the list, so it must be
        // kept equal to the number of names below.
        DatiAggiornamento d{"Velmora", {}, 4, "15/03/2012", {}};
        for (const char* n : {"ca0001.mdb", "ca0002.mdb", "ca0003.mdb", "ca0004.mdb"}) d.blocchi << blocco_da_archivio(cartella, n);
        return d;
    }

    // The progress callback one test stores here refers to a local list of that test, so it must
    // not be called after the test body ends.
    Opzioni opzioni;
};

TEST_F(Aggiornamento, ANewCupArchiveIsMadeByTheCupCreatorWithNoTeams) {
    // The "12" given here as the team count does not reach the description of a cup: the squadre
    // column is expected to be null below.
    BloccoArchivio coppa{"cl0009.mdb", 15, "Coppa Italia", "2011/2012", "12",
                         {prova_agg::riga_coppa(1, "14/03/2012", "Real Club", "Inter", "Falso")}};
    DatiAggiornamento d{"Velmora", "Coppa", 1, "15/03/2012", {coppa}};
    // No signature and an empty key: the package is taken unsigned.
    applica_aggiornamento(ricevi_pacchetto(scrivi_pacchetto(scrivi_dati(d)), std::nullopt, {}), opzioni);
    // Dates travel as day/month/year and are stored as year-month-day, so 14/03/2012 is read back
    // as 2012-03-14.
    EXPECT_EQ(righe("cl0009.mdb", R"(SELECT "data", "squadraA", "squadraB" FROM "archivio")"),
              (QList<vm::db::Row>{{"2012-03-14", "Real Club", "Inter"}}));
    EXPECT_EQ(righe("cl0009.mdb", R"(SELECT "serie", "stagione", "squadre" FROM "desc")"),
              (QList<vm::db::Row>{{"Coppa Italia", "2011/2012", QVariant()}}));
    EXPECT_EQ(righe("cl0009.mdb", R"(SELECT count(*) FROM "archivio2")"), (QList<vm::db::Row>{{0}}));
}

// One package mixes five cases: an existing season, a new one, one that lacks date columns, an
// existing cup and a new grand prix.
TEST_F(Aggiornamento, AppliesThePackageRowsAndKeepsEverythingElse) {
    // A season ending in c61 without date columns, and a cup with a team in its name list.
    vm::campionato::crea_archivio_forma(cartella, "ca0950.mdb", {61, 0, 38}, "A", "2011/2012", "20");
    prova_agg::crea_coppa(cartella, "cl0001.mdb", "Champions", "2010/2011", "");
    const auto squadre_prima = righe("ca0001.mdb", R"(SELECT * FROM "squadre")");

    BloccoArchivio ca1 = blocco_da_archivio(cartella, "ca0001.mdb");
    const BloccoArchivio ca1_prima = ca1;
    // A row of the block is a match day, and piece n belongs to field n - 1, with ID as field 0
    // and c1 as field 1. Piece 5 is thus field 4, c4.
    ca1.righe.imposta(0, 5, "7");  // c4 of match 1 of match day 1
    ca1.righe.imposta(3, 6, "9");  // c5 of match 1 of match day 4
    // Four fields: ID, c1, c2 and c3. The second row stops after c1, so its c2 and c3 are expected
    // to be null.
    BloccoArchivio nuovo{"ca0900.mdb", 4, "A", "2030/2031", "20", {{"x", "1", "1", "Casa Fc"}, {"y", "2", "2"}}};
    // One leading piece and 63 fields (ID, c1 to c61, d1) make 64 pieces; those not set below stay
    // empty.
    QStringList con_data(63 + 1);
    con_data[0] = "z";
    con_data[1] = "1";
    con_data[2] = "1";
    con_data[62 + 1] = "15/03/2012";  // d1 follows c61
    BloccoArchivio senza_date{"ca0950.mdb", 63, "A", "2011/2012", "20", {con_data}};
    BloccoArchivio coppa{"cl0001.mdb", 15, "Champions", "2011/2012", "", {prova_agg::riga_coppa(1, "14/03/2012", "Real Club", "Inter", "Vero")}};
    BloccoArchivio gp{"f10001.mdb", 9, "F1", "2012", " ", {{"a", "1", "Australia", "18/03/2012", "Melbourne", "Pilota Uno", "Team", "1", "1", "Falso"}}};
    // The message starts with a line break, which the result is expected to have dropped.
    DatiAggiornamento d{"Velmora", "\r\nCiao a tutti", 5, "15/03/2012", {ca1, nuovo, senza_date, coppa, gp}};
    // The data as the program receives it.
    const QByteArray pacchetto = scrivi_pacchetto(scrivi_dati(d));
    // Taken before the package is received, so the landing files are not part of it.
    const auto prima = prova_agg::istantanea(archivi);
    const DatiAggiornamento ricevuti = ricevi_pacchetto(pacchetto, std::nullopt, {});
    EXPECT_EQ(leggi(nome_pacchetto), pacchetto);
    EXPECT_FALSE(QFile::exists(archivi + nome_download));

    QList<int> avanzamento;
    // Both numbers are packed into one: block 2 of 5 gives 2 * 10 + 5 = 25. This stays readable
    // while the total is below 10.
    opzioni.avanzamento = [&](int fatti, int totale) { avanzamento << fatti * 10 + totale; };
    const EsitoAggiornamento e = applica_aggiornamento(ricevuti, opzioni);
    // One call for each block, counted from 1, with no call for zero blocks done.
    EXPECT_EQ(avanzamento, (QList<int>{15, 25, 35, 45, 55}));
    EXPECT_EQ(e.messaggio, "Ciao a tutti");
    EXPECT_TRUE(e.avvisi.isEmpty()) << e.avvisi.join(", ").toStdString();

    // Exactly the two changed results differ from before.
    const BloccoArchivio ca1_dopo = blocco_da_archivio(cartella, "ca0001.mdb");
    EXPECT_EQ(ca1_dopo.righe, ca1.righe);
    int differenze = 0;
    for (int r = 0; r < ca1_prima.righe.size(); ++r)
        for (int j = 0; j < ca1_prima.righe[r].size(); ++j) differenze += ca1_prima.righe[r][j] != ca1_dopo.righe[r][j];
    // A count of 2 also proves that the values set above differed from the stored ones; had they
    // been equal, the test would pass without any change being written.
    EXPECT_EQ(differenze, 2);
    EXPECT_EQ(righe("ca0001.mdb", R"(SELECT * FROM "squadre")"), squadre_prima);

    // The new season: made in the update's shape, holding only the package's rows.
    EXPECT_EQ(righe("ca0900.mdb", R"(SELECT "ID", "c1", "c2", "c3" FROM "calendario")"),
              (QList<vm::db::Row>{{1, "1", "Casa Fc", QVariant()}, {2, "2", QVariant(), QVariant()}}));
    EXPECT_EQ(righe("ca0900.mdb", R"(SELECT * FROM "desc")"), (QList<vm::db::Row>{{"A", "2030/2031", "20"}}));

    // Date columns come before the rows: the dates are stored by the first update.
    EXPECT_EQ(righe("ca0950.mdb", R"(SELECT "d1" FROM "calendario")"), (QList<vm::db::Row>{{"2012-03-15"}}));
    // The block fills d1 alone, yet the whole set of ten date columns is expected to be added.
    EXPECT_EQ(righe("ca0950.mdb", R"(SELECT count(*) FROM pragma_table_info('calendario') WHERE name LIKE 'd%')"),
              (QList<vm::db::Row>{{10}}));

    // Cup: "Vero" left as a new row has it, the season rewritten, the name list untouched.
    EXPECT_EQ(righe("cl0001.mdb", R"(SELECT "data", "squadraA", "analizza" FROM "archivio")"),
              (QList<vm::db::Row>{{"2012-03-14", "Real Club", 0}}));
    EXPECT_EQ(righe("cl0001.mdb", R"(SELECT "serie", "stagione", "squadre" FROM "desc")"),
              (QList<vm::db::Row>{{"Champions", "2011/2012", QVariant()}}));
    EXPECT_EQ(righe("cl0001.mdb", R"(SELECT * FROM "archivio2")"), (QList<vm::db::Row>{{"Real Club"}}));

    // Grand prix made by the update: " " marks a motorcycle season.
    EXPECT_EQ(righe("f10001.mdb", R"(SELECT "squadre" FROM "desc")"), (QList<vm::db::Row>{{"moto"}}));
    EXPECT_EQ(righe("f10001.mdb", R"(SELECT "data", "pilota", "analizzare" FROM "archivio")"),
              (QList<vm::db::Row>{{"2012-03-18", "Pilota Uno", 0}}));

    // Archives not named are byte-identical; lstupd holds D; the landing files are gone; the new
    // seasons are listed.
    const auto dopo = prova_agg::istantanea(archivi);
    for (const char* n : {"ca0002.mdb", "ca0003.mdb", "ca0004.mdb"}) EXPECT_EQ(dopo.value(n), prima.value(n)) << n;
    // The date comes from the package, not from the clock of the machine.
    EXPECT_EQ(leggi(nome_lstupd), "15/03/2012\r\n");
    EXPECT_FALSE(QFile::exists(archivi + nome_dati));
    EXPECT_FALSE(QFile::exists(archivi + nome_pacchetto));
    EXPECT_TRUE(leggi("list.dat").contains("\"ca0900.mdb\""));
    EXPECT_TRUE(leggi("list3.dat").contains("\"f10001.mdb\""));
    for (const QString& f : dopo.keys()) EXPECT_FALSE(f.startsWith('.')) << f.toStdString();
}

TEST_F(Aggiornamento, RowPiecesGoToTheFieldBeforeThem) {
    // In the first row piece 2 goes to c1, the empty piece 3 leaves c2 null and piece 4 goes to
    // c3. The second row holds a "5" where ID would be, but is still stored as row 2: ID follows
    // the position.
    BloccoArchivio b{"ca0001.mdb", 4, "A", "2023/2024", "20", {{"x", "1", "2", "", "4"}, {"y", "5"}}};
    applica_aggiornamento({"t", {}, 1, "15/03/2012", {b}}, opzioni);
    // The whole table is compared: the block's two rows replace the calendar that was there, and
    // c4, beyond the four fields given, is null rather than keeping its old value.
    EXPECT_EQ(righe("ca0001.mdb", R"(SELECT "ID", "c1", "c2", "c3", "c4" FROM "calendario")"),
              (QList<vm::db::Row>{{1, "2", QVariant(), "4", QVariant()}, {2, QVariant(), QVariant(), QVariant(), QVariant()}}));
}

// Every refusal leaves the folder byte for byte as it was, with and without a key (the package
// then signed with the test's key, so that each check behind the signature is reached).
TEST_F(Aggiornamento, ARefusedPackageChangesNothing) {
    // With a date already stored, a refused update that wrote its own date too early would show up
    // in the snapshot.
    QFile l(archivi + nome_lstupd);
    ASSERT_TRUE(l.open(QIODevice::WriteOnly));
    l.write("01/03/2012\r\n");
    l.close();
    const DatiAggiornamento buono = quattro();
    const QByteArray testo = scrivi_dati(buono);
    // Works on a copy, since replace changes the array in place. It replaces every occurrence, and
    // a text that is not found leaves the data valid, so the case would fail for want of an
    // exception.
    auto sostituisci = [&](const char* da, const char* a) { return QByteArray(testo).replace(da, a); };
    // Changes the declared field count and leaves the rows as they are, so the two disagree.
    auto con_campi = [&](int blocco, int campi) {
        DatiAggiornamento d = buono;
        d.blocchi[blocco].campi = campi;
        return scrivi_dati(d);
    };
    auto con_valore = [&](int blocco, int riga, int pezzo, const QString& v) {
        DatiAggiornamento d = buono;
        d.blocchi[blocco].righe.imposta(riga, pezzo, v);
        return scrivi_dati(d);
    };
    DatiAggiornamento senza_numero = buono;
    // No rows and a small field count, so that the word in place of the team count is what stands
    // out in this block.
    senza_numero.blocchi << BloccoArchivio{"ca0800.mdb", 2, "A", "2012", "venti", {}};
    const QByteArray pacchetto = scrivi_pacchetto(testo);
    QByteArray girato = pacchetto;
    // Flips the lowest bit of the middle byte; the length of the package stays the same.
    girato[girato.size() / 2] = static_cast<char>(girato[girato.size() / 2] ^ 1);
    QByteArray n_piu_5 = pacchetto;
    // The package begins with the length of the data as a 32-bit little-endian number, overwritten
    // here in place. The data themselves are unchanged, so the stated length is 5 too large.
    qToLittleEndian(static_cast<qint32>(testo.size() + 5), n_piu_5.data());
    QByteArray n_meno_1 = pacchetto;
    qToLittleEndian(-1, n_meno_1.data());
    QByteArray n_oltre = pacchetto;
    // One above the cap, the smallest length that is too large.
    qToLittleEndian(static_cast<qint32>(massimo_dati + 1), n_oltre.data());

    struct Caso {
        const char* caso;
        QByteArray pacchetto;
        // Index of the block whose commit fails, counted from 0. The default -1 matches no block,
        // so no fault is raised.
        int guasto = -1;
    };
    const QList<Caso> casi = {
        {"truncated", pacchetto.left(pacchetto.size() - 20)},
        {"a flipped byte", girato},
        {"n = -1", n_meno_1},
        {"n beyond the cap", n_oltre},
        {"n + 5", n_piu_5},
        {"../x.mdb", scrivi_pacchetto(sostituisci("\"ca0002.mdb\"", "\"../x.mdb\""))},
        {"/tmp/x.mdb", scrivi_pacchetto(sostituisci("\"ca0002.mdb\"", "\"/tmp/x.mdb\""))},
        {"CA0261.MDB", scrivi_pacchetto(sostituisci("\"ca0002.mdb\"", "\"CA0261.MDB\""))},
        {"x.mdb", scrivi_pacchetto(sostituisci("\"ca0002.mdb\"", "\"x.mdb\""))},
        {"one archive twice", scrivi_pacchetto(sostituisci("\"ca0002.mdb\"", "\"ca0001.mdb\""))},
        {"R = 40000", scrivi_pacchetto(sostituisci("\"ca0004.mdb\",38,", "\"ca0004.mdb\",40000,"))},
        {"R above the lines given", scrivi_pacchetto(sostituisci("\"ca0004.mdb\",38,", "\"ca0004.mdb\",45,"))},
        {"no trailer", scrivi_pacchetto(testo.left(testo.size() - 8))},
        {"F beyond the table", scrivi_pacchetto(con_campi(2, 500))},
        {"date 31/02/2012", scrivi_pacchetto(con_valore(3, 0, 2 + 61, "31/02/2012"))},
        {"D not a date", scrivi_pacchetto(sostituisci("\"15/03/2012\"", "\"domani\""))},
        {"a team count that is no number", scrivi_pacchetto(scrivi_dati(senza_numero))},
        {"a write fault at the third of four blocks", pacchetto, 2},
    };
    // The two cases on R rely on this text. If the sample season changed its number of rows, they
    // would replace nothing, and this stops the test with a clear cause.
    ASSERT_EQ(testo.count("\"ca0004.mdb\",38,"), 1);
    const auto prima = prova_agg::istantanea(dir.path());
    // The machine may already have such a file, so the test asks that its presence does not change
    // rather than that it is absent.
    const bool tmp_x = QFile::exists("/tmp/x.mdb");
    Opzioni o;  // the program's own creators: no cup creator yet
    for (const bool con_chiave : {false, true}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.caso) + (con_chiave ? " (signed)" : ""));
            const QString chiave = con_chiave ? prova_agg::chiavi().pubblica : QString();
            const std::optional<QByteArray> f =
                con_chiave ? std::optional(firma(c.pacchetto, prova_agg::chiavi().privata_pem)) : std::nullopt;
            // Set again for each case because it refers to the current c. In the write fault case
            // blocks 0 and 1 have passed this point before block 2 throws, so their changes must
            // be undone as well.
            o.prima_del_commit = [&](int blocco) {
                if (blocco == c.guasto) throw vm::db::Error("disk full");
            };
            // The exception may come from receiving or from applying. The database error thrown by
            // the hook also has to arrive as ErroreAggiornamento.
            EXPECT_THROW(applica_aggiornamento(ricevi_pacchetto(c.pacchetto, f, chiave), o), ErroreAggiornamento);
            // In the write fault case the package had been received in full, so its landing files
            // have to be gone too.
            EXPECT_EQ(prova_agg::istantanea(dir.path()), prima);
            EXPECT_EQ(QFile::exists("/tmp/x.mdb"), tmp_x);
        }
    }
}

TEST_F(Aggiornamento, TheSignatureIsCheckedWhenAKeyIsSet) {
    const QByteArray pacchetto = scrivi_pacchetto(scrivi_dati(quattro()));
    const auto& k = prova_agg::chiavi();
    // A valid pair that does not belong to the key in use: its signature is well formed but must
    // not be accepted.
    const auto estranea = nuova_coppia_chiavi();
    EXPECT_NO_THROW(ricevi_pacchetto(pacchetto, firma(pacchetto, k.privata_pem), k.pubblica));
    EXPECT_NO_THROW(ricevi_pacchetto(pacchetto, std::nullopt, {}));  // no key: taken unsigned
    // The accepted calls above left their landing files. They are removed before the snapshot, so
    // that a refused package that lands would be noticed.
    QFile::remove(archivi + nome_pacchetto);
    QFile::remove(archivi + nome_dati);
    const auto prima = prova_agg::istantanea(dir.path());
    QByteArray altra_firma = firma(pacchetto, k.privata_pem);
    altra_firma[3] = static_cast<char>(altra_firma[3] ^ 1);
    // In turn: no signature, one made with another key, one with a single bit changed, and an
    // error page received in place of a signature.
    for (const auto& f : {std::optional<QByteArray>(), std::optional(firma(pacchetto, estranea.privata_pem)),
                          std::optional(altra_firma), std::optional(QByteArray("<html>404</html>"))})
        EXPECT_THROW(ricevi_pacchetto(pacchetto, f, k.pubblica), ErroreAggiornamento);
    // A key that cannot be read must refuse the package and not count as no key, which would take
    // it unsigned.
    EXPECT_THROW(ricevi_pacchetto(pacchetto, firma(pacchetto, k.privata_pem), "non una chiave"), ErroreAggiornamento);
    // The signature covers the whole file, bytes after the compressed stream included.
    EXPECT_THROW(ricevi_pacchetto(pacchetto + "coda", firma(pacchetto, k.privata_pem), k.pubblica), ErroreAggiornamento);
    EXPECT_EQ(prova_agg::istantanea(dir.path()), prima);
    EXPECT_EQ(chiave_pubblica(k.privata_pem), k.pubblica);
}

TEST_F(Aggiornamento, LandingReplacesAnOlderLongerDataFile) {
    QFile vecchio(archivi + nome_dati);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    // Far longer than the new data is meant to be: a write that did not cut the old file would
    // leave a tail of z after the text.
    vecchio.write(QByteArray(1'000'000, 'z'));
    vecchio.close();
    const QByteArray testo = scrivi_dati(quattro());
    // Received but not applied, because applying removes the data file read below.
    ricevi_pacchetto(scrivi_pacchetto(testo), std::nullopt, {});
    EXPECT_EQ(leggi(nome_dati), testo);
}

TEST_F(Aggiornamento, ANewerPackageIsAnnounced) {
    // No blocks, so applying such a package changes the stored date and no archive.
    auto dati = [](const char* d) { return DatiAggiornamento{"t", {}, 0, d, {}}; };
    EXPECT_EQ(data_ultimo_aggiornamento(), data_mai_aggiornato);
    // The date that stands for "no update yet" must lie before this one, so that a first package
    // counts as new.
    EXPECT_TRUE(aggiornamento_disponibile(dati("02/01/1901")));
    applica_aggiornamento(dati("15/03/2012"));
    EXPECT_EQ(leggi(nome_lstupd), "15/03/2012\r\n");
    EXPECT_FALSE(aggiornamento_disponibile(dati("15/03/2012")));
    // The comparison is strict: with 15/03/2012 stored, the same day and the day before are not
    // announced, the day after is.
    EXPECT_FALSE(aggiornamento_disponibile(dati("14/03/2012")));
    EXPECT_TRUE(aggiornamento_disponibile(dati("16/03/2012")));
}

TEST(ArchivioGp, DescriptionAndUniqueIndexes) {
    QTemporaryDir dir;
    const fs::path c(dir.path().toStdString());
    // The last argument tells the two kinds apart: a single space gives a motorcycle season, an
    // empty text leaves squadre empty.
    vm::gp::crea_archivio_gp(c, "f10001.mdb", "Moto GP", "2012", " ");
    vm::gp::crea_archivio_gp(c, "f10002.mdb", "F1", "2012", "");
    auto moto = vm::db::Database::open(c / "f10001.mdb");
    auto f1 = vm::db::Database::open(c / "f10002.mdb");
    EXPECT_EQ(moto.scalar(R"(SELECT "squadre" FROM "desc")").toString(), "moto");
    EXPECT_TRUE(f1.scalar(R"(SELECT "squadre" FROM "desc")").toString().isEmpty());
    EXPECT_EQ(moto.fieldNames("archivio"), vm::gp::campi_archivio());
    moto.exec(R"(INSERT INTO "archivio2" ("scuderie") VALUES ('Rossa'))");
    EXPECT_THROW(moto.exec(R"(INSERT INTO "archivio2" ("scuderie") VALUES ('Rossa'))"), vm::db::Error);
    moto.exec(R"(INSERT INTO "archivio2" ("piloti") VALUES ('Uno'))");
    moto.exec(R"(INSERT INTO "archivio2" ("piloti") VALUES ('Due'))");  // no team: never collides
    // The same driver on the same date may be stored once; the repeated insert has to fail.
    moto.exec(R"(INSERT INTO "archivio" ("data", "pilota") VALUES ('2012-03-18', 'Uno'))");
    EXPECT_THROW(moto.exec(R"(INSERT INTO "archivio" ("data", "pilota") VALUES ('2012-03-18', 'Uno'))"), vm::db::Error);
    // Creating over an existing archive must throw and leave the file in place, not replace or
    // remove it.
    EXPECT_THROW(vm::gp::crea_archivio_gp(c, "f10001.mdb", "F1", "2012", ""), std::exception);
    EXPECT_TRUE(fs::exists(c / "f10001.mdb"));
}

} // namespace
