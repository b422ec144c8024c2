/*
 * Checks the cup percentages from the formulas up to the whole search. Hand-made counters go first
 * through the formulas; then matches saved as real archives in a temporary folder are searched,
 * and each code is compared with a separate recount of the same match list. The recount has two
 * steps: shares per team on the side it plays, then the pairing of the two teams into codes. The
 * last tests drive the search from a list of chosen matches and look at which failures are
 * reported. The archive tests redirect the program's global folders, so the fixture must put them
 * back afterwards.
 */
#include "core/analysis/ricerca_coppe.h"

#include "core/analysis/percentuali.h"
#include "core/analysis/ricerca.h"
#include "core/analysis/scelta.h"
#include "core/archives/cups/archivio.h"
#include "core/archives/cups/sessione.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace vm;
using namespace vm::analisi;
namespace fs = std::filesystem;

namespace {

using Cl = std::map<int, float>;

// Makes a team record whose counters hold just the given values; lato is 1 for the home team and 2
// for the away team.
RecordSquadra record(int lato, const Cl& valori) {
    RecordSquadra r("X", lato);
    for (auto [k, v] : valori) r.cl[k] = v;
    return r;
}

// Keeps the optional, because an empty code and a code at 0 are different results here.
std::optional<float> campo(const PercentualiPartita& p, int k) { return p[k]; }

// The examples of the formulas, each with the codes it checks (nullopt: the code stays empty).
TEST(PercentualiCoppa, FormulaExamples) {
    struct Caso {
        const char* nome;
        Cl a, b;
        bool primo_tempo;
        std::map<int, std::optional<float>> attesi;
    };
    // In "both sides" team A has 3, 1, 0 in counters 8 to 10, that is 75, 25 and 0 per cent; team
    // B has 1, 1, 2 in 13 to 15, that is 25, 25 and 50. Code 3 pairs A's first share with B's
    // last: (75 + 50) / 2 = 62.5. Code 5 does the reverse: (0 + 25) / 2 = 12.5.
    const Cl b_base{{13, 1}, {14, 1}, {15, 2}};
    // In "scoring and exact scores" A's counters 27 and 29 are 3 and 1, so A scores in 75 per cent
    // and code 15 is half of that, 37.5, as B has no such data. Code 16 is 50, and code 19 is the
    // mean of the two, 43.75, with code 20 as its complement, 56.25. In the half-time/full-time
    // case code 31 is 100, while 32 stays empty because neither team has it.
    const std::vector<Caso> casi{
        {"both sides", {{8, 3}, {9, 1}, {10, 0}}, b_base, true, {{3, 62.5f}, {4, 25}, {5, 12.5f}, {12, 87.5f}, {14, 37.5f}}},
        {"team A at -1", {}, b_base, true, {{3, 25}, {4, 12.5f}, {5, 12.5f}, {13, 37.5f}}},
        {"no results", {}, {}, true, {{3, 0}, {4, 0}, {5, 0}, {6, {}}, {9, {}}, {12, {}}, {19, {}}, {27, {}}, {40, {}}, {65, {}}}},
        {"no half time", {{8, 1}}, {}, false, {{3, 50}, {6, {}}, {7, {}}, {8, {}}, {31, {}}, {39, {}}, {9, 0}, {27, 0}}},
        {"unseen half-time/full-time", {{8, 1}, {18, 1}}, {{18, 1}}, true,
         {{31, 100}, {32, {}}, {39, {}}, {6, 0}, {7, 0}, {8, 0}}},
        {"no goal data", {{8, 1}}, {{15, 1}}, true,
         {{29, 0}, {30, 100}, {19, 0}, {20, 100}, {21, 0}, {26, 0}, {27, 0}, {28, 0}, {40, 0}, {65, 0}}},
        {"a counter of 400 keeps its share", {{8, 400}, {9, 100}, {10, 0}}, {}, true, {{3, 40}, {4, 10}, {5, 0}}},
        {"seven goals count in 4G+", {{8, 1}, {28, 1}, {34, 1}, {36, 1}}, {}, true, {{24, 50}, {26, 50}, {25, 0}}},
        {"scoring and exact scores", {{8, 1}, {27, 3}, {29, 1}, {28, 2}, {30, 2}, {37, 2}, {57, 1}}, {{13, 1}, {28, 1}, {30, 1}, {37, 1}}, true,
         {{15, 37.5f}, {16, 50}, {17, 12.5f}, {18, 50}, {19, 43.75f}, {20, 56.25f}, {40, 50}, {60, 12.5f}}},
    };
    // The empty cases are sorted out before the comparison, since reading a missing optional would
    // be undefined; a missing value is reported with its case and code and the loop goes on.
    for (const auto& c : casi) {
        const RecordSquadra a = record(1, c.a), b = record(2, c.b);
        const auto p = percentuali_coppa(&a, &b, c.primo_tempo);
        for (const auto& [k, atteso] : c.attesi) {
            if (!atteso) EXPECT_FALSE(campo(p, k).has_value()) << c.nome << " code " << k;
            else if (!campo(p, k)) ADD_FAILURE() << c.nome << " code " << k << " empty";
            else EXPECT_FLOAT_EQ(*campo(p, k), *atteso) << c.nome << " code " << k;
        }
    }
    // A missing record counts as none: the other team's half.
    const RecordSquadra b = record(2, b_base);
    // B's losses are 2 of 4, so 50 per cent, and the absent home team adds 0: (0 + 50) / 2 = 25.
    EXPECT_FLOAT_EQ(*percentuali_coppa(nullptr, &b, true)[3], 25);
}

// ---- the search over cup archives made through the engine ----

struct Partita {
    QDate data;
    QString a, b;
    // May be shorter than eight entries: what is left out stays blank in the archive and counts as
    // not played. The order must not change, because it is copied by position when saving and read
    // by position when counting.
    QStringList ris;  // risA1, risB1, risA, risB, risAs, risBs, risAr, risBr
    QString fase, gruppo;
};

class CercaCoppe : public ::testing::Test {
protected:
    // The folders are redirected first, since the archive path is then read from the program's
    // state; the directory must exist before an archive is created in it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        vm::programma::imposta_cartelle(dir.path());
        cartella = fs::path(vm::programma::stato().percorso_archivi.toStdString());
        fs::create_directories(cartella);
    }
    // The state is global to the process, so without this later tests would work on a deleted
    // temporary folder.
    void TearDown() override { vm::programma::stato() = prima; }

    // Creates the season's archive and saves the matches one by one through a session, so that
    // names and results are stored as the program stores them. Returns the file name, which the
    // tests put into their choices. A refused match is reported by EXPECT, because ASSERT can't be
    // used in a function that returns a value.
    QString archivio(const QString& serie, const QString& stagione, const QList<Partita>& partite) {
        const QString nome = coppa::crea_archivio_coppa(cartella, serie, stagione);
        coppa::Sessione s;
        s.apri(cartella, nome);
        for (const auto& m : partite) {
            coppa::PartitaCoppa p;
            p.data = m.data;
            p.testo[2] = m.a;
            p.testo[3] = m.b;
            // The eight results fill positions 4 to 11, right up to the phase at 12, so a longer
            // list would run into the fields after them.
            for (int i = 0; i < m.ris.size(); ++i) p.testo[4 + i] = m.ris[i];
            p.testo[12] = m.fase;
            p.testo[13] = m.gruppo;
            EXPECT_EQ(s.salva_partita(p), coppa::Sessione::Esito::salvata);
        }
        return nome;
    }

    QTemporaryDir dir;
    // Copied when the fixture is built, before SetUp changes the folders; taking it later would
    // save the temporary ones.
    vm::programma::StatoProgramma prima = vm::programma::stato();
    fs::path cartella;
};

// The test's own count: each team's shares from the match list, on the side it plays.
struct Quote {
    // In r, p and h the order is win, draw, loss as the team itself sees it. f and x are used from
    // index 1, to match the numbering of their codes. s holds home scores, away scores, home
    // doesn't, away doesn't; e holds even, odd. A team without matches keeps zeros.
    std::array<double, 3> r{}, p{}, h{};
    std::array<double, 10> f{};
    std::array<double, 4> s{};
    std::array<double, 5> g{};
    std::array<double, 2> e{};
    std::array<double, 27> x{};
    bool primo_tempo = false;
};

// Blank text, a lone dash and signed numbers give no value, so an unplayed match is not mistaken
// for 0-0. The sign is tested separately because toInt would accept "+3" and "-3".
std::optional<int> numero(const QString& t) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok && !t.trimmed().isEmpty() && !t.trimmed().startsWith('-') && !t.trimmed().startsWith('+')
               ? std::optional<int>(n) : std::nullopt;
}

// Counts the matches the team plays on the given side, ignoring case, so "juventus" adds to
// Juventus. Only half time and full time are read: Milan-Ajax, 1-1 and then 2-1 in the following
// fields, is a draw for Ajax away.
Quote conta(const QList<Partita>& partite, const QString& squadra, bool casa) {
    Quote q;
    std::array<double, 3> r{}, p{};
    std::array<double, 10> f{};
    double segna_casa = 0, non_casa = 0, segna_fuori = 0, non_fuori = 0;
    std::array<double, 6> g{};  // 0-1, 2, 2-3, 3+, 4-6, 7+
    std::array<double, 2> e{};
    std::array<double, 27> x{};
    for (const auto& m : partite) {
        const QString& io = casa ? m.a : m.b;
        if (io.compare(squadra, Qt::CaseInsensitive) != 0) continue;
        const auto fa = numero(m.ris.value(2)), fb = numero(m.ris.value(3));
        const auto ha = numero(m.ris.value(0)), hb = numero(m.ris.value(1));
        const bool finale = fa && fb, primo = ha && hb;
        const auto esito = [&](int mio, int altro) { return mio > altro ? 0 : (mio == altro ? 1 : 2); };
        // The goals are swapped for an away team, so that index 0 is its own win.
        if (finale) r[casa ? esito(*fa, *fb) : esito(*fb, *fa)] += 1;
        if (primo) {
            p[casa ? esito(*ha, *hb) : esito(*hb, *ha)] += 1;
            q.primo_tempo = true;
        }
        // Always from the home side, for both teams. Porto-Ajax, 0-0 at half time and 0-3 at the
        // end, gives 1 + 3 * 1 + 2 = 6. A match without a half-time result is left out here but
        // still counts below.
        if (finale && primo) f[1 + 3 * esito(*ha, *hb) + esito(*fa, *fb)] += 1;
        if (!finale) continue;
        (*fa > 0 ? segna_casa : non_casa) += 1;
        (*fb > 0 ? segna_fuori : non_fuori) += 1;
        // The goal groups overlap: a total of 2 enters both the second and the third. Their shares
        // don't add up to 100 and must be divided by the number of matches, not by their sum.
        const int t = *fa + *fb;
        if (t <= 1) g[0] += 1;
        if (t == 2) g[1] += 1;
        if (t == 2 || t == 3) g[2] += 1;
        if (t >= 3) g[3] += 1;
        if (t >= 4) g[4] += 1;  // 4G+: four goals or more
        e[t % 2] += 1;
        x[NumeroEventoRisEsatti(*fa, *fb)] += 1;
    }
    // Without matches the shares stay at 0, which also avoids a division by zero.
    const auto quote3 = [](const std::array<double, 3>& c, std::array<double, 3>& out) {
        const double n = c[0] + c[1] + c[2];
        if (n > 0) for (int k = 0; k < 3; ++k) out[k] = c[k] * 100 / n;
    };
    quote3(r, q.r);
    quote3(p, q.p);
    q.h = q.r;  // the handicap of 0 on the home side
    double nf = 0;
    // The divisor is the number of matches having both results, which can be smaller than the
    // number of finished ones.
    for (int k = 1; k <= 9; ++k) nf += f[k];
    if (nf > 0) for (int k = 1; k <= 9; ++k) q.f[k] = f[k] * 100 / nf;
    if (segna_casa + non_casa > 0) q.s[0] = segna_casa * 100 / (segna_casa + non_casa), q.s[2] = non_casa * 100 / (segna_casa + non_casa);
    // Each finished match adds one to exactly one of these two counters, so their sum is the
    // number of finished matches and serves for goals, even/odd and exact scores too.
    const double n = segna_fuori + non_fuori;
    if (n > 0) {
        q.s[1] = segna_fuori * 100 / n, q.s[3] = non_fuori * 100 / n;
        for (int k = 0; k < 5; ++k) q.g[k] = g[k] * 100 / n;
        q.e = {e[0] * 100 / n, e[1] * 100 / n};
        for (int k = 1; k <= 26; ++k) q.x[k] = x[k] * 100 / n;
    }
    return q;
}

// Turns two teams' shares into the expected codes 3 to 65. All of them must be set, even if empty,
// because the test reads them with at(), which throws on a missing key.
std::map<int, std::optional<double>> attesi(const Quote& a, const Quote& b, bool primo_tempo) {
    std::map<int, std::optional<double>> v;
    const auto m = [](double x, double y) { return (x + y) / 2; };
    // A home win pairs the home team's wins with the away team's losses. For Juventus-Ajax in the
    // current season, Juventus has 50, 50, 0 at home and Ajax 50, 50, 0 away, so the codes are (50
    // + 0) / 2 = 25, 50 and (0 + 50) / 2 = 25.
    v[3] = m(a.r[0], b.r[2]), v[4] = m(a.r[1], b.r[1]), v[5] = m(a.r[2], b.r[0]);
    v[9] = m(a.h[0], b.h[2]), v[10] = m(a.h[1], b.h[1]), v[11] = m(a.h[2], b.h[0]);
    v[27] = m(a.e[0], b.e[0]), v[28] = m(a.e[1], b.e[1]);
    for (int k : {6, 7, 8}) v[k] = std::nullopt;
    for (int k = 1; k <= 9; ++k) v[30 + k] = std::nullopt;
    // One team with a half-time result is enough to fill codes 6 to 8, even with zeros. Codes 31
    // to 39 are stricter: each stays empty unless one of the teams has that combination. They need
    // no crossing, since both teams count them from the home side.
    if (primo_tempo) {
        v[6] = m(a.p[0], b.p[2]), v[7] = m(a.p[1], b.p[1]), v[8] = m(a.p[2], b.p[0]);
        for (int k = 1; k <= 9; ++k)
            if (a.f[k] + b.f[k] != 0) v[30 + k] = m(a.f[k], b.f[k]);
    }
    // Sums of codes set above, so these must come after them.
    v[12] = *v[3] + *v[4], v[13] = *v[3] + *v[5], v[14] = *v[4] + *v[5];
    for (int k = 0; k < 4; ++k) v[15 + k] = m(a.s[k], b.s[k]);
    for (int k = 0; k < 4; ++k) v[21 + k] = m(a.g[k], b.g[k]);
    v[25] = *v[21] + *v[23], v[26] = m(a.g[4], b.g[4]);
    // Up to one goal plus exactly two goals is the under; the over is what remains to 100. With no
    // goals data the under is therefore 0 and the over 100, and codes 19 and 20 behave the same
    // way.
    v[29] = *v[21] + *v[22], v[30] = 100 - *v[29];
    v[19] = (*v[15] + *v[16]) / 2, v[20] = 100 - *v[19];
    for (int k = 1; k <= 26; ++k) v[39 + k] = m(a.x[k], b.x[k]);
    return v;
}

TEST_F(CercaCoppe, EveryCodeEqualsTheCountOfTheMatchList) {
    const QList<Partita> precedente{
        {{2010, 9, 15}, "Juventus", "Ajax", {"1", "0", "2", "1"}, "Gironi", "A"},
        {{2010, 9, 29}, "Porto", "Ajax", {"0", "0", "0", "3"}, "Gironi", "A"},
        {{2010, 10, 20}, "Juventus", "Porto", {"2", "2", "4", "3"}, "Gironi", "A"},
        {{2011, 3, 1}, "Milan", "Ajax", {"1", "1", "1", "1", "2", "1"}, "Ottavi", ""},
    };
    // Mixes the ways a result can be absent: blank, dash, empty text and no list at all. One home
    // team is in lower case, and a match decided on penalties is included.
    const QList<Partita> corrente{
        {{2011, 9, 14}, "Juventus", "Celtic", {"0", "1", "1", "1"}, "Gironi", "B"},
        {{2011, 9, 14}, "Benfica", "Ajax", {" ", "-", "0", "2"}, "Gironi", "A"},
        {{2011, 9, 28}, "Celtic", "Ajax", {"", "", "3", "3"}, "Gironi", "A"},
        {{2011, 10, 19}, "juventus", "Benfica", {"1", "0", "5", "2"}, "Gironi", "B"},
        {{2011, 11, 2}, "Ajax", "Juventus", {}, "Gironi", "B"},  // not played yet
        {{2011, 11, 2}, "Celtic", "Juventus", {"-", "-", "-", "-"}, "Gironi", "B"},
        {{2012, 2, 14}, "Juventus", "Ajax", {"0", "0", "1", "1", "1", "1", "4", "3"}, "Ottavi", ""},
        {{2012, 2, 22}, "Benfica", "Juventus", {"0", "1", "0", "2"}, "Ottavi", ""},
        {{2012, 3, 7}, "Ajax", "Celtic", {"2", "0", "2", "0"}, "Quarti", ""},
    };
    archivio("Uefa Champions League", "2010/2011", precedente);
    const QString file = archivio("Uefa Champions League", "2011/2012", corrente);
    // Built once both archives exist. The choices below name just the current season's file, so
    // the search has to find the previous one by itself.
    ASSERT_TRUE(vm::archivi::aggiorna_lista_coppe().ok());

    // Names differ in case from the archive on purpose: the search must still match them.
    struct Scelta { QString data, a, b; };
    const QList<Scelta> scelte{{"14/02/2012", "JUVENTUS", "ajax"}, {"07/03/2012", "Ajax", "Celtic"},
                               {"22/02/2012", "Benfica", "Juventus"}};
    QList<PartitaScelta> partite;
    for (const auto& s : scelte) partite << PartitaScelta{"Uefa Champions League", "2011/2012", file, "1", s.data, s.a, s.b};

    for (const Stagione stagione : {Stagione::in_corso, Stagione::precedente}) {
        const auto esito = cerca_coppe(cartella, stagione, partite);
        EXPECT_TRUE(esito.errori.isEmpty()) << esito.riepilogo_errori().toStdString();
        ASSERT_EQ(esito.partite.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QDate giorno = fmt::parseDate(scelte[i].data);
            QList<Partita> passate;
            // Strictly earlier matches count, so neither the match being predicted nor another on
            // the same day enters its own percentages.
            for (const auto& m : corrente) if (m.data < giorno) passate << m;
            if (stagione == Stagione::precedente)
                for (const auto& m : precedente) if (m.data < giorno) passate << m;
            const Quote a = conta(passate, scelte[i].a, true), b = conta(passate, scelte[i].b, false);
            // Benfica-Juventus has no earlier half-time result for either team on its side, so its
            // codes 6 to 8 and 31 to 39 must be empty in both searches.
            const auto v = attesi(a, b, a.primo_tempo || b.primo_tempo);
            const auto& p = esito.partite[i].percentuali;
            for (int k = 3; k <= 65; ++k) {
                const auto& atteso = v.at(k);
                if (!atteso) EXPECT_FALSE(p[k].has_value()) << "match " << i << " code " << k;
                else if (!p[k]) ADD_FAILURE() << "match " << i << " code " << k << " empty";
                else EXPECT_NEAR(*p[k], *atteso, 1e-3) << "match " << i << " code " << k;
            }
        }
    }

    const auto esito = cerca_coppe(cartella, Stagione::in_corso, partite);
    const auto& trovata = esito.partite[0];
    EXPECT_EQ(trovata.casa, "Juventus");  // as the archive has them
    EXPECT_EQ(trovata.fuori, "Ajax");
    // The score is the full-time 1-1, not the 4-3 that follows it in the list.
    EXPECT_EQ(trovata.gol_casa, 1);
    EXPECT_EQ(trovata.gol_fuori_pt, 0);
    EXPECT_EQ(trovata.serie, abbrevia_competizione("Uefa Champions League"));
    EXPECT_EQ(trovata.archivio, file);
    EXPECT_EQ(trovata.giornata, 0);
}

// Three choices: a file that doesn't exist, a real file with a date that has no such match, and a
// match that is present but not played. The last still gives a row, with empty goals. Two-season
// mode adds no failure of its own when there is no earlier archive.
TEST_F(CercaCoppe, AMissingArchiveOrMatchGivesNoRowAndIsNamed) {
    const QString file = archivio("Coppa Uefa", "2011/2012",
                                  {{{2011, 9, 14}, "A", "B", {"", "", "1", "0"}}, {{2011, 9, 20}, "B", "A", {}}});
    const QList<PartitaScelta> partite{
        {"Coppa Uefa", "2011/2012", "cl0009.mdb", "1", "14/09/2011", "A", "B"},
        {"Coppa Uefa", "2011/2012", file, "2", "15/09/2011", "A", "B"},
        {"Coppa Uefa", "2011/2012", file, "3", "20/09/2011", "B", "A"},
    };
    const auto esito = cerca_coppe(cartella, Stagione::precedente, partite);
    ASSERT_EQ(esito.partite.size(), 1);
    EXPECT_EQ(esito.partite[0].casa, "B");
    EXPECT_FALSE(esito.partite[0].gol_casa.has_value());  // not played
    ASSERT_EQ(esito.errori.size(), 2);
    EXPECT_EQ(esito.errori[0].testo, testo_coppa_non_letta);
    EXPECT_TRUE(esito.errori[0].dettaglio.contains("cl0009.mdb"));
    EXPECT_EQ(esito.errori[1].testo, testo_partita_coppa_mancante);
    EXPECT_TRUE(esito.errori[1].dettaglio.contains("15/09/2011"));
}

// A record may carry a name's source spelling; the archive holds it folded as every name it stores.
TEST_F(CercaCoppe, ARecordWithASourceSpellingFindsTheFoldedName) {
    const QString file = archivio("Uefa Champions League", "2024/2025",
                                  {{{2024, 9, 18}, "Qarabag Agdam FK", "Ajax", {"1", "0", "2", "1"}, "Gironi", "A"},
                                   {{2024, 10, 2}, "Qarabag Agdam FK", "Ajax", {"0", "0", "1", "1"}, "Gironi", "A"}});
    const QList<PartitaScelta> partite{{"Uefa Champions League", "2024/2025", file, "1", "02/10/2024",
                                        QString::fromUtf8("Qarabağ Ağdam FK"), "Ajax"}};
    const auto esito = cerca_coppe(cartella, Stagione::in_corso, partite);
    EXPECT_TRUE(esito.errori.isEmpty()) << esito.riepilogo_errori().toStdString();
    ASSERT_EQ(esito.partite.size(), 1);
    EXPECT_EQ(esito.partite[0].casa, "Qarabag Agdam FK");
    EXPECT_EQ(esito.partite[0].gol_casa, 1);
    // The earlier match counts for the home team: it won its only home match.
    ASSERT_TRUE(esito.partite[0].percentuali[3].has_value());
    // Ajax's only earlier away match is the same one, a loss, so both halves are full: (100 + 100)
    // / 2.
    EXPECT_NEAR(*esito.partite[0].percentuali[3], 100.0, 1e-3);
}

// The search's driver of the chosen cup matches: the chooser's confirmed choice checked against
// list2.dat, each match searched, the failures reported.
struct CartellaCoppe {
    QTemporaryDir dir;
    fs::path cartella() const { return QFile::encodeName(dir.path()).toStdString(); }
    // Each file is closed when the function ends, so its content is on disk before the search
    // reads it.
    void scrivi(const QString& nome, const QByteArray& b) const {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
};

// The unlisted archive is reported first although it is the second choice, so failures come
// grouped, not in the order of the choices. The row already in the result is kept, as the search
// appends to what it receives.
TEST(CercaCoppeScelte, EveryChosenMatchReachesTheCupSearchAndEachFailureIsNamed) {
    CartellaCoppe c;
    c.scrivi("list2.dat", "\"cl0002.mdb\",\"Coppa Italia\",\"2010/2011\",\"16\"\r\n");
    const QList<PartitaScelta> scelte{{"Coppa Italia", "2010/2011", "cl0002.mdb", "1", "20/01/2011", "Roma", "Lazio"},
                                      {"Coppa Italia", "2010/2011", "cl0009.mdb", "2", "21/01/2011", "Inter", "Milan"},
                                      {"Coppa Italia", "2010/2011", "cl0002.mdb", "3", "22/01/2011", "Bari", "Lecce"}};
    EsitoRicerca e;
    e.partite << PartitaAnalizzata{};  // a championship's row stays first
    cerca_coppe_scelte(c.cartella(), Stagione::in_corso, scelte, e);
    EXPECT_EQ(e.partite.size(), 1);
    ASSERT_EQ(e.errori.size(), 3);
    EXPECT_EQ(e.errori[0].testo, "Partita di coppa scartata");  // its archive is not a listed cup
    EXPECT_EQ(e.errori[0].dettaglio, "2 (cl0009.mdb)");
    EXPECT_EQ(e.errori[1].testo, testo_coppa_non_letta);  // cl0002.mdb is listed but missing
    EXPECT_EQ(e.errori[2].testo, testo_coppa_non_letta);
}

TEST(CercaCoppeScelte, NoChoiceOrADamagedCupListIsOneFailure) {
    CartellaCoppe c;
    EsitoRicerca nessuna;
    // There is no list2.dat yet either, but an empty choice gives its own single message.
    cerca_coppe_scelte(c.cartella(), Stagione::in_corso, {}, nessuna);
    ASSERT_EQ(nessuna.errori.size(), 1);
    EXPECT_EQ(nessuna.errori[0].testo, "Le partite delle coppe non sono state analizzate");

    // Two fields instead of the four of the valid line above. The whole list is refused with one
    // failure, and no match is searched.
    c.scrivi("list2.dat", "\"cl0002.mdb\",\"Coppa Italia\"\r\n");
    EsitoRicerca danneggiato;
    cerca_coppe_scelte(c.cartella(), Stagione::in_corso,
                       {{"Coppa Italia", "2010/2011", "cl0002.mdb", "1", "20/01/2011", "Roma", "Lazio"}}, danneggiato);
    ASSERT_EQ(danneggiato.errori.size(), 1);
    EXPECT_EQ(danneggiato.errori[0].testo, "Elenco degli archivi delle competizioni illeggibile");
    EXPECT_TRUE(danneggiato.partite.isEmpty());
}

// The other program's chooser confirming its own cup choice replaces templist.dat; the search of
// this program still takes the matches its own chooser confirmed.
TEST_F(CercaCoppe, TheSearchTakesItsOwnChooserChoiceNotTheSharedFile) {
    const QString file = archivio("Coppa Uefa", "2011/2012",
                                  {{{2011, 9, 14}, "Alfa", "Beta", {"", "", "1", "0"}}, {{2011, 9, 20}, "Gamma", "Delta", {}}});
    ASSERT_TRUE(vm::archivi::aggiorna_lista_coppe().ok());
    const PartitaScelta mia{"Coppa Uefa", "2011/2012", file, "1", "14/09/2011", "Alfa", "Beta"};
    const PartitaScelta altrui{"Coppa Uefa", "2011/2012", file, "2", "20/09/2011", "Gamma", "Delta"};
    // Both writes go to the same path, so the file ends up holding the other choice when the
    // search starts.
    ASSERT_TRUE(scrivi_templist(cartella / nome_templist, {mia}));
    ASSERT_TRUE(scrivi_templist(cartella / nome_templist, {altrui}));  // the other program confirms

    SceltaAnalisi scelta;
    scelta.per_data = false;
    scelta.coppe = true;
    // The choice travels in memory with the search's options. If the file were read instead, the
    // row found would be Gamma-Delta.
    scelta.partite_coppa = {mia};
    const EsitoRicerca esito = cerca_campionati(cartella, scelta);
    ASSERT_EQ(esito.partite.size(), 1) << esito.riepilogo_errori().toStdString();
    EXPECT_EQ(esito.partite[0].casa, "Alfa");
    EXPECT_EQ(esito.partite[0].fuori, "Beta");
}

} // namespace
