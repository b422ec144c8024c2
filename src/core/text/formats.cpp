#include "core/text/formats.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>

namespace vm::fmt {
namespace {

// printf's %.<n>G of a value, whatever the C locale: shortest form of n significant digits,
// exponent form when the exponent is below -4 or reaches n; Italian comma.
QString generalText(double x, int significant)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (x == 0)
        return QStringLiteral("0");  // never "-0"
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, significant);
    QString s = QString::fromLatin1(buf, int(res.ptr - buf));
    s.replace('e', 'E');
    s.replace('.', ',');
    return s;
}

// |x| as decimal digits with 15 significant digits, the way a Double is shown: integer digits
// (at least one) and fraction digits.
void decimalDigits(double ax, QByteArray& intDigits, QByteArray& fracDigits)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14);
    const QByteArray s(buf, int(res.ptr - buf));
    const qsizetype e = s.indexOf('e');
    QByteArray mant = s.left(e);
    mant.remove(1, 1);  // the point
    const int exp = s.mid(e + 1).toInt();
    if (exp >= 0) {
        if (mant.size() < exp + 1)
            mant.append(QByteArray(exp + 1 - mant.size(), '0'));
        intDigits = mant.left(exp + 1);
        fracDigits = mant.mid(exp + 1);
    } else {
        intDigits = "0";
        fracDigits = QByteArray(-exp - 1, '0') + mant;
    }
}

// Adds one unit at the last digit of intDigits + fracDigits (kept at the given sizes, a carry
// may lengthen the integer part).
void incrementLast(QByteArray& intDigits, QByteArray& fracDigits)
{
    for (qsizetype i = fracDigits.size() - 1; i >= 0; --i) {
        if (fracDigits[i] != '9') {
            ++fracDigits[i];
            return;
        }
        fracDigits[i] = '0';
    }
    for (qsizetype i = intDigits.size() - 1; i >= 0; --i) {
        if (intDigits[i] != '9') {
            ++intDigits[i];
            return;
        }
        intDigits[i] = '0';
    }
    intDigits.prepend('1');
}

QString grouped(const QByteArray& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += '.';
        out += QChar::fromLatin1(digits[i]);
    }
    return out;
}

bool isPlaceholder(QChar c) { return c == '#' || c == '0'; }

} // namespace

QString format(double x, const QString& patternIn)
{
    QString pattern = patternIn;
    if (pattern.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        pattern = QStringLiteral("#,##0.00");
    else if (pattern.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        pattern = QStringLiteral("0.00");
    else if (pattern.compare(QLatin1String("Percent"), Qt::CaseInsensitive) == 0)
        pattern = QStringLiteral("0.00%");

    // prefix literal, numeric body (placeholders, ',' and '.'), suffix literal
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isPlaceholder(pattern[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0 || std::isnan(x) || std::isinf(x))
        return doubleText(x);
    // a point just before the first placeholder belongs to the body (".00")
    if (first > 0 && pattern[first - 1] == '.')
        --first;
    // a point just after the last placeholder too ("0.")
    if (last + 1 < pattern.size() && pattern[last + 1] == '.')
        ++last;
    const QString prefix = pattern.left(first);
    const QString body = pattern.mid(first, last - first + 1);
    const QString suffix = pattern.mid(last + 1);
    if ((prefix + suffix).contains('%'))
        x *= 100;

    const qsizetype point = body.indexOf('.');
    const QString intPat = point < 0 ? body : body.left(point);
    const QString decPat = point < 0 ? QString() : body.mid(point + 1);
    const int minInt = int(intPat.count('0'));
    const bool group = intPat.contains(',');
    const int minDec = int(decPat.count('0'));
    const int maxDec = minDec + int(decPat.count('#'));

    QByteArray intDigits, fracDigits;
    decimalDigits(std::fabs(x), intDigits, fracDigits);
    // half away from zero, on the magnitude
    const bool up = fracDigits.size() > maxDec && fracDigits[maxDec] >= '5';
    fracDigits.truncate(maxDec);
    if (fracDigits.size() < maxDec)
        fracDigits.append(QByteArray(maxDec - fracDigits.size(), '0'));
    if (up)
        incrementLast(intDigits, fracDigits);

    const bool negative = x < 0 && (intDigits.count('0') != intDigits.size() || fracDigits.count('0') != fracDigits.size());
    while (intDigits.size() > 0 && intDigits[0] == '0')
        intDigits.remove(0, 1);
    if (intDigits.size() < minInt)
        intDigits.prepend(QByteArray(minInt - intDigits.size(), '0'));
    while (fracDigits.size() > minDec && fracDigits.endsWith('0'))
        fracDigits.chop(1);

    QString out = prefix;
    if (negative)
        out += '-';
    out += group ? grouped(intDigits) : QString::fromLatin1(intDigits);
    if (point >= 0)
        out += ',' + QString::fromLatin1(fracDigits);  // "0.##" of 5 gives "5," as it always has
    return out + suffix;
}

QString groupedDecimals(double x, int decimals)
{
    if (std::isnan(x) || std::isinf(x))
        return doubleText(x);
    decimals = std::clamp(decimals, 0, 15);
    // |x| to 15 significant digits, as decimalDigits gives them: d.dddddddddddddde±XX.
    char sci[64];
    const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific, 14);
    const char* e = std::find(sci, res.ptr, 'e');
    int exp = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), res.ptr, exp);
    char mant[15];
    int nmant = 0;
    for (const char* c = sci; c < e; ++c)
        if (*c != '.')
            mant[nmant++] = *c;
    // The digits kept: the integer part (at least one) then `decimals` fraction digits, and the
    // first digit cut, which decides the rounding.
    char digits[400];
    int nint = 0, n = 0;
    if (exp >= 0) {
        nint = exp + 1;
        for (int i = 0; i < nint; ++i)
            digits[n++] = i < nmant ? mant[i] : '0';
    } else {
        nint = 1;
        digits[n++] = '0';
    }
    // Fraction digit k (from 0) of |x|.
    const auto fraction = [&](int k) {
        const int i = exp >= 0 ? exp + 1 + k : k - (-exp - 1);
        return i >= 0 && i < nmant ? mant[i] : '0';
    };
    for (int k = 0; k < decimals; ++k)
        digits[n++] = fraction(k);
    // Half away from zero, on the magnitude; a carry may lengthen the integer part.
    if (fraction(decimals) >= '5') {
        int i = n - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            std::memmove(digits + 1, digits, size_t(n));
            digits[0] = '1';
            ++n;
            ++nint;
        }
    }
    const bool negative = x < 0 && std::any_of(digits, digits + n, [](char c) { return c != '0'; });
    int first = 0;
    while (first < nint - 1 && digits[first] == '0')
        ++first;
    char out[560];
    int m = 0;
    if (negative)
        out[m++] = '-';
    for (int i = first; i < nint; ++i) {
        if (i > first && (nint - i) % 3 == 0)
            out[m++] = '.';
        out[m++] = digits[i];
    }
    if (decimals > 0) {
        out[m++] = ',';
        for (int i = nint; i < n; ++i)
            out[m++] = digits[i];
    }
    return QString::fromLatin1(out, m);
}

QString singleText(float x) { return generalText(double(x), 7); }
QString doubleText(double x) { return generalText(x, 15); }

double roundHalfEven(double x, int digits)
{
    const double factor = std::pow(10.0, digits);
    const double scaled = x * factor;
    const double whole = std::trunc(scaled);
    const double frac = std::fabs(scaled - whole);
    double r = whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0))
        r += scaled < 0 ? -1 : 1;
    return r / factor;
}

double val(const QString& text)
{
    // Blanks are skipped anywhere, as the original's Val does ("1 000" is 1000).
    QByteArray s;
    for (QChar c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if (c.unicode() > 127)
            break;
        s.append(char(c.unicode()));
    }
    qsizetype i = 0;
    QByteArray num;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        num.append(s[i++]);
    bool digits = false, dot = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            num.append(s[i]);
            digits = true;
        } else if (s[i] == '.' && !dot) {
            num.append('.');
            dot = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        QByteArray ex = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+'))
            ex.append(s[j++]);
        const qsizetype start = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ex.append(s[j++]);
        if (j > start)
            num.append(ex);
    }
    return num.toDouble();
}

double parseItalian(const QString& text, bool* ok)
{
    // optional sign, digits with '.' thousands groups of three, optional ',' decimals
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("([-+]?)(\\d{1,3}(?:\\.\\d{3})+|\\d*)(?:,(\\d*))?")));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    const bool good = m.hasMatch() && !(m.captured(2).isEmpty() && m.captured(3).isEmpty());
    if (ok)
        *ok = good;
    if (!good)
        return 0;
    QString plain = m.captured(1) + m.captured(2).remove('.');
    if (plain.isEmpty() || plain == "-" || plain == "+")
        plain += '0';
    if (!m.captured(3).isEmpty())
        plain += '.' + m.captured(3);
    return plain.toDouble();
}

QString oddsTyped(const QString& text)
{
    QString s = text;
    return s.replace('.', ',');
}

QString date(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString shortYearDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }

QDate parseDate(const QString& text)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})")));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    int year = m.captured(4).toInt();
    if (m.captured(4).size() == 2)
        year += year < 30 ? 2000 : 1900;  // two-digit years pivot at 2029
    const QDate d(year, m.captured(3).toInt(), m.captured(1).toInt());
    return d.isValid() ? d : QDate();
}

} // namespace vm::fmt
