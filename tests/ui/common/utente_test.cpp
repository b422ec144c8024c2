// The user-driven helper refuses what a user could not do: a click on a covered, hidden or
// disabled control, or on a window behind a modal box, fails the test; menus and message boxes
// are worked through where they are drawn.
#include "support/ui/utente.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the input helpers of namespace utente against small live Qt windows, both where a user
// could act and where not. A test shows its window with utente::mostra, sends clicks, keys or
// picks through the helpers, then checks what the widgets received. A refusal is itself a test
// failure, so EXPECT_NONFATAL_FAILURE catches it and matches part of its text. Where a click
// handler blocks in exec(), the steps meant for the open dialog must be arranged before exec()
// starts. The window built here, with its click counter, serves most of the tests.
struct FinestraCliccata {
    FinestraCliccata() {
        w = std::make_unique<QWidget>();
        w->setWindowTitle(QStringLiteral("Prova"));
        w->resize(300, 200);
        pulsante = new QPushButton(QStringLiteral("Vai"), w.get());
        pulsante->setObjectName(QStringLiteral("Command1"));
        pulsante->setGeometry(20, 20, 100, 30);
        // The lambda keeps this, so the object must stay where it was built: a moved copy would
        // leave the counting on the old address.
        QObject::connect(pulsante, &QPushButton::clicked, [this] { ++clic; });
        casella = new QLineEdit(w.get());
        casella->setGeometry(20, 80, 200, 24);
    }
    // Owns the button and the text box through Qt parenthood: both raw pointers are valid only as
    // long as this window.
    std::unique_ptr<QWidget> w;
    QPushButton* pulsante;
    QLineEdit* casella;
    int clic = 0;
};

TEST(Utente, ClickFailsWhereTheUserCouldNotClick) {
    // prepara spoils the window once it is shown; messaggio is the part of the failure text that
    // must appear.
    struct Caso {
        const char* nome;
        std::function<void(FinestraCliccata&)> prepara;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"covered by a sibling",
         [](FinestraCliccata& f) {
             // A child added after its parent is shown stays hidden until show(), and stacks above
             // its older siblings. Its 200x60 area covers the whole button, which spans x 20-119
             // and y 20-49.
             auto* sopra = new QWidget(f.w.get());
             sopra->setObjectName(QStringLiteral("coperchio"));
             sopra->setGeometry(0, 0, 200, 60);
             sopra->show();
         },
         "reaches QWidget \"coperchio\""},
        {"hidden", [](FinestraCliccata& f) { f.pulsante->hide(); }, "is not shown"},
        {"disabled", [](FinestraCliccata& f) { f.pulsante->setEnabled(false); }, "is disabled"},
        {"parent disabled", [](FinestraCliccata& f) { f.w->setEnabled(false); }, "is disabled"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new window for each case, so that a hidden or disabled button does not carry over to
        // the next one.
        FinestraCliccata f;
        ASSERT_TRUE(utente::mostra(f.w.get()));
        c.prepara(f);
        EXPECT_NONFATAL_FAILURE(utente::clicca(f.pulsante), c.messaggio);
        // The refusal must also have kept the press from the button, not merely reported it.
        EXPECT_EQ(f.clic, 0);
    }
}

TEST(Utente, ClickAndKeysReachTheControlShown) {
    FinestraCliccata f;
    ASSERT_TRUE(utente::mostra(f.w.get()));
    ASSERT_TRUE(utente::clicca(f.w.get(), QStringLiteral("Command1")));
    EXPECT_EQ(f.clic, 1);
    ASSERT_TRUE(utente::clicca(f.casella));
    // scrivi and premi name no target, so the typing below depends on the click having given the
    // box the focus.
    ASSERT_EQ(QApplication::focusWidget(), f.casella);
    ASSERT_TRUE(utente::scrivi(QStringLiteral("1,85")));
    ASSERT_TRUE(utente::premi(Qt::Key_Backspace));
    EXPECT_EQ(f.casella->text(), QStringLiteral("1,8"));
    EXPECT_NONFATAL_FAILURE(utente::trova(f.w.get(), QStringLiteral("Command9")), "has no control \"Command9\"");

    auto* lista = new QComboBox(f.w.get());
    lista->setGeometry(20, 140, 120, 24);
    // Forty entries are more than the ten a combo box shows by default, so "33" may need scrolling
    // to. Entries count from 1 and indexes from 0, hence 32 below.
    for (int i = 1; i <= 40; ++i) lista->addItem(QString::number(i));
    lista->show();
    int scelta = -1;
    // activated comes from a user's choice and not from setCurrentIndex, so it tells a real pick
    // from a value set in code.
    QObject::connect(lista, &QComboBox::activated, [&](int i) { scelta = i; });
    ASSERT_TRUE(utente::scegli_voce(lista, QStringLiteral("33")));
    EXPECT_EQ(scelta, 32);
    EXPECT_FALSE(lista->view()->isVisible());
}

TEST(Utente, MessageBoxAnsweredByItsButtonAndWindowsBehindItRefuseClicks) {
    FinestraCliccata f;
    ASSERT_TRUE(utente::mostra(f.w.get()));
    QMessageBox::StandardButton scelta = QMessageBox::NoButton;
    bool rifiutato = false;
    QObject::connect(f.pulsante, &QPushButton::clicked, [&] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Titolo"), QStringLiteral("Cancellare?"),
                        QMessageBox::Yes | QMessageBox::No, f.w.get());
        // The mnemonic is set explicitly: the answer below asks for plain "No" and must still find
        // "&No".
        box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
        // Queued before exec(), this runs inside the box's own event loop, the only time the
        // window behind it is blocked.
        QTimer::singleShot(0, &box, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
            EXPECT_NONFATAL_FAILURE(utente::clicca(f.casella), "is behind the modal window");
            rifiutato = true;
        });
        scelta = static_cast<QMessageBox::StandardButton>(box.exec());
    });
    {
        // Must exist before the click, because the handler stays in exec() until something answers
        // the box.
        utente::Risposta r(QStringLiteral("No"));
        ASSERT_TRUE(utente::clicca(f.pulsante));
        EXPECT_TRUE(r.arrivata());
        EXPECT_EQ(r.testo, QStringLiteral("Cancellare?"));
    }
    EXPECT_EQ(scelta, QMessageBox::No);
    EXPECT_TRUE(rifiutato);
    // With no window opened during its lifetime, the waiting answer has to report a failure.
    EXPECT_NONFATAL_FAILURE({ utente::Risposta r(QStringLiteral("OK")); }, "no window came");
}

// A box as the program's date boxes are: it takes digits only and selects its text once it has
// the focus (after the click that gave it, as the event loop runs on).
class SoloCifre : public QObject {
public:
    // Only watches the box and does not own it; the box has to outlive the use of this filter.
    explicit SoloCifre(QLineEdit* casella) : casella_(casella) { casella->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            // Returning true swallows the key. Only printable non-digits are stopped: Backspace
            // and Ctrl+A carry empty or control text, so they still reach the box.
            if (!t.isEmpty() && t[0].isPrint() && !t[0].isDigit()) return true;
        } else if (e->type() == QEvent::FocusIn) {
            // The box is the timer's context, so a pending selection is dropped if the box is
            // destroyed first.
            QTimer::singleShot(0, casella_, [c = casella_] { c->selectAll(); });
        }
        return false;
    }

private:
    QLineEdit* casella_;
};

TEST(Utente, KeysArriveAsAKeyboardGivesThemOnceTheProgramHasCaughtUp) {
    struct Caso {
        const char* nome;
        bool ctrl_a;  // the text selected with Ctrl+A first
    };
    for (const Caso& c : {Caso{"selected on focus", false}, Caso{"selected with Ctrl+A", true}}) {
        SCOPED_TRACE(c.nome);
        FinestraCliccata f;
        SoloCifre filtro(f.casella);
        // Eight digits stand in the box beforehand, so "1005" comes out only if the first key
        // replaces them all. Were the selection to come after the '1', the next key would
        // overwrite it and leave "005".
        f.casella->setText(QStringLiteral("18122026"));
        ASSERT_TRUE(utente::mostra(f.w.get()));
        ASSERT_TRUE(utente::clicca(f.casella));
        if (c.ctrl_a) {
            // Drops the selection made on focus, so that this case rests on Ctrl+A alone.
            f.casella->deselect();
            ASSERT_TRUE(utente::premi(Qt::Key_A, Qt::ControlModifier));
        }
        ASSERT_TRUE(utente::scrivi(QStringLiteral("1005")));
        EXPECT_EQ(f.casella->text().toStdString(), "1005");
    }
}

TEST(Utente, ListInsideAModalWindowPickedWhereItOpens) {
    FinestraCliccata f;
    ASSERT_TRUE(utente::mostra(f.w.get()));
    int scelta = -1;
    QObject::connect(f.pulsante, &QPushButton::clicked, [&] {
        QDialog d(f.w.get());
        d.resize(220, 120);
        auto* lista = new QComboBox(&d);
        lista->setGeometry(10, 10, 120, 24);
        for (int i = 1; i <= 30; ++i) lista->addItem(QString::number(i));
        auto* ok = new QPushButton(QStringLiteral("OK"), &d);
        ok->setGeometry(10, 70, 80, 30);
        QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
        QObject::connect(lista, &QComboBox::activated, [&](int i) { scelta = i; });
        // The picks are queued before exec() blocks; the click on OK accepts the dialog and lets
        // exec() return. Entry "27" has index 26.
        QTimer::singleShot(0, &d, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
            EXPECT_TRUE(utente::scegli_voce(lista, QStringLiteral("27")));
            EXPECT_TRUE(utente::clicca(ok));
        });
        d.exec();
    });
    ASSERT_TRUE(utente::clicca(f.pulsante));
    EXPECT_EQ(scelta, 26);
}

TEST(Utente, InputQueuedWhileBusyArrivesWhenEventsRunAndOnlyWhereTheScreenShowsIt) {
    FinestraCliccata f;
    ASSERT_TRUE(utente::mostra(f.w.get()));
    // The queued key is addressed to the window, so the text box must hold the focus for the key
    // to end there.
    f.casella->setFocus();
    // The key first: the click then gives the button the focus.
    ASSERT_TRUE(utente::premi_in_coda(f.w.get(), Qt::Key_X, QStringLiteral("x")));
    ASSERT_TRUE(utente::clicca_in_coda(f.pulsante));
    // Nothing may arrive at queueing time: counter and text change only once processEvents() runs.
    EXPECT_EQ(f.clic, 0);
    EXPECT_TRUE(f.casella->text().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.clic, 1);
    EXPECT_EQ(f.casella->text(), QStringLiteral("x"));

    f.pulsante->setEnabled(false);
    EXPECT_NONFATAL_FAILURE(utente::clicca_in_coda(f.pulsante), "is disabled");
    f.pulsante->setEnabled(true);
    auto* sopra = new QWidget(f.w.get());
    sopra->setGeometry(0, 0, 200, 60);
    sopra->show();
    EXPECT_NONFATAL_FAILURE(utente::clicca_in_coda(f.pulsante), "a click on");
    // Runs the events again to show that the refused clicks left nothing in the queue: the counter
    // stays at 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.clic, 1);
}

TEST(Utente, FrameClosedByItsCloseBoxWhenItShowsOne) {
    QMdiArea area;
    area.resize(500, 400);
    auto* chiudibile = area.addSubWindow(new QWidget);
    chiudibile->setGeometry(10, 10, 200, 150);
    // These flags ask for a title bar without a close button, the case chiudi must refuse.
    auto* senza = area.addSubWindow(new QWidget, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    senza->setGeometry(250, 10, 200, 150);
    ASSERT_TRUE(utente::mostra(&area));
    // Becomes null when the frame is destroyed; the plain pointer would dangle after the close.
    QPointer<QMdiSubWindow> finestra(chiudibile);
    chiudibile->setAttribute(Qt::WA_DeleteOnClose);
    ASSERT_TRUE(utente::chiudi(chiudibile->widget()));
    // Delete-on-close only posts the deletion, and no event loop returns here to carry it out, so
    // it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(finestra);
    EXPECT_NONFATAL_FAILURE(utente::chiudi(senza->widget()), "has no frame with a close box");
    EXPECT_TRUE(senza->isVisible());
}

TEST(Utente, MenuPickedWhereItIsDrawn) {
    QMainWindow w;
    QMenu* file = w.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Apri"));
    QMenu* sotto = file->addMenu(QStringLiteral("Nuova &Scommessa"));
    // The part after the tab is the shortcut column; the path below names the item "Calcio" alone,
    // and the submenu without its '&'.
    QAction* calcio = sotto->addAction(QStringLiteral("Calcio\tCtrl+K"));
    QAction* spenta = sotto->addAction(QStringLiteral("Formula 1"));
    spenta->setEnabled(false);
    int scelte = 0;
    QObject::connect(calcio, &QAction::triggered, [&] { ++scelte; });
    w.setCentralWidget(new QWidget);
    w.resize(400, 300);
    ASSERT_TRUE(utente::mostra(&w));

    ASSERT_TRUE(utente::scegli_menu(w.menuBar(), {QStringLiteral("File"), QStringLiteral("Nuova Scommessa"), QStringLiteral("Calcio")}));
    EXPECT_EQ(scelte, 1);
    EXPECT_FALSE(file->isVisible());
    // The same path given as actions instead of texts; the count going from 1 to 2 shows one
    // trigger per pick.
    ASSERT_TRUE(utente::scegli_menu(w.menuBar(), QList<QAction*>{file->menuAction(), sotto->menuAction(), calcio}));
    EXPECT_EQ(scelte, 2);
    EXPECT_NONFATAL_FAILURE(utente::scegli_menu(w.menuBar(), {QStringLiteral("File"), QStringLiteral("Nuova Scommessa"), QStringLiteral("Formula 1")}),
                            "\"Formula 1\" is disabled");
    // Closes whatever the refused pick may have left open, inner menu first, before the menu bar
    // is used again.
    sotto->close();
    file->close();
    EXPECT_NONFATAL_FAILURE(utente::scegli_menu(w.menuBar(), {QStringLiteral("Archivi")}), "no menu item \"Archivi\" among: File");
}

} // namespace
