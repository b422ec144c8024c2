#pragma once
// The settings file velmar.ini of the program folder: web addresses, the maker's texts.
#include <QString>
#include <QUrl>

#include <chrono>

namespace vm::programma {

// The largest velmar.ini or velmar_utente.ini read (file::leggi_limitato, then parsed as the
// toolkit's INI layout, testo_ini.h): the shipped settings are some 2 KB and the user's a few
// lines, so this leaves room for any comment.
inline constexpr qint64 limite_file_impostazioni = 1024 * 1024;
// How long a preference saved waits for the other program to release the file's lock.
inline constexpr std::chrono::milliseconds attesa_preferenze{2000};

// The setting "gruppo/chiave" (e.g. "indirizzi/principale"); `predefinito` when it is missing.
// The file is parsed once and again only when it changes (its time or size) or the program folder
// does; safe from any thread. A file that cannot be read (not a regular file, over
// limite_file_impostazioni) has no settings: impostazioni_illeggibili() says why.
QString impostazione(const QString& chiave, const QString& predefinito = {});
// Why velmar.ini of the program folder cannot be read ("Impossibile leggere il file: <path>: "
// and why), for the program to say; empty when it can or is not there.
QString impostazioni_illeggibili();
// The setting as a whole number; `predefinito` when it is missing, not a whole number or below
// `minimo`.
int impostazione_intera(const QString& chiave, int predefinito, int minimo);

// The setting "gruppo/chiave" in the language `lingua` ("italiano", "inglese"): the Italian text
// is the key itself ("produttore/prodotto"), the text of another language the key followed by
// '_' and the language ("produttore/prodotto_inglese"). A language without its own text (missing
// or empty) gets the Italian one; `predefinito` when neither is there.
QString impostazione_in_lingua(const QString& chiave, const QString& lingua, const QString& predefinito = {});
// How many times the file has been parsed in this run (for checks of the cache).
int letture_impostazioni();

// A page of a site kept in the settings: the address of `sito` ("indirizzi/...") followed by
// `pagina` ("/download/manual.pdf"; empty for the site's root). Invalid when the setting is
// missing.
QUrl indirizzo(const QString& sito, const QString& pagina = {});

// The user's own choices the program remembers between runs (the last folder of a PDF printout):
// "gruppo/chiave" in velmar_utente.ini of the program folder, kept apart from velmar.ini, which the
// program ships and never writes. `predefinito` when the choice was never made, or when the file
// cannot be read (file::leggi_limitato within limite_file_impostazioni): a choice remembered is
// no setting the program needs. salva_preferenza is false when the choice could not be kept (the
// folder missing, the file not writable, or there but unreadable: then it is left as it is); with
// no program folder known nothing is kept, and that is no failure. When the file's lock is held by
// another user's program, `altro_utente` (when given) gets the sentence
// naming that user and the lock (file::detto_modifica_di_altro_utente).
QString preferenza(const QString& chiave, const QString& predefinito = {});
bool salva_preferenza(const QString& chiave, const QString& valore, QString* altro_utente = nullptr);

} // namespace vm::programma
