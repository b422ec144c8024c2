/*
 * Checks that replacing a file on disk either succeeds whole or leaves the old content readable.
 * Each test starts from a temporary folder holding one known file, calls the write, rename or
 * folder sync, then reads the file back. Disk failures are simulated by passing substitute write
 * and sync calls, so no real full disk is needed. Counting the folder's entries reveals a
 * temporary file left behind.
 */
#include "core/files/file_sicuri.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

using namespace vm::file;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives "<missing>", so a comparison with "" passes only when the
// file exists and is empty.
std::string leggi(const fs::path& file)
{
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<missing>";
}

void scrivi(const fs::path& file, const QByteArray& dati)
{
    QFile f(QString::fromStdString(file.string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dati), dati.size());
}

// Fails as write(2) does on a full disk: -1 with errno set.
std::ptrdiff_t disco_pieno(int, const char*, std::size_t)
{
    errno = ENOSPC;
    return -1;
}

long voci(const fs::path& cartella) { return long(std::distance(fs::directory_iterator(cartella), {})); }

// A folder holding one old file.
struct FileSicuri : ::testing::Test {
    // Members are initialised in this order: cartella needs dir, and file needs cartella.
    QTemporaryDir dir;
    fs::path cartella = dir.path().toStdString();
    fs::path file = cartella / "list.dat";
    const std::string vecchio = "\"vecchio\",1\r\n";
    void SetUp() override { scrivi(file, QByteArray::fromStdString(vecchio)); }
};

} // namespace

TEST_F(FileSicuri, AFailingDiskKeepsTheOldFileAndLeavesNothingBeside)
{
    // A disk that takes a first piece and then is full, one that takes nothing without an
    // error, one whose sync fails (the data never reached it).
    const ChiamateDisco prima_un_pezzo{[n = 0](int fd, const char* p, std::size_t k) mutable -> std::ptrdiff_t {
        // The count lives in the lambda: the first call writes at most 1000 bytes, later ones
        // fail. Of 8192 bytes, at least 7192 are still unwritten when the error comes.
        if (n++ > 0)
            return disco_pieno(fd, p, k);
        return ::write(fd, p, std::min<std::size_t>(k, 1000));
    }, {}};
    // With neither progress nor an error, a loop that simply retried the rest would never end.
    const ChiamateDisco zero_byte{[](int, const char*, std::size_t) -> std::ptrdiff_t { return 0; }, {}};
    const ChiamateDisco sync_fallito{{}, [](int) { errno = EIO; return -1; }};
    const struct { const char* caso; qsizetype byte; ChiamateDisco disco; } casi[] = {
        {"full, small", 100, {disco_pieno, {}}},
        {"full, under the 16 KB a buffer holds", 15 * 1024, {disco_pieno, {}}},
        {"full, over 16 KB", 64 * 1024, {disco_pieno, {}}},
        {"full after a piece, under 16 KB", 8 * 1024, prima_un_pezzo},
        {"full after a piece, over 16 KB", 40 * 1024, prima_un_pezzo},
        {"writes nothing", 5000, zero_byte},
        {"sync fails", 20 * 1024, sync_fallito},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_FALSE(scrivi_sicuro(file, QByteArray(c.byte, 'x'), c.disco));
        EXPECT_EQ(leggi(file), vecchio);
        EXPECT_EQ(voci(cartella), 1);
    }
}

TEST_F(FileSicuri, ReplacesTheFileKeepingItsPermissions)
{
    // 0640 differs from both 0644, usual for a new file under umask 022, and 0600, usual for a
    // temporary one, so the mode must come from the old file.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const QByteArray nuovo(70000, 'n');
    ASSERT_TRUE(scrivi_sicuro(file, nuovo));
    EXPECT_EQ(leggi(file), nuovo.toStdString());
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(voci(cartella), 1);

    ASSERT_TRUE(scrivi_sicuro(cartella / "nuovo.dat", ""));  // a new file, empty content
    EXPECT_EQ(leggi(cartella / "nuovo.dat"), "");
    EXPECT_FALSE(scrivi_sicuro(cartella / "manca" / "x.dat", "x"));
}

TEST_F(FileSicuri, RinominaSicuraPutsTheFinishedFileInPlaceOrKeepsTheOld)
{
    const fs::path finito = cartella / "dbtmp.mdb";
    scrivi(finito, "compattato");
    // First the source is missing, then the destination's folder; neither failure may touch the
    // existing files.
    EXPECT_FALSE(rinomina_sicura(cartella / "manca.mdb", file));
    EXPECT_FALSE(rinomina_sicura(finito, cartella / "manca" / "list.dat"));
    EXPECT_EQ(leggi(file), vecchio);
    EXPECT_EQ(leggi(finito), "compattato");  // left for the caller to remove

    ASSERT_TRUE(rinomina_sicura(finito, file));
    EXPECT_EQ(leggi(file), "compattato");
    EXPECT_FALSE(fs::exists(finito));

    EXPECT_TRUE(sincronizza_cartella(cartella));
    EXPECT_FALSE(sincronizza_cartella(cartella / "manca"));
    EXPECT_FALSE(sincronizza_cartella(file));  // a file is no folder
}
