#pragma once
// The program folder's lock a program holds for the rest of its run (velmar_eng.lock for the main
// program, qorv.lock for the companion), and what a start refused it says: one message, the same
// for both programs, in the interface language.
#include "core/shell/avvio.h"

#include <QLockFile>
#include <QString>

#include <memory>

namespace vm::ui {

// Says why the lock of `cartella` was not taken (`perche`), in one message: `gia_aperto` (an
// Italian text, translated here) when another program of the same kind of this machine holds it.
// Returns the exit status the refused program ends with: 0 when a program of this machine holds
// the folder now (the user was pointed to it), 1 when the folder cannot be used (its disk full, it
// cannot be written, a program of another machine or of another user holds it).
int di_cartella_rifiutata(vm::shell::CartellaBloccata perche, const QString& cartella, const QString& gia_aperto);

// One folder's lock held by this run (at most one: a run moved to another folder holds that one's
// only), and the exit status of its last start refused.
class BloccoDellaCorsa {
public:
    // `gia_aperto`: what a start says when a program of the same kind holds the folder.
    explicit BloccoDellaCorsa(QString gia_aperto) : gia_aperto_(std::move(gia_aperto)) {}
    // Whether this run holds the lock of `cartella` already; another folder's is let go.
    bool gia_tenuto(const QString& cartella);
    // Keeps `file`, the lock of `cartella` just taken; when null (not taken, for `perche`), says why
    // (di_cartella_rifiutata) and returns false.
    bool tieni(const QString& cartella, std::unique_ptr<QLockFile> file, vm::shell::CartellaBloccata perche);
    int uscita() const { return uscita_; }
    // Lets the lock go (the run no longer works on the folder).
    void rilascia() { file_.reset(); cartella_.clear(); }

private:
    QString gia_aperto_, cartella_;
    std::unique_ptr<QLockFile> file_;
    int uscita_ = 0;
};

} // namespace vm::ui
