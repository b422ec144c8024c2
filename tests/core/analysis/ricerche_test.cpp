// Date and results look-ups and the cup choice files.
#include "core/analysis/date_partite.h"
#include "core/analysis/elenco_coppe.h"
#include "core/analysis/risultati.h"

#include "core/analysis/archivi_prova.h"
#include "core/text/seqtext.h"
#include "support/figlio.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm;
using namespace vm::analisi;
using prova::Incontro;

namespace {

// Gives each test a fresh temporary folder and a default choice, so the archives and .dat files
// one test writes cannot reach another.
class Ricerche : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        cartella = std::filesystem::path(QFile::encodeName(dir.path()).toStdString());
    }
    // Opening with WriteOnly empties an existing file, so a second call replaces the content.
    // ASSERT_TRUE needs a void function and leaves only this helper: after a failure the calling
    // test goes on.
    void scrivi(const QString& nome, const QByteArray& b) const {
        QFile f(dir.path() + "/" + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // A file that cannot be opened gives a marker text instead of empty bytes, so a comparison
    // tells a missing file from an empty one.
    QByteArray leggi(const QString& nome) const {
        QFile f(dir.path() + "/" + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Season 2010/2011 of "A" with 15 teams (seven matches a match day): Polisportiva Alfa meets
    // Beta on match day 1 (2011-01-09) and match day 2 (2011-03-20), Gamma-Delta undated.
    void campionato_quindici() {
        // Between the two home meetings with Beta lies the reverse match of 16/01/2011, so a
        // look-up that ignored which side is at home would give a wrong date.
        prova::crea_campionato(cartella / "ca0001.mdb", "A", "2010/2011", 15,
                               {{{"Polisportiva Alfa", "Beta", "1", "0", "0", "0", QDate(2011, 1, 9)},
                                 {"Gamma", "Delta", "2", "2", " ", " ", QDate()}},
                                {{"Beta", "Polisportiva Alfa", "0", "3", "0", "1", QDate(2011, 1, 16)},
                                 {"Epsilon", "Zeta", "1", "1", "0", "0", QDate(2011, 1, 16)}},
                                {{"Polisportiva Alfa", "Beta", " ", " ", " ", " ", QDate(2011, 3, 20)},
                                 {"Zeta", "Beta", "3", "1", "1", "1", QDate(2011, 3, 20)}}});
        scrivi("list.dat", "\"ca0001.mdb\",\"A\",\"2010/2011\",\"15\",1\r\n");
        // The look-ups need this season to find the archive; with it cleared, ottienidata gives an
        // empty text.
        scelta.campionati[0].ultima_stagione = "2010/2011";
    }
    QTemporaryDir dir;
    std::filesystem::path cartella;
    SceltaAnalisi scelta;
};

TEST_F(Ricerche, OttieniData) {
    campionato_quindici();
    struct Caso {
        QDate analisi;
        QString serie, partita, atteso;
    };
    // The seven days only choose between two meetings of the same pair: 13/03/2011 is exactly 7
    // days before the late one, so the early one is expected. A match met once is found however
    // far away, as Zeta-Beta is, 78 days after 01/01/2011.
    const Caso casi[] = {
        {{2011, 3, 18}, "Ita - A", "Polisportiva Alfa-Beta", "20/03/2011"},  // 2 days from the late match
        {{2011, 3, 13}, "Ita - A", "Polisportiva Alfa-Beta", "09/01/2011"},  // exactly 7 days: the early one
        {{2011, 3, 18}, "Ita - A", "Polisportiva A.-Beta", "20/03/2011"},    // the betting window's form
        {{2011, 3, 18}, "Ita - A", "Polisporti-Beta", ""},                   // a half shorter than ten
        {{2011, 1, 1}, "Ita - A", "Beta-Polisportiva Alfa", "16/01/2011"},
        {{2011, 1, 1}, "Ita - A", "Gamma-Delta", ""},                        // undated
        {{2011, 1, 1}, "Ita - A", "Zeta-Beta", "20/03/2011"},                // slot 2 of a 15-team day
        {{2011, 1, 1}, "Fin - Veik", "Zeta-Beta", ""},
        {QDate(), "Ita - A", "Zeta-Beta", ""},                               // no analysis date
    };
    for (const auto& k : casi) {
        scelta.data = k.analisi;
        EXPECT_EQ(ottienidata(cartella, scelta, k.serie, k.partita), k.atteso) << k.partita.toStdString();
    }
    // Same date and match as the table row that gives 20/03/2011, so the empty answer below comes
    // from the cleared season alone.
    scelta.data = QDate(2011, 1, 1);
    scelta.campionati[0].ultima_stagione.clear();
    EXPECT_EQ(ottienidata(cartella, scelta, "Ita - A", "Zeta-Beta"), "");
}

TEST_F(Ricerche, OttieniData2ETrovaStPrec) {
    // The same pair three times: played, to come, and undated. The look-up must give 01/05/2011,
    // neither the first meeting nor an empty text because of the undated one.
    prova::crea_coppa(cartella / "cl0002.mdb", {{QDate(2011, 2, 1), "Alfa Nord", "Beta", "1", "0"},
                                                {QDate(2011, 5, 1), "Alfa Nord", "Beta", " ", " "},
                                                {QDate(), "Alfa Nord", "Beta", " ", " "}});
    // The unusable name stands before cl0001.mdb with the same cup and season, so a search that
    // stopped at the first match would return it. The last record gives its season as a single
    // year.
    scrivi("list2.dat", "\"cl0002.mdb\",\"Coppa Italia\",\"2010/2011\",\"16\"\r\n"
                        "\"../x.mdb\",\"Coppa Uefa\",\"2009/2010\",\"16\"\r\n"
                        "\"cl0001.mdb\",\"Coppa Uefa\",\"2009/2010\",\"16\"\r\n"
                        "\"cl0003.mdb\",\"Coppa Uefa\",\"2008\",\"16\"\r\n");
    EXPECT_EQ(ottienidata2(cartella, "C. Italia", "Alfa-Beta"), "01/05/2011");
    EXPECT_EQ(ottienidata2(cartella, "Coppa Ital", "Alfa Nord-Beta"), "01/05/2011");  // first ten characters
    // The halves are not interchangeable: the home team must come first.
    EXPECT_EQ(ottienidata2(cartella, "C. Italia", "Beta-Alfa"), "");
    EXPECT_EQ(ottienidata2(cartella, "C. Uefa", "Alfa-Beta"), "");  // its archive is missing

    EXPECT_EQ(trova_st_prec(cartella, "Coppa Uefa", "2010/2011"), "cl0001.mdb");  // the bad name is passed over
    // The season before 2009/2010 starts in 2009 - 1 = 2008, which the record written as plain
    // "2008" satisfies.
    EXPECT_EQ(trova_st_prec(cartella, "Coppa Uefa", "2009/2010"), "cl0003.mdb");
    EXPECT_EQ(trova_st_prec(cartella, "Coppa Uefa", "2012/2013"), "");
    EXPECT_EQ(trova_st_prec(cartella / "nessuna", "Coppa Uefa", "2010/2011"), "");
}

TEST_F(Ricerche, OttieniGol) {
    campionato_quindici();
    scelta.data = QDate(2011, 3, 20);
    scelta.giorni = 1;
    // The meeting of 20/03/2011 has no result, so the home list holds only the 1-0 of 09/01/2011.
    // That match also fills the away list, coloured there from Beta's side: not lost for one team,
    // lost for the other.
    auto r = ottieniGOL(cartella, scelta, "Ita - A", "Polisportiva A.-Beta");
    ASSERT_TRUE(r.archivio_trovato);
    ASSERT_EQ(r.casa.size(), 1);
    EXPECT_EQ(r.casa[0][0].testo, "09/01/11");
    EXPECT_EQ(r.casa[0][1].testo, "Polisportiva Alfa-Beta");
    EXPECT_EQ(r.casa[0][3].testo, "1-0");
    EXPECT_EQ(r.casa[0][3].sfondo, shell::coloreNonPersa);
    ASSERT_EQ(r.fuori.size(), 1);  // Beta away: Polisportiva Alfa-Beta; Zeta-Beta lies on the analysis date
    EXPECT_EQ(r.fuori[0][3].sfondo, shell::colorePersa);

    // One day later Zeta-Beta of 20/03/2011 falls before the analysis date and could count for
    // Beta away. With partita_in_esame set it stays out, because only meetings of the two teams
    // are listed.
    scelta.data = QDate(2011, 3, 21);
    scelta.partita_in_esame = true;
    r = ottieniGOL(cartella, scelta, "Ita - A", "Polisportiva Alfa-Beta");
    EXPECT_EQ(r.casa.size(), 1);
    EXPECT_EQ(r.fuori.size(), 1);

    scelta.partita_in_esame = false;
    r = ottieniGOL(cartella, scelta, "Ita - A", "Zeta-Beta");
    ASSERT_EQ(r.fuori.size(), 2);  // Zeta-Beta 3-1 and Polisportiva Alfa-Beta, in the archive's order
    EXPECT_EQ(r.fuori[1][1].testo, "Zeta-Beta");
    // Column 2 is the half-time score; column 3 holds the final one, here 3-1.
    EXPECT_EQ(r.fuori[1][2].testo, "1-1");

    scelta.stagione_a = Stagione::precedente;  // no earlier season in list.dat
    r = ottieniGOL(cartella, scelta, "Ita - A", "Zeta-Beta");
    // A missing earlier season empties the whole answer, unlike cerca_campionati, which reports
    // the gap and counts the current season.
    EXPECT_FALSE(r.archivio_trovato);
    EXPECT_TRUE(r.casa.isEmpty());
}

TEST_F(Ricerche, TemplistByteAByte) {
    const QList<PartitaScelta> partite{
        {"Coppa Italia", "2010/2011", "cl0002.mdb", "12", "20/01/2011", "Alfa", "Città è"},
        {"Coppa Uefa", "2010/2011", "cl0001.mdb", "3", "5/3/2011", "Gamma", "Delta"}};
    // The first line is the number of records, and every line ends in CR LF. Accented letters take
    // one byte each (à is E0), where UTF-8 would write two.
    const QByteArray atteso = "2\r\n"
                              "\"Coppa Italia\",\"2010/2011\",\"cl0002.mdb\",\"12\",\"20/01/2011\",\"Alfa\",\"Citt\xE0 \xE8\"\r\n"
                              "\"Coppa Uefa\",\"2010/2011\",\"cl0001.mdb\",\"3\",\"5/3/2011\",\"Gamma\",\"Delta\"\r\n";
    EXPECT_EQ(templist_dat(partite).bytes(), atteso);
    ASSERT_TRUE(scrivi_templist(cartella / nome_templist, partite));
    EXPECT_EQ(leggi("templist.dat"), atteso);

    // The order differs from that of the matches, so archives must be recognised by name and not
    // by position.
    const QList<RigaCoppa> list2{{"cl0001.mdb", "Coppa Uefa", "2010/2011", "16"},
                                 {"cl0002.mdb", "Coppa Italia", "2010/2011", "16"}};
    const auto letto = leggi_templist(cartella / nome_templist, list2);
    EXPECT_EQ(letto.partite, partite);
    // Day comes before month, and leading zeros may be absent: 5/3/2011 is 5 March.
    EXPECT_EQ(letto.partite[1].giorno(), QDate(2011, 3, 5));
    EXPECT_TRUE(letto.scartate.isEmpty());

    // Names that are no listed cup archive, and a date that is no date, are left out.
    scrivi("templist.dat", "3\r\n"
                           "\"C\",\"S\",\"../../etc/passwd\",\"1\",\"20/01/2011\",\"A\",\"B\"\r\n"
                           "\"C\",\"S\",\"cl0009.mdb\",\"1\",\"20/01/2011\",\"A\",\"B\"\r\n"
                           "\"C\",\"S\",\"cl0001.mdb\",\"1\",\"31/02/2011\",\"A\",\"B\"\r\n");
    const auto rifiutato = leggi_templist(cartella / nome_templist, list2);
    EXPECT_TRUE(rifiutato.partite.isEmpty());
    // Unacceptable records are reported one by one, with record numbers counted from 1. The third
    // names a listed archive, so only its date can be the reason.
    ASSERT_EQ(rifiutato.scartate.size(), 3);
    EXPECT_EQ(rifiutato.scartate[0].motivo, PartitaScartata::archivio_non_in_elenco);
    EXPECT_EQ(rifiutato.scartate[1].valore, "cl0009.mdb");
    EXPECT_EQ(rifiutato.scartate[2].motivo, PartitaScartata::data_non_valida);
    EXPECT_EQ(rifiutato.scartate[2].record, 3);

    // A count that the records do not bear out, such as 3 followed by one record, or that is no
    // number, throws for the whole file instead of filling scartate.
    for (const QByteArray& danneggiato :
         {QByteArray("3\r\n\"C\",\"S\",\"cl0001.mdb\",\"1\",\"20/01/2011\",\"A\",\"B\"\r\n"), QByteArray("-1\r\n"),
          QByteArray("40000\r\n"), QByteArray("\"due\"\r\n")}) {
        scrivi("templist.dat", danneggiato);
        EXPECT_THROW(leggi_templist(cartella / nome_templist, list2), seq::DamagedFile) << danneggiato.toStdString();
    }
    EXPECT_TRUE(leggi_templist(cartella / "nessuno.dat", list2).partite.isEmpty());
}

TEST_F(Ricerche, CancelDatSiAccoda) {
    ASSERT_TRUE(aggiungi_cancel(cartella / nome_cancel, "20/01/2011", "Alfa", "Beta"));
    // The argument is read before scrivi empties the file, so the first line survives. The next
    // append must end the open line first, or two records would run together.
    scrivi("cancel.dat", leggi("cancel.dat") + "\"x\",\"y\",\"z\"");  // a last line without its end
    ASSERT_TRUE(aggiungi_cancel(cartella / nome_cancel, "21/01/2011", "Città", "Delta"));
    EXPECT_EQ(leggi("cancel.dat"), QByteArray("\"20/01/2011\",\"Alfa\",\"Beta\"\r\n"
                                              "\"x\",\"y\",\"z\"\r\n"
                                              "\"21/01/2011\",\"Citt\xE0\",\"Delta\"\r\n"));
}

// Both programs' choosers append to cancel.dat: two processes appending at once lose no line.
TEST_F(Ricerche, CancelDatKeepsEveryLineOfTwoProgramsAppendingAtOnce) {
    constexpr int kRighe = 200;
    const auto accoda = [&](char programma) {
        // programma is captured by value because the returned function outlives the call to accoda
        // that made it.
        return [this, programma](int i) -> char {
            return aggiungi_cancel(cartella / nome_cancel, "20/01/2011", QStringLiteral("%1%2").arg(programma).arg(i), "Beta")
                       ? 'x'
                       : '-';
        };
    };
    // Both are started before either result is read, so that their appends overlap. Each
    // successful append reports one 'x'.
    Figlio primo(accoda('A'), kRighe), secondo(accoda('B'), kRighe);
    EXPECT_EQ(primo.esiti(), QByteArray(kRighe, 'x'));
    EXPECT_EQ(secondo.esiti(), QByteArray(kRighe, 'x'));
    const QList<QByteArray> righe = leggi("cancel.dat").split('\n');
    EXPECT_EQ(righe.size(), 2 * kRighe + 1);  // the last line's end leaves an empty piece
    // The letter and number make every line unique (A0 to A199, B0 to B199), so a lost one cannot
    // hide behind another. Splitting at '\n' keeps the '\r', hence only one character is chopped
    // from the expected line.
    for (const char programma : {'A', 'B'})
        for (int i = 0; i < kRighe; ++i)
            EXPECT_TRUE(righe.contains(riga_cancel("20/01/2011", QStringLiteral("%1%2").arg(programma).arg(i), "Beta").chopped(1)))
                << programma << i;
    EXPECT_FALSE(QFile::exists(dir.path() + "/cancel.dat.lock"));
}

} // namespace
