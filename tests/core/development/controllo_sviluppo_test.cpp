// The result checks of a development: rows judged from their own archive meeting, won flags set
// on the bets as they stand, winners in force numbered and paid by the money rules.
#include "core/development/controllo_sviluppo.h"

#include "../analysis/archivi_prova.h"
#include "core/betting/denaro.h"
#include "core/betting/eventi.h"
#include "core/development/record_scommessa.h"
#include "core/maths/combinatoria.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using namespace vm::sviluppo;
namespace sc = vm::scommessa;

namespace {

// Kept as an optional because the setting may be missing, and std::nullopt is passed for that
// below.
const std::optional<sc::Handicap> handicap_iniziale = sc::Handicap{true, -1.0f};

// Splits the event code into the type and value that a row to check carries. Match day 0 is used
// for cup rows, which are found by date.
PartitaDaControllare riga(const QString& partita, const QString& archivio, int giornata, int codice) {
    return {partita, archivio, giornata, sc::evento_tipologia(codice), sc::evento_valore(codice)};
}

// The bet number of the bet on exactly these rows.
std::uint32_t numero_di(const Sviluppo& s, int k, std::uint32_t righe) {
    // Searches the bets of size k, numbered from 1, for the one whose row mask equals righe.
    // Returns 0, which is no bet's number, when there is none.
    for (std::uint32_t j = 1; j <= s.conteggio(k); ++j)
        if (s.scommessa(k, j).partite() == righe) return j;
    return 0;
}

// Rows count from 1, so bit 0 stays clear: rows 1 and 3 give 2 + 8 = 10.
std::uint32_t bit(std::initializer_list<int> righe) {
    std::uint32_t b = 0;
    for (int r : righe) b |= 1u << r;
    return b;
}

// Keeps only the number and size of each winner, so that the numbering can be compared apart from
// the money.
std::vector<std::pair<std::uint32_t, int>> numeri(const Vincenti& v) {
    std::vector<std::pair<std::uint32_t, int>> n;
    for (const Vincente& r : v.righe) n.emplace_back(r.numero, r.k);
    return n;
}

Sviluppo sviluppo_di(int n, Denaro d = {}) {
    std::vector<Partita> p;
    // Odds rise by 0,25 from 1,50, so that bets on different rows mostly pay differently.
    for (int i = 0; i < n; ++i) p.push_back({1.5f + 0.25f * float(i), false});
    Sviluppo s(p, d);
    // The bets have to be worked out before they can be counted, looked up or checked.
    s.elabora_tutti();
    return s;
}

TEST(ControlloSviluppo, ArchiveLookUpTakesEachRowsOwnMeetingAndStopsOnAMissingResult) {
    QTemporaryDir dir;
    // The half time is 0-0 unless given, so only the matches that pass their own values lack one.
    auto incontro = [](const char* a, const char* b, QVariant gh, QVariant ga, QVariant hh = "0", QVariant ha = "0") {
        return prova::Incontro{a, b, gh, ga, hh, ha, QDate(2025, 2, 1)};
    };
    // Day 1: Roma-Lazio 2-0, a Verona-Parma without half time, Internazionale-Udinese 2-1; day 2:
    // Roma-Lazio 0-0 (a second meeting) and Internazionale-Udinese with its away goals blank;
    // day 3 has no row.
    prova::crea_campionato(prova::in(dir.path(), "ca0007.mdb"), "A", "2024/2025", 8,
                           {{incontro("Roma", "Lazio", "2", "0"), incontro("Verona", "Parma", "1", "1", " ", QVariant()),
                             incontro("Paris Saint-Germain", "Lille", "3", "1"), incontro("Fc Internazionale Milano", "Udinese", "2", "1")},
                            {incontro("Roma", "Lazio", "0", "0"), incontro("Fc Internazionale Milano", "Udinese", "1", " ")}});
    // The same content under another name: if this copy is refused, it can only be for its name.
    QFile::copy(dir.filePath("ca0007.mdb"), dir.filePath("archivio.mdb"));
    const std::filesystem::path cartella = QFile::encodeName(dir.path()).toStdString();

    // A row is looked up from its match day downwards: day 3 has no row, so Roma-Lazio is judged
    // on the 0-0 of day 2, while day 1 gives the 2-0. Names need to agree on 14 characters, here
    // "Fc Internazion"; "Fc Intemazionale" already differs at the eighth. Codes 3 and 4 are the
    // home win and the draw, and 6 needs the half time.
    const struct {
        const char* caso;
        PartitaDaControllare riga;
        int senza_risultato;  // 0: judged
        bool vera;
    } casi[] = {
        {"the meeting of its own match day", riga("Roma-Lazio", "ca0007.mdb", 2, 4), 0, true},
        {"an earlier meeting does not count too", riga("Roma-Lazio", "ca0007.mdb", 2, 3), 0, false},
        {"the first meeting below a day without a row", riga("Roma-Lazio", "ca0007.mdb", 3, 4), 0, true},
        {"down to the first match day", riga("Roma-Lazio", "ca0007.mdb", 1, 3), 0, true},
        {"a hyphenated team", riga("Paris Saint-Germain-Lille", "ca0007.mdb", 1, 3), 0, true},
        {"names compared on 14 characters", riga("Fc Internazionale-Udinese", "ca0007.mdb", 1, 3), 0, true},
        {"a name differing within 14 characters", riga("Fc Intemazionale Milano-Udinese", "ca0007.mdb", 1, 3), 1, false},
        {"a blank final result", riga("Fc Internazionale Mi-Udinese", "ca0007.mdb", 2, 3), 1, false},
        {"teams in the other order", riga("Lazio-Roma", "ca0007.mdb", 2, 3), 1, false},
        {"a half-time event without half time", riga("Verona-Parma", "ca0007.mdb", 1, 6), 1, false},
        {"a full-time event of the same match", riga("Verona-Parma", "ca0007.mdb", 1, 4), 0, true},
        {"an archive name of another kind", riga("Roma-Lazio", "archivio.mdb", 2, 4), 1, false},
        {"a name reaching outside the folder", riga("Roma-Lazio", "../ca0007.mdb", 2, 4), 1, false},
        {"an archive that is not there", riga("Roma-Lazio", "ca0099.mdb", 2, 4), 1, false},
        {"no match day", riga("Roma-Lazio", "ca0007.mdb", 0, 4), 1, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const EsitiReali e = esiti_reali(cartella, {c.riga}, handicap_iniziale);
        EXPECT_EQ(e.senza_risultato, c.senza_risultato);
        // A check that stopped leaves verificate empty, so there is no mark to compare.
        if (e.completi()) {
            EXPECT_EQ(e.verificate, std::vector<bool>{c.vera});
        }
    }
    // The blank away goals of Internazionale stop the check at that row, whatever came before.
    const EsitiReali e = esiti_reali(cartella,
                                     {riga("Roma-Lazio", "ca0007.mdb", 2, 4), riga("Fc Internazionale Mi-Udinese", "ca0007.mdb", 2, 3),
                                      riga("Roma-Lazio", "ca0007.mdb", 1, 3)},
                                     handicap_iniziale);
    // senza_risultato is the position, counted from 1, of the first row that cannot be judged; the
    // good third row is not reached and the first one's mark is dropped.
    EXPECT_EQ(e.senza_risultato, 2);
    EXPECT_TRUE(e.verificate.empty());
    // Handicap events follow the setting; without one they cannot be judged.
    EXPECT_EQ(esiti_reali(cartella, {riga("Roma-Lazio", "ca0007.mdb", 1, 9)}, handicap_iniziale).verificate, std::vector<bool>{true});
    // The 2-0 becomes 1-0 with a handicap of -1 and 0-0 with -2, which turns event 9 from true to
    // false.
    EXPECT_EQ(esiti_reali(cartella, {riga("Roma-Lazio", "ca0007.mdb", 1, 9)}, sc::Handicap{true, -2.0f}).verificate,
              std::vector<bool>{false});
    EXPECT_EQ(esiti_reali(cartella, {riga("Roma-Lazio", "ca0007.mdb", 1, 9)}, std::nullopt).senza_risultato, 1);
}

TEST(ControlloSviluppo, ACupRowIsJudgedOnTheMeetingNearestTheAnalysisDate) {
    QTemporaryDir dir;
    // Juventus-Torino met twice (2-0 in September, 0-1 in February, a third not played yet);
    // Milan-Napoli has no result at all.
    prova::crea_coppa(prova::in(dir.path(), "cl0003.mdb"),
                      {{QDate(2024, 9, 1), "Juventus", "Torino", "2", "0", "1", "0"},
                       {QDate(2025, 2, 2), "Juventus", "Torino", "0", "1", "0", "0"},
                       {QDate(2025, 3, 1), "Juventus", "Torino", QVariant(), QVariant(), QVariant(), QVariant()},
                       {QDate(2025, 2, 2), "Paris Saint-Germain", "Lille", "1", "1", "0", "1"},
                       {QDate(2025, 2, 3), "Milan", "Napoli", QVariant(), QVariant(), QVariant(), QVariant()}});
    prova::crea_campionato(prova::in(dir.path(), "ca0007.mdb"), "A", "2024/2025", 8,
                           {{prova::Incontro{"Roma", "Lazio", "2", "0", "1", "0", QDate(2025, 2, 1)}}});
    const std::filesystem::path cartella = QFile::encodeName(dir.path()).toStdString();
    // From 5 February the meeting of 2 February is 3 days away and the unplayed one of 1 March 24.
    // From 1 October the September meeting is 30 days away and the February one 124.
    const QDate febbraio(2025, 2, 5), autunno(2024, 10, 1);

    const struct {
        const char* caso;
        PartitaDaControllare riga;
        QDate analisi;
        int senza_risultato;  // 0: judged
        bool vera;
    } casi[] = {
        {"the winter meeting: the away win", riga("Juventus-Torino", "cl0003.mdb", 0, 5), febbraio, 0, true},
        {"the winter meeting: no home win", riga("Juventus-Torino", "cl0003.mdb", 0, 3), febbraio, 0, false},
        {"the autumn meeting", riga("Juventus-Torino", "cl0003.mdb", 0, 3), autunno, 0, true},
        {"a half-time event", riga("Juventus-Torino", "cl0003.mdb", 0, 6), autunno, 0, true},
        {"a hyphenated team", riga("Paris Saint-Germain-Lille", "cl0003.mdb", 0, 8), febbraio, 0, true},
        {"a meeting without result", riga("Milan-Napoli", "cl0003.mdb", 0, 3), febbraio, 1, false},
        {"teams in the other order", riga("Torino-Juventus", "cl0003.mdb", 0, 3), febbraio, 1, false},
        {"a cup that is not there", riga("Juventus-Torino", "cl0009.mdb", 0, 3), febbraio, 1, false},
        {"a cup name reaching outside the folder", riga("Juventus-Torino", "../cl0003.mdb", 0, 3), febbraio, 1, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // The analysis date takes the place of the match day, which is 0 in these rows.
        const EsitiReali e = esiti_reali(cartella, {c.riga}, handicap_iniziale, c.analisi);
        EXPECT_EQ(e.senza_risultato, c.senza_risultato);
        if (e.completi()) {
            EXPECT_EQ(e.verificate, std::vector<bool>{c.vera});
        }
    }

    // A development with a championship row and two cup rows is checked whole: each row gets its
    // own mark, and the bets holding only rows that came true win.
    const EsitiReali e = esiti_reali(cartella,
                                     {riga("Roma-Lazio", "ca0007.mdb", 1, 3), riga("Juventus-Torino", "cl0003.mdb", 0, 3),
                                      riga("Paris Saint-Germain-Lille", "cl0003.mdb", 0, 4)},
                                     handicap_iniziale, febbraio);
    ASSERT_TRUE(e.completi()) << e.senza_risultato;
    // Roma won 2-0, Juventus lost 0-1 in the meeting nearest to February, and Paris Saint-Germain
    // drew 1-1 as its row says.
    EXPECT_EQ(e.verificate, (std::vector<bool>{true, false, true}));
    // Three rows in the same order as the marks: controlla matches mark and row by position.
    Sviluppo s = sviluppo_di(3);
    const Vincenti v = controlla(s, e.verificate, InVigore{tutti_i_gruppi()});
    EXPECT_TRUE(s.partita(1).verificata);
    EXPECT_FALSE(s.partita(2).verificata);
    EXPECT_TRUE(s.partita(3).verificata);
    ASSERT_EQ(v.righe.size(), 1u);
    // Of the three pairs and the triple, only the pair of rows 1 and 3 leaves out the failed row
    // 2.
    EXPECT_EQ(v.righe[0].scommessa, numero_di(s, 2, bit({1, 3})));
}

TEST(ControlloSviluppo, OnlyTheWonFlagsMoveAndWinsAreTheMoneyRulesOnes) {
    Sviluppo s = sviluppo_di(5, Denaro{2.0, 5.0, 10.0});
    // A stabilised stake stays and pays its own win.
    const std::uint32_t j13 = numero_di(s, 2, bit({1, 3}));
    // Gives this bet 7 in place of the unit stake of 2, so a check that paid every bet at the unit
    // stake would show.
    s.imposta_importo(2, j13, 7.0f);
    // The record is taken before the check, to prove below that only one character of it changes.
    const QString record = s.riga0(2, j13);
    const Vincenti v = controlla(s, {true, false, true, false, false}, InVigore{tutti_i_gruppi()});
    ASSERT_EQ(v.righe.size(), 1u);
    EXPECT_EQ(v.righe[0].scommessa, j13);
    // Rows 1 and 3 have odds 1,50 and 2,00, so the bet pays 7 x 3,00 x 1,10 = 23,10 with the bonus
    // of 10 %.
    EXPECT_NEAR(v.righe[0].vincita, sc::vincita_scommessa(7.0, s.quota(2, j13), 10.0), 1e-9);
    EXPECT_NEAR(v.totale, v.righe[0].vincita, 1e-12);
    EXPECT_EQ(s.riga0(2, j13), QString(record).replace(1, 1, "T"));
    EXPECT_TRUE(s.partita(1).verificata);
    EXPECT_FALSE(s.partita(2).verificata);

    // R2's case: q 3,00, unit stake 2, tax 5, bonus 10 wins 6,60 each.
    Sviluppo tre({{1.5f, false}, {2.0f, false}, {1.0f, false}}, Denaro{2.0, 5.0, 10.0});
    // Only size 2 is worked out here although all groups are in force; the pair of rows 1 and 2 is
    // the one that wins, 2 x 3,00 x 1,10 = 6,60.
    tre.elabora(2);
    const Vincenti r2 = controlla(tre, {true, true, false}, InVigore{tutti_i_gruppi()});
    ASSERT_EQ(r2.righe.size(), 1u);
    EXPECT_EQ(sc::testo_importo(r2.righe[0].vincita), "6,60");

    // No tick: nothing wins, every flag off; every tick: every counted bet wins.
    EXPECT_TRUE(controlla(s, {}, InVigore{tutti_i_gruppi()}).righe.empty());
    // The earlier check had set flags on these bets and rows, so an empty list of marks has to
    // clear them and not just find no winner.
    for (int k = 2; k <= 5; ++k)
        for (std::uint32_t j = 1; j <= s.conteggio(k); ++j) ASSERT_FALSE(s.scommessa(k, j).vincente());
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(s.partita(i).verificata);
    const Vincenti tutte = controlla(s, std::vector<bool>(5, true), InVigore{tutti_i_gruppi()});
    // Five rows give 10 pairs, 10 triples, 5 bets of four and 1 of five, 26 in all; as every one
    // wins, the last number equals the count.
    EXPECT_EQ(tutte.righe.size(), 26u);
    EXPECT_EQ(tutte.righe.back().numero, 26u);
}

TEST(ControlloSviluppo, NumbersRunOnAcrossTheGroupsOfTheSetInForce) {
    // Integral: groups 2 and 3 of five matches; ticks 1, 3, 5 make the 4th pair ({1,5}) and the
    // 5th triple ({1,3,5}) win, numbered 4 and 15, besides the pairs {1,3} and {3,5}.
    Sviluppo s = sviluppo_di(5);
    Gruppi due_tre;
    due_tre.set(2).set(3);
    const Vincenti v = controlla(s, {true, false, true, false, true}, InVigore{due_tre});
    // Pairs run 12, 13, 14, 15, 23, 24, 25, 34, 35, 45, so the winners are the 2nd, 4th and 9th.
    // The triples go on from 11, and the fifth of them, 135, gets 10 + 5 = 15.
    EXPECT_EQ(numeri(v), (std::vector<std::pair<std::uint32_t, int>>{{2, 2}, {4, 2}, {9, 2}, {15, 3}}));

    // Filtered: groups 2, 3, 4 with 5, 0 and 7 filtered bets; the 2nd of size 2 and the 3rd of
    // size 4 win: numbers 2 and 8.
    Sviluppo sei = sviluppo_di(6);
    Filtrate f;
    // Adds the bets in the order given and not by bet number: {1,5} comes before {1,2}. A winner's
    // number is therefore its place in the list.
    auto lista = [&](int k, std::vector<std::uint32_t> righe) {
        for (std::uint32_t b : righe) f.numeri[size_t(k)].push_back(numero_di(sei, k, b));
    };
    lista(2, {bit({1, 5}), bit({1, 2}), bit({5, 6}), bit({2, 6}), bit({4, 5})});
    lista(4, {bit({1, 2, 3, 5}), bit({1, 2, 4, 6}), bit({1, 2, 3, 4}), bit({1, 3, 4, 5}), bit({2, 3, 4, 6}), bit({3, 4, 5, 6}),
              bit({1, 2, 5, 6})});
    Gruppi gruppi;
    gruppi.set(2).set(3).set(4);
    // Size 3 is marked as evaluated although its list is empty. Four triples hold only rows that
    // came true, yet none may win or take up a number.
    f.valutati = gruppi;
    const std::vector<bool> quattro = {true, true, true, true, false, false};
    const Vincenti filtrate = controlla(sei, quattro, InVigore{gruppi, &f});
    EXPECT_EQ(filtrate.tipo, TipoInsieme::filtrato);
    // {1,2} is second among the five pairs, and {1,2,3,4} is third among the bets of four: 5 + 0 +
    // 3 = 8.
    EXPECT_EQ(numeri(filtrate), (std::vector<std::pair<std::uint32_t, int>>{{2, 2}, {8, 4}}));

    // Reduced: six kept bets of size 5, the 2nd and the 5th win; the filter is not walked.
    Ridotte r{5, {}};
    for (std::uint32_t b : {bit({1, 2, 3, 4, 6}), bit({1, 2, 3, 4, 5}), bit({2, 3, 4, 5, 6}), bit({1, 3, 4, 5, 6}),
                            bit({1, 2, 3, 4, 5}), bit({1, 2, 4, 5, 6})})
        r.numeri.push_back(numero_di(sei, 5, b));
    // The filter is passed too, but the reduced set takes precedence and its numbers start from 1
    // again.
    const Vincenti ridotte = controlla(sei, {true, true, true, true, true, false}, InVigore{gruppi, &f, &r});
    EXPECT_EQ(numeri(ridotte), (std::vector<std::pair<std::uint32_t, int>>{{2, 5}, {5, 5}}));
    // A bet kept twice is won and paid twice.
    EXPECT_NEAR(ridotte.totale, 2 * sei.vincita(5, r.numeri[1]), 1e-9);
}

// ---- the sample archive of Serie A 2024/2025 against its season's results file ----

struct PartitaCsv {
    QString casa, fuori;
    // Left without a value when the file has a blank, so a missing half time is not taken for 0-0.
    // The events judged below use the final result only.
    std::optional<int> hh, ha;
    int h = 0, a = 0;
};

// Reads one match day: the day is in column 1, the teams in 2 and 3, half time in 4 and 5, and the
// final result in 6 and 7, counting from 0. A file that cannot be opened gives an empty list,
// which the caller's count of ten then reports.
std::vector<PartitaCsv> giornata_csv(const QString& file, int giornata) {
    QFile f(QStringLiteral(VELMAR_SOURCE_DIR "/data/results/") + file);
    std::vector<PartitaCsv> partite;
    if (!f.open(QIODevice::ReadOnly)) return partite;
    auto numero = [](const QString& t) { return t.isEmpty() ? std::nullopt : std::optional<int>(t.toInt()); };
    for (const QString& r : QString::fromUtf8(f.readAll()).split('\n')) {
        const QStringList c = r.trimmed().split(',');
        // Asking for eight columns first keeps the blank last line from being read past its end,
        // and the comparison with the day leaves out a heading.
        if (c.size() == 8 && c[1] == QString::number(giornata))
            partite.push_back({c[2], c[3], numero(c[4]), numero(c[5]), c[6].toInt(), c[7].toInt()});
    }
    return partite;
}

// The archive of that series and season among the sample archives, and its name.
QString archivio_di(const QString& serie, const QString& stagione) {
    // Finds the archive by what it says of itself, since its number is not known here. An empty
    // answer, also when the folder is missing, makes the callers skip their test.
    const QDir archivi(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi"));
    for (const QString& f : archivi.entryList({"ca*.mdb"}, QDir::Files)) {
        // An archive that cannot be opened or has no such table is passed over, so that it does
        // not end the search.
        try {
            auto db = vm::db::Database::open(QFile::encodeName(archivi.filePath(f)).toStdString(), true);
            const auto d = db.select("SELECT serie, stagione FROM \"desc\"");
            if (!d.isEmpty() && d.first()[0].toString() == serie && d.first()[1].toString() == stagione) return f;
        } catch (const std::exception&) {
        }
    }
    return {};
}

// The names the archive keeps for the teams of a day (same names, case apart).
std::vector<std::pair<QString, QString>> squadre_archivio(const QString& archivio, int giornata) {
    // Takes the day's row, in which each match fills six columns from the third on, the home and
    // away names first. A day without a row gives an empty list.
    auto db = vm::db::Database::open(QFile::encodeName(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi/") + archivio).toStdString(), true);
    const auto r = db.select("SELECT * FROM \"calendario\" WHERE c1 = ?", {QString::number(giornata)});
    std::vector<std::pair<QString, QString>> v;
    if (r.isEmpty()) return v;
    // The bound on k + 1 keeps a row that ends after a home name from being read past its end.
    for (qsizetype k = 2; k + 1 < r.first().size(); k += 6) v.emplace_back(r.first()[k].toString(), r.first()[k + 1].toString());
    return v;
}

// The events of the rows, judged from the results file by their plain meaning.
struct EventoProva {
    int codice;
    bool (*vero)(const PartitaCsv&);
};
// Entry i judges match i of the day, so the ten entries cover exactly the ten matches the test
// asks for. The expected marks come from these lambdas and not from the event code under test.
const EventoProva eventi_prova[] = {
    {3, [](const PartitaCsv& p) { return p.h > p.a; }},           {4, [](const PartitaCsv& p) { return p.h == p.a; }},
    {19, [](const PartitaCsv& p) { return p.h > 0 && p.a > 0; }}, {13, [](const PartitaCsv& p) { return p.h != p.a; }},
    {25, [](const PartitaCsv& p) { return p.h + p.a <= 3; }},     {12, [](const PartitaCsv& p) { return p.h >= p.a; }},
    {30, [](const PartitaCsv& p) { return p.h + p.a >= 3; }},     {14, [](const PartitaCsv& p) { return p.h <= p.a; }},
    {17, [](const PartitaCsv& p) { return p.h == 0; }},           {27, [](const PartitaCsv& p) { return (p.h + p.a) % 2 == 0; }},
};

TEST(ControlloSviluppoReale, MatchDay30OfSerieA2024WinsWhatTheResultsFileSays) {
    const QString archivio = archivio_di("A", "2024/2025");
    if (archivio.isEmpty()) GTEST_SKIP() << "the sample archives are not built";
    const auto csv = giornata_csv("A_2024-2025.csv", 30);
    const auto nomi = squadre_archivio(archivio, 30);
    ASSERT_EQ(csv.size(), 10u);
    // Each row names the archive's teams, long names cut at 17 characters as a list may show them.
    std::vector<PartitaDaControllare> righe;
    std::vector<Partita> partite;
    std::vector<bool> attese;
    bool nome_lungo = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        // The results file and the archive may write a name in different case, so both teams are
        // compared without it.
        const auto n = std::find_if(nomi.begin(), nomi.end(), [&](const auto& x) {
            return x.first.compare(csv[i].casa, Qt::CaseInsensitive) == 0 && x.second.compare(csv[i].fuori, Qt::CaseInsensitive) == 0;
        });
        ASSERT_NE(n, nomi.end()) << csv[i].casa.toStdString();
        // Remembers whether a home name is longer than the characters compared; without one, the
        // cut below would prove nothing about shortened names, and the test stops.
        nome_lungo = nome_lungo || n->first.size() > caratteri_squadra;
        const EventoProva& e = eventi_prova[i];
        righe.push_back(riga(n->first.left(17) + "-" + n->second.left(17), archivio, 30, e.codice));
        // The expected mark comes from the results file, while esiti_reali reads the archive: two
        // separate sources for the same match.
        attese.push_back(e.vero(csv[i]));
        // Odds go from 1,20 to 2,55 in steps of 0,15.
        partite.push_back({1.20f + 0.15f * float(i), false});
    }
    ASSERT_TRUE(nome_lungo);
    const std::filesystem::path cartella = QFile::encodeName(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi")).toStdString();
    const EsitiReali e = esiti_reali(cartella, righe, handicap_iniziale);
    ASSERT_TRUE(e.completi()) << e.senza_risultato;
    EXPECT_EQ(e.verificate, attese);

    const Denaro denaro{2.0, 5.0, 10.0};
    Sviluppo s(partite, denaro);
    s.elabora_tutti();
    const Vincenti v = controlla(s, e.verificate, InVigore{tutti_i_gruppi()});
    // Independently: c rows came true, so C(c, k) bets of each size k win, each paying the
    // product of its rows' odds, at the unit stake, with the bonus.
    std::vector<float> quote_vere;
    for (std::size_t i = 0; i < attese.size(); ++i)
        if (attese[i]) quote_vere.push_back(partite[i].quota);
    const int c = int(quote_vere.size());
    // At least three true rows are needed for winners of more than one size.
    ASSERT_GE(c, 3);
    std::uint64_t vincenti = 0;
    double totale = 0;
    // Each number below 2^c stands for one choice among the true rows, at most 1024 with ten
    // matches. Those with fewer than two rows are no bets, and the upper limit of 13 is not
    // reached here.
    for (std::uint32_t sottoinsieme = 0; sottoinsieme < (1u << c); ++sottoinsieme) {
        const int k = std::popcount(sottoinsieme);
        if (k < 2 || k > 13) continue;
        double q = 1.0;
        for (int m = 0; m < c; ++m)
            if (sottoinsieme & (1u << m)) q *= quote_vere[size_t(m)];
        ++vincenti;
        // The product is narrowed to single precision and rounded to the cent before it is paid:
        // stake 2 x odds x 1,10. Without these steps the total could drift beyond the tolerance
        // below. The tax of 5 does not enter the winnings.
        totale += 2.0 * (std::nearbyint(double(float(q)) * 100.0) / 100.0) * 1.10;
    }
    std::uint64_t per_gruppi = 0;
    for (int k = 2; k <= c; ++k) per_gruppi += std::uint64_t(vm::matematica::combinazioni(c, k));
    // Checks the reference itself before it is used: with c = 3 there are 3 pairs and 1 triple, so
    // 4 choices.
    EXPECT_EQ(vincenti, per_gruppi);
    EXPECT_EQ(v.righe.size(), vincenti);
    EXPECT_NEAR(v.totale, totale, 1e-6);
}

TEST(ControlloSviluppoReale, AMatchDayNotPlayedYetStopsAtItsFirstRow) {
    const QString archivio = archivio_di("B", "2025/2026");
    if (archivio.isEmpty()) GTEST_SKIP() << "the sample archives are not built";
    const auto nomi = squadre_archivio(archivio, 38);
    ASSERT_GE(nomi.size(), 2u);
    const std::filesystem::path cartella = QFile::encodeName(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi")).toStdString();
    // Relies on the sample archive having no result for this day. The single row is the first one
    // that cannot be judged, hence 1.
    const EsitiReali e = esiti_reali(cartella, {riga(nomi[0].first + "-" + nomi[0].second, archivio, 38, 3)}, handicap_iniziale);
    EXPECT_EQ(e.senza_risultato, 1);
}

} // namespace
