/*
 * Checks how betting events are judged against a match score, and how the handicap setting is kept
 * on disk. For the judging, atteso works out each outcome a second time from the event's type and
 * value, and verifica compares it with esiti_partita code by code over a grid of scores and
 * handicaps. Fixed examples then pin down single matches, unknown keys and the reading of texts.
 * The last tests write, damage and reread the settings file, each in a temporary folder of its
 * own, so they share no state.
 */
#include "core/betting/esiti.h"

#include "core/text/seqtext.h"
#include "support/disco_pieno.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <set>

using vm::scommessa::Esito;

namespace {

// The expected outcome worked out from what each event means, reading its catalogue texts
// (type and value), not from the rule table.
QChar segno(double casa, double ospite) {
    return casa > ospite ? u'1' : (casa == ospite ? u'X' : u'2');
}

// Works out the outcome of one event; no value means it cannot be judged. The half-time result is
// handled before the check on full-time goals, so that a score with half-time goals alone can
// still be judged for it.
std::optional<bool> atteso(int codice, const vm::scommessa::Risultato& r, const vm::scommessa::Handicap& hnd) {
    const QString tipo = vm::scommessa::evento_tipologia(codice);
    const QString v = vm::scommessa::evento_valore(codice);
    const bool pt = r.casa_pt && r.ospite_pt;
    if (tipo == "R.P.(45°)") {
        if (!pt) return std::nullopt;
        return v[0] == segno(*r.casa_pt, *r.ospite_pt);
    }
    if (!r.casa || !r.ospite) return std::nullopt;
    const int H = *r.casa, A = *r.ospite, T = H + A;
    if (tipo == "R.F.(90°)") return v[0] == segno(H, A);
    // The handicap is added to one side only, and half goals are kept: with -1.5 on the home team,
    // 2-1 becomes 0.5 against 1 and the sign is 2.
    if (tipo == "R.H.(90°)")
        return v[0] == segno(H + (hnd.su_casa ? hnd.valore : 0), A + (hnd.su_casa ? 0 : hnd.valore));
    if (tipo == "D.Chance") return v.contains(segno(H, A));
    if (tipo == "Segna") return (v == "A" ? H : A) > 0;
    if (tipo == "Non Segna") return (v == "A" ? H : A) == 0;
    if (tipo == "GG/NG") return (H > 0 && A > 0) == (v == "GG");
    // The form of the value decides the test, so the order matters: "3G+" is a minimum, "2/3G" a
    // range including both ends, and a value with neither mark an exact total. Without the earlier
    // checks "3G+" would be read as exactly 3 goals.
    if (tipo == "Somma Gol") {
        if (v == "Pari" || v == "Disp") return (T % 2 == 0) == (v == "Pari");
        if (v.endsWith("+")) return T >= v.left(1).toInt();             // "3G+", "4G+"
        if (v.contains('/')) return T >= v.left(1).toInt() && T <= v.mid(2, 1).toInt();  // "0/1G"
        return T == v.left(1).toInt();                                   // "2G"
    }
    // The line lies between two and three goals, so 2 is under, 3 is over and no total falls on
    // it.
    if (tipo == "Und./Over") return (T < 2.5) == (v == "Und.");
    if (tipo == "Par/Fin") {
        if (!pt) return std::nullopt;
        // The first character is the half-time sign and the third the final one, so "2/1" needs
        // the away team ahead at the break and the home team at the end.
        return v[0] == segno(*r.casa_pt, *r.ospite_pt) && v[2] == segno(H, A);
    }
    // Exact results: the value names the score; "Altri" is every score no other value names.
    const QString punteggio = QString("%1-%2").arg(H).arg(A);
    // Any type not handled above arrives here and is compared as an exact score.
    if (v != "Altri") return v == punteggio;
    // 4-4 has a value of its own, so "Altri" is false for it; 5-0 has none, so "Altri" is true.
    for (int c = 40; c <= 64; ++c)
        if (vm::scommessa::evento_valore(c) == punteggio) return false;
    return true;
}

vm::scommessa::Esito come_esito(std::optional<bool> b) {
    return !b ? Esito::non_valutato : (*b ? Esito::vero : Esito::falso);
}

// ASSERT_EQ leaves only this function when it fails, so callers wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well. In the message -1 stands for goals that are missing.
void verifica(const vm::scommessa::Risultato& r, const vm::scommessa::Handicap& hnd) {
    const auto esiti = vm::scommessa::esiti_partita(r, hnd);
    for (int c = vm::scommessa::primo_evento; c <= vm::scommessa::ultimo_evento; ++c)
        ASSERT_EQ(esiti[c - vm::scommessa::primo_evento], come_esito(atteso(c, r, hnd)))
            << "code " << c << " score " << r.casa.value_or(-1) << "-" << r.ospite.value_or(-1)
            << " half time " << r.casa_pt.value_or(-1) << "-" << r.ospite_pt.value_or(-1)
            << " handicap " << (hnd.su_casa ? "home " : "away ") << hnd.valore;
}

} // namespace

TEST(Esiti, EveryScoreUpToFiveWithAndWithoutHalfTimeAndEveryHandicap) {
    std::vector<vm::scommessa::Handicap> handicap;
    // Both sides with -5.0 to +5.0 in half-goal steps, zero left out: 2 x 20 = 40 settings.
    for (bool casa : {true, false})
        for (int meta = -10; meta <= 10; ++meta)
            if (meta != 0) handicap.push_back({casa, meta / 2.0f});

    for (int H = 0; H <= 5; ++H)
        for (int A = 0; A <= 5; ++A) {
            for (const vm::scommessa::Handicap& hnd : handicap) ASSERT_NO_FATAL_FAILURE(verifica({H, A, {}, {}}, hnd));
            // Half-time goals never exceed the final ones, so 2-1 is tried with 3 x 2 = 6
            // half-time scores. One handicap is enough here, as the loop above has already gone
            // through all of them.
            for (int h = 0; h <= H; ++h)
                for (int a = 0; a <= A; ++a) ASSERT_NO_FATAL_FAILURE(verifica({H, A, h, a}, {true, -1.0f}));
            // Half-time goals alone: only the half-time result can be judged.
            ASSERT_NO_FATAL_FAILURE(verifica({{}, {}, H, A}, {false, 1.5f}));
        }
}

TEST(Esiti, TrueEventsOfSomeMatches) {
    // Judges one code at a time through esito_evento, the single-event counterpart of the
    // esiti_partita used in the grid, and returns the keys of the true events.
    auto veri = [](const vm::scommessa::Risultato& r, vm::scommessa::Handicap hnd) {
        std::set<QString> chiavi;
        for (int c = vm::scommessa::primo_evento; c <= vm::scommessa::ultimo_evento; ++c)
            if (vm::scommessa::esito_evento(c, r, hnd) == Esito::vero) chiavi.insert(vm::scommessa::evento_chiave(c));
        return chiavi;
    };
    using S = std::set<QString>;
    EXPECT_EQ(veri({0, 0, 0, 0}, {true, -1}),
              (S{"X", "PX", "H2", "1X", "X2", "nonsegnaA", "nonsegnaB", "NG", "0/1G", "0/3G", "Pari",
                 "Under", "X/X", "0-0"}));
    // The home team turns round a 0-1 at the break: "P2" and "2/1" hold together with "1", and the
    // handicap of -1 makes it "HX".
    EXPECT_EQ(veri({2, 1, 0, 1}, {true, -1}),
              (S{"1", "P2", "HX", "1X", "12", "segnaA", "segnaB", "GG", "2/3G", "3G+", "0/3G", "Disp.",
                 "Over", "2/1", "2-1"}));
    EXPECT_EQ(vm::scommessa::esito_chiave("HX", {2, 1, {}, {}}, vm::scommessa::Handicap{false, 1}), vm::scommessa::Esito::vero);
    // Without a half-time score no key of that kind appears, since those events are not judged.
    // "H1" comes from 5.5 against 0, and "A" from a score that has no value of its own.
    EXPECT_EQ(veri({5, 0, {}, {}}, {true, 0.5f}),
              (S{"1", "H1", "1X", "12", "segnaA", "nonsegnaB", "NG", "3G+", "4G+", "Disp.", "Over", "A"}));
    EXPECT_EQ(vm::scommessa::esito_chiave("A", {4, 4, {}, {}}, {}), vm::scommessa::Esito::falso);
    EXPECT_EQ(vm::scommessa::esito_chiave("4-4", {4, 4, {}, {}}, {}), vm::scommessa::Esito::vero);
}

TEST(Esiti, UnknownKeysAndMissingSettingsAreNotJudged) {
    const vm::scommessa::Risultato r{1, 0, 1, 0};
    EXPECT_EQ(vm::scommessa::esito_chiave("Partite", r, vm::scommessa::Handicap{}), vm::scommessa::Esito::non_valutato);
    // Codes 2 and 66 lie just outside the range 3 to 65; they must come back as not judged.
    EXPECT_EQ(vm::scommessa::esito_evento(2, r, vm::scommessa::Handicap{}), vm::scommessa::Esito::non_valutato);
    EXPECT_EQ(vm::scommessa::esito_evento(66, r, vm::scommessa::Handicap{}), vm::scommessa::Esito::non_valutato);
    // A handicap event needs the setting, while code 3 on the next line is judged without it.
    EXPECT_EQ(vm::scommessa::esito_evento(9, r, std::nullopt), vm::scommessa::Esito::non_valutato);
    EXPECT_EQ(vm::scommessa::esito_evento(3, r, std::nullopt), vm::scommessa::Esito::vero);
}

TEST(Esiti, HandicapSettingAndGoalCellsReadFromTexts) {
    const auto casa = vm::scommessa::Handicap::da_testi("1", "-1.5");
    EXPECT_TRUE(casa.su_casa);
    EXPECT_FLOAT_EQ(casa.valore, -1.5f);
    const auto fuori = vm::scommessa::Handicap::da_testi("2", "0.5");
    EXPECT_FALSE(fuori.su_casa);
    EXPECT_FLOAT_EQ(fuori.valore, 0.5f);
    // Only "1" means the home team in these cases; a text that is neither "1" nor "2" falls to the
    // away team.
    EXPECT_FALSE(vm::scommessa::Handicap::da_testi("x", "1").su_casa);

    EXPECT_EQ(vm::scommessa::gol_da_testo(""), std::nullopt);
    EXPECT_EQ(vm::scommessa::gol_da_testo("-1"), std::nullopt);
    EXPECT_EQ(vm::scommessa::gol_da_testo("99999"), std::nullopt);
    EXPECT_EQ(vm::scommessa::gol_da_testo("3"), 3);
    // Spaces around a number are ignored, but a cell of spaces alone is no result, as the loop
    // below shows.
    EXPECT_EQ(vm::scommessa::gol_da_testo(" 0 "), 0);
    // Only a whole number is a result: an unplayed match never becomes 0-0.
    for (const char* t : {" ", "2.5", "abc", "2 (rig.)"}) EXPECT_EQ(vm::scommessa::gol_da_testo(t), std::nullopt) << t;
}

TEST(Esiti, HandicapSettingsFile) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const std::filesystem::path file = cartella.filePath("hnd.dat").toStdString();
    EXPECT_FALSE(vm::scommessa::leggi_handicap(file));

    ASSERT_TRUE(vm::seq::Writer().integer(1).endLine().text("-1").endLine().save(file));
    auto h = vm::scommessa::leggi_handicap(file);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->su_casa);
    EXPECT_FLOAT_EQ(h->valore, -1.0f);

    ASSERT_TRUE(vm::seq::Writer().integer(2).endLine().text("2.5").endLine().save(file));
    h = vm::scommessa::leggi_handicap(file);
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->su_casa);
    EXPECT_FLOAT_EQ(h->valore, 2.5f);

    // A file cut short after the side must count as no setting, not as a handicap of zero.
    ASSERT_TRUE(vm::seq::Writer().integer(1).endLine().save(file));  // the value is missing
    EXPECT_FALSE(vm::scommessa::leggi_handicap(file));
}

namespace {
// The marker text keeps a file that cannot be opened apart from one that is empty.
QByteArray contenuto(const std::filesystem::path& file) {
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

TEST(Esiti, HandicapSettingsRoundTripByteForByte) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const std::filesystem::path file = cartella.filePath("hnd.dat").toStdString();
    // Expected bytes of the file: the side as a bare number, then the value in double quotes, each
    // line ended by CR LF.
    const struct {
        int lato;
        const char* valore;
        const char* byte;
    } casi[] = {
        {1, "-1", "1\r\n\"-1\"\r\n"},
        {2, "0.5", "2\r\n\"0.5\"\r\n"},
        {1, "-4.5", "1\r\n\"-4.5\"\r\n"},
        {2, "", "2\r\n\"\"\r\n"},  // confirmed with no value chosen
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(vm::scommessa::scrivi_handicap(file, c.lato, c.valore)) << c.byte;
        EXPECT_EQ(contenuto(file), QByteArray(c.byte));
        const auto t = vm::scommessa::leggi_testi_handicap(file);
        ASSERT_TRUE(t) << c.byte;
        // The side is read back as text, so the number written has to be turned into text for the
        // comparison.
        EXPECT_EQ(t->lato, QString::number(c.lato));
        EXPECT_EQ(t->valore, c.valore);
    }
    // An empty value is read as no goals.
    EXPECT_FLOAT_EQ(vm::scommessa::leggi_handicap(file)->valore, 0.0f);
}

TEST(Esiti, HandicapSettingsMissingOrDamagedReadAsNothing) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const std::filesystem::path file = cartella.filePath("hnd.dat").toStdString();
    EXPECT_FALSE(vm::scommessa::leggi_testi_handicap(file));  // missing
    // An empty file, one without the value, and one that begins with the byte 1A, the old
    // end-of-file mark of text files. The literal is split after \x1A because the digit 1 that
    // follows would otherwise be taken into the hexadecimal escape.
    for (const char* byte : {"", "1\r\n", "\x1A" "1\r\n\"-1\"\r\n"}) {
        QFile f(cartella.filePath("hnd.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(byte);
        // Closing flushes the bytes to disk before the file is read through another handle.
        f.close();
        EXPECT_FALSE(vm::scommessa::leggi_testi_handicap(file)) << byte;
    }
    // A side other than 1 or 2 is read as it stands; the readers take it as the away team.
    ASSERT_TRUE(vm::seq::Writer().integer(7).endLine().text("abc").endLine().save(file));
    const auto t = vm::scommessa::leggi_testi_handicap(file);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lato, "7");
    EXPECT_EQ(t->valore, "abc");
    EXPECT_FALSE(vm::scommessa::leggi_handicap(file)->su_casa);
}

TEST(Esiti, HandicapSettingsFailedWriteKeepsTheOldFile) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const std::filesystem::path file = cartella.filePath("hnd.dat").toStdString();
    ASSERT_TRUE(vm::scommessa::scrivi_handicap(file, 2, "1.5"));
    // Into a folder that does not exist.
    EXPECT_FALSE(vm::scommessa::scrivi_handicap(cartella.filePath("manca/hnd.dat").toStdString(), 1, "-1"));
    {
        // The inner block ends the object's life before the file is read again. attivo is asserted
        // first, since a refused write means nothing here unless the object is in effect.
        DiscoPieno pieno;
        ASSERT_TRUE(pieno.attivo());
        EXPECT_FALSE(vm::scommessa::scrivi_handicap(file, 1, "-1"));
    }
    EXPECT_EQ(contenuto(file), QByteArray("2\r\n\"1.5\"\r\n"));
    // The folder must hold one entry, the old file: a failed write may not leave a partial or
    // temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);  // no leftovers
}
