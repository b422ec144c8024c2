#include "support/ui/tasti_accesso.h"
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "ui/betting/frmapri.h"
#include "ui/betting/frmvelmora.h"
#include "ui/betting/sistemi_salvati.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <unistd.h>

namespace finestre = vm::ui::shell::finestre;
namespace ss = vm::scommessa;
using vm::ui::Registry;
using vm::ui::scommessa::frmapri;
using vm::ui::shell::MDIForm1;

namespace {

class Frmapri : public ProgrammaDiProva {
protected:
    // The tests register writers of their own for the football kind: the program's, registered
    // once at its start, is put back for the tests after them.
    void TearDown() override
    {
        vm::ui::scommessa::registra_tipo(ss::sistema_calcio, scrittore_programma_, apertura_programma_);
        ProgrammaDiProva::TearDown();
    }
    const vm::ui::scommessa::Scrittore scrittore_programma_ = vm::ui::scommessa::scrittore(ss::sistema_calcio);
    const vm::ui::scommessa::Apertura apertura_programma_ = vm::ui::scommessa::apertura(ss::sistema_calcio);
    // A writer of the test's own, which no window stands behind.
    static vm::ui::scommessa::Scrittore scrittore_di_prova(std::function<bool(const std::filesystem::path&)> scrivi)
    {
        return [scrivi] { return vm::ui::scommessa::Salvataggio{scrivi, {}}; };
    }
    void crea(const QString& nome, const QByteArray& dati = "x")
    {
        QFile f(file("sistemi/" + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    frmapri* apri(MDIForm1* m)
    {
        QAction* voce = m->voce("mnuapri");
        if (!voce || !voce->isEnabled()) return nullptr;
        voce->trigger();
        return Registry::instance().find<frmapri>(finestre::frmapri::id);
    }
    static QStringList voci(frmapri* w)
    {
        QStringList t;
        for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i)
            t << w->ListView1->topLevelItem(i)->data(0, Qt::UserRole).toString();
        return t;
    }
    static bool chiusa()
    {
        smaltisci();
        return !vm::ui::form_caricata(finestre::frmapri::id);
    }
};

TEST_F(Frmapri, ListsEveryKindSortedAndSparesSystemsNamedTemp)
{
    MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    for (const char* n : {"zetanus.dat", "abcnus.dat", "abcscp.dat", "temp1nus.dat", "temp1.dat", "nus.dat", "gpnuf.dat", "gpscf.dat"})
        crea(n);
    frmapri* w = apri(m);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Picture2->isVisible());
    EXPECT_FALSE(w->Picture3->isVisible());
    EXPECT_EQ(voci(w), (QStringList{"abc", "abc#", "gp##", "gp###", "temp1", "zeta"}));
    EXPECT_TRUE(QFile::exists(file("sistemi/temp1nus.dat")));
    EXPECT_FALSE(QFile::exists(file("sistemi/temp1.dat")));
    EXPECT_FALSE(QFile::exists(file("sistemi/nus.dat")));
    // Every kind opens: football systems and developments, grand-prix systems and developments.
    vm::ui::scommessa::frmvelmora::registra_sistema_calcio();
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    EXPECT_TRUE(w->cmdapri->isEnabled());
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
    EXPECT_TRUE(w->cmdapri->isEnabled());
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(2));
    EXPECT_TRUE(w->cmdapri->isEnabled());
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(3));
    EXPECT_TRUE(w->cmdapri->isEnabled());
    EXPECT_FALSE(w->controllo_sistemi_esistenti("abc"));
    EXPECT_TRUE(w->controllo_sistemi_esistenti("Abc"));
    // A header click reverses the order.
    w->ListView1_ColumnClick(0);
    EXPECT_EQ(voci(w).front(), "zeta");
}

TEST_F(Frmapri, SavesWithTheAskingWindowsWriterAndKeepsOldFilesOnFailure)
{
    MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    bool riesce = true;
    vm::ui::scommessa::registra_tipo(ss::sistema_calcio, scrittore_di_prova([&riesce](const std::filesystem::path& p) {
        if (!riesce) return false;
        QFile f(QString::fromStdString(p.string()));
        return f.open(QIODevice::WriteOnly) && f.write("nuovo") == 5;
    }), {});
    crea("pippo2scp.dat", "sviluppo");
    crea("pippo2nus.dat", "vecchio");
    m->Tag = "prima";

    vm::ui::scommessa::nuovosistema(ss::sistema_calcio);
    auto* w = Registry::instance().find<frmapri>(finestre::frmapri::id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Picture3->isVisible());
    w->txtsistema->clear();  // the listing's selected entry put its name there
    w->txtsistema->setFocus();
    QTest::keyClicks(w->txtsistema, "Pippo 2");
    EXPECT_EQ(w->txtsistema->text(), "pippo2");

    // No to the overwrite: nothing written, the name emptied.
    risposte.risposta = QMessageBox::No;
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(w->txtsistema->text(), "");
    EXPECT_EQ(leggi("sistemi/pippo2nus.dat"), "vecchio");

    // A failing writer: reported, every file and the Tag kept, the window open.
    risposte.risposta = QMessageBox::Yes;
    riesce = false;
    QTest::keyClicks(w->txtsistema, "pippo2");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(leggi("sistemi/pippo2nus.dat"), "vecchio");
    EXPECT_EQ(leggi("sistemi/pippo2scp.dat"), "sviluppo");
    EXPECT_EQ(m->Tag, "prima");
    EXPECT_FALSE(chiusa());

    riesce = true;
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(chiusa));
    EXPECT_EQ(leggi("sistemi/pippo2nus.dat"), "nuovo");
    EXPECT_FALSE(QFile::exists(file("sistemi/pippo2scp.dat")));
    EXPECT_EQ(m->Tag, "pippo2");
}

// The save is written off the interface thread: while the disk has not answered, the list takes
// what is typed and nothing counts as saved (the window open, the Tag as it was); once written it
// is saved and the list goes. A write that fails is said, and nothing counts as saved.
TEST_F(Frmapri, ASaveCountsOnlyOnceOnDiskTheListTakingInputMeanwhile)
{
    MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    std::atomic<bool> riesce{true};
    vm::ui::scommessa::registra_tipo(ss::sistema_calcio, scrittore_di_prova([&riesce](const std::filesystem::path& p) {
        if (!riesce) return false;
        QFile f(QString::fromStdString(p.string()));
        return f.open(QIODevice::WriteOnly) && f.write("nuovo") == 5;
    }), {});
    m->Tag = "prima";
    vm::ui::scommessa::nuovosistema(ss::sistema_calcio);
    auto* w = Registry::instance().find<frmapri>(finestre::frmapri::id);
    ASSERT_NE(w, nullptr);
    w->txtsistema->clear();
    w->txtsistema->setFocus();
    QTest::keyClicks(w->txtsistema, "uno");

    std::atomic<bool> libera{false};
    vm::file::accoda_scrittura([&] {
        while (!libera) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    });
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QTest::keyClicks(w->txtsistema, "x");  // typed while the disk has not answered
    EXPECT_EQ(w->txtsistema->text(), "unox");
    EXPECT_FALSE(chiusa());
    EXPECT_EQ(m->Tag, "prima");
    EXPECT_FALSE(QFile::exists(file("sistemi/unonus.dat")));
    libera = true;
    ASSERT_TRUE(QTest::qWaitFor(chiusa));
    EXPECT_EQ(m->Tag, "uno");
    EXPECT_EQ(leggi("sistemi/unonus.dat"), "nuovo");
    EXPECT_TRUE(risposte.ricevuti.isEmpty());

    riesce = false;
    vm::ui::scommessa::nuovosistema(ss::sistema_calcio);
    w = Registry::instance().find<frmapri>(finestre::frmapri::id);
    ASSERT_NE(w, nullptr);
    w->txtsistema->clear();
    w->txtsistema->setFocus();
    QTest::keyClicks(w->txtsistema, "due");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !risposte.ricevuti.isEmpty(); }));
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Impossibile salvare la Scommessa.");
    EXPECT_FALSE(chiusa());
    EXPECT_EQ(m->Tag, "uno");
    EXPECT_FALSE(QFile::exists(file("sistemi/duenus.dat")));
}

// "Salva Scommessa" opens the list with its name box ready: a name typed at once goes there, in
// place of the one the list proposes, and Enter saves under it.
TEST_F(Frmapri, ANameTypedAtOnceReplacesTheProposedOneAndSaves)
{
    MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    vm::ui::scommessa::registra_tipo(ss::sistema_calcio, scrittore_di_prova([](const std::filesystem::path& p) {
        QFile f(QString::fromStdString(p.string()));
        return f.open(QIODevice::WriteOnly) && f.write("nuovo") == 5;
    }), {});
    crea("alfanus.dat");
    crea("betanus.dat");

    vm::ui::scommessa::nuovosistema(ss::sistema_calcio);
    auto* w = Registry::instance().find<frmapri>(finestre::frmapri::id);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->txtsistema->text(), "alfa");  // the first of the list, proposed
    ASSERT_TRUE(utente::scrivi("gamma"));
    EXPECT_EQ(w->txtsistema->text(), "gamma");
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    EXPECT_EQ(leggi("sistemi/gammanus.dat"), "nuovo");
    EXPECT_EQ(leggi("sistemi/alfanus.dat"), "x");
}

TEST_F(Frmapri, DuplicateRenameDeleteFromTheMenu)
{
    MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    crea("abcnus.dat", "calcio");
    crea("abcscp.dat", "sviluppo");
    crea("altronus.dat", "altro");
    frmapri* w = apri(m);
    ASSERT_NE(w, nullptr);
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));  // abc
    w->mnuduplica_Click();
    EXPECT_TRUE(w->picduplica->isVisible());
    QTest::keyClicks(w->txtduplica, "../x#");
    EXPECT_EQ(w->txtduplica->text(), "x");
    w->txtduplica->clear();
    QTest::keyClicks(w->txtduplica, "copia");
    QTest::mouseClick(w->cmddup_conferma, Qt::LeftButton);
    EXPECT_FALSE(w->picduplica->isVisible());
    EXPECT_EQ(leggi("sistemi/copianus.dat"), "calcio");
    EXPECT_EQ(leggi("sistemi/copiascp.dat"), "sviluppo");
    EXPECT_EQ(voci(w), (QStringList{"abc", "abc#", "altro", "copia", "copia#"}));

    // A rename onto a taken name is refused and the list shows what is on disk.
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->mnuRinomina_Click();
    w->ListView1->topLevelItem(0)->setText(0, "altro");
    QTest::qWait(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return voci(w).contains("abc"); }));
    EXPECT_EQ(leggi("sistemi/altronus.dat"), "altro");
    EXPECT_EQ(leggi("sistemi/abcnus.dat"), "calcio");

    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(2));  // altro
    w->mnuelimina_Click();
    EXPECT_FALSE(QFile::exists(file("sistemi/altronus.dat")));
    w->mnututti_Click();
    EXPECT_TRUE(voci(w).isEmpty());
}

// Esc leaves the panel in front first (the copy's "Annulla": nothing copied), then the window.
TEST_F(Frmapri, EscLeavesTheCopyPanelThenTheWindow)
{
    MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    crea("abcnus.dat", "calcio");
    const QPointer<frmapri> w = apri(m);  // guarded: an Esc that closed the window deletes it
    ASSERT_FALSE(w.isNull());
    ASSERT_TRUE(utente::mostra(w));
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->mnuduplica_Click();
    ASSERT_TRUE(w->picduplica->isVisible());
    ASSERT_TRUE(utente::clicca(w->txtduplica));
    ASSERT_TRUE(utente::scrivi("copia"));
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    ASSERT_FALSE(w.isNull()) << "the first Esc closed the window";
    EXPECT_FALSE(w->picduplica->isVisible());
    EXPECT_TRUE(vm::ui::form_caricata(finestre::frmapri::id));
    EXPECT_FALSE(QFile::exists(file("sistemi/copianus.dat")));
    ASSERT_TRUE(utente::clicca_in(w->ListView1->viewport(), w->ListView1->visualItemRect(w->ListView1->topLevelItem(0)).center()));
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    EXPECT_TRUE(QTest::qWaitFor(chiusa));
}

TEST_F(Frmapri, ImportAndSendThroughTheFolderChooser)
{
    MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    QTemporaryDir altra;
    {
        QFile f(altra.filePath("estnus.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("esterno");
    }
    vm::ui::imposta_dialogo_cartella([&](QWidget*, const QString&, const QString&) { return altra.path(); });
    frmapri* w = apri(m);
    ASSERT_NE(w, nullptr);
    w->mnuimporta_Click();
    EXPECT_EQ(voci(w), QStringList{"est"});
    EXPECT_EQ(vm::programma::stato().percorso_sistemi, dir.path() + "/sistemi/");
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->cmdimporta_Click();
    EXPECT_EQ(leggi("sistemi/estnus.dat"), "esterno");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto* n = Registry::instance().find<frmapri>(finestre::frmapri::id);
        return n && n->isVisible() && n->picimporta->isHidden() && n->ListView1->topLevelItemCount() == 1;
    }));
    vm::ui::imposta_dialogo_cartella({});
}

// "Invia a" into a folder that cannot be written: one message, the system and the list as they
// were, and an old file of the name in that folder whole.
TEST_F(Frmapri, SendIntoAReadOnlyFolderIsReportedAndLosesNothing)
{
    MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    crea("abcnus.dat", "sistema");
    QTemporaryDir altra;
    QString destinazione = altra.path();
    const bool amministratore = ::geteuid() == 0;  // permissions do not stop root: a folder of procfs does
    if (amministratore) {
        destinazione = QStringLiteral("/proc/1");
    } else {
        QFile f(altra.filePath("abcnus.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
        f.close();
        ASSERT_TRUE(QFile::setPermissions(altra.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    vm::ui::imposta_dialogo_cartella([&](QWidget*, const QString&, const QString&) { return destinazione; });
    frmapri* w = apri(m);
    ASSERT_NE(w, nullptr);
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    risposte.risposta = QMessageBox::Yes;  // to the overwrite question
    const auto n = risposte.ricevuti.size();
    w->mnuinvia_Click();
    ASSERT_GT(risposte.ricevuti.size(), n);
    EXPECT_EQ(risposte.ricevuti.back().testo, "Impossibile copiare il file.");
    EXPECT_EQ(leggi("sistemi/abcnus.dat"), "sistema");
    EXPECT_EQ(QDir(dir.filePath("sistemi")).entryList(QDir::Files), QStringList{"abcnus.dat"});
    if (!amministratore) {
        QFile::setPermissions(altra.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile f(altra.filePath("abcnus.dat"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "vecchio");
        EXPECT_EQ(QDir(altra.path()).entryList(QDir::Files), QStringList{"abcnus.dat"});
    }
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto* n2 = Registry::instance().find<frmapri>(finestre::frmapri::id);
        return n2 && n2->isVisible() && n2->ListView1->topLevelItemCount() == 1;
    }));
    vm::ui::imposta_dialogo_cartella({});
}

} // namespace

namespace {
TEST_F(Frmapri, GrabInBothLanguages)
{
    for (const char* lingua : {"italiano", "inglese"}) {
        MDIForm1* m = entra_nel_programma(dir, lingua);
        ASSERT_NE(m, nullptr);
        crea("abcnus.dat");
        crea("esempioscp.dat");
        frmapri* w = apri(m);
        ASSERT_NE(w, nullptr);
        if (qEnvironmentVariableIsSet("VM_GRAB"))
            w->grab().save(QStringLiteral("/tmp/frmapri_%1.png").arg(lingua));
        EXPECT_EQ(w->Command2->text().isEmpty(), false);
        w->close();
        smaltisci();
    }
}
// The list and its panels in both languages: every caption whole, and the duplicate prompt over
// the list's own panel hides the instruction under it (a changed instruction changes nothing seen).
class FrmapriInLingua : public Frmapri, public ::testing::WithParamInterface<const char*> {};

TEST_P(FrmapriInLingua, TheDuplicatePromptCoversTheListsInstruction)
{
    MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    crea("abcnus.dat", "calcio");
    frmapri* w = apri(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(controlli_tagliati(w, {"Picture2", "Picture3", "picimporta", "picduplica"}).join(' ').toStdString(), "");
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->mnuduplica_Click();
    ASSERT_TRUE(w->picduplica->isVisible());
    EXPECT_EQ(tasti_in_vista_condivisi(w).join('\n').toStdString(), "");  // each key shown acts on its control
    EXPECT_EQ(controlli_tagliati(w, {"Picture2", "Picture3", "picimporta", "picduplica"}).join(' ').toStdString(), "");
    const QImage prima = w->grab().toImage();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        prima.save(QStringLiteral("%1/duplica_%2.png").arg(cartella, GetParam()));
    w->Label2->setText("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(w->grab().toImage(), prima);
}

INSTANTIATE_TEST_SUITE_P(Lingue, FrmapriInLingua, ::testing::Values("italiano", "inglese"));

} // namespace

// A saved system that does not open (a damaged file, or the open bet kept) leaves the caption and
// the name the main window saves under as they were: they named it before the opener ran.
TEST_F(Frmapri, ASystemThatDoesNotOpenLeavesTheCaptionAndTheSavedName)
{
    MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    vm::ui::scommessa::frmvelmora::registra_sistema_calcio();
    crea("rottonus.dat", "non un sistema\r\n");
    const QString titolo = m->windowTitle();
    const QString nome = m->Tag;
    frmapri* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(w));
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    const auto n = risposte.ricevuti.size();
    ASSERT_TRUE(utente::clicca(w->cmdapri));
    smaltisci();
    ASSERT_EQ(risposte.ricevuti.size(), n + 1);
    EXPECT_TRUE(risposte.ricevuti.back().testo.contains("rottonus.dat"));
    EXPECT_EQ(m->windowTitle(), titolo);
    EXPECT_EQ(m->Tag, nome);
}
