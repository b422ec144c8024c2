// The companion's road as a user walks it: the program started as the main program's menu starts
// it, three matches typed into the odds grids, "Elabora 3 partite", the capital and the recovery
// odds chosen in their boxes, and the triple development shown.
#include "avvio_in_lingua.h"
#include "support/ui/programma.h"
#include "support/ui/schermata_guida.h"
#include "support/ui/utente.h"
#include "core/companion/calcolo.h"
#include "core/translation/traduci.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/companion/avvio.h"
#include "ui/companion/dialoghi_recupero.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"
#include "ui/companion/form_qorv2.h"
#include "ui/common/tasti_finestra.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <deque>
#include <functional>

using vm::ui::FlexGrid;
using vm::ui::Registry;
using vm::ui::compagno::Form_capitale;
using vm::ui::compagno::Form_QR;
using vm::ui::compagno::form_qorv1;
using vm::ui::compagno::form_qorv2;
namespace finestre = vm::ui::compagno::finestre;

namespace {

// The boxes the development asks in turn, each answered by the user's hand once it is up.
class Domande {
public:
    Domande() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->property("risposto").toBool() || !w->isVisible()) return;
            w->setProperty("risposto", true);
            visti << w->objectName();
            if (azioni_.empty()) {
                ADD_FAILURE() << "unexpected box " << w->objectName().toStdString();
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                return;
            }
            auto a = std::move(azioni_.front());
            azioni_.pop_front();
            a(w);
        });
        timer_.start();
    }
    // The value the box offers, taken with a click on its Conferma.
    template <class Box>
    void accetta() {
        azioni_.push_back([](QWidget* w) {
            auto* d = qobject_cast<Box*>(w);
            ASSERT_NE(d, nullptr) << w->objectName().toStdString();
            ASSERT_TRUE(utente::clicca(d->Command1));
        });
    }
    QStringList visti;

private:
    std::deque<std::function<void(QWidget*)>> azioni_;
    QTimer timer_;
};

class StradaCompagno : public ProgrammaDiProva, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        QDir(dir.path()).mkdir("sistemi");
        vm::compagno::stato_calcolo().azzera_percentuali_fisse();
    }
    void TearDown() override {
        Registry::instance().unload(finestre::form_qorv2::id);
        Registry::instance().unload(finestre::form_qorv1::id);
        ProgrammaDiProva::TearDown();
    }
    // The program started in its folder with the language chosen there.
    form_qorv1* avvia() {
        return avvia_compagno_in_lingua(dir.path(), GetParam());
    }
    // A click on a new row's cell where the grid shows it (on the editor when it already stands
    // there), then the text typed into the editor.
    static void scrivi_cella(FlexGrid* g, int riga, int colonna, const QString& testo) {
        const QModelIndex i = g->model()->index(riga - 1, colonna);
        g->scrollTo(i);
        const QPoint centro = g->visualRect(i).center();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::widgetAt(g->viewport()->mapToGlobal(centro)));
        ASSERT_TRUE(editor ? utente::clicca(editor) : utente::clicca_in(g->viewport(), centro));
        ASSERT_TRUE(qobject_cast<QLineEdit*>(utente::fuoco()));
        ASSERT_TRUE(utente::scrivi(testo));
    }
};

TEST_P(StradaCompagno, ThreeMatchesTypedGiveATripleDevelopment) {
    form_qorv1* w = avvia();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(w));

    // The draw left out, so each match needs its 1 and 2 only, at two bookmakers.
    ASSERT_TRUE(utente::clicca_in(w->Check2, QPoint(6, w->Check2->height() / 2)));
    ASSERT_TRUE(w->Check2->isChecked());
    const struct {
        const char *casa, *ospite, *q1, *q2, *q1b, *q2b;
    } partite[] = {{"Alfa", "Beta", "1.65", "2.40", "1.65", "2.40"},
                   {"Gamma", "Delta", "1.55", "2.60", "1.60", "2.60"},
                   {"Epsilon", "Zeta", "3.15", "1.45", "3.20", "1.45"}};
    int riga = 2;
    for (const auto& p : partite) {
        ASSERT_TRUE(utente::clicca(w->cmdnuova));
        ASSERT_EQ(w->MSFlexGrid1->Rows(), riga + 1);
        scrivi_cella(w->MSFlexGrid2, riga, 0, QStringLiteral("Serie A"));
        scrivi_cella(w->MSFlexGrid2, riga, 1, QString::fromLatin1(p.casa));
        scrivi_cella(w->MSFlexGrid2, riga, 2, QString::fromLatin1(p.ospite));
        scrivi_cella(w->MSFlexGrid1, riga, 1, QString::fromLatin1(p.q1));
        scrivi_cella(w->MSFlexGrid1, riga, 3, QString::fromLatin1(p.q2));
        scrivi_cella(w->MSFlexGrid1, riga, 5, QString::fromLatin1(p.q1b));
        scrivi_cella(w->MSFlexGrid1, riga, 7, QString::fromLatin1(p.q2b));
        ++riga;
    }
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(3, 1), "Gamma");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(3, 5), "1,60");

    // "Elabora 3 partite": the capital (1.000) and the recovery odds (1.00) offered, each taken with Conferma.
    Domande d;
    d.accetta<Form_capitale>();
    d.accetta<Form_QR>();
    ASSERT_TRUE(utente::clicca(w->cmdsistemi));
    ASSERT_TRUE(utente::attendi([w] { return w->MSFlexGrid3->isVisible(); }, QStringLiteral("the development")));
    EXPECT_EQ(d.visti, QStringList({"Form_capitale", "Form_QR"}));
    EXPECT_EQ(w->MSFlexGrid3->Rows(), 10);
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(8, 0), "2 2 2");
    EXPECT_EQ(w->RichTextBox1->toPlainText().count(QStringLiteral(" ------- ")), 2);
    for (const auto& p : partite) EXPECT_TRUE(w->RichTextBox1->toPlainText().contains(QString::fromLatin1(p.casa))) << p.casa;
    EXPECT_TRUE(w->lblPercUtMin->isVisible());
    for (const auto& r : risposte.ricevuti) ADD_FAILURE() << r.testo.toStdString();

    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    if (!cartella.isEmpty()) w->grab().save(cartella + QStringLiteral("/strada_compagno_%1.png").arg(GetParam()));

    // The odds view stays beneath the development: its buttons, covered, take no key ("Apri" and
    // "Nuova Riga" once opened a group and added a row out of sight).
    {
        QSignalSpy aperta(w->cmdapri, &QPushButton::clicked), nuova(w->cmdnuova, &QPushButton::clicked);
        const int righe = w->MSFlexGrid1->Rows();
        ASSERT_TRUE(utente::mostra(w));
        for (QPushButton* b : {w->cmdapri, w->cmdnuova}) {
            ASSERT_TRUE(b->isEnabled() && b->isVisible()) << b->objectName().toStdString();
            ASSERT_TRUE(utente::premi(Qt::Key(vm::ui::tasto_di(b->text()).unicode()), Qt::AltModifier));
        }
        // A button's own shortcut presses it a moment after the key (its animated click).
        QTest::qWait(150);
        EXPECT_EQ(aperta.count(), 0);
        EXPECT_EQ(nuova.count(), 0);
        EXPECT_EQ(w->MSFlexGrid1->Rows(), righe);
        EXPECT_TRUE(w->MSFlexGrid3->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // ESCI leaves the development for the odds again.
    ASSERT_TRUE(utente::clicca(w->Command1));
    EXPECT_FALSE(w->MSFlexGrid3->isVisible());
    EXPECT_TRUE(w->MSFlexGrid1->isVisible());

    // "Elabora 1 partita": the advantage table of the three matches, one row each; its Esci
    // gives the odds back as they were.
    ASSERT_TRUE(utente::clicca(w->cmdconferma1));
    form_qorv2* v = nullptr;
    ASSERT_TRUE(utente::attendi([&v] {
        v = Registry::instance().find<form_qorv2>(finestre::form_qorv2::id);
        return v && v->isVisible();
    }, QStringLiteral("the advantage table")));
    ASSERT_TRUE(utente::mostra(v));
    QStringList squadre;
    for (int r = 2; r < v->MSFlexGrid1->Rows(); ++r) squadre << v->MSFlexGrid1->TextMatrix(r, 1) + v->MSFlexGrid1->TextMatrix(r, 2);
    EXPECT_EQ(squadre.size(), 3) << squadre.join(QLatin1Char('|')).toStdString();
    for (const auto& p : partite) EXPECT_TRUE(squadre.join(QLatin1Char('|')).contains(QString::fromLatin1(p.casa))) << p.casa;
    utente::schermata_guida(v, GetParam(), QStringLiteral("compagno_vantaggio"));
    ASSERT_TRUE(utente::clicca(v->Command1));
    ASSERT_TRUE(utente::attendi([] { return !Registry::instance().loaded(finestre::form_qorv2::id); }, QStringLiteral("the table to close")));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(3, 1), "Gamma");
}

// Closing the companion (its frame's close as the window manager sends it, or "ESCI") asks only
// where odds typed since the start or the user's last save would be lost (an autosave written
// since is not one); No keeps them and the program running.
TEST_P(StradaCompagno, ItsCloseAsksOnlyWhereOddsWouldBeLost) {
    QPointer<form_qorv1> w = avvia();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_TRUE(utente::chiudi_finestra_in_coda(w));
    QCoreApplication::processEvents();
    smaltisci();
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_TRUE(w.isNull());

    w = avvia();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_TRUE(utente::clicca(w->cmdnuova));
    scrivi_cella(w->MSFlexGrid2, 2, 1, QStringLiteral("Alfa"));
    scrivi_cella(w->MSFlexGrid1, 2, 1, QStringLiteral("1.65"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    risposte.risposta = QMessageBox::No;
    ASSERT_TRUE(utente::chiudi_finestra_in_coda(w));
    QCoreApplication::processEvents();
    smaltisci();
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, vm::lingua::traduci(QStringLiteral("Uscire dal programma? Quanto non è stato salvato andrà perso.")));
    EXPECT_EQ(risposte.ricevuti[0].predefinito, QMessageBox::No);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "1,65");
    // "ESCI" asks the same, and No keeps the program running.
    ASSERT_TRUE(utente::clicca(w->Command1));
    EXPECT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_EQ(terminazioni, 0);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());

    // Five ticks of its minute timer write the autosave group, which is not the user's save:
    // "ESCI" still asks, and No still keeps the odds.
    for (int i = 0; i < 5; ++i) w->Timer1_Timer();
    ASSERT_TRUE(QFile::exists(QDir(dir.path()).filePath("sistemi/~autosave.qorv")));
    ASSERT_TRUE(utente::clicca(w->Command1));
    EXPECT_EQ(risposte.ricevuti.size(), 3);
    EXPECT_EQ(terminazioni, 0);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "1,65");
    risposte.risposta = QMessageBox::Yes;
    ASSERT_TRUE(utente::clicca(w->Command1));
    EXPECT_EQ(risposte.ricevuti.size(), 4);
    EXPECT_EQ(terminazioni, 1);
}

// "Elimina Tutto" over odds typed since the last save asks first, No the default, and No keeps
// them; over nothing typed it asks nothing. Yes empties the grids, and odds typed after that are
// asked over again on the way out.
TEST_P(StradaCompagno, DeletingEveryRowOverTypedOddsAsksFirst) {
    QPointer<form_qorv1> w = avvia();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(utente::mostra(w));
    ASSERT_TRUE(utente::clicca(w->cmdeliminatutto));
    EXPECT_TRUE(risposte.ricevuti.isEmpty()) << "nothing typed, nothing asked";

    const QString domanda = vm::lingua::traduci(QStringLiteral("Eliminare tutte le partite? Le quote non salvate andranno perse."));
    ASSERT_TRUE(utente::clicca(w->cmdnuova));
    scrivi_cella(w->MSFlexGrid2, 2, 1, QStringLiteral("Alfa"));
    scrivi_cella(w->MSFlexGrid1, 2, 1, QStringLiteral("1.65"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    // and an autosave meanwhile, which is not the user's save
    for (int i = 0; i < 5; ++i) w->Timer1_Timer();
    ASSERT_TRUE(QFile::exists(QDir(dir.path()).filePath("sistemi/~autosave.qorv")));
    risposte.risposta = QMessageBox::No;
    ASSERT_TRUE(utente::clicca(w->cmdeliminatutto));
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, domanda);
    EXPECT_EQ(risposte.ricevuti[0].predefinito, QMessageBox::No);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 3);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 1), "Alfa");
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "1,65");

    risposte.risposta = QMessageBox::Yes;
    ASSERT_TRUE(utente::clicca(w->cmdeliminatutto));
    ASSERT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_EQ(risposte.ricevuti[1].testo, domanda);
    EXPECT_EQ(w->MSFlexGrid1->Rows(), 2);

    ASSERT_TRUE(utente::clicca(w->cmdnuova));
    scrivi_cella(w->MSFlexGrid2, 2, 1, QStringLiteral("Beta"));
    scrivi_cella(w->MSFlexGrid1, 2, 1, QStringLiteral("2.10"));
    ASSERT_TRUE(utente::premi(Qt::Key_Tab));
    risposte.risposta = QMessageBox::No;
    ASSERT_TRUE(utente::clicca(w->Command1));
    ASSERT_EQ(risposte.ricevuti.size(), 3);
    EXPECT_EQ(risposte.ricevuti[2].testo, vm::lingua::traduci(QStringLiteral("Uscire dal programma? Quanto non è stato salvato andrà perso.")));
    EXPECT_EQ(terminazioni, 0);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->MSFlexGrid1->TextMatrix(2, 1), "2,10");
}

INSTANTIATE_TEST_SUITE_P(Lingue, StradaCompagno, ::testing::Values("italiano", "inglese"));

} // namespace
