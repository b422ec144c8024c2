#pragma once
// The settings file velmar.ini of the program folder: web addresses, the maker's texts.
#include <QString>
#include <QUrl>

namespace vm::programma {

// The setting "gruppo/chiave" (e.g. "indirizzi/principale"); `predefinito` when it is missing.
QString impostazione(const QString& chiave, const QString& predefinito = {});

// A page of a site kept in the settings: the address of `sito` ("indirizzi/...") followed by
// `pagina` ("/download/manual.pdf"; empty for the site's root). Invalid when the setting is
// missing.
QUrl indirizzo(const QString& sito, const QString& pagina = {});

} // namespace vm::programma
