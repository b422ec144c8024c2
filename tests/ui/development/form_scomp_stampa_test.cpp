// The development window's print panel: the range of the list that prints, the range message,
// the dispatch (reduced, else integral without Links, else filtered), two documents for
// "Riepilogo + Sviluppo", an empty list said, a failing printer reported once with the panel
// restored.
#include "core/filters/tabelle_and_link.h"
#include "support/filtro_prova.h"
#include "support/ui/utente.h"
#include "support/ui/pannello_stampa_prova.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/development/form_scomp.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace finestre = vm::ui::shell::finestre;
namespace sv = vm::sviluppo;
using vm::print::RecordedOp;
using vm::ui::Registry;
using vm::ui::sviluppo::form_scomp;

namespace {

class StampaScomp : public ProgrammaDiProva, protected PannelloStampaDiProva {
protected:
    void TearDown() override {
        Registry::instance().unload(finestre::form_scomp::id);
        vm::filtri::azzera_filtri();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // Five matches: groups of 2 (10 bets) to 5, all ticked: 26 bets.
    form_scomp* apri() {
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
        return w;
    }
    // The window closed by the user while its printout runs: the click, queued by `chiudi`, waits
    // for the printout to end whole and closes the window only afterwards.
    void chiusa_durante_la_stampa(const std::function<bool(form_scomp*)>& chiudi) {
        ASSERT_NE(apri(), nullptr);
        // The development is wider than this screen: dragged left until its close box is in view.
        if (QMdiSubWindow* c = vm::ui::shell::cornice(w)) vm::ui::shell::sposta_figlia(w, std::min(0, c->parentWidget()->width() - c->width()), 0);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        w->Option1[2]->setChecked(true);
        QPointer<form_scomp> finestra(w);
        ASSERT_TRUE(chiudi(w)) << "the close is not where the screen shows it";
        QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
        // The printout ran whole in a window still open.
        EXPECT_EQ(documenti(), 1);
        EXPECT_TRUE(stampato("Scommessa N. 26   -   Importo € 1"));
        ASSERT_TRUE(finestra);
        EXPECT_TRUE(vm::ui::form_caricata(finestre::form_scomp::id));
        EXPECT_FALSE(w->cmdstampa->isHidden());
        // Then the click reaches the window, which closes.
        QCoreApplication::processEvents();
        smaltisci();
        EXPECT_FALSE(vm::ui::form_caricata(finestre::form_scomp::id));
        EXPECT_FALSE(finestra);
    }
    form_scomp* w = nullptr;
};

// What the user does while the development prints: the frame's close box closes the window once
// the printout has ended whole ("Esci", like the rest of the window beside the print options, is
// held by them); a click on an option of the panel or a key typed is dropped, during the printout
// and after it.
TEST_F(StampaScomp, EsciETenutoDalleOpzioniDiStampa) {
    ASSERT_NE(apri(), nullptr);
    ASSERT_TRUE(w->cmdesci->isEnabled());
    ASSERT_TRUE(utente::clicca(w->Command1));
    EXPECT_FALSE(w->cmdesci->isEnabled());
    EXPECT_FALSE(w->Check1[0]->isEnabled());
    ASSERT_TRUE(utente::clicca(w->cmdannullastampa));
    EXPECT_TRUE(w->cmdesci->isEnabled());
    EXPECT_TRUE(w->Check1[0]->isEnabled());
}

TEST_F(StampaScomp, LaCasellaDiChiusuraDuranteLaStampaChiudeDopoLaStampaIntera) {
    chiusa_durante_la_stampa([](form_scomp* f) { return utente::chiudi_in_coda(f); });
}

TEST_F(StampaScomp, UnClicOUnTastoDuranteLaStampaNonAgiscono) {
    ASSERT_NE(apri(), nullptr);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    w->Option1[2]->setChecked(true);
    QCheckBox* gruppo = w->Check1[0];  // the pairs, ticked: ten of the bets
    ASSERT_TRUE(gruppo->isChecked());
    const QString dalla = w->txtdalla->text();
    ASSERT_TRUE(utente::clicca_in_coda(w->Option1[0])) << "the option is not where the screen shows it";
    w->txtdalla->setFocus();
    ASSERT_TRUE(utente::premi_in_coda(w, Qt::Key_9, QStringLiteral("9")));
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    EXPECT_TRUE(gruppo->isChecked());
    EXPECT_TRUE(stampato("Sviluppo Scommesse - Totale Scommesse: 26"));
    EXPECT_EQ(documenti(), 1);
    QTest::qWait(20);
    EXPECT_TRUE(gruppo->isChecked());
    EXPECT_EQ(w->txtdalla->text(), dalla);
    EXPECT_TRUE(vm::ui::form_caricata(finestre::form_scomp::id));
}

TEST_F(StampaScomp, PannelloIntervalloEDueDocumenti) {
    ASSERT_NE(apri(), nullptr);
    ASSERT_TRUE(w->Command1->isEnabled());
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(w->pic_stampa->isVisible());
    EXPECT_EQ(w->txtdalla->text(), "1");
    EXPECT_EQ(w->txtalla->text(), "26");
    EXPECT_TRUE(w->Option1[1]->isChecked());

    // End below start: the message, nothing printed, the panel stays.
    w->txtdalla->setText("12abc");
    w->txtalla->setText("3");
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    ASSERT_FALSE(risposte.ricevuti.isEmpty());
    EXPECT_EQ(risposte.ricevuti.back().testo, "L'intervallo specificato per la stampa dello sviluppo non è corretto.");
    EXPECT_EQ(documenti(), 0);
    EXPECT_TRUE(w->pic_stampa->isVisible());

    // "Riepilogo + Sviluppo" of 11..12: the summary, then the development, one document.
    w->txtdalla->setText("11");
    w->txtalla->setText("12");
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    EXPECT_EQ(documenti(), 1);
    EXPECT_TRUE(stampato("SISTEMA SCOMMESSE"));
    EXPECT_TRUE(stampato("Sviluppo Scommesse - Totale Scommesse: 26"));
    EXPECT_TRUE(stampato("Scommessa N. 11   -   Importo € 1"));
    EXPECT_FALSE(stampato("Scommessa N. 13   -   Importo € 1"));
    EXPECT_FALSE(w->pic_stampa->isVisible());
    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_TRUE(w->ProgressBar2->isHidden());
    EXPECT_FALSE(w->cmdstampa->isHidden());
    EXPECT_EQ(w->ProgressBar2->maximum(), 2);  // the bets to print
}

// A number typed into a range box replaces the one the panel proposes, the box entered by a click
// or by Tab ("3" typed into "26" is 3, not 263).
TEST_F(StampaScomp, UnNumeroScrittoSostituisceQuelloProposto) {
    ASSERT_NE(apri(), nullptr);
    ASSERT_TRUE(utente::mostra(vm::ui::shell::principale()));
    ASSERT_TRUE(utente::clicca(w->Command1));
    ASSERT_EQ(w->txtalla->text(), "26");
    const struct {
        QLineEdit* casella;
        std::function<bool()> entra;
        const char* scritto;
    } casi[] = {
        {w->txtalla, [this] { return utente::clicca(w->txtalla); }, "3"},
        {w->txtdalla, [this] { return utente::clicca(w->txtdalla); }, "2"},
        {w->txtalla, [] { return utente::premi(Qt::Key_Tab); }, "5"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.scritto);
        ASSERT_TRUE(c.entra());
        ASSERT_EQ(utente::fuoco(), c.casella);
        ASSERT_TRUE(utente::scrivi(QString::fromLatin1(c.scritto)));
        EXPECT_EQ(c.casella->text(), c.scritto);
    }
}

TEST_F(StampaScomp, ElencoCheStampa) {
    ASSERT_NE(apri(), nullptr);
    // A reduction decides, whatever the filter: its total is the range's end.
    w->imposta_riduzione([](const sv::Sviluppo&, const sv::InVigore&) -> std::optional<sv::Ridotte> {
        return sv::Ridotte{3, {1, 4, 7}};
    });
    vm::filtri::tabelle_and_link().num_and_link[0] = 1;
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->txtalla->text(), "3");
    w->Option1[2]->setChecked(true);
    QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
    EXPECT_TRUE(stampato("Sviluppo Scommesse (Ridotto) - Totale Scommesse: 3"));
    EXPECT_EQ(documenti(), 1);

    // Links through which no bet passed: the filtered list prints, it is empty and that is said.
    w->imposta_riduzione({});
    w->imposta_filtro([](const sv::Sviluppo&, sv::Gruppi) -> std::optional<sv::Filtrate> { return sv::Filtrate{}; });
    const auto messaggi = risposte.ricevuti.size();
    stampa(w, 2);
    EXPECT_EQ(w->txtalla->text(), "0");
    ASSERT_EQ(risposte.ricevuti.size(), messaggi + 1);
    EXPECT_EQ(risposte.ricevuti.back().testo.toStdString(), "Non ci sono scommesse da stampare.");
    EXPECT_EQ(documenti(), 1);
}

TEST_F(StampaScomp, StampanteGuastaSegnalataUnaVolta) {
    ASSERT_NE(apri(), nullptr);
    scopo.recording().failWith = vm::print::PrintError::Refused;
    const auto messaggi = risposte.ricevuti.size();
    stampa(w, 1);
    // The summary fails: one message, no development run after it, the panel and buttons back.
    EXPECT_EQ(risposte.ricevuti.size(), messaggi + 1);
    EXPECT_FALSE(w->pic_stampa->isVisible());
    EXPECT_FALSE(w->cmdstampa->isHidden());
    EXPECT_TRUE(w->ProgressBar2->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    stampa(w, 2);
    EXPECT_EQ(risposte.ricevuti.size(), messaggi + 2);
    EXPECT_FALSE(w->cmdstampa->isHidden());
}

TEST_F(StampaScomp, RiepilogoConLinkStampaIQuadri) {
    ASSERT_NE(apri(), nullptr);
    const QString titolo = "--------------- Quadri And/Link ---------------";
    stampa(w, 0);  // "Riepilogo Scommesse" without Links: one page
    EXPECT_EQ(scopo.recording().pages(), 1);
    EXPECT_FALSE(stampato(titolo));

    // One Link with a panel on matches 1 and 2.
    auto& t = vm::filtri::tabelle_and_link();
    un_link(t);
    for (int m = 1; m <= 20; ++m) t.and_eventi[1][1][m] = m <= 2 ? 3 : 0;
    w->controllo_filtro();
    scopo.recording().clear();
    stampa(w, 0);
    const auto& r = scopo.recording();
    ASSERT_EQ(r.pages(), 2);
    ASSERT_NE(r.findText(titolo), nullptr);
    EXPECT_EQ(r.findText(titolo)->page, 2);
    QStringList nomi;  // the names column of the panels' page, every match in row order
    for (const auto& op : r.of(RecordedOp::Kind::Text))
        if (op.page == 2 && op.text.startsWith("Casa")) nomi << op.text;
    EXPECT_EQ(nomi, (QStringList{"Casa1-Fuori1", "Casa2-Fuori2", "Casa3-Fuori3", "Casa4-Fuori4", "Casa5-Fuori5"}));
}

} // namespace
