// The grand-prix road as a user walks it: a season archive made in the archive window, its first
// grand prix typed row by row, the next one added whole with "Nuovo GP"; then Formula 1, the
// statistics of the proposal, picks, "Integrali", "Scomposizione", the printout to a PDF file,
// "Salva Scommessa", and the saved development opened again from File.
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "support/ui/utente.h"
#include "printing/recording.h"
#include "ui/archives/grandprix/Form_f1.h"
#include "ui/archives/grandprix/Form_f1a.h"
#include "ui/betting/frmapri.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/grandprix/Form_f1e.h"
#include "ui/grandprix/Form_f1g.h"
#include "ui/grandprix/form_f1L.h"
#include "ui/shell/finestre.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTreeWidget>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::shell::MDIForm1;

namespace {

class StradaGranPremio : public ProgrammaDiProva, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        vm::ui::imposta_dialogo_file_pdf({});
        for (vm::ui::IdFinestra id : {finestre::form_f1L::id, finestre::frmapri::id, finestre::Form_f1g::id, finestre::Form_f1e::id,
                                      finestre::Form_f1a::id, finestre::Form_f1::id})
            Registry::instance().unload(id);
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    static void menu(MDIForm1* m, const char* titolo, const char* voce) {
        ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce(titolo), m->voce(voce)}));
    }
    template <class T>
    static T* finestra_visibile(vm::ui::IdFinestra id) {
        T* w = nullptr;
        const bool vista = utente::attendi(
            [&] {
                smaltisci();
                w = Registry::instance().find<T>(id);
                return w && w->isVisible();
            },
            id.testo());
        return vista ? w : nullptr;
    }
    // A click on the box, what it held selected with the keyboard, the new text typed.
    static void scrivi(QWidget* casella, const QString& testo) {
        ASSERT_TRUE(utente::clicca(casella));
        ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(utente::scrivi(testo));
    }
    static void clicca_cella(FlexGrid* g, int riga, int colonna) {
        const QModelIndex i = g->model()->index(riga - 1, colonna);
        g->scrollTo(i);
        ASSERT_TRUE(utente::clicca_in(g->viewport(), g->visualRect(i).center()));
    }
    static void clicca_voce(QTreeWidget* lista, int riga) {
        QTreeWidgetItem* it = lista->topLevelItem(riga);
        ASSERT_NE(it, nullptr);
        ASSERT_TRUE(utente::clicca_in(lista->viewport(), lista->visualItemRect(it).center()));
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
    // What the development shows, to be found again when it is opened from File.
    static QStringList cifre(const vm::ui::gp::form_f1L* w) {
        QStringList s;
        for (int i = 1; i <= 3; ++i) s << w->lblcod[std::size_t(i)]->text() << w->lblquote[std::size_t(i)]->text();
        s << w->lblscomgen->text() << w->lbltotoalescomm0->text() << w->lblvinmax->text() << w->lblvinmaxott->text();
        return s;
    }
};

const char* const piloti[] = {"Arni", "Berti", "Conti", "Dolfi"};

TEST_P(StradaGranPremio, DISABLED_AGrandPrixEnteredIsAnalysedDevelopedPrintedSavedAndReopened) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));

    // Archivi > Formula 1: a new Formula 1 season on the season proposed.
    menu(m, "mnuarchivi", "mnuformula1");
    auto* archivio = finestra_visibile<vm::ui::gp::Form_f1>(finestre::Form_f1::id);
    ASSERT_NE(archivio, nullptr);
    ASSERT_TRUE(utente::clicca(archivio->cmdnuovacomp));
    auto* nuova = finestra_visibile<vm::ui::gp::Form_f1a>(finestre::Form_f1a::id);
    ASSERT_NE(nuova, nullptr);
    const int anno = nuova->Cmbstagione->currentText().toInt();
    ASSERT_GT(anno, 2000);
    ASSERT_TRUE(utente::scegli_voce(nuova->Combo2, nuova->Combo2->itemText(0)));
    ASSERT_TRUE(utente::clicca(nuova->cmdconferma));
    archivio = finestra_visibile<vm::ui::gp::Form_f1>(finestre::Form_f1::id);
    ASSERT_NE(archivio, nullptr);
    ASSERT_EQ(archivio->ListView1->topLevelItemCount(), 1);
    clicca_voce(archivio->ListView1, 0);

    // The first grand prix, run: a row per driver; the panel offers number, date and circuit
    // again from the second row on.
    for (int p = 0; p < 4; ++p) {
        ASSERT_TRUE(utente::clicca(archivio->Command1));
        ASSERT_TRUE(archivio->pannello_aperto());
        if (p == 0) {
            scrivi(archivio->txtarchivio[0], QStringLiteral("1"));
            scrivi(archivio->txtarchivio[1], QDate(anno, 5, 10).toString(QStringLiteral("dd/MM/yyyy")));
            scrivi(archivio->txtarchivio[2], QStringLiteral("Imola"));
        }
        scrivi(archivio->txtarchivio[3], QString::fromLatin1(piloti[p]));
        scrivi(archivio->txtarchivio[4], QStringLiteral("Scuderia %1").arg(QChar('A' + p)));
        scrivi(archivio->txtarchivio[5], QString::number(p + 1));
        scrivi(archivio->txtarchivio[6], QString::number(4 - p));
        ASSERT_TRUE(utente::clicca(archivio->CmdSalva));
        QStringList caselle;
        for (QLineEdit* c : archivio->txtarchivio) caselle << c->text();
        ASSERT_FALSE(archivio->pannello_aperto()) << p << " " << caselle.join(QStringLiteral(" | ")).toStdString();
    }
    ASSERT_EQ(archivio->MSFlexGrid1->Rows(), 5);
    EXPECT_EQ(archivio->MSFlexGrid1->TextMatrix(4, 2), "Imola");

    // The next grand prix, whole, with the drivers of the last one.
    ASSERT_TRUE(utente::clicca(archivio->Command1));
    scrivi(archivio->txtarchivio[0], QStringLiteral("2"));
    scrivi(archivio->txtarchivio[1], QDate(anno, 5, 24).toString(QStringLiteral("dd/MM/yyyy")));
    scrivi(archivio->txtarchivio[2], QStringLiteral("Monaco"));
    ASSERT_TRUE(utente::clicca(archivio->cmdnuovogp));
    ASSERT_FALSE(archivio->pannello_aperto());
    ASSERT_EQ(archivio->MSFlexGrid1->Rows(), 9);
    EXPECT_EQ(archivio->MSFlexGrid1->TextMatrix(8, 2), "Monaco");
    ASSERT_TRUE(utente::clicca(archivio->cmdesci));
    smaltisci();

    // Gestione Scommesse > Formula 1: the season chosen, the proposal (the grand prix not run) confirmed.
    menu(m, "mnu_velmora", "mnuscformula1");
    auto* scelta = finestra_visibile<vm::ui::gp::Form_f1e>(finestre::Form_f1e::id);
    ASSERT_NE(scelta, nullptr);
    ASSERT_EQ(scelta->ListView1->topLevelItemCount(), 1);
    clicca_voce(scelta->ListView1, 0);
    ASSERT_TRUE(utente::clicca(scelta->cmdconferma));
    auto* g = finestra_visibile<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id);
    ASSERT_NE(g, nullptr);
    FlexGrid* t = g->MSFlexGridF1;
    ASSERT_EQ(t->Rows(), 5);
    QStringList nomi;
    for (int r = 1; r < t->Rows(); ++r) nomi << t->TextMatrix(r, 3);
    for (const char* p : piloti) EXPECT_TRUE(nomi.contains(QString::fromLatin1(p))) << p;

    // The statistics sorted by "Vincente GP", then back in the drivers' order.
    ASSERT_TRUE(utente::clicca(g->cmdprob2[6]));
    ASSERT_TRUE(utente::clicca(g->cmdprob2[2]));

    // Three drivers picked, "Integrali", then "Scomposizione".
    punta(g, 1, 5, QStringLiteral("11"), QStringLiteral("2"));
    punta(g, 2, 5, QStringLiteral("12"), QStringLiteral("3"));
    punta(g, 3, 5, QStringLiteral("13"), QStringLiteral("4"));
    EXPECT_EQ(g->lblpartsel->text(), "3");
    ASSERT_TRUE(utente::clicca(g->Command12));
    ASSERT_TRUE(g->scommesse());
    EXPECT_EQ(g->lblscomgen->text(), "1");
    ASSERT_TRUE(utente::clicca(g->Cmdscomposizione));
    auto* w = finestra_visibile<vm::ui::gp::form_f1L>(finestre::form_f1L::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblint[0]->text(), "3");
    EXPECT_EQ(w->lblcod[1]->text(), "0011");
    const QStringList sviluppo = cifre(w);

    // "Stampa" to a PDF file: no printer here, the file asked for instead.
    vm::print::RecordingScope senza_stampante;
    senza_stampante.recording().failWith = vm::print::PrintError::NoPrinter;
    const QString pdf = dir.filePath(QStringLiteral("sviluppo.pdf"));
    vm::ui::imposta_dialogo_file_pdf([&](QWidget*, const QString&, const QString&) { return pdf; });
    ASSERT_TRUE(utente::clicca(w->Command1));
    ASSERT_TRUE(utente::clicca_in(w->Option1[2], QPoint(6, w->Option1[2]->height() / 2)));
    ASSERT_TRUE(w->Option1[2]->isChecked());
    ASSERT_TRUE(utente::clicca(w->cmdstampa));
    ASSERT_TRUE(utente::attendi([&] { return QFile::exists(pdf) && QFile(pdf).size() > 0 && w->cmdstampa->isHidden(); },
                                QStringLiteral("the printout")));
    QProcess testo;
    testo.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString stampato = QString::fromUtf8(testo.readAllStandardOutput());
    for (int p = 0; p < 3; ++p) EXPECT_TRUE(stampato.contains(QString::fromLatin1(piloti[p]))) << piloti[p] << "\n" << stampato.toStdString();

    // "Salva Scommessa" under a typed name, the development closed, then File > Apri Scommessa.
    ASSERT_TRUE(utente::clicca(w->cmdsalva));
    auto* elenco = finestra_visibile<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
    ASSERT_NE(elenco, nullptr);
    scrivi(elenco->txtsistema, QStringLiteral("imola"));
    ASSERT_TRUE(utente::clicca(elenco->Command4));
    smaltisci();
    ASSERT_TRUE(QFile::exists(file(QStringLiteral("sistemi/imolascf.dat"))));
    ASSERT_TRUE(utente::clicca(w->cmdesci));
    g = finestra_visibile<vm::ui::gp::Form_f1g>(finestre::Form_f1g::id);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(utente::clicca(g->cmdesci));
    ASSERT_TRUE(utente::attendi(
        [&] {
            smaltisci();
            return !vm::ui::form_caricata(finestre::Form_f1g::id) && m->voce("mnufile")->isEnabled();
        },
        QStringLiteral("the betting window to close")));

    menu(m, "mnufile", "mnuapri");
    elenco = finestra_visibile<vm::ui::scommessa::frmapri>(finestre::frmapri::id);
    ASSERT_NE(elenco, nullptr);
    QTreeWidgetItem* voce = nullptr;
    for (int i = 0; i < elenco->ListView1->topLevelItemCount(); ++i)
        if (elenco->ListView1->topLevelItem(i)->text(0) == QStringLiteral("imola")) voce = elenco->ListView1->topLevelItem(i);
    ASSERT_NE(voce, nullptr);
    ASSERT_TRUE(utente::clicca_in(elenco->ListView1->viewport(), elenco->ListView1->visualItemRect(voce).center()));
    ASSERT_TRUE(utente::clicca(elenco->cmdapri));
    w = finestra_visibile<vm::ui::gp::form_f1L>(finestre::form_f1L::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(cifre(w), sviluppo);
    for (const auto& r : risposte.ricevuti) ADD_FAILURE() << r.testo.toStdString();
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    if (!cartella.isEmpty()) w->grab().save(cartella + QStringLiteral("/strada_gp_%1.png").arg(GetParam()));
    ASSERT_TRUE(utente::clicca(w->cmdesci));
}

INSTANTIATE_TEST_SUITE_P(Lingue, StradaGranPremio, ::testing::Values("italiano", "inglese"));

} // namespace
