// The grand-prix betting window's win check: a driver without result named and no bet judged,
// (the notice closed by its "Ok" and by Esc), then the winners with the bonus (4,80 and 3,60) once
// his positions are entered; Italian and English.
#include "support/ui/scommessa_gp_prova.h"

#include "core/archives/grandprix/sessione.h"
#include "support/ui/utente.h"
#include "ui/betting/pannello_vincite.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;

using vm::ui::Registry;
using vm::ui::gp::Form_f1g;

namespace {

class VinciteF1g : public ScommessaGpDiProva {};

TEST_F(VinciteF1g, ADriverWithoutResultIsNamedThenTheWinsCountTheBonus) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const bool inglese = std::string(lingua) == "inglese";
        Form_f1g* g = di_nuovo(lingua);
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
        // Shown again, Esc where the focus is closes it as its "Ok" does, the window taking the keys.
        ASSERT_TRUE(utente::clicca(g->Command14));
        ASSERT_TRUE(g->pic_aggiornate->isVisible());
        ASSERT_TRUE(utente::premi(Qt::Key_Escape));
        EXPECT_FALSE(g->pic_aggiornate->isVisible());
        EXPECT_TRUE(g->pic_f1->isVisible());
        EXPECT_EQ(g->size(), prima);
        EXPECT_TRUE(utente::attendi(
            [g] {
                const QWidget* f = QApplication::focusWidget();
                return f && g->isAncestorOf(f) && f->isVisible() && f->isEnabled();
            },
            "the focus back in the window", 2000));

        // He won from pole: both bets win, 4,80 and 3,60 with the bonus.
        {
            vm::gp::Sessione s;
            s.apri(archivi(), nome_archivio);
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
