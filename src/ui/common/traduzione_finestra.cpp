/*
 * Translates a window's captions in place, starting from the Italian text recorded on the control
 * as a dynamic property at first use, so that a second pass does not translate a translation.
 * Captions go through traduci_testo, which checks the opt-out mark, then fetches or records the
 * design text and sets the result. Tab titles are handled apart, with one property per index on
 * the tab widget.
 */
#include "ui/common/traduzione_finestra.h"
#include "ui/common/didascalia_a_capo.h"
#include "core/translation/traduci.h"
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

#include <cstdlib>

namespace vm::ui {
namespace {

constexpr const char* kDesign = "vm_testo_design";
constexpr const char* kNonTradurre = "vm_non_tradurre";
constexpr const char* kACapo = "vm_a_capo";

// The caption on two lines when it is wider than the button (its frame's margins apart).
void manda_a_capo(QAbstractButton* b) {
    const QString t = b->text();
    // The & of a shortcut is not drawn, so it is left out of the measure. A text that already has
    // a line break stays as it is.
    if (t.contains(u'\n') || b->fontMetrics().horizontalAdvance(QString(t).remove(u'&')) + 8 <= b->width()) return;
    const qsizetype meta = t.size() / 2;
    qsizetype migliore = -1;
    // Of two blanks equally far from the middle the first wins. In "Vai alla Scommessa" (18
    // characters, middle 9) the blanks are at 3 and 8, so the break goes at 8.
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == u' ' && (migliore < 0 || std::abs(i - meta) < std::abs(migliore - meta))) migliore = i;
    if (migliore > 0) b->setText(t.left(migliore) + u'\n' + t.mid(migliore + 1));
}

// The design text of one caption: taken the first time, kept as a property afterwards.
QString design(QObject* o, const QString& attuale) {
    const QVariant v = o->property(kDesign);
    if (v.isValid()) return v.toString();
    o->setProperty(kDesign, attuale);
    return attuale;
}

template <class Get, class Set>
void traduci_testo(QObject* o, Get get, Set set) {
    // Tested before design(), so that a marked control's passing value is not recorded as its
    // design text.
    if (o->property(kNonTradurre).toBool()) return;
    const QString d = design(o, get());
    if (!d.isEmpty()) set(vm::lingua::traduci(d));
}

} // namespace

// Gives an empty QString for a control whose design text has not been recorded yet.
QString testo_design(const QObject* controllo) {
    const QVariant v = controllo->property(kDesign);
    return v.isValid() ? v.toString() : QString();
}

void non_tradurre(QObject* controllo) { controllo->setProperty(kNonTradurre, true); }

void didascalia_a_capo(QAbstractButton* pulsante) {
    design(pulsante, pulsante->text());  // the key of its translation stays the one-line caption
    pulsante->setProperty(kACapo, true);
    manda_a_capo(pulsante);
}

void traduci_finestra(QWidget* finestra) {
    traduci_testo(finestra, [&] { return finestra->windowTitle(); },
                  [&](const QString& t) { finestra->setWindowTitle(t); });
    for (QLabel* l : finestra->findChildren<QLabel*>())
        traduci_testo(l, [&] { return l->text(); }, [&](const QString& t) { l->setText(t); });
    for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>()) {
        traduci_testo(b, [&] { return b->text(); }, [&](const QString& t) { b->setText(t); });
        // The translation was set unbroken, so the break is worked out anew for its length.
        if (b->property(kACapo).toBool()) manda_a_capo(b);
    }
    for (QGroupBox* g : finestra->findChildren<QGroupBox*>())
        traduci_testo(g, [&] { return g->title(); }, [&](const QString& t) { g->setTitle(t); });
    for (QAction* a : finestra->findChildren<QAction*>()) {
        if (a->isSeparator()) continue;
        traduci_testo(a, [&] { return a->text(); }, [&](const QString& t) { a->setText(t); });
    }
    for (QTabWidget* tw : finestra->findChildren<QTabWidget*>())
        for (int i = 0; i < tw->count(); ++i) {
            // The key follows the position (vm_tab_0, vm_tab_1), so tabs must keep their order
            // after the first pass.
            const QString chiave = QStringLiteral("vm_tab_%1").arg(i);
            QVariant v = tw->property(chiave.toLatin1());
            if (!v.isValid()) tw->setProperty(chiave.toLatin1(), v = tw->tabText(i));
            if (!v.toString().isEmpty()) tw->setTabText(i, vm::lingua::traduci(v.toString()));
        }
}

} // namespace vm::ui
