#pragma once
// Translation into a given language, whatever the interface's: for texts that files written
// under either language may hold.
#include <QString>

namespace vm::lingua {

// The Italian text in `lingua` (kItaliano, kInglese), looked up as traduci does; any other
// language gives the text back as written.
QString traduci_in(const QString& testo, const QString& lingua);

} // namespace vm::lingua
