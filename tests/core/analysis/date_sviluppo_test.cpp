// The development window's match dates: the match's own archive, prefixes of any length, the
// preference for a date within 7 days, the cup labels.
#include "core/analysis/date_partite.h"

#include "core/analysis/archivi_prova.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm;
using namespace vm::analisi;

namespace {

class DateSviluppo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        cartella = std::filesystem::path(QFile::encodeName(dir.path()).toStdString());
        // Two seasons of "A": the earlier (ca0001) and the later (ca0002), listed latest first.
        prova::crea_campionato(cartella / "ca0001.mdb", "A", "2022/2023", 4,
                               {{{"Juventus", "Milan", "1", "0", "0", "0", QDate(2022, 10, 1)}}});
        prova::crea_campionato(cartella / "ca0002.mdb", "A", "2023/2024", 4,
                               {{{"Juventus", "Milan", "1", "0", "0", "0", QDate(2023, 10, 1)}},      // 200 days before
                                {{"Juventus", "Milan", " ", " ", " ", " ", QDate(2024, 3, 10)}},     // 40 days before
                                {{"Polisportiva Lunghissima", "Milan", " ", " ", " ", " ", QDate(2024, 4, 16)}},
                                {{"Juventus", "Milan", " ", " ", " ", " ", QDate(2024, 4, 16)}},     // 3 days before
                                {{"Inter", "Roma", " ", " ", " ", " ", QDate(2024, 4, 17)}},
                                {{"Inter", "Roma", " ", " ", " ", " ", QDate(2024, 4, 21)}}});
        QFile l(dir.path() + "/list.dat");
        ASSERT_TRUE(l.open(QIODevice::WriteOnly));
        l.write("\"ca0002.mdb\",\"A\",\"2023/2024\",\"4\",1\r\n\"ca0001.mdb\",\"A\",\"2022/2023\",\"4\",1\r\n");
        l.close();
        prova::crea_coppa(cartella / "cl0001.mdb", {{QDate(2024, 1, 10), "Juventus", "Milan", "1", "0"},
                                                    {QDate(2024, 2, 10), "Juventus", "Milan", "1", "0"}});
        QFile l2(dir.path() + "/list2.dat");
        ASSERT_TRUE(l2.open(QIODevice::WriteOnly));
        l2.write("\"cl0001.mdb\",\"Coppa Italia\",\"2023/2024\",\"\"\r\n");
    }
    QString data(const QDate& analisi, const QString& archivio, const QString& serie, const QString& partita) const {
        return data_partita_sviluppo(cartella, analisi, archivio, serie, partita);
    }
    QTemporaryDir dir;
    std::filesystem::path cartella;
};

TEST_F(DateSviluppo, CasiDelRiepilogo) {
    struct Caso {
        QDate analisi;
        QString archivio, serie, partita, atteso;
    };
    const Caso casi[] = {
        {{2024, 4, 19}, "ca0002.mdb", "Ita - A", "Juventus-Milan", "16/04/2024"},    // 3 days wins over 40
        {{2024, 4, 20}, "ca0002.mdb", "Ita - A", "Inter-Roma", "21/04/2024"},        // two within 7: the later day
        {{2024, 9, 1}, "ca0002.mdb", "Ita - A", "Inter-Roma", "17/04/2024"},         // none within 7: first stored
        {{2024, 4, 19}, "ca0002.mdb", "Ita - A", "Polisportiva Lu-Milan", "16/04/2024"},  // a prefix of any length
        {{2024, 4, 19}, "ca0002.mdb", "Ita - A", "Juve-Mil", "16/04/2024"},
        {{2024, 4, 19}, "ca0002.mdb", "Ita - A", "Juventus", ""},                     // no "-": no prefix
        {{2024, 4, 19}, "ca0001.mdb", "Ita - A", "Juventus-Milan", "01/10/2022"},    // the match's own season
        {{2024, 4, 19}, "ca0009.mdb", "Ita - A", "Juventus-Milan", ""},              // missing archive
        {QDate(), "ca0002.mdb", "Ita - A", "Juventus-Milan", "16/04/2024"},          // no date: the first met
        {{2024, 4, 19}, "", "C. Italia", "Juventus-Milan", "10/02/2024"},             // cups: the latest
        {{2024, 4, 19}, "", "Coppa Ital", "Juve-Mil", "10/02/2024"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(data(c.analisi, c.archivio, c.serie, c.partita), c.atteso)
            << c.archivio.toStdString() << " " << c.partita.toStdString();
}

TEST_F(DateSviluppo, NomeDiVentiCaratteriAbbreviato) {
    // A stored name of 20 characters equals its first 14 characters followed by ".".
    prova::crea_campionato(cartella / "ca0003.mdb", "B", "2023/2024", 4,
                           {{{"Sportiva Ventilabroo", "Roma", " ", " ", " ", " ", QDate(2024, 4, 16)}}});
    QFile l(dir.path() + "/list.dat");
    ASSERT_TRUE(l.open(QIODevice::Append));
    l.write("\"ca0003.mdb\",\"B\",\"2023/2024\",\"4\",2\r\n");
    l.close();
    EXPECT_EQ(data({2024, 4, 19}, "ca0003.mdb", "Ita - B", "Sportiva Venti.-Roma"), "16/04/2024");
}

} // namespace
