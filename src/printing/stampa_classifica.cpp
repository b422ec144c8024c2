/*
 * Lays out a standings table 88 character columns wide, centred on the page, then ends the
 * document. The order is page header, title, rulings, headings, team rows and legend. The table's
 * top is read from the cursor after the title, and rulings and cells are both computed from that
 * point and the left edge, so the offsets used for lines and for texts have to change together.
 * The legend instead follows the cursor as it stands after the rows.
 */
#include "printing/stampa_classifica.h"

#include "core/translation/traduci.h"
#include "printing/centraincolonna.h"
#include "printing/intestazione.h"

#include <array>

namespace vm::print {

namespace {

struct Cella {
    QString testo;
    float da, a;  // columns from the table's left edge
};

void cella(Printer& p, float x0, float y, const Cella& c) { centraincolonna(p, c.testo, 0, x0 + c.da, x0 + c.a, y); }

// The text as much of it as fits between the cell's rulings, a quarter column inside each.
QString taglia(const Printer& p, QString testo, float larghezza) {
    while (!testo.isEmpty() && p.textWidth(testo) > larghezza - 0.5f) testo.chop(1);
    // Cutting can leave a blank at the end; it is dropped here along with blanks at the start.
    return testo.trimmed();
}

} // namespace

bool stampa_classifica(Printer& p, const QString& titolo, const QList<vm::campionato::RigaClassifica>& righe) {
    intestazione_pagina(p, true);
    p.setFontSize(12);
    const float x0 = p.scaleWidth() / 2 - 44;
    centraincolonna(p, titolo, 0, x0, x0 + 88, p.currentY());
    p.print(QString());

    // Ruling.
    const int n = static_cast<int>(righe.size());
    const float y0 = p.currentY();
    // Two heading rows of 1.5 lines plus 1.5 for each team: 20 teams end at y0 + 33. With no team
    // the table closes right under the headings.
    const float ybottom = y0 + 3 + 1.5f * static_cast<float>(n);
    p.line(x0, y0, x0 + 88, y0);
    p.setDrawWidth(4);
    // Starts at column 24, so the team and Pt headings span both heading rows.
    p.line(x0 + 24, y0 + 1.5f, x0 + 88, y0 + 1.5f);
    for (int i = 1; i <= n + 1; ++i) {
        p.setDrawWidth(i == 1 || i == n + 1 ? 4 : 1);
        const float y = y0 + 1.5f + 1.5f * static_cast<float>(i);
        p.line(x0, y, x0 + 88, y);
    }
    p.setDrawWidth(4);
    p.line(x0, y0, x0, ybottom);
    p.line(x0 + 20, y0, x0 + 20, ybottom);
    for (int j = 1; j <= 17; ++j) {
        // The heavy rulings are the edges of the groups in gruppi (24, 40, 48, 60, 68, 80, 88) and
        // reach the table's top; the light ones begin under the group headings.
        const bool bordo = j == 1 || j == 5 || j == 7 || j == 10 || j == 12 || j == 15 || j == 17;
        p.setDrawWidth(bordo ? 4 : 1);
        const float x = x0 + 20 + 4 * static_cast<float>(j);
        p.line(x, bordo ? y0 : y0 + 1.5f, x, ybottom);
    }
    p.setDrawWidth(4);

    // Headings.
    cella(p, x0, y0 + 1, {vm::lingua::traduci(QStringLiteral("SQUADRE")), 0, 20});
    cella(p, x0, y0 + 1, {QStringLiteral("Pt"), 20, 24});
    const std::array<Cella, 6> gruppi{{{vm::lingua::traduci(QStringLiteral("Partite")), 24, 40},
                                       {QStringLiteral("Gol"), 40, 48},
                                       {vm::lingua::traduci(QStringLiteral("Casa")), 48, 60},
                                       {QStringLiteral("Gol"), 60, 68},
                                       {vm::lingua::traduci(QStringLiteral("Trasferta")), 68, 80},
                                       {QStringLiteral("Gol"), 80, 88}}};
    for (const auto& g : gruppi) cella(p, x0, y0 + 0.25f, g);
    // One letter for each 4-column cell from 24 to 88, 16 in all; their order has to match the
    // counters from 2 on.
    const QString lettere = QStringLiteral("GVNPFSVNPFSVNPFS");
    for (int j = 0; j < lettere.size(); ++j)
        cella(p, x0, y0 + 1.75f, {QString(lettere[j]), 24.0f + 4 * static_cast<float>(j), 28.0f + 4 * static_cast<float>(j)});

    // Teams.
    p.setFontSize(10);
    for (int k = 1; k <= n; ++k) {
        const float y = y0 + 1.75f + 1.5f * static_cast<float>(k);
        const auto& r = righe[k - 1];
        cella(p, x0, y, {taglia(p, r.squadra, 20), 0, 20});
        // Counter 1 falls in columns 20 to 24 under Pt, counter 2 in 24 to 28 under the first
        // letter.
        for (int c = 1; c <= vm::campionato::numero_contatori; ++c)
            cella(p, x0, y, {QString::number(r.valore(c)), 16.0f + 4 * static_cast<float>(c), 20.0f + 4 * static_cast<float>(c)});
    }

    // Legend.
    p.print(QString());
    p.print(QString());
    const float y2 = p.currentY();
    p.line(x0, y2 - 0.25f, x0 + 88, y2 - 0.25f);
    p.line(x0, y2 + 1.25f, x0 + 88, y2 + 1.25f);
    // These offsets are the cell edges of legenda below; a changed cell width needs both.
    for (float x : {0.0f, 12.0f, 24.0f, 34.0f, 50.0f, 63.0f, 75.0f, 88.0f}) p.line(x0 + x, y2 - 0.25f, x0 + x, y2 + 1.25f);
    // In the interface language: it tells what the Italian letters of the headings stand for.
    const std::array<Cella, 7> legenda{{{vm::lingua::traduci(QStringLiteral("Pt = Punti")), 0, 12},
                                        {vm::lingua::traduci(QStringLiteral("G = Giocate")), 12, 24},
                                        {vm::lingua::traduci(QStringLiteral("V = Vinte")), 24, 34},
                                        {vm::lingua::traduci(QStringLiteral("N = Pareggiate")), 34, 50},
                                        {vm::lingua::traduci(QStringLiteral("P = Perse")), 50, 63},
                                        {vm::lingua::traduci(QStringLiteral("S = Subiti")), 63, 75},
                                        {vm::lingua::traduci(QStringLiteral("F = Fatti")), 75, 88}}};
    for (const auto& l : legenda) cella(p, x0, y2, l);
    return p.endDoc();
}

} // namespace vm::print
