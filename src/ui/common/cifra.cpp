/*
 * Draws a number in a label by searching for a font size and a text form that fit its width.
 * disegno() makes that choice from the current text, font and size, and stores nothing; painting,
 * the tool tip and the public queries each call it again, so they agree without any cache to
 * refresh. The shorter forms come from parsing the text itself, with a dot between thousands and a
 * comma before decimals.
 */
#include "ui/common/cifra.h"

#include "ui/common/controlli.h"

#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vm::ui {

namespace {

// "1.234.567" from the digits "1234567".
QString a_gruppi(const QString& cifre) {
    QString t;
    for (qsizetype i = 0; i < cifre.size(); ++i) {
        // A dot goes in wherever a multiple of three digits remains: for 1234567 at i = 1 (6 left)
        // and i = 4 (3 left).
        if (i > 0 && (cifre.size() - i) % 3 == 0) t += u'.';
        t += cifre[i];
    }
    return t;
}

// The integer digits rounded half away from zero by the first decimal digit, as text (the value
// may be far beyond what a double holds exactly).
QString arrotonda(QString intere, QChar prima_decimale) {
    if (prima_decimale < u'5') return intere;
    // Carries through trailing nines: "1299" becomes "1300", and "999" leaves the loop as "000"
    // and gains a leading 1.
    for (qsizetype i = intere.size() - 1; i >= 0; --i) {
        if (intere[i] != u'9') {
            intere[i] = QChar(intere[i].unicode() + 1);
            return intere;
        }
        intere[i] = u'0';
    }
    return u'1' + intere;
}

} // namespace

QStringList forme_brevi_cifra(const QString& testo) {
    // Captures sign, integer digits, decimals, exponent and a unit without digits: "-1.234,56%"
    // gives "-", "1.234", "56", none and "%".
    static const QRegularExpression numero(
        QStringLiteral(R"(^\s*([-+]?)((?:\d{1,3}(?:\.\d{3})*|\d+))(?:,(\d+))?(?:E([-+]?\d+))?(\D*)$)"));
    const QRegularExpressionMatch m = numero.match(testo);
    if (!m.hasMatch()) return {};
    const QString segno = m.captured(1), decimali = m.captured(3), esponente = m.captured(4), unita = m.captured(5);
    QString intere = m.captured(2);
    intere.remove(u'.');
    QStringList forme;
    const auto aggiungi = [&](const QString& f) {
        // A form is kept only if shorter than the one before, so the list strictly shrinks.
        // "1.234.567,89%" (13 characters) gives "1.234.568%" (10), then "1,23E+06%" (9), since the
        // powers of ten with more digits are no shorter than 10.
        if (f.size() < (forme.isEmpty() ? testo.trimmed().size() : forme.last().size())) forme << f;
    };
    if (esponente.isEmpty() && !decimali.isEmpty()) aggiungi(segno + a_gruppi(arrotonda(intere, decimali[0])) + unita);
    // The sign is left out of the value and put back in front of each form.
    const double valore = (intere + u'.' + (decimali.isEmpty() ? QStringLiteral("0") : decimali)).toDouble() *
                          std::pow(10.0, esponente.isEmpty() ? 0 : esponente.toInt());
    // A value too large for a double, or zero, has no useful power-of-ten form.
    if (!std::isfinite(valore) || valore == 0) return forme;
    for (int cifre = 7; cifre >= 1; --cifre) {
        QString f = QString::number(valore, 'E', cifre - 1);
        f.replace(u'.', u',');
        aggiungi(segno + f + unita);
    }
    return forme;
}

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

EtichettaCifra::Disegno EtichettaCifra::disegno() const {
    const QFont proprio = font();
    const int larga = spazio_testo().width();
    const QString t = text();
    if (t.isEmpty() || larga <= 0 || QFontMetrics(proprio).horizontalAdvance(t) <= larga) return {proprio, t};
    // pointSizeF is -1 for a font set in pixels; sizes are then worked out in pixels throughout.
    const bool in_punti = proprio.pointSizeF() > 0;
    const double mio = in_punti ? proprio.pointSizeF() : double(proprio.pixelSize());
    // In pixels the 7 points become 7 * 96 / 72 = 9.33 at 96 dpi. The min keeps a label whose own
    // font is already smaller from being enlarged.
    const double minimo = std::min(mio, in_punti ? carattere_minimo : carattere_minimo * logicalDpiY() / 72.0);
    const auto a_misura = [&](double m) {
        QFont f = proprio;
        if (in_punti) f.setPointSizeF(m);
        else f.setPixelSize(std::max(1, int(std::floor(m))));
        return f;
    };
    // The largest size from the box's own down to the smallest at which `testo` fits, if any: the
    // size in proportion first, then smaller by steps.
    const auto misura_per = [&](const QString& testo) -> std::optional<QFont> {
        // A size 12 text 150 wide in a room of 100 starts at 12 * 100 / 150 = 8.
        double m = std::clamp(mio * larga / QFontMetrics(proprio).horizontalAdvance(testo), minimo, mio);
        QFont f = a_misura(m);
        // Text width does not scale exactly with font size, so the result is measured and lowered
        // by 0.25 until it fits or the minimum fails.
        while (QFontMetrics(f).horizontalAdvance(testo) > larga) {
            if (m <= minimo) return std::nullopt;
            m = std::max(minimo, m - 0.25);
            f = a_misura(m);
        }
        return f;
    };
    QStringList candidati{t};
    candidati << forme_brevi_cifra(t);
    // The full text is tried at every size before a shorter form is considered.
    for (const QString& c : candidati)
        if (const std::optional<QFont> f = misura_per(c)) return {*f, c};
    // Nothing fitted: the last candidate, which is the shortest, is taken at the smallest size.
    return {a_misura(minimo), candidati.last()};
}

QFont EtichettaCifra::carattere_disegno() const { return disegno().carattere; }
QString EtichettaCifra::testo_disegno() const { return disegno().testo; }

bool EtichettaCifra::ridotta() const {
    const Disegno d = disegno();
    return d.carattere != font() || d.testo != text();
}

void EtichettaCifra::paintEvent(QPaintEvent* e) {
    const Disegno d = disegno();
    if (d.carattere == font() && d.testo == text()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    // QLabel's painting is bypassed on this path, so the frame has to be drawn here.
    drawFrame(&p);
    p.setFont(d.carattere);
    style()->drawItemText(&p, spazio_testo(), int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), d.testo, foregroundRole());
}

bool EtichettaCifra::event(QEvent* e) {
    // A tip set on the label itself wins; otherwise one appears only when the value is drawn
    // reduced.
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
