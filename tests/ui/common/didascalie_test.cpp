// The text-fit check the window tests run: each fault it must see, shown on a small panel, and a
// panel laid out with room to spare that it must pass.
#include "support/ui/didascalie.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

template <class T> T* su(QWidget* pannello, const char* nome, const QString& testo, QRect dove) {
    auto* w = new T(testo, pannello);
    w->setObjectName(QString::fromLatin1(nome));
    w->setGeometry(dove);
    return w;
}

struct Pannello {
    QWidget w;
    Pannello() {
        w.resize(400, 300);
        QFont f = w.font();
        f.setPixelSize(12);
        w.setFont(f);
    }
};

TEST(Didascalie, EachFaultIsNamedAndAPanelWithRoomPasses) {
    const struct {
        const char* caso;
        std::function<void(QWidget*)> costruisci;
        QStringList atteso;
    } casi[] = {
        {"room to spare",
         [](QWidget* p) {
             su<QLabel>(p, "etichetta", "Totale da Pagare", {10, 10, 200, 24});
             su<QPushButton>(p, "pulsante", "&Genera Scommesse", {10, 40, 220, 30});
             su<QCheckBox>(p, "casella", "Notifica", {10, 80, 200, 24});
             auto* a = su<QLabel>(p, "a_capo", "Una frase che va a capo su due righe", {10, 110, 150, 60});
             a->setWordWrap(true);
             new QFrame(p);  // a bare frame under everything
         },
         {}},
        {"a label too narrow", [](QWidget* p) { su<QLabel>(p, "stretta", "Totale da Pagare", {10, 10, 40, 24}); }, {"stretta"}},
        {"a label too low: the bottoms cut", [](QWidget* p) { su<QLabel>(p, "bassa", "Esci", {10, 10, 100, 6}); }, {"bassa"}},
        {"a wrapped label without room for its lines",
         [](QWidget* p) { su<QLabel>(p, "a_capo", "Una frase che va a capo su due righe", {10, 10, 80, 16})->setWordWrap(true); },
         {"a_capo"}},
        {"a clipped button", [](QWidget* p) { su<QPushButton>(p, "pulsante", "Salva Scommessa", {10, 10, 60, 30}); }, {"pulsante"}},
        {"a check box whose caption runs past it", [](QWidget* p) { su<QCheckBox>(p, "casella", "Notifica aggiornamento", {10, 10, 40, 24}); },
         {"casella"}},
        {"a control outside the panel", [](QWidget* p) { su<QLabel>(p, "fuori", "A", {390, 10, 40, 24}); }, {"fuori"}},
        {"a text running into its value",
         [](QWidget* p) {
             su<QLabel>(p, "titolo", "Totale", {10, 10, 100, 24});
             su<QLabel>(p, "valore", "8.178,00", {90, 10, 100, 24});
         },
         {"titolo+valore"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Pannello p;
        c.costruisci(&p.w);
        EXPECT_EQ(controlli_tagliati(&p.w).join(' ').toStdString(), c.atteso.join(' ').toStdString());
    }
}

// Overlaps made by design are named once by their two controls; a hidden control covers nothing.
TEST(Didascalie, DesignedOverlapsAndHiddenControlsPass) {
    Pannello p;
    su<QLabel>(&p.w, "titolo", "Totale", {10, 10, 100, 24});
    su<QLabel>(&p.w, "valore", "8.178,00", {90, 10, 100, 24});
    su<QLabel>(&p.w, "nascosto", "8.178,00", {20, 10, 100, 24})->hide();
    EXPECT_EQ(controlli_tagliati(&p.w, {"titolo", "valore"}), QStringList());
    EXPECT_EQ(controlli_tagliati(&p.w, {"titolo"}), QStringList{"titolo+valore"});
}

TEST(Didascalie, AGridHeadingWiderThanItsColumn) {
    Pannello p;
    auto* g = new vm::ui::FlexGrid(&p.w);
    g->setObjectName("griglia");
    g->setGeometry(10, 10, 300, 200);
    g->setCols(3);
    g->setTextMatrix(0, 1, "Data");
    g->setTextMatrix(0, 2, "R.Fin.");
    g->setColWidth(1, 1200);
    g->setColWidth(2, 150);  // 10 pixels
    EXPECT_EQ(controlli_tagliati(&p.w), QStringList{"griglia[0,2]"});
    g->setColWidth(2, 900);
    EXPECT_EQ(controlli_tagliati(&p.w), QStringList());
}

// A heading repeated over neighbouring columns is one merged heading: it has the room of them
// all, and when even that is too little it is named once, by its first column.
TEST(Didascalie, AMergedHeadingHasTheRoomOfItsColumns) {
    Pannello p;
    auto* g = new vm::ui::FlexGrid(&p.w);
    g->setObjectName("griglia");
    g->setGeometry(10, 10, 380, 200);
    g->setCols(5);
    for (int c = 1; c <= 3; ++c) {
        g->setTextMatrix(0, c, "Ris. 1°Tempo");
        g->setColWidth(c, 450);  // 30 pixels each: the text wants more than one, less than three
    }
    g->setTextMatrix(0, 4, "Fase");
    EXPECT_EQ(controlli_tagliati(&p.w), QStringList());
    g->setTextMatrix(0, 3, "Gruppo");  // now two columns of 30 pixels share it
    g->setColWidth(3, 900);
    g->setColWidth(2, 150);
    EXPECT_EQ(controlli_tagliati(&p.w), QStringList{"griglia[0,1]"});
}

} // namespace
