#pragma once
// Start-up steps of the main program that touch files: the systems folder, the archive list
// files, the one-time repair of an old archive, the date of the last archive update and the
// marker that switches the automatic update check off.
#include <QString>
#include <filesystem>
#include <optional>

namespace vm::shell {

// avvio's engine part: sets percorso_sistemi and percorso_archivi from the program folder,
// deletes list.dat and rebuilds the archive list files.
void avvio_archivi();

// Creates the folder `sistemi` when missing and deletes the unnamed saved system `nus.dat`.
void prepara_cartella_sistemi();

// The match-day table `calendario` of archivi/ca0261.mdb, created with 32 fields, gets the six
// text fields c32..c37 of a sixth match. True when the table was repaired now; any other table,
// a missing archive or a failure leaves the archive as it is.
bool ripara_ca0261(const std::filesystem::path& cartellaArchivi);

// The date of the last archive update, from archivi/lstupd: "dd/mm/yyyy", the item as written
// when it is not a date, an empty text for an empty file; nullopt when the file is missing.
std::optional<QString> data_ultimo_aggiornamento();

// Whether the automatic update check is on: it is off while the marker `nomess` exists in the
// program folder.
bool notifica_aggiornamenti_attiva();
// Switches the check on (deletes the marker) or off (creates it); false when that failed.
bool imposta_notifica_aggiornamenti(bool attiva);

} // namespace vm::shell
