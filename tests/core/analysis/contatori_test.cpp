/*
 * Feeds small made-up matches to the team counters and checks which of them move. The first tests
 * give single matches to applica(), often comparing through mossi(), which lists every counter
 * that left its starting value and so also shows one raised by mistake. The Percorsi tests write
 * archives into a temporary folder and let a source choose the matches that percorri() counts;
 * there the number of matches, cl112, mostly tells whether the choice was right. Counts add up
 * over successive matches and walks of one Contatori.
 */
#include "core/analysis/contatori.h"

#include "core/analysis/archivi_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace vm;
using namespace vm::analisi;

namespace {

// One goal is taken from the home team before the comparison, so a 1-0 becomes level and a 1-1 a
// home defeat.
const scommessa::Handicap meno_uno{true, -1.0f};  // hnd.dat "1" / "-1"

// Goals are passed as text, as the archive's fields are read, so that blank, "-" and Null can be
// tried as well as numbers.
PartitaPassata partita(const QString& casa, const QString& fuori, const QString& gh, const QString& ga,
                       const QString& hh, const QString& ha) {
    return {casa, fuori, gh, ga, hh, ha};
}

// Every counter of the record that is not at its initial value, cl94 left out.
std::map<int, float> mossi(const RecordSquadra& r) {
    std::map<int, float> m;
    for (int k = 1; k <= ultimo_contatore; ++k) {
        if (k == 94) continue;
        // cl1..cl17 start at -1 and the others at 0. A counter of the first group that has moved
        // to 0 is therefore listed, as with the goals scored in a 0-3.
        const float iniziale = k <= 17 ? -1.0f : 0.0f;
        if (r.cl[k] != iniziale) m[k] = r.cl[k];
    }
    return m;
}

// Tries all sixteen pairings of the four ways a result can be missing, for full time and half
// time.
TEST(Contatori, UnaPartitaSenzaRisultatoContaSoloTraLePartite) {
    const QString assenti[] = {QString(), "", " ", "-"};  // QString() is a Null field
    for (const QString& ft : assenti)
        for (const QString& ht : assenti) {
            Contatori c({{"Alfa", 1}, {"Beta", 2}});
            c.applica(partita("Alfa", "Beta", ft, ft, ht, ht), meno_uno);
            const auto& t = *c.record("Alfa", 1);
            // Only cl95 and cl112 may move: the match is counted although it has no result. cl94,
            // which mossi() leaves out, is checked on its own.
            EXPECT_EQ(mossi(t), (std::map<int, float>{{95, 1}, {112, 1}})) << "ft '" << ft.toStdString() << "' ht '"
                                                                           << ht.toStdString() << "'";
            EXPECT_EQ(t.cl[94], 1);
            EXPECT_FALSE(c.primo_tempo_disponibile());
        }
}

// One match has no half time, one is complete and one has no result, so each group of counters
// must count a different number of matches.
TEST(Contatori, TrePartiteInCasaConRisultatiParziali) {
    Contatori c({{"T", 1}});
    c.applica(partita("T", "X", "2", "1", " ", " "), meno_uno);
    c.applica(partita("T", "Y", "1", "1", "1", "0"), meno_uno);
    c.applica(partita("T", "Z", "", "", "", ""), meno_uno);
    const auto& t = c.record("T", 1)->cl;
    EXPECT_EQ(t[8], 1);
    EXPECT_EQ(t[9], 1);
    // No home defeat was met, so the counter is still at its starting -1 and not at 0.
    EXPECT_EQ(t[10], -1);
    // Only the second match has a half-time score, 1-0, so the three half-time outcomes cl63..cl65
    // add up to 1.
    EXPECT_EQ(t[63], 1);
    EXPECT_EQ(t[64], 0);
    EXPECT_EQ(t[65], 0);
    EXPECT_EQ(t[66], 0);  // 2-1 with -1 at home is level, 1-1 is lost
    EXPECT_EQ(t[71], 1);
    EXPECT_EQ(t[69], 1);
    // 3 points for the 2-1 and 1 for the 1-1, over the two matches with a result; cl95 counts all
    // three matches.
    EXPECT_EQ(t[1], 4);
    EXPECT_EQ(t[2], 2);
    EXPECT_EQ(t[19], 1);  // half time 1-0, full time 1-1: 1/X
    EXPECT_EQ(t[39], 1);  // "21"
    EXPECT_EQ(t[58], 1);  // "11"
    EXPECT_EQ(t[95], 3);
    EXPECT_EQ(t[28] + t[30], 2);
    EXPECT_TRUE(c.primo_tempo_disponibile());
}

TEST(Contatori, UnPrimoTempoSenzaFinaleMuoveSoloIlPrimoTempo) {
    Contatori c({{"T", 1}, {"U", 2}});
    c.applica(partita("T", "U", " ", " ", "1", "0"), meno_uno);
    // The same 1-0 is seen from each team's side: cl63 for the team ahead at half time, cl65 for
    // the one behind. No full-time counter may move.
    EXPECT_EQ(mossi(*c.record("T", 1)), (std::map<int, float>{{63, 1}, {95, 1}, {112, 1}}));
    EXPECT_EQ(mossi(*c.record("U", 2)), (std::map<int, float>{{65, 1}, {95, 1}, {112, 1}}));
    EXPECT_TRUE(c.primo_tempo_disponibile());
}

TEST(Contatori, PareggioUnoAUnoConPrimoTempoZeroAZero) {
    Contatori c({{"Casa", 1}, {"Ospite", 2}});
    c.applica(partita("Casa", "Ospite", "1", "1", "0", "0"), meno_uno);
    // The whole record is compared, so a counter missing from this list must still be at its
    // start. The 1-1 gives 1 point in cl1, one goal each way in cl6 and cl7 and again in cl11 and
    // cl12, and with the handicap it reads 0-1, a home defeat in cl69.
    EXPECT_EQ(mossi(*c.record("Casa", 1)),
              (std::map<int, float>{{1, 1}, {2, 1}, {4, 1}, {6, 1}, {7, 1}, {9, 1}, {11, 1}, {12, 1},
                                    {22, 1}, {27, 1}, {28, 1}, {32, 1}, {33, 1}, {58, 1}, {64, 1},
                                    {69, 1}, {72, 1}, {95, 1}, {110, 1}, {111, 1}, {112, 1}}));
    const auto& o = c.record("Ospite", 2)->cl;
    EXPECT_EQ(o[68], 1);  // the handicap's outcome 2 for the away team
    EXPECT_EQ(o[14], 1);
    EXPECT_EQ(o[16], 1);
    EXPECT_EQ(o[17], 1);
}

// Each outcome with the handicap has one counter for the home record and another for the away
// record.
TEST(Contatori, EsitiDellHandicap) {
    struct Caso {
        bool su_casa;
        float valore;
        const char *gh, *ga;
        int casa, fuori;  // the counters raised for the home and the away team
    };
    // With -1 on the home team a 2-1 reads 1-1 (cl71 and cl70), a 3-1 reads 2-1 (cl66 and cl67)
    // and a 1-1 reads 0-1 (cl69 and cl68). With -0.5 no score can end level. With su_casa false
    // the value goes to the away goals: +1 turns 2-1 into 2-2.
    const Caso casi[] = {
        {true, -1, "2", "1", 71, 70},   {true, -1, "3", "1", 66, 67},   {true, -1, "1", "1", 69, 68},
        {true, -0.5f, "1", "1", 69, 68}, {true, -0.5f, "2", "1", 66, 67}, {false, 1, "2", "1", 71, 70},
        {false, 1, "1", "1", 69, 68},   {false, 1, "3", "1", 66, 67},
    };
    for (const auto& k : casi) {
        Contatori c({{"A", 1}, {"B", 2}});
        c.applica(partita("A", "B", k.gh, k.ga, "", ""), scommessa::Handicap{k.su_casa, k.valore});
        // Goes through all six counters, so that one raised beside the expected one fails the test
        // too.
        for (int h = 66; h <= 71; ++h) {
            EXPECT_EQ(c.record("A", 1)->cl[h], h == k.casa ? 1 : 0) << k.gh << "-" << k.ga << " cl" << h;
            EXPECT_EQ(c.record("B", 2)->cl[h], h == k.fuori ? 1 : 0) << k.gh << "-" << k.ga << " cl" << h;
        }
    }
}

TEST(Contatori, SoglieDiCl92EPunteggiFuoriTabella) {
    struct Caso {
        const char *gh, *ga;
        int lato;
        float cl92;
    };
    // The two sides have different thresholds: the home record stays at 0 with 1-0 and moves with
    // 2-0, while the away record already moves with 0-1. The side that lost stays at 0 in each
    // case.
    for (const auto& k : {Caso{"1", "0", 1, 0}, Caso{"1", "0", 2, 0}, Caso{"0", "1", 2, 1}, Caso{"0", "1", 1, 0},
                          Caso{"2", "0", 1, 1}, Caso{"2", "0", 2, 0}}) {
        Contatori c({{k.lato == 1 ? "A" : "B", k.lato}});
        c.applica(partita("A", "B", k.gh, k.ga, "", ""), meno_uno);
        EXPECT_EQ(c.records().first().cl[92], k.cl92) << k.gh << "-" << k.ga << " side " << k.lato;
    }
    Contatori c({{"A", 1}});
    c.applica(partita("A", "B", "10", "0", "", ""), meno_uno);
    c.applica(partita("A", "C", " 02", "1 ", "", ""), meno_uno);  // goals read as numbers: 2-1
    const auto& a = c.record("A", 1)->cl;
    // The 10-0 has no counter of its own among the scores and falls into cl62, while " 02" and "1
    // " must reach the same counter as a plain 2-1.
    EXPECT_EQ(a[62], 1);
    EXPECT_EQ(a[39], 1);
    EXPECT_EQ(a[36], 1);  // ten goals
    EXPECT_EQ(a[1], 6);
}

TEST(Contatori, SquadraSuDueLatiEAltroRuolo) {
    // A team under examination on both sides gets a record for each; a home match is in role for
    // the home record and in the other role for the away record.
    Contatori c({{"A", 1}, {"A", 2}, {"a", 2}});
    // Three pairs give two records: "a" on side 2 is the same entry as "A" on side 2, as case is
    // ignored.
    EXPECT_EQ(c.records().size(), 2);
    c.applica(partita("A", "B", "0", "3", "0", "3"), meno_uno);
    // This is the away record meeting a home match: cl112 counts it, while cl95 and the half-time
    // counters cl63..cl65 do not move. The zeros of cl6 and cl11 are listed because they started
    // at -1.
    EXPECT_EQ(mossi(*c.record("A", 2)), (std::map<int, float>{{2, 1}, {5, 1}, {6, 0}, {7, 3}, {10, 1}, {11, 0},
                                                              {12, 3}, {69, 1}, {104, 1}, {106, 1}, {108, 1}, {112, 1}}));
    // The home record takes the same match in role, so here cl95 does move.
    EXPECT_EQ(c.record("A", 1)->cl[95], 1);
    EXPECT_EQ(c.record("A", 1)->cl[105], 1);
}

// ---- walks ----

class Percorsi : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Only composes the path; nothing is created, so a test can also use it to name an archive
    // that does not exist.
    std::filesystem::path file(const QString& nome) const { return prova::in(dir.path(), nome); }

    // Four teams, match day d with A-B and C-D, both 1-0 at half time 1-0, dated 2011-01-0d.
    std::filesystem::path campionato_di(int giornate) {
        QList<QList<prova::Incontro>> g;
        for (int d = 1; d <= giornate; ++d)
            g << QList<prova::Incontro>{{"A", "B", "1", "0", "1", "0", QDate(2011, 1, d)},
                                        {"C", "D", "1", "0", "1", "0", QDate(2011, 1, d)}};
        // The name is the same at each call, so a test that needs the archive twice removes the
        // first before making the second.
        const auto f = file("ca0001.mdb");
        // Four teams give a calendario of 13 c columns (3 x 4 + 1) and 2 d columns, enough for the
        // two matches of each match day.
        prova::crea_campionato(f, "A", "2010/2011", 4, g);
        return f;
    }

    QTemporaryDir dir;
};

// A plays once in each match day, so its cl112 is the number of match days walked.
TEST_F(Percorsi, GiornatePercorseSecondoLOrdinale) {
    const auto archivio = campionato_di(6);
    struct Caso {
        int ordinale, giornata, squadre;
        float partite_di_A;
    };
    // With ordinale 1 the walk stops before giornata: 0 match days for 1, 3 for 4. With ordinale 2
    // giornata is not the limit and the walk takes 2 x squadre - 2 match days: 6 for four teams, 4
    // for three.
    for (const auto& k : {Caso{1, 1, 4, 0}, Caso{1, 4, 4, 3}, Caso{2, 1, 4, 6}, Caso{2, 1, 3, 4}}) {
        Contatori c({{"A", 1}});
        ParametriCampionato p;
        p.ordinale = k.ordinale;
        p.giornata = k.giornata;
        p.squadre = k.squadre;
        p.num_squadre_giornata = 4;
        SorgenteCampionato s(archivio, p);
        std::vector<std::pair<int, int>> avanzamento;
        ASSERT_TRUE(c.percorri(s, meno_uno, [&](int f, int t) { avanzamento.push_back({f, t}); }));
        EXPECT_EQ(c.record("A", 1)->cl[112], k.partite_di_A) << k.ordinale << "/" << k.giornata;
        // The last progress report must give all the matches walked, two for each match day.
        // back() needs at least one report, so the walk has to make one even in the first case,
        // where it counts nothing.
        EXPECT_EQ(avanzamento.back().first, 2 * k.partite_di_A);
    }
}

TEST_F(Percorsi, VentiSquadreSecondaStagionePercorreTrentottoGiornate) {
    QList<QList<prova::Incontro>> g;
    // Forty match days are written, two more than the 2 x 20 - 2 = 38 the walk may take, so that
    // going too far would show.
    for (int d = 1; d <= 40; ++d) g << QList<prova::Incontro>{{"A", "B", "1", "0", "", "", QDate(2011, 1, 1).addDays(d)}};
    prova::crea_campionato(file("ca0002.mdb"), "A", "2010/2011", 20, g);
    ParametriCampionato p;
    p.ordinale = 2;
    p.giornata = 5;
    p.squadre = 20;
    p.num_squadre_giornata = 20;
    Contatori c({{"A", 1}});
    SorgenteCampionato s(file("ca0002.mdb"), p);
    ASSERT_TRUE(c.percorri(s, meno_uno));
    EXPECT_EQ(c.record("A", 1)->cl[112], 38);
}

TEST_F(Percorsi, PerDataContaSoloLePartitePrimaDellaData) {
    const auto archivio = campionato_di(5);
    ParametriCampionato p;
    // By match day alone this would let in all five match days, so the 2 expected below can come
    // only from the date.
    p.giornata = 6;
    p.num_squadre_giornata = 4;
    p.data_analisi = QDate(2011, 1, 3);  // match day 3 is on that date: not counted
    Contatori c({{"A", 1}});
    SorgenteCampionato s(archivio, p);
    ASSERT_TRUE(c.percorri(s, meno_uno));
    EXPECT_EQ(c.record("A", 1)->cl[112], 2);
}

TEST_F(Percorsi, PartitaInEsameConfrontaCoppieEsatte) {
    const auto archivio = campionato_di(3);
    ParametriCampionato p;
    p.giornata = 4;
    p.num_squadre_giornata = 4;
    p.partita_in_esame = true;
    p.coppie = {{"A", "B"}, {"", ""}, {"D", "C"}, {"c", "D"}};  // no empty cell, swapped pair or other case matches
    // The pairs are used only on the second pass. On the first even A-B gives 0; on the second A
    // gets its three matches, and C still gets none because neither D-C nor c-D is its match C-D.
    for (bool seconda : {false, true}) {
        p.seconda_passata = seconda;
        Contatori c({{"A", 1}, {"C", 1}});
        SorgenteCampionato s(archivio, p);
        ASSERT_TRUE(c.percorri(s, meno_uno));
        EXPECT_EQ(c.record("A", 1)->cl[112], seconda ? 3 : 0);
        EXPECT_EQ(c.record("C", 1)->cl[112], 0);
    }
}

TEST_F(Percorsi, IlPrimoTempoRicordaOgniPercorsoDaQuandoIRecordSonoFatti) {
    // The current season has half-time results, the previous one none: the flag still tells of
    // the first.
    const auto archivio = campionato_di(3);
    // A single match with blank half-time goals: this walk alone could not set the flag.
    prova::crea_campionato(file("ca0003.mdb"), "A", "2009/2010", 4,
                           {{{"A", "B", "2", "0", " ", " ", QDate(2010, 1, 1)}}});
    Contatori c({{"A", 1}});
    ParametriCampionato p;
    p.giornata = 4;
    p.num_squadre_giornata = 4;
    SorgenteCampionato corrente(archivio, p);
    ASSERT_TRUE(c.percorri(corrente, meno_uno));
    p.ordinale = 2;
    p.squadre = 4;
    SorgenteCampionato precedente(file("ca0003.mdb"), p);
    ASSERT_TRUE(c.percorri(precedente, meno_uno));
    // Three match days of the current season and the one match of the previous: the second walk
    // adds to the records and does not start them again.
    EXPECT_EQ(c.record("A", 1)->cl[112], 4);
    EXPECT_TRUE(c.primo_tempo_disponibile());
}

// A calendario already read walks as the archive itself does, by match day and by date, and the
// archive is not read again (here it is gone).
TEST_F(Percorsi, UnCalendarioGiaLettoPercorreComeLArchivio) {
    const auto archivio = campionato_di(5);
    const CalendarioLetto letto = leggi_calendario(archivio);
    std::filesystem::remove(archivio);
    // The invalid date walks by match day and gives all ten matches; 3 January leaves the four of
    // the first two match days.
    for (const QDate data : {QDate(), QDate(2011, 1, 3)}) {
        ParametriCampionato p;
        p.giornata = 6;
        p.num_squadre_giornata = 4;
        p.data_analisi = data;
        const auto archivio_nuovo = campionato_di(5);
        // The second source is given a file that does not exist, so any attempt to read it would
        // show as a difference. It receives letto by address, so letto has to outlive it.
        SorgenteCampionato dall_archivio(archivio_nuovo, p), gia_letto(file("assente.mdb"), p, &letto);
        const QList<PartitaPassata> attese = dall_archivio.partite(), percorse = gia_letto.partite();
        // Without this, two empty lists would compare as equal and the test would prove nothing.
        ASSERT_FALSE(attese.isEmpty());
        ASSERT_EQ(percorse.size(), attese.size()) << data.toString().toStdString();
        for (qsizetype i = 0; i < attese.size(); ++i) {
            EXPECT_EQ(percorse[i].casa, attese[i].casa);
            EXPECT_EQ(percorse[i].fuori, attese[i].fuori);
            EXPECT_EQ(percorse[i].gol_casa, attese[i].gol_casa);
            EXPECT_EQ(percorse[i].gol_fuori, attese[i].gol_fuori);
            EXPECT_EQ(percorse[i].gol_casa_pt, attese[i].gol_casa_pt);
        }
        std::filesystem::remove(archivio_nuovo);
    }
    // Reading the calendario directly reports a missing archive with an exception, whereas
    // percorri() returns false for it, as the next test shows.
    EXPECT_THROW(leggi_calendario(file("assente.mdb")), std::exception);
}

// The caller learns of the failure from the returned false, and the record stays as it was made.
TEST_F(Percorsi, UnArchivioIllegibileNonContaNulla) {
    Contatori c({{"A", 1}});
    SorgenteCampionato s(file("ca0009.mdb"), ParametriCampionato{1, 5, 4, 4});
    EXPECT_FALSE(c.percorri(s, meno_uno));
    EXPECT_EQ(c.record("A", 1)->cl[112], 0);
}

TEST_F(Percorsi, CoppaContaLePartitePrimaDellaPartitaScelta) {
    prova::crea_coppa(file("cl0001.mdb"),
                      {{QDate(2011, 3, 1), "A", "B", "1", "1", "0", "0"},
                       {QDate(2011, 3, 8), "A", "C", "-", "-", QVariant(), QVariant()},
                       {QDate(2011, 3, 15), "A", "B", "3", "0", "1", "0"},  // the cup match's date
                       {QDate(), "A", "B", "2", "0", "1", "0"}});
    // A is examined as the home team and B as the away team, the sides they have in the match
    // chosen.
    Contatori c({{"A", 1}, {"B", 2}});
    SorgenteCoppa s(file("cl0001.mdb"), QDate(2011, 3, 15));
    ASSERT_TRUE(c.percorri(s, meno_uno));
    const auto& a = c.record("A", 1)->cl;
    EXPECT_EQ(a[9], 1);
    EXPECT_EQ(a[58], 1);
    EXPECT_EQ(a[22], 1);
    EXPECT_EQ(a[64], 1);
    EXPECT_EQ(a[62], 0);
    // Two matches come before 15 March: the 1-1 and the one with "-", which counts as a match
    // without a result. The one on the date itself and the one without a date are left out.
    EXPECT_EQ(a[95], 2);
    EXPECT_EQ(c.record("B", 2)->cl[112], 1);

    // The previous season's archive adds onto the same records.
    prova::crea_coppa(file("cl0002.mdb"), {{QDate(2010, 3, 1), "B", "A", "0", "2", "", ""}});
    SorgenteCoppa precedente(file("cl0002.mdb"), QDate(2011, 3, 15));
    ASSERT_TRUE(c.percorri(precedente, meno_uno));
    // a still refers to A's record, so it shows the second walk's additions: 2 matches and 1 more.
    // In the added one A wins 2-0 away, which moves cl13.
    EXPECT_EQ(a[112], 3);
    EXPECT_EQ(a[13], 1);
    // The half-time 0-0 of the first archive set the flag, and the blank half time of the second
    // does not take it back.
    EXPECT_TRUE(c.primo_tempo_disponibile());
}

TEST_F(Percorsi, HandicapDaHndDat) {
    // With no hnd.dat in the folder the handicap is 0 on the home team, which changes no result.
    EXPECT_TRUE(handicap_contatori(std::filesystem::path(dir.path().toStdString())).su_casa);
    EXPECT_EQ(handicap_contatori(std::filesystem::path(dir.path().toStdString())).valore, 0.0f);
    QFile f(dir.path() + "/hnd.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line chooses the side, 2 for the away team, and the second holds the value, which
    // must be read even between quotation marks.
    f.write("2\r\n\"-1.5\"\r\n");
    // Closed before the reading below, so that the text is in the file and not still in the
    // buffer.
    f.close();
    const auto h = handicap_contatori(std::filesystem::path(dir.path().toStdString()));
    EXPECT_FALSE(h.su_casa);
    EXPECT_EQ(h.valore, -1.5f);
}

} // namespace
