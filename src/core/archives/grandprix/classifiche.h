#pragma once
// The standings of one grand-prix season, computed in memory from the archive's rows (the
// session's righe()); nothing is written anywhere.
//
// Points go by the arrival text compared exactly with the places' texts ("1".."10" in Formula 1,
// "1".."15" in motorcycle classes); any other text ("11", "75", "100", "200", "01", " 1") earns
// nothing. Each table is the archive's own: desc.squadre "moto" (exactly) takes the motorcycle
// table, anything else the Formula 1 one, for drivers, teams and the season summary alike.
// Equal points are ordered by name (without case, then exactly); ranks are 1..n, consecutive.
#include "core/archives/grandprix/sessione.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::gp {

enum class Tipo { formula1, moto };
// "moto" exactly is a motorcycle archive; "Moto", "MOTO", "" and the rest are Formula 1.
Tipo tipo_archivio(const QString& squadre);

// Points of an arrival text: F1 25 18 15 12 10 8 6 4 2 1; motorcycle 25 20 16 13 11 10 9 8 7 6 5 4 3 2 1.
int punti(Tipo tipo, const QString& pos_a);
// The places the table scores (10 or 15).
int posti_a_punti(Tipo tipo);

struct VoceClassifica {
    int posizione = 0;  // 1..n
    QString nome;       // driver (teams: the team)
    QString squadra;    // drivers: the team of the driver's earliest row; teams: empty
    int punti = 0;
};

// Every driver with a row, with the points of his rows; his team is that of his earliest row.
QList<VoceClassifica> classifica_piloti(const QList<RigaGp>& righe, Tipo tipo);
// Every team: in Formula 1 each row scores for its team what it scores for its driver; in
// motorcycle classes only the best-placed rider of a team in each grand prix (a grand prix is
// its date) scores, rows with an arrival of 100 or more are passed over (a team none of whose
// riders is ever below 100 is not listed) and a rider with "75" or a place beyond 15 still takes
// the team's single credit of that grand prix.
QList<VoceClassifica> classifica_squadre(const QList<RigaGp>& righe, Tipo tipo);

// The season summary: one row per driver in the drivers' standings' order, one column per grand
// prix in date order (headed by the first three characters of its circuit).
enum class Vista { arrivo, partenza, punti };
struct Riepilogo {
    QStringList intestazioni;        // one per grand prix
    QStringList piloti;              // in standings order
    QList<QStringList> celle;        // [pilota][gran premio]; empty when he has no row there
};
// Cells: arrival "1".."n" as stored, empty for "75", "100", "200"; starting grid: empty when
// pos_a is "200", pos_p as stored otherwise; points: the place's points, empty for none.
Riepilogo riepilogo(const QList<RigaGp>& righe, Tipo tipo, Vista vista);

// Grid sizes of the standings windows, in twips; h is the height of a row.
struct Misura {
    int larghezza = 0;
    int altezza = 0;
};
// Drivers' grid, r rows with the header: 22 or more 6275 x (21h+50); 10..21 6025 x (r h+50);
// fewer 6025 x (15h+50).
Misura misura_griglia_piloti(int righe, int h);
// Teams' grid: more than 11 rows 4275 x (11h+50); otherwise 4025 x (r h+50).
Misura misura_griglia_squadre(int righe, int h);
// Summary grid of `colonne` columns (the first 2000 wide, the others 450), r rows: width 50 + the
// columns, at least 9 of them; height r h+50 below 22 rows, else 21h+50 and 250 wider.
Misura misura_griglia_riepilogo(int colonne, int righe, int h);

} // namespace vm::gp
