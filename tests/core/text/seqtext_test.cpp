#include "core/text/seqtext.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cmath>
#include <filesystem>
#include <limits>

#include <sys/resource.h>

using namespace vm::seq;

TEST(SeqText, WriterWritesValuesAsWriteHashDoes)
{
    Writer w;
    w.text("Milan").integer(12).number(2.5).number(0.1).number(-1).number(0.1 + 0.2).endLine();
    w.number(1.0 / 3.0).number(1e20).number(-0.0).single(6.6f).single(1.1f * 1.1f).boolean(true).boolean(false).null().endLine();
    w.text("").endLine();
    w.rawLine("1;2;3");
    EXPECT_EQ(w.bytes(), QByteArray("\"Milan\",12,2.5,0.1,-1,0.3\r\n"
                                    "0.333333333333333,1E+20,0,6.6,1.21,#TRUE#,#FALSE#,#NULL#\r\n"
                                    "\"\"\r\n"
                                    "1;2;3\r\n"));
}

TEST(SeqText, TextsAreWindows1252AndNeverBreakTheirQuotes)
{
    Writer w;
    w.text(QString::fromUtf8("caffè 5€ \"bis\""));
    EXPECT_EQ(w.bytes(), QByteArray("\"caff\xE8 5\x80 'bis'\""));
    Reader r(w.bytes());
    EXPECT_EQ(r.text(), QString::fromUtf8("caffè 5€ 'bis'"));
    EXPECT_TRUE(r.atEnd());

    EXPECT_EQ(toCp1252(QString::fromUtf8("Œ—™ 日 😀")), QByteArray("\x8C\x97\x99 ? ?"));
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);  // every byte survives a round trip
}

TEST(SeqText, TextsOfAsciiAndLatin1AreWrittenAsTheGeneralWayWritesThem)
{
    // Every character up to past Latin-1 inside a text, written alone and beside a euro sign
    // (which takes the general way): the same bytes and the same completeness.
    for (char16_t u = 0; u < 0x180; ++u) {
        const QString t = QStringLiteral("a") + QChar(u) + QStringLiteral("\"b");
        Writer breve, generale;
        breve.text(t);
        generale.text(t + QChar(0x20AC));
        QByteArray atteso = generale.bytes();
        atteso.remove(atteso.size() - 2, 1);  // the euro's byte
        EXPECT_EQ(breve.bytes(), atteso) << int(u);
        EXPECT_EQ(breve.complete(), generale.complete()) << int(u);
    }
}

TEST(SeqText, ReaderReadsValuesAcrossLines)
{
    Reader r("\"Juventus\", 3 ,2.5,-.5,#TRUE#,#FALSE#,#NULL#,,#2012-03-04#,1E+20,\"a,b \"\r\n"
             "  spazi  ,7\n"
             "9\r\n");
    EXPECT_EQ(r.text(), "Juventus");
    EXPECT_EQ(r.integer(), 3);
    EXPECT_DOUBLE_EQ(r.number(), 2.5);
    EXPECT_DOUBLE_EQ(r.number(), -0.5);
    EXPECT_TRUE(r.boolean());
    EXPECT_FALSE(r.boolean());
    EXPECT_FALSE(r.value().isValid());
    EXPECT_FALSE(r.value().isValid());
    EXPECT_EQ(r.value(), QVariant(QDate(2012, 3, 4)));
    EXPECT_EQ(r.value(), QVariant(1e20));
    EXPECT_EQ(r.value(), QVariant(QString("a,b ")));
    EXPECT_EQ(r.text(), "spazi");
    const QVariant seven = r.value();
    EXPECT_EQ(seven.typeId(), QMetaType::LongLong);
    EXPECT_EQ(seven.toLongLong(), 7);
    EXPECT_EQ(r.integer(), 9);
    EXPECT_TRUE(r.atEnd());
    EXPECT_THROW(r.text(), DamagedFile);
}

TEST(SeqText, TrailingCommaAndBlankLineEachGiveOneEmptyValue)
{
    Reader r("1,2,\r\n\r\n\"x\"\r\n");
    EXPECT_EQ(r.integer(), 1);
    EXPECT_EQ(r.integer(), 2);
    EXPECT_EQ(r.text(), "");    // after the trailing comma
    EXPECT_EQ(r.integer(), 0);  // the blank line
    EXPECT_EQ(r.text(), "x");
    EXPECT_TRUE(r.atEnd());
}

TEST(SeqText, QuotedTextEndsAtTheNextQuote)
{
    Reader r("\"a\"b\",c\r\n\"riga\r\ndue\"\r\n");
    EXPECT_EQ(r.text(), "a");        // what follows the closing quote up to the comma is dropped
    EXPECT_EQ(r.text(), "c");
    EXPECT_EQ(r.text(), "riga\r\ndue");
    EXPECT_TRUE(r.atEnd());
}

TEST(SeqText, DamagedValuesAndCountsAreReported)
{
    Reader r("5,100001,abc,\"x\",2.5,-1\r\n");
    EXPECT_EQ(r.boundedCount(0, 10), 5);
    EXPECT_THROW(r.boundedCount(0, 100000), DamagedFile);
    EXPECT_THROW(r.number(), DamagedFile);
    EXPECT_THROW(r.integer(), DamagedFile);
    EXPECT_THROW(r.boundedCount(0, 10), DamagedFile);  // not whole
    EXPECT_THROW(r.boundedCount(0, 10), DamagedFile);  // below
    EXPECT_THROW(r.boundedCount(0, 10), DamagedFile);  // at the end

    QTemporaryDir dir;
    const auto file = std::filesystem::path(dir.path().toStdString()) / "list.dat";
    ASSERT_TRUE(Writer().integer(-3).endLine().save(file));
    Reader f = Reader::fromFile(file, 4096);
    try {
        f.boundedCount(1, 9);
        FAIL() << "no error";
    } catch (const DamagedFile& e) {
        EXPECT_NE(std::string(e.what()).find("list.dat"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Reader::fromFile(file.parent_path() / "manca.dat", 4096), DamagedFile);
}

TEST(SeqText, SaveReplacesTheFileOrKeepsTheOldOne)
{
    QTemporaryDir dir;
    const auto file = std::filesystem::path(dir.path().toStdString()) / "list.dat";
    ASSERT_TRUE(Writer().text("vecchio").endLine().save(file));
    ASSERT_TRUE(Writer().text("nuovo").endLine().save(file));
    EXPECT_EQ(Reader::fromFile(file, 4096).text(), "nuovo");
    EXPECT_FALSE(Writer().text("x").save(file.parent_path() / "manca" / "list.dat"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);  // no leftovers
}

TEST(SeqText, PlainLinesAndEndOfFileMark)
{
    Reader r("prima riga, con virgola\nseconda\r\n\r\nultima\x1A" "spazzatura");
    EXPECT_EQ(r.line(), "prima riga, con virgola");
    EXPECT_EQ(r.line(), "seconda");
    EXPECT_EQ(r.line(), "");
    EXPECT_EQ(r.line(), "ultima");
    EXPECT_TRUE(r.atEnd());
    EXPECT_THROW(r.line(), DamagedFile);
}

TEST(SeqText, SaveOnAFullDiskKeepsTheOldFile)
{
    // A file size limit makes the disk full for real: writes past it fail as on a full disk.
    QTemporaryDir dir;
    const auto file = std::filesystem::path(dir.path().toStdString()) / "list.dat";
    const QByteArray vecchio = Writer().text("vecchio").endLine().bytes();
    ASSERT_TRUE(Writer().text("vecchio").endLine().save(file));
    rlimit prima{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prima), 0);
    const auto gestore = std::signal(SIGXFSZ, SIG_IGN);
    for (const int byte : {8 * 1024, 15 * 1024, 40 * 1024}) {  // under and over a 16 KB buffer
        Writer w;
        w.text(QString(byte, 'x')).endLine();
        rlimit limite = prima;
        limite.rlim_cur = 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        const bool salvato = w.save(file);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &prima), 0);
        EXPECT_FALSE(salvato) << byte;
        QFile f(QString::fromStdString(file.string()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().toStdString(), vecchio.toStdString()) << byte;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << byte;
    }
    std::signal(SIGXFSZ, gestore);
}

TEST(SeqText, ControlCharactersInTextsBecomeBlanksSoTheyCannotCutTheFile)
{
    QString tutti;
    for (char16_t c = 0; c < 0x20; ++c)
        tutti += QChar(c);
    tutti += QChar(0x7F);
    QByteArray attesi(33, ' ');
    attesi[9] = '\t';  // the tab stays

    Writer w;
    w.text("a" + tutti + "b").integer(7).endLine().rawLine("riga\x1A" "dopo\r\nfine");
    EXPECT_EQ(w.bytes(), "\"a" + attesi + "b\",7\r\nriga dopo  fine\r\n");
    Reader r(w.bytes());
    EXPECT_EQ(r.text(), "a" + QString::fromLatin1(attesi) + "b");
    EXPECT_EQ(r.integer(), 7);
    EXPECT_EQ(r.line(), "riga dopo  fine");
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.truncated());

    // a text read with a line end in it is accepted, and written back with blanks
    Reader letto("\"riga\r\ndue\",1\r\n");
    EXPECT_EQ(Writer().text(letto.text()).integer(letto.integer()).endLine().bytes(), "\"riga  due\",1\r\n");
}

TEST(SeqText, FilesOfThisWriterRoundTripByteForByte)
{
    Writer w;
    w.text(QString::fromUtf8("Hellas Verona, \"B\" €")).integer(-12).number(2.5).number(1.0 / 3).number(-1e-300).endLine();
    w.single(6.6f).single(1e-40f).number(1e62).boolean(true).boolean(false).null().text("").endLine();
    w.number(std::numeric_limits<double>::max()).number(-std::numeric_limits<double>::max()).endLine();

    // read each value as what it is and write it back the same way
    Reader r(w.bytes());
    Writer copia;
    for (const int valori : {5, 7, 2}) {
        for (int i = 0; i < valori; ++i) {
            const QVariant v = r.value();
            switch (v.typeId()) {
            case QMetaType::QString: copia.text(v.toString()); break;
            case QMetaType::LongLong: copia.integer(v.toLongLong()); break;
            case QMetaType::Double: copia.number(v.toDouble()); break;
            case QMetaType::Bool: copia.boolean(v.toBool()); break;
            default: copia.null();
            }
        }
        copia.endLine();
    }
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(copia.bytes(), w.bytes());
    EXPECT_FALSE(r.truncated());
}

TEST(SeqText, ACutFileIsReportedAndTheRecordsBeforeTheCutStayReadable)
{
    const struct { QByteArray in; QStringList valori; const char* taglio; } casi[] = {
        {"1,\"a\"\r\n2,\"b\"\r\n", {"1", "a", "2", "b"}, nullptr},
        {"1,\"a\"\r\n2,\"b\"\r\n\x1A", {"1", "a", "2", "b"}, nullptr},           // the end mark
        {"1,\"a\"\r\n2,\"b\"\r\n\x1A\x1A\x1A", {"1", "a", "2", "b"}, nullptr},   // padded with it
        {"", {}, nullptr},
        {"1,\"a\"\r\n2,\"b\"", {"1", "a", "2", "b"}, "no end"},
        {"1,\"a\"\r\n2,\"b", {"1", "a", "2", "b"}, "no end"},
        {"1,\"a\"\r\n2,\"b\r\n", {"1", "a", "2", "b\r\n"}, "closing quote"},
        {"1,\"a\"\r\n2,\"b\x1A\"\r\n3,\"c\"\r\n", {"1", "a", "2", "b"}, "Ctrl+Z at byte 11"},
        {"1,\"a\"\r\n2\x1A\r\n", {"1", "a", "2"}, "Ctrl+Z"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.in.toStdString());
        Reader r(c.in);
        QStringList valori;
        while (!r.atEnd())
            valori << r.value().toString();
        EXPECT_EQ(valori, c.valori);
        EXPECT_EQ(r.truncated(), c.taglio != nullptr);
        if (c.taglio)
            EXPECT_TRUE(r.truncation().contains(c.taglio)) << r.truncation().toStdString();
        else
            EXPECT_EQ(r.truncation(), "");
    }

    // a list reader keeps the whole records before the cut; the error past it says why
    QTemporaryDir dir;
    const auto file = std::filesystem::path(dir.path().toStdString()) / "list.dat";
    QFile f(QString::fromStdString(file.string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"uno\",1\r\n\"due\",2\r\n\"tr");
    f.close();
    Reader r = Reader::fromFile(file, 4096);
    QStringList letti;
    try {
        while (!r.atEnd()) {
            const QString nome = r.text();
            r.integer();
            letti << nome;
        }
        FAIL() << "no error";
    } catch (const DamagedFile& e) {
        EXPECT_NE(std::string(e.what()).find("no end"), std::string::npos) << e.what();
    }
    EXPECT_EQ(letti, (QStringList{"uno", "due"}));
    EXPECT_TRUE(r.truncation().contains("list.dat"));
}

TEST(SeqText, EveryNumberTheWriterPrintsReadsBack)
{
    using D = std::numeric_limits<double>;
    using F = std::numeric_limits<float>;
    const double doubles[] = {D::max(), -D::max(), D::min(), -D::min(), D::denorm_min(), -D::denorm_min(),
                              D::min() / 3, 1.7976931348623150e308, 0.0, -0.0, 1e62, -1e62, 0.1, -2.5,
                              123456789012345678.0, 1.0 / 3, 1e-5, 9.2e18};
    for (const double x : doubles) {
        const QByteArray testo = Writer().number(x).bytes();
        Reader r(testo + "\r\n");
        double letto = 0;
        ASSERT_NO_THROW(letto = r.number()) << testo.toStdString();
        EXPECT_NEAR(letto, x, std::max(std::fabs(x) * 5e-15, D::denorm_min())) << testo.toStdString();
        EXPECT_EQ(Writer().number(letto).bytes(), testo);  // and writes back the same
    }
    const float singles[] = {F::max(), -F::max(), F::min(), F::denorm_min(), 0.0f, -0.0f, 6.6f, 1.1f * 1.1f, 67108864.0f};
    for (const float x : singles) {
        const QByteArray testo = Writer().single(x).bytes();
        Reader r(testo + "\r\n");
        float letto = 0;
        ASSERT_NO_THROW(letto = float(r.number())) << testo.toStdString();
        EXPECT_NEAR(letto, x, std::max(std::fabs(x) * 5e-7f, F::denorm_min())) << testo.toStdString();
    }

    // The format has no infinity or NaN: an infinity writes the largest value of its kind, a
    // NaN writes 0, and both read back.
    const struct { QByteArray testo; QByteArray atteso; } nonFiniti[] = {
        {Writer().number(D::infinity()).bytes(), "1.79769313486231E+308"},
        {Writer().number(-D::infinity()).bytes(), "-1.79769313486231E+308"},
        {Writer().number(D::quiet_NaN()).bytes(), "0"},
        {Writer().single(-F::infinity()).bytes(), "-3.402823E+38"},
        {Writer().single(F::quiet_NaN()).bytes(), "0"},
        {Writer().number(-D::max()).bytes(), "-1.79769313486231E+308"},
        {Writer().number(-0.0).bytes(), "0"},
    };
    for (const auto& c : nonFiniti) {
        EXPECT_EQ(c.testo, c.atteso);
        Reader r(c.testo + "\r\n");
        EXPECT_NO_THROW(r.number()) << c.testo.toStdString();
    }
}

// Names outside Windows-1252: letters with marks fold to their base letter, letters without a
// decomposition to their plain form, other scripts are refused whole, what the code page holds is
// never touched.
TEST(SeqText, NamesFoldToWhatTheFilesCarryOrAreRefused)
{
    struct Caso {
        const char* nome;
        const char* piegato;    // meaningful when nothing is refused
        const char* rifiutati;  // characters that cannot be folded
    };
    const Caso casi[] = {
        {"Qarabağ Ağdam FK", "Qarabag Agdam FK", ""},
        {"Ferencvárosi TC", "Ferencvárosi TC", ""},  // á is in the code page
        {"Győri ETO", "Gyori ETO", ""},
        {"Sergio Pérez", "Sergio Pérez", ""},
        {"Šachtar 5€", "Šachtar 5€", ""},  // Š and € have bytes of their own
        {"ﬁnale", "finale", ""},           // a ligature folds to its letters
        {"ŁKS Łódź", "LKS Lódz", ""},      // Ł has no decomposition: its plain form
        {"Kasımpaşa SK", "Kasimpasa SK", ""},
        {"Đakovo Croatia, Ħamrun Spartans", "Dakovo Croatia, Hamrun Spartans", ""},
        {"Tromsø Æsir Straße", "Tromsø Æsir Straße", ""},  // the code page has ø, Æ and ß
        {"STRAẞE", "STRASSE", ""},
        {"Pe\u0301rez", "Pérez", ""},     // a letter and its combining mark are the letter
        {"\u0301Roma", "", "\u0301"},    // a mark on nothing is refused, never dropped unseen
        {"Спартак", "", "Спартк"},  // each character once
        {"Team 😀 😀", "", "😀"},
        {"", "", ""},
    };
    for (const auto& c : casi) {
        const QString nome = QString::fromUtf8(c.nome);
        const NomeCp1252 esito = nome_cp1252(nome);
        EXPECT_EQ(esito.rifiutati, QString::fromUtf8(c.rifiutati)) << c.nome;
        if (esito.ok()) {
            EXPECT_EQ(esito.nome, QString::fromUtf8(c.piegato)) << c.nome;
            EXPECT_TRUE(fuori_cp1252(esito.nome).isEmpty()) << c.nome;
            EXPECT_EQ(nome_cp1252(esito.nome).nome, esito.nome) << c.nome;  // folding twice changes nothing
        }
    }
}

// The writer never writes a text changed without a word: it names the first text it cannot
// carry and save() leaves the old file as it was.
TEST(SeqText, WriterReportsATextItCannotCarry)
{
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "templist.dat";
    struct Caso {
        const char* testo;
        bool scritto;
    };
    const Caso casi[] = {
        {"Qarabag Agdam FK", true},  {"Šachtar € Œ", true}, {"Qarabağ Ağdam FK", false},
        {"Łódź", false},             {"Спартак", false},    {"😀", false},
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(Writer().text("vecchio").save(file));
        Writer w;
        w.text("Milan").text(QString::fromUtf8(c.testo)).endLine();
        EXPECT_EQ(w.complete(), c.scritto) << c.testo;
        EXPECT_EQ(w.save(file), c.scritto) << c.testo;
        QFile f(QString::fromStdString(file.string()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (c.scritto) {
            EXPECT_TRUE(w.unwritable().isNull());
            EXPECT_EQ(Reader(f.readAll()).text(), "Milan");
        } else {
            EXPECT_EQ(w.unwritable(), QString::fromUtf8(c.testo));
            EXPECT_EQ(f.readAll(), QByteArray("\"vecchio\""));
        }
    }
    Writer raw;
    raw.rawLine(QString::fromUtf8("1;Ağdam"));
    EXPECT_FALSE(raw.complete());
}
