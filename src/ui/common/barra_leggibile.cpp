#include "ui/common/barra_leggibile.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace vm::ui {

namespace {

// The bar's palette with its thumb darker. The style keeps its drawings in the picture cache under
// the palette's key: a palette changed at every paint would be a new key each time and fill the
// cache, so each palette's darker one is made once and handed back.
const QPalette& con_pollice_scuro(const QPalette& tavolozza) {
    static QHash<qint64, QPalette> fatte;
    auto it = fatte.constFind(tavolozza.cacheKey());
    if (it == fatte.constEnd()) {
        if (fatte.size() >= 64) fatte.clear();
        QPalette scura = tavolozza;
        scura.setColor(QPalette::Button, tavolozza.color(QPalette::Button).darker(125));
        it = fatte.insert(tavolozza.cacheKey(), scura);
    }
    return *it;
}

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
        o.palette = con_pollice_scuro(o.palette);
        QProxyStyle::drawComplexControl(cc, &o, p, w);
    }
};

} // namespace

void barra_leggibile(QScrollBar* barra) {
    // One style for every bar of the run: a proxy style makes a base style of its own, whose
    // drawings fill the picture cache anew, so one per bar would grow with every window opened.
    // It belongs to the application, which outlives every bar.
    static QPointer<StileBarra> stile;
    if (!stile) {
        stile = new StileBarra;
        stile->setParent(QCoreApplication::instance());
    }
    barra->setStyle(stile);
}

} // namespace vm::ui
