// The football betting window: its set-up, its lists and buttons, and the statistics search on
// the sample archives of the program folder.
#include "core/analysis/archivi_prova.h"
#include "core/analysis/cella.h"
#include "core/analysis/nomi.h"
#include "core/analysis/ricerca.h"
#include "core/analysis/scelta.h"
#include "core/files/scritture_in_coda.h"
#include "core/text/formats.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"
#include "support/ui/utente.h"

#include <QAction>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <sys/stat.h>

namespace finestre = vm::ui::shell::finestre;

using vm::ui::Registry;
using vm::ui::scommessa::frmvelmora;
using vm::ui::analisi::Form_scelta_camp;
using vm::ui::shell::MDIForm1;

namespace {

// The tests enter the program with entra(), open the window with apri(), and leave it through
// cmdesci_Click() followed by a wait on chiusa(). A window has to be gone before the next apri()
// if that one is to read the files again.
class FrmVelmora : public ProgrammaDiProva {
protected:
    MDIForm1* entra(const char* lingua = "italiano") { return entra_nel_programma(dir, lingua); }
    // The window opened behind the chooser as the Calcio menu opens it.
    frmvelmora* apri(MDIForm1*) {
        // Showing the form is not enough: iniz sets it up and has to follow. A failure of either
        // step, or a widget of another class, comes back as null for the caller to assert on.
        QWidget* w = vm::ui::shell::mostra_figlia(finestre::frmvelmora::id);
        if (!w || !vm::ui::chiama(finestre::frmvelmora::iniz)) return nullptr;
        return qobject_cast<frmvelmora*>(w);
    }
    // Writes the bytes as given, line ends included. The QFile closes when the helper returns, so
    // the content is on disk before a window opened next reads it.
    void scrivi(const QString& nome, const QByteArray& byte) {
        QFile f(file(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(byte);
    }
    static bool menu_attivi(MDIForm1* m) {
        return m->voce("mnufile")->isEnabled() && m->voce("mnuarchivi")->isEnabled() &&
               m->voce("mnu_velmora")->isEnabled();
    }
    // Made to be polled by qWaitFor: each call first lets pending work run through smaltisci(),
    // then looks whether the form is still loaded. Without that the closing could not complete.
    static bool chiusa() {
        smaltisci();
        return !vm::ui::form_caricata(finestre::frmvelmora::id);
    }
};

TEST_F(FrmVelmora, SetsUpTheHandicapHeadingAndTheKeptMaximumWin) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    // In hnd the first line picks the heading, 1 for "Casa" and 2 for "F.C.", and the second gives
    // the value in brackets. maxsc holds a position counted from 0, so 5 shows 6.000,00 and 0
    // shows 1.000,00. A missing file, or 150 in a list of 100, falls back to position 9,
    // 10.000,00, and is written out as such.
    const struct {
        QByteArray hnd, maxsc;  // maxsc empty: no file
        const char* intestazione;
        const char* vincita;
        const char* lblvincitamassima;
        // The first case has no line end after its 5. Finding it still without one afterwards
        // shows that a valid file was left alone.
        QByteArray maxsc_dopo;
    } casi[] = {
        // A file that holds its position is not written again at the opening.
        {"2\r\n\"-1\"\r\n", "5", "Handicap F.C. (-1)", "6.000,00", "6000", "5"},
        {"1\r\n\"-1\"\r\n", "", "Handicap Casa (-1)", "10.000,00", "10000", "9\r\n"},
        {"2\r\n\"-1\"\r\n", "0\r\n", "Handicap F.C. (-1)", "1.000,00", "1000", "0\r\n"},
        {"2\r\n\"1.5\"\r\n", "150\r\n", "Handicap F.C. (1.5)", "10.000,00", "10000", "9\r\n"},
    };
    // Each case opens a new window and closes it at the end, because the two files are read at the
    // opening.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.intestazione);
        scrivi("archivi/hnd.dat", c.hnd);
        // Removed every time, so that the case without a file does not pick up the one left by the
        // case before.
        QFile::remove(file("archivi/maxsc.dat"));
        if (!c.maxsc.isEmpty()) scrivi("archivi/maxsc.dat", c.maxsc);
        frmvelmora* w = apri(m);
        ASSERT_NE(w, nullptr);
        for (int col = 8; col <= 10; ++col) EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, col), c.intestazione);
        EXPECT_EQ(w->intestazioni_gruppi[2]->text(), c.intestazione);
        EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 0), "Squadra A");
        EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 2), "Risultato Finale");
        ASSERT_EQ(w->cmbvinmax->count(), 100);
        // Entry i is (i + 1) x 1000, so position 99 is 100.000,00. The label checked below shows
        // the same amount without separators or decimals.
        EXPECT_EQ(w->cmbvinmax->itemText(99), "100.000,00");
        EXPECT_EQ(w->cmbvinmax->currentText(), c.vincita);
        EXPECT_EQ(w->lblvincitamassima->text(), c.lblvincitamassima);
        // Without this wait the file could be read before its queued write has run.
        vm::file::attendi_scritture();  // written off the interface thread
        EXPECT_EQ(leggi("archivi/maxsc.dat"), c.maxsc_dopo);
        EXPECT_EQ(w->soglie_percentuale[1], 75);
        EXPECT_EQ(w->soglie_percentuale[2], 90);
        EXPECT_EQ(w->cmbstabilizza->currentText(), "Normale");
        EXPECT_EQ(w->cmdprob[62]->text(), "A");
        EXPECT_EQ(w->cmdprob[26]->text(), "Under");
        w->cmdesci_Click();
        // The form does not vanish within the click, so the test waits. The menus are checked
        // after that, since closing the window is what gives them back.
        ASSERT_TRUE(QTest::qWaitFor(chiusa));
        EXPECT_TRUE(menu_attivi(m));
    }
    // A choice made in the list is kept for the next opening.
    frmvelmora* w = apri(m);
    ASSERT_NE(w, nullptr);
    // The last case left position 9 in the file. Two steps down make it 11, which is saved as "11"
    // and shown as 12000.
    w->cmbvinmax->setFocus();
    QTest::keyClick(w->cmbvinmax, Qt::Key_Down);
    QTest::keyClick(w->cmbvinmax, Qt::Key_Down);
    vm::file::attendi_scritture();
    EXPECT_EQ(leggi("archivi/maxsc.dat"), "11\r\n");
    EXPECT_EQ(w->lblvincitamassima->text(), "12000");
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

// The kept maximum win is written off the interface thread, and only when it changes: the first
// opening of a folder makes the file, choosing the amount it holds again or opening once more
// writes nothing.
TEST_F(FrmVelmora, TheKeptMaximumWinIsWrittenOffTheInterfaceOnlyWhenItChanges) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    QFile::remove(file("archivi/maxsc.dat"));
    // The file as the disk holds it: its inode (a safe save makes a new file) and change time.
    const QByteArray maxsc = QFile::encodeName(file("archivi/maxsc.dat"));
    // Returns the inode and the modification time in nanoseconds. Either changes when the file is
    // replaced or rewritten, even with the same content. A file that cannot be read gives 0, 0.
    const auto impronta = [&] {
        // The word struct is needed, since stat is also the name of the function called on the
        // next line.
        struct stat s{};
        if (::stat(maxsc.constData(), &s) != 0) return std::pair<long long, long long>(0, 0);
        return std::pair<long long, long long>(s.st_ino, s.st_mtim.tv_sec * 1000000000LL + s.st_mtim.tv_nsec);
    };
    // The queue held back: the window is set up and a choice shown, the disk not yet written.
    std::atomic<bool> libera{false};
    // This job occupies the queue until libera is set, so the writes queued after it have to wait.
    // It holds libera by reference, which must outlive the job.
    vm::file::accoda_scrittura([&] {
        while (!libera) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    });
    frmvelmora* w = apri(m);
    ASSERT_NE(w, nullptr);
    // With no file the window proposes position 9, and one step down then makes it 10, or 11000.
    EXPECT_EQ(w->cmbvinmax->currentText(), "10.000,00");
    w->cmbvinmax->setFocus();
    QTest::keyClick(w->cmbvinmax, Qt::Key_Down);
    EXPECT_EQ(w->lblvincitamassima->text(), "11000");
    // The label already shows the new amount while the file does not exist, so the choice did not
    // wait for the disk.
    EXPECT_FALSE(QFile::exists(file("archivi/maxsc.dat")));
    // Has to come before the wait on the next line, which would otherwise wait for a job that
    // never ends.
    libera = true;
    vm::file::attendi_scritture();
    // The file ends up with the position chosen last, not with the 9 proposed at the opening.
    EXPECT_EQ(leggi("archivi/maxsc.dat"), "10\r\n");
    const auto prima = impronta();
    // Rules out 0, 0: two failed readings would also be equal and the comparison at the end would
    // prove nothing.
    ASSERT_NE(prima.first, 0);
    // Leaves time between the write above and whatever follows, so a second write would carry a
    // different time stamp.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Arrow keys move to another entry, so choosing the same one again is played by emitting the
    // signal directly.
    emit w->cmbvinmax->activated(w->cmbvinmax->currentIndex());  // the same amount chosen again
    w->cmdesci_Click();
    ASSERT_TRUE(QTest::qWaitFor(chiusa));
    w = apri(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cmbvinmax->currentText(), "11.000,00");
    // If something had been queued by mistake, it is on disk after this wait and the comparison
    // below would see it.
    vm::file::attendi_scritture();
    EXPECT_EQ(impronta(), prima);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

TEST_F(FrmVelmora, TheScrollBarShowsTheEventColumnsFromItsValueOn) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    frmvelmora* w = apri(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->HScroll1->maximum(), 54);
    w->HScroll1->setValue(10);
    // The first column shown is the bar's value plus 2: 10 gives column 12, and 0 gives column 2.
    EXPECT_EQ(w->prima_colonna_visibile(), 12);
    // isColumnHidden counts one less than the grid's own column numbers, hence the - 1 written out
    // in these checks.
    EXPECT_TRUE(w->MSFlexGrid1->isColumnHidden(11 - 1));
    EXPECT_FALSE(w->MSFlexGrid1->isColumnHidden(12 - 1));
    EXPECT_FALSE(w->MSFlexGrid1->isColumnHidden(1 - 1));  // the second team stays
    // The header buttons follow: the button of column 12 (code 13) is the first shown.
    EXPECT_TRUE(w->cmdprob[10]->isVisible());
    // A header button's index is its column less 2, so button 9 belongs to column 11, the last one
    // scrolled away.
    EXPECT_FALSE(w->cmdprob[9]->isVisible());
    EXPECT_LT(w->cmdprob[10]->x(), w->cmdprob[11]->x());
    w->HScroll1->setValue(0);
    EXPECT_EQ(w->prima_colonna_visibile(), 2);
    EXPECT_FALSE(w->MSFlexGrid1->isColumnHidden(2 - 1));
}

TEST_F(FrmVelmora, FillsItsListsOnceWhateverTheSearchesBefore) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    frmvelmora* w = apri(m);
    ASSERT_NE(w, nullptr);
    // Filled twice, as two searches would do. The counts must be the same in the second round, so
    // a list has to be replaced and not added to.
    for (int volta = 0; volta < 2; ++volta) {
        w->carica_quote();
        // One "------" entry, 1901 odds from 1,00 to 20,00 in steps of 0,01, and 3600 from 20,05
        // to 200,00 in steps of 0,05: 5502 in all. The entries around 20,00 below check the change
        // of step.
        ASSERT_EQ(w->cmbquota->count(), 5502);
        EXPECT_EQ(w->cmbquota->currentText(), "------");
        EXPECT_EQ(w->cmbquota->itemText(1), "1,00");
        EXPECT_EQ(w->cmbquota->itemText(2), "1,01");
        const int venti = w->cmbquota->findText("20,00");
        ASSERT_GT(venti, 0);
        EXPECT_EQ(w->cmbquota->itemText(venti - 1), "19,99");
        EXPECT_EQ(w->cmbquota->itemText(venti + 1), "20,05");
        EXPECT_EQ(w->cmbquota->itemText(5501), "200,00");
        // "------" comes first, then 0000 to 9999, so entry n holds the number n - 1.
        ASSERT_EQ(w->cmbevento->count(), 10001);
        EXPECT_EQ(w->cmbevento->currentText(), "------");
        EXPECT_EQ(w->cmbevento->itemText(8), "0007");
        EXPECT_EQ(w->cmbevento->itemText(10000), "9999");
        ASSERT_EQ(w->cmbScomm->count(), 2000);
        EXPECT_EQ(w->cmbScomm->currentText(), "1,00");
        EXPECT_EQ(w->cmbScomm->itemText(1999), "2000,00");
        // isVisibleTo asks whether the box itself is hidden inside the window, whatever the state
        // of the window on screen.
        EXPECT_FALSE(w->cmbScomm->isVisibleTo(w));
        // From 0,00 to 119,00 in steps of 0,01, both ends included, makes 11901 entries.
        ASSERT_EQ(w->cmbbonus->count(), 11901);
        EXPECT_EQ(w->cmbbonus->currentText(), "0,00");
        EXPECT_EQ(w->cmbbonus->itemText(11900), "119,00");
        ASSERT_EQ(w->cmbtassap->count(), 21);
        EXPECT_EQ(w->cmbtassap->currentText(), "0");
        EXPECT_EQ(w->cmbtassap->itemText(20), "20");
    }
}

TEST_F(FrmVelmora, TheScheduleNumberTakesDigitsAndEnterMovesOn) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    frmvelmora* w = apri(m);
    ASSERT_NE(w, nullptr);
    // The panel that holds the box is shown first, because a hidden widget cannot take the focus.
    w->picquote->show();
    w->activateWindow();
    w->txtPalinsesto->setFocus();
    QTest::keyClick(w->txtPalinsesto, Qt::Key_1);
    QTest::keyClick(w->txtPalinsesto, Qt::Key_A);
    QTest::keyClick(w->txtPalinsesto, Qt::Key_2);
    QTest::keyClick(w->txtPalinsesto, Qt::Key_Backspace);
    // The keys were 1, A, 2 and Backspace. The letter is refused and Backspace removes the 2,
    // which leaves "1".
    EXPECT_EQ(w->txtPalinsesto->text(), "1");
    QTest::keyClick(w->txtPalinsesto, Qt::Key_Return);
    EXPECT_EQ(w->txtPalinsesto->text(), "1");
    // The focus is waited for and not read at once, since it depends on the window becoming
    // active.
    ASSERT_TRUE(utente::attendi([&] { return w->cmbevento->hasFocus(); }, QStringLiteral("w->cmbevento->hasFocus()"), 5000));
}

TEST_F(FrmVelmora, ButtonsDisabledBeforeStaySoWhenTheOthersComeBack) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    frmvelmora* w = apri(m);
    ASSERT_NE(w, nullptr);
    const auto pulsanti = w->pulsanti_stato();
    // Every button starts enabled, so the two switched off next are the only difference that the
    // kept state can show.
    for (QPushButton* b : pulsanti) b->setEnabled(true);
    w->Command9->setEnabled(false);
    w->Command14->setEnabled(false);
    // Keeps which buttons were enabled before it turns them all off; abilita_pulsanti() gives back
    // that state and does not simply enable everything.
    w->disabilita_pulsanti();
    for (QPushButton* b : pulsanti) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    w->abilita_pulsanti();
    for (QPushButton* b : pulsanti)
        EXPECT_EQ(b->isEnabled(), b != w->Command9 && b != w->Command14) << b->objectName().toStdString();
    // The kept state was used up by the restore above. A second restore that still applied it
    // would enable Command3 again.
    w->Command3->setEnabled(false);
    w->abilita_pulsanti();  // no state kept: nothing changes
    EXPECT_FALSE(w->Command3->isEnabled());
}

class RicercaCalcio : public FrmVelmora {
protected:
    // Ordered by a fixed column, so that the tables of two searches can be compared row by row.
    QList<vm::db::Row> tabella(frmvelmora* w) {
        return w->tabella_tmp.database().select("SELECT * FROM \"tmp\" ORDER BY \"171\"");
    }
    // The sample archives in this program folder, and a search by match day of the championships
    // `prendi` takes (in row order), each at the match day its row shows; their numbers in `spuntati`.
    vm::analisi::SceltaAnalisi scelta_campioni(const std::function<bool(const vm::analisi::RigaCampionato&)>& prendi,
                                               QList<int>& spuntati) {
        std::filesystem::path cartella;
        prova::copia_archivi_del_programma(dir, cartella);
        // A failed ASSERT inside the copying helper returns from that helper alone, so the failure
        // is looked up here. The callers do the same after this function, which then returned an
        // empty choice.
        if (HasFatalFailure()) return {};
        const auto elenco = vm::analisi::ElencoCampionati::campionati_tutti(cartella);
        auto scelta = vm::analisi::SceltaAnalisi::da_elenco(elenco);
        for (auto& c : scelta.campionati) c.spuntato = false;
        for (const auto& r : elenco.righe)
            if (r.presente() && prendi(r)) {
                // The number is added before the next row is offered to prendi, so a predicate can
                // look at spuntati to stop after the first or second championship.
                spuntati << r.numero;
                scelta.campionati[size_t(r.numero)].spuntato = true;
                // The choice is indexed by championship number, not by row of the list. A finished
                // championship is searched at its last match day, the others at the one their row
                // shows.
                scelta.campionati[size_t(r.numero)].giornata = r.mostra_terminato() ? r.giornate : r.giornata_mostrata();
            }
        scelta.per_data = false;
        return scelta;
    }
};

TEST_F(RicercaCalcio, TwoSeriesGiveTheirMatchesWithTheirSeriesAndTheSameTableTwice) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    QList<int> spuntati;
    const auto scelta = scelta_campioni([&](const vm::analisi::RigaCampionato&) { return spuntati.size() < 2; }, spuntati);
    if (HasFatalFailure()) return;
    ASSERT_EQ(spuntati.size(), 2);

    frmvelmora* w = apri(m);
    ASSERT_NE(w, nullptr);
    // The search is over when this call returns, so the results are checked straight after it.
    w->Command6_Click(scelta);
    // value(0) yields an empty answer when the list is empty, so building the failure text does
    // not read past the end.
    EXPECT_TRUE(risposte.ricevuti.isEmpty()) << risposte.ricevuti.value(0).testo.toStdString();
    // The statistics view laid out and shown: the details panel at the left, the grid beside it;
    // its frame the active one, the chooser's put away.
    EXPECT_TRUE(w->isVisible());
    QMdiSubWindow* cornice = vm::ui::shell::cornice(w);
    ASSERT_NE(cornice, nullptr);
    ASSERT_NE(cornice->mdiArea(), nullptr);
    EXPECT_EQ(cornice->mdiArea()->activeSubWindow(), cornice);
    if (QWidget* scelta_camp = vm::ui::Registry::instance().find(vm::ui::shell::finestre::Form_scelta_camp::id)) {
        EXPECT_FALSE(scelta_camp->isVisible());
    }
    EXPECT_EQ(w->pic_cod->x(), vm::fmt::twips(105));
    EXPECT_EQ(w->Picture1->x(), vm::fmt::twips(105 + 1965 - 25));
    const QSize dimensione = w->size();
    const auto prima = tabella(w);
    const int partite = int(prima.size());
    ASSERT_GT(partite, 2);
    // Two heading rows come before the matches, while the lists kept per match have an unused slot
    // 0 and so are one longer than the number of matches.
    ASSERT_EQ(w->MSFlexGrid1->Rows(), partite + 2);
    ASSERT_EQ(w->serie_partita.size(), partite + 1);
    EXPECT_EQ(w->eventi_selezionati.size(), partite + 1);
    EXPECT_EQ(w->importi_stabilizzati(), QList<float>{0.0f});
    QSet<QString> serie;
    for (int r = 0; r < partite; ++r) {
        // The same match is row r of the table, row r + 2 of the grids and slot r + 1 of the
        // lists: the first is 0, 2 and 1.
        EXPECT_EQ(w->MSFlexGrid1->TextMatrix(r + 2, 0), vm::analisi::testo_squadra(prima[r][0].toString()));
        EXPECT_EQ(w->MSFlexGrid3->TextMatrix(r + 2, 1), w->serie_partita[r + 1]);
        serie << w->serie_partita[r + 1];
        EXPECT_FALSE(w->archivio_partita[r + 1].isEmpty());
        EXPECT_GT(w->giornata_partita[r + 1], 0);
    }
    EXPECT_EQ(serie, (QSet<QString>{vm::analisi::serie_abbr(spuntati[0]), vm::analisi::serie_abbr(spuntati[1])}));
    // No pick has been made yet, so there are no bets for these buttons to work on.
    for (QPushButton* b : {w->Command12, w->Command11, w->Command14, w->Command9}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(w->lbltotoalescomm[0]->text().isEmpty());
    EXPECT_EQ(w->cmbquota->count(), 5502);
    EXPECT_TRUE(w->isEnabled());

    // A second "CALCOLO" from the chooser shown again over the window: the window's frame is the
    // active one again.
    ASSERT_NE(vm::ui::shell::mostra_figlia(vm::ui::shell::finestre::Form_scelta_camp::id), nullptr);
    QCoreApplication::processEvents();
    // Makes sure the chooser really took over. If the window's frame were still active, the check
    // after the second search would prove nothing.
    ASSERT_NE(cornice->mdiArea()->activeSubWindow(), cornice);
    w->Command6_Click(scelta);
    EXPECT_EQ(cornice->mdiArea()->activeSubWindow(), cornice);
    EXPECT_EQ(tabella(w), prima);
    // The layout runs again with each search and must not make the window grow or shrink.
    EXPECT_EQ(w->size(), dimensione);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), partite + 2);
    EXPECT_EQ(w->serie_partita.size(), partite + 1);
    EXPECT_EQ(w->cmbquota->count(), 5502);

    // A reversed range: the message and nothing else.
    auto rovesciata = scelta;
    rovesciata.stagione_da = vm::analisi::Stagione::precedente;
    rovesciata.stagione_a = vm::analisi::Stagione::in_corso;
    // The range is judged before the old results are touched, so the table, the grid and the lists
    // stay as the last good search left them.
    w->Command6_Click(rovesciata);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "L'intervallo specificato non è valido.");
    EXPECT_EQ(tabella(w), prima);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), partite + 2);
    EXPECT_EQ(w->serie_partita.size(), partite + 1);

    // Cups ticked: the championships as before and one message for the cup matches.
    auto con_coppe = scelta;
    con_coppe.coppe = true;
    w->Command6_Click(con_coppe);
    // The answers add up over the test: the first is the refused range, the second the one about
    // the cups.
    ASSERT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_TRUE(risposte.ricevuti[1].testo.contains("Le partite delle coppe non sono state analizzate"));
    EXPECT_EQ(tabella(w), prima);

    w->cmdesci_Click();
    ASSERT_TRUE(QTest::qWaitFor(chiusa));
    EXPECT_TRUE(menu_attivi(m));
}

// By date, a date of no season the chooser offers (an imported past season) lists no match: the
// user is told the date and the seasons searched, and the empty table is shown.
TEST_F(RicercaCalcio, ADateOfASeasonNotSearchedSaysWhyNoMatchIsShown) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    QList<int> spuntati;
    auto scelta = scelta_campioni([&](const vm::analisi::RigaCampionato&) { return spuntati.isEmpty(); }, spuntati);
    if (HasFatalFailure()) return;
    ASSERT_EQ(spuntati.size(), 1);
    // The season the list gives for the ticked championship; the message has to name it.
    const QString stagione = scelta.campionati[size_t(spuntati[0])].ultima_stagione;
    ASSERT_FALSE(stagione.isEmpty());
    scelta.per_data = true;
    scelta.data = QDate(2015, 3, 15);
    scelta.giorni = 1;

    frmvelmora* w = apri(m);
    ASSERT_NE(w, nullptr);
    w->Command6_Click(scelta);
    // One message for the whole search, with the date asked for and the season searched. The word
    // "filtro" must be absent, since the results filter is off in this first round.
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    const QString testo = risposte.ricevuti[0].testo;
    EXPECT_TRUE(testo.contains("15/03/2015")) << testo.toStdString();
    EXPECT_TRUE(testo.contains(stagione)) << testo.toStdString();
    EXPECT_FALSE(testo.contains("filtro")) << testo.toStdString();
    // The two heading rows and nothing below them: the empty table is shown after the message.
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 2);
    EXPECT_TRUE(w->isVisible());

    // With the results filter on, that is said too.
    scelta.solo_senza_risultato = true;
    w->Command6_Click(scelta);
    ASSERT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_TRUE(risposte.ricevuti[1].testo.contains(stagione)) << risposte.ricevuti[1].testo.toStdString();
    EXPECT_TRUE(risposte.ricevuti[1].testo.contains("filtro")) << risposte.ricevuti[1].testo.toStdString();
    w->cmdesci_Click();
}

// What the chooser's progress panel shows while the search runs: its heading, its message line
// and the big panel's line, each time the panel changes.
class ProgressoRicerca : public RicercaCalcio {
protected:
    // The texts expected in one language. verifica_passi() puts them together into whole lines, in
    // the order in which the search should show them.
    struct Attesi {
        QString acquisizione, analisi, database, verifica, elaborazione;
    };
    void verifica_passi(const char* lingua, const Attesi& a) {
        MDIForm1* m = entra(lingua);
        ASSERT_NE(m, nullptr);
        // The first championship whose description differs from its short label.
        QList<int> spuntati;
        // A championship whose full name equals its label would not show which of the two the
        // progress line uses, so the first that differs is taken.
        const auto scelta = scelta_campioni(
            [&](const vm::analisi::RigaCampionato& r) {
                return spuntati.isEmpty() &&
                       vm::analisi::scheda_campionato(r.numero)->nome_completo != vm::analisi::serie_abbr(r.numero);
            },
            spuntati);
        if (HasFatalFailure()) return;
        ASSERT_EQ(spuntati.size(), 1) << "no sample archive of a championship with a long name";
        const int k = spuntati[0];
        const QString descrizione = vm::analisi::scheda_campionato(k)->nome_completo;

        // The hook has to be in place before the search begins, or the first steps would be
        // missed.
        auto* scelta_camp = Registry::instance().get<Form_scelta_camp>(finestre::Form_scelta_camp::id);
        ASSERT_NE(scelta_camp, nullptr);
        QStringList visti;  // "heading | message | big panel", each change once
        scelta_camp->progresso_mostrato = [&] {
            const QString v = scelta_camp->Label3_progresso[1]->text() + " | " + scelta_camp->Label2[0]->text() +
                              " | " + scelta_camp->lblmsgprogress[0]->text();
            // A line equal to the one before it is not stored again, so visti is the sequence of
            // distinct states and a position in it tells the order.
            if (visti.isEmpty() || visti.back() != v) visti << v;
        };
        frmvelmora* w = apri(m);
        ASSERT_NE(w, nullptr);
        w->Command6_Click(scelta);
        // Taken off as soon as the search ends, because the hook writes into visti, which is local
        // to this function.
        scelta_camp->progresso_mostrato = {};
        const qsizetype inizio = visti.indexOf(a.acquisizione + " | " + a.analisi + " | ");
        const qsizetype campionato = visti.indexOf(a.acquisizione + " | " + descrizione + " | ");
        const qsizetype database = visti.indexOf(a.acquisizione + " |  | " + a.database);
        const qsizetype verifica = visti.indexOf(a.verifica + " | " + a.elaborazione + " | " + a.database);
        // indexOf gives -1 for a line that never appeared. Asking the first to be at least 0 and
        // each next one to be greater catches a missing step as well as a wrong order.
        EXPECT_TRUE(inizio >= 0 && inizio < campionato && campionato < database && database < verifica)
            << visti.join(u'\n').toStdString();
        EXPECT_EQ(scelta_camp->Label3_progresso[0]->text(), scelta_camp->Label3_progresso[1]->text());

        if (const QString png = qEnvironmentVariable("VM_GRAB_DIR"); !png.isEmpty()) {
            // The phase is set again by hand, so the picture shows the panel at this step whatever
            // the end of the search left on it. It is taken when VM_GRAB_DIR names a folder.
            scelta_camp->fase_ricerca(int(vm::analisi::FaseRicerca::verifica));
            scelta_camp->Pic_progress->grab().save(png + "/Pic_progress_" + lingua + ".png");
        }
        w->cmdesci_Click();
        ASSERT_TRUE(QTest::qWaitFor(chiusa));
    }
};

TEST_F(ProgressoRicerca, InItalian) {
    verifica_passi("italiano", {"Acquisizione Dati", "Analisi archivi in corso ...", "Creazione Database Scommesse",
                                "Verifica Campionati", "Elaborazione dati in corso..."});
}

TEST_F(ProgressoRicerca, InEnglish) {
    verifica_passi("inglese", {"Data Acquisition", "Analysing archives ...", "Creating Bets Database",
                               "Checking Championships", "Processing data..."});
}

} // namespace

namespace {

TEST_F(FrmVelmora, NuovaRicercaClosesTheWindowAndStartsTheCalcioMenuAgain) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    frmvelmora* w = apri(m);
    ASSERT_NE(w, nullptr);
    // The pointer turns null when the window is destroyed. It is followed in place of w, since a
    // new window may be loaded under the same id and form_caricata could not tell the two apart.
    QPointer<frmvelmora> vecchia(w);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        smaltisci();
        return vecchia.isNull();
    }));
    // What follows depends on whether the chooser is declared in this program: with it the Calcio
    // menu starts over, without it the window just stays closed.
    if (Registry::instance().declared(finestre::Form_scelta_camp::id)) {
        // The chooser again, with a new window behind it.
        EXPECT_TRUE(QTest::qWaitFor([] { return vm::ui::form_caricata(finestre::frmvelmora::id); }));
        EXPECT_TRUE(vm::ui::form_caricata(finestre::Form_scelta_camp::id));
        // The menus stay off, because the new window and the chooser are open again.
        EXPECT_FALSE(menu_attivi(m));
    } else {
        smaltisci();  // nothing to start again while the chooser waits to be built
        EXPECT_FALSE(vm::ui::form_caricata(finestre::frmvelmora::id));
    }
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

} // namespace
