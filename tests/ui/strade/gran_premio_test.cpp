// The grand-prix road as a user walks it on the seasons the program ships with: the drivers'
// standings of a season, its next grand prix added whole in the archive window with "Nuovo GP";
// then Formula 1, the statistics of that grand prix, picks, "Integrali", "Scomposizione", the
// printout to a PDF file, "Salva Scommessa", and the saved development opened again from File.
#include "strada.h"

#include "ui/archives/grandprix/Form_f1.h"
#include "ui/archives/grandprix/Form_f1c.h"
#include "ui/betting/frmapri.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/procedure.h"
#include "ui/grandprix/Form_f1e.h"
#include "ui/grandprix/Form_f1g.h"
#include "ui/grandprix/form_f1L.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::shell::MDIForm1;

namespace {

class StradaGranPremio : public Strada {
protected:
    void TearDown() override {
        for (vm::ui::IdFinestra id : {finestre::Form_scelta_camp::id, finestre::frmvelmora::id, finestre::form_f1L::id, finestre::frmapri::id,
                                      finestre::Form_f1g::id, finestre::Form_f1e::id, finestre::Form_f1c::id, finestre::Form_f1::id})
            Registry::instance().unload(id);
        smaltisci();
        Strada::TearDown();
    }
    // A click on the box, what it held selected with the keyboard, the new text typed.
    static void scrivi(QWidget* casella, const QString& testo) {
        ASSERT_TRUE(utente::clicca(casella));
        ASSERT_EQ(QApplication::focusWidget(), casella) << casella->objectName().toStdString();
        ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(utente::scrivi(testo));
    }
    static void clicca_cella(FlexGrid* g, int riga, int colonna) {
        const QModelIndex i = g->model()->index(riga - 1, colonna);
        g->scrollTo(i);
        ASSERT_TRUE(utente::clicca_in(g->viewport(), g->visualRect(i).center()));
    }
    // The season `stagione` of a list of archives, clicked where the list shows it.
    static void clicca_stagione(QTreeWidget* lista, const QString& stagione) {
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (QTreeWidgetItem* it = lista->topLevelItem(i); it->text(1) == stagione) {
                lista->scrollToItem(it);
                ASSERT_TRUE(utente::clicca_in(lista->viewport(), lista->visualItemRect(it).center()));
                return;
            }
        FAIL() << "no season " << stagione.toStdString();
    }
    // A pick: the event cell pressed, then code and odds typed in the panel and "Conferma".
    static void punta(vm::ui::gp::Form_f1g* g, int riga, int colonna, const QString& codice, const QString& quota) {
        clicca_cella(g->MSFlexGridF1, riga, colonna);
        ASSERT_TRUE(g->picquote2->isVisible());
        scrivi(g->cmbevento2, codice);
        scrivi(g->cmbquota2, quota);
        ASSERT_TRUE(utente::clicca(g->Command1));
        ASSERT_FALSE(g->picquote2->isVisible());
    }
    // Gestione Scommesse > Formula 1 on the 2026 season, its grand prix run last ticked and
    // confirmed, then the first `scelte` drivers picked for "Vincente GP" (codes 11, 12, ... at
    // odds 2, 3, ...).
    vm::ui::gp::Form_f1g* scommessa(MDIForm1* m, int scelte) {
        if (!utente::mostra(m) || !voce_menu(m, "mnu_velmora", "mnuscformula1")) return nullptr;
        auto* scelta = finestra_visibile<vm::ui::gp::Form_f1e>(finestre::Form_f1e::id);
        if (!scelta) return nullptr;
        clicca_stagione(scelta->ListView1, QStringLiteral("2026"));
        clicca_cella(scelta->MSFlexGrid1, 1, 3);
        if (::testing::Test::HasFatalFailure() || !scelta->Check2->isVisible()) return nullptr;
        if (!scelta->Check2->isChecked() && !utente::clicca_in(scelta->Check2, QPoint(6, scelta->Check2->height() / 2))) return nullptr;
        if (!utente::clicca(scelta->cmdconferma)) return nullptr;
        auto* g = finestra_visibile<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id);
        for (int r = 1; g && r <= scelte; ++r) {
            punta(g, r, 5, QString::number(10 + r), QString::number(1 + r));
            if (::testing::Test::HasFatalFailure()) return nullptr;
        }
        return g;
    }
    // "Salva Scommessa" under the name typed.
    void salva(vm::ui::gp::Form_f1g* g, const QString& nome) {
        ASSERT_TRUE(utente::mostra(g));
        ASSERT_TRUE(utente::clicca(g->Command9));
        auto* elenco = finestra_visibile<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
        ASSERT_NE(elenco, nullptr);
        scrivi(elenco->txtsistema, nome);
        ASSERT_TRUE(utente::clicca(elenco->Command4));
        ASSERT_TRUE(utente::attendi([elenco = QPointer(elenco)] { return !elenco || !elenco->isVisible(); }, "the saved-systems window to close"));
        smaltisci();
    }
    // "Scomposizione" on the bet: the development in front.
    static vm::ui::gp::form_f1L* sviluppo(vm::ui::gp::Form_f1g* g) {
        if (!utente::mostra(g) || !utente::clicca(g->Cmdscomposizione)) return nullptr;
        return finestra_visibile<vm::ui::gp::form_f1L>(finestre::form_f1L::id);
    }
    // Pronostici went on: its chooser in front of an empty football betting window, the only two
    // windows left, nothing of the grand-prix windows behind them.
    void al_posto_dei_pronostici(MDIForm1* m) {
        auto* scelta = finestra_visibile<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
        ASSERT_NE(scelta, nullptr);
        EXPECT_TRUE(scelta->compatta());
        smaltisci();
        for (vm::ui::IdFinestra id : {finestre::form_f1L::id, finestre::Form_f1g::id, finestre::Form_f1e::id})
            EXPECT_FALSE(vm::ui::form_caricata(id)) << id.nome;
        auto* v = finestra<vm::ui::scommessa::frmvelmora>(finestre::frmvelmora::id);
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(vm::ui::lavoro_da_perdere(v));
        EXPECT_EQ(m->area()->subWindowList().size(), 2);
        // Its "Esci" leaves the main window with its menus, nothing asked.
        ASSERT_TRUE(utente::mostra(scelta));
        ASSERT_TRUE(utente::clicca(scelta->Command5[0]));
        ASSERT_TRUE(utente::attendi(
            [m] {
                smaltisci();
                return m->area()->subWindowList().isEmpty() && m->voce("mnu_velmora")->isEnabled();
            },
            "the chooser to go"));
    }
    // Both entries of Pronostici over windows holding work: each asks once, No keeps every window
    // as it was and opens nothing.
    void pronostici_no(MDIForm1* m, const char* domanda) {
        for (const char* voce : {"mnuAlta", "mnuMedia"}) {
            SCOPED_TRACE(voce);
            rispondi_da_tastiera(domanda, "No", [&] { ASSERT_TRUE(voce_menu(m, "mnupronostici", voce)); });
            smaltisci();
            EXPECT_FALSE(vm::ui::form_caricata(finestre::Form_scelta_camp::id));
            EXPECT_FALSE(vm::ui::form_caricata(finestre::frmvelmora::id));
        }
    }
    // What the development shows, to be found again when it is opened from File.
    static QStringList cifre(const vm::ui::gp::form_f1L* w) {
        QStringList s;
        for (int i = 1; i <= 3; ++i) s << w->lblcod[std::size_t(i)]->text() << w->lblquote[std::size_t(i)]->text();
        s << w->lblscomgen->text() << w->lbltotoalescomm0->text() << w->lblvinmax->text() << w->lblvinmaxott->text();
        return s;
    }
};

TEST_P(StradaGranPremio, AShippedSeasonAnalysedDevelopedPrintedSavedAndReopened) {
    MDIForm1* m = entra({QStringLiteral("ca*.mdb"), QStringLiteral("f1*.mdb")});
    ASSERT_NE(m, nullptr);

    // Archivi > Formula 1: the seasons shipped; the drivers' standings of 2025.
    ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuformula1"));
    auto* archivio = finestra_visibile<vm::ui::gp::Form_f1>(finestre::Form_f1::id);
    ASSERT_NE(archivio, nullptr);
    ASSERT_EQ(archivio->ListView1->topLevelItemCount(), 3);
    clicca_stagione(archivio->ListView1, QStringLiteral("2025"));
    ASSERT_TRUE(utente::clicca(archivio->cmdpiloti));
    auto* classifica = finestra_visibile<vm::ui::gp::Form_f1c>(finestre::Form_f1c::id);
    ASSERT_NE(classifica, nullptr);
    QStringList primi;
    for (int r = 1; r <= 3; ++r) primi << classifica->MSFlexGrid1->TextMatrix(r, 1);
    EXPECT_EQ(primi, (QStringList{"Lando Norris", "Max Verstappen", "Oscar Piastri"}));
    ASSERT_TRUE(utente::clicca(classifica->cmdesci));
    archivio = finestra_visibile<vm::ui::gp::Form_f1>(finestre::Form_f1::id);
    ASSERT_NE(archivio, nullptr);

    // The 2026 season, eleven grands prix run: the twelfth added whole, with the drivers of the
    // last one, its number, date and circuit typed.
    clicca_stagione(archivio->ListView1, QStringLiteral("2026"));
    const int righe = archivio->MSFlexGrid1->Rows();
    ASSERT_GT(righe, 200);
    ASSERT_TRUE(utente::clicca(archivio->Command1));
    ASSERT_TRUE(archivio->pannello_aperto());
    scrivi(archivio->txtarchivio[0], QStringLiteral("12"));
    scrivi(archivio->txtarchivio[1], QStringLiteral("02/08/2026"));
    scrivi(archivio->txtarchivio[2], QStringLiteral("Spa"));
    QStringList caselle;
    for (QLineEdit* c : archivio->txtarchivio) caselle << c->text();
    // The circuit's name is completed from the season's own.
    EXPECT_EQ(caselle.mid(0, 3).join(QLatin1Char('|')).toStdString(), "12|02/08/2026|Spa-Francorchamps");
    ASSERT_TRUE(utente::clicca(archivio->cmdnuovogp));
    ASSERT_FALSE(archivio->pannello_aperto()) << caselle.join(QStringLiteral(" | ")).toStdString();
    const int piloti = archivio->MSFlexGrid1->Rows() - righe;
    EXPECT_EQ(piloti, 22);
    EXPECT_EQ(archivio->MSFlexGrid1->TextMatrix(archivio->MSFlexGrid1->Rows() - 1, 2), "Spa-Francorchamps");
    ASSERT_TRUE(utente::clicca(archivio->cmdesci));
    smaltisci();

    // Gestione Scommesse > Formula 1: 2026 chosen, the proposal (the grand prix not run) confirmed.
    ASSERT_TRUE(voce_menu(m, "mnu_velmora", "mnuscformula1"));
    auto* scelta = finestra_visibile<vm::ui::gp::Form_f1e>(finestre::Form_f1e::id);
    ASSERT_NE(scelta, nullptr);
    ASSERT_EQ(scelta->ListView1->topLevelItemCount(), 3);
    clicca_stagione(scelta->ListView1, QStringLiteral("2026"));
    ASSERT_TRUE(utente::clicca(scelta->cmdconferma));
    auto* g = finestra_visibile<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id);
    ASSERT_NE(g, nullptr);
    FlexGrid* t = g->MSFlexGridF1;
    ASSERT_EQ(t->Rows(), piloti + 1);
    QStringList nomi;
    for (int r = 1; r < t->Rows(); ++r) nomi << t->TextMatrix(r, 3);
    EXPECT_TRUE(nomi.contains(QStringLiteral("George Russell"))) << nomi.join(", ").toStdString();

    // The statistics sorted by "Vincente GP", then back in the drivers' order.
    ASSERT_TRUE(utente::clicca(g->cmdprob2[6]));
    ASSERT_TRUE(utente::clicca(g->cmdprob2[2]));

    // Three drivers picked, the first with two events: two bets, "Integrali", then "Scomposizione".
    QStringList puntati;
    for (int r = 1; r <= 3; ++r) puntati << t->TextMatrix(r, 3);
    punta(g, 1, 5, QStringLiteral("11"), QStringLiteral("2"));
    punta(g, 2, 5, QStringLiteral("12"), QStringLiteral("3"));
    punta(g, 3, 5, QStringLiteral("13"), QStringLiteral("4"));
    punta(g, 1, 6, QStringLiteral("11"), QStringLiteral("1,5"));
    EXPECT_EQ(g->lblpartsel->text(), "3");
    EXPECT_EQ(g->lbleventisel->text(), "4");
    ASSERT_FALSE(g->scommesse().has_value());
    ASSERT_TRUE(utente::clicca(g->Command12));
    ASSERT_TRUE(g->scommesse().has_value());
    EXPECT_EQ(g->lblscomgen->text(), "2");
    // The development takes one event a driver: the second one withdrawn ("Annulla" on its cell),
    // the single bet left is generated as it arises.
    clicca_cella(t, 1, 6);
    ASSERT_TRUE(g->picquote2->isVisible());
    ASSERT_TRUE(utente::clicca(g->Command2));
    EXPECT_EQ(g->lbleventisel->text(), "3");
    ASSERT_TRUE(g->scommesse().has_value());
    EXPECT_EQ(g->lblscomgen->text(), "1");
    ASSERT_TRUE(utente::clicca(g->Cmdscomposizione));
    auto* w = finestra_visibile<vm::ui::gp::form_f1L>(finestre::form_f1L::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblint[0]->text(), "3");
    EXPECT_EQ(w->lblcod[1]->text(), "0011");
    const QStringList sviluppo = cifre(w);

    // "Stampa", read back.
    ASSERT_TRUE(utente::clicca(w->Command1));
    ASSERT_TRUE(utente::clicca_in(w->Option1[2], QPoint(6, w->Option1[2]->height() / 2)));
    ASSERT_TRUE(w->Option1[2]->isChecked());
    ASSERT_TRUE(utente::clicca(w->cmdstampa));
    ASSERT_TRUE(utente::attendi([&] { return QFile(file("stampa.pdf")).size() > 0; }, QStringLiteral("the printout")));
    if (const QString stampato = testo_stampato(); !stampato.isEmpty()) {
        for (const QString& p : puntati) EXPECT_TRUE(stampato.contains(p)) << p.toStdString() << "\n" << stampato.toStdString();
    }

    // "Salva Scommessa" under a typed name, the development closed, then File > Apri Scommessa.
    ASSERT_TRUE(utente::clicca(w->cmdsalva));
    auto* elenco = finestra_visibile<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
    ASSERT_NE(elenco, nullptr);
    scrivi(elenco->txtsistema, QStringLiteral("spa"));
    ASSERT_TRUE(utente::clicca(elenco->Command4));
    ASSERT_TRUE(utente::attendi([elenco = QPointer(elenco)] { return !elenco || !elenco->isVisible(); }, "the saved-systems window to close"));
    smaltisci();
    ASSERT_TRUE(QFile::exists(file(QStringLiteral("sistemi/spascf.dat"))));
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_TRUE(utente::clicca(w->cmdesci));
    g = finestra_visibile<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(utente::mostra(g));
    {
        // Its entries were never saved as a system of their own: leaving them asks.
        utente::Risposta si(Strada::t("Sì"));
        ASSERT_TRUE(utente::clicca(g->cmdesci));
        EXPECT_EQ(si.testo, vm::lingua::traduci(QStringLiteral("Uscire dalla scommessa? Quanto non è stato salvato andrà perso.")));
    }
    ASSERT_TRUE(utente::attendi(
        [&] {
            smaltisci();
            return !vm::ui::form_caricata(finestre::Form_f1g::id) && m->voce("mnufile")->isEnabled();
        },
        QStringLiteral("the betting window to close")));

    ASSERT_TRUE(utente::mostra(m));
    ASSERT_TRUE(voce_menu(m, "mnufile", "mnuapri"));
    elenco = finestra_visibile<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
    ASSERT_NE(elenco, nullptr);
    QTreeWidgetItem* voce = nullptr;
    for (int i = 0; i < elenco->ListView1->topLevelItemCount(); ++i)
        if (elenco->ListView1->topLevelItem(i)->text(0) == QStringLiteral("spa")) voce = elenco->ListView1->topLevelItem(i);
    ASSERT_NE(voce, nullptr);
    ASSERT_TRUE(utente::clicca_in(elenco->ListView1->viewport(), elenco->ListView1->visualItemRect(voce).center()));
    ASSERT_TRUE(utente::clicca(elenco->cmdapri));
    w = finestra_visibile<vm::ui::gp::form_f1L>(finestre::form_f1L::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(cifre(w), sviluppo);
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    if (!cartella.isEmpty()) w->grab().save(cartella + QStringLiteral("/strada_gp_%1.png").arg(GetParam()));
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_TRUE(utente::clicca(w->cmdesci));
}

// A saved grand-prix system opened over a bet holding a pick more than the one saved: the list of
// File > Apri closes every window, and asks first, once, as leaving the bet does. No keeps the
// picks, the system's name and the caption, and opens nothing; Yes lets the bet go and the saved
// system opens in its place, with nothing to lose.
TEST_P(StradaGranPremio, OpeningASavedSystemOverABetAsksFirstAndNoKeepsIt) {
    MDIForm1* m = entra({QStringLiteral("ca*.mdb"), QStringLiteral("f1*.mdb")});
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(voce_menu(m, "mnu_velmora", "mnuscformula1"));
    auto* scelta = finestra_visibile<vm::ui::gp::Form_f1e>(finestre::Form_f1e::id);
    ASSERT_NE(scelta, nullptr);
    clicca_stagione(scelta->ListView1, QStringLiteral("2026"));
    // Its grand prix run last ticked.
    clicca_cella(scelta->MSFlexGrid1, 1, 3);
    ASSERT_TRUE(scelta->Check2->isVisible());
    if (!scelta->Check2->isChecked()) {
        ASSERT_TRUE(utente::clicca_in(scelta->Check2, QPoint(6, scelta->Check2->height() / 2)));
    }
    ASSERT_TRUE(utente::clicca(scelta->cmdconferma));
    auto* g = finestra_visibile<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id);
    ASSERT_NE(g, nullptr);
    punta(g, 1, 5, QStringLiteral("11"), QStringLiteral("2"));
    // "Salva Scommessa" with one pick, as "uno".
    ASSERT_TRUE(utente::clicca(g->Command9));
    auto* elenco = finestra_visibile<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
    ASSERT_NE(elenco, nullptr);
    scrivi(elenco->txtsistema, QStringLiteral("uno"));
    ASSERT_TRUE(utente::clicca(elenco->Command4));
    ASSERT_TRUE(utente::attendi([elenco = QPointer(elenco)] { return !elenco || !elenco->isVisible(); }, "the saved-systems window to close"));
    smaltisci();
    ASSERT_EQ(m->Tag, "uno");
    ASSERT_TRUE(utente::mostra(g));
    punta(g, 2, 5, QStringLiteral("12"), QStringLiteral("3"));
    ASSERT_EQ(g->lbleventisel->text(), "2");
    const QString titolo = m->windowTitle();

    // From "Salva Scommessa"'s list, its menu's "Importa" and the import panel's "Annulla" give
    // the list of File > Apri, whose closing of every window asks first over the two picks.
    const char* domanda = "Uscire dalla scommessa? Quanto non è stato salvato andrà perso.";
    const QTemporaryDir altra;
    vm::ui::imposta_dialogo_cartella([&](QWidget*, const QString&, const QString&) { return altra.path(); });
    const auto lista_apri = [&](const char* risposta) {
        ASSERT_TRUE(utente::mostra(g));
        ASSERT_TRUE(utente::clicca(g->Command9));
        auto* salva = finestra_visibile<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
        ASSERT_NE(salva, nullptr);
        QWidget* lista = salva->ListView1->viewport();
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(10, 10), lista->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(lista, &clic);
        QMenu* voci = nullptr;
        ASSERT_TRUE(utente::attendi([&] { return (voci = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, "the list's menu"));
        QAction* importa = nullptr;
        for (QAction* v : voci->actions())
            if (v->objectName() == QLatin1String("mnuimporta")) importa = v;
        ASSERT_NE(importa, nullptr);
        ASSERT_TRUE(utente::clicca_in(voci, voci->actionGeometry(importa).center()));
        ASSERT_TRUE(utente::attendi([&] { return salva->picimporta->isVisible(); }, "the import panel"));
        rispondi_da_tastiera(domanda, risposta, [&] {
            ASSERT_TRUE(utente::clicca(salva->Command3));
            ASSERT_TRUE(utente::attendi([] { smaltisci(); return !vm::ui::form_caricata(finestre::frmapri::id) ||
                                                     Registry::instance().find<vm::ui::scommessa::frmapri>(finestre::frmapri::id)->Tag == QLatin1String("apri"); },
                                        "the list to go"));
        });
        smaltisci();
    };
    // No: every window as it was, the picks and the system's name kept, no list opened.
    lista_apri("No");
    ASSERT_EQ(finestra<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id), g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->lbleventisel->text(), "2");
    EXPECT_TRUE(vm::ui::lavoro_da_perdere(g));
    EXPECT_EQ(m->Tag, "uno");
    EXPECT_EQ(m->windowTitle(), titolo);
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmapri::id));

    // Yes: the bet goes, and "uno" opened from the list comes back with its one pick, nothing to lose.
    lista_apri("Sì");
    EXPECT_FALSE(vm::ui::form_caricata(finestre::Form_f1g::id));
    auto* a = finestra_visibile<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
    ASSERT_NE(a, nullptr);
    QTreeWidgetItem* voce = nullptr;
    for (int i = 0; i < a->ListView1->topLevelItemCount(); ++i)
        if (a->ListView1->topLevelItem(i)->text(0) == QStringLiteral("uno")) voce = a->ListView1->topLevelItem(i);
    ASSERT_NE(voce, nullptr);
    ASSERT_TRUE(utente::clicca_in(a->ListView1->viewport(), a->ListView1->visualItemRect(voce).center()));
    ASSERT_TRUE(utente::clicca(a->cmdapri));
    g = finestra_visibile<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->lbleventisel->text(), "1");
    EXPECT_EQ(m->Tag, "uno");
    EXPECT_FALSE(vm::ui::lavoro_da_perdere(g));
    vm::ui::imposta_dialogo_cartella({});
}

// Pronostici over a grand-prix bet of three picks replaces it as it replaces a football one: both
// entries ask once, No keeping the bet whole and in front; Yes lets it go, with its set-up window.
TEST_P(StradaGranPremio, PredictionsOverABetAskFirstAndNoKeepsIt) {
    MDIForm1* m = entra({QStringLiteral("ca*.mdb"), QStringLiteral("f1*.mdb")});
    ASSERT_NE(m, nullptr);
    auto* g = scommessa(m, 3);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->lbleventisel->text(), "3");
    pronostici_no(m, "Uscire dalla scommessa? Quanto non è stato salvato andrà perso.");
    ASSERT_EQ(finestra<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id), g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->lbleventisel->text(), "3");
    EXPECT_TRUE(vm::ui::lavoro_da_perdere(g));
    EXPECT_TRUE(vm::ui::form_caricata(finestre::Form_f1e::id));
    // Still the user's to leave: its own "Esci" asks (answered No).
    rispondi_da_tastiera("Uscire dalla scommessa? Quanto non è stato salvato andrà perso.", "No",
                         [&] { ASSERT_TRUE(utente::clicca(g->cmdesci)); });
    smaltisci();
    ASSERT_EQ(finestra<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id), g);

    const QPointer<vm::ui::gp::Form_f1g> scommessa_gp(g);
    {
        utente::Risposta si(Strada::t("Sì"));
        ASSERT_TRUE(voce_menu(m, "mnupronostici", "mnuAlta"));
        EXPECT_EQ(si.testo, vm::lingua::traduci(QStringLiteral("Uscire dalla scommessa? Quanto non è stato salvato andrà perso.")));
    }
    al_posto_dei_pronostici(m);
    EXPECT_TRUE(scommessa_gp.isNull());
}

// With a changed development in front of a saved bet, Pronostici asks over the development: No
// keeps both, the development in front with its change; Yes lets both go, no development left
// over a bet that is no longer there.
TEST_P(StradaGranPremio, PredictionsOverAChangedDevelopmentAskFirstAndLeaveNoOrphan) {
    MDIForm1* m = entra({QStringLiteral("ca*.mdb"), QStringLiteral("f1*.mdb")});
    ASSERT_NE(m, nullptr);
    auto* g = scommessa(m, 3);
    ASSERT_NE(g, nullptr);
    salva(g, QStringLiteral("tre"));
    ASSERT_FALSE(vm::ui::lavoro_da_perdere(g));
    auto* w = sviluppo(g);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_TRUE(utente::clicca_in(w->Check1[1], QPoint(6, w->Check1[1]->height() / 2)));  // the triples
    ASSERT_TRUE(vm::ui::lavoro_da_perdere(w));
    const bool terne = w->Check1[1]->isChecked();
    pronostici_no(m, "Uscire dallo sviluppo? Quanto non è stato salvato andrà perso.");
    ASSERT_EQ(finestra<vm::ui::gp::form_f1L>(finestre::form_f1L::id), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Check1[1]->isChecked(), terne);
    EXPECT_TRUE(vm::ui::lavoro_da_perdere(w));
    ASSERT_EQ(finestra<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id), g);
    EXPECT_EQ(g->lbleventisel->text(), "3");

    const QPointer<vm::ui::gp::form_f1L> sviluppo_gp(w);
    const QPointer<vm::ui::gp::Form_f1g> scommessa_gp(g);
    {
        utente::Risposta si(Strada::t("Sì"));
        ASSERT_TRUE(voce_menu(m, "mnupronostici", "mnuMedia"));
        EXPECT_EQ(si.testo, vm::lingua::traduci(QStringLiteral("Uscire dallo sviluppo? Quanto non è stato salvato andrà perso.")));
    }
    al_posto_dei_pronostici(m);
    EXPECT_TRUE(sviluppo_gp.isNull());
    EXPECT_TRUE(scommessa_gp.isNull());
}

// Where nothing would be lost Pronostici asks nothing (a box would fail the road) and goes on: over
// a bet without a pick, and over a saved bet's development just made.
TEST_P(StradaGranPremio, PredictionsAskNothingWhereNothingWouldBeLost) {
    MDIForm1* m = entra({QStringLiteral("ca*.mdb"), QStringLiteral("f1*.mdb")});
    ASSERT_NE(m, nullptr);
    ASSERT_NE(scommessa(m, 0), nullptr);
    ASSERT_TRUE(voce_menu(m, "mnupronostici", "mnuAlta"));
    al_posto_dei_pronostici(m);

    auto* g = scommessa(m, 3);
    ASSERT_NE(g, nullptr);
    salva(g, QStringLiteral("tre"));
    auto* w = sviluppo(g);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(vm::ui::lavoro_da_perdere(w));
    ASSERT_TRUE(voce_menu(m, "mnupronostici", "mnuMedia"));
    al_posto_dei_pronostici(m);
}

// The football betting window's close ends its own windows, not the grand-prix windows beside it:
// with the football chooser and betting window in front of a bet of picks (as Pronostici left them
// before it asked; no road of the menus leads there now), the chooser's "Esci" takes the football
// windows away and leaves the bet whole, its own ways out still asking.
TEST_P(StradaGranPremio, TheFootballChoosersExitLeavesTheGrandPrixBetAlone) {
    MDIForm1* m = entra({QStringLiteral("ca*.mdb"), QStringLiteral("f1*.mdb")});
    ASSERT_NE(m, nullptr);
    auto* g = scommessa(m, 3);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(vm::ui::shell::mostra_figlia(finestre::frmvelmora::id), nullptr);
    ASSERT_TRUE(vm::ui::chiama(finestre::frmvelmora::iniz));
    auto* scelta = qobject_cast<vm::ui::analisi::Form_scelta_camp*>(vm::ui::shell::mostra_figlia(finestre::Form_scelta_camp::id));
    ASSERT_NE(scelta, nullptr);
    ASSERT_TRUE(utente::mostra(scelta));
    ASSERT_TRUE(utente::clicca(scelta->Command5[0]));
    ASSERT_TRUE(utente::attendi(
        [] {
            smaltisci();
            return !vm::ui::form_caricata(finestre::frmvelmora::id) && !vm::ui::form_caricata(finestre::Form_scelta_camp::id);
        },
        "the football windows to go"));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();  // the unloads that would follow
    smaltisci();
    ASSERT_EQ(finestra<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id), g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->lbleventisel->text(), "3");
    EXPECT_TRUE(vm::ui::lavoro_da_perdere(g));
    EXPECT_TRUE(vm::ui::form_caricata(finestre::Form_f1e::id));
    rispondi_da_tastiera("Uscire dalla scommessa? Quanto non è stato salvato andrà perso.", "No", [&] {
        ASSERT_TRUE(utente::mostra(g));
        ASSERT_TRUE(utente::clicca(g->cmdesci));
    });
    smaltisci();
    ASSERT_EQ(finestra<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id), g);
}

VM_STRADA_IN_DUE_LINGUE(StradaGranPremio);

} // namespace
