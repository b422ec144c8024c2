// The printer behind a window's print button: the installed destination when it can print,
// otherwise a PDF file the user names; a failure is told once.
#include "ui/common/stampa.h"

#include "printing/recording.h"
#include "ui/common/messaggi.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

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

    void SetUp() override { finestra.setWindowTitle("Classifica Ita - A - Stagione 2023/2024"); }
    void senza_stampante() { destinazione.recording().failWith = print::PrintError::NoPrinter; }
};

TEST_F(Stampa, AnInstalledDestinationGetsThePrintoutWithoutAsking) {
    auto p = stampante_finestra(&finestra);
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
    EXPECT_EQ(stampante_finestra(&finestra), nullptr);
    EXPECT_EQ(dialogo.volte, 1);
    EXPECT_EQ(dialogo.titolo, "Salva la stampa come PDF");
    // The window's title as the proposed name, without the characters a file name cannot hold.
    EXPECT_EQ(dialogo.proposto, QDir::home().filePath("Classifica Ita - A - Stagione 2023-2024.pdf"));
    EXPECT_TRUE(destinazione.recording().ops.empty());
    EXPECT_TRUE(messaggi.ricevuti.isEmpty());
}

TEST_F(Stampa, WithNoPrinterTheChosenNameGetsItsPdfEnding) {
    senza_stampante();
    dialogo.risposta = dir.filePath("classifica");
    auto p = stampante_finestra(&finestra);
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
    auto p = stampante_finestra(&finestra);
    ASSERT_NE(p, nullptr);
    p->print("riga");
    p->print("altra riga");
    EXPECT_FALSE(p->endDoc());
    EXPECT_FALSE(esito_stampa(*p, &finestra));
    ASSERT_EQ(messaggi.ricevuti.size(), 1);
    EXPECT_EQ(messaggi.ricevuti[0].testo, "Impossibile creare il file " + file);
    EXPECT_EQ(messaggi.ricevuti[0].icona, QMessageBox::Critical);
}

} // namespace
