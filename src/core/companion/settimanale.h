#pragma once
// The weekly odds group the maker publishes ("/download/vantaggio.qorv" under the download
// address): taken only when the body is a whole odds group, then stored in the systems folder as
// "VM" + dd-mm-yy + ".qorv", a name the program makes.
#include "core/companion/gruppo_quote.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <filesystem>

namespace vm::compagno {

inline constexpr const char* pagina_settimanale = "/download/vantaggio.qorv";
// The largest body taken.
inline constexpr qint64 massimo_settimanale = 1024 * 1024;

// "VM" + the day as dd-mm-yy ("VM07-01-25").
QString nome_settimanale(const QDate& giorno);

// Parses the body as an odds group (leggi_gruppo's checks) and only then writes it, beside and
// renamed, as nome_settimanale(giorno) + ".qorv" in `sistemi`, replacing that day's file. Throws
// seq::DamagedFile for a body that is no group (nothing written); returns false when the file
// cannot be written (the old one, if any, stays as it was).
bool salva_settimanale(const QByteArray& corpo, const std::filesystem::path& sistemi, const QDate& giorno,
                       GruppoQuote& gruppo);

} // namespace vm::compagno
