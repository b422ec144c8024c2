#pragma once
// The settings files of the program folder (velmar.ini, velmar_utente.ini) in the INI layout of
// the toolkit's settings (QSettings::IniFormat), read from their text and written as text: the
// files themselves are read within their bound (file::leggi_limitato), never by the toolkit's
// reader, which waits on a FIFO and takes a file of any size whole. The layout as the toolkit
// reads it, for what settings files hold (texts and lists of texts):
// - a line "[gruppo]" heads the keys after it, read as "gruppo/chiave" ("[General]" heads none);
// - a line whose first character past its blanks is ';' is a comment, and so is whatever follows
//   a ';' outside quotes;
// - "chiave=valore": the key up to the first '=' outside quotes, without the blanks that end it,
//   "%XX" and "%UXXXX" standing for a character and '\' for '/'; the value without the blanks
//   around it, "..." keeping blanks and ',' ';' '=' as text; the escapes \a \b \f \n \r \t \v \"
//   \' \? \\ \xHH... \ooo, and a '\' that ends a line joining the next to it; a ',' outside quotes
//   makes a list, given back as its texts joined by ", "; "@@" opening a value stands for '@',
//   "@Invalid()" for no value at all;
// - the bytes are UTF-8 (a byte-order mark that opens them is passed over), a key's Latin-1; a
//   key given twice keeps its last value.
#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

namespace vm::programma {

// The settings of the text `testo`: "gruppo/chiave" -> its value.
QHash<QString, QString> leggi_ini(const QByteArray& testo);

// The text of `valori` ("gruppo/chiave" -> value) as the toolkit writes it, which both read back
// as they were: a section per group, keys and values escaped as above (a value quoted when it has
// ',' ';' '=' or blanks at an end; letters past ASCII as UTF-8).
QByteArray scrivi_ini(const QMap<QString, QString>& valori);

} // namespace vm::programma
