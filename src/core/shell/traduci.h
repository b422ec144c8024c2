#pragma once
// Translation lookup: a text of the interface in the current language (vm::stato().lingua),
// looked up in the translation table lang.mdb of the program folder.
#include <QString>

namespace vm {

QString traduci(const QString& testo);

} // namespace vm
