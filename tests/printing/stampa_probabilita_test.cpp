// The printed probability table's pieces that the window's printout test does not see: the
// handicap heading, the value texts and the width of the widest section on a landscape page.
#include "printing/intestazione.h"
#include "printing/qtbackend.h"
#include "printing/recording.h"
#include "printing/stampa_probabilita.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::print;

TEST(StampaProbabilita, HandicapHeadingAndValueTexts) {
    EXPECT_EQ(intestazione_handicap("1", "-1"), "Hnd C. (-1)");
    EXPECT_EQ(intestazione_handicap("2", "0.5"), "Hnd F.C. (0.5)");
    EXPECT_EQ(intestazione_handicap("", "1"), "Hnd F.C. (1)");
    EXPECT_EQ(testo_valore_stampa(12.5f), "12,5");
    EXPECT_EQ(testo_valore_stampa(37.4f), "37,4");
    EXPECT_EQ(testo_valore_stampa(100.0f), "100");
    EXPECT_EQ(testo_valore_stampa(0.5f), "0,5");
    EXPECT_EQ(testo_valore_stampa(0.0f), "0");  // centraincolonna prints nothing for it
    EXPECT_EQ(testo_valore_stampa(std::nullopt), "");
}

TEST(StampaProbabilita, EverySectionFitsTheLandscapePage) {
    QTemporaryDir dir;
    Printer p(QtBackend::pdfFile(dir.filePath("prova.pdf")));
    intestazione_pagina(p, false);
    for (int s = 1; s <= 3; ++s) {
        const float w = larghezza_sezione(p, s);
        EXPECT_GT(w, 0) << s;
        EXPECT_LE(w, p.scaleWidth()) << s;
    }
    p.endDoc();
}

namespace {

// Driver row i of the grand-prix table: its name "Pilota i", a "0" cell and three percentages.
RigaProbabilitaGp riga_gp(int i) {
    return {"Formula 1", QString::number(i), "Monza", QStringLiteral("Pilota %1").arg(i), "Scuderia X",
            "0", "12,50", "...", "100,00"};
}

struct StampaGp {
    std::shared_ptr<Recording> rec = std::make_shared<Recording>();
    Printer printer{std::make_unique<RecordingBackend>(rec)};
    bool intera = false;
    explicit StampaGp(int righe) {
        QList<RigaProbabilitaGp> r;
        for (int i = 1; i <= righe; ++i) r << riga_gp(i);
        intera = stampa_probabilita_gp(printer, r);
        printer.endDoc();
    }
    int volte(const QString& testo) const {
        int n = 0;
        for (const auto& t : rec->of(RecordedOp::Kind::Text)) n += t.text == testo;
        return n;
    }
};

} // namespace

TEST(StampaProbabilitaGp, TwelveRowsOnOnePageInTheirOrderWithAZeroCellBlank) {
    StampaGp s(12);
    EXPECT_TRUE(s.intera);
    EXPECT_EQ(s.rec->pages(), 1);
    float y = -1;
    for (int i = 1; i <= 12; ++i) {
        const auto* pilota = s.rec->findText(QStringLiteral("Pilota %1").arg(i));
        ASSERT_NE(pilota, nullptr) << i;
        EXPECT_GT(pilota->y1, y) << i;  // the grid's order, one unit apart
        if (y >= 0) {
            EXPECT_NEAR(pilota->y1 - y, 1.0f, 1e-4);
        }
        y = pilota->y1;
        EXPECT_TRUE(pilota->font.bold);
    }
    EXPECT_EQ(s.volte("0"), 0);
    EXPECT_EQ(s.volte("12,50"), 12);
    EXPECT_FALSE(s.rec->findText("12,50")->font.bold);
    for (const char* t : {"Tabulato Probabilità Eventi", "Valori Espressi in Percentuale", "Campionato", "N.GP",
                          "Gran Premio", "Pilota", "Scuderia", "Class.", "Non Cl.", "Vinc. GP", "Pole Pos.", "Pagina n. 1"})
        EXPECT_EQ(s.volte(QString::fromUtf8(t)), 1) << t;
    // The 92-column table centred on the page, nothing outside the printable area.
    const float w = s.printer.scaleWidth(), h = s.printer.scaleHeight();
    for (const auto& l : s.rec->of(RecordedOp::Kind::Line)) {
        EXPECT_GE(std::min(l.x1, l.x2), 0);
        EXPECT_LE(std::max(l.x1, l.x2), w);
        EXPECT_LE(std::max(l.y1, l.y2), h - 3 + 1e-4);
    }
}

TEST(StampaProbabilitaGp, ALongRangeRunsOnPagesNumberedOneToThreeLosingNoRow) {
    StampaGp s(110);
    EXPECT_TRUE(s.intera);
    ASSERT_EQ(s.rec->pages(), 3);
    for (int p = 1; p <= 3; ++p) {
        const auto* numero = s.rec->findText(QStringLiteral("Pagina n. %1").arg(p));
        ASSERT_NE(numero, nullptr) << p;
        EXPECT_EQ(numero->page, p);
        EXPECT_NEAR(numero->y1, s.printer.scaleHeight() - 2, 1e-4);
    }
    // Every page repeats title and heading row; every row once, in order, its bottom 3 above the foot.
    EXPECT_EQ(s.volte("Tabulato Probabilità Eventi"), 3);
    EXPECT_EQ(s.volte("Scuderia"), 3);
    int pagina = 1;
    float y = -1;
    for (int i = 1; i <= 110; ++i) {
        const QString nome = QStringLiteral("Pilota %1").arg(i);
        ASSERT_EQ(s.volte(nome), 1) << i;
        const auto* t = s.rec->findText(nome);
        EXPECT_TRUE(t->page == pagina || t->page == pagina + 1) << i;
        if (t->page == pagina) {
            EXPECT_GT(t->y1, y) << i;
        }
        pagina = t->page;
        y = t->y1;
        EXPECT_LE(t->y1 - 0.125f + 1, s.printer.scaleHeight() - 3 + 1e-4) << i;
    }
}
