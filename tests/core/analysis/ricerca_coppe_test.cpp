// The cup matches of a search: templist.dat read, each record handed to the cup search, one
// failure for the matches it did not analyse.
#include "core/analysis/ricerca_coppe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::analisi;

namespace {

struct CartellaCoppe {
    QTemporaryDir dir;
    std::filesystem::path cartella() const { return QFile::encodeName(dir.path()).toStdString(); }
    void scrivi(const QString& nome, const QByteArray& b) const {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
};

TEST(RicercaCoppe, EveryRecordReachesTheCupSearchAndTheUnanalysedAreReportedOnce) {
    CartellaCoppe c;
    c.scrivi("list2.dat", "\"cl0002.mdb\",\"Coppa Italia\",\"2010/2011\",\"16\"\r\n");
    ASSERT_TRUE(scrivi_templist(c.cartella() / nome_templist,
                                {{"Coppa Italia", "2010/2011", "cl0002.mdb", "1", "20/01/2011", "Roma", "Lazio"},
                                 {"Coppa Italia", "2010/2011", "cl0009.mdb", "2", "21/01/2011", "Inter", "Milan"},
                                 {"Coppa Italia", "2010/2011", "cl0002.mdb", "3", "22/01/2011", "Bari", "Lecce"}}));
    EsitoRicerca e;
    e.partite << PartitaAnalizzata{};  // a championship's row stays first
    cerca_coppe(c.cartella(), Stagione::in_corso, e);
    EXPECT_EQ(e.partite.size(), 1);
    ASSERT_EQ(e.errori.size(), 2);
    EXPECT_EQ(e.errori[0].testo, "Partita di coppa scartata");  // its archive is not a listed cup
    EXPECT_EQ(e.errori[0].dettaglio, "2 (cl0009.mdb)");
    EXPECT_EQ(e.errori[1].testo, "Le partite delle coppe non sono state analizzate");
    EXPECT_EQ(e.errori[1].dettaglio, "2");
}

TEST(RicercaCoppe, AMissingOrDamagedListIsOneFailure) {
    CartellaCoppe c;
    EsitoRicerca mancante;
    cerca_coppe(c.cartella(), Stagione::in_corso, mancante);
    ASSERT_EQ(mancante.errori.size(), 1);
    EXPECT_EQ(mancante.errori[0].testo, "Le partite delle coppe non sono state analizzate");

    c.scrivi("templist.dat", "5\r\n\"Coppa Italia\"\r\n");
    EsitoRicerca danneggiato;
    cerca_coppe(c.cartella(), Stagione::in_corso, danneggiato);
    ASSERT_EQ(danneggiato.errori.size(), 1);
    EXPECT_EQ(danneggiato.errori[0].testo, "Elenco delle partite delle coppe illeggibile");
    EXPECT_TRUE(danneggiato.partite.isEmpty());
}

} // namespace
