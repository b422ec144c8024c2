#include "ui/common/barra_leggibile.h"

#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace vm::ui {

namespace {

class StileBarra : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opzione, QPainter* p,
                            const QWidget* w) const override {
        const auto* barra = qstyleoption_cast<const QStyleOptionSlider*>(opzione);
        if (cc != CC_ScrollBar || !barra) {
            QProxyStyle::drawComplexControl(cc, opzione, p, w);
            return;
        }
        QStyleOptionSlider o = *barra;
        if (o.subControls & SC_ScrollBarGroove)
            p->fillRect(subControlRect(cc, &o, SC_ScrollBarGroove, w), o.palette.color(QPalette::Base));
        o.subControls &= ~SubControls(SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
        o.palette.setColor(QPalette::Button, o.palette.color(QPalette::Button).darker(125));
        QProxyStyle::drawComplexControl(cc, &o, p, w);
    }
};

} // namespace

void barra_leggibile(QScrollBar* barra) {
    // The style belongs to the bar's parent, which made the bar before it: the bar, going first,
    // never outlives its style.
    auto* stile = new StileBarra;
    stile->setParent(barra->parentWidget() ? static_cast<QObject*>(barra->parentWidget()) : barra);
    barra->setStyle(stile);
}

} // namespace vm::ui
