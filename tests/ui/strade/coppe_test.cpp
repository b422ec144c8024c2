// The cup road as a user walks it: a cup archive made through the archive window, a match typed
// into it, then the match chosen in the chooser's cup panel and searched with a championship.
#include "core/analysis/archivi_prova.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "ui/archives/cups/Form_coppa.h"
#include "ui/archives/cups/Form_coppa2.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::Registry;

namespace {

class StradaCoppe : public ProgrammaDiProva, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        for (vm::ui::IdFinestra id : {finestre::frmvelmora::id, finestre::Form_scelta_camp::id, finestre::Form_coppa2::id,
                                      finestre::Form_coppa::id})
            Registry::instance().unload(id);
        ProgrammaDiProva::TearDown();
    }
    // A click on the box, its text selected with the keyboard, then the new text typed where the
    // keyboard is.
    static void scrivi(QLineEdit* casella, const QString& testo) {
        ASSERT_TRUE(utente::clicca(casella));
        ASSERT_EQ(QApplication::focusWidget(), casella) << casella->objectName().toStdString();
        ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(utente::scrivi(testo));
    }
    static void menu(vm::ui::shell::MDIForm1* m, const char* titolo, const char* voce) {
        ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce(titolo), m->voce(voce)}));
    }
    template <class T>
    static T* finestra_visibile(vm::ui::IdFinestra id) {
        T* w = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            smaltisci();
            w = Registry::instance().find<T>(id);
            return w && w->isVisible();
        })) << id.testo().toStdString();
        return w;
    }
};

TEST_P(StradaCoppe, AMatchTypedIntoANewCupIsChosenAndSearched) {
    std::filesystem::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));

    // Archivi > Competizioni: a new competition on the season proposed.
    menu(m, "mnuarchivi", "mnucompetizioni");
    auto* coppa = finestra_visibile<vm::ui::coppa::Form_coppa>(finestre::Form_coppa::id);
    ASSERT_NE(coppa, nullptr);
    ASSERT_TRUE(utente::clicca(coppa->cmdnuovacomp));
    auto* nuova = finestra_visibile<vm::ui::coppa::Form_coppa2>(finestre::Form_coppa2::id);
    ASSERT_NE(nuova, nullptr);
    ASSERT_TRUE(utente::clicca(nuova->cmdconferma));
    coppa = finestra_visibile<vm::ui::coppa::Form_coppa>(finestre::Form_coppa::id);
    ASSERT_NE(coppa, nullptr);
    ASSERT_EQ(coppa->ListView1->topLevelItemCount(), 1);
    const QString competizione = coppa->ListView1->topLevelItem(0)->text(0);

    // A match not played yet, typed and saved.
    ASSERT_TRUE(utente::clicca(coppa->Command1));
    ASSERT_TRUE(coppa->pannello_aperto());
    const QDate giorno = QDate::currentDate().addDays(3);
    scrivi(coppa->txtarchivio[1], giorno.toString("ddMMyy"));
    scrivi(coppa->txtarchivio[2], "Juventus");
    scrivi(coppa->txtarchivio[3], "Ajax");
    ASSERT_TRUE(utente::clicca(coppa->CmdSalva));
    ASSERT_FALSE(coppa->pannello_aperto());
    EXPECT_TRUE(risposte.ricevuti.isEmpty()) << risposte.ricevuti.last().testo.toStdString();
    ASSERT_EQ(coppa->MSFlexGrid1->Rows(), 2);
    ASSERT_TRUE(utente::clicca(coppa->cmdesci));
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::Form_coppa::id));

    // Gestione Scommesse > Calcio: one championship and the cup match, then CALCOLO.
    menu(m, "mnu_velmora", "mnusccalcio");
    auto* scelta = finestra_visibile<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_NE(scelta, nullptr);
    QCheckBox* serie = nullptr;
    for (int i = 0; i < 45 && !serie; ++i)
        if (scelta->Check1[std::size_t(i)]->isVisible() && scelta->Check1[std::size_t(i)]->isEnabled())
            serie = scelta->Check1[std::size_t(i)];
    ASSERT_NE(serie, nullptr);
    // Every present championship comes ticked: all turned off, then the first one ticked again.
    ASSERT_TRUE(utente::clicca(scelta->Command1));
    ASSERT_FALSE(serie->isChecked());
    ASSERT_TRUE(utente::clicca_in(serie, QPoint(6, serie->height() / 2)));
    ASSERT_TRUE(serie->isChecked());
    int spuntate = 0;
    for (int i = 0; i < 45; ++i) spuntate += scelta->Check1[std::size_t(i)]->isChecked();
    EXPECT_EQ(spuntate, 1);
    ASSERT_TRUE(utente::clicca(scelta->Command7));
    ASSERT_TRUE(scelta->Frame_comp->isVisible());
    ASSERT_EQ(scelta->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(scelta->ListView1->topLevelItem(0)->text(0), competizione);
    ASSERT_TRUE(utente::clicca_in(scelta->ListView1->viewport(), scelta->ListView1->visualItemRect(scelta->ListView1->topLevelItem(0)).center()));
    ASSERT_EQ(scelta->MSFlexGrid1->Rows(), 2);
    EXPECT_EQ(scelta->MSFlexGrid1->TextMatrix(1, 4), "SI");  // an open match is ticked at the first load
    ASSERT_TRUE(utente::clicca(scelta->cmdconferma));
    EXPECT_TRUE(scelta->Check1[45]->isChecked());
    ASSERT_TRUE(utente::clicca(scelta->cmdconferma_camp));

    // The betting window shows the cup match among the championship's.
    auto* v = finestra_visibile<vm::ui::scommessa::frmvelmora>(finestre::frmvelmora::id);
    ASSERT_NE(v, nullptr);
    bool trovata = false;
    for (int r = 2; r < v->MSFlexGrid1->Rows(); ++r)
        trovata = trovata || (v->MSFlexGrid1->TextMatrix(r, 0) == "Juventus" && v->MSFlexGrid1->TextMatrix(r, 1) == "Ajax");
    EXPECT_TRUE(trovata);
    for (const auto& r : risposte.ricevuti) ADD_FAILURE() << r.testo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lingue, StradaCoppe, ::testing::Values("italiano", "inglese"));

} // namespace
