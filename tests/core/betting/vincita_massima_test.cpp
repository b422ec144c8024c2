#include "core/betting/vincita_massima.h"

#include "support/disco_pieno.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace vm::scommessa;

struct FileMaxsc {
    QTemporaryDir dir;
    std::filesystem::path file() const { return QFile::encodeName(dir.filePath("maxsc.dat")).toStdString(); }
    void scrivi(const QByteArray& b) const {
        QFile f(dir.filePath("maxsc.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray leggi() const {
        QFile f(dir.filePath("maxsc.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

TEST(VincitaMassima, AMissingFileIsCreatedHoldingTheTenthAmount) {
    FileMaxsc m;
    EXPECT_EQ(leggi_vincita_massima(m.file()), 9);
    EXPECT_EQ(m.leggi(), "9\r\n");
    EXPECT_EQ(importo_vincita_massima(9), 10000);
}

TEST(VincitaMassima, TheListRunsFromOneToAHundredThousand) {
    const QStringList lista = lista_vincita_massima();
    ASSERT_EQ(lista.size(), posizioni_vincita_massima);
    EXPECT_EQ(lista.first(), "1.000,00");
    EXPECT_EQ(lista[9], "10.000,00");
    EXPECT_EQ(lista.indexOf("25.000,00"), 24);  // 25.000,00 is stored as 24
    EXPECT_EQ(lista.last(), "100.000,00");
}

TEST(VincitaMassima, EveryStoredPositionComesBackAndOnlyABadOneGivesNine) {
    const struct {
        const char* file;
        int atteso;
    } casi[] = {
        {"0\r\n", 0},  // the first amount stays the first
        {"42\r\n", 42},
        {"99\r\n", 99},
        {"100\r\n", 9},
        {"-1\r\n", 9},
        {"3.5\r\n", 9},
        {"\"abc\"\r\n", 9},
        {"", 9},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        FileMaxsc m;
        m.scrivi(c.file);
        EXPECT_EQ(leggi_vincita_massima(m.file()), c.atteso);
        EXPECT_EQ(m.leggi(), c.file);  // read, never rewritten
    }
}

TEST(VincitaMassima, WritesOnePositionAndKeepsTheOldFileOnFailure) {
    FileMaxsc m;
    ASSERT_TRUE(scrivi_vincita_massima(m.file(), 0));
    EXPECT_EQ(m.leggi(), "0\r\n");
    EXPECT_EQ(leggi_vincita_massima(m.file()), 0);
    EXPECT_FALSE(scrivi_vincita_massima(m.file(), 100));
    EXPECT_EQ(m.leggi(), "0\r\n");
    {
        DiscoPieno pieno;
        ASSERT_TRUE(pieno.attivo());
        EXPECT_FALSE(scrivi_vincita_massima(m.file(), 57));
    }
    EXPECT_EQ(m.leggi(), "0\r\n");
}

} // namespace
