#pragma once
// What the pair and triple developments and the recovery calculations share with the odds
// window: the sign tables they walk, the fixed bookmaker percentages, and the copy of the
// calculation grid from which the recovery works.
#include "core/companion/bookmaker.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace vm::compagno {

// The sign pairs ("1 1", "1 X", ... "2 2": 9 with the draw, the 4 of 1 and 2 without it) and
// triples (27 with the draw, the last sign changing fastest; 8 without it).
QStringList doppie(bool escludi_x);
QStringList terzine(bool escludi_x);

// The state of the calculations between the windows.
struct StatoCalcolo {
    // per bookmaker, whole percentages chosen in "% Fissa Bookmakers"; zeroed by "Elimina Tutto"
    // and by the opening of a group
    std::array<int, numero_bookmaker> perc_fissa_bookmaker{};
    // the texts of the calculation grid, row by row, columns 0 to 9
    QList<std::array<QString, 10>> copia_calcolo;

    void azzera_percentuali_fisse() { perc_fissa_bookmaker.fill(0); }
};

// After the percentages are confirmed: column 5 of every combination row of the copy (rows 1 to
// R - 2) takes the percentage of the bookmaker named in column 1 of that row of the calculation
// grid `nomi_griglia` (percentuale_resa_qorv, as text). A copy of fewer than three rows is left.
void aggiorna_percentuali_copia(StatoCalcolo& stato, const QStringList& nomi_griglia, const QString& cartella_programma);

// The companion's one calculation state.
StatoCalcolo& stato_calcolo();

} // namespace vm::compagno
