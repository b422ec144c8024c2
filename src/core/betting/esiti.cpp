/*
 * Judges football events against the goals of one match, and reads and writes the handicap setting
 * that codes 9 to 11 depend on. The rules sit in esito_evento, which rejects a code out of range,
 * checks that the goals its rule needs are present, and only then compares them. The lookup by key
 * and the table for a whole match both go through it, so a rule is changed in one place. The
 * handicap is read from the file as two texts, turned into a Handicap and handed in by the caller;
 * the rules do not read the file themselves.
 */
#include "core/betting/esiti.h"

#include <QFile>

#include "core/archives/championship/classifica.h"

#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"

#include <cmath>
#include <limits>

namespace vm::scommessa {
namespace {

Esito da_bool(bool b) { return b ? Esito::vero : Esito::falso; }

// The sign 1, X, 2 of a score as 0, 1, 2 (the order of the codes).
int segno(int casa, int ospite) { return casa > ospite ? 0 : (casa == ospite ? 1 : 2); }

// Codes 9, 10 and 11 are the 1, X, 2 of the adjusted score. With a 1-0 and -1 on the home team, 0
// equals 0 and code 10 is true. Halves are exact in a float, so the equality test holds for them,
// and a value such as 0.5 can never give a draw.
Esito handicap_esito(int codice, int H, int A, const Handicap& h) {
    // Goals and handicap are summed and compared in single precision.
    const float casa = h.su_casa ? float(H) + h.valore : float(H);
    const float ospite = h.su_casa ? float(A) : float(A) + h.valore;
    switch (codice) {
    case 9: return da_bool(casa > ospite);
    case 10: return da_bool(casa == ospite);
    default: return da_bool(casa < ospite);
    }
}

// The 25 exact scores of codes 40 to 64, home goals first.
constexpr int esatti[25][2] = {{1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 2}, {4, 0},
                               {4, 1}, {4, 2}, {4, 3}, {0, 1}, {0, 2}, {1, 2}, {0, 3},
                               {1, 3}, {2, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {0, 0},
                               {1, 1}, {2, 2}, {3, 3}, {4, 4}};

} // namespace

Handicap Handicap::da_testi(const QString& lato, const QString& valore) {
    return Handicap{lato == QLatin1String("1"), float(fmt::val(valore))};
}

std::optional<TestiHandicap> leggi_testi_handicap(const std::filesystem::path& file) {
    try {
        // Two values: a file past this bound is a damaged one.
        constexpr qint64 limite = 4096;
        seq::Reader r = seq::Reader::fromFile(file, limite);
        TestiHandicap t;
        // The side must be read before the value, the order in which scrivi_handicap writes them.
        t.lato = r.value().toString();
        t.valore = r.value().toString();
        return t;
    } catch (const seq::DamagedFile&) {
        return std::nullopt;
    }
}

std::optional<Handicap> leggi_handicap(const std::filesystem::path& file) {
    const auto t = leggi_testi_handicap(file);
    if (!t) return std::nullopt;
    return Handicap::da_testi(t->lato, t->valore);
}

bool scrivi_handicap(const std::filesystem::path& file, int lato, const QString& valore) {
    seq::Writer w;
    w.integer(lato).endLine().text(valore).endLine();
    return w.save(file);
}

std::optional<int> gol_da_testo(const QString& testo) {
    // Only a whole number is a result: a blank, a letter or a fraction is none, never 0 goals.
    return campionato::gol(testo);
}

Esito esito_evento(int codice, const Risultato& r, const std::optional<Handicap>& handicap) {
    if (!evento_valido(codice)) return Esito::non_valutato;

    // Decided before the full-time check below, so a match with only its half-time goals still
    // gets an outcome for these codes.
    if (codice >= 6 && codice <= 8) {  // half-time 1X2: half-time goals only
        if (!r.casa_pt || !r.ospite_pt) return Esito::non_valutato;
        return da_bool(segno(*r.casa_pt, *r.ospite_pt) == codice - 6);
    }
    if (!r.casa || !r.ospite) return Esito::non_valutato;
    const int H = *r.casa, A = *r.ospite, T = H + A;

    if (codice >= 31 && codice <= 39) {  // half time / full time
        if (!r.casa_pt || !r.ospite_pt) return Esito::non_valutato;
        const int i = codice - 31;
        // The quotient is the half-time sign and the remainder the full-time one. Code 33 gives i
        // = 2, so 0 and 2: home ahead at half time, away winning at the end.
        return da_bool(segno(*r.casa_pt, *r.ospite_pt) == i / 3 && segno(H, A) == i % 3);
    }
    // The rows of esatti must stay in the order of the catalogue in eventi.cpp, as the code is
    // their only link: code 42 reads row 2, a 2-1, and its text is "2-1".
    if (codice >= 40 && codice <= 64)
        return da_bool(H == esatti[codice - 40][0] && A == esatti[codice - 40][1]);
    if (codice >= 9 && codice <= 11) {
        if (!handicap) return Esito::non_valutato;
        return handicap_esito(codice, H, A, *handicap);
    }

    switch (codice) {
    case 3: return da_bool(H > A);
    case 4: return da_bool(H == A);
    case 5: return da_bool(H < A);
    case 12: return da_bool(H >= A);
    case 13: return da_bool(H != A);
    case 14: return da_bool(H <= A);
    case 15: return da_bool(H > 0);
    case 16: return da_bool(A > 0);
    case 17: return da_bool(H == 0);
    case 18: return da_bool(A == 0);
    case 19: return da_bool(H > 0 && A > 0);
    case 20: return da_bool(H == 0 || A == 0);
    case 21: return da_bool(T < 2);
    case 22: return da_bool(T == 2);
    case 23: return da_bool(T == 2 || T == 3);
    case 24: return da_bool(T > 2);
    case 25: return da_bool(T >= 0 && T < 4);
    case 26: return da_bool(T > 3);
    case 27: return da_bool(T % 2 == 0);
    case 28: return da_bool(T % 2 != 0);
    case 29: return da_bool(T < 3);
    case 30: return da_bool(T > 2);
    // The 25 table rows cover each pair of goals from 0 to 4, so one side above 4 is enough: 5-0
    // is true, 4-4 false.
    default: return da_bool(H > 4 || A > 4);  // 65, any other score
    }
}

// An unknown key becomes code 0, which esito_evento rejects as out of range.
Esito esito_chiave(const QString& chiave, const Risultato& r,
                   const std::optional<Handicap>& handicap) {
    return esito_evento(evento_da_chiave(chiave), r, handicap);
}

std::array<Esito, numero_eventi> esiti_partita(const Risultato& r,
                                               const std::optional<Handicap>& handicap) {
    std::array<Esito, numero_eventi> esiti{};
    for (int c = primo_evento; c <= ultimo_evento; ++c) esiti[c - primo_evento] = esito_evento(c, r, handicap);
    return esiti;
}

std::filesystem::path file_handicap() {
    // No separator is added, so percorso_archivi has to end with one.
    return QFile::encodeName(programma::stato().percorso_archivi + QStringLiteral("hnd.dat")).toStdString();
}

std::optional<Handicap> handicap_programma() { return leggi_handicap(file_handicap()); }

} // namespace vm::scommessa
