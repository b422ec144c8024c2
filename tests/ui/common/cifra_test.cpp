#include "ui/common/cifra.h"

#include "support/ui/utente.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using vm::ui::EtichettaCifra;

namespace {

// The first and last columns of the box's text room that the drawing inks (darker than the
// background, however small the size).
std::pair<int, int> colonne_inchiostrate(EtichettaCifra* l) {
    const QImage img = l->grab().toImage();
    const QRect r = l->spazio_testo();
    int prima = -1, ultima = -1;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 224) {
                if (prima < 0) prima = x;
                ultima = x;
                break;
            }
    return {prima, ultima};
}

} // namespace

// A box of the summary's size (960 x 255 twips, sunken, aligned right): values from the smallest
// to far beyond what fits are all drawn whole, those that fit at the box's own size; the
// alignment holds at any size.
TEST(EtichettaCifra, AValueIsDrawnWholeAtAnyLength) {
    QWidget finestra;
    auto* l = static_cast<EtichettaCifra*>(vm::ui::crea_cifra(&finestra, "lblresamax", 0, 0, 960, 255));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    ASSERT_TRUE(utente::mostra(&finestra));
    const struct { const char* testo; bool ridotta; } casi[] = {
        {"", false},
        {"5,24%", false},
        {"-68,57%", false},
        {"621.246,53%", true},
        {"10.485.760.000.000.000.000.000.000.000.000.000.000.000.000.000,00%", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        l->setText(QString::fromUtf8(c.testo));
        EXPECT_EQ(l->ridotta(), c.ridotta);
        EXPECT_LE(QFontMetrics(l->carattere_disegno()).horizontalAdvance(l->text()), l->spazio_testo().width());
        if (!c.ridotta) {
            EXPECT_EQ(l->carattere_disegno(), l->font());
        }
        if (l->text().isEmpty()) continue;
        // Drawn inside the room, against its right side, the first digit clear of its left edge.
        const auto [prima, ultima] = colonne_inchiostrate(l);
        ASSERT_GE(prima, 0) << "nothing drawn";
        EXPECT_GT(prima, l->spazio_testo().left());
        EXPECT_GE(ultima, l->spazio_testo().right() - 3);
    }
    // Left-aligned boxes keep their side as well.
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setText(QString::fromUtf8(casi[4].testo));
    const auto [prima, ultima] = colonne_inchiostrate(l);
    EXPECT_LE(prima, l->spazio_testo().left() + 3);
    EXPECT_LT(ultima, l->spazio_testo().right());
}
