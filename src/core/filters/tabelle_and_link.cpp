#include "core/filters/tabelle_and_link.h"

namespace vm::filtri {

TabelleAndLink& tabelle_and_link() {
    static TabelleAndLink tabelle;
    return tabelle;
}

void azzera_filtri(TabelleAndLink& t) {
    for (auto& link : t.and_eventi)
        for (auto& pannello : link) pannello.fill(0);
    for (auto& riga : t.and_usa_consecutivi) riga.fill(0);
    for (auto& riga : t.and_usa_ammessi) riga.fill(0);
    t.num_and_link.fill(0);

    // Counts and runs 14..20 are freed too (the editors store all 21 cells of a panel, the
    // saved systems only 0..13): a reset leaves no mark of an earlier filter behind.
    for (int L = 0; L <= max_link; ++L)
        for (int A = 0; A <= max_pannelli; ++A) {
            t.and_valori[L][A].fill(codice_libero);
            t.and_ammessi[L][A].fill(codice_libero);
            t.and_consecutivi[L][A].fill(codice_libero);
            for (int m = 0; m <= 13; ++m) t.and_eventi[L][A][m] = riga_fuori;
        }

    for (int L = 1; L <= max_link; ++L) t.and_aperti[L] = t.and_corrente[L] = 1;

    for (auto& riga : t.and_partite) riga.fill(0);
    t.and_partite[0].fill(tlink_non_ammesso);

    for (auto& riga : t.link_da_a) riga.fill(0);
}

void completa_tlink(TabelleAndLink& t) {
    const int n = t.num_and_link[0];
    if (n < 0 || n > max_link) return;
    for (int s = 0; s <= n; ++s)
        if (t.and_partite[0][s] != tlink_non_ammesso) return;
    t.and_partite[0][n] = std::int16_t(n);
}

} // namespace vm::filtri
