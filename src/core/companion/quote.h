#pragma once
// Odds as the companion's cells hold them: decimal texts with a comma, "##0.00" once edited,
// whatever the locale of the machine. Odds may be typed with a sign (+150, -200) and are then
// turned into decimal odds.
#include <QChar>
#include <QString>
#include <optional>

namespace vm::compagno {

// A character typed in an odds cell: digits, ',', '+', '-' and backspace are taken, '.' becomes
// ','; nullopt for any other character (dropped).
std::optional<QChar> carattere_quota(QChar c);

// A character typed in a match cell whose text is `testo`: a leading blank is dropped (nullopt);
// the first character and every character after a blank are turned to upper case.
std::optional<QChar> carattere_partita(const QString& testo, QChar c);

// A number typed with a decimal comma (no thousands groups); nullopt when the text is not one.
std::optional<double> numero_digitato(const QString& testo);

// Signed odds into decimal odds, on a text whose first character after leading blanks is a sign;
// n is the whole number after the sign, up to the first comma: "+n" -> (n + 100) / 100, "-n" ->
// 100 / n + 1, written "##0.00". "+" alone gives "1,00"; "-" alone or "-0" stays as typed; a text
// without a sign is returned unchanged.
QString converti_quota_con_segno(const QString& testo);

// Leaving an odds cell: signed odds converted, then "##0.00" with an Italian comma ("2" -> "2,00",
// "1,856" -> "1,86"); a text that is not a number stays as it is.
QString valida_quota(const QString& testo);

// Leaving an odds box of the insertion panel: a non-empty text without a comma is hundredths
// ("185" -> "1,85"); one with a comma, or not a number, stays as typed.
QString quota_in_centesimi(const QString& testo);

} // namespace vm::compagno
