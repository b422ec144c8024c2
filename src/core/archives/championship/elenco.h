#pragma once
// Reading the championship list files list.dat and list_day.dat: one line of five values per
// season (file name, series code, season, number of teams, and the series order in list.dat or
// the number of match days stored in list_day.dat).
#include <QString>
#include <QList>
#include <filesystem>
#include <optional>

namespace vm::campionato {

// riga_list_day: one line of a championship list file, its five values as texts.
struct RigaElenco {
    QString file, serie, stagione, squadre, quinto;
    int numero_squadre() const { return squadre.trimmed().toInt(); }
    int numero_giornate() const { return quinto.trimmed().toInt(); }
};

// The lines of the file, in order, read as vm::archivi::leggi_file_lista reads them: a damaged or
// cut file gives the whole lines before the damage, and `danno` says what is wrong (empty while
// the file is whole). A missing file has no lines.
struct ElencoLetto {
    QList<RigaElenco> righe;
    QString danno;
    bool integro() const { return danno.isEmpty(); }
};
ElencoLetto leggi_elenco_letto(const std::filesystem::path& file);
// The lines alone (those before any damage); never throws for a damaged file.
QList<RigaElenco> leggi_elenco(const std::filesystem::path& file);

// The first line of list_day.dat (or list.dat) for that series code and season, compared
// exactly; nullopt when the file is missing or has no such line.
std::optional<RigaElenco> cerca_riga(const std::filesystem::path& file, const QString& serie,
                                     const QString& stagione);

inline constexpr const char* nome_list_dat = "list.dat";
inline constexpr const char* nome_list_day = "list_day.dat";

} // namespace vm::campionato
