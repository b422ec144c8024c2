// The probability grid filled from the system table: every cell through the one cell rule of the
// analysis (team names cut, percentages with their colours, picked events white on red).
#include "ui/betting/frmvelmora.h"

#include "core/analysis/cella.h"
#include "core/betting/eventi.h"
#include "ui/common/flexgrid.h"

namespace vm::ui::scommessa {

namespace {

QColor rgb(unsigned c) { return QColor::fromRgb(QRgb(c)); }

std::optional<double> percentuale(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toDouble();
}

} // namespace

void frmvelmora::popola_griglia_tot() {
    FlexGrid* g = MSFlexGrid1;
    QList<vm::db::Row> righe;
    if (tabella_tmp.aperta()) {
        try {
            righe = tabella_tmp.database().select(
                QStringLiteral("SELECT * FROM \"%1\" ORDER BY \"%2\" ASC")
                    .arg(QLatin1String(vm::analisi::nome_tabella_sistema))
                    .arg(vm::analisi::campo_ordine));
        } catch (const std::exception&) {
            righe.clear();  // an unreadable table shows no match rather than part of one
        }
    }
    g->setUpdatesEnabled(false);
    g->setRows(2 + int(righe.size()));
    ordine_righe_.clear();
    for (int i = 0; i < righe.size(); ++i) {
        const auto& campi = righe[i];
        const int r = i + 2;
        ordine_righe_ << campi.value(vm::analisi::campo_ordine - 1).toInt();
        g->setTextMatrix(r, 0, vm::analisi::testo_squadra(campi.value(0).toString()));
        g->setTextMatrix(r, 1, vm::analisi::testo_squadra(campi.value(1).toString()));
        for (int codice = vm::scommessa::primo_evento; codice <= vm::scommessa::ultimo_evento; ++codice)
            colora_cella(r, vm::scommessa::evento_colonna(codice), campi);
    }
    carica_codici(righe);
    g->setUpdatesEnabled(true);
}

void frmvelmora::colora_cella(int r, int c, const vm::db::Row& campi) {
    const vm::analisi::SogliePercentuale soglie{double(soglie_percentuale[1]), double(soglie_percentuale[2])};
    const int codice = c + 1;
    const QVariant quota = campi.value(codice + 84 - 1);
    const auto a = vm::analisi::cella_percentuale(c, percentuale(campi.value(codice - 1)),
                                                  quota.isValid() && !quota.isNull(), soglie);
    FlexGrid* g = MSFlexGrid1;
    g->setTextMatrix(r, c, a.testo);
    g->setCellForeColor(r, c, rgb(a.colore_testo));
    g->setCellBackColor(r, c, rgb(a.sfondo));
}

int frmvelmora::ordine_riga(int riga) const {
    return riga >= 2 && riga - 2 < ordine_righe_.size() ? ordine_righe_[riga - 2] : 0;
}

void frmvelmora::impostacolore(int riga, int colonna) {
    const int ordine = ordine_riga(riga);
    if (ordine <= 0 || !tabella_tmp.aperta()) return;
    try {
        const auto righe = tabella_tmp.database().select(
            QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ?")
                .arg(QLatin1String(vm::analisi::nome_tabella_sistema))
                .arg(vm::analisi::campo_ordine),
            {ordine});
        if (!righe.isEmpty()) colora_cella(riga, colonna, righe.front());
    } catch (const std::exception&) {
        // the cell keeps its colour: the table could not be read
    }
}

void frmvelmora::carica_codici(const QList<vm::db::Row>& righe) {
    FlexGrid* d = MSFlexGrid3;
    d->setRows(2 + int(righe.size()));
    for (int i = 0; i < righe.size(); ++i) {
        const int ordine = righe[i].value(vm::analisi::campo_ordine - 1).toInt();
        d->setTextMatrix(i + 2, 0, righe[i].value(172 - 1).toString());
        d->setTextMatrix(i + 2, 1, ordine >= 0 && ordine < serie_partita.size() ? serie_partita[ordine] : QString());
    }
}

} // namespace vm::ui::scommessa
