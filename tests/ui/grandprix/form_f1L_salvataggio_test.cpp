// Saving the grand-prix development through the saved-systems window and reopening it: rows,
// ticks, money, filter and figures come back worked out again; a damaged file opens nothing; a
// failed write keeps the old file.
#include "support/ui/salva_sistema_prova.h"
#include "support/ui/sviluppo_gp_prova.h"

#include "core/betting/scommessa_salvata.h"
#include "core/filters/tabelle_and_link.h"
#include "ui/betting/sistemi_salvati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;
namespace fl = vm::filtri;
using vm::ui::Registry;
using vm::ui::gp::form_f1L;

namespace {

// The fixture adds a text snapshot of the window to the shared development fixture, so a reopened
// window can be compared with the saved one in a single check.
class FormF1LSalvataggio : public SviluppoGpDiProva {
protected:
    // What the reopened window must show again.
    static QStringList stato(const form_f1L* w) {
        // The order of the list is fixed, so the index in a failed comparison points at the
        // control: 0 to 64 are the 13 rows with five texts each, 65 to 112 the 12 sizes with four
        // entries each, and 113 to 128 the summary.
        QStringList s;
        // All 13 rows are read even when the development has 5, so text left over in an unused row
        // also counts as a difference.
        for (int i = 1; i <= 13; ++i)
            s << w->lblcod[std::size_t(i)]->text() << w->lbldesc[std::size_t(i)]->text() << w->lblev[std::size_t(i)]->text()
              << w->lblquote[std::size_t(i)]->text() << w->lblperc[std::size_t(i)]->text();
        for (int g = 0; g < 12; ++g)
            s << w->lblint[std::size_t(g)]->text() << w->lblfiltrate[std::size_t(g)]->text()
              << QString::number(w->Check1[std::size_t(g)]->isChecked()) << QString::number(w->Check1[std::size_t(g)]->isEnabled());
        // Index 12 of both label arrays is the total, not a size. The visibility of Command18
        // records whether a stabilisation is in force, and it reads as 1 only while the window
        // itself is shown.
        s << w->lblint[12]->text() << w->lblfiltrate[12]->text() << w->Label8_0->text() << w->Label21->text()
          << w->cmbScomm->currentText() << w->cmbtassap->currentText() << w->cmbbonus->currentText() << w->lblscomgen->text()
          << w->lbltotoalescomm0->text() << w->lblvinmin->text() << w->lblvinmax->text() << w->lblresamin->text()
          << w->lblresamax->text() << w->lblvinmaxott->text() << w->lblresatotale->text()
          << QString::number(w->Command18->isVisible());
        return s;
    }
};

} // namespace

TEST_F(FormF1LSalvataggio, SavedAndReopenedPlainFilteredAndStabilised) {
    enum class Caso { semplice, filtrato, stabilizzato };
    // The cases build on each other: the stabilised one also goes through the filter step, so it
    // saves ticks, a Link and a stabilisation together.
    for (Caso caso : {Caso::semplice, Caso::filtrato, Caso::stabilizzato}) {
        SCOPED_TRACE(int(caso));
        apri(righe_gp_prova(5, {3.0, 4.0, 5.0, 3.5, 4.5}));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->cmdsalva->isEnabled());
        w->cmbtassap->setCurrentIndex(5);
        w->cmbbonus->setCurrentIndex(10);
        QTest::mouseClick(w->Check1[3], Qt::LeftButton);  // size 5 off
        if (caso != Caso::semplice) {
            // Ammessi {1} on the panel {1, 3} keeps the bets holding exactly one of the two
            // drivers: of 5 drivers, 2 x 3 = 6 pairs, 6 triples and 2 quadruples. The later click
            // on size 3 makes the ticks differ from what the filter alone would leave, so they
            // have to come from the file.
            filtro_gp_prova({{{1, 3}, {1}}});
            w->controllo_filtro();
            QTest::mouseClick(w->Check1[1], Qt::LeftButton);  // size 3 off, after the filter
        }
        if (caso == Caso::stabilizzato) {
            QTest::mouseClick(w->Command13, Qt::LeftButton);
            ASSERT_TRUE(w->Command18->isVisible());
        }
        // Taken while w still points at a live window; the unload below ends that.
        const QStringList prima = stato(w);

        // "Salva Scommessa": the saved-systems window in mode "nuovo" saves through this window.
        salva_come(w->cmdsalva, "corsa");
        smaltisci();
        ASSERT_TRUE(QFile::exists(file("sistemi/corsascf.dat")));

        Registry::instance().unload(finestre::form_f1L::id);
        smaltisci();
        // The Link tables are shared by the whole program and outlive the window. Emptied here,
        // they can only be filled again from the file.
        fl::azzera_filtri();
        vm::ui::scommessa::apertura(vm::scommessa::sviluppo_gp)("corsa");
        smaltisci();
        // The opening creates another window, so the pointer is fetched again from the registry.
        w = Registry::instance().find<form_f1L>(finestre::form_f1L::id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(stato(w), prima);
        EXPECT_EQ(fl::tabelle_and_link().num_and_link[0], caso == Caso::semplice ? 0 : 1);
        Registry::instance().unload(finestre::form_f1L::id);
        smaltisci();
        // Each round saves under the same name; a file left behind would let the next round's
        // existence check pass without a save.
        QFile::remove(file("sistemi/corsascf.dat"));
    }
}

TEST_F(FormF1LSalvataggio, ADamagedFileOpensNothingAndAFailedWriteKeepsTheOldFile) {
    apri(righe_gp_prova(4));
    ASSERT_NE(w, nullptr);
    const std::filesystem::path percorso = file("sistemi/vecchioscf.dat").toStdString();
    ASSERT_TRUE(w->scrivi_dati(percorso));
    const QByteArray dati = leggi("sistemi/vecchioscf.dat");
    ASSERT_FALSE(dati.isEmpty());

    // The opening takes the bare name and the file carries the suffix, so "corto" finds
    // cortoscf.dat.
    QFile corto(file("sistemi/cortoscf.dat"));
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    corto.write(dati.left(dati.size() / 2));
    corto.close();
    Registry::instance().unload(finestre::form_f1L::id);
    smaltisci();
    // Emptied so that the count of one below covers this opening alone.
    risposte.ricevuti.clear();
    vm::ui::scommessa::apertura(vm::scommessa::sviluppo_gp)("corto");
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith("Il file della Scommessa è danneggiato:"));
    EXPECT_FALSE(Registry::instance().loaded(finestre::form_f1L::id));

    // A full disk, then a read-only folder: the write is refused and the old file stays as it was.
    apri(righe_gp_prova(6));
    ASSERT_NE(w, nullptr);
    vm::file::ChiamateDisco pieno;
    // Only the write call is replaced; -1 is how a failed write reports itself.
    pieno.scrivi = [](int, const char*, std::size_t) -> std::ptrdiff_t { return -1; };
    EXPECT_FALSE(w->scrivi_dati(percorso, pieno));
    // The window now holds 6 rows and the old file 4, so equal bytes show that nothing of the new
    // development reached it.
    EXPECT_EQ(leggi("sistemi/vecchioscf.dat"), dati);
    // The old file keeps its own permissions. The refusal expected below therefore depends on the
    // save needing to change the folder, not just the file's contents.
    QFile::setPermissions(file("sistemi"), QFile::ReadOwner | QFile::ExeOwner);
    const bool protetta = !QFileInfo(file("sistemi")).isWritable();  // not for root
    // The result is kept and checked only after the permissions are given back, so a failed check
    // cannot leave the folder locked.
    const bool scritto = w->scrivi_dati(percorso);
    QFile::setPermissions(file("sistemi"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (protetta) {
        EXPECT_FALSE(scritto);
        EXPECT_EQ(leggi("sistemi/vecchioscf.dat"), dati);
    }
}

// The number-text fields of a saved file hold the engine's figures. n = 4, odds 2, 3, 4, 5,
// unit stake 1,00, tax 5, bonus 10: 11 bets, each costing 1,05 (11,55 in all); wins q x 1,1,
// least 6,60 (2 x 3), greatest 132,00 (2 x 3 x 4 x 5); total possible win 1,1 x 345 = 379,50.
TEST_F(FormF1LSalvataggio, TheFileCarriesTheCountsAndFiguresOfTheEngine) {
    apri(righe_gp_prova(4, {2.0, 3.0, 4.0, 5.0}));
    ASSERT_NE(w, nullptr);
    w->cmbtassap->setCurrentIndex(5);
    w->cmbbonus->setCurrentIndex(10);
    const std::filesystem::path percorso = file("sistemi/cifrescf.dat").toStdString();
    ASSERT_TRUE(w->scrivi_dati(percorso));
    vm::gp::SviluppoGpSalvato s = vm::gp::carica_sviluppo_gp(percorso);

    struct Gruppo {
        const char *integrali, *minima, *massima;
    };
    // Sizes 2, 3 and 4, with wins from the smallest and largest products: 2 x 3 x 1,1 = 6,6 and 4
    // x 5 x 1,1 = 22 for pairs, 24 x 1,1 = 26,4 and 60 x 1,1 = 66 for triples. The one quadruple
    // gives 120 x 1,1 = 132 for both. Number texts drop the trailing zeros that captions keep.
    const Gruppo gruppi[] = {{"6", "6,6", "22"}, {"4", "26,4", "66"}, {"1", "132", "132"}};
    for (std::size_t g = 0; g < 3; ++g) {
        SCOPED_TRACE(g + 2);
        EXPECT_EQ(s.gruppi[g].integrali, gruppi[g].integrali);
        EXPECT_EQ(s.gruppi[g].vincita_minima, gruppi[g].minima);
        EXPECT_EQ(s.gruppi[g].vincita_massima, gruppi[g].massima);
        EXPECT_EQ(s.gruppi[g].sviluppo, "Si");
        EXPECT_EQ(s.gruppi[g].spunta, 1);
    }
    // Size 5 cannot be formed from 4 drivers: its count is the dotted filler and its win is empty.
    EXPECT_EQ(s.gruppi[3].integrali, ". . . . . .");
    EXPECT_EQ(s.gruppi[3].vincita_minima, "");
    // From the sixth entry on, each caption is followed by its number text. The returns are win
    // over cost less one: 6,60 / 11,55 gives -42,86 % and 132 / 11,55 gives 1.042,86 %.
    const std::array<QString, 13> riepilogo{"11", "", "", "", "Scommesse Generate   N.", "6,60", "6,6", "132,00", "132",
                                            "-42,86", "-42,85714", "1.042,86", "1042,857"};
    EXPECT_EQ(s.riepilogo, riepilogo);
    const std::array<QString, 5> importi{"Importo Unitario Scommessa           ", "11", "11", "11,55", "11,55"};
    EXPECT_EQ(s.importi, importi);
    // These are list positions, not amounts: the unit stake comes first, then the bonus at 10 and
    // the tax at 5.
    EXPECT_EQ(s.liste, (std::array<int, 4>{0, 10, 5, 0}));
    EXPECT_FALSE(s.stabilizzazione);

    // Stabilised: the summary before the first attempt, captions then number texts, is kept.
    QTest::mouseClick(w->Command13, Qt::LeftButton);
    ASSERT_TRUE(w->Command18->isVisible());
    ASSERT_TRUE(w->scrivi_dati(percorso));
    s = vm::gp::carica_sviluppo_gp(percorso);
    // The stabilisation is optional in the loaded data, so its presence is asserted before it is
    // read.
    ASSERT_TRUE(s.stabilizzazione);
    EXPECT_EQ(s.stabilizzazione->indice_iniziale, "0");
    // Here the greatest return stands before the least, the reverse of the order in riepilogo
    // above.
    const std::array<QString, 10> prima{"6,60", "132,00", "1.042,86", "-42,86", "6,6", "132", "1042,857", "-42,85714",
                                        "11,55", "11,55"};
    EXPECT_EQ(s.stabilizzazione->riepilogo, prima);
    EXPECT_EQ(s.importi[0], "Scommesse ad Importo Variabile");
    EXPECT_EQ(s.importi[1], "11");
    // The total and the least win now depend on the stakes the stabilisation chose, so they are
    // compared with the labels instead of fixed numbers.
    EXPECT_EQ(s.importi[3], w->lbltotoalescomm0->text());
    EXPECT_EQ(s.riepilogo[5], w->lblvinmin->text());
    EXPECT_FALSE(s.euro_visibile || s.puntata_visibile);
}

// The unit-stake positions the file keeps index the window's own list: its last entry opens, one
// past it is a damaged file.
TEST_F(FormF1LSalvataggio, AUnitStakePositionOutsideTheWindowsListIsADamagedFile) {
    apri(righe_gp_prova(4));
    ASSERT_NE(w, nullptr);
    const int voci = w->cmbScomm->count();
    // The window's list and the core's list must have the same length, or a position valid in one
    // would fall outside the other.
    EXPECT_EQ(voci, vm::gp::puntate_sviluppo_gp().size());
    w->cmbScomm->setCurrentIndex(voci - 1);
    ASSERT_TRUE(w->scrivi_dati(file("sistemi/ultimascf.dat").toStdString()));
    QByteArray dati = leggi("sistemi/ultimascf.dat");
    // The four list positions share one line of the file, the unit stake first. Asserting that the
    // line is there ensures the replacement below really changes something.
    const QByteArray ultima = QByteArray::number(voci - 1) + ",0,0,0\r\n";
    ASSERT_TRUE(dati.contains(ultima));

    Registry::instance().unload(finestre::form_f1L::id);
    smaltisci();
    risposte.ricevuti.clear();
    vm::ui::scommessa::apertura(vm::scommessa::sviluppo_gp)("ultima");
    smaltisci();
    EXPECT_TRUE(risposte.ricevuti.empty());
    w = Registry::instance().find<form_f1L>(finestre::form_f1L::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cmbScomm->currentIndex(), voci - 1);
    EXPECT_EQ(w->cmbScomm->currentText(), "2000,00");

    QFile oltre(file("sistemi/oltrescf.dat"));
    ASSERT_TRUE(oltre.open(QIODevice::WriteOnly));
    // Positions count from 0, so the number of entries is the first one out of range. The rest of
    // the file stays as it was when it opened, which leaves this position as the only cause of the
    // refusal.
    oltre.write(dati.replace(ultima, QByteArray::number(voci) + ",0,0,0\r\n"));
    oltre.close();
    Registry::instance().unload(finestre::form_f1L::id);
    smaltisci();
    vm::ui::scommessa::apertura(vm::scommessa::sviluppo_gp)("oltre");
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith("Il file della Scommessa è danneggiato:"));
    EXPECT_FALSE(Registry::instance().loaded(finestre::form_f1L::id));
}
