#pragma once
// The ten picks of the statistical pyramid, as the betting window hands them to the pyramid window:
// pick p (0-based here) is shown at position p of every pyramid row from row p+1 on.
#include <QString>

#include <array>

namespace vm::analisi {

struct SceltaPiramide {
    QString casa;   // home team, whole name
    QString fuori;  // away team, whole name
    QString serie;  // short series label (at most 13 characters)
};

struct SceltePiramide {
    std::array<SceltaPiramide, 10> scelte;
};

} // namespace vm::analisi
