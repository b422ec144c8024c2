#include "printing/recording.h"
#include "printing/righe_scommessa.h"
#include "printing/centraincolonna.h"

#include <gtest/gtest.h>

using namespace vm::print;
using Kind = RecordedOp::Kind;

namespace {

// Courier at 8 points: a character, and so a blank, is 0.8 columns wide.
constexpr float kBlank = 0.8f;
// The installed font's metrics differ from 0.8 in the fourth decimal.
constexpr float kTol = 0.05f;

righe_stampa righe_di(std::initializer_list<std::pair<std::int16_t, const char*>> codici) {
    righe_stampa righe(1);  // element 0 unused
    for (const auto& [codice, nome] : codici) {
        riga_stampa r;
        r.codice = codice;
        r.partita = QString::fromLatin1(nome);
        righe.append(r);
    }
    return righe;
}

QStringList partite(const righe_stampa& righe) {
    QStringList out;
    for (int i = 1; i < righe.size(); ++i) out << righe[i].partita;
    return out;
}

struct Ordine {
    const char* caso;
    std::vector<std::pair<std::int16_t, const char*>> righe;
    int l, r;
    QStringList atteso;  // element 1 upward after the sort
};

} // namespace

TEST(OrdinaSCOMMESSA, SortsDescendingByCodeWithTheWindowsExactOrderForEqualCodes) {
    const std::vector<Ordine> casi = {
        {"three codes", {{5, "a"}, {-1, "b"}, {12, "c"}}, 1, 3, {"c", "a", "b"}},
        {"codes 0123, ..., 0045", {{123, "0123"}, {-1, "..."}, {45, "0045"}}, 1, 3, {"0123", "0045", "..."}},
        {"equal codes swap end for end", {{3, "a"}, {3, "b"}, {3, "c"}}, 1, 3, {"c", "b", "a"}},
        // The pivot of 1..4 is element 2 (2.5 goes to the even 2): rounding up would give b, d, c, a.
        {"half index to even", {{1, "a"}, {2, "b"}, {1, "c"}, {2, "d"}}, 1, 4, {"d", "b", "a", "c"}},
        {"one element", {{7, "a"}, {9, "b"}}, 1, 1, {"a", "b"}},
        {"l beyond r", {{1, "a"}, {9, "b"}}, 2, 1, {"a", "b"}},
        {"r beyond the list", {{1, "a"}, {9, "b"}}, 1, 5, {"a", "b"}},
        {"part of the list", {{1, "a"}, {2, "b"}, {3, "c"}}, 2, 3, {"a", "c", "b"}},
    };
    for (const Ordine& c : casi) {
        righe_stampa righe(1);
        for (const auto& [codice, nome] : c.righe) {
            riga_stampa r;
            r.codice = codice;
            r.partita = QString::fromLatin1(nome);
            righe.append(r);
        }
        ordina_SCOMMESSA(righe, c.l, c.r);
        EXPECT_EQ(partite(righe), c.atteso) << c.caso;
    }
}

TEST(OrdinaSCOMMESSA, MovesWholeRecords) {
    righe_stampa righe = righe_di({{4, "A-B"}, {9, "C-D"}});
    righe[1].quota = "  2.10";
    righe[1].evento = "X";
    ordina_SCOMMESSA(righe, 1, 2);
    EXPECT_EQ(righe[2].partita, "A-B");
    EXPECT_EQ(righe[2].quota, "  2.10");
    EXPECT_EQ(righe[2].evento, "X");
}

class RigheScommessa : public ::testing::Test {
protected:
    std::shared_ptr<Recording> rec = std::make_shared<Recording>();
    Printer printer{std::make_unique<RecordingBackend>(rec)};
    MisureRiga m = misure_riga(printer);

    const RecordedOp& testo(const QString& t) {
        const RecordedOp* op = rec->findText(t);
        EXPECT_NE(op, nullptr) << t.toStdString();
        static RecordedOp vuoto;
        return op ? *op : vuoto;
    }
    std::vector<float> verticali_da(float y) const {
        std::vector<float> xs;
        for (const auto& op : rec->of(Kind::Line))
            if (op.x1 == op.x2 && op.y1 == y) xs.push_back(op.x1);
        return xs;
    }
};

TEST_F(RigheScommessa, MeasuresTakenOnceAreTheBlanksAndTheLetterAtEightPoints) {
    EXPECT_EQ(m.w[0], 0.0f);
    EXPECT_NEAR(m.w[1], kBlank, kTol);
    EXPECT_NEAR(m.w[57], 57 * kBlank, kTol);
    EXPECT_NEAR(m.w[200], 200 * kBlank, kTol);
    EXPECT_GT(m.h, 0.0f);
    EXPECT_EQ(printer.font().size, 8.0f);
}

TEST_F(RigheScommessa, ABetTableStacksTouchingRowsUnderItsHeading) {
    printer.setFontSize(14);  // the rows set 8 themselves
    const float x0 = 3, y = 10;
    float y1 = 0, y2 = 0, y3 = 0;
    intestazione_scommessa(printer, m, x0, y, y1);
    l_riga(printer, m, x0, y1, "12", "0045", "Roma-Lazio", "R.F.(90°)", "1", "  2,10", y2);
    l_riga(printer, m, x0, y2, "...", "...", "Borussia Monchengladbach-Bayer Leverkusen", "Somma Gol", "2/3G",
           "  1,85", y3);

    const float alta = 1.25f * m.h;
    EXPECT_FLOAT_EQ(y1, y + alta);
    EXPECT_FLOAT_EQ(y2, y1 + alta);
    EXPECT_FLOAT_EQ(y3, y2 + alta);
    EXPECT_EQ(printer.font().size, 8.0f);

    // Only the heading row has horizontal lines: its top and bottom, edge 0 to edge 57.
    std::vector<RecordedOp> orizzontali;
    for (const auto& op : rec->of(Kind::Line))
        if (op.y1 == op.y2) orizzontali.push_back(op);
    ASSERT_EQ(orizzontali.size(), 2u);
    EXPECT_FLOAT_EQ(orizzontali[0].y1, y);
    EXPECT_FLOAT_EQ(orizzontali[1].y1, y1);
    EXPECT_FLOAT_EQ(orizzontali[0].x1, x0);
    EXPECT_NEAR(orizzontali[0].x2, x0 + 57 * kBlank, kTol);

    // Every row has the seven column lines, each as high as the row.
    for (float top : {y, y1, y2}) {
        const std::vector<float> xs = verticali_da(top);
        ASSERT_EQ(xs.size(), 7u) << top;
        const int bordi[7] = {0, 6, 13, 35, 45, 50, 57};
        for (int k = 0; k < 7; ++k) EXPECT_NEAR(xs[k], x0 + bordi[k] * kBlank, kTol);
    }
    for (const auto& op : rec->of(Kind::Line)) {
        if (op.x1 == op.x2) {
            EXPECT_FLOAT_EQ(op.y2 - op.y1, alta);
        }
    }

    // Heading texts centred in their spans; "Cod." over 0..18 and "Partite" over 15..35.
    const float cima = y + 0.125f * m.h;
    EXPECT_NEAR(testo("Pal.").x1, x0 + 2.5f * kBlank - 2 * kBlank, kTol);
    EXPECT_FLOAT_EQ(testo("Pal.").y1, cima);
    EXPECT_NEAR(testo("Cod.").x1, x0 + 9 * kBlank - 2 * kBlank, kTol);
    EXPECT_NEAR(testo("Partite").x1, x0 + 25 * kBlank - 3.5f * kBlank, kTol);
    EXPECT_NEAR(testo("Tipologia").x1, x0 + 40 * kBlank - 4.5f * kBlank, kTol);
    EXPECT_NEAR(testo("Sel.").x1, x0 + 47.5f * kBlank - 2 * kBlank, kTol);
    EXPECT_NEAR(testo("Quota").x1, x0 + 53.5f * kBlank - 2.5f * kBlank, kTol);

    // Match row texts: the match about 23.5, the type about edge 40; wide texts printed whole.
    EXPECT_NEAR(testo("Roma-Lazio").x1, x0 + 23.5f * kBlank - 5 * kBlank, kTol);
    EXPECT_FLOAT_EQ(testo("Roma-Lazio").y1, y1 + 0.125f * m.h);
    EXPECT_NEAR(testo("R.F.(90°)").x1, x0 + 40 * kBlank - 4.5f * kBlank, kTol);
    EXPECT_NEAR(testo("  2,10").x1, x0 + 53.5f * kBlank - 3 * kBlank, kTol);
    // A match wider than its column is printed whole inside it, in a narrower or smaller type,
    // on the row's baseline.
    const RecordedOp larga = testo("Borussia Monchengladbach-Bayer Leverkusen");
    EXPECT_GE(larga.x1, x0 + 13 * kBlank + margine_regola - kTol);
    EXPECT_LE(larga.x1 + textWidthCells(larga.font, larga.text), x0 + 35 * kBlank - margine_regola + kTol);
    EXPECT_LT(textWidthCells(larga.font, larga.text), 22 * kBlank);
    EXPECT_NEAR(larga.y1 + ascentCells(larga.font), y2 + 0.125f * m.h + ascentCells(testo("Roma-Lazio").font), kTol);
}

// In the bet printout, a match too long for its column is cut as the betting window cuts a name
// (both halves to the longest length that fits, ending in "."), so that it never runs over "Cod."
// or "Tipologia".
TEST_F(RigheScommessa, ALongMatchIsCutInsideItsColumn) {
    const struct {
        const char* partita;
        const char* stampata;
    } casi[] = {
        {"Roma-Lazio", "Roma-Lazio"},
        {"Sporting Clube.-Cd Tondela", "Sporting.-Cd Tonde."},
        {"Borussia Monchengladbach-Bayer Leverkusen", "Borussia.-Bayer Le."},
        {"Wolverhampton Wanderers-Fulham", "Wolverhampto.-Fulham"},
        {"Sporting Clube de Braga e Benfica", "Sporting Clube de B."},  // no "-": one name
    };
    float y = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.partita);
        rec->clear();
        l_riga(printer, m, 0, 0, "12", "0045", partita_in_colonna(printer, m, c.partita), "Somma Gol", "2/3G", "  1,85", y);
        const RecordedOp& t = testo(c.stampata);
        EXPECT_GE(t.x1, 13 * kBlank);
        EXPECT_LE(t.x1 + printer.textWidth(c.stampata), 35 * kBlank);
    }
}

TEST_F(RigheScommessa, TotalCellsAndPanelCells) {
    const float x0 = 2, y = 20;
    float y1 = 0, y2 = 0, y3 = 0;
    l_riga_small(printer, m, x0, y, "12,50", y1);
    l_partite(printer, m, x0, y1, "7", y2);
    l_riga_a(printer, m, x0, y2, "Partita", "0", y3);

    const float alta = 1.25f * m.h;
    EXPECT_FLOAT_EQ(y3, y + 3 * alta);
    ASSERT_EQ(verticali_da(y).size(), 2u);
    EXPECT_NEAR(verticali_da(y)[0], x0 + 35 * kBlank, kTol);
    EXPECT_NEAR(verticali_da(y)[1], x0 + 57 * kBlank, kTol);
    // The total ends half a blank inside edge 57.
    EXPECT_NEAR(testo("12,50").x1 + 5 * kBlank, x0 + 56.5f * kBlank, kTol);
    EXPECT_FLOAT_EQ(testo("12,50").y1, y + 0.125f * m.h);

    EXPECT_EQ(verticali_da(y1).size(), 2u);
    EXPECT_NEAR(verticali_da(y1)[1], x0 + 30 * kBlank, kTol);
    EXPECT_NEAR(testo("7").x1, x0 + 15 * kBlank - 0.5f * kBlank, kTol);

    EXPECT_EQ(verticali_da(y2).size(), 3u);
    EXPECT_NEAR(testo("Partita").x1, x0 + 5 * kBlank - 3.5f * kBlank, kTol);
    // A "0" in a centred cell prints as nothing.
    EXPECT_EQ(rec->findText("0"), nullptr);
}

TEST_F(RigheScommessa, AllineaSxEndsAtItsEndWhateverTheColumnArguments) {
    allinea_sx(printer, "0", 0, 0, 30, 4);
    allinea_sx(printer, "0", 17, 90, 30, 6);
    const auto testi = rec->of(Kind::Text);
    ASSERT_EQ(testi.size(), 2u);  // "0" is printed here
    EXPECT_EQ(testi[0].x1, testi[1].x1);
    EXPECT_NEAR(testi[0].x1, 30 - printer.textWidth("0"), 1e-4f);
}
