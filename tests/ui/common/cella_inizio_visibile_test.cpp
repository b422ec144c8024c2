// A grid cell as the user sees it: a name wider than its cell is drawn whole in a smaller size or
// the narrow face, its tip the whole name; one wider even so, centred or right-aligned, is drawn
// from the cell's left edge, exactly as a left-aligned one, or on two lines where its row holds
// them; a name that fits keeps its alignment.
#include "ui/common/flexgrid.h"
#include "ui/common/testo_intero.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using vm::ui::FlexGrid;

namespace {

// A one-column grid showing `testo` with `allineamento` in data cell (1, 1), by default 66 pixels
// wide as the advantage table's team columns.
struct Griglia {
    FlexGrid g;
    Griglia(const QString& testo, Qt::Alignment allineamento, int twips = 990) {
        g.setFixedCols(0);
        g.setCols(1);
        g.setRows(2);
        g.setColWidth(0, twips);
        g.setColAlignment(0, allineamento);
        g.setTextMatrix(1, 0, testo);
        g.resize(160, 80);
        g.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
    }
    QRect rettangolo() const { return g.visualRect(g.model()->index(0, 0)); }
    QImage cella() const { return g.viewport()->grab(rettangolo()).toImage(); }
    // The tip the user sees resting the pointer on the cell.
    QString suggerimento() {
        QToolTip::hideText();
        const QPoint p = rettangolo().center();
        QHelpEvent e(QEvent::ToolTip, p, g.viewport()->mapToGlobal(p));
        QApplication::sendEvent(g.viewport(), &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

QImage cella(const QString& testo, Qt::Alignment allineamento) { return Griglia(testo, allineamento).cella(); }

// Whether the text (dark on the cell's light background) reaches its last `colonne` columns of pixels.
bool tocca_il_bordo(const QImage& c, int colonne) {
    for (int x = c.width() - colonne; x < c.width(); ++x)
        for (int y = 0; y < c.height(); ++y)
            if (qGray(c.pixel(x, y)) < 128) return true;
    return false;
}

TEST(CellaInizioVisibile, ALongNameIsDrawnWholeWithItsTip) {
    const QString lungo = QStringLiteral("Fc Internazionale Milano");
    Griglia g(lungo, Qt::AlignCenter, 1500);  // 100 pixels, as a standings' club column
    ASSERT_GT(g.g.fontMetrics().horizontalAdvance(lungo), g.rettangolo().width()) << "the grid's font would cut it";
    EXPECT_FALSE(tocca_il_bordo(g.cella(), 3)) << "nothing cut at the cell's edge";
    EXPECT_TRUE(tocca_il_bordo(Griglia(lungo + " Football Club", Qt::AlignCenter, 1500).cella(), 3)) << "a longer one is cut";
    EXPECT_EQ(g.suggerimento(), lungo);
    EXPECT_EQ(Griglia(QStringLiteral("Inter"), Qt::AlignCenter, 1500).suggerimento(), QString()) << "a name that fits has no tip";
}

TEST(CellaInizioVisibile, ANameTooLongEvenSoShowsItsStartWhateverItsAlignment) {
    const QString lunghissimo = QStringLiteral("Fc Internazionale Milano");
    const QImage da_sinistra = cella(lunghissimo, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(cella(lunghissimo, Qt::AlignCenter), da_sinistra);
    EXPECT_EQ(cella(lunghissimo, Qt::AlignRight | Qt::AlignVCenter), da_sinistra);
    EXPECT_EQ(Griglia(lunghissimo, Qt::AlignCenter).suggerimento(), lunghissimo);
    // A name that fits stays where its column puts it.
    EXPECT_NE(cella(QStringLiteral("Inter"), Qt::AlignCenter), cella(QStringLiteral("Inter"), Qt::AlignLeft | Qt::AlignVCenter));
}

// A row made to hold them (autoSizeRow) shows a name that no face holds on one line on two, broken
// where it shares out best, nothing cut at the edge, its tip the whole name; a row whose names fit,
// or whose name has nowhere to break, keeps its height.
TEST(CellaInizioVisibile, ARowMadeToHoldThemShowsANameTooLongEvenSoOnTwoLines) {
    const QString lungo = QStringLiteral("Fc Internazionale Milano-Paris Saint-germain Fc");
    Griglia g(lungo, Qt::AlignCenter, 1500);
    const int prima = g.g.RowHeight(1);
    ASSERT_TRUE(tocca_il_bordo(g.cella(), 3)) << "one line cuts it";
    g.g.autoSizeRow(1);
    EXPECT_GT(g.g.RowHeight(1), prima);
    EXPECT_FALSE(tocca_il_bordo(g.cella(), 3)) << "nothing cut at the cell's edge";
    EXPECT_EQ(g.suggerimento(), lungo);
    const auto due = vm::ui::su_due_righe(g.g.font(), lungo, 96);
    ASSERT_TRUE(due.has_value());
    EXPECT_EQ(due->prima, "Fc Internazionale Milano-");
    EXPECT_EQ(due->seconda, "Paris Saint-germain Fc");

    for (const QString& testo : {QStringLiteral("Inter-Napoli"), QStringLiteral("Borussiamoenchengladbachfussballclub")}) {
        Griglia resta(testo, Qt::AlignCenter, 1500);
        resta.g.autoSizeRow(1);
        EXPECT_EQ(resta.g.RowHeight(1), prima) << testo.toStdString();
        EXPECT_FALSE(vm::ui::su_due_righe(resta.g.font(), testo, 96).has_value()) << testo.toStdString();
    }
}

} // namespace

// A text measured in one font is measured again in another: the same name bold under a plain one
// that fits its column, where the bold one does not, is drawn whole as it is when alone.
TEST(CellaInizioVisibile, TheSameNameInAnotherFontIsFittedAgain) {
    const QString nome = QStringLiteral("Sampdoria Genova");
    const auto disegna = [&](bool sopra_il_piano) {
        FlexGrid g;
        QFont grassetto = g.font();
        grassetto.setBold(true);
        const int piano = QFontMetrics(g.font()).horizontalAdvance(nome), pieno = QFontMetrics(grassetto).horizontalAdvance(nome);
        EXPECT_GT(pieno, piano + 4);
        g.setFixedCols(0);
        g.setCols(1);
        g.setRows(3);
        // the cell's margins and its grid line beside the text's room, which holds the plain name only
        g.setColWidth(0, 15 * ((piano + pieno) / 2 + 7));
        if (sopra_il_piano) g.setTextMatrix(1, 0, nome);
        g.setTextMatrix(2, 0, nome);
        g.setCellFontBold(2, 0, true);
        g.resize(200, 80);
        g.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
        return g.viewport()->grab(g.visualRect(g.model()->index(1, 0))).toImage();
    };
    const QImage sotto = disegna(true);
    EXPECT_FALSE(tocca_il_bordo(sotto, 2)) << "nothing cut at the cell's edge";
    EXPECT_EQ(sotto, disegna(false));
}
