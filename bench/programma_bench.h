#pragma once
// The main program as a window benchmark meets it: started on a scratch program folder holding
// the shipped championship seasons (the list files built there, as at a start), its splash left,
// every message box answered Yes. Made once per benchmark program, on first use.
#include "cartella_programma.h"

#include "core/archives/liste.h"
#include "core/programma/stato.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <stdexcept>

// The scratch folder outlives the program's lock on it: made before the program starts, it is
// removed after the lock has gone at the end of the run.
inline QTemporaryDir& cartella_bench() {
    static QTemporaryDir dir;
    return dir;
}

struct ProgrammaBench {
    vm::ui::RisposteAutomatiche risposte{QMessageBox::Yes};
    vm::ui::shell::MDIForm1* principale = nullptr;
    std::filesystem::path archivi;
};

// What the event loop does once a handler has returned: the posted events delivered (windows
// shown, laid out, those closed disposed of) and the main window painted, its child windows with
// it. A step ends when the user sees its outcome.
inline void disegna_finestre() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (QWidget* m = vm::ui::shell::principale()) m->repaint();
}

inline ProgrammaBench& programma_bench() {
    static const std::unique_ptr<ProgrammaBench> unico = [] {
        auto p = std::make_unique<ProgrammaBench>();
        const QString origine = QString::fromStdString(cartella_programma_bench().string());
        const QString cartella = cartella_bench().path();
        for (const char* f : {"lang.mdb", "velmar.ini"})
            if (!QFile::copy(origine + "/" + f, cartella + "/" + f)) throw std::runtime_error(std::string("no ") + f);
        QFile lingua(cartella + "/lang");
        if (!lingua.open(QIODevice::WriteOnly)) throw std::runtime_error("lang");
        lingua.write("\"italiano\"\r\n");
        lingua.close();
        vm::ui::shell::avvia_programma_principale(cartella);
        auto* s = vm::ui::Registry::instance().find<vm::ui::shell::frmSplash>(vm::ui::shell::finestre::frmSplash::id);
        if (!s) throw std::runtime_error("no splash");
        s->Command1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        p->principale = vm::ui::shell::principale();
        if (!p->principale) throw std::runtime_error("no main window");
        p->principale->show();
        p->principale->activateWindow();
        disegna_finestre();
        const QString archivi = vm::programma::stato().percorso_archivi;
        QDir().mkpath(archivi);
        const QString sorgente = origine + "/archivi";
        for (const QString& f : QDir(sorgente).entryList({"ca*.mdb"}, QDir::Files)) QFile::copy(sorgente + "/" + f, archivi + f);
        vm::archivi::crea_liste();
        vm::archivi::ordina_liste();
        p->archivi = std::filesystem::path(QFile::encodeName(archivi).toStdString());
        return p;
    }();
    return *unico;
}
