// The economic-advantage development: the choice of bookmaker per bet, its refusals and names,
// and the odds panel's files.
#include "core/companion/bookmaker.h"
#include "core/development/insiemi.h"
#include "core/development/record_scommessa.h"
#include "core/development/vantaggio.h"
#include "core/development/vantaggio_quote.h"
#include "core/development/vincite.h"
#include "core/translation/traduci.h"
#include "support/blocco_tenuto.h"
#include "support/file_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::sviluppo;

namespace {

// n matches, every odds 0 (no bookmaker) until set.
PartiteSviluppo quote_vuote(int n) {
    PartiteSviluppo p;
    p.ridimensiona_quote(n);
    // Starts from the identity order, with match m on row m, so a test that sets no order of its
    // own can read match numbers as row numbers. Matches count from 1, so element 0 is not written
    // here.
    for (int m = 1; m <= n; ++m) p.ordine_partite[std::size_t(m)] = m;
    return p;
}

// Fills one bookmaker's odds from match 1 onward. A list shorter than the matches leaves the rest
// as they were, and one longer would write past the matches sized by quote_vuote.
void quota(PartiteSviluppo& p, int bookmaker, std::initializer_list<float> per_partita) {
    int m = 1;
    for (float q : per_partita) p.quote_bookmaker[std::size_t(m++)][std::size_t(bookmaker)] = q;
}

// The array has one element more than there are bookmakers, so a bookmaker's number indexes it
// directly. Element 0, the number that stands for no bookmaker, stays false unless it is listed.
std::array<bool, numero_bookmaker + 1> bonus_a(const std::vector<int>& bookmaker) {
    std::array<bool, numero_bookmaker + 1> b{};
    for (int j : bookmaker) b[std::size_t(j)] = true;
    return b;
}

} // namespace

TEST(Vantaggio, ChoiceComparesWithTheProductAsKeptAndAddsTheBonusFromFourMatches) {
    struct Caso {
        const char* nome;
        int n;
        std::vector<std::pair<int, std::vector<float>>> quote;  // bookmaker, odds per match
        std::vector<int> con_bonus;
        int bookmaker;
        float prodotto;
    };
    const std::vector<float> uno13(13, 1.0f);
    // The rival product is compared unrounded with the best one already cut to two decimals. In
    // the second case bookmaker 3 is kept as 3,45, so the same 3,454 from bookmaker 7 counts as
    // higher and replaces it. With 2,50 the cut loses nothing, the rival is not strictly higher
    // and the first stays. In the bonus case 1,00 x 1,55 beats 1,03 to the 13th, about 1,47. On
    // three matches 5 % would have lifted 8,00 to 8,40, past 8,04, so bookmaker 2 winning proves
    // that none was given.
    const Caso casi[] = {
        {"equal 2,50: the first keeps it", 3, {{3, {2.5f, 1, 1}}, {7, {2.5f, 1, 1}}}, {}, 3, 2.50f},
        {"equal 3,454 kept as 3,45: the later takes it", 2, {{3, {3.454f, 1}}, {7, {3.454f, 1}}}, {}, 7, 3.45f},
        {"3,452 beats 3,454 kept as 3,45", 2, {{1, {3.454f, 1}}, {2, {3.452f, 1}}}, {}, 2, 3.45f},
        {"no bookmaker quotes every match", 3, {{1, {2, 2, 0}}, {2, {0, 3, 3}}}, {}, 0, 0.0f},
        {"a bonus bookmaker on 13 matches adds 55 %", 13, {{1, uno13}, {2, std::vector<float>(13, 1.03f)}}, {1}, 1, 1.55f},
        {"no bonus below 4 matches", 3, {{1, {2, 2, 2}}, {2, {2, 2, 2.01f}}}, {1}, 2, 8.04f},
        {"4 matches: 5 %", 4, {{4, {2, 1, 1, 1}}}, {4}, 4, 2.10f},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        PartiteSviluppo p = quote_vuote(c.n);
        // The odds in the table count from 0 and the matches from 1, hence the m + 1 on the row.
        for (const auto& [b, q] : c.quote)
            for (std::size_t m = 0; m < q.size(); ++m) p.quote_bookmaker[m + 1][std::size_t(b)] = q[m];
        // The bet holds all n matches, so a bookmaker lacking the odds of one of them cannot take
        // it.
        std::vector<int> partite;
        for (int m = 1; m <= c.n; ++m) partite.push_back(m);
        const SceltaBookmaker s = scegli_bookmaker(partite, p, bonus_a(c.con_bonus));
        EXPECT_EQ(s.bookmaker, c.bookmaker);
        EXPECT_FLOAT_EQ(s.prodotto, c.prodotto);
    }
}

TEST(Vantaggio, BonusNamesAndTexts) {
    struct Caso {
        const char* nome;
        bool bonus;
    };
    // Case does not matter and Totosì is accepted with or without its accent, but a trailing space
    // makes a different name. The names go through fromUtf8 so that the accented letter arrives as
    // one character.
    const Caso casi[] = {{"Snai", true},  {"match point", true}, {"STRIKE", true}, {"Totosì", true}, {"Totosi", true},
                         {"SNAI ", false}, {"Bookmaker 1", false}, {"", false}};
    for (const Caso& c : casi) EXPECT_EQ(bookmaker_con_bonus(QString::fromUtf8(c.nome)), c.bonus) << c.nome;
    EXPECT_EQ(testo_bonus("Snai", 13), "55%");
    EXPECT_EQ(testo_bonus("Snai", 4), "5%");
    // Below four matches the text is empty rather than "0%", the same as for a bookmaker without a
    // bonus.
    EXPECT_EQ(testo_bonus("Snai", 3), "");
    EXPECT_EQ(testo_bonus("Eurobet", 13), "");
    EXPECT_EQ(bonus_bookmaker("strike", 8), 21);
}

TEST(Vantaggio, RefusalsCountTheBetsAndTheOddsOfEveryMatch) {
    PartiteSviluppo p = quote_vuote(3);
    quota(p, 1, {2, 2, 2});
    quota(p, 2, {2, 2, 2});
    // The limit is inclusive: 20000 bets pass and 20001 do not. The bookmakers left with no odds
    // at all do not cause a refusal here.
    EXPECT_EQ(controlla_vantaggio(20000, p, 3), RifiutoVantaggio::nessuno);
    EXPECT_EQ(controlla_vantaggio(20001, p, 3), RifiutoVantaggio::troppe_scommesse);
    EXPECT_EQ(controlla_vantaggio(0, p, 3), RifiutoVantaggio::nessuna_scommessa);
    // Bookmaker 1 still quotes all three matches, yet this one gap left by bookmaker 2 is enough
    // for the refusal.
    p.quote_bookmaker[3][2] = 0;
    EXPECT_EQ(controlla_vantaggio(10, p, 3), RifiutoVantaggio::quote_mancanti);
    EXPECT_EQ(messaggio_vantaggio(RifiutoVantaggio::quote_mancanti).count('\n'), 4);
}

TEST(Vantaggio, NamesComeFromTheCompanionListWrittenWithDefaultsWhenMissing) {
    QTemporaryDir d;
    // The folder is new, so there is no list to read: the call must return numbered names, indexed
    // from 1, and also leave the file on disk.
    const NomiBookmaker n = nome_bookmaker(d.path());
    EXPECT_EQ(n[1], "Bookmaker 1");
    EXPECT_EQ(n[10], "Bookmaker 10");
    EXPECT_TRUE(QFile::exists(vm::compagno::file_elenco(d.path())));
}

TEST(Vantaggio, AppliedToTheBetsInForceOnly) {
    // Four matches; rows shown in the order 3, 1, 2, 4 of their first loading.
    Sviluppo s({{2.0f}, {2.0f}, {2.0f}, {2.0f}}, {2.0, 5.0, 10.0});
    // Both sizes are developed although only pairs are counted below, so that the triples can show
    // whether the choice leaks outside the groups in force.
    s.elabora(2);
    s.elabora(3);
    PartiteSviluppo p = quote_vuote(4);
    p.ordine_partite = {0, 2, 3, 1, 4};  // first-load m is on row ordine_partite[m]
    quota(p, 1, {1.5f, 2.0f, 3.0f, 0.0f});  // no odds for match 4
    quota(p, 2, {1.4f, 2.5f, 1.0f, 4.0f});
    NomiBookmaker nomi;
    // Snai carries a bonus, but the bets below have two or three matches, under the four it needs.
    // The expected products are therefore plain products of odds.
    nomi[2] = "Snai";

    Gruppi due;
    due.set(2);
    const EsitoVantaggio e = applica_vantaggio(s, InVigore{due}, p, nomi);
    // Four matches make six pairs, numbered {1,2}, {1,3}, {1,4}, {2,3}, {2,4}, {3,4} by row.
    EXPECT_EQ(e.scommesse, 6u);
    // Bet 1 = rows {1,2} = matches {3,1}: bookmaker 1 gives 4,50, 2 gives 1,40.
    EXPECT_EQ(s.bookmaker(2, 1), 1);
    // The record holds the odds product, then the amount with tax (2 plus 5 % is 2,1), then the
    // chosen bookmaker in two digits.
    EXPECT_EQ(s.riga0(2, 1).trimmed(), "#F#4,50#2,1#01");
    EXPECT_DOUBLE_EQ(s.quota(2, 1), 4.5);
    // Bet 3 = rows {1,4} = matches {3,4}: only 2 quotes match 4.
    EXPECT_EQ(s.bookmaker(2, 3), 2);
    EXPECT_DOUBLE_EQ(s.quota(2, 3), 4.0);
    // The lowest win starts from the first bet's, not from a ceiling.
    double minima = 1e30, massima = 0;
    for (std::uint32_t j = 1; j <= 6; ++j) {
        // The win is the unit stake times the bookmaker's product. The 10 % bonus in the
        // development's own money settings is left out once a bookmaker has been chosen.
        minima = std::min(minima, 2.0 * s.quota(2, j));
        massima = std::max(massima, 2.0 * s.quota(2, j));
    }
    EXPECT_DOUBLE_EQ(e.vincita_minima, minima);
    EXPECT_DOUBLE_EQ(e.vincita_massima, massima);
    // The groups not counted keep their records.
    EXPECT_FALSE(s.bookmaker(3, 1));
    // With no choice applied the product is still the development's own, 2 x 2 x 2, and the record
    // has no bookmaker field after the amount.
    EXPECT_EQ(s.riga0(3, 1).trimmed(), "#F#8#2,1");

    // Filtered: only the listed bets change; under a reduction, the reduced ones.
    s.elabora(2);
    // The group was developed again just above, so the choices checked next can come only from the
    // filtered call.
    Filtrate f;
    f.valutati = due;
    f.numeri[2] = {2, 5};
    applica_vantaggio(s, InVigore{due, &f}, p, nomi);
    EXPECT_TRUE(s.bookmaker(2, 2));
    EXPECT_FALSE(s.bookmaker(2, 1));
    EXPECT_EQ(s.riga0(2, 1).trimmed(), "#F#4#2,1");
    // The reduction is on triples while only pairs are ticked, and the filter is still passed: the
    // reduced bet must be the one changed all the same.
    Ridotte r{3, {4}};
    applica_vantaggio(s, InVigore{due, &f, &r}, p, nomi);
    // Bet 4 of group 3 = rows {2,3,4} = matches {1,2,4}: 1 lacks match 4; 2 gives 14,00, no bonus on 3 matches.
    EXPECT_EQ(s.bookmaker(3, 4), 2);
    EXPECT_DOUBLE_EQ(s.quota(3, 4), 14.0);
    EXPECT_FALSE(s.bookmaker(3, 1));
    // An uncovered bet: "00", product 0, win 0.
    PartiteSviluppo vuote = quote_vuote(4);
    vuote.ordine_partite = p.ordine_partite;
    s.elabora(2);
    const EsitoVantaggio zero = applica_vantaggio(s, InVigore{due}, vuote, nomi);
    // Zero here is a stored choice meaning that nobody covers the bet. It differs from the empty
    // value, tested with EXPECT_FALSE elsewhere, which means that no choice was made.
    EXPECT_EQ(s.bookmaker(2, 1), 0);
    EXPECT_EQ(s.riga0(2, 1).trimmed(), "#F#0,00#2,1#00");
    EXPECT_DOUBLE_EQ(zero.vincita_minima, 0.0);
    // Developing the group again drops every choice.
    s.elabora(2);
    EXPECT_FALSE(s.bookmaker(2, 1));
}

TEST(VantaggioQuote, BoxesAsLeftAndConfirmationChecks) {
    // A short code is padded to four digits and a longer one is left whole. An empty box becomes
    // "0", without padding.
    const std::pair<const char*, const char*> codici[] = {{"", "0"}, {"0", "0"}, {"12", "0012"}, {"123456", "123456"}};
    for (const auto& [da, a] : codici) EXPECT_EQ(testo_codice(da), a) << da;
    // 0,75 is dropped to "0", while text that cannot be read as a number stays as typed, so the
    // confirmation check further down can still refuse it.
    const std::pair<const char*, const char*> quote[] = {{"", "0"},         {"0,75", "0"},    {"1,5", "1,50"},
                                                         {"2,5", "2,50"},   {"1234,5", "1.234,50"}, {"1,2,3", "1,2,3"}};
    for (const auto& [da, a] : quote) EXPECT_EQ(testo_quota(da), a) << da;

    PannelloQuote p{};
    for (VoceQuote& v : p) v = {"", "0", "0"};
    EXPECT_FALSE(controlla_quote(p));  // two empty names are no repetition
    p[0] = {"", "0012", "0"};          // a code without odds needs no name
    EXPECT_FALSE(controlla_quote(p));
    // Odds are what make a name compulsory, so this slot is refused where the code alone in slot 0
    // was not. The ASSERT on the result comes first because the next line dereferences it.
    p[1] = {"", "0", "2,50"};
    ASSERT_TRUE(controlla_quote(p));
    EXPECT_EQ(controlla_quote(p)->tipo, ErroreQuote::nome_mancante);
    p[1].nome = "Snai";
    // The repetition check tells "snai" from "Snai", although the bonus lookup treats them as one
    // name.
    p[2] = {"snai", "0", "0"};
    EXPECT_FALSE(controlla_quote(p));  // case counts
    p[3] = {"Snai", "0", "0"};
    ASSERT_TRUE(controlla_quote(p));
    EXPECT_EQ(controlla_quote(p)->tipo, ErroreQuote::nome_ripetuto);
    EXPECT_TRUE(messaggio_quote(*controlla_quote(p), p).startsWith("Snai compare 2 o più volte"));
    // Replacing slot 3 also removes the repeated name, so the unreadable odds are the one error
    // left. The slot reported counts from 0.
    p[3] = {"Eurobet", "0", "1,2,3"};
    ASSERT_TRUE(controlla_quote(p));
    EXPECT_EQ(controlla_quote(p)->tipo, ErroreQuote::quota_non_valida);
    EXPECT_EQ(controlla_quote(p)->slot, 3);
}

TEST(VantaggioQuote, ConfirmationWritesTheThreeFilesOrNothingOfTheMatch) {
    QTemporaryDir d;
    // Loading from a new folder creates the file, with ten lines of an empty name and 1.
    const SlotsBookmaker voci = carica_qorv3(d.path());
    EXPECT_EQ(leggi(file_qorv3(d.path())), QByteArray("\"\",1\r\n").repeated(10));
    PartiteSviluppo partite = quote_vuote(3);
    partite.quote_bookmaker[2][5] = 9.0f;  // cleared by the box left at "0"
    QStringList noti{"Snai", "Eurobet"};
    PannelloQuote p{};
    for (VoceQuote& v : p) v = {"", "0", "0"};
    // Panel slot i belongs to bookmaker i + 1, so these two slots land in columns 1 and 2 of the
    // odds.
    p[0] = {"Snai", "0012", "1,85"};
    p[1] = {"Nuovo", "0", "2,10"};
    // An empty result means success. The last argument is the match whose odds are written, here
    // match 2.
    EXPECT_FALSE(conferma_quote(d.path(), p, voci, noti, partite, 2));
    // Snai is already known and is not added again, Nuovo is appended, and the eight unnamed slots
    // add a single empty name between them.
    EXPECT_EQ(noti, QStringList({"Snai", "Eurobet", "Nuovo", ""}));
    EXPECT_EQ(leggi(file_qorv2(d.path())), "\"Snai\"\r\n\"Eurobet\"\r\n\"Nuovo\"\r\n\"\"\r\n");
    const QByteArray qorv3 = leggi(file_qorv3(d.path()));
    EXPECT_TRUE(qorv3.startsWith("\"Snai\",1\r\n\"Nuovo\",1\r\n\"\",1\r\n"));
    EXPECT_EQ(leggi(vm::compagno::file_elenco(d.path())), qorv3);
    EXPECT_FLOAT_EQ(partite.quote_bookmaker[2][1], 1.85f);
    // The code is stored as a number, so the zeros that padded "0012" are gone.
    EXPECT_FLOAT_EQ(partite.codici_bookmaker[2][1], 12.0f);
    EXPECT_FLOAT_EQ(partite.quote_bookmaker[2][5], 0.0f);
    EXPECT_EQ(carica_qorv3(d.path())[1].nome, "Nuovo");

    // A list that cannot be written: reported, the companion's list and the odds untouched.
    ASSERT_TRUE(QFile::remove(file_qorv3(d.path())));
    // A directory bearing the file's name makes the write fail without depending on permissions.
    ASSERT_TRUE(QDir(d.path()).mkdir("qorv3.dat"));
    // Changed so that the last check can tell the two cases apart: 1,85 remains only if the failed
    // confirmation stored nothing.
    p[0].quota = "3,00";
    const auto e = conferma_quote(d.path(), p, voci, noti, partite, 2);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, ErroreQuote::scrittura_fallita);
    EXPECT_EQ(leggi(vm::compagno::file_elenco(d.path())), qorv3);
    EXPECT_FLOAT_EQ(partite.quote_bookmaker[2][1], 1.85f);
}

// The confirmation writes the companion's list under its lock: while the other program holds it,
// the list is not written and the confirmation fails (the odds not stored); once let go it writes.
TEST(VantaggioQuote, ConfirmationWritesTheCompanionsListUnderItsLock) {
    QTemporaryDir d;
    const SlotsBookmaker voci = carica_qorv3(d.path());
    const QString elenco = vm::compagno::file_elenco(d.path());
    PartiteSviluppo partite = quote_vuote(2);
    QStringList noti;
    PannelloQuote p{};
    for (VoceQuote& v : p) v = {"", "0", "0"};
    p[0] = {"Snai", "0012", "1,85"};
    {
        BloccoTenuto tenuto(elenco);
        // The confirmation is tried while the lock is held, with 200 ms given in place of the
        // default argument. It has to come back with an error rather than hang.
        const auto e = conferma_quote(d.path(), p, voci, noti, partite, 1, std::chrono::milliseconds(200));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->tipo, ErroreQuote::scrittura_fallita);
        EXPECT_FALSE(QFile::exists(elenco)) << "written while the other program held its lock";
        EXPECT_FLOAT_EQ(partite.quote_bookmaker[1][1], 0.0f);
        EXPECT_TRUE(messaggio_quote(*e, p).startsWith(
            vm::lingua::traduci(QStringLiteral("Impossibile salvare l'elenco dei bookmakers: il file precedente resta com'era."))));
        // Released explicitly and asserted, so that a failure of the next confirmation cannot be
        // blamed on a lock still held.
        ASSERT_TRUE(tenuto.lascia());
    }
    // The same panel is confirmed again with nothing reset, which shows that the failed attempt
    // left a state from which a retry works.
    EXPECT_FALSE(conferma_quote(d.path(), p, voci, noti, partite, 1, std::chrono::milliseconds(200)));
    EXPECT_EQ(leggi(elenco), leggi(file_qorv3(d.path())));
    EXPECT_FLOAT_EQ(partite.quote_bookmaker[1][1], 1.85f);
    EXPECT_FALSE(QFile::exists(elenco + ".lock")) << "the lock let go";
}
