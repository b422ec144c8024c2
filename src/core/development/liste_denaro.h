#pragma once
// The values offered for the money settings of a development: unit stakes, stake taxes and
// bonuses, as the texts the lists show, with the item each list starts on.
#include <QStringList>

namespace vm::sviluppo {

// 0,10 to 500,95 in steps of 0,05, then 501,00 to 2000,00 in whole euros ("##0.00").
QStringList lista_importi();
// 0 to 20 percent.
QStringList lista_tasse();
// 0,00 to 119,00 percent in steps of 0,01 ("#0.00").
QStringList lista_bonus();

inline constexpr int importo_predefinito = 18;  // 1,00
inline constexpr int tassa_predefinita = 0;
inline constexpr int bonus_predefinito = 0;

} // namespace vm::sviluppo
