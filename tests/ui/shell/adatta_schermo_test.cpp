// The main window on the screen it opens on: whole within the screen's available area, frame and
// foot included, at its own size where the screen has room. CTest runs it again on a 1280x1024
// screen and on a 1920x1080 one at scale 1.5.
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/common/adatta_schermo.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

class SchermoPrincipale : public ProgrammaDiProva {};

TEST_F(SchermoPrincipale, TheMainWindowStandsWithinTheScreensAvailableArea) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir);
    ASSERT_NE(m, nullptr);
    QCoreApplication::processEvents();
    const QRect area = m->screen()->availableGeometry();
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString());
    const QRect fuori = m->frameGeometry();
    EXPECT_TRUE(area.contains(fuori)) << fuori.x() << "," << fuori.y() << " " << fuori.width() << "x" << fuori.height();
    // Its own size where the screen has room; where it has not, as large as the area lets it be.
    const QSize voluta(1100, 760);
    const QSize spazio = area.size() - QSize(60, 60);
    EXPECT_EQ(m->width(), voluta.width() <= spazio.width() ? voluta.width() : m->width());
    EXPECT_EQ(m->height(), voluta.height() <= spazio.height() ? voluta.height() : m->height());
    EXPECT_GE(m->width(), std::min(voluta.width(), spazio.width()));
    EXPECT_GE(m->height(), std::min(voluta.height(), spazio.height()));
    // The workspace's foot, where the windows' bottoms stand, is on the screen.
    const QWidget* lavoro = m->findChild<QWidget*>(QStringLiteral("area"));
    ASSERT_NE(lavoro, nullptr);
    EXPECT_LE(lavoro->mapToGlobal(QPoint(0, lavoro->height() - 1)).y(), area.bottom());
    if (const QByteArray cartella = qgetenv("VM_GRAB_DIR"); !cartella.isEmpty())
        m->grab().save(QString::fromLocal8Bit(cartella) + QStringLiteral("/principale_%1x%2.png").arg(area.width()).arg(area.height()));
}

} // namespace
