// "Importa Quote..." of the companion's main window, by the user's input: the file chosen, the
// days and bookmakers picked in the window, the group written in sistemi and opened, and its
// advantage table the one of the same odds typed; a bad file named by its line, nothing written.
#include "core/companion/bookmaker.h"
#include "core/companion/gruppo_quote.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"
#include "ui/companion/form_qorv2.h"
#include "ui/companion/frmimporta_quote.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
    // a played season: every match, the opening odds of its eight bookmakers
    EXPECT_FALSE(f->chkrisultato->isChecked());
    EXPECT_EQ(f->lblpartite->text(), "Partite scelte: 218");
    EXPECT_EQ(f->lblbook->text(), "Scelti: 8 di 10");
    EXPECT_EQ(f->txtnome->text(), "i1202021");
    ASSERT_EQ(f->lstbook->count(), 16);
    EXPECT_EQ(f->lstbook->item(11)->text(), "Pinnacle (chiusura) (PSC)");

    EXPECT_EQ(f->txtdal->text(), "19/09/2020");
    EXPECT_EQ(f->txtal->text(), "14/02/2021");
    ASSERT_TRUE(scrivi_in(f->txtal, "19/09/20"));
    EXPECT_EQ(f->lblpartite->text(), "Partite scelte: 2");
    // ten at most: the eleventh tick is taken back
    for (int riga : {8, 9, 10}) ASSERT_TRUE(spunta(f->lstbook, riga));
    EXPECT_EQ(f->lblbook->text(), "Scelti: 10 di 10");
    EXPECT_EQ(f->lstbook->item(10)->checkState(), Qt::Unchecked);
    for (int riga : {8, 9, 2, 4, 5, 6, 7, 11}) ASSERT_TRUE(spunta(f->lstbook, riga));
    EXPECT_EQ(f->bookmaker(), QList<int>({0, 1, 3, 11}));
    ASSERT_TRUE(scrivi_in(f->txtnome, "Sett 19!"));
    EXPECT_EQ(f->txtnome->text(), "sett19");
    ASSERT_TRUE(utente::clicca(f->cmdimporta));

    EXPECT_FALSE(Registry::instance().loaded(finestre::frmimporta_quote::id)) << "the window closes";
    QFile gruppo(dir.filePath("sistemi/sett19.qorv"));
    ASSERT_TRUE(gruppo.open(QIODevice::ReadOnly));
    EXPECT_EQ(cq::leggi_gruppo(gruppo.readAll()), battuto());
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

// A bad file (odds that are no number, a team's name past the names' limit) is named by its line.
TEST_F(FrmimportaQuote, ABadFileIsNamedByItsLineAndNothingIsWritten) {
    form_qorv1* w = principale();
    QFile csv(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/companion/dati/fixtures_2018-03.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray buono = csv.readAll();
    const struct {
        QByteArray da, a;
        const char* atteso;
    } casi[] = {
        {"Walsall,Wigan,,,,,,,5.5,", "Walsall,Wigan,,,,,,,5;5,", "riga 4: quota non valida: 5;5"},
        {"Walsall,Wigan,", "Walsall," + QByteArray(101, 'W') + ",", "riga 4: nome di 101 caratteri, più dei 100 che un nome può avere: WWWW"},
    };
    for (const auto& c : casi) {
        QByteArray b = buono;
        b.replace(c.da, c.a);
        scelto = dir.filePath("rotto.csv");
        QFile rotto(scelto);
        ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
        rotto.write(b);
        rotto.close();
        const QByteArray qorv_dat = leggi("qorv.dat");
        risposte.ricevuti.clear();
        EXPECT_EQ(importa(w), nullptr);
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_TRUE(risposte.ricevuti[0].testo.contains("rotto.csv")) << risposte.ricevuti[0].testo.toStdString();
        EXPECT_TRUE(risposte.ricevuti[0].testo.contains(QString::fromUtf8(c.atteso))) << risposte.ricevuti[0].testo.toStdString();
        EXPECT_TRUE(QDir(dir.filePath("sistemi")).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(leggi("qorv.dat"), qorv_dat);
        EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
    }
}

// Coming matches: those without a result picked by default; with none picked the import says so
// and writes nothing. The window whole in both languages.
TEST_F(FrmimportaQuote, ComingMatchesByDefaultAndTheWindowInBothLanguages) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        form_qorv1* w = principale();
        scelto = copia("fixtures_2024-05.csv");
        frmimporta_quote* f = importa(w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->chkrisultato->isChecked());
        EXPECT_EQ(f->partite().size(), 12);
        EXPECT_EQ(f->bookmaker().size(), 7) << "Interwetten has no odds there";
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
