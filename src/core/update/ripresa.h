#pragma once
// The update's replacement step, made whole across a kill or a power cut. Once every copy of the
// package is finished, the list of replacements (copy in the scratch folder -> file of the
// archives folder, lstupd last) is written to the journal `aggiornamento.registro` in the archives
// folder, safely, before the first rename; the journal goes once the last rename is done. At the
// next start of either program, before anything reads the archives, a journal still there is
// finished (every copy still in the scratch folder is renamed into place: all of them were whole
// before the journal was written), and what a cut run left is swept: the scratch folders
// `.aggiornamento-*`, the creators' `nuovo_archivio_*.tmp` files and their journals, and the
// `*.nuovo` files of safe saves whose process has ended.
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

namespace vm::aggiornamento {

inline constexpr const char* nome_registro = "aggiornamento.registro";
inline constexpr const char* prefisso_lavoro = ".aggiornamento-";

// One replacement, both relative to the archives folder: `da` a file of the scratch folder,
// `nome` the file of the archives folder it replaces.
struct Sostituzione {
    QString da, nome;
};

// Writes the journal, renames every copy into place in order (`dopo_rinomina(k)` after the k-th,
// a seam for tests that stop a run there) and removes the journal. Returns how many were renamed;
// on a refused rename it stops there, leaving the journal (and the copies not yet renamed) for the
// next start to finish. -1 when the journal cannot be written: nothing was renamed then.
int sostituisci(const std::filesystem::path& cartella, const QList<Sostituzione>& sostituzioni,
                const std::function<void(int)>& dopo_rinomina = {});

struct EsitoRipresa {
    QStringList completate;  // the files put in place from a cut run's journal
    QStringList scarti;      // the left-overs removed
    bool registro_rimasto = false;  // a journal that still could not be finished
};

// At start, before anything reads the archives and while no other run can apply an update (the
// main program's folder lock): finishes a cut run's journal, then sweeps its left-overs. When a
// journal was finished, the package files tmp100.dat and tmp100.zlb go as after any applied update.
EsitoRipresa riprendi_aggiornamento(const std::filesystem::path& cartella);

} // namespace vm::aggiornamento
