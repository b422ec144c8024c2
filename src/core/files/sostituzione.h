#pragma once
// A file put in place of another (a rename over it) without waiting for the disk: a filesystem
// that trims freed blocks at once (ext4 mounted with discard) frees the replaced file's blocks
// inside the rename, waiting for the device to trim them (a few milliseconds, far longer on a
// busy disk). The replaced file is held open across the rename, so that it is freed only when
// let go, and it is let go on a thread of its own.
#include <filesystem>

namespace vm::file {

// Renames `origine` to `destinazione`, replacing the file there; throws as std::filesystem::rename
// does, and then `destinazione` is as it was.
void sostituisci(const std::filesystem::path& origine, const std::filesystem::path& destinazione);

// Blocks until every file replaced before the call has been let go.
void attendi_file_lasciati();

} // namespace vm::file
