#include "support/ui/utente.h"

#include "ui/common/cornice.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace utente {
namespace {

int armate_ = 0;
// The box an answer holds while its alla_vista runs.
QWidget* in_mano_ = nullptr;

// What a message names a widget by: its class, its objectName and the title of its window.
QString descrivi(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) s += QStringLiteral(" \"%1\"").arg(w->objectName());
    if (const QWidget* f = w->window(); f != w)
        s += QStringLiteral(" in %1 \"%2\"").arg(QString::fromLatin1(f->metaObject()->className()), f->windowTitle());
    else if (!w->windowTitle().isEmpty())
        s += QStringLiteral(" \"%1\"").arg(w->windowTitle());
    return s;
}

bool fallisce(const QString& perche) {
    ADD_FAILURE() << perche.toStdString();
    return false;
}

// The widget a user's click at `punto` of `controllo` really reaches, or null (with a failure)
// when it is not the control or one of its children.
QWidget* bersaglio(QWidget* controllo, QPoint punto, QPoint* globale) {
    if (!controllo) return fallisce(QStringLiteral("no control to click")), nullptr;
    if (!controllo->isVisible()) return fallisce(descrivi(controllo) + QStringLiteral(" is not shown")), nullptr;
    if (!controllo->isEnabled()) return fallisce(descrivi(controllo) + QStringLiteral(" is disabled")), nullptr;
    if (!controllo->rect().contains(punto))
        return fallisce(QStringLiteral("(%1,%2) lies outside %3").arg(punto.x()).arg(punto.y()).arg(descrivi(controllo))), nullptr;
    // A window just shown (a popup list or menu) reaches the screen a moment later.
    QWindow* finestra = controllo->window()->windowHandle();
    if (!finestra || (!finestra->isExposed() && !QTest::qWaitForWindowExposed(finestra)))
        return fallisce(QStringLiteral("the window of %1 is not on the screen").arg(descrivi(controllo))), nullptr;
    // An open list or menu takes every click while it is up, above a modal window too: the user
    // could only have opened it from where the input goes.
    const bool in_lista_aperta = controllo->window() == QApplication::activePopupWidget();
    if (QWidget* modale = QApplication::activeModalWidget();
        modale && !in_lista_aperta && modale != controllo->window() && !modale->isAncestorOf(controllo))
        return fallisce(QStringLiteral("%1 is behind the modal window %2").arg(descrivi(controllo), descrivi(modale))), nullptr;
    *globale = controllo->mapToGlobal(punto);
    QWidget* sotto = QApplication::widgetAt(*globale);
    if (sotto != controllo && !controllo->isAncestorOf(sotto))
        return fallisce(QStringLiteral("a click on %1 reaches %2").arg(descrivi(controllo), descrivi(sotto))), nullptr;
    return sotto;
}

// What the program has pending when the user acts again: a human's next click or key always
// comes after the event loop has run what the last one posted (a box selecting its text on
// focus, a list opening), never in the middle of it.
void lascia_lavorare() { QCoreApplication::processEvents(); }

// The text a keyboard gives with the key: with Ctrl a letter gives its control character
// (Ctrl+A is "\x01"), which no box takes as typed text; QTest would send the plain letter. Alt
// leaves the letter's text as the window system gives it (Alt+C comes with "c"), so that a list
// that searches by typed text meets it as it does on the desktop.
QString testo_del_tasto(Qt::Key tasto, Qt::KeyboardModifiers modificatori) {
    if ((modificatori & Qt::ControlModifier) && tasto >= Qt::Key_A && tasto <= Qt::Key_Z)
        return QString(QChar(char16_t(tasto - Qt::Key_A + 1)));
    if (modificatori & (Qt::ControlModifier | Qt::MetaModifier)) return {};
    const char c = QTest::keyToAscii(tasto);
    return c ? QString(QChar::fromLatin1(c)) : QString();
}

bool clic(QWidget* controllo, QPoint punto, Qt::MouseButton tasto, Qt::KeyboardModifiers modificatori, bool doppio) {
    QPoint g;
    QWidget* sotto = bersaglio(controllo, punto, &g);
    if (!sotto) return false;
    // The pointer goes there first, as the user's hand moves it (an open list takes the item
    // under the pointer from this move).
    QCursor::setPos(g);
    QMouseEvent mossa(QEvent::MouseMove, sotto->mapFromGlobal(QPointF(g)), QPointF(g), Qt::NoButton, Qt::NoButton, modificatori);
    QApplication::sendEvent(sotto, &mossa);
    if (doppio)
        QTest::mouseDClick(sotto, tasto, modificatori, sotto->mapFromGlobal(g));
    else
        QTest::mouseClick(sotto, tasto, modificatori, sotto->mapFromGlobal(g));
    lascia_lavorare();
    return true;
}

QStringList testi(const QList<QAction*>& azioni) {
    QStringList t;
    for (const QAction* a : azioni)
        if (!a->isSeparator()) t << testo_visibile(a->text());
    return t;
}

} // namespace

bool mostra(QWidget* w) {
    if (!w) return fallisce(QStringLiteral("no window to show"));
    QWidget* f = w->window();
    f->show();
    if (!QTest::qWaitForWindowExposed(f)) return fallisce(descrivi(f) + QStringLiteral(" never reached the screen"));
    f->raise();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    if (!QTest::qWaitForWindowActive(f)) return fallisce(descrivi(f) + QStringLiteral(" never became active"));
    return true;
}

bool rotella(QWidget* controllo, QPoint punto, int scatti) {
    QPoint g;
    QWidget* sotto = bersaglio(controllo, punto, &g);
    if (!sotto) return false;
    QCursor::setPos(g);
    const QPoint angolo(0, -120 * scatti);
    QWheelEvent ruota(sotto->mapFromGlobal(QPointF(g)), QPointF(g), QPoint(), angolo, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(sotto, &ruota);
    return true;
}

namespace {

// An event the window system queues for a window of the program: it waits until the program lets
// events run, and then reaches whatever the window shows at that spot (or holds the focus) then.
// Delivered as the window system delivers it, spontaneous (a posted event would arrive as the
// program's own).
void in_coda(QWidget* finestra, QEvent* e) {
    std::shared_ptr<QEvent> evento(e);
    QSpontaneKeyEvent::setSpontaneous(e);
    QPointer<QWindow> w = finestra->window()->windowHandle();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [w, evento] { if (w) QCoreApplication::instance()->notify(w, evento.get()); },
        Qt::QueuedConnection);
}

} // namespace

bool clicca_in_coda(QWidget* controllo, QPoint punto) {
    QPoint g;
    if (!bersaglio(controllo, punto, &g)) return false;
    QWidget* finestra = controllo->window();
    const QPointF locale = finestra->mapFromGlobal(QPointF(g));
    // The pointer moved there first, as in clic().
    for (QEvent::Type t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        in_coda(finestra, new QMouseEvent(t, locale, QPointF(g), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    return true;
}

bool clicca_in_coda(QWidget* controllo) { return clicca_in_coda(controllo, controllo ? controllo->rect().center() : QPoint()); }

bool premi_in_coda(QWidget* finestra, Qt::Key tasto, const QString& testo) {
    if (!finestra || !finestra->window()->windowHandle()) return fallisce(QStringLiteral("no window to type into"));
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) in_coda(finestra, new QKeyEvent(t, tasto, Qt::NoModifier, testo));
    return true;
}

bool premi_in_coda(QWidget* finestra, Qt::Key tasto, Qt::KeyboardModifiers modificatori) {
    if (!finestra || !finestra->window()->windowHandle()) return fallisce(QStringLiteral("no window to type into"));
    QPointer<QWindow> w = finestra->window()->windowHandle();
    const QString testo = testo_del_tasto(tasto, modificatori);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [w, tasto, modificatori, testo] {
            for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
                if (w) qt_handleKeyEvent(w, t, tasto, modificatori, testo);
        },
        Qt::QueuedConnection);
    return true;
}

bool rotella_in_coda(QWidget* controllo, QPoint punto, int scatti) {
    QPoint g;
    if (!bersaglio(controllo, punto, &g)) return false;
    QWidget* finestra = controllo->window();
    in_coda(finestra, new QWheelEvent(finestra->mapFromGlobal(QPointF(g)), QPointF(g), QPoint(), QPoint(0, -120 * scatti),
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    return true;
}

bool chiudi_finestra_in_coda(QWidget* finestra) {
    if (!finestra || !finestra->window()->windowHandle()) return fallisce(QStringLiteral("no window to close"));
    in_coda(finestra, new QCloseEvent);
    return true;
}

namespace {

// The frame a child window of the main window's workspace is shown in, and the centre of its
// close box as the style draws the frame's title bar.
QMdiSubWindow* cornice_di(QWidget* finestra, QPoint* chiusura) {
    if (!finestra) return fallisce(QStringLiteral("no window to close")), nullptr;
    QWidget* w = finestra;
    while (w && !qobject_cast<QMdiSubWindow*>(w)) w = w->parentWidget();
    auto* s = qobject_cast<QMdiSubWindow*>(w);
    // A frame customised without the close button shows none.
    if (!s || ((s->windowFlags() & Qt::CustomizeWindowHint) && !(s->windowFlags() & Qt::WindowCloseButtonHint)))
        return fallisce(descrivi(finestra) + QStringLiteral(" has no frame with a close box")), nullptr;
    *chiusura = vm::ui::casella_di_chiusura(s).center();
    return s;
}

} // namespace

bool chiudi(QWidget* finestra) {
    QPoint punto;
    QMdiSubWindow* s = cornice_di(finestra, &punto);
    return s && clicca_in(s, punto);
}

bool chiudi_in_coda(QWidget* finestra) {
    QPoint punto;
    QMdiSubWindow* s = cornice_di(finestra, &punto);
    return s && clicca_in_coda(s, punto);
}

bool clicca(QWidget* controllo, Qt::MouseButton tasto, Qt::KeyboardModifiers modificatori) {
    return clic(controllo, controllo ? controllo->rect().center() : QPoint(), tasto, modificatori, false);
}

bool doppio_clic(QWidget* controllo) {
    return clic(controllo, controllo ? controllo->rect().center() : QPoint(), Qt::LeftButton, {}, true);
}

bool clicca_in(QWidget* controllo, QPoint punto, Qt::MouseButton tasto) {
    return clic(controllo, punto, tasto, {}, false);
}

bool doppio_clic_in(QWidget* controllo, QPoint punto) { return clic(controllo, punto, Qt::LeftButton, {}, true); }

QWidget* trova(QWidget* finestra, const QString& nome) {
    if (finestra) {
        if (auto* c = finestra->findChild<QWidget*>(nome)) return c;
        return fallisce(QStringLiteral("%1 has no control \"%2\"").arg(descrivi(finestra), nome)), nullptr;
    }
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (t->objectName() == nome) return t;
        if (auto* c = t->findChild<QWidget*>(nome)) return c;
    }
    return fallisce(QStringLiteral("no window holds a control \"%1\"").arg(nome)), nullptr;
}

bool clicca(QWidget* finestra, const QString& nome) {
    QWidget* c = trova(finestra, nome);
    return c && clicca(c);
}

bool scegli_voce(QComboBox* lista, const QString& voce) {
    if (!lista) return fallisce(QStringLiteral("no list to choose from"));
    const int i = lista->findText(voce);
    if (i < 0) return fallisce(QStringLiteral("%1 has no item \"%2\"").arg(descrivi(lista), voce));
    if (!clicca(lista)) return false;
    QAbstractItemView* vista = lista->view();
    if (!attendi([vista] { return vista->isVisible(); }, QStringLiteral("the list of ") + descrivi(lista))) return false;
    const QModelIndex indice = lista->model()->index(i, lista->modelColumn(), lista->rootModelIndex());
    vista->scrollTo(indice);  // the user scrolls the open list to the item
    if (!clicca_in(vista->viewport(), vista->visualRect(indice).center())) return false;
    // Some styles flash the chosen item before the list closes.
    return attendi([vista] { return !vista->isVisible(); }, QStringLiteral("the list of ") + descrivi(lista) + QStringLiteral(" to close"));
}

QWidget* fuoco() {
    QWidget* f = QApplication::focusWidget();
    if (!f) fallisce(QStringLiteral("no control holds the keyboard focus (active window: %1)").arg(descrivi(QApplication::activeWindow())));
    return f;
}

bool scrivi(const QString& testo) {
    // Each key goes where the focus is when it is pressed.
    for (QChar c : testo) {
        QWidget* f = fuoco();
        if (!f) return false;
        QTest::keyClicks(f, QString(c));
        lascia_lavorare();
    }
    return true;
}

bool premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori) {
    QWidget* f = fuoco();
    if (!f) return false;
    QTest::sendKeyEvent(QTest::Click, f, tasto, testo_del_tasto(tasto, modificatori), modificatori);
    lascia_lavorare();
    return true;
}

QString testo_visibile(const QString& testo) {
    QString t = testo.section(QLatin1Char('\t'), 0, 0);
    QString s;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&')) {
            if (i + 1 < t.size() && t[i + 1] == QLatin1Char('&')) s += t[++i];
            continue;
        }
        s += t[i];
    }
    return s.trimmed();  // menu titles are spaced apart with blanks
}

bool scegli_menu(QMenuBar* barra, const QStringList& percorso) {
    if (!barra || percorso.isEmpty()) return fallisce(QStringLiteral("no menu bar or no item to pick"));
    QWidget* contenitore = barra;
    QList<QAction*> azioni = barra->actions();
    for (qsizetype i = 0; i < percorso.size(); ++i) {
        QAction* voce = nullptr;
        for (QAction* a : azioni)
            if (a->isVisible() && !a->isSeparator() && testo_visibile(a->text()) == percorso[i]) voce = a;
        if (!voce)
            return fallisce(QStringLiteral("no menu item \"%1\" among: %2").arg(percorso[i], testi(azioni).join(QStringLiteral(", "))));
        if (!voce->isEnabled()) return fallisce(QStringLiteral("the menu item \"%1\" is disabled").arg(percorso[i]));
        const QRect r = contenitore == barra ? barra->actionGeometry(voce)
                                             : static_cast<QMenu*>(contenitore)->actionGeometry(voce);
        if (!clicca_in(contenitore, r.center())) return false;
        if (i + 1 == percorso.size()) break;
        QMenu* sotto = voce->menu();
        if (!sotto) return fallisce(QStringLiteral("the menu item \"%1\" opens no menu").arg(percorso[i]));
        if (!attendi([sotto] { return sotto->isVisible(); }, QStringLiteral("the menu \"%1\" to open").arg(percorso[i]))) return false;
        contenitore = sotto;
        azioni = sotto->actions();
    }
    return true;
}

bool scegli_menu(QMenuBar* barra, const QList<QAction*>& percorso) {
    QStringList testi;
    for (const QAction* a : percorso) {
        if (!a) return fallisce(QStringLiteral("no menu item to pick"));
        testi << testo_visibile(a->text());
    }
    return scegli_menu(barra, testi);
}

bool attendi(const std::function<bool()>& condizione, const QString& cosa, int millisecondi) {
    if (QTest::qWaitFor(condizione, millisecondi)) return true;
    return fallisce(QStringLiteral("waited in vain for ") + cosa);
}

Risposta::Risposta(QString pulsante) : pulsante_(std::move(pulsante)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { guarda(); });
    timer_.start();
    ++armate_;
}

int Risposta::armate() { return armate_; }

Risposta::~Risposta() {
    if (!arrivata_) --armate_;
    if (!arrivata_) ADD_FAILURE() << "no window came to answer with \"" << pulsante_.toStdString() << "\"";
}

void Risposta::guarda() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box == in_mano_ || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
    timer_.stop();
    arrivata_ = true;
    --armate_;
    titolo = box->windowTitle();
    if (auto* m = qobject_cast<QMessageBox*>(box)) {
        testo = m->text();
    } else {
        QStringList etichette;
        for (const QLabel* l : box->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty()) etichette << l->text();
        testo = etichette.join(QLatin1Char('\n'));
    }
    if (alla_vista) {
        const QPointer<QWidget> ancora = box;
        in_mano_ = box;
        alla_vista(box);
        in_mano_ = nullptr;
        if (!ancora) return;
    }
    QStringList visti;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        if (testo_visibile(b->text()) == pulsante_) {
            clicca(b);
            return;
        }
        visti << testo_visibile(b->text());
    }
    ADD_FAILURE() << "the window \"" << testo.toStdString() << "\" has no button \"" << pulsante_.toStdString()
                  << "\", only: " << visti.join(QStringLiteral(", ")).toStdString();
    if (auto* d = qobject_cast<QDialog*>(box))
        d->reject();
    else
        box->close();
}

} // namespace utente
