// The probability grid filled from the system table: every cell of every row from its own record
// through the one cell rule of the analysis, in the order of the last header sort and in the view
// the two view buttons chose.
#include "ui/betting/frmvelmora.h"

#include "core/analysis/tabella_probabilita.h"
#include "core/betting/eventi.h"
#include "core/text/formats.h"
#include "ui/common/flexgrid.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace vm::ui::scommessa {

namespace an = vm::analisi;

namespace {

QColor rgb(unsigned c) { return QColor::fromRgb(QRgb(c)); }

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

void frmvelmora::dipingi(int riga, int colonna, const an::AspettoCella& a) {
    FlexGrid* g = MSFlexGrid1;
    g->setTextMatrix(riga, colonna, a.testo);
    g->setCellForeColor(riga, colonna, rgb(a.colore_testo));
    g->setCellBackColor(riga, colonna, rgb(a.sfondo));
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

void frmvelmora::riempi_griglia(const QList<an::RigaSistema>& righe, bool quote) {
    FlexGrid* g = MSFlexGrid1;
    g->setUpdatesEnabled(false);
    righe_griglia_ = righe;
    ordine_righe_.clear();
    for (const auto& r : righe) ordine_righe_ << r.ordine;
    g->setRows(2 + int(righe.size()));
    MSFlexGrid3->setRows(2 + int(righe.size()));
    for (int i = 0; i < righe.size(); ++i) riempi_riga(i + 2, righe[i], quote);
    g->setUpdatesEnabled(true);
    abilita_comandi_tabella();
}

void frmvelmora::popola_griglia_tot(bool quote) {
    Command19->setEnabled(false);
    Command20->setEnabled(false);
    riempi_griglia(righe_ordinate(), quote);
    controllo_risultati(1);
    controllo_risultati(2);
    Command19->setEnabled(true);
    Command20->setEnabled(true);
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
    const auto& r = righe_griglia_[i];
    d->setTextMatrix(riga, 0, r.codice.value_or(QString()));
    d->setTextMatrix(riga, 1, r.ordine >= 0 && r.ordine < serie_partita.size() ? serie_partita[r.ordine].left(15) : QString());
}

void frmvelmora::controllo_risultati(int i) {
    if (i < 0 || i > 2) return;
    // Any result counts, 0 home goals included.
    lblverris[size_t(i)]->setVisible(an::qualche_risultato(righe_griglia_));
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
    const an::SogliePercentuale soglie{double(soglie_percentuale[1]), double(soglie_percentuale[2])};
    dipingi(riga, colonna, an::cella_riga(righe_griglia_[i], colonna, vista_quote_, soglie));
}

} // namespace vm::ui::scommessa
