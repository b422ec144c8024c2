// The development window's AND/LINK filter (applied from the editor, removed, the notice) and
// its reductions (the list, apply, apply again after a change, undo, over a filter).
#include "core/betting/scommessa_salvata.h"
#include "core/development/record_scommessa.h"
#include "core/filters/tabelle_and_link.h"
#include "core/translation/traduci.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/common/registry.h"
#include "ui/development/form_scomp.h"
#include "ui/filters/form_ANDLINK.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"
#include "support/ui/utente.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;
namespace sv = vm::sviluppo;
namespace fl = vm::filtri;

using vm::ui::Registry;
using vm::ui::filtri::form_ANDLINK;
using vm::ui::sviluppo::form_scomp;
using vm::ui::sviluppo::PartitaScomposizione;

namespace {

using Insiemi = std::vector<std::vector<int>>;

class FiltroRiduzione : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        fl::azzera_filtri();  // as the betting window leaves them
    }
    void TearDown() override {
        Registry::instance().unload(vm::ui::filtri::variante_sviluppo.dialogo);
        Registry::instance().unload(vm::ui::filtri::variante_sviluppo.id);
        Registry::instance().unload(finestre::form_scomp::id);
        fl::azzera_filtri();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // N matches at odds 1,50, "Casa<i>-Fuori<i>", event "1" of the final result; groups ticked
    // as the user ticks them.
    form_scomp* apri(int n, std::initializer_list<int> gruppi, const char* lingua = "italiano") {
        if (!vm::ui::shell::principale() && !entra_nel_programma(dir, lingua)) return nullptr;
        Registry::instance().unload(finestre::form_scomp::id);
        w = qobject_cast<form_scomp*>(vm::ui::shell::mostra_figlia(finestre::form_scomp::id));
        if (!w) return nullptr;
        std::vector<PartitaScomposizione> v;
        for (int i = 1; i <= n; ++i)
            v.push_back({i, QString::number(100 + i), QString::number(i), QString("Casa%1-Fuori%1").arg(i), "Serie A", "1,50", 3,
                         "ca2012.mdb", 5});
        w->carica_quote();
        w->carica_partite_sviluppo(v);
        for (int k : gruppi) QTest::mouseClick(w->Check1[size_t(k - 2)], Qt::LeftButton);
        return w;
    }
    // The match rows of the bets of group k listed.
    Insiemi insiemi(int k, const std::vector<std::uint32_t>& numeri) const {
        Insiemi out;
        for (std::uint32_t j : numeri) out.push_back(w->sviluppo()->partite_di(k, j));
        return out;
    }
    Insiemi ridotte() const {
        const auto v = w->in_vigore();
        return v.ridotte ? insiemi(v.ridotte->k, v.ridotte->numeri) : Insiemi{};
    }
    // The bets of group k whose record carries the reduction mark.
    Insiemi segnate(int k) const {
        std::vector<std::uint32_t> numeri;
        for (std::uint32_t j = 1; j <= w->sviluppo()->conteggio(k); ++j)
            if (sv::es_dati_str(w->sviluppo()->riga0(k, j), 4).trimmed() == "Ridotta") numeri.push_back(j);
        return insiemi(k, numeri);
    }
    // One Link 1..1, the T-Link admitting 1, one panel on rows `righe` whose Ammessi row admits
    // only the counts given (the others excluded), as the editor stores it.
    static void filtro(std::initializer_list<int> righe, std::initializer_list<int> ammessi) {
        fl::TabelleAndLink& t = fl::tabelle_and_link();
        fl::azzera_filtri(t);
        t.num_and_link[0] = 1;
        t.num_and_link[1] = 1;
        t.link_da_a[1] = {1, 1};
        t.and_partite[0][1] = 1;
        for (int m = 1; m <= 20; ++m) t.and_eventi[1][1][m] = 0;
        for (int m : righe) t.and_eventi[1][1][m] = 3;
        for (int c = 0; c <= int(righe.size()); ++c) t.and_ammessi[1][1][c] = std::int16_t((c + 1) * 10);
        for (int c : ammessi) t.and_ammessi[1][1][c] = std::int16_t(c);
        t.and_usa_ammessi[1][1] = -1;
    }
    QString domanda() const { return risposte.ricevuti.isEmpty() ? QString() : risposte.ricevuti.back().testo; }

    form_scomp* w = nullptr;
};

} // namespace

// 4 matches, group 2; one panel on matches 1, 2, 4 admitting count 1 only, made in the editor
// as the user makes it: {1,3}, {2,3} and {3,4} pass.
TEST_F(FiltroRiduzione, TheEditorsFilterKeepsTheBetsThatPassAndEliminaTakesItAway) {
    ASSERT_NE(apri(4, {2}), nullptr);
    ASSERT_EQ(w->lblscomgen->text(), "6");
    QTest::mouseClick(w->cmdfiltro, Qt::LeftButton);
    auto* e = Registry::instance().find<form_ANDLINK>(vm::ui::filtri::variante_sviluppo.id);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(e->lblpartite[0]->text(), "Casa1");
    EXPECT_EQ(e->lblpartite[7]->text(), "Fuori4");
    EXPECT_EQ(e->ChTipo[0]->text(), " R.F.(90°) - 1");
    EXPECT_FALSE(e->ChTipo[4]->isEnabled());  // rows past N are closed
    EXPECT_FALSE(e->Command1->isEnabled());   // no Link yet
    for (int m : {1, 2, 4}) QTest::mouseClick(e->ChTipo[size_t(m - 1)], Qt::LeftButton, {}, QPoint(6, e->ChTipo[0]->height() / 2));
    QTest::mouseClick(e->lblammessi[1], Qt::LeftButton);
    QTest::mouseClick(e->cmdandlik[2], Qt::LeftButton);  // "Conferma"
    ASSERT_EQ(fl::tabelle_and_link().and_ammessi[1][1][1], 1);
    ASSERT_NE(fl::tabelle_and_link().and_ammessi[1][1][2], 2);  // count 2 not admitted
    QTest::mouseClick(e->Command1, Qt::LeftButton);       // "Applicazione"
    ASSERT_TRUE(utente::attendi([&] { return w->isVisible(); }, QStringLiteral("w->isVisible()"), 5000));

    const sv::InVigore v = w->in_vigore();
    ASSERT_EQ(v.tipo(), sv::TipoInsieme::filtrato);
    EXPECT_EQ(insiemi(2, v.filtrate->numeri[2]), (Insiemi{{1, 3}, {2, 3}, {3, 4}}));
    EXPECT_EQ(w->lblfiltrate[0]->text(), "3");
    EXPECT_EQ(w->lblfiltrate[12]->text(), "3");
    EXPECT_EQ(w->lblscomgen->text(), "3");
    EXPECT_EQ(w->lblperc[3]->text(), "100,0");
    EXPECT_EQ(w->Label8[0]->text(), "Scommesse Filtrate N. ");
    EXPECT_TRUE(w->cmdsviluppo[1]->isEnabled());
    // A tick filters again from the same tables: the triples holding one of 1, 2, 4 only: none
    // of the four (each holds two of them).
    QTest::mouseClick(w->Check1[1], Qt::LeftButton);
    EXPECT_EQ(w->lblfiltrate[1]->text(), "0");
    EXPECT_EQ(w->lblscomgen->text(), "3");

    // "&Elimina Filtro": No keeps it, Yes clears the tables and the integral bets are back.
    risposte.risposta = QMessageBox::No;
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(domanda(), "Eliminare tutti i filtri AND/LINK?");
    EXPECT_EQ(w->lblscomgen->text(), "3");
    risposte.risposta = QMessageBox::Yes;
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(fl::tabelle_and_link().num_and_link[0], 0);
    EXPECT_EQ(w->in_vigore().tipo(), sv::TipoInsieme::integrale);
    EXPECT_EQ(w->lblfiltrate[0]->text(), "");
    EXPECT_EQ(w->lblfiltrate[12]->text(), "");
    EXPECT_EQ(w->lblscomgen->text(), "10");
    EXPECT_EQ(w->Label8[0]->text(), "Scommesse Generate   N.");
    EXPECT_FALSE(w->cmdsviluppo[1]->isEnabled());
}

TEST_F(FiltroRiduzione, AReductionIsAppliedMadeAgainAfterAChangeAndUndone) {
    ASSERT_NE(apri(5, {3, 4}), nullptr);
    // The list: the separator, then (4,4), (3,4), (3,3); each item carries g and r.
    ASSERT_EQ(w->Combo1->count(), 4);
    EXPECT_EQ(w->Combo1->itemText(0), " - - - - - - - - - - - - - - - - - - - - ");
    EXPECT_EQ(w->Combo1->itemText(1), " 1 [4 ] con 4 Risultati su 5");
    EXPECT_EQ(w->Combo1->itemText(2), " 1 [3 ] con 4 Risultati su 5");
    EXPECT_EQ(w->Combo1->itemText(3), " 1 [3 ] con 3 Risultati su 5");
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    // The separator selected: the button does nothing.
    QTest::mouseClick(w->cmdriduzione, Qt::LeftButton);
    EXPECT_FALSE(w->voce_ridotta());

    w->Combo1->setCurrentIndex(2);
    QTest::mouseClick(w->cmdriduzione, Qt::LeftButton);
    const Insiemi attese{{1, 2, 3}, {1, 2, 4}, {3, 4, 5}};
    EXPECT_EQ(ridotte(), attese);
    EXPECT_EQ(segnate(3), attese);
    EXPECT_EQ(w->lblridotte[1]->text(), "3");
    EXPECT_EQ(w->lblridotte[12]->text(), "3");
    EXPECT_EQ(w->lblridotte[2]->text(), "");
    EXPECT_TRUE(w->Frame_rid->isVisible());
    EXPECT_EQ(w->Frame_rid->property("Tag").toString(), "3");
    EXPECT_EQ(w->cmdriduzione->text(), "Annulla Riduzione");
    EXPECT_FALSE(w->Combo1->isEnabled());
    EXPECT_EQ(w->Label8[0]->text(), "Scommesse Ridotte N.  ");
    EXPECT_EQ(w->lblscomgen->text(), "3");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "3,00");
    EXPECT_FALSE(w->cmdsviluppo[0]->isEnabled());
    EXPECT_FALSE(w->cmdsviluppo[1]->isEnabled());
    EXPECT_TRUE(w->cmdsviluppo[2]->isEnabled());
    EXPECT_TRUE(w->isEnabled());

    // A unit-stake change makes the reduction again: the same bets, the new stake.
    const int prima = w->ricalcoli();
    w->cmbScomm->setCurrentText("2,00");
    EXPECT_EQ(w->ricalcoli(), prima + 2);  // the money, then the reduction made again
    EXPECT_EQ(ridotte(), attese);
    EXPECT_EQ(segnate(3), attese);
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "6,00");
    EXPECT_EQ(w->cmdriduzione->text(), "Annulla Riduzione");
    // A tick while the reduction is in force keeps the list and the reduction.
    QTest::mouseClick(w->Check1[3], Qt::LeftButton);
    EXPECT_EQ(w->Combo1->count(), 4);
    EXPECT_EQ(ridotte(), attese);

    // Undo: every mark gone, the integral bets in force, the entry still selected.
    QTest::mouseClick(w->cmdriduzione, Qt::LeftButton);
    EXPECT_FALSE(w->voce_ridotta());
    EXPECT_TRUE(segnate(3).empty());
    EXPECT_EQ(w->in_vigore().tipo(), sv::TipoInsieme::integrale);
    EXPECT_EQ(w->cmdriduzione->text(), "Riduzione");
    EXPECT_TRUE(w->Combo1->isEnabled());
    EXPECT_EQ(w->Combo1->currentIndex(), 2);
    EXPECT_TRUE(w->Frame_rid->isHidden());
    EXPECT_EQ(w->lblridotte[1]->text(), "");
    EXPECT_EQ(w->lblscomgen->text(), "16");  // 10 triples, 5 quadruples, the quintuple
    EXPECT_EQ(w->Label8[0]->text(), "Scommesse Generate   N.");
    EXPECT_TRUE(w->cmdsviluppo[0]->isEnabled());
    EXPECT_FALSE(w->cmdsviluppo[2]->isEnabled());
    // Without a reduction the list follows the ticks again.
    QTest::mouseClick(w->Check1[3], Qt::LeftButton);
    EXPECT_EQ(w->Combo1->count(), 4);
    QTest::mouseClick(w->Check1[2], Qt::LeftButton);
    EXPECT_EQ(w->Combo1->count(), 2);  // (3,3) alone
}

// N = 5, reduction (3, 4) under a filter that admits at most one of matches 1 and 2: of the
// three kept bets only {3,4,5} passes; the two others keep their mark.
TEST_F(FiltroRiduzione, OverAFilterTheNoticeComesFirstAndTheKeptBetsAreFiltered) {
    ASSERT_NE(apri(5, {3, 4}), nullptr);
    filtro({1, 2}, {0, 1});
    w->controllo_filtro();
    ASSERT_EQ(w->in_vigore().tipo(), sv::TipoInsieme::filtrato);
    w->Combo1->setCurrentIndex(2);
    QTest::mouseClick(w->cmdriduzione, Qt::LeftButton);
    // Only the notice.
    EXPECT_TRUE(w->Frame_msg->isVisible());
    EXPECT_EQ(w->Frame_msg->property("Tag").toString(), "riduzione");
    EXPECT_FALSE(w->voce_ridotta());
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(w->Frame_msg->isHidden());
    EXPECT_EQ(ridotte(), (Insiemi{{3, 4, 5}}));
    EXPECT_EQ(segnate(3), (Insiemi{{1, 2, 3}, {1, 2, 4}, {3, 4, 5}}));
    EXPECT_EQ(w->lblridotte[1]->text(), "1");
    EXPECT_EQ(w->lblscomgen->text(), "1");
    // The filter's own counts stay those of the development.
    EXPECT_EQ(w->lblfiltrate[1]->text(), "7");

    // "&Filtro AND/LINK" while reduced: the notice, then "Ok" opens the editor.
    QTest::mouseClick(w->cmdfiltro, Qt::LeftButton);
    EXPECT_EQ(w->Frame_msg->property("Tag").toString(), "filtro");
    EXPECT_FALSE(vm::ui::form_caricata(vm::ui::filtri::variante_sviluppo.id));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    auto* e = Registry::instance().find<form_ANDLINK>(vm::ui::filtri::variante_sviluppo.id);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(w->Frame_msg->isHidden());
    // "Applicazione" with the same tables: the reduction is made again over the filter.
    QTest::mouseClick(e->Command1, Qt::LeftButton);
    ASSERT_TRUE(utente::attendi([&] { return w->isVisible(); }, QStringLiteral("w->isVisible()"), 5000));
    EXPECT_EQ(ridotte(), (Insiemi{{3, 4, 5}}));
    EXPECT_EQ(w->Label8[0]->text(), "Scommesse Ridotte N.  ");

    // Removing the filter keeps the reduction, whole again.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(ridotte(), (Insiemi{{1, 2, 3}, {1, 2, 4}, {3, 4, 5}}));
    EXPECT_EQ(w->lblridotte[12]->text(), "3");

    // With "Non visualizzare più questo messaggio" ticked a press applies at once.
    QTest::mouseClick(w->cmdriduzione, Qt::LeftButton);  // undo
    filtro({1, 2}, {0, 1});
    w->controllo_filtro();
    w->Check_msg->setChecked(true);
    QTest::mouseClick(w->cmdriduzione, Qt::LeftButton);
    EXPECT_TRUE(w->Frame_msg->isHidden());
    EXPECT_EQ(ridotte(), (Insiemi{{3, 4, 5}}));
}

// Bet numbers and counts are 32-bit: 38,760 sextuples of 20 matches all pass and all are kept.
TEST_F(FiltroRiduzione, MoreThan32767PassingBetsAreAllKept) {
    ASSERT_NE(apri(20, {6}), nullptr);
    filtro({1, 2}, {0, 1, 2});
    w->controllo_filtro();
    const sv::InVigore v = w->in_vigore();
    ASSERT_EQ(v.tipo(), sv::TipoInsieme::filtrato);
    ASSERT_EQ(v.filtrate->numeri[6].size(), 38760u);
    EXPECT_EQ(v.filtrate->numeri[6].back(), 38760u);
    EXPECT_EQ(w->lblfiltrate[4]->text(), "38760");
    EXPECT_EQ(w->lblscomgen->text(), "38760");
}

TEST_F(FiltroRiduzione, ASavedDevelopmentReopensWithItsFilterAndReduction) {
    ASSERT_NE(apri(5, {3, 4}), nullptr);
    filtro({1, 2}, {0, 1});
    w->controllo_filtro();
    w->Check_msg->setChecked(true);
    w->Combo1->setCurrentIndex(2);
    QTest::mouseClick(w->cmdriduzione, Qt::LeftButton);
    ASSERT_EQ(ridotte(), (Insiemi{{3, 4, 5}}));
    QDir().mkpath(file("sistemi"));
    ASSERT_TRUE(w->scrivi_dati(file("sistemi/provascp.dat").toStdString()));
    fl::azzera_filtri();  // as the saved-systems window leaves them

    vm::ui::scommessa::apertura(vm::scommessa::sviluppo_calcio)("prova");
    w = Registry::instance().find<form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(fl::tabelle_and_link().num_and_link[0], 1);
    EXPECT_EQ(w->lblfiltrate[1]->text(), "7");
    EXPECT_EQ(w->Combo1->currentIndex(), 2);
    EXPECT_EQ(w->voce_ridotta(), (sv::VoceRiduzione{3, 4}));
    EXPECT_EQ(ridotte(), (Insiemi{{3, 4, 5}}));
    EXPECT_EQ(segnate(3), (Insiemi{{1, 2, 3}, {1, 2, 4}, {3, 4, 5}}));
    EXPECT_EQ(w->lblridotte[12]->text(), "1");
    EXPECT_EQ(w->lblscomgen->text(), "1");
    EXPECT_EQ(w->cmdriduzione->text(), "Annulla Riduzione");
    ASSERT_TRUE(w->scrivi_dati(file("sistemi/prova2scp.dat").toStdString()));
    // Saved again, it still carries both.
    const auto di_nuovo = form_scomp::leggi_sviluppo("prova2");
    ASSERT_TRUE(di_nuovo.has_value());
    EXPECT_EQ(di_nuovo->riduzione, std::optional<int>(2));
    ASSERT_TRUE(di_nuovo->filtro.has_value());
    EXPECT_EQ(di_nuovo->filtro->tabelle.num_and_link[0], 1);
}

class AspettoRiduzione : public FiltroRiduzione, public ::testing::WithParamInterface<const char*> {};

TEST_P(AspettoRiduzione, LooksRightInItsLanguage) {
    const char* lingua = GetParam();
    ASSERT_NE(apri(9, {3, 5, 7}, lingua), nullptr);
    const bool inglese = QString(lingua) == "inglese";
    ASSERT_EQ(w->Combo1->count(), 7);
    EXPECT_EQ(w->Combo1->itemText(2), inglese ? " 1 [5 ] with 7 Results of 9" : " 1 [5 ] con 7 Risultati su 9");
    w->Combo1->setCurrentIndex(2);
    QTest::mouseClick(w->cmdriduzione, Qt::LeftButton);
    // The table of (5, 7, 9): 8 bets.
    EXPECT_EQ(w->lblridotte[3]->text(), "8");
    EXPECT_EQ(w->cmdriduzione->text(), vm::lingua::traduci("Annulla Riduzione"));
    EXPECT_EQ(w->Label8[0]->text(), vm::lingua::traduci("Scommesse Ridotte N.") + "  ");
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    if (!cartella.isEmpty()) w->grab().save(cartella + "/form_scomp_riduzione_" + lingua + ".png");
    w->Check_msg->setChecked(false);
    QTest::mouseClick(w->cmdfiltro, Qt::LeftButton);
    EXPECT_TRUE(w->Frame_msg->isVisible());
    if (!cartella.isEmpty()) w->grab().save(cartella + "/form_scomp_avviso_" + lingua + ".png");
    w->Frame_msg->hide();
    // The mode is the state, not the caption: an undo whatever the language.
    QTest::mouseClick(w->cmdriduzione, Qt::LeftButton);
    EXPECT_FALSE(w->voce_ridotta());
    EXPECT_EQ(w->cmdriduzione->text(), vm::lingua::traduci("Riduzione"));
}

// The notice before reducing a filtered system holds the window: "Riduzione" and the rest behind
// it are disabled and the focus is on its "Ok", so Enter confirms the notice (it once pressed
// "Riduzione" behind it, and "Ok" then undid the reduction just made); the reduction is made once
// by the key and once by a click on "Ok", and the window is given back with the focus on
// "Annulla Riduzione".
TEST_P(AspettoRiduzione, TheNoticeHoldsTheWindowAndItsOkReducesOnce) {
    ASSERT_NE(apri(5, {3, 4}, GetParam()), nullptr);
    ASSERT_TRUE(utente::mostra(w));
    filtro({1, 2}, {0, 1});
    w->controllo_filtro();
    w->Combo1->setCurrentIndex(2);
    for (bool col_tasto : {true, false}) {
        SCOPED_TRACE(col_tasto ? "Enter" : "click");
        ASSERT_TRUE(utente::clicca(w->cmdriduzione));
        ASSERT_TRUE(w->Frame_msg->isVisible());
        EXPECT_FALSE(w->voce_ridotta());
        for (QWidget* dietro : std::initializer_list<QWidget*>{w->cmdriduzione, w->Combo1, w->cmdfiltro, w->Command2})
            EXPECT_FALSE(dietro->isEnabled()) << dietro->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w->Command4);
        if (col_tasto) ASSERT_TRUE(utente::premi(Qt::Key_Return));
        else ASSERT_TRUE(utente::clicca(w->Command4));
        ASSERT_TRUE(utente::attendi([&] { return w->Frame_msg->isHidden(); }, QStringLiteral("the notice to close")));
        EXPECT_EQ(ridotte(), (Insiemi{{3, 4, 5}}));
        EXPECT_EQ(w->lblscomgen->text(), "1");
        EXPECT_EQ(w->cmdriduzione->text(), vm::lingua::traduci("Annulla Riduzione"));
        EXPECT_TRUE(w->cmdriduzione->isEnabled());
        EXPECT_TRUE(utente::attendi([&] { return w->cmdriduzione->hasFocus(); }, QStringLiteral("the focus back on the button")));
        ASSERT_TRUE(utente::clicca(w->cmdriduzione));  // undone, without a notice
        EXPECT_TRUE(w->Frame_msg->isHidden());
        EXPECT_FALSE(w->voce_ridotta());
    }
}

INSTANTIATE_TEST_SUITE_P(Lingue, AspettoRiduzione, ::testing::Values("italiano", "inglese"));

// A reorder that takes the filter away leaves the heading of the set in force, whatever it was.
TEST_F(FiltroRiduzione, AReorderThatDropsTheFilterRetitlesTheBetCount) {
    ASSERT_NE(apri(4, {2}), nullptr);
    filtro({1, 2}, {0, 1});
    w->controllo_filtro();
    ASSERT_EQ(w->in_vigore().tipo(), sv::TipoInsieme::filtrato);
    ASSERT_EQ(w->Label8[0]->text(), "Scommesse Filtrate N. ");
    risposte.risposta = QMessageBox::Yes;
    QTest::mouseClick(w->cmdord[5], Qt::LeftButton);
    EXPECT_EQ(domanda(), "Ordinando le partite il filtro AND/LINK verrà eliminato. Continuare?");
    EXPECT_EQ(fl::tabelle_and_link().num_and_link[0], 0);
    EXPECT_EQ(w->in_vigore().tipo(), sv::TipoInsieme::integrale);
    EXPECT_EQ(w->lblscomgen->text(), "6");
    EXPECT_EQ(w->Label8[0]->text(), "Scommesse Generate   N.");
}
