#include "printing/font.h"
#include "printing/celle.h"
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

namespace vm::print {

namespace {

// Fonts are measured at one large pixel size and scaled to the point size: the outlines' own
// proportions, free of the rounding of small pixel sizes, so 10-point Courier is exactly one column
// wide. The result is what a 600-dpi device (or any other) lays out, up to its rounding.
constexpr int kReferencePixels = 1200;

QFontMetricsF referenceMetrics(const FontSpec& spec) {
    QFont font = qtFont(spec);
    font.setPixelSize(kReferencePixels);
    return QFontMetricsF(font);
}

// Reference pixels of a font of `points` to inches.
double toInches(qreal px, float points) { return px / kReferencePixels * std::max(points, 1.0f) / 72.0; }

float toColumns(qreal px, float points) { return float(toInches(px, points) * kTwipsPerInch / kCellWidthTwips); }
float toRows(qreal px, float points) { return float(toInches(px, points) * kTwipsPerInch / kCellHeightTwips); }

} // namespace

QString installedFamily(const QString& name) {
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("courier new")) return QStringLiteral("Liberation Mono");
    if (key == QLatin1String("arial")) return QStringLiteral("Liberation Sans");
    if (key == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    return name;
}

QFont qtFont(const FontSpec& spec) {
    QFont font(installedFamily(spec.name));
    font.setPointSizeF(std::max(spec.size, 1.0f));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

float textWidthCells(const FontSpec& spec, const QString& text) {
    const QFontMetricsF fm = referenceMetrics(spec);
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return toColumns(widest, spec.size);
}

float textHeightCells(const FontSpec& spec, const QString& text) {
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return toRows(referenceMetrics(spec).height() * lines, spec.size);
}

float ascentCells(const FontSpec& spec) { return toRows(referenceMetrics(spec).ascent(), spec.size); }

} // namespace vm::print
