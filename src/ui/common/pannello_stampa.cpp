#include "ui/common/pannello_stampa.h"

#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/messaggi.h"
#include "ui/common/stampa.h"
#include "ui/common/testo_sostituito.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace vm::ui {

using vm::lingua::traduci;

namespace {

// While a development printout runs, the progress bar stands in for the two buttons; they come
// back whatever happens.
class PulsantiNascosti {
public:
    explicit PulsantiNascosti(const PannelloStampa& p) : p_(p) {
        p_.stampa->hide();
        p_.annulla->hide();
        p_.barra->show();
    }
    ~PulsantiNascosti() {
        p_.barra->hide();
        p_.stampa->show();
        p_.annulla->show();
    }
    PulsantiNascosti(const PulsantiNascosti&) = delete;
    PulsantiNascosti& operator=(const PulsantiNascosti&) = delete;

private:
    const PannelloStampa& p_;
};

} // namespace

void crea_intervallo_stampa(QWidget* riquadro, int x, int pulsante, QLabel*& Label13, QLineEdit*& txtdalla, QLabel*& Label14,
                            QLineEdit*& txtalla, QPushButton*& cmdstampa, QPushButton*& cmdannullastampa) {
    Label13 = crea_etichetta(riquadro, "Label13", QStringLiteral("Dalla Scommessa N."), x, 420, 2400, 255);
    txtdalla = crea_casella(riquadro, "txtdalla", QString(), x + 2450, 400, 1200, 300, Qt::AlignRight | Qt::AlignVCenter);
    Label14 = crea_etichetta(riquadro, "Label14", QStringLiteral("Alla Scommessa N."), x, 780, 2400, 255);
    txtalla = crea_casella(riquadro, "txtalla", QString(), x + 2450, 760, 1200, 300, Qt::AlignRight | Qt::AlignVCenter);
    // The proposed range (1 to the last bet) gives way to a typed number, however the box is entered.
    testo_sostituito(txtdalla);
    testo_sostituito(txtalla);
    cmdstampa = crea_pulsante(riquadro, "cmdstampa", QStringLiteral("Stampa"), x, 1320, pulsante, 375);
    cmdannullastampa = crea_pulsante(riquadro, "cmdannullastampa", QStringLiteral("Annulla"), x + pulsante + 100, 1320, pulsante, 375);
}

std::int64_t numero_casella(const QLineEdit* casella) {
    const double v = vm::fmt::val(casella->text());
    return std::isfinite(v) ? static_cast<std::int64_t>(std::clamp(v, -1e15, 1e15)) : 0;
}

void stampa_pannello(const PannelloStampa& p, std::uint64_t totale, const std::function<bool()>& riepilogo,
                     const std::function<bool()>& sviluppo) {
    const bool con_riepilogo = p.opzioni[0]->isChecked() || p.opzioni[1]->isChecked();
    const bool con_sviluppo = !p.opzioni[0]->isChecked();
    const std::int64_t alla = numero_casella(p.alla), dalla = numero_casella(p.dalla);
    // An empty list is said as such, before its range is judged; an empty box holds no number.
    const bool vuota = p.alla->text().trimmed().isEmpty() || p.dalla->text().trimmed().isEmpty();
    if (con_sviluppo && totale > 0 && (vuota || alla < dalla)) {
        msgbox(traduci("L'intervallo specificato per la stampa dello sviluppo non è corretto."));
        return;
    }
    const bool scommesse = con_sviluppo && vm::print::da_stampare(totale, dalla, alla) > 0;
    if (con_sviluppo && !scommesse) {
        msgbox(traduci("Non ci sono scommesse da stampare."));
        if (!con_riepilogo) return;
    }
    {
        CursoreAttesa attesa;
        DoEventsOra();
        // The summary and its development are one printout: one file, asked for once.
        ComandoStampa comando(p.pannello->window(),
                              con_sviluppo ? traduci("Sviluppo") : traduci("Riepilogo Scommesse"));
        // A failing summary stops here: its failure has been reported and its document ended.
        const bool ok = !con_riepilogo || riepilogo();
        if (ok && scommesse) sviluppo();
    }
    p.pannello->hide();
    p.opzioni[1]->setChecked(true);
    DoEventsOra();
}

bool stampa_sviluppo_pannello(QWidget* finestra, const PannelloStampa& p, vm::print::RichiestaStampa richiesta) {
    auto stampante = stampante_finestra(finestra, traduci("Sviluppo"));
    if (!stampante) return false;
    const std::uint64_t da_stampare = vm::print::da_stampare(richiesta.elenco.totale(), richiesta.dalla, richiesta.alla);
    // The bar counts the bets to print; it and the window's events are served a few times a
    // second, not at every bet.
    p.barra->setRange(0, static_cast<int>(std::min<std::uint64_t>(da_stampare, INT32_MAX)));
    p.barra->setValue(0);
    QElapsedTimer orologio;
    orologio.start();
    richiesta.avanzamento = [&](std::uint64_t stampate) {
        if (orologio.elapsed() < 100 && stampate < da_stampare) return;
        orologio.restart();
        p.barra->setValue(static_cast<int>(std::min<std::uint64_t>(stampate, INT32_MAX)));
        DoEventsOra();
    };
    PulsantiNascosti nascosti(p);
    vm::print::stampa_sviluppo(*stampante, richiesta);
    return esito_stampa(*stampante, finestra);
}

} // namespace vm::ui
