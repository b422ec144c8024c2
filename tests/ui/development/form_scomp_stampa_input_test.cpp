// What the user does while the development prints: leaving ("Esci") or
// clicking another control waits for the printout to end, which prints whole; the window then
// closes as asked, with nothing left running in it.
#include "support/ui/coda_utente.h"
#include "support/ui/pannello_stampa_prova.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/development/form_scomp.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::Registry;
using vm::ui::sviluppo::form_scomp;

namespace {

class StampaScompInput : public ProgrammaDiProva, protected PannelloStampaDiProva {
protected:
    void TearDown() override {
        Registry::instance().unload(finestre::form_scomp::id);
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // Five matches, groups of 2 to 5 ticked: 26 bets; the print panel open on "Sviluppo
    // Scommesse" of all of them.
    form_scomp* apri_stampa() {
        if (!vm::ui::shell::principale() && !entra_nel_programma(dir, "italiano")) return nullptr;
        w = qobject_cast<form_scomp*>(vm::ui::shell::mostra_figlia(finestre::form_scomp::id));
        if (!w) return nullptr;
        w->carica_quote();
        std::vector<vm::ui::sviluppo::PartitaScomposizione> v;
        for (int i = 0; i < 5; ++i)
            v.push_back({i + 1, QString::number(100 + i), QString::number(40 - i), QString("Casa%1-Fuori%1").arg(i + 1),
                         "Serie A", "1,50", 3, QString("ca000%1.mdb").arg(i + 1), 1});
        w->carica_partite_sviluppo(v);
        for (int g = 0; g < 4; ++g) QTest::mouseClick(w->Check1[size_t(g)], Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        w->Option1[2]->setChecked(true);
        QCoreApplication::processEvents();
        return w;
    }
    static bool aperta() { return vm::ui::form_caricata(finestre::form_scomp::id); }
    form_scomp* w = nullptr;
};

TEST_F(StampaScompInput, EsciDuranteLaStampaChiudeDopoLaStampaIntera) {
    ASSERT_NE(apri_stampa(), nullptr);
    scopo.recording().clear();
    QPointer<form_scomp> finestra(w);
    ASSERT_TRUE(coda_utente::clic(w->cmdesci)) << "Esci is not where the screen shows it";
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    // The printout ran whole in a window still open.
    EXPECT_EQ(documenti(), 1);
    EXPECT_TRUE(stampato("Scommessa N. 26   -   Importo € 1"));
    ASSERT_TRUE(finestra);
    EXPECT_TRUE(aperta());
    EXPECT_FALSE(w->cmdstampa->isHidden());
    // Then the click reaches the window, which closes.
    QCoreApplication::processEvents();
    smaltisci();
    EXPECT_FALSE(aperta());
    EXPECT_FALSE(finestra);
}

TEST_F(StampaScompInput, UnClicSuUnAltroControlloAttendeLaFineDellaStampa) {
    ASSERT_NE(apri_stampa(), nullptr);
    scopo.recording().clear();
    QCheckBox* gruppo = w->Check1[0];  // the pairs, ticked: ten of the bets
    ASSERT_TRUE(gruppo->isChecked());
    ASSERT_TRUE(coda_utente::clic(gruppo)) << "the tick is not where the screen shows it";
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    // The list printed is the one the user asked for, untouched by the tick meanwhile.
    EXPECT_TRUE(gruppo->isChecked());
    EXPECT_TRUE(stampato("Sviluppo Scommesse - Totale Scommesse: 26"));
    EXPECT_EQ(documenti(), 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(gruppo->isChecked());
    EXPECT_TRUE(aperta());
}

} // namespace
