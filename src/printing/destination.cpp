/*
 * Chooses where printing goes: an installed factory makes the back end, otherwise the default
 * printer does.
 */
#include "printing/destination.h"
#include "printing/qtbackend.h"

namespace vm::print {

namespace {
// Built on first use, so a factory can be installed even during static initialisation.
BackendFactory& currentFactory() {
    static BackendFactory factory;
    return factory;
}
} // namespace

BackendFactory setBackendFactory(BackendFactory factory) {
    BackendFactory previous = std::move(currentFactory());
    currentFactory() = std::move(factory);
    return previous;
}

std::unique_ptr<Backend> newBackend() {
    if (currentFactory()) return currentFactory()();
    return QtBackend::defaultPrinter();
}

} // namespace vm::print
