// The companion's saved-file lists: "Elenco Gruppi Quote" (save, open, a damaged group refused,
// names compared without case) and "Elenco Salvataggi" with SalvaVideata (save, reopen read-only,
// a view of no known shape refused, a failed save keeping the window), and the rename rule.
#include "support/ui/didascalie.h"
#include "support/ui/programma.h"
#include "core/betting/scommessa_salvata.h"
#include "core/companion/gruppo_quote.h"
#include "core/companion/videata_salvata.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/registry.h"
#include "ui/common/procedure.h"
#include "ui/companion/Form_qorv3.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"
#include "ui/companion/frmapri.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <thread>

using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
using vm::ui::compagno::formapri_videate;
using vm::ui::compagno::frmapri;
namespace finestre = vm::ui::compagno::finestre;
namespace cq = vm::compagno;

namespace {

class ElenchiCompagno : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        QDir(dir.path()).mkdir("sistemi");
        vm::ui::prepara_interfaccia(dir.path());
        q1 = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
        q1->show();
    }
    void TearDown() override {
        Registry::instance().unload(finestre::form_qorv1::id);
        ProgrammaDiProva::TearDown();
    }
    static cq::GruppoQuote gruppo(const QString& serie, int righe) {
        cq::GruppoQuote g;
        for (int i = 0; i < righe; ++i) {
            cq::RigaQuote r;
            r.testi[0] = serie;
            r.testi[1] = QStringLiteral("Casa%1").arg(i);
            r.testi[2] = QStringLiteral("Fuori%1").arg(i);
            r.quota(1) = QStringLiteral("1,85");
            g.righe << r;
        }
        g.bookmaker[0].nome = serie;
        return g;
    }
    template <class Elenco>
    Elenco* elenco() const { return q1->findChild<Elenco*>(); }
    static void scegli(vm::ui::ElencoSalvati* l, const QString& nome) {
        const auto voci = l->ListView1->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(voci.size(), 1) << nome.toStdString();
        l->ListView1->setCurrentItem(voci.front());
    }
    static void salva_come(vm::ui::ElencoSalvati* l, const char* nome) {
        l->txtsistema->clear();
        l->txtsistema->setFocus();
        QTest::keyClicks(l->txtsistema, nome);
        QTest::mouseClick(l->Command4, Qt::LeftButton);
    }
    QString ultimo() const { return risposte.ricevuti.isEmpty() ? QString() : risposte.ricevuti.back().testo; }
    static bool chiuso(QWidget* padre) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !padre->findChild<vm::ui::ElencoSalvati*>();
    }

    form_qorv1* q1 = nullptr;
};

} // namespace

// "Salva" writes the group off the interface thread: while the disk has not answered, the list
// takes what is typed and the group counts as unsaved; once written it is saved and the list goes.
// A write that fails is said, the list stays and the group is still work to lose.
TEST_F(ElenchiCompagno, AGroupSavedOffTheInterfaceCountsOnlyOnceOnDiskAndAFailureIsSaid) {
    q1->mostra_gruppo(gruppo("ITA", 2));
    QTest::mouseClick(q1->cmdsalva, Qt::LeftButton);
    auto* l = elenco<frmapri>();
    ASSERT_NE(l, nullptr);
    std::atomic<bool> libera{false};
    vm::file::accoda_scrittura([&] {
        while (!libera) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    });
    salva_come(l, "lento");
    QTest::keyClicks(l->txtsistema, "x");  // typed while the disk has not answered
    EXPECT_EQ(l->txtsistema->text(), "lentox");
    EXPECT_FALSE(chiuso(q1));
    EXPECT_FALSE(QFile::exists(file("sistemi/lento.qorv")));
    EXPECT_TRUE(vm::ui::lavoro_da_perdere(q1));
    libera = true;
    ASSERT_TRUE(QTest::qWaitFor([this] { return chiuso(q1); }));
    EXPECT_EQ(leggi("sistemi/lento.qorv"), cq::scrivi_gruppo(q1->gruppo()));
    EXPECT_EQ(q1->Tag, "lento");
    EXPECT_FALSE(vm::ui::lavoro_da_perdere(q1));
    EXPECT_TRUE(risposte.ricevuti.isEmpty());

    q1->mostra_gruppo(gruppo("ENG", 3));
    ASSERT_TRUE(QDir(dir.path()).mkpath("sistemi/rotto.qorv"));  // a folder where the file goes
    QTest::mouseClick(q1->cmdsalva, Qt::LeftButton);
    l = elenco<frmapri>();
    ASSERT_NE(l, nullptr);
    salva_come(l, "rotto");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !risposte.ricevuti.isEmpty(); }));
    EXPECT_TRUE(ultimo().contains("rotto.qorv")) << ultimo().toStdString();
    EXPECT_FALSE(chiuso(q1));
    EXPECT_EQ(q1->Tag, "lento");
    EXPECT_TRUE(vm::ui::lavoro_da_perdere(q1));
    l->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return chiuso(q1); }));
    vm::ui::lavoro_salvato(q1);  // the group let go with the test
}

TEST_F(ElenchiCompagno, GroupsAreSavedOpenedAndADamagedOneChangesNothing) {
    q1->mostra_gruppo(gruppo("ITA", 2));
    QTest::mouseClick(q1->cmdsalva, Qt::LeftButton);
    auto* l = elenco<frmapri>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->windowTitle(), "Elenco Gruppi Quote");
    EXPECT_TRUE(l->Picture3->isVisible());
    salva_come(l, "Gruppo1");
    ASSERT_TRUE(QTest::qWaitFor([this] { return chiuso(q1); }));
    EXPECT_EQ(leggi("sistemi/gruppo1.qorv"), cq::scrivi_gruppo(q1->gruppo()));
    EXPECT_EQ(q1->Tag, "gruppo1");

    // Another letter case is the same group: asked about; No keeps the file.
    q1->mostra_gruppo(gruppo("ENG", 5));
    QTest::mouseClick(q1->cmdsalva, Qt::LeftButton);
    l = elenco<frmapri>();
    QFile::rename(file("sistemi/gruppo1.qorv"), file("sistemi/GRUPPO1.qorv"));
    const QByteArray salvato = leggi("sistemi/GRUPPO1.qorv");
    risposte.risposta = QMessageBox::No;
    salva_come(l, "gruppo1");
    EXPECT_TRUE(ultimo().startsWith("Esiste già"));
    EXPECT_EQ(l->txtsistema->text(), "");
    EXPECT_EQ(leggi("sistemi/GRUPPO1.qorv"), salvato);
    l->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return chiuso(q1); }));

    // A damaged group: reported, the group in memory and qorv.dat as they were.
    {
        QFile f(file("sistemi/rotto.qorv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"vero\"\r\n5\r\n");
    }
    vm::file::attendi_scritture();  // the bookmakers of the groups shown before, on the disk
    const QByteArray qorv = leggi("qorv.dat");
    QTest::mouseClick(q1->cmdapri, Qt::LeftButton);
    l = elenco<frmapri>();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->Picture2->isVisible());
    scegli(l, "rotto");
    QTest::mouseClick(l->cmdapri, Qt::LeftButton);
    EXPECT_TRUE(ultimo().contains("rotto.qorv"));
    EXPECT_EQ(q1->gruppo().righe.size(), 5);
    vm::file::attendi_scritture();
    EXPECT_EQ(leggi("qorv.dat"), qorv);

    // The saved one comes back whole, its bookmakers written to qorv.dat.
    scegli(l, "GRUPPO1");
    QTest::mouseClick(l->cmdapri, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chiuso(q1); }));
    EXPECT_EQ(cq::scrivi_gruppo(q1->gruppo()), salvato);
    EXPECT_EQ(q1->Tag, "GRUPPO1");
    vm::file::attendi_scritture();
    EXPECT_TRUE(leggi("qorv.dat").startsWith("\"ITA\""));
}

// Duplicate, rename and import on the groups list: names checked, the import folder the
// window's own (an autosave meanwhile lands in the systems folder), the merge refreshing the list.
TEST_F(ElenchiCompagno, GroupOperationsKeepTheSystemsFolder) {
    const auto scrivi = [this](const QString& percorso, const cq::GruppoQuote& g) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cq::scrivi_gruppo(g));
    };
    scrivi(file("sistemi/alfa.qorv"), gruppo("ALFA", 3));
    QTest::mouseClick(q1->cmdapri, Qt::LeftButton);
    auto* l = elenco<frmapri>();
    ASSERT_NE(l, nullptr);
    scegli(l, "alfa");

    // Duplicate: onto its own name in another case refused, then under a new name.
    l->mnuduplica_Click();
    QTest::keyClicks(l->txtduplica, "ALFA");
    l->cmddup_conferma_Click();
    EXPECT_EQ(ultimo(), "Impossibile duplicare un sistema assegnandogli il suo stesso nome!");
    l->txtduplica->clear();
    QTest::keyClicks(l->txtduplica, "beta");
    l->cmddup_conferma_Click();
    EXPECT_EQ(leggi("sistemi/beta.qorv"), leggi("sistemi/alfa.qorv"));
    EXPECT_EQ(l->ListView1->topLevelItemCount(), 2);

    // Import: the chosen folder listed, the program's systems folder unchanged, so an autosave
    // meanwhile lands there.
    QTemporaryDir altra;
    scrivi(altra.filePath("gamma.qorv"), gruppo("GAMMA", 4));
    vm::ui::imposta_dialogo_cartella([&](QWidget*, const QString&, const QString&) { return altra.path(); });
    l->mnuimporta_Click();
    EXPECT_TRUE(l->picimporta->isVisible());
    EXPECT_EQ(l->ListView1->topLevelItemCount(), 1);
    q1->mostra_gruppo(gruppo("AUTO", 2));
    q1->contatore_timer = 4;
    q1->Timer1_Timer();
    EXPECT_TRUE(QFile::exists(file("sistemi/~autosave.qorv")));
    EXPECT_FALSE(QFile::exists(altra.filePath("~autosave.qorv")));
    scegli(l, "gamma");
    l->cmdimporta_Click();
    EXPECT_EQ(leggi("sistemi/gamma.qorv"), cq::scrivi_gruppo(gruppo("GAMMA", 4)));
    ASSERT_TRUE(QTest::qWaitFor([this] {
        auto* n = elenco<frmapri>();
        return n && n->isVisible() && n->picimporta->isHidden() && n->ListView1->topLevelItemCount() == 4;
    }));
    vm::ui::imposta_dialogo_cartella({});

    // The merge window opened from the menu; when it ends, the list is filled again.
    l = elenco<frmapri>();
    for (QAction* a : l->mnu->actions())
        if (a->objectName() == "mnufusione") a->trigger();
    auto* fusione = Registry::instance().find<vm::ui::compagno::Form_qorv3>(finestre::Form_qorv3::id);
    ASSERT_NE(fusione, nullptr);
    ASSERT_TRUE(fusione->al_termine);
    scrivi(file("sistemi/delta.qorv"), gruppo("DELTA", 1));
    fusione->al_termine();
    EXPECT_EQ(l->ListView1->topLevelItemCount(), 5);
    Registry::instance().unload(finestre::Form_qorv3::id);
}

TEST_F(ElenchiCompagno, RenamesTakeLettersDigitsHyphenAndAt) {
    struct Caso { const char* nome; bool ammesso; };
    for (const Caso& c : {Caso{"Gruppo-2", true}, Caso{"a@b9", true}, Caso{"", false}, Caso{"../x", false},
                          Caso{"a b", false}, Caso{"a_b", false}, Caso{"a.b", false}, Caso{"è", false}})
        EXPECT_EQ(vm::ui::compagno::nome_rinomina_compagno(c.nome) && vm::scommessa::nome_valido(c.nome), c.ammesso) << c.nome;
}

TEST_F(ElenchiCompagno, ACalculationViewIsSavedAndReopenedReadOnly) {
    // A view of two matches without the draw: 6 rows of 10 cells, the recovery column.
    cq::VideataSalvata v;
    v.escludi_x = false;
    v.rapporto = "Rapporto\nsu due righe";
    for (int r = 0; r < 6; ++r) {
        std::array<QString, cq::colonne_calcolo> celle;
        for (int c = 0; c < cq::colonne_calcolo; ++c) celle[std::size_t(c)] = QStringLiteral("%1.%2").arg(r).arg(c);
        v.griglia << celle;
        v.recupero << (r == 0 ? "Q.R." : r == 2 ? "n" : "");
    }
    q1->mostra_videata(v);
    q1->Check2->setChecked(true);  // escludi_x comes from the window's switch
    q1->Check2_Click();
    q1->mostra_videata(v);
    ASSERT_TRUE(q1->Command16->isVisible());
    q1->Command16->setEnabled(true);  // as a development leaves it

    // A failed write: reported, the window open, the Tag unchanged.
    QDir(dir.path()).mkpath("sistemi/vista2.vid");
    QTest::mouseClick(q1->Command16, Qt::LeftButton);
    auto* l = elenco<formapri_videate>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->windowTitle(), "Elenco Salvataggi");
    EXPECT_TRUE(l->Picture3->isVisible());
    salva_come(l, "vista2");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !risposte.ricevuti.isEmpty(); }));
    EXPECT_EQ(ultimo(), "Si è verificato un errore durante il salvataggio.");
    EXPECT_FALSE(chiuso(q1));
    EXPECT_EQ(q1->Tag, "");
    // Saved off the interface thread: the list takes typing while the disk has not answered, and
    // the view counts as saved only once it is written.
    std::atomic<bool> libera{false};
    vm::file::accoda_scrittura([&] {
        while (!libera) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    });
    const qsizetype detti = risposte.ricevuti.size();
    salva_come(l, "vista1");
    QTest::keyClicks(l->txtsistema, "x");
    EXPECT_EQ(l->txtsistema->text(), "vista1x");
    EXPECT_FALSE(QFile::exists(file("sistemi/vista1.vid")));
    EXPECT_EQ(risposte.ricevuti.size(), detti);
    libera = true;
    ASSERT_TRUE(QTest::qWaitFor([this] { return chiuso(q1); }));
    EXPECT_EQ(ultimo(), "Salvataggio completato!");
    EXPECT_EQ(q1->Tag, "vista1");
    cq::VideataSalvata attesa = v;
    attesa.escludi_x = true;
    EXPECT_EQ(leggi("sistemi/vista1.vid"), cq::scrivi_videata(attesa));

    // 70 values fit no view: refused, the view shown unchanged.
    {
        QByteArray dati = cq::scrivi_videata(attesa);
        dati += "\"x\"\r\n\"y\"\r\n";
        QFile f(file("sistemi/storta.vid"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    q1->MSFlexGrid3->setTextMatrix(1, 1, "cambiata");
    QTest::mouseClick(q1->Command1, Qt::LeftButton);  // back to the odds view
    ASSERT_TRUE(q1->Command17->isVisible());
    QTest::mouseClick(q1->Command17, Qt::LeftButton);
    l = elenco<formapri_videate>();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->Picture2->isVisible());
    scegli(l, "storta");
    QTest::mouseClick(l->cmdapri, Qt::LeftButton);
    EXPECT_TRUE(ultimo().contains("storta.vid"));
    EXPECT_EQ(q1->MSFlexGrid3->TextMatrix(1, 1), "cambiata");

    scegli(l, "vista1");
    QTest::mouseClick(l->cmdapri, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chiuso(q1); }));
    EXPECT_TRUE(q1->MSFlexGrid3->isVisible());
    EXPECT_EQ(q1->MSFlexGrid3->Rows(), 6);
    EXPECT_EQ(q1->MSFlexGrid3->TextMatrix(1, 1), "1.1");
    EXPECT_EQ(q1->MSFlexGrid4->TextMatrix(2, 0), "n");
    EXPECT_TRUE(q1->Command16->isVisible());
    EXPECT_FALSE(q1->Command16->isEnabled());
    EXPECT_FALSE(q1->Command17->isVisible());
}

TEST_F(ElenchiCompagno, GrabInBothLanguages) {
    for (const char* lingua : {"italiano", "inglese"}) {
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        QFile(file("sistemi/esempio.qorv")).open(QIODevice::WriteOnly);
        for (QPushButton* b : {q1->cmdapri, q1->Command17}) {
            b->setEnabled(true);
            QMetaObject::invokeMethod(q1, b == q1->cmdapri ? "cmdapri_Click" : "Command17_Click");
            auto* l = q1->findChild<vm::ui::ElencoSalvati*>();
            ASSERT_NE(l, nullptr);
            const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
            if (!cartella.isEmpty())
                l->grab().save(cartella + QStringLiteral("/%1_%2.png").arg(QString::fromLatin1(l->metaObject()->className()).section(':', -1)).arg(lingua));
            EXPECT_FALSE(l->cmdapri->text().isEmpty());
            EXPECT_EQ(l->ListView1->headerItem()->text(0), vm::lingua::traduci("Nome Sistema"));
            EXPECT_EQ(l->windowTitle(), vm::lingua::traduci(b == q1->cmdapri ? "Elenco Gruppi Quote" : "Elenco Salvataggi"));
            l->close();
            ASSERT_TRUE(QTest::qWaitFor([this] { return chiuso(q1); }));
        }
    }
}

// The groups list's three panels, reached as the user reaches them ("Sal&va", "&Apri", the
// menu's "&Importa"), speak of the group in either language, each text whole.
TEST_F(ElenchiCompagno, TheGroupsPanelsNameTheGroupWholeInBothLanguages) {
    struct Testi {
        const char* apri;
        const char* salva;
        const char* importa;
    };
    const Testi italiano{"Selezionare il Gruppo dall'elenco e cliccare su apri.", "Inserire il nome per il Gruppo",
                         "Selezionare il Gruppo da importare e cliccare su Importa"};
    const Testi inglese{"Select the group from the list and click Open.", "Enter a name for the group",
                        "Select the group to import and click Import"};
    QTemporaryDir altra;
    QFile(altra.filePath("gamma.qorv")).open(QIODevice::WriteOnly);
    QFile(file("sistemi/esempio.qorv")).open(QIODevice::WriteOnly);
    vm::ui::imposta_dialogo_cartella([&](QWidget*, const QString&, const QString&) { return altra.path(); });
    struct Ripristina {
        ~Ripristina() { vm::ui::imposta_dialogo_cartella({}); }
    } ripristina;
    const QStringList pannelli{"Picture2", "Picture3", "picimporta", "picduplica"};
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        vm::programma::stato().lingua = lingua;
        vm::lingua::azzera_traduzioni();
        const Testi& atteso = QLatin1String(lingua) == QLatin1String("italiano") ? italiano : inglese;

        q1->apri_gruppo("esempio", gruppo("ITA", 2), false);  // as opened: nothing unsaved to ask about
        QTest::mouseClick(q1->cmdsalva, Qt::LeftButton);
        auto* l = elenco<frmapri>();
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->Picture3->isVisible());
        EXPECT_EQ(l->Label1->text(), atteso.salva);
        EXPECT_EQ(controlli_tagliati(l, pannelli).join(' ').toStdString(), "");
        if (!cartella.isEmpty()) l->grab().save(QStringLiteral("%1/gruppi_salva_%2.png").arg(cartella, lingua));
        l->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return chiuso(q1); }));

        QTest::mouseClick(q1->cmdapri, Qt::LeftButton);
        l = elenco<frmapri>();
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->Picture2->isVisible());
        EXPECT_EQ(l->Label2->text(), atteso.apri);
        EXPECT_EQ(controlli_tagliati(l, pannelli).join(' ').toStdString(), "");
        if (!cartella.isEmpty()) l->grab().save(QStringLiteral("%1/gruppi_apri_%2.png").arg(cartella, lingua));
        for (QAction* a : l->mnu->actions())
            if (a->objectName() == "mnuimporta") a->trigger();
        ASSERT_TRUE(l->picimporta->isVisible());
        EXPECT_EQ(l->Label3->text(), atteso.importa);
        EXPECT_EQ(controlli_tagliati(l, pannelli).join(' ').toStdString(), "");
        if (!cartella.isEmpty()) l->grab().save(QStringLiteral("%1/gruppi_importa_%2.png").arg(cartella, lingua));
        QTest::mouseClick(l->Command3, Qt::LeftButton);  // "&Annulla": the list again, in the systems folder
        ASSERT_TRUE(QTest::qWaitFor([this] {
            auto* n = elenco<frmapri>();
            return n && n->isVisible() && n->picimporta->isHidden();
        }));
        elenco<frmapri>()->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return chiuso(q1); }));
    }
}
