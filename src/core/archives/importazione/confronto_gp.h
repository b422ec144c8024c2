#pragma once
// A grand prix's file against its archive: its rows paired with the stored ones by the grand
// prix's number and the driver (or date), compared.
#include "core/archives/importazione/confronto.h"

#include <QList>

namespace vm::archivi::confronto {

// The changes the file of `p` makes to the content `c` (`p` takes the counts and the differences).
QList<Modifica<gp::RigaGp>> confronta_gp(PianoFile& p, const Contenuto& c, const SceltePiano& scelte);

} // namespace vm::archivi::confronto
