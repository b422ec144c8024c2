// Matches loaded from the archives: the sample seasons, a season of 19 teams, list.dat look-ups
// and the cup matches.
#include "core/analysis/archivi_prova.h"
#include "core/companion/caricamento.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace vm::compagno;

namespace {

std::string coppie(const QList<RigaQuote>& righe) {
    QStringList l;
    for (const auto& r : righe) l << r.testi[0] + "|" + r.testi[1] + "|" + r.testi[2];
    return l.join('\n').toStdString();
}
std::string testo(const QStringList& l) { return l.join('\n').toStdString(); }

// The pairs of a match day in the sample CSV the archive was made from.
QStringList coppie_csv(const QString& nome, int giornata, const QString& etichetta) {
    QFile f(QStringLiteral(VELMAR_SOURCE_DIR "/data/results/") + nome);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    in.readLine();
    QStringList l;
    while (!in.atEnd()) {
        const QStringList v = in.readLine().split(',');
        if (v.size() > 3 && v[1].toInt() == giornata) l << etichetta + "|" + v[2] + "|" + v[3];
    }
    return l;
}

} // namespace

TEST(Caricamento, AMatchDayOfTheNewestSampleSerieA) {
    QTemporaryDir dir;
    std::filesystem::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    auto elenco = vm::analisi::ElencoCampionati::campionati_tutti(cartella);
    for (int i = 0; i < vm::analisi::numero_campionati; ++i) elenco.righe[size_t(i)].spuntata = i == 0;
    auto scelta = vm::analisi::SceltaAnalisi::da_elenco(elenco);
    ASSERT_EQ(scelta.campionati[0].ultima_stagione, "2025/2026");
    scelta.campionati[0].giornata = 5;
    const PartiteCaricate c = carica_partite(cartella, scelta, {});
    EXPECT_TRUE(c.saltati.isEmpty());
    const QStringList attese = coppie_csv("A_2025-2026.csv", 5, "A");
    ASSERT_EQ(attese.size(), 10);
    // the archive stores the names capitalised as the archive window writes them
    EXPECT_EQ(QString::fromStdString(coppie(c.righe)).toLower(), QString::fromStdString(testo(attese)).toLower());

    // "Terminato" (no match day) adds nothing; cups follow the championships.
    scelta.campionati[0].giornata = 0;
    scelta.coppe = true;
    vm::analisi::PartitaScelta p;
    p.competizione = "COPPA ITALIA";
    p.squadra_a = "Inter";
    p.squadra_b = "Roma";
    EXPECT_EQ(coppie(carica_partite(cartella, scelta, {p}).righe), "C.Italia|Inter|Roma");
}

TEST(Caricamento, NineteenTeamsLoadNineMatchesAndBlankAwayTeamsNone) {
    QTemporaryDir dir;
    const auto cartella = std::filesystem::path(QFile::encodeName(dir.path()).toStdString());
    QList<prova::Incontro> giornata;
    for (int m = 1; m <= 10; ++m) giornata.append({QStringLiteral("Casa%1").arg(m), QStringLiteral("Fuori%1").arg(m), {}, {}, {}, {}, {}});
    giornata[2].fuori = "   ";
    giornata[4].fuori.clear();
    // the table has room for ten matches; list.dat says 19 teams
    prova::crea_campionato(cartella / "ca0007.mdb", "UK1", "2030/2031", 20, {giornata});

    const QList<vm::campionato::RigaElenco> list_dat{{"ca0007.mdb", "UK1", "2030/2031", "19", "12"}};
    const CampionatoScelto c = trova_nome_campionato(list_dat, 11, "2030/2031", 1);
    EXPECT_EQ(c.etichetta, "UK P.L.");
    EXPECT_EQ(c.file, "ca0007.mdb");
    EXPECT_EQ(c.squadre, 19);
    const QList<RigaQuote> righe = partite_giornata(cartella, c);
    QStringList casa;
    for (const auto& r : righe) casa << r.testi[1];
    EXPECT_EQ(casa, QStringList({"Casa1", "Casa2", "Casa4", "Casa6", "Casa7", "Casa8", "Casa9"}));
    EXPECT_EQ(righe[0].testi[0], "UK P.L.");

    // A match day the table does not hold adds nothing.
    CampionatoScelto oltre = c;
    oltre.giornata = 2;
    EXPECT_TRUE(partite_giornata(cartella, oltre).isEmpty());
}

// Which list.dat line an entry takes: code and season exactly; a file name that is no archive's
// name gives no archive.
TEST(Caricamento, TheListLineOfCodeAndSeason) {
    const QList<vm::campionato::RigaElenco> list_dat{{"ca0001.mdb", "A", "2024/2025", "20", "1"},
                                                     {"ca0002.mdb", "A", "2025/2026", "20", "1"},
                                                     {"../ca0003.mdb", "B", "2025/2026", "20", "2"},
                                                     {"ca0004.MDB", "C-A", "2025/2026", "20", "3"},
                                                     {"ca0005.mdb", "UK4", "2025/2026", "24", "15"}};
    const struct {
        int numero;
        const char* stagione;
        const char* file;
        const char* etichetta;
        int squadre;
    } casi[] = {{0, "2025/2026", "ca0002.mdb", "A", 20}, {0, "2023/2024", "", "A", 0},
                {1, "2025/2026", "", "B", 0},            {2, "2025/2026", "", "C-A", 0},
                {14, "2025/2026", "ca0005.mdb", "UK 3", 24}, {44, "2025/2026", "", "GAL", 0}};
    for (const auto& k : casi) {
        const CampionatoScelto c = trova_nome_campionato(list_dat, k.numero, k.stagione, 3);
        EXPECT_EQ(c.file, k.file) << k.numero << " " << k.stagione;
        EXPECT_EQ(c.etichetta, k.etichetta) << k.numero;
        EXPECT_EQ(c.squadre, k.squadre) << k.numero;
    }
}

// An archive list.dat names but that cannot be read is skipped and named; the others load.
TEST(Caricamento, AnUnreadableArchiveIsSkippedAndNamed) {
    QTemporaryDir dir;
    const auto cartella = std::filesystem::path(QFile::encodeName(dir.path()).toStdString());
    prova::crea_campionato(cartella / "ca0002.mdb", "B", "2030/2031", 4,
                           {{{"Alfa", "Beta", {}, {}, {}, {}, {}}, {"Gamma", "Delta", {}, {}, {}, {}, {}}}});
    QFile list(dir.filePath("list.dat"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("\"ca0001.mdb\",\"A\",\"2030/2031\",\"4\",1\r\n\"ca0002.mdb\",\"B\",\"2030/2031\",\"4\",2\r\n");
    list.close();
    QFile rotto(dir.filePath("ca0001.mdb"));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("not a database");
    rotto.close();
    vm::analisi::SceltaAnalisi s;
    for (int i : {0, 1}) s.campionati[size_t(i)] = {true, 1, "2030/2031", "2030/2031", {}, 4};
    const PartiteCaricate c = carica_partite(cartella, s, {});
    EXPECT_EQ(c.saltati, QStringList{"A"});
    EXPECT_EQ(coppie(c.righe), "B|Alfa|Beta\nB|Gamma|Delta");
}
