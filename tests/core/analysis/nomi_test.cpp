/*
 * Exercises the championship table, the helpers that turn names into labels and back, and the
 * search of a list.dat for a season's archive. The championship number ties them together:
 * scheda_campionato and serie_abbr start from it, while OttieniIDCamp and campionato_da_etichetta
 * lead back to it from a code or a label. The first two tests use fixed strings; the last writes
 * its own list in a temporary folder, where the order of the lines is part of what is tested.
 */
#include "core/analysis/nomi.h"

#include "core/archives/championship/codici.h"
#include "core/archives/liste.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::analisi;

namespace {

TEST(NomiCampionati, TabellaDeiQuarantacinque) {
    struct Riga {
        int numero;
        const char *codice, *etichetta, *completo;
    };
    const Riga attese[] = {
        {0, "A", "Ita - A", "Ita - A"},
        {7, "FR1", "Fra - Cham", "Fra - Le Championnat"},
        {17, "PO1", "Por - Liga", "Por - Liga I"},
        {25, "TU2", "Tur - I.L.", "Tur - Ikinci Ligi"},
        {27, "HO2", "Hol - II T", "Hol - II Totodivisie"},
        {31, "FIN", "Fin - Veik.", "Fin - VeikkaUsliiga"},
        {34, "SWI", "Swi - S.L.", "Swi - Super League"},
        {35, "CZE", "Cze - G.L.", "Cze - Gambrinus Liga"},
        {36, "CRO", "Cro - 1.NHL", "Cro - 1.NHL"},
        {44, "GAL", "Gal - I.L.", "Gal - Premier League"},
    };
    for (const auto& r : attese) {
        const auto c = scheda_campionato(r.numero);
        // Fatal on purpose: the lines below dereference the result, which an unknown number leaves
        // empty.
        ASSERT_TRUE(c);
        EXPECT_EQ(c->codice, r.codice);
        EXPECT_EQ(c->etichetta, r.etichetta);
        EXPECT_EQ(c->nome_completo, r.completo);
    }
    // A set drops duplicates, so its size matches numero_campionati only if no two championships
    // share a label; a shared one could not be turned back into a single number.
    QSet<QString> etichette;
    for (int n = 0; n < numero_campionati; ++n) {
        const auto c = scheda_campionato(n);
        // Round trip: the code found under n must lead back to the same n.
        EXPECT_EQ(vm::archivi::OttieniIDCamp(c->codice), n);
        EXPECT_EQ(c->nome_completo, vm::campionato::sigla_nazione(c->codice));
        EXPECT_LE(c->etichetta.size(), 12);
        etichette.insert(c->etichetta);
    }
    EXPECT_EQ(etichette.size(), numero_campionati);
    // Numbers start at 0, so 44 is the last valid one and 45 is already outside.
    EXPECT_FALSE(scheda_campionato(45));
}

TEST(NomiCampionati, EtichetteEAbbreviazioni) {
    struct Caso {
        QString ingresso, atteso;
    };
    // Here ingresso holds the result of the call, not its argument. Full names are looked up by
    // exact label, case and trailing space included: "World Cup " is found, "World Cup" is not.
    // That space comes from keeping ten characters of "World Cup Qualification".
    for (const auto& k : {Caso{serie_abbr(31), "Fin - Veik."}, Caso{serie_abbr(27), "Hol - II T"},
                          Caso{serie_abbr(45), ""}, Caso{serie_abbr(-1), ""},
                          Caso{OttieniSerieCompleta("Fra - Cham"), "Fra - Le Championnat"},
                          Caso{OttieniSerieCompleta("Ita - A"), "Ita - A"},
                          Caso{OttieniSerieCompleta("World Cup "), "World Cup Qualification"},
                          Caso{OttieniSerieCompleta("Champ. L."), "Uefa Champions League"},
                          Caso{OttieniSerieCompleta("world Cup "), ""}, Caso{OttieniSerieCompleta("World Cup"), ""},
                          Caso{OttieniSerieCompleta("Uefa Champ"), ""},
                          Caso{abbrevia_competizione("Coppa Italia Lega Pro", true), "Coppa Ital"},
                          Caso{abbrevia_competizione("Coppa Italia", false), "C. Italia"},
                          Caso{abbrevia_competizione("UEFA Intertoto"), "Intertoto"},
                          Caso{abbrevia_competizione("World Cup Qualification"), "World Cup "},
                          Caso{abbrevia_competizione("Supercoppa"), "Supercoppa"},
                          Caso{abbrevia_competizione(""), ""}})
        EXPECT_EQ(k.ingresso, k.atteso);

    for (const char* cup : {"C. Uefa", "Uefa Champ", "Champ. L.", "C. Italia", "Intertoto", "Amichevoli",
                            "Coppa Ital", "Europa Lea", "World Cup ", "Euro Quali"})
        EXPECT_TRUE(etichetta_coppa(cup)) << cup;
    // "Supercoppa" comes out of abbrevia_competizione unchanged, yet it is not accepted as a cup
    // label.
    EXPECT_FALSE(etichetta_coppa("Supercoppa"));
    EXPECT_FALSE(etichetta_coppa("Ita - A"));

    // Both the ten-character form and the longer one lead to number 32.
    EXPECT_EQ(campionato_da_etichetta("Rom - Liga")->numero, 32);
    EXPECT_EQ(campionato_da_etichetta("Rom - Liga I")->numero, 32);
    EXPECT_EQ(campionato_da_etichetta("Cro - 1.NH")->codice, "CRO");
    EXPECT_EQ(campionato_da_etichetta("Pol - Ekst")->codice, "POL");
    // Ten characters are not enough for every championship: "Fin - Veik" lacks the final dot of
    // "Fin - Veik." and finds nothing.
    EXPECT_FALSE(campionato_da_etichetta("Fin - Veik"));
    EXPECT_FALSE(campionato_da_etichetta("ita - A"));
}

TEST(NomiCampionati, TrovaNomeCampionato) {
    QTemporaryDir dir;
    QFile f(dir.path() + "/list.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The two "A" lines of 2012/2013 differ in file and team count, to show which one is taken.
    // The earlier season appears both as "2011" and as "2011/2012".
    f.write("\"ca0003.mdb\",\"A\",\"2012/2013\",\"20\",1\r\n"
            "\"ca0004.mdb\",\"A\",\"2012/2013\",\"18\",1\r\n"
            "\"ca0005.mdb\",\"B\",\"2011/2012\",\"22\",2\r\n"
            "\"ca0002.mdb\",\"A\",\"2011\",\"16\",1\r\n"
            "\"ca0001.mdb\",\"A\",\"2011/2012\",\"20\",1\r\n");
    // Closing flushes the buffered text, so the search reads the complete list.
    f.close();
    const std::filesystem::path list(QFile::encodeName(f.fileName()).toStdString());
    const auto corrente = trova_nome_campionato(list, 0, Stagione::in_corso, "2012/2013");
    ASSERT_TRUE(corrente);
    EXPECT_EQ(corrente->file, "ca0003.mdb");  // the first of two lines wins
    EXPECT_EQ(corrente->squadre, 20);
    // Going back from 2012/2013, the "B" line is passed over and "2011" is accepted as the earlier
    // season; it stands before "2011/2012", so ca0002.mdb is the answer.
    const auto precedente = trova_nome_campionato(list, 0, Stagione::precedente, "2012/2013");
    ASSERT_TRUE(precedente);
    EXPECT_EQ(precedente->file, "ca0002.mdb");
    EXPECT_EQ(precedente->squadre, 16);
    EXPECT_FALSE(trova_nome_campionato(list, 0, Stagione::in_corso, ""));
    // The 2012/2013 lines are all for "A", so another championship finds nothing.
    EXPECT_FALSE(trova_nome_campionato(list, 1, Stagione::in_corso, "2012/2013"));
    EXPECT_FALSE(trova_nome_campionato(list, 45, Stagione::in_corso, "2012/2013"));
    // A list that does not exist gives an empty result, not an exception.
    EXPECT_FALSE(trova_nome_campionato(std::filesystem::path(dir.path().toStdString()) / "nessuno.dat", 0,
                                       Stagione::in_corso, "2012/2013"));
}

} // namespace
