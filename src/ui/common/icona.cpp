#include "ui/common/icona.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QFont>
#include <algorithm>

namespace vm::ui {

QPixmap disegna_icona(int lato) {
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF fondo(0.5, 0.5, lato - 1.0, lato - 1.0);
    QLinearGradient g(0, 0, 0, lato);
    g.setColorAt(0, QColor(10, 25, 90));
    g.setColorAt(1, QColor(0, 90, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(fondo, lato / 6.0, lato / 6.0);
    // The program's initials in white, over a green band at the foot (the pitch).
    p.setBrush(QColor(0, 120, 60));
    p.drawRect(QRectF(lato * 0.08, lato * 0.78, lato * 0.84, lato * 0.1));
    QFont f(QStringLiteral("Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(7, static_cast<int>(lato * 0.5)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, lato, lato * 0.82), Qt::AlignCenter, QStringLiteral("VZ"));
    return pm;
}

QIcon icona_programma() {
    static const QIcon icona = [] {
        QIcon i;
        for (int lato : {16, 24, 32, 48, 64}) i.addPixmap(disegna_icona(lato));
        return i;
    }();
    return icona;
}

} // namespace vm::ui
