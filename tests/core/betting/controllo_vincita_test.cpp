// The win check: results from championship and cup archives, outcomes through esiti with the
// handicap setting, judging and wins as every window counts them.
#include "core/betting/controllo_vincita.h"

#include "../analysis/archivi_prova.h"
#include "giornata_24.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace vm::scommessa;

namespace {

// The handicap takes one goal from the home team, so the handicap events see 2-1 as a draw and 0-0
// as an away win.
const Handicap handicap_iniziale{true, -1.0f};

// Collects the codes judged true. Events judged false and events that could not be judged both
// stay out of the set, so a comparison with it does not tell the two apart.
std::set<int> codici_vinti(const Risultato& r) {
    std::set<int> vinti;
    const auto e = esiti_partita(r, handicap_iniziale);
    // The outcomes start at code 3, so code c sits at index c - 3 and code 65 at index 62.
    for (int c = 3; c <= 65; ++c)
        if (e[size_t(c - 3)] == Esito::vero) vinti.insert(c);
    return vinti;
}

TEST(ControlloVincita, TheMarksOfAResultWithTheDefaultHandicap) {
    EXPECT_EQ(codici_vinti({0, 0, 0, 0}), (std::set<int>{4, 7, 11, 12, 14, 17, 18, 20, 21, 25, 27, 29, 35, 60}));
    // Code 10 is here because the handicap leaves 2 - 1 = 1 against 1, while code 3 still follows
    // the plain 2-1 score.
    EXPECT_EQ(codici_vinti({2, 1, 1, 1}), (std::set<int>{3, 7, 10, 12, 13, 15, 16, 19, 23, 24, 25, 28, 30, 34, 42}));
    // The handicap events follow the setting: +1 to the away team turns 2-1 into a draw.
    const auto e = esiti_partita({2, 1, 1, 1}, Handicap{false, 1.0f});
    EXPECT_EQ(e[10 - 3], Esito::vero);
}

TEST(ControlloVincita, WinsCountTheBonusWhetherFilteredOrNot) {
    // The half-time score of the first match matters: 1-0 at the break is what makes code 6 of the
    // second bet come true.
    const std::vector<std::optional<Risultato>> risultati = {Risultato{2, 1, 1, 0}, Risultato{0, 0, 0, 0}};
    // 1 and X both came true; the third bet loses on its second match.
    const std::vector<ScommessaInGioco> scommesse = {{{3, 4}, 1.0, 4.0}, {{6, 20}, 1.0, 3.0}, {{3, 19}, 1.0, 9.0}};
    // The bonus is a percentage on top of stake times odds: 1.0 x 4.0 x 1.20 = 4.80 and 1.0 x 3.0
    // x 1.20 = 3.60, together 8.40.
    const auto e = controlla_vincite(scommesse, risultati, handicap_iniziale, 20.0);
    ASSERT_TRUE(e.giudicato());
    // The winners are positions in the list passed in, counted from zero, and vincite holds the
    // amounts in the same order.
    EXPECT_EQ(e.vincenti, (std::vector<int>{0, 1}));
    ASSERT_EQ(e.vincite.size(), 2u);
    EXPECT_NEAR(e.vincite[0], 4.80, 1e-9);
    EXPECT_NEAR(e.vincite[1], 3.60, 1e-9);
    EXPECT_NEAR(e.vincita_totale, 8.40, 1e-9);
    // The same bets alone, as a filtered system keeps them.
    const auto filtrate = controlla_vincite({scommesse[1]}, risultati, handicap_iniziale, 20.0);
    ASSERT_EQ(filtrate.vincite.size(), 1u);
    EXPECT_NEAR(filtrate.vincite[0], 3.60, 1e-9);
}

TEST(ControlloVincita, GridRowsNumberTheBetsFromOneAndShowTheEuroOnlyWhenNotStabilised) {
    EsitoControllo e;
    e.vincenti = {6, 11};
    e.vincite = {8.0, 1234.5};
    e.vincita_totale = 1242.5;
    // The flag false stands for bets that are not stabilised. Rows add one to the stored position,
    // so 6 is shown as "N. 7", and amounts take a dot for thousands and a comma for decimals.
    const RigheVincenti unitaria = righe_vincenti(e, false);
    ASSERT_EQ(unitaria.righe.size(), 2u);
    EXPECT_EQ(unitaria.righe[0].first, "N. 7");
    EXPECT_EQ(unitaria.righe[0].second, QString::fromUtf8("€ 8,00"));
    EXPECT_EQ(unitaria.righe[1].first, "N. 12");
    EXPECT_EQ(unitaria.righe[1].second, QString::fromUtf8("€ 1.234,50"));
    EXPECT_EQ(unitaria.totale, QString::fromUtf8("€ 1.242,50"));
    // With the flag true the rows lose the euro sign, but the total keeps it.
    const RigheVincenti stabilizzata = righe_vincenti(e, true);
    EXPECT_EQ(stabilizzata.righe[1].second, "1.234,50");
    EXPECT_EQ(stabilizzata.totale, QString::fromUtf8("€ 1.242,50"));
    EXPECT_TRUE(righe_vincenti(EsitoControllo{}, false).righe.empty());
}

TEST(ControlloVincita, AMatchThatCannotBeJudgedIsListedAndNoBetIsJudged) {
    const struct {
        const char* caso;
        std::vector<std::optional<Risultato>> risultati;
        std::vector<int> codici;
        // Expected positions, from zero, of the matches that could not be judged.
        std::vector<int> elencate;
    } casi[] = {
        {"not found", {Risultato{1, 0, 0, 0}, std::nullopt}, {3, 3}, {1}},
        {"no goals", {Risultato{}, Risultato{1, 0, 0, 0}}, {3, 3}, {0}},
        {"half-time event without half-time score", {Risultato{1, 0, std::nullopt, std::nullopt}}, {6}, {0}},
        {"full-time event without half-time score is judged", {Risultato{1, 0, std::nullopt, std::nullopt}}, {3}, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // One bet per case, with events that the known scores make true. A bet that is judged
        // therefore has to win, which is what lets the check on vincenti below stand for "was
        // judged".
        const auto e = controlla_vincite({{c.codici, 1.0, 2.0}}, c.risultati, handicap_iniziale, 0.0);
        EXPECT_EQ(e.senza_risultato, c.elencate);
        EXPECT_EQ(e.vincenti.empty(), !c.elencate.empty());
    }
    // Every match without result is listed, however many.
    std::vector<std::optional<Risultato>> nessuno(15);
    // The bet has one code for each of the 15 matches, since codes and results are paired by
    // position.
    EXPECT_EQ(controlla_vincite({{std::vector<int>(15, 3), 1.0, 2.0}}, nessuno, handicap_iniziale, 0.0).senza_risultato.size(),
              15u);
}

TEST(ControlloVincita, ChampionshipResultFromItsMatchDayOrTheOneBefore) {
    QTemporaryDir dir;
    const auto file = prova::in(dir.path(), "ca0001.mdb");
    // Goals are passed as the archive's cells, full time first and then half time, so a case can
    // store an empty cell or a blank text in place of a number.
    auto incontro = [](const char* a, const char* b, QVariant gh, QVariant ga, QVariant hh, QVariant ha) {
        return prova::Incontro{a, b, gh, ga, hh, ha, QDate(2025, 2, 1)};
    };
    // The first inner list is match day 1 and the second is match day 2; the searches below depend
    // on that order.
    prova::crea_campionato(file, "A", "2024/2025", 8,
                           {{incontro("Lecce", "Bologna", "0", "0", QVariant(), QVariant()),
                             incontro("Milan", "Verona", "2", "1", "1", "1")},
                            {incontro("Roma", "Parma", "1", " ", "0", "0"), incontro("Inter", "Genoa", "3", "0", "1", "0")}});
    const auto r = risultato_campionato(file, 1, "Milan", "Verona");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->casa, 2);
    EXPECT_EQ(r->ospite_pt, 1);
    const auto prima = risultato_campionato(file, 2, "Lecce", "Bologna");  // found one match day earlier
    ASSERT_TRUE(prima);
    EXPECT_EQ(prima->casa, 0);
    EXPECT_FALSE(prima->casa_pt);  // no half-time score
    // The away goals are a blank text. The pair is still found, but ospite stays without a value:
    // "found" and "has a score" are separate answers, and a caller has to check both.
    const auto vuota = risultato_campionato(file, 2, "Roma", "Parma");
    ASSERT_TRUE(vuota);
    EXPECT_FALSE(vuota->ospite);
    // The order of the teams counts: Roma-Parma is stored, Parma-Roma is not.
    EXPECT_FALSE(risultato_campionato(file, 2, "Parma", "Roma"));
    // A missing archive gives an empty result, as a missing pair does, and throws nothing.
    EXPECT_FALSE(risultato_campionato(prova::in(dir.path(), "manca.mdb"), 1, "Milan", "Verona"));
}

TEST(ControlloVincita, ACupPairStoredTwiceGivesTheMeetingNearestTheAnalysisDate) {
    QTemporaryDir dir;
    const auto file = prova::in(dir.path(), "cl0001.mdb");
    prova::crea_coppa(file, {{QDate(2024, 9, 1), "Juventus", "Torino", "2", "0", "1", "0"},
                             {QDate(2025, 2, 2), "Juventus", "Torino", "0", "1", "0", "0"},
                             {QDate(2025, 3, 1), "Juventus", "Torino", QVariant(), QVariant(), QVariant(), QVariant()}});
    // The meeting of 2 February is 3 days from the analysis date and that of 1 March is 24 days
    // away, so the 0-1 is expected.
    const auto r = risultato_coppa(file, "Juventus", "Torino", QDate(2025, 2, 5));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->casa, 0);
    EXPECT_EQ(r->ospite, 1);
    // From 1 October the September meeting is 30 days back and the February one 124 days ahead, so
    // the same pair now gives 2-0.
    const auto autunno = risultato_coppa(file, "Juventus", "Torino", QDate(2024, 10, 1));
    ASSERT_TRUE(autunno);
    EXPECT_EQ(autunno->casa, 2);
    EXPECT_FALSE(risultato_coppa(file, "Torino", "Juventus", QDate(2025, 2, 5)));
}

} // namespace

namespace {

// The sample archive of Serie A 2024/2025 in the program folder, opened read-only.
std::filesystem::path serie_a_2024() {
    const QDir archivi(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi"));
    // Archives are recognised by the series and season stored inside them, not by their file
    // names. One that throws on opening or reading is passed over and the search goes on; an empty
    // path means that none matched.
    for (const QString& f : archivi.entryList({"ca*.mdb"}, QDir::Files)) {
        const std::filesystem::path p(QFile::encodeName(archivi.filePath(f)).toStdString());
        try {
            auto db = vm::db::Database::open(p, true);
            // The table name is quoted because DESC is a keyword in SQL.
            const auto d = db.select("SELECT serie, stagione FROM \"desc\"");
            if (!d.isEmpty() && d.first()[0].toString() == "A" && d.first()[1].toString() == "2024/2025") return p;
        } catch (const std::exception&) {
        }
    }
    return {};
}

using prova::PartitaCsv;

// The names the archive stores for a match of the file (the same names, as to case apart).
PartitaCsv nomi_archivio(const std::filesystem::path& archivio, PartitaCsv p) {
    auto db = vm::db::Database::open(archivio, true);
    const auto r = db.select("SELECT * FROM \"calendario\" WHERE c1 = '24'");
    if (r.isEmpty()) return p;
    // Looks for the home and away names in neighbouring cells of the row. Moving one cell at a
    // time avoids having to know in which column the pairs begin. Without a match the names come
    // back unchanged.
    for (qsizetype k = 0; k + 1 < r.first().size(); ++k) {
        const QString casa = r.first()[k].toString(), fuori = r.first()[k + 1].toString();
        if (casa.compare(p.casa, Qt::CaseInsensitive) == 0 && fuori.compare(p.fuori, Qt::CaseInsensitive) == 0) {
            p.casa = casa;
            p.fuori = fuori;
            break;
        }
    }
    return p;
}

using prova::vinto;

TEST(ControlloVincitaReale, MatchDay24OfSerieA2024WinsWhatTheResultsFileSays) {
    const auto archivio = serie_a_2024();
    if (archivio.empty()) GTEST_SKIP() << "the sample archives are not built";
    auto csv = prova::giornata_24();
    ASSERT_GE(csv.size(), 8);
    for (auto& p : csv) p = nomi_archivio(archivio, p);
    // Four matches with one to three events each: every combination is a bet.
    const std::vector<std::vector<int>> eventi = {{3, 4, 5}, {5, 30}, {5}, {4, 19, 13}};
    std::vector<std::optional<Risultato>> risultati;
    for (size_t p = 0; p < eventi.size(); ++p) risultati.push_back(risultato_campionato(archivio, 24, csv[p].casa, csv[p].fuori));
    std::vector<ScommessaInGioco> scommesse;
    for (int a : eventi[0])
        for (int b : eventi[1])
            for (int c : eventi[2])
                for (int d : eventi[3]) {
                    const std::vector<int> codici = {a, b, c, d};
                    double q = 1.0;
                    // The odds depend on the codes, code 3 giving 1.53 and code 30 giving 1.80, so
                    // the total also reflects which bets won.
                    for (int k : codici) q *= 1.5 + k / 100.0;
                    scommesse.push_back({codici, 2.0, q});
                }
    const auto e = controlla_vincite(scommesse, risultati, handicap_iniziale, 10.0);
    ASSERT_TRUE(e.giudicato());
    // The expected winners come from the results file through vinto, while the code under test
    // reads the archive. Going through the bets in order gives rising positions, as the comparison
    // with vincenti needs.
    std::vector<int> attesi;
    double totale = 0.0;
    for (size_t i = 0; i < scommesse.size(); ++i) {
        bool tutte = true;
        for (size_t p = 0; p < 4; ++p) tutte = tutte && vinto(scommesse[i].codici[p], csv[p]);
        if (!tutte) continue;
        attesi.push_back(int(i));
        // Stake 2.0 times the odds, with the 10 percent bonus as the factor 1.10.
        totale += 2.0 * scommesse[i].quota * 1.10;
    }
    // Without this check two empty lists would agree and the test would prove nothing.
    EXPECT_FALSE(attesi.empty());
    EXPECT_EQ(e.vincenti, attesi);
    EXPECT_NEAR(e.vincita_totale, totale, 1e-9);

    // Lecce-Bologna has no half-time score: a half-time event in play cannot be judged.
    const auto lecce = std::find_if(csv.begin(), csv.end(), [](const PartitaCsv& p) { return p.casa.startsWith("Us Lecce", Qt::CaseInsensitive); });
    ASSERT_NE(lecce, csv.end());
    const auto r = risultato_campionato(archivio, 24, lecce->casa, lecce->fuori);
    ASSERT_TRUE(r);
    EXPECT_EQ(controlla_vincite({{{6}, 1.0, 2.0}}, {r}, handicap_iniziale, 0.0).senza_risultato, std::vector<int>{0});
    // The same result is enough for a full-time event, so the missing half-time score blocks only
    // bets that need it.
    EXPECT_TRUE(controlla_vincite({{{4}, 1.0, 2.0}}, {r}, handicap_iniziale, 0.0).giudicato());
}

} // namespace
