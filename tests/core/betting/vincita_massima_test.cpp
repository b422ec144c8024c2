#include "core/betting/vincita_massima.h"

#include "core/files/scritture_in_coda.h"
#include "support/disco_pieno.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/stat.h>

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

// The file as the disk holds it: its inode and its change time (a safe save makes a new file).
struct Impronta {
    ino_t inode = 0;
    long long modifica_ns = 0;
    bool operator==(const Impronta&) const = default;
};
Impronta impronta(const std::filesystem::path& f) {
    struct stat s{};
    if (::stat(f.c_str(), &s) != 0) return {};
    return {s.st_ino, s.st_mtim.tv_sec * 1000000000LL + s.st_mtim.tv_nsec};
}

// A position the file already holds is not written again, on the spot or queued; another one is.
TEST(VincitaMassima, TheSamePositionIsNeverWrittenTwice) {
    const struct {
        const char* come;
        bool (*scrivi)(const std::filesystem::path&, int);
    } modi[] = {
        {"on the spot", scrivi_vincita_massima},
        {"queued", [](const std::filesystem::path& f, int p) { return accoda_vincita_massima(f, p).result(); }},
    };
    for (const auto& modo : modi) {
        SCOPED_TRACE(modo.come);
        FileMaxsc m;
        ASSERT_TRUE(modo.scrivi(m.file(), 24));
        EXPECT_EQ(m.leggi(), "24\r\n");
        const Impronta prima = impronta(m.file());
        ASSERT_NE(prima.inode, 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(modo.scrivi(m.file(), 24));
        EXPECT_EQ(impronta(m.file()), prima);
        EXPECT_TRUE(modo.scrivi(m.file(), 25));
        EXPECT_EQ(m.leggi(), "25\r\n");
        EXPECT_NE(impronta(m.file()), prima);
        // The same number in another form is rewritten in the program's form.
        m.scrivi("25");
        EXPECT_TRUE(modo.scrivi(m.file(), 25));
        EXPECT_EQ(m.leggi(), "25\r\n");
    }
}

// A queued position is the one its readers and writers find, however long the queue before it
// takes; a queued write that fails says so, and leaves the old file.
TEST(VincitaMassima, AQueuedPositionIsWaitedForByItsReadersAndWriters) {
    FileMaxsc m;
    m.scrivi("3\r\n");
    const auto lenta = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return true;
    };
    vm::file::accoda_scrittura(lenta);
    accoda_vincita_massima(m.file(), 30);
    EXPECT_EQ(vincita_massima_scritta(m.file()), 30);
    vm::file::accoda_scrittura(lenta);
    accoda_vincita_massima(m.file(), 31);
    EXPECT_EQ(leggi_vincita_massima(m.file()), 31);
    vm::file::accoda_scrittura(lenta);
    accoda_vincita_massima(m.file(), 32);
    ASSERT_TRUE(scrivi_vincita_massima(m.file(), 33));  // after the queued one, never overtaken
    EXPECT_EQ(m.leggi(), "33\r\n");
    EXPECT_FALSE(accoda_vincita_massima(m.file(), 100).result());
    {
        DiscoPieno pieno;
        ASSERT_TRUE(pieno.attivo());
        EXPECT_FALSE(accoda_vincita_massima(m.file(), 57).result());
    }
    EXPECT_EQ(m.leggi(), "33\r\n");
}

} // namespace
