#pragma once
// An amount of non-negative hundredths as "0,00", without thousands separators ("2000,00"): the
// texts of the money and odds lists, made without the general number formatter.
#include <QString>

namespace vm::scommessa {

QString testo_centesimi(int centesimi);

} // namespace vm::scommessa
