#include "support/ui/programma.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/common/blocco_tenuto.h"
#include "ui/common/lingua_qt.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

void ProgrammaDiProva::SetUp() {
    ASSERT_TRUE(dir.isValid());
    for (const char* f : {"lang.mdb", "velmar.ini"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/") + f, dir.filePath(f))) << f;
    {
        // No test reaches the network: the automatic update check is off, and a download asked for
        // goes to the loopback, where nothing answers (the weekly odds too: no file of coming
        // matches is named).
        QFile ini(dir.filePath("velmar.ini"));
        ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
        QString testo = QString::fromUtf8(ini.readAll());
        testo.replace(QRegularExpression(QStringLiteral("\ndownload=[^\n]*")), QStringLiteral("\ndownload=http://127.0.0.1:9"));
        testo.remove(QRegularExpression(QStringLiteral("\nquote_settimanali=[^\n]*")));
        const QString sezione = QStringLiteral("\n[aggiornamento]\n"), spento = QStringLiteral("controllo_automatico=0\n");
        if (testo.contains(sezione)) testo.replace(sezione, sezione + spento);
        else testo += sezione + spento;
        ASSERT_TRUE(ini.resize(0) && ini.seek(0));
        ASSERT_GT(ini.write(testo.toUtf8()), 0);
    }
    QDir(dir.path()).mkdir("archivi");
    // The program folder is this test's before any window or engine call can write into it.
    vm::programma::stato() = vm::programma::StatoProgramma{};
    vm::programma::imposta_cartelle(dir.path());
    vm::lingua::azzera_traduzioni();
    vm::ui::imposta_terminazione([this] { ++terminazioni; });
    for (const char* s : {"http", "https"}) QDesktopServices::setUrlHandler(s, &pagine, "apri");
}

void ProgrammaDiProva::TearDown() {
    vm::file::attendi_scritture();  // nothing written into the folder once it has gone
    auto& r = vm::ui::Registry::instance();
    // The main program's windows (ids only: in the companion's tests they are never declared).
    r.unload(vm::ui::shell::finestre::MDIForm1::id);
    r.unload(vm::ui::shell::finestre::frmSplash::id);
    // The files still queued reach this test's folder, and what their end says is said here,
    // before the folder goes.
    vm::file::attendi_scritture();
    smaltisci();
    vm::ui::lascia_blocco_tenuto();  // the folder's lock goes with the folder
    for (const char* s : {"http", "https"}) QDesktopServices::unsetUrlHandler(s);
    vm::ui::imposta_terminazione({});
    vm::lingua::azzera_traduzioni();
    vm::ui::installa_traduzioni_qt({});  // the toolkit's own texts in English again, as the run began
    vm::programma::stato() = vm::programma::StatoProgramma{};  // the folder goes with the test
}

void ProgrammaDiProva::smaltisci() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QByteArray ProgrammaDiProva::leggi(const QString& nome) const {
    vm::file::attendi_scritture();  // a reader of the program's files waits for the writes queued (the lists' too)
    QFile f(dir.filePath(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
