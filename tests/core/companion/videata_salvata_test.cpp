// Saved calculation views: written and read back byte for byte, the row count taken from the
// number of values and the flag, anything else refused.
#include "core/companion/videata_salvata.h"
#include "core/text/seqtext.h"

#include <gtest/gtest.h>

using namespace vm::compagno;

namespace {
VideataSalvata videata(int righe, bool escludi_x) {
    VideataSalvata v;
    v.escludi_x = escludi_x;
    // The line breaks make the report a quoted value that spans several lines of the file.
    v.rapporto = "Coppia migliore:\r\nAlfa - Beta\r\nGamma - Delta";
    for (int r = 0; r < righe; ++r) {
        std::array<QString, colonne_calcolo> riga;
        for (int c = 0; c < colonne_calcolo; ++c) riga[c] = QStringLiteral("%1,%2").arg(r).arg(c);
        v.griglia << riga;
        v.recupero << (r == 0 ? "Q.R." : r % 2 ? "n" : "");
    }
    return v;
}
} // namespace

TEST(VideataSalvata, RoundTripsEveryShape) {
    // With the draw excluded 6 and 10 rows are accepted, with it 11 and 29; the reader has to work
    // the count out from the values.
    for (const auto& [righe, x] : {std::pair{6, true}, {10, true}, {11, false}, {29, false}}) {
        const VideataSalvata v = videata(righe, x);
        const QByteArray b = scrivi_videata(v);
        EXPECT_EQ(leggi_videata(b), v) << righe;
        EXPECT_EQ(scrivi_videata(leggi_videata(b)), b) << righe;
    }
    const QByteArray b = scrivi_videata(videata(6, true));
    EXPECT_TRUE(b.startsWith("#TRUE#\r\n\"Coppia migliore:\r\nAlfa - Beta\r\nGamma - Delta\"\r\n\"0,0\"\r\n\"0,1\"\r\n"));
    // The marks follow the whole grid, one for each row, with empty ones written as an empty pair
    // of quotes.
    EXPECT_TRUE(b.endsWith("\"Q.R.\"\r\n\"n\"\r\n\"\"\r\n\"n\"\r\n\"\"\r\n\"n\"\r\n"));
}

TEST(VideataSalvata, AQuoteIsWrittenAsAnApostrophe) {
    VideataSalvata v = videata(6, true);
    // A double quote inside a value would end it early when read back, so the writer replaces it;
    // the accented letter must survive as well.
    v.griglia[1][1] = "Quota \"Più\"";
    EXPECT_EQ(leggi_videata(scrivi_videata(v)).griglia[1][1], "Quota 'Più'");
}

TEST(VideataSalvata, OtherShapesAreRefused) {
    // Each case spoils one thing in otherwise good data. The cut of 5 bytes takes exactly one
    // value: the last mark of ten rows is "n", three bytes with its quotes, plus the line end.
    const struct {
        const char* caso;
        QByteArray dati;
    } casi[] = {
        {"six rows with the draw", scrivi_videata(videata(6, false))},
        {"eleven rows without it", scrivi_videata(videata(11, true))},
        {"70 values", scrivi_videata(videata(6, true)) + "\"a\"\r\n\"b\"\r\n"},
        {"one value short", scrivi_videata(videata(10, true)).chopped(5)},
        {"no flag", QByteArray("\"x\"\r\n")},
        {"a number for a cell", scrivi_videata(videata(6, true)).replace("\"0,1\"", "5")},
        {"empty", QByteArray()},
    };
    for (const auto& c : casi) EXPECT_THROW(leggi_videata(c.dati), vm::seq::DamagedFile) << c.caso;
}
