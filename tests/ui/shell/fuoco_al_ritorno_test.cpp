// A window that closes gives the keyboard back to the window that opened it, in both languages:
// the standings and home/away windows opened by a click on a team and closed by Esc leave the
// betting window in front, and the "Salva Scommessa" list closed by Esc leaves the development in
// front, each taking its Esc at once, without a click; so does the betting window after each of
// its panels closes, each way it closes (the notice of matches without a result holding the menu
// bar meanwhile).
#include "core/analysis/archivi_prova.h"
#include "core/filters/tabelle_and_link.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/common/tasti_finestra.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/betting/frmvelmora.h"
#include "ui/development/form_scomp.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::Registry;
using vm::ui::form_caricata;

namespace {

class FuocoAlRitorno : public ProgrammaDiProva, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        for (vm::ui::IdFinestra id : {finestre::frmCasaFuoricasa::id, finestre::frmcampionati::id, finestre::frmapri::id,
                                      finestre::form_scomp::id, finestre::frmvelmora::id})
            Registry::instance().unload(id);
        vm::filtri::azzera_filtri();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // The betting window as the user reaches it: Gestione Scommesse > Calcio, the chooser by
    // match day as it proposes, CALCOLO.
    vm::ui::scommessa::frmvelmora* finestra_scommesse() {
        vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
        if (!m) return nullptr;
        std::filesystem::path cartella;
        prova::copia_archivi_del_programma(dir, cartella);
        if (!utente::mostra(m) ||
            !utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce("mnu_velmora"), m->voce("mnusccalcio")}))
            return nullptr;
        smaltisci();
        auto* scelta = Registry::instance().find<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
        if (!scelta || !utente::clicca(scelta->Option1[0]) || !utente::clicca(scelta->cmdconferma_camp)) return nullptr;
        QPointer<vm::ui::scommessa::frmvelmora> v = Registry::instance().find<vm::ui::scommessa::frmvelmora>(finestre::frmvelmora::id);
        if (!v || !utente::attendi([v] { return v && v->isVisible() && v->MSFlexGrid1->Rows() > 5; }, "the matches", 10000)) return nullptr;
        smaltisci();
        return v;
    }
    // The event `codice` of grid row `riga` picked as the user picks it: a click on its cell where
    // the grid shows it, the odds typed, Enter.
    static bool scegli(vm::ui::scommessa::frmvelmora* v, int riga, int codice, const char* quota) {
        const QModelIndex i = v->MSFlexGrid1->model()->index(riga - 1, codice - 2);
        if (!v->MSFlexGrid1->viewport()->rect().contains(v->MSFlexGrid1->visualRect(i).center()))
            v->HScroll1->setValue(std::max(0, codice - 3));  // the user scrolls the events into view
        return utente::clicca_in(v->MSFlexGrid1->viewport(), v->MSFlexGrid1->visualRect(i).center()) && v->picquote->isVisible() &&
               utente::scrivi(QString::fromLatin1(quota)) && utente::premi(Qt::Key_Return) && !v->picquote->isVisible();
    }
    // `dietro` is in front again: its frame the active one, the focus inside it; its Esc then
    // reaches it (its way out, asked first where the window asks: answered No, it stays).
    void davanti_e_prende_esc(QWidget* dietro, QPushButton* esci) {
        QMdiSubWindow* c = vm::ui::shell::cornice(dietro);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(utente::attendi(
            [c, dietro] {
                const QWidget* f = QApplication::focusWidget();
                return c->mdiArea()->activeSubWindow() == c && dietro->isAncestorOf(f) && f->isVisible() && f->isEnabled();
            },
            "the window behind in front with the focus", 2000));
        risposte.risposta = QMessageBox::No;
        risposte.ricevuti.clear();
        QSignalSpy uscita(esci, &QPushButton::clicked);
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        smaltisci();
        // The way out pressed, or the question it asks where work would be lost.
        EXPECT_GE(risposte.ricevuti.size() + uscita.count(), 1);
        EXPECT_LE(risposte.ricevuti.size(), 1);
        EXPECT_LE(uscita.count(), 1);
    }
};

TEST_P(FuocoAlRitorno, TheStandingsClosedByEscLeaveTheBettingWindowTakingTheKeys) {
    QPointer<vm::ui::scommessa::frmvelmora> v = finestra_scommesse();
    ASSERT_NE(v, nullptr);
    const QRect cella = v->MSFlexGrid1->visualRect(v->MSFlexGrid1->model()->index(2 - 1, 0));
    ASSERT_TRUE(utente::clicca_in(v->MSFlexGrid1->viewport(), cella.center()));
    smaltisci();
    ASSERT_TRUE(form_caricata(finestre::frmCasaFuoricasa::id));
    ASSERT_TRUE(form_caricata(finestre::frmcampionati::id));
    for (int i = 0; i < 2 && (form_caricata(finestre::frmCasaFuoricasa::id) || form_caricata(finestre::frmcampionati::id)); ++i) {
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        smaltisci();
    }
    EXPECT_FALSE(form_caricata(finestre::frmCasaFuoricasa::id));
    EXPECT_FALSE(form_caricata(finestre::frmcampionati::id));
    davanti_e_prende_esc(v, v->cmdesci);
}

TEST_P(FuocoAlRitorno, TheSaveListClosedByEscLeavesTheDevelopmentTakingTheKeys) {
    vm::ui::scommessa::frmvelmora* v = finestra_scommesse();
    ASSERT_NE(v, nullptr);
    // Four matches, one event each: one bet, developed.
    for (const auto& [riga, codice] : {std::pair{2, 3}, std::pair{3, 5}, std::pair{4, 5}, std::pair{5, 4}})
        ASSERT_TRUE(scegli(v, riga, codice, "1.5")) << riga;
    ASSERT_TRUE(utente::clicca(v->Cmdscomposizione));
    auto* s = Registry::instance().find<vm::ui::sviluppo::form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(utente::attendi([s] { return s->isVisible(); }, "the development window", 10000));
    ASSERT_TRUE(utente::clicca(s->cmdsalva));
    smaltisci();
    QWidget* lista = Registry::instance().find(finestre::frmapri::id);
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->isVisible());
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    smaltisci();
    EXPECT_FALSE(form_caricata(finestre::frmapri::id) && Registry::instance().find(finestre::frmapri::id)->isVisible());
    davanti_e_prende_esc(s, s->cmdesci);
}

// A panel of the betting window closed each way it closes leaves the window taking its keys: the
// odds panel confirmed with Enter or left with Esc, the bets' viewer left with Esc or its "Esci",
// the notice of matches without a result left with Esc or its "Ok".
TEST_P(FuocoAlRitorno, EachPanelOfTheBettingWindowClosedLeavesItTakingTheKeys) {
    QPointer<vm::ui::scommessa::frmvelmora> v = finestra_scommesse();
    ASSERT_NE(v, nullptr);
    // The odds panel: confirmed by Enter (scegli), then another left by Esc.
    for (const auto& [riga, codice] : {std::pair{2, 3}, std::pair{3, 5}, std::pair{4, 5}, std::pair{5, 4}})
        ASSERT_TRUE(scegli(v, riga, codice, "1.5")) << riga;
    {
        SCOPED_TRACE("the odds panel confirmed by Enter");
        davanti_e_prende_esc(v, v->cmdesci);
    }
    {
        SCOPED_TRACE("the odds panel left by Esc");
        const QModelIndex i = v->MSFlexGrid1->model()->index(6 - 1, 3 - 2);
        ASSERT_TRUE(utente::clicca_in(v->MSFlexGrid1->viewport(), v->MSFlexGrid1->visualRect(i).center()));
        ASSERT_TRUE(v->picquote->isVisible());
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        smaltisci();
        ASSERT_FALSE(v->picquote->isVisible());
        davanti_e_prende_esc(v, v->cmdesci);
    }
    if (v->Command12->isEnabled()) {
        ASSERT_TRUE(utente::clicca(v->Command12));  // "Integrali", where there are several bets
    }
    smaltisci();
    for (const bool con_esc : {true, false}) {
        SCOPED_TRACE(con_esc ? "the viewer left by Esc" : "the viewer left by its Esci");
        ASSERT_TRUE(v->cmdvideo->isEnabled());
        ASSERT_TRUE(utente::clicca(v->cmdvideo));
        smaltisci();
        ASSERT_TRUE(v->pic_video->isVisible());
        ASSERT_TRUE(con_esc ? utente::premi(Qt::Key_Escape) : utente::clicca(v->Command15));
        smaltisci();
        ASSERT_FALSE(v->pic_video->isVisible());
        davanti_e_prende_esc(v, v->cmdesci);
    }
    for (const bool con_esc : {true, false}) {
        SCOPED_TRACE(con_esc ? "the notice left by Esc" : "the notice left by its Ok");
        ASSERT_TRUE(utente::clicca(v->Command14));  // "Controllo Vincita": matches not played yet
        smaltisci();
        ASSERT_TRUE(v->pic_aggiornate && v->pic_aggiornate->isVisible());
        // The notice holds the menu bar: none of its letters opens a menu beside it.
        QMenuBar* barra = vm::ui::shell::principale()->menuBar();
        for (QAction* a : barra->actions()) {
            const QChar k = vm::ui::tasto_di(a->text());
            if (!a->isVisible() || !a->isEnabled() || k.isNull()) continue;
            ASSERT_TRUE(utente::premi(Qt::Key(k.toUpper().unicode()), Qt::AltModifier));
            smaltisci();
            EXPECT_EQ(barra->activeAction(), nullptr) << "Alt+" << QString(k).toStdString();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt+" << QString(k).toStdString();
            if (QWidget* aperto = QApplication::activePopupWidget()) aperto->close();
            barra->setActiveAction(nullptr);
            smaltisci();
        }
        ASSERT_TRUE(con_esc ? utente::premi(Qt::Key_Escape) : utente::clicca(v->Command17));
        smaltisci();
        ASSERT_FALSE(v->pic_aggiornate->isVisible());
        davanti_e_prende_esc(v, v->cmdesci);
    }
}

INSTANTIATE_TEST_SUITE_P(Lingue, FuocoAlRitorno, ::testing::Values("italiano", "inglese"));

} // namespace
