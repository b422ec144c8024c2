// Alt+letter in a child window of a workspace whose main window has a menu bar with the same
// letters: the child's control acts, the menu bar only where the child has no such key, a disabled
// menu entry takes nothing; a panel raised over a window wins over the window's own controls; a
// window closed by its key goes cleanly; a step lets the key reach its stop button only.
#include "ui/common/attesa.h"
#include "ui/common/pannello_modale.h"
#include "ui/common/tasti_finestra.h"

#include "support/ui/utente.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A main window with the menus "&Archivi", "&File" (enabled) and "&Pronostici" (disabled), and in
// its workspace a child window with "&Annulla", "Nuova &Partita" and "&Nome" for a text box.
struct Programma {
    QMainWindow principale;
    QMdiArea* area = new QMdiArea;
    QWidget* figlia = new QWidget;
    QPushButton* annulla = new QPushButton(QStringLiteral("&Annulla"), figlia);
    QPushButton* partita = new QPushButton(QStringLiteral("Nuova &Partita"), figlia);
    QLabel* etichetta = new QLabel(QStringLiteral("&Nome"), figlia);
    QLineEdit* nome = new QLineEdit(figlia);
    QPushButton* altro = new QPushButton(QStringLiteral("Altro"), figlia);

    Programma() {
        for (const char* t : {"&Archivi", "&File", "&Pronostici"}) principale.menuBar()->addMenu(QString::fromLatin1(t))->addAction(QStringLiteral("Voce"));
        principale.menuBar()->actions().at(2)->setEnabled(false);
        principale.setCentralWidget(area);
        principale.resize(640, 480);
        etichetta->setBuddy(nome);
        int y = 10;
        for (QWidget* c : {static_cast<QWidget*>(annulla), static_cast<QWidget*>(partita), static_cast<QWidget*>(etichetta),
                           static_cast<QWidget*>(nome), static_cast<QWidget*>(altro)}) {
            c->setGeometry(10, y, 140, 26);
            y += 32;
        }
        figlia->resize(200, 200);
        QMdiSubWindow* cornice = area->addSubWindow(figlia);
        cornice->resize(cornice->sizeHint().expandedTo(QSize(240, 260)));  // its controls in view
        cornice->show();
    }
    QMenuBar* barra() { return principale.menuBar(); }
};

TEST(TastiFinestra, IlTastoVaAllaFinestraDavantiPrimaCheAlMenu) {
    vm::ui::tasti_alla_finestra();
    Programma p;
    ASSERT_TRUE(utente::mostra(&p.principale));
    QSignalSpy annullata(p.annulla, &QPushButton::clicked);
    QSignalSpy nuova(p.partita, &QPushButton::clicked);

    p.altro->setFocus();
    ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::AltModifier));
    EXPECT_EQ(annullata.count(), 1);
    EXPECT_EQ(p.barra()->activeAction(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The window's key wins where the menu's entry is disabled too, and the text box keeps its text.
    p.nome->setFocus();
    ASSERT_TRUE(utente::premi(Qt::Key_P, Qt::AltModifier));
    EXPECT_EQ(nuova.count(), 1);
    EXPECT_EQ(p.barra()->activeAction(), nullptr);
    EXPECT_EQ(p.nome->text(), QString());

    ASSERT_TRUE(utente::premi(Qt::Key_N, Qt::AltModifier));
    EXPECT_EQ(QApplication::focusWidget(), p.nome);
    EXPECT_EQ(p.barra()->activeAction(), nullptr);
}

TEST(TastiFinestra, IlMenuPrendeSoltantoITastiCheLaFinestraNonHa) {
    vm::ui::tasti_alla_finestra();
    Programma p;
    ASSERT_TRUE(utente::mostra(&p.principale));
    p.partita->hide();  // "&Pronostici" is now the only P, and it is disabled
    p.altro->setFocus();
    ASSERT_TRUE(utente::premi(Qt::Key_P, Qt::AltModifier));
    EXPECT_EQ(p.barra()->activeAction(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), p.altro);

    ASSERT_TRUE(utente::premi(Qt::Key_F, Qt::AltModifier));
    QWidget* aperto = QApplication::activePopupWidget();
    ASSERT_NE(aperto, nullptr);
    EXPECT_EQ(aperto, p.barra()->actions().at(1)->menu());
    aperto->close();
}

TEST(TastiFinestra, UnPannelloAlzatoSullaFinestraVinceSuiSuoiControlli) {
    vm::ui::tasti_alla_finestra();
    QWidget w;
    w.resize(400, 300);
    auto* apri = new QPushButton(QStringLiteral("&Apri"), &w);
    apri->setGeometry(10, 250, 100, 26);
    auto* pannello = new QWidget(&w);
    pannello->setGeometry(50, 20, 300, 150);
    pannello->setAutoFillBackground(true);
    auto* annulla = new QPushButton(QStringLiteral("&Annulla"), pannello);
    annulla->setGeometry(10, 10, 100, 26);
    auto* chiudi = new QPushButton(QStringLiteral("Chiu&di"), &w);  // made after the panel, under it
    chiudi->setGeometry(10, 280, 100, 20);
    auto* giu = new QPushButton(QStringLiteral("&Download"), pannello);
    giu->setGeometry(10, 50, 100, 26);
    QSignalSpy aperta(apri, &QPushButton::clicked), annullata(annulla, &QPushButton::clicked);
    QSignalSpy chiusa(chiudi, &QPushButton::clicked), scaricata(giu, &QPushButton::clicked);
    ASSERT_TRUE(utente::mostra(&w));
    pannello->raise();
    apri->setFocus();
    for (const Qt::Key k : {Qt::Key_A, Qt::Key_D}) ASSERT_TRUE(utente::premi(k, Qt::AltModifier));
    EXPECT_EQ(annullata.count(), 1);
    EXPECT_EQ(scaricata.count(), 1);
    EXPECT_EQ(aperta.count(), 0);
    EXPECT_EQ(chiusa.count(), 0);

    pannello->hide();
    ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::AltModifier));
    EXPECT_EQ(aperta.count(), 1);
}

// A panel that holds its window, standing in a frame of it: every part beside the panel and beside
// the frame is disabled while it shows, and the letter of one of them ("Nuova &Partita") reaches no
// menu either, the main menu's "&File" no more than the disabled button's; the panel's own key
// acts. Hidden, the panel gives the window and the menu bar back.
TEST(TastiFinestra, UnPannelloCheTieneLaFinestraTieneAncheIlMenu) {
    vm::ui::tasti_alla_finestra();
    Programma p;
    auto* riquadro = new QWidget(p.figlia);
    riquadro->setGeometry(150, 10, 50, 150);
    auto* accanto = new QPushButton(QStringLiteral("Accanto"), riquadro);
    accanto->setGeometry(0, 120, 50, 26);
    auto* pannello = new QWidget(riquadro);
    pannello->setGeometry(0, 0, 50, 100);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), pannello);
    ok->setGeometry(0, 0, 50, 26);
    pannello->hide();
    vm::ui::pannello_modale(pannello);
    ASSERT_TRUE(utente::mostra(&p.principale));
    QSignalSpy premuto(ok, &QPushButton::clicked), nuova(p.partita, &QPushButton::clicked);
    p.altro->setFocus();
    pannello->show();
    ASSERT_EQ(QApplication::focusWidget(), ok);  // the focus into the panel
    EXPECT_EQ(vm::ui::pannello_che_tiene(p.figlia), pannello);
    for (QWidget* c : {static_cast<QWidget*>(p.annulla), static_cast<QWidget*>(p.partita), static_cast<QWidget*>(accanto)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    for (const Qt::Key k : {Qt::Key_P, Qt::Key_F, Qt::Key_A}) {
        ASSERT_TRUE(utente::premi(k, Qt::AltModifier));
        EXPECT_EQ(p.barra()->activeAction(), nullptr) << k;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << k;
        EXPECT_EQ(QApplication::focusWidget(), ok) << k;
    }
    ASSERT_TRUE(utente::premi(Qt::Key_O, Qt::AltModifier));
    EXPECT_EQ(premuto.count(), 1);
    EXPECT_EQ(nuova.count(), 0);

    pannello->hide();
    EXPECT_TRUE(p.partita->isEnabled());
    EXPECT_TRUE(accanto->isEnabled());
    EXPECT_EQ(vm::ui::pannello_che_tiene(p.figlia), nullptr);
    ASSERT_TRUE(utente::attendi([&p] { return QApplication::focusWidget() == p.altro; }, "the focus back", 1000));
    ASSERT_TRUE(utente::premi(Qt::Key_F, Qt::AltModifier));
    QWidget* aperto = QApplication::activePopupWidget();
    ASSERT_NE(aperto, nullptr);
    aperto->close();
}

// A control that a part of its window covers (a grid raised over the view the window keeps
// beneath) takes no key: the user sees neither its caption nor itself. Uncovered, it takes it again.
TEST(TastiFinestra, UnControlloCopertoNonPrendeIlSuoTasto) {
    vm::ui::tasti_alla_finestra();
    QWidget w;
    w.resize(400, 300);
    auto* apri = new QPushButton(QStringLiteral("&Apri"), &w);
    apri->setGeometry(10, 10, 100, 26);
    auto* nuova = new QPushButton(QStringLiteral("&Nuova"), &w);
    nuova->setGeometry(10, 50, 100, 26);
    auto* griglia = new QWidget(&w);  // covers "Apri" and half of "Nuova"
    griglia->setGeometry(0, 0, 400, 63);
    auto* casella = new QLineEdit(&w);
    casella->setGeometry(10, 200, 100, 26);
    QSignalSpy aperta(apri, &QPushButton::clicked), nuovata(nuova, &QPushButton::clicked);
    ASSERT_TRUE(utente::mostra(&w));
    griglia->raise();
    casella->setFocus();
    for (const Qt::Key k : {Qt::Key_A, Qt::Key_N}) ASSERT_TRUE(utente::premi(k, Qt::AltModifier));
    EXPECT_EQ(aperta.count(), 0);
    EXPECT_EQ(nuovata.count(), 1);  // half in view: shown
    EXPECT_EQ(QApplication::focusWidget(), nuova);

    griglia->lower();
    casella->setFocus();
    ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::AltModifier));
    EXPECT_EQ(aperta.count(), 1);
}

// "Esci" by its key closes and destroys its window, as the registry's unload does, while the key
// was aimed at a box of that window.
TEST(TastiFinestra, EsciColSuoTastoDistruggeLaSuaFinestra) {
    vm::ui::tasti_alla_finestra();
    QPointer<QWidget> w = new QWidget;
    w->resize(200, 100);
    auto* esci = new QPushButton(QStringLiteral("&Esci"), w);
    auto* casella = new QLineEdit(w);
    casella->move(0, 40);
    QObject::connect(esci, &QPushButton::clicked, [&w] { delete w.data(); });
    ASSERT_TRUE(utente::mostra(w));
    casella->setFocus();
    ASSERT_TRUE(utente::premi(Qt::Key_E, Qt::AltModifier));
    EXPECT_TRUE(w.isNull());
    delete w.data();
}

TEST(TastiFinestra, DuranteUnPassoIlTastoRaggiungeSoltantoIlPulsanteDArresto) {
    vm::ui::tasti_alla_finestra();
    Programma p;
    ASSERT_TRUE(utente::mostra(&p.principale));
    QSignalSpy annullata(p.annulla, &QPushButton::clicked), nuova(p.partita, &QPushButton::clicked);
    p.altro->setFocus();
    {
        vm::ui::CursoreAttesa passo;
        vm::ui::PulsanteArresto arresto(p.annulla);
        ASSERT_TRUE(utente::premi(Qt::Key_P, Qt::AltModifier));
        ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::AltModifier));
    }
    EXPECT_EQ(nuova.count(), 0);
    EXPECT_EQ(annullata.count(), 1);
    EXPECT_EQ(p.barra()->activeAction(), nullptr);
}

} // namespace
