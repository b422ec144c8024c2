#include "core/analysis/archivi_prova.h"
#include "core/analysis/elenco_coppe.h"
#include "core/archives/championship/elenco.h"
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "support/ui/finestra_sostituta.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/analysis/MostraClassifica.h"
#include "ui/archives/championship/frmcampionati.h"
#include "ui/archives/cups/Form_coppa.h"
#include "ui/shell/frmCasaFuoricasa.h"
#include "core/analysis/nomi.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace finestre = vm::ui::shell::finestre;

using vm::ui::Registry;
using vm::ui::analisi::Form_scelta_camp;
using vm::analisi::SceltaAnalisi;

// The football betting window as the chooser sees it: its search, which records each choice.
class VelmoraDiProva : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void iniz() {}
    Q_INVOKABLE void Command6_Click(vm::analisi::SceltaAnalisi scelta) { ricevute << scelta; }
    Q_INVOKABLE void RicercaPronostici(vm::analisi::SceltaAnalisi scelta) { per_pronostici << scelta; }
    QList<vm::analisi::SceltaAnalisi> ricevute, per_pronostici;
};

namespace {

class SceltaCamp : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        prova::copia_archivi_del_programma(dir, cartella);
    }
    void TearDown() override {
        auto& r = Registry::instance();
        for (auto id : {finestre::Form_scelta_camp::id, finestre::frmcampionati::id, finestre::frmCasaFuoricasa::id})
            r.unload(id);
        // A cup match's look-up opens the cup listings, kept across look-ups: not across tests.
        vm::ui::coppa::scarica_coppe_squadre();
        ProgrammaDiProva::TearDown();
    }
    // The chooser as the menu of a new system prepares it, on its own.
    Form_scelta_camp* apri() {
        auto* w = Registry::instance().get<Form_scelta_camp>(finestre::Form_scelta_camp::id);
        if (!w) return nullptr;
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        vm::ui::chiama(finestre::Form_scelta_camp::campionati_tutti);
        vm::ui::chiama(finestre::Form_scelta_camp::carica_combo_scelta_giornata);
        return w;
    }
    // Program start, then the user enters with the splash window's button.
    vm::ui::shell::MDIForm1* entra() {
        vm::ui::shell::avvia_programma_principale(dir.path());
        auto* s = Registry::instance().find<vm::ui::shell::frmSplash>(finestre::frmSplash::id);
        if (!s) return nullptr;
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        smaltisci();
        return vm::ui::shell::principale();
    }
    static void scrivi_data(Form_scelta_camp* w, const QString& testo, QWidget* poi) {
        w->txtData->setFocus();
        w->txtData->selectAll();
        QTest::keyClicks(w->txtData, testo);
        poi->setFocus(Qt::TabFocusReason);
    }
    // The choice of a chooser opened on the sample archives.
    vm::analisi::SceltaAnalisi scelta() {
        auto* w = Registry::instance().get<Form_scelta_camp>(finestre::Form_scelta_camp::id);
        w->campionati_tutti();
        return w->scelta();
    }
    // The archive of Italy A 2025/2026.
    QString archivio_a() {
        for (const auto& r : vm::campionato::leggi_elenco(cartella / vm::campionato::nome_list_dat))
            if (r.serie == "A" && r.stagione == "2025/2026") return r.file;
        return {};
    }
    std::filesystem::path cartella;
};

TEST_F(SceltaCamp, OpensOnTheSampleSeriesByDateWithTodayAndOneDay) {
    Form_scelta_camp* w = apri();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Selezione Campionati da Analizzare");
    for (int i = 0; i < 46; ++i) EXPECT_EQ(w->Check1[size_t(i)]->objectName(), QStringLiteral("Check1_%1").arg(i));
    EXPECT_EQ(w->cmbgior_camp.size(), 45u);
    for (QWidget* c : std::initializer_list<QWidget*>{w->Check1[25], w->cmbgior_camp[25]})
        EXPECT_FALSE(c->isVisibleTo(w)) << c->objectName().toStdString();
    EXPECT_TRUE(w->Check1[24]->isVisibleTo(w));

    // The sample seasons 2025/2026: every match day stored, the first one not yet played proposed;
    // a season played to its end shows "Terminato" after its match days, unticked.
    const struct {
        int riga;  // Ita A, B; Fra 1, 2; Ger 1, 2; Eng 1, 2; Spa 1, 2; Por 1; Ola 1
        int giornate, proposta;  // proposta 0: played to its end
    } serie[] = {{0, 38, 0},  {1, 38, 12}, {7, 34, 0},   {8, 34, 14},  {9, 34, 0},   {10, 34, 12},
                 {11, 38, 0}, {12, 46, 33}, {15, 38, 0}, {16, 42, 13}, {17, 34, 26}, {26, 34, 27}};
    QSet<int> con_archivi;
    for (const auto& s : serie) {
        SCOPED_TRACE(s.riga);
        con_archivi << s.riga;
        EXPECT_TRUE(w->Check1[size_t(s.riga)]->isEnabled());
        EXPECT_EQ(w->Check1[size_t(s.riga)]->isChecked(), s.proposta > 0);
        EXPECT_EQ(w->cmbgior_camp[size_t(s.riga)]->count(), s.giornate + (s.proposta > 0 ? 0 : 1));
        EXPECT_EQ(w->cmbgior_camp[size_t(s.riga)]->currentText(),
                  s.proposta > 0 ? QString::number(s.proposta) : QStringLiteral("Terminato"));
    }
    for (int i = 0; i < 45; ++i) {
        if (con_archivi.contains(i)) continue;
        EXPECT_FALSE(w->Check1[size_t(i)]->isEnabled()) << i;
        EXPECT_EQ(w->cmbgior_camp[size_t(i)]->count(), 0) << i;
    }
    // Shift list: "Default", then one step back for every match day below the largest proposed.
    ASSERT_EQ(w->Combo1->count(), 33);
    EXPECT_EQ(w->Combo1->itemText(1), "- 1");
    EXPECT_EQ(w->Combo1->itemText(32), "- 32");
    EXPECT_EQ(w->CMBCAMPIONATOB->count(), 2);
    EXPECT_EQ(w->CMBCAMPIONATOB->currentIndex(), 0);

    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_EQ(w->txtData->text(), vm::fmt::date(QDate::currentDate()));
    EXPECT_EQ(w->cmbGG->currentText(), "1");
    EXPECT_TRUE(w->txtData->isEnabled());
    EXPECT_FALSE(w->cmbgior_camp[0]->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());  // the online update is declared

    // The user's mode stands whatever windows are activated meanwhile.
    QTest::mouseClick(w->Option1[0], Qt::LeftButton, {}, QPoint(8, w->Option1[0]->height() / 2));
    ASSERT_TRUE(w->Option1[0]->isChecked());
    QWidget altra;
    altra.show();
    altra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_TRUE(w->cmbgior_camp[0]->isEnabled());
    EXPECT_FALSE(w->txtData->isEnabled());
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

TEST_F(SceltaCamp, RowsTicksShiftAndInvert) {
    Form_scelta_camp* w = apri();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Option1[0], Qt::LeftButton, {}, QPoint(8, w->Option1[0]->height() / 2));
    // Two steps back: Ita - B from 12 to 10; a chosen match day is what the choice carries.
    w->Combo1->setCurrentIndex(2);
    w->Combo1_Click();
    EXPECT_EQ(w->cmbgior_camp[1]->currentText(), "10");
    EXPECT_EQ(w->scelta().campionati[1].giornata, 10);
    w->cmbgior_camp[8]->setCurrentIndex(4);
    emit w->cmbgior_camp[8]->activated(4);
    EXPECT_EQ(w->scelta().campionati[8].giornata, 5);

    // "...": every enabled row flips but those showing "Terminato" (Ita - A, played to its end).
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_FALSE(w->Check1[1]->isChecked());
    EXPECT_FALSE(w->scelta().campionati[1].spuntato);
    EXPECT_FALSE(w->Check1[0]->isChecked());
    EXPECT_FALSE(w->CMBCAMPIONATOB->isEnabled());
    EXPECT_FALSE(w->Check1[45]->isChecked());  // no cup match chosen: the cup box cannot stay ticked
    EXPECT_TRUE(w->Picture6->isVisible());     // ... and "..." does not open the cup panel

    QTest::mouseClick(w->Check1[1], Qt::LeftButton);
    EXPECT_TRUE(w->scelta().campionati[1].spuntato);
    EXPECT_TRUE(w->CMBCAMPIONATOB->isEnabled());
    w->CMBCAMPIONATOB->setCurrentIndex(1);  // "Precedente" offers the single-match box
    EXPECT_TRUE(w->chkPartitaInEsame->isVisible());
    EXPECT_EQ(w->scelta().stagione_a, vm::analisi::Stagione::precedente);

    // Ticking the cup box with no cup match chosen leads to the cup panel.
    QTest::mouseClick(w->Check1[45], Qt::LeftButton);
    EXPECT_FALSE(w->Check1[45]->isChecked());
    EXPECT_TRUE(w->Frame_comp->isVisible());
    EXPECT_FALSE(w->Picture6->isVisible());
}

TEST_F(SceltaCamp, ADateIsTakenOnlyWhenItIsOne) {
    Form_scelta_camp* w = apri();
    ASSERT_NE(w, nullptr);
    scrivi_data(w, "31/02/2011", w->Check3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !risposte.ricevuti.isEmpty(); }));
    ASSERT_TRUE(utente::attendi([&] { return w->txtData->hasFocus(); }, QStringLiteral("w->txtData->hasFocus()"), 5000));
    EXPECT_EQ(w->txtData->text(), "31/02/2011");
    EXPECT_FALSE(w->scelta().data.isValid());
    EXPECT_TRUE(risposte.ricevuti[0].testo.contains("gg/mm/aaaa")) << risposte.ricevuti[0].testo.toStdString();

    risposte.ricevuti.clear();
    scrivi_data(w, "5/3/2011", w->Check3);
    ASSERT_TRUE(utente::attendi([&] { return w->Check3->hasFocus(); }, QStringLiteral("w->Check3->hasFocus()"), 5000));
    EXPECT_EQ(w->txtData->text(), "05/03/2011");
    EXPECT_EQ(w->scelta().data, QDate(2011, 3, 5));
    QTest::qWait(0);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());

    // The calendar opens with the box and writes the day clicked.
    w->txtData->setFocus();
    ASSERT_TRUE(utente::attendi([&] { return w->MonthView1()->isVisible(); }, QStringLiteral("w->MonthView1()->isVisible()"), 5000));
    w->MonthView1()->setSelectedDate(QDate(2012, 1, 20));
    emit w->MonthView1()->clicked(QDate(2012, 1, 20));
    EXPECT_EQ(w->txtData->text(), "20/01/2012");
    EXPECT_FALSE(w->MonthView1()->isVisible());
}

TEST_F(SceltaCamp, CalcoloHandsTheChoiceToTheSearchOnce) {
    FinestraSostituta<VelmoraDiProva> velmora(finestre::frmvelmora::id);
    Form_scelta_camp* w = apri();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Check3, Qt::LeftButton, {}, QPoint(8, w->Check3->height() / 2));
    scrivi_data(w, "20/01/2026", w->Check4);
    w->cmbGG->setCurrentIndex(3);
    QTest::mouseClick(w->cmdconferma_camp, Qt::LeftButton);

    VelmoraDiProva* v = velmora.finestra();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->ricevute.size(), 1);
    const SceltaAnalisi& s = v->ricevute[0];
    EXPECT_TRUE(s.solo_senza_risultato);
    EXPECT_FALSE(s.solo_con_risultato);
    EXPECT_TRUE(s.per_data);
    EXPECT_EQ(s.data, QDate(2026, 1, 20));
    EXPECT_EQ(s.giorni, 3);
    EXPECT_TRUE(s.campionati[1].spuntato);
    EXPECT_EQ(s.campionati[1].giornata, 12);
    EXPECT_EQ(s.campionati[1].ultima_stagione, "2025/2026");
    EXPECT_FALSE(s.campionati[0].spuntato);  // Ita - A, played to its end
    EXPECT_FALSE(s.coppe);
    // The normal layout stays open for another run.
    EXPECT_TRUE(vm::ui::form_caricata(finestre::Form_scelta_camp::id));
}

TEST_F(SceltaCamp, EsciClosesTheChooserAndTheBettingWindowAndGivesTheMenusBack) {
    FinestraSostituta<VelmoraDiProva> velmora(finestre::frmvelmora::id);
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    auto* w = qobject_cast<Form_scelta_camp*>(vm::ui::shell::mostra_figlia(finestre::Form_scelta_camp::id));
    ASSERT_NE(w, nullptr);
    vm::ui::shell::disabilita_menu(w);  // as the Calcio menu holds them for the chooser
    ASSERT_NE(Registry::instance().get(finestre::frmvelmora::id), nullptr);
    QTest::mouseClick(w->Command5[0], Qt::LeftButton);
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::Form_scelta_camp::id));
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmvelmora::id));
    for (const char* menu : {"mnufile", "mnuarchivi", "mnu_velmora"}) EXPECT_TRUE(m->voce(menu)->isEnabled()) << menu;
}

TEST_F(SceltaCamp, AfterTheUpdateButtonANewChooserOpens) {
    FinestraSostituta<VelmoraDiProva> velmora(finestre::frmvelmora::id);
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    m->mnusccalcio_Click();
    QPointer<Form_scelta_camp> prima = Registry::instance().find<Form_scelta_camp>(finestre::Form_scelta_camp::id);
    QPointer<VelmoraDiProva> velmora_prima = velmora.finestra();
    ASSERT_TRUE(prima && velmora_prima);
    prima->Command2_Click();
    smaltisci();
    EXPECT_TRUE(prima.isNull());
    EXPECT_TRUE(velmora_prima.isNull());
    auto* nuova = Registry::instance().find<Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_NE(nuova, nullptr);
    EXPECT_TRUE(nuova->isVisible());
    EXPECT_TRUE(nuova->Check1[1]->isChecked());  // filled afresh
    EXPECT_NE(velmora.finestra(), nullptr);
}

TEST_F(SceltaCamp, ThePredictionLayoutRunsTheSearchThenClosesWhatItOpened) {
    FinestraSostituta<VelmoraDiProva> velmora(finestre::frmvelmora::id);
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    m->mnuMedia_Click();
    auto* w = Registry::instance().find<Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(vm::programma::stato().tipo_pronostici, "Media");
    EXPECT_FALSE(w->Option1[0]->isVisibleTo(w));
    VelmoraDiProva* v = velmora.finestra();
    ASSERT_NE(v, nullptr);
    QTest::mouseClick(w->cmdconferma_camp, Qt::LeftButton);
    EXPECT_EQ(v->per_pronostici.size(), 1);  // the predictions' own search
    EXPECT_TRUE(v->ricevute.isEmpty());
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::Form_scelta_camp::id));
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmvelmora::id));
    EXPECT_TRUE(vm::programma::stato().tipo_pronostici.isEmpty());
}

TEST_F(SceltaCamp, TheSearchProgressShowsOnTheChooser) {
    Form_scelta_camp* w = apri();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(vm::ui::chiama(finestre::Form_scelta_camp::progresso_ricerca, 1, 4, QStringLiteral("Ita - A")));
    EXPECT_TRUE(w->Pic_progress->isVisible());
    EXPECT_EQ(w->Label2[0]->text(), "Ita - A");
    EXPECT_EQ(w->pic_barra->width(), w->pic_est->width() / 4);
    vm::ui::chiama(finestre::Form_scelta_camp::progresso_ricerca, 0, 0, QString());
    EXPECT_FALSE(w->Pic_progress->isVisible());
}

TEST_F(SceltaCamp, MostraClassificaForAChampionshipMatchShowsItsStandingsAndBesideThemTheTeamsResults) {
    const QString file = archivio_a();
    ASSERT_FALSE(file.isEmpty());
    // A team whose name the betting window shows cut: its first 14 characters and ".".
    QString lunga, altra;
    {
        auto db = vm::db::Database::open(cartella / file.toStdString(), true);
        for (const auto& r : db.select("SELECT c2, c3 FROM calendario ORDER BY rowid")) {
            if (r[0].toString().size() > 15 && lunga.isEmpty()) {
                lunga = r[0].toString();
                altra = r[1].toString();
            }
        }
    }
    ASSERT_FALSE(lunga.isEmpty());
    const QString corta = lunga.left(14) + ".";
    const QString altra_mostrata = altra.size() > 15 ? altra.left(14) + "." : altra;

    vm::ui::analisi::MostraClassifica(scelta(), "Ita - A", corta, altra_mostrata);
    auto* camp = Registry::instance().find<vm::ui::campionato::frmcampionati>(finestre::frmcampionati::id);
    auto* ris = Registry::instance().find<vm::ui::shell::frmCasaFuoricasa>(finestre::frmCasaFuoricasa::id);
    ASSERT_NE(camp, nullptr);
    ASSERT_NE(ris, nullptr);
    EXPECT_EQ(camp->archivio_aperto(), file);  // the newest season of the series
    EXPECT_EQ(camp->modo(), vm::ui::campionato::frmcampionati::Modo::Classifica);
    EXPECT_FALSE(camp->classifica().isEmpty());
    EXPECT_TRUE(ris->isVisible());
    EXPECT_EQ(ris->x(), camp->x() + camp->width());
    EXPECT_EQ(ris->y(), camp->y());
    ASSERT_GT(ris->MSFlexGrid1->Rows(), 1);
    for (int r = 1; r < ris->MSFlexGrid1->Rows(); ++r)
        EXPECT_TRUE(ris->MSFlexGrid1->TextMatrix(r, 1).startsWith(lunga + "-")) << ris->MSFlexGrid1->TextMatrix(r, 1).toStdString();
    ASSERT_GT(ris->MSFlexGrid2->Rows(), 1);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    // "Campionati" stays usable: it leads back to the archive list.
    ASSERT_TRUE(utente::mostra(camp));
    camp->raise();
    if (QWidget* cornice = camp->parentWidget()) cornice->raise();
    ASSERT_TRUE(utente::clicca(camp->Command1));
    EXPECT_EQ(camp->modo(), vm::ui::campionato::frmcampionati::Modo::Lista);
}

TEST_F(SceltaCamp, MostraClassificaWithoutAnArchiveOfTheSeriesOrForACupTheUserIsTold) {
    for (const QString& etichetta : {vm::analisi::serie_abbr(39), QStringLiteral("Uefa Champ")}) {
        SCOPED_TRACE(etichetta.toStdString());
        risposte.ricevuti.clear();
        vm::ui::analisi::MostraClassifica(scelta(), etichetta, "Alfa", "Beta");
        EXPECT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_FALSE(vm::ui::form_caricata(finestre::frmcampionati::id));
        EXPECT_FALSE(vm::ui::form_caricata(finestre::frmCasaFuoricasa::id));
    }
}


// Every shown caption whole: labels within their box (wrapped ones in as many lines as they have
// room for), buttons, check and option boxes with their text beside the indicator.
void didascalie_intere(QWidget* w) {
    QCoreApplication::processEvents();
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(w) || l->text().isEmpty()) continue;
        const std::string nome = (l->objectName() + ": " + l->text()).toStdString();
        if (l->wordWrap()) {
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << nome;
        } else {
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << nome;
        }
    }
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(w) || b->text().isEmpty()) continue;
        const QString t = QString(b->text()).remove('&');
        const int spazio = qobject_cast<QPushButton*>(b) ? 8 : 22;  // frame, or indicator and gap
        EXPECT_LE(b->fontMetrics().horizontalAdvance(t) + spazio, b->width()) << b->objectName().toStdString() << ": " << t.toStdString();
    }
}

// The date box's calendar opens on the month of the date the box holds, clear of the box, "Esci"
// and the confirm button, with its day names whole; Esc closes it, from the box or from the
// calendar, and leaves the focus and the date in the box.
// A date typed after a click into the date box replaces the shown one (typed after it, the box
// full at ten characters would take nothing), each time the box is entered by a click.
TEST_F(SceltaCamp, ADateTypedAfterAClickReplacesTheShownOne) {
    const QPointer<Form_scelta_camp> w = apri();  // guarded: an Esc that closed the window deletes it
    ASSERT_FALSE(w.isNull());
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_TRUE(w->txtData->isEnabled());
    for (const char* data : {"15/03/2024", "01/02/2023"}) {
        SCOPED_TRACE(data);
        ASSERT_TRUE(utente::clicca(w->txtData));
        ASSERT_EQ(utente::fuoco(), w->txtData);
        ASSERT_TRUE(utente::scrivi(QString::fromLatin1(data)));
        EXPECT_EQ(w->txtData->text(), data);
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));  // the calendar closed
        ASSERT_FALSE(w.isNull()) << "Esc closed the window";
        ASSERT_TRUE(utente::premi(Qt::Key_Tab));
        EXPECT_EQ(w->txtData->text(), data);
    }
}

TEST_F(SceltaCamp, TheCalendarOpensOnTheBoxsDateClearOfTheButtonsAndEscClosesIt) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        Registry::instance().unload(finestre::Form_scelta_camp::id);
        const QPointer<Form_scelta_camp> w = apri();  // guarded: an Esc that closed the window deletes it
        ASSERT_FALSE(w.isNull());
        ASSERT_TRUE(utente::mostra(w));
        ASSERT_TRUE(utente::clicca(w->txtData));
        ASSERT_TRUE(w->MonthView1()->isVisible());
        ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(utente::scrivi("15/03/2024"));
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        ASSERT_FALSE(w.isNull()) << "Esc from the box closed the window";
        EXPECT_FALSE(w->MonthView1()->isVisible());
        EXPECT_EQ(utente::fuoco(), w->txtData);
        EXPECT_EQ(w->txtData->text(), "15/03/2024");

        ASSERT_TRUE(utente::premi(Qt::Key_Tab));
        ASSERT_TRUE(utente::clicca(w->txtData));
        ASSERT_TRUE(w->MonthView1()->isVisible());
        EXPECT_EQ(w->MonthView1()->yearShown(), 2024);
        EXPECT_EQ(w->MonthView1()->monthShown(), 3);
        EXPECT_EQ(w->MonthView1()->selectedDate(), QDate(2024, 3, 15));
        for (QWidget* c : std::initializer_list<QWidget*>{w->txtData, w->Command5[0], w->cmdconferma_camp})
            EXPECT_EQ(QApplication::widgetAt(c->mapToGlobal(c->rect().center())), c) << c->objectName().toStdString();
        auto* giorni = w->MonthView1()->findChild<QTableView*>();
        ASSERT_NE(giorni, nullptr);
        const int margine = 2 * (giorni->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, giorni) + 1);
        for (int c = 0; c < 7; ++c) {
            const QModelIndex nome = giorni->model()->index(0, c);
            QFont f = giorni->font();
            if (const QVariant v = nome.data(Qt::FontRole); v.isValid()) f = v.value<QFont>();
            EXPECT_LE(QFontMetrics(f).horizontalAdvance(nome.data().toString()) + margine, giorni->columnWidth(c))
                << nome.data().toString().toStdString();
        }
        if (const QString foto = qEnvironmentVariable("VM_GRAB_DIR"); !foto.isEmpty())
            w->grab().save(QStringLiteral("%1/scelta_calendario_%2.png").arg(foto, lingua));

        // Into the calendar by a click on its day names, which picks no day; Esc there.
        ASSERT_TRUE(utente::clicca_in(giorni->viewport(), giorni->visualRect(giorni->model()->index(0, 3)).center()));
        ASSERT_TRUE(w->MonthView1()->isVisible());
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        ASSERT_FALSE(w.isNull()) << "Esc from the calendar closed the window";
        EXPECT_FALSE(w->MonthView1()->isVisible());
        EXPECT_EQ(utente::fuoco(), w->txtData);
        EXPECT_EQ(w->txtData->text(), "15/03/2024");
        // Esc over the calendar was the calendar's: the chooser is still there; then it is its "Esci".
        ASSERT_TRUE(w->isVisible());
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        EXPECT_TRUE(utente::attendi([] { return !vm::ui::form_caricata(finestre::Form_scelta_camp::id); },
                                    QStringLiteral("Esc to close the chooser")));
    }
}

TEST_F(SceltaCamp, EveryCaptionFitsInBothLanguagesOnBothPages) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        Registry::instance().unload(finestre::Form_scelta_camp::id);
        Form_scelta_camp* w = apri();
        ASSERT_NE(w, nullptr);
        didascalie_intere(w);
        w->grab().save(QStringLiteral("%1/scelta_%2.png").arg(QDir::tempPath(), lingua));
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        didascalie_intere(w);
        w->grab().save(QStringLiteral("%1/coppe_%2.png").arg(QDir::tempPath(), lingua));
    }
    EXPECT_EQ(vm::lingua::traduci("CALCOLO"), "CALCULATE");
}

} // namespace

#include "Form_scelta_camp_test.moc"
