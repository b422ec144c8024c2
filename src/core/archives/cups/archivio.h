#pragma once
// A cup competition of one season is one database file cl####.mdb in the archives folder
// (cl0001.mdb .. cl9998.mdb), with the tables
//   archivio   one row per match, fields in this order (readers address them by position):
//              ID, data, squadraA, squadraB, risA1, risB1, risA, risB, risAs, risBs, risAr, risBr,
//              fase, gruppo, analizza; unique index datapart on (data, squadraA, squadraB), the
//              team names compared without regard to case;
//   desc       one row: serie (competition), stagione ("2011/2012"), squadre (left Null);
//   archivio2  the team names entered so far (index idxsquadra), each once.
// Results are texts as typed (trimmed; an empty box is Null); data is an ISO date.
#include "core/archives/championship/archivio.h"
#include "core/archives/creazione.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace vm::coppa {

// A step on a cup archive that failed: the Italian text for traduci and the detail.
using ErroreArchivio = vm::campionato::ErroreArchivio;

inline constexpr int massimo_archivi_coppa = archivi::massimo_archivi;
using archivi::testo_limite_archivi;
using archivi::testo_nome_non_valido;

// "cl" + four digits + ".mdb", nothing else.
bool nome_valido(const QString& nome);
inline constexpr archivi::FileArchivio file_coppa{"cl", &nome_valido};
// cl0001.mdb .. cl9998.mdb
QString nome_coppa(int numero);
// The lowest number whose file does not exist; nullopt when all 9998 are taken.
std::optional<QString> primo_nome_libero(const std::filesystem::path& cartella);
// The archive's full path; throws ErroreArchivio ("Nome di archivio non valido") for any other name.
std::filesystem::path percorso_coppa(const std::filesystem::path& cartella, const QString& nome);

// Whether a competition name can be stored and listed in list2.dat.
using archivi::nome_competizione_valido;

// The one creator of cup archives (the new-competition dialog, the online update, the tests):
// archivi::crea_archivio with cl####.mdb names, its desc row holding `serie` and `stagione`
// exactly as given.
QString crea_archivio_coppa(const std::filesystem::path& cartella, const QString& serie, const QString& stagione,
                            const QString& nome = {});

// Deletes the archive file; throws ErroreArchivio ("Impossibile eliminare la competizione") when
// the name is not a cup archive's or the file cannot be removed (it then stays).
void elimina_coppa(const std::filesystem::path& cartella, const QString& nome);

// Compacts the archive in place (vm::archivi::compatta). Throws ErroreArchivio (the compaction
// failed, or the archive is in use by another program) with the archive as it was.
void compatta_coppa(const std::filesystem::path& cartella, const QString& nome);

// The integrity check: in one exclusive transaction deletes the matches whose data, squadraA or
// squadraB is Null or empty (blanks only), and returns how many. Throws ErroreArchivio
// ("Impossibile controllare la competizione") when the archive cannot be opened or the rows
// cannot be deleted: the archive then keeps every row.
int controllo_integrita(const std::filesystem::path& cartella, const QString& nome);

// The seasons the new-competition dialog offers on `oggi`: "1990/1991" up to the season that
// begins in oggi's year, and the one proposed: from January to June the season ending in that
// year, from July the one beginning in it.
struct StagioniOfferte {
    QStringList stagioni;
    int proposta = 0;
};
StagioniOfferte stagioni_offerte(const QDate& oggi);

// The competitions offered: "Coppa Uefa", "Uefa Champions League"; the third item, "Altro",
// lets the user type a name (told by its position, never by its caption).
inline constexpr int voce_altro = 2;
QStringList competizioni_offerte();

} // namespace vm::coppa
