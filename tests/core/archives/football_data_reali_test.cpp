// The real football-data seasons (the variant: ISO dates, no Div, no odds; Serie A, Premier
// League, La Liga, Bundesliga and Ligue 1, 2023-24 to 2025-26, copied unchanged under
// dati/football-data/) through the import onto the shipped archives, with the shipped club-name
// table: every season finds its stored matches and clubs, and the 2025-26 seasons complete the
// shipped ones as they stood in March into the shipped files.
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/importa.h"
#include "core/archives/championship/sessione.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/programma/stagioni_consegnate.h"
#include "core/programma/stato.h"
#include "support/aggiornamento_prova.h"
#include "support/cartella_importazione.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using namespace vm::archivi;

namespace {

const fs::path sorgente = fs::path(VELMAR_SOURCE_DIR);
const fs::path dati_fd = sorgente / "tests" / "core" / "archives" / "dati" / "football-data";

struct Lega {
    const char* cartella;
    const char* serie;
};
const Lega leghe[] = {{"serie-a", "A"}, {"premier-league", "UK1"}, {"la-liga", "SP1"}, {"bundesliga", "GE1"}, {"ligue-1", "FR1"}};
const char* const stagioni[] = {"2324", "2425", "2526"};

fs::path file_fd(const Lega& l, const char* stagione) {
    return dati_fd / l.cartella / (std::string("season-") + stagione + ".csv");
}

QByteArray leggi(const fs::path& p) {
    QFile f(QString::fromStdString(p.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One match of an archive as stored.
struct Partita {
    QString casa, fuori, data, pt_casa, pt_fuori, ft_casa, ft_fuori;
};
// Every match of a championship archive by place ("match day|match").
std::map<std::pair<int, int>, Partita> partite(const fs::path& archivi, const QString& nome) {
    vm::campionato::Sessione s;
    s.apri(archivi, nome);
    std::map<std::pair<int, int>, Partita> out;
    for (int g = 1; g <= s.giornate(); ++g)
        if (const auto t = s.giornata(g))
            for (int m = 1; m <= s.partite(); ++m)
                if (!t->squadre[2 * m - 1].isEmpty())
                    out[{g, m}] = {t->squadre[2 * m - 1], t->squadre[2 * m], t->date[m],       t->golcasa[m],
                                   t->golfuori[m],        t->golcasa[m + 15], t->golfuori[m + 15]};
    return out;
}
QSet<QString> club_delle_partite(const std::map<std::pair<int, int>, Partita>& p) {
    QSet<QString> out;
    for (const auto& [posto, x] : p) out << x.casa.toCaseFolded() << x.fuori.toCaseFolded();
    return out;
}

// A shipped 2025-26 season as it stood in March: the matches from 13 March on not played yet (no
// result, the date of their match day's first match). `da_giocare` counts them.
std::string stagione_di_marzo(const QList<vm::campionato::PartitaCsv>& spedita, int* da_giocare = nullptr) {
    const QDate marzo(2026, 3, 13);
    std::map<int, QDate> prima_data;
    for (const auto& p : spedita)
        if (!prima_data.count(p.giornata) || p.data < prima_data[p.giornata]) prima_data[p.giornata] = p.data;
    std::string testo = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
    for (const auto& p : spedita) {
        const bool giocata = p.data < marzo;
        if (da_giocare && !giocata) ++*da_giocare;
        const QStringList riga = {(giocata ? p.data : prima_data[p.giornata]).toString(Qt::ISODate),
                                  QString::number(p.giornata), p.casa, p.fuori,
                                  giocata ? p.pt_casa : "", giocata ? p.pt_fuori : "",
                                  giocata ? p.ft_casa : "", giocata ? p.ft_fuori : ""};
        testo += riga.join(',').toStdString() + '\n';
    }
    return testo;
}

fs::path file_spedito(const QString& nome) { return sorgente / "data" / "results" / nome.toStdString(); }

class FootballDataReali : public CartellaImportazione {
protected:
    void SetUp() override {
        CartellaImportazione::SetUp();
        copia_tabella();
    }
    // The shipped archives, as the build made them.
    void copia_archivi_spediti() const {
        for (const auto& e : fs::directory_iterator(fs::path(VELMAR_PROGRAM_DIR) / "archivi"))
            if (e.is_regular_file()) fs::copy_file(e.path(), archivi() / e.path().filename(), fs::copy_options::overwrite_existing);
    }
    static FileDaImportare da_importare(const Lega& l, const char* stagione) {
        FileDaImportare f;
        f.dati = leggi_risultati(file_fd(l, stagione));
        f.scelte.serie = QString::fromLatin1(l.serie);
        return f;
    }
};

} // namespace

TEST_F(FootballDataReali, EverySeasonGoesOntoTheShippedArchivesWithoutANewClubOrMatch) {
    copia_archivi_spediti();
    QList<FileDaImportare> file;
    for (const Lega& l : leghe)
        for (const char* s : stagioni) file << da_importare(l, s);
    // The archive of each file's season, and its matches before the run.
    const auto presenti = vm::campionato::stagioni_in_archivio(archivi());
    QStringList nomi;
    std::map<QString, std::map<std::pair<int, int>, Partita>> prima;
    for (const FileDaImportare& f : file) {
        const QString chi = f.scelte.serie + '|' + f.dati.stagione;
        const QString nome = presenti.key(chi);
        ASSERT_FALSE(nome.isEmpty()) << chi.toStdString();
        nomi << nome;
        prima[nome] = partite(archivi(), nome);
    }

    const EsitoImportazione esito = importa_risultati(archivi(), file, {});
    ASSERT_TRUE(esito.ok()) << esito.errore.toStdString();
    ASSERT_EQ(esito.scritti.size(), file.size());
    QStringList differenze;
    for (qsizetype i = 0; i < file.size(); ++i) {
        const PianoFile& p = esito.scritti[i];
        SCOPED_TRACE(nomi[i].toStdString() + " " + p.serie.toStdString() + " " + p.stagione.toStdString());
        EXPECT_EQ(p.archivio, nomi[i]);
        EXPECT_EQ(p.partite_nuove, 0);
        EXPECT_EQ(p.giornate_nuove, 0);
        EXPECT_TRUE(p.nomi_nuovi.isEmpty()) << p.nomi_nuovi.value(0).nel_file.toStdString();
        for (const auto& d : p.differenze) differenze << p.serie + ' ' + d.partita + ": " + d.mio + " / " + d.del_file;
        // The shipped 2025-26 seasons are these files already.
        if (p.stagione == "2025/2026") {
            EXPECT_EQ(p.modifiche(), 0);
        }

        // Every match in its place with its teams; what was stored stays, only empty values filled.
        const auto dopo = partite(archivi(), nomi[i]);
        const auto& stavano = prima[nomi[i]];
        ASSERT_EQ(dopo.size(), stavano.size());
        EXPECT_EQ(club_delle_partite(dopo), club_delle_partite(stavano));
        for (const auto& [posto, x] : stavano) {
            const Partita& y = dopo.at(posto);
            EXPECT_EQ(y.casa + '-' + y.fuori, x.casa + '-' + x.fuori);
            const QString* valori_prima[] = {&x.pt_casa, &x.pt_fuori, &x.ft_casa, &x.ft_fuori};
            const QString* valori_dopo[] = {&y.pt_casa, &y.pt_fuori, &y.ft_casa, &y.ft_fuori};
            for (int k = 0; k < 4; ++k)
                if (!valori_prima[k]->isEmpty()) {
                    EXPECT_EQ(*valori_dopo[k], *valori_prima[k]) << x.casa.toStdString();
                }
            if (!x.ft_casa.isEmpty()) {
                EXPECT_EQ(y.data, x.data) << x.casa.toStdString();
            }
            EXPECT_FALSE(y.ft_casa.isEmpty()) << x.casa.toStdString() << " - " << x.fuori.toStdString();
        }
    }
    // The one result the sources give otherwise: the half-time of the match abandoned at 0-0 and
    // played again from the start (3-0 at half-time), kept as shipped.
    EXPECT_EQ(differenze, QStringList({"A 14: Acf Fiorentina - Fc Internazionale Milano: 3-0 (3-0) / 3-0 (0-0)"}));
    // A second run finds nothing more to do.
    const PianoCorsa ancora = prepara_corsa(archivi(), file, {});
    ASSERT_TRUE(ancora.pronta()) << ancora.errori.join('\n').toStdString();
    for (const PianoFile& p : ancora.piani) EXPECT_EQ(p.modifiche(), 0) << p.serie.toStdString() << " " << p.stagione.toStdString();
}

TEST_F(FootballDataReali, TheSeasonsAsShippedInMarchAreCompletedIntoTheShippedFiles) {
    // Each shipped 2025-26 season as it stood in March, then the real season imported onto it.
    for (const Lega& l : leghe) {
        SCOPED_TRACE(l.serie);
        const QString nome_csv = QString::fromLatin1(l.serie) + "_2025-2026.csv";
        const QList<vm::campionato::PartitaCsv> attese = vm::campionato::leggi_csv(leggi(file_spedito(nome_csv)));
        int da_giocare = 0;
        const std::string testo = stagione_di_marzo(attese, &da_giocare);
        ASSERT_GT(da_giocare, 50);
        const fs::path marzo_csv = programma() / nome_csv.toStdString();
        std::ofstream(marzo_csv, std::ios::binary) << testo;
        const QString nome = vm::campionato::importa_stagione(archivi(), marzo_csv, nullptr, false);

        const EsitoImportazione esito = importa_risultati(archivi(), {da_importare(l, "2526")}, {});
        ASSERT_TRUE(esito.ok()) << esito.errore.toStdString();
        EXPECT_EQ(esito.scritti[0].archivio, nome);
        EXPECT_EQ(esito.scritti[0].partite_nuove, 0);
        EXPECT_TRUE(esito.scritti[0].nomi_nuovi.isEmpty());
        EXPECT_TRUE(esito.scritti[0].differenze.isEmpty());

        // The archive holds the shipped file, match by match: results, half-times and dates.
        const auto stagione = vm::campionato::prepara_stagione(attese);
        const auto dopo = partite(archivi(), nome);
        ASSERT_EQ(dopo.size(), std::size_t(attese.size()));
        int confrontate = 0;
        for (int g = 1; g <= stagione.giornate.size(); ++g)
            for (int m = 1; m <= stagione.giornate[g - 1].size(); ++m) {
                const auto& p = stagione.giornate[g - 1][m - 1];
                const Partita& x = dopo.at({g, m});
                EXPECT_EQ(x.casa.toCaseFolded(), p.casa.toCaseFolded());
                EXPECT_EQ(QStringList({x.data, x.pt_casa, x.pt_fuori, x.ft_casa, x.ft_fuori}),
                          QStringList({p.data.toString("dd/MM/yyyy"), p.pt_casa, p.pt_fuori, p.ft_casa, p.ft_fuori}))
                    << g << ": " << p.casa.toStdString() << " - " << p.fuori.toStdString();
                ++confrontate;
            }
        EXPECT_EQ(confrontate, attese.size());
    }
}

TEST_F(FootballDataReali, TheSeasonsAsTheyStoodInMarchChangeNothingInTheCompletedShippedOnes) {
    copia_archivi_spediti();
    const auto impronte = [&] { return prova_agg::istantanea(QString::fromStdString(archivi().string())); };
    const auto prima = impronte();
    // Each March file: its matches not played yet on the first day of their match day, most of
    // them played since on another.
    QStringList argomenti{"--importa"};
    for (const Lega& l : leghe) {
        const QString nome_csv = QString::fromLatin1(l.serie) + "_2025-2026.csv";
        const auto spedita = vm::campionato::leggi_csv(leggi(file_spedito(nome_csv)));
        int da_giocare = 0;
        argomenti << QString::fromStdString(scrivi("marzo/" + nome_csv.toStdString(), stagione_di_marzo(spedita, &da_giocare)).string());
        ASSERT_GT(da_giocare, 50) << l.serie;
    }
    ASSERT_EQ(importa(argomenti), 0) << uscita.toStdString();
    const QStringList righe = uscita.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 5) << uscita.toStdString();
    for (const QString& r : righe)
        EXPECT_TRUE(r.endsWith("partite aggiunte 0, risultati completati 0, risultati diversi lasciati come in archivio 0")) << r.toStdString();
    EXPECT_EQ(impronte(), prima);
}

TEST_F(FootballDataReali, ASeasonFromFootballJsonAndFromTheVariantIsOneArchiveInEitherOrder) {
    // Serie A 2024-25 in football.json, made from the shipped season (its names and match days).
    const auto spedita = vm::campionato::leggi_csv(leggi(file_spedito("A_2024-2025.csv")));
    QStringList partite_json;
    for (const auto& p : spedita) {
        QString punteggio;
        if (!p.ft_casa.isEmpty()) {
            punteggio = QStringLiteral(", \"score\": {");
            if (!p.pt_casa.isEmpty()) punteggio += QStringLiteral("\"ht\": [%1, %2], ").arg(p.pt_casa, p.pt_fuori);
            punteggio += QStringLiteral("\"ft\": [%1, %2]}").arg(p.ft_casa, p.ft_fuori);
        }
        partite_json << QStringLiteral(R"({"round": "Matchday %1", "date": "%2", "team1": "%3", "team2": "%4"%5})")
                            .arg(p.giornata)
                            .arg(p.data.toString(Qt::ISODate), p.casa, p.fuori, punteggio);
    }
    const fs::path json = programma() / "it.1.json";
    std::ofstream(json, std::ios::binary)
        << ("{\"name\": \"Serie A 2024/25\", \"matches\": [\n" + partite_json.join(",\n") + "\n]}\n").toStdString();

    for (const bool json_prima : {true, false}) {
        SCOPED_TRACE(json_prima ? "football.json first" : "football-data first");
        for (const auto& e : fs::directory_iterator(archivi())) fs::remove_all(e.path());
        FileDaImportare da_json;
        da_json.dati = leggi_risultati(json);
        const FileDaImportare da_fd = da_importare(leghe[0], "2425");
        // Two runs, one file each, as a user brings them at different times.
        QStringList archivi_scritti;
        QList<PianoFile> piani;
        for (const FileDaImportare& f : json_prima ? QList<FileDaImportare>{da_json, da_fd} : QList<FileDaImportare>{da_fd, da_json}) {
            const EsitoImportazione esito = importa_risultati(archivi(), {f}, {});
            ASSERT_TRUE(esito.ok()) << esito.errore.toStdString();
            archivi_scritti << esito.archivi;
            piani << esito.scritti;
        }
        EXPECT_EQ(archivi_scritti, QStringList({"ca0001.mdb", "ca0001.mdb"}));
        EXPECT_FALSE(fs::exists(archivi() / "ca0002.mdb"));
        EXPECT_EQ(piani[0].partite_nuove, 380);
        EXPECT_EQ(piani[1].partite_nuove, 0);
        EXPECT_TRUE(piani[1].nomi_nuovi.isEmpty()) << piani[1].nomi_nuovi.value(0).nel_file.toStdString();
        const auto tutte = partite(archivi(), "ca0001.mdb");
        EXPECT_EQ(tutte.size(), 380u);
        EXPECT_EQ(club_delle_partite(tutte).size(), 20);
        // The clubs under the shipped season's names, whichever file came first.
        EXPECT_TRUE(club_delle_partite(tutte).contains(QStringLiteral("fc internazionale milano")));
        EXPECT_TRUE(club_delle_partite(tutte).contains(QStringLiteral("hellas verona fc")));
    }
}

TEST_F(FootballDataReali, ABadLineOfARealFileIsNamedAndNothingIsWritten) {
    copia_archivi_spediti();
    QByteArray testo = leggi(file_fd(leghe[0], "2526"));
    QList<QByteArray> righe = testo.split('\n');
    ASSERT_GT(righe.size(), 300);
    QList<QByteArray> campi = righe[199].split(',');  // line 200: a goal "x"
    campi[3] = "x";
    righe[199] = campi.join(',');
    const fs::path guasto = programma() / "season-2526.csv";
    std::ofstream(guasto, std::ios::binary) << righe.join('\n').toStdString();
    const auto impronte = [&] { return prova_agg::istantanea(QString::fromStdString(archivi().string())); };
    const auto prima = impronte();
    const QString buono = QString::fromStdString(file_fd(leghe[0], "2425").string());
    EXPECT_EQ(importa({"--importa", buono, QString::fromStdString(guasto.string()), "--serie", "A"}), 1);
    EXPECT_TRUE(uscita.contains("season-2526.csv, riga 200: punteggio non valido")) << uscita.toStdString();
    EXPECT_EQ(impronte(), prima);
}

TEST_F(FootballDataReali, TheCompletedSeasonReplacesTheMarchOneInAUsersFolderTheUserNeverChanged) {
    // Two installs: the first shipped Serie A 2025-26 as it stood in March, the second whole; both
    // Serie A 2024-25, unchanged. Two users had the first; the second changed a result since.
    const QString radice = dir.filePath("consegne");
    auto archivi_di = [&](const QString& cartella) { return fs::path((radice + '/' + cartella + "/archivi").toStdString()); };
    for (const char* c : {"prima", "seconda", "utente", "utente_che_cambia"}) fs::create_directories(archivi_di(c));
    const fs::path marzo = programma() / "marzo" / "A_2025-2026.csv";
    fs::create_directories(marzo.parent_path());
    std::ofstream(marzo, std::ios::binary) << stagione_di_marzo(vm::campionato::leggi_csv(leggi(file_spedito("A_2025-2026.csv"))));
    for (const auto& [install, stagioni_csv] :
         {std::pair{"prima", std::vector<fs::path>{file_spedito("A_2024-2025.csv"), marzo}},
          std::pair{"seconda", std::vector<fs::path>{file_spedito("A_2024-2025.csv"), file_spedito("A_2025-2026.csv")}}})
        for (const fs::path& csv : stagioni_csv) vm::campionato::importa_stagione(archivi_di(install), csv, nullptr, false);
    using vm::programma::consegna_stagioni;
    for (const char* utente : {"utente", "utente_che_cambia"})
        EXPECT_EQ(consegna_stagioni(radice + "/prima", radice + '/' + utente).copiati,
                  QStringList({"archivi/ca0001.mdb", "archivi/ca0002.mdb"}));
    {
        vm::campionato::Sessione s;
        s.apri(archivi_di("utente_che_cambia"), "ca0002.mdb");
        auto g = s.giornata(1);
        ASSERT_TRUE(g.has_value());
        g->golcasa[16] = "9";
        ASSERT_EQ(s.salva_giornata(1, *g).tipo, vm::campionato::EsitoSalvataggio::Salvata);
    }
    const QByteArray cambiata = leggi(archivi_di("utente_che_cambia") / "ca0002.mdb");

    // The unchanged season is built byte for byte again, so only the completed one is corrected.
    EXPECT_EQ(leggi(archivi_di("seconda") / "ca0001.mdb"), leggi(archivi_di("prima") / "ca0001.mdb"));
    EXPECT_EQ(consegna_stagioni(radice + "/seconda", radice + "/utente").copiati, QStringList({"archivi/ca0002.mdb"}));
    EXPECT_EQ(leggi(archivi_di("utente") / "ca0002.mdb"), leggi(archivi_di("seconda") / "ca0002.mdb"));
    const auto detti = vm::programma::prendi_da_dire(radice + "/utente");
    ASSERT_EQ(detti.size(), 1);
    EXPECT_EQ(detti[0].da_dire, "corretta");
    EXPECT_EQ(detti[0].identita.stagione, "2025/2026");

    EXPECT_TRUE(consegna_stagioni(radice + "/seconda", radice + "/utente_che_cambia").copiati.isEmpty());
    EXPECT_EQ(leggi(archivi_di("utente_che_cambia") / "ca0002.mdb"), cambiata);
}
