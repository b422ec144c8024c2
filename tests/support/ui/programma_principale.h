#pragma once
// The main program started in a ProgrammaDiProva folder as the user starts it: the language
// file written, the start, then the splash window's button. Main-program tests only.
#include "core/archives/liste.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The main window, or null when the program did not get that far.
inline vm::ui::shell::MDIForm1* entra_nel_programma(const QTemporaryDir& dir, const char* lingua = "italiano") {
    QFile f(dir.filePath("lang"));
    if (!f.open(QIODevice::WriteOnly)) return nullptr;
    f.write(QByteArray("\"") + lingua + "\"\r\n");
    f.close();
    vm::ui::shell::avvia_programma_principale(dir.path());
    auto* s = vm::ui::Registry::instance().find<vm::ui::shell::frmSplash>(vm::ui::shell::finestre::frmSplash::id);
    if (!s) return nullptr;
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    vm::archivi::attendi_liste();  // the start's lists on the disk, as a test looks at the folder
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return vm::ui::shell::principale();
}
