// Matches loaded from the archives: "Aggiungi &Campionato o Competizione" opens the chooser that
// both programs show; in the companion its "Conferma" appends the chosen match days and cup matches
// to the grids.
#include "core/companion/caricamento.h"
#include "core/companion/serie.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_progress.h"
#include "ui/companion/form_qorv1.h"
#include "ui/shared/Form_scelta_camp.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

namespace vm::ui::compagno {

namespace cq = vm::compagno;
using vm::ui::analisi::AzioniScelta;
using vm::ui::analisi::Form_scelta_camp;

namespace {

// Counts the operation while it runs, as the window's own long operations do: the autosave waits.
class InCorso {
public:
    explicit InCorso(int& n) : n_(n) { ++n_; }
    ~InCorso() { --n_; }
    InCorso(const InCorso&) = delete;
    InCorso& operator=(const InCorso&) = delete;

private:
    int& n_;
};

form_qorv1* principale() { return Registry::instance().find<form_qorv1>(finestre::form_qorv1::id); }

// The chooser goes once the click that closes it is over (a window is not destroyed inside its
// own handler); however it closes, the main window comes back.
void chiudi_scelta() {
    QMetaObject::invokeMethod(
        qApp, [] { Registry::instance().unload(finestre::Form_scelta_camp::id); }, Qt::QueuedConnection);
}

void conferma(Form_scelta_camp& scelta) {
    form_qorv1* f = principale();
    if (!f) return;
    cq::PartiteCaricate caricate;
    {
        CursoreAttesa attesa;
        scelta.progresso_ricerca(0, 1, vm::lingua::traduci(QStringLiteral("Caricamento partite ...")));
        const auto cartella = std::filesystem::path(QFile::encodeName(vm::programma::stato().percorso_archivi).toStdString());
        caricate = cq::carica_partite(cartella, scelta.scelta(), scelta.partite_scelte());
        scelta.progresso_ricerca(1, 1, vm::lingua::traduci(QStringLiteral("Caricamento partite ...")));
        f->aggiungi_partite(caricate.righe);
    }
    f->show();
    if (!caricate.saltati.isEmpty())
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile leggere l'archivio di queste serie, le cui partite non sono state caricate:")) +
                   "\n" + caricate.saltati.join(QStringLiteral(", ")),
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma, f);
    scelta.hide();
    chiudi_scelta();
}

AzioniScelta azioni() {
    return {
        .controlli_data = false,
        .testo_conferma = QStringLiteral("Conferma"),
        .conferma = conferma,
        .esci = [](bool) { chiudi_scelta(); },
        .aggiornamento_possibile = {},
        .chiusa =
            [] {
                if (form_qorv1* f = principale()) f->show();
            },
        .principale = [] { return static_cast<QWidget*>(principale()); },
        .cornice = {},
    };
}

} // namespace

VM_REGISTER_WINDOW_WITH(Form_scelta_camp, [] { return new Form_scelta_camp(azioni()); });

void form_qorv1::collega_partite() {
    connect(cmdaggiungi, &QPushButton::clicked, this, &form_qorv1::cmdaggiungi_Click);
}

void form_qorv1::cmdaggiungi_Click() {
    CursoreAttesa attesa;
    nascondi_editor();
    auto* scelta = Registry::instance().get<Form_scelta_camp>(finestre::Form_scelta_camp::id);
    if (!scelta) return;
    centra_form(scelta);
    scelta->show();
    scelta->raise();
    hide();
    DoEventsOra();
    scelta->campionati_tutti();
}

void form_qorv1::aggiungi_partite(const QList<cq::RigaQuote>& nuove) {
    InCorso op(operazioni_);
    nascondi_editor();
    QList<cq::RigaQuote> righe = gruppo().righe;
    righe += nuove;
    cq::togli_doppioni(righe);
    auto* progresso = new form_progress(this);
    progresso->avvia(this, int(righe.size()));
    riempi_righe(righe, progresso);
    delete progresso;
    if (MSFlexGrid1->Rows() > cq::righe_intestazione) {
        MSFlexGrid1->setRow(cq::righe_intestazione);
        MSFlexGrid1->setCol(2);
    }
    erase_campionati();
    CREA_MATRICE_CELLE();
}

void form_qorv1::controllo_doppioni() {
    InCorso op(operazioni_);
    QList<cq::RigaQuote> righe = gruppo().righe;
    if (cq::togli_doppioni(righe) == 0) return;
    riempi_righe(righe);
}

} // namespace vm::ui::compagno
