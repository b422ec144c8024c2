// The odds of files in the football-data layout, on the real files kept in dati/ (a season with
// Time, Max/Avg and closing odds; coming matches with Time and IW and closing columns empty;
// coming matches without Time, dd/mm/yy, the Bb aggregates and FTR named twice): what the reader
// finds, and the advantage table of a group made from it equal to the one of the same odds typed.
#include "core/archives/championship/archivio.h"
#include "core/companion/quote_football_data.h"
#include "core/companion/vantaggio.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using namespace vm::compagno;

namespace {

// The folder is joined to the name at compile time from VELMAR_SOURCE_DIR, so the working
// directory plays no part. It uses EXPECT because ASSERT returns without a value and cannot stand
// in a function that returns one: a file that does not open marks the test as failed, and the
// caller goes on with empty bytes.
QByteArray dati(const char* nome) {
    QFile f(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/companion/dati/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// The codes keep the order of f.bookmaker, so a place in this list is also the bookmaker's place
// in f.bookmaker and that of its three odds in a match's quote.
QStringList codici(const FileQuote& f) {
    QStringList c;
    for (const auto& b : f.bookmaker) c << b.codice;
    return c;
}

// Gives -1 for a code that is not in the file. The result is used directly as an index, so ask
// only for codes the file has.
int indice(const FileQuote& f, const QString& codice) { return int(codici(f).indexOf(codice)); }

QString partita(const PartitaFile& p) { return p.casa + '-' + p.fuori; }

// The detail of the fault the bytes give; empty when they read.
QString errore(const QByteArray& b) {
    // Only the archive's own error is caught; another exception leaves the function and fails the
    // calling test.
    try {
        leggi_file_quote(b);
    } catch (const vm::campionato::ErroreArchivio& e) {
        return e.dettaglio();
    }
    return {};
}

// Turns a group into the arguments of tabella_vantaggio. The imported and the typed group both
// pass through here, so their tables are built in the same way and can differ only where the
// groups do.
QList<RigaVantaggio> tabella(const GruppoQuote& g) {
    std::array<QString, numero_bookmaker> nomi;
    ColonneVisibili visibile{};
    for (int b = 0; b < numero_bookmaker; ++b) {
        nomi[b] = nome_mostrato(g.bookmaker, b);
        // The four columns of a bookmaker share its one flag: bookmaker 2 fills places 8 to 11.
        for (int c = 0; c < 4; ++c) visibile[4 * b + c] = g.bookmaker[b].visibile != 0;
    }
    return tabella_vantaggio(g.righe, nomi, visibile, g.escludi_x);
}

} // namespace

TEST(QuoteFootballData, ASeasonWithTimeAggregatesAndClosingOdds) {
    const FileQuote f = leggi_file_quote(dati("I1_2020-21.csv"));
    // ASSERT, because the lines below index the list and must not run on an empty one.
    ASSERT_EQ(f.partite.size(), 218);
    EXPECT_EQ(codici(f), QStringList({"B365", "BW", "IW", "PS", "WH", "VC", "B365C", "BWC", "IWC", "PSC", "WHC", "VCC",
                                      "Max", "Avg", "MaxC", "AvgC"}))
        << "over/under and Asian handicap columns are no bookmakers; VC is not the closing odds of a V; the aggregates last";
    EXPECT_EQ(f.bookmaker[0].nome, "Bet365");
    EXPECT_EQ(f.bookmaker[5].nome, "VC Bet");
    EXPECT_EQ(f.bookmaker[9].nome, "Pinnacle (chiusura)");
    EXPECT_TRUE(f.bookmaker[9].chiusura);
    EXPECT_EQ(f.bookmaker[12].nome, "Massima");
    EXPECT_EQ(f.bookmaker[13].nome, "Media");
    EXPECT_EQ(f.bookmaker[14].nome, "Massima (chiusura)");
    // Of the 16 codes, places 0 to 5 are opening odds, 6 to 11 closing odds and 12 to 15 the
    // aggregates.
    for (int b = 0; b < f.bookmaker.size(); ++b) EXPECT_EQ(f.bookmaker[b].aggregato, b >= 12) << b;
    const PartitaFile& prima = f.partite[0];
    EXPECT_EQ(prima.riga, 2);
    EXPECT_EQ(prima.data, QDate(2020, 9, 19));
    EXPECT_EQ(prima.ora, QTime(17, 0));
    EXPECT_EQ(prima.serie, "A");
    EXPECT_EQ(partita(prima), "Fiorentina-Torino");
    EXPECT_TRUE(prima.con_risultato);
    // Odds are kept as text in the order home, draw, away, with a decimal comma and no zero added:
    // "4,2" and not "4,20".
    EXPECT_EQ(prima.quote[0], (std::array<QString, 3>{"1,83", "3,75", "4,2"}));
    EXPECT_EQ(prima.quote[indice(f, "PSC")], (std::array<QString, 3>{"1,84", "3,9", "4,45"}));
    // line 39: only the aggregates have odds
    const auto riga39 = std::find_if(f.partite.begin(), f.partite.end(), [](const PartitaFile& p) { return p.riga == 39; });
    ASSERT_NE(riga39, f.partite.end());
    // Missing odds are empty texts; Qt compares a null and an empty QString as equal, so either
    // would pass.
    EXPECT_EQ(riga39->quote[0], (std::array<QString, 3>{}));
    EXPECT_EQ(riga39->quote[indice(f, "Max")], (std::array<QString, 3>{"2,05", "3,4", "3,75"}));

    // by default the matches without a result: a played season has none
    EXPECT_TRUE(partite_scelte(f, QDate(2020, 9, 1), QDate(2021, 6, 30), true).isEmpty());
    // The result holds places in f.partite and not the matches themselves, so it must be used with
    // the same FileQuote. With false as the last argument, matches already played are taken too.
    const QList<int> due_giorni = partite_scelte(f, QDate(2020, 9, 19), QDate(2020, 9, 20), false);
    ASSERT_EQ(due_giorni.size(), 6);
    EXPECT_EQ(partita(f.partite[due_giorni.last()]), "Juventus-Sampdoria");
    EXPECT_EQ(bookmaker_predefiniti(f, due_giorni), QList<int>({0, 1, 2, 3, 4, 5})) << "bookmakers' opening odds only";
    // line 39: only the aggregates have odds, and no bookmaker is proposed for it
    const QList<int> sola39 = {int(riga39 - f.partite.begin())};
    EXPECT_TRUE(bookmaker_predefiniti(f, sola39).isEmpty());
}

TEST(QuoteFootballData, ComingMatchesByDayAndTimeWithoutTheEmptyBookmakers) {
    // The reader sorts the matches by day and then by time, so a place in partite says nothing
    // about the line in the file; riga keeps that.
    const FileQuote f = leggi_file_quote(dati("fixtures_2024-05.csv"));
    ASSERT_EQ(f.partite.size(), 12);
    EXPECT_EQ(partita(f.partite[0]), "Coventry-Ipswich") << "30/04 first, though the file lists E0 first";
    EXPECT_EQ(partita(f.partite[1]), "Cremonese-Pisa") << "11:30 before 14:00";
    EXPECT_EQ(partita(f.partite.last()), "Chelsea-Tottenham");
    EXPECT_EQ(f.partite[0].serie, "UK2");
    const QList<int> tutte = partite_scelte(f, QDate(2024, 4, 1), QDate(2024, 5, 31), true);
    EXPECT_EQ(tutte.size(), 12) << "no match has a result";
    QStringList predefiniti;
    // Places are turned into codes so that the expected list can be read without counting columns.
    for (int b : bookmaker_predefiniti(f, tutte)) predefiniti << f.bookmaker[b].codice;
    EXPECT_EQ(predefiniti, QStringList({"B365", "BW", "PS", "WH", "VC"})) << "IW has no odds here; Max and Avg are no bookmakers";
}

TEST(QuoteFootballData, ComingMatchesWithoutTimeBbAggregatesAndAColumnNamedTwice) {
    const FileQuote f = leggi_file_quote(dati("fixtures_2018-03.csv"));
    ASSERT_EQ(f.partite.size(), 17);
    EXPECT_EQ(codici(f), QStringList({"B365", "BW", "IW", "LB", "PS", "WH", "VC", "BbMx", "BbAv"}));
    EXPECT_EQ(f.bookmaker[3].nome, "Ladbrokes");
    EXPECT_EQ(f.bookmaker[7].nome, "Massima");
    EXPECT_TRUE(f.bookmaker[7].aggregato && f.bookmaker[8].aggregato && !f.bookmaker[6].aggregato);
    // The year is written with two digits: 18 must become 2018, where Qt's own two-digit format
    // gives 1918 by default.
    EXPECT_EQ(f.partite[0].data, QDate(2018, 3, 20));
    // Without a Time column the time stays an invalid QTime, which differs from midnight, a valid
    // time.
    EXPECT_FALSE(f.partite[0].ora.isValid());
    EXPECT_FALSE(f.partite[0].con_risultato);
    EXPECT_EQ(f.partite[0].serie, "UK3");
    EXPECT_EQ(f.partite.last().data, QDate(2018, 3, 21));
    EXPECT_EQ(partita(f.partite[5]), "Solihull-Bromley");
    EXPECT_EQ(f.partite[5].serie, "EC") << "a division the program has no series of keeps its code";
    EXPECT_EQ(f.partite[0].quote[7], (std::array<QString, 3>{"4,65", "3,4", "2"}));
    // The same day as both ends still finds its matches, so both ends of the interval are
    // included.
    EXPECT_EQ(partite_scelte(f, QDate(2018, 3, 21), QDate(2018, 3, 21), true).size(), 4);
}

// The advantage table of the group made from the file equals the table of the same odds typed,
// with a bookmaker's odds missing on a match.
TEST(QuoteFootballData, TheAdvantageOfTheImportedGroupIsTheOneOfTheOddsTyped) {
    const FileQuote f = leggi_file_quote(dati("I1_2020-21.csv"));
    QList<int> partite;
    for (int i = 0; i < f.partite.size(); ++i)
        if (f.partite[i].riga == 2 || f.partite[i].riga == 37) partite << i;
    ASSERT_EQ(partite.size(), 2);
    // The order of this list decides the places in the group: B365 goes to 0, BW to 1 and PSC to
    // 2. Closing odds are never proposed by default here, but they are taken when asked for.
    const GruppoQuote importato = gruppo_da_file(f, partite, {indice(f, "B365"), indice(f, "BW"), indice(f, "PSC")});

    GruppoQuote battuto;
    // Each row has nine texts, three for each bookmaker; the last three places of the twelve stay
    // null and the loop below does not reach them.
    const char* righe[2][12] = {
        {"1,83", "3,75", "4,2", "1,91", "3,7", "3,9", "1,84", "3,9", "4,45"},
        {"", "", "", "1,8", "3,6", "4,6", "2,02", "3,49", "4,07"},
    };
    const char* squadre[2][2] = {{"Fiorentina", "Torino"}, {"Udinese", "Parma"}};
    for (int i = 0; i < 2; ++i) {
        RigaQuote r;
        r.testi[0] = "A";
        r.testi[1] = squadre[i][0];
        r.testi[2] = squadre[i][1];
        // A bookmaker has four cells in the row and the odds begin at the second. For b = 2 and s
        // = 2 the text righe[i][8] goes to quota(11); cells 0, 4 and 8 are left as they were.
        for (int b = 0; b < 3; ++b)
            for (int s = 0; s < 3; ++s) r.quota(4 * b + 1 + s) = righe[i][3 * b + s];
        battuto.righe << r;
    }
    const char* nomi[] = {"Bet365", "Bwin", "Pinnacle (chiusura)"};
    // The places past the third need an empty name and must be hidden, as the import leaves them,
    // or the comparison of the whole groups fails.
    for (int b = 0; b < numero_bookmaker; ++b) {
        battuto.bookmaker[b].nome = b < 3 ? nomi[b] : "";
        battuto.bookmaker[b].visibile = b < 3 ? 1 : 0;
    }
    EXPECT_EQ(importato, battuto);
    const QList<RigaVantaggio> a = tabella(importato), b = tabella(battuto);
    ASSERT_EQ(a.size(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(a[i].campi, b[i].campi) << i;
    // On Fiorentina-Torino the odds of 1 are 1,83, 1,91 and 1,84, so the highest is Bwin's.
    EXPECT_EQ(a[0].campi[3], "Bwin") << "the best odds of 1";
    // and through the group file
    EXPECT_EQ(leggi_gruppo(scrivi_gruppo(importato)), importato);
}

TEST(QuoteFootballData, BadFilesAreNamedByLine) {
    const QByteArray testa = "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,B365H,B365D,B365A\r\n";
    const QByteArray buona = "I1,19/09/2020,17:00,Fiorentina,Torino,,,1.83,3.75,4.2\r\n";
    // A name one character past the names' limit, and what the message shows of it.
    const QByteArray lungo(101, 'V');
    // Must live as long as casi, which keeps only the pointer given by c_str(). The message shows
    // the first 40 characters of the name and then an ellipsis.
    const std::string troppo_lungo = "riga 2: nome di 101 caratteri, più dei 100 che un nome può avere: " + std::string(40, 'V') + "…";
    const struct {
        const char* caso;
        QByteArray byte;
        const char* dettaglio;
    } casi[] = {
        {"odds not a number", testa + buona + "I1,19/09/2020,17:00,Verona,Roma,,,1.83,x,4.2\r\n", "riga 3: quota non valida: x"},
        {"odds of 1", testa + buona + "I1,19/09/2020,17:00,Verona,Roma,,,1,3.5,4.2\r\n", "riga 3: quota non valida: 1"},
        {"a comma for a point", testa + "I1,19/09/2020,17:00,Verona,Roma,,,\"1,8\",3.5,4.2\r\n", "riga 2: quota non valida: 1,8"},
        {"date", testa + buona + buona + "I1,31/02/2020,17:00,Verona,Roma,,,1.8,3.5,4.2\r\n", "riga 4: data non valida"},
        {"time", testa + "I1,19/09/2020,ore 5,Verona,Roma,,,1.8,3.5,4.2\r\n", "riga 2: ora non valida"},
        {"team", testa + buona + "I1,19/09/2020,17:00,,Roma,,,1.8,3.5,4.2\r\n", "riga 3: squadra mancante"},
        {"quote in a name", testa + "I1,19/09/2020,17:00,\"Ve\"\"rona\",Roma,,,1.8,3.5,4.2\r\n", "riga 2: virgolette nel nome"},
        {"a name too long", testa + "I1,19/09/2020,17:00,Verona," + lungo + ",,,1.8,3.5,4.2\r\n", troppo_lungo.c_str()},
        {"extra values", testa + buona + "I1,19/09/2020,17:00,Verona,Roma,,,1.8,3.5,4.2,9\r\n", "riga 3: 11 valori invece di 10"},
        {"no odds", "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,B365>2.5,AHh\r\nI1,19/09/2020,A,B,,,1.9,0.5\r\n",
         "riga 1: nessuna colonna di quote 1X2"},
        {"no teams", "Div,Date,B365H,B365D,B365A\r\n", "riga 1: colonna HomeTeam mancante"},
        {"no match", testa + ",,,,,,,,,\r\n", "riga 3: nessuna partita"},
    };
    // A file that reads without a fault gives an empty detail and so fails its case too. The
    // expected text is decoded as UTF-8 because of the accented letter and the ellipsis.
    for (const auto& c : casi) EXPECT_EQ(errore(c.byte), QString::fromUtf8(c.dettaglio)) << c.caso;
}

TEST(QuoteFootballData, Windows1252AndUtf8WithAByteOrderMark) {
    const QByteArray testa = "Div,Date,HomeTeam,AwayTeam,PSH,PSD,PSA\n";
    // FC and F6 are ü and ö in Windows-1252, and no valid UTF-8 text contains these bytes, so the
    // two encodings can be told apart. The lines end with a bare LF here, with CR LF in the test
    // above.
    const FileQuote cp = leggi_file_quote(testa + "D2,20/03/18,M\xFCnster,K\xF6ln,2.1,3.2,3.5\n");
    EXPECT_EQ(partita(cp.partite[0]), QString::fromUtf8("Münster-Köln"));
    // The mark stands right before "Div": left in place it would become part of the first heading,
    // and the series checked below could not be found.
    const FileQuote utf = leggi_file_quote("\xEF\xBB\xBF" + testa + "D2,20/03/18,M\xC3\xBCnster,K\xC3\xB6ln,2.1,3.2,3.5\n");
    EXPECT_EQ(partita(utf.partite[0]), QString::fromUtf8("Münster-Köln"));
    EXPECT_EQ(utf.partite[0].serie, "GE2");
}

// A group made from the real files, each of their bookmakers and aggregates in turn, is saved and
// read back with every field as it was made.
TEST(QuoteFootballData, AGroupOfTheRealFilesReadsBackFieldByField) {
    for (const char* nome : {"I1_2020-21.csv", "fixtures_2018-03.csv", "fixtures_2024-05.csv"}) {
        SCOPED_TRACE(nome);
        const FileQuote f = leggi_file_quote(dati(nome));
        QList<int> tutte;
        for (int i = 0; i < f.partite.size(); ++i) tutte << i;
        // A group holds at most numero_bookmaker bookmakers, so a file with more of them is split
        // into successive groups; the last may be smaller.
        for (int da = 0; da < f.bookmaker.size(); da += numero_bookmaker) {
            QList<int> scelti;
            for (int b = da; b < f.bookmaker.size() && scelti.size() < numero_bookmaker; ++b) scelti << b;
            const GruppoQuote g = gruppo_da_file(f, tutte, scelti);
            // Starts false, so the check below passes only if the writer itself reports that the
            // group was written whole.
            bool completo = false;
            const QByteArray byte = scrivi_gruppo(g, true, &completo);
            EXPECT_TRUE(completo) << da;
            EXPECT_EQ(leggi_gruppo(byte), g) << da;
        }
    }
}

// What the group file (Windows-1252 text) cannot hold never reaches a group: a byte-order mark
// inside a file (files joined one after the other) is no part of its line's values, a letter
// outside Windows-1252 is folded as the archives fold it, one that cannot be is a fault of its line.
TEST(QuoteFootballData, WhatTheGroupFileCannotHoldIsDroppedFoldedOrRefused) {
    const QByteArray intero = dati("fixtures_2024-05.csv");
    QByteArray unito = intero;
    unito.insert(unito.indexOf('\n', unito.indexOf('\n') + 1) + 1, "\xEF\xBB\xBF");
    const FileQuote f = leggi_file_quote(intero), g = leggi_file_quote(unito);
    // The places are counted on f but used on g as well, which works only if the mark neither
    // adds, drops nor moves a match.
    QList<int> tutte;
    for (int i = 0; i < f.partite.size(); ++i) tutte << i;
    const GruppoQuote atteso = gruppo_da_file(f, tutte, bookmaker_predefiniti(f, tutte));
    const GruppoQuote letto = gruppo_da_file(g, tutte, bookmaker_predefiniti(g, tutte));
    EXPECT_EQ(letto, atteso);
    const auto coventry = std::find_if(g.partite.begin(), g.partite.end(), [](const PartitaFile& p) { return p.riga == 3; });
    ASSERT_NE(coventry, g.partite.end());
    // With the mark still attached, the division would not be the known E1 and the series would
    // not become UK2.
    EXPECT_EQ(coventry->serie, "UK2") << "E1 at the mark's line";
    bool completo = false;
    EXPECT_EQ(leggi_gruppo(scrivi_gruppo(letto, true, &completo)), atteso);
    EXPECT_TRUE(completo);

    const QByteArray testa = "Div,Date,HomeTeam,AwayTeam,PSH,PSD,PSA\n";
    // The ğ is outside Windows-1252 and becomes g, while Ü belongs to it and stays. This text is
    // UTF-8 without a mark at its start.
    const FileQuote piegato = leggi_file_quote(testa + "G1,20/03/18,Qarabağ,Ümraniyespor,2.1,3.2,3.5\n");
    EXPECT_EQ(partita(piegato.partite[0]), QString::fromUtf8("Qarabag-Ümraniyespor"));
    try {
        leggi_file_quote(testa + "G1,20/03/18,Roma,Qarabag,2.1,3.2,3.5\nG1,20/03/18,拜仁,Roma,2.1,3.2,3.5\n");
        // Reached only when nothing is thrown; without it a reader that accepted the name would
        // pass the test.
        ADD_FAILURE() << "a name the group cannot hold was taken";
    } catch (const vm::campionato::ErroreArchivio& e) {
        EXPECT_EQ(e.testo(), "File delle quote non valido") << "the odds reader's own text";
        EXPECT_TRUE(e.dettaglio().startsWith("riga 3: ")) << e.dettaglio().toStdString();
    }
}
