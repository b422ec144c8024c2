/*
 * Works out a window's frame, real or estimated, and uses it to fit and centre the window within
 * the free area of its screen.
 */
#include "ui/common/adatta_schermo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace vm::ui {

QMargins cornice_finestra(const QWidget* finestra) {
    if (const QWindow* w = finestra->windowHandle(); w && w->isVisible()) {
        const QMargins m = w->frameMargins();
        // All-zero margins count as not yet known and fall through to the estimate.
        if (!m.isNull()) return m;
    }
    // With a border of 4 and a bar of 24, the margins are 4 at the sides and below and 28 on top.
    const int bordo = std::max(1, finestra->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, finestra));
    const int barra = std::max(finestra->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, finestra),
                               finestra->fontMetrics().height() + 8);
    return {bordo, barra + bordo, bordo, bordo};
}

void adatta_allo_schermo(QWidget* finestra, QSize voluta) {
    const QScreen* s = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    const QMargins m = cornice_finestra(finestra);
    // The minimum is applied last, so it wins over the screen's limit.
    const QSize dentro = voluta.boundedTo(area.size().shrunkBy(m)).expandedTo(finestra->minimumSize());
    finestra->resize(dentro);
    QRect fuori(QPoint(), dentro.grownBy(m));
    fuori.moveCenter(area.center());
    // Where the window cannot be made smaller, its title bar stays on the screen.
    fuori.moveLeft(std::max(area.left(), std::min(fuori.left(), area.right() + 1 - fuori.width())));
    fuori.moveTop(std::max(area.top(), std::min(fuori.top(), area.bottom() + 1 - fuori.height())));
    finestra->move(fuori.topLeft());
}

} // namespace vm::ui
