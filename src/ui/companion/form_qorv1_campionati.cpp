// form_qorv1's series filter: the panel listing the series of the group, ticked when shown, and
// the rows of the series left out hidden in both grids.
#include "ui/companion/form_qorv1.h"
#include "ui/companion/form_qorv1_interno.h"

#include "ui/common/controlli.h"
#include "ui/common/pannello_modale.h"
#include "ui/common/flexgrid.h"
#include "ui/common/procedure.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace vm::ui::compagno {

namespace cq = vm::compagno;

// Lets the user choose which series stay in view, without deleting a match. The choice lives in
// lista_campionati, and the ticks in ListView1 are a working copy of it: opening the panel fills
// the widget from the list, and only "Conferma" writes the ticks back. Confirming then runs the
// filter on the group and gives the rows left out a height of 0 in both grids, so their texts stay
// where they were. The panel is built once, hidden, and shown again by carica_lista_campionati.
void form_qorv1::crea_pannello_campionati() {
    Frame_campionati = crea_riquadro(this, "Frame_campionati", 2880, 975, 5265, 3855);
    Frame_campionati->setAutoFillBackground(true);
    Frame_campionati->setFrameShape(QFrame::Box);
    auto* spiegazione = crea_etichetta(
        Frame_campionati, "Label10",
        QStringLiteral("Seleziona le serie o le competizioni che devono essere visualizzate nella griglia delle quote."), 120, 90,
        5025, 600);
    spiegazione->setWordWrap(true);
    crea_etichetta(Frame_campionati, "Label9", QStringLiteral("Serie"), 120, 720, 2500, 270);
    ListView1 = crea_controllo<QListWidget>(Frame_campionati, "ListView1", 120, 990, 2500, 2700);
    cmdconferma_cmp = crea_pulsante(Frame_campionati, "cmdconferma_cmp", QStringLiteral("Conferma"), 2760, 990, 2385, 420);
    Command9 = crea_pulsante(Frame_campionati, "Command9", QStringLiteral("Inverti selezione"), 2760, 1500, 2385, 420);
    Command10 = crea_pulsante(Frame_campionati, "Command10", QStringLiteral("Annulla"), 2760, 2010, 2385, 420);
    Command11 = crea_pulsante(Frame_campionati, "Command11", QStringLiteral("Chiu&di"), 2760, 2520, 2385, 420);
    connect(cmdconferma_cmp, &QPushButton::clicked, this, &form_qorv1::cmdconferma_cmp_Click);
    connect(Command9, &QPushButton::clicked, this, &form_qorv1::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &form_qorv1::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &form_qorv1::Command11_Click);
    Frame_campionati->hide();
    pannello_modale(Frame_campionati);
}

// Empty is the signal for cmdcarica_Click to search the rows again; aggiungi_partite empties the
// list because new matches may bring series it lacks.
void form_qorv1::erase_campionati() { lista_campionati.clear(); }

void form_qorv1::cmdcarica_Click() {
    nascondi_editor();
    // A list already filled is kept, so an earlier choice is still ticked when the panel opens
    // again.
    if (lista_campionati.isEmpty()) lista_campionati = cq::trova_serie(gruppo().righe);
    carica_lista_campionati();
}

void form_qorv1::carica_lista_campionati() {
    ListView1->clear();
    for (const cq::SerieFiltro& s : lista_campionati) {
        // Made with ListView1 as parent, the item is appended to it and owned by it. Item k
        // therefore stands for lista_campionati[k], a pairing that "Conferma" relies on: the
        // widget must not be sorted.
        auto* voce = new QListWidgetItem(s.serie, ListView1);
        voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        voce->setCheckState(s.visibile ? Qt::Checked : Qt::Unchecked);
    }
    Frame_campionati->move((width() - Frame_campionati->width()) / 2, (height() - Frame_campionati->height()) / 2);
    Frame_campionati->show();
    Frame_campionati->raise();
}

void form_qorv1::cmdconferma_cmp_Click() {
    if (MSFlexGrid1->Rows() <= cq::righe_intestazione) return;
    Operazione op(this);
    for (int k = 0; k < ListView1->count() && k < lista_campionati.size(); ++k)
        lista_campionati[k].visibile = ListView1->item(k)->checkState() == Qt::Checked;
    cq::GruppoQuote g = gruppo();
    cq::applica_filtro(g.righe, lista_campionati);
    {
        FinestraBloccata blocco(this);
        for (int i = 0; i < g.righe.size(); ++i) {
            // Row i of the group is grid row i + righe_intestazione. Both grids get the same
            // height, 0 or 345, or their rows would no longer line up.
            const int h = g.righe[i].nascosta ? 0 : altezza_riga;
            MSFlexGrid1->setRowHeight(i + cq::righe_intestazione, h);
            MSFlexGrid2->setRowHeight(i + cq::righe_intestazione, h);
        }
        MSFlexGrid1->verticalScrollBar()->setValue(0);
        Frame_campionati->hide();
    }
    CREA_MATRICE_CELLE();
}

void form_qorv1::Command9_Click() {
    for (int k = 0; k < ListView1->count(); ++k)
        ListView1->item(k)->setCheckState(ListView1->item(k)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Filling the widget again from the list drops the ticks not yet confirmed.
void form_qorv1::Command10_Click() { carica_lista_campionati(); }

void form_qorv1::Command11_Click() { Frame_campionati->hide(); }

} // namespace vm::ui::compagno
