/*
 * Turns the chosen championships and cup matches into rows of odds, each holding a competition
 * label and two teams. For each ticked championship, carica_partite looks up its archive in the
 * list, then reads the matches of the chosen day from it. A championship whose reading throws is
 * noted by its label and the others still load. Cup matches come last.
 */
#include "core/companion/caricamento.h"

#include "core/analysis/nomi.h"
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/giornata.h"
#include "core/companion/serie.h"
#include "core/db/database.h"

#include <QFile>

namespace vm::compagno {

// An unknown number leaves label and file empty; a season not listed leaves only the file empty.
// partite_giornata then gives no rows, without an error.
CampionatoScelto trova_nome_campionato(const QList<vm::campionato::RigaElenco>& list_dat, int numero,
                                       const QString& stagione, int giornata) {
    CampionatoScelto c;
    c.numero = numero;
    c.giornata = giornata;
    const auto scheda = vm::analisi::scheda_campionato(numero);
    if (!scheda) return c;
    c.etichetta = etichetta_campionato(scheda->codice);
    for (const auto& r : list_dat) {
        if (r.serie != scheda->codice || r.stagione != stagione) continue;
        // a name that is not an archive's would lead the open anywhere: the entry has no archive
        if (vm::campionato::nome_archivio_valido(r.file)) {
            c.file = r.file;
            c.squadre = r.numero_squadre();
        }
        // The first entry with this code and season decides, even when its name was refused: later
        // duplicates are not tried.
        break;
    }
    return c;
}

QList<RigaQuote> partite_giornata(const std::filesystem::path& cartella_archivi, const CampionatoScelto& c) {
    QList<RigaQuote> righe;
    if (c.file.isEmpty() || c.giornata <= 0 || c.squadre < 2) return righe;
    const std::filesystem::path file = cartella_archivi / QFile::encodeName(c.file).toStdString();
    // Throwing, rather than returning no rows, is what gets the championship into `saltati`.
    if (!std::filesystem::exists(file)) throw vm::db::Error("archive missing: " + file.string());
    auto db = vm::db::Database::open(file, true);
    const auto g = vm::campionato::carica_giornata(db, c.giornata, c.squadre);
    if (!g) return righe;
    // An odd team count rounds down: 19 teams give at most 9 matches.
    const int partite = std::min(c.squadre / 2, vm::campionato::massimo_partite_giornata);
    for (int m = 1; m <= partite; ++m) {
        // Teams are stored in pairs from index 1: match 3 is at 5 and 6. A blank second team alone
        // drops the match, and the following ones close the gap.
        if (g->squadre[size_t(2 * m)].trimmed().isEmpty()) continue;
        RigaQuote r;
        r.testi[0] = c.etichetta;
        r.testi[1] = g->squadre[size_t(2 * m - 1)];
        r.testi[2] = g->squadre[size_t(2 * m)];
        righe.append(std::move(r));
    }
    return righe;
}

QList<RigaQuote> partite_coppe(const QList<vm::analisi::PartitaScelta>& partite) {
    QList<RigaQuote> righe;
    righe.reserve(partite.size());
    for (const auto& p : partite) {
        RigaQuote r;
        r.testi[0] = abbrevia_serie(p.competizione);
        r.testi[1] = p.squadra_a;
        r.testi[2] = p.squadra_b;
        righe.append(std::move(r));
    }
    return righe;
}

PartiteCaricate carica_partite(const std::filesystem::path& cartella_archivi, const vm::analisi::SceltaAnalisi& scelta,
                               const QList<vm::analisi::PartitaScelta>& coppe) {
    PartiteCaricate out;
    QList<vm::campionato::RigaElenco> list_dat;
    bool letto = false;
    for (int i = 0; i < vm::analisi::numero_campionati; ++i) {
        const auto& s = scelta.campionati[size_t(i)];
        if (!s.spuntato) continue;
        // The list is read once, at the first ticked championship, and not at all when only cups
        // are chosen. It stands outside the try, so an exception here ends the whole load.
        if (!letto) {
            list_dat = vm::campionato::leggi_elenco(cartella_archivi / vm::campionato::nome_list_dat);
            letto = true;
        }
        const CampionatoScelto c = trova_nome_campionato(list_dat, i, s.ultima_stagione, s.giornata);
        try {
            // Rows are appended only after the call returns, so a failed championship leaves no
            // partial rows.
            out.righe += partite_giornata(cartella_archivi, c);
        } catch (const std::exception&) {
            out.saltati << c.etichetta;
        }
    }
    if (scelta.coppe) out.righe += partite_coppe(coppe);
    return out;
}

} // namespace vm::compagno
