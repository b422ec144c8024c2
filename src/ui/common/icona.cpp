#include "ui/common/icona.h"

#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QFont>
#include <algorithm>
#include <iterator>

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

namespace {

constexpr int lati[] = {16, 24, 32, 48, 64};

// The icon's sizes drawn when first asked for (a window framed by the window system, a menu
// entry), not when the icon is set: a start draws none before its first window.
class IconaDisegnata : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State stato) override {
        p->drawPixmap(r, pixmap(r.size(), modo, stato));
    }
    QPixmap pixmap(const QSize& misura, QIcon::Mode, QIcon::State) override {
        // The smallest drawn size that covers the one asked for, else the largest.
        int lato = lati[std::size(lati) - 1];
        for (int l : lati)
            if (l >= std::max(misura.width(), misura.height())) {
                lato = l;
                break;
            }
        QPixmap& pm = disegnate_[lato];
        if (pm.isNull()) pm = disegna_icona(lato);
        if (pm.size() == misura || misura.isEmpty()) return pm;
        return pm.scaled(misura, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> misure;
        for (int l : lati) misure << QSize(l, l);
        return misure;
    }
    QIconEngine* clone() const override { return new IconaDisegnata(*this); }

private:
    QHash<int, QPixmap> disegnate_;
};

} // namespace

QIcon icona_programma() {
    static const QIcon icona(new IconaDisegnata);
    return icona;
}

} // namespace vm::ui
