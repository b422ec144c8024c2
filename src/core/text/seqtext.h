#pragma once
// The sequential-text format of the program's data files: values separated by commas, texts
// in double quotes, #TRUE#, #FALSE#, #NULL#, numbers with a point, CRLF line ends,
// Windows-1252 bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace vm::seq {

// A file that cannot be read as the format demands (missing value, bad number, a count beyond
// its bound): callers report the file as damaged.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of the data file `file`, at most `limite` of them (file::leggi_limitato: a regular
// file only, never waited on, the bound applied while reading). Throws DamagedFile naming the
// file and why when it cannot be read so.
QByteArray leggi_file_dati(const std::filesystem::path& file, qint64 limite);

// Builds a file's content value by value. A record is a line; values on a line are joined by
// commas. Numbers are written as Write # writes them: no exponent for ordinary values,
// a point as decimal separator, no trailing zeros ("1", "2.5", "-0.5"); every number written
// reads back. It has no infinity or NaN: an infinity is written as the largest value of its
// kind, a NaN as 0. The format has no escape for a double quote inside a text: one is written
// as a single quote. A control character but the tab, in a text or a raw line, is written as a
// blank, since a reader takes a Ctrl+Z for the end of the file and a line end for a record's.
// A text with a character Windows-1252 has no byte for is never written changed without a word:
// the writer keeps the first such text (unwritable()), and save() then writes nothing and fails.
class Writer {
public:
    Writer& text(const QString& s);      // "s"
    Writer& integer(long long n);        // 12
    Writer& number(double x);            // 2.5 (15 significant digits, as a Double)
    Writer& single(float x);             // 2.5 (7 significant digits, as a Single)
    Writer& boolean(bool b);             // #TRUE# / #FALSE#
    Writer& null();                      // #NULL#
    Writer& endLine();                   // CRLF
    // Ends a list line: a comma after the last value, then CRLF ("1,2,3,"); with no value on the
    // line, a blank line. Each list line reads back with one empty value at its end.
    Writer& endListLine();
    // Appends a raw line (formats that are not sequential text: lstupd, odds groups).
    Writer& rawLine(const QString& line);
    QByteArray bytes() const { return out_; }
    // Writes beside the target and renames over it (scrivi_sicuro); false, with the old file
    // byte-identical and nothing left beside it, on any failure.
    // Also false, and nothing written, when a text could not be carried (see unwritable()).
    bool save(const std::filesystem::path& file) const;
    // Whether every text given could be written as it stands; bytes() holds a '?' for each
    // character that could not, so a caller taking bytes() checks this first.
    bool complete() const { return unwritable_.isNull(); }
    // The first text that could not be carried; a null QString while complete().
    QString unwritable() const { return unwritable_; }
private:
    void sep();
    QByteArray encoded(const QString& s);
    QByteArray out_;
    bool lineStarted_ = false;
    QString unwritable_;
};

// Reads values in order across lines, as Input # does. A file cut short (a Ctrl+Z with more
// after it, a last line with no line end, a text with no closing quote) still reads as far as it
// goes; truncated() tells so, and then the last record read may be cut while those before it are
// whole. Reading past the end throws DamagedFile, as ever.
class Reader {
public:
    explicit Reader(QByteArray bytes);
    // The file read by leggi_file_dati: throws DamagedFile when it cannot be read within `limite`.
    static Reader fromFile(const std::filesystem::path& file, qint64 limite);

    bool atEnd() const;
    // Whether the data ends inside a record. A cut at a Ctrl+Z or in the last line is known from
    // the start, an unclosed text once it is read: ask after reading.
    bool truncated() const { return !truncation_.isEmpty(); }
    // How the file was cut, with its name, for messages; empty while it is whole.
    QString truncation() const;
    // Each reads the next value; throws DamagedFile at the end or on a value of the wrong kind.
    QString text();
    long long integer();
    double number();
    bool boolean();
    // The next value as written: QString for a quoted text, bool, double/long long, or an
    // invalid QVariant for #NULL# or an empty value.
    QVariant value();
    // Reads the empty value that a list line's trailing comma or a blank line yields; throws
    // DamagedFile when the next value is not empty.
    void empty();
    // A count that must lie in [lo, hi]; DamagedFile otherwise.
    long long boundedCount(long long lo, long long hi);
    // The next whole line as decoded text (for the few plain-line files).
    QString line();
private:
    struct Token {
        QByteArray raw;      // the value's bytes, quotes removed, blanks trimmed when unquoted
        bool quoted = false;
    };
    Token next();
    static std::optional<double> plainConstant(const Token& t);
    [[noreturn]] void damaged(const QString& why) const;
    QString where() const;
    void cut(const QString& why);
    QByteArray in_;
    qsizetype pos_ = 0;
    int count_ = 0;          // values read, for messages
    QString name_;           // file name, for messages
    QString truncation_;     // how the data was cut, empty while whole
};

// Windows-1252 bytes; a character without one becomes '?' (see fuori_cp1252 to know first).
QByteArray toCp1252(const QString& s);
QString fromCp1252(const QByteArray& b);

// The characters of `s` that Windows-1252 cannot carry, each once, in order of appearance;
// empty when the whole text can be written.
QString fuori_cp1252(const QString& s);

// The one rule for names the archives and the data files share (team, driver, circuit and
// competition names, typed or imported): the name composed first (a letter and its combining
// mark are one letter), a character outside Windows-1252 is replaced by its compatibility
// decomposition less its combining marks when what is left can be carried ("Qarabağ" ->
// "Qarabag", "ﬁ" -> "fi"), a letter that no decomposition takes apart by its plain form ("ı" ->
// "i", "ł" -> "l", "đ" -> "d", "ħ" -> "h", "ŧ" -> "t", "ŋ" -> "n", "ẞ" -> "SS"); any other
// character (Cyrillic, Chinese, an emoji) cannot be folded and is named in `rifiutati`, and the
// name is then refused whole. Characters that Windows-1252 carries ("é", "ø", "æ", "ß", "Š", "€")
// are never touched.
struct NomeCp1252 {
    QString nome;       // the folded name (meaningful when ok())
    QString rifiutati;  // the characters that could not be folded, each once
    bool ok() const { return rifiutati.isEmpty(); }
};
NomeCp1252 nome_cp1252(const QString& s);
// The text shown when a name is refused or cannot be written, and its detail: the name, then the
// characters in question.
inline constexpr const char* testo_nome_non_scrivibile =
    "Il nome contiene caratteri che gli archivi non possono contenere";
QString dettaglio_nome_non_scrivibile(const QString& nome, const QString& caratteri);

} // namespace vm::seq
