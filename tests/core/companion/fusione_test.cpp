// Merging saved groups: the true count written first, rows in the order chosen, the first group's
// bookmakers; nothing written on any refusal; a source named like the target read before it is
// replaced.
#include "core/companion/fusione.h"
#include "core/companion/gruppo_quote.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::compagno;

namespace {

// Each test gets its own temporary directory, so groups saved by one test never reach another. The
// helpers take names without the extension and add ".qorv" themselves.
class Fusione : public ::testing::Test {
protected:
    // Each row carries its group's name and its index there, so a merged row shows where it came
    // from. With con_prima_riga false the file starts at the count, without the "VERO"/"FALSO"
    // line.
    void salva(const QString& nome, int partite, bool con_prima_riga = true, const QString& primo_bookmaker = "B1") {
        GruppoQuote g;
        g.escludi_x = true;
        g.bookmaker[0].nome = primo_bookmaker;
        for (int i = 0; i < partite; ++i) {
            RigaQuote r;
            r.testi[0] = nome;
            r.testi[1] = QString::number(i);
            g.righe << r;
        }
        scrivi(nome, scrivi_gruppo(g, con_prima_riga));
    }
    // WriteOnly truncates, so saving a name again replaces the whole file. The ASSERT leaves only
    // this helper; the calling test would carry on. The file is closed when f goes out of scope,
    // before anything reads it.
    void scrivi(const QString& nome, const QByteArray& b) {
        QFile f(dir.filePath(nome + ".qorv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray leggi(const QString& nome) const {
        QFile f(dir.filePath(nome + ".qorv"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Fusione, WritesEveryRowInTheChosenOrderWithTheFirstGroupsBookmakers) {
    salva("dodici", 12, true, "Primo");
    // Saved without the flag line, so the merge has to accept both forms of source.
    salva("venticinque", 25, false, "Secondo");
    EXPECT_EQ(partite_del_gruppo(dir.path(), "venticinque"), 25);
    const EsitoFusione e = fondi_gruppi(dir.path(), {"dodici", "venticinque"}, "Tutte", false);
    ASSERT_EQ(e.tipo, EsitoFusione::Fatta);
    EXPECT_EQ(e.partite, 37);
    const QByteArray b = leggi("Tutte");
    // 12 + 25 = 37, and the count is the very first line: the merged file has no flag line. That
    // is why it reads back with escludi_x false although both sources had it true.
    EXPECT_TRUE(b.startsWith("37\r\n\"dodici\",\"0\","));
    const GruppoQuote g = leggi_gruppo(b);
    EXPECT_FALSE(g.escludi_x);
    ASSERT_EQ(g.righe.size(), 37);
    // Rows 0 to 11 come from the first group, so index 12 is the first row of the second.
    EXPECT_EQ(g.righe[12].testi[0], "venticinque");
    EXPECT_EQ(g.bookmaker[0].nome, "Primo");
}

// A source named like the target: read whole before the new file replaces it.
TEST_F(Fusione, ASourceNamedLikeTheTargetIsReadFirst) {
    salva("a", 2);
    salva("b", 3);
    // The last argument allows replacing an existing target. Without it the call stops at
    // EsisteGia and "a" keeps its 2 rows for the next call.
    EXPECT_EQ(fondi_gruppi(dir.path(), {"a", "b"}, "a", false).tipo, EsitoFusione::EsisteGia);
    const EsitoFusione e = fondi_gruppi(dir.path(), {"a", "b"}, "a", true);
    ASSERT_EQ(e.tipo, EsitoFusione::Fatta);
    // 2 + 3 rows. Emptying the target before reading it would lose the 2 rows of "a".
    EXPECT_EQ(leggi_gruppo(leggi("a")).righe.size(), 5);
}

// A source rewritten after the user moved it: its true count is merged.
TEST_F(Fusione, TheCountWrittenIsTheRowsWritten) {
    salva("a", 2);
    salva("b", 3);
    const int mostrato = partite_del_gruppo(dir.path(), "a") + partite_del_gruppo(dir.path(), "b");
    // The count taken earlier was 2 + 3 = 5; the merge reads the files afresh and finds 7 + 3 =
    // 10.
    salva("a", 7);
    const EsitoFusione e = fondi_gruppi(dir.path(), {"a", "b"}, "fusa", false);
    EXPECT_EQ(mostrato, 5);
    EXPECT_EQ(e.partite, 10);
    EXPECT_TRUE(leggi("fusa").startsWith("10\r\n"));
}

TEST_F(Fusione, RefusalsWriteNothing) {
    salva("a", 2);
    // The file announces 5 rows but holds none, so it cannot be read as a group.
    scrivi("rotto", "\"FALSO\"\r\n5\r\n");
    const struct {
        const char* caso;
        QStringList gruppi;
        QString nome;
        EsitoFusione::Tipo tipo;
    } casi[] = {
        {"empty list", {}, "x", EsitoFusione::ElencoVuoto},
        {"empty name", {"a"}, "", EsitoFusione::NomeNonValido},
        {"a path", {"a"}, "../x", EsitoFusione::NomeNonValido},
        {"a dot", {"a"}, "x.y", EsitoFusione::NomeNonValido},
        {"a line end after the name", {"a"}, "abc\n", EsitoFusione::NomeNonValido},
        {"a damaged group", {"a", "rotto"}, "x", EsitoFusione::GruppoIlleggibile},
        {"a missing group", {"a", "manca"}, "x", EsitoFusione::GruppoIlleggibile},
    };
    for (const auto& c : casi) {
        // Replacing is allowed here, so no case can be refused merely because its target exists.
        EXPECT_EQ(fondi_gruppi(dir.path(), c.gruppi, c.nome, true).tipo, c.tipo) << c.caso;
        // The two files are "a" and "rotto"; a third would mean that a refused merge had left
        // something behind.
        EXPECT_EQ(QDir(dir.path()).entryList({"*.qorv"}).size(), 2) << c.caso;
    }
    // A file written through "../x" would land outside the directory, where the count above cannot
    // see it.
    EXPECT_FALSE(QFile::exists(dir.filePath("../x.qorv")));
    EXPECT_EQ(partite_del_gruppo(dir.path(), "rotto"), -1);
}

TEST_F(Fusione, AFailedWriteKeepsTheOldFile) {
    salva("a", 2);
    salva("b", 1);
    const QByteArray prima = leggi("b");
    // Created only after both groups are saved and the old bytes of "b" are read, so the merge is
    // the step that meets the full disk. The check on attivo() keeps the test from going on
    // without that condition.
    DiscoPieno pieno;
    ASSERT_TRUE(pieno.attivo());
    EXPECT_EQ(fondi_gruppi(dir.path(), {"a"}, "b", true).tipo, EsitoFusione::ScritturaFallita);
    EXPECT_EQ(leggi("b"), prima);
}
