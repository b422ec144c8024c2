#pragma once
// A web address as the program shows it and keeps things by it: without its user part, so that
// a name and a password written in an address ("https://user:secret@host/x.json") stay in the
// file the user wrote them in and reach no message, window, output or other file. The fetch
// itself takes the address whole.
#include <QString>
#include <QUrl>

namespace vm::fmt {

// `indirizzo` with the user part of its authority (up to its last '@') dropped, the rest as
// written, placeholders included: "https://user:secret@host/{stagione}/x" gives
// "https://host/{stagione}/x". Text that is not an address with an authority is returned as it is.
QString indirizzo_mostrato(const QString& indirizzo);
// The same of a parsed address, as QUrl::toString() writes it.
QString indirizzo_mostrato(const QUrl& indirizzo);

} // namespace vm::fmt
