#pragma once
// The settings files of the program folder (velmar.ini, velmar_utente.ini) in the INI layout of
// the toolkit's settings (QSettings::IniFormat), read from their text and written as text: the
// files themselves are read within their bound (file::leggi_limitato), never by the toolkit's
// reader, which waits on a FIFO and takes a file of any size whole. The layout as the toolkit
// reads it, for what settings files hold (texts and lists of texts):
// - a line "[gruppo]" heads the keys after it, read as "gruppo/chiave" ("[General]" heads none);
// - a line whose first character past its blanks is ';' is a comment, and so is whatever follows
//   a ';' outside quotes;
// - "chiave=valore": the key up to the first '=' outside quotes, without the blanks around it
//   (spaces, tabs, form feeds and vertical tabs; a key of blanks alone is none),
//   its bytes UTF-8, then "%XX" and "%UXXXX" standing for a character and '\' for '/'; a key the
//   toolkit's settings give no value for, as a name asked for has no '/' at an end and none
//   doubled ("[]" then "k=v" is "/k", "[a/]" gives "a//k", "k/=v" gives "k/"), is left out;
// - the value without the blanks around it, "..." keeping blanks and ',' ';' '=' as text; the
//   escapes \a \b \f \n \r \t \v \" \' \? \\ \xHH... \ooo, and a '\' that ends a line joining the
//   next to it; a ',' outside quotes makes a list, given back as its texts joined by ", "; "@@"
//   opening a value stands for '@', "@Invalid()" for no value at all, "@String(...)" and
//   "@ByteArray(...)" for their text (taken after the list is split: "@String(a,b)" is the
//   list of "@String(a" and "b)"); any other "@Name(...)" (a rectangle, a point, a stored
//   variant, which the toolkit reads as values of other types) is given back as its text;
// - the bytes of a value are UTF-8, read through one decoder: a U+FEFF that opens the value is
//   passed over (one inside it, after a quote, an escape or a ',', is kept), and the bytes of a
//   character left unfinished at its end give nothing, an invalid byte inside it U+FFFD;
// - a byte-order mark that opens the text is passed over for the layout of its lines; as the
//   toolkit does, a key's own bytes that open with a U+FEFF lose that one (so a first key right
//   after the mark loses the mark, and a second U+FEFF after it stays in the key);
// - a key given twice keeps its last value.
#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

namespace vm::programma {

// The settings of the text `testo`: "gruppo/chiave" -> its value.
QHash<QString, QString> leggi_ini(const QByteArray& testo);

// The text of `valori` ("gruppo/chiave" -> value) as the toolkit writes it, which both read back
// as they were: a section per group, keys and values escaped as above (a value quoted when it has
// ',' ';' '=' or blanks at an end; letters past ASCII as UTF-8 but U+FEFF, written "\xfeff", and
// half of a UTF-16 pair alone, which UTF-8 cannot hold, written "\xdddd").
QByteArray scrivi_ini(const QMap<QString, QString>& valori);

} // namespace vm::programma
