#pragma once
// The standings of a season: for every team seventeen counters cl1..cl17 (points; played, won,
// drawn, lost; goals for and against; won, drawn, lost, goals for and against at home; the
// same away). A counter that nothing was counted into holds -1 and shows as 0.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace vm::db { class Database; }

namespace vm::campionato {

enum Contatore {
    Punti = 1, Giocate, Vinte, Pareggiate, Perse, Fatti, Subiti,
    VinteCasa, PareggiateCasa, PerseCasa, FattiCasa, SubitiCasa,
    VinteFuori, PareggiateFuori, PerseFuori, FattiFuori, SubitiFuori
};
inline constexpr int numero_contatori = 17;

struct RigaClassifica {
    QString squadra;
    std::array<int, numero_contatori + 1> cl;  // cl[1..17]; cl[0] unused
    RigaClassifica() { cl.fill(-1); }
    int valore(int k) const { return cl[k] < 0 ? 0 : cl[k]; }  // as shown
    void aggiungi(int k, int n) { cl[k] = cl[k] < 0 ? n : cl[k] + n; }
};

// A final score counts only when it is a whole number: digits alone, after trimming.
std::optional<int> gol(const QString& testo);

// The teams of every match day of calendario, each once (names compared without regard to
// case, as the team index compares them), in the order first met.
QStringList squadre_del_calendario(db::Database& db, int squadre);

// Counts every match of every match day whose two final scores are whole numbers, for the
// n÷2 matches a match day of a season of n teams; one row per team of squadre_del_calendario.
QList<RigaClassifica> calcola_classifica(db::Database& db, int squadre);

// Most points first; ties by goal difference, then goals scored, then name.
void ordina_classifica(QList<RigaClassifica>& righe);

// Replaces the rows of the table squadre with these (name and cl1..cl17), in this order.
void scrivi_squadre(db::Database& db, const QList<RigaClassifica>& righe);

// Rebuilds squadre from the teams of every match day, every counter at -1 (the opening of a
// season does this).
void ricostruisci_squadre(db::Database& db, int squadre);

// Computes and orders the standings (a read: nothing is written).
QList<RigaClassifica> classifica_ordinata(db::Database& db, int squadre);

// Whether the table squadre holds exactly these rows (name as written and cl1..cl17), in this order.
bool classifica_scritta(db::Database& db, const QList<RigaClassifica>& righe);

// Computes and orders the standings and stores them when squadre holds otherwise (standings as
// stored are not written again); returns them in order.
QList<RigaClassifica> aggiorna_classifica(db::Database& db, int squadre);

} // namespace vm::campionato
