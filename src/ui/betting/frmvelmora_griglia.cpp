// The probability grid filled from the system table: every cell of every row from its own record
// through the one cell rule of the analysis, in the order of the last header sort and in the view
// the two view buttons chose.
#include "ui/betting/frmvelmora.h"
#include "ui/betting/frmvelmora_griglie.h"

#include "core/analysis/tabella_probabilita.h"
#include "core/betting/eventi.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/griglia_in_blocco.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <utility>
#include <vector>

namespace vm::ui::scommessa {

namespace an = vm::analisi;

namespace {

QColor rgb(unsigned c) { return QColor::fromRgb(QRgb(c)); }

// One brush per colour of the grid's cells, shared (a copy holds the same brush) by every cell of
// that colour.
QBrush pennello(unsigned c) {
    static std::vector<std::pair<unsigned, QBrush>> pennelli;
    for (const auto& [colore, p] : pennelli)
        if (colore == c) return p;
    pennelli.emplace_back(c, QBrush(rgb(c)));
    return pennelli.back().second;
}

// The window as the main window holds it: its MDI frame when it has one.
QWidget* esterna(QWidget* w) {
    if (QMdiSubWindow* s = shell::cornice(w)) return s;
    return w;
}

// The design places of the statistics view, twips.
constexpr int sinistra_progetto = 105;        // left edge of the grids
constexpr int larghezza_griglia_progetto = 8430;  // Picture1 and MSFlexGrid1
constexpr qint64 intervallo_attesa_ms = 50;  // between two yields of a long fill

} // namespace

QList<an::RigaSistema> frmvelmora::righe_ordinate() {
    QList<an::RigaSistema> righe;
    if (!tabella_tmp.aperta()) return righe;
    try {
        righe = an::leggi_righe_sistema(tabella_tmp.database());
    } catch (const std::exception&) {
        return {};  // an unreadable table shows no match rather than part of one
    }
    QList<an::RigaSistema> ordinate;
    ordinate.reserve(righe.size());
    for (int i : an::ordina(righe, indice_ordinamento_)) ordinate << righe[i];
    return ordinate;
}

QString frmvelmora::partita_riga(int i) const {
    const an::RigaSistema& r = righe_griglia_[i];
    return an::testo_squadra(r.casa.value_or(QString())) + u'-' + an::testo_squadra(r.fuori.value_or(QString()));
}

QString frmvelmora::serie_riga(int i) const {
    const int ordine = righe_griglia_[i].ordine;
    return ordine >= 0 && ordine < serie_partita.size() ? serie_partita[ordine].left(15) : QString();
}

an::AspettoCella frmvelmora::cella(int i, int colonna) const {
    const an::SogliePercentuale soglie{double(soglie_percentuale[1]), double(soglie_percentuale[2])};
    return an::cella_riga(righe_griglia_[i], colonna, vista_quote_, soglie);
}

void frmvelmora::dipingi(int riga, int colonna, const an::AspettoCella& a) {
    MSFlexGrid1->setCellTextColors(riga, colonna, a.testo, pennello(a.colore_testo), pennello(a.sfondo));
}

void frmvelmora::riempi_riga(int riga, const an::RigaSistema& r, bool quote) {
    FlexGrid* g = MSFlexGrid1;
    const an::SogliePercentuale soglie{double(soglie_percentuale[1]), double(soglie_percentuale[2])};
    g->setTextMatrix(riga, 0, an::testo_squadra(r.casa.value_or(QString())));
    g->setTextMatrix(riga, 1, an::testo_squadra(r.fuori.value_or(QString())));
    for (int c = 2; c <= 85; ++c) dipingi(riga, c, an::cella_riga(r, c, quote, soglie));
    g->setTextMatrix(riga, 86, an::testo_gol(r.risultato.casa));
    g->setTextMatrix(riga, 87, an::testo_gol(r.risultato.ospite));
    g->setTextMatrix(riga, 88, an::testo_gol(r.risultato.casa_pt));
    g->setTextMatrix(riga, 89, an::testo_gol(r.risultato.ospite_pt));
    carica_codici(riga);
}

void frmvelmora::riempi_griglia(const QList<an::RigaSistema>& righe, bool quote, bool banda) {
    FlexGrid* g = MSFlexGrid1;
    g->setUpdatesEnabled(false);
    righe_griglia_ = righe;
    ordine_righe_.clear();
    for (const auto& r : righe) ordine_righe_ << r.ordine;
    g->setRows(2 + int(righe.size()));
    MSFlexGrid3->setRows(2 + int(righe.size()));
    const qint64 pista = pic_bigest->width(), divisore = std::max(1, g->Rows() - 1);
    QElapsedTimer dall_ultima;
    dall_ultima.start();
    {
        // The views of both grids told once, when every row is written.
        ScritturaInBlocco blocco(g), blocco_codici(MSFlexGrid3);
        for (int i = 0; i < righe.size(); ++i) {
            riempi_riga(i + 2, righe[i], quote);
            if (!banda) continue;
            // Twice a row's share: the bar is full half way through, as it always was.
            const int barra = int(std::min(pista, 2 * pista * (i + 1) / divisore));
            if (barra != pic_bigbarra->width()) pic_bigbarra->resize(barra, pic_bigbarra->height());
            // A yield lays the whole grid out again: a few a second keep the bar moving without
            // making the fill quadratic in the rows.
            if (dall_ultima.elapsed() >= intervallo_attesa_ms) {
                DoEvents();
                dall_ultima.restart();
            }
        }
    }
    g->setUpdatesEnabled(true);
    abilita_comandi_tabella();
}

void frmvelmora::popola_griglia_tot(bool quote) {
    const bool banda = MSFlexGrid1->isVisible();
    // The rows are rewritten between yields: nothing else of the window may run meanwhile.
    const bool abilitata = !testAttribute(Qt::WA_Disabled);
    if (banda) {
        pic_bigprogress->raise();
        for (QLabel* l : lblmsgprogress) l->clear();
        pic_bigprogress->move(width() / 2 - pic_bigprogress->width() / 2, Picture4->y());
        pic_bigprogress->show();
        pic_bigest->show();
        pic_bigbarra->show();
        pic_bigbarra->resize(0, pic_bigbarra->height());
        pic_bigprogress->raise();
        setEnabled(false);
    }
    Command19->setEnabled(false);
    Command20->setEnabled(false);
    MSFlexGrid1->setEnabled(false);
    if (banda) DoEventsOra();
    riempi_griglia(righe_ordinate(), quote, banda);
    controllo_risultati(1);
    controllo_risultati(2);
    pic_bigprogress->hide();
    Command19->setEnabled(true);
    Command20->setEnabled(true);
    MSFlexGrid1->setEnabled(true);
    if (banda) setEnabled(abilitata);
}

void frmvelmora::popola_griglia_eventi(bool quote) {
    QList<an::RigaSistema> in_gioco;
    for (const auto& r : righe_ordinate())
        if (an::in_gioco(r)) in_gioco << r;
    riempi_griglia(in_gioco, quote);
    // Up to 8 matches the grid shows them all; beyond, it scrolls.
    const bool scorre = MSFlexGrid1->Rows() > 10;
    MSFlexGrid1->resize(fmt::twips(scorre ? 8650 : 8400), MSFlexGrid1->height());
    Picture1->resize(fmt::twips(scorre ? 8665 : 8430), Picture1->height());
    MSFlexGrid1->setVerticalScrollBarPolicy(scorre ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void frmvelmora::ripopola_griglia() {
    const int cima = MSFlexGrid1->verticalScrollBar()->value();
    if (solo_in_gioco_) popola_griglia_eventi(vista_quote_);
    else popola_griglia_tot(vista_quote_);
    MSFlexGrid1->verticalScrollBar()->setValue(cima);
}

void frmvelmora::carica_codici(int riga) {
    FlexGrid* d = MSFlexGrid3;
    const int i = riga - 2;
    if (i < 0 || i >= righe_griglia_.size()) return;
    d->setTextMatrix(riga, 0, righe_griglia_[i].codice.value_or(QString()));
    d->setTextMatrix(riga, 1, serie_riga(i));
}

void frmvelmora::controllo_risultati(int i) {
    if (i < 0 || i > 2) return;
    // Any result counts, 0 home goals included.
    lblverris[size_t(i)]->setVisible(an::qualche_risultato(righe_griglia_));
}

namespace {

// The grids as the statistics view lays them out: the details panel at the design left, the grid
// panel beside it, the scroll strip over the foot of both. Returns the grid panel's left, width
// and height and their top, twips.
struct DisposizioneGriglie {
    int sinistra1, larghezza1, altezza1, top1;
};
DisposizioneGriglie disponi_griglie(frmvelmora& w) {
    // Up to nine matches every row shows (eleven rows and the strip of HScroll1 under them);
    // from ten on the grid scrolls, its panel wider by the vertical scroll bar.
    const bool scorre = w.MSFlexGrid1->Rows() >= 12;
    const int larghezza1 = larghezza_griglia_progetto + (scorre ? 250 - 35 : 0);
    const int altezza_griglia = scorre ? 3300 : 11 * w.MSFlexGrid1->RowHeight(1) + 245;
    // The grid's own horizontal bar stays off: HScroll1 scrolls the event columns.
    w.MSFlexGrid1->setVerticalScrollBarPolicy(scorre ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    w.Picture1->show();
    const int altezza1 = altezza_griglia + 10;
    const int top1 = fmt::twips_di(w.Picture1->y());
    const int larghezza_cod = fmt::twips_di(w.pic_cod->width());
    posa(w.pic_cod, sinistra_progetto, top1, larghezza_cod, altezza1);
    posa(w.Frame2[0], 0, 0, larghezza_cod, altezza1);
    posa(w.MSFlexGrid3, 0, 0, larghezza_cod, altezza_griglia - 250);
    const int sinistra1 = sinistra_progetto + larghezza_cod - 25;
    posa(w.Picture1, sinistra1, top1, larghezza1, altezza1);
    // A grid that scrolls ends where the strip of HScroll1 begins, as the details grid does: both
    // show the same rows, and the last one is reached whole above the strip.
    posa(w.MSFlexGrid1, 0, 0, larghezza1, scorre ? altezza_griglia - 250 : altezza_griglia);
    // The strip of the scroll bar over the foot of both grids, 15 above their panels' bottom.
    const int larghezza_striscia = larghezza_cod + larghezza1 - 35;
    posa(w.Frame2[1], sinistra_progetto, top1 + altezza1 - 235 - 15, larghezza_striscia, 235);
    w.Frame2[1]->raise();
    posa(w.Picture5, fmt::twips_di(w.Picture5->x()), fmt::twips_di(w.Picture5->y()), larghezza_striscia,
         fmt::twips_di(w.Picture5->height()));
    posa(w.HScroll1, 0, 0, larghezza_striscia, 235);
    w.HScroll1->setMaximum(54);
    return {sinistra1, larghezza1, altezza1, top1};
}

} // namespace

void disponi_griglie_vuote(frmvelmora& w) { disponi_griglie(w); }

void frmvelmora::disegna() {
    QWidget* finestra = esterna(this);
    // The view laid out with the main window frozen, and shown in one paint when it is released:
    // a frame already on the screen stays there meanwhile, the chooser's place drawn over with it.
    FinestraBloccata b(shell::principale());
    for (QWidget* p : {Picture7, Picture3, Picture5, Picture8}) p->show();
    lbltitolo->setText(vm::lingua::traduci(QStringLiteral("Previsioni Statistiche")));
    const auto [sinistra1, larghezza1, altezza1, top1] = disponi_griglie(*this);
    if (QWidget* scelta = Registry::instance().find(shell::finestre::Form_scelta_camp::id)) esterna(scelta)->hide();
    const QSize prima = size();
    setFixedSize(fmt::twips(larghezza1 + 200 + sinistra1), fmt::twips(altezza1 + 4000 + top1));
    if (QMdiSubWindow* s = shell::cornice(this)) s->resize(size() + (s->size() - prima));
    Form_Resize();
    // The check labels right-aligned in the title strip, as wide as their captions.
    lblverris[1]->move(Picture5->width() - lblverris[1]->width() - fmt::twips(90), lblverris[1]->y());
    lblverris[2]->move(lblverris[1]->x() - lblverris[2]->width() - fmt::twips(180), lblverris[2]->y());
    lblverris[0]->move(lblverris[2]->x() - lblverris[0]->width() - fmt::twips(180), lblverris[0]->y());
    disponi_intestazioni();
    DoEventsOra();
    centra_form(finestra);
    DoEventsOra();
    finestra->show();
    show();
    raise();
    // The window the user acts on next, as a frame shown anew is.
    if (auto* s = qobject_cast<QMdiSubWindow*>(finestra); s && s->mdiArea()) s->mdiArea()->setActiveSubWindow(s);
    DoEventsOra();
}

int frmvelmora::ordine_riga(int riga) const {
    return riga >= 2 && riga - 2 < ordine_righe_.size() ? ordine_righe_[riga - 2] : 0;
}

void frmvelmora::impostacolore(int riga, int colonna) {
    const int i = riga - 2;
    if (i < 0 || i >= righe_griglia_.size() || colonna < 2 || colonna > 85) return;
    // The record as the table holds it now: a pick just written or withdrawn shows at once.
    if (tabella_tmp.aperta()) {
        try {
            if (auto r = an::leggi_riga_sistema(tabella_tmp.database(), righe_griglia_[i].ordine))
                righe_griglia_[i] = *r;
        } catch (const std::exception&) {
            // the cell keeps the record last read
        }
    }
    dipingi(riga, colonna, cella(i, colonna));
}

} // namespace vm::ui::scommessa
