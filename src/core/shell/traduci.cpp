#include "core/shell/traduci.h"

namespace vm {

// Until the translation table is read, every text stays as written.
QString traduci(const QString& testo) { return testo; }

} // namespace vm
