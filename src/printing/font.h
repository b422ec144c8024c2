#pragma once
// Printer fonts: the font settings a printout chooses, the installed family that renders them,
// and text measurement in character cells.
#include <QFont>
#include <QString>

namespace vm::print {

struct FontSpec {
    QString name = QStringLiteral("Courier New");
    float size = 10.0f;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// The installed family standing in for a font name: "Courier New" -> "Liberation Mono",
// "Arial" -> "Liberation Sans", "Times New Roman" -> "Liberation Serif" (metric-compatible);
// any other name is used as it is.
QString installedFamily(const QString& name);

// The QFont that renders a FontSpec (point size, no hinting, so that it scales exactly).
QFont qtFont(const FontSpec& carattere);

// Measurements come from the installed font's own metrics, scaled exactly to the point size, the
// same on every back end, so a layout does not depend on where it is printed. Width of a text in columns (1/12 inch);
// height of one line (ascent + descent) in rows (1/6 inch), times the number of lines of the text.
float textWidthCells(const FontSpec& carattere, const QString& text);
float textHeightCells(const FontSpec& carattere, const QString& text);

// Distance from the top of a line to its baseline, in rows.
float ascentCells(const FontSpec& carattere);

} // namespace vm::print
