/*
 * Exercises the progress window as calling code uses it: shown with mostra(), moved on by its
 * timer's handler, finished with completato(), taken away with scarica(). The registry holds a
 * single instance, so a test that left it loaded would hand its bar's state to the next; each one
 * ends by unloading it.
 */
#include "ui/shell/form_ProgressBar.h"
#include "ui/shell/finestre.h"

#include "ui/common/grprogress.h"
#include "ui/common/registry.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <gtest/gtest.h>

namespace finestre = vm::ui::shell::finestre;

using vm::ui::shell::form_ProgressBar;
using vm::ui::Registry;

TEST(FormProgressBar, ShowsOnceAndUnloadsHarmlessly) {
    form_ProgressBar* a = form_ProgressBar::mostra();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(form_ProgressBar::mostra(), a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(a->size(), QSize(625, 77));
    EXPECT_EQ(a->findChild<QLabel*>("Label52")->text(), "Elaborazione dati in corso attendere...");
    EXPECT_EQ(a->GRProgress1->geometry(), QRect(24, 32, 577, 33));
    EXPECT_TRUE(a->findChild<QTimer*>("Timer1")->isActive());
    EXPECT_EQ(a->findChild<QTimer*>("Timer1")->interval(), 500);
    form_ProgressBar::scarica();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::form_ProgressBar::id));
    // Nothing is loaded any more: a second scarica() must leave things as they are.
    form_ProgressBar::scarica();
    EXPECT_FALSE(vm::ui::form_caricata(finestre::form_ProgressBar::id));
}

TEST(FormProgressBar, NeverAnnouncesCompletionUntilTheCallerSaysSo) {
    form_ProgressBar* w = form_ProgressBar::mostra();
    vm::ui::GRProgress* bar = w->GRProgress1;
    auto* done = bar->findChild<QLabel*>("lblMessage");
    // The handler is called directly, so no time passes: 300 ticks at the 500 ms interval stand
    // for 150 seconds of work, and the bar must hold at 99 without showing its message.
    for (int tick = 0; tick < 300; ++tick) w->Timer1_Timer();  // far beyond 50 seconds of work
    EXPECT_EQ(bar->Value(), 99);
    EXPECT_TRUE(done->isHidden());
    EXPECT_TRUE(bar->Enabled());
    EXPECT_EQ(bar->stato(), vm::shell::Stato::Movimento);

    w->completato();
    EXPECT_FALSE(done->isHidden());
    EXPECT_EQ(done->text(), "ELABORAZIONE COMPLETATA");
    EXPECT_EQ(bar->MinMessage(), "VALORE MINIMO RAGGIUNTO");
    EXPECT_FALSE(bar->Enabled());
    form_ProgressBar::scarica();

    form_ProgressBar* again = form_ProgressBar::mostra();  // a fresh window starts from 0
    EXPECT_EQ(again->GRProgress1->Value(), 0);
    EXPECT_TRUE(again->GRProgress1->findChild<QLabel*>("lblMessage")->isHidden());
    form_ProgressBar::scarica();
}

TEST(FormProgressBar, InTheWorkspaceItIsBorderlessAndCentredAboveTheMiddle) {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto* w = Registry::instance().get<form_ProgressBar>(finestre::form_ProgressBar::id);
    QMdiSubWindow* s = area.addSubWindow(w);
    s->show();
    EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);
    // The viewport is measured rather than assumed: at a height of 700 its middle is y 349, so the
    // frame's centre is expected at 296, give or take 2.
    const QRect v = area.viewport()->rect();
    EXPECT_NEAR(s->geometry().center().x(), v.center().x(), 2);
    EXPECT_NEAR(s->geometry().center().y(), v.center().y() - 53, 2);
    form_ProgressBar::scarica();
}
