#include "support/ui/programma.h"
#include "core/programma/stato.h"
#include "ui/common/traduzione_finestra.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

using TraduzioneFinestra = ProgrammaDiProva;

TEST_F(TraduzioneFinestra, DesignTextsAreTranslatedFromItalianAgainAndAgain) {
    vm::programma::imposta_cartelle(dir.path());
    QWidget w;
    w.setWindowTitle("Pronostici");
    auto* l = new QLabel("Versione", &w);
    auto* vuota = new QLabel(&w);
    auto* valore = new QLabel("Versione", &w);
    vm::ui::non_tradurre(valore);
    auto* b = new QPushButton("Entra", &w);
    auto* c = new QCheckBox("Testo senza riga", &w);
    auto* g = new QGroupBox("Lingua", &w);
    auto* t = new QTabWidget(&w);
    t->addTab(new QWidget, "Esci");

    vm::programma::stato().lingua = "inglese";
    vm::ui::traduci_finestra(&w);
    EXPECT_EQ(w.windowTitle(), "Predictions");
    EXPECT_EQ(l->text(), "Version");
    EXPECT_EQ(vuota->text(), "");
    EXPECT_EQ(valore->text(), "Versione");
    EXPECT_EQ(b->text(), "Enter");
    EXPECT_EQ(c->text(), "Testo senza riga");
    EXPECT_EQ(g->title(), "Language");
    EXPECT_EQ(t->tabText(0), "Exit");
    EXPECT_EQ(vm::ui::testo_design(b), "Entra");

    vm::programma::stato().lingua = "italiano";
    vm::ui::traduci_finestra(&w);
    EXPECT_EQ(b->text(), "Entra");
    EXPECT_EQ(g->title(), "Lingua");
    EXPECT_EQ(t->tabText(0), "Esci");
}

} // namespace

#include "core/translation/traduci.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"
#include <QDirIterator>
#include <QRegularExpression>

namespace {

// The windows of the main program, by the names they are declared under in src/ui.
// Every built window of the main program, from its catalogue.
std::vector<vm::ui::IdFinestra> finestreDelProgramma() {
    std::vector<vm::ui::IdFinestra> ids;
    for (const vm::ui::IdFinestra& id : vm::ui::shell::catalogo().finestre)
        if (!id.in_attesa) ids.push_back(id);
    return ids;
}

// Every design text a window translates (its own and its controls' captions, kept aside by
// traduci_finestra) has its row in the translation table: a text set in a constructor, or kept
// in a table of the window, is seen here even when no literal reaches traduci.
TEST_F(TraduzioneFinestra, EveryDesignTextOfEveryWindowHasItsRow) {
    vm::programma::imposta_cartelle(dir.path());
    auto& registro = vm::ui::Registry::instance();
    const auto nomi = finestreDelProgramma();
    ASSERT_FALSE(nomi.empty());
    QStringList mancanti;
    int viste = 0;
    for (const vm::ui::IdFinestra& id : nomi) {
        const QString nome = id.testo();
        QWidget* w = registro.get(id);
        ASSERT_NE(w, nullptr) << nome.toStdString();
        QList<QObject*> oggetti{w};
        oggetti += w->findChildren<QObject*>();
        for (QObject* o : oggetti) {
            QStringList testi{vm::ui::testo_design(o)};
            for (const QByteArray& p : o->dynamicPropertyNames())
                if (p.startsWith("vm_tab_")) testi << o->property(p).toString();
            for (const QString& t : testi) {
                // Texts without a letter (separators, numbers) are the same in every language.
                if (!t.contains(QRegularExpression(QStringLiteral("\\p{L}")))) continue;
                ++viste;
                if (!vm::lingua::traduzione_presente(t))
                    mancanti << QStringLiteral("%1 %2: \"%3\"").arg(nome, o->objectName(), t);
            }
        }
    }
    for (const vm::ui::IdFinestra& id : nomi) registro.unload(id);
    smaltisci();
    EXPECT_GT(viste, 20);
    mancanti.removeDuplicates();
    EXPECT_TRUE(mancanti.isEmpty()) << "No row in data/lang/*.tsv for:\n" << mancanti.join(u'\n').toStdString();
}

} // namespace
