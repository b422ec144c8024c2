/*
 * Slips a framed panel into a scroll area's place among its siblings, then makes the area the
 * panel's child, without its own frame.
 */
#include "ui/common/incornicia.h"

#include <QAbstractScrollArea>
#include <QFrame>

namespace vm::ui {

QFrame* incornicia(QAbstractScrollArea* area) {
    auto* cornice = new QFrame(area->parentWidget());
    cornice->setObjectName(area->objectName() + QStringLiteral("_cornice"));
    cornice->setFrameShape(QFrame::StyledPanel);
    cornice->setBackgroundRole(QPalette::Base);
    cornice->setAutoFillBackground(true);
    cornice->setGeometry(area->geometry());
    cornice->stackUnder(area);
    // Read before setParent(), which hides the widget: without it an area hidden on purpose would
    // be shown.
    const bool nascosta = area->isHidden();
    area->setParent(cornice);
    area->setFrameShape(QFrame::NoFrame);
    // the frame's line, then one pixel of ground
    constexpr int margine = 2;
    area->setGeometry(cornice->rect().adjusted(margine, margine, -margine, -margine));
    area->setVisible(!nascosta);
    return cornice;
}

} // namespace vm::ui
