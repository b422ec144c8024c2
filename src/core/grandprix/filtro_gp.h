#pragma once
// The AND/LINK filter of the grand-prix betting window over its generated bets: the rows of a
// panel are the drivers in play in the bets' driver order; a row is hit when the bet's event code
// for that driver equals the panel's code. The judge is the program's one (filters/valutatore.h).
#include "core/betting/integrali.h"
#include "core/filters/tabelle_and_link.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace vm::gp {

// The bet numbers (1-based, ascending) that pass the filter. The T-Link is completed first
// (completa_tlink) on a copy: the tables given are not changed. No passing bet: an empty list.
std::vector<std::uint32_t> controllo_filtro(const vm::scommessa::Integrali& integrali,
                                            const vm::filtri::TabelleAndLink& tabelle);

// One driver row of the grand-prix AND/LINK editor (13 rows): driver, team, his event code as
// text (tag of the team label), the items of the event list (" - - - - - - - - - - ", then the
// Italian text of each event in play, to be translated for display) and the code of each item
// (0 for the first).
struct RigaEditoreGp {
    bool attiva = false;   // false: list disabled, both names ". . . . . ."
    QString pilota, team, codice;
    QStringList voci;
    std::vector<int> codici;
};
std::array<RigaEditoreGp, 13> righe_editore_gp(const vm::scommessa::Integrali& integrali);

} // namespace vm::gp
