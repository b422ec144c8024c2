#pragma once
// How a list of files is shown when two of them may share a name: each by its name, and a name
// that another file of the list shares by as many of its last folders as tell it from the others
// ("2024-25/it.1.json" beside "2023-24/it.1.json"). The same path twice shows whole both times.
#include <QStringList>

namespace vm::file {

// One shown name per path of `percorsi` (separators '/', as QDir gives them), in their order.
QStringList nomi_distinti(const QStringList& percorsi);

} // namespace vm::file
