/*
 * Finds the date of a match, written as "home-away", in championship and cup archives, and
 * shortens names and match texts until they fit. data_partita_sviluppo sends cup labels to
 * ottienidata2 and the rest to ottienidata; both find the archive through a list file, then walk
 * its rows comparing names. The searches return an empty text both when nothing is found and when
 * reading throws.
 */
#include "core/analysis/date_partite.h"

#include "core/analysis/elenco_coppe.h"
#include "core/analysis/nomi.h"
#include "core/analysis/valori.h"
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/elenco.h"
#include "core/db/database.h"
#include "core/text/formats.h"

#include <cstdlib>
#include <optional>

namespace vm::analisi {

namespace fs = std::filesystem;

// A name of exactly lunghezza characters stays whole; with 15, a 16-character name becomes 14
// characters and a dot, 15 in all.
QString nome_abbreviato(const QString& squadra, int lunghezza) {
    return squadra.size() > lunghezza ? squadra.left(lunghezza - 1) + QLatin1Char('.') : squadra;
}

QString partita_abbreviata(const QString& partita, const std::function<bool(const QString&)>& entra) {
    if (entra(partita)) return partita;
    const MetaPartita m = dividi_partita(partita);
    const bool con_trattino = partita.contains(QLatin1Char('-'));
    QString testo;
    // Both halves share one limit n, lowered until entra accepts the text. The first round, at the
    // longer half's length, cuts nothing; if no round is accepted, the text from n = 2 is
    // returned.
    for (int n = int(std::max(m.casa.size(), m.fuori.size())); n >= 2; --n) {
        testo = nome_abbreviato(m.casa, n) + (con_trattino ? QStringLiteral("-") : QString()) + nome_abbreviato(m.fuori, n);
        if (entra(testo)) break;
    }
    return testo;
}

// Splits at the first hyphen, so "A-B-C" gives "A" and "B-C"; a text without one goes whole into
// casa.
MetaPartita dividi_partita(const QString& partita) {
    const qsizetype trattino = partita.indexOf(QLatin1Char('-'));
    if (trattino < 0) return {partita, {}};
    return {partita.left(trattino), partita.mid(trattino + 1)};
}

namespace {

// The list.dat line of an archive file, whatever its season.
std::optional<campionato::RigaElenco> riga_di_archivio(const fs::path& cartella_archivi, const QString& file) {
    for (const auto& r : campionato::leggi_elenco(cartella_archivi / campionato::nome_list_dat))
        if (r.file == file) return r;
    return std::nullopt;
}

} // namespace

// Walks the calendar from the highest ID down and returns the first matching date less than a week
// from scelta.data. Failing that, the result is the last dated match met in the walk, since
// trovata is overwritten each time.
QString ottienidata(const fs::path& cartella_archivi, const SceltaAnalisi& scelta, const QString& serie,
                    const QString& partita, const OpzioniData& opzioni) {
    try {
        if (!scelta.data.isValid() && !opzioni.senza_data_prima) return {};
        std::optional<campionato::RigaElenco> riga;
        if (!opzioni.archivio.isEmpty()) {
            riga = riga_di_archivio(cartella_archivi, opzioni.archivio);
        } else {
            const auto camp = campionato_da_etichetta(serie);
            if (!camp) return {};
            const QString& stagione = scelta.campionati[camp->numero].ultima_stagione;
            if (stagione.isEmpty()) return {};
            riga = campionato::cerca_riga(cartella_archivi / campionato::nome_list_dat, camp->codice, stagione);
        }
        if (!riga) return {};
        const auto percorso = percorso_campionato(cartella_archivi, riga->file);
        if (percorso.empty()) return {};

        const qsizetype trattino = partita.indexOf(QLatin1Char('-'));
        const auto [casa, fuori] = dividi_partita(partita);
        const QString h = casa.left(10), a = fuori.left(10);
        // Without prefisso_libero both halves need ten characters, so a short name cannot match as
        // the start of a longer one. With it a hyphen is enough: "Int-Mil" matches "Inter-Milan".
        const bool prefisso = opzioni.prefisso_libero ? trattino >= 0 : (h.size() == 10 && a.size() == 10);

        auto db = db::Database::open(percorso, /*readOnly=*/true);
        const QStringList campi = db.fieldNames(QStringLiteral("calendario"));
        const int slot = riga->numero_squadre() / 2;  // a 15-team season has 7 matches, not 8
        QString trovata;
        auto st = db.prepare(QStringLiteral("SELECT * FROM \"calendario\" ORDER BY \"ID\" DESC"));
        while (st.step()) {
            for (int i = 1; i <= slot; ++i) {
                const int colonna_data = int(campi.indexOf(campionato::nome_d(i)));
                if (campionato::col_fuori(i) >= campi.size() || colonna_data < 0) break;
                const QString A = testo_campo(st.value(campionato::col_casa(i)));
                const QString B = testo_campo(st.value(campionato::col_fuori(i)));
                // The wanted text may hold full names, names shortened by nome_abbreviato, or
                // starts of names; the last form compares only as many characters as h and a have.
                const bool uguale = partita == A + "-" + B ||
                                    partita == nome_abbreviato(A) + "-" + nome_abbreviato(B) ||
                                    (prefisso && h + "-" + a == A.left(h.size()) + "-" + B.left(a.size()));
                if (!uguale) continue;
                const QDate d = data_campo(st.value(colonna_data));
                if (!d.isValid()) continue;
                trovata = fmt::date(d);
                // Six days either side are accepted, seven are not. Without a valid scelta.data
                // the first dated match is the answer.
                if (!scelta.data.isValid() || std::abs(scelta.data.daysTo(d)) < 7) return trovata;
            }
        }
        return trovata;
    } catch (const std::exception&) {
        return {};
    }
}

QString data_in_giornata(const fs::path& archivio, int giornata, const QString& casa, const QString& fuori) {
    try {
        auto db = db::Database::open(archivio, /*readOnly=*/true);
        auto st = db.prepare(QStringLiteral("SELECT * FROM \"calendario\" WHERE CAST(\"c1\" AS INTEGER) = ?"));
        const QStringList campi = st.columnNames();  // the table's fields
        st.bind(1, giornata);
        while (st.step()) {
            // No team count is given, so the slots run until the table has no more columns for
            // them.
            for (int i = 1;; ++i) {
                const int colonna_data = int(campi.indexOf(campionato::nome_d(i)));
                if (campionato::col_fuori(i) >= campi.size() || colonna_data < 0) break;
                if (testo_campo(st.value(campionato::col_casa(i))) != casa ||
                    testo_campo(st.value(campionato::col_fuori(i))) != fuori)
                    continue;
                const QDate d = data_campo(st.value(colonna_data));
                // The first slot with exactly these names decides, so an unreadable date gives an
                // empty text instead of a further search.
                return d.isValid() ? fmt::date(d) : QString();
            }
        }
    } catch (const std::exception&) {
    }
    return {};
}

QString data_partita_sviluppo(const fs::path& cartella_archivi, const QDate& data_analisi, const QString& archivio,
                              const QString& serie, const QString& partita) {
    // Cups are looked up without data_analisi or archivio. For championships, senza_data_prima
    // keeps an invalid data_analisi from ending the search at once.
    if (etichetta_coppa(serie.left(10))) return ottienidata2(cartella_archivi, serie, partita);
    SceltaAnalisi scelta;
    scelta.data = data_analisi;
    return ottienidata(cartella_archivi, scelta, serie, partita,
                       OpzioniData{archivio, /*prefisso_libero=*/true, /*senza_data_prima=*/true});
}

QString ottienidata2(const fs::path& cartella_archivi, const QString& serie, const QString& partita) {
    try {
        const QString completo = competizione_da_abbreviazione(serie);
        fs::path percorso;
        // The first fitting entry wins, by full name or by its first ten characters. An empty
        // completo is excluded so that it cannot match an entry without a name.
        for (const auto& r : leggi_list2(cartella_archivi / nome_list2))
            if ((!completo.isEmpty() && r.competizione == completo) || r.competizione.left(10) == serie) {
                percorso = percorso_coppa(cartella_archivi, r.file);
                break;
            }
        if (percorso.empty()) return {};

        const auto [h, a] = [&] {
            const auto m = dividi_partita(partita);
            return MetaPartita{m.casa.left(10), m.fuori.left(10)};
        }();
        auto db = db::Database::open(percorso, /*readOnly=*/true);
        auto st = db.prepare(
            QStringLiteral("SELECT \"data\", \"squadraA\", \"squadraB\" FROM \"archivio\" ORDER BY \"data\" DESC"));
        // Rows come from the highest data down and the first match with a readable date is
        // returned; unlike ottienidata, closeness to an analysis date is not tested.
        while (st.step()) {
            const QString A = testo_campo(st.value(1)), B = testo_campo(st.value(2));
            // A match text without "-" has no halves to test.
            const bool prefisso = partita.contains(QLatin1Char('-')) &&
                                  h + "-" + a == A.left(h.size()) + "-" + B.left(a.size());
            if (partita != A + "-" + B && !prefisso) continue;
            const QDate d = data_campo(st.value(0));
            if (d.isValid()) return fmt::date(d);
        }
        return {};
    } catch (const std::exception&) {
        return {};
    }
}

// Takes the first list entry with exactly this competition, a valid file name and the preceding
// year: if anno_stagione gives 2024 for stagione, an entry giving 2023 fits.
QString trova_st_prec(const fs::path& cartella_archivi, const QString& descr, const QString& stagione) {
    try {
        const int precedente = anno_stagione(stagione) - 1;
        for (const auto& r : leggi_list2(cartella_archivi / nome_list2))
            if (r.competizione == descr && anno_stagione(r.stagione) == precedente && nome_coppa_valido(r.file))
                return r.file;
    } catch (const std::exception&) {
    }
    return {};
}

} // namespace vm::analisi
