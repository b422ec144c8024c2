/*
 * Exercises the Grand Prix archives from the creation of a database file to the text list of all
 * archives, each test in a temporary folder. Rows go in through a session, which checks them
 * before saving, and come back through its sorted views; some tests also open the database
 * directly to see what was really stored. Positions travel as text codes, where "200" stands for
 * no position, "100" for N and "75" for C at the finish. A second fixture adds a whole race and a
 * placeholder row, the state from which a new grand prix is made.
 */
#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/grandprix/posizioni.h"
#include "core/archives/grandprix/sessione.h"

#include "core/archives/liste.h"
#include "core/db/database.h"
#include "core/programma/stato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

using namespace vm;
using namespace vm::gp;
namespace fs = std::filesystem;

namespace {

// The program folders are global state, so the fixture points them at a temporary folder and puts
// the earlier state back afterwards.
class ArchiviGp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Has to come before percorso_archivi is read, because it is this call that moves that
        // path under the temporary folder.
        vm::programma::imposta_cartelle(dir.path());
        cartella = fs::path(vm::programma::stato().percorso_archivi.toStdString());
        fs::create_directories(cartella);
    }
    void TearDown() override { vm::programma::stato() = prima; }

    // Names in alphabetical order, so a test can compare the whole list and notice any extra file
    // left behind.
    QStringList file_cartella() const {
        return QDir(QString::fromStdString(cartella.string())).entryList(QDir::Files, QDir::Name);
    }
    // A file that cannot be opened gives a text of its own, so it is not mistaken for an empty
    // one.
    QByteArray leggi(const QString& nome) const {
        QFile f(QString::fromStdString((cartella / nome.toStdString()).string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The ID 0 marks a row not saved yet; saving gives it one. The default positions are the code
    // for an empty box.
    static RigaGp riga(const QString& gpn, QDate d, const QString& circuito, const QString& pilota,
                       const QString& team, const QString& pos_p = "200", const QString& pos_a = "200") {
        return RigaGp{0, gpn, d, circuito, pilota, team, pos_p, pos_a};
    }
    // A session on a new archive holding `righe`, saved through the session.
    void apri_con(Sessione& s, const QList<RigaGp>& righe, bool moto = false) {
        const QString nome = crea_archivio(cartella, moto ? "Motomondiale - 250" : "Formula 1", "2008", moto);
        s.apri(cartella, nome);
        // The loop works on copies because salva_riga() writes the new ID into the row it is
        // given. A failed ASSERT leaves only this helper, not the test that called it.
        for (RigaGp r : righe) ASSERT_EQ(s.salva_riga(r), Sessione::Esito::salvata) << r.pilota.toStdString();
    }

    QTemporaryDir dir;
    // Initialised when the fixture is built, before SetUp() changes the folders, so it holds the
    // state to go back to.
    vm::programma::StatoProgramma prima = vm::programma::stato();
    fs::path cartella;
};

// With f10001 made and f10003 asked for by name, the next free names are f10002 and then f10004:
// gaps are filled before the numbering goes on.
TEST_F(ArchiviGp, CreationTakesTheLowestFreeNameAndMarksMotorcycleClassesByChoice) {
    EXPECT_EQ(crea_archivio(cartella, "Formula 1", "2011", false), "f10001.mdb");
    EXPECT_EQ(crea_archivio(cartella, "Formula 1", "2012", false, "f10003.mdb"), "f10003.mdb");
    // The voce, never the caption: "Altro" with a typed "Moto X" is no motorcycle class.
    EXPECT_EQ(crea_archivio(cartella, "Moto X", "2012", voce_moto(voce_altro)), "f10002.mdb");
    EXPECT_EQ(crea_archivio(cartella, competizioni_offerte()[2], "2012", voce_moto(2)), "f10004.mdb");
    EXPECT_EQ(file_cartella(), (QStringList{"f10001.mdb", "f10002.mdb", "f10003.mdb", "f10004.mdb"}));

    auto squadre = [&](const char* f) {
        return db::Database::open(cartella / f, true).scalar("SELECT squadre FROM \"desc\"");
    };
    // Null and not an empty text: a class that is no motorcycle class leaves the field unset.
    EXPECT_FALSE(squadre("f10002.mdb").isValid());
    EXPECT_EQ(squadre("f10004.mdb").toString(), "moto");
    auto db = db::Database::open(cartella / "f10004.mdb", true);
    EXPECT_EQ(db.fieldNames("archivio"), campi_archivio());
    EXPECT_EQ(db.fieldNames("desc"), (QStringList{"serie", "stagione", "squadre"}));
    EXPECT_EQ(db.fieldNames("archivio2"), (QStringList{"ID", "piloti", "granpremi", "scuderie"}));
    EXPECT_EQ(db.scalar("SELECT serie FROM \"desc\"").toString(), "Motomondiale - 250");

    // Of the four choices, 1 to 3 are motorcycle classes and 0 is not.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(voce_moto(i), i >= 1 && i <= 3) << i;
    // A double quote in the name is refused, and so is a file name that would lead out of the
    // archives folder.
    EXPECT_THROW(crea_archivio(cartella, "F1 \"X\"", "2012", false), ErroreArchivio);
    EXPECT_THROW(crea_archivio(cartella, "F1", "2012", false, "f10001.mdb"), ErroreArchivio);  // never replaced
    EXPECT_THROW(crea_archivio(cartella, "F1", "2012", false, "../f10009.mdb"), ErroreArchivio);
}

TEST_F(ArchiviGp, AllNamesTakenGivesTheLimitMessageAndNoFile) {
    // Empty files are enough, since a name counts as taken when the file exists, whatever is in
    // it.
    for (int i = 1; i <= massimo_archivi_gp; ++i) std::ofstream(cartella / nome_gp(i).toStdString());
    try {
        crea_archivio(cartella, "Formula 1", "2012", false);
        ADD_FAILURE() << "created past the limit";
    } catch (const ErroreArchivio& e) {
        EXPECT_EQ(e.testo(), QString::fromUtf8(testo_limite_archivi));
    }
    // The count is unchanged, so the refused creation left nothing behind, not even a partial
    // file.
    EXPECT_EQ(file_cartella().size(), massimo_archivi_gp);
    EXPECT_FALSE(fs::exists(cartella / "f19999.mdb"));
}

// The date is passed in, so the result does not depend on the day the test runs. In March 2012 the
// list already ends with 2012 but 2011 is proposed; on 1 July 2031 the proposal is 2031 itself.
TEST_F(ArchiviGp, SeasonsRunToThisYearAndTheProposalTurnsInJuly) {
    const auto marzo = stagioni_offerte(QDate(2012, 3, 10));
    EXPECT_EQ(marzo.stagioni.first(), "1990");
    EXPECT_EQ(marzo.stagioni.last(), "2012");
    EXPECT_EQ(marzo.stagioni[marzo.proposta], "2011");
    const auto luglio = stagioni_offerte(QDate(2031, 7, 1));
    EXPECT_EQ(luglio.stagioni.last(), "2031");
    EXPECT_EQ(luglio.stagioni[luglio.proposta], "2031");
}

TEST_F(ArchiviGp, PositionCodesBetweenBoxStoreAndGrid) {
    // What is typed in the box, the column it belongs to, the code stored and the text shown when
    // it is read back.
    struct Caso { QString casella; Colonna colonna; QString salvato; QString mostrato; };
    // The letters are turned into codes only in the arrival column: N becomes 100 there and stays
    // "N" on the grid. Blanks around a number are dropped, a box with blanks alone counts as
    // empty, and "1N" is kept as typed because only the single letter is a code.
    const Caso casi[] = {
        {"N", Colonna::arrivo, "100", "N"},   {"C", Colonna::arrivo, "75", "C"},
        {"", Colonna::arrivo, "200", ""},     {"  ", Colonna::partenza, "200", ""},
        {" 3 ", Colonna::partenza, "3", "3"}, {"12", Colonna::arrivo, "12", "12"},
        {"N", Colonna::partenza, "N", "N"},   {"1N", Colonna::arrivo, "1N", "1N"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(codice_da_casella(c.casella, c.colonna), c.salvato) << c.casella.toStdString();
        EXPECT_EQ(codice_mostrato(c.salvato, c.colonna), c.mostrato) << c.casella.toStdString();
    }
    // The starting grid shows its digits; Null shows nothing.
    EXPECT_EQ(codice_mostrato(QString("100"), Colonna::partenza), "100");
    EXPECT_EQ(codice_mostrato(QString("75"), Colonna::partenza), "75");
    EXPECT_EQ(codice_mostrato(QVariant(), Colonna::arrivo), "");
    // Reads the digits at the start and stops at the first other character: "12a" gives 12, while
    // "a12" has none at the start and gives 0.
    EXPECT_EQ(numero_gp("12a"), 12);
    EXPECT_EQ(numero_gp("a12"), 0);
    EXPECT_EQ(valore_posizione(" 7"), 7);
}

TEST_F(ArchiviGp, RowsAreSavedByIdRefusedTwiceOnADateAndNamesListedOnce) {
    Sessione s;
    const QDate d(2008, 3, 16);
    apri_con(s, {riga("1", d, "Melbourne", "Rossi", "Rossa", "2", "75"), riga("1", d, "Melbourne", "Bianchi", "Blu", "1", "1")});
    // Same driver and date with another case and another team: still a duplicate, since a driver
    // has one row per date.
    RigaGp doppia = riga("1", d, "Melbourne", "rossi", "Blu");
    EXPECT_EQ(s.salva_riga(doppia), Sessione::Esito::duplicata);
    RigaGp altra_data = riga("2", d.addDays(7), "Sepang", "Rossi", "Rossa", "3", "75");
    EXPECT_EQ(s.salva_riga(altra_data), Sessione::Esito::salvata);
    // A circuit made of blanks counts as missing.
    RigaGp vuota = riga("2", d, "  ", "Verdi", "Blu");
    EXPECT_EQ(s.salva_riga(vuota), Sessione::Esito::incompleta);

    // Edited in place by ID; a row gone writes nothing.
    RigaGp modifica = s.righe().first();
    modifica.team = "Verde";
    EXPECT_EQ(s.salva_riga(modifica), Sessione::Esito::salvata);
    ASSERT_TRUE(s.elimina_riga(altra_data.id));
    EXPECT_FALSE(s.elimina_riga(altra_data.id));
    // The row still carries the ID of the one just deleted. It is not inserted again under a new
    // ID; the caller is told that it is gone.
    EXPECT_EQ(s.salva_riga(altra_data), Sessione::Esito::scomparsa);

    const auto righe = s.righe();
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0].pilota, "Bianchi");  // arrival 1 before "C" (75)
    EXPECT_EQ(righe[0].team, "Verde");
    auto db = db::Database::open(cartella / s.file().toStdString(), true);
    // Two drivers, as the refused "rossi" added nothing. Sepang is still counted although its only
    // row was deleted, and the teams are Rossa, Blu and the Verde that came with the edit.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM archivio2 WHERE piloti IS NOT NULL").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM archivio2 WHERE granpremi IS NOT NULL").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM archivio2 WHERE scuderie IS NOT NULL").toInt(), 3);
}

TEST_F(ArchiviGp, CompletionIsAscendingWithoutCaseAndLiteral) {
    Sessione s;
    const QDate d(2008, 3, 16);
    apri_con(s, {riga("1", d, "Monza", "Massa", "Rossa"), riga("1", d, "Monza", "Alonso", "Blu"),
                 riga("2", d.addDays(7), "Monaco", "mark_1", "Blu")});
    // Monaco and Monza both begin with "m"; the first in ascending order is offered.
    EXPECT_EQ(s.completa(ListaNomi::granpremi, "m"), "Monaco");
    EXPECT_EQ(s.completa(ListaNomi::granpremi, "Monz"), "Monza");
    // Without case "mark_1" comes before "Massa". An order by character code would put the capital
    // first and offer Massa.
    EXPECT_EQ(s.completa(ListaNomi::piloti, "M"), "mark_1");
    // As an SQL wildcard the % would match Massa; taken literally it matches no driver. The
    // underscore in the next check is literal too.
    EXPECT_EQ(s.completa(ListaNomi::piloti, "ma%"), "");
    EXPECT_EQ(s.completa(ListaNomi::piloti, "mark_"), "mark_1");
    EXPECT_EQ(s.completa(ListaNomi::scuderie, "x"), "");
}

TEST_F(ArchiviGp, IntegrityCheckRemovesIncompleteRowsInOneGoAndCompactionKeepsTheRest) {
    Sessione s;
    const QDate d(2008, 3, 16);
    apri_con(s, {riga("1", d, "Monza", "Massa", "Rossa"), riga("1", d, "Monza", "Alonso", "Blu", "", "")});
    // Placeholders have a date but not the rest of a row, which is what the integrity check looks
    // for.
    for (int i = 0; i < 3; ++i) s.aggiungi_segnaposto(d.addDays(i));
    EXPECT_EQ(s.righe().size(), 5);
    EXPECT_EQ(s.controllo_integrita(), 3);
    EXPECT_EQ(s.righe().size(), 2);  // empty positions are values: those rows stay
    s.compatta();
    EXPECT_TRUE(s.aperta());
    EXPECT_EQ(s.righe().size(), 2);
    // Compaction may work through another file, but only the archive itself may be left at the
    // end.
    EXPECT_EQ(file_cartella(), QStringList{s.file()});
}

// Starts from an old race with one driver, a last race with 22, and a placeholder dated after
// both.
class NuovoGp : public ArchiviGp {
protected:
    void SetUp() override {
        ArchiviGp::SetUp();
        QList<RigaGp> righe{riga("0", QDate(2008, 3, 9), "Prova", "Zeta", "Vecchia")};
        // Counts down, so i = 0 saves "Pilota 21" of "Team 10" in first place and i = 21 saves
        // "Pilota 00" of "Team 0" in last. The order of IDs and of positions is thus the reverse
        // of the name order that the test expects.
        for (int i = 0; i < 22; ++i)  // saved in reverse name order, so IDs do not already follow it
            righe << riga("1", ultima, "Melbourne", QStringLiteral("Pilota %1").arg(21 - i, 2, 10, QChar('0')),
                          QStringLiteral("Team %1").arg((21 - i) / 2), QString::number(i + 1), QString::number(i + 1));
        apri_con(s, righe);
        // Dated four days after the last race: the search for the drivers to copy must not take
        // this row for the last grand prix.
        segnaposto = s.aggiungi_segnaposto(QDate(2008, 3, 20));
    }
    Sessione s;
    const QDate ultima{2008, 3, 16};
    qlonglong segnaposto = 0;
};

TEST_F(NuovoGp, TakesTheLastGrandPrixDriversInNameOrder) {
    ASSERT_EQ(s.nuovo_gran_premio(segnaposto, "2", QDate(2008, 3, 23), "Sepang"), Sessione::EsitoNuovoGp::aggiunto);
    // riga() gives a row with ID 0 when there is none with the ID asked for.
    EXPECT_EQ(s.riga(segnaposto).id, 0);  // the placeholder is gone
    const auto nuove = s.righe_gran_premio(QDate(2008, 3, 23), Colonna::arrivo);
    ASSERT_EQ(nuove.size(), 22);
    QList<RigaGp> per_id = nuove;
    // Sorted by ID to see the order in which the rows were inserted, whatever order the view gives
    // them.
    std::sort(per_id.begin(), per_id.end(), [](const RigaGp& a, const RigaGp& b) { return a.id < b.id; });
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(per_id[i].pilota, QStringLiteral("Pilota %1").arg(i, 2, 10, QChar('0')));
        EXPECT_EQ(per_id[i].team, QStringLiteral("Team %1").arg(i / 2));
        EXPECT_EQ(per_id[i].gpn, "2");
        EXPECT_EQ(per_id[i].circuito, "Sepang");
        // The new rows start without results: the arrival has the code for empty, while the grid
        // position is Null.
        EXPECT_EQ(per_id[i].pos_a, "200");
        EXPECT_TRUE(per_id[i].pos_p.isNull());
    }
    // The old race, the last one and the new one. Zeta, who ran only in the old race, was not
    // carried over.
    EXPECT_EQ(s.righe().size(), 1 + 22 + 22);
}

// Both refusals must come before any row is written or deleted, so the IDs are compared one by one
// and not just the number of rows.
TEST_F(NuovoGp, RefusedOnADateAlreadyRunAndIncompleteLeaveEveryRow) {
    const auto righe_prima = s.righe();
    EXPECT_EQ(s.nuovo_gran_premio(segnaposto, "2", ultima, "Sepang"), Sessione::EsitoNuovoGp::rifiutato);
    EXPECT_EQ(s.nuovo_gran_premio(segnaposto, "2", QDate(2008, 3, 23), " "), Sessione::EsitoNuovoGp::incompleto);
    const auto dopo = s.righe();
    ASSERT_EQ(dopo.size(), righe_prima.size());
    for (int i = 0; i < dopo.size(); ++i) EXPECT_EQ(dopo[i].id, righe_prima[i].id);
    EXPECT_EQ(s.riga(segnaposto).id, segnaposto);  // still there for "Annulla" to remove
}

TEST_F(ArchiviGp, DetailViewsBindTheirNames) {
    Sessione s;
    const QDate d(2008, 3, 16);
    // One name has a double quote inside, and its two parts, "O" and "Neil", are drivers of their
    // own. A name pasted into the SQL text would break the query or find the wrong rows.
    apri_con(s, {riga("1", d, "Monza", "O\"Neil", "Rossa", "1", "2"), riga("1", d, "Monza", "O", "Blu", "2", "10"),
                 riga("1", d, "Monza", "Neil", "Blu", "3", "100"), riga("2", d.addDays(7), "Monza", "O\"Neil", "Rossa", "2", "1"),
                 riga("3", d.addDays(14), "Sepang", "O\"Neil", "Rossa")});
    const auto pilota = s.righe_pilota("O\"Neil");
    ASSERT_EQ(pilota.size(), 3);
    for (const auto& r : pilota) EXPECT_EQ(r.pilota, "O\"Neil");
    EXPECT_EQ(pilota[0].data, d);
    const auto circuito = s.righe_circuito("Monza");
    ASSERT_EQ(circuito.size(), 4);
    // The rows of both Monza dates are ordered together by arrival: 1 comes from the second race,
    // 2, 10 and 100 from the first. As text, 10 and 100 would come before 2.
    EXPECT_EQ(circuito[0].pos_a, "1");
    EXPECT_EQ(circuito[1].pos_a, "2");
    EXPECT_EQ(circuito[2].pos_a, "10");  // numeric, not text order
    EXPECT_EQ(circuito[3].pos_a, "100");
    const auto gp = s.gran_premi();
    ASSERT_EQ(gp.size(), 3);  // a double-header at Monza stays two grands prix
    EXPECT_EQ(gp[1].circuito, "Monza");
    // Date and driver pick the row. The driver's result of a week earlier must stay at 2, which
    // the last check proves.
    EXPECT_TRUE(s.imposta_posizione(d.addDays(7), "O\"Neil", Colonna::arrivo, "100"));
    EXPECT_EQ(s.righe_pilota("O\"Neil")[1].pos_a, "100");
    EXPECT_EQ(s.righe_pilota("O\"Neil")[0].pos_a, "2");
}

// The archives are created out of order, so the file numbers do not help: f10004 has to come first
// in the list.
TEST_F(ArchiviGp, ListIsSortedBySeasonDescendingThenCompetition) {
    crea_archivio(cartella, "Motomondiale - MotoGP", "2012", true);
    crea_archivio(cartella, "Formula 1", "2011", false);
    crea_archivio(cartella, "Motomondiale - 125", "2012", true);
    crea_archivio(cartella, "Formula 1", "2012", false);
    crea_archivio(cartella, "Motomondiale - 250", "2012", true);
    // A file with a valid name but no database in it is left out of the list, and the update still
    // succeeds.
    std::ofstream(cartella / "f10009.mdb") << "not a database";
    EXPECT_TRUE(archivi::aggiorna_lista_gp().ok());
    // Each line has the file, competition, season and class mark in quotes, ended by CRLF. The
    // Null mark of Formula 1 is written as an empty text.
    EXPECT_EQ(leggi("list3.dat"), "\"f10004.mdb\",\"Formula 1\",\"2012\",\"\"\r\n"
                                  "\"f10003.mdb\",\"Motomondiale - 125\",\"2012\",\"moto\"\r\n"
                                  "\"f10005.mdb\",\"Motomondiale - 250\",\"2012\",\"moto\"\r\n"
                                  "\"f10001.mdb\",\"Motomondiale - MotoGP\",\"2012\",\"moto\"\r\n"
                                  "\"f10002.mdb\",\"Formula 1\",\"2011\",\"\"\r\n");
}

} // namespace
