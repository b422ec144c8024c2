#include "printing/font.h"
#include "printing/celle.h"
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QThread>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace vm::print {

namespace {

// Fonts are measured at one large pixel size and scaled to the point size: the outlines' own
// proportions, free of the rounding of small pixel sizes, so 10-point Courier is exactly one column
// wide. The result is what a 600-dpi device (or any other) lays out, up to its rounding.
constexpr int kReferencePixels = 1200;

// The metrics do not depend on the point size: the last font's are kept (printouts measure
// thousands of texts in a few fonts), one per thread.
struct UltimaMetrica {
    FontSpec chiave;
    std::optional<QFontMetricsF> metriche;
};
thread_local UltimaMetrica ultima;

// The main thread's metrics go with the application: font data must not outlive it.
bool svuota_registrata = false;
void svuota_metriche() {
    ultima.metriche.reset();
    svuota_registrata = false;
}

const QFontMetricsF& referenceMetrics(const FontSpec& carattere) {
    FontSpec chiave = carattere;
    chiave.size = 0;
    if (!ultima.metriche || !(ultima.chiave == chiave)) {
        QFont font = qtFont(carattere);
        font.setPixelSize(kReferencePixels);
        ultima.metriche.emplace(font);
        ultima.chiave = chiave;
        if (!svuota_registrata && QCoreApplication::instance() &&
            QThread::currentThread() == QCoreApplication::instance()->thread()) {
            svuota_registrata = true;
            qAddPostRoutine(svuota_metriche);
        }
    }
    return *ultima.metriche;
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

QFont qtFont(const FontSpec& carattere) {
    QFont font(installedFamily(carattere.name));
    font.setPointSizeF(std::max(carattere.size, 1.0f));
    font.setBold(carattere.bold);
    font.setItalic(carattere.italic);
    font.setUnderline(carattere.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

float textWidthCells(const FontSpec& carattere, const QString& text) {
    const QFontMetricsF& fm = referenceMetrics(carattere);
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return toColumns(widest, carattere.size);
}

float textHeightCells(const FontSpec& carattere, const QString& text) {
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return toRows(referenceMetrics(carattere).height() * static_cast<qreal>(lines), carattere.size);
}

float ascentCells(const FontSpec& carattere) { return toRows(referenceMetrics(carattere).ascent(), carattere.size); }

} // namespace vm::print
