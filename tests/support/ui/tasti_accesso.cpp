#include "support/ui/tasti_accesso.h"

#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "support/ui/utente.h"
#include "ui/common/cornice.h"
#include "ui/common/messaggi.h"
#include "ui/common/pannello_modale.h"
#include "ui/common/registry.h"
#include "ui/common/tasti_finestra.h"
#include "ui/common/traduzione_finestra.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QAbstractItemView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The letter after a single '&', lower case; none when the caption has none.
QChar tasto(const QString& testo) { return vm::ui::tasto_di(testo).toLower(); }

// How many letters the caption underlines: each single '&' marks one, though only the first is the key.
int lettere_segnate(const QString& testo) {
    int n = 0;
    for (qsizetype i = 0; i + 1 < testo.size(); ++i)
        if (testo[i] == QLatin1Char('&')) {
            if (testo[i + 1] != QLatin1Char('&')) ++n;
            ++i;
        }
    return n;
}

// A control of a window whose caption may carry an access key; `scheda` names a tab of a tab bar.
struct Didascalia {
    QWidget* controllo;
    QString testo;
    int scheda = -1;
};

// The captions of `w` that carry an access key while the window shows as it opens (or hidden too).
QList<Didascalia> didascalie_di(QWidget* w, bool anche_nascoste = false) {
    QList<Didascalia> testi;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!anche_nascoste && !c->isVisibleTo(w)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(c)) testi.append({c, b->text()});
        else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy()) testi.append({c, l->text()});
        else if (auto* g = qobject_cast<QGroupBox*>(c); g && g->isCheckable()) testi.append({c, g->title()});
        else if (auto* t = qobject_cast<QTabBar*>(c))
            for (int i = 0; i < t->count(); ++i) testi.append({c, t->tabText(i), i});
        else if (auto* m = qobject_cast<QMenuBar*>(c))
            for (QAction* a : m->actions())
                if (a->isVisible()) testi.append({c, a->text()});
    }
    return testi;
}

QStringList didascalie(QWidget* w) {
    QStringList testi;
    for (const Didascalia& d : didascalie_di(w)) testi << d.testo;
    return testi;
}

// The visible items of `menu` (a menu-bar menu when `della_barra`) that share a letter or, in a
// menu of the menu bar, carry none; its submenus likewise.
void menu_difettoso(const QMenu* menu, const QString& dove, bool della_barra, QStringList& difetti) {
    const QString qui = QStringLiteral("%1: menu \"%2\"").arg(dove, menu->title().trimmed());
    QMap<QChar, QStringList> per_tasto;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QChar k = tasto(a->text());
        if (!k.isNull()) per_tasto[k] << QStringLiteral("\"%1\"").arg(a->text());
        else if (della_barra) difetti << QStringLiteral("%1: \"%2\" has no access key").arg(qui, a->text());
        if (lettere_segnate(a->text()) > 1) difetti << QStringLiteral("%1: \"%2\" underlines more than its key").arg(qui, a->text());
        if (a->menu()) menu_difettoso(a->menu(), qui, della_barra, difetti);
    }
    for (auto it = per_tasto.cbegin(); it != per_tasto.cend(); ++it)
        if (it.value().size() > 1) difetti << QStringLiteral("%1: %2: %3").arg(qui, QString(it.key()), it.value().join(QStringLiteral(", ")));
}

// The texts of the ways out of a window or panel, as shown in the language of the run.
QStringList testi_d_uscita() {
    QStringList testi;
    for (const char* u : {"Esci", "Chiudi", "Annulla"}) testi << utente::testo_visibile(vm::lingua::traduci(QString::fromLatin1(u)));
    return testi;
}

// The hidden panels of a window that carry access keys or hold the window (a notice with its "Ok"
// alone): a hidden part (not a window) whose parents up to the window show, which the window shows
// and raises for a step of its work.
QList<QPointer<QWidget>> pannelli_nascosti(QWidget* w) {
    QList<QPointer<QWidget>> pannelli;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isHidden() || c->isWindow() || !c->parentWidget()->isVisible()) continue;
        bool con_tasti = vm::ui::tiene_la_finestra(c);
        for (const Didascalia& d : didascalie_di(c))
            con_tasti = con_tasti || (!vm::ui::tasto_di(d.testo).isNull() && d.controllo->isEnabledTo(c));
        if (con_tasti) pannelli.append(c);
    }
    return pannelli;
}

// A hidden part of a window raised as the window raises it. A face of the window (it takes the
// place of a part shown at the same place, the other page of two) is shown with that part hidden,
// as the window turns its pages; a panel is raised over the rest.
class Alzato {
public:
    explicit Alzato(QWidget* p) : p_(p) {
        for (QWidget* s : p->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (s != p && !s->isWindow() && s->isVisible() && s->pos() == p->pos()) {
                sotto_ = s;
                s->hide();
                break;
            }
        p->show();
        p->raise();
        QCoreApplication::processEvents();
    }
    ~Alzato() {
        if (p_) p_->hide();
        if (sotto_) sotto_->show();
    }
    bool faccia() const { return sotto_ != nullptr; }

private:
    QPointer<QWidget> p_, sotto_;
};

// The controls of `finestra` beside the panel `p` raised over it that still take input: shown,
// enabled and in view (a part that the panel covers is out of reach of a click), taking the focus
// by Tab or showing an access key. A panel raised for a step holds its window: none, but for the
// commands that the window leaves to the panel's step (pannello_modale).
QStringList aperti_accanto(QWidget* finestra, QWidget* p) {
    QStringList aperti;
    QList<const QWidget*> visti;
    for (QWidget* c : finestra->findChildren<QWidget*>()) {
        if (c == p || p->isAncestorOf(c) || c->isAncestorOf(p) || !c->isVisible() || !c->isEnabled()) continue;
        if (vm::ui::con_il_pannello(p, c)) continue;  // a command of the panel's own step
        bool dentro = false;  // inside a window of its own, or a part of a control already said
        for (const QWidget* a = c->parentWidget(); a && a != finestra && !dentro; a = a->parentWidget())
            dentro = a->isWindow() || qobject_cast<const QMdiSubWindow*>(a) || visti.contains(a);
        if (dentro || c->isWindow()) continue;
        QString testo;
        if (auto* b = qobject_cast<QAbstractButton*>(c)) testo = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy()) testo = l->text();
        const bool tasto = !vm::ui::tasto_di(testo).isNull();
        if (!tasto && !(c->focusPolicy() & Qt::TabFocus)) continue;
        if (!vm::ui::in_vista(c, finestra)) continue;
        visti << c;
        aperti << QStringLiteral("%1 \"%2\" enabled beside the panel")
                      .arg(c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName(), testo);
    }
    return aperti;
}

} // namespace

QStringList tasti_menu_difettosi(QWidget* finestra, const QString& nome) {
    QStringList difetti;
    QList<const QMenu*> visti;
    for (QMenuBar* barra : finestra->findChildren<QMenuBar*>())
        for (QAction* a : barra->actions())
            if (a->isVisible() && a->menu()) {
                menu_difettoso(a->menu(), nome, true, difetti);
                visti << a->menu();
                for (QMenu* s : a->menu()->findChildren<QMenu*>()) visti << s;
            }
    // The menus the window opens on its own (a right click on a grid): their items' keys apart.
    for (QMenu* m : finestra->findChildren<QMenu*>())
        if (!visti.contains(m) && !qobject_cast<QMenu*>(m->parentWidget())) menu_difettoso(m, nome, false, difetti);
    return difetti;
}

QStringList tasti_in_vista_condivisi(QWidget* finestra) {
    QMap<QChar, QStringList> per_tasto;
    for (const vm::ui::ControlloConTasto& c : vm::ui::controlli_con_tasto(finestra))
        per_tasto[tasto(c.didascalia)] << QStringLiteral("\"%1\"").arg(c.didascalia);
    QStringList condivisi;
    for (auto it = per_tasto.cbegin(); it != per_tasto.cend(); ++it)
        if (it.value().size() > 1) condivisi << QStringLiteral("%1: %2").arg(QString(it.key()), it.value().join(QStringLiteral(", ")));
    return condivisi;
}

QStringList tasti_accesso_condivisi(const vm::ui::Catalogo& catalogo, const QString& lingua,
                                    const std::function<QWidget*(vm::ui::IdFinestra)>& mostra) {
    auto& registro = vm::ui::Registry::instance();
    const QString prima = vm::programma::stato().lingua;
    vm::programma::stato().lingua = lingua;
    QStringList condivisi;
    for (const vm::ui::IdFinestra& id : catalogo.finestre) {
        if (id.in_attesa) continue;
        QWidget* w = registro.get(id);
        if (!w) {
            condivisi << id.testo() + QStringLiteral(": not made");
            continue;
        }
        // A window may read the language file when made: the language asked for, again.
        vm::programma::stato().lingua = lingua;
        vm::ui::traduci_finestra(w);
        QMap<QChar, QStringList> per_tasto;
        for (const QString& t : didascalie(w))
            if (const QChar k = tasto(t); !k.isNull()) per_tasto[k] << QStringLiteral("\"%1\"").arg(t);
        // Hidden or not: a caption showing two underlined letters, of which only the first acts.
        for (const Didascalia& d : didascalie_di(w, true))
            if (lettere_segnate(d.testo) > 1)
                condivisi << QStringLiteral("%1: \"%2\" underlines more than its key").arg(id.testo(), d.testo);
        for (auto it = per_tasto.cbegin(); it != per_tasto.cend(); ++it)
            if (it.value().size() > 1)
                condivisi << QStringLiteral("%1: %2: %3").arg(id.testo(), QString(it.key()), it.value().join(QStringLiteral(", ")));
        condivisi << tasti_menu_difettosi(w, id.testo());
        // Shown, with each hidden panel raised in turn: the keys of what is then in view.
        if (QPointer<QWidget> v = mostra ? mostra(id) : nullptr) {
            QCoreApplication::processEvents();
            for (const QPointer<QWidget>& p : v ? pannelli_nascosti(v) : QList<QPointer<QWidget>>()) {
                if (!v || !p) break;
                const Alzato alzato(p);
                if (v && p)
                    for (const QString& c : tasti_in_vista_condivisi(v) + (alzato.faccia() ? QStringList() : aperti_accanto(v, p)))
                        condivisi << QStringLiteral("%1.%2: %3").arg(id.testo(), p->objectName(), c);
            }
        }
        registro.unload(id);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    vm::programma::stato().lingua = prima;
    return condivisi;
}

namespace {

QString nome_di(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Whether `w` is the window in front as it stands: its workspace frame the active one, its
// top-level window active, the focus inside it.
bool con_il_fuoco(QWidget* w) {
    // A band that only shows progress has nothing to take the focus.
    bool prende = false;
    for (const QWidget* c : w->findChildren<QWidget*>())
        prende = prende || (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus));
    if (!prende) return true;
    if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        if (s->mdiArea() && s->mdiArea()->activeSubWindow() != s) return false;
    // A focus left on a control hidden or disabled takes no key of the user's.
    const QWidget* f = QApplication::focusWidget();
    return w->window()->isActiveWindow() && f && (f == w || w->isAncestorOf(f)) && f->isVisible() && f->isEnabled();
}

// The window in front in its program: its workspace frame active, its top-level window active, the
// focus inside it.
bool davanti(QWidget* w) {
    if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        if (s->mdiArea()) s->mdiArea()->setActiveSubWindow(s);
    QWidget* t = w->window();
    t->raise();
    t->activateWindow();
    QApplication::setActiveWindow(t);
    if (!QTest::qWaitForWindowActive(t)) return false;
    QWidget* f = QApplication::focusWidget();
    if (!f || (f != w && !w->isAncestorOf(f))) w->setFocus();
    f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

// A press that reaches nothing but the test: the window's own connections to its button go.
void solo_premuto(QAbstractButton* b) {
    QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::disconnect(b, &QAbstractButton::pressed, nullptr, nullptr);
    QObject::disconnect(b, &QAbstractButton::released, nullptr, nullptr);
    QObject::disconnect(b, &QAbstractButton::toggled, nullptr, nullptr);
}

// The access keys that `dove` shows now, on controls that are shown, in view and enabled (a
// label's, with its companion control shown and enabled); the window's own handlers of those
// buttons taken off.
QList<Didascalia> tasti_mostrati(QWidget* dove) {
    QList<Didascalia> tasti;
    for (const Didascalia& d : didascalie_di(dove))
        if (!qobject_cast<QMenuBar*>(d.controllo) && d.controllo->isVisible() && d.controllo->isEnabled() &&
            !vm::ui::tasto_di(d.testo).isNull() &&
            vm::ui::in_vista(d.controllo, dove, d.scheda >= 0 ? static_cast<QTabBar*>(d.controllo)->tabRect(d.scheda) : QRect())) {
            // A label's key leads to its companion control, which must then take the focus.
            auto* l = qobject_cast<QLabel*>(d.controllo);
            if (!l || (l->buddy()->isVisible() && l->buddy()->isEnabled())) tasti.append(d);
        }
    for (const Didascalia& d : tasti)
        if (auto* b = qobject_cast<QAbstractButton*>(d.controllo)) solo_premuto(b);
    return tasti;
}

// Each key of `tasti` pressed with Alt on the focused widget of `w`, its effect checked.
void premi_tasti(QWidget* w, const QString& finestra, const QList<Didascalia>& tasti, QMenuBar* barra, StradaTasti& esito) {
    for (const Didascalia& d : tasti) {
        const QChar k = vm::ui::tasto_di(d.testo);
        const QString cosa = QStringLiteral("%1: Alt+%2 \"%3\"").arg(finestra, QString(k), d.testo);
        if (barra)
            for (QAction* a : barra->actions())
                if (a->isVisible() && vm::ui::tasto_di(a->text()) == k) {
                    esito.anche_nel_menu << QStringLiteral("%1: Alt+%2").arg(finestra, QString(k));
                    break;
                }
        auto* b = qobject_cast<QAbstractButton*>(d.controllo);
        std::unique_ptr<QSignalSpy> premuto(b ? new QSignalSpy(b, &QAbstractButton::clicked) : nullptr);
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco || (fuoco != w && !w->isAncestorOf(fuoco))) {
            esito.difetti << cosa + QStringLiteral(": the focus left the window for ") + nome_di(fuoco);
            return;
        }
        QTest::keyClick(fuoco, Qt::Key(k.unicode()), Qt::AltModifier);
        QCoreApplication::processEvents();
        ++esito.premuti;
        QWidget* ora = QApplication::focusWidget();
        if (b && premuto->count() != 1)
            esito.difetti << cosa + QStringLiteral(": not pressed; the focus is on ") + nome_di(ora);
        if (auto* l = qobject_cast<QLabel*>(d.controllo); l && ora != l->buddy())
            esito.difetti << cosa + QStringLiteral(": the focus is on %1, not on %2").arg(nome_di(ora), nome_di(l->buddy()));
        if (auto* t = qobject_cast<QTabBar*>(d.controllo); t && t->currentIndex() != d.scheda)
            esito.difetti << cosa + QStringLiteral(": its tab is not the current one");
        if (QWidget* aperto = QApplication::activePopupWidget()) {
            esito.difetti << cosa + QStringLiteral(": opened ") + nome_di(aperto);
            aperto->close();
        }
        if (barra && barra->activeAction()) {
            esito.difetti << cosa + QStringLiteral(": the menu bar took it (") + barra->activeAction()->text() + u')';
            davanti(w);
        }
    }
}

// The letters of the controls of `dove` that are hidden or disabled, which no control shown there
// (`mostrati`) nor an enabled entry of the menu bar answers to, each pressed with Alt where the
// focus is: nothing happens (a list under the focus keeps its item, no menu opens, the focus stays).
void premi_tasti_spenti(QWidget* w, QWidget* dove, const QString& finestra, const QList<Didascalia>& mostrati, QMenuBar* barra,
                        StradaTasti& esito) {
    QList<QChar> presi;
    for (const Didascalia& d : mostrati) presi << vm::ui::tasto_di(d.testo);
    if (barra)
        for (QAction* a : barra->actions())
            if (a->isVisible() && a->isEnabled() && barra->isEnabled()) presi << vm::ui::tasto_di(a->text());
    for (const Didascalia& d : didascalie_di(dove, true)) {
        const QChar k = vm::ui::tasto_di(d.testo);
        if (k.isNull() || presi.contains(k) || qobject_cast<QMenuBar*>(d.controllo)) continue;
        if (d.controllo->isVisible() && d.controllo->isEnabled()) continue;
        presi << k;
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco || (fuoco != w && !w->isAncestorOf(fuoco))) return;
        auto* lista = qobject_cast<QComboBox*>(fuoco);
        auto* vista = qobject_cast<QAbstractItemView*>(fuoco);
        const int voce = lista ? lista->currentIndex() : -1;
        const QModelIndex indice = vista ? vista->currentIndex() : QModelIndex();
        QTest::keyClick(fuoco, Qt::Key(k.unicode()), Qt::AltModifier);
        QCoreApplication::processEvents();
        const QString cosa = QStringLiteral("%1: Alt+%2 (of the hidden or disabled \"%3\")").arg(finestra, QString(k), d.testo);
        if (QApplication::focusWidget() != fuoco) esito.difetti << cosa + QStringLiteral(": the focus moved to ") + nome_di(QApplication::focusWidget());
        else if ((lista && lista->currentIndex() != voce) || (vista && vista->currentIndex() != indice))
            esito.difetti << cosa + QStringLiteral(": the list under the focus moved");
        if (QWidget* aperto = QApplication::activePopupWidget()) {
            esito.difetti << cosa + QStringLiteral(": opened ") + nome_di(aperto);
            aperto->close();
        }
        if (barra && barra->activeAction()) esito.difetti << cosa + QStringLiteral(": the menu bar took it");
        if (!fuoco || !QApplication::focusWidget()) return;
    }
    // Each list in view with the focus on it: Alt with the first letter of one of its other items,
    // which nothing answers to, moves it to no item.
    for (QWidget* c : dove->findChildren<QWidget*>()) {
        auto* lista = qobject_cast<QComboBox*>(c);
        auto* vista = qobject_cast<QAbstractItemView*>(c);
        if ((!lista && !vista) || !c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus) || !vm::ui::in_vista(c, w))
            continue;
        if (lista && lista->isEditable()) continue;  // a box takes typing
        QAbstractItemModel* m = lista ? lista->model() : vista->model();
        const int attuale = lista ? lista->currentIndex() : vista->currentIndex().row();
        QChar k;
        for (int r = 0; m && r < m->rowCount() && k.isNull(); ++r) {
            const QString t = m->index(r, lista ? lista->modelColumn() : 0).data().toString().trimmed();
            const QChar l = t.isEmpty() ? QChar() : t.front().toUpper();
            if (r != attuale && l.isLetter() && l.unicode() < 128 && !presi.contains(l)) k = l;
        }
        if (k.isNull()) continue;
        c->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != c) continue;
        QTest::keyClick(c, Qt::Key(k.unicode()), Qt::AltModifier);
        QCoreApplication::processEvents();
        const int ora = lista ? lista->currentIndex() : vista->currentIndex().row();
        if (ora != attuale)
            esito.difetti << QStringLiteral("%1: Alt+%2 with the focus on %3 moved it to \"%4\"")
                                 .arg(finestra, QString(k), nome_di(c), m->index(ora, lista ? lista->modelColumn() : 0).data().toString());
        if (QWidget* aperto = QApplication::activePopupWidget()) aperto->close();
    }
}

// With the panel `p` that holds its window `w` raised, each letter of the menu bar's enabled
// entries that no control of the panel takes (`del_pannello`), pressed with Alt where the focus
// is: the panel holds the menu bar too, which neither opens a menu nor takes the keyboard.
void premi_lettere_del_menu(QWidget* w, const QString& pannello, const QList<Didascalia>& del_pannello, QMenuBar* barra,
                            StradaTasti& esito) {
    if (!barra || !barra->isEnabled()) return;
    QList<QChar> presi;  // the panel's keys, and those of the window's commands left to the panel's step
    for (const Didascalia& d : del_pannello) presi << vm::ui::tasto_di(d.testo);
    for (const vm::ui::ControlloConTasto& c : vm::ui::controlli_con_tasto(w)) presi << vm::ui::tasto_di(c.didascalia);
    for (QAction* a : barra->actions()) {
        const QChar k = vm::ui::tasto_di(a->text());
        if (!a->isVisible() || !a->isEnabled() || k.isNull() || presi.contains(k)) continue;
        presi << k;
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco || (fuoco != w && !w->isAncestorOf(fuoco))) return;  // said by the keys before
        QTest::keyClick(fuoco, Qt::Key(k.unicode()), Qt::AltModifier);
        QCoreApplication::processEvents();
        ++esito.premuti;
        const QString cosa = QStringLiteral("%1: Alt+%2 (of the menu \"%3\")").arg(pannello, QString(k), utente::testo_visibile(a->text()));
        bool preso = barra->activeAction() != nullptr;
        if (QWidget* aperto = QApplication::activePopupWidget()) {
            preso = true;
            aperto->close();
        }
        if (preso) {
            esito.difetti << cosa + QStringLiteral(": the menu bar took it beside the panel that holds the window");
            davanti(w);
        } else if (QApplication::focusWidget() != fuoco) {
            esito.difetti << cosa + QStringLiteral(": the focus moved to ") + nome_di(QApplication::focusWidget());
        }
    }
}

// Esc pressed where the focus is in `w`, with `dove` (the window, or a panel or face of it) in
// front: when `dove` shows a way out in view and enabled ("Esci", "Chiudi", "Annulla"), Esc presses
// one of them, "Chiudi" where one shows beside an "Annulla" (which may only undo the step's
// changes), or the window goes (asking first, as its handler may). A panel that holds its window
// with no way out of its own (a notice with its "Ok") is closed by Esc, pressing nothing.
// Then the window still there is in front with the focus inside, taking the next key.
void premi_esc(QWidget* w, QWidget* dove, const QString& nome, StradaTasti& esito) {
    const QStringList testi = testi_d_uscita();
    QList<QAbstractButton*> via, chiude;  // chiude: the "Chiudi" of them
    bool senza_uscita = true;  // not even one that a part of the panel covers
    for (QAbstractButton* b : dove->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && testi.contains(utente::testo_visibile(b->text()))) {
            senza_uscita = false;
            if (!vm::ui::in_vista(b, w)) continue;
            via << b;
            if (utente::testo_visibile(b->text()) == testi[1]) chiude << b;
        }
    const bool avviso = senza_uscita && dove != w && vm::ui::tiene_la_finestra(dove);
    if (via.isEmpty() && !avviso) return;
    QList<QAbstractButton*> spiati = via;
    if (avviso)
        for (QAbstractButton* b : dove->findChildren<QAbstractButton*>()) spiati << b;
    std::vector<std::unique_ptr<QSignalSpy>> premuti;
    for (QAbstractButton* b : spiati) premuti.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
    QPointer<QWidget> pannello = dove;
    QPointer<QWidget> finestra = w;
    QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco || (fuoco != w && !w->isAncestorOf(fuoco))) return;  // said by the keys before
    const QString dove_era = nome_di(fuoco);
    const auto premuto = [&] {
        bool si = !finestra || !finestra->isVisible();
        for (const auto& p : premuti) si = si || p->count() > 0;
        return si;
    };
    // A window of work asks first: answered No, Esc leaves it as it was; answered Yes, it goes.
    vm::ui::RisposteAutomatiche risposte(QMessageBox::No);
    QTest::keyClick(fuoco, Qt::Key_Escape);
    QCoreApplication::processEvents();
    ++esito.esc;
    if (!risposte.ricevuti.isEmpty()) {
        const vm::ui::Messaggio& chiesto = risposte.ricevuti.front();
        if (premuto())
            esito.difetti << QStringLiteral("%1: Esc asked \"%2\", answered No, and left all the same").arg(nome, chiesto.testo);
        if (chiesto.predefinito != QMessageBox::No)
            esito.difetti << QStringLiteral("%1: Esc asked \"%2\" with Yes as the default").arg(nome, chiesto.testo);
        esito.chieste << nome;
        risposte.risposta = QMessageBox::Yes;
        if (QApplication::focusWidget() && finestra && finestra->isAncestorOf(QApplication::focusWidget()))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    if (avviso) {
        if (pannello && pannello->isVisible()) esito.difetti << QStringLiteral("%1: Esc with the focus on %2 left the notice shown").arg(nome, dove_era);
        for (qsizetype i = 0; i < spiati.size(); ++i)
            if (premuti[size_t(i)]->count() > 0)
                esito.difetti << QStringLiteral("%1: Esc pressed \"%2\"").arg(nome, utente::testo_visibile(spiati[i]->text()));
    } else if (!premuto()) {
        esito.difetti << QStringLiteral("%1: Esc with the focus on %2 pressed none of \"%3\"")
                             .arg(nome, dove_era, utente::testo_visibile(via.front()->text()));
    } else if (!chiude.isEmpty() && finestra && finestra->isVisible()) {
        bool chiuso = false;
        for (qsizetype i = 0; i < via.size(); ++i) chiuso = chiuso || (chiude.contains(via[i]) && premuti[size_t(i)]->count() > 0);
        if (!chiuso)
            esito.difetti << QStringLiteral("%1: Esc pressed \"%2\", not \"%3\"")
                                 .arg(nome, testi.back(), utente::testo_visibile(chiude.front()->text()));
    }
    if (QWidget* aperto = QApplication::activePopupWidget()) aperto->close();
    // The panel's way out taken, its window takes the next key.
    if (dove != w && finestra && finestra->isVisible() && !QTest::qWaitFor([&finestra] { return !finestra || con_il_fuoco(finestra); }, 1000) && finestra)
        esito.difetti << QStringLiteral("%1: after Esc the window has not the focus (it is on %2)").arg(nome, nome_di(QApplication::focusWidget()));
}

// The window behind `w` as it shows, which takes the keyboard back when `w` closes: the child
// window active before it in its workspace, else the main window; for a top-level window, the
// window it stands over (that of its parent), else the window active before it showed.
QWidget* finestra_dietro(QWidget* w, QWidget* attiva_prima) {
    if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget()); s && s->mdiArea()) {
        const QList<QMdiSubWindow*> storia = s->mdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (qsizetype i = storia.indexOf(s) - 1; i >= 0; --i)
            if (storia[i]->isVisible() && storia[i]->widget()) return storia[i]->widget();
        return s->window();
    }
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p->parentWidget())) return p->isVisible() ? p : nullptr;
    return attiva_prima && attiva_prima != w && attiva_prima->isVisible() ? attiva_prima : nullptr;
}

// Counts the key presses that reach `finestra` or a part of it.
class TastiRicevuti : public QObject {
public:
    explicit TastiRicevuti(QWidget* finestra) : finestra_(finestra) { QCoreApplication::instance()->installEventFilter(this); }
    int ricevuti = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && finestra_ && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            ricevuti += w == finestra_ || finestra_->isAncestorOf(w);
        }
        return false;
    }

private:
    QPointer<QWidget> finestra_;
};

// `w` closed, the window behind it is in front and takes the next key, pressed where the window
// system sends the keys (the focus window), without a click.
void dietro_prende_i_tasti(const QString& nome, QWidget* dietro, StradaTasti& esito) {
    QPointer<QWidget> d = dietro;
    const auto in_fronte = [&d] {
        if (!d) return true;
        if (d->isWindow() && d->findChild<QMdiArea*>()) return d->isActiveWindow();  // the main window
        return con_il_fuoco(d);
    };
    if (!QTest::qWaitFor(in_fronte, 1000) && d) {
        esito.difetti << QStringLiteral("%1: closed, %2 behind it is not in front (the focus is on %3)")
                             .arg(nome, nome_di(d), nome_di(QApplication::focusWidget()));
        return;
    }
    if (!d) return;
    // The input that a step of the close (attesa.h) held is let through again a few rounds of the
    // event loop after it: the user's next key comes after them.
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    TastiRicevuti tasti(d);
    QWindow* dove = QGuiApplication::focusWindow();
    if (dove) QTest::keyClick(dove, Qt::Key_Shift);
    QCoreApplication::processEvents();
    if (tasti.ricevuti == 0) esito.difetti << QStringLiteral("%1: closed, %2 behind it takes no key").arg(nome, nome_di(d));
}

// `w` closed by the close box of its frame, clicked where the frame draws it (a child window of the
// workspace), or by the window system's close (a top-level window), as the user closes it there.
void chiudi_dalla_casella(QWidget* w, StradaTasti& esito) {
    QPointer<QWidget> finestra = w;
    if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        // Where the frame draws its close box in view: none on a frame without one, or out of view.
        const QRect x = vm::ui::casella_di_chiusura(s);
        if (x.isEmpty() || QApplication::widgetAt(s->mapToGlobal(x.center())) != s) return;
        utente::clicca_in(s, x.center());
    } else if (w->isWindow() && w->windowHandle() &&
               (!(w->windowFlags() & Qt::CustomizeWindowHint) || (w->windowFlags() & Qt::WindowCloseButtonHint))) {
        w->windowHandle()->close();
    } else {
        return;
    }
    QCoreApplication::processEvents();
    esito.caselle += !finestra || !finestra->isVisible();
}

// The panel `p` of `w` closed by its own button as a window closes a panel that stands alone in it
// (a notice, a viewer): shown with the rest of the window hidden, its first button that takes the
// focus pressed by Enter where the focus is, then clicked where the screen shows it; the press
// hides the panel and shows the rest again after it, as the window's handler does (the window's
// own handlers of that button taken off). After each, the window takes the next key.
void chiuso_dal_suo_pulsante(QWidget* w, QWidget* p, const QString& nome, StradaTasti& esito) {
    for (const bool con_invio : {true, false}) {
        QList<QPointer<QWidget>> resto;
        for (QWidget* parte = p; parte && parte != w; parte = parte->parentWidget())
            for (QWidget* s : parte->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (s != parte && !s->isWindow() && s->isVisible()) {
                    resto << s;
                    s->hide();
                }
        QPointer<QWidget> pannello = p;
        const auto chiudi = [pannello, &resto] {
            if (pannello) pannello->hide();
            for (const QPointer<QWidget>& s : resto)
                if (s) s->show();
        };
        p->show();
        p->raise();
        QAbstractButton* b = nullptr;
        for (QAbstractButton* c : p->findChildren<QAbstractButton*>())
            if (!b && qobject_cast<QPushButton*>(c) && c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) b = c;
        if (b && davanti(w)) b->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // Clicked only where the screen shows it (a panel placed for the window beside it may stand
        // out of the window's area alone).
        if (!b || QApplication::focusWidget() != b || (!con_invio && QApplication::widgetAt(b->mapToGlobal(b->rect().center())) != b)) {
            chiudi();
            return;
        }
        solo_premuto(b);
        const QMetaObject::Connection c = QObject::connect(b, &QAbstractButton::clicked, chiudi);
        const QString come = con_invio ? QStringLiteral(" (Enter on \"%1\")") : QStringLiteral(" (\"%1\" clicked)");
        const QString cosa = nome + come.arg(utente::testo_visibile(b->text()));
        if (con_invio) QTest::keyClick(b, Qt::Key_Return);
        else utente::clicca(b);
        QCoreApplication::processEvents();
        QObject::disconnect(c);
        if (pannello && pannello->isVisible()) {
            esito.difetti << cosa + QStringLiteral(": the button was not pressed");
            chiudi();
            return;
        }
        dietro_prende_i_tasti(cosa, w, esito);
    }
}

} // namespace

StradaTasti strada_dei_tasti(const vm::ui::Catalogo& catalogo, const std::function<QWidget*(vm::ui::IdFinestra)>& mostra,
                             QMenuBar* barra) {
    auto& registro = vm::ui::Registry::instance();
    StradaTasti esito;
    for (const vm::ui::IdFinestra& id : catalogo.finestre) {
        if (id.in_attesa) continue;
        // Opened from the menu bar of the program's main window, which is then the one in front.
        if (barra) {
            barra->window()->activateWindow();
            QApplication::setActiveWindow(barra->window());
        }
        QWidget* attiva_prima = QApplication::activeWindow();
        QPointer<QWidget> w = mostra(id);
        if (!w) continue;
        QCoreApplication::processEvents();
        const QString finestra = id.testo();
        if (!w) {
            esito.chiuse << finestra;
            continue;
        }
        // As it opens, the window is the one in front with the focus inside, so that the user's
        // first key is its own.
        if (!QTest::qWaitFor([&w] { return w && con_il_fuoco(w); }, 1000) && w)
            esito.difetti << finestra + QStringLiteral(": opened without the focus (it is on %1 in %2)")
                                            .arg(nome_di(QApplication::focusWidget()),
                                                 nome_di(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr));
        if (!davanti(w)) {
            esito.difetti << finestra + QStringLiteral(": never in front with the focus inside");
            registro.unload(id);
            continue;
        }
        QPointer<QWidget> dietro = finestra_dietro(w, attiva_prima);
        for (QButtonGroup* g : w->findChildren<QButtonGroup*>()) g->blockSignals(true);
        const QList<QPointer<QWidget>> pannelli = pannelli_nascosti(w);
        const QList<Didascalia> mostrati = tasti_mostrati(w);
        premi_tasti(w, finestra, mostrati, barra, esito);
        if (w && davanti(w)) premi_tasti_spenti(w, w, finestra, mostrati, barra, esito);
        // Then each panel as the window raises it over the rest: its keys come first.
        for (const QPointer<QWidget>& p : pannelli) {
            if (!w || !p) break;
            const Alzato alzato(p);
            if (w && p && davanti(w)) {
                if (!alzato.faccia())
                    for (const QString& c : aperti_accanto(w, p)) esito.difetti << QStringLiteral("%1.%2: %3").arg(finestra, p->objectName(), c);
                const QList<Didascalia> del_pannello = tasti_mostrati(p);
                premi_tasti(w, finestra + u'.' + p->objectName(), del_pannello, barra, esito);
                if (w && p && !alzato.faccia() && davanti(w))
                    premi_lettere_del_menu(w, finestra + u'.' + p->objectName(), del_pannello, barra, esito);
                if (w && p && davanti(w)) premi_tasti_spenti(w, w, finestra + u'.' + p->objectName(), del_pannello + tasti_mostrati(w), barra, esito);
                if (w && p && davanti(w)) premi_esc(w, p, finestra + u'.' + p->objectName(), esito);
                if (w && p && !alzato.faccia() && davanti(w)) chiuso_dal_suo_pulsante(w, p, finestra + u'.' + p->objectName(), esito);
            }
            ++esito.pannelli;
        }
        // Last, Esc on the window as it shows: its way out.
        if (w && davanti(w)) premi_esc(w, w, finestra, esito);
        if (w && w->isVisible() && !con_il_fuoco(w)) dietro = nullptr;  // in front no more: its close moves no focus
        // Then closed by its ×, where its frame shows one, as the user closes it; else unloaded.
        if (w && w->isVisible()) chiudi_dalla_casella(w, esito);
        if (w) registro.unload(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (dietro) dietro_prende_i_tasti(finestra, dietro, esito);
    }
    return esito;
}
