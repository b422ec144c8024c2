// The grand-prix development window's result checks: the real check against the grand-prix
// archives, the simulated check on the ticked outcomes, and the winners panel. Both end in the
// development's one results routine (SviluppoGp::controlla): the rows' marks come from this check
// alone and only the bets' won flags move (stakes, a stabilisation and the filter stay).
#include "ui/grandprix/form_f1L.h"

#include "core/grandprix/controllo_sviluppo_gp.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/clic_etichetta.h"
#include "ui/common/controlli.h"
#include "ui/common/messaggi.h"
#include "ui/development/simulazione.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace vm::ui::gp {

namespace sv = vm::sviluppo;

void form_f1L::crea_controlli_controllo() {
    QWidget* Frame1 = findChild<QFrame*>(QStringLiteral("Frame1"));
    // The tick column lies over the odds and the shares while it is open.
    frameSimul = crea_riquadro(Frame1, "frameSimul", 5860, 300, 1300, 3660);
    frameSimul->setAutoFillBackground(true);
    auto* titolo = crea_etichetta(frameSimul, "lblsel_14", QStringLiteral("Verificato"), 0, 20, 1300, 240, Qt::AlignCenter);
    titolo->setStyleSheet(QStringLiteral("background:#c0c0ff;"));
    for (int i = 0; i < 13; ++i) {
        const auto u = std::size_t(i);
        const int top = 320 + i * 255;  // level with row i + 1
        lblsimulato[u] = crea_etichetta(frameSimul, "lblsimulato_" + QString::number(i), QString(), 0, top, 1300, 240);
        lblsimulato[u]->setStyleSheet(QStringLiteral("background:#ffffc0;"));
        Checksimul[u] = crea_controllo<QCheckBox>(frameSimul, "Checksimul_" + QString::number(i), 540, top, 240, 240);
        Checksimul[u]->hide();
    }
    frameSimul->hide();

    const char* comandi[] = {"Annulla Simulazione", "Controllo"};
    const int sinistra[] = {3510, 5760}, larghezza[] = {2175, 1380};
    for (int i = 0; i < 2; ++i) {
        QLabel* l = crea_etichetta(Frame1, "lblctrlsimul_" + QString::number(i), QString::fromUtf8(comandi[i]), sinistra[i], 20,
                                   larghezza[i], 270, Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("background:#ffff00; color:#000080;"));
        new ClicEtichetta(l, [this, i] { lblctrlsimul_Click(i); });
        l->hide();
        lblctrlsimul[std::size_t(i)] = l;
    }
    Image2 = crea_etichetta(Frame1, "Image2", QString(), 3000, 0, 480, 300);
    Image2->setPixmap(vm::ui::sviluppo::freccia_simulazione(fmt::twips(300)));
    Image2->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(250);

    ProgressBar1 = crea_controllo<QProgressBar>(this, "ProgressBar1", 60, 7100, 12180, 240);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    pic_vincite = new vm::ui::scommessa::PannelloVincite(this);
    posa(pic_vincite, 105, 105, 5180, 3720);

    connect(cmdcontrollo, &QPushButton::clicked, this, &form_f1L::cmdcontrollo_Click);
    connect(Command3, &QPushButton::clicked, this, &form_f1L::Command3_Click);
    connect(pic_vincite->Command16, &QPushButton::clicked, this, &form_f1L::Command16_Click);
    connect(Timer1, &QTimer::timeout, this, &form_f1L::Timer1_Timer);
    cmdcontrollo->setEnabled(true);
    Command3->setEnabled(true);
}

// ---- the real check ----

void form_f1L::cmdcontrollo_Click() {
    if (!sviluppo_) return;
    const std::filesystem::path cartella = QFile::encodeName(vm::programma::stato().percorso_archivi).toStdString();
    vm::gp::EsitiRealiGp esiti;
    {
        CursoreAttesa attesa;
        esiti = vm::gp::esiti_reali_gp(cartella, sviluppo_->righe());
    }
    switch (esiti.motivo) {
    case vm::gp::MotivoArresto::nessuno: break;
    case vm::gp::MotivoArresto::senza_risultato:
        msgbox(QStringLiteral("Non risultano aggiornati i risultati di una o più partite tra quelle in gioco."), QMessageBox::Information,
               QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    case vm::gp::MotivoArresto::nome_non_valido:
        msgbox(QStringLiteral("Nome di archivio non valido"), QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    case vm::gp::MotivoArresto::archivio_illeggibile:
        msgbox(QStringLiteral("Impossibile aprire la competizione"), QMessageBox::Warning, QMessageBox::Ok,
               TitoloMessaggio::Programma2012, this);
        return;
    }
    esegui_controllo(esiti.verificate);
}

// ---- the simulated check ----

void form_f1L::Command3_Click() {
    const int n = sviluppo_ ? sviluppo_->numero_righe() : 0;
    for (int i = 0; i < 13; ++i) Checksimul[std::size_t(i)]->setVisible(i < n);
    for (QLabel* l : lblctrlsimul) l->show();
    frameSimul->show();
    frameSimul->raise();
    Image2->show();
    Timer1->start();
}

void form_f1L::Timer1_Timer() {
    if (!vm::ui::sviluppo::lampeggia(Image2, conta_lampeggi_)) Timer1->stop();
}

void form_f1L::lblctrlsimul_Click(int indice) {
    vm::ui::sviluppo::comando_simulazione(
        indice, sviluppo_ ? sviluppo_->numero_righe() : 0, {frameSimul, Checksimul, lblctrlsimul, Timer1, Image2},
        [this](const std::vector<bool>& verificate) {
            if (sviluppo_) esegui_controllo(verificate);
        },
        [this] { Command16_Click(); });
}

void form_f1L::controllo_simulato() { lblctrlsimul_Click(1); }

// ---- the one end of both checks ----

void form_f1L::esegui_controllo(const std::vector<bool>& verificate) {
    CursoreAttesa attesa;
    std::array<bool, 2> visibili{};
    for (std::size_t i = 0; i < cmdsviluppo.size(); ++i) {
        visibili[i] = !cmdsviluppo[i]->isHidden();
        cmdsviluppo[i]->hide();
    }
    // A step per group size of the integral pass and, with filtered bets, of the filtered pass:
    // the one pass over the groups moves the bar by both at once.
    const int passi = sviluppo_->totale_filtrate() > 0 ? 2 : 1;
    ProgressBar1->setMaximum(passi * (sv::gruppo_massimo - sv::gruppo_minimo + 1) + 1);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    ProgressBar1->raise();
    // The window repaints between groups but takes no input: a click could change the groups,
    // or start a second check, under the one running.
    setEnabled(false);
    sv::Vincenti vincenti = sviluppo_->controlla(verificate, [this, passi](int) {
        ProgressBar1->setValue(ProgressBar1->value() + passi);
        DoEvents();
    });
    setEnabled(true);
    ProgressBar1->hide();
    for (std::size_t i = 0; i < cmdsviluppo.size(); ++i) cmdsviluppo[i]->setVisible(visibili[i]);
    mostra();
    if (verificate.empty()) return;  // the cancel of the simulation lists nothing

    pic_vincite->mostra_vincenti_sviluppo(std::move(vincenti));
    if (!vista_vincite_.attiva()) vista_vincite_.mostra(this, pic_vincite);
    pic_vincite->raise();
}

void form_f1L::Command16_Click() {
    if (!vista_vincite_.attiva()) return;
    vista_vincite_.ripristina();
    pic_vincite->svuota();
}

} // namespace vm::ui::gp
