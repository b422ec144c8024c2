// The football road: Gestione Scommesse > Calcio, the chooser in front, series ticked, CALCOLO,
// events picked in the grid with their odds and codes typed, the integral bets, an AND/LINK
// panel, a pick withdrawn, the development with its groups, stabilisation and reduction, its
// viewer and its printout; then the development saved under a name, both windows left with
// "Esci", the saved development opened again from File > Apri with the same figures, and its
// result check against the archive.
#include "strada.h"

#include "support/ui/didascalie.h"

#include "core/development/insiemi.h"
#include "core/programma/programmi.h"

#include "ui/betting/frmapri.h"
#include "ui/common/registry.h"
#include "ui/betting/frmvelmora.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/development/form_scomp.h"
#include "ui/filters/form_ANDLINK.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QTreeWidget>

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <malloc.h>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::scommessa::frmvelmora;
using vm::ui::sviluppo::form_scomp;

namespace {

class StradaCalcio : public Strada {
protected:
    // A press on the event cell of grid row `riga`, event `codice`, where the grid shows it.
    static bool cella(frmvelmora* w, int riga, int codice) {
        const int c = codice - 1;
        const QModelIndex i = w->MSFlexGrid1->model()->index(riga - 1, c - 1);
        if (!w->MSFlexGrid1->viewport()->rect().contains(w->MSFlexGrid1->visualRect(i).center()))
            w->HScroll1->setValue(std::max(0, c - 2));  // the user scrolls the events into view
        return utente::clicca_in(w->MSFlexGrid1->viewport(), w->MSFlexGrid1->visualRect(i).center());
    }
    // The event picked with the keyboard: odds typed, Enter; a code before them when given.
    static bool scegli(frmvelmora* w, int riga, int codice, const char* quota, const char* codice_partita = nullptr) {
        if (!cella(w, riga, codice) || !w->picquote->isVisible()) return false;
        if (codice_partita) {
            if (!utente::clicca(w->cmbevento)) return false;  // its text, where the code is typed
            if (!utente::premi(Qt::Key_A, Qt::ControlModifier) || !utente::scrivi(codice_partita) || !utente::premi(Qt::Key_Return))
                return false;
        }
        return utente::scrivi(quota) && utente::premi(Qt::Key_Return) && !w->picquote->isVisible();
    }
    // What a development holds: its rows, the groups counted, the kind of set in force and the
    // bets of that set, so a reopened development can be compared whole with the one saved.
    struct Cifre {
        std::vector<std::string> righe;
        std::string contati;
        vm::sviluppo::TipoInsieme tipo{};
        std::vector<std::pair<int, std::uint32_t>> scommesse;
    };
    static void uguali(const Cifre& ora, const Cifre& prima) {
        EXPECT_EQ(ora.righe, prima.righe);
        EXPECT_EQ(ora.contati, prima.contati);
        EXPECT_EQ(ora.tipo, prima.tipo);
        EXPECT_EQ(ora.scommesse, prima.scommesse);
    }
    static Cifre cifre(const form_scomp* d) {
        Cifre c;
        for (int i = 1; i <= d->numero_partite(); ++i) {
            const auto& r = d->riga(i).dati;
            c.righe.push_back(QStringList{r.palinsesto, r.codice, r.partita, r.tipo_evento, r.evento, r.serie, r.quota}.join('|').toStdString());
        }
        const vm::sviluppo::InVigore insieme = d->in_vigore();
        c.contati = insieme.contati.to_string();
        c.tipo = insieme.tipo();
        if (d->sviluppo())
            vm::sviluppo::per_ogni_scommessa(*d->sviluppo(), insieme, [&c](int k, std::uint32_t n) { c.scommesse.emplace_back(k, n); });
        return c;
    }
    frmvelmora* con_scelte(vm::ui::shell::MDIForm1* m, int scelte);
    // The saved-systems window the last step opened, in front.
    static vm::ui::scommessa::frmapri* elenco(const char* modo) {
        vm::ui::scommessa::frmapri* a = nullptr;
        if (!utente::attendi([&a] {
                a = vm::ui::Registry::instance().find<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
                return a && a->isVisible();
            }, "the saved-systems window"))
            return nullptr;
        EXPECT_EQ(a->Tag, modo);
        return utente::mostra(a) ? a : nullptr;
    }
    // The saved entry `nome` picked in the list where the list shows it.
    static bool scegli_salvato(vm::ui::scommessa::frmapri* a, const QString& nome) {
        for (int i = 0; i < a->ListView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* v = a->ListView1->topLevelItem(i);
            if (v->text(0) == nome) return utente::clicca_in(a->ListView1->viewport(), a->ListView1->visualItemRect(v).center());
        }
        ADD_FAILURE() << "no saved entry " << nome.toStdString();
        return false;
    }

    // The road from the main window's menu to the reopened development's check, which stays
    // open. `gia_salvato`: a development of the same name was saved before, its place is taken.
    void percorri(vm::ui::shell::MDIForm1* m, bool gia_salvato = false, bool leggi_stampa = true) {
        schermata(m->menuBar(), "avvio", 1.0);
        ASSERT_TRUE(menu(m, {"    &Gestione Scommesse", "&Calcio"}));
        auto* scelta = finestra<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
        ASSERT_NE(scelta, nullptr);

        // A new chooser opens by date. By match day, the seasons still running come ticked at their
        // first match day without results; Serie A's, played to its end, says so, unticked.
        if (!gia_salvato) {
            EXPECT_TRUE(scelta->Option1[1]->isChecked());
        }
        ASSERT_TRUE(utente::clicca(scelta->Option1[0]));
        if (!gia_salvato) {
            EXPECT_FALSE(scelta->Check1[0]->isChecked());
            EXPECT_EQ(scelta->cmbgior_camp[0]->currentText(), t("Terminato"));
            EXPECT_TRUE(scelta->Check1[1]->isChecked());  // Serie B, at its next match day
            EXPECT_NE(scelta->cmbgior_camp[1]->currentText(), t("Terminato"));
        }
        // Serie A ticked at match day 26, whose results the archive holds, for the check at the end;
        // the other series as proposed.
        if (!scelta->Check1[0]->isChecked()) {
            ASSERT_TRUE(utente::clicca(scelta->Check1[0]));
        }
        ASSERT_TRUE(utente::scegli_voce(scelta->cmbgior_camp[0], "26"));
        schermata(scelta, "calcio_scelta");
        ASSERT_TRUE(utente::clicca(scelta->cmdconferma_camp));

        auto* w = finestra<frmvelmora>(finestre::frmvelmora::id);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(utente::attendi([w] { return w->isVisible() && w->MSFlexGrid1->Rows() > 5; }, "the betting window's matches"));
        ASSERT_TRUE(utente::mostra(w));

        // Four matches of Serie A 2025-26, match day 26, Serie A's rows coming first, one event
        // each: one bet, to develop; Integrali and the filter wait for a system. The events came
        // true (Sassuolo-Verona 3-0, Juventus-Como 0-2, Lecce-Inter 0-2, Cagliari-Lazio 0-0).
        ASSERT_TRUE(scegli(w, 2, 3, "1.85", "12"));
        ASSERT_TRUE(scegli(w, 3, 5, "2.5"));
        ASSERT_TRUE(scegli(w, 4, 5, "1.5"));
        ASSERT_TRUE(scegli(w, 5, 4, "2"));
        EXPECT_EQ(w->lblpartsel->text(), "4");
        EXPECT_EQ(w->lbleventisel->text(), "4");
        EXPECT_EQ(w->lblscomgen->text(), "1");
        EXPECT_TRUE(w->Cmdscomposizione->isEnabled());
        EXPECT_FALSE(w->Command12->isEnabled());
        EXPECT_FALSE(w->Command8->isEnabled());
        schermata(w, "calcio_scommessa");

        // A second event on the first match, which did not come true: two bets. No development
        // until one of them goes; the integral bets and the filter now.
        ASSERT_TRUE(scegli(w, 2, 5, "3,1"));
        EXPECT_EQ(w->lbleventisel->text(), "5");
        EXPECT_EQ(w->lblscomgen->text(), "2");
        EXPECT_FALSE(w->Cmdscomposizione->isEnabled());
        ASSERT_TRUE(utente::clicca(w->Command12));  // "Integrali"
        EXPECT_FALSE(w->lbltotoalescomm[0]->text().isEmpty());

        // "Filtro And/Link": one panel on the first two matches, both to come true.
        ASSERT_TRUE(utente::clicca(w->Command8));
        auto* e = finestra<vm::ui::filtri::form_ANDLINK>(finestre::form_ANDLINK2::id);
        ASSERT_NE(e, nullptr);
        for (int r : {0, 1}) ASSERT_TRUE(utente::scegli_voce(e->cmbtipo[size_t(r)], e->cmbtipo[size_t(r)]->itemText(1)));
        ASSERT_TRUE(utente::clicca(e->lblammessi[2]));
        ASSERT_TRUE(utente::clicca(e->cmdandlik[2]));  // the panel confirmed
        ASSERT_TRUE(utente::clicca(e->Command1));      // "Applica Filtro"
        ASSERT_TRUE(utente::attendi([] { return !vm::ui::form_caricata(finestre::form_ANDLINK2::id); }, "the editor to close"));
        ASSERT_TRUE(w->isVisible());

        // The second event withdrawn ("Annulla" on its cell), which drops the panel after asking.
        ASSERT_TRUE(cella(w, 2, 5));
        ASSERT_EQ(w->modo_picquote(), "modifica");
        {
            utente::Risposta si(t("Sì"));
            ASSERT_TRUE(utente::clicca(w->Command7));
            EXPECT_TRUE(si.testo.startsWith(t("Attenzione! La modifica, conferma o aggiunta di eventi comporta l'eliminazione dei quadri And/Link impostati.")))
                << si.testo.toStdString();
        }
        EXPECT_EQ(w->lbleventisel->text(), "4");

        // "Scomposizione": the development of the system.
        ASSERT_TRUE(utente::clicca(w->Cmdscomposizione));
        auto* d = finestra<vm::ui::sviluppo::form_scomp>(finestre::form_scomp::id);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(utente::attendi([d] { return d->isVisible(); }, "the development window"));

        // Pairs and triples ticked, the quadruple not.
        for (int g = 0; g < 3; ++g) {
            if (d->Check1[size_t(g)]->isChecked() != (g < 2)) {
                ASSERT_TRUE(utente::clicca(d->Check1[size_t(g)])) << g;
            }
        }
        EXPECT_EQ(d->lblint[12]->text(), "10");
        const QString integrali = d->lblscomgen->text();
        {
            // "Stabilizza Resa" on these odds: no stake can make every bet pay, and that is said.
            utente::Risposta ok(t("OK"));
            ASSERT_TRUE(utente::clicca(d->Command13));
            EXPECT_EQ(ok.testo, t("Impossibile Stabilizzare la resa, una o più scommesse non possono generare una RESA UTILE!"));
        }
        // A reduction of the list.
        ASSERT_GT(d->Combo1->count(), 1);
        ASSERT_TRUE(utente::scegli_voce(d->Combo1, d->Combo1->itemText(1)));
        ASSERT_TRUE(utente::clicca(d->cmdriduzione));
        const QString ridotte = d->lblscomgen->text();
        EXPECT_NE(ridotte, integrali);
        schermata(d, "calcio_sviluppo");

        // The viewer of the reduced bets, and back.
        ASSERT_TRUE(utente::clicca(d->cmdsviluppo[2]));
        ASSERT_TRUE(d->pctvisualizzazione->isVisible());
        ASSERT_TRUE(utente::clicca(d->cmdescivis));

        // The printout, read back.
        ASSERT_TRUE(utente::clicca(d->Command1));
        ASSERT_TRUE(d->pic_stampa->isVisible());
        schermata(d, "calcio_stampa");
        ASSERT_TRUE(utente::clicca(d->cmdstampa));
        const QString stampa = leggi_stampa ? testo_stampato() : QString();
        if (!stampa.isEmpty()) {
            // The summary's document is followed by the development's, which the file keeps.
            EXPECT_TRUE(stampa.contains(QStringLiteral(": ") + ridotte + QLatin1Char('\n'))) << stampa.toStdString();
            EXPECT_TRUE(stampa.contains(w->MSFlexGrid1->TextMatrix(2, 0).left(8))) << stampa.toStdString();
        }

        // "Salva Scommessa": the name typed in the saved-systems window, saved.
        const Cifre salvate = cifre(d);
        ASSERT_FALSE(salvate.scommesse.empty());
        EXPECT_EQ(salvate.tipo, vm::sviluppo::TipoInsieme::ridotto);
        ASSERT_TRUE(utente::clicca(d->cmdsalva));
        auto* a = elenco("nuovo");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(utente::clicca(a->txtsistema));
        ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
        // The name as the user types it, kept lower case without the blank.
        ASSERT_TRUE(utente::scrivi("La Strada"));
        EXPECT_EQ(a->txtsistema->text(), "lastrada");
        schermata(a, "calcio_salva");
        if (gia_salvato) {
            utente::Risposta si(t("Sì"));  // the name is taken: overwritten
            ASSERT_TRUE(utente::clicca(a->Command4));
            EXPECT_TRUE(si.arrivata());
        } else {
            ASSERT_TRUE(utente::clicca(a->Command4));
        }
        ASSERT_TRUE(utente::attendi([a = QPointer(a)] { return !a || !a->isVisible(); }, "the saved-systems window to close"));
        EXPECT_TRUE(QFile::exists(file("sistemi/lastradascp.dat")));

        // Both windows left with "Esci": the development first, then the betting window it returns to.
        ASSERT_TRUE(utente::mostra(d));
        ASSERT_TRUE(utente::clicca(d->cmdesci));
        ASSERT_TRUE(utente::attendi([] { return !vm::ui::form_caricata(finestre::form_scomp::id); }, "the development to close"));
        ASSERT_TRUE(utente::attendi([w = QPointer(w)] { return w && w->isVisible(); }, "the betting window back"));
        ASSERT_TRUE(utente::mostra(w));
        {
            // Its picks were never saved as a system of their own: leaving them asks.
            utente::Risposta si(t("Sì"));
            ASSERT_TRUE(utente::clicca(w->cmdesci));
            EXPECT_EQ(si.testo, vm::lingua::traduci(QStringLiteral("Uscire dalla scommessa? Quanto non è stato salvato andrà perso.")));
        }
        ASSERT_TRUE(utente::attendi([] { return !vm::ui::form_caricata(finestre::frmvelmora::id); }, "the betting window to close"));

        // File > Apri: the saved development comes back as it was saved.
        ASSERT_TRUE(utente::mostra(m));
        ASSERT_TRUE(menu(m, {"    &File   ", "&Apri Scommessa"}));
        a = elenco("apri");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(scegli_salvato(a, "lastrada"));
        ASSERT_TRUE(utente::clicca(a->cmdapri));
        form_scomp* r = nullptr;
        ASSERT_TRUE(utente::attendi([&r] {
            r = finestra<form_scomp>(finestre::form_scomp::id);
            return r && r->isVisible() && r->sviluppo();
        }, "the reopened development"));
        ASSERT_TRUE(utente::mostra(r));
        uguali(cifre(r), salvate);
        EXPECT_EQ(r->lblscomgen->text(), ridotte);

        // "Controllo Vincita (Reale)" against the archive, which holds the results of match day 26.
        ASSERT_TRUE(utente::clicca(r->cmdcontrollo));
        const char* const partite[] = {"Us Sassuolo Calcio-Hellas Verona Fc", "Juventus Fc-Como 1907",
                                       "Us Lecce-Fc Internazionale Milano", "Cagliari Calcio-Ss Lazio"};
        ASSERT_EQ(r->numero_partite(), 4);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(r->riga(i).dati.partita.toStdString(), partite[i - 1]);
            EXPECT_TRUE(r->riga(i).verificata) << i;
        }
        // Every event came true: every bet of the reduction in force wins, and the panel says so.
        EXPECT_TRUE(r->pic_vincite->isVisible());
        EXPECT_EQ(r->vincenti().righe.size(), salvate.scommesse.size());
        EXPECT_EQ(r->lbltotalevincenti->text(), ridotte);
        // The reduction kept the four triples: at odds 1.85, 2.5, 1.5 and 2 and a stake of 1 they pay
        // 6.94 + 9.25 + 5.55 + 7.50, each win to the cent.
        EXPECT_EQ(ridotte, "4");
        EXPECT_NEAR(r->vincenti().totale, 29.24, 1e-9);
        EXPECT_EQ(r->lbltotalevincita->text().toStdString(), "\u20AC 29,24");
        uguali(cifre(r), salvate);
    }
};

// The betting window of Gestione Scommesse > Calcio, Serie A at match day 26, with `scelte` of
// four events picked (their odds typed), in front.
frmvelmora* StradaCalcio::con_scelte(vm::ui::shell::MDIForm1* m, int scelte) {
    if (!menu(m, {"    &Gestione Scommesse", "&Calcio"})) return nullptr;
    auto* scelta = finestra<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
    if (!scelta || !utente::clicca(scelta->Option1[0])) return nullptr;
    if (!scelta->Check1[0]->isChecked() && !utente::clicca(scelta->Check1[0])) return nullptr;
    if (!utente::scegli_voce(scelta->cmbgior_camp[0], "26") || !utente::clicca(scelta->cmdconferma_camp)) return nullptr;
    auto* w = finestra<frmvelmora>(finestre::frmvelmora::id);
    if (!w || !utente::attendi([w] { return w->isVisible() && w->MSFlexGrid1->Rows() > 5; }, "the betting window's matches") ||
        !utente::mostra(w))
        return nullptr;
    const std::pair<int, const char*> eventi[] = {{3, "1.85"}, {5, "2.5"}, {5, "1.5"}, {4, "2"}};
    for (int i = 0; i < scelte; ++i)
        if (!scegli(w, i + 2, eventi[i].first, eventi[i].second)) return nullptr;
    return w;
}

// Pronostici over a bet holding picks asks first, as leaving the bet does: No keeps the bet (and
// the development made from it) as it was; Yes closes both, then opens the predictions' chooser.
TEST_P(StradaCalcio, PredictionsOverABetAskFirstAndNoKeepsIt) {
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    frmvelmora* w = con_scelte(m, 4);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lbleventisel->text(), "4");
    const char* domanda = "Uscire dalla scommessa? Quanto non è stato salvato andrà perso.";
    rispondi_da_tastiera(domanda, "No", [&] { ASSERT_TRUE(menu(m, {"    &Pronostici", "Probabilità &Alta"})); });
    smaltisci();
    ASSERT_EQ(finestra<frmvelmora>(finestre::frmvelmora::id), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lbleventisel->text(), "4");
    EXPECT_EQ(w->lblscomgen->text(), "1");

    // With the development open in front of it: asked again, No keeps both.
    ASSERT_TRUE(utente::clicca(w->Cmdscomposizione));
    auto* d = finestra<form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(utente::attendi([d] { return d->isVisible(); }, "the development window"));
    rispondi_da_tastiera(domanda, "No", [&] { ASSERT_TRUE(menu(m, {"    &Pronostici", "Probabilità &Medio/Alta"})); });
    smaltisci();
    ASSERT_EQ(finestra<form_scomp>(finestre::form_scomp::id), d);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(finestra<frmvelmora>(finestre::frmvelmora::id), w);
    EXPECT_EQ(w->lbleventisel->text(), "4");

    // Yes: the development and the bet are gone, no orphan left; the predictions' chooser in front
    // of an empty betting window.
    const QPointer<form_scomp> sviluppo(d);
    const QPointer<frmvelmora> scommessa(w);
    rispondi_da_tastiera(domanda, "Sì", [&] { ASSERT_TRUE(menu(m, {"    &Pronostici", "Probabilità &Alta"})); });
    auto* scelta = finestra_visibile<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_NE(scelta, nullptr);
    EXPECT_TRUE(scelta->compatta());
    smaltisci();
    EXPECT_TRUE(sviluppo.isNull());
    EXPECT_TRUE(scommessa.isNull());
    EXPECT_FALSE(vm::ui::form_caricata(finestre::form_scomp::id));
    auto* nuova = finestra<frmvelmora>(finestre::frmvelmora::id);
    ASSERT_NE(nuova, nullptr);
    EXPECT_NE(nuova->lbleventisel->text(), "4");
    EXPECT_FALSE(vm::ui::lavoro_da_perdere(nuova));
    // The chooser and the new betting window are the only windows left in the workspace.
    EXPECT_EQ(m->area()->subWindowList().size(), 2);
}

// One rule for every way out of a bet: an untouched window goes at once by Esc; with picks, Esc
// and the main window's close (the window manager's, as Alt+F4 or its ×) ask, and No keeps the
// picks and the program running.
TEST_P(StradaCalcio, EveryWayOutOfABetAsksOnlyWhereWorkWouldBeLost) {
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    // No pick: Esc closes it without a question (a box would fail the road).
    frmvelmora* w = con_scelte(m, 0);
    ASSERT_NE(w, nullptr);
    if (!w->isAncestorOf(QApplication::focusWidget())) w->MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    ASSERT_TRUE(utente::attendi([] { smaltisci(); return !vm::ui::form_caricata(finestre::frmvelmora::id); }, "the betting window to close"));

    w = con_scelte(m, 3);
    ASSERT_NE(w, nullptr);
    const char* domanda = "Uscire dalla scommessa? Quanto non è stato salvato andrà perso.";
    // Esc (its frame has no close box): asked, No.
    if (!w->isAncestorOf(QApplication::focusWidget())) w->MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    rispondi_da_tastiera(domanda, "No", [&] { ASSERT_TRUE(utente::premi(Qt::Key_Escape)); });
    smaltisci();
    ASSERT_EQ(finestra<frmvelmora>(finestre::frmvelmora::id), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lbleventisel->text(), "3");

    // The main window's close, as the window manager sends it: asked once, No keeps everything.
    rispondi_da_tastiera("Uscire dal programma? Quanto non è stato salvato andrà perso.", "No", [&] {
        ASSERT_TRUE(utente::chiudi_finestra_in_coda(m));
        QCoreApplication::processEvents();
    });
    smaltisci();
    EXPECT_EQ(terminazioni, 0);
    EXPECT_TRUE(m->isVisible());
    ASSERT_EQ(finestra<frmvelmora>(finestre::frmvelmora::id), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lbleventisel->text(), "3");

    // "Nuova Ricerca" replaces the bet: asked the same, No keeps it.
    ASSERT_TRUE(utente::mostra(w));
    rispondi_da_tastiera(domanda, "No", [&] { ASSERT_TRUE(utente::clicca(w->Command3)); });
    smaltisci();
    ASSERT_EQ(finestra<frmvelmora>(finestre::frmvelmora::id), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lbleventisel->text(), "3");

    // "Salva Scommessa": once saved, nothing is left to lose, and the main window's close ends the
    // program without a question (a box would fail the road).
    ASSERT_TRUE(utente::clicca(w->Command9));
    auto* a = elenco("nuovo");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(utente::clicca(a->txtsistema));
    ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(utente::scrivi("tre"));
    ASSERT_TRUE(utente::clicca(a->Command4));
    ASSERT_TRUE(utente::attendi([a = QPointer(a)] { return !a || !a->isVisible(); }, "the saved-systems window to close"));
    ASSERT_TRUE(QFile::exists(file("sistemi/trenus.dat")));
    ASSERT_TRUE(utente::chiudi_finestra_in_coda(m));
    QCoreApplication::processEvents();
    smaltisci();
    EXPECT_EQ(terminazioni, 1);
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmvelmora::id));
}

// A development asks only once the user changed it: just made, Esc gives the betting window
// back at once; a group ticked, its Esc and its close box ask, No keeping it.
TEST_P(StradaCalcio, ADevelopmentAsksOnlyOnceChanged) {
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    frmvelmora* w = con_scelte(m, 4);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->Cmdscomposizione));
    auto* d = finestra<form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(utente::attendi([d] { return d->isVisible(); }, "the development window"));
    ASSERT_TRUE(utente::mostra(d));
    if (!d->isAncestorOf(QApplication::focusWidget())) d->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    ASSERT_TRUE(utente::attendi([] { smaltisci(); return !vm::ui::form_caricata(finestre::form_scomp::id); }, "the development to close"));
    ASSERT_TRUE(utente::attendi([w] { return w->isVisible(); }, "the betting window back"));

    ASSERT_TRUE(utente::mostra(w));
    ASSERT_TRUE(utente::clicca(w->Cmdscomposizione));
    d = finestra_visibile<form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(utente::mostra(d));
    ASSERT_TRUE(utente::clicca(d->Check1[1]));  // the triples ticked or unticked
    const char* domanda = "Uscire dallo sviluppo? Quanto non è stato salvato andrà perso.";
    if (!d->isAncestorOf(QApplication::focusWidget())) d->setFocus(Qt::OtherFocusReason);
    rispondi_da_tastiera(domanda, "No", [&] { ASSERT_TRUE(utente::premi(Qt::Key_Escape)); });
    smaltisci();
    ASSERT_EQ(finestra<form_scomp>(finestre::form_scomp::id), d);
    EXPECT_TRUE(d->isVisible());
    // Wider than the tests' screen, its close box lies beyond the edge: the user drags it into sight.
    if (QMdiSubWindow* c = vm::ui::shell::cornice(d)) c->move(m->area()->width() - c->width(), c->y());
    rispondi_da_tastiera(domanda, "No", [&] { ASSERT_TRUE(utente::chiudi(d)); });
    smaltisci();
    ASSERT_EQ(finestra<form_scomp>(finestre::form_scomp::id), d);
    rispondi_da_tastiera(domanda, "Sì", [&] { ASSERT_TRUE(utente::clicca(d->cmdesci)); });
    ASSERT_TRUE(utente::attendi([] { smaltisci(); return !vm::ui::form_caricata(finestre::form_scomp::id); }, "the development to close"));
    ASSERT_TRUE(utente::attendi([w] { return w->isVisible(); }, "the betting window back"));
    EXPECT_EQ(w->lbleventisel->text(), "4");

    // The main window's close with a changed development in front of the bet: asked once for
    // both, and Yes ends the program.
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_TRUE(utente::clicca(w->Cmdscomposizione));
    d = finestra_visibile<form_scomp>(finestre::form_scomp::id);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(utente::mostra(d));
    ASSERT_TRUE(utente::clicca(d->Check1[1]));
    rispondi_da_tastiera("Uscire dal programma? Quanto non è stato salvato andrà perso.", "Sì", [&] {
        ASSERT_TRUE(utente::chiudi_finestra_in_coda(m));
        QCoreApplication::processEvents();
    });
    smaltisci();
    EXPECT_EQ(terminazioni, 1);
    EXPECT_FALSE(vm::ui::form_caricata(finestre::form_scomp::id));
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmvelmora::id));
}

TEST_P(StradaCalcio, FromTheMenuThroughThePrintoutToTheReopenedCheck) {
    // The companion beside the program, as installed: its menu entry is on, as a user sees it.
    vm::programma::imposta_cartella_programmi(QStringLiteral(VELMAR_PROGRAM_DIR));
    struct Via {
        ~Via() { vm::programma::imposta_cartella_programmi({}); }
    } via;
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->voce("mnuqorv")->isEnabled());
    percorri(m);
}

VM_STRADA_IN_DUE_LINGUE(StradaCalcio);

// A long session holds flat: the road walked fifty times in one process leaves the heap, the open
// descriptors, the threads and the folder's files where the first rounds left them.
class StradaCalcioLunga : public StradaCalcio {
protected:
    struct Misura {
        qint64 heap = 0;  // bytes in use, the allocator's own count
        int descrittori = 0, thread = 0;
        QStringList file;
    };
    static int voci(const char* cartella) {
        int n = 0;
        for ([[maybe_unused]] const auto& v : std::filesystem::directory_iterator(cartella)) ++n;
        return n;
    }
    Misura misura() const {
        smaltisci();
        // The painter splits large fills among the threads of Qt's shared pool, and each thread
        // keeps blocks it freed in a cache of its own (up to about 240 kB), which the allocator
        // counts as in use: those caches fill at their own pace, up to 2 MB with 8 threads,
        // whatever the program holds. The pool's threads end here and give them back (they start
        // again at the next fill); a thread leaves the system's list, and hands its cache back, a
        // moment after the pool has seen it end.
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
        QDeadlineTimer limite(5000);
        for (int n = voci("/proc/self/task"), stesso = -1; n != stesso && !limite.hasExpired(); n = voci("/proc/self/task")) {
            stesso = n;
            QThread::msleep(50);
        }
        Misura m;
        const struct mallinfo2 mi = ::mallinfo2();
        m.heap = qint64(mi.uordblks + mi.hblkhd);
        m.descrittori = voci("/proc/self/fd");
        m.thread = voci("/proc/self/task");
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) m.file << QDir(dir.path()).relativeFilePath(it.next());
        m.file.sort();
        return m;
    }
    // The reopened development left with "Esci" (its winners' page closed), then the betting
    // window it gives back.
    static void chiudi_tutto() {
        if (auto* r = finestra<form_scomp>(finestre::form_scomp::id)) {
            ASSERT_TRUE(utente::mostra(r));
            if (r->pic_vincite->isVisible()) {
                ASSERT_TRUE(utente::clicca(r->Command16));  // the winners' page closed first
            }
            ASSERT_TRUE(utente::clicca(r->cmdesci));
        }
        ASSERT_TRUE(utente::attendi([] { return !vm::ui::form_caricata(finestre::form_scomp::id); }, "the development to close"));
        smaltisci();
        if (vm::ui::form_caricata(finestre::frmvelmora::id)) {
            auto* w = finestra_visibile<frmvelmora>(finestre::frmvelmora::id);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(utente::mostra(w));
            ASSERT_TRUE(utente::clicca(w->cmdesci));
        }
        ASSERT_TRUE(utente::attendi([] { return !vm::ui::form_caricata(finestre::frmvelmora::id); }, "the betting window to close"));
    }
};

TEST_P(StradaCalcioLunga, FiftyRoadsInOneSessionHoldFlat) {
#if defined(VELMAR_SANITIZZATO)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own count, which mallinfo2 does not see";
#endif
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    constexpr int giri = 50;
    // Caches of fonts, styles and look-ups fill in the first rounds; from round 10 to 50 the heap
    // then moved by less than 0.1 MB either way.
    constexpr int assestamento = 10;
    Misura prima;
    QElapsedTimer tempo;
    tempo.start();
    for (int giro = 1; giro <= giri; ++giro) {
        SCOPED_TRACE(giro);
        percorri(m, giro > 1, false);
        if (HasFatalFailure()) return;
        chiudi_tutto();
        if (HasFatalFailure()) return;
        dal_vero.ricevuti.clear();  // the test's own record of the boxes met, not the program's
        if (giro == assestamento) prima = misura();
    }
    const Misura dopo = misura();
    std::cerr << giri << " roads in " << tempo.elapsed() / 1000.0 << " s; heap after round " << assestamento << ": "
              << prima.heap / 1024 << " kB, at the end: " << dopo.heap / 1024 << " kB\n";
    EXPECT_LT(dopo.heap - prima.heap, 1024 * 1024);
    // None more (one fewer when something an earlier test of the same process left goes meanwhile).
    EXPECT_LE(dopo.descrittori, prima.descrittori);
    EXPECT_LE(dopo.thread, prima.thread);
    EXPECT_EQ(dopo.file, prima.file);
}

INSTANTIATE_TEST_SUITE_P(, StradaCalcioLunga, ::testing::Values("italiano"), [](const auto& i) { return std::string(i.param); });

} // namespace
