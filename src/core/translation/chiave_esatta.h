#pragma once
// The key of a row of the translation table written in one case. traduci looks a text up under
// this key first and only then under chiave_traduzione (any case), so two rows that differ in
// case only ("CHIUDI", "Chiudi") each translate their own text, while a text without a row in its
// own case still finds the first row of that text.
#include <QString>

namespace vm::lingua {

// Trimmed of spaces, apostrophes written as backticks, case kept.
QString chiave_esatta(const QString& testo);

} // namespace vm::lingua
