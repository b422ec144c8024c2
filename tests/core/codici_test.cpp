/*
 * Checks the championship code table with the look-ups built on it, and the capitalising of team
 * names. The first test walks the whole table and goes from each entry to its other forms and
 * back; the second gives the look-ups fixed inputs, hits and misses alike. The team name test does
 * not use the table.
 */
#include "core/archives/championship/codici.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace vm;

TEST(CodiciCampionato, TableIsOneToOneAndNumbered) {
    const auto& t = codici_campionato();
    // Sets drop duplicates, so their sizes reach 45 at the end only if no value occurs twice.
    QSet<QString> codici, descrizioni, sigle;
    for (int i = 0; i < numero_codici_campionato; ++i) {
        codici.insert(t[i].codice);
        descrizioni.insert(t[i].descrizione);
        sigle.insert(t[i].sigla);
        const QString sigla = t[i].sigla;
        EXPECT_EQ(sigla.mid(3, 3), " - ") << sigla.toStdString();
        // The first 30 entries have their position plus one, padded to four digits: i = 0 gives
        // "0001", i = 29 gives "0030". Later entries give an empty string.
        const QString atteso = i < 30 ? QString("%1").arg(i + 1, 4, 10, QChar('0')) : QString();
        EXPECT_EQ(sigla_nazione2(t[i].codice), atteso) << t[i].codice;
        EXPECT_EQ(posizione_codice(t[i].codice), i);
        // Every mapping leads back to the code.
        EXPECT_EQ(codice_serie_desc(t[i].descrizione), t[i].codice);
        EXPECT_EQ(sigla_nazione3(sigla_nazione(t[i].codice)), t[i].codice);
    }
    EXPECT_EQ(codici.size(), 45);
    EXPECT_EQ(descrizioni.size(), 45);
    EXPECT_EQ(sigle.size(), 45);
}

TEST(CodiciCampionato, LookupsCompareExactly) {
    struct Caso { QString (*f)(const QString&); QString in; QString out; };
    // A miss gives an empty string. Letter case and a trailing blank matter, and so does the
    // table's own spelling: "VeikkaUsliiga" is found, "Veikkausliiga" is not.
    const Caso casi[] = {
        {codice_serie_desc, "Holland II Totodivisie", "HO2"},
        {codice_serie_desc, "holland ii totodivisie", ""},
        {codice_serie_desc, "Italy A ", ""},
        {sigla_nazione3, "Fin - VeikkaUsliiga", "FIN"},
        {sigla_nazione3, "Fin - Veikkausliiga", ""},
        {sigla_nazione3, "Hol - Eredivisie", "HO1"},
        {sigla_nazione, "RUS", "Rus - Premier League"},
        {sigla_nazione, "rus", ""},
        {sigla_nazione, "UK3", "Eng - Division one"},
        {sigla_nazione, "", ""},
        {sigla_nazione2, "AU2", "0030"},
        {sigla_nazione2, "A", "0001"},
        {sigla_nazione2, "CZE", ""},
        {sigla_nazione2, "XYZ", ""},
        {codice_serie_desc, "Messico (1^ Divisione)", "MES"},
    };
    for (const auto& c : casi) EXPECT_EQ(c.f(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(posizione_codice("a"), -1);
}

TEST(CodiciCampionato, FormatSquadra) {
    // Outer blanks go and inner runs stay. Only a blank starts a new word, so the letter after a
    // hyphen or an apostrophe is small.
    const std::pair<QString, QString> casi[] = {
        {"  aC   MILAN ", "Ac   Milan"},
        {"sant'elpidio", "Sant'elpidio"},
        {"x", "X"},
        {"", ""},
        {"   ", "   "},  // cannot be capitalised: left as typed
        {"REAL-MADRID b", "Real-madrid B"},
        {QString::fromUtf8("ÉTOILE sahel"), QString::fromUtf8("Étoile Sahel")},
    };
    for (const auto& [in, out] : casi) EXPECT_EQ(format_squadra(in), out) << in.toStdString();
}
