/*
 * Turns edits of one AND panel into filter-table entries and keeps those tables packed.
 * bozza_memorizzata loads a stored panel into a draft, premi_cella and adegua_celle change it, and
 * conferma writes it back. conferma leaves the panel and Link counts alone, so ricalcola_link and
 * then conta_link have to follow it. The deletions shift later slots down, because both counts
 * stop at the first empty slot. The rest sets T-Link codes and ranges, permutes match rows and
 * converts event codes to texts and back.
 */
#include "core/filters/editore.h"

#include "core/betting/eventi.h"

#include <algorithm>

namespace vm::filtri {

namespace {

int limita(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
bool link_valido(int L) { return L >= 1 && L <= max_link; }
bool pannello_valido(int A) { return A >= 1 && A <= max_pannelli; }
bool in_pannello(std::int16_t codice) { return codice != 0 && codice != riga_fuori; }
bool segnata(StatoCella s) { return s == StatoCella::gialla || s == StatoCella::ciano; }

// A code has meaning only together with its cell: 10 is yellow in cell 10 but cyan in cell 0. The
// largest cyan code, 210 in cell 20, stays clear of codice_libero.
std::int16_t codice_cella(StatoCella s, int c) {
    switch (s) {
    case StatoCella::gialla: return std::int16_t(c);
    case StatoCella::ciano: return std::int16_t((c + 1) * 10);
    default: return codice_libero;
    }
}

// Panel `da` of Link `ld` over panel `a` of Link `la`, counts and rows 0..C (row 0 carries nothing).
void copia_pannello(TabelleAndLink& t, int la, int a, int ld, int da, int C) {
    t.and_partite[la][a] = t.and_partite[ld][da];
    t.and_usa_ammessi[la][a] = t.and_usa_ammessi[ld][da];
    t.and_usa_consecutivi[la][a] = t.and_usa_consecutivi[ld][da];
    // Cells past C belong to the slot, not to the panel, and stay behind when the panel moves.
    for (int c = 0; c <= C; ++c) {
        t.and_ammessi[la][a][c] = t.and_ammessi[ld][da][c];
        t.and_consecutivi[la][a][c] = t.and_consecutivi[ld][da][c];
        t.and_eventi[la][a][c] = t.and_eventi[ld][da][c];
    }
}

// `riga` is the code put in the match rows: elimina_link passes 0 and cancella_quadro riga_fuori,
// and in_pannello rejects both.
void svuota_conteggi(TabelleAndLink& t, int L, int A, int C, std::int16_t riga) {
    for (int c = 0; c <= C; ++c) {
        t.and_ammessi[L][A][c] = codice_libero;
        t.and_consecutivi[L][A][c] = codice_libero;
        t.and_eventi[L][A][c] = riga;
    }
}

} // namespace

int partite_scelte(const BozzaPannello& b, int N) {
    int k = 0;
    for (int m = 1; m <= limita(N, 0, max_righe); ++m) k += b.codici[m] != 0;
    return k;
}

void adegua_celle(BozzaPannello& b, int k, int C) {
    C = limita(C, 0, max_righe);
    for (auto* riga : {&b.ammessi, &b.consecutivi})
        for (int c = 0; c <= C; ++c) {
            StatoCella& s = (*riga)[c];
            // With k = 3 and C = 13, cells 0..3 stay usable, since a bet can hit 0 to 3 of the
            // rows, and cells 4..13 turn grey.
            if (k <= 0 || c > k) s = StatoCella::grigia;
            else if (s == StatoCella::grigia) s = StatoCella::bianca;
        }
}

bool bozza_segnata(const BozzaPannello& b, int C) {
    for (int c = 0; c <= limita(C, 0, max_righe); ++c)
        if (segnata(b.ammessi[c]) || segnata(b.consecutivi[c])) return true;
    return false;
}

EsitoPressione premi_cella(BozzaPannello& b, RigaConteggi r, int i, int C) {
    C = limita(C, 0, max_righe);
    if (i < 0 || i > C) return EsitoPressione::nulla;
    auto& riga = b.riga(r);
    StatoCella& s = riga[i];
    if (s == StatoCella::grigia) return EsitoPressione::nulla;
    if (s != StatoCella::gialla) {
        s = StatoCella::gialla;
        return EsitoPressione::segnata;
    }
    s = StatoCella::bianca;
    // Clearing one mark needs a scan of the row, as another yellow or cyan cell keeps the result
    // at segnata. The other row is not consulted, unlike in bozza_segnata.
    for (int c = 0; c <= C; ++c)
        if (segnata(riga[c])) return EsitoPressione::segnata;
    return EsitoPressione::senza_segni;
}

void conferma(TabelleAndLink& t, int L, int A, const BozzaPannello& b, int C, int N) {
    if (!link_valido(L) || !pannello_valido(A)) return;
    C = limita(C, 0, max_righe);
    // Starting from 0 drops the flags of a panel stored here earlier. Cyan cells do not raise them
    // again, because their code admits no count.
    t.and_usa_ammessi[L][A] = 0;
    t.and_usa_consecutivi[L][A] = 0;
    for (int c = 0; c <= C; ++c) {
        t.and_ammessi[L][A][c] = codice_cella(b.ammessi[c], c);
        if (b.ammessi[c] == StatoCella::gialla) t.and_usa_ammessi[L][A] = -1;
        t.and_consecutivi[L][A][c] = codice_cella(b.consecutivi[c], c);
        if (b.consecutivi[c] == StatoCella::gialla) t.and_usa_consecutivi[L][A] = -1;
    }
    // A result of 0 makes the panel count as absent: ricalcola_link then ends the Link just before
    // it.
    t.and_partite[L][A] = std::int16_t(partite_scelte(b, std::min(N, C)));
    // An unchosen row goes in as 0, not riga_fuori. The judge lets a run pass over a 0 row, so
    // chosen rows 2 and 4 are adjacent when row 3 holds 0.
    for (int m = 1; m <= C; ++m) t.and_eventi[L][A][m] = b.codici[m];
}

BozzaPannello bozza_memorizzata(const TabelleAndLink& t, int L, int P, int N, int C) {
    BozzaPannello b;
    C = limita(C, 0, max_righe);
    if (!link_valido(L) || !pannello_valido(P)) return b;
    N = limita(N, 0, C);
    for (int m = 1; m <= N; ++m)
        if (in_pannello(t.and_eventi[L][P][m])) b.codici[m] = t.and_eventi[L][P][m];
    // Cells are freed before the marks are read: in the opposite order, a stored mark above the
    // number of rows would be greyed out and lost.
    adegua_celle(b, partite_scelte(b, N), C);
    for (int c = 0; c <= C; ++c) {
        const auto segna = [c](std::int16_t codice, StatoCella& s) {
            if (codice == c) s = StatoCella::gialla;
            else if (codice == (c + 1) * 10) s = StatoCella::ciano;
        };
        segna(t.and_ammessi[L][P][c], b.ammessi[c]);
        segna(t.and_consecutivi[L][P][c], b.consecutivi[c]);
    }
    return b;
}

// Counts up to the first gap: with matches in panels 1, 2 and 4 the result is 2. Setting both ends
// of the range to it means that all counted panels must hold, and overwrites a range chosen
// through imposta_intervallo.
int ricalcola_link(TabelleAndLink& t, int L) {
    if (!link_valido(L)) return 0;
    int n = 0;
    while (n < max_pannelli && t.and_partite[L][n + 1] != 0) ++n;
    t.num_and_link[L] = std::int16_t(n);
    t.link_da_a[L][0] = t.link_da_a[L][1] = std::int16_t(n);
    return n;
}

int conta_link(TabelleAndLink& t) {
    int n = 0;
    while (n < max_link && t.num_and_link[n + 1] != 0) ++n;
    t.num_and_link[0] = std::int16_t(n);
    return n;
}

void elimina_link(TabelleAndLink& t, int L, int C) {
    if (!link_valido(L)) return;
    C = limita(C, 0, max_righe);
    // Ascending order matters: each slot is read as i + 1 before it is overwritten as i. Since L
    // is at least 1, the T-Link codes in row 0 of and_partite are not moved.
    for (int i = L; i < max_link; ++i) {
        t.num_and_link[i] = t.num_and_link[i + 1];
        t.link_da_a[i] = t.link_da_a[i + 1];
        for (int A = 0; A <= max_pannelli; ++A) copia_pannello(t, i, A, i + 1, A, C);
    }
    t.num_and_link[max_link] = 0;
    for (int A = 0; A <= max_pannelli; ++A) {
        svuota_conteggi(t, max_link, A, C, 0);
        if (A >= 1) {
            t.and_partite[max_link][A] = 0;
            // A freed Link keeps no use flag of the Link that moved down.
            t.and_usa_ammessi[max_link][A] = t.and_usa_consecutivi[max_link][A] = 0;
        }
    }
    conta_link(t);
}

void cancella_tutto(TabelleAndLink& t, int L, int C) {
    if (!link_valido(L)) return;
    // elimina_link does not touch these two numbers, so they are reset here; the Link that moves
    // into place L then opens on panel 1.
    t.and_corrente[L] = t.and_aperti[L] = 1;
    elimina_link(t, L, C);
    // Looks at every Link rather than at num_and_link[0], which stops at the first gap: a Link
    // beyond a gap still prevents the full reset.
    const bool nessuno = std::all_of(t.num_and_link.begin() + 1, t.num_and_link.end(), [](std::int16_t n) { return n == 0; });
    if (nessuno) azzera_filtri(t);
    conta_link(t);
}

bool cancella_quadro(TabelleAndLink& t, int L, int P, int C) {
    if (!link_valido(L) || !pannello_valido(P)) return false;
    C = limita(C, 0, max_righe);
    // An empty slot is not part of the count, so only a panel with matches lowers it. The shift
    // below runs in either case.
    if (t.and_partite[L][P] != 0) {
        t.num_and_link[L] = std::int16_t(t.num_and_link[L] - 1);
        if (t.num_and_link[L] <= 0) {
            // Place L now holds the next Link, so returning here keeps the panel shift below from
            // deleting one of its panels.
            elimina_link(t, L, C);
            return true;
        }
    }
    for (int i = P + 1; i <= max_pannelli; ++i) copia_pannello(t, L, i - 1, L, i, C);
    svuota_conteggi(t, L, max_pannelli, C, riga_fuori);
    t.and_partite[L][max_pannelli] = 0;
    return false;
}

void pannello_avanti(TabelleAndLink& t, int L) {
    if (!link_valido(L)) return;
    // Each number is limited on its own, so at the edge one can stand still while the other moves:
    // 50 and 3 become 50 and 4.
    t.and_aperti[L] = std::int16_t(std::min(t.and_aperti[L] + 1, max_pannelli));
    t.and_corrente[L] = std::int16_t(std::min(t.and_corrente[L] + 1, max_pannelli));
}

void pannello_indietro(TabelleAndLink& t, int L) {
    if (!link_valido(L)) return;
    t.and_aperti[L] = std::int16_t(std::max(t.and_aperti[L] - 1, 1));
    t.and_corrente[L] = std::int16_t(std::max(t.and_corrente[L] - 1, 1));
}

void imposta_tlink(TabelleAndLink& t, const std::array<bool, max_link + 1>& ammessi) {
    // The code is the number k itself because the judge admits s holding Links only when cell s
    // equals s.
    for (int k = 0; k <= max_link; ++k) t.and_partite[0][k] = ammessi[std::size_t(k)] ? std::int16_t(k) : tlink_non_ammesso;
}

void imposta_intervallo(TabelleAndLink& t, int L, int da, int a) {
    if (!link_valido(L)) return;
    const int n = limita(t.num_and_link[L], 0, max_pannelli);
    // The upper end is limited first, since it then bounds the lower one: with 4 panels, a request
    // for 6 to 9 becomes 4 to 4.
    a = limita(a, 0, n);
    da = limita(da, 0, a);
    t.link_da_a[L][0] = std::int16_t(da);
    t.link_da_a[L][1] = std::int16_t(a);
}

bool permuta_righe(TabelleAndLink& t, const std::vector<int>& da) {
    if (da.empty()) return true;
    const int m = int(da.size()) - 1;
    if (m > max_righe) return false;
    std::array<bool, max_righe + 1> visto{};
    // The whole order is checked before anything moves, so a refusal leaves the tables intact. m
    // values within 1..m without a repeat must be a permutation.
    for (int r = 1; r <= m; ++r) {
        const int d = da[std::size_t(r)];
        if (d < 1 || d > m || visto[std::size_t(d)]) return false;
        visto[std::size_t(d)] = true;
    }
    for (auto& link : t.and_eventi)
        for (auto& pannello : link) {
            // The copy is needed because rows are overwritten in place. With da = {0, 3, 1, 2},
            // new row 1 takes old row 3, and new row 2 still needs old row 1.
            const auto prima = pannello;
            for (int r = 1; r <= m; ++r) pannello[std::size_t(r)] = prima[std::size_t(da[std::size_t(r)])];
        }
    return true;
}

QString testo_evento(int codice) {
    if (!scommessa::evento_valido(codice)) return {};
    // codice_da_testo cuts at these fixed columns, so the padding and the separator must change
    // together with it. leftJustified does not shorten, so reading back relies on types of at most
    // 9 characters.
    return QLatin1Char(' ') + scommessa::evento_tipologia(codice).leftJustified(9, QLatin1Char(' ')) +
           QStringLiteral(" - ") + scommessa::evento_valore(codice);
}

int converti_tipo(const QString& tipo, const QString& valore) {
    for (int c = scommessa::primo_evento; c <= scommessa::ultimo_evento; ++c)
        if (scommessa::evento_tipologia(c) == tipo && scommessa::evento_valore(c) == valore) return c;
    // The handicap result in its second wording.
    static const QStringList handicap{QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3")};
    // Reached only when no event has this exact wording; the list position gives the code, so "H2"
    // at index 1 becomes 10.
    if (tipo == QLatin1String("Handicap") && handicap.contains(valore)) return 9 + int(handicap.indexOf(valore));
    return 0;
}

int codice_da_testo(const QString& testo) {
    // The first 10 characters are the leading blank and the padded type. Index 12 is the last
    // blank of " - ", which the trim removes ahead of the value.
    return converti_tipo(testo.left(10).trimmed(), testo.mid(12).trimmed());
}

int converti_num(int codice, const QStringList& voci) {
    if (codice == riga_fuori) return 0;
    const QString testo = testo_evento(codice);
    if (testo.isEmpty()) return 0;
    for (qsizetype i = 1; i < voci.size(); ++i)
        if (voci[i] == testo) return int(i);
    return 0;
}

// The blank takes the place of the minus sign, so 5 and -5 have the same width.
QString numero_con_segno(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }
QString titolo_pannello(int A) { return QStringLiteral("And ") + numero_con_segno(A); }
QString titolo_link(const QString& parola, int L) { return parola + QLatin1Char(' ') + numero_con_segno(L); }

QString testo_intervallo(const QString& da, const QString& a, int minimo, int massimo) {
    return da + QLatin1Char(' ') + numero_con_segno(minimo) + QStringLiteral("  ") + a + QLatin1Char(' ') +
           numero_con_segno(massimo);
}

} // namespace vm::filtri
