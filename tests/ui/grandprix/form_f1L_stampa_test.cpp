// The grand-prix development window's print panel: the range preset from the list that prints,
// refused ranges and empty boxes, the summary and the development as two documents, the
// filtered list when Links exist, a failing printer said once with the panel restored.
#include "support/ui/didascalie.h"
#include "core/filters/tabelle_and_link.h"
#include "support/ui/pannello_stampa_prova.h"
#include "support/ui/sviluppo_gp_prova.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::Registry;
using vm::ui::gp::form_f1L;

namespace {

class StampaF1L : public SviluppoGpDiProva, protected PannelloStampaDiProva {
protected:
    // Five drivers, sizes 2 and 3 ticked: 20 bets.
    form_f1L* apri(const char* lingua = "italiano") {
        if (!SviluppoGpDiProva::apri(righe_gp_prova(5), lingua)) return nullptr;
        spunta({2, 3});
        return w;
    }
};

TEST_F(StampaF1L, PannelloIntervalloEDueDocumenti) {
    ASSERT_NE(apri(), nullptr);
    vm::ui::shell::principale()->Tag = "derby";
    ASSERT_TRUE(w->Command1->isEnabled());
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(w->pic_stampa->isVisible());
    EXPECT_EQ(w->txtdalla->text(), "1");
    EXPECT_EQ(w->txtalla->text(), "20");
    EXPECT_TRUE(w->Option1[1]->isChecked());

    // End below start, or an empty box: the message, nothing printed, the panel stays.
    for (const auto& [dalla, alla] : {std::pair{"12", "3"}, std::pair{"", "5"}, std::pair{"1", " "}}) {
        w->txtdalla->setText(dalla);
        w->txtalla->setText(alla);
        const auto messaggi = risposte.ricevuti.size();
        QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
        ASSERT_EQ(risposte.ricevuti.size(), messaggi + 1) << dalla << "/" << alla;
        EXPECT_EQ(risposte.ricevuti.back().testo, "L'intervallo specificato per la stampa dello sviluppo non è corretto.");
        EXPECT_EQ(documenti(), 0);
        EXPECT_TRUE(w->pic_stampa->isVisible());
    }

    // "Riepilogo + Sviluppo" of 5..12: the summary, then the development, one document.
    w->txtdalla->setText("5");
    w->txtalla->setText("12");
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    EXPECT_EQ(documenti(), 1);
    EXPECT_TRUE(stampato("SISTEMA SCOMMESSE: derby"));
    EXPECT_TRUE(stampato("GRAN PREMIO"));
    EXPECT_TRUE(stampato("Sviluppo in Gruppi da 2   -   Numero Scommesse: 10"));
    EXPECT_TRUE(stampato("Scommessa N. 5   -   Importo € 1"));
    EXPECT_TRUE(stampato("Scommessa N. 12   -   Importo € 1"));
    EXPECT_FALSE(stampato("Scommessa N. 4   -   Importo € 1"));
    EXPECT_FALSE(stampato("Scommessa N. 13   -   Importo € 1"));
    EXPECT_FALSE(w->pic_stampa->isVisible());
    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_TRUE(w->ProgressBar2->isHidden());
    EXPECT_FALSE(w->cmdstampa->isHidden());
    EXPECT_EQ(w->ProgressBar2->maximum(), 8);

    // Links through which no bet was filtered: the filtered list prints, it is empty and said so.
    vm::filtri::tabelle_and_link().num_and_link[0] = 1;
    const auto messaggi = risposte.ricevuti.size();
    stampa(w, 2);
    EXPECT_EQ(w->txtalla->text(), "0");
    ASSERT_EQ(risposte.ricevuti.size(), messaggi + 1);
    EXPECT_EQ(risposte.ricevuti.back().testo.toStdString(), "Non ci sono scommesse da stampare.");
    EXPECT_EQ(documenti(), 1);
}

TEST_F(StampaF1L, StampanteGuastaSegnalataUnaVolta) {
    ASSERT_NE(apri(), nullptr);
    scopo.recording().failWith = vm::print::PrintError::Refused;
    for (int opzione : {1, 2}) {
        const auto messaggi = risposte.ricevuti.size();
        stampa(w, opzione);
        EXPECT_EQ(risposte.ricevuti.size(), messaggi + 1) << opzione;
        EXPECT_FALSE(w->pic_stampa->isVisible());
        EXPECT_FALSE(w->cmdstampa->isHidden());
        EXPECT_FALSE(w->cmdannullastampa->isHidden());
        EXPECT_TRUE(w->ProgressBar2->isHidden());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(w->isEnabled());
    }
}

TEST_F(StampaF1L, PannelloNelleDueLingue) {
    for (const char* lingua : {"italiano", "inglese"}) {
        ASSERT_NE(apri(lingua), nullptr) << lingua;
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const QString atteso = QString::fromUtf8(lingua) == "italiano" ? "Riepilogo + Sviluppo" : "Summary + Development";
        EXPECT_EQ(w->Option1[1]->text(), atteso);
        // the panel whole, its captions whole, over the window
        EXPECT_EQ(controlli_tagliati(w, {"pic_stampa", "Frame1", "Frame2"}).join(' ').toStdString(), "") << lingua;
        // VM_GRAB_DIR names a folder that keeps the picture for a look; else the test's own.
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR", dir.path());
        w->grab().save(cartella + "/form_f1L_stampa_" + lingua + ".png");
        Registry::instance().unload(finestre::form_f1L::id);
        smaltisci();
    }
}

} // namespace
