/*
 * Turns whole percentages, indexed by event code, into the texts of a forecast, decides which
 * competitions and matches qualify, and draws random triplets of forecasts. A series qualifies by
 * its label or by its open match day; prevedi then builds the ten event cells, each by its own
 * rule and threshold. The drawing stage works on row indices, and evento_multipla later picks the
 * event to play from a row's cells. The caller's random generator is shared by both drawing
 * functions and advances with each draw.
 */
#include "core/analysis/pronostici.h"

#include "core/text/formats.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace vm::analisi {

namespace {

// Labels are compared whole and with case, so every spelling in use needs its own entry.
constexpr std::array<const char*, 15> esenti = {
    "C. Uefa",    "Coppa Uefa",           "Champ. L.",  "Uefa Champions League", "C. Italia",
    "Coppa Italia", "Intertoto",          "UEFA Intertoto", "Coppa Ital", "Coppa Italia Lega Pro",
    "Amichevoli", "Amichevoli e Mondiali", "Europa League", "World Cup Qualification", "Euro Qualification"};

// Scores of the exact-result codes 40..64 (code 65 is "Altri", which prints nothing).
constexpr std::array<const char*, 25> punteggi = {
    "1-0", "2-0", "2-1", "3-0", "3-1", "3-2", "4-0", "4-1", "4-2", "4-3", "0-1", "0-2", "1-2",
    "0-3", "1-3", "2-3", "0-4", "1-4", "2-4", "3-4", "0-0", "1-1", "2-2", "3-3", "4-4"};

// Entry i is the text of event code 31 + i, so the order must follow the codes.
constexpr std::array<const char*, 9> parziali = {"1/1", "1/X", "1/2", "X/1", "X/X", "X/2", "2/1", "2/X", "2/2"};

QString segna(int segna_si, int segna_no) {
    if (segna_si > 74) return QStringLiteral("SI");
    if (segna_no <= 20) return QStringLiteral("NO");
    return {};
}

// The limit is strict and the first text is tested first: 61 and 39 give the first, 60 and 40 give
// an empty cell.
QString oltre(int a, int b, const char* testo_a, const char* testo_b) {
    if (a > 60) return QString::fromLatin1(testo_a);
    if (b > 60) return QString::fromLatin1(testo_b);
    return {};
}

QString somma_gol(const PercentualiIntere& p) {
    // First the best of 0/1G, 2G and 3G+ is found, ties going to the lower range, then it must
    // match or beat both wide ranges, 0/3G (a) and 4G+ (b). With 20, 30, 50 against a = 70 and b =
    // 30, the 50 loses to 70 and the cell reads 0/3G.
    const int l = p[21], d = p[22], h = p[24], a = p[25], b = p[26];
    int w = h;
    QString testo = QStringLiteral("3G+");
    if (l >= d && l >= h) w = l, testo = QStringLiteral("0/1G");
    else if (d >= l && d >= h) w = d, testo = QStringLiteral("2G");
    if (w >= a && w >= b) return testo;
    return b <= a ? QStringLiteral("0/3G") : QStringLiteral("4G+");
}

QString parziale_finale(const PercentualiIntere& p) {
    // On equal values the lowest code stays, and a best of exactly 40 still leaves the cell empty.
    int migliore = 0;
    for (int i = 1; i < 9; ++i)
        if (p[size_t(31 + i)] > p[size_t(31 + migliore)]) migliore = i;
    return p[size_t(31 + migliore)] > 40 ? QString::fromLatin1(parziali[size_t(migliore)]) : QString();
}

// Three passes over codes 40..65: a code is picked when no other code still free holds more.
QString risultati_esatti(const PercentualiIntere& p) {
    std::array<bool, 26> preso{};
    int presi = 0;
    QString cella;
    for (int passo = 0; passo < 3; ++passo) {
        // Picks take effect within the pass, so a later code can follow in the same one. With 5,
        // 10, 7 for the first three codes and less elsewhere, the first pass takes 2-0 and 2-1,
        // the second 1-0, and the cell lists them in that order.
        for (int i = 0; i < 26 && presi < 3; ++i) {
            if (preso[size_t(i)]) continue;
            bool massimo = true;
            for (int k = 0; k < 26 && massimo; ++k)
                if (k != i && !preso[size_t(k)] && p[size_t(40 + k)] > p[size_t(40 + i)]) massimo = false;
            if (!massimo) continue;
            preso[size_t(i)] = true;
            ++presi;
            // Code 65 uses up one of the three places without printing, so the cell may show two
            // scores. Each score brings its own two leading spaces.
            if (i < 25) cella += QStringLiteral("  ") + QString::fromLatin1(punteggi[size_t(i)]);
        }
    }
    return cella;
}

} // namespace

// The fraction is dropped, not rounded: 60.9 gives 60.
int percentuale_cella(const QString& cella) { return int(std::trunc(fmt::val(cella))); }

bool competizione_esente(const QString& etichetta) {
    return std::any_of(esenti.begin(), esenti.end(), [&](const char* e) { return etichetta == QString::fromUtf8(e); });
}

// Returns 0 whenever no open match day can be told: unknown label, no season, no archive, or an
// exception while reading. Callers therefore need no error handling of their own.
int prima_giornata_aperta(const std::filesystem::path& cartella_archivi, const SceltaAnalisi& scelta,
                          const QString& etichetta) {
    const auto campionato = campionato_da_etichetta(etichetta);
    if (!campionato) return 0;
    const QString& stagione = scelta.campionati[size_t(campionato->numero)].ultima_stagione;
    if (stagione.isEmpty()) return 0;
    try {
        const auto archivio = trova_nome_campionato(cartella_archivi / "list.dat", campionato->numero,
                                                    Stagione::in_corso, stagione);
        if (!archivio) return 0;
        const UltimaGiornata u = ind_ult_giorn(cartella_archivi / archivio->file.toStdString(), archivio->squadre);
        // A finished or unreadable season has no open match day here.
        return u.stato == UltimaGiornata::in_corso ? u.giornata : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

bool serie_idonea(const std::filesystem::path& cartella_archivi, const SceltaAnalisi& scelta, const QString& etichetta) {
    if (etichetta.isEmpty()) return false;
    // The exemption is tested first, so an exempt competition is accepted without its archive
    // being read.
    return competizione_esente(etichetta) ||
           prima_giornata_aperta(cartella_archivi, scelta, etichetta) >= giornata_minima_pronostici;
}

// The same test that fills the first cell in prevedi: with equal minimo, a match accepted here has
// a sign there.
bool partita_prevista(const PercentualiIntere& p, int minimo) { return p[3] >= minimo || p[4] >= minimo || p[5] >= minimo; }

EventiPrevisti prevedi(const PercentualiIntere& p, int minimo) {
    EventiPrevisti e;
    // The first sign to reach the minimum wins, in the order 1, X, 2, not the highest: with a
    // minimum of 40, 41 for the home win and 45 for the away win give 1.
    if (p[3] >= minimo) e[0] = QStringLiteral("1");
    else if (p[4] >= minimo) e[0] = QStringLiteral("X");
    else if (p[5] >= minimo) e[0] = QStringLiteral("2");
    const int uno_x = p[12], uno_due = p[13], x_due = p[14];
    // This cell is never empty; ties prefer 1X, then 12.
    if (uno_x >= uno_due && uno_x >= x_due) e[1] = QStringLiteral("1X");
    else if (uno_due >= uno_x && uno_due >= x_due) e[1] = QStringLiteral("12");
    else e[1] = QStringLiteral("X2");
    e[2] = segna(p[15], p[17]);
    e[3] = segna(p[16], p[18]);
    e[4] = oltre(p[29], p[30], "UNDER", "OVER");
    e[5] = oltre(p[27], p[28], "PARI", "DISPARI");
    e[6] = oltre(p[19], p[20], "GG", "NG");
    e[7] = somma_gol(p);
    e[8] = parziale_finale(p);
    e[9] = risultati_esatti(p);
    return e;
}

void ordina_pronostici(std::vector<Pronostico>& righe) {
    // Parsed because the text starts with the day: compared as text, the second of one month would
    // come before the first of an earlier one.
    auto data = [](const QString& t) { return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); };
    std::stable_sort(righe.begin(), righe.end(), [&](const Pronostico& a, const Pronostico& b) {
        const QDate da = data(a.data), db = data(b.data);
        // Unreadable dates go to the front. Two of them compare equal and are ordered by series,
        // which keeps the comparison consistent for the sort.
        if (da != db) return !da.isValid() || (db.isValid() && da < db);
        return a.serie < b.serie;
    });
}

std::vector<Multipla> estrai_multiple(int n, std::mt19937& generatore) {
    std::vector<Multipla> multiple;
    if (n < partite_minime_multiple) return multiple;
    std::uniform_int_distribution<int> posizione(0, n - 1);
    // The rows in random order: a triplet of positions names three rows through it.
    std::vector<int> mappa(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) mappa[size_t(i)] = i;
    std::shuffle(mappa.begin(), mappa.end(), generatore);

    std::vector<std::array<int, 3>> insiemi;
    int segni = 0, miste = 0;
    std::uniform_int_distribution<int> tipo(1, numero_multiple);
    // The loop ends only when enough different triplets exist. Six rows allow 20 and seven allow
    // 35, so partite_minime_multiple must grow with numero_multiple or the loop would never
    // finish.
    while (int(multiple.size()) < numero_multiple) {
        std::array<int, 3> t = {posizione(generatore), posizione(generatore), posizione(generatore)};
        if (t[0] == t[1] || t[0] == t[2] || t[1] == t[2]) continue;
        // The sorted copy serves only to spot repeats: 4, 1, 7 and 7, 4, 1 are the same set. The
        // triplet itself keeps the order drawn.
        std::array<int, 3> ordinato = t;
        std::sort(ordinato.begin(), ordinato.end());
        if (std::find(insiemi.begin(), insiemi.end(), ordinato) != insiemi.end()) continue;
        insiemi.push_back(ordinato);
        // A kind whose twelve places are taken gives way to the other.
        bool segno = tipo(generatore) <= numero_multiple / 2;
        // Half the triplets are of each kind; the draw decides the order in which the two kinds
        // come until one is full.
        if (segno && segni == numero_multiple / 2) segno = false;
        if (!segno && miste == numero_multiple / 2) segno = true;
        ++(segno ? segni : miste);
        multiple.push_back({{mappa[size_t(t[0])], mappa[size_t(t[1])], mappa[size_t(t[2])]}, segno});
    }
    return multiple;
}

QString evento_multipla(const Pronostico& riga, bool segno, std::mt19937& generatore) {
    // With segno set, the cell is returned as it is, empty if no sign reached the minimum.
    if (segno) return riga.eventi[0];
    // Sign (column 3), under/over (7), GG/NG (9): those the match has.
    std::vector<QString> candidati;
    for (int c : {0, 4, 6})
        if (!riga.eventi[size_t(c)].isEmpty()) candidati.push_back(riga.eventi[size_t(c)]);
    // Needed before the draw: with no candidates, size() - 1 would wrap to a huge upper bound.
    if (candidati.empty()) return {};
    std::uniform_int_distribution<size_t> scelta(0, candidati.size() - 1);
    return candidati[scelta(generatore)];
}

} // namespace vm::analisi
