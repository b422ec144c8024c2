/*
 * Checks the two layers of an update package. The outer one is a little-endian 32-bit length
 * followed by a compressed stream, and leggi_pacchetto gives the data back only when the stream
 * holds exactly that many bytes. The inner one is the text read by leggi_dati: a message up to its
 * end mark, a line with the number of archives and the date, then for each archive a header, its
 * rows and a closing line. Both refuse bad input with an ErroreAggiornamento.
 */
#include "core/update/dati.h"
#include "core/update/pacchetto.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace vm::aggiornamento;

namespace {

// Puts another length in the first four bytes and leaves the stream as it was. The package is
// taken by value, so the caller's stays intact, and it must have at least four bytes.
QByteArray con_n(QByteArray pacchetto, qint32 n) {
    qToLittleEndian(n, pacchetto.data());
    return pacchetto;
}

} // namespace

TEST(Pacchetto, ReadsBackExactlyItsData) {
    QByteArray dati;
    for (int i = 0; i < 5000; ++i) dati += QByteArray::number(i * 7919 % 1000) + ',';
    const QByteArray p = scrivi_pacchetto(dati);
    EXPECT_EQ(qFromLittleEndian<qint32>(p.constData()), dati.size());
    EXPECT_EQ(leggi_pacchetto(p), dati);  // the file ends right after its stream
    // The length 6 is needed to carry the zero byte and what comes after it.
    EXPECT_EQ(leggi_pacchetto(p + QByteArray("\r\n\0xyz", 6)), dati);  // what follows it is not read
    EXPECT_EQ(leggi_pacchetto(scrivi_pacchetto({})), QByteArray());
}

TEST(Pacchetto, RefusesWhatIsNotExactlyItsData) {
    const QByteArray dati = QByteArray("intestazione\r\n").repeated(200);
    const QByteArray p = scrivi_pacchetto(dati);
    QByteArray girato = p;
    girato[p.size() / 2] = static_cast<char>(girato[p.size() / 2] ^ 0x40);
    // The n rows keep a good stream and change only the length: 2,800 bytes of data are announced
    // as 2,805 or as 2,799, so too little and too much data are both refused.
    const struct {
        const char* caso;
        QByteArray pacchetto;
    } casi[] = {
        {"no length", QByteArray("\x01\x00", 2)},
        {"truncated", p.left(p.size() - 6)},
        {"flipped byte", girato},
        {"n = -1", con_n(p, -1)},
        {"n beyond the cap", con_n(p, static_cast<qint32>(massimo_dati + 1))},
        {"n + 5", con_n(p, static_cast<qint32>(dati.size() + 5))},
        {"n - 1", con_n(p, static_cast<qint32>(dati.size() - 1))},
        {"random bytes", QByteArray("\x10\x00\x00\x00<html>404 Not Found</html>")},
        {"beyond the download cap", QByteArray(static_cast<qsizetype>(massimo_pacchetto) + 1, 'x')},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_THROW(leggi_pacchetto(c.pacchetto), ErroreAggiornamento);
    }
}

TEST(DatiAggiornamento, MessageSummaryAndBlocks) {
    const QByteArray testo =
        "Velmora\r\n\r\n\r\nPrima riga\r\n\r\nDopo una riga vuota\r\n-----------Fine Messaggio-----------\r\n"
        "2,\"15/03/2012\"\r\n"
        "\"ca0261.mdb\",2,4,\"A\",\"2011/2012\",\"20\"\r\n"
        "x,1,2,,4\r\n"
        "y,2\r\n"
        "\"fine\"\r\n"
        "\"f10001.mdb\",0,3,\"F1\",\"2012\",\" \"\r\n"
        "0\r\n";
    const DatiAggiornamento d = leggi_dati(testo);
    // Blank lines around the message go, the one inside it stays.
    EXPECT_EQ(d.messaggio, "Prima riga\r\n\r\nDopo una riga vuota");
    EXPECT_EQ(d.archivi, 2);
    EXPECT_EQ(d.giorno(), QDate(2012, 3, 15));
    // The first block closes with "fine" and the second with 0: the closing line must be there,
    // but not with one fixed text.
    ASSERT_EQ(d.blocchi.size(), 2);
    EXPECT_EQ(d.blocchi[0].file, "ca0261.mdb");
    // The header's 4 counts the values after the key, so a full row has five, as x,1,2,,4 does.
    // The row y,2 is shorter and is kept as it is, not padded.
    EXPECT_EQ(d.blocchi[0].campi, 4);
    EXPECT_EQ(d.blocchi[0].righe.tutte(), (QList<QStringList>{{"x", "1", "2", "", "4"}, {"y", "2"}}));
    EXPECT_EQ(d.blocchi[1].squadre, " ");
    EXPECT_EQ(leggi_sommario(testo).messaggio, d.messaggio);

    // Written and read back alike.
    EXPECT_EQ(leggi_dati(scrivi_dati(d)).blocchi[0].righe, d.blocchi[0].righe);
    EXPECT_TRUE(leggi_dati("t\r\n\r\n-----------Fine Messaggio-----------\r\n0,\"01/02/2012\"\r\n").messaggio.isEmpty());
}

TEST(DatiAggiornamento, RefusesBadNamesCountsAndDates) {
    const QByteArray testa = "t\r\n-----------Fine Messaggio-----------\r\n1,\"15/03/2012\"\r\n";
    const QByteArray blocco = "\"ca0001.mdb\",1,2,\"A\",\"2012\",\"20\"\r\nx,1,2\r\n0\r\n";
    // In the row x,1,2, the last comma makes a fourth value where F = 2 allows three. With R = 3
    // the text ends before the rows do. The over-long message is 4,000 lines of 19 bytes, 76,000
    // in all, put before the end mark by dropping the first three bytes of testa.
    const struct {
        const char* caso;
        QByteArray testo;
    } casi[] = {
        {"../x.mdb", testa + "\"../x.mdb\",0,1,\"A\",\"2012\",\"20\"\r\n0\r\n"},
        {"/tmp/x.mdb", testa + "\"/tmp/x.mdb\",0,1,\"A\",\"2012\",\"20\"\r\n0\r\n"},
        {"CA0261.MDB", testa + "\"CA0261.MDB\",0,1,\"A\",\"2012\",\"20\"\r\n0\r\n"},
        {"x.mdb", testa + "\"x.mdb\",0,1,\"A\",\"2012\",\"20\"\r\n0\r\n"},
        {"ca12345.mdb", testa + "\"ca12345.mdb\",0,1,\"A\",\"2012\",\"20\"\r\n0\r\n"},
        {"one archive twice", testa + blocco + blocco},
        {"R = 40000", testa + "\"ca0001.mdb\",40000,2,\"A\",\"2012\",\"20\"\r\n0\r\n"},
        {"R negative", testa + "\"ca0001.mdb\",-1,2,\"A\",\"2012\",\"20\"\r\n0\r\n"},
        {"R above the lines given", testa + "\"ca0001.mdb\",3,2,\"A\",\"2012\",\"20\"\r\nx,1\r\n0\r\n"},
        {"no trailer", testa + "\"ca0001.mdb\",1,2,\"A\",\"2012\",\"20\"\r\nx,1,2\r\n"},
        {"F out of range", testa + "\"ca0001.mdb\",0,70000,\"A\",\"2012\",\"20\"\r\n0\r\n"},
        {"F beyond what a table holds", testa + "\"ca0001.mdb\",0,2001,\"A\",\"2012\",\"20\"\r\n0\r\n"},
        {"a row of more values than F + 1", testa + "\"ca0001.mdb\",1,2,\"A\",\"2012\",\"20\"\r\nx,1,2,\r\n0\r\n"},
        {"a header of five values", testa + "\"ca0001.mdb\",0,2,\"A\",\"2012\"\r\n0\r\n"},
        {"D not a date", "t\r\n-----------Fine Messaggio-----------\r\n1,\"15 marzo\"\r\n" + blocco},
        {"D 31/02/2012", "t\r\n-----------Fine Messaggio-----------\r\n1,\"31/02/2012\"\r\n" + blocco},
        {"D in ISO form", "t\r\n-----------Fine Messaggio-----------\r\n1,\"2012-03-15\"\r\n" + blocco},
        {"A = 40000", "t\r\n-----------Fine Messaggio-----------\r\n40000,\"15/03/2012\"\r\n" + blocco},
        {"no end of message", "t\r\nciao\r\n"},
        {"no summary", "t\r\n-----------Fine Messaggio-----------\r\n"},
        {"an over-long line", testa + "\"ca0001.mdb\",1,2,\"A\",\"2012\",\"20\"\r\n" + QByteArray(massimo_riga + 1, 'x') + "\r\n0\r\n"},
        {"an over-long message", "t\r\n" + QByteArray("riga di messaggio\r\n").repeated(4000) + testa.mid(3)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_THROW(leggi_dati(c.testo), ErroreAggiornamento);
    }
    // The same pieces unspoiled are accepted, so the refusals above do not come from testa or
    // blocco themselves.
    EXPECT_NO_THROW(leggi_dati(testa + blocco));
}

TEST(DatiAggiornamento, ArchiveNamesAndDates) {
    EXPECT_EQ(tipo_archivio("ca0261.mdb"), TipoArchivio::Campionato);
    EXPECT_EQ(tipo_archivio("cl0001.mdb"), TipoArchivio::Coppa);
    EXPECT_EQ(tipo_archivio("f10012.mdb"), TipoArchivio::GranPremio);
    // The last two names catch a loose pattern: a dot matching any character would take the 1 in
    // ca02611mdb, and an end anchor that allows a final newline would take the other.
    for (const char* n : {"ca0261.MDB", "Ca0261.mdb", "xx0001.mdb", "ca0261.mdb/", "ca02611mdb", "ca0261.mdb\n"})
        EXPECT_FALSE(tipo_archivio(n)) << n;
    EXPECT_EQ(leggi_data("03/04/2012"), QDate(2012, 4, 3));  // day first, whatever the locale
    EXPECT_EQ(leggi_data("3/4/2012"), QDate(2012, 4, 3));
    for (const char* d : {"31/02/2012", "2012-04-03", "03/04/12", "", "03-04-2012"}) EXPECT_FALSE(leggi_data(d).isValid()) << d;
}
