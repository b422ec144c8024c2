/*
 * Writes and reads the AND/LINK tables as sequential text, the two directions mirroring each other
 * call for call: each endListLine of the writer is met by one r.empty() of the reader, so a change
 * to one side needs the same change on the other. The layout is not marked in the text, so the
 * reader must be given the FormaAndLink and the row count the writer used. The use flags are a
 * block of their own, which the caller writes and reads separately.
 */
#include "core/filters/blocco_and_link.h"

#include "core/text/seqtext.h"

namespace vm::filtri {

namespace {

constexpr int ultimo_conteggio = 13;  // the files hold the counts the editors write, up to 13
constexpr int pannelli_bandiere = 50;  // the flags of every panel 1..50 of every Link 1..20

// The narrowing to 16 bits loses nothing only while `lo` and `hi` themselves fit in them.
std::int16_t intero(seq::Reader& r, long long lo, long long hi) { return std::int16_t(r.boundedCount(lo, hi)); }

void richiedi(bool condizione, const char* perche) {
    if (!condizione) throw seq::DamagedFile(perche);
}

// Reads one row of codes, from count `primo` to 13. When `primo` is 1 the cell of count 0 is not
// touched. The range check alone would let through a code that belongs to another count, hence the
// second check against the place.
void leggi_conteggi(seq::Reader& r, TabelleAndLink::Vettore<max_righe + 1>& codici, int primo) {
    for (int c = primo; c <= ultimo_conteggio; ++c) {
        codici[std::size_t(c)] = intero(r, 0, codice_libero);
        richiedi(codice_conteggio_valido(c, codici[std::size_t(c)]), "AND/LINK: a count code out of place");
    }
    r.empty();
}

} // namespace

// A code means something only together with its place: 10 is "excluded" at count 0, (0 + 1) x 10,
// but "admitted" at count 10. At count 3 the valid codes are 3, 40 and 500.
bool codice_conteggio_valido(int c, int codice) {
    return codice == c || codice == (c + 1) * 10 || codice == codice_libero;
}

// The counts in `t` are used as loop bounds and written unchecked: they must already be within the
// ranges leggi_and_link accepts, or the file cannot be read back.
void scrivi_and_link(seq::Writer& w, const TabelleAndLink& t, int righe, FormaAndLink forma) {
    const int link = t.num_and_link[0];
    w.integer(link);
    // The whole row goes out, whatever the number of Links in use, as the reader expects a fixed
    // length.
    for (int s = 0; s <= max_link; ++s) w.integer(t.and_partite[0][std::size_t(s)]);
    w.endListLine();
    for (int l = 1; l <= link; ++l) {
        const auto L = std::size_t(l);
        w.integer(l).integer(t.num_and_link[L]).integer(t.link_da_a[L][0]).integer(t.link_da_a[L][1]).endLine();
        w.endListLine();
        for (int a = 1; a <= t.num_and_link[L]; ++a) {
            const auto A = std::size_t(a);
            if (forma.righe_pannello) w.integer(t.and_partite[L][A]).endLine();
            w.integer(righe).endLine();
            for (int m = 1; m <= righe; ++m) w.integer(t.and_eventi[L][A][std::size_t(m)]);
            w.endListLine();
            for (int c = forma.primo_conteggio; c <= ultimo_conteggio; ++c) w.integer(t.and_ammessi[L][A][std::size_t(c)]);
            w.endListLine();
            for (int c = forma.primo_conteggio; c <= ultimo_conteggio; ++c) w.integer(t.and_consecutivi[L][A][std::size_t(c)]);
            w.endListLine();
            w.endListLine();
        }
    }
}

void leggi_and_link(seq::Reader& r, TabelleAndLink& t, int righe, FormaAndLink forma) {
    // Checked before anything is read, since `righe` bounds the index into and_eventi below.
    richiedi(righe >= 0 && righe <= max_righe, "AND/LINK: rows out of range");
    const int link = intero(r, 0, max_link);
    t.num_and_link[0] = std::int16_t(link);
    for (int s = 0; s <= max_link; ++s) {
        const auto codice = intero(r, 0, tlink_non_ammesso);
        // The range alone is not enough: at place 3 only 3 or 100 will do, though 7 is within
        // 0..100.
        richiedi(codice == s || codice == tlink_non_ammesso, "AND/LINK: a T-Link code out of place");
        t.and_partite[0][std::size_t(s)] = codice;
    }
    r.empty();
    for (int l = 1; l <= link; ++l) {
        const auto L = std::size_t(l);
        // The Link number is redundant, and so serves to catch a text that has slipped out of
        // step.
        richiedi(r.boundedCount(1, max_link) == l, "AND/LINK: a Link out of place");
        const int pannelli = intero(r, 0, max_pannelli);
        t.num_and_link[L] = std::int16_t(pannelli);
        t.link_da_a[L][0] = intero(r, 0, max_pannelli);
        t.link_da_a[L][1] = intero(r, 0, max_pannelli);
        r.empty();
        for (int a = 1; a <= pannelli; ++a) {
            const auto A = std::size_t(a);
            // Without this line in the layout, and_partite(L, A) keeps what the caller had put
            // there.
            if (forma.righe_pannello) t.and_partite[L][A] = intero(r, 0, righe);
            richiedi(r.boundedCount(0, max_righe) == righe, "AND/LINK: a panel over other rows");
            for (int m = 1; m <= righe; ++m) t.and_eventi[L][A][std::size_t(m)] = intero(r, 0, riga_fuori);
            r.empty();
            leggi_conteggi(r, t.and_ammessi[L][A], forma.primo_conteggio);
            leggi_conteggi(r, t.and_consecutivi[L][A], forma.primo_conteggio);
            r.empty();
        }
    }
}

// Walks the whole grid, not just the Links and panels in use, so its length never depends on
// num_and_link.
void scrivi_bandiere_and_link(seq::Writer& w, const TabelleAndLink& t) {
    for (std::size_t L = 1; L <= max_link; ++L)
        for (std::size_t a = 1; a <= pannelli_bandiere; ++a)
            w.boolean(t.and_usa_consecutivi[L][a] != 0).boolean(t.and_usa_ammessi[L][a] != 0).endLine();
}

void leggi_bandiere_and_link(seq::Reader& r, TabelleAndLink& t) {
    for (std::size_t L = 1; L <= max_link; ++L)
        for (std::size_t a = 1; a <= pannelli_bandiere; ++a) {
            // Any nonzero flag is written as true and comes back as -1, so a cell holding 1 does
            // not return as 1.
            t.and_usa_consecutivi[L][a] = r.boolean() ? -1 : 0;
            t.and_usa_ammessi[L][a] = r.boolean() ? -1 : 0;
        }
}

} // namespace vm::filtri
