#pragma once
// A file of the program folder that both programs change by reading it and writing it back
// (cancel.dat, templist.dat, qorv.dat) is changed only under its lock file <file>.lock: the
// read and the replacement of one program never interleave with the other's, so that no
// program writes back a content that misses the other's change.
#include <chrono>
#include <filesystem>
#include <functional>

namespace vm::file {

// Runs `modifica` while holding the lock of `file`, waiting at most `attesa` for the other
// program to release it; a lock left by a program that is no longer running is taken over.
// Returns what `modifica` returns; false, without running it, when the lock cannot be taken.
bool modifica_bloccata(const std::filesystem::path& file, const std::function<bool()>& modifica,
                       std::chrono::milliseconds attesa = std::chrono::seconds(10));

} // namespace vm::file
