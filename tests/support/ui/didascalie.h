#pragma once
// The text-fit check of a window as shown: every text the user should read is whole and nothing
// covers it. Reported, by object name:
//  - a visible control standing outside the panel;
//  - a label, button, check or option box whose text is wider or taller than the room inside it
//    (a word-wrapped label: its lines taller than the label);
//  - a grid's heading cell (its fixed rows) whose text is wider than its column, or than its
//    columns together for a merged heading, as "<grid>[row,col]";
//  - two visible sibling controls that overlap by more than a shared edge, as "<a>+<b>", unless
//    either is covered whole by an opaque sibling above it (then it is not checked at all: the
//    user sees none of it), both are listed in `sovrapposti`
//    (controls laid over one another by design: a caption over its frame, panels that take
//    turns) or one of them is a bare frame or a line.
// Empty when everything is whole.
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

namespace didascalie {

// The text as drawn: no mnemonic marks, one entry a line.
inline QStringList righe_mostrate(QString testo, bool mnemonico) {
    if (mnemonico) testo.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return testo.split(u'\n');
}

inline QSize ingombro(const QFontMetrics& fm, const QStringList& righe) {
    int larga = 0;
    for (const QString& r : righe) larga = std::max(larga, fm.horizontalAdvance(r));
    return {larga, fm.height() + fm.lineSpacing() * int(righe.size() - 1)};
}

inline bool etichetta_tagliata(const QLabel* l) {
    if (l->text().isEmpty()) return false;
    const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText) {
        QTextDocument d;
        d.setDefaultFont(l->font());
        d.setHtml(l->text());
        d.setDocumentMargin(0);
        if (!l->wordWrap()) return d.idealWidth() > r.width() || d.size().height() > r.height() + 1;
        d.setTextWidth(r.width());
        return d.size().height() > r.height() + 1;
    }
    if (l->wordWrap()) return l->heightForWidth(l->width()) > l->height();
    const QSize s = ingombro(l->fontMetrics(), righe_mostrate(l->text(), l->buddy() != nullptr));
    return s.width() > r.width() || s.height() > r.height() + 1;
}

inline bool pulsante_tagliato(const QAbstractButton* b) {
    if (b->text().isEmpty()) return false;
    const QSize s = ingombro(b->fontMetrics(), righe_mostrate(b->text(), true));
    if (qobject_cast<const QPushButton*>(b)) return s.width() + 6 > b->width() || s.height() + 2 > b->height();
    // A check or option box: its indicator and spacing come first.
    const QSize voluta = b->sizeHint();
    return voluta.width() > b->width() || s.height() > b->height();
}

// The heading cells of a grid: the fixed rows over their visible columns. Neighbouring cells of
// one row that hold the same text are one merged heading (the grids draw it once over them, or
// lay a caption over them): its text has the room of all of them, and it is named by its first.
inline QStringList intestazioni_tagliate(const vm::ui::FlexGrid* g) {
    QStringList tagliate;
    for (int r = 0; r < g->FixedRows(); ++r)
        for (int c = 0; c < g->Cols();) {
            const QString t = g->TextMatrix(r, c);
            int larga = 0, fine = c;
            do larga += g->ColWidth(fine++) / 15;  // twips to pixels
            while (!t.isEmpty() && fine < g->Cols() && g->TextMatrix(r, fine) == t);
            QFont f = g->font();
            f.setBold(g->cellFontBold(r, c));
            if (larga > 0 && !t.isEmpty() && ingombro(QFontMetrics(f), righe_mostrate(t, false)).width() + 2 > larga)
                tagliate << QStringLiteral("%1[%2,%3]").arg(g->objectName()).arg(r).arg(c);
            c = fine;
        }
    return tagliate;
}

// A control that only draws a frame or a line around or between others.
inline bool solo_cornice(const QWidget* w) {
    const auto* f = qobject_cast<const QFrame*>(w);
    return f && f->metaObject() == &QFrame::staticMetaObject && f->children().isEmpty();
}

// A piece of a composite control (a grid's scroll bars, a combo box's button): Qt lays those out.
inline bool parte_interna(const QWidget* w, const QWidget* pannello) {
    for (const QWidget* p = w->parentWidget(); p && p != pannello; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QLineEdit*>(p))
            return true;
    return false;
}

// A control the user draws nothing through: a filled panel or a button.
inline bool opaco(const QWidget* w) {
    const auto* b = qobject_cast<const QPushButton*>(w);
    return w->autoFillBackground() || (b && !b->isFlat());
}

// Covered whole by an opaque sibling above it: the user sees none of it.
inline bool coperto(const QWidget* c, const QWidget* pannello) {
    if (!c->parentWidget() || c == pannello) return false;
    const auto fratelli = c->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = fratelli.indexOf(c) + 1; i < fratelli.size(); ++i)
        if (fratelli[i]->isVisibleTo(pannello) && !fratelli[i]->isWindow() && opaco(fratelli[i]) &&
            fratelli[i]->geometry().contains(c->geometry()))
            return true;
    return false;
}

} // namespace didascalie

inline QStringList controlli_tagliati(QWidget* pannello, const QStringList& sovrapposti = {}) {
    using namespace didascalie;
    QStringList tagliati;
    for (QWidget* c : pannello->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(pannello) || c->isWindow() || coperto(c, pannello)) continue;
        const QRect r(c->mapTo(pannello, QPoint(0, 0)), c->size());
        const auto* l = qobject_cast<QLabel*>(c);
        const auto* b = qobject_cast<QAbstractButton*>(c);
        if (!pannello->rect().contains(r) || (l && etichetta_tagliata(l)) || (b && pulsante_tagliato(b)))
            tagliati << c->objectName();
        if (const auto* g = qobject_cast<vm::ui::FlexGrid*>(c)) tagliati << intestazioni_tagliate(g);
        // Siblings: each pair once, from the first of the two in the parent's list.
        if (!c->parentWidget() || solo_cornice(c) || parte_interna(c, pannello)) continue;
        const auto fratelli = c->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = fratelli.indexOf(c) + 1; i < fratelli.size(); ++i) {
            QWidget* f = fratelli[i];
            if (!f->isVisibleTo(pannello) || f->isWindow() || solo_cornice(f)) continue;
            // Touching cells of a table share an edge: less than 3 pixels either way is no overlap.
            const QRect comune = c->geometry().intersected(f->geometry());
            if (comune.width() < 3 || comune.height() < 3) continue;
            if (coperto(f, pannello)) continue;
            if (sovrapposti.contains(c->objectName()) && sovrapposti.contains(f->objectName())) continue;
            tagliati << c->objectName() + u'+' + f->objectName();
        }
    }
    return tagliati;
}

// Whether the caption of a child window's frame in the workspace is cut by its title bar (the bar's
// own font, bold as some styles draw it, against the room the style leaves between its buttons).
inline bool titolo_tagliato(const QMdiSubWindow* cornice) {
    const QRect spazio = vm::ui::spazio_del_titolo(cornice);
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(cornice->windowTitle()) > spazio.width();
}
