#pragma once
// The text of a file written in UTF-8. A byte-order mark that opens it (some editors write one)
// is no part of the text: the first name, address or header of the file is read without it.
#include <QByteArray>
#include <QString>

namespace vm::testo {

// The UTF-8 byte-order mark, as bytes and as the character it decodes to.
inline constexpr char bom_utf8[] = "\xEF\xBB\xBF";
inline constexpr char16_t carattere_bom = 0xFEFF;

// `byte` without the byte-order mark that opens it, when there is one.
QByteArray senza_bom(const QByteArray& byte);
// `byte` decoded as UTF-8, without the byte-order mark that opens it.
QString da_utf8(const QByteArray& byte);

} // namespace vm::testo
