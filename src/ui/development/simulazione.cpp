/*
 * Draws and blinks the arrow, turns a click on either command into a call with the ticks, and
 * closes the tick column, while the blink counter, the timer and the callbacks stay with the
 * caller.
 */
#include "ui/development/simulazione.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <QWidget>

namespace vm::ui::sviluppo {

QPixmap freccia_simulazione(int lato) {
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Seven corners, clockwise from the shaft's upper left. With `lato` 20 the shaft runs from y 6
    // to 14, the head starts at x 11 and the tip is at (18, 10).
    const QPolygonF punta({QPointF(2, lato * 0.3), QPointF(lato * 0.55, lato * 0.3), QPointF(lato * 0.55, 2),
                           QPointF(lato - 2, lato / 2.0), QPointF(lato * 0.55, lato - 2), QPointF(lato * 0.55, lato * 0.7),
                           QPointF(2, lato * 0.7)});
    g.setBrush(QColor(255, 255, 0));
    g.setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
    g.drawPolygon(punta);
    return p;
}

bool lampeggia(QWidget* freccia, int& conta) {
    ++conta;
    // isHidden reads the arrow's own flag, so the alternation does not depend on its parent being
    // on screen.
    freccia->setVisible(freccia->isHidden());
    if (conta <= lampeggi_massimi) return true;
    conta = 0;
    // An odd number of changes can end on hidden, so the arrow is shown explicitly.
    freccia->show();
    return false;
}

void chiudi_colonna_simulazione(QWidget* colonna, std::span<QCheckBox* const> caselle, std::span<QLabel* const> comandi,
                                QTimer* timer, QWidget* freccia) {
    for (QCheckBox* c : caselle) {
        c->hide();
        c->setChecked(false);
    }
    colonna->hide();
    for (QLabel* l : comandi) l->hide();
    timer->stop();
    freccia->hide();
}

bool comando_simulazione(int indice, int n, const ColonnaSimulazione& c,
                         const std::function<void(const std::vector<bool>&)>& controlla,
                         const std::function<void()>& chiudi_vincite) {
    if (indice == 1) {
        std::vector<bool> spuntate;
        // Stops at the shorter of the two: `n` = 5 with 3 boxes gives 3 ticks.
        for (int i = 0; i < n && std::size_t(i) < c.caselle.size(); ++i) spuntate.push_back(c.caselle[std::size_t(i)]->isChecked());
        controlla(spuntate);
        return false;
    }
    if (indice != 0) return false;
    controlla({});
    chiudi_vincite();
    chiudi_colonna_simulazione(c.colonna, c.caselle, c.comandi, c.timer, c.freccia);
    return true;
}

} // namespace vm::ui::sviluppo
