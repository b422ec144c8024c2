// Importing a file of results as a user does it: Archivi > Importa Risultati..., the file added,
// its preview read, "Importa", then the new season in the chooser; a differing result taken from
// the file on a second import.
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/sessione.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/nomi.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "strada.h"
#include "support/lega_due_nomi.h"
#include "ui/archives/importazione/frmimporta.h"
#include "ui/common/grprogress.h"
#include "ui/shared/Form_scelta_camp.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QHeaderView>
#include <QTableWidget>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>

namespace finestre = vm::ui::shell::finestre;
namespace fs = std::filesystem;
using vm::ui::archivi::frmimporta;

namespace {

// Six teams; match day 2 not played yet.
const char* stagione =
    "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
    "2024-08-17,1,AC Milan,Hellas Verona FC,1,0,2,1\n"
    "2024-08-17,1,Como 1907,SSC Napoli,,,0,0\n"
    "2024-08-18,1,Empoli FC,Genoa CFC,0,1,1,3\n"
    "2024-08-24,2,Hellas Verona FC,Como 1907,,,,\n"
    "2024-08-24,2,SSC Napoli,Empoli FC,,,,\n"
    "2024-08-25,2,Genoa CFC,AC Milan,,,,\n";

class StradaImporta : public Strada {
protected:
    void TearDown() override {
        frmimporta::imposta_dialogo_file({});
        for (vm::ui::IdFinestra id : {finestre::frmimporta::id, finestre::Form_scelta_camp::id, finestre::frmvelmora::id})
            vm::ui::Registry::instance().unload(id);
        Strada::TearDown();
    }
    QString scrivi_file(const char* nome, const char* testo) {
        const QString f = file(QString::fromLatin1(nome));
        std::ofstream(f.toStdString(), std::ios::binary) << testo;
        return f;
    }
    // The key Alt goes with for a caption's access key.
    static Qt::Key tasto(const QString& didascalia) {
        const qsizetype i = didascalia.indexOf(u'&');
        return i >= 0 && i + 1 < didascalia.size() ? Qt::Key(didascalia[i + 1].toUpper().unicode()) : Qt::Key_unknown;
    }
    frmimporta* apri(vm::ui::shell::MDIForm1* m) {
        if (!voce_menu(m, "mnuarchivi", "mnuimporta")) return nullptr;
        return finestra_visibile<frmimporta>(finestre::frmimporta::id);
    }
    // The window, in the program with the shipped seasons (the archives of `modelli`) and the
    // club-name table, with the file `nome` (of `testo`) added; null when any step fails.
    frmimporta* apri_con_la_tabella(const char* nome, const char* testo, const QStringList& modelli = {QStringLiteral("ca*.mdb")}) {
        vm::ui::shell::MDIForm1* m = entra(modelli);
        if (!m || !QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/") + vm::archivi::nome_file_tabella_club,
                               dir.filePath(vm::archivi::nome_file_tabella_club)))
            return nullptr;
        const QString f = scrivi_file(nome, testo);
        frmimporta::imposta_dialogo_file([f](QWidget*, const QString&) { return QStringList{f}; });
        frmimporta* w = apri(m);
        if (!w || !utente::clicca(w->cmdaggiungi) || w->grdfile->rowCount() != 1) return nullptr;
        return w;
    }
    // Every heading of the list whole in its view without scrolling, but the column `elastica`'s.
    static void colonne_in_vista(QTableWidget* t, int elastica) {
        QCoreApplication::processEvents();
        SCOPED_TRACE(t->objectName().toStdString());
        EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0);
        for (int c = 0; c < t->columnCount(); ++c) {
            if (c == elastica) continue;
            EXPECT_GE(t->columnWidth(c), t->horizontalHeader()->sectionSizeHint(c)) << c;
        }
        int fine = 0;
        for (int c = 0; c < t->columnCount(); ++c) fine += t->columnWidth(c);
        EXPECT_LE(fine, t->viewport()->width());
    }
};

} // namespace

TEST_P(StradaImporta, ASeasonFromAFileReachesTheChooser) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    const QString csv = scrivi_file("A_2024-2025.csv", stagione);
    frmimporta::imposta_dialogo_file([csv](QWidget*, const QString&) { return QStringList{csv}; });

    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), t("Importa Risultati"));
    EXPECT_FALSE(w->cmdimporta->isEnabled());  // nothing to import yet
    // The working menus are held while the window is open.
    EXPECT_FALSE(m->voce("mnuarchivi")->isEnabled());

    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 1)->text(), "A");
    EXPECT_EQ(w->grdfile->item(0, 2)->text(), "2024/2025");
    EXPECT_EQ(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Nuovo"));
    EXPECT_EQ(w->grdfile->item(0, 5)->text(), "6");  // matches
    EXPECT_EQ(w->grdfile->item(0, 7)->text(), "6");  // teams not known yet
    EXPECT_EQ(w->grdnomi->rowCount(), 6);
    EXPECT_EQ(w->cmbserie->currentData().toString(), "A");
    EXPECT_TRUE(w->cmdimporta->isEnabled());
    // Nothing is written before "Importa".
    EXPECT_FALSE(fs::exists(fs::path(dir.filePath("archivi/ca0001.mdb").toStdString())));
    schermata(w, "importa_anteprima");
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_%2.png").arg(cartella, GetParam()));

    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
        EXPECT_EQ(ok.testo, vm::lingua::traduci("Importazione completata"));
    }
    EXPECT_EQ(w->grdfile->rowCount(), 0);
    EXPECT_TRUE(w->lblmessaggio->text().contains("ca0001.mdb"));
    {
        vm::campionato::Sessione s;
        s.apri(dir.filePath("archivi").toStdString(), "ca0001.mdb");
        EXPECT_EQ(s.giornate(), 2);
        EXPECT_EQ(s.giornata(1)->squadre[1], "Ac Milan");
        EXPECT_EQ(s.giornata(1)->golfuori[18], "3");
    }
    ASSERT_TRUE(utente::clicca(w->cmdchiudi));
    ASSERT_TRUE(utente::attendi([&] { return m->voce("mnuarchivi")->isEnabled(); }, "menus back"));

    // The chooser lists the new season and proposes its next match day.
    ASSERT_TRUE(voce_menu(m, "mnu_velmora", "mnusccalcio"));
    auto* scelta = finestra_visibile<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_NE(scelta, nullptr);
    int riga = -1;
    for (int i = 0; i < 45; ++i)
        if (scelta->serie_riga(i).contains("Ita - A")) riga = i;
    ASSERT_GE(riga, 0);
    EXPECT_EQ(scelta->cmbgior_camp[riga]->currentText(), "2");
}

TEST_P(StradaImporta, ADifferingResultIsTakenFromTheFileOnlyWhenTicked) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    // The season typed with one result otherwise than the file, through the command line's import.
    QString tipo = QString::fromLatin1(stagione);
    tipo.replace("2024-08-18,1,Empoli FC,Genoa CFC,0,1,1,3", "2024-08-18,1,Empoli FC,Genoa CFC,0,0,1,1");
    const QString mio = scrivi_file("A_2024-2025.csv", tipo.toLatin1().constData());
    QString uscita;
    QTextStream out(&uscita);
    ASSERT_EQ(vm::archivi::importa_da_riga_comando(dir.path().toStdString(), {"--importa", mio}, out, out), 1)
        << "the running program holds the folder";
    // Run with the program's own folder lock released is the engine's own test; here the window's.
    const QString csv = scrivi_file("it.1.json", R"({"name": "Serie A 2024/25", "matches": [
 {"round": "Matchday 1", "date": "2024-08-18", "team1": "Empoli FC", "team2": "Genoa CFC", "score": {"ht": [0, 1], "ft": [1, 3]}}
]})");
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{mio, csv}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 2);
    // Both files go to one new season: the first is imported alone, then the second compared.
    w->grdfile->setCurrentCell(1, 0);
    ASSERT_TRUE(utente::clicca(w->cmdtogli));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
    }
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{csv}; });
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 3)->text(), "ca0001.mdb");
    EXPECT_EQ(w->grdfile->item(0, 8)->text(), "1");
    ASSERT_EQ(w->grddifferenze->rowCount(), 1);
    EXPECT_EQ(w->grddifferenze->item(0, 2)->text(), "1-1 (0-0)");
    EXPECT_EQ(w->grddifferenze->item(0, 3)->text(), "1-3 (0-1)");
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_differenze_%2.png").arg(cartella, GetParam()));

    // Ticked where the screen shows the box: the file's result will be written.
    const QRect r = w->grddifferenze->visualItemRect(w->grddifferenze->item(0, 0));
    ASSERT_TRUE(utente::clicca_in(w->grddifferenze->viewport(), QPoint(r.left() + 10, r.center().y())));
    ASSERT_EQ(w->grddifferenze->item(0, 0)->checkState(), Qt::Checked);
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
    }
    vm::campionato::Sessione s;
    s.apri(dir.filePath("archivi").toStdString(), "ca0001.mdb");
    EXPECT_EQ(s.giornata(1)->golfuori[18], "3");
    EXPECT_EQ(s.giornata(1)->golfuori[3], "1");
}

// Long names keep every column of the three lists in view: the match, and the name in the file,
// give way (whole in their tips).
TEST_P(StradaImporta, LongNamesLeaveEveryColumnInView) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    QString lunghi = QString::fromLatin1(stagione);
    lunghi.replace("Empoli FC", "Empoli Football Club Societa Sportiva").replace("Genoa CFC", "Genoa Cricket And Football Club");
    const QString mio = scrivi_file("A_2024-2025.csv", lunghi.toLatin1().constData());
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{mio}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    // A new season: its teams are not known yet.
    ASSERT_EQ(w->grdnomi->rowCount(), 6);
    QCoreApplication::processEvents();
    EXPECT_LE(w->grdnomi->columnWidth(0), w->grdnomi->viewport()->width() / 2);
    EXPECT_GE(w->grdnomi->columnWidth(1), w->grdnomi->horizontalHeader()->sectionSizeHint(1));
    EXPECT_EQ(w->grdnomi->horizontalScrollBar()->maximum(), 0);
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
    }
    const QString csv = scrivi_file("it.1.json", R"({"name": "Serie A 2024/25", "matches": [
 {"round": "Matchday 1", "date": "2024-08-18", "team1": "Empoli Football Club Societa Sportiva", "team2": "Genoa Cricket And Football Club", "score": {"ht": [0, 0], "ft": [0, 0]}}
]})");
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{csv}; });
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grddifferenze->rowCount(), 1);
    colonne_in_vista(w->grdfile, 0);
    colonne_in_vista(w->grddifferenze, 1);
    EXPECT_EQ(w->grddifferenze->item(0, 1)->toolTip(), w->grddifferenze->item(0, 1)->text());
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_nomi_lunghi_%2.png").arg(cartella, GetParam()));
}

TEST_P(StradaImporta, TheSecondFileOfASeasonIsComparedWithWhatTheFirstWrites) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    const QString uno = scrivi_file("A_2024-2025.csv", stagione);
    // A later file of the season: one result otherwise than the first file, one match played since.
    const QString due = scrivi_file("it.1.json", R"({"name": "Serie A 2024/25", "matches": [
 {"round": "Matchday 1", "date": "2024-08-18", "team1": "Empoli FC", "team2": "Genoa CFC", "score": {"ht": [0, 1], "ft": [2, 2]}},
 {"round": "Matchday 2", "date": "2024-08-25", "team1": "Genoa CFC", "team2": "AC Milan", "score": {"ft": [0, 2]}}
]})");
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{uno, due}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 2);
    EXPECT_EQ(w->grdfile->item(0, 7)->text(), "6");  // the first file's teams are new
    EXPECT_EQ(w->grdfile->item(1, 5)->text(), "0");  // the second's matches are the first's
    EXPECT_EQ(w->grdfile->item(1, 6)->text(), "1");
    EXPECT_EQ(w->grdfile->item(1, 7)->text(), "0");
    EXPECT_EQ(w->grdfile->item(1, 8)->text(), "1");
    ASSERT_EQ(w->grddifferenze->rowCount(), 1);  // the second file is the one chosen
    EXPECT_EQ(w->grddifferenze->item(0, 2)->text(), "1-3 (0-1)");
    EXPECT_EQ(w->grddifferenze->item(0, 3)->text(), "2-2 (0-1)");
    EXPECT_TRUE(w->cmdimporta->isEnabled());
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
        EXPECT_EQ(ok.testo, vm::lingua::traduci("Importazione completata"));
    }
    EXPECT_EQ(w->grdfile->rowCount(), 0);
    EXPECT_EQ(w->lblmessaggio->text(), "A_2024-2025.csv -> ca0001.mdb\nit.1.json -> ca0001.mdb");
    vm::campionato::Sessione s;
    s.apri(dir.filePath("archivi").toStdString(), "ca0001.mdb");
    EXPECT_EQ(s.giornata(1)->golcasa[18] + '-' + s.giornata(1)->golfuori[18], "1-3");  // kept as the first file wrote it
    EXPECT_EQ(s.giornata(2)->golcasa[18] + '-' + s.giornata(2)->golfuori[18], "0-2");
}

TEST_P(StradaImporta, AFileWhoseWriteFailsKeepsItsMappingsOutAndIsComparedAgain) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    const fs::path archivi = fs::path(dir.filePath("archivi").toStdString());
    // Serie B 2024/25 already in the archives (ca0001.mdb), whose match days then refuse every
    // write, as a full disk would.
    {
        const vm::archivi::FileDaImportare b{vm::archivi::leggi_risultati(QStringLiteral("B_2024-2025.csv"), QByteArray(stagione)), {}};
        ASSERT_TRUE(vm::archivi::importa_risultati(archivi, {b}, {}).ok());
        auto db = vm::db::Database::open(archivi / "ca0001.mdb");
        db.exec("CREATE TRIGGER pieno BEFORE UPDATE ON \"calendario\" BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    }
    // Two files: a new season, written; then Serie B's match day 2 with its two clubs spelled
    // otherwise (one team too many until the user maps them), whose write fails.
    QDir(dir.path()).mkpath("b");
    const QString primo = scrivi_file("A_2024-2025.csv", stagione);
    const QString secondo = scrivi_file("b/B_2024-2025.csv",
                                        "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                                        "2024-08-25,2,Grifone,Diavolo,0,1,0,2\n");
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{primo, secondo}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 2);
    EXPECT_EQ(w->grdfile->item(1, 3)->text(), vm::lingua::traduci("Errore"));
    EXPECT_FALSE(w->cmdimporta->isEnabled());

    // The second file's new names mapped to the known ones, where the screen shows their boxes.
    const QRect riga = w->grdfile->visualItemRect(w->grdfile->item(1, 0));
    ASSERT_TRUE(utente::clicca_in(w->grdfile->viewport(), riga.center()));
    ASSERT_EQ(w->grdfile->currentRow(), 1);
    for (const auto& [nel_file, noto] : {std::pair{"Grifone", "Genoa Cfc"}, std::pair{"Diavolo", "Ac Milan"}}) {
        int r = -1;
        for (int i = 0; i < w->grdnomi->rowCount(); ++i)
            if (w->grdnomi->item(i, 0)->text() == nel_file) r = i;
        ASSERT_GE(r, 0) << nel_file << ": " << w->lblmessaggio->text().toStdString();
        auto* scelta = qobject_cast<QComboBox*>(w->grdnomi->cellWidget(r, 1));
        ASSERT_NE(scelta, nullptr);
        ASSERT_TRUE(utente::scegli_voce(scelta, noto));
    }
    ASSERT_TRUE(w->cmdimporta->isEnabled());
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
        EXPECT_TRUE(ok.testo.contains(vm::lingua::traduci("Importazione non completata"))) << ok.testo.toStdString();
    }
    // The first went in; the second stays, compared again with the archives as they are now.
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 0)->text(), "B_2024-2025.csv");
    EXPECT_NE(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Errore"));
    EXPECT_TRUE(w->lblmessaggio->text().contains("A_2024-2025.csv -> ca0002.mdb")) << w->lblmessaggio->text().toStdString();
    EXPECT_TRUE(fs::exists(archivi / "ca0002.mdb"));
    vm::campionato::Sessione s;
    s.apri(archivi, "ca0001.mdb");
    EXPECT_EQ(s.giornata(2)->golcasa[18], "");  // the failed write left Serie B as it was
    // The mapping of the file that did not go in is not remembered.
    QFile ricordati(dir.filePath(vm::archivi::nome_file_nomi_importati));
    const QString testo = ricordati.open(QIODevice::ReadOnly) ? QString::fromUtf8(ricordati.readAll()) : QString();
    EXPECT_FALSE(testo.contains("Grifone") || testo.contains("Diavolo")) << testo.toStdString();
}

// The window from the keyboard: it opens with the focus on its first step, its buttons and boxes
// answer their access keys, a season typed into its box replaces the one shown however the box
// was entered, and Esc closes it.
TEST_P(StradaImporta, TheWindowWorksFromTheKeyboard) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    const QString csv = scrivi_file("A_2024-2025.csv", stagione);
    frmimporta::imposta_dialogo_file([csv](QWidget*, const QString&) { return QStringList{csv}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::attendi([&] { return QApplication::focusWidget() == w->cmdaggiungi; }, "the focus on the first button"));

    // A button's access key presses it as a click would, a moment later.
    ASSERT_TRUE(utente::premi(tasto(w->cmdaggiungi->text()), Qt::AltModifier));
    ASSERT_TRUE(utente::attendi([&] { return w->grdfile->rowCount() == 1; }, "the file added"));
    ASSERT_EQ(w->grdfile->item(0, 2)->text(), "2024/2025");
    // Entered by a click, then by its access key: each time the typed season stands alone.
    const struct {
        std::function<bool()> entra;
        const char* stagione;
    } modi[] = {
        {[&] { return utente::clicca(w->cmbstagione); }, "2023/2024"},
        {[&] { return utente::premi(tasto(w->Label3->text()), Qt::AltModifier); }, "2022/2023"},
    };
    for (const auto& modo : modi) {
        SCOPED_TRACE(modo.stagione);
        ASSERT_TRUE(modo.entra());
        ASSERT_TRUE(w->cmbstagione->hasFocus());
        ASSERT_TRUE(utente::scrivi(QString::fromLatin1(modo.stagione)));
        ASSERT_TRUE(utente::premi(Qt::Key_Tab));
        EXPECT_EQ(w->grdfile->item(0, 2)->text(), modo.stagione);
    }

    ASSERT_TRUE(utente::premi(tasto(w->cmdtogli->text()), Qt::AltModifier));
    ASSERT_TRUE(utente::attendi([&] { return w->grdfile->rowCount() == 0; }, "the file removed"));
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    ASSERT_TRUE(utente::attendi([&] { return m->voce("mnuarchivi")->isEnabled(); }, "menus back"));
    EXPECT_EQ(finestra<frmimporta>(finestre::frmimporta::id), nullptr);
}

// The message area shows six lines and more at the window's size, clear of the other controls,
// and a longer message scrolls to its last line: a run of nine seasons names each one written.
TEST_P(StradaImporta, TheMessageAreaShowsSixLinesAndScrollsToTheRest) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    QStringList file;
    for (int anno = 2005; anno < 2014; ++anno) {
        QString testo = QString::fromLatin1(stagione).replace(QStringLiteral("2024-08-"), QStringLiteral("%1-08-").arg(anno));
        file << scrivi_file(QStringLiteral("A_%1-%2.csv").arg(anno).arg(anno + 1).toLatin1().constData(), testo.toLatin1().constData());
    }
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return file; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 9);
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
        EXPECT_EQ(ok.testo, vm::lingua::traduci("Importazione completata"));
    }
    ASSERT_EQ(w->lblmessaggio->text().count(u'\n'), 8) << w->lblmessaggio->text().toStdString();
    QApplication::processEvents();

    QWidget* vista = w->scrmessaggio->viewport();
    EXPECT_GE(vista->height(), 6 * w->lblmessaggio->fontMetrics().lineSpacing());
    for (QWidget* c : std::initializer_list<QWidget*>{w->grdnomi, w->grddifferenze, w->cmdimporta, w->cmdchiudi, w->GRProgress1, w->Label4, w->Label5})
        EXPECT_FALSE(w->scrmessaggio->geometry().intersects(c->geometry())) << c->objectName().toStdString();
    EXPECT_TRUE(w->rect().contains(w->scrmessaggio->geometry()));
    // The first line in view; the wheel over the area brings the last one in.
    const QPoint in_alto = w->lblmessaggio->mapTo(vista, QPoint(0, 0));
    EXPECT_EQ(in_alto.y(), 0);
    ASSERT_TRUE(utente::rotella_in_coda(vista, vista->rect().center(), 5));
    QApplication::processEvents();
    const int fondo = w->lblmessaggio->mapTo(vista, QPoint(0, w->lblmessaggio->height())).y();
    EXPECT_EQ(fondo, vista->height());
    EXPECT_GT(w->lblmessaggio->height(), vista->height());
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_messaggio_%2.png").arg(cartella, GetParam()));
}

// A file's notes show the first twenty in the preview, then one line that says how many more, in
// the interface language: a file that plays Milan thirty times more in match day 1.
TEST_P(StradaImporta, APreviewShowsTheFirstNotesThenHowManyMore) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    std::string testo = stagione;
    for (int i = 0; i < 30; ++i) testo += "2024-08-17,1,AC Milan,Como 1907,0,0,1,0\n";
    const QString csv = scrivi_file("A_2024-2025.csv", testo.c_str());
    frmimporta::imposta_dialogo_file([csv](QWidget*, const QString&) { return QStringList{csv}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    const QStringList righe = w->lblmessaggio->text().split(u'\n');
    ASSERT_GE(righe.size(), 21) << w->lblmessaggio->text().toStdString();
    // The lines of the file left out, 8 to 27 (the season takes lines 2 to 7), then the count.
    for (int i = 0; i < 20; ++i) {
        const QString inizio = t("riga %1: %2 - %3 non fa parte delle giornate").arg(8 + i);
        EXPECT_TRUE(righe[righe.size() - 21 + i].startsWith(inizio.left(inizio.indexOf(u'%')))) << righe[righe.size() - 21 + i].toStdString();
    }
    EXPECT_EQ(righe.last(), t("... e altri %1 avvisi").arg(10)) << w->lblmessaggio->text().toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_avvisi_%2.png").arg(cartella, GetParam()));
}

// Two files of one name from different folders are told apart in the list by their folders, a
// file that cannot be read is named by where it is, and every series shows whole in its box.
TEST_P(StradaImporta, FilesOfOneNameShowWhereEachIs) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    for (const char* cartella : {"2024-25", "2023-24", "altro"}) QDir(dir.path()).mkdir(QString::fromLatin1(cartella));
    const QString nuova = scrivi_file("2024-25/it.1.json", R"({"name": "Serie A 2024/25", "matches": [
 {"round": "Matchday 1", "date": "2024-08-18", "team1": "Empoli FC", "team2": "Genoa CFC", "score": {"ht": [0, 1], "ft": [1, 3]}}]})");
    const QString vecchia = scrivi_file("2023-24/it.1.json", R"({"name": "Serie A 2023/24", "matches": [
 {"round": "Matchday 1", "date": "2023-08-19", "team1": "Empoli FC", "team2": "Genoa CFC", "score": {"ht": [0, 0], "ft": [0, 0]}}]})");
    const QString rotta = scrivi_file("altro/it.1.json", "{\"name\": ");
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{nuova, vecchia, rotta}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
        ASSERT_TRUE(ok.arrivata());
        EXPECT_TRUE(ok.testo.contains(QDir::toNativeSeparators(rotta))) << ok.testo.toStdString();
    }
    ASSERT_EQ(w->grdfile->rowCount(), 2);
    EXPECT_EQ(w->grdfile->item(0, 0)->text(), "2024-25/it.1.json");
    EXPECT_EQ(w->grdfile->item(1, 0)->text(), "2023-24/it.1.json");
    EXPECT_EQ(w->grdfile->item(1, 0)->toolTip(), QDir::toNativeSeparators(vecchia));

    ASSERT_GT(w->cmbserie->count(), 40);
    QStyleOptionComboBox o;
    o.initFrom(w->cmbserie);
    const QRect campo = w->cmbserie->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, w->cmbserie);
    for (int i = 0; i < w->cmbserie->count(); ++i)
        EXPECT_LE(w->cmbserie->fontMetrics().horizontalAdvance(w->cmbserie->itemText(i)) + 2, campo.width())
            << w->cmbserie->itemText(i).toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_stesso_nome_%2.png").arg(cartella, GetParam()));
}

// A refused file is told in the interface language, its line and its reason too: a bad score, a
// character the archives cannot store, a name past the limit.
TEST_P(StradaImporta, ARefusedFileIsToldInTheInterfaceLanguage) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    const std::string intestazione = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
    const std::string lungo(150, 'A');
    const struct {
        std::string riga;
        const char *italiano, *inglese;
    } casi[] = {
        {"2024-08-17,1,AC Milan,Hellas Verona FC,1,0,x,1", "riga 2: punteggio non valido", "line 2: invalid score"},
        {"2024-08-17,1,AC Milan,拜仁,1,0,2,1", "riga 2: 拜仁: i caratteri 拜 (U+62DC), 仁 (U+4EC1) non possono essere scritti negli archivi",
         "line 2: 拜仁: the characters 拜 (U+62DC), 仁 (U+4EC1) cannot be stored in the archives"},
        {"2024-08-17,1,AC Milan," + lungo + ",1,0,2,1", "riga 2: nome di 150 caratteri, più dei 100 che un nome può avere: AAAA",
         "line 2: a name of 150 characters, more than the 100 a name may have: AAAA"},
    };
    const bool inglese = std::string(GetParam()) == "inglese";
    QString f;
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{f}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    for (const auto& c : casi) {
        f = scrivi_file("A_2024-2025.csv", (intestazione + c.riga + "\n").c_str());
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
        ASSERT_TRUE(ok.arrivata());
        EXPECT_TRUE(ok.testo.contains(QString::fromUtf8(inglese ? c.inglese : c.italiano))) << ok.testo.toStdString();
        EXPECT_FALSE(ok.testo.contains(QString::fromStdString(lungo))) << "the box shows the name's opening";
        EXPECT_EQ(w->grdfile->rowCount(), 0);
    }
}

// A club whose letters the archives lack goes in under their plain forms, which the preview
// shows beside the file's name and says in its notes (a whole Turkish season).
TEST_P(StradaImporta, LettersTheArchivesLackTakeTheirPlainFormAndThePreviewSaysSo) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    QDir(dir.path()).mkdir(QStringLiteral("2024-25"));
    const QString json = scrivi_file("2024-25/tr.1.json", R"({"name": "Turkish Süper Lig 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-09", "team1": "Kasımpaşa SK", "team2": "Fenerbahçe SK", "score": {"ft": [1, 2]}},
  {"round": "Matchday 1", "date": "2024-08-10", "team1": "Çaykur Rizespor", "team2": "Sivasspor", "score": {"ft": [0, 0]}}]})");
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{json}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 1)->text(), "TU1");
    ASSERT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
    int r = -1;
    for (int i = 0; i < w->grdnomi->rowCount(); ++i)
        if (w->grdnomi->item(i, 0)->text() == QString::fromUtf8("Kasımpaşa SK")) r = i;
    ASSERT_GE(r, 0);
    auto* scelta = qobject_cast<QComboBox*>(w->grdnomi->cellWidget(r, 1));
    ASSERT_NE(scelta, nullptr);
    EXPECT_EQ(scelta->currentText(), t("Nuova") + ": Kasimpasa Sk");
    const QString nota = w->lblmessaggio->text();
    EXPECT_TRUE(nota.contains(t("Nomi scritti con lettere semplici") + QString::fromUtf8(": Kasımpaşa SK = Kasimpasa Sk")))
        << nota.toStdString();
    EXPECT_FALSE(nota.contains(QString::fromUtf8("Çaykur Rizespor ="))) << "Ç is stored as it is";
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_lettere_semplici_%2.png").arg(cartella, GetParam()));
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
    }
    vm::campionato::Sessione s;
    s.apri(dir.filePath("archivi").toStdString(), "ca0001.mdb");
    EXPECT_EQ(s.giornata(1)->squadre[1], "Kasimpasa Sk");
    EXPECT_EQ(s.giornata(1)->squadre[3], QString::fromUtf8("Çaykur Rizespor"));
}

TEST_P(StradaImporta, ClubsSpelledOtherwiseAreTheSeasonsAndThePreviewSaysWhy) {
    // The shipped season's first match day as the files bettors keep spell it.
    frmimporta* w = apri_con_la_tabella("A_2024-2025.csv",
                                        "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                                        "2024-08-17,1,Genoa,Inter,1,1,2,2\n"
                                        "2024-08-17,1,Parma,Fiorentina,1,0,1,1\n"
                                        "2024-08-17,1,Empoli,Monza,0,0,0,0\n"
                                        "2024-08-17,1,Milan,Torino,0,1,2,2\n"
                                        "2024-08-18,1,Bologna,Udinese,0,0,1,1\n"
                                        "2024-08-18,1,Verona,Napoli,0,0,3,0\n"
                                        "2024-08-18,1,Cagliari,Roma,0,0,0,0\n"
                                        "2024-08-18,1,Lazio,Venezia,2,1,3,1\n"
                                        "2024-08-19,1,Lecce,Atalanta,0,2,0,4\n"
                                        "2024-08-19,1,Juventus,Como,2,0,3,0\n");
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Nuovo"));
    EXPECT_EQ(w->grdfile->item(0, 5)->text(), "0");  // no match added
    EXPECT_EQ(w->grdfile->item(0, 7)->text(), "0");  // no club added
    EXPECT_EQ(w->grdnomi->rowCount(), 0);
    const QString nota = w->lblmessaggio->text();
    EXPECT_TRUE(nota.contains(vm::lingua::traduci("Nomi riconosciuti dalla tabella dei club"))) << nota.toStdString();
    EXPECT_TRUE(nota.contains("Inter = Fc Internazionale Milano")) << nota.toStdString();
    EXPECT_TRUE(nota.contains("Verona = Hellas Verona Fc")) << nota.toStdString();
    EXPECT_FALSE(nota.contains("Genoa = ")) << nota.toStdString();  // the club key finds it too
    EXPECT_TRUE(w->cmdimporta->isEnabled());
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_tabella_club_%2.png").arg(cartella, GetParam()));
}

// A club table that cannot be read is every file's fault, said in the interface language with
// the file and why: nothing can be imported until it reads again.
TEST_P(StradaImporta, AClubTableThatCannotBeReadKeepsEveryFileOut) {
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const QString tabella = dir.filePath(vm::archivi::nome_file_tabella_club);
    ASSERT_EQ(::mkfifo(QFile::encodeName(tabella).constData(), 0600), 0);
    const QString csv = scrivi_file("A_2024-2025.csv", "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                                                       "2024-08-17,1,Genoa,Inter,1,1,2,2\n");
    frmimporta::imposta_dialogo_file([csv](QWidget*, const QString&) { return QStringList{csv}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Errore"));
    EXPECT_FALSE(w->cmdimporta->isEnabled());
    const QString atteso = std::string(GetParam()) == "inglese"
                               ? "Unable to read the file: " + tabella + ": Not a regular file (a folder, a device or a FIFO)"
                               : "Impossibile leggere il file: " + tabella + ": Non è un file ordinario (una cartella, un dispositivo o una FIFO)";
    EXPECT_TRUE(w->lblmessaggio->text().contains(atteso)) << w->lblmessaggio->text().toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_tabella_illeggibile_%2.png").arg(cartella, GetParam()));
    // Read again, the same file goes in.
    QFile::remove(tabella);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/") + vm::archivi::nome_file_tabella_club, tabella));
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    EXPECT_NE(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Errore"));
    EXPECT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
}

// A name list of the clubs' grid opened by a click: the first Esc closes the list, the second the
// window. The window is held by a guarded pointer: the first Esc closing it too deletes it.
TEST_P(StradaImporta, EscFromANameListClosesItThenTheWindow) {
    const QPointer<frmimporta> w = apri_con_la_tabella("FR1_2025-2026.csv",
                                                       "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                                                       "2025-08-31,3,Paris,FC Metz,1,1,3,2\n");
    ASSERT_FALSE(w.isNull());
    ASSERT_EQ(w->grdnomi->rowCount(), 1);
    auto* nome = qobject_cast<QComboBox*>(w->grdnomi->cellWidget(0, 1));
    ASSERT_NE(nome, nullptr);
    ASSERT_TRUE(utente::clicca(nome));
    ASSERT_TRUE(utente::attendi([] { return QApplication::activePopupWidget() != nullptr; }, "the name list open"));
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    ASSERT_TRUE(utente::attendi([] { return QApplication::activePopupWidget() == nullptr; }, "the name list closed"));
    smaltisci();
    ASSERT_TRUE(w && w->isVisible()) << "the first Esc closed the window";
    ASSERT_EQ(QApplication::focusWidget(), nome);
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    EXPECT_TRUE(utente::attendi([] { return !finestra<frmimporta>(finestre::frmimporta::id); }, "the window closed"));
}

// "Paris" where Paris Saint-Germain and Paris FC both play: the window holds the file, names the
// clubs and offers them; the club chosen lets it in, and the choice serves the next import.
TEST_P(StradaImporta, ASpellingOfTwoClubsIsAskedForAndTheClubChosenServes) {
    frmimporta* w = apri_con_la_tabella("FR1_2025-2026.csv",
                                        "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                                        "2025-08-31,3,Paris,FC Metz,1,1,3,2\n");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Errore"));
    EXPECT_FALSE(w->cmdimporta->isEnabled());
    EXPECT_TRUE(w->lblmessaggio->text().contains(t("nomi di più club, da mappare: %1").arg("Paris (Paris Saint-germain Fc, Paris Fc)")))
        << w->lblmessaggio->text().toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_nome_conteso_%2.png").arg(cartella, GetParam()));
    ASSERT_EQ(w->grdnomi->rowCount(), 1);
    EXPECT_EQ(w->grdnomi->item(0, 0)->text(), "Paris");
    auto* nome = qobject_cast<QComboBox*>(w->grdnomi->cellWidget(0, 1));
    ASSERT_NE(nome, nullptr);
    ASSERT_TRUE(utente::scegli_voce(nome, "Paris Fc"));
    ASSERT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
    EXPECT_EQ(w->grdfile->item(0, 5)->text(), "0");  // Paris FC - FC Metz 3-2 is stored already
    EXPECT_EQ(w->grdfile->item(0, 7)->text(), "0");
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
    }
    // The user's table has it now: the same file again goes in as the user said.
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
    EXPECT_EQ(w->grdnomi->rowCount(), 0);
    EXPECT_TRUE(w->lblmessaggio->text().contains(t("Nomi scelti dall'utente") + ": Paris = Paris Fc")) << w->lblmessaggio->text().toStdString();
}

// A cup's team spelled as a club of another country that does not play the cup ("Red Star", the
// French Red Star FC's, where FK Crvena Zvezda played that match): the window holds the file and
// offers both; the team of the season chosen lets it in as the stored match.
TEST_P(StradaImporta, ACupsTeamSpelledAsAnotherCountrysClubIsAskedFor) {
    frmimporta* w = apri_con_la_tabella("CL_2024-2025.csv",
                                        "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n"
                                        "2024-09-19,\"League, Matchday 1\",,Red Star,Sport Lisboa e Benfica,0,2,1,2,,,,\n",
                                        {QStringLiteral("ca*.mdb"), QStringLiteral("cl*.mdb")});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Errore"));
    EXPECT_FALSE(w->cmdimporta->isEnabled());
    EXPECT_TRUE(w->lblmessaggio->text().contains(t("nomi di più club, da mappare: %1").arg("Red Star (Red Star FC, FK Crvena Zvezda)")))
        << w->lblmessaggio->text().toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_squadra_coppa_%2.png").arg(cartella, GetParam()));
    ASSERT_EQ(w->grdnomi->rowCount(), 1);
    EXPECT_EQ(w->grdnomi->item(0, 0)->text(), "Red Star");
    auto* nome = qobject_cast<QComboBox*>(w->grdnomi->cellWidget(0, 1));
    ASSERT_NE(nome, nullptr);
    ASSERT_TRUE(utente::scegli_voce(nome, "FK Crvena Zvezda"));
    ASSERT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
    EXPECT_EQ(w->grdfile->item(0, 5)->text(), "0");  // FK Crvena Zvezda - Benfica 1-2 is stored already
    EXPECT_EQ(w->grdfile->item(0, 7)->text(), "0");
}

// A cup's new match on a date the archive holds no match on, with names no team of the season
// answers to ("Red Star", the French club's spelling, where FK Crvena Zvezda plays the season, and a
// club the tables lack): the window holds the file naming them, each row asks, and offers the
// season's teams or to add the name; the file goes in once the user has mapped one and added the
// other.
TEST_P(StradaImporta, ACupsNewTeamIsAskedUntilTheUserMapsOrAddsIt) {
    frmimporta* w = apri_con_la_tabella("CL_2024-2025.csv",
                                        "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n"
                                        "2024-12-01,,,Red Star,Sport Lisboa e Benfica,0,2,1,2,,,,\n"
                                        "2024-12-01,,,Kalamazoo Rovers,Juventus FC,0,2,1,2,,,,\n",
                                        {QStringLiteral("ca*.mdb"), QStringLiteral("cl*.mdb")});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Errore"));
    EXPECT_FALSE(w->cmdimporta->isEnabled());
    EXPECT_TRUE(w->lblmessaggio->text().contains(
        t("squadre che la stagione non ha, da mappare o aggiungere: %1").arg("Red Star, Kalamazoo Rovers")))
        << w->lblmessaggio->text().toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_squadra_nuova_coppa_%2.png").arg(cartella, GetParam()));
    auto lista = [w](const QString& nel_file) -> QComboBox* {
        for (int i = 0; i < w->grdnomi->rowCount(); ++i)
            if (w->grdnomi->item(i, 0) && w->grdnomi->item(i, 0)->text() == nel_file)
                return qobject_cast<QComboBox*>(w->grdnomi->cellWidget(i, 1));
        return nullptr;
    };
    ASSERT_EQ(w->grdnomi->rowCount(), 2);
    for (const QString& n : {QStringLiteral("Red Star"), QStringLiteral("Kalamazoo Rovers")}) {
        QComboBox* c = lista(n);
        ASSERT_NE(c, nullptr) << n.toStdString();
        EXPECT_EQ(c->currentText(), t("Da mappare o aggiungere"));
        EXPECT_GE(c->findText("FK Crvena Zvezda"), 0);
        EXPECT_GE(c->findText(t("Nuova") + ": " + n), 0);
    }
    ASSERT_TRUE(utente::scegli_voce(lista("Red Star"), "FK Crvena Zvezda"));
    EXPECT_FALSE(w->cmdimporta->isEnabled());
    EXPECT_TRUE(w->lblmessaggio->text().contains(t("squadre che la stagione non ha, da mappare o aggiungere: %1").arg("Kalamazoo Rovers")))
        << w->lblmessaggio->text().toStdString();
    ASSERT_TRUE(utente::scegli_voce(lista("Kalamazoo Rovers"), t("Nuova") + ": Kalamazoo Rovers"));
    ASSERT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
    EXPECT_EQ(w->grdfile->item(0, 5)->text(), "2");
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
    }
    // Both choices serve the next import: the same file again is the stored matches.
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
    EXPECT_EQ(w->grdfile->item(0, 5)->text(), "0");
}

TEST_P(StradaImporta, AFootballDataFileTakesTheSeriesChosenAndSaysItsMatchDaysWereDerived) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    // The layout without a division: the series is the user's.
    const QString csv = scrivi_file("season-1920.csv",
                                    "Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR\n"
                                    "2019-08-24,Parma,Juventus,0,1,A,0,1,A\n"
                                    "2019-08-25,Fiorentina,Napoli,3,4,A,1,2,A\n"
                                    "2019-08-31,Napoli,Juventus,3,4,A,0,2,A\n"
                                    "2019-09-01,Parma,Fiorentina,1,1,D,0,0,D\n");
    frmimporta::imposta_dialogo_file([csv](QWidget*, const QString&) { return QStringList{csv}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 2)->text(), "2019/2020");
    EXPECT_FALSE(w->cmdimporta->isEnabled());

    ASSERT_TRUE(utente::scegli_voce(w->cmbserie, "A - Italy A"));
    EXPECT_EQ(w->grdfile->item(0, 1)->text(), "A");
    EXPECT_TRUE(w->lblmessaggio->text().contains(t("Partite con la giornata ricavata dalle date") + ": 4")) << w->lblmessaggio->text().toStdString();
    ASSERT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_football_data_%2.png").arg(cartella, GetParam()));
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
    }
    QString archivio;
    for (const auto& e : fs::directory_iterator(fs::path(dir.filePath("archivi").toStdString()))) {
        vm::campionato::Sessione s;
        if (!vm::campionato::nome_archivio_valido(QString::fromStdString(e.path().filename().string()))) continue;
        s.apri(e.path().parent_path(), QString::fromStdString(e.path().filename().string()));
        if (s.stagione() == "2019/2020") archivio = QString::fromStdString(e.path().filename().string());
    }
    ASSERT_FALSE(archivio.isEmpty());
    vm::campionato::Sessione s;
    s.apri(dir.filePath("archivi").toStdString(), archivio);
    EXPECT_EQ(s.giornate(), 2);
    EXPECT_EQ(s.giornata(2)->squadre[1], "Napoli");
    EXPECT_EQ(s.giornata(2)->golfuori[16], "4");
}

// A name mapped once in the window is not asked again: a later file of another season of the
// country finds it as that season spells the club, and the preview says the user chose it.
TEST_P(StradaImporta, ANameMappedOnceIsNotAskedAgainInAnotherSeason) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    // Serie A 2024/25 and Serie B 2023/24 in the archives, B spelling Genoa as a German source does.
    const fs::path archivi = fs::path(dir.filePath("archivi").toStdString());
    const char* serie_b =
        "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
        "2023-08-19,1,CFC Genua,Bari,,,,\n"
        "2023-08-19,1,Parma,Cittadella,,,,\n";
    ASSERT_TRUE(vm::archivi::importa_risultati(
                    archivi, {{vm::archivi::leggi_risultati(QStringLiteral("A_2024-2025.csv"), QByteArray(stagione)), {}},
                              {vm::archivi::leggi_risultati(QStringLiteral("B_2023-2024.csv"), QByteArray(serie_b)), {}}},
                    {})
                    .ok());
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/") + vm::archivi::nome_file_tabella_club,
                            dir.filePath(vm::archivi::nome_file_tabella_club)));
    QDir(dir.path()).mkpath("a");
    QDir(dir.path()).mkpath("b");
    QString file_scelto = scrivi_file("a/A_2024-2025.csv",
                                      "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                                      "2024-08-25,2,Grifone,AC Milan,,,,\n");
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{file_scelto}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdnomi->rowCount(), 1);
    ASSERT_EQ(w->grdnomi->item(0, 0)->text(), "Grifone");
    auto* scelta = qobject_cast<QComboBox*>(w->grdnomi->cellWidget(0, 1));
    ASSERT_NE(scelta, nullptr);
    ASSERT_TRUE(utente::scegli_voce(scelta, "Genoa Cfc"));
    EXPECT_TRUE(w->lblmessaggio->text().contains(vm::lingua::traduci("Nomi scelti dall'utente") + ": Grifone = Genoa Cfc"))
        << w->lblmessaggio->text().toStdString();
    ASSERT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
        EXPECT_EQ(ok.testo, vm::lingua::traduci("Importazione completata"));
    }

    file_scelto = scrivi_file("b/B_2023-2024.csv",
                              "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                              "2023-08-19,1,Grifone,Bari,0,0,1,1\n");
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 7)->text(), "0");  // no team new
    EXPECT_EQ(w->grdnomi->rowCount(), 0);
    const QString nota = w->lblmessaggio->text();
    EXPECT_TRUE(nota.contains(vm::lingua::traduci("Nomi scelti dall'utente") + ": Grifone = Cfc Genua")) << nota.toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_scelto_%2.png").arg(cartella, GetParam()));
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
        EXPECT_EQ(ok.testo, vm::lingua::traduci("Importazione completata"));
    }
    {
        vm::campionato::Sessione s;
        s.apri(archivi, "ca0002.mdb");
        EXPECT_EQ(s.giornata(1)->squadre[1], "Cfc Genua");
        EXPECT_EQ(s.giornata(1)->golfuori[16], "1");
    }
    // The choice is Italy's: in Spain the name is new.
    QDir(dir.path()).mkpath("c");
    file_scelto = scrivi_file("c/SP1_2024-2025.csv",
                              "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n"
                              "2024-08-18,1,Grifone,Getafe CF,,,,\n");
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 7)->text(), "2");
    EXPECT_EQ(w->grdnomi->rowCount(), 2);
}

// A club spelled two ways in the file of a new season: the window names each pair and asks for
// the names as it asks for a new one; mapped once, the season goes in with its six clubs, and
// another season of the league spelled so finds them.
TEST_P(StradaImporta, AClubSpelledTwoWaysInANewSeasonIsAskedForAndTheMappingServes) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/") + vm::archivi::nome_file_tabella_club,
                            dir.filePath(vm::archivi::nome_file_tabella_club)));
    for (const char* c : {"2025-26", "2024-25"}) QDir(dir.path()).mkpath(QString::fromLatin1(c));
    QString scelto = scrivi_file("2025-26/en.3.json", lega_due_nomi().c_str());
    frmimporta::imposta_dialogo_file([&](QWidget*, const QString&) { return QStringList{scelto}; });
    frmimporta* w = apri(m);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Errore"));
    EXPECT_FALSE(w->cmdimporta->isEnabled());
    const QString coppia = vm::lingua::traduci(
        "%1 e %2 sono forse un club solo: non giocano mai nella stessa giornata e insieme ne giocano la stagione");
    for (const auto& [uno, altro] : {std::pair{"AFC", "AFC Wimbledon"}, std::pair{"Leyton", "Leyton Orient"}})
        EXPECT_TRUE(w->lblmessaggio->text().contains(coppia.arg(uno, altro))) << w->lblmessaggio->text().toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_due_nomi_%2.png").arg(cartella, GetParam()));

    // Each short name mapped where the screen shows its box, to the other name of its pair.
    for (const auto& [nel_file, club] : {std::pair{"AFC", "Afc Wimbledon"}, std::pair{"Leyton", "Leyton Orient Fc"}}) {
        int r = -1;
        for (int i = 0; i < w->grdnomi->rowCount(); ++i)
            if (w->grdnomi->item(i, 0)->text() == nel_file) r = i;
        ASSERT_GE(r, 0) << nel_file;
        // The wheel over the names of the file (not over a box, which it would turn) brings the row into view.
        QWidget* vista = w->grdnomi->viewport();
        for (int giri = 0; giri < 20 && !vista->rect().contains(w->grdnomi->visualItemRect(w->grdnomi->item(r, 0))); ++giri)
            ASSERT_TRUE(utente::rotella(vista, QPoint(5, vista->height() / 2), 1));
        auto* nome = qobject_cast<QComboBox*>(w->grdnomi->cellWidget(r, 1));
        ASSERT_NE(nome, nullptr);
        ASSERT_TRUE(utente::scegli_voce(nome, club)) << nel_file;
    }
    ASSERT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
    EXPECT_EQ(w->grdfile->item(0, 7)->text(), "6");  // six clubs new, Bolton's two spellings one
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
        EXPECT_EQ(ok.testo, vm::lingua::traduci("Importazione completata"));
    }
    {
        vm::campionato::Sessione s;
        s.apri(dir.filePath("archivi").toStdString(), "ca0001.mdb");
        EXPECT_EQ(s.squadre(), 6);
    }

    scelto = scrivi_file("2024-25/en.3.json", lega_due_nomi("2024/25", 2024).c_str());
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Nuovo"));
    EXPECT_EQ(w->grdfile->item(0, 7)->text(), "0");
    EXPECT_TRUE(w->cmdimporta->isEnabled()) << w->lblmessaggio->text().toStdString();
    EXPECT_TRUE(w->lblmessaggio->text().contains(vm::lingua::traduci("Nomi scelti dall'utente") + ": AFC = Afc Wimbledon"))
        << w->lblmessaggio->text().toStdString();
}

VM_STRADA_IN_DUE_LINGUE(StradaImporta);
