// No printed text crosses a column rule: the development and its summary printed to a PDF, in
// Italian and in English, the texts' boxes read back from the PDF (pdftotext -bbox) against the
// vertical rules of the same run.
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "printing/celle.h"
#include "printing/qtbackend.h"
#include "printing/recording.h"
#include "printing/riepilogo_sviluppo.h"
#include "printing/stampa_sviluppo.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::print;
namespace sv = vm::sviluppo;
using Kind = RecordedOp::Kind;

namespace {

// Every operation goes both to a PDF file and to a recording.
class PdfERegistrazione : public Backend {
public:
    PdfERegistrazione(const QString& file, std::shared_ptr<Recording> rec) : pdf_(QtBackend::pdfFile(file)), rec_(rec) {}
    // The layout follows the PDF's page size; the recording just has to note the same calls.
    QSizeF printableCells(Orientation o) const override { return pdf_->printableCells(o); }
    PrintError beginPage(Orientation o) override {
        // The recording's result is dropped: the errors that reach the printer are those of the
        // PDF.
        rec_.beginPage(o);
        return pdf_->beginPage(o);
    }
    void endPage() override {
        rec_.endPage();
        pdf_->endPage();
    }
    PrintError endDocument() override {
        rec_.endDocument();
        return pdf_->endDocument();
    }
    void text(float x, float y, const QString& t, const FontSpec& f) override {
        rec_.text(x, y, t, f);
        pdf_->text(x, y, t, f);
    }
    void line(float x1, float y1, float x2, float y2, int w, const QColor& c) override {
        rec_.line(x1, y1, x2, y2, w, c);
        pdf_->line(x1, y1, x2, y2, w, c);
    }
    void box(float x1, float y1, float x2, float y2, int w, const QColor& c, FillStyle f) override {
        rec_.box(x1, y1, x2, y2, w, c, f);
        pdf_->box(x1, y1, x2, y2, w, c, f);
    }

private:
    std::unique_ptr<QtBackend> pdf_;
    RecordingBackend rec_;
};

// A vertical rule in points from the page's corner (the PDF's margins are 1/4 inch).
struct Regola {
    int pagina;
    double x, y1, y2;
};
// A quarter inch in points. The recorded cells start inside the margin, while pdftotext counts
// from the page's corner.
constexpr double margine_pt = 18.0;
// A column is 72 / 12 = 6 points, so column 10 lies at 18 + 60 = 78.
double punti_x(float colonne) { return margine_pt + cellsToInchesX(colonne) * 72.0; }
// A row is 72 / 6 = 12 points, so row 4 lies at 18 + 48 = 66.
double punti_y(float righe) { return margine_pt + cellsToInchesY(righe) * 72.0; }

// Keeps the lines with equal x and some length; horizontal and zero-length lines and the sides of
// boxes are left out. The ends are sorted, because attraversate() expects y1 above y2 even when a
// line was drawn upwards.
std::vector<Regola> regole(const Recording& rec) {
    std::vector<Regola> r;
    for (const RecordedOp& op : rec.of(Kind::Line))
        if (op.x1 == op.x2 && op.y1 != op.y2)
            r.push_back({op.page, punti_x(op.x1), punti_y(std::min(op.y1, op.y2)), punti_y(std::max(op.y1, op.y2))});
    return r;
}

// The words of a box that a rule of its page runs through, as "word@x" texts.
struct Parola {
    int pagina;
    QString testo;
    double x1, y1, x2, y2;
};
// A word from x 70 to 90 with its middle at y 60 is crossed by a rule at x 78 running from y 50 to
// 200. The comparisons are strict, so a word that just touches a rule passes. A word that two
// rules cross is listed twice.
QStringList attraversate(const std::vector<Parola>& parole, const std::vector<Regola>& regole) {
    QStringList fuori;
    for (const Parola& w : parole) {
        // The middle of the word decides, so a box that slightly overlaps the end of a rule above
        // or below does not count.
        const double meta = (w.y1 + w.y2) / 2;
        for (const Regola& r : regole)
            if (r.pagina == w.pagina && meta > r.y1 && meta < r.y2 && w.x1 < r.x && r.x < w.x2)
                fuori << QStringLiteral("%1 (p. %2, %3..%4) across the rule at %5")
                             .arg(w.testo)
                             .arg(w.pagina)
                             .arg(w.x1, 0, 'f', 1)
                             .arg(w.x2, 0, 'f', 1)
                             .arg(r.x, 0, 'f', 1);
    }
    return fuori;
}

std::vector<Parola> parole_pdf(const QString& file) {
    QProcess p;
    p.start("pdftotext", {"-bbox", file, "-"});
    // A failed run is noted but not fatal here; the list then stays short or empty, and the word
    // count checked in incroci() fails too.
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<Parola> parole;
    int pagina = 0;
    // Matches either the start of a page or a word with its box. The raw string needs its own
    // delimiter because the pattern itself contains a bracket followed by a quote, which would end
    // a plain one.
    static const QRegularExpression voce(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = voce.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            // Words carry no page number, so the page tags are counted. The first one gives 1, in
            // step with the pages of the recording.
            ++pagina;
            continue;
        }
        // Groups 1 to 4 are the box and 5 the word. The word stays as escaped in the HTML, which
        // does no harm since it only goes into messages.
        parole.push_back({pagina, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return parole;
}

// The recorded texts as measured, blanks included: a rule in the gap between two words of one
// text crosses it too.
std::vector<Parola> testi_registrati(const Recording& rec) {
    static const QRegularExpression pieno(QStringLiteral("\\S"));
    std::vector<Parola> t;
    for (const RecordedOp& op : rec.of(Kind::Text)) {
        const qsizetype testa = op.text.indexOf(pieno);
        // A text of blanks alone marks nothing, so no rule can cross it.
        if (testa < 0) continue;
        const QString visibile = op.text.trimmed();
        // Leading blanks push the visible part to the right: two of them in Courier at 10 points
        // move it by 2 columns, or 12 points. Trailing ones are trimmed and add no width.
        const float da = op.x1 + textWidthCells(op.font, op.text.left(testa));
        t.push_back({op.page, visibile, punti_x(da), punti_y(op.y1), punti_x(da + textWidthCells(op.font, visibile)),
                     punti_y(op.y1 + textHeightCells(op.font, op.text))});
    }
    return t;
}

// 36 characters, so 36 columns in Courier at 10 points.
const char* const lunga = "Fc Internazionale Milano-Atalanta Bc";

struct SistemaLungo {
    sv::Sviluppo sviluppo;
    std::vector<sv::RigaPartita> righe;
    // Builds and works out a system of n equal games, with match rows that alternate the long name
    // and a run of W, a wide letter in proportional faces. The labels are translated here, so the
    // language has to be set before construction.
    explicit SistemaLungo(int n) : sviluppo(std::vector<sv::Partita>(std::size_t(n), {1.5f, false}), {}) {
        sviluppo.elabora_tutti();
        // Entry 0 stays blank, so that game i is found at index i.
        righe.resize(1);
        for (int i = 1; i <= n; ++i)
            righe.push_back({QString::number(100 + i), QString::number(4000 + i), i % 2 ? lunga : "WWWWWWWWWWWWWWWWWWWWWWWWW",
                             vm::lingua::traduci("R.F.(90°)"), "1", "Ita - A", "1,50"});
    }
};

class RegolePdf : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_TRUE(dir.isValid());
        // Each test works on its own copy of the language file in a temporary folder, where
        // imposta_cartelle() then points the program.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/lang.mdb"), dir.filePath("lang.mdb")));
        vm::programma::imposta_cartelle(dir.path());
        vm::programma::stato().lingua = QString::fromUtf8(GetParam());
        // Comes after the change of language, so that the texts are looked up afresh for it.
        vm::lingua::azzera_traduzioni();
    }
    void TearDown() override {
        // The program state is shared by the whole test process, so it goes back to its defaults
        // for the tests that follow.
        vm::programma::stato() = vm::programma::StatoProgramma{};
        vm::lingua::azzera_traduzioni();
    }
    // Prints with `stampa` and returns every crossing, read from the PDF and from the recording.
    template <typename F>
    QStringList incroci(F stampa) {
        const QString file = dir.filePath("stampa.pdf");
        auto rec = std::make_shared<Recording>();
        {
            // The printer must be gone before the PDF is read: its destructor ends a document
            // still open.
            Printer p(std::make_unique<PdfERegistrazione>(file, rec));
            stampa(p);
            EXPECT_FALSE(p.failed());
        }
        const auto r = regole(*rec);
        // With no rules or no words there would be nothing to cross and the test would pass; the
        // two minimum counts rule that out.
        EXPECT_GT(r.size(), 10u);
        const auto parole = parole_pdf(file);
        EXPECT_GT(parole.size(), 20u);
        // The PDF shows where the words really landed, split at the blanks. The recording adds
        // whole texts, so a rule in the gap between two words is caught as well.
        return attraversate(parole, r) + attraversate(testi_registrati(*rec), r);
    }
    QTemporaryDir dir;
};

TEST_P(RegolePdf, SviluppoNomiLunghiEIntestazioni) {
    const SistemaLungo s(4);
    RichiestaStampa r;
    // The request holds pointers into s, which therefore has to live until printing is over.
    r.fonte = {&s.sviluppo, &s.righe, nullptr};
    sv::Gruppi g;
    g.set(2);
    g.set(4);
    r.elenco = {s.sviluppo, sv::TipoInsieme::integrale, g};
    r.dalla = 1;
    r.alla = 100;
    const QStringList fuori = incroci([&](Printer& p) { stampa_sviluppo(p, r); });
    EXPECT_TRUE(fuori.isEmpty()) << fuori.join('\n').toStdString();
}

TEST_P(RegolePdf, RiepilogoPartiteLunghe) {
    DatiRiepilogoSviluppo d;
    d.nome_sistema = "prova";
    // Even rows take the longer name of 49 characters, odd rows the one of 36.
    for (int i = 0; i < 6; ++i)
        d.partite.push_back({"01/01/2024", "123", "1234", "Ita - A", i % 2 ? lunga : "Borussia Monchengladbach-Fc Internazionale Milano",
                             vm::lingua::traduci("R.F.(90°)"), "1", "1,50"});
    // Twelve entries, labelled from 2 to 13, each with its figures filled in.
    for (int g = 0; g < 12; ++g) d.gruppi[std::size_t(g)] = {true, "Gr. da " + QString::number(g + 2), "924", "924", ""};
    d.totale_integrali = d.totale_filtrate = "8.178";
    d.etichetta_scommesse = vm::lingua::traduci("Scommesse Generate") + "   N.";
    d.importo = d.tassa = d.bonus = d.scommesse = "1.000,00";
    // Amounts in the millions, to fill the money fields well beyond everyday figures.
    d.totale_da_pagare = d.vincita_minima = d.vincita_massima = d.vincita_totale = "1.234.567,89";
    d.resa_minima = d.resa_massima = d.resa_totale = "621.246,53";
    const QStringList fuori = incroci([&](Printer& p) { riepilogo_sc(p, d); });
    EXPECT_TRUE(fuori.isEmpty()) << fuori.join('\n').toStdString();
}

// Runs both tests once per language, since translated labels differ in length and may fit in one
// language and not in the other.
INSTANTIATE_TEST_SUITE_P(Lingue, RegolePdf, ::testing::Values("italiano", "inglese"));

} // namespace
