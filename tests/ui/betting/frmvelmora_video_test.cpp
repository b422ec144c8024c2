// The football betting window's bet viewer ("Video") on a real search of the sample archives:
// the bet-number box and paging, the lines of a bet, the grey rows, the money of a page, the
// 13-line limit of "Video" and "Tabulato", and the panel fitting the window in both languages.
#include "core/betting/denaro.h"
#include "core/betting/selezioni.h"
#include "support/ui/didascalie.h"
#include "support/ui/finestra_scommesse.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/video_scommessa.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace sc = vm::scommessa;

using vm::ui::PannelloVideo;
using vm::ui::scommessa::frmvelmora;

namespace {

class VideoScommesse : public FinestraScommesseDiProva {
protected:
    frmvelmora* cerca(int serie = 2, const char* lingua = "italiano") { return w = cerca_finestra_scommesse(dir, serie, lingua); }
    void scegli(int ordine, std::initializer_list<int> codici, const QString& quota = "1,10", const QString& codice = "------") {
        sc::Selezioni s(w->tabella_tmp.database());
        for (int c : codici) ASSERT_EQ(s.conferma(ordine, c, quota, codice, ""), sc::EsitoConferma::scritta);
    }
    // The picks made, the panel refreshed and, for several bets, "Integrali".
    void genera() {
        w->popola_griglia_tot(false);
        w->aggiorna_prospetto();
        if (w->Command12->isEnabled()) QTest::mouseClick(w->Command12, Qt::LeftButton);
    }
    void apri_video() {
        ASSERT_TRUE(w->cmdvideo->isEnabled());
        QTest::mouseClick(w->cmdvideo, Qt::LeftButton);
        ASSERT_TRUE(w->pic_video->isVisible());
    }
    QLabel* etichetta(const char* nome) const { return w->pic_video->findChild<QLabel*>(QString::fromLatin1(nome)); }
    QString testo(const char* nome) const { return etichetta(nome)->text(); }
    QLabel* cella(const char* colonna, int riga) const {
        return w->pic_video->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(colonna)).arg(riga));
    }
    static QColor sfondo(const QLabel* l) { return l->palette().color(QPalette::Window); }
    // What the user types in the box, then "Vai" (the box is left for the button).
    void vai(const QString& testo) {
        w->txtvai->setFocus();
        w->txtvai->setText(testo);
        QTest::mouseClick(w->cmdvai, Qt::LeftButton);  // the box is left for the button
    }

};

constexpr const char* colonne[] = {"lblPalinsesto", "lblcod", "lblpartiteA", "lblpartiteB", "lbltipo", "lblevento", "lblquota"};

TEST_F(VideoScommesse, TheBoxHoldsItsNumberAndVaiShowsThatBet) {
    ASSERT_NE(cerca(), nullptr);
    scegli(1, {3, 4, 5}, "2,00");
    scegli(2, {3, 4}, "1,50");
    genera();
    ASSERT_EQ(w->scommesse().size(), 6);
    apri_video();
    EXPECT_EQ(testo("lblnscomm"), "1");
    EXPECT_EQ(w->txtvai->text(), "1");
    EXPECT_EQ(testo("lbltotsc"), "6");
    EXPECT_TRUE(w->Cmdavantivideo->isEnabled());
    EXPECT_FALSE(w->cmdindietrovideo->isEnabled());

    struct Caso {
        const char* testo;
        const char* casella;
        const char* scommessa;
    } casi[] = {{"0", "1", "1"}, {"parola", "1", "1"}, {"-4", "1", "1"}, {"99", "6", "6"},
                {"3.5", "3.5", "4"}, {"2.5", "2.5", "2"}, {"5", "5", "5"}};
    for (const auto& c : casi) {
        vai(QString::fromLatin1(c.testo));
        EXPECT_EQ(w->txtvai->text(), QString::fromLatin1(c.casella)) << c.testo;
        EXPECT_EQ(testo("lblnscomm"), QString::fromLatin1(c.scommessa)) << c.testo;
        EXPECT_EQ(w->pannello_video()->conta(), QString::fromLatin1(c.scommessa).toLongLong()) << c.testo;
    }
    // Bet 6 of 6: "Avanti" off, "Indietro" steps back, again to bet 1 where it turns off.
    vai("6");
    EXPECT_FALSE(w->Cmdavantivideo->isEnabled());
    QTest::mouseClick(w->Cmdavantivideo, Qt::LeftButton);
    EXPECT_EQ(testo("lblnscomm"), "6");
    for (int k = 5; k >= 1; --k) {
        QTest::mouseClick(w->cmdindietrovideo, Qt::LeftButton);
        EXPECT_EQ(testo("lblnscomm"), QString::number(k));
    }
    EXPECT_FALSE(w->cmdindietrovideo->isEnabled());
    EXPECT_EQ(w->cmdindietrovideo->palette().color(QPalette::Button), PannelloVideo::sfondo_pannello());
    EXPECT_EQ(w->Cmdavantivideo->palette().color(QPalette::Button), PannelloVideo::sfondo_pulsante());
}

// A number typed after a click into the bet-number box replaces the one it shows ("4" typed into
// "1" is bet 4, not 14, which is past the last), and Enter shows that bet.
TEST_F(VideoScommesse, ANumberTypedAfterAClickReplacesTheShownBet) {
    ASSERT_NE(cerca(), nullptr);
    scegli(1, {3, 4, 5}, "2,00");
    scegli(2, {3, 4}, "1,50");
    genera();
    ASSERT_EQ(w->scommesse().size(), 6);
    apri_video();
    ASSERT_TRUE(utente::mostra(vm::ui::shell::principale()));
    for (const char* n : {"4", "2"}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(utente::premi(Qt::Key_Tab));  // out of the box, then back into it by a click
        ASSERT_NE(utente::fuoco(), w->txtvai);
        ASSERT_TRUE(utente::clicca(w->txtvai));
        ASSERT_EQ(utente::fuoco(), w->txtvai);
        ASSERT_TRUE(utente::scrivi(QString::fromLatin1(n)));
        ASSERT_TRUE(utente::premi(Qt::Key_Return));
        EXPECT_EQ(w->txtvai->text(), n);
        EXPECT_EQ(testo("lblnscomm"), n);
    }
}

TEST_F(VideoScommesse, FiveMatchesFillFiveRowsInCodeOrderAndGreyTheRestUntilEsci) {
    ASSERT_NE(cerca(), nullptr);
    const QSize prima = w->size();
    scegli(1, {3}, "1,50", "0123");
    scegli(2, {4}, "2,00");  // no match code
    scegli(3, {5}, "3,00", "0045");
    scegli(4, {3}, "1,20", "0200");
    scegli(5, {3}, "1,30", "0100");
    genera();
    apri_video();
    EXPECT_FALSE(w->Picture7->isVisible());
    EXPECT_FALSE(w->Picture1->isVisible());
    const QStringList codici{"...", "0045", "0100", "0123", "0200"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(cella("lblcod", r)->text(), codici[r]) << r;
        EXPECT_EQ(sfondo(cella("lblcod", r)), PannelloVideo::azzurro()) << r;
        EXPECT_EQ(sfondo(cella("lblpartiteA", r)), QColor(Qt::white)) << r;
    }
    // The line without a code is match 2's: its event, odds and teams split at the first "-".
    const auto& m2 = w->integrali()->partita_in_gioco(2);
    EXPECT_EQ(cella("lblpartiteA", 0)->text() + "-" + cella("lblpartiteB", 0)->text(), m2.nome);
    EXPECT_EQ(cella("lblevento", 0)->text(), sc::evento_valore(4));
    EXPECT_EQ(cella("lbltipo", 0)->text(), sc::evento_tipologia(4));
    EXPECT_EQ(cella("lblquota", 0)->text(), "  2,00");
    for (int r = 5; r < 13; ++r)
        for (const char* c : colonne) {
            EXPECT_EQ(cella(c, r)->text(), ". . . . . .") << c << r;
            EXPECT_EQ(sfondo(cella(c, r)), PannelloVideo::grigio()) << c << r;
        }

    QTest::mouseClick(w->Command15, Qt::LeftButton);
    EXPECT_FALSE(w->pic_video->isVisible());
    EXPECT_TRUE(w->Picture7->isVisible());
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->size(), prima);
    for (int r = 0; r < 13; ++r)
        for (const char* c : colonne) {
            EXPECT_TRUE(cella(c, r)->text().isEmpty()) << c << r;
            EXPECT_NE(sfondo(cella(c, r)), PannelloVideo::grigio()) << c << r;
        }
    EXPECT_TRUE(testo("lblvalore").isEmpty());
    EXPECT_TRUE(w->txtvai->text().isEmpty());
}

// Esc, where the focus is in the viewer, closes it as its "Esci" does: the window stays, back at its size.
TEST_F(VideoScommesse, EscClosesTheViewerAndLeavesTheWindow) {
    ASSERT_NE(cerca(), nullptr);
    const QSize prima = w->size();
    scegli(1, {3, 4}, "2,00");
    genera();
    ASSERT_TRUE(utente::mostra(vm::ui::shell::principale()));
    ASSERT_TRUE(utente::clicca(w->cmdvideo));
    ASSERT_TRUE(w->pic_video->isVisible());
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    EXPECT_FALSE(w->pic_video->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->size(), prima);
}

TEST_F(VideoScommesse, MoreThanThirteenSingleEventMatchesTurnVideoAndTabulatoOff) {
    ASSERT_NE(cerca(3), nullptr);
    for (int o = 1; o <= 13; ++o) scegli(o, {3});
    genera();
    EXPECT_TRUE(w->cmdvideo->isEnabled());
    EXPECT_TRUE(w->cmdtabulato->isEnabled());
    scegli(14, {3});
    genera();
    EXPECT_EQ(w->lblpartsel->text(), "14");
    EXPECT_FALSE(w->cmdvideo->isEnabled());
    EXPECT_FALSE(w->cmdtabulato->isEnabled());
    // Picks withdrawn down to 13 turn them on again.
    sc::Selezioni(w->tabella_tmp.database()).togli(14, 3);
    genera();
    EXPECT_TRUE(w->cmdvideo->isEnabled());
}

TEST_F(VideoScommesse, APageShowsTheStakeProductAndWinWithBonus) {
    ASSERT_NE(cerca(), nullptr);
    scegli(1, {3}, "3,00");
    genera();
    w->cmbScomm->setCurrentIndex(1);  // 2,00
    w->cmbScomm_Click();
    w->cmbtassap->setCurrentIndex(5);  // the tax is no part of the win
    w->cmbtassap_Click();
    w->cmbbonus->setCurrentIndex(w->cmbbonus->findText("10,00"));
    w->cmbbonus_Click();
    apri_video();
    EXPECT_EQ(testo("lblnimporto"), "€ 2,00");
    EXPECT_EQ(testo("lblquotatot"), "3,00");
    EXPECT_EQ(testo("lblvalore"), "€ 6,60");
    EXPECT_EQ(testo("lbltotimp"), "€ 2,10");
    EXPECT_FALSE(w->Cmdavantivideo->isEnabled());  // one bet
}

TEST_F(VideoScommesse, AStabilisedSystemShowsEachBetsOwnStakeAndWin) {
    ASSERT_NE(cerca(), nullptr);
    scegli(1, {3}, "3,00");
    scegli(1, {4}, "4,00");
    scegli(1, {5}, "8,00");
    scegli(2, {6}, "2,00");
    genera();
    w->cmbScomm->setCurrentIndex(1);
    w->cmbScomm_Click();
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_TRUE(w->stabilizzata());
    apri_video();
    for (int k = 1; k <= 3; ++k) {
        vai(QString::number(k));
        const double s = w->importi_stabilizzati()[k];
        const float q = w->integrali()->quota_totale(std::size_t(k));
        EXPECT_EQ(testo("lblnimporto"), "€ " + sc::testo_importo(s)) << k;
        EXPECT_EQ(testo("lblvalore"), "€ " + sc::testo_importo(sc::vincita_scommessa(s, q, 0))) << k;
    }
}

// The open viewer inside the window, every caption whole.
class VideoInLingua : public VideoScommesse, public ::testing::WithParamInterface<const char*> {};

TEST_P(VideoInLingua, ThePanelFitsTheWindowWithItsCaptionsWhole) {
    const char* lingua = GetParam();
    ASSERT_NE(cerca(2, lingua), nullptr);
    scegli(1, {3, 4}, "2,00", "0012");
    genera();
    apri_video();
    EXPECT_TRUE(w->rect().contains(w->pic_video->geometry()));
    EXPECT_EQ(controlli_tagliati(w->pic_video).join(' ').toStdString(), "");
    if (qEnvironmentVariableIsSet("VM_GRAB")) w->grab().save(QStringLiteral("/tmp/video_%1.png").arg(lingua));
    // The summary and generation panel under it: "Totale da Pagare" clear of its amount,
    // "Genera Scommesse" whole.
    w->lbltotoalescomm[0]->setText("8.178,00");
    EXPECT_EQ(controlli_tagliati(w->Picture7).join(' ').toStdString(), "");
    // The bottom row, "Salva Scommessa" (1380 twips) among it, whole when it shows.
    EXPECT_EQ(controlli_tagliati(w->Command9->parentWidget()).join(' ').toStdString(), "");
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    if (!cartella.isEmpty()) {
        w->grab().save(QStringLiteral("%1/frmvelmora_%2.png").arg(cartella, lingua));
        w->Command9->parentWidget()->grab().save(QStringLiteral("%1/frmvelmora_fondo_%2.png").arg(cartella, lingua));
    }
}

INSTANTIATE_TEST_SUITE_P(Lingue, VideoInLingua, ::testing::Values("italiano", "inglese"));

} // namespace
