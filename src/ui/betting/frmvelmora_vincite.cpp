// The football betting window's win check: "Controllo Vincita" and its two panels.
#include "ui/betting/frmvelmora.h"

#include "core/betting/controllo_vincita.h"
#include "core/betting/esiti.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace vm::ui::scommessa {

namespace {

namespace sc = vm::scommessa;
using vm::lingua::traduci;

// Joins folder and name with no separator between them, so `percorso_archivi` has to end with its
// own. `encodeName` turns the joined path into the bytes the file system uses.
std::filesystem::path in_archivi(const QString& nome) {
    return QFile::encodeName(vm::programma::stato().percorso_archivi + nome).toStdString();
}

// A read by index that cannot fail: an index below 0 or past the end gives a default value, which
// is 0 for a round number and an empty string for a name. With three entries, index 3 gives the
// default.
template <class T>
T elemento(const QList<T>& l, int i) {
    return i >= 0 && i < l.size() ? l[i] : T{};
}

} // namespace

// Only the check button is connected here. The two closing buttons do not exist until
// `crea_pannelli_vincite` makes them, and it connects them itself.
void frmvelmora::crea_controlli_vincite() { connect(Command14, &QPushButton::clicked, this, &frmvelmora::Command14_Click); }

void frmvelmora::crea_pannelli_vincite() {
    // Two panels that only a win check shows: made by the first.
    if (pannello_vincite) return;
    // Both panels are children of this window, which deletes them with itself. The guard above
    // also keeps the connections below from being made twice, which would run each handler twice
    // per click.
    pannello_vincite = new PannelloVincite(this);
    pannello_aggiornate = new PannelloSenzaRisultato(this);
    // The names the window has always had for the parts of both panels.
    pic_vincite = pannello_vincite;
    MSFlexGrid2 = pannello_vincite->MSFlexGrid2;
    Frame1 = pannello_vincite->Frame1;
    lbltotalevincenti = pannello_vincite->lbltotalevincenti;
    lbltotalevincita = pannello_vincite->lbltotalevincita;
    Command16 = pannello_vincite->Command16;
    pic_aggiornate = pannello_aggiornate;
    lblaggiornate = pannello_aggiornate->lblaggiornate_0;
    lblcampionato = pannello_aggiornate->lblcampionato_0;
    Command17 = pannello_aggiornate->Command17;
    connect(Command16, &QPushButton::clicked, this, &frmvelmora::Command16_Click);
    connect(Command17, &QPushButton::clicked, this, &frmvelmora::Command17_Click);
}

// Makes the panels if needed, so it can be the first call of a check. With no choice made, or any
// season other than the previous one, the line reads "In Corso". `Command14_Click` reads that text
// back for the notice.
void frmvelmora::inizializza_griglia_vincenti() {
    crea_pannelli_vincite();
    const bool precedente = scelta_ && scelta_->stagione_da == vm::analisi::Stagione::precedente;
    lblcampionato->setText(traduci(QStringLiteral("Campionato:")) + QLatin1Char(' ') +
                           traduci(precedente ? QStringLiteral("Precedente") : QStringLiteral("In Corso")));
    pannello_vincite->inizializza_griglia_vincenti(traduci(QStringLiteral("Scommessa")));
}

void frmvelmora::Command14_Click() {
    if (!integrali_ || integrali_->scommesse() == 0) {
        msgbox(QStringLiteral("Non risultano scommesse vincenti."));
        return;
    }
    sc::EsitoControllo esito;
    QList<RigaSenzaRisultato> senza;
    {
        CursoreAttesa attesa;
        inizializza_griglia_vincenti();
        // Each match in play from the bets in force and its own per-match entries.
        const QDate data_analisi = scelta_ && scelta_->data.isValid() ? scelta_->data : QDate::currentDate();
        // One entry per match, in the order of `partite_in_gioco()`. The positions in
        // `senza_risultato` are used as indexes into that same list below, so no match may be
        // skipped here.
        std::vector<std::optional<sc::Risultato>> risultati;
        for (const sc::PartitaInGioco& p : integrali_->partite_in_gioco()) {
            // `p.ordine`, not the position in the loop, is the index into the window's per-match
            // lists. An archive whose name starts with "cl", in either case, is looked up by the
            // date of the analysis; the others by their round.
            const QString archivio = elemento(archivio_partita, p.ordine);
            const bool coppa = archivio.startsWith(QLatin1String("cl"), Qt::CaseInsensitive);
            risultati.push_back(coppa ? sc::risultato_coppa(in_archivi(archivio), p.casa, p.fuori, data_analisi)
                                      : sc::risultato_campionato(in_archivi(archivio), elemento(giornata_partita, p.ordine),
                                                                 p.casa, p.fuori));
        }
        // Slot 0 is left out: {0, 5, 10} gives {5, 10}. The source must hold at least that slot,
        // or `begin() + 1` would pass its end.
        const std::vector<float> importi(importi_stabilizzati_.begin() + 1, importi_stabilizzati_.end());
        const auto d = denaro();
        const auto handicap = sc::handicap_programma();
        esito = sc::controlla_vincite(sc::scommesse_in_gioco(*integrali_, importi, d.unitario), risultati, handicap, d.bonus);
        for (int m : esito.senza_risultato) {
            const sc::PartitaInGioco& p = integrali_->partite_in_gioco()[std::size_t(m)];
            const QString archivio = elemento(archivio_partita, p.ordine);
            const bool coppa = archivio.startsWith(QLatin1String("cl"), Qt::CaseInsensitive);
            senza << RigaSenzaRisultato{p.casa + QStringLiteral(" - ") + p.fuori,
                                        coppa ? QString() : QString::number(elemento(giornata_partita, p.ordine)),
                                        elemento(serie_partita, p.ordine)};
        }
    }
    // Tested before the winners: while the check counts as not judged, the matches without a
    // result are listed and no winner is shown, even if some were found.
    if (!esito.giudicato()) {
        // The heading goes in already translated, but the column names go in as Italian keys,
        // because `mostra_righe` translates those itself.
        pannello_aggiornate->mostra_righe(lblcampionato->text(),
                                          traduci(QStringLiteral("Il risultato delle seguenti partite non è aggiornato.")),
                                          {QStringLiteral("Partita"), QStringLiteral("Giornata"), QStringLiteral("Serie")}, senza);
        // Shown only after it is filled, since `mostra` sizes the window from the panel's size at
        // that moment.
        vista_vincite_.mostra(this, pannello_aggiornate);
        return;
    }
    if (esito.vincenti.empty()) {
        msgbox(QStringLiteral("Non risultano scommesse vincenti."));
        return;
    }
    pannello_vincite->mostra_vincenti(esito, stabilizzata(), true);
    vista_vincite_.mostra(this, pannello_vincite);
}

// The window is given back first, so the panel is hidden and in its old place when `svuota`
// empties it and lays it out again from its current position.
void frmvelmora::Command16_Click() {
    vista_vincite_.ripristina();
    pannello_vincite->svuota();
}

// The notice keeps its rows while hidden; the next `mostra_righe` clears them before adding new
// ones.
void frmvelmora::Command17_Click() { vista_vincite_.ripristina(); }

} // namespace vm::ui::scommessa
