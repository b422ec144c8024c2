#pragma once
// Settings of velmar.ini that are shown to the user and so have one text per language.
#include <QString>

namespace vm::programma {

// The setting "gruppo/chiave" in the language `lingua` ("italiano", "inglese"): the Italian text
// is the key itself ("produttore/prodotto"), the text of another language the key followed by
// '_' and the language ("produttore/prodotto_inglese"). A language without its own text (missing
// or empty) gets the Italian one; `predefinito` when neither is there.
QString impostazione_in_lingua(const QString& chiave, const QString& lingua, const QString& predefinito = {});

} // namespace vm::programma
