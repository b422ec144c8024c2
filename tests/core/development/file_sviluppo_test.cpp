#include "core/development/file_sviluppo.h"
#include "core/text/seqtext.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace vm::sviluppo;

namespace {

// A development of five matches as the window keeps it.
FileSviluppo base() {
    FileSviluppo f;
    f.partite = "5";
    for (int i = 0; i < 20; ++i) {
        RigaSalvata& r = f.righe[size_t(i)];
        if (i < 5) {
            r = {QString("00%1").arg(i + 1), "serie_a.mdb", "Serie A", QString::number(i + 3),
                 QString("Casa%1-Fuori%1").arg(i), "Esito", "1", "1,85", QString::number(100 + i)};
        } else if (i < 13) {
            r.codice = r.serie = r.partita = r.tipo = r.quota = r.palinsesto = ". . . . .";
        }
    }
    for (int g = 0; g < 12; ++g) {
        GruppoSalvato& x = f.gruppi[size_t(g)];
        x.integrali = g < 4 ? QString::number(10 - g) : ". . . . . .";
        x.spunta = g == 0 ? 1 : 0;
        x.vincita_minima = "3,42";
        x.sviluppo = g < 4 ? (g == 0 ? "Si" : "No") : "...";
        x.vincita_massima = "3,42";
    }
    f.riepilogo = {"10", "", "", "", "Scommesse Generate   N.", "3,42", "3,42", "3,42", "3,42", "242,00", "242", "242,00", "242"};
    f.liste = {18, 0, 5, 0};
    f.importi = {"Importo Unitario Scommessa", "10", "10", "10,50", "10,5"};
    f.bookmaker.resize(5);
    f.bookmaker[0][0] = {3, 1.85f};
    f.bookmaker[2][4] = {12, 2.5f};
    return f;
}

FileSviluppo con_filtro() {
    FileSviluppo f = base();
    FiltroSalvato filtro;
    auto& t = filtro.tabelle;
    vm::filtri::azzera_filtri(t);
    t.num_and_link[0] = 1;
    t.and_partite[0][1] = 1;
    t.num_and_link[1] = 2;
    t.link_da_a[1][0] = 1;
    t.link_da_a[1][1] = 2;
    for (int a = 1; a <= 2; ++a) {
        t.and_partite[1][a] = 2;
        t.and_eventi[1][a][a] = 3;
        t.and_eventi[1][a][a + 1] = 4;
        t.and_ammessi[1][a][2] = 2;
        t.and_ammessi[1][a][0] = 0;        // a mark on count 0, which section 8b leaves out
        t.and_consecutivi[1][a][15] = 15;  // and one on a run of 15
        t.and_usa_ammessi[1][a] = -1;
    }
    filtro.filtrate[2] = {{4, 2.1f}, {9, 2.1f}};
    filtro.filtrate[4] = {{1, 1.05f}};
    f.filtro = filtro;
    f.gruppi[0].filtrate = "2";
    return f;
}

QStringList righe(const QByteArray& b) { return QString::fromLatin1(b).split("\r\n"); }

} // namespace

TEST(FileSviluppo, WriteReadWriteIsByteIdentical) {
    FileSviluppo stabilizzata = base();
    stabilizzata.stabilizzazione = StabilizzazioneSalvata{"18", {"3,45", "3,45", "238,1", "238,1", "3,45", "3,45", "238,1", "238,1", "10,5", "10,50"}};
    stabilizzata.euro_visibile = stabilizzata.puntata_visibile = false;
    stabilizzata.importi[0] = "Scommesse ad Importo Variabile";
    FileSviluppo ridotta = con_filtro();
    ridotta.riduzione = 3;
    FileSviluppo sve = base();
    sve.sve = "Annulla SVE";
    sve.elenco_bookmaker.emplace();
    for (int b = 0; b < 10; ++b) (*sve.elenco_bookmaker)[size_t(b)] = {QString("Book %1").arg(b + 1), b % 2 ? "0" : "1"};

    const std::pair<const char*, FileSviluppo> casi[] = {
        {"plain", base()}, {"links", con_filtro()}, {"reduction", ridotta}, {"stabilised", stabilizzata}, {"sve", sve}};
    for (const auto& [nome, f] : casi) {
        SCOPED_TRACE(nome);
        const QByteArray prima = scrivi_file_sviluppo(f);
        const FileSviluppo letto = leggi_file_sviluppo(prima);
        EXPECT_TRUE(letto == f);
        EXPECT_EQ(scrivi_file_sviluppo(letto), prima);
    }
}

TEST(FileSviluppo, SectionsKeepTheirShapes) {
    const QStringList senza = righe(scrivi_file_sviluppo(base()));
    // 1 + 20 + 12 + §4 + §5 + §6 + §7, then §8.
    ASSERT_GT(senza.size(), 40);
    EXPECT_EQ(senza[0], "\"5\"");
    EXPECT_EQ(senza[34], "18,0,5,0");
    EXPECT_EQ(senza[36], "#TRUE#,#TRUE#");
    EXPECT_EQ(senza[37], "#FALSE#");
    EXPECT_EQ(senza.size(), 37 + 3 + 50 + 2 + 1);  // §8..§10, 5 x 10 odds, §12, §13, the end

    const QStringList con = righe(scrivi_file_sviluppo(con_filtro()));
    EXPECT_EQ(con[37], "#TRUE#");
    EXPECT_TRUE(con[38].startsWith("1,100,1,100,")) << con[38].toStdString();
    EXPECT_TRUE(con[38].endsWith(","));
    EXPECT_EQ(con[39], "1,2,1,2");
    EXPECT_EQ(con[40], "");
    EXPECT_EQ(con[41], "2");  // the panel's matches, then N and its five events
    EXPECT_EQ(con[42], "5");
    EXPECT_EQ(con[43], "3,4,500,500,500,");
    // 8c: size 2's count, then its pairs on one line with size 3's count.
    const int c2 = int(con.indexOf("4,2.1,9,2.1,0"));
    ASSERT_GT(c2, 0);
    EXPECT_EQ(con[c2 - 1], "2");
    EXPECT_EQ(con[c2 + 1], "1");       // size 4: one pair on its own line
    EXPECT_EQ(con[c2 + 2], "1,1.05");
    // 8d: 1,000 lines of two flags, then §9.
    const int d = c2 + 12;
    EXPECT_EQ(con[d], "#FALSE#,#TRUE#");
    for (int i = d; i < d + 1000; ++i) ASSERT_TRUE(con[i] == "#FALSE#,#TRUE#" || con[i] == "#FALSE#,#FALSE#") << i;
    EXPECT_EQ(con[d + 1000], "#FALSE#");
    // The two panels' extra marks after §13.
    EXPECT_EQ(con[con.size() - 3], "0,500,500,500,500,500,500,500,500,500,15,500,500,500,500,500");
}

TEST(FileSviluppo, StabilisedSummaryOpensTheOddsLines) {
    FileSviluppo f = base();
    f.stabilizzazione = StabilizzazioneSalvata{"18", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}};
    const QStringList l = righe(scrivi_file_sviluppo(f));
    const int i = int(l.indexOf("\"18\""));
    ASSERT_GT(i, 0);
    EXPECT_EQ(l[i - 1], "#TRUE#");
    EXPECT_EQ(l[i + 1], "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",3,1.85");
}

TEST(FileSviluppo, CutOrOutOfBoundFilesAreReportedAsDamaged) {
    for (const FileSviluppo& f : {base(), con_filtro()}) {
        const QByteArray b = scrivi_file_sviluppo(f);
        const qsizetype fine_sezione_13 = b.indexOf("\"SVE\"\r\n") + 7;
        for (qsizetype n = 0; n < b.size(); n += (n < 200 ? 1 : 37)) {
            if (n == fine_sezione_13) continue;  // a filter file without the extra marks: as before
            EXPECT_THROW(leggi_file_sviluppo(b.left(n)), vm::seq::DamagedFile) << n;
        }
    }
    QByteArray b = scrivi_file_sviluppo(base());
    EXPECT_THROW(leggi_file_sviluppo(QByteArray(b).replace(0, 3, "\"25\"")), vm::seq::DamagedFile);
    b = scrivi_file_sviluppo(con_filtro());
    const qsizetype links = b.indexOf("#TRUE#\r\n1,") + 8;
    EXPECT_THROW(leggi_file_sviluppo(QByteArray(b).replace(links, 1, "21")), vm::seq::DamagedFile);
    // Eleven filtered pairs of size 2 where five matches make ten bets.
    const qsizetype c2 = b.indexOf("\r\n2\r\n4,2.1");
    EXPECT_THROW(leggi_file_sviluppo(QByteArray(b).replace(c2 + 2, 1, "11")), vm::seq::DamagedFile);
}

// Values a damaged file may hold where the window expects a small number or the companion's list:
// each is refused as damage, never converted or carried over qorv.dat.
TEST(FileSviluppo, ValuesBeyondTheirKindAreReportedAsDamaged) {
    FileSviluppo f = con_filtro();
    f.elenco_bookmaker.emplace();
    for (int b = 0; b < 10; ++b) (*f.elenco_bookmaker)[size_t(b)] = {QString("Bookmaker %1").arg(b + 1), "1"};
    const QByteArray b = scrivi_file_sviluppo(f);
    ASSERT_NO_THROW(leggi_file_sviluppo(b));
    const struct {
        const char *da, *a;
    } casi[] = {
        {"\"5\"\r\n", "\"1E+300\"\r\n"},                    // N
        {"\"5\"\r\n", "\"-1E+300\"\r\n"},
        {"3,1.85\r\n", "3,1E+300\r\n"},                       // a bookmaker's odds
        {"12,2.5\r\n", "-1E+39,2.5\r\n"},                     // a bookmaker's code
        {"4,2.1,9", "4,1E+300,9"},                               // a filtered bet's stake
        {"\"Bookmaker 3\",\"1\"", "\"Bookmaker 3\",\"sì\""},    // a flag that is no number
        {"\"Bookmaker 3\",\"1\"", "\"Bookmaker 3\",\"1E+300\""},
        {"\"Bookmaker 3\",\"1\"", "Book\"maker 3,\"1\""},       // a name that cannot be saved
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(b.contains(c.da)) << c.da;
        QByteArray danneggiato = b;
        danneggiato.replace(b.indexOf(c.da), qsizetype(qstrlen(c.da)), c.a);
        EXPECT_THROW(leggi_file_sviluppo(danneggiato), vm::seq::DamagedFile) << c.a;
    }
}

TEST(FileSviluppo, FileWithoutExtraMarksReadsAsBefore) {
    const FileSviluppo f = con_filtro();
    const QByteArray b = scrivi_file_sviluppo(f);
    const FileSviluppo letto = leggi_file_sviluppo(b.left(b.indexOf("\"SVE\"\r\n") + 7));
    EXPECT_EQ(letto.filtro->tabelle.and_ammessi[1][1][2], 2);
    EXPECT_EQ(letto.filtro->tabelle.and_ammessi[1][1][0], vm::filtri::codice_libero);  // as the reset leaves it
    EXPECT_EQ(letto.filtro->tabelle.and_consecutivi[1][1][15], vm::filtri::codice_libero);
}

namespace {

// The file pairs the j-th filtered place with the stake of the size's bet j, not with the stake
// of the bet the place names: a stabilised bet 1 shows which stake went where.
TEST(FileSviluppo, FilteredPlacesAreKeptBesideTheStakeOfTheBetAtTheirOwnPlace) {
    std::vector<Partita> p;
    for (int i = 0; i < 4; ++i) p.push_back({1.5f + 0.5f * float(i), false});
    Sviluppo s(p, Denaro{2.0, 5.0, 0.0});
    s.elabora_tutti();
    s.imposta_importo(2, 1, 3.5f);
    ASSERT_NE(s.importo_record(2, 2), 3.5f);
    Filtrate f;
    f.numeri[2] = {4, 6};
    f.numeri[3] = {2};
    Gruppi mostrate;
    mostrate.set(2);
    const auto v = filtrate_salvate(s, f, mostrate);
    EXPECT_EQ(v[2], (std::vector<FiltrataSalvata>{{4, 3.5f}, {6, s.importo_record(2, 2)}}));
    EXPECT_TRUE(v[3].empty());  // a size the window does not show as filtered writes the line 0
}

} // namespace
