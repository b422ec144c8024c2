// A grand-prix bet on the sample seasons a new user finds in the program folder: Gestione
// Scommesse > Formula 1, the running season chosen and its last grand prix ticked, three drivers
// picked (the bets are counted at once), and "Scomposizione".
#include "strada.h"

#include "support/ui/pollice.h"

#include "core/archives/liste.h"
#include "core/programma/stato.h"
#include "ui/common/flexgrid.h"
#include "ui/grandprix/Form_f1e.h"
#include "ui/grandprix/Form_f1g.h"
#include "ui/grandprix/form_f1L.h"
#include "ui/shell/finestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::FlexGrid;

namespace {

class StradaGranPremioCampione : public Strada {
protected:
    void TearDown() override {
        for (vm::ui::IdFinestra id : {finestre::form_f1L::id, finestre::Form_f1g::id, finestre::Form_f1e::id})
            vm::ui::Registry::instance().unload(id);
        smaltisci();
        Strada::TearDown();
    }
    template <class T>
    static T* visibile(vm::ui::IdFinestra id) {
        T* w = nullptr;
        const bool vista = utente::attendi([&] {
            smaltisci();
            w = finestra<T>(id);
            return w && w->isVisible();
        }, id.testo());
        return vista && utente::mostra(w) ? w : nullptr;
    }
    static bool scrivi(QWidget* casella, const QString& testo) {
        return utente::clicca(casella) && utente::premi(Qt::Key_A, Qt::ControlModifier) && utente::scrivi(testo);
    }
    // The event cell of a driver pressed, code and odds typed in the panel, "Conferma".
    static bool punta(vm::ui::gp::Form_f1g* g, int riga, const QString& codice, const QString& quota) {
        FlexGrid* t = g->MSFlexGridF1;
        const QModelIndex i = t->model()->index(riga - 1, 5);
        t->scrollTo(i);
        return utente::clicca_in(t->viewport(), t->visualRect(i).center()) && g->picquote2->isVisible() &&
               scrivi(g->cmbevento2, codice) && scrivi(g->cmbquota2, quota) && utente::clicca(g->Command1) &&
               !g->picquote2->isVisible();
    }
};

TEST_P(StradaGranPremioCampione, TheRunningSeasonGivesABetAndItsDevelopment) {
    const QDir campioni(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi"));
    const QStringList stagioni = campioni.entryList({"f1*.mdb"}, QDir::Files);
    if (stagioni.isEmpty()) GTEST_SKIP() << "the sample archives are not built";
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const QString archivi = vm::programma::stato().percorso_archivi;
    for (const QString& f : stagioni) ASSERT_TRUE(QFile::copy(campioni.filePath(f), archivi + f));
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp().ok());

    ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce("mnu_velmora"), m->voce("mnuscformula1")}));
    auto* scelta = visibile<vm::ui::gp::Form_f1e>(finestre::Form_f1e::id);
    ASSERT_NE(scelta, nullptr);
    // The main window keeps the program's title with its year.
    EXPECT_EQ(m->windowTitle(), vm::ui::titolo_messaggi());
    QTreeWidgetItem* ultima = nullptr;
    for (int i = 0; i < scelta->ListView1->topLevelItemCount(); ++i)
        if (scelta->ListView1->topLevelItem(i)->text(1) == QLatin1String("2026")) ultima = scelta->ListView1->topLevelItem(i);
    ASSERT_NE(ultima, nullptr);
    ASSERT_TRUE(utente::clicca_in(scelta->ListView1->viewport(), scelta->ListView1->visualItemRect(ultima).center()));
    // The season's grand prix run last (the list's first, latest first) ticked.
    FlexGrid* gran_premi = scelta->MSFlexGrid1;
    ASSERT_GE(gran_premi->Rows(), 2);
    // The list opens at its first rows, and its scroll bar shows the thumb at the top.
    ASSERT_TRUE(gran_premi->verticalScrollBar()->isVisible());
    EXPECT_LE(pollice_visibile(gran_premi->verticalScrollBar()).first, gran_premi->verticalScrollBar()->width() + 2);
    // The box of a partly shown last row, pressed, stands on that row, also once the list has
    // brought it into view.
    {
        int parziale = -1;
        for (int r = 0; r < gran_premi->rowCount() && parziale < 0; ++r) {
            const QRect v = gran_premi->visualRect(gran_premi->model()->index(r, 3));
            if (v.top() < gran_premi->viewport()->height() && v.bottom() >= gran_premi->viewport()->height()) parziale = r;
        }
        ASSERT_GE(parziale, 0);
        const QModelIndex i = gran_premi->model()->index(parziale, 3);
        const QRect v = gran_premi->visualRect(i);
        ASSERT_TRUE(utente::clicca_in(gran_premi->viewport(), QPoint(v.center().x(), v.top() + 3)));
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        ASSERT_TRUE(scelta->Check2->isVisible());
        const QPoint cima = gran_premi->viewport()->mapTo(scelta, gran_premi->visualRect(i).topLeft());
        EXPECT_EQ(scelta->Check2->geometry().topLeft(), cima);
        EXPECT_TRUE(gran_premi->viewport()->rect().contains(gran_premi->visualRect(i)));
        EXPECT_EQ(scelta->Check2->property("riga").toInt(), parziale + 1);
    }
    const QModelIndex cella = gran_premi->model()->index(0, 3);
    gran_premi->scrollTo(cella);
    ASSERT_TRUE(utente::clicca_in(gran_premi->viewport(), gran_premi->visualRect(cella).center()));
    ASSERT_TRUE(scelta->Check2->isVisible());
    if (!scelta->Check2->isChecked()) {
        ASSERT_TRUE(utente::clicca_in(scelta->Check2, QPoint(6, scelta->Check2->height() / 2)));
    }
    EXPECT_EQ(gran_premi->TextMatrix(1, 3), "SI");
    EXPECT_EQ(gran_premi->TextMatrix(1, 0), QString::number(gran_premi->Rows() - 1));
    schermata(scelta, "gp_scelta");
    ASSERT_TRUE(utente::clicca(scelta->cmdconferma));

    auto* g = visibile<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id);
    ASSERT_NE(g, nullptr);
    // The drivers' grid opens at its first rows, its thumb at the top of its track.
    ASSERT_TRUE(g->MSFlexGridF1->verticalScrollBar()->isVisible());
    EXPECT_EQ(g->MSFlexGridF1->rowAt(0), 0);
    EXPECT_LE(pollice_visibile(g->MSFlexGridF1->verticalScrollBar()).first, g->MSFlexGridF1->verticalScrollBar()->width() + 2);
    QStringList piloti;
    for (int r = 1; r < g->MSFlexGridF1->Rows(); ++r) piloti << g->MSFlexGridF1->TextMatrix(r, 3);
    EXPECT_GE(piloti.size(), 20);
    EXPECT_TRUE(piloti.join(QLatin1Char('|')).contains(QLatin1String("Verstappen"))) << piloti.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(punta(g, 1, QStringLiteral("11"), QStringLiteral("2")));
    ASSERT_TRUE(punta(g, 2, QStringLiteral("12"), QStringLiteral("3")));
    ASSERT_TRUE(punta(g, 3, QStringLiteral("13"), QStringLiteral("4")));
    EXPECT_EQ(g->lblpartsel->text(), "3");
    EXPECT_EQ(g->lblscomgen->text(), "1");
    schermata(g, "gp_scommessa");

    ASSERT_TRUE(utente::clicca(g->Cmdscomposizione));
    auto* w = visibile<vm::ui::gp::form_f1L>(finestre::form_f1L::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblint[0]->text(), "3");
    // Each row carries the code typed for its driver, as typed: a list entry it happens to begin
    // (11 -> 1100) must not take its place.
    QStringList codici;
    for (int r = 1; r <= 3; ++r) codici << w->lblcod[r]->text();
    EXPECT_EQ(codici.join(QLatin1Char(' ')).toStdString(), "0011 0012 0013");
    schermata(w, "gp_sviluppo");
}

VM_STRADA_IN_DUE_LINGUE(StradaGranPremioCampione);

} // namespace
