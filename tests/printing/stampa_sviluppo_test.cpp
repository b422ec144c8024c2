// The printed development: the range and the running numbers, group headings, the two columns,
// continuation pages, the three lists, the economic-advantage label and win, failures, and
// nothing outside the printable area; the summary's page.
#include "printing/qtbackend.h"
#include "printing/riepilogo_sviluppo.h"
#include "printing/stampa_sviluppo.h"
#include "core/development/vantaggio.h"
#include "support/stampa_prova.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::print;
namespace sv = vm::sviluppo;
using Kind = RecordedOp::Kind;

namespace {

// Test system that owns both the development and the row texts a print request points at. Index 0
// of righe is a blank entry, so match i sits at righe[i] and 0 stays free to mean no match. A
// Sistema has to outlive the requests built from it.
struct Sistema {
    sv::Sviluppo sviluppo;
    std::vector<sv::RigaPartita> righe;
    explicit Sistema(int n, sv::Denaro d = {}, float quota = 1.5f, int nome = 9) : Sistema(partite(n, quota), d, nome) {}
    Sistema(std::vector<sv::Partita> p, sv::Denaro d, int nome = 9) : sviluppo(p, d) {
        const int n = int(p.size());
        // The combinations are worked out inside the constructor, so a ListaScommesse made
        // afterwards reads a development already computed.
        sviluppo.elabora_tutti();
        righe.resize(1);
        // Match 1 gets number 101, code 39999 and a name of B's, match 2 gets 102, 39998 and C's.
        // Codes fall as the match number grows, so sorting by code visibly reverses the match
        // order. With the default nome of 9 a name has 9 + 7 = 16 characters.
        for (int i = 1; i <= n; ++i)
            righe.push_back({QString::number(100 + i), QString::number(40000 - i), QString(nome, QChar(u'A' + i)) + "-Ospite",
                             "R.F.(90°)", "1", "Serie A", "1,50"});
    }
    // Equal odds on each match make the product depend on the size of the bet alone, which keeps
    // expected amounts easy to work out.
    static std::vector<sv::Partita> partite(int n, float q) { return std::vector<sv::Partita>(std::size_t(n), {q, false}); }
    // Hands out addresses of the members, not copies; v may be null, and then the print has no
    // bookmaker data.
    FonteStampa fonte(const VantaggioStampa* v = nullptr) const { return {&sviluppo, &righe, v}; }
};

using Esito = StampaRegistrata;

// Both ends of the range count: 7 to 7 asks for one bet. The numbers are positions in the list
// being printed, counted from 1 across all its ticked groups.
RichiestaStampa richiesta(const Sistema& s, sv::ListaScommesse e, std::int64_t dalla, std::int64_t alla) {
    RichiestaStampa r;
    r.fonte = s.fonte();
    r.elenco = e;
    r.dalla = dalla;
    r.alla = alla;
    return r;
}

// The bit index is the group size itself, so {2, 3} sets bits 2 and 3 and bits 0 and 1 stay clear.
sv::Gruppi gruppi(std::initializer_list<int> spuntati) {
    sv::Gruppi g;
    for (int k : spuntati) g.set(std::size_t(k));
    return g;
}

sv::ListaScommesse integrale(const Sistema& s, std::initializer_list<int> spuntati) {
    return {s.sviluppo, sv::TipoInsieme::integrale, gruppi(spuntati)};
}

TEST(StampaSviluppo, IntervalloNumeriEIntestazioni) {
    const Sistema s(5);  // ten bets of 2 matches
    {
        Esito e;
        const auto esito = stampa_sviluppo(e.printer, richiesta(s, integrale(s, {2}), 7, 7));
        EXPECT_EQ(esito.stampate, 1u);
        EXPECT_EQ(e.testi("Sviluppo in Gruppi da").size(), 1);
        // The heading keeps the bet's number in the list; numbering does not restart at 1 where
        // the range begins.
        EXPECT_EQ(e.testi("Scommessa n."), QStringList{"Scommessa n. 7   -   Importo € 1"});
        EXPECT_TRUE(e.rec->ended());
    }
    {
        // Group 2 unticked, group 3 ticked: the first bet is number 1, of three matches.
        Esito e;
        stampa_sviluppo(e.printer, richiesta(s, integrale(s, {3}), 1, 2));
        // The heading counts the whole group, 5 over 3 = 10 bets, although the range asks for two
        // of them.
        EXPECT_EQ(e.testi("Sviluppo in Gruppi da"), QStringList{"Sviluppo in Gruppi da 3   -   Numero Scommesse: 10"});
        EXPECT_EQ(e.testi("Scommessa n.").first(), "Scommessa n. 1   -   Importo € 1");
    }
    {
        // The range starts in the second ticked group: only its heading.
        Esito e;
        // The pairs take numbers 1 to 10 and the triples 11 to 20, so 12 and 13 are the second and
        // third triple, and the heading for pairs must not appear.
        stampa_sviluppo(e.printer, richiesta(s, integrale(s, {2, 3}), 12, 13));
        EXPECT_EQ(e.testi("Sviluppo in Gruppi da"), QStringList{"Sviluppo in Gruppi da 3   -   Numero Scommesse: 10"});
        EXPECT_EQ(e.testi("Scommessa n."), (QStringList{"Scommessa n. 12   -   Importo € 1", "Scommessa n. 13   -   Importo € 1"}));
    }
    {
        // A start beyond the last bet: title and page number only.
        Esito e;
        // With ten pairs, 11 is the first number past the end. The range is not pulled back to the
        // last bet, and an empty result still produces a page.
        EXPECT_EQ(stampa_sviluppo(e.printer, richiesta(s, integrale(s, {2}), 11, 20)).stampate, 0u);
        EXPECT_TRUE(e.testi("Scommessa n.").isEmpty());
        EXPECT_EQ(e.testi("Pagina n."), QStringList{"Pagina n. 1"});
    }
}

TEST(StampaSviluppo, PagineDiContinuazioneEDentroLaPagina) {
    const Sistema s(20, {}, 1.5f, 23);  // long names: 30 characters
    Esito e;
    // Twenty matches give 190 pairs, so bets 1 to 60 are all pairs and the print stops before it
    // gets to the group of 13.
    const auto esito = stampa_sviluppo(e.printer, richiesta(s, integrale(s, {2, 13}), 1, 60));
    EXPECT_EQ(esito.stampate, 60u);
    EXPECT_GT(esito.pagine, 2);
    EXPECT_FALSE(e.testi("Pagina n. 2").isEmpty());
    // QStringList::count compares whole strings, so only pages whose title is exactly these words
    // are counted. That is every page but one: the first page's title carries more text.
    EXPECT_EQ(e.testi("Sviluppo Scommesse").count("Sviluppo Scommesse"), esito.pagine - 1);
    const float w = float(e.printer.scaleWidth()), h = float(e.printer.scaleHeight());
    for (const auto& op : e.rec->ops) {
        if (op.kind == Kind::Text && !op.text.isEmpty()) {
            EXPECT_GE(op.x1, -0.01f) << op.text.toStdString();
            // Width is measured with the font recorded for that text, and the 0.01 allows for
            // float rounding at the right margin.
            EXPECT_LE(op.x1 + textWidthCells(op.font, op.text), w + 0.01f) << op.text.toStdString();
            EXPECT_LE(op.y1 + textHeightCells(op.font, op.text), h) << op.text.toStdString();
        }
        if (op.kind == Kind::Line) {
            EXPECT_LE(std::max(op.x1, op.x2), w + 0.01f);
            EXPECT_LE(std::max(op.y1, op.y2), h);
        }
    }
    // 30-character match names print their first 22.
    const QString nome = QString(23, QChar(u'A' + 1)) + "-Ospite";
    // Match 1 is 23 B's followed by "-Ospite", so the cut at 22 falls inside the B's and nothing
    // of the guest name is left.
    EXPECT_NE(e.rec->findText(nome.left(22)), nullptr);
    EXPECT_EQ(e.rec->findText(nome), nullptr);
}

TEST(StampaSviluppo, FiltrateERidotte) {
    const Sistema s(7);  // 35 bets of 3 matches
    sv::Filtrate f;
    // Collects the odd bet numbers 1, 3, 5 up to 23; the size test stops the loop at twelve, well
    // before b reaches 35.
    for (std::uint32_t b = 1; b <= 35 && f.numeri[3].size() < 12; b += 2) f.numeri[3].push_back(b);
    // The list receives the address of f, which is why f is declared before it and lives to the
    // end of the test.
    const sv::ListaScommesse filtrato(s.sviluppo, sv::TipoInsieme::filtrato, gruppi({3}), &f);
    Esito e;
    stampa_sviluppo(e.printer, richiesta(s, filtrato, 1, 100));
    EXPECT_EQ(e.testi("Sviluppo Scommesse (Filtrato)").size(), 1);
    EXPECT_EQ(e.testi("Sviluppo in Gruppi da"), QStringList{"Sviluppo in Gruppi da 3   -   Numero Scommesse: 12"});
    const QStringList numeri = e.testi("Scommessa n.");
    ASSERT_EQ(numeri.size(), 12);
    // Kept bets are renumbered from 1: the last one is number 23 of the full development and
    // prints as 12.
    EXPECT_TRUE(numeri.last().startsWith("Scommessa n. 12 "));

    // A reduction of size 5 keeping 12 bets, whatever the box of size 5: six pairs.
    sv::Ridotte r{5, {}};
    for (std::uint32_t b = 1; b <= 12; ++b) r.numeri.push_back(b * 2);
    const sv::ListaScommesse ridotto(s.sviluppo, sv::TipoInsieme::ridotto, gruppi({}), nullptr, &r);
    Esito e2;
    stampa_sviluppo(e2.printer, richiesta(s, ridotto, 1, 12));
    // Key 0 counts headings in the left half of the page and key 1 those in the right half, from
    // the comparison below converted to int. Twelve bets that fill their rows leave six on each
    // side.
    std::map<int, int> per_colonna;
    for (const auto& op : e2.rec->of(Kind::Text))
        if (op.text.startsWith("Scommessa n.")) ++per_colonna[int(op.x1 > e2.printer.scaleWidth() / 2)];
    EXPECT_EQ(per_colonna[0], 6);
    EXPECT_EQ(per_colonna[1], 6);
}

TEST(StampaSviluppo, DenaroEVantaggio) {
    // Bonus 10, product 3, stake 2, tax 5: the win 6,60, the header stake 2,1.
    const Sistema s({{1.5f, false}, {2.0f, false}, {1.0f, false}}, {2.0, 5.0, 10.0});
    Esito e;
    stampa_sviluppo(e.printer, richiesta(s, integrale(s, {2}), 1, 1));
    // Bet 1 joins matches 1 and 2: 1.5 x 2 = 3, times the stake of 2 is 6, plus 10% is 6,60. The
    // tax goes on the stake alone, 2 plus 5% = 2,1, and the header prints it without a closing
    // zero while the win keeps two decimals.
    EXPECT_NE(e.rec->findText("Vincita € 6,60"), nullptr);
    EXPECT_NE(e.rec->findText("Scommessa n. 1   -   Importo € 2,1"), nullptr);

    // "Snai" on 8 matches: "Snai (21%)", and the win is stake x product (the bonus is inside it).
    const Sistema otto(8, {1.0, 0.0, 10.0});
    VantaggioStampa v;
    v.nomi[3] = "Snai";
    // Whatever the bet, bookmaker 3 is chosen with a product of 12.5. The same index 3 selects its
    // name in nomi and its column in codici, so the three have to agree.
    v.scelta = [](int, std::uint32_t) { return sv::SceltaBookmaker{3, 12.5f}; };
    // Nine entries for eight matches, because these tables also start at match 1 and leave index 0
    // unused.
    v.righe.quote.assign(9, {});
    v.righe.codici.assign(9, {});
    for (int i = 1; i <= 8; ++i) v.righe.codici[std::size_t(i)][3] = float(700 + i);
    RichiestaStampa r = richiesta(otto, integrale(otto, {8}), 1, 1);
    // richiesta() fills the source without bookmaker data, so it is replaced here. The new source
    // holds the address of v, which must stay alive until the print is done.
    r.fonte = otto.fonte(&v);
    Esito e2;
    stampa_sviluppo(e2.printer, r);
    EXPECT_NE(e2.rec->findText("Snai (21%)"), nullptr);
    // 1 x 12.5 = 12,50. Adding the system's own 10% on top would give 13,75.
    EXPECT_NE(e2.rec->findText("Vincita € 12,50"), nullptr);
    EXPECT_NE(e2.rec->findText("701"), nullptr);  // the bookmaker's code in the schedule column
    EXPECT_EQ(vm::sviluppo::bonus_bookmaker("snai", 3), 0);
    EXPECT_EQ(vm::sviluppo::bonus_bookmaker("Strike", 13), 55);
    EXPECT_EQ(vm::sviluppo::bonus_bookmaker("Bookmaker 1", 8), 0);
}

TEST(StampaSviluppo, CodiciA32BitERigheDellaScommessa) {
    const Sistema s(3);  // codes 39999, 39998, 39997: above 32,767 and ascending on paper
    // Bet 1 of the pairs holds matches 1 and 2. It has no third place, and the answer 0 cannot be
    // taken for a match because rows start at 1.
    EXPECT_EQ(trova_riga(s.fonte(), 2, 1, 1), 1);
    EXPECT_EQ(trova_riga(s.fonte(), 2, 1, 2), 2);
    EXPECT_EQ(trova_riga(s.fonte(), 2, 1, 3), 0);
    // A system of three matches has no bet of size 14, and the lookup answers with an empty text.
    EXPECT_EQ(trova_palinsesto(s.fonte(), 14, 1, 1), "");
    Esito e;
    stampa_sviluppo(e.printer, richiesta(s, integrale(s, {3}), 1, 1));
    QStringList codici;
    for (const auto& op : e.rec->of(Kind::Text))
        if (op.text.startsWith("3999")) codici << op.text;
    // The recording keeps the order of drawing, so this list is the order on paper: the reverse of
    // matches 1, 2, 3.
    EXPECT_EQ(codici, (QStringList{"39997", "39998", "39999"}));
}

TEST(StampaSviluppo, GuastoDellaStampante) {
    const Sistema s(6);
    Esito e;
    // Set before printing starts, so the refusal meets the print at its beginning and not halfway
    // through.
    e.rec->failWith = PrintError::Refused;
    const auto esito = stampa_sviluppo(e.printer, richiesta(s, integrale(s, {2, 3}), 1, 1000));
    EXPECT_TRUE(e.printer.failed());
    // The range would allow all 15 pairs and 20 triples. The bound is one and not zero, since a
    // bet may already be counted when the failure is noticed.
    EXPECT_LE(esito.stampate, 1u);  // stops at the first bet
}

DatiRiepilogoSviluppo riepilogo(int partite, int link) {
    DatiRiepilogoSviluppo d;
    d.nome_sistema = "Prova";
    for (int i = 0; i < partite; ++i) d.partite.push_back({"01/01/2024", "1", "1234", "Ita - A", "Alfa-Beta", "R.F.", "1", "1,50"});
    // Slot g describes the groups of g + 2 matches, so the twelve slots cover sizes 2 to 13.
    // Fifteen bets in each add up to the 180 set as the total; the texts are given ready made and
    // have to be kept consistent by hand.
    for (int g = 0; g < 12; ++g) d.gruppi[std::size_t(g)] = {true, "Gr. da " + QString::number(g + 2), "15", "0", ""};
    d.totale_integrali = "180";
    d.etichetta_scommesse = "Scommesse Generate   N.";
    d.numero_link = link;
    return d;
}

TEST(RiepilogoSviluppo, PaginaTitoliETabelle) {
    {
        Esito e;
        riepilogo_sc(e.printer, riepilogo(20, 0));
        EXPECT_EQ(e.rec->pages(), 1);
        EXPECT_TRUE(e.rec->ended());
        EXPECT_NE(e.rec->findText("SISTEMA SCOMMESSE: Prova"), nullptr);
        for (const char* t : {"DATA", "PAL.", "CODICE", "SERIE", "PARTITE", "TIPOLOGIA", "EVENTO", "QUOTA", "RAGGRUPPAMENTI",
                              "RIEPILOGO DATI", "TIPO", "INTEGRALI", "FILTRATE", "RIDOTTE", "TOTALE"})
            EXPECT_NE(e.rec->findText(t), nullptr) << t;
        EXPECT_FALSE(e.testi("0").isEmpty());   // counts of 0 print
        EXPECT_NE(e.rec->findText(" . . . "), nullptr);
        const float h = e.printer.scaleHeight(), w = e.printer.scaleWidth();
        for (const auto& op : e.rec->ops) {
            if (op.kind == Kind::Text) {
                EXPECT_LE(op.y1 + textHeightCells(op.font, op.text), h) << op.text.toStdString();
            }
            if (op.kind == Kind::Line) {
                EXPECT_LE(std::max(op.x1, op.x2), w);
                EXPECT_LE(std::max(op.y1, op.y2), h);
            }
        }
    }
    {
        // One Link of one panel on row 2: the panels page names that match's bet.
        vm::filtri::TabelleAndLink t;
        vm::filtri::azzera_filtri(t);
        // Slot 0 holds the number of Links and slot n the number of panels in Link n. The events
        // further down are indexed by Link, panel and row, each counted from 1.
        t.num_and_link[0] = 1;
        t.num_and_link[1] = 1;
        t.link_da_a[1] = {1, 1};
        t.and_eventi[1][1][2] = 3;
        DatiRiepilogoSviluppo d = riepilogo(3, 1);
        // partite counts from 0 while panel rows count from 1, so partite[1] is the match on row
        // 2.
        d.partite[1].partita = "Gamma-Delta";
        d.tabelle = &t;
        Esito e;
        riepilogo_sc(e.printer, d);
        EXPECT_EQ(e.rec->pages(), 2);  // the AND/LINK page
        EXPECT_NE(e.rec->findText("Link n. 1"), nullptr);
        EXPECT_EQ(e.testi("Gamma-Delta").size(), 2);  // the match table and the panels' names column
    }
}

TEST(StampaSviluppo, PdfLeggibile) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/sviluppo.pdf";
    const Sistema s(5);
    {
        // The inner block destroys the printer before pdftotext opens the file. No endDoc call is
        // needed here, because stampa_sviluppo closes the document itself.
        Printer p(QtBackend::pdfFile(file));
        stampa_sviluppo(p, richiesta(s, integrale(s, {2}), 7, 7));
        ASSERT_FALSE(p.failed());
    }
    QProcess pdf;
    pdf.start("pdftotext", {"-layout", file, "-"});
    // Also false when pdftotext cannot be started, so this test needs the tool installed.
    ASSERT_TRUE(pdf.waitForFinished(30000));
    const QString testo = QString::fromUtf8(pdf.readAllStandardOutput());
    EXPECT_TRUE(testo.contains("Scommessa n. 7")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Pagina n. 1"));
    EXPECT_FALSE(testo.contains("Scommessa n. 8"));
}

} // namespace
