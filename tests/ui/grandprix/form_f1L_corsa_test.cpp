// The grand-prix development window runs one action at a time: a list choice, a box or a heading
// button reaching it while a run is going (here from inside the run's own message box) starts
// nothing and is put back; the next click runs as usual.
#include "support/ui/sviluppo_gp_prova.h"

#include "core/betting/denaro.h"
#include "core/development/stabilizzazione.h"
#include "core/translation/traduci.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using vm::ui::gp::form_f1L;

class FormF1LCorsa : public SviluppoGpDiProva {};

TEST_F(FormF1LCorsa, AChoiceMadeDuringARunStartsNoSecondRun) {
    apri(righe_gp_prova(3, {1.0, 2.0, 4.0}));
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Check1[1], Qt::LeftButton);  // size 2 alone
    ASSERT_FALSE(w->Check1[1]->isChecked());
    w->cmbstabilizza->setCurrentIndex(1);  // "Multipli di 3"

    // The run's closing notice: meanwhile the user's choices reach the window.
    int indice_scelto = -1;
    bool avviso = false;
    risposte.risponditore = [&](const vm::ui::Messaggio& m) {
        if (m.testo != vm::lingua::traduci(vm::sviluppo::messaggio_multipli_di_3())) return QMessageBox::Ok;
        avviso = true;
        indice_scelto = w->cmbScomm->currentIndex();
        w->cmbScomm->setCurrentIndex(indice_scelto + 3);
        w->cmbtassap->setCurrentIndex(w->cmbtassap->currentIndex() + 1);
        QTest::mouseClick(w->Check1[0], Qt::LeftButton);
        QTest::mouseClick(w->cmdinverti, Qt::LeftButton);
        QTest::mouseClick(w->cmdord[5], Qt::LeftButton);
        QTest::mouseClick(w->Command18, Qt::LeftButton);
        return QMessageBox::Ok;
    };
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_TRUE(avviso);

    const vm::gp::SviluppoGp& s = *w->sviluppo();
    EXPECT_TRUE(s.stabilizzazione().attiva);
    EXPECT_TRUE(w->Command18->isVisible());
    for (std::uint32_t j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(s.sviluppo().importo_netto(2, j), 3.0) << j;
    EXPECT_EQ(w->cmbScomm->currentIndex(), indice_scelto);
    EXPECT_EQ(w->cmbtassap->currentIndex(), vm::scommessa::tassa_iniziale);
    EXPECT_DOUBLE_EQ(s.denaro().tassa, 0.0);
    EXPECT_TRUE(w->Check1[0]->isChecked());
    EXPECT_TRUE(s.spuntato(2));
    EXPECT_FALSE(s.spuntato(3));
    EXPECT_EQ(w->lbldesc[1]->text(), "Pilota 1");

    // The run over, the next click runs.
    risposte.risponditore = {};
    QTest::mouseClick(w->Command18, Qt::LeftButton);
    EXPECT_FALSE(s.stabilizzazione().attiva);
    w->cmbtassap->setCurrentIndex(w->cmbtassap->currentIndex() + 1);
    EXPECT_GT(s.denaro().tassa, 0.0);
}
