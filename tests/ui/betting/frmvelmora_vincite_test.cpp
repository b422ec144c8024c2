// The football betting window's win check on real results: a system on match day 24 of Serie A
// 2024/2025 judged against the results file, the panel of matches that cannot be judged, the
// window given back as it was; Italian and English.
#include "core/analysis/archivi_prova.h"
#include "core/betting/giornata_24.h"
#include "core/analysis/scelta.h"
#include "core/archives/liste.h"
#include "core/betting/selezioni.h"
#include "core/text/formats.h"
#include "support/ui/finestra_scommesse.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/betting/frmvelmora.h"
#include "ui/betting/pannello_vincite.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace sc = vm::scommessa;
using vm::ui::scommessa::frmvelmora;

namespace {

using prova::PartitaCsv;
using prova::giornata_24;
using prova::vinto;

// Fixture for the win check on real data. A test first opens the window with cerca_giornata_24 (or
// the base's own search), writes picks with scegli, calls genera to build the bets, and then
// presses Command14 to judge them. The steps share the window pointer w, so nothing else here may
// run before a search has set it.
class ControlloVincitaFinestra : public FinestraScommesseDiProva {
protected:
    // The window after a search of match day 24 of Serie A, its only season 2024/2025.
    frmvelmora* cerca_giornata_24(const char* lingua) {
        auto* m = entra_nel_programma(dir, lingua);
        if (!m) return nullptr;
        const QString origine = QStringLiteral(VELMAR_PROGRAM_DIR "/archivi");
        QString serie_a;
        // The wanted archive is recognised by the first row of its "desc" table, not by its file
        // name, so renumbered sample files do no harm. If several qualify, the last one listed is
        // kept; if none does, the search gives up with null.
        for (const QString& f : QDir(origine).entryList({"ca*.mdb"}, QDir::Files)) {
            auto db = vm::db::Database::open(QFile::encodeName(origine + "/" + f).toStdString(), true);
            const auto d = db.select("SELECT serie, stagione FROM \"desc\"");
            if (!d.isEmpty() && d.first()[0].toString() == "A" && d.first()[1].toString() == "2024/2025") serie_a = f;
        }
        if (serie_a.isEmpty()) return nullptr;
        vm::programma::imposta_cartelle(dir.path());
        const QString archivi = vm::programma::stato().percorso_archivi;
        QDir().mkpath(archivi);
        // QFile::copy refuses to overwrite, and the test in two languages comes through here
        // twice, so an earlier copy has to go first. The file name is appended directly, which
        // means percorso_archivi must end with a separator.
        QFile::remove(archivi + serie_a);
        if (!QFile::copy(origine + "/" + serie_a, archivi + serie_a)) return nullptr;
        // The lists are made only after the copy, so that the archive is already in its folder
        // when they are built.
        if (!vm::archivi::crea_liste() || !vm::archivi::ordina_liste()) return nullptr;
        const auto elenco = vm::analisi::ElencoCampionati::campionati_tutti(QFile::encodeName(archivi).toStdString());
        auto scelta = vm::analisi::SceltaAnalisi::da_elenco(elenco);
        // Every championship is unticked first, then only those present are ticked again and set
        // to match day 24. The row's numero serves as the index into scelta.campionati, so the two
        // must stay aligned.
        for (auto& c : scelta.campionati) c.spuntato = false;
        for (const auto& r : elenco.righe)
            if (r.presente()) {
                scelta.campionati[size_t(r.numero)].spuntato = true;
                scelta.campionati[size_t(r.numero)].giornata = 24;
            }
        scelta.per_data = false;
        QWidget* f = vm::ui::shell::mostra_figlia(vm::ui::shell::finestre::frmvelmora::id);
        if (!f || !vm::ui::chiama(vm::ui::shell::finestre::frmvelmora::iniz)) return nullptr;
        w = qobject_cast<frmvelmora*>(f);
        // The handler is called with the prepared choice instead of being reached by a click, so
        // the test decides exactly what is searched.
        w->Command6_Click(scelta);
        w->popola_griglia_tot(false);
        return w;
    }
    // Picks are keyed by the match's ordine, not by its grid row. A failed ASSERT_EQ leaves only
    // this helper: the calling test carries on, already marked as failed.
    void scegli(int ordine, std::initializer_list<int> codici, const QString& quota) {
        sc::Selezioni s(w->tabella_tmp.database());
        for (int c : codici) ASSERT_EQ(s.conferma(ordine, c, quota, "------", ""), sc::EsitoConferma::scritta);
    }
    // The picks went to the table through sc::Selezioni, behind the window's back, so the grid and
    // the summary are refreshed before Command12 is pressed.
    void genera() {
        w->popola_griglia_tot(false);
        w->aggiorna_prospetto();
        QTest::mouseClick(w->Command12, Qt::LeftButton);
    }
    // The match of the results file with the names the search gave the record.
    static PartitaCsv dal_file(const QList<PartitaCsv>& csv, const vm::analisi::RigaSistema& r) {
        // Both team names must agree, ignoring case; a name the record lacks is compared as an
        // empty string.
        for (const auto& p : csv)
            if (p.casa.compare(r.casa.value_or(""), Qt::CaseInsensitive) == 0 &&
                p.fuori.compare(r.fuori.value_or(""), Qt::CaseInsensitive) == 0)
                return p;
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and an empty match is handed back.
        ADD_FAILURE() << "not in the results file: " << r.casa.value_or("").toStdString();
        return {};
    }
    // Pictures are saved only when VM_GRAB_DIR is set; an ordinary run writes none.
    void salva(const char* nome) {
        if (const QString d = qEnvironmentVariable("VM_GRAB_DIR"); !d.isEmpty()) w->grab().save(d + "/" + nome);
    }
};

// The expected winners and total are worked out here from the results file and the system's own
// codes and odds, then compared with what the panel shows. The whole course is repeated per
// language on the same fixture.
TEST_F(ControlloVincitaFinestra, WinnersAndTotalAreWhatTheResultsFileSays) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        // Before the second language the first window is closed and w cleared, so that no pointer
        // to the old window is carried into the new start of the program.
        if (w) {
            w->cmdesci_Click();
            w = nullptr;
            smaltisci();
        }
        ASSERT_NE(cerca_giornata_24(lingua), nullptr);
        const auto csv = giornata_24();
        ASSERT_EQ(csv.size(), 10);
        const auto righe = w->righe_griglia();
        ASSERT_GE(righe.size(), 4);
        // Four matches, two or three events each; every odds 1,50, 2,00 or 3,00.
        const std::vector<std::pair<std::vector<int>, QString>> scelte = {
            {{3, 4, 5}, "1,50"}, {{19, 20}, "2,00"}, {{4, 13}, "3,00"}, {{3, 29, 30}, "1,50"}};
        for (size_t i = 0; i < scelte.size(); ++i)
            for (int c : scelte[i].first) scegli(righe[qsizetype(i)].ordine, {c}, scelte[i].second);
        w->cmbbonus->setCurrentIndex(w->cmbbonus->findText("10,00"));
        w->cmbScomm->setCurrentIndex(1);  // 2,00
        genera();
        const auto* g = w->integrali();
        ASSERT_NE(g, nullptr);
        // The picks per match multiply: 3 x 2 x 2 x 3 = 36 bets, one event of each match in every
        // bet.
        ASSERT_EQ(g->scommesse(), 36u);
        ASSERT_TRUE(w->Command14->isEnabled());
        const QSize prima = w->size();

        // Independently: a bet wins when every one of its events came true; its win is
        // stake x single-precision odds product x 1.10.
        QStringList attesi;
        double totale = 0;
        // Bets and matches are both counted from 1. Events of one match share the same odds here,
        // so every bet has the product 1.5 x 2 x 3 x 1.5 = 13.5 and a winning one adds 2.00 x 13.5
        // x 1.10 = 29.70 to the total.
        for (std::size_t k = 1; k <= g->scommesse(); ++k) {
            bool tutte = true;
            float q = 1.0f;
            for (int m = 1; m <= 4; ++m) {
                const auto& p = g->partita_in_gioco(m);
                const int codice = g->codice(k, m);
                // A match's place in the system need not be its grid row, so the two are paired by
                // ordine. The result is dereferenced unchecked, which holds because the picks were
                // made on these very rows.
                const auto riga = std::find_if(righe.begin(), righe.end(), [&](const auto& r) { return r.ordine == p.ordine; });
                tutte = tutte && vinto(codice, dal_file(csv, *riga));
                q *= p.quote[std::size_t(g->indice_evento(k, m))];
            }
            if (!tutte) continue;
            attesi << "N. " + QString::number(k);
            totale += 2.0 * double(q) * 1.10;
        }
        // With no winner the comparison of rows would prove nothing, and the cells of row 0 read
        // below would not exist.
        ASSERT_FALSE(attesi.isEmpty());

        QTest::mouseClick(w->Command14, Qt::LeftButton);
        ASSERT_TRUE(w->pic_vincite->isVisible());
        EXPECT_FALSE(w->Picture1->isVisible());
        const QAbstractItemModel* griglia = w->MSFlexGrid2->model();
        ASSERT_EQ(griglia->rowCount(), attesi.size());
        for (int r = 0; r < griglia->rowCount(); ++r) EXPECT_EQ(griglia->index(r, 0).data().toString(), attesi[r]);
        EXPECT_TRUE(griglia->index(0, 1).data().toString().startsWith(QString::fromUtf8("€ ")));
        EXPECT_EQ(griglia->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), vm::ui::FlexGrid::bgr(0xC0FFFF));
        EXPECT_EQ(w->lbltotalevincenti->text(), QString::number(attesi.size()));
        EXPECT_EQ(w->lbltotalevincita->text(), QString::fromUtf8("€ ") + vm::fmt::money(totale));
        const bool inglese = std::string(lingua) == "inglese";
        EXPECT_EQ(griglia->headerData(0, Qt::Horizontal).toString(), inglese ? "Bet" : "Scommessa");
        EXPECT_EQ(griglia->headerData(1, Qt::Horizontal).toString(), inglese ? "Win" : "Vincita");
        // Each caption, hidden ones included, must fit its label's width, which has to hold for
        // the texts of both languages.
        for (QLabel* l : w->pannello_vincite->findChildren<QLabel*>())
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        salva(inglese ? "vincite_en.png" : "vincite_it.png");
        QTest::mouseClick(w->Command16, Qt::LeftButton);
        EXPECT_FALSE(w->pic_vincite->isVisible());
        EXPECT_TRUE(w->Picture1->isVisible());
        EXPECT_EQ(w->size(), prima);
    }
}

TEST_F(ControlloVincitaFinestra, AHalfTimeEventOnLecceBolognaGivesThePanelOfMatches) {
    ASSERT_NE(cerca_giornata_24("italiano"), nullptr);
    // This is a copy of the rows, so the iterators into it stay usable after genera has refreshed
    // the window.
    const auto righe = w->righe_griglia();
    const auto lecce = std::find_if(righe.begin(), righe.end(),
                                    [](const auto& r) { return r.casa.value_or("").contains("Lecce", Qt::CaseInsensitive); });
    ASSERT_NE(lecce, righe.end());
    // Any match other than Lecce's will do: the second row if Lecce is in the first, otherwise the
    // first.
    const auto altra = lecce == righe.begin() ? righe.begin() + 1 : righe.begin();
    scegli(lecce->ordine, {6, 7}, "2,00");  // half time: Lecce-Bologna has no half-time score
    scegli(altra->ordine, {3}, "2,00");
    genera();
    ASSERT_TRUE(w->Command14->isEnabled());
    const QSize prima = w->size();
    // Emptied just before the click, so the check after it concerns only messages this click
    // brought up.
    risposte.ricevuti.clear();
    QTest::mouseClick(w->Command14, Qt::LeftButton);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_FALSE(w->pic_vincite->isVisible());
    ASSERT_TRUE(w->pic_aggiornate->isVisible());
    auto* p = w->pannello_aggiornate;
    // Two matches are in play but one row is expected: only the match lacking the score its event
    // needs is listed.
    ASSERT_EQ(p->righe(), 1);
    EXPECT_EQ(p->cella(0, 0), *lecce->casa + " - " + *lecce->fuori);
    EXPECT_EQ(p->cella(0, 1), "24");
    EXPECT_EQ(p->lblcampionato_1->text(), "Impossibile effettuare il Controllo Vincite.");
    EXPECT_EQ(p->lblaggiornate_0->text(), QString::fromUtf8("Il risultato delle seguenti partite non è aggiornato."));
    salva("aggiornate_it.png");
    QTest::mouseClick(w->Command17, Qt::LeftButton);
    EXPECT_FALSE(w->pic_aggiornate->isVisible());
    EXPECT_TRUE(w->Picture7->isVisible());
    EXPECT_EQ(w->size(), prima);
}

// A system on matches not played yet: every one of them is listed, beyond the panel's 13 rows.
TEST_F(ControlloVincitaFinestra, FifteenMatchesWithoutResultGiveFifteenRows) {
    // Ita A, B and Fra 1, 2: the two seasons in progress have matches not played yet.
    ASSERT_NE(w = cerca_finestra_scommesse(dir, 4, "italiano"), nullptr);
    w->popola_griglia_tot(false);
    QList<int> senza;
    for (const auto& r : w->righe_griglia())
        if (!r.risultato.casa) senza << r.ordine;
    ASSERT_GE(senza.size(), 15);
    // One event on each of fifteen matches makes a single bet, yet the panel must list all fifteen
    // matches.
    for (int i = 0; i < 15; ++i) scegli(senza[i], {3}, "1,50");
    genera();
    ASSERT_TRUE(w->integrali());
    QTest::mouseClick(w->Command14, Qt::LeftButton);
    ASSERT_TRUE(w->pic_aggiornate->isVisible());
    EXPECT_EQ(w->pannello_aggiornate->righe(), 15);
    // Rows count from 0, so row 14 is the fifteenth; it must hold text and not merely be counted.
    EXPECT_FALSE(w->pannello_aggiornate->cella(14, 0).isEmpty());
    salva("aggiornate15_it.png");
    QTest::mouseClick(w->Command17, Qt::LeftButton);
    EXPECT_FALSE(w->pic_aggiornate->isVisible());
}

} // namespace

namespace {

// Exactly 11 winning bets make 12 grid rows: the panel widens for the scroll bar; cleared, it
// narrows back. A stabilised system shows the amounts alone.
TEST(PannelloVincite, ElevenWinnersWidenThePanelAndClearingNarrowsIt) {
    // The panel is built alone, without window or search, and its widths are taken while it is
    // still empty as the base for the differences below.
    vm::ui::scommessa::PannelloVincite p(nullptr);
    const int stretto = p.width(), griglia = p.MSFlexGrid2->width();
    for (const auto& [vincenti, largo] : {std::pair{10, false}, std::pair{11, true}}) {
        SCOPED_TRACE(vincenti);
        sc::EsitoControllo e;
        for (int i = 0; i < vincenti; ++i) {
            // Winners are held as indexes from 0 and shown from 1: the second entry is 2, hence
            // "N. 3" in row 1.
            e.vincenti.push_back(i * 2);
            e.vincite.push_back(8.0);
            e.vincita_totale += 8.0;
        }
        p.mostra_vincenti(e, true, true);
        // The count includes the heading, so 10 winners give 11 rows and 11 give 12. The same
        // panel takes both cases in turn.
        EXPECT_EQ(p.righe_griglia(), vincenti + 1);
        // One pixel of tolerance absorbs rounding in the conversion of the added width.
        EXPECT_NEAR(p.width() - stretto, largo ? vm::fmt::twips(250) : 0, 1);
        EXPECT_NEAR(p.MSFlexGrid2->width() - griglia, largo ? vm::fmt::twips(250) : 0, 1);
        const auto* m = p.MSFlexGrid2->model();
        EXPECT_EQ(m->index(1, 0).data().toString(), "N. 3");
        EXPECT_EQ(m->index(1, 1).data().toString(), "8,00");
        EXPECT_EQ(m->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), vm::ui::FlexGrid::bgr(0xECECFF));
        EXPECT_EQ(p.lbltotalevincita->text(), QString::fromUtf8("€ ") + vm::fmt::money(8.0 * vincenti));
    }
    // Clearing follows the widened case, so the width must come back exactly to its starting
    // value.
    p.svuota();
    EXPECT_EQ(p.width(), stretto);
    EXPECT_EQ(p.MSFlexGrid2->model()->rowCount(), 0);
}

} // namespace
