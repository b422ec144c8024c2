// A new user's first look at the seasons the program ships with: the program folder of the build,
// archives and list files as the build left them, lists the two cup seasons in the chooser's cup
// panel and the three grand-prix seasons in the grand-prix archive window and in the grand-prix
// analysis set-up, read as the lists show them.
#include "strada.h"

#include "ui/archives/grandprix/Form_f1.h"
#include "ui/grandprix/Form_f1e.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/finestre.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::Registry;

namespace {

class ElenchiSpediti : public Strada {
protected:
    void TearDown() override {
        for (vm::ui::IdFinestra id : {finestre::Form_scelta_camp::id, finestre::frmvelmora::id, finestre::Form_f1e::id,
                                      finestre::Form_f1g::id, finestre::Form_f1::id})
            Registry::instance().unload(id);
        smaltisci();
        Strada::TearDown();
    }
    // The program's archive folder copied whole, as a fresh build leaves it, before the start.
    vm::ui::shell::MDIForm1* entra_con_la_cartella_spedita() {
        const QDir origine(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi"));
        const QStringList file = origine.entryList(QDir::Files);
        EXPECT_TRUE(file.contains(QStringLiteral("list2.dat")) && file.contains(QStringLiteral("list3.dat")));
        for (const QString& f : file)
            if (!QFile::copy(origine.filePath(f), this->file(QStringLiteral("archivi/") + f))) {
                ADD_FAILURE() << f.toStdString();
                return nullptr;
            }
        vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
        return m && utente::mostra(m) ? m : nullptr;
    }
    // The rows a list shows, "competition | season", each scrolled into view and found there.
    static QStringList righe_mostrate(QTreeWidget* lista) {
        QStringList righe;
        if (lista->isColumnHidden(0) || lista->isColumnHidden(1)) ADD_FAILURE() << "the names or the seasons are hidden";
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = lista->topLevelItem(i);
            lista->scrollToItem(it);
            if (!lista->viewport()->rect().intersects(lista->visualItemRect(it))) ADD_FAILURE() << "row " << i << " is out of sight";
            righe << it->text(0) + QStringLiteral(" | ") + it->text(1);
        }
        righe.sort();
        return righe;
    }
};

const QStringList stagioni_gp{"Formula 1 | 2024", "Formula 1 | 2025", "Formula 1 | 2026"};

TEST_P(ElenchiSpediti, CupAndGrandPrixSeasonsAreListedWhereTheUserChoosesThem) {
    vm::ui::shell::MDIForm1* m = entra_con_la_cartella_spedita();
    ASSERT_NE(m, nullptr);

    // Gestione Scommesse > Calcio, then the cup panel of the chooser.
    ASSERT_TRUE(voce_menu(m, "mnu_velmora", "mnusccalcio"));
    auto* scelta = finestra_visibile<vm::ui::analisi::Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_NE(scelta, nullptr);
    ASSERT_TRUE(utente::clicca(scelta->Command7));
    ASSERT_TRUE(scelta->Frame_comp->isVisible());
    EXPECT_EQ(righe_mostrate(scelta->ListView1),
              (QStringList{"Uefa Champions League | 2024/2025", "Uefa Champions League | 2025/2026"}));
    ASSERT_TRUE(utente::clicca(scelta->cmdannulla));
    ASSERT_TRUE(utente::clicca(scelta->Command5[0]));  // "Esci"
    ASSERT_TRUE(utente::attendi(
        [m] {
            smaltisci();
            return !vm::ui::form_caricata(finestre::Form_scelta_camp::id) && m->voce("mnuarchivi")->isEnabled();
        },
        QStringLiteral("the chooser to close")));

    // Archivi > Formula 1.
    ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuformula1"));
    auto* archivio = finestra_visibile<vm::ui::gp::Form_f1>(finestre::Form_f1::id);
    ASSERT_NE(archivio, nullptr);
    EXPECT_EQ(righe_mostrate(archivio->ListView1), stagioni_gp);
    ASSERT_TRUE(utente::clicca(archivio->cmdesci));
    smaltisci();

    // Gestione Scommesse > Formula 1.
    ASSERT_TRUE(utente::mostra(m));
    ASSERT_TRUE(voce_menu(m, "mnu_velmora", "mnuscformula1"));
    auto* analisi = finestra_visibile<vm::ui::gp::Form_f1e>(finestre::Form_f1e::id);
    ASSERT_NE(analisi, nullptr);
    EXPECT_EQ(righe_mostrate(analisi->ListView1), stagioni_gp);
}

// The grand-prix set-up lists the seasons newest first, one start after another, whether the
// list file holds the start-up's order (by file name) or the archive windows' (newest first).
TEST_P(ElenchiSpediti, TheGrandPrixSeasonsComeInOneOrderAtEveryStart) {
    vm::ui::shell::MDIForm1* m = entra_con_la_cartella_spedita();
    ASSERT_NE(m, nullptr);
    const QByteArray per_file = "\"f10001.mdb\",\"Formula 1\",\"2024\",\"\"\r\n"
                                "\"f10002.mdb\",\"Formula 1\",\"2025\",\"\"\r\n"
                                "\"f10003.mdb\",\"Formula 1\",\"2026\",\"\"\r\n";
    const QByteArray per_stagione = "\"f10003.mdb\",\"Formula 1\",\"2026\",\"\"\r\n"
                                    "\"f10001.mdb\",\"Formula 1\",\"2024\",\"\"\r\n"
                                    "\"f10002.mdb\",\"Formula 1\",\"2025\",\"\"\r\n";
    for (const QByteArray& lista : {per_file, per_stagione, per_file}) {
        QFile f(file(QStringLiteral("archivi/list3.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lista);
        f.close();
        ASSERT_TRUE(utente::mostra(m));
        ASSERT_TRUE(voce_menu(m, "mnu_velmora", "mnuscformula1"));
        auto* analisi = finestra_visibile<vm::ui::gp::Form_f1e>(finestre::Form_f1e::id);
        ASSERT_NE(analisi, nullptr);
        QStringList stagioni;
        for (int i = 0; i < analisi->ListView1->topLevelItemCount(); ++i) stagioni << analisi->ListView1->topLevelItem(i)->text(1);
        EXPECT_EQ(stagioni, (QStringList{"2026", "2025", "2024"}));
        for (vm::ui::IdFinestra id : {finestre::Form_f1e::id, finestre::Form_f1g::id}) Registry::instance().unload(id);
        smaltisci();
    }
}

VM_STRADA_IN_DUE_LINGUE(ElenchiSpediti);

} // namespace
