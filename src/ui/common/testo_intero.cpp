#include "ui/common/testo_intero.h"

#include "ui/common/cifra.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace vm::ui {

namespace {

constexpr const char* kFontDesign = "vm_font_testo_intero";
// Below this the narrow face is hard to read on screen.
constexpr double stretto_minimo = 6.0;

bool entra(const QFont& f, const QString& testo, int larga) { return QFontMetrics(f).horizontalAdvance(testo) <= larga; }

// The largest size, in quarter points from `da` down to `fino`, at which `testo` fits; 0 for none.
double misura(QFont f, const QString& testo, int larga, double da, double fino) {
    for (double p = da; p >= fino; p -= 0.25) {
        f.setPointSizeF(p);
        if (entra(f, testo, larga)) return p;
    }
    return 0;
}

} // namespace

void testo_intero(QLabel* etichetta, const QString& testo) {
    QVariant v = etichetta->property(kFontDesign);
    if (!v.isValid()) etichetta->setProperty(kFontDesign, v = etichetta->font());
    const QFont proprio = v.value<QFont>();
    const int larga = etichetta->contentsRect().width() - 2 * etichetta->margin() - std::max(0, etichetta->indent());
    const double punti = proprio.pointSizeF() > 0 ? proprio.pointSizeF() : 8.0;
    QFont f = proprio;
    if (!entra(proprio, testo, larga)) {
        if (const double p = misura(proprio, testo, larga, punti, std::min(punti, carattere_minimo)); p > 0) {
            f.setPointSizeF(p);
        } else {
            f.setFamily(QStringLiteral("Liberation Sans Narrow"));
            const double s = misura(f, testo, larga, punti, stretto_minimo);
            f.setPointSizeF(s > 0 ? s : stretto_minimo);
        }
    }
    etichetta->setFont(f);
    etichetta->setText(testo);
    etichetta->setToolTip(f == proprio ? QString() : testo);
}

} // namespace vm::ui
