#pragma once
// The rows of the home and away results lists: one past match of a team, its cells and the
// colours that tell at a glance whether the team lost the first half or the match.
#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace vm::shell {

struct Partita {
    QDate data;  // the match day's date; invalid when the archive holds none
    QString casa;
    QString fuori;
    std::optional<int> golCasa1T;  // half-time score, when the archive holds it
    std::optional<int> golFuori1T;
    int golCasa = 0;  // final score
    int golFuori = 0;
};

// Whose results a list shows: the first team at home or the second team away.
enum class Lato { Casa, Fuori };

// Cell backgrounds as the program's BGR colour constants.
inline constexpr unsigned coloreData = 0x00ECFFFE;
inline constexpr unsigned coloreSquadre = 0x00ECFFE8;
inline constexpr unsigned coloreNonPersa = 0x0000FF00;
inline constexpr unsigned colorePersa = 0x007983FF;

struct Cella {
    QString testo;
    std::optional<unsigned> sfondo;  // BGR; none leaves the grid's own background
};
using Riga = std::array<Cella, 4>;

// Columns: date "dd/mm/yy" (empty without a date), "home-away", half-time score, final score.
// The two score cells are green when the list's team did not lose that half or the match
// (comparing goals as numbers), else red; a half-time score the archive lacks shows "-" with no
// colour, since nothing is known of it.
Riga riga(const Partita& p, Lato lato);

} // namespace vm::shell
