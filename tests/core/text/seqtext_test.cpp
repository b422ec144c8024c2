#include "core/text/seqtext.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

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
    Reader f = Reader::fromFile(file);
    try {
        f.boundedCount(1, 9);
        FAIL() << "no error";
    } catch (const DamagedFile& e) {
        EXPECT_NE(std::string(e.what()).find("list.dat"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Reader::fromFile(file.parent_path() / "manca.dat"), DamagedFile);
}

TEST(SeqText, SaveReplacesTheFileOrKeepsTheOldOne)
{
    QTemporaryDir dir;
    const auto file = std::filesystem::path(dir.path().toStdString()) / "list.dat";
    ASSERT_TRUE(Writer().text("vecchio").endLine().save(file));
    ASSERT_TRUE(Writer().text("nuovo").endLine().save(file));
    EXPECT_EQ(Reader::fromFile(file).text(), "nuovo");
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
