// A missing bookmaker list qorv.dat that the companion cannot create (its folder read-only, or
// gone) is said, at the start and at "&BookMakers" alike; the window goes on with the default
// names and keeps the odds it holds.
#include "core/companion/bookmaker.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "support/disco_pieno.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <iostream>
#include <optional>

#include <unistd.h>

using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
namespace finestre = vm::ui::compagno::finestre;
namespace cq = vm::compagno;

namespace {

class ElencoNonCreato : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        QDir(dir.path()).mkdir("sistemi");
        vm::ui::prepara_interfaccia(dir.path());
    }
    void TearDown() override {
        rendi_scrivibile();
        vm::file::attendi_scritture();
        Registry::instance().unload(finestre::form_qorv1::id);
        ProgrammaDiProva::TearDown();
    }
    // The folder made to refuse new files: false when it still takes them (root ignores the mode).
    bool rendi_non_scrivibile(bool via) {
        QFile::remove(file("qorv.dat"));
        if (via) return (spostata_ = QDir().rename(dir.path(), dir.path() + "-via"));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        protetta_ = true;
        return !QFileInfo(dir.path()).isWritable();
    }
    void rendi_scrivibile() {
        if (std::exchange(spostata_, false)) QDir().rename(dir.path() + "-via", dir.path());
        if (std::exchange(protetta_, false))
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList detti() {
        vm::file::attendi_scritture();
        QCoreApplication::processEvents();
        QStringList m;
        for (const auto& r : risposte.ricevuti) m << r.testo;
        risposte.ricevuti.clear();
        return m;
    }
    bool spostata_ = false, protetta_ = false;
};

} // namespace

TEST_F(ElencoNonCreato, AListThatCannotBeCreatedIsSaidAndTheOddsStay) {
    const QString detto = "Impossibile creare l'elenco dei bookmakers: si usano i nomi predefiniti.";
    for (const bool via : {false, true})
        for (const bool all_avvio : {true, false}) {
            SCOPED_TRACE(std::string(via ? "folder gone" : "read-only folder") + (all_avvio ? ", at the start" : ", BookMakers"));
            cq::GruppoQuote g;
            cq::RigaQuote r;
            r.testi = {"A", "Casa", "Ospite"};
            r.quota(1) = "2,10";
            g.righe << r;
            form_qorv1* w = nullptr;
            if (!all_avvio) {
                w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
                ASSERT_TRUE(utente::mostra(w));
                w->mostra_gruppo(g);
                vm::file::attendi_scritture();
            }
            const bool rifiuta = rendi_non_scrivibile(via);
            if (!rifiuta) {
                // root writes into a read-only folder: nothing to show here
                rendi_scrivibile();
                Registry::instance().unload(finestre::form_qorv1::id);
                continue;
            }
            detti();
            if (all_avvio) {
                w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
                ASSERT_TRUE(utente::mostra(w));
            } else {
                ASSERT_TRUE(utente::clicca(w->cmdrinomina));
                EXPECT_TRUE(w->Frame_book->isVisible());
                EXPECT_EQ(w->txtbook[0]->text(), "Bookmaker 1");
            }
            ASSERT_TRUE(utente::attendi([this] { return !risposte.ricevuti.isEmpty(); }, "the message", 10000));
            const QStringList m = detti();
            ASSERT_EQ(m.size(), 1) << m.join(" | ").toStdString();
            EXPECT_TRUE(m[0].startsWith(detto)) << m[0].toStdString();
            EXPECT_TRUE(m[0].contains("qorv.dat"));
            EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 0), "Bookmaker 1");
            if (!all_avvio) {
                EXPECT_TRUE(w->gruppo().righe == g.righe) << "the odds stay";
            }
            rendi_scrivibile();
            Registry::instance().unload(finestre::form_qorv1::id);
        }
}

// A missing qorv.dat refused by another user's lock on it (a program of 'nobody' making it, its
// pid not written yet: said once the lock has been waited for), or by a full disk, says why, as
// the main program says it, in the interface language: the user and the lock, or the full disk.
TEST_F(ElencoNonCreato, AListRefusedByAnotherUsersLockOrAFullDiskSaysWhy) {
    const QString blocco = file("qorv.dat.lock");
    const struct {
        bool disco;  // else another user's lock
        QByteArray lingua;
        QString inizio, perche;
    } casi[] = {
        {false, "\"italiano\"\r\n", "Impossibile creare l'elenco dei bookmakers: si usano i nomi predefiniti.",
         "La cartella è in uso da un altro utente: nobody (file " + blocco + ")."},
        {true, "\"italiano\"\r\n", "Impossibile creare l'elenco dei bookmakers: si usano i nomi predefiniti.",
         "Il disco della cartella del programma è pieno."},
        {true, "\"inglese\"\r\n", "The bookmakers list cannot be created: the default names are used.",
         "The disk of the program folder is full."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.perche.toStdString());
        QFile::remove(file("qorv.dat"));
        QFile lang(file("lang"));
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        lang.write(c.lingua);
        lang.close();
        vm::ui::prepara_interfaccia(dir.path());
        if (!c.disco) {
            QFile b(blocco);
            ASSERT_TRUE(b.open(QIODevice::WriteOnly));
            b.close();
            if (::chown(QFile::encodeName(blocco).constData(), 65534, 65534) != 0) {
                QFile::remove(blocco);
                std::cerr << "not root: no lock of another user to make, case left out\n";
                continue;
            }
        }
        detti();
        std::optional<DiscoPieno> pieno;
        if (c.disco) pieno.emplace();
        form_qorv1* w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
        ASSERT_TRUE(utente::mostra(w));
        ASSERT_TRUE(utente::attendi([this] { return !risposte.ricevuti.isEmpty(); }, "the message", 30000));
        pieno.reset();
        const QStringList m = detti();
        ASSERT_EQ(m.size(), 1) << m.join(" | ").toStdString();
        EXPECT_EQ(m[0], c.inizio + "\n" + file("qorv.dat") + "\n" + c.perche);
        EXPECT_FALSE(QFile::exists(file("qorv.dat")));
        Registry::instance().unload(finestre::form_qorv1::id);
        QFile::remove(blocco);
    }
}
