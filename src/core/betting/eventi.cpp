/*
 * Holds the texts of the football events in one constant table and answers lookups by code or by
 * key. The position in the table is the code, so the public functions reach a row through trova,
 * which turns a code out of range into a null pointer and so into an empty text. A row stores only
 * what differs: the key falls back to the caption and the caption to the value. The reverse lookup
 * compares against the same computed keys, so the two directions cannot drift apart.
 */
#include "core/betting/eventi.h"

#include <array>

namespace vm::scommessa {
namespace {

// The null fields form a chain. Code 29 has no key of its own, so its key is the caption "Under";
// code 19 has neither, so both are its value "GG".
struct Evento {
    const char* tipologia;
    const char* valore;
    const char* pulsante;  // nullptr: same as the value
    const char* chiave;    // nullptr: same as the button caption
};

// The degree sign is not ASCII, which is why the lookups decode these texts as UTF-8.
constexpr const char* rf = "R.F.(90°)";
constexpr const char* rp = "R.P.(45°)";
constexpr const char* rh = "R.H.(90°)";
constexpr const char* dc = "D.Chance";
constexpr const char* sg = "Segna";
constexpr const char* ns = "Non Segna";
constexpr const char* gg = "GG/NG";
constexpr const char* sm = "Somma Gol";
constexpr const char* uo = "Und./Over";
constexpr const char* pf = "Par/Fin";
constexpr const char* re = "R.Es. 90°";

// Element 0 is code 3, and the rules in esiti.cpp rely on this order: moving a row gives its texts
// to another rule. A missing row would still compile, leaving an empty element at the end and
// shifting the codes after the gap.
constexpr std::array<Evento, numero_eventi> catalogo{{
    {rf, "1", nullptr, nullptr},   {rf, "X", nullptr, nullptr},   {rf, "2", nullptr, nullptr},
    {rp, "1", "P1", nullptr},      {rp, "X", "PX", nullptr},      {rp, "2", "P2", nullptr},
    {rh, "1", "H1", nullptr},      {rh, "X", "HX", nullptr},      {rh, "2", "H2", nullptr},
    {dc, "1X", nullptr, nullptr},  {dc, "12", nullptr, nullptr},  {dc, "X2", nullptr, nullptr},
    {sg, "A", nullptr, "segnaA"},  {sg, "B", nullptr, "segnaB"},
    {ns, "A", nullptr, "nonsegnaA"}, {ns, "B", nullptr, "nonsegnaB"},
    {gg, "GG", nullptr, nullptr},  {gg, "NG", nullptr, nullptr},
    {sm, "0/1G", nullptr, nullptr}, {sm, "2G", nullptr, nullptr}, {sm, "2/3G", nullptr, nullptr},
    {sm, "3G+", nullptr, nullptr}, {sm, "0/3G", nullptr, nullptr}, {sm, "4G+", nullptr, nullptr},
    {sm, "Pari", nullptr, nullptr}, {sm, "Disp", "Disp.", nullptr},
    {uo, "Und.", "Under", nullptr}, {uo, "Over", nullptr, nullptr},
    {pf, "1/1", nullptr, nullptr}, {pf, "1/X", nullptr, nullptr}, {pf, "1/2", nullptr, nullptr},
    {pf, "X/1", nullptr, nullptr}, {pf, "X/X", nullptr, nullptr}, {pf, "X/2", nullptr, nullptr},
    {pf, "2/1", nullptr, nullptr}, {pf, "2/X", nullptr, nullptr}, {pf, "2/2", nullptr, nullptr},
    {re, "1-0", nullptr, nullptr}, {re, "2-0", nullptr, nullptr}, {re, "2-1", nullptr, nullptr},
    {re, "3-0", nullptr, nullptr}, {re, "3-1", nullptr, nullptr}, {re, "3-2", nullptr, nullptr},
    {re, "4-0", nullptr, nullptr}, {re, "4-1", nullptr, nullptr}, {re, "4-2", nullptr, nullptr},
    {re, "4-3", nullptr, nullptr}, {re, "0-1", nullptr, nullptr}, {re, "0-2", nullptr, nullptr},
    {re, "1-2", nullptr, nullptr}, {re, "0-3", nullptr, nullptr}, {re, "1-3", nullptr, nullptr},
    {re, "2-3", nullptr, nullptr}, {re, "0-4", nullptr, nullptr}, {re, "1-4", nullptr, nullptr},
    {re, "2-4", nullptr, nullptr}, {re, "3-4", nullptr, nullptr}, {re, "0-0", nullptr, nullptr},
    {re, "1-1", nullptr, nullptr}, {re, "2-2", nullptr, nullptr}, {re, "3-3", nullptr, nullptr},
    {re, "4-4", nullptr, nullptr}, {re, "Altri", "A", nullptr},
}};

const Evento* trova(int codice) {
    return evento_valido(codice) ? &catalogo[codice - primo_evento] : nullptr;
}

} // namespace

QString evento_tipologia(int codice) {
    const Evento* e = trova(codice);
    return e ? QString::fromUtf8(e->tipologia) : QString();
}

QString evento_valore(int codice) {
    const Evento* e = trova(codice);
    return e ? QString::fromUtf8(e->valore) : QString();
}

QString evento_pulsante(int codice) {
    const Evento* e = trova(codice);
    if (!e) return {};
    return QString::fromUtf8(e->pulsante ? e->pulsante : e->valore);
}

// Codes 15, 17 and 65 share the caption "A". The first two carry their own keys, so "A" as a key
// means code 65 alone.
QString evento_chiave(int codice) {
    const Evento* e = trova(codice);
    if (!e) return {};
    return e->chiave ? QString::fromUtf8(e->chiave) : evento_pulsante(codice);
}

// Keys are unique in the table, so the first match is the only one. No row has an empty key, so an
// empty text gives 0 too, a value evento_valido refuses.
int evento_da_chiave(const QString& chiave) {
    for (int c = primo_evento; c <= ultimo_evento; ++c)
        if (evento_chiave(c) == chiave) return c;
    return 0;
}

} // namespace vm::scommessa
