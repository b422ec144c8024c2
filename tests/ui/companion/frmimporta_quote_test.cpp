// "Importa Quote..." of the companion's main window, by the user's input: the file chosen, the
// days and bookmakers picked in the window, the group written in sistemi and opened, and its
// advantage table the one of the same odds typed; a bad file named by its line, nothing written.
#include "core/companion/bookmaker.h"
#include "core/companion/gruppo_quote.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_progress.h"
#include "ui/companion/form_qorv1.h"
#include "ui/companion/form_qorv2.h"
#include "ui/companion/frmimporta_quote.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
using vm::ui::compagno::form_qorv2;
using vm::ui::compagno::frmimporta_quote;
namespace finestre = vm::ui::compagno::finestre;
namespace cq = vm::compagno;

namespace {

class FrmimportaQuote : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        QDir(dir.path()).mkdir("sistemi");
        vm::ui::prepara_interfaccia(dir.path());
        frmimporta_quote::imposta_dialogo_file([this](QWidget*, const QString&) { return scelto; });
    }
    void TearDown() override {
        frmimporta_quote::imposta_dialogo_file({});
        Registry::instance().unload(finestre::frmimporta_quote::id);
        Registry::instance().unload(finestre::form_qorv2::id);
        Registry::instance().unload(finestre::form_qorv1::id);
        vm::programma::stato().lingua = "italiano";
        vm::lingua::azzera_traduzioni();
        ProgrammaDiProva::TearDown();
    }
    form_qorv1* principale() {
        auto* w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
        EXPECT_TRUE(utente::mostra(w));
        return w;
    }
    // A real file of the tests' data, copied into the test's folder.
    QString copia(const char* nome) {
        const QString a = dir.filePath(QLatin1String(nome));
        QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/companion/dati/") + QLatin1String(nome), a);
        return a;
    }
    // "Importa Quote..." clicked on the main window, the file `scelto` given to its dialog.
    frmimporta_quote* importa(form_qorv1* w) {
        EXPECT_TRUE(utente::clicca(w->cmdimporta_quote));
        auto* f = Registry::instance().find<frmimporta_quote>(finestre::frmimporta_quote::id);
        if (f) {
            EXPECT_TRUE(utente::mostra(f));
        }
        return f;
    }
    // The odds window `w` in `lingua`, with "Importa Quote..." open on the file of coming matches.
    frmimporta_quote* importa_in(const char* lingua, form_qorv1*& w) {
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        w = principale();
        scelto = copia("fixtures_2024-05.csv");
        return importa(w);
    }
    static bool scrivi_in(QLineEdit* casella, const QString& testo) {
        return utente::clicca(casella) && utente::premi(Qt::Key_A, Qt::ControlModifier) && utente::scrivi(testo);
    }
    // The bookmaker of row `riga` ticked or unticked as the user does: its row clicked, then Space.
    static bool spunta(QListWidget* l, int riga) {
        QListWidgetItem* v = l->item(riga);
        l->scrollToItem(v);
        return utente::clicca_in(l->viewport(), l->visualItemRect(v).center()) && utente::premi(Qt::Key_Space);
    }
    // Every cell of the advantage table shown.
    static QStringList tabella() {
        auto* f = Registry::instance().find<form_qorv2>(finestre::form_qorv2::id);
        if (!f) return {QStringLiteral("no table")};
        QStringList t;
        for (FlexGrid* g : {f->MSFlexGrid1, f->MSFlexGrid2})
            for (int r = 0; r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c) t << g->TextMatrix(r, c);
        return t;
    }
    QString scelto;
};

// The two matches of 19/09/2020 of a played season, typed: Bet365, Bwin, Pinnacle and Pinnacle's
// closing odds.
cq::GruppoQuote battuto() {
    const char* quote[2][12] = {{"1,83", "3,75", "4,2", "1,91", "3,7", "3,9", "1,87", "3,81", "4,24", "1,84", "3,9", "4,45"},
                                {"3,75", "3,5", "1,95", "3,6", "3,5", "2", "3,95", "3,81", "1,94", "4,88", "3,83", "1,79"}};
    const char* squadre[2][2] = {{"Fiorentina", "Torino"}, {"Verona", "Roma"}};
    cq::GruppoQuote g;
    for (int i = 0; i < 2; ++i) {
        cq::RigaQuote r;
        r.testi[0] = "A";
        r.testi[1] = squadre[i][0];
        r.testi[2] = squadre[i][1];
        for (int b = 0; b < 4; ++b)
            for (int s = 0; s < 3; ++s) r.quota(4 * b + 1 + s) = quote[i][3 * b + s];
        g.righe << r;
    }
    const char* nomi[] = {"Bet365", "Bwin", "Pinnacle", "Pinnacle (chiusura)"};
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        g.bookmaker[b].nome = b < 4 ? nomi[b] : "";
        g.bookmaker[b].visibile = b < 4 ? 1 : 0;
    }
    return g;
}

} // namespace

TEST_F(FrmimportaQuote, DaysAndBookmakersPickedMakeTheGroupAndItsAdvantageTable) {
    form_qorv1* w = principale();
    scelto = copia("I1_2020-21.csv");
    frmimporta_quote* f = importa(w);
    ASSERT_NE(f, nullptr);
    // a played season: every match, the opening odds of its six bookmakers; its closing odds
    // after them, then its aggregates under their own caption, none ticked
    EXPECT_FALSE(f->chkrisultato->isChecked());
    EXPECT_EQ(f->lblpartite->text(), "Partite scelte: 218");
    EXPECT_EQ(f->lblbook->text(), "Scelti: 6 di 10");
    EXPECT_EQ(f->txtnome->text(), "i1202021");
    ASSERT_EQ(f->lstbook->count(), 17);
    EXPECT_EQ(f->lstbook->item(9)->text(), "Pinnacle (chiusura) (PSC)");
    EXPECT_EQ(f->lstbook->item(12)->text(), "Aggregati (non sono bookmaker)");
    EXPECT_EQ(f->lstbook->item(13)->text(), "Massima (Max)");
    for (int riga = 0; riga < f->lstbook->count(); ++riga)
        EXPECT_EQ(f->lstbook->item(riga)->checkState() == Qt::Checked, riga < 6) << riga;

    EXPECT_EQ(f->txtdal->text(), "19/09/2020");
    EXPECT_EQ(f->txtal->text(), "14/02/2021");
    ASSERT_TRUE(scrivi_in(f->txtal, "19/09/20"));
    EXPECT_EQ(f->lblpartite->text(), "Partite scelte: 2");
    // ten at most: the eleventh tick is taken back; the caption takes none
    for (int riga : {6, 7, 8, 10, 12}) ASSERT_TRUE(spunta(f->lstbook, riga));
    EXPECT_EQ(f->lblbook->text(), "Scelti: 10 di 10");
    EXPECT_EQ(f->lstbook->item(12)->checkState(), Qt::Unchecked);
    ASSERT_TRUE(spunta(f->lstbook, 13));
    EXPECT_EQ(f->lstbook->item(13)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->lblbook->text(), "Scelti: 10 di 10");
    for (int riga : {6, 7, 8, 10, 2, 4, 5, 9}) ASSERT_TRUE(spunta(f->lstbook, riga));
    EXPECT_EQ(f->bookmaker(), QList<int>({0, 1, 3, 9}));
    ASSERT_TRUE(scrivi_in(f->txtnome, "Sett 19!"));
    EXPECT_EQ(f->txtnome->text(), "sett19");
    ASSERT_TRUE(utente::clicca(f->cmdimporta));

    EXPECT_FALSE(Registry::instance().loaded(finestre::frmimporta_quote::id)) << "the window closes";
    QFile gruppo(dir.filePath("sistemi/sett19.qorv"));
    ASSERT_TRUE(gruppo.open(QIODevice::ReadOnly));
    EXPECT_EQ(cq::leggi_gruppo(gruppo.readAll()), battuto());
    // the window holds the group written, counted saved
    EXPECT_EQ(w->gruppo(), battuto());
    EXPECT_FALSE(vm::ui::lavoro_da_perdere(w));
    EXPECT_EQ(w->Tag, "sett19");
    EXPECT_EQ(cq::carica_elenco(dir.path()).elenco[3].nome, "Pinnacle (chiusura)") << "qorv.dat follows the group";
    const QStringList importata = tabella();
    ASSERT_GT(importata.size(), 20);

    // the same odds typed, and "Elabora 1 partita"
    Registry::instance().unload(finestre::form_qorv2::id);
    ASSERT_TRUE(utente::mostra(w));
    w->mostra_gruppo(battuto());
    ASSERT_TRUE(utente::clicca(w->cmdconferma1));
    EXPECT_EQ(tabella(), importata);
}

namespace {

// What the screen is asked to draw while "Importa" works: the progress windows shown, and when a
// progress window is first painted whether the import window is gone and what rows the odds
// window holds; the rows of the advantage table at each paint of most of its area.
class SchermoImportazione : public QObject {
public:
    explicit SchermoImportazione(form_qorv1* quote) : quote_(quote) { qApp->installEventFilter(this); }
    ~SchermoImportazione() override { qApp->removeEventFilter(this); }
    int progressi = 0;
    bool importa_nascosta = false;
    int righe_quote_al_progresso = -1;
    bool importa_nascosta_al_progresso = false;
    QList<int> righe_dipinte;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && qobject_cast<vm::ui::compagno::form_progress*>(w)) ++progressi;
        if (e->type() == QEvent::Hide && qobject_cast<frmimporta_quote*>(w)) importa_nascosta = true;
        if (e->type() != QEvent::Paint) return false;
        if (qobject_cast<vm::ui::compagno::form_progress*>(w) && righe_quote_al_progresso < 0) {
            righe_quote_al_progresso = quote_->MSFlexGrid2->Rows();
            importa_nascosta_al_progresso = importa_nascosta;
        }
        auto* t = qobject_cast<form_qorv2*>(w->window());
        const QRect r = static_cast<QPaintEvent*>(e)->rect();
        if (t && w == t->MSFlexGrid1->viewport() && 2 * r.width() * r.height() >= w->width() * w->height())
            righe_dipinte << t->MSFlexGrid1->Rows();
        return false;
    }

private:
    form_qorv1* quote_;
};

} // namespace

// What the user waits for after "Importa" is drawn once: the import window goes and the busy state
// is drawn where it was before the group's work (one progress window, shown once, until the table
// is up), and the advantage table's window is drawn filled, once.
TEST_F(FrmimportaQuote, ImportaDrawsTheBusyStateAtOnceAndTheTableOnceFilled) {
    for (const char* nome : {"fixtures_2024-05.csv", "I1_2020-21.csv"}) {
        SCOPED_TRACE(nome);
        form_qorv1* w = principale();
        scelto = copia(nome);
        frmimporta_quote* f = importa(w);
        ASSERT_NE(f, nullptr);
        const int righe_prima = w->MSFlexGrid2->Rows();
        SchermoImportazione schermo(w);
        ASSERT_TRUE(utente::clicca(f->cmdimporta));
        auto* t = Registry::instance().find<form_qorv2>(finestre::form_qorv2::id);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
        QCoreApplication::processEvents();
        EXPECT_EQ(schermo.progressi, 1);
        EXPECT_TRUE(schermo.importa_nascosta_al_progresso);
        EXPECT_EQ(schermo.righe_quote_al_progresso, righe_prima) << "the busy state drawn before the group is laid out";
        EXPECT_EQ(schermo.righe_dipinte, QList<int>({int(t->tabella().size()) + 2}));
        EXPECT_GT(t->tabella().size(), 10);
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(w->updatesEnabled());
        Registry::instance().unload(finestre::form_qorv2::id);
        Registry::instance().unload(finestre::form_qorv1::id);
    }
}

// The advantage table's window is made while the user chooses in the import window, once that is
// drawn: "Importa" shows the window made then, not one made while he waits for the table.
TEST_F(FrmimportaQuote, TheTablesWindowIsMadeWhileTheImportWindowStands) {
    const auto fatte = [] {
        QList<QWidget*> t;
        for (QWidget* x : QApplication::topLevelWidgets())
            if (qobject_cast<form_qorv2*>(x)) t << x;
        return t;
    };
    form_qorv1* w = principale();
    scelto = copia("I1_2020-21.csv");
    ASSERT_TRUE(fatte().isEmpty());
    frmimporta_quote* f = importa(w);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(utente::attendi([&] { return fatte().size() == 1; }, QStringLiteral("the table's window made ahead")));
    const QPointer<QWidget> anticipata = fatte().value(0);
    EXPECT_FALSE(anticipata->isVisible());
    EXPECT_FALSE(Registry::instance().loaded(finestre::form_qorv2::id));
    ASSERT_TRUE(utente::clicca(f->cmdimporta));
    auto* t = Registry::instance().find<form_qorv2>(finestre::form_qorv2::id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, anticipata.data());
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(fatte().size(), 1);
}

// A bad file is told as a file of odds, in both languages: its name and its line (odds that are no
// number, a team's name past the names' limit), not the words of the results reader.
TEST_F(FrmimportaQuote, ABadFileIsNamedByItsLineAndNothingIsWritten) {
    QFile csv(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/companion/dati/fixtures_2018-03.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray buono = csv.readAll();
    auto scrivi = [&](const QString& nome, const QByteArray& da, const QByteArray& a) {
        QByteArray b = buono;
        b.replace(da, a);
        QFile rotto(dir.filePath(nome));
        EXPECT_TRUE(rotto.open(QIODevice::WriteOnly));
        rotto.write(b);
        return rotto.fileName();
    };
    const QString file_rotto = scrivi("rotto.csv", "Walsall,Wigan,,,,,,,5.5,", "Walsall,Wigan,,,,,,,5;5,");
    const QString file_lungo = scrivi("lungo.csv", "Walsall,Wigan,", "Walsall," + QByteArray(101, 'W') + ",");
    const QString cartella = dir.filePath("una_cartella");
    ASSERT_TRUE(QDir().mkdir(cartella));
    const QString w40(40, u'W');
    const struct {
        const char* lingua;
        const char *titolo, *riga, *lungo, *cartella, *risultati;
    } casi[] = {{"italiano", "Il file non è un file di quote valido: ", "\nriga 4: quota non valida: 5;5",
                 "\nriga 4: nome di 101 caratteri, più dei 100 che un nome può avere: ",
                 "\nNon è un file ordinario (una cartella, un dispositivo o una FIFO)", "risultati"},
                {"inglese", "The file is not a valid odds file: ", "\nline 4: invalid odds: 5;5",
                 "\nline 4: a name of 101 characters, more than the 100 a name may have: ",
                 "\nNot a regular file (a folder, a device or a FIFO)", "results"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.lingua);
        vm::programma::stato().lingua = c.lingua;
        vm::lingua::azzera_traduzioni();
        form_qorv1* w = principale();
        vm::file::attendi_scritture();
        const QByteArray qorv_dat = leggi("qorv.dat");
        // a fault of the odds names its line; a file that cannot be read says why
        const QString lungo = QString::fromUtf8(c.lungo) + w40 + QChar(0x2026);
        for (const auto& [percorso, perche] : {std::pair{file_rotto, QString::fromUtf8(c.riga)}, std::pair{file_lungo, lungo},
                                               std::pair{cartella, QString::fromUtf8(c.cartella)}}) {
            scelto = percorso;
            risposte.ricevuti.clear();
            EXPECT_EQ(importa(w), nullptr);
            ASSERT_EQ(risposte.ricevuti.size(), 1);
            const QString testo = risposte.ricevuti[0].testo;
            EXPECT_EQ(testo, QString::fromUtf8(c.titolo) + QDir::toNativeSeparators(percorso) + perche);
            EXPECT_FALSE(testo.contains(QLatin1String(c.risultati), Qt::CaseInsensitive)) << testo.toStdString();
        }
        EXPECT_TRUE(QDir(dir.filePath("sistemi")).entryList(QDir::Files).isEmpty());
        vm::file::attendi_scritture();  // nothing queued either
        EXPECT_EQ(leggi("qorv.dat"), qorv_dat);
        EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
        Registry::instance().unload(finestre::form_qorv1::id);
    }
}

// Coming matches: those without a result picked by default; with none picked the import says so
// and writes nothing. The window whole in both languages.
TEST_F(FrmimportaQuote, ComingMatchesByDefaultAndTheWindowInBothLanguages) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        form_qorv1* w = nullptr;
        frmimporta_quote* f = importa_in(lingua, w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->chkrisultato->isChecked());
        EXPECT_EQ(f->partite().size(), 12);
        EXPECT_EQ(f->bookmaker().size(), 5) << "Interwetten has no odds there, the aggregates are no bookmakers";
        EXPECT_EQ(controlli_tagliati(f, {}).join(' ').toStdString(), "");
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) f->grab().save(cartella + QStringLiteral("/frmimporta_quote_%1.png").arg(lingua));
        for (int i = 0; i < f->lstbook->count(); ++i)
            if (f->lstbook->item(i)->checkState() == Qt::Checked) {
                ASSERT_TRUE(spunta(f->lstbook, i));
            }
        risposte.ricevuti.clear();
        ASSERT_TRUE(utente::clicca(f->cmdimporta));
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_TRUE(QDir(dir.filePath("sistemi")).entryList(QDir::Files).isEmpty());
        ASSERT_TRUE(utente::clicca(f->cmdannulla));
        EXPECT_FALSE(Registry::instance().loaded(finestre::frmimporta_quote::id));
        Registry::instance().unload(finestre::form_qorv1::id);
    }
}

// The advantage table a file gives by default is made of real bookmakers: the aggregates, the
// best and the average odds of all of them, which no one can bet at, are there only when the user
// ticks them (then "Massima" takes the best odds of the Chelsea-Tottenham match).
TEST_F(FrmimportaQuote, TheDefaultAdvantageTableIsMadeOfRealBookmakersOnly) {
    const auto vantaggio_chelsea = [] {
        auto* t = Registry::instance().find<form_qorv2>(finestre::form_qorv2::id);
        for (int r = 2; t && r < t->MSFlexGrid1->Rows(); ++r)
            if (t->MSFlexGrid1->TextMatrix(r, 1) == "Chelsea") return t->MSFlexGrid1->TextMatrix(r, 3) + ' ' + t->MSFlexGrid2->TextMatrix(r, 0);
        return QStringLiteral("no Chelsea");
    };
    struct Caso {
        const char* file;
        int partite;
        QStringList bookmaker;
    };
    const Caso casi[] = {{"fixtures_2024-05.csv", 12, {"Bet365", "Bwin", "Pinnacle", "William Hill", "VC Bet"}},
                         {"fixtures_2018-03.csv", 17, {"Bet365", "Bwin", "Interwetten", "Ladbrokes", "Pinnacle", "William Hill", "VC Bet"}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        form_qorv1* w = principale();
        scelto = copia(c.file);
        frmimporta_quote* f = importa(w);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(utente::clicca(f->cmdimporta));
        auto* t = Registry::instance().find<form_qorv2>(finestre::form_qorv2::id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->MSFlexGrid1->Rows() - 2, c.partite);
        for (int r = 2; r < t->MSFlexGrid1->Rows(); ++r)
            for (int colonna : {3, 7, 11})
                EXPECT_TRUE(c.bookmaker.contains(t->MSFlexGrid1->TextMatrix(r, colonna)))
                    << r << ' ' << colonna << ' ' << t->MSFlexGrid1->TextMatrix(r, colonna).toStdString();
        if (c.partite == 12) {
            EXPECT_EQ(vantaggio_chelsea(), "Pinnacle -2,42");
        }
        Registry::instance().unload(finestre::form_qorv2::id);
        Registry::instance().unload(finestre::form_qorv1::id);
    }

    // the aggregates ticked by the user
    form_qorv1* w = principale();
    scelto = copia("fixtures_2024-05.csv");
    frmimporta_quote* f = importa(w);
    ASSERT_NE(f, nullptr);
    for (const char* aggregato : {"Massima (Max)", "Media (Avg)"}) {
        const auto v = f->lstbook->findItems(QLatin1String(aggregato), Qt::MatchExactly);
        ASSERT_EQ(v.size(), 1) << aggregato;
        ASSERT_TRUE(spunta(f->lstbook, f->lstbook->row(v.front())));
    }
    EXPECT_EQ(f->bookmaker().size(), 7);
    ASSERT_TRUE(scrivi_in(f->txtnome, "aggregati"));
    ASSERT_TRUE(utente::clicca(f->cmdimporta));
    EXPECT_EQ(vantaggio_chelsea(), "Massima -0,17");
}

// Esc is the window's "Annulla": it closes without doing anything, in both languages.
TEST_F(FrmimportaQuote, EscClosesTheWindowAndDoesNothing) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        form_qorv1* w = nullptr;
        frmimporta_quote* f = importa_in(lingua, w);
        ASSERT_NE(f, nullptr);
        vm::file::attendi_scritture();
        const QByteArray qorv_dat = leggi("qorv.dat");
        ASSERT_TRUE(utente::clicca(f->txtnome));
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        EXPECT_FALSE(Registry::instance().loaded(finestre::frmimporta_quote::id));
        EXPECT_TRUE(QDir(dir.filePath("sistemi")).entryList(QDir::Files).isEmpty());
        vm::file::attendi_scritture();  // nothing queued either
        EXPECT_EQ(leggi("qorv.dat"), qorv_dat);
        EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
        Registry::instance().unload(finestre::form_qorv1::id);
    }
}

// The bookmaker list keeps its whole frame at each scale of the screen (ctest runs this at x1 and
// x1.5 on a 1920x1080 screen), in both languages: across the middle of each side, within its two
// outer pixels, the frame's line shows, darker than the window's ground and the list's.
TEST_F(FrmimportaQuote, TheBookmakerListKeepsItsWholeFrame) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        form_qorv1* w = nullptr;
        frmimporta_quote* f = importa_in(lingua, w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(controlli_tagliati(f, {}).join(' ').toStdString(), "");
        QWidget* esterno = f->lstbook;   // the list with whatever draws its frame
        while (esterno->parentWidget() != f) esterno = esterno->parentWidget();
        const QImage schermo = f->grab().toImage();
        const double s = schermo.devicePixelRatio();
        const QRect r = esterno->geometry();
        const int fondo = qGray(schermo.pixel(int((r.left() - 4) * s), int(r.center().y() * s)));
        const int chiaro = std::min(fondo, qGray(f->lstbook->palette().color(QPalette::Base).rgb()));
        struct Lato {
            const char* nome;
            QPointF bordo, dentro;   // the side's outer edge at its middle, and a pixel inwards
        };
        const QRectF e(r);
        const Lato lati[] = {{"left", {e.left(), e.center().y()}, {1, 0}},
                             {"right", {e.right(), e.center().y()}, {-1, 0}},
                             {"top", {e.center().x(), e.top()}, {0, 1}},
                             {"bottom", {e.center().x(), e.bottom()}, {0, -1}}};
        for (const Lato& l : lati) {
            int scuro = 255;
            for (double i = 0.5; i < 2 * s; i += 1) {
                const QPointF p = l.bordo * s + l.dentro * i;
                scuro = std::min(scuro, qGray(schermo.pixel(int(p.x()), int(p.y()))));
            }
            EXPECT_LT(scuro, chiaro - 20) << l.nome << " at x" << s;
        }
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) f->grab().save(cartella + QStringLiteral("/frmimporta_quote_%1_x%2.png").arg(lingua).arg(s));
        Registry::instance().unload(finestre::frmimporta_quote::id);
        Registry::instance().unload(finestre::form_qorv1::id);
    }
}

// The name box takes only what the group's name will hold, typed or pasted, so the name saved is
// the one the box shows: blanks and signs dropped as they come, ten characters at most.
TEST_F(FrmimportaQuote, TheNameBoxShowsTheNameThatIsSaved) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        form_qorv1* w = nullptr;
        frmimporta_quote* f = importa_in(lingua, w);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(scrivi_in(f->txtnome, "prova maggio"));
        EXPECT_EQ(f->txtnome->text(), "provamaggi") << "the last key refused";
        ASSERT_TRUE(utente::premi(Qt::Key_Home) && utente::scrivi("x"));
        EXPECT_EQ(f->txtnome->text(), "provamaggi");
        EXPECT_EQ(f->txtnome->cursorPosition(), 0);
        QApplication::clipboard()->setText(QStringLiteral("Prova, maggio!"));
        ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier) && utente::premi(Qt::Key_V, Qt::ControlModifier));
        EXPECT_EQ(f->txtnome->text(), "provamaggi") << "the paste cut at ten of the characters kept";
        ASSERT_TRUE(scrivi_in(f->txtnome, "pro va"));
        ASSERT_TRUE(utente::premi(Qt::Key_Left) && utente::premi(Qt::Key_Left) && utente::scrivi(" 7"));
        EXPECT_EQ(f->txtnome->text(), "pro7va") << "the caret stays where the key went";
        ASSERT_TRUE(scrivi_in(f->txtnome, "prova maggio"));
        ASSERT_TRUE(utente::clicca(f->cmdimporta));
        EXPECT_TRUE(QFile::exists(dir.filePath("sistemi/provamaggi.qorv")));
        EXPECT_EQ(w->Tag, "provamaggi");
        Registry::instance().unload(finestre::form_qorv2::id);
        Registry::instance().unload(finestre::form_qorv1::id);
        QFile::remove(dir.filePath("sistemi/provamaggi.qorv"));
    }
}

// The group is shown before it is written: a group that cannot be written (a folder where its file
// goes) still shows its advantage table, and the message that names the file comes over it.
TEST_F(FrmimportaQuote, AGroupThatCannotBeWrittenIsShownAndNamed) {
    form_qorv1* w = principale();
    scelto = copia("I1_2020-21.csv");
    frmimporta_quote* f = importa(w);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(scrivi_in(f->txtnome, "cartella"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("sistemi/cartella.qorv"));
    QStringList righe_al_messaggio;
    risposte.risponditore = [&](const vm::ui::Messaggio& m) {
        if (m.testo.startsWith("Impossibile salvare")) righe_al_messaggio = tabella();
        return QMessageBox::Yes;  // "Sovrascrivere?" answered Yes
    };
    ASSERT_TRUE(utente::clicca(f->cmdimporta));
    ASSERT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Esiste già un gruppo con questo nome. Sovrascrivere?");
    EXPECT_EQ(risposte.ricevuti[1].testo, "Impossibile salvare il gruppo di quote: cartella.qorv");
    auto* t = Registry::instance().find<form_qorv2>(finestre::form_qorv2::id);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->MSFlexGrid1->Rows(), 219);  // its two heading rows and the matches of the table
    EXPECT_EQ(righe_al_messaggio, tabella()) << "the table was filled before the message";
    EXPECT_TRUE(QFileInfo(dir.filePath("sistemi/cartella.qorv")).isDir());
}
