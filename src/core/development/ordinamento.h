#pragma once
// Reordering the match rows of a development by one of the four heading buttons: code and series
// as texts, odds as numbers, "Partite" the first order. The sort moves whole rows and is stable
// (rows with equal keys keep their present order); the direction is the caller's.
#include <QString>

#include <vector>

namespace vm::sviluppo {

// The button's index is the column it sorts by.
enum class ColonnaOrdine {
    codice = 0, serie = 1, quota = 5, partite = 7,
    codice_numero = 100 // the code as a number (the grand-prix code "0012")
};

struct ChiaveRiga {
    QString codice, serie;
    double quota = 0;
    int origine = 0;  // the row's place in the first order, 1..N
};

// For each new row r (0-based), the present row (0-based) that goes there.
std::vector<int> ordina_righe(const std::vector<ChiaveRiga>& righe, ColonnaOrdine colonna, bool crescente);

} // namespace vm::sviluppo
