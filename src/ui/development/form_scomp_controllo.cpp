// The development window's result checks: the real check against the championship archives, the
// simulated check on the ticked outcomes, and the panel that lists the winners. Both checks end
// in vm::sviluppo::controlla, which sets the rows' marks and the bets' won flags and leaves every
// other part of the bets (stabilised stakes, reductions, products) as it is.
#include "ui/development/form_scomp.h"

#include "core/betting/denaro.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/clic_etichetta.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/messaggi.h"
#include "ui/betting/pannello_vincite.h"
#include "ui/development/simulazione.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace vm::ui::sviluppo {

namespace sv = vm::sviluppo;
namespace sc = vm::scommessa;

// The winners' grid: the model both development windows share.
class ModelloVincenti : public vm::ui::scommessa::ModelloVincentiSviluppo {
public:
    using ModelloVincentiSviluppo::ModelloVincentiSviluppo;
};

void form_scomp::crea_controlli_controllo() {
    // The winners panel: the grid on the left, the two figures and "Esci" on the right.
    posa(pic_vincite, 1560, 1960, 9180, 3315);
    posa(MSFlexGrid2, 105, 60, 5010, 3165);
    posa(Frame6, 5205, 0, 3855, 3255);
    posa(Label23[0], 120, 240, 3600, 255);
    posa(lbltotalevincenti, 120, 560, 3600, 330);
    posa(Label23[1], 120, 1100, 3600, 255);
    posa(lbltotalevincita, 120, 1420, 3600, 330);
    posa(Command16, 1000, 2500, 1800, 375);
    for (QLabel* l : {Label23[0], Label23[1]}) l->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {lbltotalevincenti, lbltotalevincita}) l->setAlignment(Qt::AlignCenter);
    modello_vincenti_ = new ModelloVincenti(MSFlexGrid2);
    MSFlexGrid2->setModel(modello_vincenti_);
    MSFlexGrid2->verticalHeader()->hide();
    MSFlexGrid2->verticalHeader()->setDefaultSectionSize(fmt::twips(240));
    MSFlexGrid2->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int larghezze[] = {1500, 1500, 1700};
    for (int c = 0; c < 3; ++c) MSFlexGrid2->setColumnWidth(c, fmt::twips(larghezze[c]));
    MSFlexGrid2->horizontalHeader()->setStretchLastSection(true);

    Image2 = crea_etichetta(this, "Image2", QString(), 1020, 100, 480, 480);
    Image2->setPixmap(freccia_simulazione(fmt::twips(480)));
    Image2->hide();
    for (int i = 0; i < 2; ++i) {
        QLabel* l = lblctrlsimul[size_t(i)];
        l->setStyleSheet(QStringLiteral("background:#ffff00; color:#000080;"));
        new ClicEtichetta(l, [this, i] { lblctrlsimul_Click(i); });
    }
    for (QLabel* l : lblsimulato) l->setStyleSheet(QStringLiteral("background:#ffffc0;"));

    connect(cmdcontrollo, &QPushButton::clicked, this, &form_scomp::cmdcontrollo_Click);
    connect(Command3, &QPushButton::clicked, this, &form_scomp::Command3_Click);
    connect(Command16, &QPushButton::clicked, this, &form_scomp::Command16_Click);
    connect(Timer1, &QTimer::timeout, this, &form_scomp::Timer1_Timer);
    cmdcontrollo->setEnabled(true);
    Command3->setEnabled(true);
}

// ---- the real check ----

void form_scomp::cmdcontrollo_Click() {
    if (!sviluppo_) return;
    std::vector<sv::PartitaDaControllare> partite;
    for (const Riga& r : righe_) partite.push_back({r.dati.partita, r.archivio, r.giornata, r.dati.tipo_evento, r.dati.evento});
    const QString percorso = vm::programma::stato().percorso_archivi;
    const std::filesystem::path cartella = QFile::encodeName(percorso).toStdString();
    // The handicap events follow the user's setting; without one, the setting the program starts from.
    auto handicap = sc::handicap_programma();
    if (!handicap)
        handicap = sc::Handicap::da_testi(QString::number(sc::lato_handicap_iniziale), QString::fromLatin1(sc::valore_handicap_iniziale));
    // A cup row's meeting is picked by the analysis date, as in the betting window's check.
    const QDate analisi = data_analisi().isValid() ? data_analisi() : QDate::currentDate();
    sv::EsitiReali esiti;
    {
        CursoreAttesa attesa;
        esiti = sv::esiti_reali(cartella, partite, handicap, analisi);
    }
    if (!esiti.completi()) {
        msgbox(QStringLiteral("Non risultano aggiornati i risultati di una o più partite tra quelle in gioco."), QMessageBox::Information,
               QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    }
    esegui_controllo(esiti.verificate);
}

// ---- the simulated check ----

void form_scomp::Command3_Click() {
    const int n = numero_partite();
    for (int i = 0; i < 20; ++i) Checksimul[size_t(i)]->setVisible(i < n);
    for (QLabel* l : lblctrlsimul) l->show();
    cmdord[5]->hide();
    // The tick column covers the odds and the shares: its heading takes their width.
    lblpercentuale[15]->hide();
    posa(lblquote[0], 5700, 0, 1360, 240);
    lblquote[0]->raise();
    frameSimul->show();
    frameSimul->raise();
    Timer1->start();
    Frame7->hide();
}

void form_scomp::Timer1_Timer() {
    if (!lampeggia(Image2, lampeggi_)) Timer1->stop();
    // The arrow points at the tick column: over the winners' page it would point at nothing.
    if (!pic_vincite->isHidden()) Image2->hide();
}

void form_scomp::lblctrlsimul_Click(int indice) {
    const bool chiusa = comando_simulazione(
        indice, numero_partite(), {frameSimul, Checksimul, lblctrlsimul, Timer1, Image2},
        [this](const std::vector<bool>& verificate) {
            if (sviluppo_) esegui_controllo(verificate);
        },
        [this] { Command16_Click(); });
    if (!chiusa) return;
    Frame7->setVisible(numero_partite() <= sv::gruppo_massimo);
    posa(lblquote[0], 5700, 0, 700, 240);
    // Back under the sort button it shares its place with, as the window was made.
    lblquote[0]->stackUnder(cmdord[5]);
    lblpercentuale[15]->show();
    cmdord[5]->show();
}

void form_scomp::controllo_simulato() { lblctrlsimul_Click(1); }

// ---- the one end of both checks ----

void form_scomp::esegui_controllo(const std::vector<bool>& verificate) {
    CursoreAttesa attesa;
    // The set in force is read while the group boxes still answer for themselves.
    const sv::InVigore insieme = in_vigore();
    for (QPushButton* b : cmdsviluppo) b->hide();
    ProgressBar1->setMaximum(sv::gruppo_massimo - sv::gruppo_minimo + 1);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    modello_vincenti_->imposta(nullptr);
    // The window repaints between groups but takes no input: a click could develop the groups
    // again, or start a second check, under the one running.
    setEnabled(false);
    vincenti_ = sv::controlla(*sviluppo_, verificate, insieme, [this](int) {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        DoEvents();
    });
    setEnabled(true);
    for (std::size_t i = 0; i < righe_.size(); ++i) righe_[i].verificata = sviluppo_->partita(int(i) + 1).verificata;
    mostra_righe();
    ProgressBar1->hide();
    for (QPushButton* b : cmdsviluppo) b->show();
    if (verificate.empty()) return;  // the cancel of the simulation lists nothing

    modello_vincenti_->imposta(&vincenti_);
    lbltotalevincenti->setText(QString::number(vincenti_.righe.size()));
    lbltotalevincita->setText(QStringLiteral("\u20AC ") + sc::testo_importo(vincenti_.totale));
    if (pic_vincite->isHidden()) {
        coperti_.clear();
        for (QWidget* w : std::initializer_list<QWidget*>{frame3, Frame5, Frame2, contenitore_righe, VScroll1, Frame7, Frame8,
                                                           pctvisualizzazione, Label1[0]})
            if (!w->isHidden()) {
                coperti_.push_back(w);
                w->hide();
            }
        for (QLabel* l : lblctrlsimul) l->hide();
        Image2->hide();
    }
    pic_vincite->show();
    pic_vincite->raise();
}

void form_scomp::Command16_Click() {
    if (pic_vincite->isHidden()) return;
    pic_vincite->hide();
    modello_vincenti_->imposta(nullptr);
    for (QWidget* w : coperti_) w->show();
    coperti_.clear();
    // Back to the tick column when the simulation is still open.
    if (frameSimul->isVisible()) {
        for (QLabel* l : lblctrlsimul) l->show();
        Image2->setVisible(!Timer1->isActive() || lampeggi_ % 2 == 0);
    }
}

} // namespace vm::ui::sviluppo
