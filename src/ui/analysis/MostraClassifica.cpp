/*
 * Shows what the archives hold on one clicked match. A cup label goes straight to the cup windows.
 * For any other label a fresh archive window is taken from the registry, the row of the match's
 * series is made current and its standings are started. The home and away results window is then
 * placed beside it and filled from the archive folder. The row must be current before the
 * standings start, and a series with no row closes the archive window again.
 */
#include "ui/analysis/MostraClassifica.h"

#include "core/analysis/nomi.h"
#include "core/analysis/risultati.h"
#include "core/programma/stato.h"
#include "ui/archives/championship/frmcampionati.h"
#include "ui/archives/cups/Form_coppa.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmCasaFuoricasa.h"
#include "ui/shell/principale.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace vm::ui::analisi {

namespace {

namespace f = shell::finestre;

// What is moved and measured of a child window: its frame in the workspace, when it has one.
QWidget* quadro(QWidget* w) {
    QMdiSubWindow* s = w ? shell::cornice(w) : nullptr;
    return s ? static_cast<QWidget*>(s) : w;
}

} // namespace

void MostraClassifica(const vm::analisi::SceltaAnalisi& scelta, const QString& etichetta, const QString& casa,
                      const QString& fuori, QWidget* finestra_scommessa) {
    if (vm::analisi::etichetta_coppa(etichetta)) {
        MostraClassifica_coppa(etichetta, casa, fuori, finestra_scommessa);
        return;
    }
    auto& registro = Registry::instance();
    // The archive list of a fresh window: its newest season of the series comes first.
    registro.unload(f::frmcampionati::id);
    auto* campionati = registro.get<campionato::frmcampionati>(f::frmcampionati::id);
    if (!campionati) return;
    campionati->iniz_cmpionati(-1);
    const QString serie = vm::analisi::OttieniSerieCompleta(etichetta);
    QTreeWidgetItem* riga = nullptr;
    // The first row whose second column equals the series wins. An empty series matches no row, so
    // it ends in the message below.
    for (int i = 0; i < campionati->ListView1->topLevelItemCount() && !serie.isEmpty() && !riga; ++i)
        if (campionati->ListView1->topLevelItem(i)->text(1) == serie) riga = campionati->ListView1->topLevelItem(i);
    if (!riga) {
        // Another championship's standings would pass for this one's.
        registro.unload(f::frmcampionati::id);
        msgbox(QStringLiteral("Nessun archivio del campionato della partita: classifica non disponibile."),
               QMessageBox::Information);
        return;
    }
    campionati->ListView1->setCurrentItem(riga);
    campionati->AvviaClassifica();

    auto* risultati = registro.get<shell::frmCasaFuoricasa>(f::frmCasaFuoricasa::id);
    shell::mostra_figlia(f::frmcampionati::id);
    shell::mostra_figlia(f::frmCasaFuoricasa::id);

    // Side by side, centred in the main window, at the betting window's top.
    QWidget* qc = quadro(campionati);
    QWidget* qr = quadro(risultati);
    const int area = qc->parentWidget() ? qc->parentWidget()->width() : qc->width() + qr->width();
    // In a main window 1200 wide, frames of 500 and 300 start at 600 - (250 + 150) = 200, which
    // leaves 200 free on the right as well.
    const int left = area / 2 - (qc->width() / 2 + qr->width() / 2);
    const int top = finestra_scommessa ? quadro(finestra_scommessa)->y() : 0;
    qc->move(left, top);
    qr->move(left + qc->width(), top);

    const QString cartella = vm::programma::stato().percorso_archivi;
    const auto righe = vm::analisi::ottieniGOL(std::filesystem::path(QFile::encodeName(cartella).toStdString()), scelta,
                                               etichetta, casa + QLatin1Char('-') + fuori);
    // Only the archive window is unloaded above, so this one may still hold the rows of an earlier
    // match.
    risultati->svuota();
    for (const auto& r : righe.casa) risultati->aggiungi(vm::shell::Lato::Casa, r);
    for (const auto& r : righe.fuori) risultati->aggiungi(vm::shell::Lato::Fuori, r);
    qr->raise();
}

void MostraClassifica_coppa(const QString& etichetta, const QString& casa, const QString& fuori,
                            QWidget* finestra_scommessa) {
    // The null QDate passed below names no day: the match is identified by its competition and its
    // two teams.
    const int top = finestra_scommessa ? quadro(finestra_scommessa)->y() : 0;
    coppa::mostra_risultati_coppa(vm::analisi::OttieniSerieCompleta(etichetta), QDate(), casa, fuori, top);
}

} // namespace vm::ui::analisi
