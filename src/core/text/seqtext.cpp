#include "core/text/seqtext.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace vm::seq {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes, kept as the same code point.
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// The byte of a code point, or nothing when Windows-1252 has none.
std::optional<char> byteOf(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u || (kHigh[i] == 0 && u == char32_t(0x80 + i)))
            return char(0x80 + i);
    }
    return std::nullopt;
}

bool carried(char32_t u) { return byteOf(u).has_value(); }

// The plain form of a letter that no decomposition takes apart (the dotless i, the stroked and
// barred letters, the capital sharp s): the form the languages that use it write without it.
std::optional<QString> plainLetter(char32_t u)
{
    struct Letter {
        char32_t letter;
        const char* plain;
    };
    static constexpr Letter letters[] = {
        {0x0110, "D"}, {0x0111, "d"}, {0x0126, "H"}, {0x0127, "h"}, {0x0131, "i"}, {0x0141, "L"},
        {0x0142, "l"}, {0x014A, "N"}, {0x014B, "n"}, {0x0166, "T"}, {0x0167, "t"}, {0x1E9E, "SS"},
    };
    for (const Letter& l : letters) {
        if (l.letter == u)
            return QString::fromLatin1(l.plain);
    }
    return std::nullopt;
}

// The folded form of one character outside Windows-1252: its compatibility decomposition less
// combining marks, or a letter's plain form, or nothing when some other character remains.
std::optional<QString> folded(char32_t u)
{
    if (const auto plain = plainLetter(u))
        return plain;
    const QString d = QString::fromUcs4(&u, 1).normalized(QString::NormalizationForm_KD);
    QString out;
    for (char32_t c : d.toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing || QChar::category(c) == QChar::Mark_SpacingCombining ||
            QChar::category(c) == QChar::Mark_Enclosing)
            continue;
        if (!carried(c))
            return std::nullopt;
        out.append(QString::fromUcs4(&c, 1));
    }
    if (out.isEmpty())
        return std::nullopt;  // a lone mark folds to nothing: refused, never dropped unseen
    return out;
}

// The largest magnitude whose text reads back: rounded to 15 digits the largest doubles would
// print past the top ("1.79769313486232E+308") and no reader takes that. The format has no
// infinity: one is written as the largest value of its kind.
double readableMagnitude(double x, int significant)
{
    const double top = significant > 7 ? 1.79769313486231e308 : double(FLT_MAX);
    return std::isinf(x) || std::fabs(x) > top ? std::copysign(top, x) : x;
}

QByteArray numberText(double x, int significant)
{
    if (x == 0 || std::isnan(x))
        return "0";
    x = readableMagnitude(x, significant);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, significant);
    QByteArray s(buf, int(res.ptr - buf));
    s.replace('e', 'E');
    return s;
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }  // not isdigit: no locale here
constexpr char kEof = 0x1A;  // Ctrl+Z closes a text file

// Windows-1252 with a blank for each control character but the tab: readers take a Ctrl+Z for
// the end of the file and a line end for the end of a record, so either would lose what follows.
QByteArray writtenBytes(const QString& s)
{
    QByteArray b = toCp1252(s);
    for (char& c : b) {
        if ((uchar(c) < 0x20 && c != '\t') || c == 0x7F)
            c = ' ';
    }
    return b;
}

// A whole number token: optional sign, digits only.
std::optional<long long> wholeNumber(const QByteArray& t)
{
    long long n = 0;
    const char* b = t.constData();
    const char* e = b + t.size();
    if (b != e && *b == '+')
        ++b;
    if (b == e)
        return std::nullopt;
    const auto res = std::from_chars(b, e, n);
    if (res.ec != std::errc() || res.ptr != e)
        return std::nullopt;
    return n;
}

// A number as Write # writes it: sign, digits, a point, an exponent with E or D.
std::optional<double> realNumber(QByteArray t)
{
    if (t.startsWith('+'))
        t.remove(0, 1);
    t.replace('D', 'E').replace('d', 'E');
    const char* b = t.constData();
    const char* e = b + t.size();
    const char* digits = (b != e && *b == '-') ? b + 1 : b;
    if (digits == e || !(isDigit(*digits) || *digits == '.'))
        return std::nullopt;
    double x = 0;
    const auto res = std::from_chars(b, e, x);
    if (res.ec != std::errc() || res.ptr != e)
        return std::nullopt;
    return x;
}

} // namespace

// An empty value reads as 0 into a number, #TRUE# as -1 and #FALSE# as 0.
std::optional<double> Reader::plainConstant(const Token& t)
{
    if (t.raw.isEmpty())
        return 0;
    if (!t.quoted && t.raw == "#TRUE#")
        return -1;
    if (!t.quoted && t.raw == "#FALSE#")
        return 0;
    return std::nullopt;
}

QByteArray toCp1252(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (char32_t u : s.toUcs4())
        out.append(byteOf(u).value_or('?'));  // one '?' for a character outside the basic plane too
    return out;
}

QString fuori_cp1252(const QString& s)
{
    QList<char32_t> fuori;
    for (char32_t u : s.toUcs4()) {
        if (!carried(u) && !fuori.contains(u))
            fuori.append(u);
    }
    return QString::fromUcs4(fuori.constData(), fuori.size());
}

NomeCp1252 nome_cp1252(const QString& s)
{
    NomeCp1252 esito;
    // A letter written as its base and a combining mark is the letter: composed first.
    const QString composto = s.normalized(QString::NormalizationForm_C);
    // Most names are the code page's characters only: the name as it is, nothing to build.
    if (std::all_of(composto.cbegin(), composto.cend(), [](QChar c) { return !c.isSurrogate() && carried(c.unicode()); })) {
        esito.nome = composto;
        return esito;
    }
    QList<char32_t> rifiutati;
    esito.nome.reserve(composto.size());
    for (char32_t u : composto.toUcs4()) {
        if (carried(u)) {
            esito.nome.append(QChar(char16_t(u)));  // the code page's characters are all of the basic plane
        } else if (const auto f = folded(u)) {
            esito.nome.append(*f);
        } else if (!rifiutati.contains(u)) {
            rifiutati.append(u);
        }
    }
    esito.rifiutati = QString::fromUcs4(rifiutati.constData(), rifiutati.size());
    return esito;
}

QString dettaglio_nome_non_scrivibile(const QString& nome, const QString& caratteri)
{
    return QStringLiteral("%1: %2").arg(nome, caratteri);
}

QString fromCp1252(const QByteArray& b)
{
    QString out;
    out.reserve(b.size());
    for (char c : b) {
        const uchar u = uchar(c);
        out.append(QChar((u >= 0x80 && u < 0xA0 && kHigh[u - 0x80]) ? kHigh[u - 0x80] : char16_t(u)));
    }
    return out;
}

// ---- Writer ----------------------------------------------------------------------------

void Writer::sep()
{
    if (lineStarted_)
        out_.append(',');
    lineStarted_ = true;
}

QByteArray Writer::encoded(const QString& s)
{
    if (unwritable_.isNull() && !fuori_cp1252(s).isEmpty())
        unwritable_ = s;
    return writtenBytes(s);
}

Writer& Writer::text(const QString& s)
{
    sep();
    // Most texts are of the code page's ASCII and Latin-1 characters, each its own byte: written
    // as they stand, the same bytes the general way gives, without its copies.
    const bool latino = std::all_of(s.cbegin(), s.cend(), [](QChar c) {
        return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
    });
    if (!latino) {
        QByteArray b = encoded(s);
        b.replace('"', '\'');
        out_.append('"').append(b).append('"');
        return *this;
    }
    const qsizetype inizio = out_.size();
    out_.resize(inizio + s.size() + 2);
    char* d = out_.data() + inizio;
    *d++ = '"';
    for (QChar c : s) {
        const char16_t u = c.unicode();
        *d++ = u == u'"' ? '\'' : (u < 0x20 && u != u'\t') || u == 0x7F ? ' ' : char(u);
    }
    *d = '"';
    return *this;
}

Writer& Writer::integer(long long n)
{
    sep();
    out_.append(QByteArray::number(n));
    return *this;
}

Writer& Writer::number(double x)
{
    sep();
    out_.append(numberText(x, 15));
    return *this;
}

Writer& Writer::single(float x)
{
    sep();
    out_.append(numberText(double(x), 7));
    return *this;
}

Writer& Writer::boolean(bool b)
{
    sep();
    out_.append(b ? "#TRUE#" : "#FALSE#");
    return *this;
}

Writer& Writer::null()
{
    sep();
    out_.append("#NULL#");
    return *this;
}

Writer& Writer::endLine()
{
    out_.append("\r\n");
    lineStarted_ = false;
    return *this;
}

Writer& Writer::endListLine()
{
    if (lineStarted_)
        out_.append(',');
    return endLine();
}

Writer& Writer::rawLine(const QString& line)
{
    if (lineStarted_)
        endLine();
    out_.append(encoded(line));
    return endLine();
}

bool Writer::save(const std::filesystem::path& file) const
{
    return complete() && file::scrivi_sicuro(file, out_);
}

// ---- Reader ----------------------------------------------------------------------------

Reader::Reader(QByteArray bytes) : in_(std::move(bytes))
{
    const qsizetype eof = in_.indexOf(kEof);
    if (eof >= 0) {
        // One mark closes a file (a run of them pads it); anything else after it was cut off.
        if (!std::all_of(in_.cbegin() + eof, in_.cend(), [](char c) { return c == kEof; }))
            cut(QStringLiteral("a Ctrl+Z at byte %1 cuts off what follows it").arg(eof));
        in_.truncate(eof);
    }
    if (!truncated() && !in_.isEmpty() && !isLineEnd(in_.back()))
        cut(QStringLiteral("the last line has no end"));
}

QByteArray leggi_file_dati(const std::filesystem::path& file, qint64 limite)
{
    file::FileLetto letto = file::leggi_limitato(file, limite);
    if (!letto.ok())
        throw DamagedFile((QString::fromStdString(file.string()) + ": " + file::perche_non_letto(letto, limite)).toStdString());
    return std::move(letto.dati);
}

Reader Reader::fromFile(const std::filesystem::path& file, qint64 limite)
{
    Reader r(leggi_file_dati(file, limite));
    r.name_ = QString::fromStdString(file.string());
    return r;
}

QString Reader::where() const { return name_.isEmpty() ? QStringLiteral("file") : name_; }

void Reader::cut(const QString& why)
{
    if (truncation_.isEmpty())  // the first cut is the cause, the others follow from it
        truncation_ = why;
}

QString Reader::truncation() const { return truncated() ? where() + ": " + truncation_ : QString(); }

void Reader::damaged(const QString& why) const
{
    const QString cutNote = truncated() ? " (" + truncation_ + ')' : QString();
    throw DamagedFile(QStringLiteral("%1: value %2: %3%4").arg(where()).arg(count_).arg(why, cutNote).toStdString());
}

bool Reader::atEnd() const { return pos_ >= in_.size(); }

Reader::Token Reader::next()
{
    if (atEnd())
        damaged(QStringLiteral("the file ends too soon"));
    ++count_;
    const char* d = in_.constData();
    const qsizetype n = in_.size();
    qsizetype p = pos_;
    while (p < n && isBlank(d[p]))
        ++p;
    Token t;
    if (p < n && d[p] == '"') {
        // quoted: up to the next quote, line ends included
        const qsizetype close = in_.indexOf('"', p + 1);
        if (close < 0)
            cut(QStringLiteral("a text has no closing quote"));
        const qsizetype end = close < 0 ? n : close;
        t.raw = in_.mid(p + 1, end - p - 1);
        t.quoted = true;
        p = close < 0 ? n : close + 1;
        while (p < n && d[p] != ',' && !isLineEnd(d[p]))
            ++p;  // anything after the closing quote up to the separator is not part of the value
    } else {
        const qsizetype start = p;
        while (p < n && d[p] != ',' && !isLineEnd(d[p]))
            ++p;
        t.raw = in_.mid(start, p - start).trimmed();
    }
    if (p < n && d[p] == ',') {
        ++p;
    } else if (p < n) {
        if (d[p] == '\r' && p + 1 < n && d[p + 1] == '\n')
            ++p;
        ++p;
    }
    pos_ = p;
    return t;
}

QString Reader::text()
{
    return fromCp1252(next().raw);
}

long long Reader::integer()
{
    const Token t = next();
    if (const auto k = plainConstant(t))
        return (long long)(*k);
    if (auto n = wholeNumber(t.raw))
        return *n;
    const auto x = realNumber(t.raw);
    if (!x || std::fabs(*x) >= 9.2e18)
        damaged("not a whole number: " + fromCp1252(t.raw));
    return (long long)(std::nearbyint(*x));  // half to even, as a conversion to an integer does
}

double Reader::number()
{
    const Token t = next();
    if (const auto k = plainConstant(t))
        return *k;
    const auto x = realNumber(t.raw);
    if (!x)
        damaged("not a number: " + fromCp1252(t.raw));
    return *x;
}

bool Reader::boolean()
{
    const Token t = next();
    if (t.raw.isEmpty())
        return false;
    const QByteArray up = t.raw.toUpper();
    if (up == "#TRUE#" || up == "TRUE")
        return true;
    if (up == "#FALSE#" || up == "FALSE")
        return false;
    const auto x = realNumber(t.raw);
    if (!x)
        damaged("not a truth value: " + fromCp1252(t.raw));
    return *x != 0;
}

QVariant Reader::value()
{
    const Token t = next();
    if (t.quoted)
        return fromCp1252(t.raw);
    if (t.raw.isEmpty() || t.raw == "#NULL#")
        return {};
    if (t.raw == "#TRUE#")
        return true;
    if (t.raw == "#FALSE#")
        return false;
    if (t.raw.size() == 12 && t.raw.startsWith('#') && t.raw.endsWith('#')) {
        const QDate d = QDate::fromString(QString::fromLatin1(t.raw.mid(1, 10)), Qt::ISODate);
        if (d.isValid())
            return d;
    }
    if (auto n = wholeNumber(t.raw))
        return QVariant(qlonglong(*n));
    if (auto x = realNumber(t.raw))
        return *x;
    return fromCp1252(t.raw);
}

void Reader::empty()
{
    const Token t = next();
    if (t.quoted || !t.raw.isEmpty())
        damaged("an empty value expected, found: " + fromCp1252(t.raw));
}

long long Reader::boundedCount(long long lo, long long hi)
{
    const Token t = next();
    const auto n = wholeNumber(t.raw);
    if (!n)
        damaged("not a count: " + fromCp1252(t.raw));
    if (*n < lo || *n > hi)
        damaged(QStringLiteral("count %1 outside %2..%3").arg(*n).arg(lo).arg(hi));
    return *n;
}

QString Reader::line()
{
    if (atEnd())
        damaged(QStringLiteral("the file ends too soon"));
    ++count_;
    qsizetype p = pos_;
    const qsizetype n = in_.size();
    while (p < n && !isLineEnd(in_[p]))
        ++p;
    const QString s = fromCp1252(in_.mid(pos_, p - pos_));
    if (p < n && in_[p] == '\r' && p + 1 < n && in_[p + 1] == '\n')
        ++p;
    pos_ = p < n ? p + 1 : p;
    return s;
}

} // namespace vm::seq
