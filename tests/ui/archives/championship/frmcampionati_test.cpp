/*
 * Drives the championship archive window as a user does, through its boxes, lists and buttons, and
 * checks the outcome in the widgets, the season databases and the list file. Each test works in a
 * temporary program folder set up by the fixture, with seasons made in the create panel, imported
 * from a results file or copied from the samples. The window moves between list, create and
 * standings modes, and unsaved edits must be settled before it leaves a match day.
 * RisposteAutomatiche objects answer the message boxes and a recording printer takes the
 * printouts, so that no test waits for a person.
 */
#include "ui/archives/championship/frmcampionati.h"
#include "ui/shell/finestre.h"

#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/elenco.h"
#include "core/archives/championship/importa.h"
#include "core/db/database.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "printing/recording.h"
#include "support/ui/utente.h"
#include "ui/common/flexgrid.h"
#include "ui/common/icona.h"
#include "ui/common/stampa.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>

namespace finestre = vm::ui::shell::finestre;

using namespace vm;
using namespace vm::ui;
using namespace vm::ui::campionato;
namespace fs = std::filesystem;

namespace {

// Fixture holding the temporary folder, the program state to put back and the catch-all for
// messages. A test that expects a message makes its own RisposteAutomatiche in an inner scope;
// that one receives it, so imprevisti collects only what no test asked for.
struct FrmCampionati : ::testing::Test {
    QTemporaryDir dir;
    // Copied while the fixture is being built, before SetUp points the program at the temporary
    // folder; TearDown writes it back, so that folder and language changes do not reach the next
    // test.
    vm::programma::StatoProgramma prima = vm::programma::stato();
    fs::path archivi;
    // Messages nobody expected are answered Ok and reported at the end instead of blocking.
    std::unique_ptr<RisposteAutomatiche> imprevisti = std::make_unique<RisposteAutomatiche>();

    // The order matters: percorso_archivi is read only after imposta_cartelle has set it, and the
    // folder must exist before the names database is created in it. Juventus is the one team name
    // known at the start, which the completion test and the count of stored names rely on.
    void SetUp() override {
        vm::programma::imposta_cartelle(dir.path());
        archivi = fs::path(vm::programma::stato().percorso_archivi.toStdString());
        fs::create_directories(archivi);
        vm::campionato::crea_drawtc(archivi / vm::campionato::nome_drawtc);
        auto db = db::Database::open(archivi / vm::campionato::nome_drawtc);
        vm::campionato::aggiungi_nomi_squadre(db, {"Juventus"});
    }
    void TearDown() override {
        {
            // The window goes first, while the folder and the state still belong to this test.
            // This inner object answers No to its question, so edits left open are dropped and do
            // not reach imprevisti, which is read right after.
            RisposteAutomatiche chiusura(QMessageBox::No);  // edits left unsaved on purpose
            Registry::instance().unload(finestre::frmcampionati::id);
        }
        for (const auto& m : imprevisti->ricevuti) ADD_FAILURE() << "unexpected message: " << m.testo.toStdString();
        imprevisti.reset();
        vm::programma::stato() = prima;
    }
    // Starts from a fresh window each time: the one already loaded is unloaded first, so pointers
    // returned earlier must not be used after this call. If that window has unsaved edits,
    // unloading it asks about them. On return the window is in list mode with the first season of
    // the list open, if there is one.
    frmcampionati* apri() {
        Registry::instance().unload(finestre::frmcampionati::id);
        auto* w = Registry::instance().get<frmcampionati>(finestre::frmcampionati::id);
        w->show();
        w->iniz_cmpionati(-1);
        return w;
    }
    static void clicca(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Takes a row counted from 0, so 1 is match day 2. The click lands on the list's viewport as a
    // real one would, and so passes through the question about unsaved edits; setting the row
    // directly would not test that.
    static void scegli_giornata(frmcampionati* w, int indice) {
        QListWidgetItem* it = w->List1->item(indice);
        const QPoint p = w->List1->visualItemRect(it).center();
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, p);
    }
    // Only the emptying is done by call. The text goes in key by key, so the boxes' key filters
    // and the completion of team names act on it: "alfa" ends up as "Alfa".
    static void scrivi(QLineEdit* e, const QString& t) {
        e->clear();
        QTest::keyClicks(e, t);
    }
    // Creates a season (six teams unless told) through the create panel.
    frmcampionati* crea_stagione(const QString& serie, const QString& stagione, const QString& squadre = "6") {
        // Opens a new window, so the pointer from an earlier crea_stagione is dead after this.
        // Archives are numbered as they are created, the first ca0001.mdb and the second
        // ca0002.mdb, whatever their place in the list. The season has six match days whatever the
        // number of teams.
        frmcampionati* w = apri();
        w->modo_crea();
        w->cmbserie->setCurrentText(serie);
        w->cmbstagione->setCurrentText(stagione);
        w->cmbsquadre->setCurrentText(squadre);
        w->cmbGiornate->setCurrentText("6");
        // In create mode Command1 creates the season and goes back to the list; when the season
        // already exists the window stays in create mode.
        clicca(w->Command1);
        return w;
    }
    // Reads the list file from disk and not the window's list, so that tests see what was really
    // written.
    QList<vm::campionato::RigaElenco> list_dat() const { return vm::campionato::leggi_elenco(archivi / vm::campionato::nome_list_dat); }
    // The window showing the standings of Italy A 2023/2024.
    frmcampionati* classifica_reale() {
        const QString csv = QStringLiteral(VELMAR_SOURCE_DIR) + "/data/results/A_2023-2024.csv";
        // The import only adds the season's archive; the list files are then rebuilt and sorted,
        // before the window opens and reads them.
        vm::campionato::importa_stagione(archivi, csv.toStdString(), nullptr, false);
        vm::archivi::crea_liste();
        vm::archivi::ordina_liste();
        frmcampionati* w = apri();
        w->AvviaClassifica();
        return w;
    }
};

} // namespace

TEST_F(FrmCampionati, CreateEnterAndSaveTwoMatchDaysThenFindThemAfterReopening) {
    frmcampionati* w = crea_stagione("Italy A", "2024/2025");
    ASSERT_EQ(w->modo(), frmcampionati::Modo::Lista);
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(1), "Ita - A");
    EXPECT_EQ(w->archivio_aperto(), "ca0001.mdb");
    ASSERT_EQ(w->List1->count(), 6);
    EXPECT_EQ(w->List1->item(2)->text(), "   Giornata 3");
    // The boxes count from 1: six teams show txtsquadre 1 to 6, and their three matches show dates
    // 1 to 3.
    EXPECT_FALSE(w->txtsquadre[6]->isHidden());
    EXPECT_TRUE(w->txtsquadre[7]->isHidden());
    EXPECT_TRUE(w->txtdate[4]->isHidden());

    const QStringList giorno1{"alfa", "beta", "gamma", "delta", "eta", "zeta"};
    // Teams go in pairs, home in the odd box and away in the even one: alfa-beta, gamma-delta,
    // eta-zeta.
    for (int i = 1; i <= 6; ++i) scrivi(w->txtsquadre[i], giorno1[i - 1]);
    // The full-time goals of match m are in box 15 + m, so 16 is match 1 and 17 is match 2.
    scrivi(w->txtgolcasa1[16], "2");
    scrivi(w->txtgolfuori1[16], "1");
    // As text "10" sorts before "9", so a comparison of strings would give this match to the away
    // side.
    scrivi(w->txtgolcasa1[17], "10");  // ten goals to nine: a home win
    scrivi(w->txtgolfuori1[17], "9");
    scrivi(w->txtdate[1], "01/09/2024");
    EXPECT_TRUE(w->giornata_modificata());
    ASSERT_TRUE(w->Command2_Click());
    EXPECT_FALSE(w->giornata_modificata());
    EXPECT_EQ(w->txtsquadre[1]->text(), "Alfa");

    scegli_giornata(w, 1);
    ASSERT_EQ(w->List1->currentRow(), 1);
    EXPECT_EQ(w->txtsquadre[1]->text(), "");
    scrivi(w->txtsquadre[1], "beta");
    scrivi(w->txtsquadre[2], "alfa");
    // Nil-nil must be kept as a result and not taken for empty boxes; the standings below count it
    // as a draw.
    scrivi(w->txtgolcasa1[16], "0");
    scrivi(w->txtgolfuori1[16], "0");
    scrivi(w->txtgolcasa1[1], "0");
    clicca(w->Command2);
    EXPECT_FALSE(w->giornata_modificata());
    clicca(w->Command4);
    // The closed window is deleted through a deferred event. No event loop runs here to deliver
    // it, so it is sent by hand before asking whether the form is still loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form_caricata(finestre::frmcampionati::id));

    {
        auto db = db::Database::open(archivi / "ca0001.mdb");
        const auto r1 = db.select("SELECT \"c2\", \"c3\", \"c4\", \"c5\", \"c10\", \"c11\", \"d1\" FROM \"calendario\" WHERE \"c1\" = '1'");
        // Each match takes six columns, with the home team of match m in c(6m - 4): match 1 starts
        // at c2 and match 2 at c8, which puts its full-time goals in c10 and c11. The date typed
        // as 01/09/2024 is stored as 2024-09-01.
        EXPECT_EQ(r1[0], db::Row({"Alfa", "Beta", "2", "1", "10", "9", "2024-09-01"}));
        const auto r2 = db.select("SELECT \"c2\", \"c3\", \"c4\", \"c5\", \"c6\", \"c7\" FROM \"calendario\" WHERE \"c1\" = '2'");
        // Box 1 of the home goals goes to c6, where the typed 0 is kept. Its away partner was left
        // empty and is stored as a single space, which must come back as an empty box when the
        // season is reopened.
        EXPECT_EQ(r2[0], db::Row({"Beta", "Alfa", "0", "0", "0", " "}));
        auto nomi = db::Database::open(archivi / vm::campionato::nome_drawtc);
        EXPECT_EQ(nomi.scalar("SELECT count(*) FROM \"squadre\"").toInt(), 7);  // Juventus + day 1
    }

    w = apri();
    EXPECT_EQ(w->txtsquadre[3]->text(), "Gamma");
    EXPECT_EQ(w->txtgolcasa1[17]->text(), "10");
    EXPECT_EQ(w->txtdate[1]->text(), "01/09/2024");
    scegli_giornata(w, 1);
    EXPECT_EQ(w->txtsquadre[1]->text(), "Beta");
    EXPECT_EQ(w->txtgolfuori1[1]->text(), "");

    // The standings count 10-9 as a home win and collect the teams of both days.
    clicca(w->Command1);
    ASSERT_EQ(w->modo(), frmcampionati::Modo::Classifica);
    EXPECT_EQ(w->windowTitle(), "Classifica Ita - A - Stagione 2024/2025");
    // This grid has no heading row, so row 0 is the leader. Alfa has 4 points, three for the 2-1
    // and one for the 0-0; Gamma has 3 from its only match, where it scored the 10 goals read
    // below from column 6.
    ASSERT_EQ(w->MSFlexGrid1->Rows(), 6);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 0), "Alfa");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), "4");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 0), "Gamma");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 1), "3");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(1, 6), "10");
    clicca(w->Command1);
    EXPECT_EQ(w->modo(), frmcampionati::Modo::Lista);
    EXPECT_EQ(w->windowTitle(), "Velmora Zentar Archivio Campionati");
    EXPECT_EQ(w->archivio_aperto(), "ca0001.mdb");
}

TEST_F(FrmCampionati, EveryEditMarksTheDayAndLeavingAsksFirst) {
    frmcampionati* w = crea_stagione("Italy B", "2023/2024");
    ASSERT_EQ(w->List1->count(), 6);
    scrivi(w->txtgolcasa1[16], "3");  // a home goal marks the day too
    EXPECT_TRUE(w->giornata_modificata());
    // Called directly to make the Save frame change colour at once instead of waiting for the
    // timer.
    w->Timer1_Timer();
    EXPECT_EQ(w->colore_salva(), FlexGrid::bgr(0xFF));

    {
        // Cancel must undo the click as well: the highlight goes back to the first match day and
        // the typed goal stays, still unsaved.
        RisposteAutomatiche risposte(QMessageBox::Cancel);
        scegli_giornata(w, 2);
        ASSERT_EQ(risposte.ricevuti.size(), 1);
    }
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_EQ(w->txtgolcasa1[16]->text(), "3");
    EXPECT_TRUE(w->giornata_modificata());
    {
        // No drops the edit and lets the move go on; the frame returns to its resting colour, and
        // coming back to the first match day shows the box empty.
        RisposteAutomatiche risposte(QMessageBox::No);
        scegli_giornata(w, 2);
    }
    EXPECT_EQ(w->List1->currentRow(), 2);
    EXPECT_FALSE(w->giornata_modificata());
    EXPECT_EQ(w->colore_salva(), FlexGrid::bgr(0xFF8080));
    scegli_giornata(w, 0);
    EXPECT_EQ(w->txtgolcasa1[16]->text(), "");  // dropped, as answered

    scrivi(w->txtgolcasa1[16], "3");
    {
        // Yes saves the match day being left before the other is loaded, so the goal is there on
        // return.
        RisposteAutomatiche risposte(QMessageBox::Yes);
        scegli_giornata(w, 1);
    }
    EXPECT_EQ(w->List1->currentRow(), 1);
    scegli_giornata(w, 0);
    EXPECT_EQ(w->txtgolcasa1[16]->text(), "3");  // saved on the way

    // Clearing results is an edit too; closing asks as well.
    clicca(w->Command6);
    EXPECT_TRUE(w->giornata_modificata());
    {
        // Cancel on the Esci button keeps the window loaded with its edit; TearDown then drops it.
        RisposteAutomatiche risposte(QMessageBox::Cancel);
        clicca(w->Command4);
    }
    EXPECT_TRUE(form_caricata(finestre::frmcampionati::id));
}

TEST_F(FrmCampionati, UnloadedByAnotherWindowItOffersOnlySaveOrDrop) {
    frmcampionati* w = crea_stagione("Italy A", "2024/2025");
    scrivi(w->txtgolcasa1[16], "3");
    {
        RisposteAutomatiche risposte(QMessageBox::Cancel);
        // Closing the window itself can be called off, so three buttons are offered. An unload
        // through the registry goes ahead in any case, so there the question has only Yes and No.
        w->close();  // its own close may be refused
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].pulsanti, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
    ASSERT_TRUE(form_caricata(finestre::frmcampionati::id));
    EXPECT_TRUE(w->giornata_modificata());

    struct Caso {
        QMessageBox::StandardButton risposta;
        const char* scritto;
        const char* dopo;
    };
    // The cases depend on their order. The first saves 3 in the archive; the second types 5,
    // answers No, and must find the 3 saved by the first when the window is opened again.
    for (const Caso& c : {Caso{QMessageBox::Yes, "3", "3"}, Caso{QMessageBox::No, "5", "3"}}) {
        SCOPED_TRACE(c.scritto);
        scrivi(w->txtgolcasa1[16], c.scritto);
        {
            RisposteAutomatiche risposte(c.risposta);
            Registry::instance().unload(finestre::frmcampionati::id);
            ASSERT_EQ(risposte.ricevuti.size(), 1);
            EXPECT_EQ(risposte.ricevuti[0].pulsanti, QMessageBox::Yes | QMessageBox::No);
        }
        EXPECT_FALSE(form_caricata(finestre::frmcampionati::id));
        w = apri();
        EXPECT_EQ(w->txtgolcasa1[16]->text(), c.dopo);
    }
}

TEST_F(FrmCampionati, EntryBoxesFilterKeysAndCompleteTeamNames) {
    frmcampionati* w = crea_stagione("Italy A", "2022/2023");
    QLineEdit* gol = w->txtgolcasa1[1];
    // The letter is refused, while a minus followed by a digit is taken. With two characters in
    // the box the next key is refused too, so -7 stays.
    QTest::keyClicks(gol, "a-7");
    EXPECT_EQ(gol->text(), "-7");
    QTest::keyClicks(gol, "1");
    EXPECT_EQ(gol->text(), "-7");

    QLineEdit* t = w->txtsquadre[1];
    // The known name is filled in and the part not typed is left selected, so the next key
    // replaces it: after "u" the box still reads Juventus, with "ventus" selected. Backspace
    // removes just the selection and does not complete the name again, which leaves "Ju".
    QTest::keyClicks(t, "j");
    EXPECT_EQ(t->text(), "Juventus");
    EXPECT_EQ(t->selectedText(), "uventus");
    QTest::keyClicks(t, "u");
    EXPECT_EQ(t->text(), "Juventus");
    EXPECT_EQ(t->selectedText(), "ventus");
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_EQ(t->text(), "Ju");
    EXPECT_TRUE(w->giornata_modificata());

    // COPIA DATE copies the first date to the rows that have a home team.
    scrivi(w->txtsquadre[3], "Milan");
    // Box 3 is the home team of match 2, so row 2 receives the date of row 1. The home team of
    // match 3 would be in box 5, which is empty.
    scrivi(w->txtdate[1], "07/09/2024");
    scrivi(w->txtdate[3], "08/09/2024");
    w->lblRiempiDate_Click();
    EXPECT_EQ(w->txtdate[2]->text(), "07/09/2024");
    EXPECT_EQ(w->txtdate[3]->text(), "08/09/2024");  // no home team in row 3: kept
    EXPECT_TRUE(w->lblRiempiDate->isHidden());

    // The same team twice on one date: refused with its message, nothing written.
    scrivi(w->txtsquadre[2], "Juventus");
    RisposteAutomatiche risposte;
    // Box 2 already holds the same name, and completion turns the lower-case text into Juventus,
    // so match 1 would have one team on both sides. The save returns false and the match day stays
    // marked as unsaved.
    scrivi(w->txtsquadre[1], "juventus");
    EXPECT_FALSE(w->Command2_Click());
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Impossibile salvare! Juventus è presente 2 o più volte tra le squadre inserite.");
    EXPECT_EQ(risposte.ricevuti[0].titolo, "Velmora Zentar");
    EXPECT_TRUE(w->giornata_modificata());
}

TEST_F(FrmCampionati, CreateModeOffersTheCurrentSeasonAndRefusesADuplicate) {
    frmcampionati* w = crea_stagione("Italy A", "2021/2022");
    const QString nome = w->archivio_aperto();
    w->modo_crea();
    EXPECT_EQ(w->modo(), frmcampionati::Modo::Crea);
    EXPECT_EQ(w->cmbserie->count(), 44);
    EXPECT_EQ(w->cmbserie->currentText(), "Argentina (First Division)");
    EXPECT_EQ(w->cmbsquadre->currentText(), "15");
    EXPECT_EQ(w->cmbGiornate->currentText(), "27");
    EXPECT_EQ(w->cmbstagione->itemText(0), "1998/1999");
    // The last season on offer follows the clock: in 2026 it would be 2026/2027. It is worked out
    // here as well, so the check does not age.
    const int anno = QDate::currentDate().year();
    EXPECT_EQ(w->cmbstagione->itemText(w->cmbstagione->count() - 1), QString("%1/%2").arg(anno).arg(anno + 1));

    // Same series and season as the archive just made. The refusal must leave the window in create
    // mode and the list file with its one line.
    w->cmbserie->setCurrentText("Italy A");
    w->cmbstagione->setCurrentText("2021/2022");
    RisposteAutomatiche risposte;
    clicca(w->Command1);
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo,
              "Il campionato di serie Italy A per la stagione 2021/2022 è già presente in archivio.");
    EXPECT_EQ(w->modo(), frmcampionati::Modo::Crea);
    EXPECT_EQ(list_dat().size(), 1);
    EXPECT_EQ(nome, "ca0001.mdb");
}

TEST_F(FrmCampionati, DeletingAsksThenRemovesTheFileAndItsListLine) {
    crea_stagione("Italy A", "2020/2021");
    frmcampionati* w = crea_stagione("English Premier League", "2020/2021");
    ASSERT_EQ(list_dat().size(), 2);
    // Latest season first, then by series number: Italy A (0001) before England (0012).
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    // Choosing the row from code is followed by an explicit call to the click handler, which opens
    // the season; the delete button then acts on the season that is open.
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
    w->ListView1_Click();
    ASSERT_EQ(w->archivio_aperto(), "ca0002.mdb");
    {
        RisposteAutomatiche risposte(QMessageBox::No);
        clicca(w->Command7);
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].testo,
                  "Si è scelto di eliminare il campionato di serie Eng - Premier League stagione 2020/2021\r\n"
                  "Una volta eliminato il campionato non sarà possibile recuperarne i dati.\r\n"
                  "Si conferma l'eliminazione?");
        EXPECT_EQ(risposte.ricevuti[0].pulsanti, QMessageBox::Yes | QMessageBox::No);
    }
    EXPECT_TRUE(fs::exists(archivi / "ca0002.mdb"));
    EXPECT_EQ(list_dat().size(), 2);
    // The box as the user meets it, answered with Enter: No is its default, the season stays.
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        vm::programma::stato().lingua = lingua;
        RisposteAutomatiche risposte;
        // Builds the real message box and answers it with a key, to test which button Enter
        // presses. The timer polls every 10 ms, since the box becomes active only once exec() runs
        // below, and it stops before the key is sent so that Enter goes in once.
        risposte.risponditore = [](const Messaggio& m) {
            const auto box = finestra_messaggio(m);
            QTimer invio;
            QObject::connect(&invio, &QTimer::timeout, [&] {
                if (QApplication::activeModalWidget() != box.get() || !box->isVisible()) return;
                invio.stop();
                EXPECT_TRUE(utente::premi_in_coda(box.get(), Qt::Key_Return, QStringLiteral("\r")));
            });
            invio.start(10);
            // Keeps the test from hanging: after five seconds the box is closed with Yes, which
            // deletes the season and makes the checks on the file and the list fail. Being tied to
            // the box, the call is dropped if the box goes first.
            QTimer::singleShot(5000, box.get(), [&box] { box->done(QMessageBox::Yes); });  // never answered: fails below
            return static_cast<QMessageBox::StandardButton>(box->exec());
        };
        clicca(w->Command7);
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_TRUE(fs::exists(archivi / "ca0002.mdb"));
        EXPECT_EQ(list_dat().size(), 2);
    }
    // The language is set back for the rest of the test.
    vm::programma::stato().lingua = "italiano";
    {
        RisposteAutomatiche risposte(QMessageBox::Yes);
        clicca(w->Command7);
    }
    EXPECT_FALSE(fs::exists(archivi / "ca0002.mdb"));
    const auto righe = list_dat();
    ASSERT_EQ(righe.size(), 1);
    EXPECT_EQ(righe[0].file, "ca0001.mdb");
    // The season left over is opened in place of the deleted one, so the window does not go on
    // holding an archive that is gone.
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w->archivio_aperto(), "ca0001.mdb");
}

// A key that moves the highlight in the series list opens the season it reaches, as a click does;
// unsaved edits are asked about first, and staying puts the highlight back.
TEST_F(FrmCampionati, MovingInTheSeriesListByKeysOpensTheSeasonReached) {
    // The two seasons have different numbers of teams so that the boxes shown tell which one is
    // open: box 7 is hidden for six teams, box 8 shown for eight.
    crea_stagione("Italy B", "2020/2021");
    frmcampionati* w = crea_stagione("Italy A", "2020/2021", "8");
    w->move(0, 0);  // wider than the test's screen: its list in view
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_EQ(w->archivio_aperto(), "ca0002.mdb");  // Italy A, eight teams, first in the list
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    // Into the list by a click below its rows, which picks none.
    ASSERT_TRUE(utente::clicca_in(w->ListView1->viewport(), QPoint(10, w->ListView1->viewport()->height() - 5)));
    ASSERT_EQ(utente::fuoco(), w->ListView1);

    ASSERT_TRUE(utente::premi(Qt::Key_Down));
    EXPECT_EQ(w->archivio_aperto(), "ca0001.mdb");  // Italy B, six teams
    EXPECT_TRUE(w->txtsquadre[7]->isHidden());
    EXPECT_EQ(w->List1->count(), 6);
    ASSERT_TRUE(utente::premi(Qt::Key_Up));
    EXPECT_EQ(w->archivio_aperto(), "ca0002.mdb");
    EXPECT_FALSE(w->txtsquadre[8]->isHidden());

    scrivi(w->txtsquadre[1], "a");
    // Typing in a team box took the keyboard away from the list. A click on a row might open a
    // season, so the focus is brought back by a click on the empty part.
    ASSERT_TRUE(utente::clicca_in(w->ListView1->viewport(), QPoint(10, w->ListView1->viewport()->height() - 5)));
    {
        RisposteAutomatiche risposte(QMessageBox::Cancel);
        ASSERT_TRUE(utente::premi(Qt::Key_Down));
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].testo, "La giornata non è stata salvata. Salvare le modifiche?");
    }
    // After Cancel three things must agree: the open archive, the highlighted row and the text in
    // the box. The highlight has already moved when the question comes up, so it has to be put
    // back.
    EXPECT_EQ(w->archivio_aperto(), "ca0002.mdb");
    EXPECT_EQ(w->ListView1->currentItem(), w->ListView1->topLevelItem(0));
    EXPECT_EQ(w->txtsquadre[1]->text(), "A");
    {
        RisposteAutomatiche risposte(QMessageBox::No);
        ASSERT_TRUE(utente::premi(Qt::Key_Down));
        EXPECT_EQ(risposte.ricevuti.size(), 1);
    }
    EXPECT_EQ(w->archivio_aperto(), "ca0001.mdb");
}

// The match-day list follows the keys as the series list does: a key that moves its highlight
// loads the match day reached; unsaved edits are asked about first, and staying keeps the shown
// match day highlighted.
TEST_F(FrmCampionati, MovingInTheMatchDayListByKeysLoadsTheMatchDayReached) {
    frmcampionati* w = crea_stagione("Italy A", "2020/2021");
    w->move(0, 0);
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_EQ(w->List1->count(), 6);
    // Match days 1 and 2 each get a different home team, so the name in box 1 tells which match
    // day was loaded.
    scrivi(w->txtsquadre[1], "alfa");
    ASSERT_TRUE(w->Command2_Click());
    scegli_giornata(w, 1);
    scrivi(w->txtsquadre[1], "beta");
    ASSERT_TRUE(w->Command2_Click());
    scegli_giornata(w, 0);
    ASSERT_EQ(w->txtsquadre[1]->text(), "Alfa");
    // Match day 1 is already shown, so this click only gives the list the keyboard focus that the
    // keys below need.
    ASSERT_TRUE(utente::clicca_in(w->List1->viewport(), w->List1->visualItemRect(w->List1->item(0)).center()));
    ASSERT_EQ(utente::fuoco(), w->List1);

    ASSERT_TRUE(utente::premi(Qt::Key_Down));
    EXPECT_EQ(w->List1->currentRow(), 1);
    EXPECT_EQ(w->txtsquadre[1]->text(), "Beta");
    ASSERT_TRUE(utente::premi(Qt::Key_Down));
    EXPECT_EQ(w->txtsquadre[1]->text(), "");  // match day 3, never entered
    ASSERT_TRUE(utente::premi(Qt::Key_Home));
    EXPECT_EQ(w->txtsquadre[1]->text(), "Alfa");

    scrivi(w->txtsquadre[2], "gamma");
    // Back into the list by a click below its rows, which picks none.
    ASSERT_TRUE(utente::clicca_in(w->List1->viewport(), QPoint(10, w->List1->viewport()->height() - 5)));
    ASSERT_EQ(utente::fuoco(), w->List1);
    {
        RisposteAutomatiche risposte(QMessageBox::Cancel);
        ASSERT_TRUE(utente::premi(Qt::Key_Down));
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_EQ(risposte.ricevuti[0].testo, "La giornata non è stata salvata. Salvare le modifiche?");
    }
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_EQ(w->txtsquadre[2]->text(), "Gamma");
    {
        RisposteAutomatiche risposte(QMessageBox::No);
        ASSERT_TRUE(utente::premi(Qt::Key_Down));
        EXPECT_EQ(risposte.ricevuti.size(), 1);
    }
    // From row 0 again, since the cancelled move was taken back; the unsaved Gamma is dropped by
    // the answer.
    EXPECT_EQ(w->List1->currentRow(), 1);
    EXPECT_EQ(w->txtsquadre[1]->text(), "Beta");
}

// Opening a season and moving through its match days writes nothing to it when there is no space
// to give back (a run of the sources meanwhile finds it unchanged); one with free pages is compacted.
TEST_F(FrmCampionati, OpeningASeasonWithNothingToCompactWritesNothing) {
    const QString csv = QStringLiteral(VELMAR_SOURCE_DIR) + "/data/results/A_2023-2024.csv";
    const QString nome = vm::campionato::importa_stagione(archivi, csv.toStdString(), nullptr, false);
    vm::archivi::crea_liste();
    vm::archivi::ordina_liste();
    const fs::path file = archivi / nome.toStdString();
    {
        auto db = db::Database::open(file);
        // Leaves the file without free pages, so that opening the season has nothing to give back.
        db.exec("VACUUM");
    }
    // Size and time of last write together: a rewrite that left the size alone would still change
    // the time.
    const auto stato = [&] { return std::make_pair(fs::file_size(file), fs::last_write_time(file)); };
    const auto aperto_prima = stato();
    frmcampionati* w = apri();
    ASSERT_EQ(w->archivio_aperto(), nome);
    ASSERT_GT(w->List1->count(), 2);
    scegli_giornata(w, 2);
    EXPECT_FALSE(w->txtsquadre[1]->text().isEmpty());
    Registry::instance().unload(finestre::frmcampionati::id);
    EXPECT_TRUE(stato() == aperto_prima);
    {
        auto db = db::Database::open(file);
        db.exec("CREATE TABLE \"spazio\" (\"x\" BLOB)");
        // The dropped table leaves its pages free inside the file, which stays about 200,000 bytes
        // larger. The size is measured after the scope has closed the connection, and opening the
        // season must bring it down.
        db.exec("INSERT INTO \"spazio\" VALUES (zeroblob(200000))");
        db.exec("DROP TABLE \"spazio\"");
    }
    const auto con_spazio = fs::file_size(file);
    apri();
    Registry::instance().unload(finestre::frmcampionati::id);
    EXPECT_LT(fs::file_size(file), con_spazio);
}

TEST_F(FrmCampionati, SavingAndStandingsWorkOnTheOpenSeason) {
    crea_stagione("Italy B", "2020/2021");
    frmcampionati* w = crea_stagione("Italy A", "2020/2021", "8");
    ASSERT_EQ(w->archivio_aperto(), "ca0002.mdb");  // Italy A, eight teams, first in the list
    ASSERT_FALSE(w->txtsquadre[8]->isHidden());

    const QStringList squadre{"a", "b", "c", "d", "e", "f", "g", "h"};
    for (int i = 1; i <= 8; ++i) scrivi(w->txtsquadre[i], squadre[i - 1]);
    // Only the last match has a score, and it is in boxes that a season of six teams does not use.
    // A save that went by the other season's number of teams would lose it.
    scrivi(w->txtgolcasa1[19], "2");  // match 4, full time
    scrivi(w->txtgolfuori1[19], "0");
    ASSERT_EQ(w->archivio_aperto(), "ca0002.mdb");
    ASSERT_TRUE(w->Command2_Click());
    {
        auto db = db::Database::open(archivi / "ca0002.mdb");
        // Match 4 starts at c20, that is 6 x 4 - 4: home team, away team, then the home goals.
        EXPECT_EQ(db.select("SELECT \"c20\", \"c21\", \"c22\" FROM \"calendario\" WHERE \"c1\" = '1'")[0],
                  db::Row({"G", "H", "2"}));
    }
    clicca(w->Command1);
    EXPECT_EQ(w->windowTitle(), "Classifica Ita - A - Stagione 2020/2021");
    // All eight teams are listed, although only G and H have a result.
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 8);
    clicca(w->Command1);  // back: the same season is compacted and opened again
    EXPECT_EQ(w->archivio_aperto(), "ca0002.mdb");
    EXPECT_FALSE(w->txtsquadre[8]->isHidden());
    EXPECT_EQ(w->txtsquadre[7]->text(), "G");
}

TEST_F(FrmCampionati, AListLineWithAPathForANameOpensNothing) {
    crea_stagione("Italy A", "2019/2020");
    Registry::instance().unload(finestre::frmcampionati::id);
    QFile f(QString::fromStdString((archivi / vm::campionato::nome_list_dat).string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Replaces the whole list file by one line: file name, series, season, teams and match days.
    // The name points outside the archives folder, and such a line must not even appear in the
    // list.
    f.write("\"../ca0001.mdb\",\"A\",\"2019/2020\",\"6\",1\r\n");
    f.close();
    frmcampionati* w = apri();
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(w->archivio_aperto().isEmpty());
}

TEST_F(FrmCampionati, SeasonsSeriesAndLongTeamNamesStayReadable) {
    crea_stagione("Spanish Segunda Division", "2025/2026");
    Registry::instance().unload(finestre::frmcampionati::id);
    {
        QFile f(QString::fromStdString((archivi / vm::campionato::nome_list_dat).string()));
        ASSERT_TRUE(f.open(QIODevice::Append));
        // Adds 24 lines to the one created: number 2 is ca0002.mdb for 2000/2001 and number 25 is
        // 2023/2024, so the season made above stays the latest and comes first. These archives do
        // not exist as files; the lines only fill the lists.
        for (int i = 2; i <= 25; ++i)  // enough seasons for the lists to scroll
            f.write(QStringLiteral("\"ca%1.mdb\",\"UK1\",\"%2/%3\",\"20\",12\r\n")
                        .arg(i, 4, 10, QChar('0')).arg(1998 + i).arg(1999 + i).toUtf8());
    }
    frmcampionati* w = apri();
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 25);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(1), "Esp - Segunda Division");
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(2), "2025/2026");
    // Shared by the list of the main view and that of the create panel. The scroll bar must be in
    // view, since it takes width from the columns, which is the case being tested. Events are
    // processed first so that the layout is settled.
    const auto leggibile = [](QTreeWidget* v) {
        SCOPED_TRACE(v->objectName().toStdString());
        QCoreApplication::processEvents();
        ASSERT_TRUE(v->verticalScrollBar()->isVisible());
        EXPECT_LE(v->columnWidth(1) + v->columnWidth(2), v->viewport()->width());  // no sideways scrolling
        for (int r = 0; r < v->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* it = v->topLevelItem(r);
            EXPECT_GE(v->columnWidth(2), v->sizeHintForIndex(v->model()->index(r, 2)).width()) << r;
            EXPECT_EQ(it->toolTip(1), it->text(1)) << r;
        }
    };
    leggibile(w->ListView1);

    const QString lunga = "Wolverhampton Wanderers Fc";
    scrivi(w->txtsquadre[1], lunga);
    ASSERT_EQ(w->txtsquadre[1]->text(), lunga);
    // drawn whole in a smaller face, its tip the whole name
    EXPECT_GT(QFontMetrics(w->font()).horizontalAdvance(lunga), w->txtsquadre[1]->width());
    // The font is measured as the box has it now, with four pixels left for its edges. The check
    // before this one used the window's own font, in which the name is too wide, so the fit comes
    // from the smaller face.
    EXPECT_LT(w->txtsquadre[1]->fontMetrics().horizontalAdvance(lunga), w->txtsquadre[1]->width() - 4);
    EXPECT_EQ(w->txtsquadre[1]->toolTip(), lunga);

    {
        // The typed name is an unsaved edit, so going to the create panel asks first; No lets it
        // go on.
        RisposteAutomatiche risposte(QMessageBox::No);
        w->modo_crea();
    }
    leggibile(w->ListView2);
}

TEST_F(FrmCampionati, StandingsOfARealSeasonShowAndPrint) {
    frmcampionati* w = classifica_reale();
    ASSERT_EQ(w->modo(), frmcampionati::Modo::Classifica);
    ASSERT_EQ(w->MSFlexGrid1->Rows(), 20);
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 0), "Fc Internazionale Milano");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 1), "94");
    EXPECT_FALSE(w->pic_st_cl->isHidden());

    print::RecordingScope registrazione;
    clicca(w->Command5);
    EXPECT_TRUE(registrazione.recording().ended());
    EXPECT_EQ(registrazione.recording().pages(), 1);
    EXPECT_NE(registrazione.recording().findText("Classifica Ita - A - Stagione 2023/2024"), nullptr);
    // The name is cut at its column, short of the points.
    EXPECT_NE(registrazione.recording().findText("Fc Internazionale M"), nullptr);
    EXPECT_NE(registrazione.recording().findText("94"), nullptr);
    // Picture3 must be hidden again once printing has ended.
    EXPECT_TRUE(w->Picture3->isHidden());
}

TEST_F(FrmCampionati, PrintingTheStandingsFreezesTheMainWindowMeanwhile) {
    // A printer that notes, page by page, which window is frozen.
    struct Spia : print::RecordingBackend {
        QList<QWidget*>* bloccate;
        explicit Spia(QList<QWidget*>* b) : bloccate(b) {}
        // Notes the frozen window at the moment a page begins, then lets the recorder do its work,
        // so the printout runs to its end as usual.
        print::PrintError beginPage(print::Orientation o) override {
            bloccate->append(finestra_bloccata());
            return RecordingBackend::beginPage(o);
        }
    };
    // The main window must exist before printing, since it is the one to be frozen. TearDown
    // unloads only the championship window, so the test unloads this one itself.
    QWidget* principale = Registry::instance().get(finestre::MDIForm1::id);
    ASSERT_NE(principale, nullptr);
    frmcampionati* w = classifica_reale();
    ASSERT_EQ(w->modo(), frmcampionati::Modo::Classifica);
    QList<QWidget*> bloccate;
    // The previous factory is returned and put back right after the click. The lambda holds the
    // local list by reference, so it must not stay installed after the test.
    const auto fabbrica = print::setBackendFactory([&] { return std::make_unique<Spia>(&bloccate); });
    clicca(w->Command5);
    print::setBackendFactory(fabbrica);
    // One page was begun, so the list has one entry, the main window; afterwards nothing is frozen
    // and it is drawn again.
    EXPECT_EQ(bloccate, QList<QWidget*>{principale});
    EXPECT_EQ(finestra_bloccata(), nullptr);
    EXPECT_TRUE(principale->updatesEnabled());
    Registry::instance().unload(finestre::MDIForm1::id);
}

TEST_F(FrmCampionati, WithNoPrinterTheStandingsPrintToTheChosenPdf) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    frmcampionati* w = classifica_reale();
    ASSERT_EQ(w->modo(), frmcampionati::Modo::Classifica);
    print::RecordingScope senza_stampante;
    senza_stampante.recording().failWith = print::PrintError::NoPrinter;
    QString scelta;
    // The dialog's answer is read from scelta at the time of the call. While it is empty the
    // choice counts as cancelled; once it holds a path, the same function confirms that file.
    imposta_dialogo_file_pdf([&](QWidget*, const QString&, const QString&) { return scelta; });

    clicca(w->Command5);  // cancelled: nothing printed, nothing said
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf"}).isEmpty());

    scelta = dir.filePath("classifica.pdf");
    clicca(w->Command5);
    imposta_dialogo_file_pdf({});
    // The recorder stands for the missing printer, so no drawing may have reached it; the page is
    // in the PDF.
    EXPECT_TRUE(senza_stampante.recording().ops.empty());
    EXPECT_TRUE(w->Picture3->isHidden());
    QProcess testo;
    testo.start(pdftotext, {"-layout", scelta, "-"});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString out = QString::fromUtf8(testo.readAllStandardOutput());
    EXPECT_EQ(out.count('\f'), 1) << "one page";
    EXPECT_TRUE(out.contains("Classifica Ita - A - Stagione 2023/2024")) << out.toStdString();
    EXPECT_TRUE(QRegularExpression("Fc Internazionale M\\s+94\\s").match(out).hasMatch()) << out.toStdString();
}

TEST_F(FrmCampionati, TheProgramFolderListsTheSampleArchivesAtFirstStart) {
    const QDir campioni(QStringLiteral(VELMAR_PROGRAM_DIR) + "/archivi");
    const QStringList files = campioni.entryList({"ca*.mdb"}, QDir::Files);
    if (files.isEmpty()) GTEST_SKIP() << "the sample archives are not built";
    for (const auto& f : files) QFile::copy(campioni.filePath(f), QString::fromStdString((archivi / f.toStdString()).string()));
    vm::archivi::crea_liste();
    vm::archivi::ordina_liste();
    // One archive is expected for each results file, so the list must have as many rows as there
    // are CSV files, and the number follows the data.
    const int stagioni = QDir(QStringLiteral(VELMAR_SOURCE_DIR) + "/data/results").entryList({"*.csv"}).size();
    frmcampionati* w = apri();
    EXPECT_EQ(w->ListView1->topLevelItemCount(), stagioni);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(2), "2025/2026");
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(1), "Ita - A");
    EXPECT_FALSE(w->archivio_aperto().isEmpty());
}

namespace {

// Every caption of the window's shown labels and buttons whole: as wide as its box at most, and
// its letters as high as the box (a wrapped label as many lines as it has room for).
void didascalie_intere(frmcampionati* w, const char* modo) {
    SCOPED_TRACE(modo);
    QCoreApplication::processEvents();
    for (QLabel* l : w->findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show inside the window, so those belonging to
        // the other modes are skipped.
        if (!l->isVisibleTo(w) || l->text().isEmpty()) continue;
        const QString nome = l->objectName().toStdString().empty() ? l->text() : l->objectName();
        const QFontMetrics fm = l->fontMetrics();
        // A wrapped label is judged by the height its text needs at the present width. One on a
        // single line must fit both ways, and its text, placed by the label's alignment and moved
        // to the parent's coordinates, must also lie inside the parent.
        if (l->wordWrap()) {
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << nome.toStdString() << ": " << l->text().toStdString();
        } else {
            EXPECT_LE(fm.horizontalAdvance(l->text()), l->contentsRect().width()) << nome.toStdString() << ": " << l->text().toStdString();
            EXPECT_LE(fm.height(), l->contentsRect().height()) << nome.toStdString() << ": " << l->text().toStdString();
            // Nor cut by the panel that holds it.
            const QRect testo = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                                    QSize(fm.horizontalAdvance(l->text()), fm.height()), l->contentsRect());
            EXPECT_TRUE(l->parentWidget()->rect().contains(testo.translated(l->pos())))
                << nome.toStdString() << ": " << l->text().toStdString();
        }
    }

    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(w)) continue;
        // The ampersand marks the shortcut key and is not drawn, so it is left out of the width.
        // Eight pixels are added for the button's edges.
        const QString t = QString(b->text()).remove('&');
        EXPECT_LE(b->fontMetrics().horizontalAdvance(t) + 8, b->width()) << b->objectName().toStdString() << ": " << t.toStdString();
        EXPECT_LE(b->fontMetrics().height(), b->height()) << b->objectName().toStdString();
    }
}

// Each series and season of the window's season list in view whole in its column, the columns
// side by side in the list.
void stagioni_intere(frmcampionati* w, QTreeWidget* v) {
    QCoreApplication::processEvents();
    ASSERT_TRUE(v->isVisibleTo(w));
    ASSERT_GT(v->topLevelItemCount(), 0);
    // Columns 1 and 2 are the series and the season. Each entry is compared by the width the view
    // itself asks for, and the two columns together must fit the viewport, or the list would
    // scroll sideways.
    for (int r = 0; r < v->topLevelItemCount(); ++r)
        for (int c : {1, 2})
            EXPECT_LE(v->sizeHintForIndex(v->model()->index(r, c)).width(), v->columnWidth(c))
                << v->objectName().toStdString() << ": " << v->topLevelItem(r)->text(c).toStdString();
    EXPECT_LE(v->columnWidth(1) + v->columnWidth(2), v->viewport()->width()) << v->objectName().toStdString();
}

} // namespace

// The shipped seasons, more than their lists show at once: every series label whole beside the
// scroll bar, in the list and in the create panel, in both languages.
TEST_F(FrmCampionati, TheSeasonListsShowEverySeriesWhole) {
    const QDir campioni(QStringLiteral(VELMAR_PROGRAM_DIR) + "/archivi");
    const QStringList files = campioni.entryList({"ca*.mdb"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const auto& f : files) QFile::copy(campioni.filePath(f), QString::fromStdString((archivi / f.toStdString()).string()));
    vm::archivi::crea_liste();
    vm::archivi::ordina_liste();
    // Put in the test's program folder for the English pass. When the language changes, the
    // translations already looked up are cleared before a new window is opened, or its captions
    // could keep the old language.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/lang.mdb"), dir.filePath("lang.mdb")));
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        frmcampionati* w = apri();
        stagioni_intere(w, w->ListView1);
        EXPECT_TRUE(w->ListView1->verticalScrollBar()->isVisible());
        w->modo_crea();
        stagioni_intere(w, w->ListView2);
    }
}

TEST_F(FrmCampionati, EveryCaptionFitsInBothLanguagesInEveryMode) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/lang.mdb"), dir.filePath("lang.mdb")));
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        // The second pass creates the same season again, which would be refused as a duplicate.
        // The window is unloaded, the archive removed and the lists rebuilt without it.
        Registry::instance().unload(vm::ui::shell::finestre::frmcampionati::id);
        QFile::remove(QString::fromStdString((archivi / "ca0001.mdb").string()));
        vm::archivi::crea_liste();
        frmcampionati* w = crea_stagione("Italy A", "2024/2025");
        // Enough match days for two-figure numbers in the match-day list.
        w->modo_crea();
        ASSERT_EQ(w->modo(), frmcampionati::Modo::Crea);
        didascalie_intere(w, "create");
        Registry::instance().unload(vm::ui::shell::finestre::frmcampionati::id);
        w = apri();
        ASSERT_EQ(w->List1->count(), 6);
        didascalie_intere(w, "list");
        // The longest match-day entry (two figures) fits the list without sideways scrolling.
        const QString lunga = QStringLiteral("   ") + vm::lingua::traduci("Giornata") + " 50";
        // The season has only six match days, so the widest entry is built here with a two-figure
        // number and measured with the list's font, leaving eight pixels to spare.
        EXPECT_LE(w->List1->fontMetrics().horizontalAdvance(lunga) + 8, w->List1->viewport()->width()) << lunga.toStdString();
        clicca(w->Command1);
        ASSERT_EQ(w->modo(), frmcampionati::Modo::Classifica);
        didascalie_intere(w, "standings");
        w->grab().save(dir.filePath(QStringLiteral("classifica_%1.png").arg(lingua)));
    }
}

TEST_F(FrmCampionati, InTheWorkspaceItHasNoBorderNorControlsAndCarriesTheProgramIcon) {
    crea_stagione("Italy A", "2024/2025");
    Registry::instance().unload(vm::ui::shell::finestre::frmcampionati::id);
    QWidget* principale = Registry::instance().get(vm::ui::shell::finestre::MDIForm1::id);
    ASSERT_NE(principale, nullptr);
    QWidget* w = vm::ui::shell::mostra_figlia(vm::ui::shell::finestre::frmcampionati::id);
    ASSERT_NE(w, nullptr);
    QMdiSubWindow* cornice = vm::ui::shell::cornice(w);
    ASSERT_NE(cornice, nullptr);
    EXPECT_TRUE(cornice->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(cornice->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal cache keys mean the same icon, not just one that looks alike.
    EXPECT_EQ(w->windowIcon().cacheKey(), vm::ui::icona_programma().cacheKey());
    EXPECT_FALSE(vm::ui::icona_programma().pixmap(16).isNull());
    Registry::instance().unload(vm::ui::shell::finestre::frmcampionati::id);
    Registry::instance().unload(vm::ui::shell::finestre::MDIForm1::id);
}

TEST_F(FrmCampionati, AfterCancelTheUnsavedFrameKeepsBlinkingUntilSavedOrDropped) {
    crea_stagione("Italy B", "2023/2024");
    QWidget* principale = Registry::instance().get(vm::ui::shell::finestre::MDIForm1::id);
    ASSERT_NE(principale, nullptr);
    frmcampionati* w = apri();
    scrivi(w->txtsquadre[1], "Alfa");
    // Waits for two changes of colour, up to three seconds each. A single change could be the
    // frame going back to rest for good; the second shows that it is still blinking.
    const auto lampeggia = [w] {
        const QColor colore = w->colore_salva();
        if (!QTest::qWaitFor([&] { return w->colore_salva() != colore; }, 3000)) return false;
        const QColor poi = w->colore_salva();
        return QTest::qWaitFor([&] { return w->colore_salva() != poi; }, 3000);
    };
    ASSERT_TRUE(lampeggia());
    // Every way out of the match day asks; Annulla leaves it unsaved and blinking, and the main
    // window is drawn while the question is open.
    const std::pair<const char*, std::function<void()>> uscite[] = {
        {"another match day", [&] { scegli_giornata(w, 2); }},
        {"standings", [&] { clicca(w->Command1); }},
        {"Esci", [&] { clicca(w->Command4); }},
        {"close", [&] { w->close(); }},
    };
    for (const auto& [nome, uscita] : uscite) {
        SCOPED_TRACE(nome);
        RisposteAutomatiche annulla;
        QList<QWidget*> bloccate;
        // Notes which window is frozen at the moment the question is asked. The list must end up
        // with a single null entry: one question, and nothing frozen while it was open.
        annulla.risponditore = [&](const Messaggio&) {
            bloccate << finestra_bloccata();
            return QMessageBox::Cancel;
        };
        uscita();
        ASSERT_EQ(annulla.ricevuti.size(), 1);
        EXPECT_EQ(bloccate, QList<QWidget*>{nullptr});
        EXPECT_TRUE(principale->updatesEnabled());
        // Whatever way out was tried, the window is still in list mode on the first match day with
        // its edit, which also makes it ready for the next pass.
        EXPECT_EQ(w->modo(), frmcampionati::Modo::Lista);
        EXPECT_EQ(w->List1->currentRow(), 0);
        EXPECT_TRUE(w->giornata_modificata());
        EXPECT_TRUE(lampeggia());
    }
    ASSERT_TRUE(w->Command2_Click());
    // Saving stops the timer and must also set the resting colour, or the frame could stay in the
    // unsaved one it had at that moment.
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->colore_salva(), FlexGrid::bgr(0xFF8080));
    Registry::instance().unload(vm::ui::shell::finestre::MDIForm1::id);
}

TEST_F(FrmCampionati, CountsComeFromTheOpenSeasonNotFromTheListFilesOrTheListsText) {
    frmcampionati* w = crea_stagione("Italy A", "2024/2025", "8");
    Registry::instance().unload(vm::ui::shell::finestre::frmcampionati::id);
    // A list file left behind by an older archive: other counts for the same season.
    QFile f(QString::fromStdString((archivi / vm::campionato::nome_list_day).string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Claims 20 teams and 3 match days for a season made with 8 and 6. If these counts were used,
    // box 9 would be shown and the list would have three entries.
    f.write("\"ca0001.mdb\",\"A\",\"2024/2025\",\"20\",3\r\n");
    f.close();
    w = apri();
    EXPECT_EQ(w->sessione().squadre(), 8);
    EXPECT_EQ(w->sessione().giornate(), 6);
    EXPECT_EQ(w->List1->count(), 6);
    EXPECT_FALSE(w->txtsquadre[8]->isHidden());
    EXPECT_TRUE(w->txtsquadre[9]->isHidden());
    // Changed after the season is open: saving and the standings must go on with eight teams and
    // not thirty.
    w->ListView1->topLevelItem(0)->setText(0, "30");  // the hidden column's text is not read back
    const QStringList squadre{"a", "b", "c", "d", "e", "f", "g", "h"};
    for (int i = 1; i <= 8; ++i) scrivi(w->txtsquadre[i], squadre[i - 1]);
    scrivi(w->txtgolcasa1[19], "2");
    scrivi(w->txtgolfuori1[19], "0");
    ASSERT_TRUE(w->Command2_Click());
    clicca(w->Command1);
    ASSERT_EQ(w->modo(), frmcampionati::Modo::Classifica);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 8);
    EXPECT_EQ(w->classifica().size(), 8);
    // G won the only match with a score, 2-0, entered in the last pair of boxes. It can lead only
    // if all eight teams were saved and read.
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(0, 0), "G");
}

TEST_F(FrmCampionati, ThePrintoutTakesTheEnginesRowsNotTheGridsText) {
    frmcampionati* w = classifica_reale();
    ASSERT_EQ(w->modo(), frmcampionati::Modo::Classifica);
    // The grid is given values that the standings do not have. The printout must show neither of
    // them, and still have the 94 points that the first one covered.
    w->MSFlexGrid1->setTextMatrix(0, 1, "12345");
    w->MSFlexGrid1->setTextMatrix(1, 0, "Nobody");
    print::RecordingScope registrazione;
    clicca(w->Command5);
    EXPECT_EQ(registrazione.recording().findText("12345"), nullptr);
    EXPECT_EQ(registrazione.recording().findText("Nobody"), nullptr);
    EXPECT_NE(registrazione.recording().findText("94"), nullptr);
}

// A long team name is drawn whole in a smaller face once loaded, its tip the whole name; one too
// long even for the narrow face shows its start, its end cut; a short one keeps the box's font.
TEST_F(FrmCampionati, ALongTeamNameShowsWholeOrItsStartOnceLoaded) {
    frmcampionati* w = crea_stagione("English Premier League", "2023/2024");
    const QString lunga = "Wolverhampton Wanderers Fc";
    const QString lunghissima = "Wolverhampton Wanderers Football Club Limited";
    scrivi(w->txtsquadre[1], lunga);
    scrivi(w->txtsquadre[2], "Fulham");
    scrivi(w->txtsquadre[3], lunghissima);
    scrivi(w->txtsquadre[4], "Everton");
    ASSERT_TRUE(w->Command2_Click());
    // Going to another match day and back loads the names from the archive, so the fonts and tips
    // checked below were set on loading and not while typing.
    scegli_giornata(w, 1);
    scegli_giornata(w, 0);
    QLineEdit* t = w->txtsquadre[1];
    ASSERT_EQ(t->text(), lunga);
    EXPECT_LT(t->fontMetrics().horizontalAdvance(lunga), t->width() - 4);
    EXPECT_NE(t->font(), w->txtsquadre[2]->font());
    EXPECT_EQ(t->toolTip(), lunga);
    QLineEdit* u = w->txtsquadre[3];
    ASSERT_EQ(u->text(), lunghissima);
    ASSERT_GT(u->fontMetrics().horizontalAdvance(lunghissima), u->width());
    // With the cursor at 0 the box shows the beginning of the text; at the end it would scroll and
    // hide the first letters.
    EXPECT_EQ(u->cursorPosition(), 0);  // the start shows, the end is cut
    EXPECT_EQ(u->toolTip(), lunghissima);
    EXPECT_EQ(w->txtsquadre[2]->toolTip(), QString());
}
