/*
 * Judges the rows of a development against stored results and lists the bets that win. For a real
 * check, esiti_reali looks up each row through risultato_partita and gives either a full set of
 * marks or the first row it could not judge. controlla then takes a set of marks, whatever its
 * source, writes them into the development, sets the won flags and lists the winners of the set in
 * force. The flags have to be complete before the listing, which reads them.
 */
#include "core/development/controllo_sviluppo.h"

#include "core/analysis/elenco_coppe.h"
#include "core/betting/controllo_vincita.h"
#include "core/filters/editore.h"

#include <QRegularExpression>

namespace vm::sviluppo {

// The whole name must match, so "CA0001.MDB" passes while "ca001.mdb" and "../ca0001.mdb" do not.
bool nome_archivio_campionato(const QString& nome) {
    static const QRegularExpression ca(QRegularExpression::anchoredPattern(QStringLiteral("ca[0-9]{4}\\.mdb")), QRegularExpression::CaseInsensitiveOption);
    return ca.match(nome).hasMatch();
}

std::optional<scommessa::Risultato> risultato_partita(const std::filesystem::path& cartella_archivi,
                                                      const PartitaDaControllare& p, const QDate& data_analisi) {
    // A name read from a saved file must not reach outside the archives folder.
    const bool coppa = analisi::nome_coppa_valido(p.archivio);
    if (!coppa && (!nome_archivio_campionato(p.archivio) || p.giornata < 1)) return std::nullopt;
    const std::filesystem::path archivio = cartella_archivi / p.archivio.toStdString();
    const scommessa::RicercaCampionato ricerca{true, caratteri_squadra};
    // "A-B-C" is tried as "A" against "B-C", then as "A-B" against "C", and the first split with a
    // result wins. Without a "-" the loop doesn't run.
    for (qsizetype trattino = p.partita.indexOf(QLatin1Char('-')); trattino >= 0;
         trattino = p.partita.indexOf(QLatin1Char('-'), trattino + 1)) {
        const QString casa = p.partita.left(trattino), fuori = p.partita.mid(trattino + 1);
        // A cup row has no match day: its meeting is the one the betting window's check takes.
        if (auto r = coppa ? scommessa::risultato_coppa(archivio, casa, fuori, data_analisi)
                           : scommessa::risultato_campionato(archivio, p.giornata, casa, fuori, ricerca))
            return r;
    }
    return std::nullopt;
}

EsitiReali esiti_reali(const std::filesystem::path& cartella_archivi, const std::vector<PartitaDaControllare>& partite,
                       const std::optional<scommessa::Handicap>& handicap, const QDate& data_analisi) {
    EsitiReali e;
    for (std::size_t i = 0; i < partite.size(); ++i) {
        const PartitaDaControllare& p = partite[i];
        const auto r = risultato_partita(cartella_archivi, p, data_analisi);
        const int codice = filtri::converti_tipo(p.tipo_evento, p.evento);
        // Both final scores must be present before the event rules are asked; otherwise the row
        // counts as not judged.
        const scommessa::Esito esito =
            r && r->casa && r->ospite ? scommessa::esito_evento(codice, *r, handicap) : scommessa::Esito::non_valutato;
        if (esito == scommessa::Esito::non_valutato) {
            // Marks gathered so far are dropped, so a partial set can't be used: if row 3 of 5
            // fails, the list is empty and senza_risultato is 3.
            e.verificate.clear();
            e.senza_risultato = int(i) + 1;
            return e;
        }
        e.verificate.push_back(esito == scommessa::Esito::vero);
    }
    return e;
}

Vincenti controlla(Sviluppo& sviluppo, const std::vector<bool>& verificate, const InVigore& insieme,
                   const GruppoFatto& fatto) {
    // Bit n stands for row n and bit 0 is unused: rows 1 and 3 coming true give 2 + 8 = 10.
    std::uint32_t segnate = 0;
    for (int riga = 1; riga <= sviluppo.numero_partite(); ++riga) {
        // An empty `verificate` therefore clears every row.
        const bool v = std::size_t(riga) <= verificate.size() && verificate[std::size_t(riga - 1)];
        sviluppo.imposta_verificata(riga, v);
        if (v) segnate |= 1u << riga;
    }
    // Only the flag moves: products, stakes and reduction stay as the bets hold them.
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        if (!sviluppo.sviluppato(k)) continue;
        // A bet wins when none of its rows lies outside the marked ones. With 10 marked, a bet on
        // rows 1 and 3 leaves 0 and wins; one on rows 1 and 2 (6) leaves 4 and loses.
        for (std::uint32_t j = 1; j <= sviluppo.conteggio(k); ++j)
            sviluppo.imposta_vincente(k, j, (sviluppo.scommessa(k, j).partite() & ~segnate) == 0);
    }

    Vincenti v;
    v.tipo = insieme.tipo();
    std::uint32_t scartate = 0;  // places of the groups walked before
    // Losing bets are skipped, but their places still count, so the numbers listed can have gaps.
    auto elenca = [&](int k, std::uint32_t posto, std::uint32_t j) {
        if (!sviluppo.scommessa(k, j).vincente()) return;
        const double vincita = sviluppo.vincita(k, j);
        v.righe.push_back({scartate + posto, k, j, vincita});
        v.totale += vincita;
    };
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        if (sviluppo.sviluppato(k)) {
            switch (v.tipo) {
            case TipoInsieme::integrale:
                // This break leaves the switch alone, so the callback below still runs, and an
                // uncounted group adds nothing to the numbering.
                if (!insieme.contati.test(std::size_t(k))) break;
                for (std::uint32_t j = 1; j <= sviluppo.conteggio(k); ++j) elenca(k, j, j);
                // If group 2 is counted and has 3 bets, the first bet of group 3 gets number 3 + 1
                // = 4.
                scartate += sviluppo.conteggio(k);
                break;
            case TipoInsieme::filtrato: {
                if (!insieme.contati.test(std::size_t(k))) break;
                const auto& numeri = insieme.filtrate->numeri[std::size_t(k)];
                // The list holds bet numbers: for {4, 9}, bet 9 has place 2.
                for (std::uint32_t i = 0; i < numeri.size(); ++i) elenca(k, i + 1, numeri[i]);
                scartate += std::uint32_t(numeri.size());
                break;
            }
            case TipoInsieme::ridotto:
                // A reduction covers a single group size, so scartate stays 0 and a number is just
                // the place in the list.
                if (k != insieme.ridotte->k) break;
                for (std::uint32_t i = 0; i < insieme.ridotte->numeri.size(); ++i) elenca(k, i + 1, insieme.ridotte->numeri[i]);
                break;
            }
        }
        // Runs for sizes that are not developed too. The test is needed because calling an empty
        // std::function throws.
        if (fatto) fatto(k);
    }
    return v;
}

} // namespace vm::sviluppo
