/*
 * Checks that the live results window builds its page from the address in velmar.ini, in the
 * program's folder, each time it is loaded. The test points the program at a temporary folder,
 * opens and closes the window with the setting present, then rewrites the file and opens it again.
 */
#include "ui/shell/frmRisultatiTempoReale.h"
#include "ui/shell/finestre.h"

#include "core/programma/stato.h"
#include "ui/common/registry.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace finestre = vm::ui::shell::finestre;

using namespace vm::ui;
using namespace vm::ui::shell;

namespace {
frmRisultatiTempoReale* apri_tempo_reale() {
    return Registry::instance().get<frmRisultatiTempoReale>(finestre::frmRisultatiTempoReale::id);
}
} // namespace

TEST(FrmRisultatiTempoReale, OffersTheLivePageAndReloadsItAfterClosing) {
    // The program's state is shared by the whole test process: it is copied before
    // imposta_cartelle() changes it and put back at the end, when the temporary folder goes away.
    const vm::programma::StatoProgramma prima = vm::programma::stato();
    QTemporaryDir dir;
    vm::programma::imposta_cartelle(dir.path());
    QFile ini(dir.filePath("velmar.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[indirizzi]\nprincipale=https://www.esempio.it\n");
    ini.close();

    frmRisultatiTempoReale* w = apri_tempo_reale();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "RISULTATI IN TEMPO REALE");
    EXPECT_EQ(w->size(), QSize(698, 612));
    EXPECT_EQ(w->WebBrowser1->geometry(), QRect(16, 16, 665, 545));
    EXPECT_TRUE(w->WebBrowser1->openExternalLinks());
    EXPECT_TRUE(w->WebBrowser1->toHtml().contains("href=\"https://www.esempio.it/Livescore-italia.htm\""));
    w->show();
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // The closed window must really be gone, or the next get() would return it with its old page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form_caricata(finestre::frmRisultatiTempoReale::id));

    // Without the setting the window says so instead of showing an empty page.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The section stays but its key is missing: the page must then hold some text and no link.
    ini.write("[indirizzi]\n");
    ini.close();
    w = apri_tempo_reale();
    EXPECT_FALSE(w->WebBrowser1->toPlainText().isEmpty());
    EXPECT_FALSE(w->WebBrowser1->toHtml().contains("href"));
    Registry::instance().unload(finestre::frmRisultatiTempoReale::id);
    vm::programma::stato() = prima;
}
