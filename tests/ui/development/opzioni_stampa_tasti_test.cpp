// The print options of both development windows, in both languages, as the user meets them: opened
// by the window's "Stampa", they hold the window (the access key of its "Esci" and every letter of
// the main menu reach nothing) and Esc closes them, asking nothing, the focus back in the window.
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/sviluppo_gp_prova.h"
#include "support/ui/utente.h"
#include "ui/common/registry.h"
#include "ui/common/tasti_finestra.h"
#include "ui/development/form_scomp.h"
#include "ui/grandprix/form_f1L.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::Registry;

namespace {

// Runs each test once per language. A test opens its own development window and ticks a group,
// then hands the window, its "Stampa" button, its options panel and its "Esci" button to
// `verifica`, which makes the same checks for both windows.
class OpzioniStampa : public SviluppoGpDiProva, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        Registry::instance().unload(finestre::form_scomp::id);
        SviluppoGpDiProva::TearDown();
    }
    // The window `w` with its print options `opzioni` opened by its "Stampa".
    void verifica(QWidget* finestra, QPushButton* stampa, QWidget* opzioni, QPushButton* esci) {
        vm::ui::shell::MDIForm1* m = vm::ui::shell::principale();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(utente::mostra(m));
        ASSERT_TRUE(utente::clicca(stampa));
        ASSERT_TRUE(opzioni->isVisible());
        // A question that did appear would be answered No and recorded, and the check on
        // `ricevuti` after Esc would then fail.
        risposte.risposta = QMessageBox::No;
        QSignalSpy uscita(esci, &QPushButton::clicked);
        // Letters used by the window's own keyed controls are collected so the loop can skip them:
        // while the options are open, pressing one may rightly do something.
        QList<QChar> dei_controlli;
        for (const vm::ui::ControlloConTasto& c : vm::ui::controlli_con_tasto(finestra)) dei_controlli << vm::ui::tasto_di(c.didascalia);
        QList<QChar> lettere{vm::ui::tasto_di(esci->text())};
        for (QAction* a : m->menuBar()->actions())
            if (a->isVisible() && a->isEnabled() && !vm::ui::tasto_di(a->text()).isNull()) lettere << vm::ui::tasto_di(a->text());
        for (const QChar k : lettere) {
            if (k.isNull() || dei_controlli.contains(k)) continue;  // none, or a control of the options' own
            SCOPED_TRACE(QString(k).toStdString());
            // Without the focus inside the window the key would go elsewhere, and the checks that
            // nothing happened would prove nothing.
            ASSERT_TRUE(finestra->isAncestorOf(utente::fuoco()));
            // Qt's key codes for letters are those of the capitals, so the cast relies on
            // `tasto_di` giving capital letters.
            ASSERT_TRUE(utente::premi(Qt::Key(k.unicode()), Qt::AltModifier));
            QCoreApplication::processEvents();
            EXPECT_EQ(m->menuBar()->activeAction(), nullptr);
            // An open menu is recorded as a failure and closed, so that it does not swallow the
            // keys of the next rounds.
            if (QWidget* aperto = QApplication::activePopupWidget()) {
                ADD_FAILURE() << "a menu opened beside the print options";
                aperto->close();
            }
            EXPECT_TRUE(opzioni->isVisible());
        }
        EXPECT_EQ(uscita.count(), 0);
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        QCoreApplication::processEvents();
        // The streamed text is evaluated only when the check fails, so `front()` is not called on
        // an empty list.
        EXPECT_TRUE(risposte.ricevuti.isEmpty()) << risposte.ricevuti.front().testo.toStdString();
        EXPECT_FALSE(opzioni->isVisible());
        EXPECT_TRUE(finestra->isVisible());
        // Counted again after Esc, which must close the options without also pressing "Esci".
        EXPECT_EQ(uscita.count(), 0);
        // The focus may return only after further events, so it is waited for rather than read
        // once.
        EXPECT_TRUE(utente::attendi([finestra] { return finestra->isAncestorOf(QApplication::focusWidget()); }, "the focus back in the window", 1000));
    }
};

TEST_P(OpzioniStampa, TheFootballDevelopmentsOptionsHoldItAndEscClosesThem) {
    ASSERT_NE(entra_nel_programma(dir, GetParam()), nullptr);
    auto* s = qobject_cast<vm::ui::sviluppo::form_scomp*>(vm::ui::shell::mostra_figlia(finestre::form_scomp::id));
    ASSERT_NE(s, nullptr);
    s->carica_quote();
    std::vector<vm::ui::sviluppo::PartitaScomposizione> v;
    for (int i = 0; i < 4; ++i)
        v.push_back({i + 1, QString::number(100 + i), QString::number(40 - i), QString("Casa%1-Fuori%1").arg(i + 1), "Serie A",
                     "1,50", 3, QString("ca000%1.mdb").arg(i + 1), 1});
    s->carica_partite_sviluppo(v);
    ASSERT_TRUE(utente::clicca(s->Check1[0]));
    // A failed ASSERT inside `verifica` leaves only that function, not the test, so the call
    // stands last here and in the grand prix test.
    verifica(s, s->Command1, s->pic_stampa, s->cmdesci);
}

TEST_P(OpzioniStampa, TheGrandPrixDevelopmentsOptionsHoldItAndEscClosesThem) {
    ASSERT_NE(apri(righe_gp_prova(4), GetParam()), nullptr);
    spunta({2});
    verifica(w, w->Command1, w->pic_stampa, w->cmdesci);
}

INSTANTIATE_TEST_SUITE_P(Lingue, OpzioniStampa, ::testing::Values("italiano", "inglese"));

} // namespace
