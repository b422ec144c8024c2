// A grid cell as the user sees it: a centred (or right-aligned) name wider than its cell is drawn
// from the cell's left edge, exactly as a left-aligned one; a name that fits keeps its alignment.
#include "ui/common/flexgrid.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using vm::ui::FlexGrid;

namespace {

// The pixels of data cell (1, 1) of a one-column grid showing `testo` with `allineamento`.
QImage cella(const QString& testo, Qt::Alignment allineamento) {
    FlexGrid g;
    g.setFixedCols(0);
    g.setCols(1);
    g.setRows(2);
    g.setColWidth(0, 990);  // 66 pixels, as the advantage table's team columns
    g.setColAlignment(0, allineamento);
    g.setTextMatrix(1, 0, testo);
    g.resize(120, 80);
    g.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
    const QRect r = g.visualRect(g.model()->index(0, 0));
    return g.viewport()->grab(r).toImage();
}

TEST(CellaInizioVisibile, ALongNameShowsItsStartWhateverItsAlignment) {
    const QString lungo = QStringLiteral("Fc Internazionale Milano");
    const QImage da_sinistra = cella(lungo, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(cella(lungo, Qt::AlignCenter), da_sinistra);
    EXPECT_EQ(cella(lungo, Qt::AlignRight | Qt::AlignVCenter), da_sinistra);
    // A name that fits stays where its column puts it.
    EXPECT_NE(cella(QStringLiteral("Inter"), Qt::AlignCenter), cella(QStringLiteral("Inter"), Qt::AlignLeft | Qt::AlignVCenter));
}

} // namespace
