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
