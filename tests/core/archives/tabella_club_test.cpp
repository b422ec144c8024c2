// The club-name table: the lists read, one name per club settled within a country, and the
// shipped table against the names of the shipped seasons and of the football-data seasons.
#include "core/archives/importazione/lettura.h"
#include "core/archives/importazione/nomi.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/programma/stato.h"
#include "support/file_prova.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using namespace vm::archivi;

namespace {

TEST(TabellaClub, PiegaCasoAccentiPuntiTrattiApostrofi) {
    const std::pair<const char*, const char*> casi[] = {
        {"Bor. Mönchengladbach", "bor monchengladbach"},
        {"Nott'm Forest", "nottm forest"},
        {"M\u2019gladbach", "mgladbach"},
        {"Paris Saint-Germain", "paris saint germain"},
        {"  ATLÉTICO   de Madrid ", "atletico de madrid"},
        {"Kasımpaşa", "kasimpasa"},
        {"Bodø/Glimt", "bodo/glimt"},
        {"1. FC Köln", "1 fc koln"},
    };
    for (const auto& [nome, piegato] : casi) EXPECT_EQ(piega_nome_club(QString::fromUtf8(nome)), QString::fromUtf8(piegato)) << nome;
}

// An ASCII name, which the folds take a short way, folds as it does beside a letter that takes
// them the long way: every spelling of the shipped table, with punctuation and blanks around.
TEST(TabellaClub, UnNomeAsciiSiPiegaComeAccantoAUnaLetteraAccentata) {
    const QByteArray testo = leggi(QStringLiteral(VELMAR_PROGRAM_DIR "/") + nome_file_tabella_club);
    ASSERT_FALSE(testo.isEmpty());
    QStringList nomi{"  Nott'm  Forest. ", "A\tB-c", "St. Pauli", "FC 1911", "1. FC Union-Berlin", "F.C. `x` - y"};
    for (const QString& r : QString::fromUtf8(testo).split(u'\n'))
        if (!r.startsWith(u'#')) nomi << r.split(u'\t').mid(1);
    int ascii = 0;
    for (const QString& n : nomi) {
        if (!std::all_of(n.cbegin(), n.cend(), [](QChar c) { return c.unicode() < 0x80; }) || piega_nome_club(n).isEmpty()) continue;
        ++ascii;
        const QString accento = n + QString::fromUtf8(" \u00e9");
        EXPECT_EQ(piega_nome_club(accento), piega_nome_club(n) + " e") << n.toStdString();
        const QString chiave = chiave_club(accento);
        EXPECT_TRUE(chiave == chiave_club(n) + " e" || chiave == "e") << n.toStdString() << " -> " << chiave.toStdString();
    }
    EXPECT_GT(ascii, 1000);
}

TEST(TabellaClub, LeggeLElencoDeiClub) {
    const QByteArray elenco =
        "=====\r\n= Germany\r\n\r\n== Bayern ==\r\n"
        "Bayern München, 1900,    @ Allianz Arena,   München   # a comment\r\n"
        "  | Bayern | Bayern Mün.\r\n"
        "  | Bayern Munich [en] | FC Bayern\r\n"
        " Säbener Straße 51-57 // 81547 München\r\n"
        "ii) Bayern München II\r\n"
        "  | Bayern II\r\n"
        "## a whole comment line\r\n"
        "TSV 1860 München, 1860, München\r\n";
    const QList<ClubElenco> club = leggi_elenco_club(elenco);
    ASSERT_EQ(club.size(), 3);
    EXPECT_EQ(club[0].nomi, QStringList({"Bayern München", "Bayern", "Bayern Mün.", "Bayern Munich", "FC Bayern"}));
    EXPECT_EQ(club[1].nomi, QStringList({"Bayern München II", "Bayern II"}));
    EXPECT_EQ(club[2].nomi, QStringList({"TSV 1860 München"}));
    EXPECT_EQ(club[0].luogo, QString::fromUtf8("München"));
    EXPECT_TRUE(club[1].seconda && !club[0].seconda);
}

TEST(TabellaClub, UnNomePerClubNelPaeseDellaLega) {
    const QList<std::pair<QString, QList<ClubElenco>>> elenchi{
        {"es", {{{"Real Sporting de Gijón", "Sporting", "Sporting Gijón"}},
                {{"Real Valladolid CF", "Valladolid", "Real Valladolid"}},
                {{"Extremadura UD", "Extremadura"}},
                {{"CF Extremadura", "Extremadura"}}}},
        {"pt", {{{"Sporting CP", "Sporting", "Sporting Lisbon"}}}},
        {"nl", {{{"SC Telstar", "Telstar"}}}},
    };
    const QList<NomeSpedito> spediti{
        {"Real Valladolid CF", "es", "2024/2025", 38},
        {"Real Valladolid", "es", "2025/2026", 30},
        {"Telstar 1963", "nl", "2025/2026", 30},  // the list's club by its club key
        {"AD Ceuta FC", "es", "2025/2026", 30},   // no list has it: a club of its own
        {"Sporting Clube de Portugal", "", "2025/2026", 8},  // a cup's name: no club has it
        {"Sporting Lisbon", "", "2025/2026", 8},  // names a club of Portugal only
    };
    const TabellaCreata creata = crea_tabella_club(elenchi, spediti);
    EXPECT_TRUE(creata.avvisi.isEmpty()) << creata.avvisi.join('\n').toStdString();
    const TabellaClub t = TabellaClub::da_testo(creata.testo);
    const std::tuple<const char*, const char*, const char*> casi[] = {
        {"sporting", "es", "Real Sporting de Gijón"},
        {"Sporting", "pt", "Sporting Lisbon"},
        {"Valladolid", "es", "Real Valladolid"},  // the latest season's name
        {"REAL VALLADOLID CF", "es", "Real Valladolid"},
        {"Telstar", "nl", "Telstar 1963"},
        {"SC Telstar", "nl", "Telstar 1963"},
        {"A.D. Ceuta FC", "es", "AD Ceuta FC"},
        {"Extremadura", "es", ""},  // two clubs of Spain
        {"Extremadura UD", "es", "Extremadura UD"},
        {"Sporting", "it", ""},     // a country without a table
        {"Valladolid", "pt", ""},   // another country's club
    };
    for (const auto& [nome, paese, atteso] : casi)
        EXPECT_EQ(t.nome(QString::fromUtf8(nome), paese), QString::fromUtf8(atteso)) << nome << " " << paese;
}

// A table a user edits may open with a byte-order mark, and may hold names no file could give:
// a club the archives could not take by its name, a spelling longer than any name of a file
// (counted as stored), are passed over; the rest reads.
TEST(TabellaClub, UnSegnoDOrdineENomiCheGliArchiviNonPrendonoSonoSaltati) {
    std::string cento;  // "é" as e and a combining accent: one letter each as stored
    for (int i = 0; i < 100; ++i) cento += "e\xCC\x81";
    const QByteArray testo = "\xEF\xBB\xBFit\tFc Internazionale Milano\tInter\n"
                             "it\t" + QByteArray(101, 'L') + "\tLunghissimo\n"
                             "it\tAtalanta Bc\t" + QByteArray(101, 'D') + "\tDea\n"
                             "it\t" + QByteArray::fromStdString(cento) + "\tAccenti\n";
    const TabellaClub t = TabellaClub::da_testo(testo);
    EXPECT_EQ(t.nome("Inter", "it"), "Fc Internazionale Milano");
    EXPECT_EQ(t.nome("Lunghissimo", "it"), "");
    EXPECT_EQ(t.nome("Dea", "it"), "Atalanta Bc");
    EXPECT_EQ(t.nome(QString(101, 'D'), "it"), "");
    EXPECT_EQ(t.nome("Accenti", "it"), QString::fromStdString(cento));
}

// The remembered mappings read the same way.
TEST(TabellaClub, IlFileDeiNomiRicordatiSaltaIlSegnoDOrdineEINomiTroppoLunghi) {
    QTemporaryDir dir;
    vm::programma::imposta_cartelle(dir.path());
    scrivi(dir.filePath(nome_file_nomi_importati),
           "\xEF\xBB\xBFGrifone\tGenoa Cfc\nLungo\t" + QByteArray(101, 'x') + "\n" + QByteArray(101, 'y') + "\tMilan\nDiavolo\tMilan\n");
    const NomiRicordati letti = leggi_nomi_importati(fs::path(dir.path().toStdString()));
    EXPECT_TRUE(letti.ok()) << letti.errore.toStdString();
    EXPECT_EQ(letti.nomi, (QHash<QString, QString>{{"Grifone", "Genoa Cfc"}, {"Diavolo", "Milan"}}));
}

TEST(TabellaClub, UnaFormaBreveRaggiungeIlSuoClubEQuellaDiUnAltroNonDecide) {
    const QList<std::pair<QString, QList<ClubElenco>>> elenchi{
        {"es", {{{"Real Sporting de Gijón", "Sporting"}}, {{"Real Valladolid CF", "Valladolid"}}}},
    };
    const QList<NomiBrevi> brevi = leggi_nomi_brevi(
        "# country, club, short forms\n"
        "es\tValladolid\tPucela\n"
        "es\tReal Valladolid CF\tSporting\n"
        "\n"
        "es\tPucela FC\tPucelanos\n"
        "pt\tBenfica\tGlorioso\n");
    ASSERT_EQ(brevi.size(), 4);
    EXPECT_EQ(brevi[0].forme, QStringList{"Pucela"});
    const TabellaCreata creata = crea_tabella_club(elenchi, {}, brevi);
    EXPECT_EQ(creata.avvisi, QStringList({"nomi_brevi.tsv, riga 5: club non trovato (Pucela FC)",
                                          "nomi_brevi.tsv, riga 6: club non trovato (Benfica)"}));
    const TabellaClub t = TabellaClub::da_testo(creata.testo);
    EXPECT_EQ(t.nome("pucela", "es"), "Real Valladolid CF");
    // A short form of another club's spelling: the two clubs', which settles neither.
    EXPECT_EQ(t.nome("Sporting", "es"), "");
    EXPECT_EQ(t.club("Sporting", "es"), QStringList({"Real Sporting de Gijón", "Real Valladolid CF"}));
    EXPECT_EQ(t.nome("Pucelanos", "es"), "");
}

// A spelling of one club that the name of another club of the country holds is theirs both, and
// the build lists it; a place, a second team, the project's short form or a club's name with its
// club words settle as before, and an ended club's spelling goes to the living clubs with it.
TEST(TabellaClub, UnaParolaCheDueClubDelPaeseHannoNelNomeNonDecide) {
    const QList<ClubElenco> es = leggi_elenco_club(
        "Real Racing Santander,  1913,   Santander\n  | Racing | Santander\n"
        "Racing Ferrol,  Ferrol\n  | Ferrol\n"
        "Rangers Club,  Vigo\n  | Rangers\n"
        "Cove Rangers Club,  @ Stadium,  Cove › Region\n"
        "FC Barcelona,  Barcelona\n  | Barcelona\n"
        "ii) FC Barcelona B\n"
        "RCD Espanyol de Barcelona,  Barcelona\n  | Espanyol\n"
        "Sporting Clube de Gijón,  Gijón\n  | Sporting\n"
        "Sporting Avilés,  Avilés\n"
        "CD Avilés (1903-1983),  Avilés\n  | Avilés\n"
        "Real Avilés CF,  Avilés\n"
        "Avilés Stadium CF,  Avilés\n"
        "Vigo Racing Club,  Vigo\n"
        "Leganés,  Leganés\n  | Racing Leganés\n"
        "Celta Vigo,  Vigo\n  | Celta\n"
        "ii) Celta B\n");
    ASSERT_EQ(es.size(), 16);
    EXPECT_EQ(es[0].luogo, "Santander");
    EXPECT_EQ(es[3].luogo, "Cove");
    EXPECT_TRUE(es[5].seconda);
    EXPECT_FALSE(es[4].seconda);
    const TabellaCreata creata = crea_tabella_club({{"es", es}}, {}, leggi_nomi_brevi("es\tSporting Clube de Gijón\tSporting\n"));
    const TabellaClub t = TabellaClub::da_testo(creata.testo);
    const std::pair<const char*, QStringList> casi[] = {
        // A word of Racing Ferrol's name, and of another name of Leganés with only a place beside it.
        {"Racing", {"Real Racing Santander", "Racing Ferrol", "Vigo Racing Club", "Leganés"}},
        {"Rangers", {"Rangers Club", "Cove Rangers Club"}},
        {"Rangers Club", {"Rangers Club"}},  // a name with its club word
        {"Barcelona", {"FC Barcelona"}},     // Espanyol's place
        {"Celta", {"Celta Vigo"}},           // a second team
        {"Sporting", {"Sporting Clube de Gijón"}},  // the project's short form
        {"Avilés", {"Sporting Avilés", "Real Avilés CF", "Avilés Stadium CF"}},  // an ended club's: the living clubs with it
        {"Santander", {"Real Racing Santander"}},
    };
    for (const auto& [nome, club] : casi) EXPECT_EQ(t.club(QString::fromUtf8(nome), "es"), club) << nome;
    EXPECT_EQ(creata.condivise, QStringList({QString::fromUtf8("es: Avilés = CD Avilés (1903-1983), Sporting Avilés, Real Avilés CF, Avilés Stadium CF"),
                                             "es: Racing = Real Racing Santander, Racing Ferrol, Vigo Racing Club, Leganés",
                                             "es: Rangers = Rangers Club, Cove Rangers Club"}));
}

// A spelling the lists give one club is theirs both when another club of the country answers to
// it, by a name or by a name without its club words; an ended club answers only where no living
// one does.
TEST(TabellaClub, UnaGrafiaCheDueClubDelPaeseHannoNonDecide) {
    const TabellaClub t = TabellaClub::da_testo(
        "fr\tParis Saint-Germain FC\tParis\tPSG\n"
        "fr\tParis FC\n"
        "de\tVfB Leipzig (-2004)\tLeipzig\n"
        "de\tRB Leipzig\tLeipzig\n"
        "de\t1. FC Lokomotive Leipzig (1966-1991)\tLok Leipzig\n"
        "eng\tWimbledon FC\tWimbledon\n"
        "eng\tAFC Wimbledon\n"
        "pt\tVitória Guimarães\tVitória\n"
        "pt\tVitória de Setúbal\tVitória FC\n");
    const std::tuple<const char*, const char*, QStringList> casi[] = {
        {"Paris", "fr", {"Paris Saint-Germain FC", "Paris FC"}},
        {"PSG", "fr", {"Paris Saint-Germain FC"}},
        {"Paris FC", "fr", {"Paris FC"}},
        {"Leipzig", "de", {"RB Leipzig"}},
        {"Lok Leipzig", "de", {"1. FC Lokomotive Leipzig (1966-1991)"}},  // no living club answers to it
        {"Wimbledon", "eng", {"Wimbledon FC", "AFC Wimbledon"}},
        {"Vitória", "pt", {"Vitória Guimarães", "Vitória de Setúbal"}},
        {"Vitória Setúbal", "pt", {}},  // a name without club words alone settles nothing
    };
    for (const auto& [nome, paese, club] : casi) {
        EXPECT_EQ(t.club(QString::fromUtf8(nome), paese), club) << nome;
        EXPECT_EQ(t.nome(QString::fromUtf8(nome), paese), club.size() == 1 ? club.first() : QString()) << nome;
    }
    for (const auto& [nome, finito] : {std::pair{"VfB Leipzig (-2004)", true}, {"1. FC Lokomotive Leipzig (1966-1991)", true},
                                       {"RWDM47 (2015-)", false}, {"Telstar 1963", false}})
        EXPECT_EQ(club_finito(QString::fromUtf8(nome)), finito) << nome;
}

TEST(TabellaClub, UnNomeDelFilePrendeIlNomeNotoDelSuoClub) {
    const TabellaClub t = TabellaClub::da_testo(
        "# a comment\n"
        "es\tSporting Gijón\tSporting\tReal Sporting de Gijón\n"
        "pt\tSporting Clube de Portugal\tSporting\tSporting CP\n"
        "de\tVfL Bochum\tVfL Bochum 1848\tBochum\n");
    struct Caso {
        const char* paese;
        QStringList stagione, altri;  // the season's names, the other known names
        const char* nel_file;
        const char* atteso;
        ComeNoto come;
    };
    const Caso casi[] = {
        // The season's spelling of the club first, then the table's name, then any known one.
        {"de", {"Vfl Bochum 1848"}, {"VfL Bochum"}, "Bochum", "Vfl Bochum 1848", ComeNoto::tabella},
        {"de", {}, {"VfL Bochum 1848", "VfL Bochum"}, "Bochum", "VfL Bochum", ComeNoto::chiave},  // the key finds it too
        {"de", {}, {"VfL Bochum 1848"}, "Bochum", "VfL Bochum 1848", ComeNoto::tabella},
        // One spelling, a club of each country.
        {"es", {}, {"Sporting Clube de Portugal", "Real Sporting de Gijón"}, "Sporting", "Real Sporting de Gijón", ComeNoto::tabella},
        {"pt", {}, {"Sporting Clube de Portugal", "Real Sporting de Gijón"}, "Sporting", "Sporting Clube de Portugal", ComeNoto::tabella},
        // A name known as it is needs no table; one the table lacks falls back on the club key.
        {"pt", {}, {"Sporting", "Sporting CP"}, "sporting", "Sporting", ComeNoto::esatto},
        {"es", {"Real Madrid CF"}, {}, "Real Madrid", "Real Madrid CF", ComeNoto::chiave},
        // The table's club without a known name: nothing.
        {"es", {"Real Madrid CF"}, {}, "Sporting", "", ComeNoto::no},
    };
    for (const Caso& c : casi) {
        NomiNoti noti;
        noti.aggiungi(c.stagione);
        noti.aggiungi(c.altri);
        noti.usa_tabella(t, c.paese, c.stagione);
        ComeNoto come = ComeNoto::no;
        EXPECT_EQ(noti.stesso_club(QString::fromUtf8(c.nel_file), &come), QString::fromUtf8(c.atteso)) << c.nel_file << " " << c.paese;
        EXPECT_EQ(come, c.come) << c.nel_file << " " << c.paese;
    }
}

// A spelling the table settles to one club settles nothing where a club of the season answers to
// it too, and a cup's spelling is the club of the one country that has it.
TEST(TabellaClub, UnaGrafiaCheUnAltroClubDellaStagioneHaNonDecide) {
    const TabellaClub t = TabellaClub::da_testo(
        "fr\tParis Saint-Germain FC\tParis\tPSG\n"
        "es\tSporting Gijón\tSporting\n"
        "pt\tSporting Clube de Portugal\tSporting\tSporting CP\n"
        "it\tFC Internazionale Milano\tInter\n");
    struct Caso {
        QStringList paesi, stagione;
        const char* nel_file;
        const char* atteso;
        QStringList conteso;
    };
    const Caso casi[] = {
        // Paris FC, which the table lacks, is "Paris" without its club words.
        {{"fr"}, {"Paris Saint-germain Fc", "Paris Fc"}, "Paris", "", {"Paris Saint-germain Fc", "Paris Fc"}},
        {{"fr"}, {"Paris Saint-germain Fc", "Paris Fc"}, "PSG", "Paris Saint-germain Fc", {}},
        {{"fr"}, {"Paris Saint-germain Fc", "Olympique De Marseille"}, "Paris", "Paris Saint-germain Fc", {}},
        // A cup: every country's table.
        {{"es", "fr", "it", "pt"}, {"Sporting Clube De Portugal", "Fc Internazionale Milano"}, "Sporting", "",
         {"Sporting Gijón", "Sporting Clube De Portugal"}},
        {{"es", "fr", "it", "pt"}, {"Sporting Clube De Portugal", "Fc Internazionale Milano"}, "Sporting CP",
         "Sporting Clube De Portugal", {}},
        {{"es", "fr", "it", "pt"}, {"Sporting Clube De Portugal", "Fc Internazionale Milano"}, "Inter", "Fc Internazionale Milano", {}},
    };
    // A cup looks in each country once: Wales's clubs are in England's table too.
    EXPECT_EQ(paesi_delle_coppe(), QStringList({"it", "eng", "sco", "es", "de", "fr", "nl", "pt", "be", "tr", "gr"}));
    for (const Caso& c : casi) {
        NomiNoti noti;
        noti.aggiungi(c.stagione);
        noti.usa_tabelle(t, c.paesi, c.stagione);
        EXPECT_EQ(noti.stesso_club(QString::fromUtf8(c.nel_file)), QString::fromUtf8(c.atteso)) << c.nel_file;
        EXPECT_EQ(noti.conteso(QString::fromUtf8(c.nel_file)), c.conteso) << c.nel_file;
    }
}

// ---- the shipped table ----

struct Spedito {
    QString nome, paese;
};

QList<Spedito> nomi_spediti() {
    QList<Spedito> out;
    QSet<QString> visti;
    const QDir cartella(QStringLiteral(VELMAR_SOURCE_DIR "/data/results"));
    for (const QString& f : cartella.entryList({"*.csv"}, QDir::Files)) {
        const FileRisultati d = leggi_risultati(fs::path(cartella.filePath(f).toStdString()));
        const QString paese = paese_della_serie(d.serie);
        for (const auto& m : d.partite)
            for (const QString& n : {m.casa, m.fuori})
                if (!visti.contains(paese + '|' + n)) {
                    visti << paese + '|' + n;
                    out.append({n, paese});
                }
    }
    return out;
}

// The football-data names: series and name, from the shared data when it is beside the sources,
// otherwise from the copy of its names kept here.
QList<std::pair<QString, QString>> nomi_football_data() {
    QList<std::pair<QString, QString>> out;
    const QDir fd(QStringLiteral(VELMAR_SOURCE_DIR "/../shared/data/football-data"));
    const std::map<QString, QString> serie{
        {"serie-a", "A"}, {"premier-league", "UK1"}, {"la-liga", "SP1"}, {"bundesliga", "GE1"}, {"ligue-1", "FR1"}};
    QSet<QString> visti;
    if (fd.exists()) {
        for (const auto& [lega, codice] : serie)
            for (const QString& f : QDir(fd.filePath(lega)).entryList({"*.csv"}, QDir::Files)) {
                const QList<QByteArray> righe = leggi(QDir(fd.filePath(lega)).filePath(f)).split('\n');
                const QStringList testa = QString::fromUtf8(righe.value(0)).remove(QChar(0xFEFF)).trimmed().split(',');
                const auto casa = testa.indexOf("HomeTeam"), fuori = testa.indexOf("AwayTeam");
                for (qsizetype i = 1; i < righe.size(); ++i) {
                    const QStringList c = QString::fromUtf8(righe[i]).trimmed().split(',');
                    for (const auto k : {casa, fuori})
                        if (k >= 0 && k < c.size() && !visti.contains(codice + '|' + c[k])) {
                            visti << codice + '|' + c[k];
                            out.append({codice, c[k]});
                        }
                }
            }
        return out;
    }
    for (const QByteArray& r : leggi(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/archives/dati/nomi_football_data.tsv")).split('\n')) {
        const QStringList c = QString::fromUtf8(r).split('\t');
        if (c.size() == 2 && !r.startsWith('#')) out.append({c[0], c[1].trimmed()});
    }
    return out;
}

class TabellaSpedita : public ::testing::Test {
protected:
    void SetUp() override {
        testo = leggi(QStringLiteral(VELMAR_PROGRAM_DIR "/") + nome_file_tabella_club);
        ASSERT_FALSE(testo.isEmpty()) << "the build lays out " << nome_file_tabella_club;
        tabella = TabellaClub::da_testo(testo);
        spediti = nomi_spediti();
        for (const Spedito& s : spediti) per_paese[s.paese] << s.nome;
    }
    QByteArray testo;
    TabellaClub tabella;
    QList<Spedito> spediti;
    std::map<QString, QSet<QString>> per_paese;
};

TEST_F(TabellaSpedita, OgniNomeSpeditoHaIlSuoClubSenzaUnirneDue) {
    ASSERT_GT(spediti.size(), 250);
    std::map<QString, QStringList> per_club;  // country|name -> the shipped names on it
    for (const Spedito& s : spediti) {
        const QString n = tabella.nome(s.nome, s.paese);
        EXPECT_TRUE(per_paese[s.paese].contains(n)) << s.nome.toStdString() << " -> " << n.toStdString();
        per_club[s.paese + '|' + n] << s.nome;
    }
    // The shipped seasons spell a few clubs two ways; two names on one club are one club's
    // names, with the club's key, never two clubs.
    const QSet<QString> stesso_club_altra_chiave{"VfL Bochum", "VfL Bochum 1848"};
    for (const auto& [club, nomi] : per_club)
        for (const QString& n : nomi)
            EXPECT_TRUE(chiave_club(n) == chiave_club(nomi.first()) ||
                        (stesso_club_altra_chiave.contains(n) && stesso_club_altra_chiave.contains(nomi.first())))
                << club.toStdString() << ": " << nomi.join(", ").toStdString();
}

TEST_F(TabellaSpedita, INomiDiFootballDataSonoIClubSpediti) {
    const auto fd = nomi_football_data();
    ASSERT_EQ(fd.size(), 119);
    std::map<QString, QString> club_di;  // series|club -> the football-data name on it
    for (const auto& [serie, nome] : fd) {
        const QString paese = paese_della_serie(serie);
        const QString n = tabella.nome(nome, paese);
        EXPECT_TRUE(per_paese[paese].contains(n)) << nome.toStdString() << " -> " << n.toStdString();
        // A file spells each club one way: two of its names are two clubs.
        const auto [it, nuovo] = club_di.emplace(serie + '|' + n, nome);
        EXPECT_TRUE(nuovo || n.isEmpty()) << nome.toStdString() << " and " << it->second.toStdString() << " -> " << n.toStdString();
    }
    const std::tuple<const char*, const char*, const char*> casi[] = {
        {"Man City", "UK1", "Manchester City FC"},
        {"Nott'm Forest", "UK1", "Nottingham Forest FC"},
        {"Ath Madrid", "SP1", "Club Atlético de Madrid"},
        {"Sociedad", "SP1", "Real Sociedad de Fútbol"},
        {"Espanol", "SP1", "RCD Espanyol de Barcelona"},
        {"M'gladbach", "GE1", "Borussia Mönchengladbach"},
        {"Bor. Mönchengladbach", "GE1", "Borussia Mönchengladbach"},
        {"Bayer Leverkusen", "GE1", "Bayer 04 Leverkusen"},
        {"Inter", "A", "FC Internazionale Milano"},
        {"Lazio Roma", "A", "SS Lazio"},
    };
    for (const auto& [nome, serie, atteso] : casi)
        EXPECT_EQ(tabella.nome(QString::fromUtf8(nome), paese_della_serie(serie)), QString::fromUtf8(atteso)) << nome;
}

// Every spelling of the table against every shipped season: a spelling that settles to a club is
// answered to by no other club of the season (by one of its names or spellings, or one of them
// without club words).
TEST_F(TabellaSpedita, NessunaGrafiaDecideUnClubSeUnAltroDellaStagioneViRisponde) {
    std::map<QString, QList<QStringList>> righe;  // country -> each club's names
    for (const QByteArray& r : testo.split('\n')) {
        const QStringList c = QString::fromUtf8(r).split('\t');
        if (!r.startsWith('#') && c.size() >= 2) righe[c[0]] << c.mid(1);
    }
    const QDir cartella(QStringLiteral(VELMAR_SOURCE_DIR "/data/results"));
    int grafie = 0;
    for (const QString& f : cartella.entryList({"*.csv"}, QDir::Files)) {
        const FileRisultati d = leggi_risultati(fs::path(cartella.filePath(f).toStdString()));
        const QString paese = paese_della_serie(d.serie);
        // What each club of the season answers to.
        QHash<QString, QSet<QString>> rispondono;  // folded key -> the season's clubs (as the table names them)
        QSet<QString> viste;
        for (const auto& m : d.partite)
            for (const QString& n : {m.casa, m.fuori}) {
                if (viste.contains(n)) continue;
                viste << n;
                const QString club = tabella.nome(n, paese);
                ASSERT_FALSE(club.isEmpty()) << n.toStdString();
                QStringList nomi{n};
                for (const QStringList& r : righe[paese])
                    if (r.first() == club) nomi << r;
                for (const QString& x : nomi) {
                    rispondono[piega_nome_club(x)] << club;
                    rispondono[piega_nome_club(chiave_club(x))] << club;
                }
            }
        for (const QStringList& r : righe[paese])
            for (const QString& grafia : r) {
                const QString club = tabella.nome(grafia, paese);
                if (club.isEmpty()) continue;
                ++grafie;
                QSet<QString> altri = rispondono.value(piega_nome_club(grafia));
                altri.remove(club);
                EXPECT_TRUE(altri.isEmpty()) << f.toStdString() << ": " << grafia.toStdString() << " -> " << club.toStdString()
                                             << ", and " << QStringList(altri.values()).join(", ").toStdString() << " answers to it";
            }
    }
    EXPECT_GT(grafie, 10000);
    // The spellings that two clubs share (by a name, or by a word of one), and one the project's
    // table gives one of them.
    const std::tuple<const char*, const char*, QStringList> casi[] = {
        {"Paris", "fr", {"Paris Saint-Germain FC", "Paris FC"}},
        {"Racing", "es", {"Racing Ferrol", "Racing Santander"}},
        {"Leipzig", "de", {"RB Leipzig", "BSG Chemie Leipzig"}},
        {"Wimbledon", "eng", {"Wimbledon FC", "AFC Wimbledon"}},
        {"Albion", "eng", {"West Bromwich Albion FC", "Burton Albion FC", "Brighton & Hove Albion FC"}},
        {"Vitória", "pt", {"Vitória Guimarães", "Vitória de Setúbal"}},
        {"Racing", "be", {"RWD Molenbeek", "KRC Genk"}},
        {"PSG", "fr", {"Paris Saint-Germain FC"}},
        {"Inter", "it", {"FC Internazionale Milano"}},
        {"Sporting", "pt", {"Sporting Clube de Portugal"}},
        {"Union", "de", {"Union Fürstenwalde", "1. FC Union Berlin", "Neckarsulmer Sport-Union"}},
        {"Roma", "it", {"AS Roma"}},
    };
    for (const auto& [nome, paese, club] : casi) EXPECT_EQ(tabella.club(QString::fromUtf8(nome), paese), club) << nome;
}

// Every living club of the real lists is found by its own name, the first its list gives, alone:
// a word rule never makes it another club's too ("Malatyaspor" beside Yeni Malatyaspor,
// "Keçiörengücü" beside Ankara Keçiörengücü). Only a name two clubs of the lists give, or give
// without club words, is theirs both.
TEST_F(TabellaSpedita, IlNomeProprioDiUnClubELSuo) {
    QDir elenchi(QStringLiteral(VELMAR_SOURCE_DIR "/../shared/data/clubs"));
    if (!elenchi.exists()) elenchi.setPath(QStringLiteral(VELMAR_SOURCE_DIR "/data/clubs"));  // the same lists
    int nomi = 0;
    for (const auto& [paese, liste] : elenchi_per_paese()) {
        QList<ClubElenco> club;
        for (const QString& l : liste) club << leggi_elenco_club(leggi(elenchi.filePath(l + ".clubs.txt")));
        ASSERT_FALSE(club.isEmpty()) << paese.toStdString();
        QHash<QString, int> quanti;  // a folded name, or one without club words -> how many clubs give it
        for (const ClubElenco& c : club) {
            QSet<QString> suoi;
            for (const QString& n : c.nomi) suoi << piega_nome_club(n) << piega_nome_club(chiave_club(n));
            for (const QString& k : suoi) ++quanti[k];
        }
        for (const ClubElenco& c : club) {
            const QString& proprio = c.nomi.first();
            if (c.seconda || club_finito(proprio) || quanti.value(piega_nome_club(proprio)) > 1 ||
                quanti.value(piega_nome_club(chiave_club(proprio))) > 1)
                continue;
            ++nomi;
            EXPECT_EQ(tabella.club(proprio, paese).size(), 1)
                << paese.toStdString() << ": " << proprio.toStdString() << " -> " << tabella.club(proprio, paese).join(", ").toStdString();
        }
    }
    EXPECT_GT(nomi, 1000);
    for (const char* nome : {"Malatyaspor", "Keçiörengücü"}) EXPECT_EQ(tabella.club(QString::fromUtf8(nome), "tr"), QStringList{QString::fromUtf8(nome)});
    EXPECT_EQ(tabella.club(QString::fromUtf8("Yeni Malatyaspor"), "tr"), QStringList{"Yeni Malatyaspor"});
}

// The short forms bettors write ("PSG", "Juve", "Bayern Monaco"): each club of the shipped top
// flights that has one is found by it in its country, as the club of its shipped name.
TEST_F(TabellaSpedita, LaFormaBreveDiOgniClubDellePrimeSerieSpediteTrovaIlSuoClub) {
    struct Forma {
        const char *forma, *club;  // the club as a shipped season names it
    };
    const std::pair<const char*, QList<Forma>> per_serie[] = {
        {"A",
         {{"Milan", "AC Milan"}, {"Monza", "AC Monza"}, {"Pisa", "AC Pisa 1909"}, {"Fiorentina", "ACF Fiorentina"},
          {"Roma", "AS Roma"}, {"Atalanta", "Atalanta BC"}, {"Bologna", "Bologna FC 1909"}, {"Cagliari", "Cagliari Calcio"},
          {"Como", "Como 1907"}, {"Empoli", "Empoli FC"}, {"Inter", "FC Internazionale Milano"},
          {"FC Internazionale", "FC Internazionale Milano"}, {"Frosinone", "Frosinone Calcio"}, {"Genoa", "Genoa CFC"},
          {"Verona", "Hellas Verona FC"}, {"Juventus", "Juventus FC"}, {"Juve", "Juventus FC"},
          {"Parma", "Parma Calcio 1913"}, {"Lazio", "SS Lazio"}, {"Napoli", "SSC Napoli"}, {"Torino", "Torino FC"},
          {"Cremonese", "US Cremonese"}, {"Lecce", "US Lecce"}, {"Salernitana", "US Salernitana 1919"},
          {"Sassuolo", "US Sassuolo Calcio"}, {"Udinese", "Udinese Calcio"}, {"Venezia", "Venezia FC"}}},
        {"UK1",
         {{"Bournemouth", "AFC Bournemouth"}, {"Arsenal", "Arsenal FC"}, {"Aston Villa", "Aston Villa FC"},
          {"Brentford", "Brentford FC"}, {"Brighton", "Brighton & Hove Albion FC"}, {"Burnley", "Burnley FC"},
          {"Chelsea", "Chelsea FC"}, {"Crystal Palace", "Crystal Palace FC"}, {"Everton", "Everton FC"},
          {"Fulham", "Fulham FC"}, {"Ipswich", "Ipswich Town FC"}, {"Leeds", "Leeds United FC"},
          {"Leicester", "Leicester City FC"}, {"Liverpool", "Liverpool FC"}, {"Luton", "Luton Town FC"},
          {"Man City", "Manchester City FC"}, {"Man Utd", "Manchester United FC"}, {"Newcastle", "Newcastle United FC"},
          {"Nott'm Forest", "Nottingham Forest FC"}, {"Sheffield Utd", "Sheffield United FC"},
          {"Southampton", "Southampton FC"}, {"Sunderland", "Sunderland AFC"}, {"Tottenham", "Tottenham Hotspur FC"},
          {"West Ham", "West Ham United FC"}, {"Wolves", "Wolverhampton Wanderers FC"}, {"Leeds Utd", "Leeds United FC"},
          {"West Ham Utd", "West Ham United FC"}, {"Brighton and Hove Albion", "Brighton & Hove Albion FC"}}},
        {"SP1",
         {{"Athletic Bilbao", "Athletic Club"}, {"Osasuna", "CA Osasuna"}, {"Leganes", "CD Leganés"},
          {"Atletico Madrid", "Club Atlético de Madrid"}, {"Atleti", "Club Atlético de Madrid"}, {"Cadiz", "Cádiz CF"},
          {"Alaves", "Deportivo Alavés"}, {"Elche", "Elche CF"}, {"Barcelona", "FC Barcelona"}, {"Barça", "FC Barcelona"},
          {"Getafe", "Getafe CF"}, {"Girona", "Girona FC"}, {"Granada", "Granada CF"}, {"Levante", "Levante UD"},
          {"Celta", "RC Celta de Vigo"}, {"Espanyol", "RCD Espanyol de Barcelona"}, {"Mallorca", "RCD Mallorca"},
          {"Rayo Vallecano", "Rayo Vallecano de Madrid"}, {"Betis", "Real Betis Balompié"}, {"Real Madrid", "Real Madrid CF"},
          {"Oviedo", "Real Oviedo"}, {"Real Sociedad", "Real Sociedad de Fútbol"}, {"Sevilla", "Sevilla FC"},
          {"Almeria", "UD Almería"}, {"Las Palmas", "UD Las Palmas"}, {"Valencia", "Valencia CF"},
          {"Villarreal", "Villarreal CF"}, {"Valladolid", "Real Valladolid CF"}, {"Siviglia", "Sevilla FC"}, {"Barcellona", "FC Barcelona"}}},
        {"GE1",
         {{"Heidenheim", "1. FC Heidenheim 1846"}, {"Koln", "1. FC Köln"}, {"Cologne", "1. FC Köln"},
          {"Union Berlin", "1. FC Union Berlin"}, {"Mainz", "1. FSV Mainz 05"}, {"Leverkusen", "Bayer 04 Leverkusen"},
          {"Dortmund", "Borussia Dortmund"}, {"M'gladbach", "Borussia Mönchengladbach"},
          {"Gladbach", "Borussia Mönchengladbach"}, {"Ein Frankfurt", "Eintracht Frankfurt"}, {"Augsburg", "FC Augsburg"},
          {"Bayern Munich", "FC Bayern München"}, {"St Pauli", "FC St. Pauli 1910"}, {"Hamburg", "Hamburger SV"},
          {"Freiburg", "SC Freiburg"}, {"Darmstadt", "SV Darmstadt 98"}, {"Werder Bremen", "SV Werder Bremen"},
          {"Hoffenheim", "TSG 1899 Hoffenheim"}, {"Stuttgart", "VfB Stuttgart"}, {"Wolfsburg", "VfL Wolfsburg"}, {"Bochum", "VfL Bochum 1848"},
          {"Bayern Monaco", "FC Bayern München"}, {"Werder", "SV Werder Bremen"}, {"Kiel", "Holstein Kiel"},
          {"Lipsia", "RB Leipzig"}, {"Francoforte", "Eintracht Frankfurt"}, {"Stoccarda", "VfB Stuttgart"},
          {"Colonia", "1. FC Köln"}}},
        {"FR1",
         {{"Auxerre", "AJ Auxerre"}, {"Monaco", "AS Monaco FC"}, {"St Etienne", "AS Saint-Étienne"}, {"Angers", "Angers SCO"},
          {"Clermont", "Clermont Foot 63"}, {"Lorient", "FC Lorient"}, {"Metz", "FC Metz"}, {"Nantes", "FC Nantes"},
          {"Le Havre", "Le Havre AC"}, {"Lille", "Lille OSC"}, {"Montpellier", "Montpellier HSC"}, {"Nice", "OGC Nice"},
          {"Lyon", "Olympique Lyonnais"}, {"OL", "Olympique Lyonnais"}, {"Marseille", "Olympique de Marseille"},
          {"OM", "Olympique de Marseille"}, {"PSG", "Paris Saint-Germain FC"}, {"Strasbourg", "RC Strasbourg Alsace"},
          {"Lens", "Racing Club de Lens"}, {"Brest", "Stade Brestois 29"}, {"Rennes", "Stade Rennais FC 1901"},
          {"Reims", "Stade de Reims"}, {"Toulouse", "Toulouse FC"}, {"Marsiglia", "Olympique de Marseille"},
          {"Lione", "Olympique Lyonnais"}, {"Nizza", "OGC Nice"}}},
        {"HO1",
         {{"Ajax", "AFC Ajax"}, {"AZ Alkmaar", "AZ"}, {"Almere City", "Almere City FC"}, {"Groningen", "FC Groningen"},
          {"Twente", "FC Twente '65"}, {"Utrecht", "FC Utrecht"}, {"Volendam", "FC Volendam"},
          {"Feyenoord", "Feyenoord Rotterdam"}, {"For Sittard", "Fortuna Sittard"}, {"Heracles", "Heracles Almelo"},
          {"NEC Nijmegen", "NEC"}, {"Zwolle", "PEC Zwolle"}, {"PSV Eindhoven", "PSV"}, {"Waalwijk", "RKC Waalwijk"},
          {"Excelsior", "SBV Excelsior"}, {"Vitesse", "SBV Vitesse"}, {"Heerenveen", "SC Heerenveen"},
          {"Sparta", "Sparta Rotterdam"}, {"Telstar", "Telstar 1963"}, {"Willem II", "Willem II Tilburg"}}},
        {"PO1",
         {{"AVS Futebol SAD", "AVS"}, {"Boavista", "Boavista FC"}, {"Nacional", "CD Nacional"},
          {"Santa Clara", "CD Santa Clara"}, {"Tondela", "CD Tondela"}, {"Estrela", "CF Estrela da Amadora"},
          {"Casa Pia", "Casa Pia AC"}, {"Alverca", "FC Alverca"}, {"Arouca", "FC Arouca"}, {"Famalicao", "FC Famalicão"},
          {"Porto", "FC Porto"}, {"Vizela", "FC Vizela"}, {"Chaves", "GD Chaves"}, {"Estoril", "GD Estoril Praia"},
          {"Gil Vicente", "Gil Vicente FC"}, {"Moreirense", "Moreirense FC"}, {"Portimonense", "Portimonense SC"},
          {"Rio Ave", "Rio Ave FC"}, {"Farense", "SC Farense"}, {"Benfica", "Sport Lisboa e Benfica"},
          {"Braga", "Sporting Clube de Braga"}, {"Sporting", "Sporting Clube de Portugal"},
          {"Sporting Lisbon", "Sporting Clube de Portugal"}, {"Guimaraes", "Vitória Guimarães"},
          {"Sporting Lisbona", "Sporting Clube de Portugal"}}},
    };
    // Clubs whose shipped name is the one written.
    const QSet<QString> senza{"Paris FC", "Go Ahead Eagles", "NAC Breda"};
    for (const auto& [serie, forme] : per_serie) {
        const QString paese = paese_della_serie(QString::fromLatin1(serie));
        QSet<QString> trovati;
        for (const Forma& f : forme) {
            const QString club = tabella.nome(QString::fromUtf8(f.club), paese);
            EXPECT_FALSE(club.isEmpty()) << f.club;
            EXPECT_EQ(tabella.nome(QString::fromUtf8(f.forma), paese), club) << f.forma << " (" << serie << ")";
            trovati << club;
        }
        // Every club of the series' shipped seasons has its row here.
        const QDir cartella(QStringLiteral(VELMAR_SOURCE_DIR "/data/results"));
        for (const QString& file : cartella.entryList({QString::fromLatin1(serie) + "_*.csv"}, QDir::Files))
            for (const auto& m : leggi_risultati(fs::path(cartella.filePath(file).toStdString())).partite)
                for (const QString& n : {m.casa, m.fuori})
                    EXPECT_TRUE(senza.contains(n) || trovati.contains(tabella.nome(n, paese))) << n.toStdString() << " (" << serie << ")";
    }
}

} // namespace
