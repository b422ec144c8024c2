/*
 * Checks that a frame style set on a widget reaches the QMdiSubWindow wrapped around it, whether
 * set before or after the widget enters the area.
 */
#include "ui/common/cornice.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

TEST(StileCornice, TheWorkspaceFrameTakesTheWindowsStyle) {
    QMdiArea area;
    auto* prima = new QWidget;  // styled before it enters the workspace
    vm::ui::stile_cornice(prima, Qt::FramelessWindowHint);
    // No flags are passed here, so a frameless frame can only come from the earlier call.
    QMdiSubWindow* s = area.addSubWindow(prima);
    EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);

    auto* dopo = new QWidget;  // styled once already inside
    QMdiSubWindow* t = area.addSubWindow(dopo);
    vm::ui::stile_cornice(dopo, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Subwindows have this button by default; its absence shows the later call replaced the flags.
    EXPECT_FALSE(t->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(t->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(t->windowFlags() & Qt::WindowTitleHint);
}
