#pragma once
// What each system window hands the saved-systems window for its kind of saved file (the kinds
// of vm::scommessa::famiglia_sistemi()): the writer that saves the system in memory and the
// opener that rebuilds a saved one. A window registers both once; the saved-systems window
// saves with the writer of the window that asked for the save, and offers "&Apri" only for kinds
// with an opener (until then their files are listed and handled as files).
#include <QString>

#include <filesystem>
#include <functional>

class QWidget;

namespace vm::ui::scommessa {

// The system in memory taken as it stands, on the interface thread: `scrivi` writes it to the
// file off that thread (it touches no window; false, the old file whole, when it cannot), and
// `salvato`, back on the interface thread once it wrote, counts what was taken as saved. Empty
// `scrivi` when there is nothing to save (no window of the kind).
struct Salvataggio {
    std::function<bool(const std::filesystem::path& file)> scrivi;
    std::function<void()> salvato;
};
using Scrittore = std::function<Salvataggio()>;
// The Salvataggio of `finestra` (none when null) whose write is `scrivi`: once written, the window
// counts as saved what it held when taken, so that a change made meanwhile is still work to lose.
Salvataggio salvataggio_di(QWidget* finestra, std::function<bool(const std::filesystem::path& file)> scrivi);
// Rebuilds the saved system of that name (the main window's Tag already names it); false when
// nothing was opened (a damaged file reported, the open work kept).
using Apertura = std::function<bool(const QString& nome)>;

void registra_tipo(int tipo, Scrittore scrivi, Apertura apri);
const Scrittore& scrittore(int tipo);  // empty when none is registered
const Apertura& apertura(int tipo);

// nuovosistema: opens the saved-systems window in mode "nuovo" for a save by the window of
// kind `tipo`.
void nuovosistema(int tipo);

} // namespace vm::ui::scommessa
