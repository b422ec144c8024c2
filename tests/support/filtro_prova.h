#pragma once
// The frame of a test filter: the tables reset, one Link of `pannelli` AND panels that holds
// when every panel holds, the T-Link admitting that one Link. The panels' rows and Ammessi codes
// are the caller's to write.
#include "core/filters/tabelle_and_link.h"

inline void un_link(vm::filtri::TabelleAndLink& t, int pannelli = 1) {
    vm::filtri::azzera_filtri(t);
    t.num_and_link[0] = 1;
    t.num_and_link[1] = std::int16_t(pannelli);
    t.link_da_a[1] = {std::int16_t(pannelli), std::int16_t(pannelli)};
    t.and_partite[0][1] = 1;
}
