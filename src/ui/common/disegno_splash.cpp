/*
 * Paints the splash and the updater button with QPainter at fixed pixel coordinates, reading no
 * picture file. Each picture is built back to front, since later strokes cover earlier ones: the
 * ground, then the shapes, then the text. The language only picks one caption in each picture,
 * through inglese; the shapes stay the same. immagini_da_conservare runs both drawings for each
 * language and turns the results into images of a fixed pixel format. QPixmap needs a running
 * QGuiApplication, so the callers must have one.
 */
#include "ui/common/disegno_splash.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace vm::ui {
namespace {

bool inglese(const QString& lingua) { return lingua == QStringLiteral("inglese"); }

// A football: a white ball with dark pentagons.
void pallone(QPainter& p, QPointF c, double r) {
    // The light comes from the upper left: the gradient's centre is shifted by a third of the
    // radius. The lower right rim lies about 1.47 r from it, beyond the gradient's 1.3 r, and so
    // keeps the last colour.
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(170, 180, 200));
    p.setPen(QPen(QColor(20, 20, 40), 2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(25, 25, 45));
    p.setPen(Qt::NoPen);
    auto pentagono = [&](QPointF centro, double s) {
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 5;
            poly << centro + QPointF(std::cos(a) * s, std::sin(a) * s);
        }
        p.drawPolygon(poly);
    };
    pentagono(c, r * 0.28);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        // The outer pentagons stay inside the ball: 0.78 r + 0.2 r = 0.98 r, which for r = 62 is
        // 60.8.
        pentagono(c + QPointF(std::cos(a) * r * 0.78, std::sin(a) * r * 0.78), r * 0.2);
    }
}

// A chequered flag waving in the upper right corner.
void bandiera(QPainter& p, QRectF r, int colonne, int righe) {
    const double w = r.width() / colonne, h = r.height() / righe;
    p.setPen(Qt::NoPen);
    for (int c = 0; c < colonne; ++c)
        for (int rr = 0; rr < righe; ++rr) {
            // The shift depends on the column alone, so a whole column moves together, by at most
            // 6 pixels: 0 for column 0, about 5.8 for column 3.
            const double onda = std::sin(c * 0.6) * 6;
            p.setBrush((c + rr) % 2 ? QColor(20, 20, 20) : QColor(245, 245, 245));
            // The extra half pixel makes neighbouring cells overlap, so that antialiasing leaves
            // no pale seams between them.
            p.drawRect(QRectF(r.left() + c * w, r.top() + rr * h + onda, w + 0.5, h + 0.5));
        }
}

} // namespace

QPixmap disegna_splash(const QString& lingua) {
    QPixmap pm(lato_splash);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sfondo(0, 0, 0, 406);
    sfondo.setColorAt(0, QColor(10, 25, 90));
    sfondo.setColorAt(0.6, QColor(0, 60, 170));
    sfondo.setColorAt(1, QColor(0, 110, 60));
    p.fillRect(pm.rect(), sfondo);
    // the pitch: white lines in the lower part
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(0, 318, 600, 318);
    // Centred on the bottom edge (y = 406), so only its upper half is seen.
    p.drawEllipse(QPointF(300, 406), 60, 30);
    bandiera(p, QRectF(430, 30, 140, 84), 10, 6);
    pallone(p, QPointF(110, 120), 62);

    p.setPen(Qt::white);
    QFont titolo(QStringLiteral("Liberation Sans"), 36, QFont::Bold);
    p.setFont(titolo);
    p.drawText(QRectF(190, 120, 400, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmora Zentar"));
    QFont anno(QStringLiteral("Liberation Sans"), 30, QFont::Bold, true);
    p.setFont(anno);
    p.setPen(QColor(255, 210, 40));
    p.drawText(QRectF(190, 175, 400, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("2012"));
    QFont sotto(QStringLiteral("Liberation Sans"), 13);
    p.setFont(sotto);
    p.setPen(QColor(220, 230, 255));
    const QString riga = inglese(lingua) ? QStringLiteral("Betting systems for football and motor racing")
                                         : QStringLiteral("Sistemi di scommesse su calcio e motori");
    p.drawText(QRectF(40, 235, 540, 30), Qt::AlignHCenter | Qt::AlignVCenter, riga);
    return pm;
}

QPixmap disegna_aggiornamento(const QString& lingua) {
    QPixmap pm(lato_aggiornamento);
    // A new pixmap's content is undefined; the splash covers all of its own, but here the corners
    // outside the rounded frame would show it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 40);
    g.setColorAt(0, QColor(255, 225, 90));
    g.setColorAt(1, QColor(230, 150, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 70, 0), 1.5));
    p.drawRoundedRect(QRectF(1, 1, 148, 38), 8, 8);
    // a circular arrow
    p.setPen(QPen(QColor(90, 40, 0), 3));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: from 30 degrees
    // through 280, leaving a gap at the right whose upper end carries the arrow's head.
    p.drawArc(QRectF(8, 8, 24, 24), 30 * 16, 280 * 16);
    p.setBrush(QColor(90, 40, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(28, 4), QPointF(34, 14), QPointF(24, 14)}));
    p.setPen(QColor(60, 30, 0));
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 9, QFont::Bold));
    p.drawText(QRectF(38, 0, 110, 40), Qt::AlignCenter | Qt::TextWordWrap,
               inglese(lingua) ? QStringLiteral("Software update") : QStringLiteral("Aggiornamento software"));
    return pm;
}

QList<QImage> immagini_da_conservare() {
    QList<QImage> immagini;
    // A pixmap's own format may vary with the platform, so it is converted to the fixed one.
    for (const char* l : lingue_immagini) immagini.append(disegna_splash(QString::fromLatin1(l)).toImage().convertToFormat(formato_splash));
    for (const char* l : lingue_immagini)
        immagini.append(disegna_aggiornamento(QString::fromLatin1(l)).toImage().convertToFormat(formato_aggiornamento));
    return immagini;
}

} // namespace vm::ui
