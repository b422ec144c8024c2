// "Scomposizione": the betting window hands its matches in play (one event each) to the
// development window, and takes its bets back when that window closes.
#include "ui/betting/frmvelmora.h"

#include "core/betting/selezioni.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/development/form_scomp.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QMdiSubWindow>
#include <QPushButton>

namespace vm::ui::scommessa {

namespace sc = vm::scommessa;
namespace f = vm::ui::shell::finestre;

namespace {

// Hides or shows the window, its workspace frame when it has one.
void visibile(QWidget* w, bool si) {
    QWidget* c = shell::cornice(w);
    (c ? c : w)->setVisible(si);
}

} // namespace

void frmvelmora::crea_controlli_scomposizione() {
    connect(Cmdscomposizione, &QPushButton::clicked, this, &frmvelmora::Cmdscomposizione_Click);
}

// Works in a fixed order: count the picks, hide this window, open the development window, run
// genera() and hand over the matches that carica_partite2() reads from its result.
void frmvelmora::Cmdscomposizione_Click() {
    int eventi = 0;
    // A table that can't be read counts as no picks, so the first message answers that case too.
    try {
        eventi = sc::conta(sc::Selezioni(tabella_tmp.database()).partite()).eventi;
    } catch (const std::exception&) {
        eventi = 0;
    }
    if (eventi == 0) {
        msgbox(QStringLiteral("Non è stato selezionato alcun evento. Non è possibile effettuare la scomposizione."));
        return;
    }
    if (eventi < 3) {
        msgbox(QStringLiteral("Sono stati selezionati meno di 3 eventi, impossibile effettuare la scomposizione"));
        return;
    }
    CursoreAttesa attesa;
    {
        // The block ends with these braces, so it covers only the hiding and is over before the
        // development window is opened.
        FinestraBloccata b(shell::principale());
        visibile(this, false);
    }
    Registry::instance().unload(f::form_scomp::id);
    auto* w = qobject_cast<vm::ui::sviluppo::form_scomp*>(shell::mostra_figlia(f::form_scomp::id));
    // Without a development window nothing would bring this one back, so it is shown again here.
    if (!w) {
        visibile(this, true);
        return;
    }
    w->carica_quote();
    // The mark "s" stands only while genera() runs; cleared right after, it is absent when
    // ritorno_da_scomposizione() calls genera() again.
    Cmdscomposizione->setProperty("Tag", QStringLiteral("s"));
    genera();
    Cmdscomposizione->setProperty("Tag", QString());
    const auto partite = carica_partite2();
    // The earlier check counts events, this one matches: three events picked on two matches pass
    // there, but give 2 entries here and stop.
    if (partite.size() < 3 || partite.size() > 20) {
        // The enumeration was stopped (the maximum-win warning): nothing to develop.
        Registry::instance().unload(f::form_scomp::id);
        return;
    }
    w->carica_partite_sviluppo(partite);
}

// Reads the result of the last genera(). With none it returns an empty list, which the caller's
// lower limit of 3 turns away. Only the first event of a match and its first odds text are taken.
std::vector<vm::ui::sviluppo::PartitaScomposizione> frmvelmora::carica_partite2() const {
    std::vector<vm::ui::sviluppo::PartitaScomposizione> v;
    if (!integrali_) return v;
    for (const sc::PartitaInGioco& p : integrali_->partite_in_gioco()) {
        if (p.eventi.empty()) continue;
        // The order number indexes the per-match lists directly; past the end of a list the field
        // stays empty, or 0 for giornata.
        const auto o = qsizetype(p.ordine);
        vm::ui::sviluppo::PartitaScomposizione r;
        r.ordine = p.ordine;
        r.palinsesto = p.palinsesto;
        r.codice = p.codice_partita;
        r.partita = p.nome;
        r.serie = o < serie_partita.size() ? serie_partita[o] : QString();
        r.quota = p.testi_quote.empty() ? QString() : p.testi_quote.front().trimmed();
        r.codice_evento = p.eventi.front();
        // By the order number: two matches may share their team names.
        r.archivio = o < archivio_partita.size() ? archivio_partita[o] : QString();
        r.giornata = o < giornata_partita.size() ? giornata_partita[o] : 0;
        v.push_back(r);
    }
    return v;
}

// Bets and figures are rebuilt while the window is still hidden, so it reappears already up to
// date.
void frmvelmora::ritorno_da_scomposizione() {
    genera();
    aggiorna_prospetto();
    FinestraBloccata b(shell::principale());
    visibile(this, true);
}

} // namespace vm::ui::scommessa
