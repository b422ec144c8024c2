#pragma once
// A cup's file against its archive: its teams settled as their countries' clubs, its matches
// paired with the stored ones by stage and teams (or date), compared.
#include "core/archives/importazione/confronto.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vm::archivi::confronto {

// The changes the file of `p` makes to the cup's content `c` (`p` takes the counts, the
// differences, the new names and the notes); none, with `tenuto` saying why, when the file is held
// for its names to be mapped.
QList<Modifica<coppa::PartitaCoppa>> confronta_coppa(PianoFile& p, const Contenuto& c, const QStringList& drawtc,
                                                     const SceltePiano& scelte, const QHash<QString, QString>& ricordati,
                                                     std::optional<ErroreArchivio>& tenuto);

} // namespace vm::archivi::confronto
