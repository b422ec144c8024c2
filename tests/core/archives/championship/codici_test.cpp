/*
 * Walks the championship code table row by row, checks the lookups built on it against fixed
 * cases, then checks how club names are capitalised. A row joins a code, a description and a
 * label, so going from the code to either text and back has to end on the same row. Lookups that
 * find nothing give an empty text, and the position lookup gives -1.
 */
#include "core/archives/championship/codici.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace vm;
using namespace vm::campionato;

TEST(CodiciCampionato, TableIsOneToOneAndNumbered) {
    const auto& t = vm::campionato::codici_campionato();
    QSet<QString> codici, descrizioni, sigle;
    for (int i = 0; i < vm::campionato::numero_codici_campionato; ++i) {
        codici.insert(t[i].codice);
        descrizioni.insert(t[i].descrizione);
        sigle.insert(t[i].sigla);
        const QString sigla = t[i].sigla;
        // Three characters, then " - " at positions 3 to 5, as in "Rus - Premier League".
        EXPECT_EQ(sigla.mid(3, 3), " - ") << sigla.toStdString();
        // The number is the row index plus one on four digits: row 0 gives "0001" and row 29
        // "0030". Rows from 30 on have no number and expect an empty text.
        const QString atteso = i < 30 ? QString("%1").arg(i + 1, 4, 10, QChar('0')) : QString();
        EXPECT_EQ(vm::campionato::sigla_nazione2(t[i].codice), atteso) << t[i].codice;
        EXPECT_EQ(vm::campionato::posizione_codice(t[i].codice), i);
        // Every mapping leads back to the code.
        EXPECT_EQ(vm::campionato::codice_serie_desc(t[i].descrizione), t[i].codice);
        EXPECT_EQ(vm::campionato::sigla_nazione3(vm::campionato::sigla_nazione(t[i].codice)), t[i].codice);
    }
    // A set drops repeats, so a text shared by two rows would leave its set short.
    EXPECT_EQ(codici.size(), 45);
    EXPECT_EQ(descrizioni.size(), 45);
    EXPECT_EQ(sigle.size(), 45);
}

TEST(CodiciCampionato, LookupsCompareExactly) {
    struct Caso { QString (*f)(const QString&); QString in; QString out; };
    // Case, trailing spaces and odd spellings all count: "VeikkaUsliiga" is found as the table
    // spells it, while "Veikkausliiga" is not.
    const Caso casi[] = {
        {vm::campionato::codice_serie_desc, "Holland II Totodivisie", "HO2"},
        {vm::campionato::codice_serie_desc, "holland ii totodivisie", ""},
        {vm::campionato::codice_serie_desc, "Italy A ", ""},
        {vm::campionato::sigla_nazione3, "Fin - VeikkaUsliiga", "FIN"},
        {vm::campionato::sigla_nazione3, "Fin - Veikkausliiga", ""},
        {vm::campionato::sigla_nazione3, "Hol - Eredivisie", "HO1"},
        {vm::campionato::sigla_nazione, "RUS", "Rus - Premier League"},
        {vm::campionato::sigla_nazione, "rus", ""},
        {vm::campionato::sigla_nazione, "UK3", "Eng - Division one"},
        {vm::campionato::sigla_nazione, "", ""},
        {vm::campionato::sigla_nazione2, "AU2", "0030"},
        {vm::campionato::sigla_nazione2, "A", "0001"},
        {vm::campionato::sigla_nazione2, "CZE", ""},
        {vm::campionato::sigla_nazione2, "XYZ", ""},
        {vm::campionato::codice_serie_desc, "Messico (1^ Divisione)", "MES"},
    };
    for (const auto& c : casi) EXPECT_EQ(c.f(c.in), c.out) << c.in.toStdString();
    // The code "A" exists, so -1 here comes from the case alone.
    EXPECT_EQ(vm::campionato::posizione_codice("a"), -1);
}

TEST(CodiciCampionato, FormatSquadra) {
    // Outer spaces go and inner runs stay. Only the start of the text or a space begins a new
    // word, so the letter after an apostrophe or a hyphen stays small.
    const std::pair<QString, QString> casi[] = {
        {"  aC   MILAN ", "Ac   Milan"},
        {"sant'elpidio", "Sant'elpidio"},
        {"x", "X"},
        {"", ""},
        {"   ", "   "},  // cannot be capitalised: left as typed
        {"REAL-MADRID b", "Real-madrid B"},
        {QString::fromUtf8("ÉTOILE sahel"), QString::fromUtf8("Étoile Sahel")},
    };
    for (const auto& [in, out] : casi) EXPECT_EQ(vm::campionato::format_squadra(in), out) << in.toStdString();
}
