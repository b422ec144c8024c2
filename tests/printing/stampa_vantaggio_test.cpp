// The advantage table's printout: pages of 35 grid rows, the page range, the two headings, the
// column edges, cells cut to 14 characters.
#include "printing/recording.h"
#include "printing/stampa_vantaggio.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace vm::print;
using Kind = RecordedOp::Kind;

namespace {

// Game i carries the number of its grid row in its label, row 1 being the heading: tabella(100)
// runs from Riga2 to Riga101. Cells not set here stay empty.
TabellaVantaggio tabella(int partite, bool variante = false) {
    TabellaVantaggio t;
    t.variante = variante;
    t.data = QDate(2026, 3, 1);
    for (int i = 0; i < partite; ++i) {
        std::array<QString, 16> r;
        r[0] = QStringLiteral("A");
        r[1] = QStringLiteral("Riga%1").arg(i + 2);   // the grid row it stands on
        r[2] = QStringLiteral("Ospite");
        r[5] = QStringLiteral("2,2");
        r[15] = QStringLiteral("1,14");
        t.righe << r;
    }
    return t;
}

// The printer writes into the recording that rec shares, so a test reads back through rec what the
// code under test drew.
struct StampaRighe {
    std::shared_ptr<Recording> rec = std::make_shared<Recording>();
    Printer printer{std::make_unique<RecordingBackend>(rec)};
    // The grid rows printed on each page.
    QList<QList<int>> righe() const {
        // Recorded pages count from 1 in printing order, whatever page of the table they show:
        // after printing pages 2-3, index 0 holds the rows of page 2.
        QList<QList<int>> pagine(rec->pages());
        for (const auto& op : rec->of(Kind::Text))
            if (op.text.startsWith("Riga")) pagine[op.page - 1] << op.text.mid(4).toInt();
        return pagine;
    }
};

} // namespace

TEST(StampaVantaggio, PagesAndRanges) {
    // The heading takes one of the 35 rows of page 1, leaving 34 games there and 35 on later
    // pages: 100 games make 34 + 35 + 31. An empty table still counts one page.
    EXPECT_EQ(pagine_vantaggio(100), 3);
    EXPECT_EQ(pagine_vantaggio(34), 1);
    EXPECT_EQ(pagine_vantaggio(33), 1);
    EXPECT_EQ(pagine_vantaggio(35), 2);
    EXPECT_EQ(pagine_vantaggio(0), 1);
    struct Caso {
        int da, a, pagine, da_atteso, a_atteso;
    };
    // Both ends are brought into 1..pagine: 5-3 of 3 becomes 3-3, 0-2 becomes 1-2, and 2-9 becomes
    // 2-3.
    for (const Caso& c : {Caso{5, 3, 3, 3, 3}, Caso{0, 2, 3, 1, 2}, Caso{2, 9, 3, 2, 3}, Caso{1, 1, 1, 1, 1}}) {
        const Intervallo i = intervallo_pagine(c.da, c.a, c.pagine);
        EXPECT_EQ(i.da, c.da_atteso) << c.da << "-" << c.a;
        EXPECT_EQ(i.a, c.a_atteso) << c.da << "-" << c.a;
    }
}

TEST(StampaVantaggio, PageRangesPrintTheirRowsAndNumbers) {
    struct Caso {
        int partite, da, a;
        int pagine, prima, ultima;   // pages printed, first and last grid row
        const char* numero_ultima;
    };
    // Page 1 ends at grid row 35, page 2 holds rows 36 to 70, and page 3 starts at 71.
    const Caso casi[] = {
        {100, 1, 3, 3, 2, 101, "Pagina n. 3"},
        {100, 2, 3, 2, 36, 101, "Pagina n. 3"},
        {100, 2, 2, 1, 36, 70, "Pagina n. 2"},
        {34, 1, 1, 1, 2, 35, "Pagina n. 1"},
        {100, 0, 1, 1, 2, 35, "Pagina n. 1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 partite, %2-%3").arg(c.partite).arg(c.da).arg(c.a).toStdString());
        StampaRighe s;
        stampa_vantaggio(s.printer, tabella(c.partite), c.da, c.a);
        s.printer.endDoc();
        // Fatal on a mismatch, since first() and last() below need at least one page.
        ASSERT_EQ(s.rec->pages(), c.pagine);
        const auto righe = s.righe();
        EXPECT_EQ(righe.first().first(), c.prima);
        EXPECT_EQ(righe.last().last(), c.ultima);
        // Counts on across page breaks, so a row lost, repeated or out of order at a break shows
        // up.
        int attesa = c.prima;
        for (const auto& pagina : righe)
            for (int r : pagina) EXPECT_EQ(r, attesa++);
        const RecordedOp* n = s.rec->findText(c.numero_ultima);
        ASSERT_NE(n, nullptr);
        // The printed number is the table's, the recorded page is the output's: range 2-2 prints
        // "Pagina n. 2" on recorded page 1.
        EXPECT_EQ(n->page, c.pagine);
        if (c.partite == 100 && c.da == 1) {
            EXPECT_EQ(righe[0].size(), 34);
            EXPECT_EQ(righe[1].size(), 35);
            EXPECT_EQ(righe[2].size(), 31);
        }
    }
}

TEST(StampaVantaggio, HeadingsOfTheTableAndOfTheVariant) {
    StampaRighe t;
    stampa_vantaggio(t.printer, tabella(3), 1, 1);
    EXPECT_NE(t.rec->findText("Vantaggio Matematico"), nullptr);
    EXPECT_NE(t.rec->findText("Vantaggio"), nullptr);
    EXPECT_NE(t.rec->findText("Segno x"), nullptr);
    EXPECT_NE(t.rec->findText("%P"), nullptr);
    EXPECT_EQ(t.rec->findText("Perdita"), nullptr);

    StampaRighe v;
    stampa_vantaggio(v.printer, tabella(3, true), 1, 1);
    EXPECT_NE(v.rec->findText("Perdita"), nullptr);
    EXPECT_NE(v.rec->findText("3°S (%)"), nullptr);
    EXPECT_NE(v.rec->findText("P.€uro"), nullptr);
    EXPECT_EQ(v.rec->findText("%P"), nullptr);
    // the (*) heads stand half a blank to the left of where their own width puts them
    const RecordedOp* quota_t = t.rec->findText("Quota");
    const RecordedOp* quota_v = v.rec->findText("Quota");
    ASSERT_TRUE(quota_t && quota_v);
    // Edges and text widths are both measured through the printer, so the size is set before
    // either is taken.
    v.printer.setFontSize(8);
    const BordiVantaggio b = bordi_vantaggio(v.printer);
    const float blank = v.printer.textWidth(" ");
    const float w = v.printer.textWidth("Quota");
    // The variant centres its head, widened by one blank, on blank 63; the plain table centres the
    // bare word on blank 64.
    EXPECT_NEAR(quota_v->x1, b.L + v.printer.textWidth(QString(63, ' ')) - (w + blank) / 2, 1e-3);
    EXPECT_NEAR(quota_t->x1, b.L + v.printer.textWidth(QString(64, ' ')) - w / 2, 1e-3);
}

TEST(StampaVantaggio, EdgesStandAtLPlusBlankRunsAndLongCellsLoseOneCharacter) {
    TabellaVantaggio t = tabella(2);
    t.righe[0][1] = QStringLiteral("Quindici_carat");   // 14: whole
    t.righe[1][1] = QStringLiteral("Quindici_caratt");  // 15: cut to 14
    t.righe[0][15] = QStringLiteral("Vantaggio_lungo_15");
    StampaRighe s;
    stampa_vantaggio(s.printer, t, 1, 1);
    // Both rows must end as the same 14 characters, one left whole and one cut, hence two matches.
    int quattordici = 0;
    for (const auto& op : s.rec->of(Kind::Text)) quattordici += op.text == "Quindici_carat";
    EXPECT_EQ(quattordici, 2);
    EXPECT_EQ(s.rec->findText("Quindici_caratt"), nullptr);
    EXPECT_NE(s.rec->findText("Vantaggio_lungo_15"), nullptr);   // the advantage cell prints whole

    s.printer.setFontSize(8);
    const BordiVantaggio b = bordi_vantaggio(s.printer);
    // The table is 152 blanks wide and centred, so its left edge lies 76 blanks before the middle.
    EXPECT_NEAR(b.L, s.printer.scaleWidth() / 2 - s.printer.textWidth(QString(76, ' ')), 1e-4);
    // Seventeen edges bound the 16 cells, as blanks from L: cell 1 runs from 10 to 25.
    const int spazi[17] = {0, 10, 25, 40, 55, 60, 67, 74, 89, 94, 101, 108, 123, 128, 135, 142, 152};
    QList<float> verticali;
    for (const auto& op : s.rec->of(Kind::Line))
        if (op.x1 == op.x2 && op.y2 > op.y1) verticali << op.x1;
    // B[k] is an offset from L; each edge must also match a vertical line really drawn, in
    // whatever order the lines were recorded.
    for (int k = 0; k < 17; ++k) {
        const float x = b.L + s.printer.textWidth(QString(spazi[k], ' '));
        EXPECT_NEAR(b.L + b.B[k], x, 1e-4);
        EXPECT_TRUE(std::any_of(verticali.begin(), verticali.end(), [&](float v) { return std::abs(v - x) < 1e-4; })) << k;
    }
}
