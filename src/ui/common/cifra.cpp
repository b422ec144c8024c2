#include "ui/common/cifra.h"

#include "ui/common/controlli.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <cmath>

namespace vm::ui {

EtichettaCifra::EtichettaCifra(QWidget* padre) : QLabel(padre) {}

// As a plain-text label lays out its text: the margin all round, and the indent on the aligned
// side (half an "x" when the label has a frame and no indent of its own).
QRect EtichettaCifra::spazio_testo() const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int rientro = indent();
    if (rientro < 0 && frameWidth() > 0) rientro = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (rientro > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
        if (a & Qt::AlignLeft) r.setLeft(r.left() + rientro);
        if (a & Qt::AlignRight) r.setRight(r.right() - rientro);
    }
    return r;
}

QFont EtichettaCifra::carattere_disegno() const {
    QFont f = font();
    const int larga = spazio_testo().width();
    const QString t = text();
    if (t.isEmpty() || larga <= 0 || QFontMetrics(f).horizontalAdvance(t) <= larga) return f;
    const bool in_punti = f.pointSizeF() > 0;
    double misura = in_punti ? f.pointSizeF() : double(f.pixelSize());
    // The size in proportion first, then smaller by steps until the value fits.
    misura = std::max(1.0, misura * larga / QFontMetrics(f).horizontalAdvance(t));
    const auto imposta = [&](double m) {
        if (in_punti) f.setPointSizeF(m);
        else f.setPixelSize(std::max(1, int(std::floor(m))));
    };
    imposta(misura);
    while (misura > 1.0 && QFontMetrics(f).horizontalAdvance(t) > larga) {
        misura = std::max(1.0, misura - 0.25);
        imposta(misura);
    }
    return f;
}

bool EtichettaCifra::ridotta() const { return carattere_disegno() != font(); }

void EtichettaCifra::paintEvent(QPaintEvent* e) {
    if (!ridotta()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(carattere_disegno());
    style()->drawItemText(&p, spazio_testo(), int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), text(), foregroundRole());
}

bool EtichettaCifra::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty() && ridotta()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(e);
}

QLabel* crea_cifra(QWidget* padre, const QString& nome, int left, int top, int width, int height,
                   Qt::Alignment allineamento) {
    auto* l = crea_controllo<EtichettaCifra>(padre, nome, left, top, width, height);
    l->setAlignment(allineamento);
    return l;
}

} // namespace vm::ui
