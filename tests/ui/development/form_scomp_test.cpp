// The development window: opened on matches handed over as the betting window hands them, its
// group table, lists, "Inverti", stabilisation, reorder and development file.
#include "core/betting/scommessa_salvata.h"
#include "core/development/record_scommessa.h"
#include "core/files/scritture_in_coda.h"
#include "core/filters/tabelle_and_link.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/salva_sistema_prova.h"
#include "support/ui/utente.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/common/ritmo_schermo.h"
#include "ui/development/form_scomp.h"
#include "ui/filters/form_ANDLINK.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <bit>
#include <chrono>
#include <thread>

#include <sys/stat.h>

namespace finestre = vm::ui::shell::finestre;
namespace sc = vm::scommessa;

using vm::ui::Registry;
using vm::ui::sviluppo::form_scomp;
using vm::ui::sviluppo::PartitaScomposizione;

namespace {

// Odds whose products in pairs are 3, 4 and 8 (rows 1-2, 1-3, 2-3), and 2, 4, 6.
const QStringList quote_348 = {"1,224745", "2,449490", "3,265986"};
const QStringList quote_246 = {"1,154701", "1,732051", "3,464102"};

class FormScomp : public ProgrammaDiProva {
protected:
    void TearDown() override {
        Registry::instance().unload(finestre::form_scomp::id);
        vm::filtri::azzera_filtri();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    static std::vector<PartitaScomposizione> partite(const QStringList& quote) {
        std::vector<PartitaScomposizione> v;
        for (int i = 0; i < quote.size(); ++i)
            v.push_back({i + 1, QString::number(100 + i), QString("%1").arg(40 - i, 4, 10, QChar('0')),
                         QString("Casa%1-Fuori%1").arg(i + 1), QString("Serie %1 lunga").arg(QChar('A' + i % 3)), quote[i], 3,
                         QString("arch%1.mdb").arg(i + 1), i + 10});
        return v;
    }
    static QStringList uguali(int n) { return QStringList(n, "1,50"); }
    form_scomp* apri(const QStringList& quote, const char* lingua = "italiano") {
        if (!vm::ui::shell::principale() && !entra_nel_programma(dir, lingua)) return nullptr;
        Registry::instance().unload(finestre::form_scomp::id);
        w = qobject_cast<form_scomp*>(vm::ui::shell::mostra_figlia(finestre::form_scomp::id));
        if (!w) return nullptr;
        w->carica_quote();
        w->carica_partite_sviluppo(partite(quote));
        return w;
    }
    // Ticks exactly the groups given, as the user does.
    void spunta(std::initializer_list<int> k) {
        for (int g = 0; g < 12; ++g) {
            const bool si = std::find(k.begin(), k.end(), g + 2) != k.end();
            if (w->Check1[size_t(g)]->isEnabled() && w->Check1[size_t(g)]->isChecked() != si) QTest::mouseClick(w->Check1[size_t(g)], Qt::LeftButton);
        }
    }
    QString importo(int k, std::uint32_t j) const {
        return vm::sviluppo::es_dati_str(w->sviluppo()->riga0(k, j), 3).trimmed();
    }
    QString ultimo() const { return risposte.ricevuti.isEmpty() ? QString() : risposte.ricevuti.back().testo; }

    form_scomp* w = nullptr;
};

TEST_F(FormScomp, GroupTableFollowsTheNumberOfMatches) {
    struct Caso {
        int n;
        QStringList conteggi;  // groups 2.. up to n (at most 13)
        QString totale;
    };
    const Caso casi[] = {{3, {"3", "1"}, "4"}, {5, {"10", "10", "5", "1"}, "26"}, {14, {}, "16368"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.n);
        ASSERT_NE(apri(uguali(c.n)), nullptr);
        for (int k = 2; k <= 13; ++k) {
            const auto g = size_t(k - 2);
            if (k <= c.n) {
                if (g < size_t(c.conteggi.size())) {
                    EXPECT_EQ(w->lblint[g]->text(), c.conteggi[qsizetype(g)]);
                }
                EXPECT_TRUE(w->Check1[g]->isEnabled());
                EXPECT_EQ(w->lblsvil[g]->text(), "Si");
            } else {
                EXPECT_EQ(w->lblint[g]->text(), ". . . . . .");
                EXPECT_FALSE(w->Check1[g]->isEnabled());
                EXPECT_EQ(w->lblsvil[g]->text(), "...");
            }
        }
        EXPECT_EQ(w->lblint[12]->text(), c.totale);
        EXPECT_EQ(w->Frame7->isHidden(), c.n > 13);
        for (int i = c.n + 1; i <= 20; ++i) {
            const QString atteso = i <= 13 ? ". . . . ." : "";
            for (QLabel* l : {w->lblPalinsesto[size_t(i)], w->lbldesc[size_t(i)], w->lblcod[size_t(i)], w->lblserie[size_t(i)],
                              w->lblquote[size_t(i)], w->lblsel[size_t(i)]})
                EXPECT_EQ(l->text(), atteso) << i;
        }
        EXPECT_EQ(w->lblserie[1]->text(), "Serie A lu");
        EXPECT_EQ(w->lblcod[1]->property("Tag").toString(), "arch1.mdb");
        EXPECT_EQ(w->lblserie[2]->property("Tag").toString(), "11");
    }
    // The lists and their defaults.
    EXPECT_EQ(w->cmbScomm->count(), 11518);
    EXPECT_EQ(w->cmbtassap->count(), 21);
    EXPECT_EQ(w->cmbbonus->count(), 11901);
    EXPECT_EQ(w->cmbScomm->itemText(18), "1,00");
    EXPECT_EQ(w->cmbScomm->currentIndex(), 18);
    EXPECT_EQ(w->nomi_bookmaker().size(), 10);
    vm::file::attendi_scritture();  // made off the interface thread
    EXPECT_TRUE(QFile::exists(file("qorv2.dat")));
}

// The first opening shows the initial bookmaker names at once and makes qorv2.dat off the
// interface thread; the next opening reads it and writes nothing.
TEST_F(FormScomp, TheBookmakerNamesAreMadeOffTheInterfaceOnceAndThenOnlyRead) {
    ASSERT_NE(entra_nel_programma(dir), nullptr);
    QFile::remove(file("qorv2.dat"));
    std::atomic<bool> libera{false};
    vm::file::accoda_scrittura([&] {
        while (!libera) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    });
    ASSERT_NE(apri(uguali(3)), nullptr);
    EXPECT_EQ(w->nomi_bookmaker().size(), 10);
    EXPECT_EQ(w->nomi_bookmaker().front(), "Snai");
    EXPECT_FALSE(QFile::exists(file("qorv2.dat")));
    libera = true;
    const QByteArray scritto = leggi("qorv2.dat");
    EXPECT_TRUE(scritto.startsWith("\"Snai\"\r\n\"Match Point\"\r\n")) << scritto.constData();
    const QDateTime prima = QFileInfo(file("qorv2.dat")).lastModified();
    const QByteArray nome = QFile::encodeName(file("qorv2.dat"));
    const auto inode = [&] {
        struct stat st{};
        return ::stat(nome.constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t prima_inode = inode();
    ASSERT_NE(prima_inode, ino_t(0));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(apri(uguali(3)), nullptr);
    EXPECT_EQ(w->nomi_bookmaker().size(), 10);
    vm::file::attendi_scritture();
    EXPECT_EQ(QFileInfo(file("qorv2.dat")).lastModified(), prima);
    EXPECT_EQ(inode(), prima_inode);
}

TEST_F(FormScomp, LoadReadsTheBookmakerNamesDropsAStaleWorkDatabaseAndScrolls) {
    ASSERT_NE(entra_nel_programma(dir), nullptr);
    QDir().mkpath(file("sistemi"));
    QFile vecchio(file("sistemi/tmpscp.mdb"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.close();
    QFile nomi(file("qorv2.dat"));
    ASSERT_TRUE(nomi.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 12; ++i) nomi.write(QString("\"Book %1\"\r\n").arg(i).toLatin1());
    nomi.close();
    ASSERT_NE(apri(uguali(20)), nullptr);
    EXPECT_FALSE(QFile::exists(file("sistemi/tmpscp.mdb")));
    EXPECT_EQ(w->nomi_bookmaker().size(), 12);
    EXPECT_EQ(w->nomi_bookmaker().back(), "Book 12");
    for (int i = 1; i <= 20; ++i) EXPECT_FALSE(w->ShapeSVE[size_t(i)]->isVisible());
    const int riga1 = w->lblcod[1]->mapTo(w, QPoint(0, 0)).y();
    w->VScroll1->setValue(6);
    EXPECT_EQ(w->lblcod[7]->mapTo(w, QPoint(0, 0)).y(), riga1);
    w->VScroll1->setValue(0);
    EXPECT_EQ(w->lblcod[1]->mapTo(w, QPoint(0, 0)).y(), riga1);
}

TEST_F(FormScomp, SortHintBlinksTwentyTicksThenGoesForGood) {
    ASSERT_NE(apri(uguali(5)), nullptr);
    w->Timer2->stop();  // the ticks are driven here, not waited for
    EXPECT_TRUE(w->Frame8->isVisible());
    for (int t = 1; t <= 19; ++t) {
        w->Timer2_Timer();
        // Odd ticks hide the arrows and turn the hint yellow, even ticks bring them back.
        for (QLabel* f : w->Image3) ASSERT_EQ(f->isHidden(), t % 2 == 1) << t;
        ASSERT_EQ(w->lblmessaggio->styleSheet().contains("#ffff00"), t % 2 == 1) << t;
        ASSERT_TRUE(w->Frame8->isVisible()) << t;
    }
    w->Timer2->start();
    w->Timer2_Timer();
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_FALSE(w->Timer2->isActive());
    EXPECT_EQ(w->tick_hint(), 20);
}

// Each area of the features still to come: made hidden, shown here one at a time for a picture
// (VM_GRAB_DIR) and for the captions of each language.
void mostra_aree(form_scomp* w, const QString& lingua) {
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    if (!cartella.isEmpty()) w->grab().save(cartella + "/form_scomp_" + lingua + ".png");
    QWidget* aree[] = {w->pic_vincite, w->Framequote, w->pctvisualizzazione, w->pic_stampa, w->Frame_msg, w->frameSimul};
    for (QWidget* a : aree) {
        EXPECT_TRUE(a->isHidden()) << a->objectName().toStdString();
        a->show();
        a->raise();
        if (a == w->frameSimul)
            for (QLabel* l : w->lblctrlsimul) l->show();
        if (!cartella.isEmpty()) w->grab().save(cartella + "/form_scomp_" + a->objectName() + "_" + lingua + ".png");
        a->hide();
    }
    for (QLabel* l : w->lblctrlsimul) l->hide();
}

TEST_F(FormScomp, AreasOfLaterFeaturesAreMadeHiddenAndDisabled) {
    ASSERT_NE(apri(uguali(5)), nullptr);
    for (QWidget* c : std::initializer_list<QWidget*>{w->Label22, w->lblqorv, w->Label26, w->lblqorv2, w->lblctrlsimul[0],
                                                      w->lblctrlsimul[1]})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    for (QPushButton* b : w->cmdtipovis) EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(w->cmdindietrovideo->isEnabled());
    EXPECT_TRUE(w->Cmdavantivideo->isEnabled());
    EXPECT_EQ(w->cmdtipovis[6]->text(), "Gruppi da 8");
    EXPECT_TRUE(w->lblnum[9]->text().endsWith(" 10"));
    EXPECT_TRUE(w->Option1[1]->isChecked());  // "Riepilogo + Sviluppo"
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(w->Checksimul[size_t(i)]->isChecked());
    EXPECT_EQ(w->Label23[1]->text(), "Totale Vincita  ");
    mostra_aree(w, "italiano");
}

TEST_F(FormScomp, LooksRightInEnglish) {
    ASSERT_NE(apri(uguali(14), "inglese"), nullptr);
    EXPECT_EQ(w->windowTitle(), vm::lingua::traduci("Scomposizione Scommessa"));
    EXPECT_EQ(w->cmdtipovis[0]->text(), "Pairs");
    EXPECT_EQ(w->lblnum[0]->text(), "Bookmaker 1");
    EXPECT_EQ(w->Option1[1]->text(), "Summary + Development");
    EXPECT_EQ(w->Check_msg->text(), "Do not show this message again");
    EXPECT_EQ(w->Label5->text(), "Reducing a filtered system may leave out combinations that satisfy the filter.");
    EXPECT_EQ(w->lblctrlsimul[0]->text(), "Cancel Simulation");
    EXPECT_EQ(w->Label2[1]->text(), "Next");
    // The currency sign after the total to pay stands where the Italian window has it.
    EXPECT_EQ(w->Label8[5]->pos(), QPoint(vm::fmt::twips(6720), vm::fmt::twips(790)));
    EXPECT_EQ(w->Label8[5]->text(), "€");
    mostra_aree(w, "inglese");
}

// A match name too long for its column is drawn whole, smaller or narrower (its tip the whole
// name), in both languages; one that fits keeps the column's font; the label keeps the name.
TEST_F(FormScomp, EveryMatchNameIsDrawnWholeInItsColumn) {
    const QStringList nomi = {"Juventus Fc-Como 1907", "Us Lecce-Fc Internazionale Milano",
                              "Paris Saint-germain Fc-Olympique De Marseille"};
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        ASSERT_NE(apri(quote_348, lingua), nullptr);
        auto v = partite(quote_348);
        for (int i = 0; i < 3; ++i) v[size_t(i)].partita = nomi[i];
        w->carica_partite_sviluppo(v);
        const QFont colonna = w->lbldesc[4]->font();
        for (int i = 1; i <= 3; ++i) {
            QLabel* l = w->lbldesc[size_t(i)];
            EXPECT_EQ(l->text(), nomi[i - 1]);
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << i;
            EXPECT_GE(l->font().pointSizeF(), 6.0) << i;
            EXPECT_EQ(l->toolTip(), i == 1 ? QString() : nomi[i - 1]) << i;
            EXPECT_EQ(l->font() == colonna, i == 1) << i;
        }
        if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
            w->grab().save(QStringLiteral("%1/form_scomp_nomi_lunghi_%2.png").arg(cartella, lingua));
        Registry::instance().unload(finestre::form_scomp::id);
        Registry::instance().unload(finestre::MDIForm1::id);
        smaltisci();
    }
}

// "&Filtro AND/LINK" works on the developed sizes: off while no enabled size is ticked. Pressed,
// it opens the editor with its button named after what it does here and the "%" heading over
// the row numbers.
TEST_F(FormScomp, TheFilterButtonFollowsTheTickedSizesAndOpensTheEditorToApply) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const bool inglese = QByteArray(lingua) == "inglese";
        ASSERT_NE(apri(uguali(4), lingua), nullptr);
        ASSERT_TRUE(utente::mostra(w));
        // Opened with no size ticked, the button is disabled: a click opens no editor.
        for (QCheckBox* c : w->Check1) ASSERT_FALSE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_FALSE(w->cmdfiltro->isEnabled());
        QTest::mouseClick(w->cmdfiltro, Qt::LeftButton);
        EXPECT_FALSE(vm::ui::form_caricata(finestre::form_ANDLINK::id));
        ASSERT_TRUE(utente::clicca(w->Check1[1]));  // the triples ticked, then unticked: none is left
        ASSERT_TRUE(w->cmdfiltro->isEnabled());
        ASSERT_TRUE(utente::clicca(w->Check1[1]));
        for (QCheckBox* c : w->Check1) ASSERT_FALSE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_FALSE(w->cmdfiltro->isEnabled());
        ASSERT_TRUE(utente::clicca(w->Check1[0]));  // the pairs
        EXPECT_TRUE(w->cmdfiltro->isEnabled());

        ASSERT_TRUE(utente::clicca(w->cmdfiltro));
        auto* e = Registry::instance().find<vm::ui::filtri::form_ANDLINK>(finestre::form_ANDLINK::id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Command1->text(), inglese ? "Apply" : "Applicazione");
        EXPECT_EQ(e->n[0]->text(), "%");
        ASSERT_NE(e->n_66, nullptr);
        EXPECT_EQ(e->n_66->text(), inglese ? "Matches in Play" : "Partite in Gioco");
        // Both headings stand where the user sees them, the "%" over the row numbers.
        EXPECT_EQ(QApplication::widgetAt(e->n[0]->mapToGlobal(e->n[0]->rect().center())), e->n[0]);
        EXPECT_EQ(QApplication::widgetAt(e->n_66->mapToGlobal(e->n_66->rect().center())), e->n_66);
        EXPECT_EQ(e->n[0]->x(), e->n[1]->x());
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) e->grab().save(cartella + "/form_ANDLINK_sviluppo_" + lingua + ".png");
        Registry::instance().unload(finestre::form_ANDLINK::id);
        Registry::instance().unload(finestre::form_scomp::id);
        Registry::instance().unload(finestre::MDIForm1::id);
        smaltisci();
    }
}

TEST_F(FormScomp, InvertTogglesTheEnabledBoxesInOneRecalculation) {
    ASSERT_NE(apri(uguali(4)), nullptr);
    const int prima = w->ricalcoli();
    QTest::mouseClick(w->cmdinverti, Qt::LeftButton);
    EXPECT_EQ(w->ricalcoli(), prima + 1);
    for (int g = 0; g < 12; ++g) EXPECT_EQ(w->Check1[size_t(g)]->isChecked(), g < 3) << g;
    EXPECT_EQ(w->lblint[12]->text(), "11");
    EXPECT_EQ(w->lblscomgen->text(), "11");
    EXPECT_EQ(w->lblsvil[0]->text(), "Si");
    // Each match is in 3 of the 6 pairs, 3 of the 4 triples and the quadruple: 7 of 11.
    EXPECT_EQ(w->lblperc[1]->text(), "63,6");
    // A change of money does not enumerate the bets again.
    const int dopo = w->ricalcoli();
    w->cmbtassap->setCurrentIndex(5);
    EXPECT_EQ(w->ricalcoli(), dopo + 1);
    EXPECT_EQ(importo(2, 1), "1,05");
    QTest::mouseClick(w->cmdinverti, Qt::LeftButton);
    EXPECT_EQ(w->lblint[12]->text(), "");
    EXPECT_EQ(w->lblsvil[0]->text(), "No");
}

// The paints a widget receives while it lives.
class PittureDi : public QObject {
public:
    explicit PittureDi(QWidget* w) : w_(w) { w->installEventFilter(this); }
    int pitture = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && e->type() == QEvent::Paint) ++pitture;
        return false;
    }

private:
    QWidget* w_;
};

TEST_F(FormScomp, InvertShowsTheProgressAtMostOncePerScreenRefresh) {
    // 17 matches: 130,220 bets, a report every 1000 of them, each enough to move the bar.
    ASSERT_NE(apri(uguali(17)), nullptr);
    ASSERT_TRUE(utente::mostra(w));
    PittureDi barra(w->ProgressBar1);
    for (int volta = 0; volta < 2; ++volta) {  // every group ticked, then unticked: both develop them all
        barra.pitture = 0;
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(utente::clicca(w->cmdinverti));
        const qint64 ns = t.nsecsElapsed();
        EXPECT_EQ(w->lblint[12]->text(), volta == 0 ? "130220" : "");
        // One paint when the bar shows, then at most one per refresh while the bets are developed.
        EXPECT_LE(barra.pitture, 2 + ns / vm::ui::intervallo_schermo_ns()) << volta << " in " << ns / 1000000 << " ms";
    }
}

TEST_F(FormScomp, FilterAndReductionHooksChooseTheBetsInForce) {
    namespace sv = vm::sviluppo;
    ASSERT_NE(apri(uguali(4)), nullptr);
    spunta({2, 3});
    ASSERT_EQ(w->lblscomgen->text(), "10");
    int chiamate = 0;
    // The bets holding match 1: 3 of the 6 pairs, 3 of the 4 triples.
    w->imposta_filtro([&](const sv::Sviluppo& s, sv::Gruppi contati) -> std::optional<sv::Filtrate> {
        ++chiamate;
        return sv::filtra(s, contati, [](std::uint32_t p) { return (p & 2u) != 0; });
    });
    EXPECT_EQ(w->in_vigore().tipo(), sv::TipoInsieme::filtrato);
    EXPECT_EQ(w->lblfiltrate[0]->text(), "3");
    EXPECT_EQ(w->lblfiltrate[1]->text(), "3");
    EXPECT_EQ(w->lblfiltrate[12]->text(), "6");
    EXPECT_EQ(w->lblint[12]->text(), "10");
    EXPECT_EQ(w->lblscomgen->text(), "6");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "6,00");
    EXPECT_EQ(w->lblperc[1]->text(), "100,0");
    EXPECT_EQ(w->lblperc[2]->text(), "50,0");
    // A tick develops the group and filters again: the quadruple holds match 1.
    const int prima = chiamate;
    spunta({2, 3, 4});
    EXPECT_EQ(chiamate, prima + 1);
    EXPECT_EQ(w->lblfiltrate[2]->text(), "1");
    EXPECT_EQ(w->lblscomgen->text(), "7");
    // A money change keeps the filtered set without filtering again.
    w->cmbScomm->setCurrentText("2,00");
    EXPECT_EQ(chiamate, prima + 1);
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "14,00");
    // A reduction holds over the filter: two triples.
    w->imposta_riduzione([](const sv::Sviluppo&, const sv::InVigore& prima_) -> std::optional<sv::Ridotte> {
        EXPECT_EQ(prima_.tipo(), sv::TipoInsieme::filtrato);
        return sv::Ridotte{3, {1, 2}};
    });
    EXPECT_EQ(w->in_vigore().tipo(), sv::TipoInsieme::ridotto);
    EXPECT_EQ(w->lblridotte[1]->text(), "2");
    EXPECT_EQ(w->lblscomgen->text(), "2");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "4,00");
    // Without the hooks the integral bets are in force again, as before.
    w->imposta_riduzione({});
    w->imposta_filtro({});
    EXPECT_EQ(w->in_vigore().tipo(), sv::TipoInsieme::integrale);
    EXPECT_EQ(w->lblscomgen->text(), "11");
    EXPECT_EQ(w->lblfiltrate[12]->text(), "");
    EXPECT_EQ(w->lblperc[1]->text(), "63,6");
}

TEST_F(FormScomp, StabilisationTakesOnlyTheFilteredBets) {
    namespace sv = vm::sviluppo;
    ASSERT_NE(apri(quote_348), nullptr);
    spunta({2, 3});
    // The three pairs (products 3, 4, 8) pass; the triple does not.
    w->imposta_filtro([](const sv::Sviluppo& s, sv::Gruppi contati) -> std::optional<sv::Filtrate> {
        return sv::filtra(s, contati, [](std::uint32_t p) { return std::popcount(p) == 2; });
    });
    ASSERT_EQ(w->lblscomgen->text(), "3");
    w->cmbScomm->setCurrentText("2,00");
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    // As the pairs alone: 11.105's stakes and total.
    EXPECT_EQ(importo(2, 1), "3,35");
    EXPECT_EQ(importo(2, 2), "2,5");
    EXPECT_EQ(importo(2, 3), "1,25");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "7,10");
}

TEST_F(FormScomp, StabilisationOfTheIntegralBets) {
    ASSERT_NE(apri(quote_348), nullptr);
    w->cmbScomm->setCurrentText("2,00");
    spunta({2});
    ASSERT_EQ(w->lblscomgen->text(), "3");
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    EXPECT_EQ(importo(2, 1), "3,35");
    EXPECT_EQ(importo(2, 2), "2,5");
    EXPECT_EQ(importo(2, 3), "1,25");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "7,10");
    EXPECT_EQ(w->lblresamax->text(), "41,55");
    EXPECT_EQ(w->lblresamin->text(), "40,85");
    EXPECT_TRUE(w->Command18->isVisible());
    EXPECT_FALSE(w->Command13->isVisible());
    EXPECT_FALSE(w->cmbScomm->isVisible());
    QTest::mouseClick(w->Command18, Qt::LeftButton);
    EXPECT_EQ(importo(2, 1), "2");
    EXPECT_TRUE(w->lblvalorescommessainiziale->text().isEmpty());

    // "Multipli di 3": every stake 3, the warning, a yield of 0.
    w->cmbstabilizza->setCurrentIndex(1);
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    EXPECT_EQ(importo(2, 1), "3");
    EXPECT_EQ(importo(2, 3), "3");
    EXPECT_EQ(ultimo(), "La stabilizzazione per multipli di 3 ha generato una o più scommesse con resa negativa!");
    EXPECT_EQ(w->lblresamin->text(), "0,00");
    QTest::mouseClick(w->Command18, Qt::LeftButton);

    // Tax 10: the taxed total and yields; cancelling writes the taxed unit stake back.
    w->cmbstabilizza->setCurrentIndex(0);
    w->cmbtassap->setCurrentIndex(10);
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    EXPECT_EQ(importo(2, 1), "3,05");
    EXPECT_EQ(importo(2, 2), "2,3");
    EXPECT_EQ(importo(2, 3), "1,15");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "7,15");
    EXPECT_EQ(w->lblresamax->text(), "28,67");
    EXPECT_EQ(w->lblresamin->text(), "27,97");
    EXPECT_EQ(w->lblvinmaxott->text(), "27,55");
    EXPECT_EQ(w->lblresatotale->text(), "285,31");
    QTest::mouseClick(w->Command18, Qt::LeftButton);
    EXPECT_EQ(importo(2, 1), "2,2");
    EXPECT_EQ(w->lblresatotale->text(), "354,55");
}

TEST_F(FormScomp, TaxOrBonusChangedWhileStabilisedKeepsTheStakes) {
    ASSERT_NE(apri(quote_348), nullptr);
    w->cmbScomm->setCurrentText("2,00");
    spunta({2});
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_EQ(importo(2, 1), "3,35");
    ASSERT_EQ(w->lbltotoalescomm[0]->text(), "7,10");
    const std::uint64_t bytes = w->sviluppo()->byte_scommesse();

    w->cmbtassap->setCurrentIndex(10);
    EXPECT_TRUE(w->Command18->isVisible());
    EXPECT_EQ(importo(2, 1), "3,35");
    EXPECT_EQ(importo(2, 2), "2,5");
    EXPECT_EQ(importo(2, 3), "1,25");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "7,81");
    w->cmbbonus->setCurrentIndex(1000);  // 10,00
    EXPECT_EQ(importo(2, 1), "3,35");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "7,81");
    EXPECT_EQ(w->sviluppo()->byte_scommesse(), bytes);

    // The cancel puts the unit stake back, with the tax now in force.
    QTest::mouseClick(w->Command18, Qt::LeftButton);
    EXPECT_EQ(importo(2, 1), "2,2");
}

TEST_F(FormScomp, StabilisationRefusedAfterFiveRaisesPutsTheUnitStakeBack) {
    ASSERT_NE(apri(quote_246), nullptr);
    spunta({2});
    ASSERT_EQ(w->cmbScomm->currentText(), "1,00");
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    EXPECT_EQ(ultimo(), "Impossibile Stabilizzare la resa, una o più scommesse non possono generare una RESA UTILE!");
    EXPECT_EQ(w->cmbScomm->currentText(), "1,00");
    EXPECT_TRUE(w->lblvalorescommessainiziale->text().isEmpty());
    EXPECT_FALSE(w->Command18->isVisible());
    EXPECT_EQ(importo(2, 1), "1");
}

// The frame's close box clicked while the raises are tried: the failure box comes with the window
// still there, the stake is put back in it, and the window closes only once "Stabilizza" is over.
TEST_F(FormScomp, ClosedWhileAFailingStabilisationRunsClosesAfterItsBox) {
    ASSERT_NE(apri(quote_246), nullptr);
    spunta({2});
    // The development is wider than this screen: dragged left until its close box is in view.
    if (QMdiSubWindow* c = vm::ui::shell::cornice(w)) vm::ui::shell::sposta_figlia(w, std::min(0, c->parentWidget()->width() - c->width()), 0);
    QPointer<form_scomp> finestra(w);
    bool aperta_al_box = false, aperta_dopo_il_box = false;
    // The failure box shown and answered as the user does; then the close, carried out after it,
    // asks before the changed development goes: Yes.
    risposte.risponditore = [&](const vm::ui::Messaggio& m) {
        const bool domanda = m.pulsanti & QMessageBox::Yes;
        if (!domanda) aperta_al_box = finestra && finestra->isVisible();
        utente::Risposta ok(domanda ? QStringLiteral("Sì") : QStringLiteral("OK"));
        const auto r = QMessageBox::StandardButton(vm::ui::finestra_messaggio(m, finestra)->exec());
        if (!domanda) aperta_dopo_il_box = finestra && finestra->isVisible();
        return r;
    };
    // Long enough since events last ran for the work to let them run at its first raise, where the
    // click comes.
    QTest::qWait(20);
    ASSERT_TRUE(utente::chiudi_in_coda(w)) << "the close box is not where the screen shows it";
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_EQ(ultimo(), "Impossibile Stabilizzare la resa, una o più scommesse non possono generare una RESA UTILE!");
    EXPECT_TRUE(aperta_al_box);
    EXPECT_TRUE(aperta_dopo_il_box);
    ASSERT_TRUE(finestra);
    EXPECT_TRUE(finestra->lblvalorescommessainiziale->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra || !finestra->isVisible(); }, 2000));
    EXPECT_EQ(ultimo(), "Uscire dallo sviluppo? Quanto non è stato salvato andrà perso.");
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::form_scomp::id));
}

TEST_F(FormScomp, ReorderMovesWholeRowsAndTheBetsFollowTheirMatches) {
    ASSERT_NE(apri({"2,50", "1,20", "3,00", "1,80"}), nullptr);
    w->imposta_verificata(1, true);
    w->imposta_verificata(2, true);
    spunta({2, 3});
    QTest::mouseClick(w->cmdord[5], Qt::LeftButton);  // "Quota": ascending
    QStringList quote;
    for (int i = 1; i <= 4; ++i) quote << w->lblquote[size_t(i)]->text();
    EXPECT_EQ(quote, (QStringList{"1,20", "1,80", "2,50", "3,00"}));
    QTest::mouseClick(w->cmdord[0], Qt::LeftButton);  // "Cod.": descending now
    QStringList codici;
    for (int i = 1; i <= 4; ++i) codici << w->lblcod[size_t(i)]->text();
    EXPECT_EQ(codici, (QStringList{"0040", "0039", "0038", "0037"}));
    for (int i = 1; i <= 4; ++i) {
        const auto& r = w->riga(i);
        const int m = r.origine;  // the match's first row
        EXPECT_EQ(w->lbldesc[size_t(i)]->text(), QString("Casa%1-Fuori%1").arg(m));
        EXPECT_EQ(w->lblcod[size_t(i)]->property("Tag").toString(), QString("arch%1.mdb").arg(m));
        EXPECT_EQ(w->lblserie[size_t(i)]->property("Tag").toString(), QString::number(m + 9));
        EXPECT_EQ(w->lblev[size_t(i)]->property("Tag").toString(), m <= 2 ? "1" : "0");
        EXPECT_EQ(w->partite().ordine_partite[size_t(m)], i);
    }
    // A bet is won exactly when it holds only the two matches that came true.
    for (int k : {2, 3})
        for (std::uint32_t j = 1; j <= w->sviluppo()->conteggio(k); ++j) {
            bool tutte = true;
            for (int r : w->sviluppo()->partite_di(k, j)) tutte = tutte && w->riga(r).origine <= 2;
            EXPECT_EQ(w->sviluppo()->scommessa(k, j).vincente(), tutte) << k << " " << j;
        }
}

TEST_F(FormScomp, ASavedDevelopmentReopensWithTheSameSummary) {
    ASSERT_NE(apri(quote_348), nullptr);
    w->cmbScomm->setCurrentText("2,00");
    w->cmbbonus->setCurrentIndex(1000);  // 10,00
    spunta({2, 3});
    QTest::mouseClick(w->cmdord[5], Qt::LeftButton);
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_TRUE(w->Command18->isVisible());
    const QStringList prima = {w->lblscomgen->text(), w->lbltotoalescomm[0]->text(), w->lblvinmin->text(), w->lblvinmax->text(),
                               w->lblresamin->text(), w->lblresamax->text(), w->lblvinmaxott->text(), w->lblresatotale->text()};
    const QString stake = importo(2, 1);
    QDir().mkpath(file("sistemi"));
    ASSERT_TRUE(w->scrivi_dati(file("sistemi/provascp.dat").toStdString()));
    const QByteArray salvato = leggi("sistemi/provascp.dat");

    vm::ui::scommessa::apertura(sc::sviluppo_calcio)("prova");
    w = Registry::instance().find<form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(w, nullptr);
    const QStringList dopo = {w->lblscomgen->text(), w->lbltotoalescomm[0]->text(), w->lblvinmin->text(), w->lblvinmax->text(),
                              w->lblresamin->text(), w->lblresamax->text(), w->lblvinmaxott->text(), w->lblresatotale->text()};
    EXPECT_EQ(dopo, prima);
    EXPECT_EQ(importo(2, 1), stake);
    EXPECT_TRUE(w->Command18->isVisible());
    EXPECT_FALSE(w->FrameAttesa->isVisible());
    ASSERT_TRUE(w->scrivi_dati(file("sistemi/prova2scp.dat").toStdString()));
    EXPECT_EQ(leggi("sistemi/prova2scp.dat"), salvato);

    // A cut file is reported; the open window and qorv.dat stay as they are.
    QFile q(file("qorv.dat"));
    ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    q.write("\"A\",1\r\n");
    q.close();
    QFile t(file("sistemi/tagliatoscp.dat"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(salvato.left(salvato.size() / 2));
    t.close();
    form_scomp* aperta = w;
    vm::ui::scommessa::apertura(sc::sviluppo_calcio)("tagliato");
    EXPECT_TRUE(ultimo().startsWith("Il file della Scommessa è danneggiato:"));
    EXPECT_EQ(Registry::instance().find<form_scomp>(finestre::form_scomp::id), aperta);
    EXPECT_EQ(w->lblscomgen->text(), prima[0]);
    EXPECT_EQ(leggi("qorv.dat"), QByteArray("\"A\",1\r\n"));
}

// Three matches, pairs and the triple ticked, stake 2,00; one Link of one panel on rows 1 and 2
// that admits one hit only: of the pairs 1-2, 1-3, 2-3 (places 1, 2, 3) the last two pass, the
// triple does not.
TEST_F(FormScomp, AFilteredDevelopmentKeepsItsFilteredBetsAndTitleInItsFile) {
    ASSERT_NE(apri(quote_348), nullptr);
    w->cmbScomm->setCurrentText("2,00");
    spunta({2, 3});
    auto& t = vm::filtri::tabelle_and_link();
    vm::filtri::azzera_filtri(t);
    t.num_and_link[0] = 1;
    t.and_partite[0][1] = 1;
    t.num_and_link[1] = 1;
    t.link_da_a[1][0] = t.link_da_a[1][1] = 1;
    t.and_partite[1][1] = 2;
    t.and_eventi[1][1][1] = t.and_eventi[1][1][2] = 3;
    t.and_eventi[1][1][3] = 0;  // out of the panel, as "Conferma" stores it
    t.and_ammessi[1][1][1] = 1;
    t.and_usa_ammessi[1][1] = -1;
    w->controllo_filtro();
    ASSERT_EQ(w->lblfiltrate[0]->text(), "2");
    ASSERT_EQ(w->lblfiltrate[12]->text(), "2");
    ASSERT_EQ(w->Label8[0]->text(), "Scommesse Filtrate N. ");
    QDir().mkpath(file("sistemi"));
    ASSERT_TRUE(w->scrivi_dati(file("sistemi/filtratoscp.dat").toStdString()));
    const QByteArray salvato = leggi("sistemi/filtratoscp.dat");

    // The summary line: the filtered total, the same as its tag, and the filtered title.
    const QList<QByteArray> righe = salvato.split('\n');
    ASSERT_GT(righe.size(), 34);
    const QList<QByteArray> riepilogo = righe[33].split(',');
    ASSERT_GT(riepilogo.size(), 4);
    EXPECT_EQ(riepilogo[2], "\"2\"");
    EXPECT_EQ(riepilogo[3], "\"2\"");
    EXPECT_EQ(riepilogo[4], "\"Scommesse Filtrate N. \"");
    // The filter block: the Link, its panel, then each size's places with the stake of the bet
    // standing at that place (size 2 on one line with size 3's count), then the panel flags.
    QByteArray filtro = "#TRUE#\r\n1,100,1";
    for (int i = 2; i <= 20; ++i) filtro += ",100";
    filtro += ",\r\n1,1,1,1\r\n\r\n2\r\n3\r\n3,3,0,\r\n1";
    for (int c = 2; c <= 13; ++c) filtro += ",500";
    filtro += ",\r\n500";
    for (int c = 2; c <= 13; ++c) filtro += ",500";
    filtro += ",\r\n\r\n2\r\n2,2,3,2,0\r\n";
    for (int k = 4; k <= 13; ++k) filtro += "0\r\n";
    for (int L = 1; L <= 20; ++L)
        for (int a = 1; a <= 50; ++a) filtro += L == 1 && a == 1 ? "#FALSE#,#TRUE#\r\n" : "#FALSE#,#FALSE#\r\n";
    filtro += "#FALSE#\r\n#FALSE#\r\n";  // no reduction, no stabilisation
    const qsizetype inizio = salvato.indexOf("\r\n#TRUE#\r\n1,100,");
    ASSERT_GE(inizio, 0);
    EXPECT_EQ(salvato.mid(inizio + 2, filtro.size()).toStdString(), filtro.toStdString());

    // Reopened, the filter is applied again: the same filtered bets, title and file.
    vm::filtri::azzera_filtri();
    vm::ui::scommessa::apertura(sc::sviluppo_calcio)("filtrato");
    w = Registry::instance().find<form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblfiltrate[0]->text(), "2");
    EXPECT_EQ(w->lblfiltrate[12]->text(), "2");
    EXPECT_EQ(w->Label8[0]->text(), "Scommesse Filtrate N. ");
    EXPECT_EQ(w->lblscomgen->text(), "2");
    ASSERT_TRUE(w->scrivi_dati(file("sistemi/filtrato2scp.dat").toStdString()));
    EXPECT_EQ(leggi("sistemi/filtrato2scp.dat"), salvato);
}

} // namespace

TEST_F(FormScomp, SavedThroughTheSavedSystemsWindowAndTheBookmakerListFollows) {
    ASSERT_NE(apri(quote_348), nullptr);
    spunta({2});
    salva_come(w->cmdsalva, "derby");
    smaltisci();
    ASSERT_TRUE(QFile::exists(file("sistemi/derbyscp.dat")));
    EXPECT_EQ(vm::ui::shell::principale()->Tag, "derby");

    // Saved without qorv3.dat: reopening leaves qorv.dat alone.
    auto scrivi = [this](const char* nome, const QByteArray& dati) {
        QFile f(file(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    };
    QFile::remove(file("qorv3.dat"));
    scrivi("qorv.dat", "\"A\",1\r\n");
    vm::ui::scommessa::apertura(sc::sviluppo_calcio)("derby");
    EXPECT_EQ(leggi("qorv.dat"), QByteArray("\"A\",1\r\n"));
    // Saved with it: reopening rewrites qorv3.dat from the file and copies it over qorv.dat.
    QByteArray lista;
    for (int b = 1; b <= 10; ++b) lista += QString("\"Book %1\",%2\r\n").arg(b).arg(b % 2).toLatin1();
    scrivi("qorv3.dat", lista);
    w = Registry::instance().find<form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->scrivi_dati(file("sistemi/derbyscp.dat").toStdString()));
    QFile::remove(file("qorv3.dat"));
    vm::ui::scommessa::apertura(sc::sviluppo_calcio)("derby");
    EXPECT_EQ(leggi("qorv.dat"), leggi("qorv3.dat"));
    EXPECT_TRUE(leggi("qorv.dat").startsWith("\"Book 1\",\"1\"\r\n"));
    // A qorv.dat that cannot be replaced (a folder in its place): the failure is said.
    QFile::remove(file("qorv.dat"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("qorv.dat/dentro"));
    risposte.ricevuti.clear();
    vm::ui::scommessa::apertura(sc::sviluppo_calcio)("derby");
    QStringList detti;
    for (const auto& r : risposte.ricevuti) detti << r.testo;
    EXPECT_EQ(detti.filter("bookmakers"), QStringList{"Impossibile salvare l'elenco dei bookmakers: il file precedente resta com'era."});
    EXPECT_TRUE(QFileInfo(file("qorv.dat")).isDir());
    EXPECT_TRUE(leggi("qorv3.dat").startsWith("\"Book 1\",\"1\"\r\n"));
}

// ---- opened from the betting window on a real search of the sample archives ----

#include "core/analysis/archivi_prova.h"
#include "core/analysis/scelta.h"
#include "core/betting/selezioni.h"
#include "ui/betting/frmvelmora.h"

namespace {

using vm::ui::scommessa::frmvelmora;

class Scomposizione : public ProgrammaDiProva {
protected:
    void TearDown() override {
        Registry::instance().unload(finestre::form_scomp::id);
        vm::filtri::azzera_filtri();
        if (v) v->cmdesci_Click();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    frmvelmora* cerca() {
        vm::ui::shell::MDIForm1* m = entra_nel_programma(dir);
        if (!m) return nullptr;
        std::filesystem::path cartella;
        prova::copia_archivi_del_programma(dir, cartella);
        const auto elenco = vm::analisi::ElencoCampionati::campionati_tutti(cartella);
        auto scelta = vm::analisi::SceltaAnalisi::da_elenco(elenco);
        int spuntati = 0;
        for (auto& c : scelta.campionati) c.spuntato = false;
        for (const auto& r : elenco.righe)
            if (r.presente() && spuntati < 3) {
                ++spuntati;
                scelta.campionati[size_t(r.numero)].spuntato = true;
                scelta.campionati[size_t(r.numero)].giornata = r.mostra_terminato() ? r.giornate : r.giornata_mostrata();
            }
        scelta.per_data = false;
        QWidget* f = vm::ui::shell::mostra_figlia(finestre::frmvelmora::id);
        if (!f || !vm::ui::chiama(finestre::frmvelmora::iniz)) return nullptr;
        v = qobject_cast<frmvelmora*>(f);
        v->Command6_Click(scelta);
        return v;
    }
    void scegli(std::initializer_list<int> ordini) {
        sc::Selezioni s(v->tabella_tmp.database());
        for (int o : ordini) ASSERT_EQ(s.conferma(o, 3, "1,50", "------", ""), sc::EsitoConferma::scritta);
        v->popola_griglia_tot(false);
        v->aggiorna_prospetto();
    }
    static bool mostrata(QWidget* w) {
        QWidget* c = vm::ui::shell::cornice(w);
        return !(c ? c : w)->isHidden();
    }
    QString ultimo() const { return risposte.ricevuti.isEmpty() ? QString() : risposte.ricevuti.back().testo; }

    QPointer<frmvelmora> v;  // guarded: a test whose window closed leaves it null, not dangling
};

TEST_F(Scomposizione, RefusedBelowThreeEventsThenHandsTheMatchesOverAndComesBack) {
    ASSERT_NE(cerca(), nullptr);
    v->Cmdscomposizione_Click();
    EXPECT_EQ(ultimo(), "Non è stato selezionato alcun evento. Non è possibile effettuare la scomposizione.");
    scegli({1, 2});
    ASSERT_TRUE(v->Cmdscomposizione->isEnabled());
    QTest::mouseClick(v->Cmdscomposizione, Qt::LeftButton);
    EXPECT_EQ(ultimo(), "Sono stati selezionati meno di 3 eventi, impossibile effettuare la scomposizione");
    EXPECT_FALSE(vm::ui::form_caricata(finestre::form_scomp::id));

    scegli({3, 4, 5});
    QTest::mouseClick(v->Cmdscomposizione, Qt::LeftButton);
    auto* w = Registry::instance().find<form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(mostrata(v));
    ASSERT_EQ(w->numero_partite(), 5);
    EXPECT_EQ(w->lblint[12]->text(), "26");
    for (int i = 1; i <= 5; ++i) {
        const int ordine = w->riga(i).origine;  // the rows come in match order
        EXPECT_EQ(w->lblcod[size_t(i)]->property("Tag").toString(), v->archivio_partita[ordine]) << i;
        EXPECT_EQ(w->lblserie[size_t(i)]->property("Tag").toString(), QString::number(v->giornata_partita[ordine])) << i;
        EXPECT_EQ(w->lblquote[size_t(i)]->text(), "1,50");
    }
    EXPECT_EQ(w->lbldesc[6]->text(), ". . . . .");

    vm::filtri::tabelle_and_link().num_and_link[0] = 1;
    QTest::mouseClick(w->cmdesci, Qt::LeftButton);
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::form_scomp::id));
    ASSERT_FALSE(v.isNull()) << "the development's Esci closed the betting window";
    EXPECT_TRUE(mostrata(v));
    EXPECT_EQ(vm::filtri::tabelle_and_link().num_and_link[0], 0);
    ASSERT_NE(v->integrali(), nullptr);
    EXPECT_EQ(v->integrali()->scommesse(), 1u);
}

} // namespace
