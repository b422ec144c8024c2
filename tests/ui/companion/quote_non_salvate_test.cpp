// Odds typed and not saved are never replaced unasked: opening a saved group, the weekly download
// and "Importa Quote..." first ask whether to save them (Yes saves and goes on, No goes on, Cancel
// stays with nothing changed), and ask nothing when nothing is unsaved. An autosave written since
// the odds were typed is not a save of the user's: it still asks. A group never saved is
// named in the save list first. A bookmaker list that cannot be created is said.
#include "core/companion/bookmaker.h"
#include "core/companion/gruppo_quote.h"
#include "core/companion/settimanale.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "support/server_http.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"
#include "ui/companion/frmapri.h"
#include "ui/companion/frmimporta_quote.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
using vm::ui::compagno::frmapri;
using vm::ui::compagno::frmimporta_quote;
namespace finestre = vm::ui::compagno::finestre;
namespace cq = vm::compagno;

namespace {

const QString domanda_salva = QStringLiteral("Le quote non sono state salvate. Salvare le modifiche?");

cq::GruppoQuote gruppo(const QString& casa) {
    cq::GruppoQuote g;
    for (int i = 0; i < 3; ++i) {
        cq::RigaQuote r;
        r.testi[0] = "A";
        r.testi[1] = casa + QString::number(i);
        r.testi[2] = "Ospite" + QString::number(i);
        for (int b = 0; b < 3; ++b) {
            r.quota(4 * b + 1) = "2,10";
            r.quota(4 * b + 2) = "3,20";
            r.quota(4 * b + 3) = "3,50";
        }
        g.righe << r;
    }
    return g;
}

enum class Azione { apri, scarica, importa };

class QuoteNonSalvate : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        QDir(dir.path()).mkdir("sistemi");
        // the weekly download from the test's own server
        QFile f(file("velmar.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString testo = QString::fromUtf8(f.readAll());
        f.close();
        testo.replace(QRegularExpression("download=[^\n]*"), "download=" + server.indirizzo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo.toUtf8());
        f.close();
        server.corpo = cq::scrivi_gruppo(gruppo("Scaricata"));
        QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/companion/dati/fixtures_2024-05.csv"), file("quote.csv"));
        frmimporta_quote::imposta_dialogo_file([this](QWidget*, const QString&) { return file("quote.csv"); });
        vm::ui::prepara_interfaccia(dir.path());
        // the question about unsaved odds gets the answer of the case; every other one Yes
        risposte.risponditore = [this](const vm::ui::Messaggio& m) {
            if (m.testo == domanda_salva) {
                ++chiesto;
                return risposta;
            }
            return QMessageBox::Yes;
        };
    }
    void TearDown() override {
        vm::file::attendi_scritture();
        frmimporta_quote::imposta_dialogo_file({});
        chiudi_tutto();
        ProgrammaDiProva::TearDown();
    }
    static void chiudi_tutto() {
        for (const auto id : {finestre::frmimporta_quote::id, finestre::frmapri::id, finestre::form_qorv2::id, finestre::form_qorv1::id})
            Registry::instance().unload(id);
        smaltisci();
    }
    // The window with the saved group "base" open, as its list opens it.
    form_qorv1* con_base() {
        auto* w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
        EXPECT_TRUE(utente::mostra(w));
        w->apri_gruppo("base", gruppo("Base"), false);
        return w;
    }
    // An odd typed over the first one, as the user types it.
    static bool digita(form_qorv1* w) {
        const QModelIndex i = w->MSFlexGrid1->model()->index(1, 1);
        w->MSFlexGrid1->scrollTo(i);
        return utente::clicca_in(w->MSFlexGrid1->viewport(), w->MSFlexGrid1->visualRect(i).center()) && utente::scrivi("7") &&
               utente::premi(Qt::Key_Tab);
    }
    // The action clicked where the window shows it, carried through as far as it goes.
    void agisci(form_qorv1* w, Azione a) {
        switch (a) {
        case Azione::apri: {
            ASSERT_TRUE(utente::clicca(w->cmdapri));
            auto* l = w->findChild<frmapri*>();
            if (!l) return;
            ASSERT_TRUE(utente::mostra(l));
            const auto voci = l->ListView1->findItems("altro", Qt::MatchExactly);
            ASSERT_EQ(voci.size(), 1);
            l->ListView1->setCurrentItem(voci.front());
            ASSERT_TRUE(utente::clicca(l->cmdapri));
            return;
        }
        case Azione::scarica:
            ASSERT_TRUE(utente::clicca(w->Command18));
            ASSERT_TRUE(utente::attendi([w] { return w->Command18->isEnabled(); }, "the download's end", 10000));
            return;
        case Azione::importa: {
            ASSERT_TRUE(utente::clicca(w->cmdimporta_quote));
            auto* f = Registry::instance().find<frmimporta_quote>(finestre::frmimporta_quote::id);
            if (!f) return;
            ASSERT_TRUE(utente::mostra(f));
            ASSERT_TRUE(utente::clicca(f->cmdimporta));
            return;
        }
        }
    }

    ServerHttp server;
    QMessageBox::StandardButton risposta = QMessageBox::Cancel;
    int chiesto = 0;
};

} // namespace

TEST_F(QuoteNonSalvate, ReplacingTypedOddsAsksFirstAndEachAnswerDoesWhatItSays) {
    const struct {
        const char* caso;
        bool digitato, autosalvato;
        QMessageBox::StandardButton risposta;
        bool chiede, salva, sostituisce;
    } casi[] = {
        {"nothing typed", false, false, QMessageBox::Cancel, false, false, true},
        {"Cancel", true, false, QMessageBox::Cancel, true, false, false},
        {"No", true, false, QMessageBox::No, true, false, true},
        {"Yes", true, false, QMessageBox::Yes, true, true, true},
        {"typed, an autosave, then the action", true, true, QMessageBox::Cancel, true, false, false},
    };
    const struct {
        const char* nome;
        Azione azione;
        const char* nuova;  // the first home team of the group that comes in
    } azioni[] = {{"open", Azione::apri, "Altra0"}, {"download", Azione::scarica, "Scaricata0"}, {"import", Azione::importa, nullptr}};
    for (const auto& a : azioni)
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(a.nome) + ", " + c.caso);
            for (const QString& f : QDir(file("sistemi")).entryList({"*.qorv"}, QDir::Files)) QFile::remove(file("sistemi/" + f));
            const QByteArray base = cq::scrivi_gruppo(gruppo("Base"), true);
            QFile b(file("sistemi/base.qorv")), altro(file("sistemi/altro.qorv"));
            ASSERT_TRUE(b.open(QIODevice::WriteOnly) && altro.open(QIODevice::WriteOnly));
            b.write(base);
            altro.write(cq::scrivi_gruppo(gruppo("Altra"), true));
            b.close();
            altro.close();
            form_qorv1* w = con_base();
            if (c.digitato) {
                ASSERT_TRUE(digita(w));
            }
            if (c.autosalvato) {
                // five ticks of its minute timer
                for (int i = 0; i < 5; ++i) w->Timer1_Timer();
                ASSERT_EQ(cq::leggi_gruppo(leggi("sistemi/~autosave.qorv")).righe.value(0).quota(1), "7,00");
            }
            risposta = c.risposta;
            chiesto = 0;
            agisci(w, a.azione);
            if (::testing::Test::HasFatalFailure()) return;
            vm::file::attendi_scritture();
            EXPECT_EQ(chiesto, c.chiede ? 1 : 0);
            const QString prima_casa = w->MSFlexGrid2->TextMatrix(2, 1);
            if (c.sostituisce) {
                EXPECT_NE(prima_casa, "Base0");
                if (a.nuova) {
                    EXPECT_EQ(prima_casa, a.nuova);
                }
            } else {
                EXPECT_EQ(prima_casa, "Base0");
                EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "7,00") << "the typed odd stays";
                QStringList gruppi{"altro.qorv", "base.qorv"};
                if (c.autosalvato) gruppi << "~autosave.qorv";
                EXPECT_EQ(QDir(file("sistemi")).entryList({"*.qorv"}, QDir::Files), gruppi)
                    << "nothing downloaded or imported is stored";
                EXPECT_FALSE(w->findChild<frmapri*>()) << "no list opened";
                EXPECT_FALSE(Registry::instance().loaded(finestre::frmimporta_quote::id)) << "no import window";
            }
            const QByteArray salvato = leggi("sistemi/base.qorv");
            if (c.salva) {
                const cq::GruppoQuote g = cq::leggi_gruppo(salvato);
                ASSERT_FALSE(g.righe.isEmpty());
                EXPECT_EQ(g.righe[0].quota(1), "7,00") << "the typed odd saved in its group";
            } else {
                EXPECT_EQ(salvato, base);
            }
            chiudi_tutto();
        }
}

// A group never saved: Yes names it in the save list, then the list to open one comes; the save
// list closed without a save leaves everything as it was.
// A group never saved is named in the save list first, also when a calculation view saved since
// has named the window and a group of that name is there: that group is not written over.
TEST_F(QuoteNonSalvate, AGroupNeverSavedIsNamedFirst) {
    auto* w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
    ASSERT_TRUE(utente::mostra(w));
    w->mostra_gruppo(gruppo("Nuova"));
    const QByteArray altro = cq::scrivi_gruppo(gruppo("Vista"));
    {
        QFile f(file("sistemi/vista.qorv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(altro) == altro.size());
    }
    w->nomina("vista");  // as a view saved under that name names it
    risposta = QMessageBox::Yes;
    for (const bool salva : {false, true}) {
        SCOPED_TRACE(salva ? "saved" : "closed unsaved");
        utente::Risposta r(salva ? QStringLiteral("Salva") : QStringLiteral("Esci"));
        r.alla_vista = [salva](QWidget* box) {
            auto* l = qobject_cast<frmapri*>(box);
            ASSERT_TRUE(l);
            EXPECT_TRUE(l->Picture3->isVisible()) << "the save panel";
            if (salva) {
                ASSERT_TRUE(utente::clicca(l->txtsistema) && utente::scrivi("nuova"));
            }
        };
        chiesto = 0;
        ASSERT_TRUE(utente::clicca(w->cmdapri));
        ASSERT_TRUE(utente::attendi([&r] { return r.arrivata(); }, "the save list"));
        ASSERT_TRUE(utente::attendi([w, salva] {
            auto* l = w->findChild<frmapri*>();
            return salva ? l && l->isVisible() && l->Picture2->isVisible() : !l;
        }, "the list to open a group, once saved"));
        EXPECT_EQ(chiesto, 1);
        EXPECT_EQ(QFileInfo::exists(file("sistemi/nuova.qorv")), salva);
        EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 1), "Nuova0");
    }
    EXPECT_EQ(cq::leggi_gruppo(leggi("sistemi/nuova.qorv")).righe[0].testi[1], "Nuova0");
    EXPECT_EQ(leggi("sistemi/vista.qorv"), altro);
}
