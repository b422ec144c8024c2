// The counter walk over the sample archives of the program folder, checked against the seasons'
// own CSV files.
#include "core/analysis/contatori.h"
#include "core/analysis/scelta.h"

#include "core/archives/championship/classifica.h"
#include "core/archives/championship/elenco.h"
#include "core/archives/championship/importa.h"
#include "core/archives/liste.h"
#include "core/db/database.h"
#include "core/programma/stato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "core/analysis/archivi_prova.h"

#include <gtest/gtest.h>

using namespace vm;
using namespace vm::analisi;

namespace {

namespace fs = std::filesystem;

// Standings cl1, cl2 and cl8..cl17 counted from the CSV: the played matches of match days
// 1..ultima.
struct Attese {
    // Indexed by the counter's own number, so element 0 stays unused. -1 means never counted, the
    // same starting value the records have for cl1..cl17.
    std::array<int, 18> cl;
    Attese() { cl.fill(-1); }
    // The first addition replaces the -1 instead of adding to it: 3 points and then 1 give 3 and
    // 4, not 2 and 3. Adding 0 also counts, turning -1 into 0, so a team that played without
    // scoring differs from one that did not play.
    void aggiungi(int k, int n) { cl[k] = cl[k] == -1 ? n : cl[k] + n; }
};

// Adds to what attese already holds, so calling it for two seasons gives their sum, as two walks
// over the same Contatori do.
void conta_csv(const QString& serie, const QString& stagione, int ultima, QHash<QString, Attese>& attese) {
    QString nome = stagione;
    // The season is written with a slash, which a file name cannot hold: "2010/2011" is looked for
    // as "2010-2011".
    nome.replace('/', '-');
    QFile f(QStringLiteral(VELMAR_SOURCE_DIR "/data/results/%1_%2.csv").arg(serie, nome));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const auto s = campionato::prepara_stagione(campionato::leggi_csv(f.readAll()));
    // Stops at the shorter of the two, since the caller may ask for more match days than the CSV
    // has.
    for (int d = 1; d <= std::min<int>(ultima, int(s.giornate.size())); ++d)
        for (const auto& p : s.giornate[d - 1]) {
            const auto gh = campionato::gol(p.ft_casa), ga = campionato::gol(p.ft_fuori);
            // A match without both full-time goals adds nothing, not even to the matches played in
            // cl2.
            if (!gh || !ga) continue;
            // 0 is a home win, 1 a draw, 2 an away win; the counter numbers below are computed
            // from it.
            const int esito = *gh > *ga ? 0 : (*gh == *ga ? 1 : 2);
            Attese& c = attese[p.casa];
            Attese& o = attese[p.fuori];
            // A defeat adds no 0 here, so a team that has only lost keeps -1 in cl1, as its record
            // does.
            if (esito != 2) c.aggiungi(1, esito == 0 ? 3 : 1);
            if (esito != 0) o.aggiungi(1, esito == 2 ? 3 : 1);
            c.aggiungi(2, 1);
            o.aggiungi(2, 1);
            // Home wins, draws and defeats are cl8, cl9, cl10; away ones are cl13, cl14, cl15. An
            // away win has esito 2, so the away team gets 13 + 0, while a home win gives it 13 +
            // 2.
            c.aggiungi(8 + esito, 1);
            o.aggiungi(13 + (2 - esito), 1);
            // Goals are kept as scored and conceded by each team: a 2-1 adds 2 to cl11 and 1 to
            // cl12 of the home team, 1 to cl16 and 2 to cl17 of the away team.
            c.aggiungi(11, *gh);
            c.aggiungi(12, *ga);
            o.aggiungi(16, *ga);
            o.aggiungi(17, *gh);
        }
}

// For every series present, walks the season up to the match day under examination and then the
// previous one into the same records, counts the same matches from the CSV files, and compares the
// two.
TEST(ContatoriArchiviReali, OgniSerieDellaCartellaDelProgramma) {
    // The list files are the program's to build at start: build them on a copy of the archives.
    QTemporaryDir dir;
    fs::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    // A failed ASSERT inside the helper returns only from the helper, so the test has to stop
    // itself.
    if (HasFatalFailure()) return;
    const auto handicap = handicap_contatori(cartella);

    const auto elenco = ElencoCampionati::campionati_tutti(cartella);
    int serie_controllate = 0;
    for (const auto& riga : elenco.righe) {
        if (!riga.presente()) continue;
        const auto camp = scheda_campionato(riga.numero);
        const auto precedente =
            trova_nome_campionato(cartella / "list.dat", riga.numero, Stagione::precedente, riga.ultima_stagione);
        ASSERT_TRUE(precedente) << riga.ultima_stagione.toStdString();
        // The match day under examination: the proposed one, or the last of a finished season.
        const int D = riga.mostra_terminato() ? riga.giornate : riga.giornata_mostrata();
        // The walk takes the match days before D, so with D = 1 there would be nothing to compare.
        ASSERT_GT(D, 1);

        auto db = db::Database::open(cartella / riga.file.toStdString(), true);
        Contatori contatori;
        // Every team is entered on both sides. The standings compared below do not depend on the
        // side, so both records are checked against the same Attese.
        for (const QString& s : campionato::squadre_del_calendario(db, riga.squadre)) {
            contatori.aggiungi_squadra(s, 1);
            contatori.aggiungi_squadra(s, 2);
        }

        ParametriCampionato p;
        p.giornata = D;
        p.squadre = riga.squadre;
        p.num_squadre_giornata = riga.squadre;
        SorgenteCampionato corrente(cartella / riga.file.toStdString(), p);
        ASSERT_TRUE(contatori.percorri(corrente, handicap));
        p.ordinale = 2;
        // The previous season may have had another number of teams, and the length of its walk is
        // derived from it: 2n - 2 match days, 38 for 20 teams.
        p.squadre = p.num_squadre_giornata = precedente->squadre;
        p.seconda_passata = true;
        SorgenteCampionato passata(cartella / precedente->file.toStdString(), p);
        ASSERT_TRUE(contatori.percorri(passata, handicap));

        QHash<QString, Attese> attese;
        conta_csv(camp->codice, riga.ultima_stagione, D - 1, attese);
        // The CSV is named after the season, while precedente gives the archive's file, so the
        // season is looked up in list.dat by that file.
        QString stagione_prima = precedente->file;
        for (const auto& r : campionato::leggi_elenco(cartella / "list.dat"))
            if (r.file == precedente->file) stagione_prima = r.stagione;
        conta_csv(camp->codice, stagione_prima, 2 * precedente->squadre - 2, attese);

        for (const auto& r : contatori.records()) {
            // For a team with no counted match value() returns a fresh Attese, all -1, which is
            // what its untouched counters hold.
            const auto& a = attese.value(r.squadra);
            const std::string chi = camp->codice.toStdString() + " " + r.squadra.toStdString();
            for (int k : {1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) EXPECT_EQ(r.cl[k], a.cl[k]) << chi << " cl" << k;
            float risultati = 0;
            // Each match with a result raises one of cl37..cl62, so their sum is the number of
            // such matches, and the two pairs below must add up to it. The floats hold whole
            // counts, so exact comparison is right.
            for (int k = 37; k <= 62; ++k) risultati += r.cl[k];
            EXPECT_EQ(r.cl[28] + r.cl[30], risultati) << chi;
            EXPECT_EQ(r.cl[72] + r.cl[73], risultati) << chi;
        }
        ++serie_controllate;
    }
    // Keeps the test from passing when most series are skipped as not present.
    EXPECT_GE(serie_controllate, 5);
}

} // namespace
