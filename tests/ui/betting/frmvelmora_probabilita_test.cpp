// The probability table of the football betting window on system tables written by the tests:
// the colours of the fill and after a check, the two views, the header sorts, the checks against
// results, the printout to PDF, the pyramid and the forecasts with stand-in windows.
#include "core/analysis/cella.h"
#include "core/analysis/piramide_scelte.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "printing/recording.h"
#include "support/tabella_sistema_prova.h"
#include "support/ui/didascalie.h"
#include "support/ui/finestra_sostituta.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "ui/analysis/Form_piramide.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace finestre = vm::ui::shell::finestre;
namespace an = vm::analisi;
using prova::PartitaSistema;
using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::scommessa::frmvelmora;

// The pyramid window as the betting window sees it: the picks it is filled with.
class PiramideDiProva : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void riempi_piramide(vm::analisi::SceltePiramide s) { ricevute << s; }
    QList<vm::analisi::SceltePiramide> ricevute;
};

// The predictions window: its search leaves `righe_dopo` rows in its grid.
class PronosticiDiProva : public QWidget {
    Q_OBJECT
public:
    PronosticiDiProva() {
        griglia = new FlexGrid(this);
        griglia->setObjectName("MSFlexGrid1");
        griglia->setRows(2);
    }
    Q_INVOKABLE void Pronostici_CercaPartite(int minimo) {
        minimi << minimo;
        griglia->setRows(righe_dopo);
    }
    FlexGrid* griglia;
    static inline int righe_dopo = 2;
    static inline QList<int> minimi;
};

namespace {

class Probabilita : public ProgrammaDiProva {
protected:
    void TearDown() override {
        if (w) w->cmdesci_Click();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // The window with this system table, filled as a search leaves it.
    frmvelmora* apri(const QList<PartitaSistema>& partite, const char* lingua = "italiano") {
        if (!w) {
            auto* m = entra_nel_programma(dir, lingua);
            if (!m) return nullptr;
            QWidget* f = vm::ui::shell::mostra_figlia(finestre::frmvelmora::id);
            if (!f || !vm::ui::chiama(finestre::frmvelmora::iniz)) return nullptr;
            w = qobject_cast<frmvelmora*>(f);
            w->tabella_tmp.scrivi(std::filesystem::path(file("tmp.mdb").toStdString()), {});
        }
        prova::scrivi_tabella_sistema(w->tabella_tmp.database(), partite);
        w->serie_partita = {QString()};
        w->giornata_partita = {0};
        for (int i = 1; i <= partite.size(); ++i) {
            w->serie_partita << QString("Ita - A");
            w->giornata_partita << 24;
        }
        w->cmdprob_Click(an::indice_partite);
        return w;
    }
    static QList<PartitaSistema> partite(int n) {
        QList<PartitaSistema> pp;
        for (int i = 0; i < n; ++i) {
            PartitaSistema p;
            p.casa = QString("Casa%1").arg(i + 1);
            p.fuori = QString("Fuori%1").arg(i + 1);
            p.percentuali = {{3, 30 + i % 50}, {4, 20}, {5, 10}};
            pp << p;
        }
        return pp;
    }
    static unsigned testo(const FlexGrid* g, int r, int c) { return g->cellForeColor(r, c).rgb() & 0xFFFFFF; }
    static unsigned sfondo(const FlexGrid* g, int r, int c) { return g->cellBackColor(r, c).rgb() & 0xFFFFFF; }
    QString ultimo() const { return risposte.ricevuti.isEmpty() ? QString() : risposte.ricevuti.back().testo; }
    // The handicap setting the first section's heading reads.
    bool scrivi_hnd(const QByteArray& dati) {
        QFile h(file("archivi/hnd.dat"));
        return h.open(QIODevice::WriteOnly) && h.write(dati) == dati.size();
    }

    QPointer<frmvelmora> w;  // guarded: a test whose window closed leaves it null, not dangling
};

TEST_F(Probabilita, CellColoursComeFromTheRecordAndStayAfterACheck) {
    auto pp = partite(40);
    pp[0].percentuali = {{12, 85}, {9, 42}, {10, 47}, {3, 74.9}, {5, 90}};
    pp[1].percentuali = {{3, 10}};
    pp[1].quote = {{3, "1,85"}};
    pp[2].gol_casa = 1;
    pp[2].gol_fuori = 0;
    frmvelmora* v = apri(pp);
    ASSERT_NE(v, nullptr);
    FlexGrid* g = v->MSFlexGrid1;
    ASSERT_EQ(g->Rows(), 42);
    const auto controlla = [&](const char* quando) {
        SCOPED_TRACE(quando);
        EXPECT_EQ(testo(g, 2, 11), an::colore_blu);
        EXPECT_EQ(testo(g, 2, 8), an::colore_blu);
        EXPECT_EQ(testo(g, 2, 9), an::colore_rosso);
        EXPECT_EQ(testo(g, 2, 2), an::colore_nero);
        EXPECT_EQ(g->TextMatrix(2, 2), "74,9");
        EXPECT_EQ(testo(g, 2, 4), an::colore_rosso);
        EXPECT_EQ(sfondo(g, 2, 8), an::sfondo_gruppo(8));
        EXPECT_EQ(testo(g, 3, 2), an::colore_bianco);
        EXPECT_EQ(sfondo(g, 3, 2), an::colore_rosso);
    };
    controlla("fill");
    EXPECT_TRUE(v->lblverris[1]->isVisibleTo(v));
    QTest::mouseClick(v->lblverris[1], Qt::LeftButton);
    controlla("after the general check");
    EXPECT_EQ(sfondo(g, 4, 2), an::sfondo_segno);  // 1-0: "1" came true
    // The odds view: the odds on red, the other cells empty with their percentage colours.
    QTest::mouseClick(v->Command19, Qt::LeftButton);
    EXPECT_EQ(v->Command19->text(), "Probabilità Eventi");
    EXPECT_EQ(g->TextMatrix(3, 2), "1,85");
    EXPECT_EQ(testo(g, 3, 2), an::colore_bianco);
    EXPECT_EQ(g->TextMatrix(2, 2), "");
    EXPECT_EQ(testo(g, 2, 4), an::colore_rosso);
    QTest::mouseClick(v->lblverris[2], Qt::LeftButton);
    EXPECT_EQ(testo(g, 3, 2), an::colore_bianco);
    EXPECT_EQ(sfondo(g, 3, 2), an::colore_rosso);

    // A Null team shows an empty cell, never the name an earlier fill left there.
    pp[0].casa = QVariant();
    apri(pp);
    EXPECT_EQ(g->TextMatrix(2, 0), "");
    EXPECT_EQ(g->TextMatrix(2, 1), "Fuori1");
}

TEST_F(Probabilita, TheMatchesInPlaySizeTheGridAndKeepTheirRowsAcrossViews) {
    for (int in_gioco : {8, 9}) {
        SCOPED_TRACE(in_gioco);
        auto pp = partite(20);
        for (int i = 0; i < in_gioco; ++i) pp[i * 2].quote = {{4, "2,10"}};
        frmvelmora* v = apri(pp);
        ASSERT_NE(v, nullptr);
        QTest::mouseClick(v->Command20, Qt::LeftButton);
        EXPECT_EQ(v->Command20->text(), "Tutte le Partite");
        EXPECT_EQ(v->MSFlexGrid1->Rows(), in_gioco + 2);
        EXPECT_EQ(v->MSFlexGrid1->width(), vm::fmt::twips(in_gioco == 8 ? 8400 : 8650));
        EXPECT_EQ(v->MSFlexGrid1->verticalScrollBarPolicy(),
                  in_gioco == 8 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(v->MSFlexGrid1->TextMatrix(3, 0), "Casa3");
        QTest::mouseClick(v->Command19, Qt::LeftButton);
        EXPECT_EQ(v->MSFlexGrid1->Rows(), in_gioco + 2);
        EXPECT_EQ(v->MSFlexGrid1->TextMatrix(2, 3), "2,10");
        QTest::mouseClick(v->Command19, Qt::LeftButton);
        QTest::mouseClick(v->Command20, Qt::LeftButton);
        EXPECT_EQ(v->MSFlexGrid1->Rows(), 22);
        EXPECT_EQ(v->Command20->text(), "Partite in Gioco");
    }
}

// The statistics view laid out by the number of matches: up to nine every row shows, from ten
// on the grid scrolls in a wider panel; the window follows the panels, and laying it out again
// gives the same window.
TEST_F(Probabilita, TheStatisticsViewIsLaidOutByTheNumberOfMatches) {
    using vm::fmt::twips;
    struct Caso {
        int partite;
        int larghezza1, altezza_griglia;  // Picture1 and MSFlexGrid1, twips
        bool scorre;
    };
    for (const Caso& k : {Caso{1, 8430, 2885, false}, Caso{9, 8430, 2885, false}, Caso{10, 8645, 3300, true},
                          Caso{40, 8645, 3300, true}}) {
        SCOPED_TRACE(k.partite);
        frmvelmora* v = apri(partite(k.partite));
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->MSFlexGrid1->RowHeight(1), 240);
        for (int volta = 0; volta < 2; ++volta) {
            v->disegna();
            EXPECT_TRUE(v->isVisible());
            EXPECT_EQ(v->lbltitolo->text(), "Previsioni Statistiche");
            const int altezza1 = k.altezza_griglia + 10, sinistra1 = 105 + 1965 - 25;
            // A grid that scrolls ends where the strip of the event scroll bar begins, with the
            // details grid: the last match is reached whole above it.
            EXPECT_EQ(v->MSFlexGrid1->height(), twips(k.scorre ? k.altezza_griglia - 250 : k.altezza_griglia));
            EXPECT_EQ(v->MSFlexGrid1->width(), twips(k.larghezza1));
            EXPECT_EQ(v->MSFlexGrid1->verticalScrollBarPolicy(), k.scorre ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(v->Picture1->geometry(), QRect(twips(sinistra1), twips(405), twips(k.larghezza1), twips(altezza1)));
            EXPECT_EQ(v->pic_cod->geometry(), QRect(twips(105), twips(405), twips(1965), twips(altezza1)));
            // The scroll bar strip spans both grids, 235 high, ending 15 above their panels.
            EXPECT_EQ(v->Frame2[1]->geometry(),
                      QRect(twips(105), twips(405 + altezza1 - 250), twips(1965 + k.larghezza1 - 35), twips(235)));
            EXPECT_EQ(v->HScroll1->geometry(), QRect(0, 0, v->Frame2[1]->width(), twips(235)));
            EXPECT_EQ(v->HScroll1->maximum(), 54);
            EXPECT_EQ(v->Picture5->width(), v->Frame2[1]->width());
            EXPECT_EQ(v->size(), QSize(twips(k.larghezza1 + 200 + sinistra1), twips(altezza1 + 4000 + 405)));
            // Every panel within the window; the check labels right to left at the strip's end.
            for (QWidget* p : {v->Picture3, v->Picture7, v->Picture8, v->Picture4, v->Picture5})
                EXPECT_TRUE(v->rect().contains(p->geometry())) << p->objectName().toStdString();
            EXPECT_EQ(v->lblverris[1]->geometry().right() + 1, v->Picture5->width() - twips(90));
            EXPECT_LT(v->lblverris[2]->geometry().right(), v->lblverris[1]->x());
            EXPECT_LT(v->lblverris[0]->geometry().right(), v->lblverris[2]->x());
        }
    }
}

// The progress band shows while a grid in view fills, with the view buttons, the grid and the
// rest of the window taking no input, and goes at the end; a hidden window fills without it.
TEST_F(Probabilita, TheProgressBandShowsWhileAGridInViewFills) {
    frmvelmora* v = apri(partite(40));
    ASSERT_NE(v, nullptr);
    for (bool in_vista : {true, false}) {
        SCOPED_TRACE(in_vista);
        if (in_vista) v->disegna();
        else v->hide();
        struct Visto {
            bool banda = false, command19 = true, command20 = true, griglia = true, finestra = true;
            int barra = -1;
        } visto;
        QTimer::singleShot(0, v, [&] {
            visto = {v->pic_bigprogress->isVisible(), v->Command19->isEnabled(), v->Command20->isEnabled(),
                     v->MSFlexGrid1->isEnabled(), v->isEnabled(), v->pic_bigbarra->width()};
        });
        v->popola_griglia_tot(false);
        ASSERT_TRUE(utente::attendi([&] { return visto.barra >= 0; }, QStringLiteral("visto.barra >= 0"), 5000));
        EXPECT_EQ(visto.banda, in_vista);
        if (in_vista) {
            EXPECT_FALSE(visto.command19);
            EXPECT_FALSE(visto.command20);
            EXPECT_FALSE(visto.griglia);
            EXPECT_FALSE(visto.finestra);
            EXPECT_EQ(visto.barra, 0);
            // Twice a row's share: full well before the last of the 40 rows.
            EXPECT_EQ(v->pic_bigbarra->width(), v->pic_bigest->width());
            EXPECT_EQ(v->pic_bigprogress->y(), v->Picture4->y());
        }
        EXPECT_FALSE(v->pic_bigprogress->isVisible());
        EXPECT_TRUE(v->Command19->isEnabled());
        EXPECT_TRUE(v->Command20->isEnabled());
        EXPECT_TRUE(v->MSFlexGrid1->isEnabled());
        EXPECT_TRUE(v->isEnabled());
        EXPECT_EQ(v->MSFlexGrid1->TextMatrix(41, 0), "Casa40");
    }
}

// A sort clicked on the shown window rewrites both grids and tells each grid's views once that
// every cell and heading changed, not once per text and colour of every cell.
TEST_F(Probabilita, ASortTellsTheViewsOfBothGridsOnceOfEveryCell) {
    auto pp = partite(30);
    for (int i = 0; i < 30; ++i) {
        pp[i].codice = QString::number(100 + i);
        pp[i].percentuali[4] = 20 + i;  // "X": the last match first
    }
    frmvelmora* v = apri(pp);
    ASSERT_NE(v, nullptr);
    v->disegna();
    ASSERT_TRUE(utente::mostra(v));
    struct Spie {
        QAbstractItemModel* modello;
        QSignalSpy celle, intestazioni;
    };
    Spie spie[] = {{v->MSFlexGrid1->model(), {v->MSFlexGrid1->model(), &QAbstractItemModel::dataChanged},
                    {v->MSFlexGrid1->model(), &QAbstractItemModel::headerDataChanged}},
                   {v->MSFlexGrid3->model(), {v->MSFlexGrid3->model(), &QAbstractItemModel::dataChanged},
                    {v->MSFlexGrid3->model(), &QAbstractItemModel::headerDataChanged}}};
    ASSERT_TRUE(utente::clicca(v->cmdprob[1]));
    ASSERT_EQ(v->lblverris[0]->property("Tag").toString(), "X");
    for (auto& s : spie) {
        ASSERT_EQ(s.celle.size(), 1);
        const auto da = s.celle[0][0].value<QModelIndex>(), a = s.celle[0][1].value<QModelIndex>();
        EXPECT_EQ(QPoint(da.column(), da.row()), QPoint(0, 0));
        EXPECT_EQ(QPoint(a.column(), a.row()), QPoint(s.modello->columnCount() - 1, s.modello->rowCount() - 1));
        ASSERT_EQ(s.intestazioni.size(), 2);
        EXPECT_EQ(s.intestazioni[1][0].value<Qt::Orientation>(), Qt::Vertical);
        EXPECT_EQ(s.intestazioni[1][2].toInt(), s.modello->rowCount() - 1);
    }
    // The rows in the new order, each with its code beside it.
    EXPECT_EQ(v->MSFlexGrid1->TextMatrix(2, 0), "Casa30");
    EXPECT_EQ(v->MSFlexGrid3->TextMatrix(2, 0), "129");
}

// Turned with the wheel, the grid scrolls its matches under the heading rows: the first match in
// view starts below the sort buttons, and a click on its percentage picks, it does not sort.
TEST_F(Probabilita, TheWheelScrollsTheMatchesUnderTheHeadingsAndSortButtons) {
    frmvelmora* v = apri(partite(30));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(utente::mostra(v));
    FlexGrid* g = v->MSFlexGrid1;
    const auto colonna0 = [&] {
        QStringList l;
        for (int r = 2; r < g->Rows(); ++r) l << g->TextMatrix(r, 0);
        return l;
    };
    const QStringList ordine = colonna0();
    const QString ordinamento = v->cmdprob[0]->property("Tag").toString();
    ASSERT_TRUE(utente::rotella(g->viewport(), QPoint(20, 20), 2));
    ASSERT_GT(g->verticalScrollBar()->value(), 0);
    const int in_vista = g->rowAt(0);  // the table's row: grid row in_vista + 1
    ASSERT_GE(in_vista + 1, 3);
    const QRect cella = g->visualRect(g->model()->index(in_vista, 2));  // grid column 3, the first event
    EXPECT_GE(g->viewport()->mapTo(v, cella.topLeft()).y(), v->cmdprob[0]->mapTo(v, QPoint(0, v->cmdprob[0]->height())).y());
    EXPECT_EQ(g->TextMatrix(1, 0), vm::lingua::traduci("Squadra A"));  // the heading row stays
    ASSERT_TRUE(utente::clicca_in(g, g->viewport()->mapTo(g, cella.center())));
    EXPECT_EQ(g->MouseRow(), in_vista + 1);
    EXPECT_EQ(g->MouseCol(), 3);
    EXPECT_EQ(colonna0(), ordine);  // not sorted
    EXPECT_EQ(v->cmdprob[0]->property("Tag").toString(), ordinamento);
}

TEST_F(Probabilita, HeaderSortsOrderTheRowsAndLeaveTheTableAsItWas) {
    auto pp = partite(6);
    const std::optional<double> x[] = {40, std::nullopt, 70.5, 55, std::nullopt, 60};
    const QVariant codici[] = {"10", "9", "", QVariant(), "99999", "..."};
    for (int i = 0; i < 6; ++i) {
        pp[i].percentuali.remove(4);
        if (x[i]) pp[i].percentuali[4] = *x[i];
        pp[i].codice = codici[i];
    }
    frmvelmora* v = apri(pp);
    ASSERT_NE(v, nullptr);
    const auto prima = v->tabella_tmp.database().select("SELECT * FROM tmp ORDER BY \"171\"");
    const auto colonna = [&](int c) {
        QStringList l;
        for (int r = 2; r < v->MSFlexGrid1->Rows(); ++r) l << v->MSFlexGrid1->TextMatrix(r, c);
        return l;
    };
    QTest::mouseClick(v->cmdprob[1], Qt::LeftButton);
    EXPECT_EQ(colonna(0), (QStringList{"Casa3", "Casa6", "Casa4", "Casa1", "Casa2", "Casa5"}));
    EXPECT_EQ(v->lblverris[0]->property("Tag").toString(), "X");
    EXPECT_EQ(v->cmdprob[0]->property("Tag").toString(), "SELECT tmp.* From tmp ORDER BY [4] DESC");
    // Details grid rows move with their matches.
    QStringList codici_x;
    for (int r = 2; r < 8; ++r) codici_x << v->MSFlexGrid3->TextMatrix(r, 0);
    EXPECT_EQ(codici_x, (QStringList{"", "...", "", "10", "9", "99999"}));

    v->cmdprob_Click(an::indice_codice);
    EXPECT_EQ(colonna(0), (QStringList{"Casa1", "Casa2", "Casa5", "Casa3", "Casa4", "Casa6"}));
    EXPECT_FALSE(v->lblverris[0]->isVisibleTo(v));
    EXPECT_EQ(v->tabella_tmp.database().select("SELECT * FROM tmp ORDER BY \"171\""), prima);
    v->cmdprob_Click(an::indice_serie);
    EXPECT_EQ(colonna(0), (QStringList{"Casa1", "Casa2", "Casa3", "Casa4", "Casa5", "Casa6"}));
}

TEST_F(Probabilita, TheHighestValueCheckKeepsOnlyTheHigherDoubleChance) {
    for (double uno_x : {60.0, 75.0}) {
        SCOPED_TRACE(uno_x);
        auto pp = partite(3);
        pp[1].gol_casa = 1;
        pp[1].gol_fuori = 1;
        pp[1].percentuali = {{12, uno_x}, {13, 55}, {14, 70}};
        frmvelmora* v = apri(pp);
        ASSERT_NE(v, nullptr);
        QTest::mouseClick(v->lblverris[2], Qt::LeftButton);
        EXPECT_EQ(sfondo(v->MSFlexGrid1, 3, 11) == an::sfondo_segno, uno_x == 75.0);
        EXPECT_EQ(sfondo(v->MSFlexGrid1, 3, 13), an::sfondo_segno);
        EXPECT_NE(sfondo(v->MSFlexGrid1, 3, 12), an::sfondo_segno);  // "12" did not come true
        // The sorted column alone: match order names no rule, so only the colours come back.
        QTest::mouseClick(v->lblverris[0], Qt::LeftButton);
        EXPECT_NE(sfondo(v->MSFlexGrid1, 3, 13), an::sfondo_segno);
    }
}

TEST_F(Probabilita, AnUnreadableHandicapSettingLeavesThoseColumnsUncheckedAndSaysSoOnce) {
    auto pp = partite(2);
    pp[0].gol_casa = 5;
    pp[0].gol_fuori = 0;
    frmvelmora* v = apri(pp);
    ASSERT_NE(v, nullptr);
    QFile::remove(file("archivi/hnd.dat"));
    QDir().mkpath(file("archivi/hnd.dat"));  // a folder where the file should be
    QTest::mouseClick(v->lblverris[1], Qt::LeftButton);
    QTest::mouseClick(v->lblverris[1], Qt::LeftButton);
    int avvisi = 0;
    for (const auto& m : risposte.ricevuti) avvisi += m.testo.contains("hnd.dat") ? 1 : 0;
    EXPECT_EQ(avvisi, 1);
    EXPECT_EQ(sfondo(v->MSFlexGrid1, 2, 2), an::sfondo_segno);   // "1" checked all the same
    EXPECT_NE(sfondo(v->MSFlexGrid1, 2, 8), an::sfondo_segno);   // "H1" not checked
    EXPECT_EQ(sfondo(v->MSFlexGrid1, 2, 64), an::sfondo_segno);  // the last column reached
}

// ---- printout ----

class StampaProbabilita : public Probabilita {
protected:
    void SetUp() override {
        Probabilita::SetUp();
        senza_stampante.recording().failWith = vm::print::PrintError::NoPrinter;
        vm::ui::imposta_dialogo_file_pdf([this](QWidget*, const QString&, const QString&) {
            return file(QString("sezione%1.pdf").arg(++documenti));
        });
    }
    void TearDown() override {
        vm::ui::imposta_dialogo_file_pdf({});
        Probabilita::TearDown();
    }
    QString testo_pdf(int n) {
        QProcess p;
        p.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", file(QString("sezione%1.pdf").arg(n)), "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    void stampa(frmvelmora* v, const QString& dalla, const QString& alla, std::array<bool, 3> sezioni) {
        QTest::mouseClick(v->Command10, Qt::LeftButton);
        for (int i = 0; i < 3; ++i) v->check_st_pr[size_t(i)]->setChecked(sezioni[size_t(i)]);
        v->txtdallapart->setText(dalla);
        v->txtallapart->setText(alla);
        QTest::mouseClick(v->cmd_stampa_pr, Qt::LeftButton);
    }

    vm::print::RecordingScope senza_stampante;
    int documenti = 0;
};

TEST_F(StampaProbabilita, ThreeSectionsGiveOneDocumentOfTwoPagesEach) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    auto pp = partite(49);
    pp[0].percentuali = {{3, 12.5}, {4, 0}, {31, 12.5}, {40, 12.5}, {65, 40}};
    pp[0].casa = "Squadra dal nome molto lungo";
    frmvelmora* v = apri(pp);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(scrivi_hnd("1\r\n\"-1\"\r\n"));
    const QSize prima = v->size();
    QTest::mouseClick(v->Command10, Qt::LeftButton);
    EXPECT_LT(v->width(), prima.width());
    EXPECT_EQ(v->txtdallapart->text(), "1");
    EXPECT_EQ(v->txtallapart->text(), "49");
    EXPECT_TRUE(v->check_st_pr[0]->isChecked());
    EXPECT_FALSE(v->check_st_pr[1]->isChecked());
    QTest::mouseClick(v->cmdannulla_st_pr, Qt::LeftButton);
    EXPECT_TRUE(v->pic_st_pr->isHidden());
    EXPECT_FALSE(v->Picture1->isHidden());
    EXPECT_EQ(v->size(), prima);

    stampa(v, "1", "60", {true, true, true});
    EXPECT_EQ(v->txtallapart->text(), "49");  // lowered to the number of matches
    ASSERT_EQ(documenti, 1) << "one print command, one file asked for";
    const QStringList fogli = testo_pdf(1).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(fogli.size(), 6) << "two pages a section";
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const QString t = fogli[2 * (s - 1)] + fogli[2 * (s - 1) + 1];
        EXPECT_EQ(t.count(QString("Tabulato Probabilità Eventi - Sezione %1").arg(s)), 2) << t.toStdString();
        EXPECT_EQ(t.count("(Valori espressi in percentuale)"), 2);
        EXPECT_EQ(t.count("SQUADRE A"), 2);
        EXPECT_TRUE(t.contains("12,5"));
        EXPECT_TRUE(t.contains("Squadra dal no"));
        EXPECT_FALSE(t.contains("Squadra dal nom"));
    }
    EXPECT_TRUE((fogli[0] + fogli[1]).contains("Hnd C. (-1)"));
    EXPECT_TRUE((fogli[4] + fogli[5]).contains("40"));
    EXPECT_TRUE(v->pic_st_pr->isHidden());

    ASSERT_TRUE(scrivi_hnd("2\r\n\"0.5\"\r\n"));
    stampa(v, "1", "1", {true, false, false});
    ASSERT_EQ(documenti, 2);
    EXPECT_TRUE(testo_pdf(2).contains("Hnd F.C. (0.5)"));
    EXPECT_EQ(testo_pdf(2).count('\f'), 1);
}

TEST_F(StampaProbabilita, AnInvalidRangePrintsNothing) {
    frmvelmora* v = apri(partite(10));
    ASSERT_NE(v, nullptr);
    for (auto [dalla, alla] : {std::pair{"5", "3"}, {"", "3"}, {"0", "0"}}) {
        SCOPED_TRACE(dalla);
        risposte.ricevuti.clear();
        stampa(v, dalla, alla, {true, true, true});
        EXPECT_EQ(ultimo(), "Intervallo di Stampa non valido");
        EXPECT_FALSE(v->pic_st_pr->isHidden());
    }
    EXPECT_EQ(documenti, 0);
}

// The range numbers the whole system table in the order of the last sort, also while the grid
// shows only the matches in play: N is the table's count and matches out of play print too.
TEST_F(Probabilita, ThePrintRangeNumbersTheWholeTableInItsSortWhileOnlyMatchesInPlayShow) {
    vm::print::RecordingScope registra;
    auto pp = partite(6);  // "1" at 30 % to 35 %: sorted by it, match 6 comes first
    pp[1].quote = {{3, "1,85"}};
    pp[4].quote = {{3, "2,10"}};
    frmvelmora* v = apri(pp);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(scrivi_hnd("1\r\n\"-1\"\r\n"));
    ASSERT_TRUE(utente::mostra(v));
    ASSERT_TRUE(utente::clicca(v->cmdprob[0]));
    ASSERT_TRUE(utente::clicca(v->Command20));
    ASSERT_EQ(v->MSFlexGrid1->Rows(), 2 + 2);
    ASSERT_EQ(v->MSFlexGrid1->TextMatrix(2, 0), "Casa5");

    ASSERT_TRUE(utente::clicca(v->Command10));
    EXPECT_EQ(v->txtdallapart->text(), "1");
    EXPECT_EQ(v->txtallapart->text(), "6");
    ASSERT_EQ(QApplication::focusWidget(), v->txtdallapart);
    ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(utente::scrivi("2"));
    ASSERT_TRUE(utente::clicca(v->txtallapart));
    ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(utente::scrivi("4"));
    ASSERT_TRUE(utente::clicca(v->cmd_stampa_pr));
    QStringList squadre;
    for (const auto& op : registra.recording().of(vm::print::RecordedOp::Kind::Text))
        if (op.text.startsWith("Casa")) squadre << op.text;
    EXPECT_EQ(squadre, QStringList({"Casa5", "Casa4", "Casa3"}));
    EXPECT_TRUE(registra.recording().ended());
}

// ---- pyramid and forecasts ----

TEST_F(Probabilita, ThePyramidAsksBelowOneHundredAndHandsItsPicksOver) {
    frmvelmora* v = apri(partite(17));
    ASSERT_NE(v, nullptr);
    FinestraSostituta<PiramideDiProva> piramide(finestre::Form_piramide::id);
    apri(partite(17));
    ASSERT_TRUE(v->cmd_piramide->isEnabled());
    QTest::mouseClick(v->cmd_piramide, Qt::LeftButton);
    EXPECT_TRUE(ultimo().startsWith("Impossibile elaborare la Piramide."));
    EXPECT_EQ(piramide.finestra(), nullptr);

    risposte.risposta = QMessageBox::No;
    for (int n : {18, 99}) {
        risposte.ricevuti.clear();
        apri(partite(n));
        QTest::mouseClick(v->cmd_piramide, Qt::LeftButton);
        EXPECT_TRUE(ultimo().startsWith("Per ottenere risultati attendibili")) << n;
        EXPECT_EQ(piramide.finestra(), nullptr);
    }
    risposte.ricevuti.clear();
    auto pp = partite(100);
    for (int i = 0; i < 100; ++i) pp[i].percentuali = {{3, i}, {5, 100 - i}, {19, (i * 7) % 100}, {20, (i * 11) % 100},
                                                       {29, (i * 13) % 100}, {30, (i * 17) % 100}};
    apri(pp);
    v->cmdprob_Click(1);
    const QString prima = v->MSFlexGrid1->TextMatrix(2, 0);
    QTest::mouseClick(v->cmd_piramide, Qt::LeftButton);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    ASSERT_NE(piramide.finestra(), nullptr);
    ASSERT_EQ(piramide.finestra()->ricevute.size(), 1);
    EXPECT_EQ(piramide.finestra()->ricevute[0].scelte[0].casa, "Casa100");
    EXPECT_EQ(piramide.finestra()->ricevute[0].scelte[3].casa, "Casa1");
    EXPECT_EQ(piramide.finestra()->ricevute[0].scelte[0].serie, "Ita - A");
    // The grid, its sort and its records are as they were.
    EXPECT_EQ(v->indice_ordinamento(), 1);
    EXPECT_EQ(v->lblverris[0]->property("Tag").toString(), "X");
    EXPECT_EQ(v->MSFlexGrid1->TextMatrix(2, 0), prima);
    EXPECT_EQ(v->righe_griglia().size(), 100);
}

// The real pyramid window: the picks on every level, the betting window hidden meanwhile and
// shown again when the pyramid closes.
TEST_F(Probabilita, ThePyramidWindowShowsThePicksAndGivesTheBettingWindowBack) {
    auto pp = partite(100);
    for (int i = 0; i < 100; ++i) pp[i].percentuali = {{3, i}, {5, 100 - i}, {19, (i * 7) % 100}, {20, (i * 11) % 100},
                                                       {29, (i * 13) % 100}, {30, (i * 17) % 100}};
    frmvelmora* v = apri(pp);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->cmd_piramide->isEnabled());
    QTest::mouseClick(v->cmd_piramide, Qt::LeftButton);
    auto* p = Registry::instance().find<vm::ui::analisi::Form_piramide>(finestre::Form_piramide::id);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(v->isVisible());
    // Pick 1 (the best home win) stands first on every level; pick 4 (the best away win) from level 4.
    for (int livello = 1; livello <= 10; ++livello) {
        const int n = livello * (livello - 1) / 2;
        SCOPED_TRACE(livello);
        EXPECT_EQ(p->lblpartite[std::size_t(2 * n)]->text(), "Casa100");
        if (livello >= 4) {
            EXPECT_EQ(p->lblpartite[std::size_t(2 * (n + 3))]->text(), "Casa1");
        }
    }
    p->Command1_Click();
    ASSERT_TRUE(utente::attendi([&] { return v->isVisible(); }, QStringLiteral("v->isVisible()"), 5000));
}

// "Pronostici" opens its pop-up of two kinds; Esc, where the focus is, closes it, and a second Esc
// is the betting window's "Esci", which closes a window without picks at once.
TEST_F(Probabilita, EscClosesThePredictionsPopUp) {
    const QPointer<frmvelmora> v = apri(partite(5));  // guarded: an Esc that closed the window deletes it
    ASSERT_FALSE(v.isNull());
    ASSERT_TRUE(utente::mostra(v));
    ASSERT_TRUE(utente::clicca(v->cmd_pronostici));
    ASSERT_TRUE(v->cmd_probAlta->isVisible() && v->cmd_probMedia->isVisible());
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    ASSERT_FALSE(v.isNull()) << "the first Esc closed the window";
    EXPECT_FALSE(v->cmd_probAlta->isVisible());
    EXPECT_FALSE(v->cmd_probMedia->isVisible());
    EXPECT_TRUE(v->isVisible());
    risposte.ricevuti.clear();
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_TRUE(utente::attendi([&v] { smaltisci(); return v.isNull(); }, "the window to close", 5000));
    if (v.isNull()) w = nullptr;  // gone: nothing left for the end of the test
}

TEST_F(Probabilita, AForecastWithOneMatchSaysNoneCanBeDerivedUnderItsTitle) {
    FinestraSostituta<PronosticiDiProva> pronostici(finestre::frm_pronostici::id);
    frmvelmora* v = apri(partite(5));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->cmd_pronostici->isEnabled());
    QTest::mouseClick(v->cmd_pronostici, Qt::LeftButton);
    ASSERT_TRUE(v->cmd_probAlta->isVisible());
    PronosticiDiProva::minimi.clear();
    for (auto [pulsante, titolo] : {std::pair{v->cmd_probAlta, "Velmora Zentar 2012"}, {v->cmd_probMedia, "Velmora Zentar"}}) {
        SCOPED_TRACE(titolo);
        risposte.ricevuti.clear();
        PronosticiDiProva::righe_dopo = 2;  // one match selected
        v->cmd_probAlta->show();
        v->cmd_probMedia->show();
        QTest::mouseClick(pulsante, Qt::LeftButton);
        ASSERT_EQ(risposte.ricevuti.size(), 2);
        EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith("Si Ricorda"));
        EXPECT_EQ(risposte.ricevuti[1].testo, "Pronostici Statisticamente non Ricavabili");
        for (const auto& m : risposte.ricevuti) EXPECT_EQ(m.titolo, titolo);
        EXPECT_EQ(pronostici.finestra(), nullptr);
        EXPECT_FALSE(v->cmd_probAlta->isVisible());
    }
    EXPECT_EQ(PronosticiDiProva::minimi, (QList<int>{70, 62}));
    // Two matches: the predictions window stays; hidden betting window: no question.
    risposte.ricevuti.clear();
    PronosticiDiProva::righe_dopo = 3;
    v->hide();  // as the chooser's road leaves it
    v->AvviaPronosticiMedi();
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_NE(pronostici.finestra(), nullptr);
}

TEST_F(Probabilita, LooksRightInEnglishAndItalian) {
    for (const char* lingua : {"inglese", "italiano"}) {
        SCOPED_TRACE(lingua);
        if (w) {
            w->cmdesci_Click();
            smaltisci();
            w = nullptr;
        }
        auto pp = partite(12);
        pp[1].gol_casa = 2;
        pp[1].gol_fuori = 1;
        pp[3].quote = {{3, "1,50"}};
        frmvelmora* v = apri(pp, lingua);
        ASSERT_NE(v, nullptr);
        v->disegna();
        QTest::mouseClick(v->lblverris[1], Qt::LeftButton);
        QTest::mouseClick(v->cmd_pronostici, Qt::LeftButton);
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) v->grab().save(cartella + "/probabilita_" + lingua + ".png");
        const bool inglese = QByteArray(lingua) == "inglese";
        EXPECT_EQ(v->Command19->text(), inglese ? "Odds Entered" : "Quote Inserite");
        EXPECT_EQ(v->lblverris[1]->text(), inglese ? "General Results Check" : "Verifica Risultati Generale")
            << v->lblverris[1]->text().toStdString();
        // The print panel's frame bears the panel's own name, whole; the window's comes back after.
        QMdiSubWindow* cornice = vm::ui::shell::cornice(v);
        ASSERT_NE(cornice, nullptr);
        const QString titolo = cornice->windowTitle();
        ASSERT_TRUE(utente::clicca(v->Command10));
        EXPECT_EQ(cornice->windowTitle(), inglese ? "Print Probabilities" : "Stampa Probabilità");
        EXPECT_FALSE(titolo_tagliato(cornice)) << cornice->width();
        if (!cartella.isEmpty()) vm::ui::shell::principale()->grab().save(cartella + "/stampa_" + lingua + ".png");
        ASSERT_TRUE(utente::clicca(v->cmdannulla_st_pr));
        EXPECT_EQ(cornice->windowTitle(), titolo);
        EXPECT_EQ(v->windowTitle(), titolo);
    }
}

} // namespace

#include "frmvelmora_probabilita_test.moc"
