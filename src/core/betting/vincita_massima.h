#pragma once
// The maximum payable win per bet kept from one run to the next: maxsc.dat in the archives
// folder, one line holding one integer, the position 0..99 of the chosen amount in the list
// 1.000,00 .. 100.000,00 (position p is (p + 1) * 1000). The football and the grand-prix betting
// windows read and write the same file, so they share one choice.
#include <QFuture>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace vm::scommessa {

inline constexpr const char* nome_vincita_massima = "maxsc.dat";
inline constexpr int posizioni_vincita_massima = 100;
// 10.000,00: the position used when there is no valid stored choice.
inline constexpr int posizione_vincita_massima_iniziale = 9;

// Every reader and writer below first waits for the writes queued by accoda_vincita_massima.
// The stored position. A missing file is created holding the initial position (a failed write
// is not reported: the initial position is used all the same). A file that cannot be read as
// one whole number, or whose number lies outside 0..99, gives the initial position and is left
// as it is. Every stored position, 0 included, comes back as stored.
int leggi_vincita_massima(const std::filesystem::path& file);
// The position the file holds; nothing when it is missing or holds no valid position.
std::optional<int> vincita_massima_scritta(const std::filesystem::path& file);

// Replaces the file with one line holding `posizione` (0..99) through a safe replacement;
// false, with the old file as it was, when it cannot be written or the position is outside. A
// file that already holds exactly that line is left untouched (true): the same bytes are never
// written twice.
bool scrivi_vincita_massima(const std::filesystem::path& file, int posizione);
// The same off the calling thread, after the writes queued before it (file::accoda_scrittura),
// the file compared when its turn comes: the future gives the outcome. The readers and writers
// here wait for the writes queued so (and for no other write of the queue).
QFuture<bool> accoda_vincita_massima(const std::filesystem::path& file, int posizione);

// The amount at a position: (posizione + 1) * 1000.
inline int importo_vincita_massima(int posizione) { return (posizione + 1) * 1000; }
// The list the windows offer, in position order: "1.000,00" .. "100.000,00".
QStringList lista_vincita_massima();

} // namespace vm::scommessa
