#include "core/db/database.h"
#include "core/files/scritture_in_coda.h"
#include "core/translation/lingua.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <vector>
#include <gtest/gtest.h>

namespace {

// A program folder with a translation table of a few rows.
class Traduci : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        vm::programma::imposta_cartelle(dir.path());
        vm::programma::stato().lingua = vm::lingua::kInglese;
        vm::programma::stato().lingua_origine = vm::lingua::kItaliano;
        vm::lingua::azzera_traduzioni();
        scrivi({{"Entra", "Enter"},
                {"Impossibile effettuare l`aggiornamento.", "Unable to update."},
                {"Analizzare", "Analyse"},
                {"analizzare1", "Analyse 1"},
                {"Vuoto", QVariant()},
                {"  Doppio ", "First"},
                {"doppio", "Second"},
                {"PERCHÉ", "WHY"}});
    }
    void TearDown() override { vm::lingua::azzera_traduzioni(); }

    void scrivi(const QList<std::pair<QString, QVariant>>& righe) {
        const auto file = std::filesystem::path(dir.path().toStdString()) / "lang.mdb";
        std::filesystem::remove(file);
        auto db = vm::db::Database::create(file);
        db.createTable("traduzioni", {{"italiano"}, {"inglese"}});
        for (const auto& [it, en] : righe) db.exec(R"(INSERT INTO "traduzioni" VALUES (?, ?))", {it, en});
    }

    // lang.mdb replaced by a file that is no database.
    void rompi_tabella() {
        QFile rotto(dir.filePath("lang.mdb"));
        ASSERT_TRUE(rotto.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(rotto.write("not a database"), 14);
    }

    QTemporaryDir dir;
};

TEST_F(Traduci, MatchesTheNormalisedTextExactly) {
    struct Caso { QString testo, atteso; };
    const QList<Caso> casi = {
        {"Entra", "Enter"},
        {"  ENTRA  ", "Enter"},                                        // case and spaces
        {"Impossibile effettuare l'aggiornamento.", "Unable to update."}, // apostrophe as backtick
        {"Analizzare?", "Analizzare?"},                                // no pattern match
        {"Analizzare*", "Analizzare*"},
        {"[Entra", "[Entra"},                                          // no failing query
        {"Sconosciuto", "Sconosciuto"},                                // no row: unchanged
        {"Vuoto", ""},                                                 // empty target column
        {"Doppio", "First"},                                           // first row wins
        {"Perché", "WHY"},                                             // case of a letter beyond ASCII
    };
    for (const auto& c : casi) EXPECT_EQ(vm::lingua::traduci(c.testo), c.atteso) << c.testo.toStdString();
}

// Two rows that differ in case only each translate their own text; any other case of the text
// takes the first of them.
TEST_F(Traduci, ARowInTheTextsOwnCaseWins) {
    scrivi({{"CHIUDI", "CLOSE"}, {"Chiudi", "Close"}, {"Stampa", "Print"}});
    vm::lingua::azzera_traduzioni();
    struct Caso { QString testo, atteso; };
    const QList<Caso> casi = {
        {"CHIUDI", "CLOSE"}, {"Chiudi", "Close"}, {" Chiudi ", "Close"}, {"chiudi", "CLOSE"}, {"STAMPA", "Print"},
    };
    for (const auto& c : casi) EXPECT_EQ(vm::lingua::traduci(c.testo), c.atteso) << c.testo.toStdString();
}

TEST_F(Traduci, ItalianGivesTheStoredItalianText) {
    vm::programma::stato().lingua = vm::lingua::kItaliano;
    EXPECT_EQ(vm::lingua::traduci(" entra"), "Entra");
    EXPECT_EQ(vm::lingua::traduci("impossibile effettuare l'aggiornamento."), "Impossibile effettuare l'aggiornamento.");
}

// The table writes apostrophes as backticks (in both columns, as delivered tables do), and a
// few texts of the program do too: what comes back is shown, so it has apostrophes.
TEST_F(Traduci, ApostrophesAreShownAsApostrophesInBothLanguages) {
    scrivi({{"Si conferma l`eliminazione?", "Do you confirm the deletion?"},
            {"L`elenco   a  destra", "The list on the right"},
            {"Dell`archivio", "The archive`s data"},
            {"L`ultimo", "Last`"}});
    struct Caso { QString lingua, testo, atteso; };
    const QList<Caso> casi = {
        {vm::lingua::kItaliano, "Si conferma l'eliminazione?", "Si conferma l'eliminazione?"},
        {vm::lingua::kItaliano, "Si conferma l`eliminazione?", "Si conferma l'eliminazione?"},
        {vm::lingua::kItaliano, "l'elenco   a  destra", "L'elenco   a  destra"},
        {vm::lingua::kItaliano, "Senza riga l`archivio", "Senza riga l'archivio"},  // no row
        {vm::lingua::kInglese, "Si conferma l'eliminazione?", "Do you confirm the deletion?"},
        {vm::lingua::kInglese, "Dell'archivio", "The archive's data"},
        {vm::lingua::kInglese, "L'ultimo", "Last'"},
        {vm::lingua::kInglese, "Senza riga l`archivio", "Senza riga l'archivio"},
    };
    for (const auto& c : casi) {
        vm::programma::stato().lingua = c.lingua;
        EXPECT_EQ(vm::lingua::traduci(c.testo), c.atteso) << c.lingua.toStdString() << ": " << c.testo.toStdString();
    }
}

TEST_F(Traduci, ReadsTheTableOncePerLanguage) {
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Enter");
    scrivi({{"Entra", "Come in"}});
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Enter");  // still the table read before
    vm::programma::stato().lingua = vm::lingua::kItaliano;
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Entra");
    vm::programma::stato().lingua = vm::lingua::kInglese;
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Come in");  // read again after the change of language
}

TEST_F(Traduci, UnknownLanguageOrMissingTableLeavesTextsAsWritten) {
    vm::programma::stato().lingua = "inglese\" FROM x; --";
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Entra");
    vm::programma::stato().lingua = vm::lingua::kInglese;
    std::filesystem::remove(std::filesystem::path(dir.path().toStdString()) / "lang.mdb");
    vm::lingua::azzera_traduzioni();
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Entra");
    rompi_tabella();
    vm::lingua::azzera_traduzioni();
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Entra");
}

// The table read ahead at start is the one of the language and folder it was started for: a
// lookup after a change of either gives the texts of the table it needs.
TEST_F(Traduci, AReadAheadGivesWayToTheLanguageAndFolderOfTheLookup) {
    vm::lingua::anticipa_traduzioni();
    vm::programma::stato().lingua = vm::lingua::kItaliano;
    EXPECT_EQ(vm::lingua::traduci("entra"), "Entra");

    QTemporaryDir altra;
    vm::programma::stato().lingua = vm::lingua::kInglese;
    vm::lingua::azzera_traduzioni();
    vm::lingua::anticipa_traduzioni();
    vm::programma::imposta_cartelle(altra.path());  // a folder without a table
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Entra");
    vm::programma::imposta_cartelle(dir.path());
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Enter");
}

// Lookups from several threads at once all wait for the read ahead, and all find it.
TEST_F(Traduci, LookupsFromSeveralThreadsFindTheTableReadAhead) {
    vm::lingua::anticipa_traduzioni();
    std::vector<std::future<QString>> testi;
    for (int i = 0; i < 4; ++i) testi.push_back(std::async(std::launch::async, [] { return vm::lingua::traduci("Analizzare"); }));
    for (auto& t : testi) EXPECT_EQ(t.get(), "Analyse");
}

// An unreadable table read ahead leaves every text as written, and the lookup does not wait
// for ever; a table made readable is read at the next start.
TEST_F(Traduci, AnUnreadableTableReadAheadLeavesTextsAsWritten) {
    rompi_tabella();
    vm::lingua::anticipa_traduzioni();
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Entra");
    EXPECT_FALSE(vm::lingua::traduzione_presente("Entra"));
    scrivi({{"Entra", "Enter"}});
    vm::lingua::azzera_traduzioni();
    vm::lingua::anticipa_traduzioni();
    EXPECT_EQ(vm::lingua::traduci("Entra"), "Enter");
}

class Lingua : public ::testing::Test {
protected:
    void SetUp() override { vm::programma::imposta_cartelle(dir.path()); }
    void TearDown() override { vm::file::attendi_scritture(); }  // nothing written once the folder has gone
    // The file once the writes queued before are made (the language is written off the caller's thread).
    QByteArray contenuto() {
        vm::file::attendi_scritture();
        QFile f(dir.filePath("lang"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void scrivi(const QByteArray& b) {
        QFile f(dir.filePath("lang"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QTemporaryDir dir;
};

TEST_F(Lingua, MissingFileIsCreatedItalian) {
    vm::programma::stato().lingua = vm::lingua::kInglese;
    vm::lingua::carica_lingua();
    EXPECT_EQ(vm::programma::stato().lingua, vm::lingua::kItaliano);
    EXPECT_EQ(vm::programma::stato().lingua_origine, vm::lingua::kItaliano);
    EXPECT_EQ(contenuto(), "\"italiano\"\r\n");
}

TEST_F(Lingua, FileIsReadAndAnUnknownLanguageMeansItalian) {
    const QList<std::pair<QByteArray, QString>> casi = {
        {"\"inglese\"\r\n", vm::lingua::kInglese}, {"\"italiano\"\r\n", vm::lingua::kItaliano},
        {"\"francese\"\r\n", vm::lingua::kItaliano}, {"", vm::lingua::kItaliano}};
    for (const auto& [file, lingua] : casi) {
        scrivi(file);
        vm::lingua::carica_lingua();
        EXPECT_EQ(vm::programma::stato().lingua, lingua) << file.toStdString();
        EXPECT_EQ(vm::programma::stato().lingua_origine, vm::lingua::kItaliano);
        EXPECT_EQ(contenuto(), file);  // never rewritten at start
    }
}

TEST_F(Lingua, ChangeMovesTheOldLanguageToTheOriginAndRewritesTheFile) {
    vm::lingua::carica_lingua();
    EXPECT_TRUE(vm::lingua::cambia_lingua(vm::lingua::kInglese).result());
    EXPECT_EQ(vm::programma::stato().lingua, vm::lingua::kInglese);
    EXPECT_EQ(vm::programma::stato().lingua_origine, vm::lingua::kItaliano);
    EXPECT_EQ(contenuto(), "\"inglese\"\r\n");
    EXPECT_TRUE(vm::lingua::cambia_lingua(vm::lingua::kItaliano).result());
    EXPECT_EQ(vm::programma::stato().lingua_origine, vm::lingua::kInglese);
    EXPECT_EQ(contenuto(), "\"italiano\"\r\n");
    EXPECT_EQ(vm::lingua::leggi_file_lingua(vm::lingua::file_lingua()), vm::lingua::kItaliano);
}

} // namespace
