#pragma once
// Layout checks of a panel as shown: the names of its visible controls that stand outside it, of
// its labels whose text is wider than the label, and of its buttons whose caption does not fit.
// Empty when everything is whole.
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

inline QStringList controlli_tagliati(QWidget* pannello) {
    QStringList tagliati;
    for (QWidget* c : pannello->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(pannello)) continue;
        const QRect r(c->mapTo(pannello, QPoint(0, 0)), c->size());
        const auto* l = qobject_cast<QLabel*>(c);
        const auto* b = qobject_cast<QPushButton*>(c);
        if (!pannello->rect().contains(r) || (l && !l->text().isEmpty() && l->sizeHint().width() > l->width()) ||
            (b && b->fontMetrics().horizontalAdvance(b->text()) + 8 > b->width()))
            tagliati << c->objectName();
    }
    return tagliati;
}
