/*
 * Builds the two result lists for a clicked match by reading the season's archive once and walking
 * its match days twice, first for the home team's home matches and then for the away team's away
 * matches. Name matching is the gate for both walks, because the match text and the archive may
 * shorten a team differently. The result is complete or empty: a failure at any step gives back no
 * rows and leaves the archive marked as not found.
 */
#include "core/analysis/risultati.h"

#include "core/analysis/date_partite.h"
#include "core/analysis/valori.h"
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/classifica.h"
#include "core/archives/championship/elenco.h"
#include "core/db/database.h"

namespace vm::analisi {

namespace fs = std::filesystem;

// Both directions are tested because either text may be the shortened one. For the archive name
// "Sampdoria Genova 1946" the short form is "Sampdoria Geno.", so a match text carrying either
// form is accepted.
bool stesso_nome(const QString& nome, const QString& archivio) {
    const QString corto = archivio.left(14) + QLatin1Char('.');
    return nome.contains(archivio) || nome.contains(corto) || archivio.contains(nome) || corto.contains(nome);
}

RisultatiSquadre ottieniGOL(const fs::path& cartella_archivi, const SceltaAnalisi& scelta, const QString& serie,
                            const QString& partita) {
    RisultatiSquadre risultati;
    try {
        const auto camp = campionato_da_etichetta(serie);
        if (!camp) return risultati;
        const auto archivio = trova_nome_campionato(cartella_archivi / campionato::nome_list_dat, camp->numero,
                                                    scelta.stagione_a,
                                                    scelta.campionati[camp->numero].ultima_stagione);
        if (!archivio) return risultati;
        const auto percorso = percorso_campionato(cartella_archivi, archivio->file);
        if (percorso.empty()) return risultati;

        auto db = db::Database::open(percorso, /*readOnly=*/true);
        const QStringList campi = db.fieldNames(QStringLiteral("calendario"));
        const QList<db::Row> giornate = db.select(QStringLiteral("SELECT * FROM \"calendario\" ORDER BY rowid"));
        // Set only once the rows have been read, so two empty lists with this flag true mean that
        // no match qualified.
        risultati.archivio_trovato = true;

        const auto [A, B] = dividi_partita(partita);
        // Each match takes two teams, so a 20-team championship has 10 slots per match day.
        const int slot = archivio->squadre / 2;
        const QDate inizio = scelta.data, fine = scelta.data.addDays(scelta.giorni);

        for (const shell::Lato lato : {shell::Lato::Casa, shell::Lato::Fuori}) {
            auto& righe = lato == shell::Lato::Casa ? risultati.casa : risultati.fuori;
            for (const auto& g : giornate) {
                for (int i = 1; i <= slot; ++i) {
                    const int colonna_data = int(campi.indexOf(campionato::nome_d(i)));
                    // A row without these columns is given up at this slot, and the walk goes on
                    // with the next match day.
                    if (campionato::col_primo_fuori(i) >= g.size() || colonna_data < 0) break;
                    const auto valore = [&](int colonna) { return testo_campo(g[colonna]); };
                    const QString casa = valore(campionato::col_casa(i)), fuori = valore(campionato::col_fuori(i));
                    const bool squadra = lato == shell::Lato::Casa ? stesso_nome(A, casa) : stesso_nome(B, fuori);
                    if (!squadra) continue;
                    if (scelta.partita_in_esame && !(stesso_nome(A, casa) && stesso_nome(B, fuori))) continue;
                    const QDate d = data_campo(g[colonna_data]);
                    // Both ends of the window are excluded from the list: with 10 March and one
                    // day, matches of the 10th and 11th are dropped while those of the 9th and
                    // 12th stay.
                    if (!d.isValid() || !inizio.isValid() || (d >= inizio && d <= fine)) continue;
                    const auto gol_casa = campionato::gol(valore(campionato::col_finale_casa(i)));
                    if (!gol_casa) continue;

                    shell::Partita p;
                    p.data = d;
                    p.casa = casa;
                    p.fuori = fuori;
                    // Half-time goals may stay empty, whereas a missing final away goal below
                    // counts as 0.
                    p.golCasa1T = campionato::gol(valore(campionato::col_primo_casa(i)));
                    p.golFuori1T = campionato::gol(valore(campionato::col_primo_fuori(i)));
                    p.golCasa = *gol_casa;
                    p.golFuori = campionato::gol(valore(campionato::col_finale_fuori(i))).value_or(0);
                    righe << shell::riga(p, lato);
                }
            }
        }
    } catch (const std::exception&) {
        // An exception can arrive after some rows were added, so partial lists are discarded.
        risultati.casa.clear();
        risultati.fuori.clear();
        risultati.archivio_trovato = false;
    }
    return risultati;
}

} // namespace vm::analisi
