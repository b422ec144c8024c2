// The odds group: the file written and read back byte for byte, damaged files refused whole, the
// sorts moving whole rows, the visible-cell maps and the editors' moves.
#include "core/companion/gruppo_quote.h"
#include "core/text/seqtext.h"

#include <gtest/gtest.h>

using namespace vm::compagno;

namespace {

// Odds fill from cell 0, four cells to a bookmaker: the code, then the odds for 1, X and 2. Cells
// beyond the given list stay empty, so short lists are enough.
RigaQuote riga(const QString& serie, const QString& casa, const QString& ospite, QList<QString> quote = {}) {
    RigaQuote r;
    r.testi[0] = serie;
    r.testi[1] = casa;
    r.testi[2] = ospite;
    for (int c = 0; c < quote.size(); ++c) r.quota(c) = quote[c];
    return r;
}

// Every line ends in CRLF, the last one included, and each character becomes one Latin-1 byte, as
// the byte comparisons need.
QByteArray crlf(QStringList linee) { return (linee.join("\r\n") + "\r\n").toLatin1(); }

// Pads a short row with empty texts up to campi_riga but never cuts a long one. Quotes inside a
// text are not escaped, so callers must not pass any.
QString riga_file(QStringList testi) {
    while (testi.size() < campi_riga) testi << QString();
    QStringList q;
    for (const QString& t : testi) q << '"' + t + '"';
    return q.join(',');
}

// The ten default bookmakers, all visible, as a default GruppoQuote writes them.
QStringList bookmaker_file() {
    QStringList l;
    for (int b = 1; b <= 10; ++b) l << QStringLiteral("\"Bookmaker %1\",1").arg(b);
    return l;
}

} // namespace

// Flag, count and ten bookmaker lines: 1 + 1 + 10, with no rows between.
TEST(GruppoQuote, AnEmptyGroupIsTwelveLines) {
    const QByteArray b = scrivi_gruppo(GruppoQuote{});
    EXPECT_EQ(b, crlf(QStringList{"\"FALSO\"", "0"} + bookmaker_file()));
    EXPECT_EQ(leggi_gruppo(b), GruppoQuote{});
}

// Written, opened and written again: the same bytes. The draw excluded with empty X cells, and a
// hidden bookmaker with an empty name, survive as they were.
TEST(GruppoQuote, RoundTripsByteForByte) {
    GruppoQuote g;
    g.escludi_x = true;
    // Cells 2 and 6, the X odds of the first two bookmakers, are left empty on purpose: reading
    // with the draw excluded clears X cells, so a value there would not survive the comparison
    // with g.
    g.righe << riga("Serie A", "Alfa", "Beta", {"12", "1,85", "", "4,10", "7", "1,90", "", "4,00"})
            << riga("UK P.L.", "Gamma d'Oro", "", {"", "2,00"});
    g.bookmaker[3] = {"Quota Più", 0};
    g.bookmaker[6] = {"", 1};
    const QByteArray primo = scrivi_gruppo(g);
    const GruppoQuote letto = leggi_gruppo(primo);
    // Comparing the groups as well as the bytes matters: a field that the writer leaves out would
    // give equal bytes both times.
    EXPECT_EQ(letto, g);
    EXPECT_EQ(scrivi_gruppo(letto), primo);
    EXPECT_TRUE(primo.startsWith("\"VERO\"\r\n2\r\n\"Serie A\",\"Alfa\",\"Beta\",\"12\",\"1,85\",\"\",\"4,10\""));
    EXPECT_TRUE(primo.contains("\"Quota Pi\xf9\",0\r\n"));
}

TEST(GruppoQuote, OpeningWithTheDrawExcludedDropsTheXCells) {
    // After the three names, cells 0 to 3 hold "1", "1,5", "3,2" and "4"; only cell 2, the X, is
    // cleared on reading.
    const QByteArray b = crlf(QStringList{"\"VERO\"", "1", riga_file({"A", "x", "y", "1", "1,5", "3,2", "4"})} + bookmaker_file());
    const GruppoQuote g = leggi_gruppo(b);
    EXPECT_TRUE(g.escludi_x);
    EXPECT_EQ(g.righe[0].quota(1), "1,5");
    EXPECT_EQ(g.righe[0].quota(2), "");
    EXPECT_EQ(g.righe[0].quota(3), "4");
}

TEST(GruppoQuote, AMergedFileOpensWithTheDraw) {
    GruppoQuote g;
    g.righe << riga("A", "x", "y", {"1", "1,5", "3,2", "4"});
    // False leaves out the flag line. The reader then meets the count first, takes the draw as
    // included and keeps the X odds.
    const QByteArray fusa = scrivi_gruppo(g, false);
    EXPECT_TRUE(fusa.startsWith("1\r\n"));
    const GruppoQuote letto = leggi_gruppo(fusa);
    EXPECT_FALSE(letto.escludi_x);
    EXPECT_EQ(letto.righe[0].quota(2), "3,2");
}

TEST(GruppoQuote, ADamagedFileIsRefusedWhole) {
    // A valid row, so that each case using it is refused for its own defect and not for the row.
    const QString buona = riga_file({"A", "x", "y"});
    // One text plus the 41 added by the loop makes 42, one short of a full row: three names and
    // ten times four cells are 43.
    QStringList quarantadue = QStringList{"\"A\""};
    for (int i = 1; i < 42; ++i) quarantadue << "\"\"";
    const struct {
        const char* caso;
        QStringList linee;
    } casi[] = {
        {"vero in lower case", QStringList{"\"vero\"", "1", buona} + bookmaker_file()},
        {"N above its lines", QStringList{"\"FALSO\"", "3", buona} + bookmaker_file()},
        {"N below its lines", QStringList{"\"FALSO\"", "0", buona} + bookmaker_file()},
        {"N beyond its bound", QStringList{"\"FALSO\"", "99999999"} + bookmaker_file()},
        {"negative N", QStringList{"\"FALSO\"", "-1"} + bookmaker_file()},
        {"42 texts in a row", QStringList{"\"FALSO\"", "1", quarantadue.join(',')} + bookmaker_file()},
        {"44 texts in a row", QStringList{"\"FALSO\"", "1", buona + ",\"\""} + bookmaker_file()},
        {"nine bookmakers", QStringList{"\"FALSO\"", "0"} + bookmaker_file().mid(1)},
        {"a flag that is no number", QStringList{"\"FALSO\"", "0", "\"B1\",x"} + bookmaker_file().mid(1)},
        {"a control character", QStringList{"\"FALSO\"", "1", riga_file({"A\x01", "x", "y"})} + bookmaker_file()},
        {"a text too long", QStringList{"\"FALSO\"", "1", riga_file({QString(300, 'a')})} + bookmaker_file()},
        {"empty", QStringList{}},
    };
    // An empty list goes in as no bytes at all, because crlf() would turn it into a lone line end.
    for (const auto& c : casi)
        EXPECT_THROW(leggi_gruppo(c.linee.isEmpty() ? QByteArray() : crlf(c.linee)), vm::seq::DamagedFile) << c.caso;
}

// Columns go in fours, so column / 4 gives the bookmaker and column % 4 the cell. Columns 7 and 39
// are the last cells of bookmakers 1 and 9, both odd, and share a colour.
TEST(GruppoQuote, CellColoursAlternateByBookmaker) {
    EXPECT_EQ(colore_cella_quote(0), 0u);
    EXPECT_EQ(colore_cella_quote(1), 0xDFFEFFu);
    EXPECT_EQ(colore_cella_quote(4), 0xFFFFDFu);
    EXPECT_EQ(colore_cella_quote(7), 0xFFFFF2u);
    EXPECT_EQ(colore_cella_quote(39), 0xFFFFF2u);
}

namespace {
QStringList colonna(const QList<RigaQuote>& r, int k) {
    QStringList l;
    for (const RigaQuote& x : r) l << x.testi[k];
    return l;
}
} // namespace

// A sort moves whole rows: every text and the hidden flag; a cell "999999" keeps its text.
TEST(OrdinamentoQuote, MovesWholeRowsAndKeepsTexts) {
    // The third text numbers the rows in their starting order, so the checks can tell "Alfa" from
    // "alfa" and follow whole rows through the sort.
    QList<RigaQuote> r{riga("B", "beta", "1"), riga("a", "", "2"), riga("C", "999999", "3"), riga("d", "Alfa", "4"),
                       riga("e", "alfa", "5")};
    r[0].nascosta = true;
    r[0].quota(5) = "2,10";
    ordina_per_testo(r, 1, true);
    // empty sorts as "999999": among the digits, before the letters; ties keep their order
    EXPECT_EQ(colonna(r, 1), QStringList({"", "999999", "Alfa", "alfa", "beta"}));
    EXPECT_EQ(colonna(r, 2), QStringList({"2", "3", "4", "5", "1"}));
    EXPECT_TRUE(r[4].nascosta);
    EXPECT_EQ(r[4].quota(5), "2,10");
    // Descending is not the ascending list reversed: equal keys still keep their order, so "Alfa"
    // stays before "alfa" and the empty cell before "999999".
    ordina_per_testo(r, 1, false);
    EXPECT_EQ(colonna(r, 1), QStringList({"beta", "Alfa", "alfa", "", "999999"}));
    ordina_per_testo(r, 0, true);
    EXPECT_EQ(colonna(r, 0), QStringList({"a", "B", "C", "d", "e"}));
}

// Cell 4 is the code of bookmaker 1, the index passed to the sort. "0099" comes before "120"; the
// equal codes of rows 2 and 5 keep their order, and so do the empty ones of rows 1 and 4, at the
// end.
TEST(OrdinamentoQuote, ByCodeAscendingWithEmptyCodesLast) {
    QList<RigaQuote> r{riga("1", "", ""), riga("2", "", ""), riga("3", "", ""), riga("4", "", ""), riga("5", "", "")};
    r[0].quota(4) = "";
    r[1].quota(4) = "120";
    r[2].quota(4) = "0099";
    r[3].quota(4) = "";
    r[4].quota(4) = "120";
    ordina_per_codice(r, 1);
    EXPECT_EQ(colonna(r, 0), QStringList({"3", "2", "5", "1", "4"}));
}

TEST(OrdinamentoQuote, LookUpIsAPrefixWithoutCaseTakenLiterally) {
    const QList<RigaQuote> r{riga("A", "Beta", "Gamma"), riga("A", "Alfa*", "Delta"), riga("A", "alfa", "Eta")};
    // Both "Alfa*" and "alfa" start with "al"; the first in list order wins, so the answer is
    // index 1. The answer is a list index, not a grid row.
    EXPECT_EQ(trova_partita(r, 1, "al"), 1);
    EXPECT_EQ(trova_partita(r, 1, "ALFA*"), 1);
    EXPECT_EQ(trova_partita(r, 1, "a*"), std::nullopt);
    EXPECT_EQ(trova_partita(r, 1, "Alfa?"), std::nullopt);
    // Only "Eta" starts with "e"; the "e" inside "Delta" does not count.
    EXPECT_EQ(trova_partita(r, 2, "e"), 2);
    EXPECT_EQ(trova_partita(r, 2, "x"), std::nullopt);
}

// Grid rows are list indices plus 2. The visible lists start with a filler at index 0, so real
// positions begin at 1 and a 0 in the inverse maps can mean hidden.
TEST(MappeVisibili, FollowHiddenRowsAndBookmakers) {
    QList<RigaQuote> r(5);
    r[1].nascosta = true;   // grid row 3
    r[3].nascosta = true;   // grid row 5
    ElencoBookmaker b = elenco_predefinito();
    for (int k : {1, 3, 5, 7, 9}) b[k].visibile = 0;
    const MappeVisibili m = crea_matrice_celle(r, b);
    EXPECT_EQ(m.righe_visibili, QList<int>({0, 2, 4, 6}));
    EXPECT_EQ(m.indice_riga[4], 2);
    EXPECT_EQ(m.indice_riga[3], 0);
    // Five visible bookmakers with four columns each, plus the filler, make 21. Bookmaker 1 is
    // hidden, so column 8, the first of bookmaker 2, follows column 3 at position 5.
    ASSERT_EQ(m.colonne_visibili.size(), 21);
    EXPECT_EQ(m.colonne_visibili.mid(1, 5), QList<int>({0, 1, 2, 3, 8}));
    EXPECT_EQ(m.indice_colonna[4], 0);
    EXPECT_EQ(m.indice_colonna[8], 5);
}

// Grid rows 2, 4 and 5 stay visible, with odds columns 0 to 7. Sideways moves pass between the two
// grids as if each match were one line: three names, then its odds.
TEST(MappeVisibili, EditorMovesSkipHiddenCellsAndStopAtTheEdges) {
    QList<RigaQuote> r(4);
    r[1].nascosta = true;   // grid row 3
    ElencoBookmaker b = elenco_predefinito();
    for (int k = 2; k < 10; ++k) b[k].visibile = 0;   // columns 0..7 visible
    const MappeVisibili m = crea_matrice_celle(r, b);
    using G = Griglia;
    using T = Tasto;
    // With escludi_x true, moves sideways jump the X column: from 1 to 3 and back. A missing
    // result means that the editor stays where it is.
    const struct {
        Cella da;
        T tasto;
        bool escludi_x;
        std::optional<Cella> a;
    } casi[] = {
        {{G::Quote, 2, 1}, T::Destra, false, Cella{G::Quote, 2, 2}},
        {{G::Quote, 2, 1}, T::Destra, true, Cella{G::Quote, 2, 3}},
        {{G::Quote, 2, 3}, T::Sinistra, true, Cella{G::Quote, 2, 1}},
        {{G::Quote, 2, 7}, T::Tab, false, Cella{G::Partite, 4, 0}},        // next visible row's series
        {{G::Quote, 5, 7}, T::Tab, false, std::nullopt},                   // last cell of the last row
        {{G::Quote, 4, 0}, T::Sinistra, false, Cella{G::Partite, 4, 2}},   // away team of the same match
        {{G::Partite, 4, 2}, T::Tab, false, Cella{G::Quote, 4, 0}},
        {{G::Partite, 4, 0}, T::Sinistra, false, Cella{G::Quote, 2, 7}},
        {{G::Partite, 2, 0}, T::Sinistra, false, std::nullopt},
        {{G::Quote, 2, 5}, T::Giu, false, Cella{G::Quote, 4, 5}},          // row 3 hidden
        {{G::Quote, 4, 5}, T::Su, false, Cella{G::Quote, 2, 5}},
        {{G::Quote, 2, 5}, T::Su, false, std::nullopt},
        {{G::Partite, 5, 1}, T::Giu, false, std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(cella_successiva(m, c.da, c.tasto, c.escludi_x), c.a)
            << int(c.da.griglia) << " " << c.da.riga << "," << c.da.colonna << " key " << int(c.tasto);

    // with no bookmaker visible, Tab on the away team stays
    for (auto& x : b) x.visibile = 0;
    EXPECT_EQ(cella_successiva(crea_matrice_celle(r, b), {G::Partite, 2, 2}, T::Tab, false), std::nullopt);
}
