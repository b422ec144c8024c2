// Controls made at design positions in twips: named, captioned, placed in pixels rounded down on
// both sides of zero; and no window keeps a conversion of its own.
#include "ui/common/controlli.h"

#include <QDirIterator>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace vm::ui;

TEST(Controlli, FactoriesNameCaptionAndPlaceInTwips) {
    QWidget finestra;
    QPushButton* b = crea_pulsante(&finestra, "Command1", "CHIUDI", 1320, 6600, 1095, 375);
    QLabel* l = crea_etichetta(&finestra, "Label2_0", "Squadre", -20, 14, 4335, 255);
    QFrame* f = crea_riquadro(&finestra, "Frame7", 120, 7560, 11430, 795);
    QLineEdit* e = crea_casella(f, "txtdate_1", "01/09/2011", 15, 30, 900, 315);
    auto* t = crea_controllo<QTextBrowser>(&finestra, "WebBrowser1", 240, 240, 9975, 8175);
    EXPECT_EQ(b->objectName(), "Command1");
    EXPECT_EQ(b->text(), "CHIUDI");
    EXPECT_EQ(b->geometry(), QRect(88, 440, 73, 25));
    EXPECT_EQ(l->text(), "Squadre");
    EXPECT_EQ(l->geometry(), QRect(-2, 0, 289, 17));  // -20 twips: left of pixel -1
    EXPECT_EQ(f->geometry(), QRect(8, 504, 762, 53));
    EXPECT_EQ(e->parentWidget(), f);
    EXPECT_EQ(e->text(), "01/09/2011");
    EXPECT_EQ(e->geometry(), QRect(1, 2, 60, 21));
    EXPECT_EQ(t->objectName(), "WebBrowser1");
    EXPECT_EQ(finestra.findChild<QLabel*>("Label2_0"), l);
    EXPECT_EQ(l->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(e->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

// Control arrays are named at run time; captions and boxes may be aligned otherwise; a list or
// grid takes a smaller print without losing its family.
TEST(Controlli, ArraysAlignmentAndSmallPrint) {
    QWidget finestra;
    for (int r = 1; r <= 3; ++r) crea_casella(&finestra, QStringLiteral("txtdate_%1").arg(r), {}, 45, 315 * r, 1275, 315, Qt::AlignCenter);
    QLineEdit* e = finestra.findChild<QLineEdit*>("txtdate_3");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->geometry(), QRect(3, 63, 85, 21));
    EXPECT_EQ(e->alignment(), Qt::AlignCenter);
    QLabel* l = crea_etichetta(&finestra, "Label5", "", 3480, 60, 2600, 2160, Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(l->alignment(), Qt::AlignLeft | Qt::AlignTop);

    auto* lista = crea_controllo<QTextBrowser>(&finestra, "List1", 0, 0, 1500, 5200);
    const QString famiglia = lista->font().family();
    punti_carattere(lista, 8);
    EXPECT_EQ(lista->font().pointSizeF(), 8.0);
    EXPECT_EQ(lista->font().family(), famiglia);
    EXPECT_EQ(l->font().pointSizeF(), finestra.font().pointSizeF());  // the others keep theirs
}

// The twips conversion lives in vm::fmt only: every window places its controls through it.
TEST(Controlli, NoOtherFileConvertsTwipsOnItsOwn) {
    static const QRegularExpression conversione(
        QStringLiteral(R"re(\b(int|double)\s+(px|tw|pixel|twips)\s*\(|/\s*15(\.0)?\b|\*\s*15\b)re"));
    QStringList trovati;
    for (QDirIterator it(VELMAR_SOURCE_DIR "/src", {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString p = it.next();
        if (p.endsWith("/src/core/text/formats.h")) continue;
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.toStdString();
        const QString testo = QString::fromUtf8(f.readAll());
        for (auto m = conversione.globalMatch(testo); m.hasNext();) trovati << p.mid(p.indexOf("/src/")) + ": " + m.next().captured(0);
    }
    EXPECT_EQ(trovati, QStringList());
}
