// One club spelled two ways inside the file of a new season: the pairs found by the match days,
// the command line refusing the season and naming each pair, then the user's mapping serving.
#include "core/archives/importazione/doppioni.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/nomi.h"
#include "core/archives/importazione/tabella_club.h"
#include "support/cartella_importazione.h"
#include "support/lega_due_nomi.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace vm::archivi;

namespace {

// A season from "home-away home-away ..." match days, each match day a string.
vm::campionato::StagioneImportata stagione(const QStringList& giornate) {
    vm::campionato::StagioneImportata s;
    QSet<QString> squadre;
    for (const QString& g : giornate) {
        s.giornate.append(QList<vm::campionato::PartitaCsv>());
        for (const QString& m : g.split(' ', Qt::SkipEmptyParts)) {
            vm::campionato::PartitaCsv p;
            p.casa = m.section('-', 0, 0);
            p.fuori = m.section('-', 1, 1);
            s.giornate.last() << p;
            squadre << p.casa << p.fuori;
        }
    }
    s.squadre = int(squadre.size());
    return s;
}

TEST(NomiDoppi, TwoNamesThatNeverMeetInAMatchDayAndMakeOneSeasonAreOneClub) {
    struct Caso {
        const char* come;
        QStringList giornate;
        QStringList coppie;  // "uno=altro"
    };
    const Caso casi[] = {
        {"W written X in two of its five match days",
         {"W-A B-C D-E", "X-B A-D C-E", "C-W E-A B-D", "X-E C-A D-B", "D-W E-B A-C"},
         {"X=W"}},
        {"two such clubs: each with its own partner, never the two short names together",
         {"W-A B-C D-E", "X-B A-D C-E", "C-W Y-A B-D", "X-E C-A D-B", "D-W Y-B A-C"},
         {"X=W", "Y=E"}},
        {"a league of five: one club rests each match day",
         {"A-B C-D", "E-A B-C", "D-E A-C", "B-D E-C", "C-A D-B"},
         {}},
        {"two match days only: a club resting each is no season",
         {"A-B C-D", "E-A B-F"},
         {}},
        {"a name that played the same opponent at home as its partner",
         {"W-A B-C D-E", "X-A B-D C-E", "C-W E-A B-D", "X-E C-A D-B", "D-W E-B A-C"},
         {}},
        {"every match day whole: no name too many",
         {"A-B C-D", "A-C B-D", "A-D B-C"},
         {}},
    };
    for (const Caso& c : casi) {
        QStringList trovate;
        for (const NomiDoppi& d : nomi_doppi(stagione(c.giornate))) trovate << d.uno + '=' + d.altro;
        EXPECT_EQ(trovate, c.coppie) << c.come;
    }
    // A file of thousands of names, a match each, is no season of spellings.
    QStringList molte;
    for (int i = 0; i < 20000; ++i) molte << QStringLiteral("A%1-B%1").arg(i);
    EXPECT_TRUE(nomi_doppi(stagione(molte)).isEmpty());
}

class ImportazioneDoppioni : public CartellaImportazione {
protected:
    void SetUp() override {
        CartellaImportazione::SetUp();
        copia_tabella();
    }
    QStringList archivi_scritti() const {
        QStringList out;
        for (const auto& e : fs::directory_iterator(archivi())) out << QString::fromStdString(e.path().filename().string());
        return out;
    }
};

TEST_F(ImportazioneDoppioni, TheCommandLineNamesEachPairAndWritesNothingUntilTheUserMapsIt) {
    const fs::path f = scrivi("2025-26/en.3.json", lega_due_nomi());
    ASSERT_EQ(importa({"--importa", QString::fromStdString(f.string())}), 1) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("la stagione avrebbe 8 squadre, ma le sue giornate ne hanno al più 6")) << uscita.toStdString();
    for (const char* coppia : {"AFC e AFC Wimbledon sono forse un club solo", "Leyton e Leyton Orient sono forse un club solo"})
        EXPECT_TRUE(uscita.contains(coppia)) << coppia << "\n" << uscita.toStdString();
    EXPECT_FALSE(uscita.contains("AFC e Leyton")) << uscita.toStdString();
    EXPECT_TRUE(archivi_scritti().isEmpty()) << archivi_scritti().join(' ').toStdString();

    // The user maps each short name once in the window: it joins the user's table of England.
    ASSERT_TRUE(ricorda_scelte(programma(), "UK3", {{"AFC", "Afc Wimbledon"}, {"Leyton", "Leyton Orient Fc"}}));
    ASSERT_EQ(importa({"--importa", QString::fromStdString(f.string())}), 0) << uscita.toStdString();
    const QStringList sei{"Afc Wimbledon", "Bolton Wanderers Fc", "Leyton Orient Fc", "Reading Fc", "Stockport County Fc",
                          "Wigan Athletic Fc"};
    EXPECT_EQ(squadre("ca0001.mdb").join(", "), sei.join(", "));
    // Each new club named once, however many spellings the file gave it.
    const QString riga = uscita.section('\n', 0, 0);
    ASSERT_TRUE(riga.contains("squadre nuove: ")) << uscita.toStdString();
    QStringList nuove = riga.section("squadre nuove: ", 1).split(", ");
    nuove.sort();
    EXPECT_EQ(nuove.join(", "), sei.join(", "));
    EXPECT_TRUE(uscita.contains("Nomi scelti dall'utente: AFC = Afc Wimbledon, Leyton = Leyton Orient Fc\n")) << uscita.toStdString();

    // Another season of the league spelled so goes in at once.
    const fs::path altra = scrivi("2024-25/en.3.json", lega_due_nomi("2024/25", 2024));
    ASSERT_EQ(importa({"--importa", QString::fromStdString(altra.string())}), 0) << uscita.toStdString();
    EXPECT_EQ(squadre("ca0002.mdb").join(", "), sei.join(", "));
    EXPECT_TRUE(uscita.contains("Nomi scelti dall'utente: AFC = Afc Wimbledon, Leyton = Leyton Orient Fc\n")) << uscita.toStdString();
}

} // namespace
