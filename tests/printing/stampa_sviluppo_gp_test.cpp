// The grand-prix development's printouts: the development printers in their grand-prix variant
// (bet table of code, driver, event and odds; range; wins by the money module, stabilised too),
// the summary with its drivers' table and panels ("Non Classif."), nothing outside the printable
// area, and the development read back from a PDF.
#include "printing/qtbackend.h"
#include "printing/riepilogo_sviluppo.h"
#include "printing/stampa_sviluppo.h"
#include "support/filtro_prova.h"
#include "support/stampa_prova.h"

#include "core/betting/denaro.h"
#include "core/filters/tabelle_and_link.h"
#include "core/grandprix/eventi_gp.h"
#include "core/grandprix/sviluppo_gp.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::print;
namespace sv = vm::sviluppo;
using Kind = RecordedOp::Kind;

namespace {

// Builds one driver row for each of the odds. Codes run against the row order, so three odds give
// 0003, 0002, 0001, and a printout in ascending code can't simply follow the input. Odds are text
// with a decimal comma, padded on the left to six characters: 2 becomes "  2,00".
std::vector<vm::gp::RigaEventoGp> righe(const std::vector<double>& quote, int evento = 6) {
    std::vector<vm::gp::RigaEventoGp> r;
    for (std::size_t i = 0; i < quote.size(); ++i) {
        vm::gp::RigaEventoGp g;
        g.codice = QStringLiteral("%1").arg(int(quote.size() - i), 4, 10, QLatin1Char('0'));  // descending codes
        g.gran_premio = "Monza";
        g.pilota = QStringLiteral("Pilota %1").arg(i + 1);
        g.team = "Team";
        g.evento = evento;
        g.quota = QString::number(quote[i], 'f', 2).replace('.', ',').rightJustified(6);
        g.origine = int(i + 1);
        r.push_back(g);
    }
    return r;
}

// What the window hands the printout.
struct SistemaGp {
    // Holds the development and the match rows made from it. gp is declared first because the
    // constructor moves the event rows into it and then reads them back through gp.righe(); the
    // parameter is no longer usable by then. righe starts with one blank element, so the real rows
    // count from 1.
    vm::gp::SviluppoGp gp;
    std::vector<sv::RigaPartita> righe{1};
    SistemaGp(std::vector<vm::gp::RigaEventoGp> r, sv::Denaro d) : gp(std::move(r), d) {
        for (const auto& e : gp.righe())
            righe.push_back({QString(), e.codice, e.pilota, QString(), vm::gp::evento_testo_gp(e.evento), e.gran_premio, e.quota});
    }
    // Sets or clears every group size from 2 up to the number of rows, so a second call replaces
    // the earlier choice instead of adding to it. The ticks come before the list of bets, which is
    // built from the development they change. The request keeps pointers into this object, which
    // must therefore outlive the printing.
    RichiestaStampa richiesta(std::initializer_list<int> spunta, std::int64_t dalla, std::int64_t alla) {
        for (int k = 2; k <= gp.numero_righe(); ++k) gp.spunta(k, std::find(spunta.begin(), spunta.end(), k) != spunta.end());
        RichiestaStampa r;
        r.fonte = {&gp.sviluppo(), &righe, nullptr};
        r.elenco = sv::ListaScommesse(gp.sviluppo(), sv::TipoInsieme::integrale, gp.contati());
        r.dalla = dalla;
        r.alla = alla;
        r.variante = VarianteTabulato::gran_premio;
        return r;
    }
};

// Adds a page check to the recorded printout. Each text is measured in the font it was printed
// with, because sizes vary within a page, and empty texts are skipped as they leave no mark. The
// horizontal limits allow 0.01 for rounding. The expectations don't stop at the first failure, so
// one run reports every text or line that sticks out.
struct EsitoGp : StampaRegistrata {
    // Every text and line inside the printable area.
    void dentro_la_pagina() const {
        const float w = float(printer.scaleWidth()), h = float(printer.scaleHeight());
        for (const auto& op : rec->ops) {
            if (op.kind == Kind::Text && !op.text.isEmpty()) {
                EXPECT_GE(op.x1, -0.01f) << op.text.toStdString();
                EXPECT_LE(op.x1 + textWidthCells(op.font, op.text), w + 0.01f) << op.text.toStdString();
                EXPECT_LE(op.y1 + textHeightCells(op.font, op.text), h) << op.text.toStdString();
            }
            if (op.kind == Kind::Line) {
                EXPECT_GE(std::min(op.x1, op.x2), -0.01f);
                EXPECT_LE(std::max(op.x1, op.x2), w + 0.01f);
                EXPECT_LE(std::max(op.y1, op.y2), h);
            }
        }
    }
};

// Five drivers give 10 pairs and 10 triples, 20 bets in all. The range 5 to 12 takes eight of
// them: pairs 5 to 10 and the first two triples, numbered on as 11 and 12. It crosses from one
// group into the next, so both group headings must appear.
TEST(StampaSviluppoGp, IntervalloTabellaEPagine) {
    SistemaGp s(righe({2, 3, 4, 5, 6}), {1, 0, 0});
    EsitoGp e;
    const auto esito = stampa_sviluppo(e.printer, s.richiesta({2, 3}, 5, 12));
    EXPECT_EQ(esito.stampate, 8u);
    EXPECT_EQ(e.testi("Sviluppo Scommesse - Totale Scommesse:"), QStringList{"Sviluppo Scommesse - Totale Scommesse: 20"});
    EXPECT_EQ(e.testi("Sviluppo in Gruppi da"), (QStringList{"Sviluppo in Gruppi da 2   -   Numero Scommesse: 10",
                                                             "Sviluppo in Gruppi da 3   -   Numero Scommesse: 10"}));
    QStringList numeri;
    // Split at blanks, "Scommessa n. 5 ..." has the number as its third field, which is index 2.
    for (const QString& t : e.testi("Scommessa n.")) numeri << t.section(' ', 2, 2);
    EXPECT_EQ(numeri, (QStringList{"5", "6", "7", "8", "9", "10", "11", "12"}));
    // The grand-prix table: "Cod." as it stands, "Piloti", rows in ascending code.
    EXPECT_FALSE(e.testi("Piloti").isEmpty());
    EXPECT_TRUE(e.testi("Partite").isEmpty());
    EXPECT_FALSE(e.testi("Vincente GP").isEmpty());
    // The test never ends the document itself, so this shows that stampa_sviluppo does it.
    EXPECT_TRUE(e.rec->ended());
    e.dentro_la_pagina();

    // Every bet of n = 13 in long names, groups 2 and 13: pages follow, nothing leaves the page.
    std::vector<vm::gp::RigaEventoGp> lunghe = righe(std::vector<double>(13, 1.5));
    for (auto& r : lunghe) r.pilota = QString(60, u'M');
    SistemaGp t(lunghe, {1, 0, 0});
    EsitoGp e2;
    // Thirteen drivers give 78 pairs and one bet of all thirteen, 79 together. The upper limit of
    // 1000 lies beyond the last bet, and printing simply stops there.
    const auto esito2 = stampa_sviluppo(e2.printer, t.richiesta({2, 13}, 1, 1000));
    EXPECT_EQ(esito2.stampate, 79u);
    EXPECT_GT(esito2.pagine, 3);
    EXPECT_EQ(e2.rec->findText(QString(60, u'M')), nullptr);  // cut to its column
    // Exactly 26 of the 60 letters remain, so a change to the column's width or font shows up
    // here.
    EXPECT_NE(e2.rec->findText(QString(26, u'M')), nullptr);
    e2.dentro_la_pagina();
}

// The first block fixes the arithmetic with literal amounts. The stabilised block takes its
// expected texts from the same money functions, so what it proves is which stake the printout
// hands to them.
TEST(StampaSviluppoGp, VinciteDalModuloDelDenaro) {
    // Odds 1,50 x 2,00 = 3: stake 2, tax 5, bonus 10: the win 6,60, the heading's cost 2,1.
    SistemaGp s(righe({1.5, 2.0, 1.0}), {2, 5, 10});
    {
        EsitoGp e;
        stampa_sviluppo(e.printer, s.richiesta({2}, 1, 1));
        // 2 x 3 = 6, and the 10 percent bonus makes 6,60. The cost is 2 plus 5 percent, 2,10,
        // which the heading shows without its final zero.
        EXPECT_NE(e.rec->findText("Vincita € 6,60"), nullptr);
        EXPECT_NE(e.rec->findText("Scommessa n. 1   -   Importo € 2,1"), nullptr);
    }
    // Stabilised: each bet's own net stake earns and the tax is added once to what it costs.
    SistemaGp st(righe({3.0, 4.0, 5.0}), {2, 5, 10});
    // The pairs of 3, 4 and 5 have total odds of 12, 15 and 20, so levelling them calls for stakes
    // other than the unit stake of 2.
    const auto esito = st.gp.stabilizza(vm::scommessa::lista_puntate_scommessa(), 1, sv::ModoStabilizzazione::normale, {});
    ASSERT_TRUE(esito.riuscita());
    ASSERT_TRUE(st.gp.stabilizzazione().attiva);
    EsitoGp e;
    stampa_sviluppo(e.printer, st.richiesta({2}, 1, 3));
    const auto& svil = st.gp.sviluppo();
    EXPECT_NE(svil.importo_netto(2, 1), 2.0);  // its own stake, not the unit stake
    // Only groups of 2 are ticked, so the printed bet number is the same as the bet's index within
    // its group.
    for (std::uint32_t b = 1; b <= 3; ++b) {
        const double netto = svil.importo_netto(2, b);
        const QString vincita = vm::scommessa::testo_importo(vm::scommessa::vincita_scommessa(netto, svil.quota(2, b), 10));
        EXPECT_NE(e.rec->findText("Vincita € " + vincita), nullptr) << b;
        const QString costo = vm::scommessa::testo_numero(float(vm::scommessa::costo_scommessa(netto, 5)));
        EXPECT_NE(e.rec->findText(QStringLiteral("Scommessa n. %1   -   Importo € ").arg(b) + costo), nullptr) << b;
    }
}

TEST(RiepilogoSviluppoGp, TitoloTabelleEQuadri) {
    vm::filtri::TabelleAndLink t;
    un_link(t);
    // Drivers 1 and 2 get event 5 in the panel and all other entries are cleared. The table has
    // twenty entries but the system only four drivers, so just four cells are expected on paper.
    for (int r = 1; r <= 20; ++r) t.and_eventi[1][1][r] = r <= 2 ? 5 : 0;
    DatiRiepilogoSviluppo d;
    d.variante = VarianteTabulato::gran_premio;
    d.nome_sistema = "derby";
    const int eventi[] = {5, 5, 7, 6};
    for (int i = 0; i < 4; ++i)
        d.partite.push_back({{}, {}, QStringLiteral("000%1").arg(i + 1), "Monza", QStringLiteral("Pilota %1").arg(i + 1), {},
                             vm::gp::evento_testo_gp(eventi[i]), "2,00", eventi[i]});
    // The last field of each group stays empty, and the summary is then expected to have no
    // "RIDOTTE" heading.
    for (int g = 0; g < 3; ++g) d.gruppi[std::size_t(g)] = {true, "Gr. da " + QString::number(g + 2), "6", "2", ""};
    d.totale_integrali = "15";
    d.etichetta_scommesse = "Scommesse Generate   N.";
    d.numero_link = 1;
    d.tabelle = &t;
    EsitoGp e;
    riepilogo_sc(e.printer, d);
    EXPECT_EQ(e.rec->pages(), 2);
    EXPECT_NE(e.rec->findText("SISTEMA SCOMMESSE: derby"), nullptr);
    for (const char* h : {"CODICE", "GRAN PREMIO", "PILOTI", "EVENTO", "QUOTA", "TIPO", "INTEGRALI", "FILTRATE"})
        EXPECT_NE(e.rec->findText(h), nullptr) << h;
    EXPECT_EQ(e.rec->findText("RIDOTTE"), nullptr);
    EXPECT_EQ(e.rec->findText("PARTITE"), nullptr);
    // The panel: drivers 1 and 2 (both "Non Classificato") shortened, the others dotted.
    QStringList celle;
    // Only the second page holds the panel. Cells are gathered in the order they were printed, so
    // the comparison below checks their sequence as well as their number.
    for (const auto& op : e.rec->of(Kind::Text))
        if (op.page == 2 && (op.text == "Non Classif." || op.text == " . . . . . . ")) celle << op.text;
    EXPECT_EQ(celle, (QStringList{"Non Classif.", "Non Classif.", " . . . . . . ", " . . . . . . "}));
    EXPECT_NE(e.rec->findText("Piloti"), nullptr);
    e.dentro_la_pagina();
    // The panel uses a shorter name than the bet table, which prints event 5 in full as "Non
    // Classificato". Code 0, no event, gives an empty text.
    EXPECT_EQ(cella_sviluppo_gp(5).tipologia, "Non Classif.");
    EXPECT_EQ(cella_sviluppo_gp(7).tipologia, "Pole Position");
    EXPECT_EQ(cella_sviluppo_gp(0).tipologia, "");
}

TEST(StampaSviluppoGp, PdfLeggibile) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString file = dir.path() + "/sviluppo_gp.pdf";
    SistemaGp s(righe({2, 3, 4, 5, 6}, 5), {1, 0, 0});
    {
        // The block ends the printer's life before the file is read. The failure check has to
        // stand inside it, while the printer still exists.
        Printer p(QtBackend::pdfFile(file));
        stampa_sviluppo(p, s.richiesta({2, 3}, 5, 12));
        ASSERT_FALSE(p.failed());
    }
    QProcess pdf;
    pdf.start("pdftotext", {"-layout", file, "-"});
    ASSERT_TRUE(pdf.waitForFinished(30000));
    const QString testo = QString::fromUtf8(pdf.readAllStandardOutput());
    // pdftotext spreads the blanks of a line: the words in order.
    EXPECT_TRUE(testo.contains(QRegularExpression("Sviluppo in Gruppi da 2 +- +Numero Scommesse: 10"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Scommessa n. 5"));
    EXPECT_TRUE(testo.contains("Scommessa n. 12"));
    EXPECT_FALSE(testo.contains("Scommessa n. 13"));
    // The blank after the 4 ties the search to that exact number. With 5 and 12 present and 4 and
    // 13 absent, both ends of the range are checked.
    EXPECT_FALSE(testo.contains("Scommessa n. 4 "));
    EXPECT_TRUE(testo.contains("Non Classificato"));
    EXPECT_TRUE(testo.contains("Pilota 1"));
}

} // namespace
