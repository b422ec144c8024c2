// The grand-prix betting window's win check: a driver without result named and no bet judged,
// then the winners with the bonus (4,80 and 3,60) once his positions are entered; Italian and
// English.
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/grandprix/Form_f1e.h"
#include "ui/grandprix/Form_f1g.h"

#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/grandprix/sessione.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"
#include "ui/betting/pannello_vincite.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace finestre = vm::ui::shell::finestre;
namespace fs = std::filesystem;

using vm::gp::RigaGp;
using vm::ui::Registry;
using vm::ui::gp::Form_f1e;
using vm::ui::gp::Form_f1g;

namespace {

class VinciteF1g : public ProgrammaDiProva {
protected:
    void TearDown() override {
        for (auto id : {finestre::Form_f1g::id, finestre::Form_f1e::id}) Registry::instance().unload(id);
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    fs::path archivi() const { return fs::path(dir.filePath("archivi").toStdString()); }
    // Three drivers; grands prix 1 and 2 run, 3 (on `data_gp3`) not yet.
    QString stagione() {
        const QString nome = vm::gp::crea_archivio(archivi(), "Formula 1", "2008", false);
        vm::gp::Sessione s;
        s.apri(archivi(), nome);
        for (int g = 0; g < 3; ++g)
            for (int p = 0; p < 3; ++p) {
                const bool corsa = g < 2;
                RigaGp r{0, QString::number(g + 1), data_gp3.addDays(14 * (g - 2)), QStringLiteral("Circuito %1").arg(g + 1),
                         QStringLiteral("Pilota %1").arg(p + 1), QStringLiteral("Team %1").arg(p),
                         corsa ? QString::number(p + 1) : QStringLiteral("200"),
                         corsa ? QString::number(3 - p) : QStringLiteral("200")};
                EXPECT_EQ(s.salva_riga(r), vm::gp::Sessione::Esito::salvata);
            }
        return nome;
    }
    Form_f1g* analizza(const char* lingua) {
        if (!entra_nel_programma(dir, lingua)) return nullptr;
        QAction* voce = vm::ui::shell::principale()->voce("mnuscformula1");
        if (!voce || !voce->isEnabled()) return nullptr;
        voce->trigger();
        auto* e = Registry::instance().find<Form_f1e>(finestre::Form_f1e::id);
        if (!e || e->ListView1->topLevelItemCount() < 1) return nullptr;
        QTreeWidgetItem* it = e->ListView1->topLevelItem(0);
        e->ListView1->setCurrentItem(it);
        QTest::mouseClick(e->ListView1->viewport(), Qt::LeftButton, {}, e->ListView1->visualItemRect(it).center());
        QTest::mouseClick(e->cmdconferma, Qt::LeftButton);
        auto* g = Registry::instance().find<Form_f1g>(finestre::Form_f1g::id);
        return g && g->isVisible() ? g : nullptr;
    }
    // Odds and code of one event of the driver on screen row `riga`, as the user types them.
    static void punta(Form_f1g* g, int riga, int colonna, const QString& quota, const QString& codice) {
        g->premi_cella(riga, colonna);
        ASSERT_TRUE(g->picquote2->isVisible());
        g->cmbevento2->setCurrentText(codice);
        g->cmbquota2->setCurrentText(quota);
        QTest::mouseClick(g->Command1, Qt::LeftButton);
    }
    static int riga_di(Form_f1g* g, const QString& pilota) {
        for (std::size_t i = 0; i < g->righe().size(); ++i)
            if (g->tabella()[std::size_t(g->righe()[i])].pilota == pilota) return int(i) + 1;
        return -1;
    }
    const QDate data_gp3{2008, 4, 13};
};

TEST_F(VinciteF1g, ADriverWithoutResultIsNamedThenTheWinsCountTheBonus) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const bool inglese = std::string(lingua) == "inglese";
        for (auto id : {finestre::Form_f1g::id, finestre::Form_f1e::id}) Registry::instance().unload(id);
        smaltisci();
        QFile::remove(dir.filePath("archivi/f10001.mdb"));
        const QString nome = stagione();
        ASSERT_TRUE(vm::archivi::aggiorna_lista_gp());
        Form_f1g* g = analizza(lingua);
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->Command14->isEnabled());
        // Pilota 1 on "Classificato" at 4 and "Vincente GP" at 3; stake 1, tax 5, bonus 20.
        const int r = riga_di(g, "Pilota 1");
        ASSERT_GE(r, 1);
        punta(g, r, 5, "4", "0001");
        punta(g, riga_di(g, "Pilota 1"), 7, "3", "0001");
        g->cmbScomm->setCurrentIndex(0);
        g->cmbtassap->setCurrentIndex(5);
        g->cmbbonus->setCurrentIndex(20);
        QTest::mouseClick(g->Command12, Qt::LeftButton);
        ASSERT_TRUE(g->scommesse());
        ASSERT_EQ(g->scommesse()->scommesse(), 2u);
        ASSERT_TRUE(g->Command14->isEnabled());
        const QSize prima = g->size();

        // The third grand prix is not run yet: Pilota 1 is named, no bet is judged.
        risposte.ricevuti.clear();
        QTest::mouseClick(g->Command14, Qt::LeftButton);
        EXPECT_TRUE(risposte.ricevuti.isEmpty());
        ASSERT_TRUE(g->pic_aggiornate->isVisible());
        EXPECT_FALSE(g->pic_vincite->isVisible());
        EXPECT_FALSE(g->pic_f1->isVisible());
        ASSERT_EQ(g->pic_aggiornate->righe(), 1);
        EXPECT_EQ(g->pic_aggiornate->cella(0, 0), "Pilota 1");
        EXPECT_EQ(g->pic_aggiornate->cella(0, 2), data_gp3.toString("dd/MM/yyyy"));
        if (const QString d = qEnvironmentVariable("VM_GRAB_DIR"); !d.isEmpty())
            g->grab().save(d + (inglese ? "/gp_aggiornate_en.png" : "/gp_aggiornate_it.png"));
        QTest::mouseClick(g->pic_aggiornate->Command17, Qt::LeftButton);
        EXPECT_TRUE(g->pic_f1->isVisible());
        EXPECT_EQ(g->size(), prima);

        // He won from pole: both bets win, 4,80 and 3,60 with the bonus.
        {
            vm::gp::Sessione s;
            s.apri(archivi(), nome);
            ASSERT_TRUE(s.imposta_posizione(data_gp3, "Pilota 1", vm::gp::Colonna::arrivo, "1"));
            ASSERT_TRUE(s.imposta_posizione(data_gp3, "Pilota 1", vm::gp::Colonna::partenza, "1"));
        }
        QTest::mouseClick(g->Command14, Qt::LeftButton);
        ASSERT_TRUE(g->pic_vincite->isVisible());
        const QAbstractItemModel* m = g->pic_vincite->MSFlexGrid2->model();
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->index(0, 0).data().toString(), "N. 1");
        EXPECT_EQ(m->index(0, 1).data().toString(), QString::fromUtf8("€ 4,80"));
        EXPECT_EQ(m->index(1, 1).data().toString(), QString::fromUtf8("€ 3,60"));
        EXPECT_FALSE(m->index(0, 1).data(Qt::BackgroundRole).isValid());  // no row colours here
        EXPECT_EQ(g->pic_vincite->lbltotalevincita->text(), QString::fromUtf8("€ 8,40"));
        EXPECT_EQ(g->pic_vincite->lbltotalevincenti->text(), "2");
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Scommessa");  // never translated
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), inglese ? "Win" : "Vincita");
        const auto& t = g->tabella()[std::size_t(g->righe()[std::size_t(riga_di(g, "Pilota 1") - 1)])];
        EXPECT_EQ(t.arrivo, 1);
        for (QLabel* l : g->pic_vincite->findChildren<QLabel*>())
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        if (const QString d = qEnvironmentVariable("VM_GRAB_DIR"); !d.isEmpty())
            g->grab().save(d + (inglese ? "/gp_vincite_en.png" : "/gp_vincite_it.png"));
        QTest::mouseClick(g->pic_vincite->Command16, Qt::LeftButton);
        EXPECT_FALSE(g->pic_vincite->isVisible());
        EXPECT_TRUE(g->pic_f1->isVisible());
        EXPECT_EQ(g->size(), prima);
    }
}

} // namespace
