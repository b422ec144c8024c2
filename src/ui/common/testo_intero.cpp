#include "ui/common/testo_intero.h"

#include "ui/common/cifra.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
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

// The control's own font: the one it had before this rule first changed it.
QFont proprio_di(QWidget* w) {
    QVariant v = w->property(kFontDesign);
    if (!v.isValid()) w->setProperty(kFontDesign, v = w->font());
    return v.value<QFont>();
}

} // namespace

QFont carattere_intero(const QFont& proprio, const QString& testo, int larga) {
    if (entra(proprio, testo, larga)) return proprio;
    const double punti = proprio.pointSizeF() > 0 ? proprio.pointSizeF() : 8.0;
    QFont f = proprio;
    if (const double p = misura(proprio, testo, larga, punti, std::min(punti, carattere_minimo)); p > 0) {
        f.setPointSizeF(p);
        return f;
    }
    f.setFamily(QStringLiteral("Liberation Sans Narrow"));
    const double s = misura(f, testo, larga, punti, stretto_minimo);
    f.setPointSizeF(s > 0 ? s : stretto_minimo);
    return f;
}

int DueRighe::altezza() const {
    const QFontMetrics fm(carattere);
    return fm.height() + fm.lineSpacing();
}

std::optional<DueRighe> su_due_righe(const QFont& proprio, const QString& testo, int larga) {
    if (entra(carattere_intero(proprio, testo, larga), testo, larga)) return std::nullopt;
    const QFontMetrics fm(proprio);
    std::optional<DueRighe> meglio;
    int piu_larga = 0;
    for (qsizetype i = 1; i + 1 < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c != u'-' && c != u' ') continue;
        // after a hyphen, which stays with the first line; at a blank, which goes
        const QString prima = testo.left(c == u'-' ? i + 1 : i).trimmed(), seconda = testo.mid(i + 1).trimmed();
        if (prima.isEmpty() || seconda.isEmpty()) continue;
        const int l = std::max(fm.horizontalAdvance(prima), fm.horizontalAdvance(seconda));
        if (!meglio || l < piu_larga) {
            meglio = DueRighe{prima, seconda, proprio};
            piu_larga = l;
        }
    }
    if (!meglio) return std::nullopt;
    const QString& lunga = fm.horizontalAdvance(meglio->prima) >= fm.horizontalAdvance(meglio->seconda) ? meglio->prima : meglio->seconda;
    meglio->carattere = carattere_intero(proprio, lunga, larga);
    if (!entra(meglio->carattere, meglio->prima, larga) || !entra(meglio->carattere, meglio->seconda, larga)) return std::nullopt;
    return meglio;
}

void testo_intero(QLabel* etichetta, const QString& testo) {
    const QFont proprio = proprio_di(etichetta);
    const int larga = etichetta->contentsRect().width() - 2 * etichetta->margin() - std::max(0, etichetta->indent());
    const QFont f = carattere_intero(proprio, testo, larga);
    etichetta->setFont(f);
    etichetta->setText(testo);
    etichetta->setToolTip(f == proprio ? QString() : testo);
}

void testo_intero(QLineEdit* casella) {
    const auto adatta = [casella] {
        const QFont proprio = proprio_di(casella);
        // the room the style leaves for the text: the box less its frame, its margins and the
        // two pixels the line edit keeps on each side
        QStyleOptionFrame o;
        o.initFrom(casella);
        const int cornice = casella->hasFrame() ? casella->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, casella) : 0;
        const QMargins m = casella->textMargins();
        const int larga = casella->width() - 2 * cornice - m.left() - m.right() - 4;
        const QFont f = carattere_intero(proprio, casella->text(), larga);
        if (f != casella->font()) casella->setFont(f);
        casella->setToolTip(f == proprio ? QString() : casella->text());
    };
    QObject::connect(casella, &QLineEdit::textChanged, casella, adatta);
    adatta();
}

} // namespace vm::ui
