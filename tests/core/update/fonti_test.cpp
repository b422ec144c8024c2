// The list of sources of results (fonti.txt): its lines read and refused by line, the seasons of
// the addresses, lines added and removed keeping the rest, the validators kept, and the shipped
// list copied into a user's folder once.
#include "core/programma/cartella_di_lavoro.h"
#include "core/programma/stato.h"
#include "core/update/fonti.h"
#include "support/file_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace agg = vm::aggiornamento;

// The ten lines of the sample split into three sources (1, 2 and 4), one comment (3) and six
// errors (5 to 10). Comments count as lines too, so the third source is on riga 4. The byte order
// mark and the carriage returns must not end up in an address.
TEST(Fonti, ALineIsAnAddressThenOptionallyASeriesAndASeasonAndBadLinesAreNamed) {
    // The last line is 18 characters of address and then massima_riga_fonti more, so it passes the
    // bound whatever its value is.
    const agg::ElencoFonti e = agg::leggi_fonti(
        "\xEF\xBB\xBFhttps://127.0.0.1/{stagione}/it.1.json\r\n"
        "https://127.0.0.1/{stagione}/it.1.json\r\n"
        "# a comment\n"
        "   http://127.0.0.1/I1.csv   A   2025/26   # Serie A, one season\n"
        "ftp://127.0.0.1/x.json\n"
        "https://127.0.0.1/x.json XX9\n"
        "https://127.0.0.1/x.json A 2025/2027\n"
        "https://127.0.0.1/x.json A 2025/2026 troppo\n"
        "not an address\n"
        "https://127.0.0.1/" +
        QByteArray(agg::massima_riga_fonti, 'x') + "\n");
    ASSERT_EQ(e.fonti.size(), 3);
    EXPECT_EQ(e.fonti[0].indirizzo, "https://127.0.0.1/{stagione}/it.1.json");
    EXPECT_EQ(e.fonti[0].riga, 1);
    // The same address on two lines gives two sources; the reader does not merge them.
    EXPECT_EQ(e.fonti[1].indirizzo, "https://127.0.0.1/{stagione}/it.1.json");
    EXPECT_TRUE(e.fonti[1].serie.isEmpty());
    EXPECT_EQ(e.fonti[1].riga, 2);
    EXPECT_EQ(e.fonti[2].indirizzo, "http://127.0.0.1/I1.csv");
    EXPECT_EQ(e.fonti[2].serie, "A");
    EXPECT_EQ(e.fonti[2].stagione, "2025/2026");
    EXPECT_EQ(e.fonti[2].riga, 4);
    ASSERT_EQ(e.errori.size(), 6) << e.errori.join('\n').toStdString();
    const QStringList attesi{"riga 5: indirizzo", "riga 6: serie", "riga 7: stagione", "riga 8: troppi", "riga 9: indirizzo",
                             "riga 10: riga troppo lunga"};
    for (qsizetype i = 0; i < attesi.size(); ++i) EXPECT_TRUE(e.errori[i].startsWith(attesi[i])) << e.errori[i].toStdString();
}

TEST(Fonti, AListPastItsBoundIsRefused) {
    QByteArray testo;
    // The <= writes one address more than the bound, each of them different.
    for (int i = 0; i <= agg::massimo_fonti; ++i) testo += "https://127.0.0.1/" + QByteArray::number(i) + ".json\n";
    const agg::ElencoFonti e = agg::leggi_fonti(testo);
    EXPECT_EQ(e.fonti.size(), agg::massimo_fonti);
    ASSERT_EQ(e.errori.size(), 1);
    EXPECT_TRUE(e.errori[0].contains("troppe fonti"));
}

TEST(Fonti, TheSeasonOfAnAddressRunsFromJulyToJuneOrIsTheLinesOwn) {
    struct Caso {
        QDate giorno;
        const char* stagione_riga;
        const char* atteso;
    };
    // The change of season falls between 30 June 2026, still 2025-26, and 1 July 2026, already
    // 2026-27. December 1999 shows the second year cut to two digits with its zero, 00 and not 0.
    // In the last row the season on the line, 2024/2025, wins over the day, which alone would give
    // 2026-27.
    const Caso casi[] = {
        {{2026, 12, 19}, "", "https://127.0.0.1/2026-27/it.1.json?s=2627"},
        {{2027, 5, 19}, "", "https://127.0.0.1/2026-27/it.1.json?s=2627"},
        {{2026, 7, 1}, "", "https://127.0.0.1/2026-27/it.1.json?s=2627"},
        {{2026, 6, 30}, "", "https://127.0.0.1/2025-26/it.1.json?s=2526"},
        {{1999, 12, 1}, "", "https://127.0.0.1/1999-00/it.1.json?s=9900"},
        {{2026, 12, 19}, "2024/2025", "https://127.0.0.1/2024-25/it.1.json?s=2425"},
    };
    for (const Caso& c : casi) {
        const agg::Fonte f{"https://127.0.0.1/{stagione}/it.1.json?s={stagione_breve}", {}, QString::fromLatin1(c.stagione_riga)};
        EXPECT_EQ(agg::indirizzo_fonte(f, c.giorno).toString(), c.atteso) << c.giorno.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(agg::stagione_indirizzo(QDate(2026, 12, 19)), "2026-27");
    EXPECT_EQ(agg::stagione_breve_indirizzo(QDate(2026, 12, 19)), "2627");
}

TEST(Fonti, AddingAndRemovingASourceKeepsTheOtherLinesAndComments) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(agg::nome_file_fonti);
    // No list yet: the first source makes it.
    EXPECT_TRUE(agg::leggi_file_fonti(dir.path()).fonti.isEmpty());
    EXPECT_TRUE(agg::leggi_file_fonti(dir.path()).ok());
    // The season goes in as 2025-26 and is written as 2025/2026, the form leggi_fonti gives too.
    EXPECT_EQ(agg::aggiungi_fonte(dir.path(), {"https://127.0.0.1:8001/it.1.json", "A", "2025-26"}), "");
    EXPECT_EQ(leggi(file), "https://127.0.0.1:8001/it.1.json A 2025/2026\n");

    scrivi(file, "# mine\nhttps://127.0.0.1:8002/en.1.json UK1 # Premier\n\nhttps://127.0.0.1:8003/es.1.json\n");
    EXPECT_EQ(agg::aggiungi_fonte(dir.path(), {"https://127.0.0.1:8004/de.1.json"}), "");
    // Refused sources answer with a text and must leave the file alone: the count of three below
    // is the two addresses written by hand and the one just added.
    EXPECT_FALSE(agg::aggiungi_fonte(dir.path(), {"file:///etc/passwd"}).isEmpty());
    EXPECT_FALSE(agg::aggiungi_fonte(dir.path(), {"https://127.0.0.1:8005/x.json", "NONE"}).isEmpty());
    const agg::ElencoFonti e = agg::leggi_file_fonti(dir.path());
    ASSERT_EQ(e.fonti.size(), 3);
    EXPECT_EQ(agg::togli_fonte(dir.path(), e.fonti[1].riga), "");
    EXPECT_EQ(leggi(file), "# mine\nhttps://127.0.0.1:8002/en.1.json UK1 # Premier\n\nhttps://127.0.0.1:8004/de.1.json\n");
    // A line that holds no source is not removed.
    EXPECT_FALSE(agg::togli_fonte(dir.path(), 1).isEmpty());
    EXPECT_FALSE(agg::togli_fonte(dir.path(), 9).isEmpty());
    EXPECT_EQ(leggi(file), "# mine\nhttps://127.0.0.1:8002/en.1.json UK1 # Premier\n\nhttps://127.0.0.1:8004/de.1.json\n");
}

TEST(Fonti, TheValidatorsAreKeptByAddressAndADamagedFileGivesNone) {
    QTemporaryDir dir;
    agg::Validatori v;
    v.insert("https://127.0.0.1:8001/it.1.json", {"\"abc\"", {}});
    v.insert("https://127.0.0.1:8002/I1.csv", {{}, "Sat, 19 Dec 2026 08:00:00 GMT"});
    v.insert("https://127.0.0.1:8003/x", {});  // nothing to keep
    ASSERT_TRUE(agg::scrivi_validatori(dir.path(), v));
    const agg::Validatori letti = agg::leggi_validatori(dir.path());
    // Three were put in and two come back: an entry with neither validator is not kept.
    EXPECT_EQ(letti.size(), 2);
    EXPECT_EQ(letti.value("https://127.0.0.1:8001/it.1.json").etag, "\"abc\"");
    EXPECT_EQ(letti.value("https://127.0.0.1:8002/I1.csv").modificato, "Sat, 19 Dec 2026 08:00:00 GMT");
    // The length is given because the bytes start with a zero, at which a plain C string would end
    // and leave the file empty.
    scrivi(QDir(dir.path()).filePath(agg::nome_file_validatori), QByteArray("\x00\x01garbage\n", 10));
    EXPECT_TRUE(agg::leggi_validatori(dir.path()).isEmpty());
}

TEST(Fonti, TheShippedListReachesAUsersFolderOnceAndTheirChangesStay) {
    QTemporaryDir da, a;
    scrivi(QDir(da.path()).filePath(agg::nome_file_fonti), "https://127.0.0.1:8001/{stagione}/it.1.json A\n");
    const QString mia = QDir(a.path()).filePath(agg::nome_file_fonti);
    EXPECT_TRUE(vm::programma::completa_cartella(da.path(), a.path()).contains(agg::nome_file_fonti));
    EXPECT_EQ(leggi(mia), "https://127.0.0.1:8001/{stagione}/it.1.json A\n");
    // Both sides change before the second call, so a copy made because the two files differ would
    // show here.
    scrivi(mia, "# none for me\n");
    scrivi(QDir(da.path()).filePath(agg::nome_file_fonti), "https://127.0.0.1:8002/{stagione}/it.1.json A\n");
    EXPECT_FALSE(vm::programma::completa_cartella(da.path(), a.path()).contains(agg::nome_file_fonti));
    EXPECT_EQ(leggi(mia), "# none for me\n");
}

TEST(Fonti, TheShippedListIsGoodAndNamesEveryShippedSeries) {
    const agg::ElencoFonti e = agg::leggi_file_fonti(QStringLiteral(VELMAR_SOURCE_DIR "/data"));
    EXPECT_TRUE(e.ok()) << e.errori.join('\n').toStdString();
    QStringList serie;
    for (const agg::Fonte& f : e.fonti) {
        EXPECT_TRUE(f.indirizzo.startsWith("https://")) << f.indirizzo.toStdString();
        EXPECT_TRUE(f.indirizzo.contains("{stagione}")) << f.indirizzo.toStdString();
        // Series are added without dropping repeats, so a series named by two lines, or a line
        // without one, makes the comparison below fail.
        serie << f.serie;
    }
    // The series of the shipped seasons (data/results).
    QStringList spedite;
    // A file's series is its name up to the first underscore, kept once however many seasons are
    // there.
    for (const QString& n : QDir(QStringLiteral(VELMAR_SOURCE_DIR "/data/results")).entryList({"*.csv"}))
        if (!spedite.contains(n.section('_', 0, 0))) spedite << n.section('_', 0, 0);
    serie.sort();
    spedite.sort();
    EXPECT_EQ(serie, spedite);
}
