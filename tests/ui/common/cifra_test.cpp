#include "ui/common/cifra.h"

#include "support/ui/utente.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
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
// to far beyond what fits are all drawn whole (a long one in a shorter form), those that fit at
// the box's own size; the alignment holds at any size.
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
        EXPECT_LE(QFontMetrics(l->carattere_disegno()).horizontalAdvance(l->testo_disegno()), l->spazio_testo().width());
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
    EXPECT_LE(ultima, l->spazio_testo().right());
}

// The shorter forms of a figure: without decimals (rounded half away from zero, carried through
// every digit), then in powers of ten with fewer digits; sign and unit kept; no form for a text
// that is not a number, nor one that would not be shorter.
TEST(EtichettaCifra, ShorterFormsOfAFigure) {
    const struct {
        const char* testo;
        QStringList forme;
    } casi[] = {
        {"1.525.878.906.250.000.000.000.000.000,00",
         {"1.525.878.906.250.000.000.000.000.000", "1,525879E+27", "1,52588E+27", "1,5259E+27", "1,526E+27",
          "1,53E+27", "1,5E+27", "2E+27"}},
        {"999.999,50", {"1.000.000", "1,00E+06", "1,0E+06", "1E+06"}},
        {"-621.246,53%", {"-621.247%", "-6E+05%"}},
        {"6,710886E+07", {"6,71089E+07", "6,7109E+07", "6,711E+07", "6,71E+07", "6,7E+07", "7E+07"}},
        {"5,24%", {"5%"}},
        {"12", {}},
        {"SI", {}},
        {"", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(vm::ui::forme_brevi_cifra(QString::fromUtf8(c.testo)), c.forme);
    }
}

// Sixteen matches at odds 50 in the summary's win box: never drawn below the smallest readable
// size; a shorter form that fits is drawn instead, and the tool tip shows the whole value.
TEST(EtichettaCifra, AValueTooLongForTheSmallestSizeIsShortened) {
    QWidget finestra;
    auto* l = static_cast<EtichettaCifra*>(vm::ui::crea_cifra(&finestra, "lblvinmax", 0, 0, 960, 255));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    ASSERT_TRUE(utente::mostra(&finestra));
    const QString intero = QStringLiteral("1.525.878.906.250.000.000.000.000.000,00");
    l->setText(intero);
    EXPECT_TRUE(l->ridotta());
    EXPECT_GE(l->carattere_disegno().pointSizeF(), vm::ui::carattere_minimo);
    EXPECT_TRUE(vm::ui::forme_brevi_cifra(intero).contains(l->testo_disegno())) << l->testo_disegno().toStdString();
    EXPECT_TRUE(l->testo_disegno().contains(QLatin1String("E+27")));
    EXPECT_LE(QFontMetrics(l->carattere_disegno()).horizontalAdvance(l->testo_disegno()), l->spazio_testo().width());
    const auto [prima, ultima] = colonne_inchiostrate(l);
    EXPECT_GT(prima, l->spazio_testo().left());
    EXPECT_GE(ultima, l->spazio_testo().right() - 3);

    const QPoint centro = l->rect().center();
    QHelpEvent suggerimento(QEvent::ToolTip, centro, l->mapToGlobal(centro));
    QCoreApplication::sendEvent(l, &suggerimento);
    EXPECT_EQ(QToolTip::text(), intero);
    QToolTip::hideText();
}
