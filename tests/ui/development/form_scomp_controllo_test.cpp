// The development window's result checks: the real check on a sample archive, its stop on a
// missing result, the same answer after saving and reopening; the simulated check's ticks,
// numbering, kept stakes, cancel and blinking arrow; the winners panel in both languages.
#include "core/analysis/archivi_prova.h"
#include "core/betting/denaro.h"
#include "core/betting/scommessa_salvata.h"
#include "core/db/database.h"
#include "core/development/record_scommessa.h"
#include "core/filters/tabelle_and_link.h"
#include "core/maths/combinatoria.h"
#include "core/translation/traduci.h"
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/development/form_scomp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace finestre = vm::ui::shell::finestre;
namespace sc = vm::scommessa;

using vm::ui::Registry;
using vm::ui::sviluppo::form_scomp;
using vm::ui::sviluppo::PartitaScomposizione;

namespace {

class ControlloScomp : public ProgrammaDiProva {
protected:
    void TearDown() override {
        Registry::instance().unload(finestre::form_scomp::id);
        vm::filtri::azzera_filtri();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    form_scomp* apri(const std::vector<PartitaScomposizione>& partite, const char* lingua = "italiano") {
        if (!vm::ui::shell::principale() && !entra_nel_programma(dir, lingua)) return nullptr;
        Registry::instance().unload(finestre::form_scomp::id);
        w = qobject_cast<form_scomp*>(vm::ui::shell::mostra_figlia(finestre::form_scomp::id));
        if (!w) return nullptr;
        w->carica_quote();
        w->carica_partite_sviluppo(partite);
        return w;
    }
    static std::vector<PartitaScomposizione> semplici(int n) {
        std::vector<PartitaScomposizione> v;
        for (int i = 0; i < n; ++i)
            v.push_back({i + 1, QString::number(100 + i), QString::number(40 + i), QString("Casa%1-Fuori%1").arg(i + 1), "Serie A",
                         "10,00", 3, "ca0001.mdb", 10});
        return v;
    }
    void spunta(std::initializer_list<int> k) {
        for (int g = 0; g < 12; ++g) {
            const bool si = std::find(k.begin(), k.end(), g + 2) != k.end();
            if (w->Check1[size_t(g)]->isEnabled() && w->Check1[size_t(g)]->isChecked() != si)
                QTest::mouseClick(w->Check1[size_t(g)], Qt::LeftButton);
        }
    }
    void clic(QLabel* l) { QTest::mouseClick(l, Qt::LeftButton); }
    QString cella(int riga, int colonna) const {
        return w->MSFlexGrid2->model()->index(riga, colonna).data().toString();
    }
    QString importo(int k, std::uint32_t j) const { return vm::sviluppo::es_dati_str(w->sviluppo()->riga0(k, j), 3).trimmed(); }
    void guarda(const QString& nome) const {
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) w->grab().save(cartella + "/" + nome + ".png");
    }

    form_scomp* w = nullptr;
};

// Match day 30 of Serie A 2024/2025, as its season's results file gives it.
struct PartitaCsv {
    QString casa, fuori;
    int h = 0, a = 0;
};
std::vector<PartitaCsv> giornata_30() {
    QFile f(QStringLiteral(VELMAR_SOURCE_DIR "/data/results/A_2024-2025.csv"));
    std::vector<PartitaCsv> v;
    if (!f.open(QIODevice::ReadOnly)) return v;
    for (const QString& r : QString::fromUtf8(f.readAll()).split('\n')) {
        const QStringList c = r.trimmed().split(',');
        if (c.size() == 8 && c[1] == "30") v.push_back({c[2], c[3], c[6].toInt(), c[7].toInt()});
    }
    return v;
}

// The sample archive of that season copied into the test's archives folder; its name.
QString copia_serie_a_2024(const QString& archivi) {
    const QDir campioni(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi"));
    for (const QString& f : campioni.entryList({"ca*.mdb"}, QDir::Files)) {
        try {
            auto db = vm::db::Database::open(QFile::encodeName(campioni.filePath(f)).toStdString(), true);
            const auto d = db.select("SELECT serie, stagione FROM \"desc\"");
            if (d.isEmpty() || d.first()[0].toString() != "A" || d.first()[1].toString() != "2024/2025") continue;
        } catch (const std::exception&) {
            continue;
        }
        QDir().mkpath(archivi);
        QFile::remove(archivi + "/" + f);
        return QFile::copy(campioni.filePath(f), archivi + "/" + f) ? f : QString();
    }
    return {};
}

// Title-case as the archive keeps its names ("FC Internazionale" -> "Fc Internazionale").
QString come_archivio(const QString& nome) {
    QStringList parole = nome.split(' ');
    for (QString& p : parole) p = p.left(1).toUpper() + p.mid(1).toLower();
    return parole.join(' ');
}

TEST_F(ControlloScomp, RealCheckOnASampleArchiveListsWhatTheResultsFileSaysAndAgainAfterReopening) {
    const QString archivio = copia_serie_a_2024(file("archivi"));
    if (archivio.isEmpty()) GTEST_SKIP() << "the sample archives are not built";
    const auto csv = giornata_30();
    ASSERT_EQ(csv.size(), 10u);
    // The rows bet the sign the file gives (1 = code 3, X = 4, 2 = 5), but for the 4th and the
    // 8th, which bet the next sign; all odds 1,50.
    std::vector<PartitaScomposizione> righe;
    int vere = 0;
    bool lungo = false;
    for (int i = 0; i < 10; ++i) {
        const PartitaCsv& p = csv[size_t(i)];
        const int segno = p.h > p.a ? 3 : (p.h == p.a ? 4 : 5);
        const int evento = i % 4 == 3 ? 3 + (segno - 2) % 3 : segno;
        righe.push_back({i + 1, QString::number(i + 1), QString::number(500 + i), come_archivio(p.casa) + "-" + come_archivio(p.fuori),
                         "Serie A", "1,50", evento, archivio, 30});
        lungo = lungo || p.casa.size() > 14 || p.fuori.size() > 14;
        vere += evento == segno ? 1 : 0;
    }
    ASSERT_EQ(vere, 8);
    ASSERT_TRUE(lungo);
    ASSERT_GE(vere, 2);
    ASSERT_NE(apri(righe), nullptr);
    w->cmbScomm->setCurrentText("2,00");
    w->cmbbonus->setCurrentIndex(1000);  // 10,00
    spunta({2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Independently: C(vere, k) bets of each size win, each 2 x round(1,5^k) x 1,10.
    std::uint64_t attesi = 0;
    double totale = 0;
    for (int k = 2; k <= std::min(vere, 10); ++k) {
        const auto c = std::uint64_t(vm::matematica::combinazioni(vere, k));
        attesi += c;
        totale += double(c) * 2.0 * std::nearbyint(double(float(std::pow(1.5, k))) * 100.0) / 100.0 * 1.10;
    }
    const QString totale_atteso = QString::fromUtf8("€ ") + sc::testo_importo(totale);

    QTest::mouseClick(w->cmdcontrollo, Qt::LeftButton);
    ASSERT_TRUE(w->pic_vincite->isVisible());
    EXPECT_EQ(w->lbltotalevincenti->text(), QString::number(attesi));
    EXPECT_EQ(w->lbltotalevincita->text(), totale_atteso);
    EXPECT_EQ(std::uint64_t(w->MSFlexGrid2->model()->rowCount()), attesi);
    EXPECT_TRUE(w->Frame2->isHidden());
    guarda("form_scomp_vincite_italiano");
    QTest::mouseClick(w->Command16, Qt::LeftButton);
    EXPECT_TRUE(w->pic_vincite->isHidden());
    EXPECT_TRUE(w->Frame2->isVisible());

    // Saved and reopened: the same answer.
    QDir().mkpath(file("sistemi"));
    ASSERT_TRUE(w->scrivi_dati(file("sistemi/realescp.dat").toStdString()));
    vm::ui::scommessa::apertura(sc::sviluppo_calcio)("reale");
    w = Registry::instance().find<form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->cmdcontrollo, Qt::LeftButton);
    EXPECT_EQ(w->lbltotalevincenti->text(), QString::number(attesi));
    EXPECT_EQ(w->lbltotalevincita->text(), totale_atteso);
}

TEST_F(ControlloScomp, AMatchWithoutResultStopsWithTheMessageAndChangesNothing) {
    QDir().mkpath(file("archivi"));
    auto righe = semplici(4);  // "ca0001.mdb" is not in the archives folder
    ASSERT_NE(apri(righe), nullptr);
    spunta({2});
    const std::size_t prima = risposte.ricevuti.size();
    QTest::mouseClick(w->cmdcontrollo, Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), prima + 1);
    EXPECT_EQ(risposte.ricevuti.back().testo,
              vm::lingua::traduci("Non risultano aggiornati i risultati di una o più partite tra quelle in gioco."));
    EXPECT_TRUE(w->pic_vincite->isHidden());
    EXPECT_TRUE(w->cmdsviluppo[1]->isVisible());
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(w->riga(i).verificata);
}

// Cup matches come with match day 0: each is judged on its cup meeting, as the betting window
// judges it, beside a championship row.
TEST_F(ControlloScomp, CupRowsAreJudgedOnTheirCupMeetingWithoutARefusal) {
    prova::crea_coppa(prova::in(file("archivi"), "cl0002.mdb"),
                      {{QDate(2025, 2, 2), "Juventus", "Torino", "0", "1", "0", "0"},
                       {QDate(2025, 2, 3), "Paris Saint-Germain", "Lille", "2", "2", "1", "0"}});
    prova::crea_campionato(prova::in(file("archivi"), "ca0001.mdb"), "A", "2024/2025", 8,
                           {{prova::Incontro{"Roma", "Lazio", "2", "0", "1", "0", QDate(2025, 2, 1)}}});
    std::vector<PartitaScomposizione> righe = {
        {1, "100", "40", "Juventus-Torino", "Coppa", "2,00", 5, "cl0002.mdb", 0},              // away win: came true
        {2, "101", "41", "Paris Saint-Germain-Lille", "Coppa", "3,00", 3, "cl0002.mdb", 0},  // home win: lost
        {3, "102", "42", "Roma-Lazio", "Serie A", "4,00", 3, "ca0001.mdb", 1},               // home win: came true
    };
    ASSERT_NE(apri(righe), nullptr);
    spunta({2});
    ASSERT_TRUE(utente::mostra(w));
    const std::size_t prima = risposte.ricevuti.size();
    ASSERT_TRUE(utente::clicca(w->cmdcontrollo));
    EXPECT_EQ(risposte.ricevuti.size(), prima);
    EXPECT_TRUE(w->riga(1).verificata);
    EXPECT_FALSE(w->riga(2).verificata);
    EXPECT_TRUE(w->riga(3).verificata);
    // Of the three pairs only rows 1 and 3 won: 1,00 × 2 × 4.
    ASSERT_TRUE(w->pic_vincite->isVisible());
    EXPECT_EQ(w->lbltotalevincenti->text(), "1");
    EXPECT_EQ(w->lbltotalevincita->text(), QStringLiteral("\u20AC 8,00"));
}

TEST_F(ControlloScomp, SimulatedCheckNumbersTheWinnersKeepsStakesAndCancelClearsEverything) {
    ASSERT_NE(apri(semplici(5)), nullptr);
    spunta({2, 3});
    w->cmbScomm->setCurrentText("2,00");
    QTest::mouseClick(w->Command13, Qt::LeftButton);  // a stabilisation sets each bet's stake
    ASSERT_TRUE(w->Command18->isVisible());
    const QString stake = importo(3, 5);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_TRUE(w->frameSimul->isVisible());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(w->Checksimul[size_t(i)]->isVisible(), i < 5) << i;
    EXPECT_TRUE(w->Frame7->isHidden());
    EXPECT_TRUE(w->cmdord[5]->isHidden());
    EXPECT_TRUE(w->Timer1->isActive());

    // No tick: nothing wins.
    clic(w->lblctrlsimul[1]);
    ASSERT_TRUE(w->pic_vincite->isVisible());
    EXPECT_EQ(w->lbltotalevincenti->text(), "0");
    EXPECT_EQ(w->lbltotalevincita->text(), QString::fromUtf8("€ 0,00"));
    EXPECT_EQ(w->MSFlexGrid2->model()->rowCount(), 0);
    QTest::mouseClick(w->Command16, Qt::LeftButton);

    // Rows 1, 3, 5: the 4th pair and the 5th triple are numbered 4 and 15.
    for (int i : {0, 2, 4}) QTest::mouseClick(w->Checksimul[size_t(i)], Qt::LeftButton);
    clic(w->lblctrlsimul[1]);
    QStringList righe;
    for (int r = 0; r < w->MSFlexGrid2->model()->rowCount(); ++r) righe << cella(r, 0) + "/" + cella(r, 1);
    EXPECT_EQ(righe, (QStringList{"2/2", "4/2", "9/2", "15/3"}));
    EXPECT_EQ(w->MSFlexGrid2->model()->headerData(0, Qt::Horizontal).toString(), "N. Scomm.");
    EXPECT_EQ(importo(3, 5), stake);
    EXPECT_FALSE(w->Command18->isHidden());  // the stabilisation stays in force
    EXPECT_EQ(vm::sviluppo::es_dati_str(w->sviluppo()->riga0(3, 5), 1), "T");
    const double vincita = w->sviluppo()->vincita(3, 5);
    EXPECT_EQ(cella(3, 2), QString::fromUtf8("€ ") + sc::testo_importo(vincita));
    QTest::mouseClick(w->Command16, Qt::LeftButton);
    EXPECT_TRUE(w->frameSimul->isVisible());
    EXPECT_TRUE(w->Checksimul[0]->isChecked());

    clic(w->lblctrlsimul[0]);
    EXPECT_TRUE(w->frameSimul->isHidden());
    for (QLabel* l : w->lblctrlsimul) EXPECT_TRUE(l->isHidden());
    for (QCheckBox* c : w->Checksimul) EXPECT_FALSE(c->isChecked());
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(w->Frame7->isVisible());
    EXPECT_TRUE(w->cmdord[5]->isVisible());
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w->riga(i).verificata);
    for (int k = 2; k <= 5; ++k)
        for (std::uint32_t j = 1; j <= w->sviluppo()->conteggio(k); ++j)
            if (w->sviluppo()->sviluppato(k)) {
                ASSERT_FALSE(w->sviluppo()->scommessa(k, j).vincente()) << k << "/" << j;
            }
    EXPECT_EQ(importo(3, 5), stake);
}

TEST_F(ControlloScomp, TheChecksListTheFilteredOrReducedBetsWhenThoseAreInForce) {
    namespace sv = vm::sviluppo;
    ASSERT_NE(apri(semplici(5)), nullptr);
    spunta({2, 3});
    // The bets holding match 1: pairs 1-4, triples 1-6.
    w->imposta_filtro([](const sv::Sviluppo& s, sv::Gruppi contati) -> std::optional<sv::Filtrate> {
        return sv::filtra(s, contati, [](std::uint32_t p) { return (p & 2u) != 0; });
    });
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    for (int i : {0, 2, 4}) QTest::mouseClick(w->Checksimul[size_t(i)], Qt::LeftButton);
    auto righe = [this] {
        QStringList r;
        for (int i = 0; i < w->MSFlexGrid2->model()->rowCount(); ++i) r << cella(i, 0) + "/" + cella(i, 1);
        return r;
    };
    // Pairs {1,3} and {1,5} are the 2nd and 4th filtered, triple {1,3,5} the 5th of its list.
    clic(w->lblctrlsimul[1]);
    EXPECT_EQ(righe(), (QStringList{"2/2", "4/2", "9/3"}));
    QTest::mouseClick(w->Command16, Qt::LeftButton);
    // A reduction to triples 5 and 1: only {1,3,5} wins, first of the list.
    w->imposta_riduzione([](const sv::Sviluppo&, const sv::InVigore&) -> std::optional<sv::Ridotte> { return sv::Ridotte{3, {5, 1}}; });
    clic(w->lblctrlsimul[1]);
    EXPECT_EQ(righe(), (QStringList{"1/3"}));
    EXPECT_EQ(w->lbltotalevincita->text(), QString::fromUtf8("€ ") + sc::testo_importo(w->sviluppo()->vincita(3, 5)));
}

TEST_F(ControlloScomp, TheArrowBlinks51TicksThenStaysShown) {
    ASSERT_NE(apri(semplici(20)), nullptr);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    for (QCheckBox* c : w->Checksimul) EXPECT_TRUE(c->isVisible());
    w->Timer1->stop();  // ticks driven by hand
    for (int t = 1; t <= 10; ++t) w->Timer1_Timer();
    EXPECT_EQ(w->lampeggi(), 10);
    clic(w->lblctrlsimul[0]);  // a cancel keeps the count: 41 more ticks next time
    EXPECT_TRUE(w->Frame7->isHidden());  // 20 matches: no reductions
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    w->Timer1->stop();
    for (int t = 1; t <= 41; ++t) {
        w->Timer1->start();
        w->Timer1_Timer();
    }
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->lampeggi(), 0);
    EXPECT_TRUE(w->Image2->isVisible());
}

// Nothing of the simulation is left behind: the blinking arrow never stands over the winners'
// page, and once the simulation is cancelled the user finds the "Quota" sort button where it was,
// not the "Verificato" heading of the tick column.
TEST_F(ControlloScomp, TheSimulationLeavesNothingBehind) {
    ASSERT_NE(apri(semplici(5)), nullptr);
    spunta({2});
    ASSERT_TRUE(utente::clicca(w->Command3));
    ASSERT_TRUE(w->Timer1->isActive());
    for (int i : {0, 1}) QTest::mouseClick(w->Checksimul[size_t(i)], Qt::LeftButton);
    clic(w->lblctrlsimul[1]);
    ASSERT_TRUE(w->pic_vincite->isVisible());
    for (int t = 0; t < 4; ++t) {
        w->Timer1_Timer();
        EXPECT_FALSE(w->Image2->isVisible()) << "tick " << t;
    }
    ASSERT_TRUE(utente::clicca(w->Command16));
    clic(w->lblctrlsimul[0]);
    ASSERT_TRUE(w->frameSimul->isHidden());
    EXPECT_FALSE(w->Image2->isVisible());
    const QPoint centro = w->cmdord[5]->mapToGlobal(w->cmdord[5]->rect().center());
    EXPECT_EQ(QApplication::widgetAt(centro), w->cmdord[5]);
    EXPECT_TRUE(utente::clicca(w->cmdord[5]));
}

TEST_F(ControlloScomp, WinnersPanelLooksRightInEnglish) {
    ASSERT_NE(apri(semplici(5), "inglese"), nullptr);
    spunta({2});
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    w->Timer1_Timer();  // the arrow's first blink shows it
    EXPECT_TRUE(w->Image2->isVisible());
    guarda("form_scomp_simulazione_inglese");
    for (int i : {0, 1}) QTest::mouseClick(w->Checksimul[size_t(i)], Qt::LeftButton);
    clic(w->lblctrlsimul[1]);
    EXPECT_EQ(w->lbltotalevincenti->text(), "1");
    EXPECT_EQ(w->Label23[0]->text(), vm::lingua::traduci("Totale Scommesse Vincenti"));
    EXPECT_EQ(w->MSFlexGrid2->model()->headerData(1, Qt::Horizontal).toString(), "Group Of");
    EXPECT_EQ(w->Command16->text(), vm::lingua::traduci("Esci"));
    guarda("form_scomp_vincite_inglese");
}

// The window as it opens, with a development on it, and with its simulation open: every text
// whole and nothing over another, in both languages.
class TestiScomp : public ControlloScomp, public ::testing::WithParamInterface<const char*> {};

TEST_P(TestiScomp, EveryTextIsWholeAndUncovered) {
    ASSERT_NE(apri(semplici(5), GetParam()), nullptr);
    ASSERT_TRUE(utente::mostra(w));
    spunta({2, 3});
    w->lbltotoalescomm[0]->setText("8.178,00");
    // The hint's arrows stand on its label's empty left side.
    const QStringList frecce{"lblmessaggio", "Image3_0", "Image3_1", "Image3_2", "Image3_3"};
    EXPECT_EQ(controlli_tagliati(w, frecce).join(' ').toStdString(), "");
    guarda(QStringLiteral("form_scomp_%1").arg(GetParam()));
    ASSERT_TRUE(utente::clicca(w->Command3));
    EXPECT_EQ(controlli_tagliati(w, frecce).join(' ').toStdString(), "");
    guarda(QStringLiteral("form_scomp_simulazione_%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Lingue, TestiScomp, ::testing::Values("italiano", "inglese"));

} // namespace
