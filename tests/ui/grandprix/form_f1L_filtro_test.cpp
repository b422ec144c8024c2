// The grand-prix development window's AND/LINK filter through the shared editor: the counts,
// shares and ticks it leaves, its removal (asked, or an editor left with no Link), a reorder that
// keeps the panels on their drivers, and "Esci" leaving no filter behind.
#include "support/ui/didascalie.h"
#include "support/ui/sviluppo_gp_prova.h"

#include "core/filters/tabelle_and_link.h"
#include "ui/filters/form_ANDLINK.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;
namespace fl = vm::filtri;
using vm::ui::Registry;
using vm::ui::gp::form_f1L;

namespace {

class FormF1LFiltro : public SviluppoGpDiProva {
protected:
    // "&Filtro AND/LINK", then the editor's apply button.
    vm::ui::filtri::form_ANDLINK* apri_editore() const {
        QTest::mouseClick(w->cmdfiltro, Qt::LeftButton);
        return Registry::instance().find<vm::ui::filtri::form_ANDLINK>(finestre::Form_f1h::id);
    }
    void applica() const {
        auto* e = apri_editore();
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(w->isVisible());
        QTest::mouseClick(e->Command1, Qt::LeftButton);
        EXPECT_FALSE(Registry::instance().loaded(finestre::Form_f1h::id));
        EXPECT_TRUE(w->isVisible());
    }

    static QStringList filtrate(const form_f1L* w, int gruppi) {
        QStringList l;
        for (int g = 0; g < gruppi; ++g) l << w->lblfiltrate[std::size_t(g)]->text();
        return l;
    }

    // The integral state of a development of 5 rows with every size of it ticked.
    static void integrale(const form_f1L* w) {
        EXPECT_EQ(filtrate(w, 12).join(QLatin1Char('|')), QString(11, QLatin1Char('|')));
        EXPECT_EQ(w->lblfiltrate[12]->text(), "");
        // the sizes beyond the 5 events are drawn disabled and unticked: no part of the development
        for (int g = 0; g < 12; ++g) {
            EXPECT_EQ(w->Check1[std::size_t(g)]->isChecked(), g < 4) << g;
            EXPECT_EQ(w->Check1[std::size_t(g)]->isEnabled(), g < 4) << g;
        }
        EXPECT_EQ(w->lblint[12]->text(), "26");
        EXPECT_EQ(w->lblscomgen->text(), "26");
        EXPECT_EQ(w->lblperc[1]->text(), "57,7");
        EXPECT_EQ(w->lblvinmaxott->text(), "2.499,00");  // 6 + 8 + ... + 720 of the odds 2..6
    }
};

} // namespace

// Panel {1, 2}: Ammessi {2} keeps the bets holding both drivers, Ammessi {0} those holding
// neither; the sizes left without bets show "0" and are unticked and disabled.
TEST_F(FormF1LFiltro, ApplyingTheFilterCountsTicksAndSharesTheSurvivors) {
    struct Caso {
        int ammessi;
        QStringList conteggi;
        const char* totale;
        const char* integrali;  // over the sizes left ticked
        std::vector<bool> in_gioco;
        const char* perc_1;
        const char* perc_3;
    };
    const Caso casi[] = {
        {2, {"1", "3", "3", "1"}, "8", "26", {true, true, true, true}, "100,0", "50,0"},
        {0, {"3", "1", "0", "0"}, "4", "20", {true, true, false, false}, "0,0", "75,0"},
    };
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        apri(righe_gp_prova(5), lingua);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->cmdfiltro->isEnabled());
        ASSERT_TRUE(w->Command2->isEnabled());

        // No Link yet: the editor opens with its apply button off, named after what it does here.
        fl::azzera_filtri();
        auto* e = apri_editore();
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->Command1->isEnabled());
        EXPECT_EQ(e->Command1->text(), lingua == QLatin1String("italiano") ? "Applicazione" : "Apply");
        EXPECT_EQ(e->lblpartite[0]->text(), "Pilota 1");
        EXPECT_EQ(e->lblpartite[9]->text(), "Team 5");
        EXPECT_EQ(e->cmbtipo[0]->itemData(1).toInt(), 6);
        EXPECT_EQ(e->cmbtipo[0]->itemText(1), lingua == QLatin1String("italiano") ? "Vincente GP" : "GP Winner");
        QTest::mouseClick(e->cmdandlik[8], Qt::LeftButton);  // "Esci"
        EXPECT_TRUE(w->isVisible());
        integrale(w);

        for (const Caso& c : casi) {
            SCOPED_TRACE(c.ammessi);
            filtro_gp_prova({{{1, 2}, {c.ammessi}}});
            applica();
            EXPECT_EQ(filtrate(w, 4), c.conteggi);
            EXPECT_EQ(filtrate(w, 5).last(), "");  // no size 6 in a development of 5
            EXPECT_EQ(w->lblfiltrate[12]->text(), c.totale);
            EXPECT_EQ(w->lblscomgen->text(), c.totale);
            EXPECT_EQ(w->lblint[12]->text(), c.integrali);
            for (std::size_t g = 0; g < 4; ++g) {
                EXPECT_EQ(w->Check1[g]->isChecked(), c.in_gioco[g]) << g;
                EXPECT_EQ(w->Check1[g]->isEnabled(), c.in_gioco[g]) << g;
            }
            EXPECT_EQ(w->lblperc[1]->text(), c.perc_1);
            EXPECT_EQ(w->lblperc[2]->text(), c.perc_1);
            for (int r = 3; r <= 5; ++r) EXPECT_EQ(w->lblperc[std::size_t(r)]->text(), c.perc_3) << r;
            EXPECT_EQ(w->Label8_0->text(), lingua == QLatin1String("italiano") ? "Scommesse Filtrate N." : "Filtered Bets No.");
            // the filtered column and its totals as the user reads them
            EXPECT_EQ(controlli_tagliati(w).join(' ').toStdString(), "");
            const QString png = qEnvironmentVariable("VM_GRAB_DIR");
            if (c.ammessi == 2 && !png.isEmpty()) w->grab().save(png + QStringLiteral("/form_f1L_filtro_%1.png").arg(QLatin1String(lingua)));
        }
        Registry::instance().unload(finestre::form_f1L::id);
    }
}

// "&Elimina Filtro" answered No changes nothing; answered Yes, or the editor left once its last
// Link is deleted, gives back the integral development, a stabilisation cancelled with it.
TEST_F(FormF1LFiltro, RemovingTheFilterGivesBackTheIntegralDevelopment) {
    apri(righe_gp_prova(5));
    ASSERT_NE(w, nullptr);
    filtro_gp_prova({{{1, 2}, {2}}});
    applica();
    ASSERT_EQ(w->lblfiltrate[12]->text(), "8");

    risposte.risposta = QMessageBox::No;
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Eliminare tutti i filtri AND/LINK?");
    EXPECT_EQ(risposte.ricevuti[0].predefinito, QMessageBox::No);  // a deletion: Enter keeps
    EXPECT_EQ(w->lblfiltrate[12]->text(), "8");
    EXPECT_EQ(fl::tabelle_and_link().num_and_link[0], 1);

    // Stabilised over the filtered bets, then removed.
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_TRUE(w->sviluppo()->stabilizzazione().attiva);
    risposte.risposta = QMessageBox::Yes;
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_FALSE(w->sviluppo()->stabilizzazione().attiva);
    EXPECT_FALSE(w->Command18->isVisible());
    EXPECT_EQ(fl::tabelle_and_link().num_and_link[0], 0);
    EXPECT_EQ(w->Label8_0->text(), "Scommesse Generate   N.");
    integrale(w);

    // Applied again, then every Link deleted in the editor and the editor left.
    filtro_gp_prova({{{1, 2}, {2}}});
    applica();
    ASSERT_EQ(w->lblfiltrate[12]->text(), "8");
    auto* e = apri_editore();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->cmdandlik[6], Qt::LeftButton);  // "Elimina Link", answered Yes
    ASSERT_EQ(fl::tabelle_and_link().num_and_link[0], 0);
    QTest::mouseClick(e->cmdandlik[8], Qt::LeftButton);
    EXPECT_FALSE(Registry::instance().loaded(finestre::Form_f1h::id));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->sviluppo()->filtrate());
    EXPECT_EQ(w->Label8_0->text(), "Scommesse Generate   N.");
    integrale(w);

    // Left with no Link and no filter shown: the user's ticks stay.
    QTest::mouseClick(w->Check1[3], Qt::LeftButton);
    ASSERT_FALSE(w->Check1[3]->isChecked());
    e = apri_editore();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->cmdandlik[8], Qt::LeftButton);
    EXPECT_FALSE(w->Check1[3]->isChecked());
    EXPECT_EQ(w->lblint[12]->text(), "25");
}

// A reorder moves the panel's rows with their drivers and filters the new bets again; "Esci"
// leaves no filter for the betting window.
TEST_F(FormF1LFiltro, AReorderKeepsTheFilterOnTheSameDrivers) {
    apri(righe_gp_prova(5, {6.0, 5.0, 4.0, 3.0, 2.0}));
    ASSERT_NE(w, nullptr);
    filtro_gp_prova({{{1, 2}, {2}}});
    applica();
    ASSERT_EQ(w->lblfiltrate[12]->text(), "8");

    // "Quota" ascending: Pilota 1 goes to row 5, Pilota 2 to row 4.
    QTest::mouseClick(w->cmdord[5], Qt::LeftButton);
    ASSERT_EQ(w->lbldesc[5]->text(), "Pilota 1");
    ASSERT_EQ(w->lbldesc[4]->text(), "Pilota 2");
    const fl::TabelleAndLink& t = fl::tabelle_and_link();
    EXPECT_EQ(t.and_eventi[1][1][5], 6);
    EXPECT_EQ(t.and_eventi[1][1][4], 6);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(t.and_eventi[1][1][r], 0) << r;
    EXPECT_EQ(filtrate(w, 4), (QStringList{"1", "3", "3", "1"}));
    EXPECT_EQ(w->lblperc[5]->text(), "100,0");
    EXPECT_EQ(w->lblperc[4]->text(), "100,0");
    EXPECT_EQ(w->lblperc[1]->text(), "50,0");
    EXPECT_EQ(w->Label8_0->text(), "Scommesse Filtrate N.");

    // "GP": the direction alternates across the buttons, so the second press gives the first order.
    QTest::mouseClick(w->cmdord[7], Qt::LeftButton);
    QTest::mouseClick(w->cmdord[7], Qt::LeftButton);
    ASSERT_EQ(w->lbldesc[1]->text(), "Pilota 1");
    EXPECT_EQ(t.and_eventi[1][1][1], 6);
    EXPECT_EQ(t.and_eventi[1][1][2], 6);
    EXPECT_EQ(w->lblperc[1]->text(), "100,0");
    EXPECT_EQ(w->lblperc[5]->text(), "50,0");

    QTest::mouseClick(w->cmdesci, Qt::LeftButton);
    smaltisci();
    EXPECT_EQ(fl::tabelle_and_link().num_and_link[0], 0);
}
