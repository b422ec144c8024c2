#pragma once
// A championship season is one database file ca####.mdb in the archives folder, with the tables
// calendario (one row per match day: ID, c1 = match-day number, six text columns per match,
// then the date columns d1..dK), squadre (team name and the seventeen standings counters) and
// desc (serie, stagione, squadre). Callers address calendario's columns by position.
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace vm::db { class Database; }

namespace vm::campionato {

// A step on a season archive that failed; the message is the program's own Italian text, to be
// passed through traduci, followed by ": " and the detail when there is one.
class ErroreArchivio : public std::runtime_error {
public:
    ErroreArchivio(const QString& testo, const QString& dettaglio = {});
    const QString& testo() const { return testo_; }
    const QString& dettaglio() const { return dettaglio_; }
private:
    QString testo_, dettaglio_;
};

// Runs a step on an archive's database; any other failure than ErroreArchivio becomes
// ErroreArchivio(testo, what the database said).
template <typename F>
auto sul_database(const QString& testo, F&& f) {
    try {
        return f();
    } catch (const ErroreArchivio&) {
        throw;
    } catch (const std::exception& e) {
        throw ErroreArchivio(testo, QString::fromStdString(e.what()));
    }
}

// A team, driver or circuit name as every archive kind stores it: folded by seq::nome_cp1252, so
// that the archive and every data file made from it hold the same name. Throws ErroreArchivio
// (seq::testo_nome_non_scrivibile, naming the characters) for a name that cannot be folded.
QString nome_archiviabile(const QString& nome);

inline constexpr int massimo_archivi_campionato = 9998;
inline constexpr int massimo_partite_giornata = 15;

// "ca" + four digits + ".mdb", nothing else (a name read from a list file or a list row).
bool nome_archivio_valido(const QString& nome);
// ca0001.mdb .. ca9998.mdb
QString nome_archivio(int numero);
// The lowest number whose file does not exist; nullopt when all 9998 are taken.
std::optional<QString> primo_nome_libero(const std::filesystem::path& cartella);
// The archive's full path; throws ErroreArchivio when the name is not a season archive's name.
std::filesystem::path percorso_archivio(const std::filesystem::path& cartella, const QString& nome);

// Columns of calendario for match m (1-based) of a match day.
inline int col_casa(int m) { return 6 * m - 4; }
inline int col_fuori(int m) { return 6 * m - 3; }
inline int col_finale_casa(int m) { return 6 * m - 2; }
inline int col_finale_fuori(int m) { return 6 * m - 1; }
inline int col_primo_casa(int m) { return 6 * m; }
inline int col_primo_fuori(int m) { return 6 * m + 1; }
inline QString nome_c(int k) { return QStringLiteral("c%1").arg(k); }
inline QString nome_d(int r) { return QStringLiteral("d%1").arg(r); }

struct NuovoCampionato {
    QString serie;      // championship code ("A", "UK1"); empty for a description outside the table
    QString stagione;   // "2024/2025"
    int squadre = 0;    // 6 to 30
    int giornate = 0;   // 6 to 50
};

// Creates the season's database under the lowest free name and returns that name. calendario
// gets c1..c(3n+1) and one row per match day with only c1 set; squadre stays empty; desc gets
// its one row. Throws ErroreArchivio when the archive is full or the file cannot be made; a
// half-made file is removed. The list files are the caller's to rebuild.
QString crea_archivio(const std::filesystem::path& cartella, const NuovoCampionato& nuovo);

// The three tables: calendario with ID, c1..c<ultima_colonna_c> and d1..d<colonne_data>,
// squadre, desc; with their indexes.
void crea_tabelle(db::Database& db, int ultima_colonna_c, int colonne_data);

// The shape of a season database that the online update makes from a package: "Aus" c1..c31,
// 5 date columns, 36 match days; "Hol" c1..c55, 9 date columns, 34 match days; any other
// series s teams (the package's text read as a number): c1..c(3s+1), date columns from the
// rule of colonne_data_per, 2s-2 match days. nullopt when the team text is not a number.
struct FormaArchivio {
    int ultima_c = 0;
    int colonne_data = 0;
    int giornate = 0;
};
std::optional<FormaArchivio> forma_aggiornamento(const QString& serie, const QString& squadre);

// Creates the archive `nome` (a ca####.mdb name that must not exist) in that shape, its desc row
// holding the three texts unchanged and one row per match day with only c1 set. Throws
// ErroreArchivio; a half-made file is removed. The list files are the caller's to rebuild.
void crea_archivio_forma(const std::filesystem::path& cartella, const QString& nome, const FormaArchivio& forma,
                         const QString& serie, const QString& stagione, const QString& squadre);

// Whether list.dat holds no season of that series and season (exact comparisons): true means
// the creation may go ahead. A missing list file holds no season.
bool ctrl_becmp(const std::filesystem::path& list_dat, const QString& serie, const QString& stagione);

// Deletes the archive file; throws ErroreArchivio when the name is not an archive's or the
// file cannot be removed (the file then stays).
void elimina_archivio(const std::filesystem::path& cartella, const QString& nome);

// Number in the name of calendario's last "c" column and the number of date columns present.
struct FormaCalendario {
    QStringList campi;      // in creation order
    int ultima_c = 0;       // 61 for c1..c61
    int colonne_data = 0;   // d1..dK present
};
FormaCalendario forma_calendario(db::Database& db);
// The number of date columns a calendario ending with c<ultima_c> gets: ultima_c / 6, a half
// to the even neighbour (c61 and c58 give 10, c19 gives 3).
int colonne_data_per(int ultima_c);
// Appends d1..dK after the last column when the table has none yet; true when it added them.
bool aggiungi_colonne_date(db::Database& db);

} // namespace vm::campionato
