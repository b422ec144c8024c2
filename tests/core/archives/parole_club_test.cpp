// The words that only say "club", found in the club lists.
#include "core/archives/importazione/nomi.h"
#include "core/archives/importazione/parole_club.h"

#include <gtest/gtest.h>

using namespace vm::archivi;

namespace {

// An abbreviation left out by two clubs' names (AC, FC) or spelled out by three (SS); a word that
// spells one out where it is also left out as it stands (Calcio) or spelled out in two lists
// (Associazione); not an abbreviation of one club (the "1" of Köln), a second team's mark, nor the
// words of a run that holds a club's name ("Sociedad Sportiva").
const char* const italiane =
    "AC Milan\n  | Milan | Associazione Calcio Milan\n"
    "AC Monza\n  | Monza | Associazione Calcio Monza\n"
    "AC Pisa\n  | Associazione Calcio Pisa\n"
    "Parma Calcio\n  | Parma\n"
    "Calcio Foggia\n  | Foggia\n"
    "FC Sud\n  | Sud\n"
    "FC Nord\n  | Nord\n"
    "ii) FC Nord II\n  | Nord II | FC Nord\n"
    "Sociedad\n"
    "SS Uno\n  | Sociedad Sportiva Uno\n"
    "SS Due\n  | Sociedad Sportiva Due\n"
    "SS Tre\n  | Sociedad Sportiva Tre\n"
    "1. FC Köln\n  | FC Köln\n";

} // namespace

TEST(ParoleDiClub, TheListsShowWhichWordsSayOnlyClub) {
    struct Caso {
        QList<std::pair<QString, QByteArray>> liste;
        QStringList attese;
    };
    const Caso casi[] = {
        {{{"it", italiane}}, {"AC", "Calcio", "FC", "SS"}},
        {{{"it", italiane}, {"sm", "AC Juvenes\n  | Associazione Calcio Juvenes\n"}}, {"AC", "Associazione", "Calcio", "FC", "SS"}},
    };
    for (const Caso& c : casi) {
        QList<std::pair<QString, QList<ClubElenco>>> elenchi;
        for (const auto& [paese, testo] : c.liste) elenchi.append({paese, leggi_elenco_club(testo)});
        EXPECT_EQ(calcola_parole_di_club(elenchi), c.attese) << calcola_parole_di_club(elenchi).join(' ').toStdString();
    }
}

// The words the build found in the shipped lists: those that say "club" in every country, not a
// place, a club's own word or a second team's mark.
TEST(ParoleDiClub, TheShippedListsGiveEveryCountrysClubWordsAndNoName) {
    for (const char* p : {"fc", "ac", "calcio", "club", "football", "futbol", "fußball", "sv", "vfb", "fk", "sk", "cd", "ud", "1"})
        EXPECT_TRUE(parola_di_club(QString::fromUtf8(p))) << p;
    for (const char* p : {"city", "united", "madrid", "munchen", "ii", "b", "sporting", "racing", "athletic", "sociedad",
                          "deportivo", "desportivo", "inter", "milan", "atletico", "union", "rangers"})
        EXPECT_FALSE(parola_di_club(QString::fromUtf8(p))) << p;
    EXPECT_EQ(chiave_club("Parma Calcio 1913"), chiave_club("Parma"));
    EXPECT_EQ(chiave_club("SSC Napoli"), chiave_club("Napoli"));
    EXPECT_EQ(chiave_club("1. FC Köln"), chiave_club("Köln"));
    EXPECT_NE(chiave_club("Real Madrid CF"), chiave_club("Club Atlético de Madrid"));
    EXPECT_NE(chiave_club("Manchester City FC"), chiave_club("Manchester United FC"));
    EXPECT_NE(chiave_club("FC Bayern München II"), chiave_club("FC Bayern München"));
}
