/*
 * Prints a league table of twenty made-up teams and checks the result in two ways. The first three
 * tests print into a Recording, which keeps each text and line with its position, so ruling, cut
 * names, blank cells and the legend can be checked in page units. The last one prints a real PDF
 * and reads it back as text with pdftotext. The same venti_squadre() rows feed them all, so the
 * expected points and blank cells follow from its formulas. The legend test also changes the
 * global program state and puts back a default one at its end.
 */
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "printing/font.h"
#include "printing/qtbackend.h"
#include "printing/recording.h"
#include "printing/stampa_classifica.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace vm::print;
using Kind = RecordedOp::Kind;

namespace {

// 20 teams; the last has lost every match: its points and draws were never counted (-1).
QList<vm::campionato::RigaClassifica> venti_squadre() {
    // Teams run from "Squadra A" to "Squadra T". Points fall by 3 a row, from 80 for A to 26 for
    // S, so each printed total belongs to one team only. The other counters hold their own column
    // index. The last team differs in three places: cl[1] and cl[4] are -1 and cl[3] is 0.
    QList<vm::campionato::RigaClassifica> righe;
    for (int t = 0; t < 20; ++t) {
        vm::campionato::RigaClassifica r;
        r.squadra = QStringLiteral("Squadra %1").arg(QChar('A' + t));
        r.cl[1] = t == 19 ? -1 : 80 - 3 * t;
        for (int c = 2; c <= 17; ++c) r.cl[c] = t == 19 && c >= 3 && c <= 4 ? (c == 3 ? 0 : -1) : c;
        righe << r;
    }
    return righe;
}

} // namespace

TEST(StampaClassifica, OnePageTableOfTwentyTeamsWithItsRuling) {
    // The recording is shared with the backend, which the printer owns, so the test can read what
    // was drawn without going through the printer.
    auto rec = std::make_shared<Recording>();
    Printer printer(std::make_unique<RecordingBackend>(rec));
    ASSERT_TRUE(stampa_classifica(printer, "Classifica Ita - A - Stagione 2023/2024", venti_squadre()));
    EXPECT_EQ(rec->pages(), 1);
    EXPECT_TRUE(rec->ended());
    ASSERT_NE(rec->findText("Classifica Ita - A - Stagione 2023/2024"), nullptr);
    ASSERT_NE(rec->findText("Squadra T"), nullptr);

    // Horizontal lines spanning the table: top edge, 21 rulings; 19 of them thin, between teams.
    const auto* titolo = rec->findText("SQUADRE");
    ASSERT_NE(titolo, nullptr);
    // The heading text stands one unit below the table's top edge, so the edge is derived from it
    // and not from a fixed page position.
    const float y0 = titolo->y1 - 1;
    int sottili = 0;
    bool fondo = false;
    for (const auto& l : rec->of(Kind::Line)) {
        // The table is 88 wide. The 0.1 of slack absorbs float rounding, while vertical lines and
        // shorter horizontal ones are skipped.
        if (l.y1 != l.y2 || l.x2 - l.x1 < 87.9f) continue;
        if (l.penWidth == 1) ++sottili;
        if (std::abs(l.y1 - (y0 + 33)) < 1e-3f && l.penWidth == 4) fondo = true;
    }
    EXPECT_EQ(sottili, 19);
    EXPECT_TRUE(fondo);  // 3 + 1.5 x 20 rows high
    // Everything on the page.
    for (const auto& op : rec->ops) EXPECT_LT(std::max(op.y1, op.y2), 67.14f);

    // A counter "0" is an empty cell: the last team's points and draws are not printed.
    const auto* ultima = rec->findText("Squadra T");
    int testi_riga = 0;
    for (const auto& t : rec->of(Kind::Text))
        if (t.y1 == ultima->y1 && !t.text.isEmpty()) ++testi_riga;
    // A row has 18 cells, the name and 17 counters. The two -1 values and the 0 print as nothing,
    // which leaves 15 texts on that line.
    EXPECT_EQ(testi_riga, 18 - 3);
}

TEST(StampaClassifica, ALongTeamNameIsCutAtItsColumnAndNeverReachesThePoints) {
    auto righe = venti_squadre();
    righe[0].squadra = QStringLiteral("Wolverhampton Wanderers Football Club");
    auto rec = std::make_shared<Recording>();
    Printer printer(std::make_unique<RecordingBackend>(rec));
    ASSERT_TRUE(stampa_classifica(printer, "Classifica Eng - Premier League - Stagione 2023/2024", righe));
    const auto* titolo = rec->findText("SQUADRE");
    ASSERT_NE(titolo, nullptr);
    const float x0 = printer.scaleWidth() / 2 - 44;
    const auto* punti = rec->findText("80");
    ASSERT_NE(punti, nullptr);
    std::optional<RecordedOp> nome;
    // The cut text isn't known beforehand, so it is found by its beginning and by sharing the
    // height of "80", the first team's points.
    for (const auto& t : rec->of(Kind::Text))
        if (t.y1 == punti->y1 && t.text.startsWith("Wolverhampton")) nome = t;
    ASSERT_TRUE(nome);
    EXPECT_TRUE(QStringLiteral("Wolverhampton Wanderers Football Club").startsWith(nome->text));
    EXPECT_GE(nome->text.size(), 18) << nome->text.toStdString();  // as much as the cell holds
    // The whole name has 37 characters, so anything shorter proves that it was cut.
    EXPECT_LT(nome->text.size(), 37);
    // Inside the team cell: between the table's left ruling and the ruling before the points.
    EXPECT_GT(nome->x1, x0);
    EXPECT_LE(nome->x1 + printer.textWidth(nome->text), x0 + 20);
    // A name that fits prints whole.
    EXPECT_NE(rec->findText("Squadra T"), nullptr);
}

// The legend under the table tells in the interface language what the Italian letters of the
// headings stand for, each text inside its ruled cell; the headings stay as they are.
TEST(StampaClassifica, TheLegendSpeaksTheInterfaceLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/lang.mdb"), dir.filePath("lang.mdb")));
    vm::programma::imposta_cartelle(dir.path());
    struct Caso {
        const char* lingua;
        QStringList legenda;
    };
    const Caso casi[] = {
        {"italiano", {"Pt = Punti", "G = Giocate", "V = Vinte", "N = Pareggiate", "P = Perse", "S = Subiti", "F = Fatti"}},
        {"inglese", {"Pt = Points", "G = Played", "V = Won", "N = Drawn", "P = Lost", "S = Against", "F = For"}},
    };
    // Eight edges bound the seven legend cells, measured from the table's left side: "Pt = Punti"
    // must lie strictly between 0 and 12, the next text between 12 and 24.
    const float celle[8] = {0, 12, 24, 34, 50, 63, 75, 88};
    for (const Caso& c : casi) {
        vm::programma::stato().lingua = QString::fromLatin1(c.lingua);
        // The translations are reset after the language changes and before printing, so that no
        // text of the previous case is carried over.
        vm::lingua::azzera_traduzioni();
        auto rec = std::make_shared<Recording>();
        Printer printer(std::make_unique<RecordingBackend>(rec));
        ASSERT_TRUE(stampa_classifica(printer, "Classifica", venti_squadre()));
        const auto testi = rec->of(Kind::Text);
        ASSERT_GE(testi.size(), 7u);
        const float x0 = printer.scaleWidth() / 2 - 44;
        for (std::size_t i = 0; i < 7; ++i) {
            // The legend is expected to be the last thing printed, so its texts are the final
            // seven recorded. A text added after it would shift this index.
            const auto& t = testi[testi.size() - 7 + i];
            EXPECT_EQ(t.text, c.legenda[qsizetype(i)]) << c.lingua;
            EXPECT_GT(t.x1, x0 + celle[i]) << t.text.toStdString();
            EXPECT_LT(t.x1 + textWidthCells(t.font, t.text), x0 + celle[i + 1]) << t.text.toStdString();
        }
        EXPECT_NE(rec->findText("Gol"), nullptr) << c.lingua;
        EXPECT_NE(rec->findText("Pt"), nullptr) << c.lingua;
    }
    // The state is global to the process, so the language chosen here would otherwise reach the
    // tests that run later.
    vm::programma::stato() = vm::programma::StatoProgramma{};
    vm::lingua::azzera_traduzioni();
}

TEST(StampaClassificaPdf, FitsOnePageAndReadsBackWithNamesAndPoints) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("classifica.pdf");
    {
        // The printer lives in its own block so that it is destroyed, and the file released,
        // before pdftotext opens it.
        Printer printer(QtBackend::pdfFile(pdf));
        ASSERT_TRUE(stampa_classifica(printer, "Classifica Ita - A - Stagione 2023/2024", venti_squadre()))
            << printer.errorMessage().toStdString();
    }
    QProcess text;
    text.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so one form feed means one page.
    EXPECT_EQ(out.count('\f'), 1) << "one page";
    // The loop stops before the twentieth team, whose points cell is blank; its name is looked for
    // separately below.
    for (int t = 0; t < 19; ++t) {
        const QRegularExpression riga(QStringLiteral("Squadra %1\\s+%2\\s").arg(QChar('A' + t)).arg(80 - 3 * t));
        EXPECT_TRUE(riga.match(out).hasMatch()) << t << out.toStdString();
    }
    EXPECT_TRUE(out.contains("Squadra T"));
    EXPECT_TRUE(out.contains("Pt = Punti"));
}
