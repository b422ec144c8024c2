/*
 * Pins the event catalogue to a hand-written table of codes 3 to 65, each with its type, value and
 * caption. One test walks the table and compares the three text lookups row by row, and another
 * asks for codes on both sides of the range and expects empty texts. The last goes through the
 * rule keys, from code to key and back, which works only while no two codes share a key.
 */
#include "core/betting/eventi.h"

#include <gtest/gtest.h>

namespace {

// One expected row. The texts are UTF-8 literals, so the test converts them with fromUtf8 to keep
// the degree sign of "R.F.(90°)" intact.
struct Riga {
    int codice;
    const char* tipologia;
    const char* valore;
    const char* pulsante;
};

// The catalogue as users see it: type, value and the caption over the column.
const Riga catalogo[] = {
    {3, "R.F.(90°)", "1", "1"},       {4, "R.F.(90°)", "X", "X"},       {5, "R.F.(90°)", "2", "2"},
    {6, "R.P.(45°)", "1", "P1"},      {7, "R.P.(45°)", "X", "PX"},      {8, "R.P.(45°)", "2", "P2"},
    {9, "R.H.(90°)", "1", "H1"},      {10, "R.H.(90°)", "X", "HX"},     {11, "R.H.(90°)", "2", "H2"},
    {12, "D.Chance", "1X", "1X"},     {13, "D.Chance", "12", "12"},     {14, "D.Chance", "X2", "X2"},
    {15, "Segna", "A", "A"},          {16, "Segna", "B", "B"},
    {17, "Non Segna", "A", "A"},      {18, "Non Segna", "B", "B"},
    {19, "GG/NG", "GG", "GG"},        {20, "GG/NG", "NG", "NG"},
    {21, "Somma Gol", "0/1G", "0/1G"}, {22, "Somma Gol", "2G", "2G"},   {23, "Somma Gol", "2/3G", "2/3G"},
    {24, "Somma Gol", "3G+", "3G+"},  {25, "Somma Gol", "0/3G", "0/3G"}, {26, "Somma Gol", "4G+", "4G+"},
    {27, "Somma Gol", "Pari", "Pari"}, {28, "Somma Gol", "Disp", "Disp."},
    {29, "Und./Over", "Und.", "Under"}, {30, "Und./Over", "Over", "Over"},
    {31, "Par/Fin", "1/1", "1/1"},    {32, "Par/Fin", "1/X", "1/X"},    {33, "Par/Fin", "1/2", "1/2"},
    {34, "Par/Fin", "X/1", "X/1"},    {35, "Par/Fin", "X/X", "X/X"},    {36, "Par/Fin", "X/2", "X/2"},
    {37, "Par/Fin", "2/1", "2/1"},    {38, "Par/Fin", "2/X", "2/X"},    {39, "Par/Fin", "2/2", "2/2"},
    {40, "R.Es. 90°", "1-0", "1-0"},  {41, "R.Es. 90°", "2-0", "2-0"},  {42, "R.Es. 90°", "2-1", "2-1"},
    {43, "R.Es. 90°", "3-0", "3-0"},  {44, "R.Es. 90°", "3-1", "3-1"},  {45, "R.Es. 90°", "3-2", "3-2"},
    {46, "R.Es. 90°", "4-0", "4-0"},  {47, "R.Es. 90°", "4-1", "4-1"},  {48, "R.Es. 90°", "4-2", "4-2"},
    {49, "R.Es. 90°", "4-3", "4-3"},  {50, "R.Es. 90°", "0-1", "0-1"},  {51, "R.Es. 90°", "0-2", "0-2"},
    {52, "R.Es. 90°", "1-2", "1-2"},  {53, "R.Es. 90°", "0-3", "0-3"},  {54, "R.Es. 90°", "1-3", "1-3"},
    {55, "R.Es. 90°", "2-3", "2-3"},  {56, "R.Es. 90°", "0-4", "0-4"},  {57, "R.Es. 90°", "1-4", "1-4"},
    {58, "R.Es. 90°", "2-4", "2-4"},  {59, "R.Es. 90°", "3-4", "3-4"},  {60, "R.Es. 90°", "0-0", "0-0"},
    {61, "R.Es. 90°", "1-1", "1-1"},  {62, "R.Es. 90°", "2-2", "2-2"},  {63, "R.Es. 90°", "3-3", "3-3"},
    {64, "R.Es. 90°", "4-4", "4-4"},  {65, "R.Es. 90°", "Altri", "A"},
};

} // namespace

TEST(Eventi, EveryCodeHasItsTypeValueAndCaption) {
    // The loop visits only the rows listed above, so this size check is what catches a code added
    // to the module: 65 - 3 + 1 = 63 rows.
    ASSERT_EQ(std::size(catalogo), std::size_t(vm::scommessa::numero_eventi));
    for (const Riga& r : catalogo) {
        // Adds the code to each failure message, since the expectations alone would not tell which
        // row failed.
        SCOPED_TRACE(r.codice);
        EXPECT_EQ(vm::scommessa::evento_tipologia(r.codice), QString::fromUtf8(r.tipologia));
        EXPECT_EQ(vm::scommessa::evento_valore(r.codice), QString::fromUtf8(r.valore));
        EXPECT_EQ(vm::scommessa::evento_pulsante(r.codice), QString::fromUtf8(r.pulsante));
    }
}

TEST(Eventi, CodesOutsideTheCatalogueHaveNoTexts) {
    // 2 and 66 are the direct neighbours of the valid range, so a bound that is off by one shows
    // up here.
    for (int codice : {-3, 0, 1, 2, 66, 500}) {
        EXPECT_TRUE(vm::scommessa::evento_tipologia(codice).isEmpty()) << codice;
        EXPECT_TRUE(vm::scommessa::evento_valore(codice).isEmpty()) << codice;
        EXPECT_TRUE(vm::scommessa::evento_chiave(codice).isEmpty()) << codice;
    }
}

TEST(Eventi, RuleKeysAreTheCaptionsMadeUniqueAndLeadBackToTheirCodes) {
    // The caption "A" belongs to codes 15, 17 and 65. The first two get a prefix from their type,
    // which leaves the bare "A" to 65.
    EXPECT_EQ(vm::scommessa::evento_chiave(15), "segnaA");
    EXPECT_EQ(vm::scommessa::evento_chiave(16), "segnaB");
    EXPECT_EQ(vm::scommessa::evento_chiave(17), "nonsegnaA");
    EXPECT_EQ(vm::scommessa::evento_chiave(18), "nonsegnaB");
    EXPECT_EQ(vm::scommessa::evento_chiave(65), "A");
    // The round trip over the whole range also proves the keys unique: a shared key could lead
    // back to only one of its codes.
    for (int c = vm::scommessa::primo_evento; c <= vm::scommessa::ultimo_evento; ++c)
        EXPECT_EQ(vm::scommessa::evento_da_chiave(vm::scommessa::evento_chiave(c)), c) << c;
    // 0 means that the text is no key. Case counts ("a", "segnaa"), and the values "Disp" and
    // "Und." fail because keys follow the captions "Disp." and "Under".
    for (const char* altra : {"Partite", "", "a", "segnaa", "Disp", "Und."})
        EXPECT_EQ(vm::scommessa::evento_da_chiave(altra), 0) << altra;
}
