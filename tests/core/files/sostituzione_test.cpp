// A file put in place of another: the content moved, the replaced one let go (no descriptor
// kept), and a rename that fails leaves the file there as it was.
#include "core/files/sostituzione.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Gives the text "(absent)" when the file cannot be opened, so that a missing file is not mistaken
// for an empty one.
QByteArray contenuto_sostituito(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

void scrivi_prova(const fs::path& file, const QByteArray& testo) {
    QFile f(QString::fromStdString(file.string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

// Counts the entries of /proc/self/fd, one for each open descriptor. QDir::System is needed to
// list links whose target is no ordinary file, such as pipes. A descriptor opened by the listing
// itself weighs the same on the counts before and after.
int descrittori_aperti() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

} // namespace

TEST(Sostituzione, TheNewFileTakesThePlaceAndTheReplacedOneIsLetGo) {
    struct Caso {
        const char* nome;
        bool origine, destinazione;
        QByteArray atteso;  // at the destination afterwards
        bool eccezione;
    };
    const Caso casi[] = {
        {"over a file", true, true, "nuovo", false},
        {"where none is", true, false, "nuovo", false},
        {"from a file that is not there", false, true, "vecchio", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        const fs::path cartella = dir.path().toStdString();
        const fs::path origine = cartella / "tmp.mdb.nuovo", destinazione = cartella / "tmp.mdb";
        if (c.origine) scrivi_prova(origine, "nuovo");
        if (c.destinazione) scrivi_prova(destinazione, "vecchio");
        // Waited for before the first count as well, so that a file still being let go from the
        // previous case does not raise the baseline.
        vm::file::attendi_file_lasciati();
        const int prima = descrittori_aperti();
        bool eccezione = false;
        try {
            vm::file::sostituisci(origine, destinazione);
        } catch (const fs::filesystem_error&) {
            eccezione = true;
        }
        vm::file::attendi_file_lasciati();
        EXPECT_EQ(eccezione, c.eccezione);
        EXPECT_EQ(contenuto_sostituito(destinazione), c.atteso);
        // True in all three cases: the rename takes the source away in the first two, and the
        // third never creates it.
        EXPECT_FALSE(fs::exists(origine));
        EXPECT_EQ(descrittori_aperti(), prima);
    }
}
