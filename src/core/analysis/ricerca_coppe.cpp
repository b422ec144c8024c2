/*
 * Turns chosen cup matches into analysed rows. The choices are first sifted against the archive
 * list, then each remaining match is looked up in its cup archive. One set of counters is walked
 * over that archive, and on request over the previous season's too, before the two team records
 * are blended into event percentages. A failure on one match becomes an entry in the error list
 * and the loop goes on to the next. The rows and errors are finally appended to the result that
 * already holds the championships.
 */
#include "core/analysis/ricerca_coppe.h"

#include "core/analysis/date_partite.h"
#include "core/analysis/nomi.h"
#include "core/analysis/percentuali.h"
#include "core/db/database.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"

#include <QRegularExpression>

namespace fs = std::filesystem;

namespace vm::analisi {

namespace {

// Half the sum, worked out in double and narrowed once: 50 and 33 give 41.5. A side without data
// counts as 0 and so halves the other, 80 and 0 giving 40.
float media(float a, float b) { return float((double(a) + double(b)) * 100 / 200); }

// Scoring shares: the home side scored, the away side scored, the home side did not, the away
// side did not (same-side matches with a full-time result).
std::array<float, 4> segna(const RecordSquadra* r) {
    // All four shares start at 0, so a missing record or a pair of counters summing to 0 yields 0
    // and never divides by zero. With cl[27] = 6 and cl[29] = 2 the first share is 75 and the
    // third 25.
    std::array<float, 4> s{};
    if (!r) return s;
    const auto& cl = r->cl;
    const double casa = double(cl[27]) + double(cl[29]), fuori = double(cl[28]) + double(cl[30]);
    if (casa > 0) s[0] = float(cl[27] * 100.0 / casa), s[2] = float(cl[29] * 100.0 / casa);
    if (fuori > 0) s[1] = float(cl[28] * 100.0 / fuori), s[3] = float(cl[30] * 100.0 / fuori);
    return s;
}

// A goal text of the archive as a number: digits only once trimmed.
std::optional<int> gol(const QVariant& v) {
    // At most six digits, so toInt cannot overflow. Blank or non-numeric text gives nullopt, which
    // keeps a match without a result distinct from one with 0 goals.
    static const QRegularExpression cifre(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,6}")));
    const QString t = v.isValid() ? v.toString().trimmed() : QString();
    if (!cifre.match(t).hasMatch()) return std::nullopt;
    return t.toInt();
}

// A team name as the archives store it: the record may carry a source spelling ("Qarabağ Ağdam
// FK") of a name the archive holds folded ("Qarabag Agdam FK").
QString come_in_archivio(const QString& nome) {
    // A name that cannot be converted is used unchanged.
    const seq::NomeCp1252 n = seq::nome_cp1252(nome);
    return n.ok() ? n.nome : nome;
}

QString descrivi(const PartitaScelta& p) {
    return p.file + QStringLiteral(": ") + p.data + QStringLiteral(" ") + p.squadra_a + QStringLiteral(" - ") +
           p.squadra_b;
}

} // namespace

PercentualiPartita percentuali_coppa(const RecordSquadra* casa, const RecordSquadra* fuori,
                                     bool primo_tempo_disponibile) {
    PercentualiPartita p{};
    const FrequenzeSquadra a = frequenze_squadra(casa, 1, true), b = frequenze_squadra(fuori, 2, true);
    // The away team's outcomes are read in mirrored order, since a home win is a defeat for the
    // visitors: index 0 pairs with 2, and the draw at 1 with itself. The handicap and first-half
    // triples below follow the same pairing.
    p[3] = media(a.esito_finale[0], b.esito_finale[2]);
    p[4] = media(a.esito_finale[1], b.esito_finale[1]);
    p[5] = media(a.esito_finale[2], b.esito_finale[0]);
    // With no sign frequency on either side the match has nothing to predict from, so only events
    // 3 to 5 are set, at 0.
    if (*p[3] == 0 && *p[4] == 0 && *p[5] == 0) return p;

    p[9] = media(a.esito_handicap[0], b.esito_handicap[2]);
    p[10] = media(a.esito_handicap[1], b.esito_handicap[1]);
    p[11] = media(a.esito_handicap[2], b.esito_handicap[0]);
    p[27] = media(a.pari_dispari[0], b.pari_dispari[0]);
    p[28] = media(a.pari_dispari[1], b.pari_dispari[1]);
    if (primo_tempo_disponibile) {
        p[6] = media(a.esito_primo_tempo[0], b.esito_primo_tempo[2]);
        p[7] = media(a.esito_primo_tempo[1], b.esito_primo_tempo[1]);
        p[8] = media(a.esito_primo_tempo[2], b.esito_primo_tempo[0]);
        // The table is used from index 1, filling events 31 to 39. A combination neither team has
        // met stays unset instead of showing 0.
        for (int k = 1; k <= 9; ++k)
            if (a.parziale_finale[k] + b.parziale_finale[k] != 0)
                p[30 + k] = media(a.parziale_finale[k], b.parziale_finale[k]);
    }
    // Sums of the signs set above, which must come first: 45, 30 and 25 give 75, 70 and 55.
    p[12] = *p[3] + *p[4];
    p[13] = *p[3] + *p[5];
    p[14] = *p[4] + *p[5];
    const auto sa = segna(casa), sb = segna(fuori);
    // Not mirrored, because these shares are indexed by the side of the match and not by the team.
    for (int k = 0; k < 4; ++k) p[15 + k] = media(sa[k], sb[k]);
    for (int k = 0; k < 4; ++k) p[21 + k] = media(a.somma_gol[k], b.somma_gol[k]);
    // Events 25, 29 and 30 derive from the goal-sum events just filled. With 20, 30 and 25 in
    // events 21 to 23, they become 45, 50 and 50.
    p[25] = *p[21] + *p[23];
    p[26] = media(a.somma_gol[4], b.somma_gol[4]);
    p[29] = *p[21] + *p[22];
    p[30] = 100 - *p[29];
    p[19] = (*p[15] + *p[16]) / 2;
    p[20] = 100 - *p[19];
    for (int k = 1; k <= 26; ++k) p[39 + k] = (a.risultati_esatti[k] + b.risultati_esatti[k]) / 2;
    return p;
}

EsitoRicerca cerca_coppe(const fs::path& cartella, Stagione stagione, const QList<PartitaScelta>& partite) {
    EsitoRicerca esito;
    const auto handicap = handicap_contatori(cartella);
    // Taken by copy because the names are rewritten below; the folded spelling then serves the
    // query, the counter keys and the error texts alike.
    for (PartitaScelta scelta : partite) {
        scelta.squadra_a = come_in_archivio(scelta.squadra_a);
        scelta.squadra_b = come_in_archivio(scelta.squadra_b);
        const QDate giorno = scelta.giorno();
        // The file name is checked before it is joined to the folder, so a refused name is never
        // opened.
        if (!nome_coppa_valido(scelta.file) || !giorno.isValid()) {
            esito.errori << ErroreRicerca{QString::fromUtf8(testo_coppa_non_letta), descrivi(scelta)};
            continue;
        }
        const fs::path archivio = cartella / scelta.file.toStdString();
        QList<QVariant> riga;
        try {
            auto db = db::Database::open(archivio, /*readOnly=*/true);
            // Only the first ten characters of the stored date are compared, so a time after them
            // does not matter. NOCASE ignores case for ASCII letters only. If the pairing is
            // stored twice on that day, the lowest ID wins.
            const auto righe = db.select(
                QStringLiteral("SELECT \"squadraA\", \"squadraB\", \"risA\", \"risB\", \"risA1\", \"risB1\" "
                               "FROM \"archivio\" WHERE substr(\"data\", 1, 10) = ? AND \"squadraA\" = ? COLLATE "
                               "NOCASE AND \"squadraB\" = ? COLLATE NOCASE ORDER BY \"ID\" LIMIT 1"),
                {giorno, scelta.squadra_a, scelta.squadra_b});
            if (!righe.isEmpty()) riga = righe.first();
        } catch (const std::exception&) {
            esito.errori << ErroreRicerca{QString::fromUtf8(testo_coppa_non_letta), descrivi(scelta)};
            continue;
        }
        if (riga.isEmpty()) {
            esito.errori << ErroreRicerca{QString::fromUtf8(testo_partita_coppa_mancante), descrivi(scelta)};
            continue;
        }

        // The records are registered before any walk, home team on side 1 and away team on side 2;
        // the look-ups further down must use the same names and sides.
        Contatori contatori({{scelta.squadra_a, 1}, {scelta.squadra_b, 2}});
        SorgenteCoppa corrente(archivio, giorno);
        if (!contatori.percorri(corrente, handicap)) {
            esito.errori << ErroreRicerca{QString::fromUtf8(testo_coppa_non_letta), descrivi(scelta)};
            continue;
        }
        // The previous season adds to the same counters. Here a failed walk is reported but the
        // match is still listed, unlike a failure on the current archive, and a competition
        // without a previous archive is passed over silently.
        if (stagione == Stagione::precedente) {
            const QString prec = trova_st_prec(cartella, scelta.competizione, scelta.stagione);
            if (!prec.isEmpty()) {
                SorgenteCoppa precedente(cartella / prec.toStdString(), giorno);
                if (!contatori.percorri(precedente, handicap))
                    esito.errori << ErroreRicerca{QString::fromUtf8(testo_coppa_non_letta), prec};
            }
        }

        PartitaAnalizzata a;
        // The row shows the names as the archive spells them, while the counters are still asked
        // by the names they were registered under.
        a.casa = riga[0].toString();
        a.fuori = riga[1].toString();
        a.percentuali = percentuali_coppa(contatori.record(scelta.squadra_a, 1), contatori.record(scelta.squadra_b, 2),
                                          contatori.primo_tempo_disponibile());
        a.gol_casa = gol(riga[2]);
        a.gol_fuori = gol(riga[3]);
        a.gol_casa_pt = gol(riga[4]);
        a.gol_fuori_pt = gol(riga[5]);
        a.campionato = numero_campionati;  // a cup: past the championships' 0..44
        a.serie = abbrevia_competizione(scelta.competizione);
        a.archivio = scelta.file;
        a.giornata = 0;
        esito.partite << a;
    }
    return esito;
}

void cerca_coppe_scelte(const std::filesystem::path& cartella_archivi, Stagione stagione,
                        const QList<PartitaScelta>& scelte, EsitoRicerca& esito) {
    if (scelte.isEmpty()) {  // the chooser confirmed none
        esito.errori << ErroreRicerca{lingua::da_tradurre("Le partite delle coppe non sono state analizzate"),
                                      QString::fromLatin1(nome_templist)};
        return;
    }
    TemplistLetto letto;
    try {
        // Only a damaged list is caught here; any other exception reaches the caller.
        letto = vaglia_scelte(scelte, leggi_list2(cartella_archivi / nome_list2));
    } catch (const seq::DamagedFile& e) {
        esito.errori << ErroreRicerca{lingua::da_tradurre("Elenco degli archivi delle competizioni illeggibile"),
                                      QString::fromLocal8Bit(e.what())};
        return;
    }
    // Discarded choices are reported before the search, so they precede the failures of the
    // matches that were kept.
    for (const auto& s : letto.scartate)
        esito.errori << ErroreRicerca{lingua::da_tradurre("Partita di coppa scartata"),
                                      QString::number(s.record) + " (" + s.valore + ")"};
    const EsitoRicerca coppe = cerca_coppe(cartella_archivi, stagione, letto.partite);
    esito.partite << coppe.partite;
    esito.errori << coppe.errori;
}

} // namespace vm::analisi
