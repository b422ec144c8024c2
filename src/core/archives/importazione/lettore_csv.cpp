// The project's own CSV layouts (championship, cup, grand prix: the same readers the build's
// importers use), told by the header's opening names.
#include "core/archives/importazione/controlli.h"
#include "core/translation/traduci.h"
#include "core/archives/importazione/lettori.h"

#include "core/archives/cups/importa.h"
#include "core/archives/grandprix/importa.h"

namespace vm::archivi {

using campionato::errore_riga_csv;
using campionato::ErroreArchivio;
using namespace controlli;

namespace {

FileRisultati leggi_csv(const QString& nome, const QByteArray& testo) {
    FileRisultati f;
    f.formato = QStringLiteral("CSV");
    // The layout is told by the header's opening names; each reader checks the whole header.
    const QString inizio = QString::fromUtf8(testo.left(64)).trimmed();
    if (inizio.startsWith(QLatin1String("date,matchday,"))) {
        f.genere = GenereRisultati::campionato;
        f.partite = campionato::leggi_csv(testo);
        controlla_campionato(f.partite);
        try {
            const auto s = campionato::stagione_da_nome(nome);
            f.serie = s.serie;
            f.stagione = s.stagione;
        } catch (const ErroreArchivio&) {
            // A name without series and season: they are given in the preview or on the command line.
        }
    } else if (inizio.startsWith(QLatin1String("date,stage,"))) {
        f.genere = GenereRisultati::coppa;
        f.partite_coppa = coppa::leggi_csv_coppa(testo, &f.numeri_riga);
        for (qsizetype i = 0; i < f.partite_coppa.size(); ++i) {
            auto& t = f.partite_coppa[i].testo;
            controlla_partita(f.numeri_riga[i], t[2], t[3], {t[4], t[5], t[6], t[7]});
            punteggio_intero(f.numeri_riga[i], t[8], t[9]);    // extra time
            punteggio_intero(f.numeri_riga[i], t[10], t[11]);  // penalties
            // Phase and group, as the archive will hold them (the plan compares them so).
            for (const int k : {12, 13}) t[k] = nome_archiviato(f.numeri_riga[i], t[k]);
        }
        try {
            const auto s = coppa::stagione_coppa_da_nome(nome);
            f.serie = s.serie;
            f.stagione = s.stagione;
        } catch (const ErroreArchivio&) {
        }
    } else if (inizio.startsWith(QLatin1String("round,"))) {
        f.genere = GenereRisultati::gran_premio;
        f.righe_gp = gp::leggi_csv_gp(testo, &f.numeri_riga);
        for (qsizetype i = 0; i < f.righe_gp.size(); ++i)
            for (const QString& n : {f.righe_gp[i].circuito, f.righe_gp[i].pilota, f.righe_gp[i].team}) {
                if (n.isEmpty()) throw errore_riga_csv(f.numeri_riga[i], lingua::traduci(QStringLiteral("valore mancante")));
                nome_scrivibile(f.numeri_riga[i], n);
            }
        try {
            const auto s = gp::stagione_gp_da_nome(nome);
            f.serie = s.serie;
            f.stagione = s.stagione;
        } catch (const ErroreArchivio&) {
        }
    } else {
        throw errore_riga_csv(1, lingua::traduci(QStringLiteral("intestazione non riconosciuta")));
    }
    return f;
}

bool riconosce_csv(const QByteArray& testo) {
    const QString inizio = QString::fromUtf8(testo.left(64)).trimmed();
    return inizio.startsWith(QLatin1String("date,matchday,")) || inizio.startsWith(QLatin1String("date,stage,")) ||
           inizio.startsWith(QLatin1String("round,"));
}

// One match (row) a line, under the header.
qsizetype partite_csv(const QByteArray& testo) { return righe_con_valori(testo) - 1; }

} // namespace

const LettoreRisultati lettore_csv_progetto{"CSV", riconosce_csv, leggi_csv, partite_csv};

} // namespace vm::archivi
