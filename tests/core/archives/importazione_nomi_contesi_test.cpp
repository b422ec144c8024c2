// Spellings that two clubs answer to, on the shipped seasons: a league's or a cup's file that writes
// "Paris" where Paris Saint-Germain and Paris FC both play is held and names them, writing nothing;
// a cup's team is found through its country's table ("PSG", "Inter") and a cup match stored under
// the club's name is never stored again under another.
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/piano.h"
#include "core/translation/traduci.h"
#include "support/aggiornamento_prova.h"
#include "support/cartella_importazione.h"
#include "support/file_prova.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace vm::archivi;

namespace {

class ImportazioneNomiContesi : public CartellaImportazione {
protected:
    void SetUp() override {
        CartellaImportazione::SetUp();
        copia_tabella();
        for (const auto& e : fs::directory_iterator(fs::path(VELMAR_PROGRAM_DIR) / "archivi"))
            if (e.is_regular_file()) fs::copy_file(e.path(), archivi() / e.path().filename());
    }
    using CartellaImportazione::importa;
    int importa(const fs::path& f) { return importa({"--importa", QString::fromStdString(f.string())}); }
    QMap<QString, QString> impronte() const { return prova_agg::istantanea(QString::fromStdString(archivi().string())); }
};

const std::string intestazione_campionato = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
const std::string intestazione_coppa = "date,stage,group,home,away,ht_home,ht_away,ft_home,ft_away,et_home,et_away,pen_home,pen_away\n";

// One match of a shipped season, its team spelled as the two clubs' spelling: the command line
// writes nothing and names the spelling with the clubs it stands for.
TEST_F(ImportazioneNomiContesi, ASpellingOfTwoClubsOfTheSeasonIsNamedAndNothingIsWritten) {
    const struct {
        const char *file, *riga, *detto, *club;  // the club the file means
    } casi[] = {
        // Paris FC - FC Metz 3-2; the lists give "Paris" to Paris Saint-Germain, and it is Paris FC's name
        // without its club words.
        {"FR1_2025-2026.csv", "2025-08-31,3,Paris,FC Metz,1,1,3,2", "Paris (Paris Saint-germain Fc, Paris Fc)", "Paris Fc"},
        // Racing Ferrol - Málaga CF 2-2, where Racing Santander plays too.
        {"SP2_2024-2025.csv", "2024-08-17,1,Racing,Málaga CF,0,1,2,2", "Racing (Racing Ferrol, Racing Santander)", "Racing Ferrol"},
        // Brighton & Hove Albion - Everton 3-0: "Albion" is West Bromwich's and Burton's too, by a word
        // of their names.
        {"UK1_2024-2025.csv", "2024-08-17,1,Everton FC,Albion,0,1,0,3",
         "Albion (West Bromwich Albion Fc, Burton Albion FC, Brighton & Hove Albion Fc)", "Brighton & Hove Albion Fc"},
        // RB Leipzig - VfL Bochum 1-0: the lists give "Leipzig" to an ended club, and two living clubs
        // have the word in their names.
        {"GE1_2024-2025.csv", "2024-08-24,1,Leipzig,VfL Bochum,0,0,1,0", "Leipzig (Rb Leipzig, BSG Chemie Leipzig)", "Rb Leipzig"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        const auto prima = impronte();
        const fs::path f = scrivi(c.file, intestazione_campionato + c.riga + "\n");
        EXPECT_EQ(importa(f), 1) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral("nomi di più club, da mappare: ") + QString::fromUtf8(c.detto))) << uscita.toStdString();
        EXPECT_EQ(impronte(), prima);

        // The window offers the clubs to map it to, and the mapping to the club meant lets it in.
        const PianoCorsa corsa = prepara_corsa(archivi(), {{leggi_risultati(f), {}}}, {});
        ASSERT_EQ(corsa.piani.size(), 1);
        const PianoFile& p = corsa.piani[0];
        EXPECT_TRUE(p.da_mappare);
        ASSERT_EQ(p.nomi_nuovi.size(), 1);
        const QString nel_file = p.nomi_nuovi[0].nel_file;
        const QStringList club = QString::fromUtf8(c.detto).section(" (", 1).chopped(1).split(", ");
        for (const QString& n : club) EXPECT_TRUE(p.noti.contains(n)) << n.toStdString();
        SceltePiano scelte;
        scelte.nomi.insert(nel_file, QString::fromUtf8(c.club));
        const PianoCorsa mappata = prepara_corsa(archivi(), {{leggi_risultati(f), scelte}}, {});
        EXPECT_TRUE(mappata.pronta()) << mappata.errori.join('\n').toStdString();
    }
}

// The results settle it: Paris FC's own matches.
TEST_F(ImportazioneNomiContesi, TheResultsSettleASpellingOfTwoClubs) {
    const fs::path f = scrivi("FR1_2025-2026.csv", intestazione_campionato +
                                                       "2025-08-23,2,Olympique de Marseille,Paris,2,1,5,2\n"
                                                       "2025-08-31,3,Paris,FC Metz,1,1,3,2\n");
    ASSERT_EQ(importa(f), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("partite aggiunte 0, risultati completati 0, risultati diversi lasciati come in archivio 0\n"))
        << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("Nomi riconosciuti dai risultati: Paris = Paris Fc (2 partite uguali)")) << uscita.toStdString();
}

// The 2025-26 Champions League as shipped: its teams as bettors write them.
TEST_F(ImportazioneNomiContesi, ACupsTeamIsItsCountrysClubAndItsMatchIsNeverStoredTwice) {
    const struct {
        const char *riga, *detto;  // empty: it goes in, changing nothing
    } casi[] = {
        {"2025-09-17,\"League, Matchday 1\",,PSG,Atalanta,2,0,4,0,,,,", ""},
        {"2025-09-17,\"League, Matchday 1\",,AFC Ajax,Inter,0,1,0,2,,,,", ""},
        // Spellings of two clubs ("Sporting" is a club of Spain and one of Portugal) that the
        // season's stored match of that date and opponent settles (on another date, the one team of
        // the season that answers to them: ACupsNewMatchIsSettledAmongTheSeasonsTeams).
        {"2025-09-17,\"League, Matchday 1\",,Paris,Atalanta,2,0,4,0,,,,", ""},
        {"2025-09-18,\"League, Matchday 1\",,Sporting,FK Kairat,1,0,4,1,,,,", ""},
        // A word of a team of the season that a club of another country's table answers to: the
        // stored match settles it (Royale Union Saint-Gilloise, not 1. FC Union Berlin).
        {"2025-09-16,\"League, Matchday 1\",,PSV,Union,0,2,1,3,,,,", ""},
        // A spelling no table has, of a match stored under the club's name.
        {"2025-09-17,\"League, Matchday 1\",,Paris Saint G.,Atalanta BC,2,0,4,0,,,,",
         "partite già in archivio con un altro nome di una squadra, da mappare: 17/09/2025: Paris Saint G. - Atalanta BC è in "
         "archivio come Paris Saint-Germain FC - Atalanta BC"},
        // A source that dates it a day later.
        {"2025-09-18,\"League, Matchday 1\",,Paris Saint G.,Atalanta BC,2,0,4,0,,,,",
         "18/09/2025: Paris Saint G. - Atalanta BC è in archivio come Paris Saint-Germain FC - Atalanta BC"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        const auto prima = impronte();
        const fs::path f = scrivi("CL_2025-2026.csv", intestazione_coppa + c.riga + "\n");
        const QString detto = QString::fromUtf8(c.detto);
        EXPECT_EQ(importa(f), detto.isEmpty() ? 0 : 1) << uscita.toStdString();
        if (detto.isEmpty())
            EXPECT_TRUE(uscita.contains("partite aggiunte 0, risultati completati 0, risultati diversi lasciati come in archivio 0\n"))
                << uscita.toStdString();
        else
            EXPECT_TRUE(uscita.contains(detto)) << uscita.toStdString();
        EXPECT_EQ(impronte(), prima);
    }
}

// The 2024-25 Champions League: a spelling the table gives a club of another country that does not
// play the cup (Sparta Rotterdam, the French Red Star FC), while a team of the season answers to it
// or plays that match, is asked for, and nothing is written; the stored match of that date and
// opponent settles a spelling the season's team answers to.
TEST_F(ImportazioneNomiContesi, ACupsTeamIsTheSeasonsBeforeAnotherCountrysClub) {
    const struct {
        const char *riga, *detto;  // empty: it goes in as the stored match
    } casi[] = {
        {"2024-09-18,\"League, Matchday 1\",,Sparta,FC Red Bull Salzburg,2,0,3,0,,,,", "Sparta = AC Sparta Praha"},
        {"2024-09-18,\"League, Matchday 1\",,Sparta Rotterdam,FC Red Bull Salzburg,2,0,3,0,,,,",
         "nomi di più club, da mappare: Sparta Rotterdam (Sparta Rotterdam, AC Sparta Praha)"},
        {"2024-09-19,\"League, Matchday 1\",,Red Star,Sport Lisboa e Benfica,0,2,1,2,,,,",
         "nomi di più club, da mappare: Red Star (Red Star Fc, FK Crvena Zvezda)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        const auto prima = impronte();
        const fs::path f = scrivi("CL_2024-2025.csv", intestazione_coppa + c.riga + "\n");
        const QString detto = QString::fromUtf8(c.detto);
        const bool chiesto = detto.startsWith("nomi");
        EXPECT_EQ(importa(f), chiesto ? 1 : 0) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(detto)) << uscita.toStdString();
        if (!chiesto) {
            EXPECT_TRUE(uscita.contains("partite aggiunte 0, risultati completati 0, risultati diversi lasciati come in archivio 0\n"))
                << uscita.toStdString();
        }
        EXPECT_EQ(impronte(), prima);
    }
}

// A cup's new match, on a date the archive holds no match on: the one team of the season that
// answers to a name is it (its name without club words, its club in the tables, its words in a
// row), said as a name recognised among the season's teams; two teams answering are asked; a name
// no team of the season answers to is a new team of the season, named, and nothing is written,
// never the club of another country the tables give it.
TEST_F(ImportazioneNomiContesi, ACupsNewMatchIsSettledAmongTheSeasonsTeams) {
    const struct {
        const char *file, *riga, *detto;  // detto: the note, or why the file is held
    } casi[] = {
        {"CL_2024-2025.csv", "2024-12-01,,,Salzburg,Celtic FC,1,0,2,1,,,,", "Salzburg = FC Red Bull Salzburg"},
        {"CL_2024-2025.csv", "2024-12-01,,,Shakhtar,Arsenal FC,0,0,1,1,,,,", "Shakhtar = FK Shakhtar Donetsk"},
        {"CL_2024-2025.csv", "2024-12-01,,,Dinamo Zagreb FC,Stade Brestois 29,0,0,0,0,,,,", "Dinamo Zagreb FC = GNK Dinamo Zagreb"},
        {"CL_2024-2025.csv", "2024-12-01,,,Sparta,Girona FC,0,1,0,2,,,,", "Sparta = AC Sparta Praha"},
        {"CL_2025-2026.csv", "2025-12-06,,,Bodo,Juventus FC,1,1,2,2,,,,", "Bodo = FK Bodø/Glimt"},
        {"CL_2025-2026.csv", "2025-08-01,,,Paris,Atalanta BC,2,0,4,0,,,,", "Paris = Paris Saint-Germain FC"},
        {"CL_2025-2026.csv", "2025-08-01,,,Sporting,FK Kairat,1,0,4,1,,,,", "Sporting = Sporting Clube de Portugal"},
        {"CL_2024-2025.csv", "2024-12-01,,,Madrid,Liverpool FC,0,0,1,1,,,,",
         "nomi di più club, da mappare: Madrid (Real Madrid CF, Club Atlético de Madrid)"},
        {"CL_2024-2025.csv", "2024-12-01,,,Red Star,Sport Lisboa e Benfica,0,2,1,2,,,,",
         "squadre che la stagione non ha, da mappare o aggiungere: Red Star"},
        {"CL_2024-2025.csv", "2024-12-01,,,Kalamazoo Rovers,Juventus FC,0,2,1,2,,,,",
         "squadre che la stagione non ha, da mappare o aggiungere: Kalamazoo Rovers"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        const auto prima = impronte();
        const fs::path f = scrivi(c.file, intestazione_coppa + c.riga + "\n");
        const QString detto = QString::fromUtf8(c.detto);
        const bool tenuto = detto.startsWith("nomi") || detto.startsWith("squadre");
        EXPECT_EQ(importa(f), tenuto ? 1 : 0) << uscita.toStdString();
        if (tenuto) {
            EXPECT_TRUE(uscita.contains(detto + '\n')) << uscita.toStdString();
            EXPECT_EQ(impronte(), prima);
        } else {
            EXPECT_TRUE(uscita.contains(vm::lingua::traduci(QStringLiteral("Nomi riconosciuti tra le squadre della stagione")) + ": " + detto)) << uscita.toStdString();
            EXPECT_TRUE(uscita.contains("partite aggiunte 1, risultati completati 0, risultati diversi lasciati come in archivio 0\n"))
                << uscita.toStdString();
        }
    }
}

// A new team of the season is added only by the user's word: the window's choice of the name as
// new lets the file in, and the choice is remembered for the next import.
TEST_F(ImportazioneNomiContesi, ANewTeamOfACupsSeasonIsAddedByTheUsersChoice) {
    const fs::path f = scrivi("CL_2024-2025.csv", intestazione_coppa + "2024-12-01,,,Kalamazoo Rovers,Juventus FC,0,2,1,2,,,,\n");
    const PianoCorsa corsa = prepara_corsa(archivi(), {{leggi_risultati(f), {}}}, {});
    ASSERT_EQ(corsa.piani.size(), 1);
    EXPECT_EQ(corsa.piani[0].da_confermare, QStringList{"Kalamazoo Rovers"});
    EXPECT_TRUE(corsa.piani[0].noti.contains("FK Crvena Zvezda"));
    SceltePiano scelte;
    scelte.nomi.insert("Kalamazoo Rovers", "Kalamazoo Rovers");
    const PianoCorsa scelta = prepara_corsa(archivi(), {{leggi_risultati(f), scelte}}, {});
    ASSERT_TRUE(scelta.pronta()) << scelta.errori.join('\n').toStdString();
    EXPECT_EQ(scelta.piani[0].partite_nuove, 1);
    ASSERT_TRUE(ricorda_scelte(programma(), "Champions League", scelte.nomi));
    EXPECT_EQ(importa(f), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("partite aggiunte 1, risultati completati 0, risultati diversi lasciati come in archivio 0")) << uscita.toStdString();
}

// A team of a shipped cup season with its first match of a known date, spelled otherwise: as a
// spelling the club table gives its club, or as a word of its name.
struct GrafiaDiCoppa {
    QString nome_file, squadra, grafia;
    vm::coppa::PartitaCoppa partita;
    QSet<QDate> date;  // the dates of the season's matches
    std::string caso() const { return nome_file.toStdString() + ": " + grafia.toStdString() + " for " + squadra.toStdString(); }
    // The one-match file of the team's match on `data` (with its stage and group when `stadio`), the
    // team spelled `nome`.
    FileRisultati file(const QDate& data, bool stadio, const QString& nome) const {
        const auto campo = [](QString v) { return '"' + v.replace('"', "\"\"") + '"'; };
        const bool in_casa = partita.squadra_a() == squadra;
        QStringList v{data.toString(Qt::ISODate), stadio ? partita.testo[12] : QString(), stadio ? partita.testo[13] : QString(),
                      in_casa ? nome : partita.squadra_a(), in_casa ? partita.squadra_b() : nome};
        for (int k = 4; k < 12; ++k) v << partita.testo[k];
        for (QString& x : v) x = campo(x);
        return leggi_risultati(nome_file, (QString::fromLatin1(intestazione_coppa.c_str()) + v.join(',') + '\n').toUtf8());
    }
};

std::vector<GrafiaDiCoppa> grafie_delle_coppe(const fs::path& programma) {
    const QByteArray testo = leggi(QString::fromStdString((programma / nome_file_tabella_club).string()));
    const TabellaClub tabella = TabellaClub::da_testo(testo);
    QHash<QString, QList<QStringList>> righe;  // country -> its clubs' lines (name, spellings)
    for (const QByteArray& r : testo.split('\n')) {
        const QStringList c = QString::fromUtf8(r).split('\t');
        if (!r.startsWith('#') && c.size() >= 2) righe[c[0]] << c.mid(1);
    }
    std::vector<GrafiaDiCoppa> out;
    const QDir coppe(QStringLiteral(VELMAR_SOURCE_DIR "/data/cups"));
    for (const QString& nome_file : coppe.entryList({"CL_*.csv"}, QDir::Files)) {
        const FileRisultati d = leggi_risultati(fs::path(coppe.filePath(nome_file).toStdString()));
        EXPECT_GT(d.partite_coppa.size(), 100) << nome_file.toStdString();
        QStringList squadre;
        QSet<QDate> date;
        for (const auto& m : d.partite_coppa) {
            date << m.data;
            for (const QString& n : {m.squadra_a(), m.squadra_b()})
                if (!squadre.contains(n)) squadre << n;
        }
        for (const QString& squadra : std::as_const(squadre)) {
            const auto m = std::find_if(d.partite_coppa.begin(), d.partite_coppa.end(), [&](const auto& x) {
                return x.data.isValid() && (x.squadra_a() == squadra || x.squadra_b() == squadra);
            });
            if (m == d.partite_coppa.end()) {
                ADD_FAILURE() << nome_file.toStdString() << ": no dated match of " << squadra.toStdString();
                continue;
            }
            QStringList grafie;
            for (const QString& paese : paesi_delle_coppe())
                if (const QString club = tabella.nome(squadra, paese); !club.isEmpty())
                    for (const QStringList& r : righe.value(paese))
                        if (r.first() == club) grafie << r;
            for (const QString& w : squadra.split(QRegularExpression(QStringLiteral("[\\s-]+")), Qt::SkipEmptyParts))
                if (w.contains(QRegularExpression(QStringLiteral("\\p{L}"))) && !parola_di_club(piega_nome_club(w))) grafie << w;
            grafie.removeDuplicates();
            grafie.removeAll(squadra);
            for (const QString& grafia : std::as_const(grafie)) out.push_back({nome_file, squadra, grafia, *m, date});
        }
    }
    EXPECT_GT(out.size(), 350u);
    return out;
}

// Every shipped cup season, each of its teams in a one-match file on a date the archive holds no
// match on, the team spelled as each spelling the club table gives its club and as each word of its
// name: the file adds the match under the team's stored name, or is held for the name to be mapped;
// it never adds a team, nor a match under another team.
TEST_F(ImportazioneNomiContesi, EverySpellingOfACupsTeamOnAFreeDateIsItsTeamOrIsAsked) {
    QStringList chiesti;  // the spellings held for the user to map
    for (const GrafiaDiCoppa& g : grafie_delle_coppe(programma())) {
        // The team's match moved to the first day after it with no stored match a day around it,
        // and without its stage: a match the archive lacks.
        QDate libera = g.partita.data.addDays(2);
        while (g.date.contains(libera.addDays(-1)) || g.date.contains(libera) || g.date.contains(libera.addDays(1)))
            libera = libera.addDays(1);
        // The file of the spelling, then the same match under the stored name: that one is the
        // match the first stored, nothing new, when the first stored it under the team.
        const PianoCorsa corsa =
            prepara_corsa(archivi(), {{g.file(libera, false, g.grafia), {}}, {g.file(libera, false, g.squadra), {}}}, {});
        ASSERT_EQ(corsa.piani.size(), 2);
        const PianoFile& p = corsa.piani[0];
        if (!corsa.errori[0].isEmpty()) {
            EXPECT_TRUE(p.da_mappare) << g.caso() << ": " << corsa.errori[0].toStdString();
            chiesti << QString::fromStdString(g.caso());
            continue;
        }
        EXPECT_TRUE(p.nomi_nuovi.isEmpty()) << g.caso();
        EXPECT_EQ(p.partite_nuove, 1) << g.caso();
        EXPECT_TRUE(corsa.errori[1].isEmpty()) << g.caso() << ": " << corsa.errori[1].toStdString();
        EXPECT_EQ(corsa.piani[1].partite_nuove, 0) << g.caso() << ": stored under another team";
    }
    RecordProperty("asked", chiesti.join(QStringLiteral("; ")).toStdString());
}

// Every shipped cup season, each of its teams in a one-match file of one of its stored matches, the
// team spelled as each spelling the club table gives its club and as each word of its name: the
// file pairs the stored match, or is held for the name to be mapped; it never adds a match or a
// team.
TEST_F(ImportazioneNomiContesi, EverySpellingOfACupsTeamLandsOnItsStoredMatchOrIsAsked) {
    QStringList chiesti;
    for (const GrafiaDiCoppa& g : grafie_delle_coppe(programma())) {
        const PianoCorsa corsa = prepara_corsa(archivi(), {{g.file(g.partita.data, true, g.grafia), {}}}, {});
        ASSERT_EQ(corsa.piani.size(), 1);
        const PianoFile& p = corsa.piani[0];
        if (!corsa.pronta()) {
            // Held: for its names, never for another fault.
            EXPECT_TRUE(p.da_mappare) << g.caso() << ": " << corsa.errori.join('\n').toStdString();
            chiesti << QString::fromStdString(g.caso());
            continue;
        }
        EXPECT_EQ(p.partite_nuove, 0) << g.caso();
        EXPECT_TRUE(p.nomi_nuovi.isEmpty()) << g.caso();
    }
    EXPECT_TRUE(chiesti.isEmpty()) << chiesti.join('\n').toStdString();
}

} // namespace
