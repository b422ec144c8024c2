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
}

// The twips conversion lives in vm::fmt only. The championship archive window still has its own
// (its layout is being reworked; it moves to these factories then).
TEST(Controlli, NoOtherFileConvertsTwipsOnItsOwn) {
    static const QRegularExpression conversione(
        QStringLiteral(R"re(\b(int|double)\s+(px|tw|pixel|twips)\s*\(|/\s*15(\.0)?\b|\*\s*15\b)re"));
    const QStringList ammessi = {"/src/core/text/formats.h", "/src/ui/archives/championship/"};
    QStringList trovati;
    for (QDirIterator it(VELMAR_SOURCE_DIR "/src", {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString p = it.next();
        if (std::any_of(ammessi.begin(), ammessi.end(), [&](const QString& a) { return p.contains(a); })) continue;
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.toStdString();
        const QString testo = QString::fromUtf8(f.readAll());
        for (auto m = conversione.globalMatch(testo); m.hasNext();) trovati << p.mid(p.indexOf("/src/")) + ": " + m.next().captured(0);
    }
    EXPECT_EQ(trovati, QStringList());
}
