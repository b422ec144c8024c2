#pragma once
// Care of the archives folder at start, after a program stopped in the middle of its work (a crash,
// a power cut, a killed process):
//   - a save cut short leaves the archive's rollback journal (<archive>-journal) beside it; the
//     database engine puts the archive back as it was before that save only when it opens the
//     archive for writing, and refuses to read it at all until then;
//   - a compaction of an earlier version, which worked on a copy, cut short leaves its scratch
//     copy (dbtmp*.mdb) beside the archive, which it never replaced (compactions are made in
//     place now).
// Run before anything reads the archives, while no other writer works in the folder (the program
// folder's lock).
#include <QStringList>
#include <filesystem>

namespace vm::archivi {

struct EsitoRecupero {
    QStringList recuperati;      // archives whose cut save was undone
    QStringList non_recuperati;  // archives with a journal that still cannot be read: name them
    QStringList scarti;          // scratch files of cut compactions, removed
};

// For every database (*.mdb) of `cartella` with a journal beside it: when the folder and the
// archive are writable, opens it once for writing (the engine rolls the journal back), then checks
// that it reads as any archive is read; one that still cannot be read goes to non_recuperati and is
// left exactly as it is. A journal whose database is gone is removed (it would otherwise be played
// into a new archive of that name). Scratch copies dbtmp*.mdb and their journals are removed.
EsitoRecupero recupera_archivi(const std::filesystem::path& cartella);

} // namespace vm::archivi
