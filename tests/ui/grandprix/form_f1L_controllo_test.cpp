// The grand-prix development window's result checks: the simulated check on the ticked rows and
// the real check on the grand-prix archive end in the same winners panel (4 winners of n = 5,
// rows 1-3 true, sizes 2-3, wins with the bonus); a stop shows its message and marks nothing; a
// simulated mark never wins a real check; a bad archive name is refused. Italian and English.
#include "support/ui/didascalie.h"
#include "support/archivio_gp_prova.h"
#include "support/ui/sviluppo_gp_prova.h"

#include "core/translation/traduci.h"
#include "ui/betting/pannello_vincite.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace finestre = vm::ui::shell::finestre;
namespace fs = std::filesystem;

using vm::gp::RigaGp;
using vm::ui::gp::form_f1L;

namespace {

class ControlloF1L : public SviluppoGpDiProva {
protected:
    fs::path archivi() const { return fs::path(dir.filePath("archivi").toStdString()); }
    // Pilota 1..5 at "Circuito 1" with these arrival positions (starting positions 1..5).
    void risultati(const std::vector<const char*>& arrivi) {
        QFile::remove(dir.filePath("archivi/f10001.mdb"));
        QList<RigaGp> righe;
        for (int p = 1; p <= 5; ++p)
            righe.append({0, "1", QDate(2008, 5, 1), "Circuito 1", QStringLiteral("Pilota %1").arg(p), "T", QString::number(p),
                          arrivi[std::size_t(p - 1)]});
        archivio_gp_prova(archivi(), righe, QStringLiteral("f10001.mdb"));
    }
    // n = 5, odds 2..6, sizes 2 and 3 only; stake 2, tax 5, bonus 10.
    form_f1L* apri(const char* lingua, const QString& archivio = QStringLiteral("f10001.mdb")) {
        if (!SviluppoGpDiProva::apri(righe_gp_prova(5, {}, archivio), lingua)) return nullptr;
        soldi(QStringLiteral("2,00"), QStringLiteral("5"), 10);
        spunta({2, 3});
        return w;
    }
    static bool rossa(const form_f1L* w, int r) { return w->lblev[std::size_t(r)]->styleSheet().contains("#ff0000"); }
    static bool ciano(const form_f1L* w, int r) { return w->lblev[std::size_t(r)]->styleSheet().contains("#e8ffff"); }
    // The panel of 4 winners: pairs 1-2, 1-3, 2-3 (13,20; 17,60; 26,40), the triple (52,80).
    static void quattro_vincenti(form_f1L* w, bool inglese) {
        ASSERT_TRUE(w->pic_vincite->isVisible());
        EXPECT_FALSE(w->findChild<QWidget*>("Frame1")->isVisible());
        EXPECT_EQ(w->pic_vincite->lbltotalevincenti->text(), "4");
        EXPECT_EQ(w->pic_vincite->lbltotalevincita->text(), QString::fromUtf8("€ 110,00"));
        const QAbstractItemModel* m = w->pic_vincite->MSFlexGrid2->model();
        ASSERT_EQ(m->rowCount(), 4);
        ASSERT_EQ(m->columnCount(), 3);
        const char* vincite[] = {"€ 13,20", "€ 17,60", "€ 26,40", "€ 52,80"};
        const char* gruppi[] = {"2", "2", "2", "3"};
        const char* numeri[] = {"1", "2", "5", "11"};
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(m->index(r, 0).data().toString(), numeri[r]);
            EXPECT_EQ(m->index(r, 1).data().toString(), gruppi[r]);
            EXPECT_EQ(m->index(r, 2).data().toString(), QString::fromUtf8(vincite[r]));
        }
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), inglese ? "Bet No." : "N. Scomm.");
        EXPECT_EQ(w->pic_vincite->Label_vincenti->text(), inglese ? "Total Winning Bets" : "Totale Scommesse Vincenti");
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(rossa(w, r), r <= 3) << r;
        for (int r = 4; r <= 5; ++r) EXPECT_TRUE(ciano(w, r)) << r;
    }
};

TEST_F(ControlloF1L, SimulatedAndRealChecksListTheSameWinners) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const bool inglese = std::string(lingua) == "inglese";
        // Rows 1-3 won (pos_a 1), 4 not classified, 5 fifth.
        risultati({"1", "1", "1", "100", "5"});
        apri(lingua);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->Command3->isEnabled());
        ASSERT_TRUE(w->cmdcontrollo->isEnabled());
        const QSize prima = w->size();

        // Simulated: the column shows the boxes of rows 1..5 only.
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        ASSERT_TRUE(w->frameSimul->isVisible());
        EXPECT_TRUE(w->Timer1->isActive());
        for (int i = 0; i < 13; ++i) EXPECT_EQ(w->Checksimul[std::size_t(i)]->isVisible(), i < 5) << i;
        for (int i = 0; i < 3; ++i) QTest::mouseClick(w->Checksimul[std::size_t(i)], Qt::LeftButton);
        QTest::mouseClick(w->lblctrlsimul[1], Qt::LeftButton);
        quattro_vincenti(w, inglese);
        EXPECT_EQ(controlli_tagliati(w).join(' ').toStdString(), "");
        if (const QString d = qEnvironmentVariable("VM_GRAB_DIR"); !d.isEmpty())
            w->grab().save(d + (inglese ? "/f1L_vincite_en.png" : "/f1L_vincite_it.png"));
        // "Esci": the window as it was, the column open with its ticks.
        QTest::mouseClick(w->pic_vincite->Command16, Qt::LeftButton);
        EXPECT_FALSE(w->pic_vincite->isVisible());
        EXPECT_EQ(w->size(), prima);
        EXPECT_TRUE(w->frameSimul->isVisible());
        EXPECT_TRUE(w->Checksimul[0]->isChecked());
        // each tick box stands on its row's coloured cell
        QStringList caselle;
        for (int i = 0; i < 13; ++i) caselle << QStringLiteral("lblsimulato_%1").arg(i) << QStringLiteral("Checksimul_%1").arg(i);
        EXPECT_EQ(controlli_tagliati(w, caselle).join(' ').toStdString(), "");
        if (const QString d = qEnvironmentVariable("VM_GRAB_DIR"); !d.isEmpty())
            w->grab().save(d + (inglese ? "/f1L_simulato_en.png" : "/f1L_simulato_it.png"));

        // Cancel: every tick, mark and won flag off, the column closed.
        QTest::mouseClick(w->lblctrlsimul[0], Qt::LeftButton);
        EXPECT_FALSE(w->frameSimul->isVisible());
        for (int r = 1; r <= 5; ++r) EXPECT_TRUE(ciano(w, r)) << r;
        for (QCheckBox* c : w->Checksimul) EXPECT_FALSE(c->isChecked());

        // Real: the same four winners from the archive.
        risposte.ricevuti.clear();
        QTest::mouseClick(w->cmdcontrollo, Qt::LeftButton);
        EXPECT_TRUE(risposte.ricevuti.isEmpty());
        quattro_vincenti(w, inglese);
        QTest::mouseClick(w->pic_vincite->Command16, Qt::LeftButton);
        EXPECT_EQ(w->size(), prima);
    }
}

TEST_F(ControlloF1L, ASimulatedMarkNeverWinsARealCheck) {
    risultati({"100", "100", "100", "100", "100"});
    apri("italiano");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    for (int i = 0; i < 5; ++i) w->Checksimul[std::size_t(i)]->setChecked(true);
    QTest::mouseClick(w->lblctrlsimul[1], Qt::LeftButton);
    ASSERT_EQ(w->pic_vincite->lbltotalevincenti->text(), "20");
    QTest::mouseClick(w->pic_vincite->Command16, Qt::LeftButton);
    // The column is still open with every row red: the real check judges by the archive alone.
    QTest::mouseClick(w->cmdcontrollo, Qt::LeftButton);
    ASSERT_TRUE(w->pic_vincite->isVisible());
    EXPECT_EQ(w->pic_vincite->lbltotalevincenti->text(), "0");
    EXPECT_EQ(w->pic_vincite->lbltotalevincita->text(), QString::fromUtf8("€ 0,00"));
    EXPECT_EQ(w->pic_vincite->MSFlexGrid2->model()->rowCount(), 0);
    for (int r = 1; r <= 5; ++r) EXPECT_TRUE(ciano(w, r)) << r;
}

TEST_F(ControlloF1L, AStopShowsItsMessageAndMarksNothing) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const bool inglese = std::string(lingua) == "inglese";
        const struct {
            const char* caso;
            std::vector<const char*> arrivi;
            const char* archivio;
            QString messaggio;
        } casi[] = {
            {"row 4 not entered", {"1", "1", "1", "200", "5"}, "f10001.mdb",
             "Non risultano aggiornati i risultati di una o più partite tra quelle in gioco."},
            {"a path for an archive name", {"1", "1", "1", "1", "1"}, "../f10001.mdb", "Nome di archivio non valido"},
            {"an archive that is not there", {"1", "1", "1", "1", "1"}, "f19001.mdb", "Impossibile aprire la competizione"},
        };
        for (const auto& c : casi) {
            SCOPED_TRACE(c.caso);
            risultati(c.arrivi);
            apri(lingua, QString::fromUtf8(c.archivio));
            ASSERT_NE(w, nullptr);
            risposte.ricevuti.clear();
            QTest::mouseClick(w->cmdcontrollo, Qt::LeftButton);
            ASSERT_EQ(risposte.ricevuti.size(), 1);
            EXPECT_EQ(risposte.ricevuti[0].testo, vm::lingua::traduci(c.messaggio));
            if (inglese) {
                EXPECT_NE(risposte.ricevuti[0].testo, c.messaggio);
            }
            EXPECT_FALSE(w->pic_vincite->isVisible());
            EXPECT_TRUE(w->findChild<QWidget*>("Frame1")->isVisible());
            for (int r = 1; r <= 5; ++r) EXPECT_FALSE(rossa(w, r)) << r;
            for (int r = 1; r <= 5; ++r) EXPECT_FALSE(w->sviluppo()->riga(r).verificato) << r;
        }
        EXPECT_FALSE(fs::exists(archivi() / "f19001.mdb"));
    }
}

TEST_F(ControlloF1L, TheArrowBlinks51TimesThenStays) {
    risultati({"1", "1", "1", "1", "1"});
    apri("italiano");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    w->Timer1->stop();  // ticked by hand
    for (int t = 0; t < 20; ++t) w->Timer1_Timer();
    EXPECT_EQ(w->conta_lampeggi(), 20);
    QTest::mouseClick(w->lblctrlsimul[0], Qt::LeftButton);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    w->Timer1->stop();
    // Opened again: only the 31 ticks left, then the arrow stays shown.
    for (int t = 0; t < 30; ++t) w->Timer1_Timer();
    EXPECT_EQ(w->conta_lampeggi(), 50);
    w->Timer1->start();
    w->Timer1_Timer();
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->conta_lampeggi(), 0);
    EXPECT_TRUE(w->Image2->isVisible());
}

// The bar counts the group sizes of the integral pass, and of the filtered pass when there are
// filtered bets: 13 steps, or 25, the last never reached.
TEST_F(ControlloF1L, TheProgressBarCountsOnePassOrTwo) {
    risultati({"1", "1", "1", "100", "5"});
    apri("italiano");
    ASSERT_NE(w, nullptr);
    std::vector<std::pair<int, int>> passi;
    QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                     [&](int v) { passi.emplace_back(w->ProgressBar1->maximum(), v); });
    const auto controlla = [&] {
        passi.clear();
        QTest::mouseClick(w->cmdcontrollo, Qt::LeftButton);
        QTest::mouseClick(w->pic_vincite->Command16, Qt::LeftButton);
        return passi;
    };
    std::vector<std::pair<int, int>> attesi{{13, 0}};
    for (int v = 1; v <= 12; ++v) attesi.emplace_back(13, v);
    EXPECT_EQ(controlla(), attesi);

    filtro_gp_prova({{{1, 3}, {1}}});
    w->controllo_filtro();
    ASSERT_GT(w->sviluppo()->totale_filtrate(), 0u);
    attesi = {{25, 0}};
    for (int v = 2; v <= 24; v += 2) attesi.emplace_back(25, v);
    EXPECT_EQ(controlla(), attesi);
    vm::filtri::azzera_filtri();
}

} // namespace
