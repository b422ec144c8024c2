// The bookmaker list qorv.dat and the percentages qorv%.dat as the companion writes them off the
// interface thread: an import's list or a panel's confirm that cannot be written is still said, a
// close waits for a list still on its way, a reader finds what was confirmed, and the start only
// reads a list that is there.
#include "core/companion/bookmaker.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/registry.h"
#include "ui/companion/avvio.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"
#include "ui/companion/form_qorv2.h"
#include "ui/companion/frmimporta_quote.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
using vm::ui::compagno::frmimporta_quote;
namespace finestre = vm::ui::compagno::finestre;

namespace {

// Holds the queue of writes until opened; opened at the latest when it goes.
struct Cancello {
    std::promise<void> via;
    bool aperto = false;
    std::mutex m;
    Cancello() {
        vm::file::accoda_scrittura([attesa = via.get_future().share()] {
            attesa.wait();
            return true;
        });
    }
    void apri() {
        const std::lock_guard l(m);
        if (!std::exchange(aperto, true)) via.set_value();
    }
    ~Cancello() { apri(); }
};

// The bookmakers' panel in list mode (qorv.dat) or in percentage mode (qorv%.dat).
struct Pannello {
    const char* file;
    bool percentuali;
    const char* errore;
};
const Pannello pannelli[] = {
    {"qorv.dat", false, "Impossibile salvare l'elenco dei bookmakers: il file precedente resta com'era."},
    {"qorv%.dat", true, "Impossibile salvare le percentuali dei bookmakers: il file precedente resta com'era."},
};

class ScritturaElenco : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        QDir(dir.path()).mkdir("sistemi");
        const QString file = dir.filePath("stagione.csv");
        QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/companion/dati/I1_2020-21.csv"), file);
        frmimporta_quote::imposta_dialogo_file([file](QWidget*, const QString&) { return file; });
    }
    void TearDown() override {
        vm::file::attendi_scritture();
        frmimporta_quote::imposta_dialogo_file({});
        for (const auto id : {finestre::frmimporta_quote::id, finestre::form_qorv2::id, finestre::form_qorv1::id})
            Registry::instance().unload(id);
        ProgrammaDiProva::TearDown();
    }
    form_qorv1* avvia() {
        vm::ui::compagno::avvia_compagno(dir.path());
        auto* w = Registry::instance().find<form_qorv1>(finestre::form_qorv1::id);
        EXPECT_TRUE(w && utente::mostra(w));
        return w;
    }
    // "Importa Quote..." on the season and "Importa" clicked in its window, as the user does.
    bool importa(form_qorv1* w) {
        if (!utente::clicca(w->cmdimporta_quote)) return false;
        auto* f = Registry::instance().find<frmimporta_quote>(finestre::frmimporta_quote::id);
        return f && utente::mostra(f) && utente::clicca(f->cmdimporta);
    }
    // The panel opened (the percentages' button shows only in the calculation view: its handler).
    static bool apri(form_qorv1* w, const Pannello& p) {
        if (p.percentuali) w->Command12_Click();
        else if (!utente::clicca(w->cmdrinomina)) return false;
        return w->Frame_book->isVisible();
    }
    static QLineEdit* primo_box(form_qorv1* w, const Pannello& p) { return p.percentuali ? w->TxtPercQorv[0] : w->txtbook[0]; }
    // Its first box changed to `testo` and "Conferma" clicked, as the user does.
    static bool conferma(form_qorv1* w, const Pannello& p, const QString& testo) {
        primo_box(w, p)->setText(testo);
        return utente::clicca(w->cmdconferma);
    }
    // A file read as it stands, waiting for no write (leggi waits for them).
    QByteArray come_sta(const QString& nome) const {
        QFile f(dir.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList messaggi() const {
        QStringList m;
        for (const auto& r : risposte.ricevuti) m << r.testo;
        return m;
    }
};

// The group's list cannot replace qorv.dat (a folder stands in its place): the table is drawn, the
// group saved, and the failure said once the disk has answered, never taken for a success.
TEST_F(ScritturaElenco, AListThatCannotBeWrittenIsStillSaid) {
    form_qorv1* w = avvia();
    ASSERT_NE(w, nullptr);
    QFile::remove(dir.filePath("qorv.dat"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("qorv.dat/dentro"));
    risposte.ricevuti.clear();
    ASSERT_TRUE(importa(w));
    ASSERT_TRUE(utente::attendi([] { return !vm::file::scritture_in_corso(); }, "the list's write"));
    QCoreApplication::processEvents();
    EXPECT_EQ(messaggi(), QStringList{"Impossibile salvare l'elenco dei bookmakers: il file precedente resta com'era."});
    EXPECT_TRUE(QFile::exists(dir.filePath("sistemi/stagione.qorv")));
    auto* t = Registry::instance().find<vm::ui::compagno::form_qorv2>(finestre::form_qorv2::id);
    EXPECT_TRUE(t && t->isVisible());
}

// A list still on its way to the disk when the window is closed (the queue held back until then):
// the close waits for it, and qorv.dat holds the group's list once the window has gone.
TEST_F(ScritturaElenco, ACloseWaitsForTheListOnItsWay) {
    form_qorv1* w = avvia();
    ASSERT_NE(w, nullptr);
    const QByteArray prima = leggi("qorv.dat");
    Cancello cancello;
    ASSERT_TRUE(importa(w));
    EXPECT_EQ(come_sta("qorv.dat"), prima) << "the group's list waits behind the queue";
    Registry::instance().unload(finestre::form_qorv2::id);
    ASSERT_TRUE(utente::mostra(w));
    // The queue let go a while after the close is asked: a close that waited for nothing would
    // be over by then.
    std::thread dopo_un_poco([&cancello] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancello.apri();
    });
    ASSERT_TRUE(utente::chiudi_finestra_in_coda(w));
    const bool chiusa = utente::attendi([w] { return !w->isVisible(); }, "the window's close");
    const QByteArray dopo = come_sta("qorv.dat");
    dopo_un_poco.join();
    ASSERT_TRUE(chiusa);
    EXPECT_TRUE(dopo.startsWith("\"Bet365\",1\r\n")) << dopo.left(40).constData();
    EXPECT_TRUE(messaggi().filter("elenco dei bookmakers").isEmpty());
}

// The panel's confirm cannot replace its file (a folder stands in its place): the panel goes at
// once, and the failure is said once, when the disk has answered.
TEST_F(ScritturaElenco, APanelsConfirmThatCannotBeWrittenIsStillSaid) {
    for (const Pannello& p : pannelli) {
        form_qorv1* w = avvia();
        ASSERT_NE(w, nullptr);
        vm::file::attendi_scritture();
        QFile::remove(dir.filePath(p.file));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString(p.file) + "/dentro"));
        ASSERT_TRUE(apri(w, p)) << p.file;
        risposte.ricevuti.clear();  // the percentages' panel says it cannot read the file
        {
            Cancello cancello;  // the write still on its way when the click returns
            ASSERT_TRUE(conferma(w, p, "7")) << p.file;
            EXPECT_FALSE(w->Frame_book->isVisible()) << p.file;
            EXPECT_TRUE(messaggi().isEmpty()) << p.file;
        }
        ASSERT_TRUE(utente::attendi([] { return !vm::file::scritture_in_corso(); }, "the panel's write"));
        // said from the interface thread once the write has ended: its event may come a little later
        ASSERT_TRUE(utente::attendi([this] { return !messaggi().isEmpty(); }, "the panel's failure said"));
        QCoreApplication::processEvents();
        EXPECT_EQ(messaggi(), QStringList{p.errore}) << p.file;
        // What was typed is not lost: the percentages' panel is open again on it (the list's names
        // are the window's already).
        if (p.percentuali) {
            EXPECT_TRUE(w->Frame_book->isVisible());
            EXPECT_EQ(primo_box(w, p)->text(), "7");
        } else {
            EXPECT_FALSE(w->Frame_book->isVisible());
        }
        Registry::instance().unload(finestre::form_qorv1::id);
        ASSERT_TRUE(QDir(dir.filePath(p.file)).removeRecursively());
    }
}

// A confirm still on its way to the disk (the queue held a while): the panel opened again reads
// what was confirmed, and a close waits for it, the file written once the window has gone.
TEST_F(ScritturaElenco, APanelsConfirmOnItsWayIsReadAndWaitedFor) {
    for (const Pannello& p : pannelli) {
        form_qorv1* w = avvia();
        ASSERT_NE(w, nullptr);
        const QByteArray prima = leggi(p.file);
        ASSERT_TRUE(apri(w, p)) << p.file;
        {
            Cancello cancello;
            ASSERT_TRUE(conferma(w, p, "7")) << p.file;
            std::thread dopo_un_poco([&cancello] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                cancello.apri();
            });
            const bool aperto = apri(w, p);  // reads the file once the write has ended
            dopo_un_poco.join();
            ASSERT_TRUE(aperto) << p.file;
            EXPECT_EQ(primo_box(w, p)->text(), "7") << p.file;
        }
        {
            Cancello cancello;
            ASSERT_TRUE(conferma(w, p, "8")) << p.file;
            // the first line: the list's name "8", or the first name with the percentage 8
            const QByteArray atteso = "\"" + w->txtbook[0]->text().toUtf8() + (p.percentuali ? "\",8\r\n" : "\",1\r\n");
            std::thread dopo_un_poco([&cancello] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                cancello.apri();
            });
            ASSERT_TRUE(utente::chiudi_finestra_in_coda(w));
            const bool chiusa = utente::attendi([w] { return !w->isVisible(); }, "the window's close");
            const QByteArray dopo = come_sta(p.file);
            dopo_un_poco.join();
            ASSERT_TRUE(chiusa) << p.file;
            EXPECT_TRUE(dopo.startsWith(atteso)) << dopo.left(40).constData();
        }
        EXPECT_NE(leggi(p.file), prima);
        EXPECT_TRUE(messaggi().filter("Impossibile").isEmpty()) << p.file;
        Registry::instance().unload(finestre::form_qorv1::id);
    }
}

// At the start a list that is there is only read (the main program's quoted flags stay as they
// are); a missing one is written with the defaults, off the interface thread.
TEST_F(ScritturaElenco, TheStartOnlyReadsAListThatIsThere) {
    QByteArray lista;
    for (int b = 1; b <= 10; ++b) lista += "\"Libro " + QByteArray::number(b) + "\",\"1\"\r\n";
    QFile f(dir.filePath("qorv.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lista);
    f.close();
    form_qorv1* w = avvia();
    ASSERT_NE(w, nullptr);
    vm::file::attendi_scritture();
    EXPECT_EQ(leggi("qorv.dat"), lista);
    EXPECT_EQ(w->txtbook[0]->text(), "Libro 1");
    Registry::instance().unload(finestre::form_qorv1::id);

    QFile::remove(dir.filePath("qorv.dat"));
    avvia();
    vm::file::attendi_scritture();
    EXPECT_TRUE(leggi("qorv.dat").startsWith("\"Bookmaker 1\",1\r\n"));
}

} // namespace
