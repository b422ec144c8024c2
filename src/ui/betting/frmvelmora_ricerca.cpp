// The statistics search of the betting window: the engine run off the interface thread, then the
// system table shown.
#include "ui/betting/frmvelmora.h"

#include "core/analysis/ricerca.h"
#include "core/analysis/stagioni_elencate.h"
#include "core/filters/tabelle_and_link.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/common/ritmo_schermo.h"
#include "ui/shell/finestre.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace vm::ui::scommessa {

namespace f = vm::ui::shell::finestre;

namespace {

// Both windows take no input while the search runs: the step drops it from the start, and they
// are shown disabled once the search has lasted long enough to be seen (a search shorter than
// that is not drawn greyed and then drawn again, which took a good part of its time).
class FinestreDisabilitate {
public:
    static constexpr int ritardo_ms = 80;
    explicit FinestreDisabilitate(QList<QWidget*> finestre) {
        for (QWidget* w : finestre)
            if (w) finestre_ << w;
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (const auto& w : finestre_)
                if (w) w->setEnabled(false);
            disabilitate_ = true;
        });
        timer_.start(ritardo_ms);
    }
    ~FinestreDisabilitate() {
        timer_.stop();
        if (!disabilitate_) return;
        for (const auto& w : finestre_)
            if (w) w->setEnabled(true);
    }
    FinestreDisabilitate(const FinestreDisabilitate&) = delete;
    FinestreDisabilitate& operator=(const FinestreDisabilitate&) = delete;

private:
    QList<QPointer<QWidget>> finestre_;
    QTimer timer_;
    bool disabilitate_ = false;
};

// A date of a season the chooser does not offer (an imported past season) finds nothing: the
// user is told which seasons were searched.
void nessuna_partita_per_data(const vm::analisi::SceltaAnalisi& scelta) {
    const QStringList stagioni = vm::analisi::stagioni_elencate(scelta);
    if (stagioni.isEmpty() && !scelta.coppe) return;
    QString testo = vm::lingua::traduci(QStringLiteral("Nessuna partita da mostrare per la data %1 (entro %2 giorni)."))
                        .arg(fmt::date(scelta.data))
                        .arg(scelta.giorni);
    if (!stagioni.isEmpty())
        testo += QStringLiteral("\n\n") +
                 vm::lingua::traduci(QStringLiteral("L'analisi per data cerca le partite solo nella stagione scelta di ogni campionato spuntato (%1): una data di un'altra stagione non ne trova."))
                     .arg(stagioni.join(QStringLiteral(", ")));
    if (scelta.solo_senza_risultato || scelta.solo_con_risultato)
        testo += QStringLiteral("\n\n") +
                 vm::lingua::traduci(QStringLiteral("Il filtro sui risultati può averle escluse tutte."));
    msgbox(testo, QMessageBox::Information);
}

} // namespace

void frmvelmora::Command6_Click(vm::analisi::SceltaAnalisi scelta) { ricerca(scelta, false); }

void frmvelmora::RicercaPronostici(vm::analisi::SceltaAnalisi scelta) { ricerca(scelta, true); }

void frmvelmora::ricerca(const vm::analisi::SceltaAnalisi& scelta, bool per_pronostici) {
    CursoreAttesa attesa;
    if (scelta.stagione_a < scelta.stagione_da) {
        msgbox(QString::fromUtf8(vm::analisi::testo_intervallo_non_valido), QMessageBox::Information);
        return;
    }
    scelta_ = scelta;
    // The results filter of the chooser, kept as the window always kept it.
    Check3->setChecked(scelta.solo_senza_risultato);
    Check4->setChecked(scelta.solo_con_risultato);

    MSFlexGrid1->setRows(2);
    MSFlexGrid3->setRows(2);
    serie_partita = serie_stampa = archivio_partita = QStringList{QString()};
    giornata_partita = {0};
    vm::filtri::azzera_filtri();

    QWidget* scelta_camp = Registry::instance().find(f::Form_scelta_camp::id);
    vm::analisi::EsitoRicerca esito;
    {
        FinestreDisabilitate disabilitate({this, scelta_camp});
        progresso(0, 1, QString());
        const QString archivi = vm::programma::stato().percorso_archivi;
        const std::filesystem::path cartella = QFile::encodeName(archivi).toStdString();
        const std::filesystem::path file_tmp = cartella / vm::analisi::nome_database_ricerca;
        // Progress reaches the chooser on this thread at most once per refresh of the screen, at
        // once for a new championship and for the end (a call queued for a window already gone
        // is dropped): the search reports every match it walks, and each call queued here wakes
        // this thread. The search makes its reports one at a time.
        frmvelmora* finestra = this;
        struct Ritmo {
            RitmoSchermo schermo;
            QString serie;
        };
        auto ritmo = std::make_shared<Ritmo>();
        ritmo->schermo.adesso();  // the screen's refresh taken here, on the screen's thread
        vm::analisi::ControlloRicerca controllo;
        controllo.avanzamento = [finestra, ritmo](int fatte, int totale, const QString& serie) {
            if (serie == ritmo->serie && fatte < totale && !ritmo->schermo.adesso()) return;
            ritmo->serie = serie;
            QMetaObject::invokeMethod(
                finestra, [finestra, fatte, totale, serie] { finestra->progresso(fatte, totale, serie); },
                Qt::QueuedConnection);
        };
        controllo.fase = [finestra](vm::analisi::FaseRicerca fase) {
            QMetaObject::invokeMethod(
                finestra,
                [fase] {
                    // The chooser's captions of the step, when it is still there.
                    chiama(f::Form_scelta_camp::fase_ricerca, int(fase));
                },
                Qt::QueuedConnection);
        };
        auto& tabella = tabella_tmp;
        esito = lavoro_in_background(
            [&] { return vm::analisi::ricerca_statistica(cartella, scelta, tabella, file_tmp, controllo); });
        progresso(1, 1, QString());
        if (esito.stato == vm::analisi::EsitoRicerca::completata) {
            const auto elenchi = vm::analisi::elenchi_partite(esito.partite);
            serie_partita = elenchi.serie_partita;
            serie_stampa = elenchi.serie_stampa;
            archivio_partita = elenchi.archivio_partita;
            giornata_partita = elenchi.giornata_partita;
        }
        if (per_pronostici) {
            // The records in match order, as the grid would list them; nothing to show or bet on.
            indice_ordinamento_ = vm::analisi::indice_partite;
            righe_griglia_ = righe_ordinate();
        } else {
            carica_quote();
            cmdprob_Click(vm::analisi::indice_partite);
        }
    }
    // The state a new table starts from: nothing picked, no stakes, no generated bets.
    eventi_selezionati = QList<int>(MSFlexGrid1->Rows() - 1, 0);
    importi_stabilizzati_ = {0.0f};
    integrali_.reset();
    scommesse_.clear();
    tag_Command13_.clear();
    lblvalorescommessainiziale->clear();
    avviso_vincita_accettato = false;
    prospetto_ = {};
    vista_integrali();
    for (QLabel* l : {lblpartsel, lbleventisel, lblscomgen, lblvinmax, lblvinmin, lblresamax, lblresamin}) l->clear();
    lbltotoalescomm[0]->clear();
    for (QPushButton* b : {Command12, Command11, Command14, Command9}) b->setEnabled(false);

    // Shown unless a saved system is being reopened (that step lays the window out itself) or the
    // table is the predictions' (their window takes this one's place).
    const auto* lblapri = scelta_camp ? scelta_camp->findChild<QLabel*>(QStringLiteral("lblapri")) : nullptr;
    if ((!lblapri || lblapri->text() != QLatin1String("s")) && !per_pronostici) disegna();
    if (!esito.errori.isEmpty())
        msgbox(vm::lingua::traduci(QStringLiteral("La ricerca non ha analizzato tutto quanto richiesto:")) +
                   QStringLiteral("\n\n") + esito.riepilogo_errori(),
               QMessageBox::Warning);
    else if (scelta.per_data && esito.stato == vm::analisi::EsitoRicerca::completata && esito.partite.isEmpty())
        nessuna_partita_per_data(scelta);
}

} // namespace vm::ui::scommessa
