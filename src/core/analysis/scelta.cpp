/*
 * Turns the two archive list files into the chooser's rows, applies the clicks made on them and
 * copies the outcome into the typed selection. Loading comes first, since it sets the proposed
 * match day that later shifts are counted from. Tick changes made by shifting and inverting pass
 * through one method, which also takes a row out of its "Terminato" state.
 */
#include "core/analysis/scelta.h"

#include "core/analysis/valori.h"
#include "core/archives/championship/elenco.h"
#include "core/text/seqtext.h"

#include <algorithm>

namespace vm::analisi {

namespace {

namespace fs = std::filesystem;

// Seasons before this one never reach a row's list.
const QString prima_stagione_ammessa = QStringLiteral("1998/1999");

// The lines before any damage; the damage is told in `errori`.
QList<campionato::RigaElenco> leggi(const fs::path& file, QStringList& errori) {
    try {
        campionato::ElencoLetto letto = campionato::leggi_elenco_letto(file);
        if (!letto.integro()) errori << letto.danno;
        return letto.righe;
    } catch (const std::exception& e) {
        // An exception becomes one message and an empty list, so loading goes on with the other
        // file.
        errori << QString::fromStdString(e.what());
        return {};
    }
}

// The row's archive and match-day list, from its first qualifying season.
void compila(RigaCampionato& r, const campionato::RigaElenco& prima, int giornate_memorizzate,
             const fs::path& cartella) {
    // Runs once per row that has a qualifying season. The row is enabled only if its archive can
    // be read, and ticked only if that season is still in progress.
    r.file = prima.file;
    r.squadre = prima.numero_squadre();
    r.giornate = std::clamp(giornate_memorizzate, 0, massima_giornata);

    // A name read from a list file becomes a path only when it is an archive's name.
    const auto percorso = percorso_campionato(cartella, r.file);
    const UltimaGiornata ultima = percorso.empty() ? UltimaGiornata{} : ind_ult_giorn(percorso, r.squadre);
    if (ultima.stato != UltimaGiornata::illeggibile) {
        r.abilitata = true;
        r.spuntata = ultima.stato == UltimaGiornata::in_corso;
    }
    const int n = std::min(ultima.giornata, massima_giornata);
    // The list must reach the proposed match day even when fewer days are stored: 10 stored and a
    // proposal of 12 give 12 items.
    r.giornate = std::max(r.giornate, n);
    // Positions start at 0, so match day 12 is position 11, and -1 means nothing is proposed.
    r.selezione = n >= 1 ? n - 1 : -1;
    r.indice_proposto = r.selezione;

    // The season counts as closed when a match day is proposed but the row is not ticked, or when
    // nothing is proposed for one of the special rows. With 38 match days the selection becomes
    // 38, one past the last number, which is where "Terminato" stands.
    if ((!r.spuntata && r.selezione >= 0) || (r.selezione < 0 && chiusura_speciale(r.numero))) {
        r.spuntata = false;
        r.terminato = true;
        r.selezione = r.giornate;
    }
}

} // namespace

bool chiusura_speciale(int numero) {
    return (numero >= 26 && numero <= 30) || numero == 34;
}

ElencoCampionati::ElencoCampionati() {
    for (int i = 0; i < numero_campionati; ++i) righe[i].numero = i;
}

ElencoCampionati ElencoCampionati::campionati_tutti(const fs::path& cartella_archivi) {
    ElencoCampionati elenco;
    const auto list_dat = leggi(cartella_archivi / campionato::nome_list_dat, elenco.errori);
    const auto list_day = leggi(cartella_archivi / campionato::nome_list_day, elenco.errori);

    for (auto& r : elenco.righe) {
        const QString codice = scheda_campionato(r.numero)->codice;
        // Points into list_dat, which must stay alive and unchanged until compila has run. It
        // takes the first qualifying line in file order, which need not be the earliest season.
        const campionato::RigaElenco* prima = nullptr;
        for (const auto& riga : list_dat) {
            if (riga.serie != codice) continue;
            if (r.prima_stagione.isEmpty() || riga.stagione < r.prima_stagione) r.prima_stagione = riga.stagione;
            if (r.ultima_stagione.isEmpty() || valore_iniziale(riga.stagione) > valore_iniziale(r.ultima_stagione))
                r.ultima_stagione = riga.stagione;
            if (!prima && riga.stagione >= prima_stagione_ammessa) prima = &riga;
        }
        // Such a row keeps its season texts but has no file, stays disabled and shows no match
        // day.
        if (!prima) continue;

        // Match days stored in the latest season; none when list_day.dat has no line for it.
        int giornate = 0;
        for (const auto& riga : list_day)
            if (riga.serie == codice && riga.stagione == r.ultima_stagione) {
                giornate = riga.numero_giornate();
                break;
            }
        compila(r, *prima, giornate, cartella_archivi);
    }
    return elenco;
}

void ElencoCampionati::spunta(int numero, bool spuntata) {
    if (numero < 0 || numero >= numero_campionati) return;
    RigaCampionato& r = righe[numero];
    if (r.spuntata == spuntata) return;  // an unchanged value raises no click
    r.spuntata = spuntata;
    // Applies whichever way the tick changed: with 38 match days, position 38 becomes 37, which
    // shows match day 38.
    if (r.mostra_terminato()) r.selezione = r.giornate - 1;
}

QStringList ElencoCampionati::voci_spostamento() const {
    int massimo = 0;
    for (const auto& r : righe) massimo = std::max(massimo, r.giornata_mostrata());
    QStringList voci;
    // Stops one short of the largest match day, so that the row showing it can still go back to
    // day 1: 12 gives "- 1" to "- 11".
    for (int k = 1; k < massimo; ++k) voci << QStringLiteral("- %1").arg(k);
    return voci;
}

// Shifts are counted from the proposed position, not from the one shown, so repeated calls do not
// add up. With a proposal at position 11, a shift of 3 selects position 8, match day 9, while a
// shift of 12 would fall before the first day and unticks the row.
void ElencoCampionati::sposta(int s) {
    for (auto& r : righe) {
        if (s <= 0) {
            if (r.giornate == 0 || r.mostra_terminato()) continue;
            spunta(r.numero, true);
            r.selezione = r.indice_proposto;
        } else if (r.indice_proposto - s >= 0 && !r.mostra_terminato()) {
            spunta(r.numero, true);
            r.selezione = r.indice_proposto - s;
        } else {
            spunta(r.numero, false);
        }
    }
}

void ElencoCampionati::inverti() {
    for (const auto& r : righe)
        if (r.abilitata && !r.mostra_terminato()) spunta(r.numero, !r.spuntata);
}

StagioniOfferte ElencoCampionati::carica_cmbanno() const {
    bool qualcuna = false;
    for (const auto& r : righe) {
        if (!r.spuntata) continue;
        qualcuna = true;
        // One ticked championship with a single starting year is enough to withhold the previous
        // season from the whole choice.
        if (anno_stagione(r.ultima_stagione) == anno_stagione(r.prima_stagione)) return StagioniOfferte::in_corso;
    }
    return qualcuna ? StagioniOfferte::anche_precedente : StagioniOfferte::nessuna;
}

QList<int> SceltaAnalisi::ordinali() const {
    QList<int> o;
    // A range from the current to the previous season gives 1 and 2; the reverse gives an empty
    // list, as the loop never starts.
    for (int i = int(stagione_da) + 1; i <= int(stagione_a) + 1; ++i) o << i;
    return o;
}

// Copies the row data alone; date, days, season range and filters keep their defaults.
SceltaAnalisi SceltaAnalisi::da_elenco(const ElencoCampionati& elenco) {
    SceltaAnalisi s;
    for (const auto& r : elenco.righe)
        s.campionati[r.numero] = {r.spuntata, r.giornata_mostrata(), r.prima_stagione, r.ultima_stagione, r.file,
                                  r.squadre};
    return s;
}

} // namespace vm::analisi
