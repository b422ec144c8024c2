#pragma once
// The online archive update of the main window: the command "Aggiorna archivi on line"
// (mnuaggiorna_Click, also run by the chooser's "Aggiorna Archivi On Line") and the automatic check
// of the main window's Timer1 (Timer1_Timer), declared to the main window as its commands of those
// names.
//
// Settings of velmar.ini: indirizzi/download (the package is that address followed by
// "/download/velm100.zlb"); aggiornamento/chiave (the maker's Ed25519 public key in Base64: with it
// a package needs its signature velm100.zlb.sig beside it); aggiornamento/intervallo (minutes
// between two checks, 60 when missing); aggiornamento/timeout (seconds a download may go without
// receiving anything, 30 when missing).
//
// One fetch or update at a time: while one runs the menu item is disabled and the check idle. The
// download runs on the interface thread's event loop and the update on a working thread, so the
// main window keeps repainting; user input waits while the manual update runs.
#include <QString>

namespace vm::ui::aggiornamento {

// Whether a fetch (of the command or of the check) or an update is running.
bool in_corso();

// Downloads the package, checks it and applies it, with the progress band; says why when it
// cannot. Does nothing while another fetch or update runs; refuses while a working window is open.
void mnuaggiorna_Click();

// One automatic check: with the notice and the band hidden, the check on, nothing running and the
// last check older than the interval, fetches the package unless unchanged since the last fetch
// (If-None-Match / If-Modified-Since), and shows the notice when its date is later than the last
// update's. A failure shows nothing. Returns at once; the fetch goes on in the background.
// When indirizzi/download is empty or missing, the check is that of the sources of results
// instead (aggiorna_risultati.h: controlla_fonti), at the same interval and under the same switches.
void Timer1_Timer();

// Forgets the last check's time and the package seen (a new program folder, or a test).
void azzera_controllo();

} // namespace vm::ui::aggiornamento
