// The AND/LINK editor in each of its windows (football development and betting, grand prix),
// driven as the user drives it, over a small host: Link buttons, rows and cells, storing and
// stepping, the T-Link and range dialog, the ways out.
#include "core/filters/editore.h"
#include "core/translation/traduci.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "ui/common/registry.h"
#include "ui/filters/and_link2_tot.h"
#include "ui/filters/form_ANDLINK.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace fl = vm::filtri;
using vm::ui::filtri::form_ANDLINK;
using vm::ui::filtri::VarianteEditore;

namespace {

bool grand_prix(const VarianteEditore* v) { return v == &vm::ui::filtri::variante_gp; }

// A host of `n` rows with the events `eventi` (code and Italian text), shown in the interface
// language; `sviluppo`: a development window.
class OspiteProva : public vm::ui::filtri::OspiteAndLink {
public:
    int n = 6;
    bool sviluppo = false;
    QString prima_casa;  // the first row's home name when given
    std::vector<std::pair<int, QString>> eventi{{3, fl::testo_evento(3)}, {16, fl::testo_evento(16)}};
    QWidget finestra;
    int applicato = 0;
    int uscito = -1;
    int partite_and_link() const override { return n; }
    std::vector<vm::ui::filtri::RigaAndLink> righe_and_link() const override {
        std::vector<vm::ui::filtri::RigaAndLink> r;
        for (int m = 1; m <= n; ++m) {
            r.push_back({m == 1 && !prima_casa.isEmpty() ? prima_casa : QStringLiteral("Casa%1").arg(m), QStringLiteral("Fuori%1").arg(m), {}});
            for (const auto& [codice, testo] : eventi) r.back().eventi.push_back({vm::lingua::traduci(testo), codice});
        }
        return r;
    }
    QWidget* finestra_and_link() override { return &finestra; }
    void applica_and_link() override { ++applicato; }
    void esci_and_link(int link) override { uscito = link; }
    bool sviluppo_and_link() const override { return sviluppo; }
};

// The grand-prix events in code order.
const std::vector<std::pair<int, QString>> eventi_gp{
    {4, "Classificato"}, {5, "Non Classificato"}, {6, "Vincente GP"}, {7, "Pole Position"}};

class EditoreAndLink : public ProgrammaDiProva, public ::testing::WithParamInterface<const VarianteEditore*> {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        fl::azzera_filtri();
        // The grand-prix editor's rows offer two grand-prix events.
        if (grand_prix(GetParam())) ospite.eventi = {eventi_gp[2], eventi_gp[3]};
        c1 = ospite.eventi[0].first;
        c2 = ospite.eventi[1].first;
        ospite.finestra.show();
    }
    void TearDown() override {
        vm::ui::Registry::instance().unload(GetParam()->dialogo);
        vm::ui::Registry::instance().unload(GetParam()->id);
        fl::azzera_filtri();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    form_ANDLINK* apri() { return e = form_ANDLINK::apri(*GetParam(), ospite); }
    static fl::TabelleAndLink& T() { return fl::tabelle_and_link(); }
    static unsigned colore(const QWidget* w) { return form_ANDLINK::colore(w); }
    // Puts match row m in the panel (its first event) as the user does.
    void scegli(int m) {
        if (QCheckBox* c = e->ChTipo[size_t(m - 1)]) {
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        } else {
            QComboBox* l = e->cmbtipo[size_t(m - 1)];
            l->setCurrentIndex(0);
            l->setFocus();
            QTest::keyClick(l, Qt::Key_Down);  // from the no-event item to the first event
        }
    }
    void premi(QLabel* cella, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(cella, b); }
    // A stored panel as "Conferma" stores it.
    void pannello(int L, int A, std::initializer_list<int> righe, int conteggio) const {
        fl::BozzaPannello b;
        for (int m : righe) b.codici[m] = std::int16_t(c1);
        fl::adegua_celle(b, int(righe.size()), fl::righe_scommessa);
        b.ammessi[conteggio] = fl::StatoCella::gialla;
        fl::conferma(T(), L, A, b, fl::righe_scommessa, 13);
        fl::ricalcola_link(T(), L);
        fl::conta_link(T());
    }
    QString ultima_domanda() const { return risposte.ricevuti.isEmpty() ? QString() : risposte.ricevuti.back().testo; }

    OspiteProva ospite;
    form_ANDLINK* e = nullptr;
    int c1 = 0, c2 = 0;  // the codes of the rows' first and second events
};

} // namespace

TEST_P(EditoreAndLink, WithNoLinkOnlyTheFirstLinkButtonIsOpenAndGreen) {
    ASSERT_NE(apri(), nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(ospite.finestra.isVisible());
    EXPECT_TRUE(e->cmd_link[0]->isEnabled());
    EXPECT_EQ(colore(e->cmd_link[0]), 0xFF00u);
    for (int k = 1; k < 20; ++k) EXPECT_FALSE(e->cmd_link[k]->isEnabled()) << k;
    EXPECT_EQ(e->lblnlink->text(), "da  0  a  0");
    EXPECT_EQ(e->Label2->text(), "0");
    EXPECT_FALSE(e->Command1->isEnabled());
    EXPECT_EQ(e->cmd_link[0]->text(), GetParam()->elenchi ? QString("1") : QString("Link n. 1"));
    // Rows beyond the host's matches are closed.
    EXPECT_EQ(e->lblpartite[2 * 6]->text(), ". . . . . .");
    EXPECT_EQ(e->lblpartite[0]->text(), "Casa1");
}

// A name longer than its cell stays on one line, cut to its first letters; the whole name is the
// cell's tip.
TEST_P(EditoreAndLink, ALongNameShowsItsFirstLettersOnOneLine) {
    ospite.prima_casa = QStringLiteral("Fc Internazionale Milano");
    ASSERT_NE(apri(), nullptr);
    const QLabel* l = e->lblpartite[0];
    EXPECT_FALSE(l->wordWrap());
    EXPECT_TRUE(l->text().startsWith(QStringLiteral("Fc Intern")) && l->text().endsWith(u'.')) << l->text().toStdString();
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width());
    EXPECT_EQ(l->toolTip(), ospite.prima_casa);
    EXPECT_EQ(e->lblpartite[1]->text(), "Fuori1");
    EXPECT_EQ(e->lblpartite[1]->toolTip(), "");
}

TEST_P(EditoreAndLink, ChosenMatchesFreeTheirCellsAndConfermaStoresThePanel) {
    ASSERT_NE(apri(), nullptr);
    for (int m : {1, 2, 3}) scegli(m);
    EXPECT_EQ(e->partite_quadro, 3);
    for (int c = 0; c <= 3; ++c) EXPECT_EQ(colore(e->lblammessi[c]), 0xFFFFFFu) << c;
    EXPECT_EQ(colore(e->lblammessi[4]), 0x808080u);
    EXPECT_EQ(e->lblammessi[4]->text(), "...");
    // A grey cell ignores presses; a free one takes the first mark.
    premi(e->lblammessi[5]);
    EXPECT_EQ(colore(e->lblammessi[5]), 0x808080u);
    EXPECT_FALSE(e->cmdandlik[2]->isEnabled());
    premi(e->lblammessi[2]);
    EXPECT_EQ(colore(e->lblammessi[2]), 0xFFFFu);
    EXPECT_TRUE(e->cmdandlik[2]->isEnabled());
    // "Conferma" blinks while it waits: red and button face in turn.
    e->Timerled_Timer();
    const unsigned prima = colore(e->cmdandlik[2]);
    e->Timerled_Timer();
    EXPECT_NE(colore(e->cmdandlik[2]), prima);
    EXPECT_TRUE(prima == 0xFFu || colore(e->cmdandlik[2]) == 0xFFu);

    QTest::mouseClick(e->cmdandlik[2], Qt::LeftButton);
    EXPECT_EQ(T().and_ammessi[1][1][2], 2);
    EXPECT_EQ(T().and_usa_ammessi[1][1], -1);
    EXPECT_EQ(T().and_partite[1][1], 3);
    EXPECT_EQ(T().and_eventi[1][1][1], c1);  // the row's event code, whatever its caption
    EXPECT_EQ(T().num_and_link[0], 1);
    EXPECT_EQ(e->Framepiumeno->text(), "And  2");
    EXPECT_EQ(e->lblnlink->text(), "da  1  a  1");
    EXPECT_TRUE(e->Command1->isEnabled());
    EXPECT_EQ(e->partite_quadro, 0);  // the next panel starts empty
    EXPECT_TRUE(e->cmdandlik[4]->isEnabled());
}

TEST_P(EditoreAndLink, AStoredPanelIsShownWithItsMarks) {
    T().and_eventi[1][1][2] = std::int16_t(c1);
    T().and_eventi[1][1][5] = std::int16_t(c2);
    T().and_partite[1][1] = 2;
    T().and_ammessi[1][1][1] = 1;
    T().and_ammessi[1][1][2] = 30;
    T().and_usa_ammessi[1][1] = -1;
    T().num_and_link[1] = 1;
    T().num_and_link[0] = 1;
    ASSERT_NE(apri(), nullptr);
    EXPECT_EQ(e->partite_quadro, 2);
    EXPECT_EQ(colore(e->lblammessi[0]), 0xFFFFFFu);
    EXPECT_EQ(colore(e->lblammessi[1]), 0xFFFFu);
    EXPECT_EQ(colore(e->lblammessi[2]), 0xFFFF00u);
    EXPECT_EQ(colore(e->lblammessi[3]), 0x808080u);
    if (GetParam()->elenchi) {
        EXPECT_EQ(e->cmbtipo[1]->currentIndex(), 1);
        EXPECT_EQ(e->cmbtipo[4]->currentIndex(), 2);
        EXPECT_EQ(e->cmbtipo[0]->currentIndex(), 0);
    } else {
        EXPECT_TRUE(e->ChTipo[1]->isChecked());
        EXPECT_TRUE(e->ChTipo[4]->isChecked());
        EXPECT_FALSE(e->ChTipo[0]->isChecked());
    }
    // A step forward and back: the panel title, and a cyan mark pressed turns yellow.
    QTest::mouseClick(e->cmdandlik[3], Qt::LeftButton);
    EXPECT_EQ(e->Framepiumeno->text(), "And  2");
    for (int i = 0; i < 60; ++i) e->andpiu();
    EXPECT_EQ(e->Framepiumeno->text(), "And  50");
    EXPECT_EQ(T().and_aperti[1], 50);
    for (int i = 0; i < 49; ++i) e->andmeno();
    EXPECT_EQ(e->Framepiumeno->text(), "And  1");
    premi(e->lblammessi[2]);
    EXPECT_EQ(colore(e->lblammessi[2]), 0xFFFFu);
    // "Annulla" shows the stored panel again.
    QTest::mouseClick(e->cmdandlik[0], Qt::LeftButton);
    EXPECT_EQ(colore(e->lblammessi[2]), 0xFFFF00u);
}

TEST_P(EditoreAndLink, TheTLinkFaceStoresTheAdmittedTotals) {
    for (int L = 1; L <= 3; ++L) pannello(L, 1, {L}, 1);
    ASSERT_NE(apri(), nullptr);
    QTest::mouseClick(e->cmdandlik[1], Qt::LeftButton);
    auto* d = e->dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isWindow());
    EXPECT_TRUE(d->Frame2->isVisible());
    EXPECT_FALSE(d->Command1->isEnabled());
    QTest::mouseClick(d->lbltotrec[5], Qt::LeftButton);  // grey: above the number of Links
    QTest::mouseClick(d->lbltotrec[1], Qt::RightButton);  // only the left button toggles
    EXPECT_FALSE(d->Command1->isEnabled());
    QTest::mouseClick(d->lbltotrec[0], Qt::LeftButton);
    QTest::mouseClick(d->lbltotrec[2], Qt::LeftButton);
    EXPECT_TRUE(d->Command1->isEnabled());
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    const std::array<int, 5> attesi{0, 100, 2, 100, 100};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(T().and_partite[0][k], attesi[size_t(k)]) << k;
    EXPECT_EQ(T().and_partite[0][20], 100);
    EXPECT_FALSE(vm::ui::form_caricata(GetParam()->dialogo));
    EXPECT_EQ(form_ANDLINK::colore(e->lbltlink[2]), 0xC0FFC0u);
    EXPECT_EQ(form_ANDLINK::colore(e->lbltlink[1]), 0xE0E0E0u);
}

TEST_P(EditoreAndLink, TheRangeOpensAtThePanelsOfTheLinkAndKeepsDaBelowA) {
    for (int A = 1; A <= 4; ++A) pannello(1, A, {A}, 1);
    T().link_da_a[1] = {1, 3};
    ASSERT_NE(apri(), nullptr);
    QTest::mouseClick(e->cmdframelink_ok, Qt::LeftButton);
    auto* d = e->dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Frame1->isVisible());
    EXPECT_EQ(d->UpDown1->value(), 4);
    EXPECT_EQ(d->UpDown2->value(), 4);
    EXPECT_EQ(d->UpDown2->maximum(), 4);
    d->UpDown2->setFocus();
    for (int i = 0; i < 2; ++i) QTest::keyClick(d->UpDown2, Qt::Key_Down);
    EXPECT_EQ(d->UpDown2->value(), 2);
    EXPECT_EQ(d->UpDown1->value(), 2);
    QTest::mouseClick(d->cmdframelink_ok, Qt::LeftButton);
    EXPECT_EQ(T().link_da_a[1][0], 2);
    EXPECT_EQ(T().link_da_a[1][1], 2);
    EXPECT_EQ(e->lblnlink->text(), "da  2  a  2");
    EXPECT_EQ(colore(e->cmd_link[0]), 0xC0FFFFu);
    EXPECT_EQ(colore(e->cmd_link[1]), 0xFF00u);
    EXPECT_TRUE(e->cmd_link[1]->isEnabled());
    EXPECT_FALSE(e->cmd_link[2]->isEnabled());
}

TEST_P(EditoreAndLink, EsciAsksOnlyWhenLinksExistOrAPanelIsPending) {
    // No Link: out at once, the host back.
    ASSERT_NE(apri(), nullptr);
    QTest::mouseClick(e->cmdandlik[8], Qt::LeftButton);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_FALSE(vm::ui::form_caricata(GetParam()->id));
    EXPECT_TRUE(ospite.finestra.isVisible());
    EXPECT_EQ(ospite.uscito, 0);

    // A Link: the question; No keeps the editor.
    pannello(1, 1, {1}, 1);
    ASSERT_NE(apri(), nullptr);
    risposte.risposta = QMessageBox::No;
    QTest::mouseClick(e->cmdandlik[8], Qt::LeftButton);
    EXPECT_EQ(ultima_domanda(), "Uscire senza applicare il filtro?");
    EXPECT_TRUE(vm::ui::form_caricata(GetParam()->id));

    EXPECT_EQ(risposte.ricevuti.last().predefinito, QMessageBox::No);  // Enter keeps the editor

    // A panel marked and not stored is asked about before anything else.
    scegli(2);
    premi(e->lblammessi[1]);
    risposte.ricevuti.clear();
    QTest::mouseClick(e->cmdandlik[8], Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti.last().predefinito, QMessageBox::No);
    EXPECT_TRUE(vm::ui::form_caricata(GetParam()->id));
    risposte.risposta = QMessageBox::Yes;
    QTest::mouseClick(e->cmdandlik[8], Qt::LeftButton);
    EXPECT_FALSE(vm::ui::form_caricata(GetParam()->id));
    EXPECT_EQ(ospite.uscito, 1);
    EXPECT_EQ(T().and_partite[1][2], 0);  // the pending panel was not stored
}

// Esc, pressed where the focus is: in the editor it is "Esci" (with its questions), in the dialog
// the "Annulla" of the face shown, which leaves the editor open and the tables as they were.
TEST_P(EditoreAndLink, EscLeavesTheEditorAsEsciAndTheDialogAsItsAnnulla) {
    ASSERT_NE(apri(), nullptr);
    ASSERT_TRUE(utente::mostra(e));
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_FALSE(vm::ui::form_caricata(GetParam()->id));
    EXPECT_EQ(ospite.uscito, 0);

    for (int A = 1; A <= 2; ++A) pannello(1, A, {A}, 1);
    const auto tlink = T().and_partite[0];
    const auto intervallo = T().link_da_a[1];
    ASSERT_NE(apri(), nullptr);
    for (QPushButton* apre : {e->cmdandlik[1], e->cmdframelink_ok}) {
        SCOPED_TRACE(apre->objectName().toStdString());
        ASSERT_TRUE(utente::mostra(e));
        ASSERT_TRUE(utente::clicca(apre));
        auto* d = e->dialogo();
        ASSERT_NE(d, nullptr);
        // The dialog takes the focus as it opens: Esc is its own, not the editor's behind it.
        EXPECT_TRUE(utente::attendi([d] { return d->isActiveWindow() && d->isAncestorOf(QApplication::focusWidget()); },
                                    QStringLiteral("the dialog to take the focus")));
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        EXPECT_FALSE(vm::ui::form_caricata(GetParam()->dialogo));
        EXPECT_TRUE(vm::ui::form_caricata(GetParam()->id));
        EXPECT_EQ(T().link_da_a[1], intervallo);
        EXPECT_EQ(T().and_partite[0], tlink);
    }
    EXPECT_TRUE(risposte.ricevuti.isEmpty());

    // With a Link, Esc asks as "Esci" does; No keeps the editor.
    risposte.risposta = QMessageBox::No;
    ASSERT_TRUE(utente::mostra(e));
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    EXPECT_EQ(ultima_domanda(), "Uscire senza applicare il filtro?");
    EXPECT_TRUE(vm::ui::form_caricata(GetParam()->id));
}

// Matches ticked in a panel of a new Link, with no count of "Ammessi" chosen yet ("Conferma" still
// off): Esc asks before the ticks are lost, No as its default, and No keeps them; with the
// ticks taken off again it leaves without asking.
TEST_P(EditoreAndLink, EscAsksBeforeLosingMatchesTickedInAPanel) {
    ASSERT_NE(apri(), nullptr);
    ASSERT_TRUE(utente::mostra(e));
    scegli(1);
    scegli(3);
    ASSERT_FALSE(e->cmdandlik[2]->isEnabled());
    risposte.risposta = QMessageBox::No;
    ASSERT_TRUE(utente::mostra(e));
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(ultima_domanda(), "Il pannello AND in linea è stato modificato e non confermato: le modifiche andranno perse. Continuare?");
    EXPECT_EQ(risposte.ricevuti.last().predefinito, QMessageBox::No);
    ASSERT_TRUE(vm::ui::form_caricata(GetParam()->id));
    EXPECT_EQ(e->bozza().codici[1], c1);
    EXPECT_EQ(e->bozza().codici[3], c1);
    for (int m : {1, 3}) {  // out of the panel again, as the user takes them out
        if (QCheckBox* c = e->ChTipo[size_t(m - 1)]) {
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        } else {
            e->cmbtipo[size_t(m - 1)]->setFocus();
            QTest::keyClick(e->cmbtipo[size_t(m - 1)], Qt::Key_Up);
        }
    }
    ASSERT_EQ(e->bozza().codici[1], 0);
    ASSERT_EQ(e->bozza().codici[3], 0);
    ASSERT_TRUE(utente::mostra(e));
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    EXPECT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_FALSE(vm::ui::form_caricata(GetParam()->id));
}

TEST_P(EditoreAndLink, ApplicaFiltroCompletesTheTLinkAndHandsOver) {
    for (int L = 1; L <= 3; ++L) pannello(L, 1, {L}, 1);
    ASSERT_NE(apri(), nullptr);
    EXPECT_TRUE(e->Command1->isEnabled());
    QTest::mouseClick(e->Command1, Qt::LeftButton);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());  // "Esci"'s question is not asked on this path
    EXPECT_EQ(T().and_partite[0][3], 3);
    EXPECT_EQ(ospite.applicato, 1);
    EXPECT_EQ(ospite.uscito, -1);
    EXPECT_FALSE(vm::ui::form_caricata(GetParam()->id));
    EXPECT_TRUE(ospite.finestra.isVisible());
}

TEST_P(EditoreAndLink, DeletingLinksAndPanelsRepaintsTheLinkButtons) {
    for (int L = 1; L <= 3; ++L) pannello(L, 1, {L}, 1);
    ASSERT_NE(apri(), nullptr);
    QTest::mouseClick(e->cmd_link[1], Qt::LeftButton);
    QTest::mouseClick(e->cmdandlik[6], Qt::LeftButton);  // answered Yes
    EXPECT_EQ(T().num_and_link[0], 2);
    EXPECT_EQ(T().and_eventi[2][1][3], c1);  // Link 3 moved down
    EXPECT_EQ(e->Label2->text(), "2");
    EXPECT_EQ(colore(e->cmd_link[2]), 0xFF00u);
    EXPECT_FALSE(e->cmd_link[3]->isEnabled());
    // "Elimina And" on a Link's only panel removes the Link.
    QTest::mouseClick(e->cmd_link[0], Qt::LeftButton);
    ASSERT_TRUE(e->cmdandlik[7]->isEnabled());
    QTest::mouseClick(e->cmdandlik[7], Qt::LeftButton);
    EXPECT_EQ(T().num_and_link[0], 1);
    EXPECT_EQ(colore(e->cmd_link[1]), 0xFF00u);
}

TEST_P(EditoreAndLink, AHostWithMoreMatchesThanRowsIsRefused) {
    ospite.n = GetParam()->righe + 1;
    EXPECT_EQ(apri(), nullptr);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(risposte.ricevuti.back().testo.contains("And/Link"));
    EXPECT_FALSE(vm::ui::form_caricata(GetParam()->id));
    EXPECT_TRUE(ospite.finestra.isVisible());
}

// Both windows and the dialog in each language: every caption translated (VM_GRAB=1 keeps
// pictures in /tmp).
TEST_P(EditoreAndLink, ShowsItsCaptionsInEachLanguage) {
    for (const char* lingua : {"italiano", "inglese"}) {
        ASSERT_NE(entra_nel_programma(dir, lingua), nullptr);
        pannello(1, 1, {1, 2}, 1);
        ASSERT_NE(apri(), nullptr);
        const bool inglese = QByteArray(lingua) == "inglese";
        EXPECT_EQ(e->Command1->text(), inglese ? "Apply Filter" : "Applica Filtro");
        EXPECT_EQ(e->lblnlink->text(), inglese ? "from  1  to  1" : "da  1  a  1");
        QTest::mouseClick(e->cmdandlik[1], Qt::LeftButton);
        ASSERT_NE(e->dialogo(), nullptr);
        EXPECT_EQ(e->dialogo()->Command1->text(), inglese ? "Confirm" : "Conferma");
        if (qEnvironmentVariableIsSet("VM_GRAB")) {
            const QString nome = GetParam()->id.testo();
            e->grab().save(QStringLiteral("/tmp/%1_%2.png").arg(nome, lingua));
            e->dialogo()->grab().save(QStringLiteral("/tmp/%1_tot_%2.png").arg(nome, lingua));
            QTest::mouseClick(e->dialogo()->cmdandlik[1], Qt::LeftButton);
            QTest::mouseClick(e->cmdframelink_ok, Qt::LeftButton);
            e->dialogo()->grab().save(QStringLiteral("/tmp/%1_range_%2.png").arg(nome, lingua));
        }
        vm::ui::Registry::instance().unload(GetParam()->id);
        vm::ui::Registry::instance().unload(vm::ui::shell::finestre::MDIForm1::id);
        smaltisci();
        fl::azzera_filtri();
    }
}

// "Elimina Link" on the last of 20 Links frees Link 20 (rows 0, counts 500, no use flags); on the
// only Link it resets the whole filter.
TEST_P(EditoreAndLink, EliminaLinkFreesLinkTwentyAndTheLastLinkResetsTheFilter) {
    for (int L = 1; L <= 20; ++L) pannello(L, 1, {L % 6 + 1}, 1);
    ASSERT_EQ(T().num_and_link[0], 20);
    ASSERT_NE(apri(), nullptr);
    QTest::mouseClick(e->cmd_link[19], Qt::LeftButton);
    QTest::mouseClick(e->cmdandlik[6], Qt::LeftButton);  // answered Yes
    EXPECT_EQ(T().num_and_link[0], 19);
    EXPECT_EQ(T().num_and_link[20], 0);
    EXPECT_EQ(T().and_partite[20][1], 0);
    EXPECT_EQ(T().and_usa_ammessi[20][1], 0);
    for (int m = 1; m <= 13; ++m) EXPECT_EQ(T().and_eventi[20][1][m], 0) << m;
    EXPECT_EQ(T().and_ammessi[20][1][1], 500);
    EXPECT_EQ(colore(e->cmd_link[19]), 0xFF00u);
    EXPECT_EQ(e->Label2->text(), "19");

    // Down to one Link, then "Elimina Link" on it: everything back to the reset state.
    for (int L = 19; L >= 2; --L) fl::cancella_tutto(T(), L, GetParam()->righe);
    T().and_partite[0][1] = 1;
    QTest::mouseClick(e->cmd_link[0], Qt::LeftButton);
    QTest::mouseClick(e->cmdandlik[6], Qt::LeftButton);
    EXPECT_EQ(T().num_and_link[0], 0);
    EXPECT_EQ(T().and_partite[0][1], 100);
    EXPECT_EQ(T().and_eventi[1][1][1], 500);
    EXPECT_EQ(e->Label2->text(), "0");
    EXPECT_FALSE(e->Command1->isEnabled());
    EXPECT_EQ(colore(e->cmd_link[0]), 0xFF00u);
    EXPECT_FALSE(e->cmd_link[1]->isEnabled());
}

// A stored code that the row does not offer (the host's events changed since) shows the row out
// of the panel; the rest of the panel is drawn.
TEST_P(EditoreAndLink, AStoredCodeTheRowDoesNotOfferLeavesTheRowOut) {
    T().and_eventi[1][1][1] = 999;
    T().and_eventi[1][1][2] = std::int16_t(c2);
    T().and_partite[1][1] = 2;
    T().and_ammessi[1][1][1] = 1;
    T().and_usa_ammessi[1][1] = -1;
    T().num_and_link[1] = T().num_and_link[0] = 1;
    ASSERT_NE(apri(), nullptr);
    EXPECT_EQ(colore(e->lblammessi[1]), 0xFFFFu);
    if (!GetParam()->elenchi) return;  // a check box row has one event: any stored code ticks it
    EXPECT_EQ(e->partite_quadro, 1);
    EXPECT_EQ(e->cmbtipo[0]->currentIndex(), 0);
    EXPECT_EQ(e->cmbtipo[1]->currentIndex(), 2);
    EXPECT_EQ(colore(e->lblammessi[2]), 0x808080u);
}

INSTANTIATE_TEST_SUITE_P(Varianti, EditoreAndLink,
                         ::testing::Values(&vm::ui::filtri::variante_sviluppo, &vm::ui::filtri::variante_scommessa,
                                           &vm::ui::filtri::variante_gp),
                         [](const auto& variante) { return std::string(variante.param->id.nome); });

namespace {

// The grand-prix editor alone: its host is a betting or a development window.
class EditoreGp : public EditoreAndLink {
protected:
    // Row m set to the event of `codice` as the user does: from the no-event item, one step down
    // per item.
    void scegli_evento(int m, int codice) {
        QComboBox* l = e->cmbtipo[size_t(m - 1)];
        l->setCurrentIndex(0);
        l->setFocus();
        const int passi = l->findData(codice);
        ASSERT_GT(passi, 0);
        for (int i = 0; i < passi; ++i) QTest::keyClick(l, Qt::Key_Down);
    }
};

} // namespace

// Each driver row offers the four events; rows 3 and 6 set to "Vincente GP" and "Pole Position"
// store codes 6 and 7 whatever the interface language.
TEST_P(EditoreGp, EventRowsStoreTheirGrandPrixCodesInEachLanguage) {
    ospite.eventi = eventi_gp;
    for (const char* lingua : {"italiano", "inglese"}) {
        ASSERT_NE(entra_nel_programma(dir, lingua), nullptr);
        const bool inglese = QByteArray(lingua) == "inglese";
        ASSERT_NE(apri(), nullptr);
        ASSERT_EQ(e->cmbtipo[2]->count(), 5);
        EXPECT_EQ(e->cmbtipo[2]->itemText(0), " - - - - - - - - - - ");
        EXPECT_EQ(e->cmbtipo[2]->itemText(3), inglese ? "GP Winner" : "Vincente GP");
        scegli_evento(3, 6);
        scegli_evento(6, 7);
        EXPECT_EQ(e->cmbtipo[2]->currentText(), inglese ? "GP Winner" : "Vincente GP");
        EXPECT_EQ(e->partite_quadro, 2);
        QTest::mouseClick(e->lblammessi[2], Qt::LeftButton);
        QTest::mouseClick(e->cmdandlik[2], Qt::LeftButton);
        EXPECT_EQ(T().and_partite[1][1], 2) << lingua;
        for (int r = 1; r <= 13; ++r) EXPECT_EQ(T().and_eventi[1][1][r], r == 3 ? 6 : r == 6 ? 7 : 0) << lingua << r;
        // Drawn back from the tables: the same items chosen.
        QTest::mouseClick(e->cmdandlik[4], Qt::LeftButton);
        EXPECT_EQ(e->cmbtipo[2]->currentData().toInt(), 6);
        EXPECT_EQ(e->cmbtipo[5]->currentData().toInt(), 7);
        EXPECT_EQ(e->cmbtipo[0]->currentIndex(), 0);
        vm::ui::Registry::instance().unload(GetParam()->id);
        vm::ui::Registry::instance().unload(vm::ui::shell::finestre::MDIForm1::id);
        smaltisci();
        fl::azzera_filtri();
    }
}

// The double click on "Tipologia ed Evento" puts every open row in with its first event, or takes
// it out, for a development host only; such a host finds "Applicazione" on the apply button and
// gets the filter.
TEST_P(EditoreGp, ADevelopmentHostTogglesTheRowsAndIsAppliedTo) {
    ASSERT_NE(apri(), nullptr);
    EXPECT_EQ(e->Command1->text(), "Applica Filtro");
    QTest::mouseDClick(e->nmnm_0, Qt::LeftButton);
    EXPECT_EQ(e->partite_quadro, 0);  // a betting host: nothing
    vm::ui::Registry::instance().unload(GetParam()->id);

    ospite.sviluppo = true;
    ospite.n = 4;
    ASSERT_NE(apri(), nullptr);
    EXPECT_EQ(e->Command1->text(), "Applicazione");
    scegli(2);  // row 2 in: it goes out, the others come in
    QTest::mouseDClick(e->nmnm_0, Qt::LeftButton);
    EXPECT_EQ(e->partite_quadro, 3);
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(e->cmbtipo[size_t(m - 1)]->currentIndex(), m == 2 ? 0 : 1) << m;
    EXPECT_FALSE(e->cmbtipo[4]->isEnabled());  // closed rows stay out
    EXPECT_LE(e->cmbtipo[4]->currentIndex(), 0);
    QTest::mouseClick(e->lblammessi[3], Qt::LeftButton);
    QTest::mouseClick(e->cmdandlik[2], Qt::LeftButton);
    EXPECT_EQ(T().and_partite[1][1], 3);
    EXPECT_EQ(T().and_eventi[1][1][1], c1);
    ASSERT_TRUE(e->Command1->isEnabled());
    QTest::mouseClick(e->Command1, Qt::LeftButton);
    EXPECT_EQ(ospite.applicato, 1);
    EXPECT_EQ(T().and_partite[0][1], 1);
    EXPECT_FALSE(vm::ui::form_caricata(GetParam()->id));
    EXPECT_TRUE(ospite.finestra.isVisible());
}

// The grand-prix captions in each language, the editor and its dialog (VM_GRAB=1 keeps pictures
// in /tmp).
TEST_P(EditoreGp, ShowsTheGrandPrixCaptions) {
    ospite.eventi = eventi_gp;
    ospite.sviluppo = true;
    for (const char* lingua : {"italiano", "inglese"}) {
        ASSERT_NE(entra_nel_programma(dir, lingua), nullptr);
        const bool inglese = QByteArray(lingua) == "inglese";
        pannello(1, 1, {1, 2}, 1);
        ASSERT_NE(apri(), nullptr);
        EXPECT_EQ(e->windowTitle().trimmed(), "Velmora Pallanor - And / Link");
        ASSERT_NE(e->n_66, nullptr);
        EXPECT_EQ(e->n_66->text().trimmed(), inglese ? "Drivers" : "Piloti");
        EXPECT_EQ(e->n[0]->text(), inglese ? "Teams" : "Scuderie");
        EXPECT_EQ(e->cmdandlik[7]->text(), inglese ? "Delete" : "Elimina");
        EXPECT_EQ(e->Label1[0]->text().simplified(), inglese ? "Total Active Links" : "Totale Link attivi");
        EXPECT_EQ(e->Command1->text(), inglese ? "Apply" : "Applicazione");
        EXPECT_EQ(e->lblpartite[0]->text(), "Casa1");
        // "Piloti " toggles like the row numbers.
        const unsigned prima = colore(e->n_66);
        QTest::mouseClick(e->n_66, Qt::LeftButton);
        EXPECT_NE(colore(e->n_66), prima);
        EXPECT_EQ(colore(e->n[0]), prima);
        QTest::mouseClick(e->cmdandlik[1], Qt::LeftButton);
        ASSERT_NE(e->dialogo(), nullptr);
        EXPECT_EQ(e->dialogo()->windowTitle(), "And/Link");
        EXPECT_TRUE(vm::ui::form_caricata(vm::ui::shell::finestre::Form_f1i::id));
        if (qEnvironmentVariableIsSet("VM_GRAB")) {
            e->grab().save(QStringLiteral("/tmp/Form_f1h_%1.png").arg(lingua));
            e->dialogo()->grab().save(QStringLiteral("/tmp/Form_f1i_%1.png").arg(lingua));
        }
        vm::ui::Registry::instance().unload(GetParam()->dialogo);
        vm::ui::Registry::instance().unload(GetParam()->id);
        vm::ui::Registry::instance().unload(vm::ui::shell::finestre::MDIForm1::id);
        smaltisci();
        fl::azzera_filtri();
    }
}

INSTANTIATE_TEST_SUITE_P(GranPremio, EditoreGp, ::testing::Values(&vm::ui::filtri::variante_gp),
                         [](const auto& variante) { return std::string(variante.param->id.nome); });
