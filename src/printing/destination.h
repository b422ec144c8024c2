#pragma once
// Where a default-constructed Printer sends its output. Normally the system's default printer; a test
// (or a later choice of the user) installs another factory, for instance a recording or a PDF file.
#include "printing/backend.h"
#include <functional>
#include <memory>

namespace vm::print {

using BackendFactory = std::function<std::unique_ptr<Backend>()>;

// Installs the factory and returns the one it replaces; an empty factory restores the default printer.
BackendFactory setBackendFactory(BackendFactory factory);

// A new back end from the current factory.
std::unique_ptr<Backend> newBackend();

} // namespace vm::print
