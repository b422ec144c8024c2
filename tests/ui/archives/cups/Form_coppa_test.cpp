#include "support/ui/tasti_accesso.h"
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/analysis/MostraClassifica.h"
#include "ui/archives/cups/Form_coppa.h"
#include "ui/archives/cups/Form_coppa2.h"

#include "core/analysis/elenco_coppe.h"
#include "core/archives/cups/archivio.h"
#include "core/archives/cups/sessione.h"
#include "core/db/database.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/common/tasti_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <fstream>

namespace finestre = vm::ui::shell::finestre;
namespace fs = std::filesystem;

using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::coppa::Form_coppa;
using vm::ui::coppa::Form_coppa2;
using vm::ui::shell::MDIForm1;

namespace {

class FormCoppa : public ProgrammaDiProva {
protected:
    void TearDown() override {
        vm::ui::coppa::scarica_coppe_squadre();
        Registry::instance().unload(finestre::Form_coppa2::id);
        Registry::instance().unload(finestre::Form_coppa::id);
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    MDIForm1* entra(const char* lingua = "italiano") {
        QFile f(file("lang"));
        if (!f.open(QIODevice::WriteOnly)) return nullptr;
        f.write(QByteArray("\"") + lingua + "\"\r\n");
        f.close();
        vm::ui::shell::avvia_programma_principale(dir.path());
        auto* s = Registry::instance().find<vm::ui::shell::frmSplash>(finestre::frmSplash::id);
        if (!s) return nullptr;
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        smaltisci();
        return vm::ui::shell::principale();
    }
    fs::path archivi() const { return fs::path(dir.filePath("archivi").toStdString()); }
    // The user chooses "Creazione e Gestione Competizioni" in the Archivi menu.
    Form_coppa* apri(MDIForm1* m) {
        QAction* voce = m->voce("mnucompetizioni");
        if (!voce || !voce->isEnabled()) return nullptr;
        voce->trigger();
        auto* w = Registry::instance().find<Form_coppa>(finestre::Form_coppa::id);
        return w && w->isVisible() ? w : nullptr;
    }
    // The window open on a new, empty archive cl0001.mdb of a 2011/2012 cup.
    Form_coppa* apri_nuovo_archivio() {
        MDIForm1* m = entra();
        if (!m || vm::coppa::crea_archivio_coppa(archivi(), "Uefa Champions League", "2011/2012") != "cl0001.mdb")
            return nullptr;
        return apri(m);
    }
    static bool menu_attivi(MDIForm1* m) {
        return m->voce("mnufile")->isEnabled() && m->voce("mnuarchivi")->isEnabled() &&
               m->voce("mnu_velmora")->isEnabled();
    }
    Form_coppa2* dialogo(Form_coppa* w) {
        QTest::mouseClick(w->cmdnuovacomp, Qt::LeftButton);
        return Registry::instance().find<Form_coppa2>(finestre::Form_coppa2::id);
    }
    static void scegli(QTreeWidget* v, int riga) {
        QTreeWidgetItem* it = v->topLevelItem(riga);
        v->setCurrentItem(it);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualItemRect(it).center());
    }
    static QPoint centro(FlexGrid* g, int riga, int colonna) {
        // Data rows and columns past the heading ones are the table's rows - 1 and columns - 1.
        return g->visualRect(g->model()->index(riga - 1, colonna - 1)).center();
    }
    // A click where the screen shows the cell, on whatever part of the grid draws it there.
    static void clicca_cella(FlexGrid* g, int riga, int colonna, bool doppio = false) {
        QPoint p = g->viewport()->mapTo(g, centro(g, riga, colonna));
        if (colonna < g->FixedCols()) {
            int x = g->frameWidth();
            for (int c = 0; c < colonna; ++c) x += vm::fmt::twips(g->ColWidth(c));
            p.setX(x + vm::fmt::twips(g->ColWidth(colonna)) / 2);
            p.setY(g->viewport()->mapTo(g, QPoint(0, g->rowViewportPosition(riga - 1) + g->rowHeight(riga - 1) / 2)).y());
        }
        QWidget* sotto = g->childAt(p);
        ASSERT_NE(sotto, nullptr);
        if (doppio) QTest::mouseDClick(sotto, Qt::LeftButton, {}, sotto->mapFrom(g, p));
        else QTest::mouseClick(sotto, Qt::LeftButton, {}, sotto->mapFrom(g, p));
    }
    static void scrivi(QLineEdit* t, const QString& testo) {
        t->setFocus();
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Delete);
        QTest::keyClicks(t, testo);
    }
    // One match of two teams stored in the archive `nome`.
    void salva_partita(const QString& nome, const QDate& data, const QString& a, const QString& b) {
        vm::coppa::Sessione s;
        s.apri(archivi(), nome);
        vm::coppa::PartitaCoppa p;
        p.data = data;
        p.testo[2] = a;
        p.testo[3] = b;
        ASSERT_EQ(s.salva_partita(p), vm::coppa::Sessione::Esito::salvata);
    }
    // Kept for a look only when VM_GRAB_DIR names a folder: a run leaves nothing behind.
    static void salva_immagine(QWidget* w, const QString& nome) {
        const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
        if (!cartella.isEmpty()) w->grab().save(cartella + "/" + nome + ".png");
    }
};

TEST_F(FormCoppa, CreationProposesTheSeasonAndMakesTheArchive) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(vm::coppa::crea_archivio_coppa(archivi(), "Coppa Uefa", "2010/2011"), "cl0001.mdb");
    ASSERT_EQ(vm::coppa::crea_archivio_coppa(archivi(), "Coppa Uefa", "2012/2013", "cl0003.mdb"), "cl0003.mdb");
    Form_coppa* w = apri(m);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(menu_attivi(m));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->Tag(), "cl0003.mdb");  // the newest season loaded at once

    Form_coppa2* d = dialogo(w);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(w->isVisible());
    struct Caso { QDate oggi; const char* proposta; };
    for (const auto& c : {Caso{{2012, 3, 15}, "2011/2012"}, Caso{{2012, 9, 15}, "2012/2013"}, Caso{{2025, 2, 1}, "2024/2025"}}) {
        d->carica_stagioni(c.oggi);
        EXPECT_EQ(d->Cmbstagione->currentText(), c.proposta);
    }
    d->carica_stagioni({2012, 3, 15});
    EXPECT_EQ(d->Combo2->currentText(), "Uefa Champions League");
    EXPECT_FALSE(d->txtcomp->isVisible());
    QTest::mouseClick(d->cmdconferma, Qt::LeftButton);
    smaltisci();
    EXPECT_TRUE(fs::exists(archivi() / "cl0002.mdb"));
    w = Registry::instance().find<Form_coppa>(finestre::Form_coppa::id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w = Registry::instance().find<Form_coppa>(finestre::Form_coppa::id), w && w->isVisible(); }));
    EXPECT_FALSE(menu_attivi(m));
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(0), "Uefa Champions League");
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(2), "cl0002.mdb");

    // The same pair again is refused; "coppa uefa" typed under "Altro" is another competition.
    d = dialogo(w);
    ASSERT_NE(d, nullptr);
    d->carica_stagioni({2012, 3, 15});
    d->Combo2->setCurrentIndex(1);
    QTest::mouseClick(d->cmdconferma, Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "La Competizione scelta è già presente in archivio.");
    d->Combo2->setCurrentIndex(vm::coppa::voce_altro);
    d->Combo2_Click();
    EXPECT_TRUE(d->txtcomp->isVisible());
    EXPECT_EQ(d->txtcomp->text(), "Nome Competizione");
    for (const char* nome : {"Nome Competizione", "", "Coppa \"X\""}) {
        d->txtcomp->setText(nome);
        QTest::mouseClick(d->cmdconferma, Qt::LeftButton);
        EXPECT_EQ(risposte.ricevuti.last().testo, "Inserire un nome valido per la competizione") << nome;
    }
    EXPECT_FALSE(fs::exists(archivi() / "cl0004.mdb"));
    d->txtcomp->setText("coppa uefa");
    d->Cmbstagione->setCurrentText("2010/2011");
    QTest::mouseClick(d->cmdconferma, Qt::LeftButton);
    smaltisci();
    ASSERT_TRUE(fs::exists(archivi() / "cl0004.mdb"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w = Registry::instance().find<Form_coppa>(finestre::Form_coppa::id), w && w->isVisible(); }));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 4);

    // Annulla: nothing made, the window back as it was.
    d = dialogo(w);
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    smaltisci();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 4);

    // With every name taken the limit message, and no file.
    for (int i = 5; i <= vm::coppa::massimo_archivi_coppa; ++i)
        std::ofstream(archivi() / vm::coppa::nome_coppa(i).toStdString());
    d = dialogo(w);
    ASSERT_NE(d, nullptr);
    d->Combo2->setCurrentIndex(0);
    d->Cmbstagione->setCurrentText("1999/2000");
    QTest::mouseClick(d->cmdconferma, Qt::LeftButton);
    EXPECT_EQ(risposte.ricevuti.last().testo, "La quantità di campionati in archivio ha superato il limite consentito");
    EXPECT_FALSE(fs::exists(archivi() / "cl9999.mdb"));
}

TEST_F(FormCoppa, MatchesAreTypedSavedListedAndDeleted) {
    Form_coppa* w = apri_nuovo_archivio();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Tag(), "cl0001.mdb");

    struct Riga { const char* data; const char* a; const char* b; QStringList ris; const char* fase; const char* gruppo; };
    const QList<Riga> righe{
        {"150911", "Juventus", "Ajax", {"1", "0", "2", "1"}, "Gironi", "A"},
        {"140911", "Celtic", "Benfica", {"0", "0", "1", "1"}, "Gironi", "A"},
        {"280911", "Ajax", "Celtic", {"", "", "", ""}, "Gironi", "A"},  // not played
        {"191011", "Benfica", "Juventus", {"1", "1", "2", "2"}, "Gironi", "A"},
        {"021111", "Juventus", "Celtic", {"2", "0", "3", "0"}, "Gironi", "A"},
        {"021111", "Ajax", "L'Aquila", {"0", "1", "0", "1"}, "Gironi", "A"},
        {"120312", "Juventus", "Milan", {"0", "0", "1", "1", "1", "1", "4", "3"}, "Ottavi", ""},
    };
    for (const auto& r : righe) {
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        ASSERT_TRUE(w->pannello_aperto());
        EXPECT_FALSE(w->ListView1->isEnabled());  // nothing else can be loaded under the panel
        scrivi(w->txtarchivio[1], r.data);
        scrivi(w->txtarchivio[2], r.a);
        scrivi(w->txtarchivio[3], r.b);
        for (int i = 0; i < r.ris.size(); ++i) scrivi(w->txtarchivio[4 + i], r.ris[i]);
        scrivi(w->txtarchivio[12], r.fase);
        scrivi(w->txtarchivio[13], r.gruppo);
        QTest::mouseClick(w->CmdSalva, Qt::LeftButton);
        ASSERT_FALSE(w->pannello_aperto()) << r.a << " - " << r.b;
    }
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    FlexGrid* g = w->MSFlexGrid1;
    salva_immagine(w, "coppa_partite_italiano");
    ASSERT_EQ(g->Rows(), 8);
    EXPECT_EQ(g->TextMatrix(1, 2), "Celtic");  // date order
    EXPECT_EQ(g->TextMatrix(1, 1), "14/09/2011");
    EXPECT_EQ(g->TextMatrix(7, 1), "12/03/2012");
    for (int c = 4; c <= 13; ++c) EXPECT_EQ(g->TextMatrix(7, c), (QStringList{"0", "0", "1", "1", "1", "1", "4", "3", "Ottavi", ""}[c - 4]));
    EXPECT_EQ(g->TextMatrix(3, 6), "");
    EXPECT_EQ(g->cellBackColor(1, 0), FlexGrid::bgr(0x800000));
    EXPECT_EQ(g->cellBackColor(1, 2), FlexGrid::bgr(0xFFEFC6));

    // Typing aids: the date gets its slashes, "j" completes Juventus.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    scrivi(w->txtarchivio[1], "120308");
    EXPECT_EQ(w->txtarchivio[1]->text(), "12/03/08");
    scrivi(w->txtarchivio[2], "j");
    EXPECT_EQ(w->txtarchivio[2]->text(), "Juventus");
    EXPECT_EQ(w->txtarchivio[2]->selectedText(), "uventus");
    // The same date and teams, in other letters: refused, the panel stays.
    scrivi(w->txtarchivio[1], "120312");
    w->txtarchivio[2]->setText("JUVENTUS");
    scrivi(w->txtarchivio[3], "milan");
    QTest::mouseClick(w->CmdSalva, Qt::LeftButton);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Partita già inserita in archivio.");
    EXPECT_TRUE(w->pannello_aperto());
    QTest::mouseClick(w->cmdannulla, Qt::LeftButton);
    EXPECT_FALSE(w->pannello_aperto());
    EXPECT_EQ(g->Rows(), 8);  // Annulla keeps the count
    EXPECT_TRUE(w->ListView1->isEnabled());

    // The listing of a team as first team, and back.
    clicca_cella(g, 2, 2);  // Juventus - Ajax
    EXPECT_TRUE(w->partita_selezionata());
    EXPECT_EQ(g->cellBackColor(2, 5), QColor(0, 255, 255));
    EXPECT_EQ(w->menu_griglia(), w->mnudettaglio);
    w->mnsqa->trigger();
    EXPECT_TRUE(w->dettaglio_squadra());
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(3, 0), "3");
    EXPECT_EQ(g->TextMatrix(3, 3), "Milan");
    EXPECT_EQ(w->menu_griglia(), w->mnuannulla);
    w->mnuannulladett->trigger();
    EXPECT_FALSE(w->dettaglio_squadra());
    EXPECT_EQ(g->Rows(), 8);
    g->setRow(6);
    w->menuB();
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 3), "L'Aquila");
    w->mnuannulladett_Click();

    // Reopened, the archive holds what was typed.
    vm::coppa::Sessione s;
    s.apri(archivi(), "cl0001.mdb");
    const auto partite = s.partite();
    ASSERT_EQ(partite.size(), 7);
    EXPECT_TRUE(partite[2].testo[6].isNull());
    EXPECT_EQ(partite[6].testo[10], "4");
    s.chiudi();

    // Delete: asked, the confirmed row by its ID.
    clicca_cella(g, 3, 2);  // Ajax - Celtic
    ASSERT_TRUE(w->partita_selezionata());
    QTest::mouseClick(w->cmdelimina, Qt::LeftButton);
    EXPECT_EQ(risposte.ricevuti.last().testo, "Eliminare la partita Ajax - Celtic del 28/09/2011?");
    EXPECT_EQ(risposte.ricevuti.last().predefinito, QMessageBox::No);  // a deletion: Enter keeps
    EXPECT_EQ(g->Rows(), 7);
    s.apri(archivi(), "cl0001.mdb");
    EXPECT_EQ(s.partite().size(), 6);
}

// The date box as the user types into it: digits only, the slashes the box's own, the whole year
// kept and shown; a date that cannot be read stays in the box and Salva says so.
TEST_F(FormCoppa, TheDateBoxTakesTheWholeDateAndSaysWhenItCannotBeRead) {
    Form_coppa* w = apri_nuovo_archivio();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(w));
    QLineEdit* data = w->txtarchivio[1];
    auto riscrivi = [](QLineEdit* box, const QString& testo) {
        return utente::clicca(box) && utente::premi(Qt::Key_A, Qt::ControlModifier) &&
               utente::premi(Qt::Key_Backspace) && utente::scrivi(testo);
    };

    ASSERT_TRUE(utente::clicca(w->Command1));
    ASSERT_TRUE(w->pannello_aperto());
    EXPECT_EQ(data->text(), vm::fmt::date(QDate::currentDate()));
    const int margini = data->textMargins().left() + data->textMargins().right() + 6;
    EXPECT_LE(data->fontMetrics().horizontalAdvance("28/08/2026") + margini, data->width());

    struct Caso { const char* scritto; const char* mostrato; };
    for (const Caso& c : {Caso{"10/03/2026", "10/03/2026"}, Caso{"10032026", "10/03/2026"},
                          Caso{"12a.03-08", "12/03/08"}, Caso{"1003202699", "10/03/2026"}}) {
        ASSERT_TRUE(riscrivi(data, c.scritto));
        EXPECT_EQ(data->text(), c.mostrato) << c.scritto;
    }
    // Backspace takes a digit back, a slash the box laid stays until it is reached.
    ASSERT_TRUE(utente::premi(Qt::Key_Backspace));
    ASSERT_TRUE(utente::premi(Qt::Key_Backspace));
    EXPECT_EQ(data->text(), "10/03/20");
    ASSERT_TRUE(utente::scrivi("27"));
    EXPECT_EQ(data->text(), "10/03/2027");

    // Not a date: left as typed when the box is left, said when saving; the panel stays.
    ASSERT_TRUE(riscrivi(data, "31022026"));
    ASSERT_TRUE(riscrivi(w->txtarchivio[2], "Juventus"));
    EXPECT_EQ(data->text(), "31/02/2026");
    ASSERT_TRUE(riscrivi(w->txtarchivio[3], "Ajax"));
    ASSERT_TRUE(utente::clicca(w->CmdSalva));
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Data non valida: scrivere la data nella forma gg/mm/aaaa.");
    EXPECT_TRUE(w->pannello_aperto());
    EXPECT_EQ(QApplication::focusWidget(), data);
    salva_immagine(w, "coppa_data");

    // Mended, the four-digit year is the one stored.
    ASSERT_TRUE(riscrivi(data, "10032026"));
    ASSERT_TRUE(utente::clicca(w->CmdSalva));
    EXPECT_FALSE(w->pannello_aperto());
    vm::coppa::Sessione s;
    s.apri(archivi(), "cl0001.mdb");
    const auto partite = s.partite();
    ASSERT_EQ(partite.size(), 1);
    EXPECT_EQ(partite[0].data, QDate(2026, 3, 10));
    s.chiudi();
}

// The editor's boxes take what is typed in place of what they show, entered by a click or by Tab;
// the match is stored as typed.
TEST_F(FormCoppa, EditorBoxesTakeTheTypedTextHoweverEntered) {
    Form_coppa* w = apri_nuovo_archivio();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_TRUE(utente::clicca(w->Command1));
    ASSERT_TRUE(w->pannello_aperto());
    ASSERT_TRUE(utente::clicca(w->txtarchivio[2]));
    ASSERT_TRUE(utente::scrivi("Lazio"));
    ASSERT_TRUE(utente::clicca(w->txtarchivio[3]));
    ASSERT_TRUE(utente::scrivi("Ajax"));
    ASSERT_TRUE(utente::clicca(w->txtarchivio[4]));
    ASSERT_TRUE(utente::scrivi("2"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    ASSERT_TRUE(utente::scrivi("1"));
    ASSERT_TRUE(utente::clicca(w->CmdSalva));
    EXPECT_FALSE(w->pannello_aperto());
    vm::coppa::Sessione s;
    s.apri(archivi(), "cl0001.mdb");
    const auto partite = s.partite();
    ASSERT_EQ(partite.size(), 1);
    EXPECT_EQ(partite[0].squadra_a(), "Lazio");
    EXPECT_EQ(partite[0].squadra_b(), "Ajax");
    EXPECT_EQ(partite[0].testo[4], "2");
    EXPECT_EQ(partite[0].testo[5], "1");
    s.chiudi();
}

// With a stored match open for editing, in both languages, no two controls in view share their
// access key (in English the panel's "&Cancel" once took the C of "&Create New Competition").
class FormCoppaInLingua : public FormCoppa, public ::testing::WithParamInterface<const char*> {};

TEST_P(FormCoppaInLingua, EditingAMatchEachKeyShownActsOnItsControl) {
    MDIForm1* m = entra(GetParam());
    ASSERT_NE(m, nullptr);
    const QString nome = vm::coppa::crea_archivio_coppa(archivi(), "Coppa Uefa", "2011/2012");
    salva_partita(nome, QDate(2011, 9, 1), "A", "B");
    Form_coppa* w = apri(m);
    ASSERT_NE(w, nullptr);
    clicca_cella(w->MSFlexGrid1, 1, 6);
    clicca_cella(w->MSFlexGrid1, 1, 6, true);
    ASSERT_TRUE(w->pannello_aperto());
    EXPECT_FALSE(w->cmdnuovacomp->isEnabled());  // the panel holds the window
    EXPECT_EQ(tasti_in_vista_condivisi(w).join('\n').toStdString(), "");
    QObject::disconnect(w->cmdnuovacomp, &QPushButton::clicked, nullptr, nullptr);
    QObject::disconnect(w->Command1, &QPushButton::clicked, nullptr, nullptr);
    QSignalSpy crea(w->cmdnuovacomp, &QPushButton::clicked), nuova(w->Command1, &QPushButton::clicked);
    ASSERT_TRUE(utente::premi(Qt::Key(vm::ui::tasto_di(w->cmdnuovacomp->text()).unicode()), Qt::AltModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(crea.count(), 0);
    // "Nuova Partita" goes on from the panel.
    ASSERT_TRUE(utente::premi(Qt::Key(vm::ui::tasto_di(w->Command1->text()).unicode()), Qt::AltModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(nuova.count(), 1);
    EXPECT_TRUE(w->pannello_aperto());  // not cancelled by the keys
}

INSTANTIATE_TEST_SUITE_P(Lingue, FormCoppaInLingua, ::testing::Values("italiano", "inglese"));

TEST_F(FormCoppa, ADoubleClickEditsTheStoredMatchInPlace) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const QString nome = vm::coppa::crea_archivio_coppa(archivi(), "Coppa Uefa", "2011/2012");
    salva_partita(nome, QDate(2011, 9, 1), "A", "B");
    salva_partita(nome, QDate(2011, 9, 2), "C", "D");
    Form_coppa* w = apri(m);
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->MSFlexGrid1;
    clicca_cella(g, 2, 6);
    clicca_cella(g, 2, 6, true);
    ASSERT_TRUE(w->pannello_aperto());
    EXPECT_EQ(w->txtarchivio[2]->text(), "C");
    EXPECT_EQ(w->txtarchivio[1]->text(), "02/09/2011");
    EXPECT_TRUE(w->txtarchivio[6]->hasFocus());  // the box of the clicked column
    EXPECT_FALSE(w->ListView1->isEnabled());      // no other archive can be loaded under the panel
    // The panel holds the window: only "Nuova Partita" goes on from it, to a new match.
    EXPECT_TRUE(w->Command1->isEnabled());
    for (QWidget* comando : std::initializer_list<QWidget*>{w->cmdelimina, w->cmdesci, w->cmdnuovacomp, w->MSFlexGrid1})
        EXPECT_FALSE(comando->isEnabled()) << comando->objectName().toStdString();
    EXPECT_EQ(g->cellBackColor(1, 5), QColor(224, 224, 224));
    scrivi(w->txtarchivio[6], " 2 ");
    scrivi(w->txtarchivio[7], "0");
    // Moving it onto the other match's key is refused and keeps what was typed.
    scrivi(w->txtarchivio[1], "010911");
    w->txtarchivio[2]->setText("a");
    w->txtarchivio[3]->setText("b");
    QTest::mouseClick(w->CmdSalva, Qt::LeftButton);
    EXPECT_EQ(risposte.ricevuti.last().testo, "Partita già inserita in archivio.");
    EXPECT_TRUE(w->pannello_aperto());
    scrivi(w->txtarchivio[1], "020911");
    w->txtarchivio[2]->setText("C");
    w->txtarchivio[3]->setText("D");
    QTest::mouseClick(w->CmdSalva, Qt::LeftButton);
    ASSERT_FALSE(w->pannello_aperto());
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 6), "2");
    EXPECT_EQ(g->TextMatrix(2, 7), "0");
    EXPECT_EQ(g->cellBackColor(1, 5), g->palette().base().color());
    EXPECT_TRUE(w->ListView1->isEnabled());

    // "Nuova Partita" while a stored match is edited switches the panel to a new match.
    clicca_cella(g, 1, 2);
    clicca_cella(g, 1, 2, true);
    ASSERT_TRUE(w->pannello_aperto());
    ASSERT_TRUE(utente::clicca(w->Command1));
    ASSERT_TRUE(w->pannello_aperto());
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(w->txtarchivio[0]->text(), "3");
    EXPECT_EQ(w->txtarchivio[1]->text(), vm::fmt::date(QDate::currentDate()));
    for (QWidget* comando : std::initializer_list<QWidget*>{w->Command1, w->cmdelimina, w->cmdesci, w->cmdnuovacomp})
        EXPECT_FALSE(comando->isEnabled()) << comando->objectName().toStdString();
    ASSERT_TRUE(utente::clicca(w->cmdannulla));
    EXPECT_FALSE(w->pannello_aperto());
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_TRUE(w->Command1->isEnabled());
    vm::coppa::Sessione s;
    s.apri(archivi(), nome);
    EXPECT_EQ(s.partite().size(), 2);
}

TEST_F(FormCoppa, TheCheckRemovesIncompleteRowsAndTheDeletionEmptiesTheGrid) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const QString nome = vm::coppa::crea_archivio_coppa(archivi(), "Coppa Uefa", "2011/2012");
    {
        auto db = vm::db::Database::open(archivi() / nome.toStdString());
        db.exec("INSERT INTO archivio (data, squadraA, squadraB) VALUES ('2011-09-01', 'A', 'B')");
        db.exec("INSERT INTO archivio (data, squadraA, squadraB) VALUES (NULL, 'A', 'C')");
        db.exec("INSERT INTO archivio (data, squadraA, squadraB) VALUES ('2011-09-02', NULL, 'C')");
        db.exec("INSERT INTO archivio (data, squadraA, squadraB) VALUES ('2011-09-03', 'D', '')");
    }
    Form_coppa* w = apri(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 5);  // loaded unchecked at first
    scegli(w->ListView1, 0);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 2);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Partite incomplete eliminate dall'archivio: 3");

    QTest::mouseClick(w->cmdelimina, Qt::LeftButton);
    EXPECT_EQ(risposte.ricevuti.last().testo, "Selezionare una partita dall'elenco.");
    w->mnueliminasel->trigger();
    EXPECT_EQ(risposte.ricevuti.last().testo, "Eliminare Coppa Uefa - 2011/2012");
    EXPECT_EQ(risposte.ricevuti.last().predefinito, QMessageBox::No);  // a deletion: Enter keeps
    EXPECT_FALSE(fs::exists(archivi() / nome.toStdString()));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 1);

    QTest::mouseClick(w->cmdesci, Qt::LeftButton);
    smaltisci();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::Form_coppa::id));
    EXPECT_TRUE(menu_attivi(m));
}

// The betting window's look-up of a clicked cup match: its label gives the competition, its
// team names are as the grid shows them (a long one as 14 characters and ".").
TEST_F(FormCoppa, TheBettingWindowsLookUpFindsACupMatchByItsShownNames) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const QString nome = vm::coppa::crea_archivio_coppa(archivi(), "Uefa Champions League", "2011/2012");
    salva_partita(nome, QDate(2011, 10, 19), "Borussia Moenchengladbach", "Celtic");
    vm::analisi::SceltaAnalisi scelta;
    vm::ui::analisi::MostraClassifica(scelta, "Champ. L.", "Borussia Moenc.", "Celtic");
    Form_coppa* casa = vm::ui::coppa::coppa_casa();
    ASSERT_TRUE(casa->isVisible());
    ASSERT_EQ(casa->MSFlexGrid1->Rows(), 2);
    EXPECT_EQ(casa->MSFlexGrid1->TextMatrix(1, 2), "Borussia Moenchengladbach");
    EXPECT_EQ(casa->MSFlexGrid1->cellBackColor(1, 4), QColor(0, 255, 255));
    EXPECT_TRUE(vm::ui::coppa::coppa_fuori()->isVisible());
    vm::ui::coppa::scarica_coppe_squadre();
    smaltisci();
}

TEST_F(FormCoppa, TheLookUpOpensBothListingsWithTheMatchInCyan) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const QString nome = vm::coppa::crea_archivio_coppa(archivi(), "Uefa Champions League", "2011/2012");
    {
        vm::coppa::Sessione s;
        s.apri(archivi(), nome);
        const QList<std::tuple<QDate, QString, QString>> partite{
            {{2011, 9, 14}, "Juventus", "Ajax"}, {{2011, 9, 28}, "Ajax", "Celtic"}, {{2011, 10, 19}, "Juventus", "Celtic"},
            {{2011, 11, 2}, "Benfica", "Celtic"}, {{2012, 2, 14}, "Juventus", "Benfica"}};
        for (const auto& [d, a, b] : partite) {
            vm::coppa::PartitaCoppa p;
            p.data = d;
            p.testo[2] = a;
            p.testo[3] = b;
            ASSERT_EQ(s.salva_partita(p), vm::coppa::Sessione::Esito::salvata);
        }
    }
    // The archive window opens with the date and the teams in view, not scrolled to the last column.
    Form_coppa* archivio = apri(m);
    ASSERT_NE(archivio, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(archivio->MSFlexGrid1->Rows(), 6);
    EXPECT_GT(archivio->MSFlexGrid1->horizontalScrollBar()->maximum(), 0);  // there is somewhere to scroll to
    EXPECT_EQ(archivio->MSFlexGrid1->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(archivio->MSFlexGrid1->columnViewportPosition(0), 0);
    Registry::instance().unload(finestre::Form_coppa::id);
    smaltisci();

    ASSERT_TRUE(vm::ui::coppa::mostra_risultati_coppa("Uefa Champions League", QDate(2011, 10, 19), "Juventus", "Celtic", 0));
    Form_coppa* casa = vm::ui::coppa::coppa_casa();
    Form_coppa* fuori = vm::ui::coppa::coppa_fuori();
    QCoreApplication::processEvents();
    for (Form_coppa* elenco : {casa, fuori}) {
        SCOPED_TRACE(elenco->windowTitle().toStdString());
        EXPECT_GT(elenco->MSFlexGrid1->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(elenco->MSFlexGrid1->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(elenco->MSFlexGrid1->columnViewportPosition(0), 0);  // the date column first
    }
    EXPECT_EQ(casa->windowTitle(), vm::lingua::traduci("Risultati squadra in casa"));
    EXPECT_EQ(fuori->windowTitle(), vm::lingua::traduci("Risultati squadra fuori casa"));
    EXPECT_TRUE(casa->cmdesci->isVisible());
    EXPECT_TRUE(casa->isVisible() && fuori->isVisible());
    EXPECT_LT(vm::ui::shell::cornice(casa)->y(), vm::ui::shell::cornice(fuori)->y());
    ASSERT_EQ(casa->MSFlexGrid1->Rows(), 4);  // Juventus's three home matches
    ASSERT_EQ(fuori->MSFlexGrid1->Rows(), 4);  // Celtic's three away matches
    EXPECT_EQ(casa->MSFlexGrid1->cellBackColor(2, 4), QColor(0, 255, 255));
    EXPECT_EQ(casa->MSFlexGrid1->cellForeColor(2, 4), QColor(0, 0, 255));
    EXPECT_NE(casa->MSFlexGrid1->cellBackColor(1, 4), QColor(0, 255, 255));
    EXPECT_EQ(fuori->MSFlexGrid1->cellBackColor(2, 4), QColor(0, 255, 255));
    EXPECT_FALSE(Registry::instance().loaded(finestre::Form_coppa::id));  // separate instances
    salva_immagine(vm::ui::shell::principale(), "coppa_ricerca_it");

    // The same in English, the date first again.
    vm::ui::coppa::scarica_coppe_squadre();
    smaltisci();
    m->voce("mnuInglese")->trigger();
    ASSERT_TRUE(vm::ui::coppa::mostra_risultati_coppa("Uefa Champions League", QDate(2011, 10, 19), "Juventus", "Celtic", 0));
    casa = vm::ui::coppa::coppa_casa();
    fuori = vm::ui::coppa::coppa_fuori();
    QCoreApplication::processEvents();
    EXPECT_EQ(casa->windowTitle(), "HOME TEAM RESULTS");
    for (Form_coppa* elenco : {casa, fuori}) EXPECT_EQ(elenco->MSFlexGrid1->horizontalScrollBar()->value(), 0);
    salva_immagine(vm::ui::shell::principale(), "coppa_ricerca_en");
    m->voce("mnuItaliano")->trigger();

    EXPECT_FALSE(vm::ui::coppa::mostra_risultati_coppa("Coppa Italia", {}, "Juventus", "Celtic", 0));
    EXPECT_EQ(risposte.ricevuti.last().testo, "Competizione non presente in archivio: Coppa Italia");
    QPointer<Form_coppa> c(casa), f(fuori);
    QTest::mouseClick(casa->cmdesci, Qt::LeftButton);
    smaltisci();
    EXPECT_FALSE(c);
    EXPECT_FALSE(f);
}

// Each language once: the windows as the user sees them, saved for a look.
class FormCoppaLingua : public FormCoppa, public ::testing::WithParamInterface<const char*> {};

TEST_P(FormCoppaLingua, LooksRight) {
    const char* lingua = GetParam();
    MDIForm1* m = entra(lingua);
    ASSERT_NE(m, nullptr);
    const QString nome = vm::coppa::crea_archivio_coppa(archivi(), "Coppa Uefa", "2011/2012");
    salva_partita(nome, QDate(2011, 9, 1), "Fc Internazionale Milano", "Borussia Dortmund");  // longer than their cells
    Form_coppa* w = apri(m);
    ASSERT_NE(w, nullptr);
    // The merged result headings and every caption whole.
    EXPECT_EQ(controlli_tagliati(w).join(' ').toStdString(), "");
    salva_immagine(w, QString("coppa_%1").arg(lingua));
    // The editor opened on the match shows the start of each name.
    clicca_cella(w->MSFlexGrid1, 1, 3, true);
    ASSERT_TRUE(w->pannello_aperto());
    EXPECT_EQ(QApplication::focusWidget(), w->txtarchivio[3]);  // the box of the clicked cell
    for (int b : {2, 3}) EXPECT_EQ(w->txtarchivio[b]->cursorPosition(), 0) << b;
    salva_immagine(w, QString("coppa_modifica_%1").arg(lingua));
    QTest::mouseClick(w->cmdannulla, Qt::LeftButton);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    salva_immagine(w, QString("coppa_pannello_%1").arg(lingua));
    QTest::mouseClick(w->cmdannulla, Qt::LeftButton);
    Form_coppa2* d = dialogo(w);
    ASSERT_NE(d, nullptr);
    d->Combo2->setCurrentIndex(vm::coppa::voce_altro);
    d->Combo2_Click();
    salva_immagine(d, QString("coppa2_%1").arg(lingua));
    if (QString(lingua) == "inglese") {
        EXPECT_EQ(w->windowTitle(), "Competition Archives");
        EXPECT_EQ(d->Combo2->itemText(2), "Other");
        EXPECT_EQ(d->txtcomp->text(), "Competition Name");
        EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 6), "Final");
    }
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lingue, FormCoppaLingua, ::testing::Values("italiano", "inglese"));

} // namespace

// The real cup seasons the build puts into the program folder, listed as a new user first sees them.
TEST_F(FormCoppa, TheProgramFolderListsTheSampleSeasonsAtFirstStart) {
    const QDir campioni(QStringLiteral(VELMAR_PROGRAM_DIR) + "/archivi");
    const QStringList files = campioni.entryList({"cl*.mdb"}, QDir::Files);
    if (files.isEmpty()) GTEST_SKIP() << "the sample archives are not built";
    fs::create_directories(archivi());
    for (const auto& f : files) ASSERT_TRUE(QFile::copy(campioni.filePath(f), QString::fromStdString((archivi() / f.toStdString()).string())));
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    Form_coppa* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(0), "Uefa Champions League");
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(1), "2025/2026");  // newest season first
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(1), "2024/2025");
}

// "Nuova Partita" brings the new row into view without scrolling the grid sideways, and Annulla
// leaves the columns where the user had them; the first four columns never scroll.
TEST_F(FormCoppa, ANewMatchKeepsTheColumnsWhereTheUserHadThem) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const QString nome = vm::coppa::crea_archivio_coppa(archivi(), "Coppa Uefa", "2011/2012");
    for (int i = 0; i < 30; ++i)
        salva_partita(nome, QDate(2011, 9, 1).addDays(i), QStringLiteral("Casa %1").arg(i + 1), QStringLiteral("Fuori %1").arg(i + 1));
    Form_coppa* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    scegli(w->ListView1, 0);
    FlexGrid* g = w->MSFlexGrid1;
    ASSERT_EQ(g->Rows(), 31);
    QScrollBar* barra = g->horizontalScrollBar();
    ASSERT_GT(barra->maximum(), 1);
    for (int di_lato : {0, 1}) {
        SCOPED_TRACE(di_lato);
        barra->setValue(di_lato);
        ASSERT_TRUE(utente::clicca(w->Command1));  // Nuova Partita
        ASSERT_TRUE(w->pannello_aperto());
        EXPECT_EQ(barra->value(), di_lato);
        EXPECT_EQ(g->verticalScrollBar()->value(), g->verticalScrollBar()->maximum());  // the new row in view
        ASSERT_TRUE(utente::clicca(w->cmdannulla));
        ASSERT_FALSE(w->pannello_aperto());
        EXPECT_EQ(barra->value(), di_lato);
        EXPECT_EQ(g->Rows(), 31);
    }
    // Scrolled sideways, the number, date and teams of a match stay in view beside its results.
    ASSERT_GT(barra->value(), 0);
    clicca_cella(g, 30, 3);
    EXPECT_EQ(g->MouseCol(), 3);
    EXPECT_EQ(g->Row(), 30);
    EXPECT_EQ(g->TextMatrix(g->MouseRow(), g->MouseCol()), "Fuori 30");
}
