#pragma once
// Italian number and date formats, fixed whatever the locale of the machine.
#include <QDate>
#include <QString>

namespace vm::fmt {

// Format(x, "###,##0.00") and friends: a pattern of the original, rounded half away from zero,
// thousands separated by '.', decimals by ','. Supported: "###,##0.00", "###,#0.00", "##0.00",
// "###,##0.0", "0000", "0.00", "0", "#,##0" and the like (the digits after the point fix the
// decimals, a ',' in the integer part asks for thousands groups, leading '0's a minimum width).
QString format(double x, const QString& pattern);
// The same text as format(x, "###,##0.0…") with `decimals` zeros after the point (none: "###,##0"),
// made without reading a pattern: for grids that show thousands of numbers at a time.
QString groupedDecimals(double x, int decimals);
inline QString money(double x) { return groupedDecimals(x, 2); }

// CStr of a Single: 7 significant digits, Italian comma, exponent form "6,710886E+07" where the
// original switches to it (>= 1E+15 style rules of a Single: exponent when |x| >= 1e7 with
// more than 7 digits, or when |x| < 1e-5... see tests).
QString singleText(float x);
// CStr of a Double: 15 significant digits, Italian comma.
QString doubleText(double x);

// Round(x, digits): round half to even, as the original's Round does.
double roundHalfEven(double x, int digits = 0);
// Val(text): the leading number of a text, a point as decimal separator; 0 when none.
double val(const QString& text);
// A number typed or stored with an Italian comma ("1.234,56", "3,5"); nullopt-like: ok=false
// when the text is not a number.
double parseItalian(const QString& text, bool* ok = nullptr);
// A typed odds text: a typed point becomes a comma.
QString oddsTyped(const QString& text);

// dd/mm/yyyy, the short date of the system too.
QString date(const QDate& d);
// dd/mm/yy
QString shortYearDate(const QDate& d);
// Reads dd/mm/yyyy (or d/m/yyyy); invalid QDate when it is not a date.
QDate parseDate(const QString& text);
// ISO yyyy-mm-dd as stored in the databases.
inline QString isoDate(const QDate& d) { return d.toString(Qt::ISODate); }
inline QDate fromIso(const QString& s) { return QDate::fromString(s, Qt::ISODate); }

// BGR colour constant of the original (&H00BBGGRR&) to RGB 0xRRGGBB.
constexpr unsigned bgrToRgb(unsigned bgr) {
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}
// 15 twips make one pixel: twips(t) is t twips in pixels, rounded down (towards minus infinity,
// so that a position moving left by 15 twips moves one pixel whatever its sign: -1 twip is pixel
// -1, not 0); twips_di(p) is p pixels in twips, exact.
constexpr int twips_per_pixel = 15;
constexpr int twips(int t) { return t >= 0 ? t / twips_per_pixel : -((-t + twips_per_pixel - 1) / twips_per_pixel); }
constexpr int twips_di(int pixels) { return pixels * twips_per_pixel; }

} // namespace vm::fmt
