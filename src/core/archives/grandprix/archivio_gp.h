#pragma once
// A grand-prix season is one database file f1####.mdb (f10001.mdb .. f19998.mdb) in the archives
// folder, with the tables
//   archivio   one row per driver and race, fields in this order (readers address them by
//              position): ID, gpn, data, circuito, pilota, team, pos_p, pos_a, analizzare; unique
//              index gp1 on (data, pilota), the driver compared without regard to case;
//   desc       one row: serie (competition), stagione ("2012"), squadre ("moto" for a motorcycle
//              class, Null otherwise);
//   archivio2  the name lists piloti, granpremi, scuderie: each row holds one name in one column
//              and Null in the other two; each name at most once in its list (without case).
// Dates are stored as ISO text, Booleans as 0 and 1, positions as the texts of posizioni.h.
#include "core/archives/championship/archivio.h"
#include "core/archives/creazione.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace vm::gp {

// A step on a grand-prix archive that failed: the Italian text for traduci and the detail.
using ErroreArchivio = vm::campionato::ErroreArchivio;

inline constexpr int massimo_archivi_gp = archivi::massimo_archivi;
using archivi::testo_limite_archivi;
using archivi::testo_nome_non_valido;

// The fields of archivio in their stored order.
const QStringList& campi_archivio();

// "f1" + four digits + ".mdb", nothing else (a path or another file never passes).
bool nome_valido(const QString& nome);
inline constexpr archivi::FileArchivio file_gp{"f1", &nome_valido};
// f10001.mdb .. f19998.mdb
QString nome_gp(int numero);
// The lowest number whose file does not exist; nullopt when all 9998 are taken.
std::optional<QString> primo_nome_libero(const std::filesystem::path& cartella);
// The archive's full path; throws ErroreArchivio ("Nome di archivio non valido") for any other name.
std::filesystem::path percorso_gp(const std::filesystem::path& cartella, const QString& nome);

// Whether a competition name can be stored and listed in list3.dat.
using archivi::nome_competizione_valido;

// The one creator of grand-prix archives (the creation window, the online update, the tests):
// archivi::crea_archivio with f1####.mdb names; desc holds `serie` and `stagione` as given and
// squadre "moto" when `moto`.
QString crea_archivio(const std::filesystem::path& cartella, const QString& serie, const QString& stagione,
                      bool moto, const QString& nome = {});

// The online update's form: squadre not empty (a blank too) makes a motorcycle archive.
void crea_archivio_gp(const std::filesystem::path& cartella, const QString& nome, const QString& serie,
                      const QString& stagione, const QString& squadre);

// Deletes the archive file; throws ErroreArchivio ("Impossibile eliminare la competizione") when
// the name is not a grand-prix archive's or the file cannot be removed (it then stays).
void elimina_archivio(const std::filesystem::path& cartella, const QString& nome);

// The competitions the creation window offers, Italian keys in this order: "Formula 1",
// "Motomondiale - MotoGP", "Motomondiale - 250", "Motomondiale - 125", and at voce_altro the
// free-name choice. Items 1..3 make motorcycle archives (told by position, never by caption).
inline constexpr int voce_altro = 4;
QStringList competizioni_offerte();
bool voce_moto(int voce);

// The seasons offered on `oggi`: "1990" up to oggi's year, and the one proposed: oggi's year
// from July, the year before until June.
struct StagioniOfferte {
    QStringList stagioni;
    int proposta = 0;
};
StagioniOfferte stagioni_offerte(const QDate& oggi);

} // namespace vm::gp
