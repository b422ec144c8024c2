/*
 * Checks the printed summary of a betting system, the printed list of its bets and the AND/LINK
 * panels, for football matches and for the grand-prix variant. Small builders fill the input
 * structures by hand, the print functions draw them through a Printer, and the assertions read
 * back the texts and lines a RecordingBackend kept, with their page and position. The row measures
 * have to be taken from the printer before anything is drawn, and the tests close the document
 * themselves with endDoc. Two tests print to a real PDF instead and look for the words in the text
 * pdftotext extracts.
 */
#include "printing/intestazione.h"
#include "printing/qtbackend.h"
#include "printing/recording.h"
#include "printing/stampa_tabulato.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::print;
using Kind = RecordedOp::Kind;

namespace {

// Three matches in play, their schedule codes out of order.
std::vector<PartitaTabulato> tre_partite() {
    // A code of "..." marks a match without one. In code order the list reads Inter-Milan,
    // Juve-Napoli (0045), Roma-Lazio (0123), which differs from the order here, so a print that
    // skipped the sorting would show.
    return {{"Roma-Lazio", "0123", "12", "Serie A", "01/02/2025", {3, 4}},
            {"Inter-Milan", "...", "...", "Serie A", "", {5}},
            {"Juve-Napoli", "0045", "7", "Serie A", "02/02/2025", {3}}};
}

// Every bet: 1 on Roma-Lazio, X on Inter-Milan, 1 on Juve-Napoli; odds 2, 1, 2 (product 4);
// stake 2,50.
ScommessaTabulato scommessa_tipo(int) { return {"030403", "  2,00  1,00  2,00", 4.0f, 2.5, "2,50"}; }

// Builds the input for bets dalla to alla, both included. Bets are not stored: the print asks the
// scommessa callback for each number, and here every number gets the same bet.
DatiSviluppo sviluppo_di(int dalla, int alla, const QString& nome = {}) {
    DatiSviluppo d;
    d.nome_sistema = nome;
    d.partite = tre_partite();
    d.dalla = dalla;
    d.alla = alla;
    // A percentage on the win: 4 x 2,50 = 10,00, plus 10% = 11,00, the amount the tests look for.
    d.bonus = 10;
    // The bet's first text has two digits per match in the order of partite, so "030403" is event
    // 03, 04 and 03. The odds text has six characters per match, padded on the left. Both must
    // cover as many matches as partite holds.
    d.scommessa = scommessa_tipo;
    return d;
}

// The amounts are ready-made texts that nothing here recomputes, so they stay the same whatever
// the number of bets. The count is given twice, as a number and as the text to print, and the two
// must agree.
DatiRiepilogo riepilogo_di(int scommesse, bool filtrate) {
    DatiRiepilogo d;
    d.numero_scommesse = scommesse;
    d.scommesse = QString::number(scommesse);
    d.eventi = "4";
    d.partite = "3";
    d.bonus = "10";
    d.tassa = "0";
    d.importo = "5,00";
    d.totale = "5,00";
    d.vincita_minima = d.vincita_massima = "11,00";
    d.resa_minima = d.resa_massima = "120,00%";
    d.filtrate = filtrate;
    d.partite_in_gioco = tre_partite();
    // Length of the longest event list in tre_partite(), the {3, 4} of Roma-Lazio. It is written
    // by hand and has to follow a change to those lists.
    d.max_eventi_partita = 2;
    return d;
}

// A printer that draws into memory. The recording is shared with the backend so that a test can
// read it after printing. The order of the members matters: rec is built first because the
// printer's initialiser uses it, and the measures are taken in the constructor body, once the
// printer exists.
struct Stampa {
    std::shared_ptr<Recording> rec = std::make_shared<Recording>();
    Printer printer{std::make_unique<RecordingBackend>(rec)};
    MisureRiga m;
    Stampa() { m = misure_tabulato(printer); }
    // Matches on the beginning of the text and returns copies in drawing order. Asking for "1"
    // also brings "10" or "12", so callers that need the exact text compare it again.
    std::vector<RecordedOp> testi(const QString& inizio) const {
        std::vector<RecordedOp> out;
        for (const auto& t : rec->of(Kind::Text))
            if (t.text.startsWith(inizio)) out.push_back(t);
        return out;
    }
};

// No text, line or box leaves the printable area of its page.
void tutto_nella_pagina(const Stampa& s) {
    const float w = s.printer.scaleWidth(), h = s.printer.scaleHeight();
    for (const auto& op : s.rec->ops) {
        if (op.kind == Kind::Text) {
            // Each text is measured in the font it was drawn with, since the same words take more
            // room in a larger or bolder one.
            const float larghezza = textWidthCells(op.font, op.text), alto = textHeightCells(op.font, op.text);
            EXPECT_GE(op.x1, 0) << op.text.toStdString();
            EXPECT_GE(op.y1, 0) << op.text.toStdString();
            EXPECT_LE(op.x1 + larghezza, w) << op.text.toStdString() << " page " << op.page;
            EXPECT_LE(op.y1 + alto, h) << op.text.toStdString() << " page " << op.page;
        } else if (op.kind == Kind::Line || op.kind == Kind::Box) {
            // A line may be recorded from either end, so the smaller and the larger coordinate are
            // picked before comparing with the page.
            EXPECT_GE(std::min(op.x1, op.x2), 0) << "page " << op.page;
            EXPECT_GE(std::min(op.y1, op.y2), 0) << "page " << op.page;
            EXPECT_LE(std::max(op.x1, op.x2), w) << "page " << op.page;
            EXPECT_LE(std::max(op.y1, op.y2), h) << "page " << op.page;
        }
    }
}

// Two panels' worth of AND/LINK tables: one Link of `pannelli` panels over 3 rows.
vm::filtri::TabelleAndLink tabelle(int pannelli) {
    vm::filtri::TabelleAndLink t;
    // Clears the tables first, so that the Link and panels set below are the only ones in use.
    vm::filtri::azzera_filtri(t);
    t.num_and_link[0] = 1;
    t.num_and_link[1] = std::int16_t(pannelli);
    // At least 1 and at most 2 panels of the Link must hold; this is the "da 1 a 2" the print
    // shows.
    t.link_da_a[1] = {1, 2};
    // Admits exactly one Link overall: the value 1 stands in the slot of index 1, which is what
    // the total line lists.
    t.and_partite[0][1] = 1;
    for (int k = 1; k <= pannelli; ++k) {
        t.and_eventi[1][std::size_t(k)][1] = 3;   // Roma-Lazio "1"
        t.and_eventi[1][std::size_t(k)][2] = 500; // Inter-Milan outside
        t.and_eventi[1][std::size_t(k)][3] = 0;   // Juve-Napoli outside
    }
    // Panel 1 admits 0, 2 and 3 (and the editor's other marks, never listed), and 20.
    auto& a = t.and_ammessi[1][1];
    // A count is listed only when the value equals its index. Slots 0, 2, 3 and 20 pass; slot 1
    // holds 20 and slot 4 holds 500, so both are left out and the line reads 0,2,3,20.
    a[0] = 0;
    a[1] = 20;
    a[2] = 2;
    a[3] = 3;
    a[4] = 500;
    a[20] = 20;
    t.and_consecutivi[1][1][1] = 1;
    return t;
}

// Supplies the panels with row names, cell texts and the order of the rows. Rows count from 1
// while the match vector counts from 0, hence the riga - 1 in the name callback.
RigheAndLink righe_scommessa() {
    RigheAndLink r;
    const auto partite = tre_partite();
    r.partite = 3;
    std::vector<std::int16_t> codici;
    // The -1 is for codes without a number such as "...": it sorts before 45 and 123, which puts
    // Inter-Milan on top.
    for (const auto& p : partite) codici.push_back(codice_numerico(p.codice_partita, -1));
    r.ordine = ordine_per_codice(codici);
    // The matches are captured by copy, because the callback is still called after this function
    // has returned.
    r.nome = [partite](int riga) { return partite[std::size_t(riga - 1)].nome; };
    // Prints the bare event code, so a test can recognise a cell by its number: code 3 becomes the
    // text "3".
    r.cella = [](int, int codice) { return CellaAndLink{QString::number(codice), "v"}; };
    return r;
}

} // namespace

TEST(StampaTabulato, FourBetsInTwoRowsOfTwoWithTheirWinAndMatchesInCodeOrder) {
    Stampa s;
    sviluppo(s.printer, s.m, sviluppo_di(1, 4), false);
    ASSERT_TRUE(s.printer.endDoc());
    EXPECT_EQ(s.rec->pages(), 1);
    ASSERT_NE(s.rec->findText("Sviluppo Scommesse"), nullptr);

    std::vector<RecordedOp> teste;
    for (int i = 1; i <= 4; ++i) {
        // The blanks and dash after the number are part of the search, so bet 1 cannot be mistaken
        // for bet 10.
        const auto t = s.testi(QStringLiteral("Scommessa n. %1   -   Importo € 2,50").arg(i));
        ASSERT_EQ(t.size(), 1u) << i;
        teste.push_back(t[0]);
    }
    EXPECT_FLOAT_EQ(teste[0].y1, teste[1].y1);
    EXPECT_FLOAT_EQ(teste[2].y1, teste[3].y1);
    EXPECT_FLOAT_EQ(teste[0].x1, teste[2].x1);
    EXPECT_FLOAT_EQ(teste[1].x1, teste[3].x1);
    // The columns have to be clearly apart; a mere difference in x would also pass for headings
    // that overlap.
    EXPECT_GT(teste[1].x1, teste[0].x1 + 40);
    // The second row starts 3 below the last rule of bet 2.
    float fondo2 = 0;
    // Keeps the lowest line in the right-hand column that still lies above the second row of bets.
    // The 10 cells of slack take in rules that start left of the heading.
    for (const auto& l : s.rec->of(Kind::Line))
        if (l.x1 > teste[1].x1 - 10 && l.y1 < teste[2].y1) fondo2 = std::max(fondo2, l.y1);
    EXPECT_NEAR(teste[2].y1, fondo2 + 3, 1e-3);

    EXPECT_EQ(s.testi("Vincita € 11,00").size(), 4u);
    EXPECT_EQ(s.testi("Quota Tot. 4,00").size(), 4u);
    // Under bet 1: "...", then 0045, then 0123.
    std::vector<std::pair<float, QString>> codici;
    // The two limits frame bet 1 alone: left of bet 2's column and above the heading of bet 3.
    for (const auto& t : s.rec->of(Kind::Text))
        if ((t.text == "..." || t.text == "0045" || t.text == "0123") && t.x1 < teste[1].x1 - 10 && t.y1 < teste[2].y1)
            codici.push_back({t.y1, t.text});
    // Pairs compare by height first, so the sort gives the order from top to bottom whatever order
    // the texts were drawn in.
    std::sort(codici.begin(), codici.end());
    ASSERT_GE(codici.size(), 3u);
    // "..." is both the schedule code and the schedule number of Inter-Milan.
    QStringList ordine;
    // Drops a text equal to the one before it, which folds the two "..." of Inter-Milan's line
    // into a single entry.
    for (const auto& c : codici)
        if (ordine.isEmpty() || ordine.last() != c.second) ordine << c.second;
    EXPECT_EQ(ordine, QStringList({"...", "0045", "0123"}));
    tutto_nella_pagina(s);
}

TEST(StampaTabulato, ManyBetsRunOnPagesTitledSviluppoScommesseAndStayOnThePage) {
    Stampa s;
    // Bets 2 to 61 are sixty bets. Starting from an even number separates two rules that agree
    // when the range starts at 1: choosing the column by bet number or by how many bets are
    // already printed.
    sviluppo(s.printer, s.m, sviluppo_di(2, 61, "Schedina"), false);
    ASSERT_TRUE(s.printer.endDoc());
    ASSERT_GT(s.rec->pages(), 2);
    const auto* primo = s.rec->findText("Sistema: Schedina - Sviluppo Scommesse");
    ASSERT_NE(primo, nullptr);
    EXPECT_EQ(primo->page, 1);
    // The first page's title begins with "Sistema:", so this search by beginning finds only the
    // continuation pages, one title on each.
    const auto seguenti = s.testi("Sviluppo Scommesse");
    EXPECT_EQ(int(seguenti.size()), s.rec->pages() - 1);
    for (const auto& t : seguenti) EXPECT_GT(t.page, 1);
    // Bet 2 opens the first row on the left: the column follows the count of bets printed.
    const auto due = s.testi("Scommessa n. 2 ");
    const auto tre = s.testi("Scommessa n. 3 ");
    ASSERT_EQ(due.size(), 1u);
    ASSERT_EQ(tre.size(), 1u);
    EXPECT_LT(due[0].x1, tre[0].x1);
    EXPECT_EQ(s.testi("Scommessa n.").size(), 60u);
    tutto_nella_pagina(s);
}

TEST(StampaTabulato, OneBetPrintsTheSummaryAndTheBetOnOnePage) {
    Stampa s;
    // With a single bet the titles turn singular and the bet follows its summary. The null tables
    // mean no panels, so their title must be missing even though the system is marked as filtered.
    riepilogo_sc(s.printer, s.m, riepilogo_di(1, true), sviluppo_di(1, 1), nullptr, nullptr);
    ASSERT_TRUE(s.printer.endDoc());
    EXPECT_EQ(s.rec->pages(), 1);
    for (const char* t : {"Riepilogo Scommessa", "Sviluppo Scommessa", "Scommessa n. 1   -   Importo € 2,50",
                          "Vincita € 11,00", "Scommesse Filtrate", "10%", "..."})
        EXPECT_NE(s.rec->findText(t), nullptr) << t;
    EXPECT_EQ(s.rec->findText("--------------- Quadri And/Link ---------------"), nullptr);
    EXPECT_EQ(s.rec->findText("Roma-Lazio")->page, 1);
    tutto_nella_pagina(s);
}

TEST(StampaTabulato, ThirteenMatchBlocksOfTenEventsGoOnAsManyPagesAsTheyNeedWhole) {
    auto d = riepilogo_di(40, false);
    d.partite_in_gioco.clear();
    for (int i = 0; i < 13; ++i) {
        // Codes run down from 0200 to 0188, padded to four digits, so the blocks come out in the
        // reverse of the order built here.
        PartitaTabulato p{QStringLiteral("Casa %1-Fuori %1").arg(i), QStringLiteral("%1").arg(200 - i, 4, 10, QLatin1Char('0')),
                          QString::number(i), "Serie A", "", {}};
        // Only match 0 has ten events, codes 3 to 12; the others have one each.
        for (int e = 0; e < (i == 0 ? 10 : 1); ++e) p.eventi.push_back(3 + e);
        d.partite_in_gioco.push_back(p);
    }
    // One figure rules the height of all the blocks: even a match with one event gets a frame for
    // ten, which the loop below relies on.
    d.max_eventi_partita = 10;
    Stampa s;
    riepilogo_sc(s.printer, s.m, d, sviluppo_di(1, 1), nullptr, nullptr);
    ASSERT_TRUE(s.printer.endDoc());
    EXPECT_GE(s.rec->pages(), 2);
    // Every block whole on one page: its frame's top and bottom on the page of its match.
    for (const auto& p : d.partite_in_gioco) {
        const auto* nome = s.rec->findText(p.nome);
        ASSERT_NE(nome, nullptr);
        int cornici = 0;
        // Looks for the sides of the frame: vertical lines on the page of the name that start
        // above it and reach at least eleven row heights below it. A block split between two pages
        // would have no line that long on the page of its name.
        for (const auto& l : s.rec->of(Kind::Line))
            if (l.page == nome->page && l.x1 == l.x2 && l.y1 < nome->y1 && l.y2 >= nome->y1 + s.m.altezza() * 11) ++cornici;
        EXPECT_GE(cornici, 2) << p.nome.toStdString();
    }
    tutto_nella_pagina(s);
}

TEST(StampaTabulato, FilteredSystemPrintsItsPanelsFromANewPageInTwoBands) {
    Stampa s;
    // Four panels fit beside the names column, so a fifth is the smallest number that opens a
    // second band.
    const auto t = tabelle(5);
    const auto r = righe_scommessa();
    riepilogo_sc(s.printer, s.m, riepilogo_di(12, true), sviluppo_di(1, 12), &t, &r);
    ASSERT_TRUE(s.printer.endDoc());
    ASSERT_EQ(s.rec->pages(), 2);
    EXPECT_EQ(s.rec->findText("Scommesse Filtrate")->page, 1);
    EXPECT_EQ(s.rec->findText("Riepilogo Scommesse")->page, 1);
    const auto* titolo = s.rec->findText("--------------- Quadri And/Link ---------------");
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(titolo->page, 2);
    // Match blocks: competition, date, match, events.
    EXPECT_NE(s.rec->findText("01/02/2025"), nullptr);
    EXPECT_NE(s.rec->findText("R.F.(90°)"), nullptr);

    // Two bands: the names column twice, panel 5 where panel 1 stands, 2 below the first band.
    const auto partite = s.testi("Partite");
    std::vector<RecordedOp> colonne;
    // Restricts the search to the panels' page, so the same word printed in the summary on page 1
    // cannot enter the count.
    for (const auto& p : partite)
        if (p.page == 2) colonne.push_back(p);
    ASSERT_EQ(colonne.size(), 2u);
    const auto* uno = s.rec->findText("AND N. 1");
    const auto* cinque = s.rec->findText("AND N. 5");
    ASSERT_NE(uno, nullptr);
    ASSERT_NE(cinque, nullptr);
    EXPECT_FLOAT_EQ(uno->x1, cinque->x1);
    // A band advances by its three match rows plus the gap of 2, so this distance changes with the
    // number of rows.
    EXPECT_NEAR(cinque->y1 - uno->y1, s.m.altezza() * 3 + 2, 1e-3);
    // Rows in schedule order in every column: Inter-Milan (no code) first.
    const auto inter = s.testi("Inter-Milan"), roma = s.testi("Roma-Lazio");
    std::vector<RecordedOp> inter2, roma2;
    for (const auto& x : inter)
        if (x.page == 2) inter2.push_back(x);
    for (const auto& x : roma)
        if (x.page == 2) roma2.push_back(x);
    ASSERT_EQ(inter2.size(), 2u);
    ASSERT_EQ(roma2.size(), 2u);
    EXPECT_LT(inter2[0].y1, roma2[0].y1);
    // A row the panel holds shows its cell; a row coded 500 or 0 the blanks of no event.
    int celle = 0;
    // The search by beginning can also return longer texts, so the whole text is compared. One row
    // of code 3 in each of five panels gives five cells.
    for (const auto& x : s.testi("3"))
        if (x.page == 2 && x.text == "3") ++celle;
    EXPECT_EQ(celle, 5);
    // Two rows without an event, Inter-Milan on 500 and Juve-Napoli on 0, in each of five panels:
    // 2 x 5 = 10.
    EXPECT_EQ(s.testi(" . . . ").size(), 10u);

    // Counts listed only where their code is the count, 0 to 20.
    EXPECT_NE(s.rec->findText("AND N. 1  Ammessi: 0,2,3,20"), nullptr);
    EXPECT_NE(s.rec->findText("Consecutivi: 1"), nullptr);
    EXPECT_NE(s.rec->findText("AND N. 5  Ammessi: "), nullptr);
    EXPECT_NE(s.rec->findText("Quadri AND ammessi per il Link n. 1 da 1 a 2"), nullptr);
    const auto* totale = s.rec->findText("Totale Link Ammessi: ");
    ASSERT_NE(totale, nullptr);
    bool uno_ammesso = false;
    // A lone "1" can occur in many places, so it counts only on the same page and line as the
    // label and to its right.
    for (const auto& x : s.testi("1"))
        if (x.text == "1" && x.page == totale->page && x.y1 == totale->y1 && x.x1 > totale->x1) uno_ammesso = true;
    EXPECT_TRUE(uno_ammesso);
    tutto_nella_pagina(s);
}

TEST(StampaTabulato, PanelsThatDoNotFitTakeNewPagesWithNothingOffThePage) {
    // Twenty Links of 9 panels over 20 rows, every count admitted: the longest section.
    vm::filtri::TabelleAndLink t;
    vm::filtri::azzera_filtri(t);
    t.num_and_link[0] = 20;
    for (int l = 0; l <= 20; ++l) t.and_partite[0][std::size_t(l)] = std::int16_t(l);
    for (int l = 1; l <= 20; ++l) {
        t.num_and_link[std::size_t(l)] = 9;
        for (int k = 1; k <= 9; ++k)
            for (int c = 0; c <= 20; ++c) {
                // Each value equals its index, so all 21 counts from 0 to 20 are listed and the
                // line reaches its greatest length.
                t.and_ammessi[std::size_t(l)][std::size_t(k)][std::size_t(c)] = std::int16_t(c);
                t.and_consecutivi[std::size_t(l)][std::size_t(k)][std::size_t(c)] = std::int16_t(c);
                // The loop also fills index 0, which is not a row; rows 1 to 20 get codes 4 to 23,
                // so no panel has a blank cell.
                t.and_eventi[std::size_t(l)][std::size_t(k)][std::size_t(c)] = std::int16_t(3 + c);
            }
    }
    RigheAndLink r;
    // No order is set here, so the rows keep their own numbering from 1 to 20.
    r.partite = 20;
    r.nome = [](int riga) { return QStringLiteral("Squadra %1-Squadra %2").arg(riga).arg(riga + 20); };
    r.cella = [](int, int codice) { return CellaAndLink{QString::number(codice), "x"}; };
    Stampa s;
    // The section is drawn without the summary that normally comes before it. The page heading
    // goes first, and the panels start at the height where it left off.
    intestazione_pagina(s.printer, true);
    stampa_andlink_sc(s.printer, s.m, t, r, s.printer.currentY());
    ASSERT_TRUE(s.printer.endDoc());
    EXPECT_GT(s.rec->pages(), 20);
    // A Link that runs over several pages prints its title once. The line on admitted panels names
    // the Link too but begins with other words, so it is not counted.
    EXPECT_EQ(s.testi("Link n. ").size(), 20u);
    EXPECT_NE(s.rec->findText("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"), nullptr);
    tutto_nella_pagina(s);
}

TEST(StampaTabulato, DevelopmentRowsInTheirOwnOrderWithTheSuppliersTexts) {
    // A development window lists its rows in match order and names its own bet on a row.
    auto t = tabelle(1);
    // Replaces the 500 that tabelle() put on row 2, so rows 1 and 2 are in the panel and row 3
    // stays out.
    t.and_eventi[1][1][2] = 7;
    RigheAndLink r;
    r.partite = 3;
    r.nome = [](int riga) { return QStringLiteral("Partita %1").arg(riga); };
    // Ignores the event code and answers by row: only row 2 has a text, and row 1 gets an empty
    // cell although the panel holds it.
    r.cella = [](int riga, int) { return riga == 2 ? CellaAndLink{"R.P.(45°)", "X"} : CellaAndLink{}; };
    Stampa s;
    intestazione_pagina(s.printer, true);
    stampa_andlink_sc(s.printer, s.m, t, r, s.printer.currentY());
    ASSERT_TRUE(s.printer.endDoc());
    const auto p1 = s.testi("Partita 1"), p2 = s.testi("Partita 2"), p3 = s.testi("Partita 3");
    ASSERT_EQ(p1.size(), 1u);
    EXPECT_LT(p1[0].y1, p2[0].y1);
    EXPECT_LT(p2[0].y1, p3[0].y1);
    const auto x = s.testi("R.P.(45°)");
    ASSERT_EQ(x.size(), 1u);
    // Having the same height as the name ties the cell to row 2 and not just to the panel.
    EXPECT_FLOAT_EQ(x[0].y1, p2[0].y1);
    // Row 1 is in the panel but the supplier has no text for it: the blanks of no event.
    EXPECT_EQ(s.testi(" . . . ").size(), 2u);
}

TEST(StampaTabulato, TheDevelopmentReachesThePdfAsText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // Without the tool the test is skipped, not failed, since nothing could read the PDF back.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("tabulato.pdf");
    {
        Printer printer(QtBackend::pdfFile(pdf));
        const MisureRiga m = misure_tabulato(printer);
        const auto t = tabelle(5);
        const auto r = righe_scommessa();
        riepilogo_sc(printer, m, riepilogo_di(30, true), sviluppo_di(1, 30), &t, &r);
        // Summary and bets share one document; the page break keeps the bets from starting below
        // the panels.
        printer.newPage();
        sviluppo(printer, m, sviluppo_di(1, 30), false);
        // Closing the document inside the block completes the file before pdftotext opens it.
        ASSERT_TRUE(printer.endDoc()) << printer.errorMessage().toStdString();
    }
    QProcess text;
    text.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* atteso : {"Riepilogo Scommesse", "Scommesse Filtrate", "Quadri And/Link", "Ammessi: 0,2,3,20",
                               "Sviluppo Scommesse", "Vincita € 11,00", "Quota Tot. 4,00"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(atteso))) << atteso << "\n" << out.left(3000).toStdString();
    // One win for each of the 30 bets. The summary prints 11,00 as well, but must not do so with
    // these same words, or the count would rise.
    EXPECT_EQ(out.count("Vincita € 11,00"), 30);
}

namespace {

// Four drivers in play whose event codes are 7, none, 3 and 5 (drivers 1 to 4).
std::vector<PartitaTabulato> quattro_piloti() {
    // The same structure as for matches with other contents: driver and team, code, race, driver
    // number, no date, events. In code order the drivers come out as 2, 3, 4, 1.
    return {{"Rossi - Ferrari", "0007", "Monza", "7", "", {4, 6}},
            {"Bianchi - Williams", "...", "Monza", "0", "", {5}},
            {"Verdi - McLaren", "0003", "Monza", "0", "", {7}},
            {"Neri - Lotus", "0005", "Monza", "0", "", {4, 5, 6, 7}}};
}

// Every bet: Classificato, Non Classificato, Pole Position, Vincente GP; product 8; stake 2,00.
DatiSviluppo sviluppo_gp(int dalla, int alla) {
    DatiSviluppo d;
    // Selects the grand-prix headings, names and event texts; the data keeps the shape used for
    // matches.
    d.variante = VarianteTabulato::gran_premio;
    d.partite = quattro_piloti();
    d.dalla = dalla;
    d.alla = alla;
    d.bonus = 10;
    // Two digits per driver: 04 for driver 1, 05 for 2, 07 for 3 and 06 for 4. The odds give 1 x 2
    // x 2 x 2 = 8, times the stake of 2 is 16, plus 10% is 17,60.
    d.scommessa = [](int) { return ScommessaTabulato{"04050706", "  1,00  2,00  2,00  2,00", 8.0f, 2.0, "2,00"}; };
    return d;
}

DatiRiepilogo riepilogo_gp(int scommesse, bool filtrate) {
    // Takes the amounts of the football summary and replaces only what depends on the drivers.
    DatiRiepilogo d = riepilogo_di(scommesse, filtrate);
    d.variante = VarianteTabulato::gran_premio;
    d.partite = "4";
    d.partite_in_gioco = quattro_piloti();
    // Neri's {4, 5, 6, 7} is the longest list. Like the figure for matches, it is set by hand.
    d.max_eventi_partita = 4;
    return d;
}

// Unlike righe_scommessa(), this uses the supplier from the printing code, so the names and event
// texts in the panels are under test as well.
RigheAndLink righe_gp() { return righe_andlink_tabulato(quattro_piloti(), VarianteTabulato::gran_premio); }

// The index among the recorded operations of the first text equal to `testo`; -1 when none.
int posizione(const Stampa& s, const QString& testo) {
    // Recorded order is drawing order, so two indexes tell which text was printed first even when
    // both are on one page.
    for (std::size_t i = 0; i < s.rec->ops.size(); ++i)
        if (s.rec->ops[i].kind == Kind::Text && s.rec->ops[i].text == testo) return int(i);
    return -1;
}

} // namespace

TEST(StampaTabulatoGp, BetsListDriversInCodeOrderTwoToARowByPositionInTheRange) {
    Stampa s;
    sviluppo(s.printer, s.m, sviluppo_gp(2, 5), false);
    ASSERT_TRUE(s.printer.endDoc());
    // Range 2..5: bets 2 and 4 on the left, 3 and 5 on the right of their rows.
    const auto testa = [&](int n) { return s.testi(QStringLiteral("Scommessa n. %1 ").arg(n)).at(0); };
    // Equal heights pair bets 2 and 3, then 4 and 5, so the bet at the start of the range takes
    // the left place although its number is even.
    EXPECT_FLOAT_EQ(testa(2).y1, testa(3).y1);
    EXPECT_FLOAT_EQ(testa(4).y1, testa(5).y1);
    EXPECT_LT(testa(2).x1, testa(3).x1);
    EXPECT_FLOAT_EQ(testa(2).x1, testa(4).x1);
    EXPECT_FLOAT_EQ(testa(3).x1, testa(5).x1);
    EXPECT_EQ(s.testi("Scommessa n. 1 ").size(), 0u);
    // The driver's lines: no code first, then 0003, 0005, 0007; the name without the team, the
    // event abbreviated, the grand-prix headings.
    std::vector<QString> codici;
    // Keeps to the area of bet 2: left of bet 3's column and above bet 4. The texts are not sorted
    // here, so the comparison also fixes the order in which the lines are drawn.
    for (const auto& t : s.rec->of(Kind::Text))
        if (t.x1 < testa(3).x1 - 5 && t.y1 < testa(4).y1 &&
            (t.text == "..." || t.text == "0003" || t.text == "0005" || t.text == "0007"))
            codici.push_back(t.text);
    EXPECT_EQ(codici, (std::vector<QString>{"...", "0003", "0005", "0007"}));
    for (const char* t : {"Cod.", "Pilota", "Evento", "Quota", "Bianchi", "Pole Posit.", "Non Class.", "Vincente GP",
                          "Class.", "Quota Tot. 8,00", "Vincita € 17,60"})
        EXPECT_NE(s.rec->findText(QString::fromUtf8(t)), nullptr) << t;
    // The team is cut from the name in the bets, and the column for the kind of bet is missing in
    // this variant.
    EXPECT_EQ(s.rec->findText("Bianchi - Williams"), nullptr);
    EXPECT_EQ(s.rec->findText("Tipologia"), nullptr);
    tutto_nella_pagina(s);
}

TEST(StampaTabulatoGp, OneBetPrintsItsSummaryThenItselfInOneDocument) {
    Stampa s;
    riepilogo_sc(s.printer, s.m, riepilogo_gp(1, false), sviluppo_gp(1, 1), nullptr, nullptr);
    ASSERT_TRUE(s.printer.endDoc());
    EXPECT_EQ(s.rec->pages(), 1);
    const int riepilogo = posizione(s, "Riepilogo Scommessa"), bet = posizione(s, "Sviluppo Scommessa");
    ASSERT_GE(riepilogo, 0);
    EXPECT_GT(bet, riepilogo);
    for (const char* t : {"Piloti in gioco", "Scommesse Generate", "Resa 120,00%", "Scommessa n. 1   -   Importo € 2,00"})
        EXPECT_NE(s.rec->findText(QString::fromUtf8(t)), nullptr) << t;
    EXPECT_EQ(s.rec->findText("Partite in Gioco"), nullptr);
    int documenti = 0;
    // Adds 1 for each end of document. A second one would mean that the summary and the bet went
    // out as two print jobs.
    for (const auto& op : s.rec->ops) documenti += op.kind == Kind::DocumentEnd;
    EXPECT_EQ(documenti, 1);
    tutto_nella_pagina(s);
}

TEST(StampaTabulatoGp, DriverBlocksInCodeOrderThreeToARowFilteredPanelsInTwoBands) {
    Stampa s;
    const auto t = tabelle(5);  // Link 1: five panels holding row 1 (code 3 there, none here)
    auto tab = t;
    for (int k = 1; k <= 5; ++k) {
        // tabelle() is written for three rows and leaves code 3 here, which is not among Rossi's
        // events {4, 6}; 7 has a text in this variant.
        tab.and_eventi[1][std::size_t(k)][1] = 7;  // Rossi on Pole Position
        // Row 4 exists only for the drivers, so tabelle() did not set it; 0 leaves it out of the
        // panel.
        tab.and_eventi[1][std::size_t(k)][4] = 0;
    }
    const auto r = righe_gp();
    riepilogo_sc(s.printer, s.m, riepilogo_gp(12, true), sviluppo_gp(1, 12), &tab, &r);
    ASSERT_TRUE(s.printer.endDoc());
    // Blocks of drivers 2 (no code), 3, 4, 1: three side by side, the fourth under the first.
    const auto blocco = [&](const char* nome) { return *s.rec->findText(nome); };
    const auto b2 = blocco("Bianchi - Williams"), b3 = blocco("Verdi - McLaren"), b4 = blocco("Neri - Lotus"),
               b1 = blocco("Rossi - Ferrari");
    EXPECT_FLOAT_EQ(b2.y1, b3.y1);
    EXPECT_FLOAT_EQ(b3.y1, b4.y1);
    EXPECT_LT(b2.x1, b3.x1);
    EXPECT_LT(b3.x1, b4.x1);
    // The fourth block has to clear the whole height of the first and not merely stand lower,
    // hence the seven row heights.
    EXPECT_GT(b1.y1, b2.y1 + s.m.altezza() * 7);
    EXPECT_LT(posizione(s, "Bianchi - Williams"), posizione(s, "Verdi - McLaren"));
    EXPECT_LT(posizione(s, "Neri - Lotus"), posizione(s, "Rossi - Ferrari"));
    // A driver's number prints, a 0 prints nothing; events abbreviated in regular weight.
    EXPECT_NE(s.rec->findText("7"), nullptr);
    EXPECT_FALSE(s.rec->findText("Pole Posit.")->font.bold);
    // One heading for each driver's block.
    EXPECT_EQ(s.testi("Evento").size(), 4u);
    EXPECT_NE(s.rec->findText("Scommesse Filtrate"), nullptr);
    // The panels on the next page: two bands, the drivers by name, Rossi's cell named by code.
    const auto* titolo = s.rec->findText("--------------- Quadri And/Link ---------------");
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(titolo->page, 2);
    std::size_t colonne = 0;
    // Adds the comparison as 0 or 1, counting the names columns on page 2: one per band.
    for (const auto& p : s.testi("Partite")) colonne += p.page == 2;
    EXPECT_EQ(colonne, 2u);
    std::size_t celle = 0, nomi = 0;
    for (const auto& x : s.rec->of(Kind::Text)) {
        celle += x.page == 2 && x.text == "Pole Posit.";
        // The summary blocks print "Rossi - Ferrari" in full, so the bare name can come only from
        // the names column, once in each band.
        nomi += x.text == "Rossi";
    }
    EXPECT_EQ(celle, 5u);
    EXPECT_EQ(nomi, 2u);
    // Rows 2, 3 and 4 are outside each of the five panels: 3 x 5 = 15.
    EXPECT_EQ(s.testi(" . . . ").size(), 15u);
    tutto_nella_pagina(s);
}

TEST(StampaTabulatoGp, SummaryAndBetsReachThePdfAsText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("gp.pdf");
    {
        Printer printer(QtBackend::pdfFile(pdf));
        const MisureRiga m = misure_tabulato(printer);
        riepilogo_sc(printer, m, riepilogo_gp(6, false), sviluppo_gp(1, 6), nullptr, nullptr);
        printer.newPage();
        sviluppo(printer, m, sviluppo_gp(1, 6), false);
        ASSERT_TRUE(printer.endDoc()) << printer.errorMessage().toStdString();
    }
    QProcess text;
    text.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* atteso : {"Riepilogo Scommesse", "Piloti in gioco", "Neri - Lotus", "Sviluppo Scommesse",
                               "Pole Posit.", "Vincita € 17,60"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(atteso))) << atteso << "\n" << out.left(3000).toStdString();
    // One win per bet, six in all: the summary's own amounts must not repeat this wording.
    EXPECT_EQ(out.count("Vincita € 17,60"), 6);
}
