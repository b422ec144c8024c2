/*
 * Exercises the progress strip through its public setters and through its child widgets, which are
 * found by object name. Reaching a limit clamps the value, stops the timer that moves the strip
 * and shows that limit's message; the message then outlives a return to a value inside the range.
 * Stored settings take another path: they are read without moving the value or touching the strip.
 * The last tests cover layout at odd sizes, the scrolling picture and the pause while a modal box
 * blocks the window.
 */
#include "ui/common/grprogress.h"

#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using vm::ui::GRProgress;
using vm::shell::Stato;

namespace {
// Shows a bar and looks up its parts by object name, so renaming a child breaks these tests at run
// time, not at compile time. The helpers ask isHidden(), which reports the label's own state,
// where isVisible() would also depend on its parents.
struct Bar {
    GRProgress bar;
    Bar() {
        bar.resize(577, 10);
        bar.show();
    }
    QLabel* label(const char* name) { return bar.findChild<QLabel*>(name); }
    bool maxShown() { return !label("lblMessage")->isHidden(); }
    bool minShown() { return !label("lblMinMessage")->isHidden(); }
    bool moving() { return bar.findChild<QTimer*>("Timer1")->isActive(); }
};
} // namespace

TEST(GRProgress, StartsMovingWithDefaultsAndNoMessage) {
    Bar b;
    EXPECT_EQ(b.bar.Value(), 0);
    EXPECT_EQ(b.bar.MinValue(), 0);
    EXPECT_EQ(b.bar.MaxValue(), 100);
    EXPECT_EQ(b.bar.Interval(), 10);
    EXPECT_TRUE(b.bar.Enabled());
    EXPECT_TRUE(b.moving());
    EXPECT_FALSE(b.maxShown());
    EXPECT_FALSE(b.minShown());
    EXPECT_TRUE(b.label("lblValue")->isHidden());  // the value is never on screen
    EXPECT_EQ(b.bar.MaxMessage(), "MAXIMUM VALUE REACHED");
    EXPECT_EQ(b.bar.MinMessage(), "MINIMUM VALUE REACHED");
}

TEST(GRProgress, ReachingALimitClampsStopsAndShowsItsMessage) {
    // 250 is clamped to 100 and counts as reaching the maximum; -3 is clamped to 0 and counts as
    // reaching the minimum. 50 lies inside, so no message shows and the strip keeps moving.
    const struct { int v; int expected; bool max; bool min; } cases[] = {
        {50, 50, false, false}, {100, 100, true, false}, {250, 100, true, false}, {-3, 0, false, true},
    };
    for (const auto& c : cases) {
        // Each case needs a new bar, because a message and a stopped strip carry over from one
        // value to the next.
        Bar b;
        b.bar.setValue(std::int16_t(c.v));
        EXPECT_EQ(b.bar.Value(), c.expected) << c.v;
        EXPECT_EQ(b.maxShown(), c.max) << c.v;
        EXPECT_EQ(b.minShown(), c.min) << c.v;
        EXPECT_EQ(b.moving(), !c.max && !c.min) << c.v;
    }
    Bar b;
    // A new bar already holds 0 without a message, so the value goes to 30 first to make the
    // arrival at 0 a real change.
    b.bar.setValue(30);
    b.bar.setValue(0);  // back to the minimum from inside
    EXPECT_EQ(b.bar.stato(), Stato::Minimo);
    EXPECT_TRUE(b.minShown());
}

TEST(GRProgress, AfterALimitOnlyEnabledRestartsTheStripAndTheMessageStays) {
    Bar b;
    b.bar.setValue(100);
    // Going back inside the range changes the value alone: the strip stays stopped and the old
    // message stays up.
    b.bar.setValue(40);
    EXPECT_EQ(b.bar.Value(), 40);
    EXPECT_TRUE(b.maxShown());
    EXPECT_FALSE(b.moving());
    b.bar.setEnabledSetting(true);
    EXPECT_TRUE(b.moving());
    EXPECT_TRUE(b.maxShown());
}

TEST(GRProgress, MinValueMovesTheValueAndEqualLimitsEndAtTheMinimum) {
    Bar b;
    b.bar.setMinValue(0);  // the value already holds it: nothing happens
    EXPECT_TRUE(b.moving());
    // Raising the minimum carries the value from 0 to 5, and this counts as reaching the limit:
    // message shown, strip stopped.
    b.bar.setMinValue(5);
    EXPECT_EQ(b.bar.Value(), 5);
    EXPECT_TRUE(b.minShown());
    EXPECT_FALSE(b.moving());

    Bar e;
    e.bar.setMaxValue(7);
    e.bar.setMinValue(7);
    // With both limits at 7 each value, below, equal or above, ends at 7, and the minimum's
    // message wins over the maximum's.
    for (int v : {3, 9, 7, 12}) {
        e.bar.setValue(std::int16_t(v));
        EXPECT_EQ(e.bar.Value(), 7);
        EXPECT_TRUE(e.minShown());
        EXPECT_FALSE(e.maxShown());
    }
}

TEST(GRProgress, SettersReportTheirNames) {
    Bar b;
    QSignalSpy spy(&b.bar, &GRProgress::PropertyChanged);
    b.bar.setInterval(20);
    b.bar.setValue(1);
    b.bar.setEnabledSetting(false);
    b.bar.setMaxValue(50);
    b.bar.setMaxMessage("x");
    // The value is 1 here, yet the expected list holds "MinValue" alone for this call, with no
    // second "Value".
    b.bar.setMinValue(0);
    b.bar.setMinMessage("y");
    QStringList names;
    for (const auto& args : spy) names << args.at(0).toString();
    EXPECT_EQ(names, (QStringList{"Interval", "Value", "Enabled", "MaxValue", "MaxMessage", "MinValue", "MinMessage"}));
    EXPECT_EQ(b.bar.property("MaxValue").toInt(), 50);
}

TEST(GRProgress, StoredSettingsReadDirectlyAndWriteOnlyWhatDiffers) {
    Bar b;
    EXPECT_TRUE(b.bar.WriteProperties().isEmpty());
    b.bar.ReadProperties({{"MinValue", 10}, {"MaxMessage", "FATTO"}});
    EXPECT_EQ(b.bar.Value(), 0);  // reading the minimum does not move the value
    EXPECT_FALSE(b.minShown());
    EXPECT_TRUE(b.moving());
    const QVariantMap s = b.bar.WriteProperties();
    // Only the two settings that differ from their defaults are written, and the map read back
    // into another bar gives the same settings.
    EXPECT_EQ(s, (QVariantMap{{"MinValue", 10}, {"MaxMessage", "FATTO"}}));
    Bar c;
    c.bar.ReadProperties(s);
    EXPECT_EQ(c.bar.MinValue(), 10);
    EXPECT_EQ(c.bar.MaxMessage(), "FATTO");
}

TEST(GRProgress, KeepsItsHeightAndItsPartsInsideWhateverTheSize) {
    // The heights 200, 5 and 33 must all end as 33, while the width is kept as asked, down to 20
    // pixels.
    for (const QSize& size : {QSize(577, 200), QSize(120, 5), QSize(20, 33), QSize(1000, 33)}) {
        Bar b;
        b.bar.resize(size);
        EXPECT_EQ(b.bar.height(), 33);
        EXPECT_EQ(b.bar.width(), size.width());
        for (const char* name : {"lblMessage", "lblMinMessage"}) EXPECT_EQ(b.label(name)->width(), size.width());
        for (QWidget* w : b.bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->objectName() == "lblMinValue" || w->objectName() == "lblMaxValue") {
                EXPECT_GE(w->y(), b.bar.height());  // stores below the visible height
                continue;
            }
            EXPECT_TRUE(b.bar.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
        for (QWidget* w : b.bar.findChild<QWidget*>("Picture2")->findChildren<QWidget*>())
            EXPECT_GE(w->width(), 0);
    }
}

TEST(GRProgress, TheWaveScrollsLeftOnEachTick) {
    Bar b;
    QLabel* move = b.label("picMove");
    QLabel* move2 = b.label("picMove2");
    EXPECT_EQ(move->pos(), QPoint(0, 0));
    // The second picture starts where the first ends, so the wave goes on without a gap as both
    // move left.
    EXPECT_EQ(move2->x(), move->width());
    EXPECT_EQ(move->height(), 256);
    EXPECT_EQ(b.bar.findChild<QWidget*>("Picture1")->height(), 15);  // only the top rows show
    // Ticks are called by hand, as no event loop runs here. Three ticks make 20 pixels, 6.67 each,
    // so rounding every step to whole pixels would drift to -21 or -18.
    for (int i = 0; i < 3; ++i) b.bar.Timer1_Timer();
    EXPECT_EQ(move->x(), -20);  // 300 twips
    const QImage img = move->pixmap().toImage();
    EXPECT_EQ(img.pixel(0, 0), qRgb(51, 102, 255));
    // Row 14 is the last of the 15 visible rows. The pixel is read from the picture itself, so the
    // scroll position does not matter.
    EXPECT_EQ(img.pixel(190, 14), qRgb(153, 203, 255));
}

TEST(GRProgress, StandsStillWhileABoxBlocksItsWindowAndMovesOnOnceItIsGone) {
    QWidget finestra;
    auto* bar = new GRProgress(&finestra);
    auto* timer = bar->findChild<QTimer*>("Timer1");
    finestra.show();
    ASSERT_TRUE(timer->isActive());
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    // Checked straight after show(), with no event loop in between: the strip must stop as soon as
    // the window is blocked.
    EXPECT_FALSE(timer->isActive());
    bar->setEnabledSetting(true);  // a setting changed behind the box does not start it
    bar->setInterval(20);
    EXPECT_FALSE(timer->isActive());
    box.hide();
    EXPECT_TRUE(timer->isActive());
    // A bar that reached its limit behind the box stays stopped once it is gone.
    box.show();
    bar->setValue(100);
    box.hide();
    EXPECT_FALSE(timer->isActive());
}
