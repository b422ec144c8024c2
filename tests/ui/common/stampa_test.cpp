// The printer behind a window's print button: the installed destination when it can print,
// otherwise a PDF file the user names; a failure is told once.
#include "ui/common/stampa.h"

#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include "printing/recording.h"
#include "ui/common/messaggi.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace vm;
using namespace vm::ui;

namespace {

// Answers the PDF dialog with `risposta` and remembers what it was asked.
struct DialogoFinto {
    QString risposta;
    int volte = 0;
    QString titolo, proposto;
    DialogoFinto() {
        imposta_dialogo_file_pdf([this](QWidget*, const QString& t, const QString& p) {
            ++volte;
            titolo = t;
            proposto = p;
            return risposta;
        });
    }
    ~DialogoFinto() { imposta_dialogo_file_pdf({}); }
};

struct Stampa : ::testing::Test {
    QWidget finestra;
    print::RecordingScope destinazione;
    DialogoFinto dialogo;
    RisposteAutomatiche messaggi;
    QTemporaryDir dir;

    QString cartella_prima = programma::stato().cartella_programma;

    void SetUp() override {
        finestra.setWindowTitle("Click 'Evento' per ordine '%' - su 'Squadre' per ...");
        programma::imposta_cartelle(dir.path());
    }
    void TearDown() override { programma::imposta_cartelle(cartella_prima); }
    void senza_stampante() { destinazione.recording().failWith = print::PrintError::NoPrinter; }
};


TEST_F(Stampa, AnInstalledDestinationGetsThePrintoutWithoutAsking) {
    auto p = stampante_finestra(&finestra, {});
    ASSERT_NE(p, nullptr);
    p->print("riga");
    EXPECT_TRUE(p->endDoc());
    EXPECT_TRUE(esito_stampa(*p, &finestra));
    EXPECT_EQ(dialogo.volte, 0);
    EXPECT_NE(destinazione.recording().findText("riga"), nullptr);
    EXPECT_TRUE(messaggi.ricevuti.isEmpty());
}

TEST_F(Stampa, WithNoPrinterCancellingTheFileChoicePrintsNothingAndSaysNothing) {
    senza_stampante();
    EXPECT_EQ(stampante_finestra(&finestra, {}), nullptr);
    EXPECT_EQ(dialogo.volte, 1);
    EXPECT_EQ(dialogo.titolo, "Salva la stampa come PDF");
    // The printout's name in the home folder, never the window's title.
    EXPECT_EQ(dialogo.proposto, QDir::home().filePath("stampa.pdf"));
    EXPECT_TRUE(destinazione.recording().ops.empty());
    EXPECT_TRUE(messaggi.ricevuti.isEmpty());
}

TEST_F(Stampa, WithNoPrinterTheChosenNameGetsItsPdfEnding) {
    senza_stampante();
    dialogo.risposta = dir.filePath("classifica");
    auto p = stampante_finestra(&finestra, {});
    ASSERT_NE(p, nullptr);
    p->print("riga");
    EXPECT_TRUE(p->endDoc());
    EXPECT_TRUE(esito_stampa(*p, &finestra));
    EXPECT_GT(QFileInfo(dir.filePath("classifica.pdf")).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("classifica")));
    EXPECT_TRUE(destinazione.recording().ops.empty());
    EXPECT_TRUE(messaggi.ricevuti.isEmpty());
}

TEST_F(Stampa, AFileThatCannotBeCreatedIsToldOnce) {
    senza_stampante();
    const QString file = dir.filePath("manca/classifica.PDF");
    dialogo.risposta = file;
    auto p = stampante_finestra(&finestra, {});
    ASSERT_NE(p, nullptr);
    p->print("riga");
    p->print("altra riga");
    EXPECT_FALSE(p->endDoc());
    EXPECT_FALSE(esito_stampa(*p, &finestra));
    ASSERT_EQ(messaggi.ricevuti.size(), 1);
    EXPECT_EQ(messaggi.ricevuti[0].testo, "Impossibile creare il file " + file);
    EXPECT_EQ(messaggi.ricevuti[0].icona, QMessageBox::Critical);
}

// A folder that cannot be remembered (the preferences file cannot be written) is told once; the
// printout still goes to the file chosen.
TEST_F(Stampa, AFolderThatCannotBeRememberedIsToldAndThePrintoutGoesOn) {
    senza_stampante();
    ASSERT_TRUE(QDir(dir.path()).mkdir("velmar_utente.ini"));
    dialogo.risposta = dir.filePath("classifica");
    auto p = stampante_finestra(&finestra, {});
    ASSERT_NE(p, nullptr);
    p->print("riga");
    EXPECT_TRUE(p->endDoc());
    EXPECT_GT(QFileInfo(dir.filePath("classifica.pdf")).size(), 0);
    ASSERT_EQ(messaggi.ricevuti.size(), 1);
    EXPECT_EQ(messaggi.ricevuti[0].testo, "Impossibile ricordare la cartella scelta per le prossime stampe.");
    EXPECT_EQ(messaggi.ricevuti[0].icona, QMessageBox::Warning);
}

// The preferences' lock of another user's program, unwritten (its pid not written yet, or never:
// whether it still runs cannot be told), is not taken over: the folder is not remembered, and the
// message says who holds the lock, and which file it is.
TEST_F(Stampa, APreferenceLockOfAnotherUserIsToldWithWhoHoldsIt) {
    senza_stampante();
    const QString blocco = dir.filePath("velmar_utente.ini.lock");
    {
        QFile f(blocco);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    if (::chown(QFile::encodeName(blocco).constData(), 65534, 65534) != 0) {
        GTEST_SKIP() << "not root: no lock of another user to make";
    }
    dialogo.risposta = dir.filePath("classifica");
    auto p = stampante_finestra(&finestra, {});
    ASSERT_NE(p, nullptr);
    p->print("riga");
    EXPECT_TRUE(p->endDoc());
    ASSERT_EQ(messaggi.ricevuti.size(), 1);
    EXPECT_EQ(messaggi.ricevuti[0].testo, "Impossibile ricordare la cartella scelta per le prossime stampe.\nLa cartella è in uso da un "
                                          "altro utente: nobody (file " + blocco + ").");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("velmar_utente.ini")));
    EXPECT_TRUE(QFileInfo::exists(blocco));
}

// The proposed file: "<system> - <printout>.pdf" (the characters a file name cannot hold as '-'),
// the printout alone for a system never saved, and the folder of the last PDF once one was chosen.
TEST_F(Stampa, TheProposedFileIsNamedAfterTheSystemAndThePrintoutInTheLastFolder) {
    senza_stampante();
    const struct {
        const char* sistema;
        const char* stampa;
        const char* proposto;
    } casi[] = {
        {"prova1", "Sviluppo", "prova1 - Sviluppo.pdf"},
        {"", "Sviluppo", "Sviluppo.pdf"},
        {"  ", "Tabulato", "Tabulato.pdf"},
        {"coppa 1/2", "Classifica", "coppa 1-2 - Classifica.pdf"},
        {"prova1", "", "prova1.pdf"},
    };
    // Without a program window in memory: the printout's name alone.
    stampante_finestra(&finestra, "Sviluppo");
    EXPECT_EQ(dialogo.proposto, QDir::home().filePath("Sviluppo.pdf"));

    // Stands in for the main window, which keeps the name of the system in memory in its Tag.
    QObject principale;
    imposta_sistema_in_memoria(&principale);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.proposto);
        principale.setProperty("Tag", c.sistema);
        stampante_finestra(&finestra, c.stampa);
        EXPECT_EQ(dialogo.proposto, QDir::home().filePath(c.proposto));
    }

    // A chosen file's folder is proposed next time, also in a later run (the setting is kept).
    ASSERT_TRUE(QDir(dir.path()).mkpath("pdf"));
    dialogo.risposta = dir.filePath("pdf/mio");
    principale.setProperty("Tag", "prova1");
    EXPECT_NE(stampante_finestra(&finestra, "Sviluppo"), nullptr);
    EXPECT_EQ(programma::preferenza("stampa/cartella_pdf"), dir.filePath("pdf"));
    dialogo.risposta.clear();
    stampante_finestra(&finestra, "Tabulato");
    EXPECT_EQ(dialogo.proposto, dir.filePath("pdf/prova1 - Tabulato.pdf"));
    // A remembered folder that has gone: the home folder again.
    ASSERT_TRUE(QDir(dir.filePath("pdf")).removeRecursively());
    stampante_finestra(&finestra, "Tabulato");
    EXPECT_EQ(dialogo.proposto, QDir::home().filePath("prova1 - Tabulato.pdf"));
}

// One print command that runs several printouts (a summary and its development, the sections of
// a table): the file is asked for once, under the command's name, and gets one document with
// every page.
TEST_F(Stampa, OnePrintCommandAsksOnceAndSendsOneDocument) {
    {
        ComandoStampa comando(&finestra, "Sviluppo");
        for (const char* riga : {"riepilogo", "sviluppo"}) {
            auto p = stampante_finestra(&finestra, "Riepilogo Scommesse");
            ASSERT_NE(p, nullptr);
            p->print(riga);
            EXPECT_TRUE(p->endDoc());
            EXPECT_TRUE(esito_stampa(*p, &finestra));
        }
        EXPECT_FALSE(destinazione.recording().ended()) << "sent before the command ended";
    }
    EXPECT_EQ(destinazione.recording().pages(), 2);
    EXPECT_EQ(destinazione.recording().of(print::RecordedOp::Kind::DocumentEnd).size(), 1u);
    EXPECT_NE(destinazione.recording().findText("sviluppo"), nullptr);

    senza_stampante();
    dialogo.risposta = dir.filePath("tre sezioni");
    {
        ComandoStampa comando(&finestra, "Probabilità");
        for (int sezione = 1; sezione <= 3; ++sezione) {
            auto p = stampante_finestra(&finestra, "Tabulato");
            ASSERT_NE(p, nullptr);
            p->print(QString("sezione %1").arg(sezione));
            p->endDoc();
            EXPECT_TRUE(esito_stampa(*p, &finestra));
        }
    }
    EXPECT_EQ(dialogo.volte, 1);
    EXPECT_EQ(dialogo.proposto, QDir::home().filePath("Probabilità.pdf"));
    QFile pdf(dir.filePath("tre sezioni.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The pages of one document: every section, each on its own page.
    static const QRegularExpression pagina(R"(/Type\s*/Page[^s])");
    EXPECT_EQ(QString::fromLatin1(pdf.readAll()).count(pagina), 3);
    EXPECT_TRUE(messaggi.ricevuti.isEmpty());
}

// Cancelling the file choice cancels the whole command; a file that cannot be created is said
// once, however many printouts the command runs.
TEST_F(Stampa, OnePrintCommandIsCancelledOrFailsOnce) {
    senza_stampante();
    {
        ComandoStampa comando(&finestra, "Sviluppo");
        EXPECT_EQ(stampante_finestra(&finestra, "Riepilogo Scommesse"), nullptr);
        EXPECT_EQ(stampante_finestra(&finestra, "Sviluppo"), nullptr);
    }
    EXPECT_EQ(dialogo.volte, 1);
    EXPECT_TRUE(messaggi.ricevuti.isEmpty());

    dialogo.risposta = dir.filePath("manca/sviluppo.pdf");
    {
        ComandoStampa comando(&finestra, "Sviluppo");
        for (int volta = 0; volta < 2; ++volta) {
            auto p = stampante_finestra(&finestra, "Sviluppo");
            if (!p) continue;
            p->print("riga");
            p->endDoc();
            esito_stampa(*p, &finestra);
        }
    }
    EXPECT_EQ(dialogo.volte, 2);
    ASSERT_EQ(messaggi.ricevuti.size(), 1);
    EXPECT_EQ(messaggi.ricevuti[0].testo, "Impossibile creare il file " + dir.filePath("manca/sviluppo.pdf"));
}

} // namespace
