#include "support/ui/didascalie.h"
#include "support/ui/scommessa_gp_prova.h"
#include "support/ui/utente.h"

#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/grandprix/sessione.h"
#include "core/archives/liste.h"
#include "core/betting/scommessa_salvata.h"
#include "core/betting/vincita_massima.h"
#include "core/files/scritture_in_coda.h"
#include "core/filters/tabelle_and_link.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "ui/common/flexgrid.h"
#include "ui/betting/frmapri.h"
#include "ui/betting/sistemi_salvati.h"
#include "core/translation/traduci.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/registry.h"
#include "ui/common/video_scommessa.h"
#include "ui/filters/form_ANDLINK.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <thread>

namespace finestre = vm::ui::shell::finestre;

using vm::gp::RigaGp;
using vm::ui::FlexGrid;
using vm::ui::PannelloVideo;
using vm::ui::Registry;
using vm::ui::gp::Form_f1e;
using vm::ui::gp::Form_f1g;

namespace {

class FormF1g : public ScommessaGpDiProva {
protected:
    // A season of `piloti` drivers: grands prix 1..3 run, 4 and 5 not yet.
    QString stagione(int piloti) {
        QList<RigaGp> righe;
        for (int g = 0; g < 5; ++g)
            for (int p = 0; p < piloti; ++p) {
                const bool corsa = g < 3;
                righe.append({0, QString::number(g + 1), QDate(2008, 3, 16).addDays(14 * g), QStringLiteral("Circuito %1").arg(g + 1),
                              QStringLiteral("Pilota %1").arg(p + 1, 2, 10, QChar('0')), QStringLiteral("Team %1").arg(p / 2),
                              corsa ? QString::number((p + g) % piloti + 1) : QStringLiteral("200"),
                              corsa ? QString::number((p + 2 * g) % piloti + 1) : QStringLiteral("200")});
            }
        return archivio_gp_prova(archivi(), righe);
    }
    vm::ui::shell::MDIForm1* entra(const char* lingua) { return entra_nel_programma(dir, lingua); }
    // Through the menu, the archive chosen, the proposal confirmed: the betting window.
    Form_f1g* analizza(vm::ui::shell::MDIForm1* m) {
        QAction* voce = m->voce("mnuscformula1");
        if (!voce || !voce->isEnabled()) return nullptr;
        voce->trigger();
        auto* e = Registry::instance().find<Form_f1e>(finestre::Form_f1e::id);
        if (!e || !e->isVisible() || e->ListView1->topLevelItemCount() < 1) return nullptr;
        QTreeWidgetItem* it = e->ListView1->topLevelItem(0);
        e->ListView1->setCurrentItem(it);
        QTest::mouseClick(e->ListView1->viewport(), Qt::LeftButton, {}, e->ListView1->visualItemRect(it).center());
        QTest::mouseClick(e->cmdconferma, Qt::LeftButton);
        auto* g = Registry::instance().find<Form_f1g>(finestre::Form_f1g::id);
        return g && g->isVisible() ? g : nullptr;
    }
    // Entered in `lingua`, the proposal analysed: the betting window, shown as the user sees it.
    Form_f1g* aperta(const char* lingua) {
        auto* m = entra(lingua);
        Form_f1g* g = m ? analizza(m) : nullptr;
        return g && utente::mostra(g) ? g : nullptr;
    }
    static void clicca(FlexGrid* g, int riga, int colonna) {
        g->scrollTo(g->model()->index(riga - 1, colonna));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(riga - 1, colonna)).center());
    }
    // A press on an event cell, odds (and a code, unless the panel's is kept) typed, "Conferma".
    static void punta(Form_f1g* g, int riga, int colonna, const QString& quota, const QString& codice = {}) {
        clicca(g->MSFlexGridF1, riga, colonna);
        ASSERT_TRUE(g->picquote2->isVisible());
        if (!codice.isNull()) g->cmbevento2->setCurrentText(codice);
        g->cmbquota2->setCurrentText(quota);
        QTest::mouseClick(g->Command1, Qt::LeftButton);
    }
};

TEST_F(FormF1g, TheProposalIsAnalysedAndPicksMakeBetsWinsAndPages) {
    const QString nome = stagione(14);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    auto* m = entra("italiano");
    ASSERT_NE(m, nullptr);
    auto* e = [&]() -> Form_f1e* {
        m->voce("mnuscformula1")->trigger();
        return Registry::instance().find<Form_f1e>(finestre::Form_f1e::id);
    }();
    ASSERT_NE(e, nullptr);
    // Confirming with nothing marked: the message, no table.
    risposte.ricevuti.clear();
    QTest::mouseClick(e->cmdconferma, Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Selezionare un Gran Premio dall'elenco.");
    Registry::instance().unload(finestre::Form_f1g::id);
    Registry::instance().unload(finestre::Form_f1e::id);
    smaltisci();

    Form_f1g* g = analizza(m);
    ASSERT_NE(g, nullptr);
    auto* e2 = Registry::instance().find<Form_f1e>(finestre::Form_f1e::id);
    ASSERT_NE(e2, nullptr);
    EXPECT_FALSE(e2->isVisible());
    // The next grand prix to run (the 4th), newest first in the list: row 2 reads "SI".
    EXPECT_EQ(e2->MSFlexGrid1->TextMatrix(2, 3), "SI");
    EXPECT_EQ(e2->MSFlexGrid1->TextMatrix(1, 3), "");
    ASSERT_EQ(e2->MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(e2->MSFlexGrid2->TextMatrix(1, 3), "4");
    EXPECT_EQ(e2->MSFlexGrid2->TextMatrix(1, 2), nome);
    if (const QString dir_png = qEnvironmentVariable("VM_GRAB_DIR"); !dir_png.isEmpty())
        e2->grab().save(dir_png + "/Form_f1e_it.png");

    FlexGrid* t = g->MSFlexGridF1;
    ASSERT_EQ(t->Rows(), 15);
    EXPECT_EQ(t->TextMatrix(1, 3), "Pilota 01");
    EXPECT_EQ(t->TextMatrix(1, 0), "Formula 1");
    EXPECT_EQ(g->lbltitolo->text(), "Previsioni Statistiche per i Gran Premi Selezionati");

    // Views: sorted by "Vincente GP" the top figure comes first.
    QTest::mouseClick(g->cmdprob2[6], Qt::LeftButton);
    double precedente = 1e9;
    for (int r = 1; r < t->Rows(); ++r) {
        const double v = t->TextMatrix(r, 7) == "..." ? -1 : vm::fmt::parseItalian(t->TextMatrix(r, 7));
        EXPECT_LE(v, precedente) << r;
        precedente = v;
    }
    QTest::mouseClick(g->cmdprob2[2], Qt::LeftButton);  // back to driver order

    // Nothing to clear before the first pick.
    EXPECT_FALSE(g->Command11->isEnabled());
    // Picks: driver 1 events 4 and 6 (code 12), drivers 2..13 event 4.
    punta(g, 1, 5, "1.5", "12");
    EXPECT_TRUE(g->Command11->isEnabled());
    EXPECT_FALSE(g->picquote2->isVisible());
    EXPECT_EQ(t->cellBackColor(1, 5), FlexGrid::bgr(255));
    EXPECT_EQ(g->tabella()[std::size_t(g->righe()[0])].codice, 12);
    punta(g, 1, 7, "3");
    EXPECT_EQ(g->lbleventisel->text(), "2");
    EXPECT_EQ(g->lblpartsel->text(), "1");
    EXPECT_EQ(g->lblscomgen->text(), "2");
    EXPECT_TRUE(g->Command12->isEnabled());
    // The code question: driver 2 given driver 1's code; No stores nothing and keeps the panel.
    risposte.risposta = QMessageBox::No;
    risposte.ricevuti.clear();
    punta(g, 2, 5, "2", "0012");
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(risposte.ricevuti[0].testo.contains("Pilota 01"));
    EXPECT_TRUE(g->picquote2->isVisible());
    QTest::mouseClick(g->Command2, Qt::LeftButton);  // Annulla: out of play
    risposte.risposta = QMessageBox::Yes;
    for (int r = 2; r <= 13; ++r) punta(g, r, 5, "1,10", QString::number(20 + r));
    EXPECT_EQ(g->lblpartsel->text(), "13");
    // A 14th driver is refused with the message and his cell keeps its band.
    risposte.ricevuti.clear();
    clicca(t, 14, 5);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Sono ammesse massimo 13 partite contemporaneamente.");
    EXPECT_FALSE(g->picquote2->isVisible());
    EXPECT_NE(t->cellBackColor(14, 5), FlexGrid::bgr(255));

    // "Integrali": 2 bets; wins with the unit stake 2,00.
    g->cmbScomm->setCurrentIndex(1);
    QTest::mouseClick(g->Command12, Qt::LeftButton);
    ASSERT_TRUE(g->scommesse());
    EXPECT_EQ(g->scommesse()->scommesse(), 2u);
    EXPECT_EQ(g->lblscomgen->text(), "2");
    EXPECT_EQ(g->lbltotoalescomm0->text(), "4,00");
    EXPECT_FALSE(g->lblvinmax->text().isEmpty());
    EXPECT_TRUE(g->Command13->isEnabled());

    // Stabilise, then undo: the unit stake comes back.
    QTest::mouseClick(g->Command13, Qt::LeftButton);
    ASSERT_FALSE(g->importi().empty());
    EXPECT_TRUE(g->Command18->isVisible());
    QTest::mouseClick(g->Command18, Qt::LeftButton);
    EXPECT_TRUE(g->importi().empty());
    EXPECT_EQ(g->cmbScomm->currentIndex(), 1);

    // The viewer: bet 1, "Avanti" to bet 2 disables it, "Indietro" enables it again.
    QTest::mouseClick(g->cmdvideo, Qt::LeftButton);
    ASSERT_TRUE(g->pic_video->isVisible());
    EXPECT_FALSE(g->pic_f1->isVisible());
    PannelloVideo* v = g->pannello_video();
    EXPECT_EQ(v->conta(), 1);
    // A line per driver in ascending event code: the driver's name and his team split at the
    // first "-", each keeping its blank, the event bet on and its odds.
    QStringList eventi;
    for (int r = 0; r < 13; ++r) {
        eventi << v->cella(3, r)->text();
        EXPECT_NE(v->cella(0, r)->text(), ". . . . . .") << r;
        EXPECT_TRUE(v->cella(1, r)->text().endsWith(' ')) << r;
        EXPECT_TRUE(v->cella(2, r)->text().startsWith(' ')) << r;
        if (r > 0) {
            EXPECT_LT(v->cella(0, r - 1)->text(), v->cella(0, r)->text()) << r;
        }
    }
    EXPECT_TRUE(eventi.contains("Classificato"));
    EXPECT_EQ(controlli_tagliati(g->pic_video), QStringList());
    if (qEnvironmentVariableIsSet("VM_GRAB")) g->grab().save("/tmp/gp_video.png");
    EXPECT_EQ(v->cella(4, 12)->text().size(), 6);
    QTest::mouseClick(g->Cmdavantivideo, Qt::LeftButton);
    EXPECT_EQ(v->conta(), 2);
    EXPECT_FALSE(g->Cmdavantivideo->isEnabled());
    QTest::mouseClick(g->cmdindietrovideo, Qt::LeftButton);
    EXPECT_EQ(v->conta(), 1);
    EXPECT_TRUE(g->Cmdavantivideo->isEnabled());
    QTest::mouseClick(g->Command15, Qt::LeftButton);
    EXPECT_FALSE(g->pic_video->isVisible());
    EXPECT_TRUE(g->pic_f1->isVisible());

    // A new pick drops the bets: the count is recounted, "Integrali" enabled again.
    punta(g, 2, 6, "2");
    EXPECT_FALSE(g->scommesse());
    EXPECT_EQ(g->lblscomgen->text(), "4");
    EXPECT_TRUE(g->lblvinmax->text().isEmpty());

    // "Cancella Selezioni": nothing in play, codes kept, nothing more to clear.
    ASSERT_TRUE(utente::clicca(g->Command11));
    EXPECT_FALSE(g->Command11->isEnabled());
    EXPECT_EQ(g->lbleventisel->text(), "");
    EXPECT_EQ(g->lblscomgen->text(), "");
    EXPECT_EQ(g->tabella()[std::size_t(g->righe()[0])].codice, 12);

    // The maximum payable win kept in maxsc.dat.
    g->cmbvinmax->setCurrentIndex(24);
    emit g->cmbvinmax->activated(24);
    EXPECT_EQ(vm::scommessa::leggi_vincita_massima(archivi() / "maxsc.dat"), 24);

    const QString png = qEnvironmentVariable("VM_GRAB_DIR");
    if (!png.isEmpty()) g->grab().save(png + "/Form_f1g_it.png");

    // "Esci" closes both windows and gives the menus back.
    QTest::mouseClick(g->cmdesci, Qt::LeftButton);
    ASSERT_TRUE(utente::attendi([&] { return !Registry::instance().loaded(finestre::Form_f1e::id); }, QStringLiteral("!Registry::instance().loaded(finestre::Form_f1e::id)"), 5000));
    smaltisci();
    EXPECT_FALSE(Registry::instance().loaded(finestre::Form_f1g::id));
    EXPECT_FALSE(Registry::instance().loaded(finestre::Form_f1e::id));
    EXPECT_TRUE(m->voce("mnuscformula1")->isEnabled());
}

TEST_F(FormF1g, InEnglishTheCaptionsAreTranslated) {
    stagione(4);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    auto* m = entra("inglese");
    ASSERT_NE(m, nullptr);
    Form_f1g* g = analizza(m);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->cmdprob2[4]->text(), "Classified");
    EXPECT_EQ(g->Command11->text(), "Clear Selections");
    EXPECT_FALSE(g->Command11->isEnabled()) << "nothing to clear yet";
    auto* f1e = Registry::instance().find<Form_f1e>(finestre::Form_f1e::id);
    ASSERT_NE(f1e, nullptr);
    EXPECT_EQ(f1e->cmdannulla->text(), "&Cancel");
    EXPECT_EQ(g->Command20->text(), "Drivers in Play");
    QTest::mouseClick(g->Command20, Qt::LeftButton);  // nobody in play: nothing changes
    EXPECT_EQ(g->Command20->text(), "Drivers in Play");
    EXPECT_EQ(g->MSFlexGridF1->Rows(), 5);
    punta(g, 1, 8, "2");
    QTest::mouseClick(g->Command20, Qt::LeftButton);
    EXPECT_EQ(g->Command20->text(), "All Drivers");
    EXPECT_EQ(g->MSFlexGridF1->Rows(), 2);
    QTest::mouseClick(g->Command20, Qt::LeftButton);
    EXPECT_EQ(g->MSFlexGridF1->Rows(), 5);
    EXPECT_EQ(g->lblscomgen->text(), "1");
    EXPECT_TRUE(g->scommesse());  // a single bet is generated at once
    EXPECT_FALSE(g->Command12->isEnabled());
    // The viewer in English on the one bet.
    QTest::mouseClick(g->cmdvideo, Qt::LeftButton);
    ASSERT_TRUE(g->pic_video->isVisible());
    EXPECT_EQ(g->pic_video->findChild<QLabel*>("Label15_0")->text(), "Driver");
    EXPECT_EQ(g->pic_video->findChild<QLabel*>("Label15_5")->text(), "Team");
    EXPECT_EQ(g->Command15->text(), "Exit");
    EXPECT_FALSE(g->Cmdavantivideo->isEnabled());
    EXPECT_EQ(controlli_tagliati(g->pic_video), QStringList());
    if (qEnvironmentVariableIsSet("VM_GRAB")) g->grab().save("/tmp/gp_video_en.png");
    QTest::mouseClick(g->Command15, Qt::LeftButton);
    EXPECT_FALSE(g->pic_video->isVisible());

    // No result yet: sorting by an event shows no "Verifica Risultati".
    QTest::mouseClick(g->cmdprob2[6], Qt::LeftButton);
    EXPECT_FALSE(g->lblverris0->isVisible());
    // The results come in: Pilota 03 wins from pole, Pilota 01 is not classified.
    {
        vm::gp::Sessione s;
        s.apri(archivi(), "f10001.mdb");
        const QDate d = QDate(2008, 3, 16).addDays(14 * 3);
        for (int p = 1; p <= 4; ++p) {
            const QString pilota = QStringLiteral("Pilota %1").arg(p, 2, 10, QChar('0'));
            s.imposta_posizione(d, pilota, vm::gp::Colonna::partenza, p == 3 ? "1" : QString::number(p + 1));
            s.imposta_posizione(d, pilota, vm::gp::Colonna::arrivo, p == 3 ? "1" : p == 1 ? "100" : QString::number(p + 1));
        }
    }
    QTest::mouseClick(g->cmdprob2[6], Qt::LeftButton);
    ASSERT_TRUE(g->lblverris0->isVisible());
    QTest::mouseClick(g->lblverris0, Qt::LeftButton);
    for (int r = 1; r < g->MSFlexGridF1->Rows(); ++r) {
        const bool vince = g->MSFlexGridF1->TextMatrix(r, 3) == "Pilota 03";
        EXPECT_EQ(g->MSFlexGridF1->cellBackColor(r, 7) == FlexGrid::bgr(0xFF0000), vince) << r;
    }
    QTest::mouseClick(g->cmdprob2[5], Qt::LeftButton);  // "Non Classificato": Pilota 01 only
    QTest::mouseClick(g->lblverris0, Qt::LeftButton);
    for (int r = 1; r < g->MSFlexGridF1->Rows(); ++r)
        EXPECT_EQ(g->MSFlexGridF1->cellBackColor(r, 6) == FlexGrid::bgr(0xFF0000),
                  g->MSFlexGridF1->TextMatrix(r, 3) == "Pilota 01") << r;

    auto* e = Registry::instance().find<Form_f1e>(finestre::Form_f1e::id);
    ASSERT_NE(e, nullptr);
    const QString png = qEnvironmentVariable("VM_GRAB_DIR");
    if (!png.isEmpty()) {
        g->grab().save(png + "/Form_f1g_en.png");
        e->grab().save(png + "/Form_f1e_en.png");
    }
    // The set-up window's "Esci" takes the betting window with it and gives the menus back.
    e->Command4->click();
    ASSERT_TRUE(utente::attendi([&] { return !Registry::instance().loaded(finestre::Form_f1g::id); }, QStringLiteral("!Registry::instance().loaded(finestre::Form_f1g::id)"), 5000));
    smaltisci();
    EXPECT_FALSE(Registry::instance().loaded(finestre::Form_f1e::id));
    EXPECT_TRUE(m->voce("mnuscformula1")->isEnabled());
}

} // namespace

// Four drivers each in play for "Classificato" and "Non Classificato": 16 bets. One Link 1..1, the
// T-Link admitting 1, one panel wanting "Classificato" of drivers 1, 2 and 4 (driver 3 left out),
// Ammessi code 1 at count 1 and 30 at count 2: the bets with exactly one of those three classified.
TEST_F(FormF1g, TheAndLinkFilterKeepsThePassingBetsThroughTheSharedEditor) {
    stagione(4);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    auto* m = entra("inglese");
    ASSERT_NE(m, nullptr);
    Form_f1g* g = analizza(m);
    ASSERT_NE(g, nullptr);
    for (int r = 1; r <= 4; ++r) {
        punta(g, r, 5, "2", QString::number(10 + r));
        punta(g, r, 6, "3");
    }
    ASSERT_EQ(g->lblscomgen->text(), "16");
    ASSERT_TRUE(g->Command8->isEnabled());

    namespace fl = vm::filtri;
    fl::TabelleAndLink& t = fl::tabelle_and_link();
    t.num_and_link[0] = 1;
    t.num_and_link[1] = 1;
    t.link_da_a[1] = {1, 1};
    t.and_partite[0][1] = 1;
    t.and_partite[1][1] = 3;
    t.and_eventi[1][1][1] = t.and_eventi[1][1][2] = t.and_eventi[1][1][4] = 4;
    t.and_eventi[1][1][3] = 0;
    t.and_ammessi[1][1][1] = 1;
    t.and_ammessi[1][1][2] = 30;
    t.and_usa_ammessi[1][1] = -1;

    // A stabilised system: the filter generates the bets again and drops the stakes.
    QTest::mouseClick(g->Command12, Qt::LeftButton);
    QTest::mouseClick(g->Command13, Qt::LeftButton);
    ASSERT_FALSE(g->importi().empty());

    const auto applica = [&] {
        QTest::mouseClick(g->Command8, Qt::LeftButton);
        auto* e = Registry::instance().find<vm::ui::filtri::form_ANDLINK>(finestre::Form_f1h::id);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(g->isVisible());
        // The drivers in play with their events, in the interface language, handed over by code.
        EXPECT_EQ(e->lblpartite[0]->text(), "Pilota 01");
        EXPECT_EQ(e->lblpartite[8]->text(), ". . . . . .");
        ASSERT_EQ(e->cmbtipo[0]->count(), 3);
        EXPECT_EQ(e->cmbtipo[0]->itemText(1), "Classified");
        EXPECT_EQ(e->cmbtipo[0]->itemData(2).toInt(), 5);
        EXPECT_FALSE(e->cmbtipo[4]->isEnabled());
        if (const QString png = qEnvironmentVariable("VM_GRAB_DIR"); !png.isEmpty()) e->grab().save(png + "/Form_f1h_en.png");
        QTest::mouseClick(e->Command1, Qt::LeftButton);
        EXPECT_FALSE(Registry::instance().loaded(finestre::Form_f1h::id));
        EXPECT_TRUE(g->isVisible());
    };
    applica();
    ASSERT_TRUE(g->scommesse());
    EXPECT_TRUE(g->importi().empty());
    EXPECT_TRUE(g->filtrate());
    ASSERT_EQ(g->scommesse()->scommesse(), 6u);
    for (std::size_t k = 1; k <= 6; ++k) {
        int classificati = 0;
        for (int p : {1, 2, 4}) classificati += g->scommesse()->codice(k, p) == 4;
        EXPECT_EQ(classificati, 1) << k;
    }
    EXPECT_EQ(g->lblscomgen->text(), "6");
    EXPECT_EQ(g->Label8_0->text(), "Filtered Bets No. ");
    EXPECT_TRUE(g->Command12->isEnabled());
    EXPECT_TRUE(g->cmdvideo->isEnabled());
    if (const QString png = qEnvironmentVariable("VM_GRAB_DIR"); !png.isEmpty()) g->grab().save(png + "/Form_f1g_filtro_en.png");

    // The count 1 marked excluded (code 20): nothing passes, and no bet stays in force.
    t.and_ammessi[1][1][1] = 20;
    applica();
    ASSERT_TRUE(g->scommesse());
    EXPECT_EQ(g->scommesse()->scommesse(), 0u);
    EXPECT_EQ(g->lblscomgen->text(), "");
    EXPECT_EQ(g->lbltotoalescomm0->text(), "");
    EXPECT_FALSE(g->cmdvideo->isEnabled());
    EXPECT_FALSE(g->Command13->isEnabled());

    // Back to the editor, every Link deleted, "Esci": the window comes back with all its bets
    // generated and no filtered state.
    t.and_ammessi[1][1][1] = 1;
    applica();
    ASSERT_TRUE(g->filtrate());
    QTest::mouseClick(g->Command8, Qt::LeftButton);
    auto* e = Registry::instance().find<vm::ui::filtri::form_ANDLINK>(finestre::Form_f1h::id);
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->cmdandlik[6], Qt::LeftButton);  // "Elimina Link", answered Yes
    EXPECT_EQ(t.num_and_link[0], 0);
    QTest::mouseClick(e->cmdandlik[8], Qt::LeftButton);
    EXPECT_FALSE(Registry::instance().loaded(finestre::Form_f1h::id));
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(g->filtrate());
    EXPECT_EQ(g->scommesse()->scommesse(), 16u);
    EXPECT_EQ(g->lblscomgen->text(), "16");
    EXPECT_EQ(g->Label8_0->text(), "Generated Bets No. ");

    // "Integrali" brings all the bets back under their own heading.
    QTest::mouseClick(g->Command12, Qt::LeftButton);
    EXPECT_EQ(g->scommesse()->scommesse(), 16u);
    EXPECT_FALSE(g->filtrate());
    EXPECT_EQ(g->Label8_0->text(), "Generated Bets No. ");
}

// A filtered, stabilised system saved through the saved-systems window and reopened: the entries,
// the filter's bets and the stakes come back; a damaged file changes nothing; an archive that
// gained a driver since opens the analysis alone.
TEST_F(FormF1g, SavedAndReopenedThroughTheSavedSystemsWindow) {
    const QString archivio = stagione(4);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    auto* m = entra("italiano");
    ASSERT_NE(m, nullptr);
    Form_f1g* g = analizza(m);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->Command9->isEnabled());
    for (int r = 1; r <= 4; ++r) {
        punta(g, r, 5, "2", QString::number(10 + r));
        punta(g, r, 6, "3");
    }
    namespace fl = vm::filtri;
    fl::TabelleAndLink& t = fl::tabelle_and_link();
    t.num_and_link[0] = t.num_and_link[1] = 1;
    t.link_da_a[1] = {1, 1};
    t.and_partite[0][1] = 1;
    t.and_partite[1][1] = 3;
    t.and_eventi[1][1][1] = t.and_eventi[1][1][2] = t.and_eventi[1][1][4] = 4;
    t.and_eventi[1][1][3] = 0;
    t.and_ammessi[1][1][1] = 1;
    t.and_usa_ammessi[1][1] = -1;
    g->cmbScomm->setCurrentIndex(1);
    QTest::mouseClick(g->Command8, Qt::LeftButton);
    g->controllo_filtro();  // as the editor's "Applica Filtro"
    Registry::instance().unload(finestre::Form_f1h::id);
    smaltisci();
    ASSERT_EQ(g->scommesse()->scommesse(), 6u);
    QTest::mouseClick(g->Command13, Qt::LeftButton);
    ASSERT_EQ(g->importi().size(), 6u);
    const std::vector<float> importi = g->importi();
    const fl::TabelleAndLink filtro = t;
    const QString scommesse = g->lblscomgen->text(), totale = g->lbltotoalescomm0->text(), vincita = g->lblvinmax->text();

    ASSERT_TRUE(g->Command9->isEnabled());
    QTest::mouseClick(g->Command9, Qt::LeftButton);
    auto* a = Registry::instance().find<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Tag, "nuovo");
    a->txtsistema->clear();
    a->txtsistema->setFocus();
    QTest::keyClicks(a->txtsistema, "gara");
    const QPointer<QWidget> elenco(a);
    QTest::mouseClick(a->Command4, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !elenco || !elenco->isVisible(); }));  // saved once it closes
    smaltisci();
    const QString salvato = file("sistemi/garanuf.dat");
    ASSERT_TRUE(QFile::exists(salvato));
    QFile letto(salvato);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray dati = letto.readAll();
    letto.close();
    // Saved twice with no change: the same bytes.
    ASSERT_TRUE(g->scrivi_dati(salvato.toStdString()));
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), dati);
    letto.close();

    QTest::mouseClick(g->cmdesci, Qt::LeftButton);
    ASSERT_TRUE(utente::attendi([&] { return !Registry::instance().loaded(finestre::Form_f1g::id); }, QStringLiteral("!Registry::instance().loaded(finestre::Form_f1g::id)"), 5000));
    smaltisci();
    fl::azzera_filtri();
    vm::ui::scommessa::apertura(vm::scommessa::sistema_gp)("gara");
    smaltisci();
    g = Registry::instance().find<Form_f1g>(finestre::Form_f1g::id);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->isVisible());
    EXPECT_EQ(g->lblpartsel->text(), "4");
    EXPECT_EQ(g->lbleventisel->text(), "8");
    EXPECT_FALSE(g->Cmdscomposizione->isEnabled());  // two events a driver
    EXPECT_EQ(g->tabella()[std::size_t(g->righe()[0])].codice, 11);
    ASSERT_TRUE(g->scommesse());
    EXPECT_EQ(g->scommesse()->scommesse(), 6u);
    EXPECT_TRUE(g->filtrate());
    EXPECT_EQ(g->importi(), importi);
    // The filter as stored (the editor's working copies are not).
    EXPECT_EQ(fl::tabelle_and_link().num_and_link, filtro.num_and_link);
    EXPECT_EQ(fl::tabelle_and_link().and_partite[0], filtro.and_partite[0]);
    EXPECT_EQ(fl::tabelle_and_link().and_eventi[1][1], filtro.and_eventi[1][1]);
    EXPECT_EQ(fl::tabelle_and_link().and_ammessi[1][1], filtro.and_ammessi[1][1]);
    EXPECT_EQ(g->lblscomgen->text(), scommesse);
    EXPECT_EQ(g->lbltotoalescomm0->text(), totale);
    EXPECT_EQ(g->lblvinmax->text(), vincita);
    EXPECT_EQ(g->Label8_0->text(), "Scommesse Filtrate N. ");
    EXPECT_TRUE(g->Command18->isVisible());
    if (const QString png = qEnvironmentVariable("VM_GRAB_DIR"); !png.isEmpty()) g->grab().save(png + "/Form_f1g_riaperto_it.png");

    // A file cut short: the message, the window as it was.
    QFile corto(file("sistemi/cortonuf.dat"));
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    corto.write(dati.left(dati.size() / 2));
    corto.close();
    risposte.ricevuti.clear();
    vm::ui::scommessa::apertura(vm::scommessa::sistema_gp)("corto");
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith("Il file della Scommessa è danneggiato:"));
    EXPECT_EQ(Registry::instance().find<Form_f1g>(finestre::Form_f1g::id), g);
    EXPECT_EQ(g->scommesse()->scommesse(), 6u);

    // The grand prix gained a driver: the entries no longer fit the table.
    QTest::mouseClick(g->cmdesci, Qt::LeftButton);
    ASSERT_TRUE(utente::attendi([&] { return !Registry::instance().loaded(finestre::Form_f1g::id); }, QStringLiteral("!Registry::instance().loaded(finestre::Form_f1g::id)"), 5000));
    smaltisci();
    {
        vm::gp::Sessione s;
        s.apri(archivi(), archivio);
        RigaGp r{0, "4", QDate(2008, 3, 16).addDays(42), "Circuito 4", "Pilota 05", "Team 9", "200", "200"};
        ASSERT_EQ(s.salva_riga(r), vm::gp::Sessione::Esito::salvata);
    }
    risposte.ricevuti.clear();
    vm::ui::scommessa::apertura(vm::scommessa::sistema_gp)("gara");
    smaltisci();
    g = Registry::instance().find<Form_f1g>(finestre::Form_f1g::id);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith("Il sistema salvato non corrisponde"));
    EXPECT_EQ(g->tabella().size(), 5u);
    EXPECT_EQ(g->lblpartsel->text(), "");
    EXPECT_FALSE(g->scommesse());
    QTest::mouseClick(g->cmdesci, Qt::LeftButton);
    ASSERT_TRUE(utente::attendi([&] { return !Registry::instance().loaded(finestre::Form_f1g::id); }, QStringLiteral("!Registry::instance().loaded(finestre::Form_f1g::id)"), 5000));
}

// "Annulla" during the confirmation: nothing built, the set-up window as it was; confirmed again,
// the bar has counted the grand prix analysed and is put away.
TEST_F(FormF1g, AnnullaStopsTheConfirmationAndTheBarCountsTheGrandsPrix) {
    stagione(4);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    auto* m = entra("italiano");
    ASSERT_NE(m, nullptr);
    m->voce("mnuscformula1")->trigger();
    auto* e = Registry::instance().find<Form_f1e>(finestre::Form_f1e::id);
    ASSERT_NE(e, nullptr);
    QTreeWidgetItem* it = e->ListView1->topLevelItem(0);
    ASSERT_NE(it, nullptr);
    e->ListView1->setCurrentItem(it);
    QTest::mouseClick(e->ListView1->viewport(), Qt::LeftButton, {}, e->ListView1->visualItemRect(it).center());
    ASSERT_EQ(e->MSFlexGrid2->Rows(), 2);
    EXPECT_FALSE(e->cmdannulla->isEnabled());
    EXPECT_FALSE(e->ProgressBar1->isVisible());
    bool attivo = false;
    QTimer::singleShot(0, e, [&] {
        attivo = e->cmdannulla->isEnabled() && e->ProgressBar1->isVisible() && !e->cmdconferma->isEnabled();
        QTest::mouseClick(e->cmdannulla, Qt::LeftButton);
    });
    QTest::mouseClick(e->cmdconferma, Qt::LeftButton);
    EXPECT_TRUE(attivo);
    auto* g = Registry::instance().find<Form_f1g>(finestre::Form_f1g::id);
    EXPECT_TRUE(!g || !g->isVisible());
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->cmdconferma->isEnabled());
    EXPECT_FALSE(e->cmdannulla->isEnabled());
    EXPECT_FALSE(e->ProgressBar1->isVisible());

    QTest::mouseClick(e->cmdconferma, Qt::LeftButton);
    g = Registry::instance().find<Form_f1g>(finestre::Form_f1g::id);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(e->ProgressBar1->value(), 1);
    EXPECT_EQ(e->ProgressBar1->maximum(), 1);
}

// The kept maximum win as the football window keeps it: the window opens and takes a choice while
// the disk has not yet written the file, the first opening of a folder makes it once, and a
// choice that cannot be kept is said once the disk answers.
TEST_F(FormF1g, TheMaximumWinIsWrittenOffTheInterfaceAndAFailureIsSaid) {
    stagione(4);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    const QString maxsc = file("archivi/maxsc.dat");
    QFile::remove(maxsc);
    auto* m = entra("italiano");
    ASSERT_NE(m, nullptr);
    std::atomic<bool> libera{false};
    vm::file::accoda_scrittura([&] {
        while (!libera) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    });
    Form_f1g* g = analizza(m);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->cmbvinmax->currentText(), "10.000,00");
    g->cmbvinmax->setFocus();
    QTest::keyClick(g->cmbvinmax, Qt::Key_Down);
    EXPECT_EQ(g->cmbvinmax->currentText(), "11.000,00");
    EXPECT_FALSE(QFile::exists(maxsc));
    libera = true;
    vm::file::attendi_scritture();
    EXPECT_EQ(leggi("archivi/maxsc.dat"), "10\r\n");
    EXPECT_TRUE(risposte.ricevuti.isEmpty());

    ASSERT_TRUE(QFile::remove(maxsc));
    ASSERT_TRUE(QDir().mkpath(maxsc));  // a folder where the file goes
    g->cmbvinmax->setCurrentIndex(24);
    emit g->cmbvinmax->activated(24);
    ASSERT_TRUE(utente::attendi([&] { return !risposte.ricevuti.isEmpty(); }, "the failure's message"));
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith("Impossibile salvare la vincita massima pagabile nel file:\n"));
    EXPECT_EQ(g->cmbvinmax->currentIndex(), 24);
    ASSERT_TRUE(QDir(maxsc).removeRecursively());
}

// ---- scomposizione ----
#include "ui/grandprix/form_f1L.h"

// Esc is the way out of the betting window as of its "Esci", asked first: No (the default) keeps the
// bets placed; Yes closes both windows.
TEST_F(FormF1g, EscAsksBeforeLeavingTheBetAndNoKeepsIt) {
    stagione(4);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const QPointer<Form_f1g> g = aperta(lingua);  // guarded: the answer No ignored deletes it
        ASSERT_FALSE(g.isNull());
        punta(g, 1, 5, "2", "11");
        const QString codice = g->MSFlexGridF1->TextMatrix(1, 5);
        ASSERT_FALSE(codice.isEmpty());
        if (!g->isAncestorOf(QApplication::focusWidget())) g->MSFlexGridF1->setFocus(Qt::OtherFocusReason);
        risposte.ricevuti.clear();
        risposte.risposta = QMessageBox::No;
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].testo, QByteArray(lingua) == "italiano"
                                                  ? QStringLiteral("Uscire dalla scommessa? Quanto non è stato salvato andrà perso.")
                                                  : QStringLiteral("Leave the bet? What has not been saved will be lost."));
        EXPECT_EQ(risposte.ricevuti[0].predefinito, QMessageBox::No);
        smaltisci();
        ASSERT_TRUE(g && g->isVisible()) << "answered No, the window closed";
        EXPECT_EQ(g->MSFlexGridF1->TextMatrix(1, 5), codice);
        risposte.risposta = QMessageBox::Yes;
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        EXPECT_TRUE(utente::attendi([] { return !Registry::instance().loaded(finestre::Form_f1e::id); }, "the windows to close", 5000));
        smaltisci();
        EXPECT_FALSE(Registry::instance().loaded(finestre::Form_f1g::id));
        risposte.risposta = QMessageBox::Yes;
    }
}

TEST_F(FormF1g, ScomposizioneOpensTheDevelopmentAndEsciComesBack) {
    stagione(4);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        auto* m = entra(lingua);
        ASSERT_NE(m, nullptr);
        Form_f1g* g = analizza(m);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->Cmdscomposizione->isEnabled());
        // Fewer than 3 events: refused.
        punta(g, 1, 5, "2", "11");
        risposte.ricevuti.clear();
        QTest::mouseClick(g->Cmdscomposizione, Qt::LeftButton);
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        punta(g, 2, 5, "3", "12");
        punta(g, 3, 5, "4", "13");
        // Both windows as the user sees them here: every caption whole.
        EXPECT_EQ(controlli_tagliati(g).join(' ').toStdString(), "");
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) g->grab().save(QStringLiteral("%1/Form_f1g_%2.png").arg(cartella, lingua));
        QTest::mouseClick(g->Cmdscomposizione, Qt::LeftButton);
        auto* w = Registry::instance().find<vm::ui::gp::form_f1L>(finestre::form_f1L::id);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(controlli_tagliati(w).join(' ').toStdString(), "");
        if (!cartella.isEmpty()) w->grab().save(QStringLiteral("%1/form_f1L_scomposizione_%2.png").arg(cartella, lingua));
        EXPECT_FALSE(g->isVisible());
        EXPECT_FALSE(vm::ui::lavoro_da_perdere(w));  // just made: nothing of the user's yet
        EXPECT_EQ(w->lblint[0]->text(), "3");
        EXPECT_EQ(w->lblint[1]->text(), "1");
        EXPECT_EQ(w->lblint[2]->text(), ". . . . . .");
        EXPECT_EQ(w->lblint[12]->text(), "4");
        EXPECT_EQ(w->lbldesc[4]->text(), ". . . . .");
        EXPECT_FALSE(w->Check1[2]->isEnabled());
        EXPECT_FALSE(w->Check1[2]->isChecked()) << "a size beyond the events is drawn unticked";
        EXPECT_EQ(w->lblvinmaxott->text(), "50,00");  // 6 + 8 + 12 + 24
        // "Inverti" changes the two enabled boxes only.
        QTest::mouseClick(w->cmdinverti, Qt::LeftButton);
        EXPECT_FALSE(w->Check1[0]->isChecked());
        EXPECT_FALSE(w->Check1[1]->isChecked());
        EXPECT_FALSE(w->Check1[2]->isChecked());
        EXPECT_EQ(w->lblint[12]->text(), "");
        QTest::mouseClick(w->cmdinverti, Qt::LeftButton);
        // Size 2 alone, then the tax: wins keep the net stake.
        QTest::mouseClick(w->Check1[1], Qt::LeftButton);
        EXPECT_EQ(w->lbltotoalescomm0->text(), "3,00");
        EXPECT_EQ(w->lblresatotale->text(), "766,67");
        w->cmbtassap->setCurrentIndex(5);
        EXPECT_EQ(w->lbltotoalescomm0->text(), "3,15");
        EXPECT_EQ(w->lblvinmaxott->text(), "26,00");
        // "Cod." then "Pilota" descending: whole rows.
        QTest::mouseClick(w->cmdord[2], Qt::LeftButton);
        QTest::mouseClick(w->cmdord[2], Qt::LeftButton);
        EXPECT_EQ(w->lblcod[1]->text(), "0013");
        EXPECT_EQ(w->lblquote[1]->text().trimmed(), "4,00");
        QPixmap(w->grab()).save(dir.filePath(QStringLiteral("form_f1L_%1.png").arg(QString::fromLatin1(lingua))));
        if (const QString png = qEnvironmentVariable("VM_GRAB_DIR"); !png.isEmpty())
            w->grab().save(png + QStringLiteral("/form_f1L_%1.png").arg(QString::fromLatin1(lingua)));
        // Changed since it was made: "Esci" asks (answered Yes here), No its default.
        risposte.ricevuti.clear();
        QTest::mouseClick(w->cmdesci, Qt::LeftButton);
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].testo, vm::lingua::traduci(QStringLiteral("Uscire dallo sviluppo? Quanto non è stato salvato andrà perso.")));
        EXPECT_EQ(risposte.ricevuti[0].predefinito, QMessageBox::No);
        smaltisci();
        EXPECT_TRUE(QTest::qWaitFor([&] { return g->isVisible(); }));
        EXPECT_FALSE(g->filtrate());
        Registry::instance().unload(finestre::form_f1L::id);
        // The next language opens its own betting window, translated afresh.
        Registry::instance().unload(finestre::Form_f1g::id);
    }
}

// A filter applied in the development window goes with it: back in the betting window every
// generated bet is in force again, unfiltered, the tables reset.
TEST_F(FormF1g, AFilterAppliedInTheDevelopmentIsGoneAfterEsci) {
    stagione(4);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    auto* m = entra("italiano");
    ASSERT_NE(m, nullptr);
    Form_f1g* g = analizza(m);
    ASSERT_NE(g, nullptr);
    for (int r = 1; r <= 3; ++r) punta(g, r, 5, QString::number(r + 1), QString::number(10 + r));
    QTest::mouseClick(g->Command8, Qt::LeftButton);
    ASSERT_TRUE(g->scommesse());
    const std::size_t generate = g->scommesse()->scommesse();
    ASSERT_GT(generate, 0u);

    QTest::mouseClick(g->Cmdscomposizione, Qt::LeftButton);
    auto* w = Registry::instance().find<vm::ui::gp::form_f1L>(finestre::form_f1L::id);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    // One Link 1..1 of one panel on rows 1 and 2, admitting one hit: {1,3} and {2,3} pass.
    namespace fl = vm::filtri;
    const auto righe = w->carica_partite();
    ASSERT_EQ(righe.size(), 3u);
    fl::TabelleAndLink& t = fl::tabelle_and_link();
    fl::azzera_filtri(t);
    t.num_and_link[0] = t.num_and_link[1] = 1;
    t.link_da_a[1] = {1, 1};
    t.and_partite[0][1] = 1;
    t.and_partite[1][1] = 2;
    for (int r = 1; r <= 2; ++r) t.and_eventi[1][1][r] = std::int16_t(righe[std::size_t(r - 1)].eventi[0].codice);
    t.and_eventi[1][1][3] = 0;
    t.and_ammessi[1][1][1] = 1;
    t.and_usa_ammessi[1][1] = -1;
    w->controllo_filtro();  // as the editor's "Applicazione"
    ASSERT_TRUE(w->sviluppo()->filtrate());
    EXPECT_EQ(w->lblfiltrate[12]->text(), "2");
    EXPECT_FALSE(w->Check1[1]->isChecked());  // size 3 kept nothing
    EXPECT_EQ(w->Label8_0->text(), "Scommesse Filtrate N.");

    QTest::mouseClick(w->cmdesci, Qt::LeftButton);
    smaltisci();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->isVisible(); }));
    EXPECT_FALSE(g->filtrate());
    ASSERT_TRUE(g->scommesse());
    EXPECT_EQ(g->scommesse()->scommesse(), generate);
    fl::TabelleAndLink azzerate;
    fl::azzera_filtri(azzerate);
    EXPECT_TRUE(t == azzerate);
    Registry::instance().unload(finestre::form_f1L::id);
}

// "Scomposizione" takes one event a driver: offered only while every driver in play holds
// exactly one, so no event is lost on the way to the development.
TEST_F(FormF1g, ScomposizioneOnlyWhileEveryDriverHoldsOneEvent) {
    stagione(4);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    Form_f1g* g = aperta("italiano");
    ASSERT_NE(g, nullptr);
    struct Caso {
        int riga, colonna;
        bool offerta;  // after the pick
    };
    const Caso casi[] = {
        {1, 5, true},  {1, 6, false},  // driver 1: two events
        {2, 5, false}, {2, 6, false},  // driver 2: two events
        {3, 5, false},                 // driver 3: one; 1 and 2 still two
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.riga << "," << c.colonna);
        punta(g, c.riga, c.colonna, "2", QString::number(10 * c.colonna + c.riga));
        EXPECT_EQ(g->Cmdscomposizione->isEnabled(), c.offerta);
        // Refused, the button says why, naming the first driver holding two events.
        const QString primo = g->tabella().at(std::size_t(g->righe().at(0))).pilota;
        const QString motivo = c.offerta ? QString()
                                         : "Il pilota " + primo + " ha più di un evento in gioco: la scomposizione ne accetta uno solo per pilota.";
        EXPECT_EQ(g->Cmdscomposizione->toolTip(), motivo);
        EXPECT_EQ(g->Cmdscomposizione->statusTip(), motivo);
    }
    // The second events taken off: every driver holds one again, and the development gets all three.
    for (int r = 1; r <= 2; ++r) {
        clicca(g->MSFlexGridF1, r, 6);
        ASSERT_TRUE(g->picquote2->isVisible());
        ASSERT_TRUE(utente::clicca(g->Command2));
    }
    ASSERT_TRUE(g->Cmdscomposizione->isEnabled());
    ASSERT_TRUE(utente::clicca(g->Cmdscomposizione));
    auto* w = Registry::instance().find<vm::ui::gp::form_f1L>(finestre::form_f1L::id);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->carica_partite().size(), 3u);
    const QString evento = w->lblev[1]->text();
    EXPECT_NE(evento, ". . . . .");
    for (int r = 2; r <= 3; ++r) EXPECT_EQ(w->lblev[std::size_t(r)]->text(), evento) << r;
    Registry::instance().unload(finestre::form_f1L::id);
}

// Stabilised, every bet has its own stake: the unit-stake list hides and the caption says so;
// undone, both come back. A stabilisation refused leaves "Stabilizza Resa" disabled until the
// bets change.
TEST_F(FormF1g, TheStabilisedStateShowsOnThePanel) {
    stagione(4);
    ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const bool it = QByteArray(lingua) == "italiano";
        Form_f1g* g = aperta(lingua);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->cmbstabilizza->itemText(0), it ? "Normale" : "Normal");
        EXPECT_EQ(g->cmbstabilizza->itemText(1), it ? "Multipli di 3" : "Multiples of 3");
        // A pick with AND/LINK panels set asks first, whole in the interface's language.
        vm::filtri::tabelle_and_link().num_and_link[0] = 1;
        risposte.ricevuti.clear();
        punta(g, 1, 5, "2", "11");
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_TRUE(risposte.ricevuti[0].testo.endsWith(it ? "\nConfermi Modifica?" : "\nConfirm the change?"))
            << risposte.ricevuti[0].testo.toStdString();
        // Two bets of odds products 2 and 4: stabilised.
        punta(g, 1, 6, "4");
        ASSERT_TRUE(utente::clicca(g->Command12));
        ASSERT_TRUE(utente::clicca(g->Command13));
        ASSERT_FALSE(g->importi().empty());
        EXPECT_FALSE(g->cmbScomm->isVisible());
        EXPECT_FALSE(g->cmbstabilizza->isVisible());
        EXPECT_FALSE(g->Label_stab->isVisible());
        EXPECT_EQ(g->Label7->text(), it ? "Scommesse ad Importo Variabile" : "Variable-Stake Bets");
        EXPECT_LE(g->Label7->sizeHint().width(), g->Label7->width());
        if (const QString png = qEnvironmentVariable("VM_GRAB_DIR"); !png.isEmpty())
            g->grab().save(png + QStringLiteral("/Form_f1g_stabilizzata_%1.png").arg(QString::fromLatin1(lingua)));
        ASSERT_TRUE(utente::clicca(g->Command18));
        EXPECT_TRUE(g->cmbScomm->isVisible());
        EXPECT_TRUE(g->cmbstabilizza->isVisible());
        EXPECT_EQ(g->Label7->text(), it ? "Importo Unitario Scommessa" : "Unit Stake");

        // Three bets of odds products 2, 2,5 and 3: refused, and refused for good on these bets.
        ASSERT_TRUE(utente::clicca(g->Command11));
        punta(g, 1, 5, "2", "11");
        punta(g, 1, 6, "2,5");
        punta(g, 1, 7, "3");
        ASSERT_TRUE(utente::clicca(g->Command12));
        ASSERT_EQ(g->scommesse()->scommesse(), 3u);
        risposte.ricevuti.clear();
        ASSERT_TRUE(utente::clicca(g->Command13));
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_TRUE(g->importi().empty());
        EXPECT_FALSE(g->Command13->isEnabled());
        g->cmbtassap->setCurrentIndex(1);  // the panel refreshed: still refused
        EXPECT_FALSE(g->Command13->isEnabled());
        punta(g, 1, 8, "5");  // other bets
        ASSERT_TRUE(utente::clicca(g->Command12));
        EXPECT_TRUE(g->Command13->isEnabled());
        QTest::mouseClick(g->cmdesci, Qt::LeftButton);
        ASSERT_TRUE(utente::attendi([&] { return !Registry::instance().loaded(finestre::Form_f1g::id); }, QStringLiteral("!Registry::instance().loaded(finestre::Form_f1g::id)"), 5000));
        smaltisci();
    }
}
