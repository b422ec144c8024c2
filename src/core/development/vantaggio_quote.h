#pragma once
// The bookmaker odds of a development: the ten voci of the odds panel and the three files of the
// program folder it keeps.
//   qorv3.dat  the ten voci of the development: ten lines "name",flag (an unnamed slot is "");
//              the flag is kept for the companion, 1 shown, 0 hidden
//   qorv2.dat  the known bookmaker names offered by completion, one quoted name a line
//   qorv.dat   the companion's list: on confirmation a byte-for-byte copy of qorv3.dat, written
//              under its lock (compagno::scrivi_su_elenco)
// Every file is written whole beside the old one and renamed over it (vm::file::scrivi_sicuro):
// a failed write leaves the old file as it was.
#include "core/development/record_partita.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <optional>

namespace vm::sviluppo {

struct SlotBookmaker {
    QString nome;      // empty: an unnamed slot
    int visibile = 1;  // the flag as a number (a text that is not a number reads 0)
    bool operator==(const SlotBookmaker&) const = default;
};
using SlotsBookmaker = std::array<SlotBookmaker, numero_bookmaker>;

QString file_qorv2(const QString& cartella_programma);
QString file_qorv3(const QString& cartella_programma);

// qorv3.dat's bytes.
// `completo`, when given, is set to whether every text could be carried as it stands (the file
// is never saved otherwise).
QByteArray scrivi_qorv3(const SlotsBookmaker& voci, bool* completo = nullptr);
// The voci of qorv3.dat; a missing file is written first with ten unnamed voci, flag 1. A line
// that cannot be read, and the lines a short file lacks, give an unnamed slot with flag 1.
SlotsBookmaker carica_qorv3(const QString& cartella_programma);

// What leaving a code box makes of its text: empty or 0 -> "0", else at least four digits
// ("12" -> "0012"; longer codes stay whole).
QString testo_codice(const QString& testo);
// What leaving an odds box makes of its text: empty, or a whole part of 0 (so "0,75") -> "0";
// a number -> "###,##0.00" ("1,5" -> "1,50"); a text that is not a number stays as typed, for the
// confirmation to report.
QString testo_quota(const QString& testo);
// The value of a code or odds box as confirmed; nullopt when it is not a number.
std::optional<float> valore_casella(const QString& testo);

// One slot of the panel as typed.
struct VoceQuote {
    QString nome, codice, quota;
};
using PannelloQuote = std::array<VoceQuote, numero_bookmaker>;

// The first fault of a confirmation, in the order checked.
struct ErroreQuote {
    enum Tipo { nome_mancante, nome_ripetuto, quota_non_valida, codice_non_valido, scrittura_fallita } tipo;
    int slot = 0;  // 0..9
    QString perche;  // of a failed write: why, when known (file::perche_modifica_fallita), translated
};
std::optional<ErroreQuote> controlla_quote(const PannelloQuote& pannello);
// The message of a fault in the interface language.
QString messaggio_quote(const ErroreQuote& e, const PannelloQuote& pannello);

// Confirms the panel for match m (first-load place): checks it; appends the slot names that
// `noti` lacks (an empty one too, once); writes qorv2.dat with `noti`, qorv3.dat with the names
// and the kept flags of `voci`, and qorv.dat as its copy; then stores the ten odds and codes of
// m (a box at "0" clears an earlier value). On a fault nothing is stored in `partite`; on a
// failed write the files already replaced stay replaced, the rest are untouched. qorv.dat waits at
// most `attesa` for its lock; one not taken is a failed write.
std::optional<ErroreQuote> conferma_quote(const QString& cartella_programma, const PannelloQuote& pannello,
                                          const SlotsBookmaker& voci, QStringList& noti, PartiteSviluppo& partite, int m,
                                          std::chrono::milliseconds attesa = std::chrono::seconds(10));

} // namespace vm::sviluppo
