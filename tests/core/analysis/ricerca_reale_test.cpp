// The statistics search on the sample archives of the program folder (a copy), its full-time
// percentages checked against the season's own CSV files.
#include "core/analysis/ricerca.h"

#include "core/archives/championship/classifica.h"
#include "core/archives/championship/elenco.h"
#include "core/archives/championship/importa.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "core/analysis/archivi_prova.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <tuple>

using namespace vm;
using namespace vm::analisi;

namespace {

namespace fs = std::filesystem;

campionato::StagioneImportata stagione_csv(const QString& serie, QString stagione) {
    QFile f(QStringLiteral(VELMAR_SOURCE_DIR "/data/results/%1_%2.csv").arg(serie, stagione.replace('/', '-')));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return campionato::prepara_stagione(campionato::leggi_csv(f.readAll()));
}

// Won, drawn, lost of every team at home and away over match days 1..ultima.
struct Esiti {
    std::array<int, 3> casa{}, fuori{};
};
void conta(const campionato::StagioneImportata& s, int ultima, QHash<QString, Esiti>& esiti) {
    for (int d = 1; d <= std::min<int>(ultima, int(s.giornate.size())); ++d)
        for (const auto& p : s.giornate[d - 1]) {
            const auto gh = campionato::gol(p.ft_casa), ga = campionato::gol(p.ft_fuori);
            if (!gh || !ga) continue;
            const int segno = *gh > *ga ? 0 : (*gh == *ga ? 1 : 2);
            ++esiti[p.casa].casa[segno];
            ++esiti[p.fuori].fuori[2 - segno];  // the away team's own win, draw, loss
        }
}

double quota(const std::array<int, 3>& e, int i) {
    const int n = e[0] + e[1] + e[2];
    return n ? e[i] * 100.0 / n : 0;
}

TEST(RicercaArchiviReali, SerieAAllaGiornataProposta) {
    // The list files are the program's to build at start: build them on a copy of the archives.
    QTemporaryDir dir;
    fs::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    if (HasFatalFailure()) return;

    const auto elenco = ElencoCampionati::campionati_tutti(cartella);
    const auto& riga = elenco.righe[0];
    ASSERT_TRUE(riga.presente());
    const int D = riga.mostra_terminato() ? riga.giornate : riga.giornata_mostrata();
    ASSERT_GT(D, 1);
    SceltaAnalisi scelta = SceltaAnalisi::da_elenco(elenco);
    for (auto& c : scelta.campionati) c.spuntato = false;
    scelta.campionati[0].spuntato = true;
    scelta.campionati[0].giornata = D;
    scelta.per_data = false;

    const auto corrente = stagione_csv("A", riga.ultima_stagione);
    ASSERT_GE(corrente.giornate.size(), D);
    const auto& giornata = corrente.giornate[D - 1];
    QHash<QString, Esiti> esiti;
    conta(corrente, D - 1, esiti);

    const auto precedente = trova_nome_campionato(cartella / "list.dat", 0, Stagione::precedente, riga.ultima_stagione);
    ASSERT_TRUE(precedente);
    QString stagione_prima;
    for (const auto& r : campionato::leggi_elenco(cartella / "list.dat"))
        if (r.file == precedente->file) stagione_prima = r.stagione;
    QHash<QString, Esiti> con_precedente = esiti;
    conta(stagione_csv("A", stagione_prima), 2 * precedente->squadre - 2, con_precedente);

    TabellaSistema tabella;
    const fs::path tmp = fs::path(QFile::encodeName(dir.path()).toStdString()) / "tmp.mdb";
    for (const bool due_stagioni : {false, true}) {
        scelta.stagione_a = due_stagioni ? Stagione::precedente : Stagione::in_corso;
        const auto e = ricerca_statistica(cartella, scelta, tabella, tmp);
        ASSERT_EQ(e.stato, EsitoRicerca::completata);
        EXPECT_TRUE(e.errori.isEmpty()) << e.riepilogo_errori().toStdString();
        const auto righe = tabella.database().select("SELECT \"1\", \"2\", \"3\", \"4\", \"5\", \"171\" FROM \"tmp\" ORDER BY \"171\"");
        ASSERT_EQ(righe.size(), 10);
        ASSERT_EQ(giornata.size(), 10);
        const auto& attesi = due_stagioni ? con_precedente : esiti;
        for (int i = 0; i < 10; ++i) {
            const QString casa = righe[i][0].toString(), fuori = righe[i][1].toString();
            EXPECT_EQ(casa, giornata[i].casa);
            EXPECT_EQ(fuori, giornata[i].fuori);
            const auto& h = attesi.value(casa).casa;
            const auto& a = attesi.value(fuori).fuori;
            // 1 takes the home team's wins with the away team's losses, and so on.
            const double campo[3] = {(quota(h, 0) + quota(a, 2)) / 2, (quota(h, 1) + quota(a, 1)) / 2,
                                     (quota(h, 2) + quota(a, 0)) / 2};
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(righe[i][2 + k].toDouble(), campo[k], 0.051)
                    << casa.toStdString() << "-" << fuori.toStdString() << " field " << 3 + k;
            EXPECT_EQ(righe[i][5].toInt(), i + 1);
        }
    }
}

// Every shipped championship searched at its proposed match day over two seasons, one after
// another and side by side: the same matches with the same percentages, the same failures in the
// same order, the same system table; the progress of the parallel search never goes back and
// ends full, one call at a time, also when the championship that ends last stops early.
TEST(RicercaArchiviReali, InParalleloComeUnoDopoLAltro) {
    QTemporaryDir dir;
    fs::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    if (HasFatalFailure()) return;

    const auto elenco = ElencoCampionati::campionati_tutti(cartella);
    SceltaAnalisi scelta = SceltaAnalisi::da_elenco(elenco);
    int spuntati = 0, senza_giornata = -1;
    for (int k = 0; k < numero_campionati; ++k) {
        const auto& riga = elenco.righe[size_t(k)];
        auto& c = scelta.campionati[size_t(k)];
        c.spuntato = riga.presente();
        c.giornata = riga.mostra_terminato() ? riga.giornate : riga.giornata_mostrata();
        if (c.spuntato) ++spuntati, senza_giornata = k;
    }
    ASSERT_GE(spuntati, 10);
    // The last championship asks for a match day its archive lacks: a failure among the others,
    // and in the search one after another the championship that ends last stops early.
    scelta.campionati[size_t(senza_giornata)].giornata = 99;
    scelta.per_data = false;
    scelta.stagione_a = Stagione::precedente;

    const fs::path cartella_tmp = fs::path(QFile::encodeName(dir.path()).toStdString());
    struct Esito {
        EsitoRicerca ricerca;
        QList<db::Row> tabella;
    };
    const auto cerca = [&](int fili, const AvanzamentoRicerca& avanzamento) {
        ControlloRicerca controllo;
        controllo.fili = fili;
        controllo.avanzamento = avanzamento;
        TabellaSistema tabella;
        Esito e{ricerca_statistica(cartella, scelta, tabella, cartella_tmp / ("tmp" + std::to_string(fili) + ".mdb"), controllo), {}};
        if (tabella.aperta()) e.tabella = tabella.database().select("SELECT * FROM \"tmp\" ORDER BY \"171\"");
        return e;
    };

    int ultima_uno = -1, totale_uno = 0;
    const Esito uno = cerca(1, [&](int fatte, int t, const QString&) {
        ultima_uno = fatte;
        totale_uno = t;
    });
    EXPECT_EQ(ultima_uno, totale_uno);
    std::atomic_int dentro{0};
    int chiamate = 0, ultima = -1, totale = 0;
    bool indietro = false, insieme = false;
    const Esito otto = cerca(8, [&](int fatte, int t, const QString&) {
        insieme = insieme || dentro++ > 0;
        indietro = indietro || fatte < ultima;
        ++chiamate;
        ultima = fatte;
        totale = t;
        --dentro;
    });

    ASSERT_EQ(uno.ricerca.stato, EsitoRicerca::completata);
    ASSERT_EQ(otto.ricerca.stato, EsitoRicerca::completata);
    ASSERT_GT(uno.ricerca.partite.size(), 50);
    ASSERT_EQ(otto.ricerca.partite.size(), uno.ricerca.partite.size());
    for (qsizetype i = 0; i < uno.ricerca.partite.size(); ++i) {
        const auto &a = uno.ricerca.partite[i], &b = otto.ricerca.partite[i];
        EXPECT_EQ(std::tie(a.casa, a.fuori, a.campionato, a.serie, a.archivio, a.giornata),
                  std::tie(b.casa, b.fuori, b.campionato, b.serie, b.archivio, b.giornata)) << i;
        EXPECT_EQ(std::tie(a.gol_casa, a.gol_fuori, a.gol_casa_pt, a.gol_fuori_pt),
                  std::tie(b.gol_casa, b.gol_fuori, b.gol_casa_pt, b.gol_fuori_pt)) << i;
        EXPECT_TRUE(a.percentuali == b.percentuali) << i;
    }
    // The championships' matches in their order.
    for (qsizetype i = 1; i < uno.ricerca.partite.size(); ++i)
        EXPECT_LE(uno.ricerca.partite[i - 1].campionato, uno.ricerca.partite[i].campionato);
    ASSERT_FALSE(uno.ricerca.errori.isEmpty());
    EXPECT_EQ(uno.ricerca.errori.back().dettaglio, serie_abbr(senza_giornata) + " (99)");
    EXPECT_EQ(otto.ricerca.riepilogo_errori(), uno.ricerca.riepilogo_errori());
    EXPECT_EQ(otto.tabella, uno.tabella);
    EXPECT_EQ(otto.tabella.size(), uno.ricerca.partite.size());

    EXPECT_GT(chiamate, spuntati);
    EXPECT_FALSE(indietro);
    EXPECT_FALSE(insieme);
    EXPECT_EQ(ultima, totale);
}

} // namespace
