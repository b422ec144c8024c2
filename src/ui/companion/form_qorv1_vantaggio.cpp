// form_qorv1's one-match development: the group's advantage table shown in form_qorv2.
#include "core/companion/vantaggio.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_progress.h"
#include "ui/companion/form_qorv1.h"
#include "ui/companion/form_qorv2.h"

#include <QApplication>
#include <QEvent>
#include <QFuture>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>

namespace vm::ui::compagno {

namespace cq = vm::compagno;

namespace {

// Runs its work on the event loop's next turn once the window it watches has been painted, then
// goes; it goes with the window unpainted too.
class DopoLaPittura : public QObject {
public:
    DopoLaPittura(QWidget* finestra, QObject* contesto, std::function<void()> lavoro)
        : QObject(finestra), contesto_(contesto), lavoro_(std::move(lavoro)) {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && contesto_) {
            o->removeEventFilter(this);
            QTimer::singleShot(0, contesto_, std::move(lavoro_));
            contesto_ = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> contesto_;
    std::function<void()> lavoro_;
};

} // namespace

void form_qorv1::prepara_vantaggio(QWidget* finestra) {
    if (!finestra || !finestra->isVisible()) return;
    new DopoLaPittura(finestra, this, [this] { Registry::instance().prepara(finestre::form_qorv2::id, this); });
}

void form_qorv1::cmdconferma1_Click() { Sviluppa1(); }

void form_qorv1::Sviluppa1() {
    if (MSFlexGrid1->Rows() < 3 || operazioni_ > 0) return;
    sviluppa_vantaggio(gruppo().righe);
}

void form_qorv1::sviluppa_vantaggio(const QList<cq::RigaQuote>& righe) {
    if (righe.isEmpty() || operazioni_ > 0) return;
    // counted as an operation: the autosave waits for it
    ++operazioni_;
    struct Fine {
        int& n;
        ~Fine() { --n; }
    } fine{operazioni_};
    nascondi_editor();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // one progress window for the table's computation and its fill
    Avanzamento progresso(this, 1);
    // a bookmaker counts for a sign where its column is shown
    cq::ColonneVisibili visibile{};
    for (int c = 0; c < cq::colonne_quote; ++c) visibile[c] = MSFlexGrid1->ColWidth(c) > 0;
    const cq::ElencoBookmaker elenco = elenco_dai_box();
    std::array<QString, cq::numero_bookmaker> nomi;
    for (int b = 0; b < cq::numero_bookmaker; ++b) nomi[b] = cq::nome_mostrato(elenco, b);
    // The table is computed off the interface thread while its window is taken here: the user
    // waits for the longer of the two, not for both. Each row's figures are its own: a long table
    // is computed in a few parts at once, joined in their order.
    constexpr qsizetype righe_per_parte = 96, parti_al_piu = 4;
    const qsizetype parte = std::max(righe_per_parte, (righe.size() + parti_al_piu - 1) / parti_al_piu);
    QList<QFuture<QList<cq::RigaVantaggio>>> calcoli;
    for (qsizetype da = 0; da < righe.size(); da += parte)
        calcoli << QtConcurrent::run([righe, da, parte, nomi, visibile, escludi = escludi_x_] {
            return cq::tabella_vantaggio(righe.mid(da, parte), nomi, visibile, escludi);
        });

    // every development starts on a new window
    Registry::instance().unload(finestre::form_qorv2::id);
    auto* f = Registry::instance().get<form_qorv2>(finestre::form_qorv2::id);
    QList<cq::RigaVantaggio> tabella;
    for (QFuture<QList<cq::RigaVantaggio>>& c : calcoli) tabella.append(c.result());
    progresso.passo();
    if (!f) {
        QApplication::restoreOverrideCursor();
        return;
    }
    // filled, sorted and its first match's stakes shown before the window is: it is drawn once, whole
    f->carica_tabella(std::move(tabella), escludi_x_);
    f->Cmdvantaggio_Click();
    f->MSFlexGrid1->setRow(2);
    f->MSFlexGrid1->setCol(1);
    f->MSFlexGrid1_Click();
    QApplication::restoreOverrideCursor();
    // shown first: no gap between the two windows where the desktop would show
    f->show();
    hide();
}

} // namespace vm::ui::compagno
