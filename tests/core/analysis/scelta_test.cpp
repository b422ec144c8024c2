#include "core/analysis/scelta.h"
#include "core/analysis/stagioni_elencate.h"

#include "core/analysis/archivi_prova.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace vm;
using namespace vm::analisi;
using prova::Incontro;

namespace {

// A match day of eight teams: `giocate` of its four matches played 1-0, the others with blank
// goal texts as the match-day entry stores them.
QList<Incontro> giornata(int giocate) {
    QList<Incontro> g;
    for (int m = 0; m < 4; ++m)
        g << (m < giocate ? Incontro{"C" + QString::number(m), "F" + QString::number(m), "1", "0", "0", "0"}
                          : Incontro{"C" + QString::number(m), "F" + QString::number(m), " ", " ", " ", " "});
    return g;
}

class UltimaGiornataTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::filesystem::path file(const QString& n) const { return prova::in(dir.path(), n); }
    QTemporaryDir dir;
};

TEST_F(UltimaGiornataTest, PrimaGiornataSenzaRisultati) {
    struct Caso {
        const char* nome;
        QList<QList<Incontro>> giornate;
        int squadre;
        UltimaGiornata atteso;
    };
    const QList<Incontro> nulle{{"A", "B", {}, {}, {}, {}}};  // the other three matches hold nothing
    const QList<Incontro> nullo_e_vuoto{{"A", "B", {}, " ", " ", " "}, {"C", "D", " ", " "}, {"E", "F", "1", "1"},
                                        {"G", "H", "1", "1"}};
    const Caso casi[] = {
        {"three of four without result", {giornata(1), giornata(4)}, 8, {1, UltimaGiornata::in_corso}},
        {"two without result is played", {giornata(2), giornata(3), giornata(0)}, 8, {3, UltimaGiornata::in_corso}},
        {"all Null stops at once", {giornata(4), nulle}, 8, {2, UltimaGiornata::in_corso}},
        {"a Null beside a blank is no missing result", {nullo_e_vuoto, giornata(0)}, 8, {2, UltimaGiornata::in_corso}},
        {"fully played", {giornata(4), giornata(4), giornata(4)}, 20, {38, UltimaGiornata::terminata}},
        {"no match day", {}, 20, {38, UltimaGiornata::terminata}},
    };
    int n = 1;
    for (const auto& k : casi) {
        const auto f = file(QString("ca%1.mdb").arg(n++, 4, 10, QChar('0')));
        prova::crea_campionato(f, "A", "2010/2011", 8, k.giornate);
        const auto r = ind_ult_giorn(f, k.squadre);
        EXPECT_EQ(r.giornata, k.atteso.giornata) << k.nome;
        EXPECT_EQ(r.stato, k.atteso.stato) << k.nome;
    }
}

TEST_F(UltimaGiornataTest, ColonneDelCalendario) {
    // Exactly 23 columns: the fourth match is missing and counts as without result.
    auto db = db::Database::create(file("ca0001.mdb"));
    QString sql = "CREATE TABLE calendario (ID INTEGER PRIMARY KEY";
    for (int c = 1; c <= 22; ++c) sql += QString(", c%1 TEXT").arg(c);
    db.exec(sql + ")");
    db.exec("INSERT INTO calendario (c1, c4, c5, c10, c11, c16, c17) VALUES ('1', '1', '0', ' ', ' ', '2', '2')");
    db.exec("INSERT INTO calendario (c1, c4, c5, c10, c11, c16, c17) VALUES ('2', ' ', ' ', ' ', ' ', '2', '2')");
    db.close();
    EXPECT_EQ(ind_ult_giorn(file("ca0001.mdb"), 8).giornata, 2);

    auto corto = db::Database::create(file("ca0002.mdb"));
    corto.exec("CREATE TABLE calendario (ID INTEGER PRIMARY KEY, c1 TEXT, c2 TEXT)");
    corto.close();
    for (const char* nome : {"ca0002.mdb", "ca0003.mdb"}) {
        const auto r = ind_ult_giorn(file(nome), 20);
        EXPECT_EQ(r.giornata, 1) << nome;
        EXPECT_EQ(r.stato, UltimaGiornata::illeggibile) << nome;
    }
}

// The walk is kept between calls only while the archive stays as it was: each write, made at once
// after the read before it (within one tick of the file clock), is seen by the next call.
TEST_F(UltimaGiornataTest, OgniScritturaSiVedeSubito) {
    const auto f = file("ca0001.mdb");
    prova::crea_campionato(f, "A", "2010/2011", 8, {giornata(4), giornata(0)});
    const auto gol = [&](const char* valore) {
        auto db = db::Database::open(f);
        QString sql = "UPDATE calendario SET ";
        for (int c : {4, 5, 10, 11, 16, 17, 22, 23}) sql += QString("c%1 = '%2'%3").arg(c).arg(valore).arg(c == 23 ? "" : ", ");
        db.exec(sql + " WHERE c1 = '2'");
    };
    const auto danneggia = [&] {
        QFile d(QString::fromStdString(f.string()));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(QByteArray(4096, 'x'));
    };
    const auto ricrea = [&] {
        std::filesystem::remove(f);
        prova::crea_campionato(f, "A", "2010/2011", 8, {giornata(4), giornata(4), giornata(1)});
    };
    struct Passo {
        const char* nome;
        std::function<void()> scrivi;
        UltimaGiornata atteso;
    };
    const Passo passi[] = {
        {"as created", [] {}, {2, UltimaGiornata::in_corso}},
        {"read again unchanged", [] {}, {2, UltimaGiornata::in_corso}},
        {"match day 2 played", [&] { gol("1"); }, {14, UltimaGiornata::terminata}},
        {"its results blanked again", [&] { gol(" "); }, {2, UltimaGiornata::in_corso}},
        {"damaged in place", danneggia, {1, UltimaGiornata::illeggibile}},
        {"still damaged", [] {}, {1, UltimaGiornata::illeggibile}},
        {"made again under the same name", ricrea, {3, UltimaGiornata::in_corso}},
    };
    for (const auto& p : passi) {
        p.scrivi();
        const auto r = ind_ult_giorn(f, 8);
        EXPECT_EQ(r.giornata, p.atteso.giornata) << p.nome;
        EXPECT_EQ(r.stato, p.atteso.stato) << p.nome;
    }
    // The team count is part of what a walk that finds no open match day gives.
    const auto finita = file("ca0002.mdb");
    prova::crea_campionato(finita, "A", "2010/2011", 8, {giornata(4)});
    EXPECT_EQ(ind_ult_giorn(finita, 8).giornata, 14);
    EXPECT_EQ(ind_ult_giorn(finita, 10).giornata, 18);
}

// The 45 rows from a folder of archives whose list files the program's own builder writes.
class Righe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        programma::imposta_cartelle(dir.path());
        ASSERT_TRUE(QDir().mkpath(programma::stato().percorso_archivi));
        cartella = std::filesystem::path(QFile::encodeName(programma::stato().percorso_archivi).toStdString());

        const QList<QList<Incontro>> in_corso{giornata(4), giornata(4), giornata(1), giornata(0)};
        const QList<QList<Incontro>> finita{giornata(4), giornata(4)};
        prova::crea_campionato(cartella / "ca0001.mdb", "A", "2010/2011", 8, in_corso);   // day 3 proposed
        prova::crea_campionato(cartella / "ca0002.mdb", "A", "2009/2010", 8, finita);
        prova::crea_campionato(cartella / "ca0003.mdb", "B", "2010/2011", 8, finita);    // finished: 14
        prova::crea_campionato(cartella / "ca0004.mdb", "C-A", "1997/1998", 8, finita);  // too old for a list
        QList<QList<Incontro>> zero{giornata(0)};
        prova::crea_campionato(cartella / "ca0005.mdb", "HO1", "2010/2011", 8, zero);
        prova::crea_campionato(cartella / "ca0006.mdb", "UK1", "2010/2011", 8, zero);
        prova::crea_campionato(cartella / "ca0007.mdb", "FR1", "2010/2011", 8, {giornata(4), giornata(4)});
        ASSERT_TRUE(archivi::crea_liste());
        ASSERT_TRUE(archivi::ordina_liste());
        // Match day 1 of the HO1 and UK1 seasons numbered 0: their proposed day falls below 1.
        for (const char* f : {"ca0005.mdb", "ca0006.mdb"}) {
            auto db = db::Database::open(cartella / f);
            db.exec("UPDATE calendario SET c1 = '0'");
        }
    }
    QTemporaryDir dir;
    std::filesystem::path cartella;
};

TEST_F(Righe, CampionatiTutti) {
    const auto e = ElencoCampionati::campionati_tutti(cartella);
    EXPECT_TRUE(e.errori.isEmpty());

    const auto& a = e.righe[0];
    EXPECT_EQ(a.file, "ca0001.mdb");
    EXPECT_EQ(a.squadre, 8);
    EXPECT_EQ(a.prima_stagione, "2009/2010");
    EXPECT_EQ(a.ultima_stagione, "2010/2011");
    EXPECT_EQ(a.giornate, 4);
    EXPECT_EQ(a.giornata_mostrata(), 3);
    EXPECT_TRUE(a.abilitata && a.spuntata && !a.terminato);

    const auto& b = e.righe[1];  // every match played: 2 x 8 - 2, beyond the two days stored
    EXPECT_EQ(b.giornate, 14);
    EXPECT_TRUE(b.mostra_terminato());
    EXPECT_TRUE(b.abilitata);
    EXPECT_FALSE(b.spuntata);
    EXPECT_EQ(b.indice_proposto, 13);

    const auto& vecchio = e.righe[2];
    EXPECT_FALSE(vecchio.presente());
    EXPECT_EQ(vecchio.prima_stagione, "1997/1998");
    EXPECT_EQ(vecchio.ultima_stagione, "1997/1998");
    EXPECT_FALSE(vecchio.abilitata);

    EXPECT_TRUE(e.righe[26].mostra_terminato());  // HO1 without a selection is closed
    EXPECT_FALSE(e.righe[26].spuntata);
    EXPECT_EQ(e.righe[11].selezione, -1);  // UK1 keeps no selection and its tick
    EXPECT_TRUE(e.righe[11].spuntata);
    EXPECT_FALSE(e.righe[3].presente());
}

TEST_F(Righe, SpuntaSpostaInverti) {
    auto e = ElencoCampionati::campionati_tutti(cartella);
    e.spunta(1, true);  // a finished season ticked goes to its last match day
    EXPECT_EQ(e.righe[1].giornata_mostrata(), 14);
    e.spunta(1, false);
    EXPECT_EQ(e.righe[1].giornata_mostrata(), 14);

    auto f = ElencoCampionati::campionati_tutti(cartella);
    EXPECT_EQ(f.voci_spostamento(), QStringList({"- 1", "- 2"}));  // largest shown: 3 (row A)
    f.sposta(2);
    EXPECT_TRUE(f.righe[0].spuntata);
    EXPECT_EQ(f.righe[0].giornata_mostrata(), 1);
    EXPECT_FALSE(f.righe[7].spuntata);  // FR1 finished: nothing two days before its "Terminato"
    EXPECT_FALSE(f.righe[11].spuntata);
    f.sposta(0);
    EXPECT_EQ(f.righe[0].giornata_mostrata(), 3);
    EXPECT_TRUE(f.righe[1].mostra_terminato());

    f.inverti();
    EXPECT_FALSE(f.righe[0].spuntata);
    EXPECT_FALSE(f.righe[1].spuntata);  // finished rows keep their tick
    EXPECT_TRUE(f.righe[1].mostra_terminato());
}

TEST_F(Righe, StagioniOfferte) {
    auto e = ElencoCampionati::campionati_tutti(cartella);
    for (auto& r : e.righe) e.spunta(r.numero, false);
    EXPECT_EQ(e.carica_cmbanno(), StagioniOfferte::nessuna);
    e.spunta(0, true);
    EXPECT_EQ(e.carica_cmbanno(), StagioniOfferte::anche_precedente);
    e.spunta(1, true);  // B has one season only
    EXPECT_EQ(e.carica_cmbanno(), StagioniOfferte::in_corso);

    const auto s = SceltaAnalisi::da_elenco(e);
    EXPECT_TRUE(s.campionati[0].spuntato);
    EXPECT_EQ(s.campionati[0].giornata, 3);
    EXPECT_EQ(s.campionati[1].giornata, 14);
    EXPECT_EQ(s.campionati[0].ultima_stagione, "2010/2011");
    EXPECT_EQ(s.ordinali(), QList<int>({1}));
    SceltaAnalisi due;
    due.stagione_a = Stagione::precedente;
    EXPECT_EQ(due.ordinali(), QList<int>({1, 2}));

    e.spunta(1, false);
    e.righe[0].prima_stagione = "2010";  // another text of the same starting year
    EXPECT_EQ(e.carica_cmbanno(), StagioniOfferte::in_corso);
}

// The seasons a search lists its matches from: the first of the range, for the ticked
// championships, each season once; the previous one a year earlier in each of its years.
TEST(StagioniElencate, LaPrimaStagioneDellIntervalloDeiCampionatiSpuntati) {
    SceltaAnalisi s;
    const struct { int campionato; const char* stagione; bool spuntato; } righe[] = {
        {0, "2025/2026", true}, {1, "2025/2026", true}, {2, "2026", true}, {3, "2019/2020", false}, {4, "", true}};
    for (const auto& r : righe) {
        s.campionati[size_t(r.campionato)].ultima_stagione = QString::fromLatin1(r.stagione);
        s.campionati[size_t(r.campionato)].spuntato = r.spuntato;
    }
    EXPECT_EQ(vm::analisi::stagioni_elencate(s), QStringList({"2025/2026", "2026"}));
    s.stagione_a = Stagione::precedente;  // the range's first stays the current season
    EXPECT_EQ(vm::analisi::stagioni_elencate(s), QStringList({"2025/2026", "2026"}));
    s.stagione_da = Stagione::precedente;
    EXPECT_EQ(vm::analisi::stagioni_elencate(s), QStringList({"2024/2025", "2025"}));
}

TEST(RigheSenzaListe, UnaListaDanneggiataLoDice) {
    QTemporaryDir dir;
    const std::filesystem::path c(QFile::encodeName(dir.path()).toStdString());
    QFile f(dir.path() + "/list.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"ca0001.mdb\",\"A\",\"2010/2011\"\r\n");  // a line cut short
    f.close();
    const auto e = ElencoCampionati::campionati_tutti(c);
    EXPECT_EQ(e.errori.size(), 1);
    EXPECT_FALSE(e.righe[0].presente());
    EXPECT_TRUE(ElencoCampionati::campionati_tutti(c / "nessuna").errori.isEmpty());

    // A match-day count beyond any season is cut before it sizes the list; an archive that
    // cannot be read gives match day 1 and closes the row.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"ca0001.mdb\",\"A\",\"2010/2011\",\"20\",1\r\n");
    f.close();
    QFile g(dir.path() + "/list_day.dat");
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("\"ca0001.mdb\",\"A\",\"2010/2011\",\"20\",\"2000000000\"\r\n");
    g.close();
    const auto limitato = ElencoCampionati::campionati_tutti(c);
    EXPECT_EQ(limitato.righe[0].giornate, massima_giornata);
    EXPECT_EQ(limitato.righe[0].indice_proposto, 0);
    EXPECT_TRUE(limitato.righe[0].mostra_terminato());
    EXPECT_FALSE(limitato.righe[0].abilitata);
}

} // namespace
