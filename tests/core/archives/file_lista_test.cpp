// Reading the archive list files: a damaged or cut file gives the lines before the damage and says
// so; no input makes the reader crash, hang or grow without bound; a cut list is never sorted and
// saved back as if whole.
#include "core/archives/championship/elenco.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace vm;
namespace fs = std::filesystem;

namespace {

class FileLista : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        programma::imposta_cartelle(dir.path());
        ASSERT_TRUE(QDir().mkpath(programma::stato().percorso_archivi));
    }
    fs::path percorso(const char* nome) const { return fs::path((programma::stato().percorso_archivi + nome).toStdString()); }
    void scrivi(const char* nome, const QByteArray& b) const {
        QFile f(programma::stato().percorso_archivi + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray leggi(const char* nome) const {
        QFile f(programma::stato().percorso_archivi + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
};

// Five lines of list_day.dat, whole.
const QList<QByteArray> kRighe = {
    R"("ca0001.mdb","A","2024/2025","20","38")",  R"("ca0002.mdb","B","2024/2025","20","12")",
    R"("ca0003.mdb","GE1","2023/2024","18","34")", R"("ca0004.mdb","UK1","2023/2024","20","0")",
    R"("ca0005.mdb","FR2","2022/2023","18","7")",
};

QByteArray unite(const QList<QByteArray>& righe) {
    QByteArray b;
    for (const auto& r : righe) b += r + "\r\n";
    return b;
}

} // namespace

// Each kind of damage, wherever it falls: the whole lines before the damaged one are kept, the damage
// is named with the file, and nothing after it is taken.
TEST_F(FileLista, DamageKeepsTheLinesBeforeItAndIsReported) {
    struct Caso {
        const char* nome;
        int riga;  // the damaged line, 0-based
        QByteArray contenuto;
    };
    QList<Caso> casi;
    for (int riga = 0; riga < kRighe.size(); ++riga) {
        QList<QByteArray> r = kRighe;
        const QByteArray prima = unite(r.mid(0, riga));
        // A Ctrl+Z inside a line, with more after it.
        casi.append({"ctrl+z", riga, prima + r[riga].left(14) + '\x1A' + r[riga].mid(14) + "\r\n"});
        // The file cut inside a line.
        casi.append({"cut", riga, prima + r[riga].left(r[riga].size() - 3)});
        // A value missing, a value too many, a text never closed.
        QByteArray meno = r[riga];
        meno.remove(meno.indexOf(','), 1);
        casi.append({"missing value", riga, unite(r.mid(0, riga) << meno) + unite(r.mid(riga + 1))});
        casi.append({"extra value", riga, unite(r.mid(0, riga) << r[riga] + ",\"x\"") + unite(r.mid(riga + 1))});
        casi.append({"unclosed", riga, unite(r.mid(0, riga) << r[riga].chopped(1)) + unite(r.mid(riga + 1))});
    }
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " at line " + std::to_string(c.riga));
        scrivi("list_day.dat", c.contenuto);
        const auto letto = campionato::leggi_elenco_letto(percorso("list_day.dat"));
        EXPECT_FALSE(letto.integro());
        EXPECT_TRUE(letto.danno.contains("list_day.dat")) << letto.danno.toStdString();
        ASSERT_EQ(letto.righe.size(), c.riga);
        for (int i = 0; i < c.riga; ++i) EXPECT_EQ(letto.righe[i].file, QStringLiteral("ca000%1.mdb").arg(i + 1));
    }

    scrivi("list_day.dat", unite(kRighe) + "\x1A\x1A");  // a Ctrl+Z closing a whole file is no damage
    const auto intero = campionato::leggi_elenco_letto(percorso("list_day.dat"));
    EXPECT_TRUE(intero.integro()) << intero.danno.toStdString();
    EXPECT_EQ(intero.righe.size(), kRighe.size());
    EXPECT_EQ(intero.righe[3].numero_giornate(), 0);
    EXPECT_EQ(intero.righe[2].serie, "GE1");
}

// Thousands of seeded random and mutated inputs: every line given back has its five values, never
// more lines than the input holds, and every input that is not a whole list is reported.
TEST_F(FileLista, RandomAndMutatedInputsAreReadSafely) {
    std::mt19937 caso(19740301);
    const QByteArray base = unite(kRighe);
    const QByteArray alfabeto("\",\r\n\x1A ab1.-E+#");
    for (int i = 0; i < 3000; ++i) {
        QByteArray b = base;
        switch (i % 4) {
        case 0:  // random bytes, biased to the format's own
            b.resize(int(caso() % 400));
            for (auto& c : b) c = (caso() % 3) ? alfabeto[int(caso() % alfabeto.size())] : char(caso());
            break;
        case 1:  // a few bytes changed
            for (int k = 0, n = 1 + int(caso() % 4); k < n; ++k) b[int(caso() % b.size())] = char(caso());
            break;
        case 2:  // cut anywhere
            b.truncate(int(caso() % b.size()));
            break;
        default:  // a separator or quote inserted or removed
            if (caso() % 2) b.insert(int(caso() % b.size()), alfabeto[int(caso() % 3)]);
            else b.remove(int(caso() % b.size()), 1);
        }
        const auto letto = archivi::leggi_righe_lista(b, "list.dat", 5);
        EXPECT_LE(letto.righe.size(), b.count('\n') + 1);
        for (const auto& r : letto.righe) ASSERT_EQ(r.size(), 5);
        if (b == base.left(b.size()) && !b.isEmpty()) {  // a whole list, or one cut inside a line
            const bool riga_intera = b.endsWith('\n') || b.endsWith('\r');
            EXPECT_EQ(letto.integro(), riga_intera) << b.toStdString();
            EXPECT_EQ(letto.righe.size(), b.count('\n') + (b.endsWith('\r') ? 1 : 0));
        }
        if (b.contains('\x1A') && b.mid(b.indexOf('\x1A')).count('\x1A') != b.size() - b.indexOf('\x1A')) {
            EXPECT_FALSE(letto.integro()) << "text after a Ctrl+Z not reported";
        }
    }
    // A file far beyond any list is read only up to the bound and reported.
    QByteArray enorme = unite(kRighe).repeated(int(archivi::massimo_file_lista / unite(kRighe).size()) + 10);
    scrivi("list.dat", enorme);
    enorme.clear();
    const auto letto = archivi::leggi_file_lista(percorso("list.dat"), 5);
    EXPECT_FALSE(letto.integro());
    EXPECT_LE(letto.righe.size(), archivi::massimo_file_lista / 30);
    EXPECT_TRUE(letto.danno.contains("longer than")) << letto.danno.toStdString();
}

// The sort reads before it writes: a cut or damaged list is left exactly as it is and named, since
// sorting and saving it would lose its tail for good.
TEST_F(FileLista, ACutListIsNeverSortedAndSavedBack) {
    const QByteArray cut = "\"ca0002.mdb\",\"B\",\"2023/2024\",\"20\",\"2\"\r\n"
                           "\"ca0001.mdb\",\"A\",\"2024/2025\",\"20\",\"1\"\r\n"
                           "\"ca0003.mdb\",\"A\x1A\",\"2024/2025\",\"20\",\"1\"\r\n";
    scrivi("list.dat", cut);
    scrivi("list2.dat", "\"cl0001.mdb\",\"Coppa\",\"2024/2025\",\"16\"\r\n\"cl0002.mdb\",\"Coppa\",\"2025/2026\"");
    const auto esito = archivi::ordina_liste();
    EXPECT_TRUE(esito.errori.contains("list.dat"));
    EXPECT_TRUE(esito.errori.contains("list2.dat"));
    EXPECT_EQ(leggi("list.dat"), cut);
    EXPECT_EQ(leggi("list2.dat"), "\"cl0001.mdb\",\"Coppa\",\"2024/2025\",\"16\"\r\n\"cl0002.mdb\",\"Coppa\",\"2025/2026\"");
}

// Order numbers far outside a byte, or no number at all, are kept within 0..255 before rounding.
TEST_F(FileLista, OrderNumbersOutsideTheByteAreKeptWithinIt) {
    const struct { const char* testo; long long atteso; } casi[] = {
        {"1E+62", 255}, {"-1E+62", 0}, {"1.7976931348623157E+308", 255}, {"1E+400", 0}, {"-1E+400", 0},
        {"nan", 0},     {"inf", 0},    {"12", 12},                       {" 9.5 ", 10}, {"300", 255},
        {"", 0},        {"A", 0},      {"-3", 0},                        {"4.4", 4},
    };
    for (const auto& c : casi) EXPECT_EQ(archivi::numero_ordine(c.testo), c.atteso) << c.testo;

    // Through the sort, bare as well as quoted.
    scrivi("list.dat", "\"ca0001.mdb\",\"A\",\"2024/2025\",\"20\",1E+62\r\n"
                       "\"ca0002.mdb\",\"B\",\"2024/2025\",\"20\",\"-1E+62\"\r\n"
                       "\"ca0003.mdb\",\"C-A\",\"2024/2025\",\"20\",3\r\n");
    EXPECT_FALSE(archivi::ordina_liste().errori.contains("list.dat"));
    EXPECT_EQ(leggi("list.dat"), "\"ca0002.mdb\",\"B\",\"2024/2025\",\"20\",0\r\n"
                                 "\"ca0003.mdb\",\"C-A\",\"2024/2025\",\"20\",3\r\n"
                                 "\"ca0001.mdb\",\"A\",\"2024/2025\",\"20\",255\r\n");
}
