// The weekly group: its name, and a body taken only when it is a whole group.
#include "core/companion/settimanale.h"
#include "core/text/seqtext.h"
#include "support/file_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::compagno;

namespace {
// The smallest group that still has content: one match with one odds, and a hidden bookmaker so
// that the flags are not all alike.
GruppoQuote gruppo(const QString& casa) {
    GruppoQuote g;
    RigaQuote r;
    r.testi[0] = "A";
    r.testi[1] = casa;
    r.testi[2] = "Beta";
    r.quota(1) = "1,85";
    g.righe << r;
    g.bookmaker[3].visibile = 0;
    return g;
}
} // namespace

TEST(Settimanale, NameAndSameDayReplacement) {
    EXPECT_EQ(nome_settimanale(QDate(2025, 1, 7)), "VM07-01-25");
    EXPECT_EQ(nome_settimanale(QDate(2030, 12, 31)), "VM31-12-30");
    QTemporaryDir dir;
    const std::filesystem::path sistemi(QFile::encodeName(dir.path()).toStdString());
    const QDate giorno(2025, 1, 7);
    // Two saves on the same day: the second must replace the first, and the listing after the loop
    // shows that a single file is left.
    for (const char* casa : {"Alfa", "Gamma"}) {
        const QByteArray corpo = scrivi_gruppo(gruppo(casa));
        GruppoQuote letto;
        ASSERT_TRUE(salva_settimanale(corpo, sistemi, giorno, letto));
        // The group handed back comes from the body just given, not from the file of the earlier
        // save.
        EXPECT_EQ(letto.righe[0].testi[1], casa);
        EXPECT_EQ(leggi(dir.filePath("VM07-01-25.qorv")), corpo);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"VM07-01-25.qorv"});
}

// A body that is no whole group is refused before anything is written: the day's file stays.
TEST(Settimanale, ABodyThatIsNoGroupWritesNothing) {
    QTemporaryDir dir;
    const std::filesystem::path sistemi(QFile::encodeName(dir.path()).toStdString());
    const QDate giorno(2025, 1, 7);
    const QByteArray buono = scrivi_gruppo(gruppo("Alfa"));
    GruppoQuote g;
    ASSERT_TRUE(salva_settimanale(buono, sistemi, giorno, g));
    // Damaged copies of a good body: a stray quote inside a bookmaker's name, one inside a team's
    // name, and a number changed from 1 to 5 after a "FALSO" line.
    QByteArray virgolette = buono;
    virgolette.replace("\"Bookmaker 1\"", "\"Book\"maker\"");
    QByteArray in_riga = buono;
    in_riga.replace("\"Alfa\"", "\"Al\"fa\"");
    QByteArray oltre = buono;
    oltre.replace("\"FALSO\"\r\n1\r\n", "\"FALSO\"\r\n5\r\n");
    // replace() leaves the bytes alone when it does not find the text; these checks make sure the
    // copy really differs from the good body.
    ASSERT_NE(oltre, buono);
    ASSERT_NE(virgolette, buono);
    const QByteArray corpi[] = {"<html><body>Weekly odds</body></html>", {}, virgolette, in_riga, oltre, buono.left(buono.size() / 2)};
    for (const QByteArray& corpo : corpi) {
        GruppoQuote h;
        EXPECT_THROW(salva_settimanale(corpo, sistemi, giorno, h), vm::seq::DamagedFile) << corpo.toStdString();
        EXPECT_EQ(leggi(dir.filePath("VM07-01-25.qorv")), buono);
    }
    // Neither a second file nor a partial one may remain after the refusals.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"VM07-01-25.qorv"});
}
