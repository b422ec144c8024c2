// Names found by the results: a club renamed by the file is the stored club whose matches the
// file's are; an unclear case is left to the user, and the file's names never merge clubs.
#include "core/archives/importazione/evidenza.h"

#include <gtest/gtest.h>

using vm::archivi::PartitaGiocata;
using vm::archivi::Riscontro;
using vm::archivi::partita_giocata;
using vm::archivi::riconosci_dai_risultati;

namespace {

PartitaGiocata partita(const char* data, const char* casa, const char* fuori, int gc, int gf) {
    return {QDate::fromString(QString::fromLatin1(data), Qt::ISODate), QString::fromUtf8(casa), QString::fromUtf8(fuori), gc, gf};
}

// Serie A 2024/25 as the shipped season spells it: three match days of six clubs.
const QList<PartitaGiocata> giocate{
    partita("2024-08-17", "Ac Milan", "Hellas Verona Fc", 2, 1),   partita("2024-08-17", "Como 1907", "Ssc Napoli", 0, 0),
    partita("2024-08-18", "Empoli Fc", "Genoa Cfc", 1, 3),         partita("2024-08-24", "Hellas Verona Fc", "Como 1907", 1, 1),
    partita("2024-08-24", "Ssc Napoli", "Empoli Fc", 4, 0),        partita("2024-08-25", "Genoa Cfc", "Ac Milan", 1, 1),
    partita("2024-08-31", "Ac Milan", "Como 1907", 1, 1),          partita("2024-08-31", "Hellas Verona Fc", "Empoli Fc", 0, 0),
    partita("2024-09-01", "Genoa Cfc", "Ssc Napoli", 2, 2),
};
const QStringList sei_club{"Ac Milan", "Hellas Verona Fc", "Como 1907", "Ssc Napoli", "Empoli Fc", "Genoa Cfc"};

QStringList trovati(const QHash<QString, Riscontro>& r) {
    QStringList out;
    for (auto it = r.begin(); it != r.end(); ++it) out << QStringLiteral("%1=%2 %3").arg(it.key(), it.value().club).arg(it.value().partite);
    out.sort();
    return out;
}

TEST(Evidenza, AClubSpelledOtherwiseIsTheStoredClubWhoseMatchesAgree) {
    struct Caso {
        const char* perche;
        QList<PartitaGiocata> file;
        QStringList attesi;
    };
    const QHash<QString, QString> risolti{{"AC Milan", "Ac Milan"}, {"Como", "Como 1907"}, {"Empoli", "Empoli Fc"}};
    const Caso casi[] = {
        {"two matches agree, a day apart from the stored date too",
         {partita("2024-08-18", "AC Milan", "Verona", 2, 1), partita("2024-08-24", "Verona", "Como", 1, 1)},
         {"Verona=Hellas Verona Fc 2"}},
        {"one match is not enough", {partita("2024-08-17", "AC Milan", "Verona", 2, 1)}, {}},
        {"another score, two days apart, the sides turned: no match agrees",
         {partita("2024-08-17", "AC Milan", "Verona", 3, 1), partita("2024-08-26", "Verona", "Como", 1, 1),
          partita("2024-08-31", "Empoli", "Verona", 0, 0)},
         {}},
        // Napoli by its matches with Como and Empoli, then Genoa by its match with Napoli.
        {"a name found makes the next one's opponent known",
         {partita("2024-08-17", "Como", "Napoli", 0, 0), partita("2024-08-24", "Napoli", "Empoli", 4, 0),
          partita("2024-08-18", "Empoli", "Genoa", 1, 3), partita("2024-09-01", "Genoa", "Napoli", 2, 2)},
         {"Genoa=Genoa Cfc 2", "Napoli=Ssc Napoli 2"}},
        // The file's two spellings of Verona: neither takes the club.
        {"two names of the file on one club",
         {partita("2024-08-17", "AC Milan", "Verona", 2, 1), partita("2024-08-24", "Verona", "Como", 1, 1),
          partita("2024-08-31", "H. Verona", "Empoli", 0, 0), partita("2024-08-17", "AC Milan", "H. Verona", 2, 1)},
         {}},
    };
    for (const Caso& c : casi) EXPECT_EQ(trovati(riconosci_dai_risultati(giocate, c.file, risolti, {}, sei_club)), c.attesi) << c.perche;
}

TEST(Evidenza, TwoClubsThatAgreeAreNotGuessed) {
    // Milan and Verona drew 1-1 with Como on the same weekend: "Rossoneri" agrees with both.
    const QList<PartitaGiocata> archivio{partita("2024-08-24", "Ac Milan", "Como 1907", 1, 1),
                                         partita("2024-08-25", "Hellas Verona Fc", "Como 1907", 1, 1),
                                         partita("2024-08-31", "Ac Milan", "Empoli Fc", 2, 0)};
    const QList<PartitaGiocata> file{partita("2024-08-24", "Rossoneri", "Como", 1, 1), partita("2024-08-31", "Rossoneri", "Empoli", 2, 0)};
    const QHash<QString, QString> risolti{{"Como", "Como 1907"}, {"Empoli", "Empoli Fc"}};
    EXPECT_TRUE(riconosci_dai_risultati(archivio, file, risolti, {}, sei_club).isEmpty());
    // Without Verona among the candidates (the file names it already), Milan is clear.
    EXPECT_EQ(trovati(riconosci_dai_risultati(archivio, file, risolti, {}, {"Ac Milan", "Genoa Cfc"})),
              QStringList{"Rossoneri=Ac Milan 2"});
}

TEST(Evidenza, AClubTakenOrGuessedOnlyAsAnOpponent) {
    const QList<PartitaGiocata> file{partita("2024-08-17", "Milan", "Verona", 2, 1), partita("2024-08-24", "Verona", "Como", 1, 1)};
    // Verona's club named by another name of the file is no candidate.
    EXPECT_TRUE(riconosci_dai_risultati(giocate, file, {{"Hellas", "Hellas Verona Fc"}, {"Como", "Como 1907"}}, {}, {"Ac Milan"})
                    .isEmpty());
    // The opponents' guesses make Verona's matches comparable; Milan's guess is not a finding.
    EXPECT_EQ(trovati(riconosci_dai_risultati(giocate, file, {}, {{"Milan", "Ac Milan"}, {"Como", "Como 1907"}, {"Verona", ""}}, sei_club)),
              QStringList{"Verona=Hellas Verona Fc 2"});
}

TEST(Evidenza, APlayedMatchHasADateTeamsAndBothGoals) {
    PartitaGiocata m;
    EXPECT_TRUE(partita_giocata(QDate(2024, 8, 17), " Milan ", "Verona", "2", " 1", m));
    EXPECT_EQ(m.casa, "Milan");
    EXPECT_EQ(m.gol_fuori, 1);
    EXPECT_FALSE(partita_giocata(QDate(2024, 8, 17), "Milan", "Verona", "2", "", m));
    EXPECT_FALSE(partita_giocata(QDate(), "Milan", "Verona", "2", "1", m));
    EXPECT_FALSE(partita_giocata(QDate(2024, 8, 17), "", "Verona", "2", "1", m));
}

} // namespace
