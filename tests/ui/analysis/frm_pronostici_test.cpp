// The predictions window: the sorted table, the 24 multiple selections from 8 matches on, a new
// search starting empty, scrolling to the last prediction, the pages of its printout and the
// menu items that lead to it.
#include "core/analysis/nomi.h"
#include "core/text/formats.h"
#include "printing/recording.h"
#include "../../core/analysis/archivi_prova.h"
#include "ui/betting/frmvelmora.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/analysis/frm_pronostici.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;

using vm::analisi::Pronostico;
using vm::ui::Registry;
using vm::ui::analisi::frm_pronostici;

namespace {

// Fixture for the predictions window. Tests that only need the window open it with apri() and feed
// it rows made by pronostici(); those that compare real searches enter the program themselves, so
// that the sample archives are copied before the window exists, and set their own seed.
class FrmPronostici : public ProgrammaDiProva {
protected:
    // The seed is static on the window's class and outlives the window, so it is cleared here;
    // otherwise the next test would start with the one left by this test.
    void TearDown() override {
        frm_pronostici::imposta_seme(std::nullopt);
        ProgrammaDiProva::TearDown();
    }
    // Returns null when the program cannot be entered or the child shown is not a frm_pronostici,
    // so callers assert the pointer first. The seed has to be set before any predictions are
    // shown.
    frm_pronostici* apri(const char* lingua = "italiano") {
        if (!entra_nel_programma(dir, lingua)) return nullptr;
        frm_pronostici::imposta_seme(42);
        return qobject_cast<frm_pronostici*>(vm::ui::shell::mostra_figlia(finestre::frm_pronostici::id));
    }
    // n predictions, match i on day i of 2025 counted from 1 January, newest first.
    static std::vector<Pronostico> pronostici(int n) {
        // Counting down from n hands the latest match over first, so a table in date order proves
        // that the window sorted it. With n = 8 the first row is Casa8-Fuori8 on 09/01/2025 and
        // the last is Casa1-Fuori1 on 02/01/2025.
        std::vector<Pronostico> r;
        for (int i = n; i >= 1; --i) {
            Pronostico p;
            p.data = QDate(2025, 1, 1).addDays(i).toString("dd/MM/yyyy");
            p.serie = "Ita - A";
            p.partita = QStringLiteral("Casa%1-Fuori%1").arg(i);
            // OVER goes to odd i and GG to i not divisible by 3: match 1 has both, match 2 only
            // GG, match 3 only OVER and match 6 neither, so the rows differ in what a selection
            // can take from them.
            p.eventi = {"1", "1X", "", "", i % 2 ? "OVER" : "", "", i % 3 ? "GG" : "", "2G", "", "  1-0"};
            r.push_back(p);
        }
        return r;
    }
};

TEST_F(FrmPronostici, FillsTheSortedTableAndTwentyFourSelectionsFromEightMatches) {
    frm_pronostici* w = apri();
    ASSERT_NE(w, nullptr);
    auto righe = pronostici(8);
    // Matches 8 and 7 get dates whose text order is the reverse of their date order: as strings
    // "01/02/2025" comes before "15/01/2025". A table sorted on the text would fail the check on
    // neighbouring rows below.
    righe[0].data = "15/01/2025";
    righe[1].data = "01/02/2025";
    w->mostra_pronostici(righe, vm::analisi::minimo_alta);
    ASSERT_EQ(w->MSFlexGrid1->Rows(), 9);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 3), "Segno");
    QStringList date;
    for (int r = 1; r <= 8; ++r) date << w->MSFlexGrid1->TextMatrix(r, 0);
    EXPECT_EQ(date.indexOf("15/01/2025") + 1, date.indexOf("01/02/2025"));  // the newest two, in date order
    // Match 1 is the earliest although it was handed over last.
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 2), "Casa1-Fuori1");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 3), "1");
    EXPECT_FALSE(w->Picture2->isHidden());
    EXPECT_FALSE(w->Picture3->isHidden());
    // Label4 and MSFlexGrid2 count from 0 and the captions from 1. The three matches of a
    // selection are in rows 1 to 3, and each event must be 1, OVER or GG; the 1X, 2G and score
    // that the sample rows also carry are not accepted.
    for (int g = 0; g < 24; ++g) {
        EXPECT_EQ(w->Label4[size_t(g)]->text(), QStringLiteral("SCOMMESSA N. %1").arg(g + 1));
        for (int k = 1; k <= 3; ++k) {
            EXPECT_FALSE(w->MSFlexGrid2[size_t(g)]->TextMatrix(k, 2).isEmpty());
            const QString evento = w->MSFlexGrid2[size_t(g)]->TextMatrix(k, 3);
            EXPECT_TRUE(evento == "1" || evento == "OVER" || evento == "GG") << evento.toStdString();
        }
    }
    // A new search starts from an empty table; below 8 matches there are no selections.
    w->mostra_pronostici(pronostici(3), vm::analisi::minimo_alta);
    // Heading plus three matches: the eight earlier rows must be gone, and the two panels shown
    // for them hidden again.
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 4);
    EXPECT_EQ(w->partite(), 3);
    EXPECT_TRUE(w->Picture2->isHidden());
    EXPECT_TRUE(w->Picture3->isHidden());
}

TEST_F(FrmPronostici, EveryOneOfAHundredPredictionsCanBeScrolledTo) {
    frm_pronostici* w = apri();
    ASSERT_NE(w, nullptr);
    w->mostra_pronostici(pronostici(100), vm::analisi::minimo_alta);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 101);
    w->VScroll1->setValue(w->VScroll1->maximum());
    // At the end of the range the notes' panel ends within the viewport.
    EXPECT_LE(w->Picture3->geometry().bottom(), w->Frame1->height() + 17);
    // The grid is taller than a hundred rows of 255 twips, so its rows are laid out at full height
    // and the window's own VScroll1 brings the last ones into view.
    EXPECT_GT(w->MSFlexGrid1->height(), 100 * vm::fmt::twips(255));
}

TEST_F(FrmPronostici, PrintsThirtyMatchesAPageAndTheSelectionsOnTwoMore) {
    frm_pronostici* w = apri();
    ASSERT_NE(w, nullptr);
    // One table page for every thirty matches begun, plus two pages of selections from eight
    // matches on: 7 gives 1, 8 and 30 give 1 + 2, 31 gives 2 + 2 and 61 gives 3 + 2.
    const struct {
        int partite, pagine;
    } casi[] = {{7, 1}, {8, 3}, {30, 3}, {31, 4}, {61, 5}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.partite);
        w->mostra_pronostici(pronostici(c.partite), vm::analisi::minimo_alta);
        // Printing starts from a window scrolled halfway, so a page count that depended on the
        // scroll position would show here.
        w->VScroll1->setValue(w->VScroll1->maximum() / 2);
        const QSize prima = w->size();
        vm::print::RecordingScope destinazione;
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        EXPECT_EQ(destinazione.recording().pages(), c.pagine);
        EXPECT_TRUE(destinazione.recording().ended());
        // Printing must leave the window as it found it: same size, title frame hidden, print
        // button back, and the selections panel shown only from eight matches on.
        EXPECT_EQ(w->size(), prima);
        EXPECT_TRUE(w->Frametitolo->isHidden());
        EXPECT_FALSE(w->Command2->isHidden());
        EXPECT_EQ(w->Picture2->isHidden(), c.partite < 8);
    }
    EXPECT_TRUE(vm::ui::shell::principale()->updatesEnabled());
}

TEST_F(FrmPronostici, ThePrintedTableKeepsItsTextsAsText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    frm_pronostici* w = apri();
    ASSERT_NE(w, nullptr);
    w->mostra_pronostici(pronostici(31), vm::analisi::minimo_alta);
    // The recorder reports that there is no printer, which sends the printout to a PDF file; only
    // a real file can be read back with pdftotext.
    vm::print::RecordingScope senza_stampante;
    senza_stampante.recording().failWith = vm::print::PrintError::NoPrinter;
    const QString pdf = dir.filePath("pronostici.pdf");
    // The replacement for the file dialog holds pdf by reference and stays set beyond this test,
    // so it is cleared straight after the click.
    vm::ui::imposta_dialogo_file_pdf([&](QWidget*, const QString&, const QString&) { return pdf; });
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    vm::ui::imposta_dialogo_file_pdf({});
    QProcess testo;
    testo.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(testo.waitForFinished(30000));
    // pdftotext ends each page with a form feed, so the split gives one string per page. For 31
    // matches pages 0 and 1 hold the table, 2 and 3 the selections.
    const QStringList fogli = QString::fromUtf8(testo.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(fogli.size(), 4);
    EXPECT_TRUE(fogli[0].contains("Casa1-Fuori1")) << fogli[0].toStdString();
    EXPECT_FALSE(fogli[0].contains("Casa31-Fuori31"));
    EXPECT_TRUE(fogli[1].contains("Casa31-Fuori31")) << fogli[1].toStdString();
    EXPECT_TRUE(fogli[1].contains("Pronostici Probabilistici"));
    EXPECT_TRUE(fogli[2].contains("SCOMMESSA N. 12"));
    EXPECT_TRUE(fogli[3].contains("SCOMMESSA N. 24"));
}

TEST_F(FrmPronostici, TheMenuOffersBothForecasts) {
    ASSERT_NE(apri(), nullptr);
    auto* m = vm::ui::shell::principale();
    EXPECT_TRUE(m->voce("mnuAlta")->isEnabled());
    EXPECT_TRUE(m->voce("mnuMedia")->isEnabled());
}

TEST_F(FrmPronostici, WithoutABettingWindowTheSearchFindsNothing) {
    frm_pronostici* w = apri();
    ASSERT_NE(w, nullptr);
    // Five rows are put in first so that the search has something to clear.
    w->mostra_pronostici(pronostici(5), vm::analisi::minimo_alta);
    ASSERT_TRUE(vm::ui::chiama(finestre::frm_pronostici::Pronostici_CercaPartite, vm::analisi::minimo_media));
    EXPECT_EQ(w->partite(), 0);
    // With no matches the grid still keeps two rows, the heading and an empty one.
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 2);
    EXPECT_TRUE(w->windowTitle().contains("MEDIO/ALTA"));
}

// The search over a real statistics search of the sample archives: exactly the matches of eligible
// series whose 1, X or 2 shows at least the minimum, each with its sign, dated and sorted.
TEST_F(FrmPronostici, TheSearchTakesTheEligibleMatchesOfTheProbabilityTable) {
    if (!entra_nel_programma(dir)) FAIL();
    std::filesystem::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    // An ASSERT inside the helper leaves only the helper, so the test has to ask whether it failed
    // and stop by itself.
    if (HasFatalFailure()) return;
    const auto elenco = vm::analisi::ElencoCampionati::campionati_tutti(cartella);
    auto scelta = vm::analisi::SceltaAnalisi::da_elenco(elenco);
    // The first three championships that have an archive are ticked and no others. A finished one
    // is searched on its last match day, any other on the match day the list shows.
    for (auto& c : scelta.campionati) c.spuntato = false;
    int spuntati = 0;
    for (const auto& r : elenco.righe)
        if (r.presente() && spuntati < 3) {
            ++spuntati;
            scelta.campionati[size_t(r.numero)].spuntato = true;
            scelta.campionati[size_t(r.numero)].giornata = r.mostra_terminato() ? r.giornate : r.giornata_mostrata();
        }
    scelta.per_data = false;
    auto* v = qobject_cast<vm::ui::scommessa::frmvelmora*>(vm::ui::shell::mostra_figlia(finestre::frmvelmora::id));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(vm::ui::chiama(finestre::frmvelmora::iniz));
    v->Command6_Click(scelta);
    // Matches start at row 2 of this grid, so a count of 2 means that the search found none.
    ASSERT_GT(v->MSFlexGrid1->Rows(), 2);

    QStringList attese;
    for (int r = 2; r < v->MSFlexGrid1->Rows(); ++r) {
        const QString serie = v->MSFlexGrid3->TextMatrix(r, 1);
        if (!vm::analisi::serie_idonea(cartella, scelta, serie)) continue;
        // The expected list is worked out from the shown text, apart from the search's own code:
        // "62,0" becomes 62.0 and counts, "61,9" does not, and one column of the three is enough.
        bool raggiunge = false;
        for (int c = 2; c <= 4; ++c)  // 1, X and 2 as the table shows them, "62,0"
            raggiunge = raggiunge || QString(v->MSFlexGrid1->TextMatrix(r, c)).replace(',', '.').toDouble() >= 62.0;
        if (raggiunge) attese << v->MSFlexGrid1->TextMatrix(r, 0) + "-" + v->MSFlexGrid1->TextMatrix(r, 1);
    }
    frm_pronostici::imposta_seme(1);
    auto* w = qobject_cast<frm_pronostici*>(Registry::instance().get(finestre::frm_pronostici::id));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(vm::ui::chiama(finestre::frm_pronostici::Pronostici_CercaPartite, vm::analisi::minimo_media));
    QStringList trovate;
    for (const auto& r : w->righe()) {
        trovate << r.partita;
        EXPECT_FALSE(r.eventi[0].isEmpty());
    }
    // Without this, two empty lists would compare equal. Both are then sorted, since the two
    // windows need not list the matches in the same order.
    ASSERT_FALSE(attese.isEmpty());
    attese.sort();
    trovate.sort();
    EXPECT_EQ(trovate, attese);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), std::max(2, int(attese.size()) + 1));
}

// The predictions' own search (their chooser's CALCOLO: the betting window out of sight, its grid
// left unfilled) gives, row for row, the predictions that the betting window's table of the same
// choice gives: every championship of the sample archives by date, as the chooser ticks them.
TEST_F(FrmPronostici, ThePredictionsOwnSearchGivesThoseOfTheBettingWindowsTable) {
    if (!entra_nel_programma(dir)) FAIL();
    std::filesystem::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    if (HasFatalFailure()) return;
    auto scelta = vm::analisi::SceltaAnalisi::da_elenco(vm::analisi::ElencoCampionati::campionati_tutti(cartella));
    scelta.per_data = true;
    scelta.data = QDate(2026, 3, 14);
    auto* v = qobject_cast<vm::ui::scommessa::frmvelmora*>(vm::ui::shell::mostra_figlia(finestre::frmvelmora::id));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(vm::ui::chiama(finestre::frmvelmora::iniz));
    // Runs the predictions search and returns each row as one string. The window is unloaded and
    // made again with the same seed, so that nothing of the previous call remains and only the
    // betting window's results can make two calls differ.
    const auto previsioni = [&] {
        frm_pronostici::imposta_seme(1);
        Registry::instance().unload(finestre::frm_pronostici::id);
        auto* w = qobject_cast<frm_pronostici*>(Registry::instance().get(finestre::frm_pronostici::id));
        // ASSERT cannot be used in a function that returns a value, so a null window goes on to
        // the loop below, which then runs over an empty list.
        EXPECT_TRUE(w && vm::ui::chiama(finestre::frm_pronostici::Pronostici_CercaPartite, vm::analisi::minimo_media));
        QStringList righe;
        for (const auto& r : w ? w->righe() : std::vector<Pronostico>{})
            righe << QStringList{r.data, r.serie, r.partita, QStringList(r.eventi.begin(), r.eventi.end()).join('|')}.join(' ');
        return righe;
    };
    v->Command6_Click(scelta);
    ASSERT_GT(v->MSFlexGrid1->Rows(), 2);
    const QStringList dalla_tabella = previsioni();
    ASSERT_FALSE(dalla_tabella.isEmpty());
    // The grid was filled by Command6_Click; back at two rows it holds no matches, so the
    // predictions compared next cannot come from its cells.
    ASSERT_TRUE(vm::ui::chiama(finestre::frmvelmora::RicercaPronostici, scelta));
    EXPECT_EQ(v->MSFlexGrid1->Rows(), 2);
    EXPECT_EQ(previsioni().join('\n').toStdString(), dalla_tabella.join('\n').toStdString());
}

// Two Portuguese clubs share the name shortened to fourteen characters ("Sporting Clube."): on
// match day 26 Sporting Clube De Portugal-Cd Tondela is played on 15/03/2026, while Sporting Clube
// De Braga met Cd Tondela on match day 1 (10/08/2025). Each match is dated by its own archive,
// match day and full names, in the betting window's look-up and in the predictions it feeds.
TEST_F(FrmPronostici, AMatchIsDatedByItsOwnMatchDayNotByAClubSharingItsShortName) {
    if (!entra_nel_programma(dir)) FAIL();
    std::filesystem::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    if (HasFatalFailure()) return;
    const auto portogallo = vm::analisi::campionato_da_etichetta("Por - Liga");
    ASSERT_TRUE(portogallo.has_value());
    const auto elenco = vm::analisi::ElencoCampionati::campionati_tutti(cartella);
    ASSERT_TRUE(elenco.righe[size_t(portogallo->numero)].presente());
    auto scelta = vm::analisi::SceltaAnalisi::da_elenco(elenco);
    for (auto& c : scelta.campionati) c.spuntato = false;
    scelta.campionati[size_t(portogallo->numero)].spuntato = true;
    scelta.campionati[size_t(portogallo->numero)].giornata = 26;
    scelta.per_data = false;
    scelta.data = QDate(2026, 5, 16);
    auto* v = qobject_cast<vm::ui::scommessa::frmvelmora*>(vm::ui::shell::mostra_figlia(finestre::frmvelmora::id));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(vm::ui::chiama(finestre::frmvelmora::iniz));
    v->Command6_Click(scelta);

    bool trovata = false;
    for (const auto& r : v->righe_griglia()) {
        // An empty casa or fuori differs from the name and is skipped, so the dereferences below
        // act on filled values.
        if (r.casa != "Sporting Clube De Portugal" || r.fuori != "Cd Tondela") continue;
        trovata = true;
        EXPECT_EQ(v->data_partita(r.ordine, *r.casa, *r.fuori), "15/03/2026");
    }
    // The date check sits inside the loop, so without this a table lacking the match would pass.
    ASSERT_TRUE(trovata);

    // Match day 26 was played from 14/03/2026 to 23/04/2026: no prediction is dated outside it.
    frm_pronostici::imposta_seme(1);
    auto* w = qobject_cast<frm_pronostici*>(Registry::instance().get(finestre::frm_pronostici::id));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(vm::ui::chiama(finestre::frm_pronostici::Pronostici_CercaPartite, vm::analisi::minimo_media));
    bool prevista = false;
    for (const auto& r : w->righe()) {
        // The predictions carry the shortened name, fourteen characters and a full stop, while Cd
        // Tondela, ten characters long, stays whole.
        if (r.partita == "Sporting Clube.-Cd Tondela") {
            prevista = true;
            EXPECT_EQ(r.data, "15/03/2026");
        }
        const QDate d = QDate::fromString(r.data, "dd/MM/yyyy");
        EXPECT_TRUE(d >= QDate(2026, 3, 14) && d <= QDate(2026, 4, 23)) << r.partita.toStdString() << " " << r.data.toStdString();
    }
    EXPECT_TRUE(prevista);  // the home side's win reaches the minimum
}

} // namespace
