// The championship statistics search on small archives, and the system table it writes.
#include "core/analysis/ricerca.h"

#include "core/analysis/archivi_prova.h"
#include "core/analysis/cella.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm;
using namespace vm::analisi;
using prova::Incontro;

namespace {

namespace fs = std::filesystem;

// Four teams. Season 2011/2012 (ca0002.mdb): match days 1 and 2 played, 3 to come (with a slot
// without teams), 4 holding results that an analysis of match day 3 must not see. Season
// 2010/2011 (ca0001.mdb): match days 1 and 2 played.
class RicercaCampionati : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        cartella = fs::path(QFile::encodeName(dir.path()).toStdString());
        prova::crea_campionato(cartella / "ca0001.mdb", "A", "2010/2011", 4,
                               {{{"Alfa", "Gamma", "1", "0", "0", "0", QDate(2010, 9, 5)},
                                 {"Beta", "Delta", "0", "3", "0", "1", QDate(2010, 9, 5)}},
                                {{"Gamma", "Beta", "0", "2", "0", "1", QDate(2010, 9, 12)},
                                 {"Alfa", "Delta", "1", "1", "1", "0", QDate(2010, 9, 12)}}});
        prova::crea_campionato(cartella / "ca0002.mdb", "A", "2011/2012", 4,
                               {{{"Alfa", "Beta", "2", "1", "1", "0", QDate(2011, 9, 4)},
                                 {"Gamma", "Delta", "0", "0", "0", "0", QDate(2011, 9, 4)}},
                                {{"Beta", "Gamma", "1", "1", "0", "1", QDate(2011, 9, 8)},
                                 {"Delta", "Alfa", "0", "2", "0", "1", QDate(2011, 9, 8)}},
                                {{"Alfa", "Gamma", " ", " ", " ", " ", QDate(2011, 9, 18)},
                                 {"Beta", "Delta", "0", "0", QVariant(), QVariant(), QDate(2011, 9, 18)}},
                                {{"Alfa", "Delta", "0", "3", "0", "1", QDate(2011, 9, 25)},
                                 {"Gamma", "Beta", "0", "1", "0", "0", QDate(2011, 9, 25)}}});
        scrivi_list_dat(true);
        auto& a = scelta.campionati[0];
        a.spuntato = true;
        a.giornata = 3;
        a.ultima_stagione = "2011/2012";
        a.file = "ca0002.mdb";
        a.squadre = 4;
        scelta.per_data = false;
    }
    void scrivi_list_dat(bool con_precedente) {
        QFile f(dir.path() + "/list.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"ca0002.mdb\",\"A\",\"2011/2012\",\"4\",1\r\n");
        if (con_precedente) f.write("\"ca0001.mdb\",\"A\",\"2010/2011\",\"4\",1\r\n");
    }
    const PartitaAnalizzata& partita(const EsitoRicerca& e, const QString& casa, const QString& fuori) {
        for (const auto& p : e.partite)
            if (p.casa == casa && p.fuori == fuori) return p;
        static PartitaAnalizzata nessuna;
        ADD_FAILURE() << "no match " << casa.toStdString() << "-" << fuori.toStdString();
        return nessuna;
    }
    static float campo(const PartitaAnalizzata& p, int c) { return p.percentuali[c].value_or(-1); }

    QTemporaryDir dir;
    fs::path cartella;
    SceltaAnalisi scelta;
};

TEST_F(RicercaCampionati, GiornataInCorso) {
    const auto e = cerca_campionati(cartella, scelta);
    ASSERT_EQ(e.stato, EsitoRicerca::completata);
    EXPECT_TRUE(e.errori.isEmpty());
    ASSERT_EQ(e.partite.size(), 2);
    const auto& ac = e.partite[0];
    EXPECT_EQ(ac.casa, "Alfa");
    EXPECT_EQ(ac.fuori, "Gamma");
    EXPECT_EQ(ac.serie, "Ita - A");
    EXPECT_EQ(ac.archivio, "ca0002.mdb");
    EXPECT_EQ(ac.giornata, 3);
    EXPECT_FALSE(ac.gol_casa);  // " " is no result
    // Alfa won its one home match; Gamma drew its one away match.
    EXPECT_FLOAT_EQ(campo(ac, 3), 50);
    EXPECT_FLOAT_EQ(campo(ac, 4), 50);
    EXPECT_FLOAT_EQ(campo(ac, 5), 0);
    // Goal table of match days 1-2 only: Alfa scored at home (2-1, not the later 0-3); Gamma
    // scored away (1-1); Alfa's home match had 3 goals, Gamma's away one 2.
    EXPECT_FLOAT_EQ(campo(ac, 15), 100);
    EXPECT_FLOAT_EQ(campo(ac, 16), 100);
    EXPECT_FLOAT_EQ(campo(ac, 29), 50);
    EXPECT_FLOAT_EQ(campo(ac, 24), 50);

    const auto& bd = e.partite[1];
    EXPECT_EQ(bd.gol_casa, 0);  // 0-0 is a result
    EXPECT_EQ(bd.gol_fuori, 0);
    EXPECT_FALSE(bd.gol_casa_pt);
    EXPECT_FLOAT_EQ(campo(bd, 4), 100);
}

TEST_F(RicercaCampionati, DueStagioniSommanoContatoriETabellaGol) {
    scelta.stagione_a = Stagione::precedente;
    const auto e = cerca_campionati(cartella, scelta);
    ASSERT_TRUE(e.errori.isEmpty());
    ASSERT_EQ(e.partite.size(), 2);
    const auto& ac = partita(e, "Alfa", "Gamma");
    // Alfa at home: 2-1, 1-0, 1-1 (won 2, drew 1); Gamma away: 1-1, 0-1 (drew 1, lost 1).
    EXPECT_NEAR(campo(ac, 3), (200.0 / 3 + 50) / 2, 1e-3);
    EXPECT_NEAR(campo(ac, 4), (100.0 / 3 + 50) / 2, 1e-3);
    EXPECT_FLOAT_EQ(campo(ac, 5), 0);
    // Gamma scored in one of its two away matches over both seasons.
    EXPECT_FLOAT_EQ(campo(ac, 16), 50);
    EXPECT_FLOAT_EQ(campo(ac, 15), 100);
    EXPECT_EQ(ac.archivio, "ca0002.mdb");

    // Without the previous season's archive: said once, and the current season alone counts.
    scrivi_list_dat(false);
    const auto solo = cerca_campionati(cartella, scelta);
    ASSERT_EQ(solo.errori.size(), 1);
    EXPECT_EQ(solo.errori[0].testo, "Archivio della stagione precedente non trovato: stagione non analizzata");
    EXPECT_FLOAT_EQ(campo(partita(solo, "Alfa", "Gamma"), 3), 50);
    EXPECT_FLOAT_EQ(campo(partita(solo, "Alfa", "Gamma"), 16), 100);
}

TEST_F(RicercaCampionati, SoloStagionePrecedente) {
    scelta.stagione_da = scelta.stagione_a = Stagione::precedente;
    scelta.campionati[0].giornata = 2;
    const auto e = cerca_campionati(cartella, scelta);
    ASSERT_EQ(e.partite.size(), 2);
    const auto& ad = e.partite[1];
    EXPECT_EQ(ad.casa, "Alfa");
    EXPECT_EQ(ad.fuori, "Delta");
    EXPECT_EQ(ad.archivio, "ca0001.mdb");
    // Match day 1 alone: Alfa won at home, Delta won away.
    EXPECT_FLOAT_EQ(campo(ad, 3), 50);
    EXPECT_FLOAT_EQ(campo(ad, 4), 0);
    EXPECT_FLOAT_EQ(campo(ad, 5), 50);
}

TEST_F(RicercaCampionati, PerDataUnaSquadraSuDueLati) {
    scelta.per_data = true;
    scelta.data = QDate(2011, 9, 4);
    scelta.giorni = 6;
    scelta.stagione_a = Stagione::precedente;
    const auto e = cerca_campionati(cartella, scelta);
    ASSERT_TRUE(e.errori.isEmpty());
    ASSERT_EQ(e.partite.size(), 4);
    EXPECT_EQ(e.partite[2].casa, "Beta");
    EXPECT_EQ(e.partite[2].giornata, 2);
    // Beta at home (lost 0-3 last season) against Gamma away (lost 1-0).
    const auto& bg = partita(e, "Beta", "Gamma");
    EXPECT_FLOAT_EQ(campo(bg, 3), 50);
    EXPECT_FLOAT_EQ(campo(bg, 5), 50);
    // Beta away (won 0-2 last season) against Alfa at home (won 1, drew 1).
    const auto& ab = partita(e, "Alfa", "Beta");
    EXPECT_FLOAT_EQ(campo(ab, 3), 25);
    EXPECT_FLOAT_EQ(campo(ab, 4), 25);
    EXPECT_FLOAT_EQ(campo(ab, 5), 50);
    // Exact scores from the goal table: Alfa's home 1-0 and 1-1, Beta's away 0-2.
    EXPECT_NEAR(campo(ab, 40), 100.0 / 3, 1e-3);
    EXPECT_NEAR(campo(ab, 51), 100.0 / 3, 1e-3);

    // Nothing dated before the analysis date in the current season, one day: match day 1 only.
    scelta.stagione_a = Stagione::in_corso;
    scelta.giorni = 0;
    const auto uno = cerca_campionati(cartella, scelta);
    ASSERT_EQ(uno.partite.size(), 2);
    EXPECT_FLOAT_EQ(campo(uno.partite[0], 3), 0);
    EXPECT_FALSE(uno.partite[0].percentuali[15]);
}

TEST_F(RicercaCampionati, IntervalloFiltriEAnnullamento) {
    scelta.stagione_da = Stagione::precedente;
    scelta.stagione_a = Stagione::in_corso;
    auto e = cerca_campionati(cartella, scelta);
    EXPECT_EQ(e.stato, EsitoRicerca::intervallo_non_valido);
    EXPECT_TRUE(e.partite.isEmpty());
    ASSERT_EQ(e.errori.size(), 1);
    EXPECT_EQ(e.errori[0].testo, "L'intervallo specificato non è valido.");

    scelta.stagione_da = Stagione::in_corso;
    scelta.solo_con_risultato = true;
    e = cerca_campionati(cartella, scelta);
    ASSERT_EQ(e.partite.size(), 1);
    EXPECT_EQ(e.partite[0].casa, "Beta");
    scelta.solo_senza_risultato = true;  // wins over the other
    e = cerca_campionati(cartella, scelta);
    ASSERT_EQ(e.partite.size(), 1);
    EXPECT_EQ(e.partite[0].casa, "Alfa");

    std::atomic_bool annulla{false};
    int chiamate = 0, ultima = 0, totale = 0;
    ControlloRicerca c{[&](int f, int t, const QString& serie) {
                           EXPECT_EQ(serie, "Ita - A");
                           ++chiamate;
                           ultima = f;
                           totale = t;
                       },
                       &annulla};
    EXPECT_EQ(cerca_campionati(cartella, scelta, c).stato, EsitoRicerca::completata);
    EXPECT_GT(chiamate, 2);
    EXPECT_EQ(ultima, totale);
    annulla = true;
    e = cerca_campionati(cartella, scelta, c);
    EXPECT_EQ(e.stato, EsitoRicerca::annullata);
    EXPECT_TRUE(e.partite.isEmpty());
}

TEST_F(RicercaCampionati, ArchiviMancantiEGiornataAssente) {
    scelta.campionati[1] = {true, 5, {}, "2011/2012", "ca0003.mdb", 4};  // "B": not in list.dat
    scelta.campionati[0].giornata = 9;                                   // not stored
    const auto e = cerca_campionati(cartella, scelta);
    EXPECT_TRUE(e.partite.isEmpty());
    ASSERT_EQ(e.errori.size(), 2);
    EXPECT_EQ(e.errori[0].testo, "Giornata non presente nell'archivio");
    EXPECT_EQ(e.errori[1].dettaglio, "Ita - B (In Corso)");
    EXPECT_TRUE(e.riepilogo_errori().contains("Ita - A (9)"));

    scelta.campionati[1].spuntato = false;
    scelta.campionati[0].giornata = 3;
    scelta.coppe = true;
    const auto coppe = cerca_campionati(cartella, scelta);
    EXPECT_EQ(coppe.partite.size(), 2);
    ASSERT_EQ(coppe.errori.size(), 1);
    EXPECT_EQ(coppe.errori[0].testo, "Le partite delle coppe non sono state analizzate");
}

// ---- the system table ----

QList<db::Row> righe(db::Database& db) {
    return db.select("SELECT * FROM \"tmp\" ORDER BY \"171\"");
}

TEST_F(RicercaCampionati, TabellaDiSistema) {
    const fs::path tmp = cartella / "tmp.mdb";
    TabellaSistema tabella;
    auto e = ricerca_statistica(cartella, scelta, tabella, tmp);
    ASSERT_TRUE(e.errori.isEmpty());
    ASSERT_TRUE(tabella.aperta());
    auto& db = tabella.database();

    const auto info = db.select("PRAGMA table_info(\"tmp\")");
    ASSERT_EQ(info.size(), campi_sistema);
    for (int n = 1; n <= campi_sistema; ++n) {
        const QString tipo = n >= 3 && n <= 86 ? "REAL" : (n == 171 || (n >= 173 && n <= 176) ? "INTEGER" : "TEXT");
        EXPECT_EQ(info[n - 1][1].toString(), QString::number(n));
        EXPECT_EQ(info[n - 1][2].toString(), tipo) << n;
    }

    auto r = righe(db);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0].toString(), "Alfa");
    EXPECT_EQ(r[0][170].toInt(), 1);
    EXPECT_EQ(r[1][170].toInt(), 2);
    EXPECT_DOUBLE_EQ(r[0][2].toDouble(), 50);   // "3"
    EXPECT_FALSE(r[0][4].isValid());            // "5": 0 is an empty cell
    EXPECT_FALSE(r[0][172].isValid());          // no result
    EXPECT_EQ(r[1][172].toInt(), 0);            // 0-0
    EXPECT_EQ(r[1][173].toInt(), 0);
    EXPECT_FALSE(r[1][174].isValid());
    for (int p : {65, 85, 86, 169, 171, 176}) EXPECT_FALSE(r[0][p].isValid()) << p + 1;

    // The same search again gives the same table; a refused one leaves it.
    ricerca_statistica(cartella, scelta, tabella, tmp);
    EXPECT_EQ(righe(tabella.database()), r);
    scelta.stagione_da = Stagione::precedente;
    EXPECT_EQ(ricerca_statistica(cartella, scelta, tabella, tmp).stato, EsitoRicerca::intervallo_non_valido);
    EXPECT_EQ(righe(tabella.database()), r);
}

// The steps the progress panel names, in order, with the championship's description between the
// reading of the archives and the system table; a refused search names none.
TEST_F(RicercaCampionati, FasiDellAvanzamento) {
    QStringList passi;
    ControlloRicerca controllo;
    controllo.fase = [&](FaseRicerca f) { passi << QString::number(int(f)); };
    controllo.avanzamento = [&](int, int, const QString& campionato) {
        if (passi.isEmpty() || passi.back() != campionato) passi << campionato;
    };
    TabellaSistema tabella;
    ricerca_statistica(cartella, scelta, tabella, cartella / "tmp.mdb", controllo);
    EXPECT_EQ(passi, QStringList({"0", scheda_campionato(0)->nome_completo, "1", "2"}));

    passi.clear();
    scelta.stagione_da = Stagione::precedente;
    ricerca_statistica(cartella, scelta, tabella, cartella / "tmp.mdb", controllo);
    EXPECT_TRUE(passi.isEmpty());

    // What each step shows: Italian texts for the translation table, nothing else changed.
    const auto archivi = testi_fase(FaseRicerca::archivi), database = testi_fase(FaseRicerca::database),
               verifica = testi_fase(FaseRicerca::verifica);
    EXPECT_EQ(archivi.titolo, "Acquisizione Dati");
    EXPECT_EQ(archivi.messaggio, "Analisi archivi in corso ...");
    EXPECT_FALSE(archivi.pannello);
    EXPECT_EQ(database.pannello, "Creazione Database Scommesse");
    EXPECT_EQ(database.messaggio, "");
    EXPECT_FALSE(database.titolo);
    EXPECT_TRUE(database.barra_grande_vuota);
    EXPECT_EQ(verifica.titolo, "Verifica Campionati");
    EXPECT_EQ(verifica.messaggio, "Elaborazione dati in corso...");
    EXPECT_FALSE(verifica.pannello);
}

TEST(TabellaSistemaScritta, ValoriArrotondatiNomiInteriEElenchi) {
    QTemporaryDir dir;
    const fs::path tmp = fs::path(QFile::encodeName(dir.path()).toStdString()) / "tmp.mdb";
    PartitaAnalizzata lunga;
    lunga.casa = "Polisportiva Sedici";  // longer than 15: stored whole
    lunga.fuori = "Beta";
    lunga.percentuali[3] = 89.96f;
    lunga.percentuali[4] = 0.04f;
    lunga.percentuali[5] = 0.0f;
    lunga.serie = "Ita - B";
    lunga.archivio = "ca0004.mdb";
    lunga.giornata = 7;
    lunga.gol_casa = 2;
    PartitaAnalizzata altra = lunga;
    altra.casa = "Gamma";
    altra.gol_casa.reset();
    altra.serie = "Ita - A";
    QList<PartitaAnalizzata> partite{lunga, altra};

    TabellaSistema t;
    t.scrivi(tmp, partite);
    auto r = righe(t.database());
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0].toString(), "Polisportiva Sedici");
    EXPECT_DOUBLE_EQ(r[0][2].toDouble(), 90.0);
    const auto cella = cella_percentuale(2, r[0][2].toDouble());
    EXPECT_EQ(cella.testo, "90,0");
    EXPECT_EQ(cella.colore_testo, colore_rosso);
    EXPECT_DOUBLE_EQ(r[0][3].toDouble(), 0.0);  // shown "0,0": stored
    EXPECT_FALSE(r[0][4].isValid());

    filtra_partite(partite, true, false);
    t.scrivi(tmp, partite);
    r = righe(t.database());
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString(), "Gamma");
    EXPECT_EQ(r[0][170].toInt(), 1);
    const auto elenchi = elenchi_partite(partite);
    EXPECT_EQ(elenchi.serie_partita, QStringList({"", "Ita - A"}));
    EXPECT_EQ(elenchi.serie_stampa, elenchi.serie_partita);
    EXPECT_EQ(elenchi.archivio_partita, QStringList({"", "ca0004.mdb"}));
    EXPECT_EQ(elenchi.giornata_partita, QList<int>({0, 7}));

    // A file that cannot be made leaves the table closed and says why.
    EXPECT_ANY_THROW(t.scrivi(fs::path(QFile::encodeName(dir.path()).toStdString()) / "manca" / "tmp.mdb", partite));
    EXPECT_FALSE(t.aperta());
}

// The table stays open as scratch: the picks the betting window commits into it wait for no
// disk (no forced write of the journal, the folder or the file), and still land in the file.
TEST(TabellaSistemaScritta, TheOpenTableCommitsWithoutWaitingForTheDisk) {
    QTemporaryDir dir;
    const fs::path tmp = fs::path(QFile::encodeName(dir.path()).toStdString()) / "tmp.mdb";
    PartitaAnalizzata p;
    p.casa = "Alfa";
    p.fuori = "Beta";
    TabellaSistema t;
    t.scrivi(tmp, {p});
    auto& db = t.database();
    EXPECT_EQ(db.scalar("PRAGMA synchronous").toInt(), 0);  // OFF
    {
        db::Transaction scelta(db);
        db.exec("UPDATE \"tmp\" SET \"87\" = '1,50' WHERE \"171\" = 1");
        scelta.commit();
    }
    t.chiudi();
    EXPECT_EQ(db::Database::open(tmp, true).scalar("SELECT \"87\" FROM \"tmp\"").toString(), "1,50");
}

} // namespace
