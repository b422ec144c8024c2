// form_qorv1's pair and triple developments: the search off the interface thread, the calculation
// view, the recovery calculation with its two dialogs, the fixed percentages and the printout.
#include "core/companion/calcolo.h"
#include "core/companion/sviluppo_partite.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "printing/stampa_calcolo.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/common/stampa.h"
#include "ui/companion/Form_Quote_Qorv.h"
#include "ui/companion/dialoghi_recupero.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_progress.h"
#include "ui/companion/form_qorv1.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <climits>

namespace vm::ui::compagno {

namespace cq = vm::compagno;

namespace {

// Searches the pairs or triples of the group for the best one and carries it through to the
// recovery odds. sviluppa_partite copies the window's state into a plain input, searches on
// another thread, then hands the result to cq::memoria_calcolo() and to mostra_calcolo. recupero
// takes it from that shared memory, where its dialogs also leave their answers, and shows the
// completed calculation through mostra_calcolo again. calcolo_ keeps the calculation last shown,
// for the buttons of the view. The printout instead reads the grids themselves.
const unsigned giallo_pallido = 0x00CAFEFF;   // BGR
// The lowest byte is red: 0x00CAFEFF above is red FF, green FE, blue CA, and this one is blue 80
// alone. Both go through fmt::bgrToRgb before QColor takes them.
const unsigned blu_scuro = 0x00800000;
// For the first eight columns only; the view has ten, and the last two keep the width they have.
const int larghezze_calcolo[] = {730, 1505, 895, 1045, 1150, 850, 1300, 850};

// Hides the view's other controls whenever the calculation grid is hidden ("&ESCI").
class SeguiGriglia : public QObject {
public:
    SeguiGriglia(QObject* padre, std::function<void()> nascosta) : QObject(padre), nascosta_(std::move(nascosta)) {}
    // Hiding the whole window also sends a Hide event to the grid, but isHidden() stays false
    // there, as the grid was not hidden itself. Without that test the band and the report would be
    // lost each time the window gives way to another.
    bool eventFilter(QObject* o, QEvent* e) override {
        // the grid itself hidden, not the whole window
        if (e->type() == QEvent::Hide && static_cast<QWidget*>(o)->isHidden()) nascosta_();
        // The event is only watched, and goes on to the grid as usual.
        return false;
    }

private:
    std::function<void()> nascosta_;
};

// Starts empty and hidden: etichette_iniziali gives the text and mostra_calcolo shows it.
QLabel* etichetta_bordata(QWidget* padre, const char* nome, int left, int top, int width) {
    QLabel* l = crea_etichetta(padre, nome, QString(), left, top, width, 330, Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->hide();
    return l;
}

// A dialog of the recovery calculation, shown modally; true when confirmed.
template <class Dialogo>
bool chiedi(IdFinestra id) {
    // Unloaded first, so the dialog starts afresh and not with what an earlier run left in it.
    // What the user enters is not returned here: the caller finds it in cq::memoria_calcolo().
    Registry::instance().unload(id);
    auto* d = Registry::instance().get<Dialogo>(id);
    if (!d) return false;
    // Kept in a variable because d is not to be used after the unload.
    const bool ok = d->exec() == QDialog::Accepted;
    Registry::instance().unload(id);
    return ok;
}

} // namespace

void form_qorv1::crea_controlli_sviluppi() {
    // The name is the one rapporto() searches for, so a saved view shown later fills this box and
    // does not make another.
    RichTextBox1 = crea_controllo<QTextEdit>(this, "RichTextBox1", 165, 30, 11430, 315);
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichTextBox1->hide();
    // the grids leave room below for the labels' band, which covers the odds view's buttons
    posa(MSFlexGrid3, 840, 360, 10755, 6420);
    posa(MSFlexGrid4, 165, 360, 720, 6420);
    // The band starts where the grids end, 360 + 6420 = 6780, and its right edge, 120 + 11475 =
    // 11595, is that of MSFlexGrid3, 840 + 10755.
    Frame_utile = crea_riquadro(this, "Frame_utile", 120, 6780, 11475, 750);
    Frame_utile->setAutoFillBackground(true);
    Frame_utile->hide();
    SkinLabel1 = crea_etichetta(Frame_utile, "SkinLabel1", QString(), 45, 210, 720, 330, Qt::AlignCenter);
    SkinLabel1->setToolTip(QStringLiteral("Quota recupero"));
    lblPercUtMin = etichetta_bordata(Frame_utile, "lblPercUtMin", 720, 210, 3300);
    lblPercUtMax = etichetta_bordata(Frame_utile, "lblPercUtMax", 4110, 210, 3300);
    lblSommaCapitale = etichetta_bordata(Frame_utile, "lblSommaCapitale", 7500, 210, 3930);
    etichette_iniziali();
    // The window is the filter's parent and deletes it. mostra_calcolo shows these two again.
    MSFlexGrid3->installEventFilter(new SeguiGriglia(this, [this] {
        for (QWidget* w : {static_cast<QWidget*>(RichTextBox1), static_cast<QWidget*>(Frame_utile)}) w->hide();
    }));
    for (QPushButton* b : {CmdSistemi2, cmdsistemi, Command13, Command14, Command15}) b->setEnabled(true);
    // the longest caption of the row fits its button in both languages
    punti_carattere(Command13, 7);
    connect(CmdSistemi2, &QPushButton::clicked, this, &form_qorv1::CmdSistemi2_Click);
    connect(cmdsistemi, &QPushButton::clicked, this, &form_qorv1::cmdsistemi_Click);
    connect(Command13, &QPushButton::clicked, this, &form_qorv1::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &form_qorv1::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &form_qorv1::Command15_Click);
}

// Puts the three totals back to 0, at creation and at each new result, so those of an earlier
// recovery do not stand beside a calculation that has none yet.
void form_qorv1::etichette_iniziali() {
    lblPercUtMin->setText(" " + vm::lingua::traduci(QStringLiteral("% Utile Min:")) + "    0");
    lblPercUtMax->setText(" " + vm::lingua::traduci(QStringLiteral("% Utile Max:")) + "    0");
    lblSommaCapitale->setText(vm::lingua::traduci(QStringLiteral("Capitale effettivo:")) + "    0");
}

void form_qorv1::CmdSistemi2_Click() { sviluppa_partite(2); }
void form_qorv1::cmdsistemi_Click() { sviluppa_partite(3); }

void form_qorv1::sviluppa_partite(int partite) {
    // The window still handles events during the search, so a second click can arrive: the count
    // turns it away.
    if (MSFlexGrid1->Rows() <= cq::righe_intestazione || operazioni_ > 0) return;
    ++operazioni_;
    // Lowers the count on every way out, exceptions included. It lives to the end of the method,
    // so the window also counts as busy while the recovery dialogs are open.
    struct Fine {
        int& n;
        ~Fine() { --n; }
    } fine{operazioni_};
    nascondi_editor();

    // the bookmaker list as qorv.dat has it: names, visible columns; no panel shown
    const QString cartella = vm::programma::stato().cartella_programma;
    // Must come before the input is built: the column widths and the names read below are those
    // this list has just set.
    const cq::CaricamentoElenco elenco = cq::carica_elenco(cartella);
    metti_elenco_nei_box(elenco.elenco);
    applica_elenco(elenco.elenco);

    cq::IngressoSviluppo in;
    in.forma = {partite, escludi_x_};
    // One copy for both the odds and the team names, so that the same index means the same match
    // in each.
    const cq::GruppoQuote g = gruppo();
    in.quote = cq::QuoteInMemoria(g.righe);
    for (const cq::RigaQuote& r : g.righe) {
        in.casa << r.testi[1];
        in.trasferta << r.testi[2];
    }
    for (int b = 0; b < cq::numero_bookmaker; ++b) {
        const auto k = std::size_t(b);
        // Each bookmaker has four grid columns and counts as visible when the first has a width:
        // for b = 3 that is column 12.
        in.visibili[k] = MSFlexGrid1->ColWidth(4 * b) > 0;
        in.nomi[k] = txtbook[k]->text();
        in.percentuali[k] = cq::percentuale_resa_qorv(cartella, in.nomi[k]);
    }

    const std::uint64_t totale = cq::combinazioni(g.righe.size(), partite);
    auto* progresso = Registry::instance().get<form_progress>(finestre::form_progress::id);
    // The bar takes an int, so the total is held between 1 and INT_MAX: 0 becomes 1, and
    // 3000000000 becomes 2147483647.
    if (progresso) progresso->avvia(this, int(std::min<std::uint64_t>(std::max<std::uint64_t>(totale, 1), INT_MAX)));
    // Written by the search thread and read by the timer on the interface thread, hence atomic;
    // the search itself touches no widget.
    std::atomic<std::uint64_t> fatti{0};
    QTimer aggiorna;
    connect(&aggiorna, &QTimer::timeout, this, [&] {
        if (progresso) progresso->ProgressBar1->setValue(int(std::min<std::uint64_t>(fatti.load(), INT_MAX)));
    });
    aggiorna.start(50);
    cq::OpzioniRicerca opzioni;
    opzioni.progresso = [&fatti](std::uint64_t n) { fatti = n; };
    // Returns only when the search is over, so the locals that the lambdas hold by reference
    // outlive it. The timer goes on moving the bar meanwhile.
    const cq::EsitoRicerca esito = lavoro_in_background([&] { return cq::cerca_migliore(in, opzioni); }, this);
    aggiorna.stop();

    // Stays empty when nothing was found, when the user cancelled, and when the match set found
    // cannot be developed.
    std::optional<cq::Calcolo> c;
    if (esito.tipo == cq::EsitoRicerca::trovato) c = cq::sviluppa(in, esito.partite);
    if (!c) {
        Registry::instance().unload(finestre::form_progress::id);
        // A cancelled search ends without a word. One that found a set but gave no calculation is
        // reported as nessuna_utilizzabile, since "found" would explain nothing.
        if (esito.tipo != cq::EsitoRicerca::annullato)
            msgbox(cq::messaggio_ricerca(esito.tipo == cq::EsitoRicerca::trovato ? cq::EsitoRicerca::nessuna_utilizzabile
                                                                                   : esito.tipo,
                                         in.forma),
                   QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma, this);
        return;
    }
    // a search that chooses nothing leaves the view as it was
    etichette_iniziali();
    // Handed over before recupero, which works from this memory and not from calcolo_.
    cq::memoria_calcolo().consegna(*c);
    mostra_calcolo(*c);
    // the search is over: the band goes before the capital is asked, not under its dialog
    Registry::instance().unload(finestre::form_progress::id);
    recupero();
}

void form_qorv1::mostra_calcolo(const cq::Calcolo& c) {
    // Command13_Click and Command15_Click work on this copy, so it must follow whatever is on
    // screen.
    calcolo_ = c;
    const QStringList teste = [&] {
        QStringList t;
        for (const QString& s : cq::intestazioni_calcolo(c.forma)) t << vm::lingua::traduci(s);
        return t;
    }();
    const auto testi = cq::testi_calcolo(c, teste);
    // The grid may come from a saved view, which has no fixed row and another layout, so its whole
    // shape is set again here.
    MSFlexGrid3->setFixedCols(0);
    MSFlexGrid3->setCols(10);
    MSFlexGrid3->setRows(int(testi.size()));
    MSFlexGrid3->setFixedRows(1);
    for (int r = 0; r < testi.size(); ++r)
        for (int k = 0; k < 10; ++k) {
            MSFlexGrid3->setTextMatrix(r, k, testi[r][std::size_t(k)]);
            // Put back on every cell: an earlier filling may have left pale text on a row that is
            // now an ordinary one.
            MSFlexGrid3->setCellForeColor(r, k, palette().color(QPalette::WindowText));
        }
    for (int k = 0; k < 8; ++k) MSFlexGrid3->setColWidth(k, larghezze_calcolo[k]);
    for (int k = 0; k < 10; ++k) MSFlexGrid3->setColAlignment(k, Qt::AlignCenter);
    // The totals are the last line of texts: with 7 lines, row 6.
    const int totali = int(testi.size()) - 1;
    // the pale yellow texts stand on the dark blue of the totals row and of the "%F." head: every
    // text of that row, or the black ones would not read on it
    const QColor blu = QColor::fromRgb(fmt::bgrToRgb(blu_scuro));
    for (int k = 0; k < 10; ++k) {
        MSFlexGrid3->setCellBackColor(totali, k, blu);
        MSFlexGrid3->setCellForeColor(totali, k, QColor::fromRgb(fmt::bgrToRgb(giallo_pallido)));
    }
    // after a recovery the "%F." head is light yellow
    if (c.fase == cq::FaseCalcolo::recuperato) {
        MSFlexGrid3->setCellBackColor(0, 9, blu);
        MSFlexGrid3->setCellForeColor(0, 9, QColor::fromRgb(fmt::bgrToRgb(giallo_pallido)));
    }

    const QStringList qr = cq::testi_recupero(c);
    MSFlexGrid4->setFixedCols(0);
    MSFlexGrid4->setCols(1);
    MSFlexGrid4->setRows(int(qr.size()));
    MSFlexGrid4->setFixedRows(1);
    MSFlexGrid4->setColWidth(0, 720);
    MSFlexGrid4->setColAlignment(0, Qt::AlignCenter);
    for (int r = 0; r < qr.size(); ++r) MSFlexGrid4->setTextMatrix(r, 0, qr[r]);

    // The report has "\r\n" line ends and the box is given "\n"; StampaRisultato turns them back
    // for the printer. The replacement works on a copy, so c keeps its own.
    RichTextBox1->setPlainText(QString(c.rapporto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (QWidget* w : {static_cast<QWidget*>(RichTextBox1), static_cast<QWidget*>(MSFlexGrid3),
                       static_cast<QWidget*>(MSFlexGrid4), static_cast<QWidget*>(Frame_utile),
                       static_cast<QWidget*>(SkinLabel1),
                       static_cast<QWidget*>(Command12), static_cast<QWidget*>(Command13),
                       static_cast<QWidget*>(Command14), static_cast<QWidget*>(Command15),
                       static_cast<QWidget*>(Command16), static_cast<QWidget*>(lblPercUtMin),
                       static_cast<QWidget*>(lblPercUtMax), static_cast<QWidget*>(lblSommaCapitale)}) {
        // Raised as well as shown, because the view lies over controls of the odds view that are
        // not hidden.
        w->show();
        w->raise();
    }
    for (QWidget* w : {static_cast<QWidget*>(Command17), static_cast<QWidget*>(Command18), static_cast<QWidget*>(cmdimporta_quote),
                           static_cast<QWidget*>(Check2)})
        w->hide();
    // mostra_videata leaves these disabled, and a calculation made here needs them.
    for (QPushButton* b : {Command12, Command13, Command15}) b->setEnabled(true);
}

// Capital, then the multiplier's check, then the recovery odds; the result shown.
void form_qorv1::recupero() {
    if (!calcolo_) return;
    // A reference, not a copy: the dialogs write the capital, the recovery odds and the "apply to
    // all" choice into the same object.
    auto& m = cq::memoria_calcolo();
    // Closed without confirming, here or at the second dialog, the recovery stops and the
    // calculation shown stays without new results.
    if (!chiedi<Form_capitale>(finestre::Form_capitale::id)) return;
    // Taken once, so the preparation and the completion work on the same capital.
    const float capitale = m.capitale;
    cq::PreparazioneRecupero p = cq::prepara_recupero(m, capitale);
    if (p.tipo != cq::PreparazioneRecupero::pronto) {
        msgbox(cq::messaggio_recupero(p.tipo), QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma, this);
        return;
    }
    // Cleared before the dialog opens, or the choice of an earlier recovery would count for this
    // one.
    m.applica_tutte = false;
    if (!chiedi<Form_QR>(finestre::Form_QR::id)) return;
    // Read again by bookmaker name and not taken from the search, since Command15_Click may have
    // let the user change them since.
    std::array<float, cq::numero_bookmaker> percentuali{};
    for (int b = 0; b < cq::numero_bookmaker; ++b)
        percentuali[std::size_t(b)] = cq::percentuale_resa_qorv(vm::programma::stato().cartella_programma, txtbook[std::size_t(b)]->text());
    // "%V." shows the percentages in force, as confirmed in "% Var. Bookmakers"
    for (cq::RigaCalcolo& r : p.calcolo.righe)
        if (r.bookmaker >= 0 && r.bookmaker < cq::numero_bookmaker) r.perc_v = percentuali[std::size_t(r.bookmaker)];
    const cq::Calcolo g = cq::completa_recupero(m, p, capitale, m.quota_recupero, m.applica_tutte,
                                                cq::stato_calcolo().perc_fissa_bookmaker, percentuali);
    mostra_calcolo(g);
    // The three texts are drawn from the memory, so they must follow completa_recupero, which
    // receives it together with the prepared calculation.
    lblPercUtMin->setText(cq::testo_utile_minimo(m));
    lblPercUtMax->setText(cq::testo_utile_massimo(m));
    lblSommaCapitale->setText(cq::testo_capitale_effettivo(m));
}

void form_qorv1::Command13_Click() {
    if (!calcolo_) return;
    // the marks start empty on every recovery
    for (cq::RigaCalcolo& r : calcolo_->righe) r.marcata = false;
    // From row 1, as row 0 is the heading.
    for (int r = 1; r < MSFlexGrid4->Rows(); ++r) MSFlexGrid4->setTextMatrix(r, 0, QString());
    recupero();
}

void form_qorv1::Command15_Click() {
    if (!calcolo_) return;
    // Only bookmakers present in the calculation are marked for the dialog; an index outside the
    // range marks none.
    std::array<bool, cq::numero_bookmaker> coinvolti{};
    for (const cq::RigaCalcolo& r : calcolo_->righe)
        if (r.bookmaker >= 0 && r.bookmaker < cq::numero_bookmaker) coinvolti[std::size_t(r.bookmaker)] = true;
    Registry::instance().unload(finestre::Form_Quote_Qorv::id);
    auto* d = Registry::instance().get<Form_Quote_Qorv>(finestre::Form_Quote_Qorv::id);
    if (!d) return;
    // Lowered before the dialog so that only this run can raise it. The flag, not the result of
    // exec(), decides whether the recovery is done again.
    cq::memoria_calcolo().ricalcola = false;
    d->carica(vm::programma::stato().cartella_programma, coinvolti);
    d->exec();
    Registry::instance().unload(finestre::Form_Quote_Qorv::id);
    if (cq::memoria_calcolo().ricalcola) Command13_Click();
}

void form_qorv1::Command14_Click() { StampaRisultato(); }

void form_qorv1::StampaRisultato() {
    if (!MSFlexGrid3->isVisible()) return;
    vm::print::GrigliaCalcolo g;
    g.carattere = MSFlexGrid3->font().family();
    for (int r = 0; r < MSFlexGrid3->Rows(); ++r) {
        QStringList riga;
        for (int k = 0; k < MSFlexGrid3->Cols(); ++k) riga << MSFlexGrid3->TextMatrix(r, k);
        g.testi << riga;
    }
    // One width for each column of the text rows gathered above, in the same order.
    for (int k = 0; k < MSFlexGrid3->Cols(); ++k) g.larghezze << MSFlexGrid3->ColWidth(k);
    // what the view shows, also when another window filled it
    g.rapporto = RichTextBox1->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    for (int r = 0; r < MSFlexGrid4->Rows(); ++r) g.recupero << MSFlexGrid4->TextMatrix(r, 0);
    // Without a printer the method ends quietly; the error message is kept for a printout that was
    // started and failed.
    std::unique_ptr<vm::print::Printer> stampante = stampante_finestra(this, vm::lingua::traduci(QStringLiteral("Sviluppo")));
    if (!stampante) return;
    vm::print::stampa_griglia(*stampante, g, 80, 80);
    // a failed printout is not sent: the document is dropped with the printer
    if (stampante->failed() || !stampante->endDoc())
        msgbox(QStringLiteral("Si è verificato un errore durante la stampa."), QMessageBox::Critical, QMessageBox::Ok,
               TitoloMessaggio::Programma, this);
}

} // namespace vm::ui::compagno
