// The grand-prix betting window's win check: "Controllo Vincita" and its two panels, shared with
// the football betting window.
#include "ui/grandprix/Form_f1g.h"

#include "core/grandprix/controllo_vincita_gp.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"

#include <QFile>
#include <QPushButton>

namespace vm::ui::gp {

namespace sc = vm::scommessa;
using vm::lingua::traduci;
using vm::ui::scommessa::RigaSenzaRisultato;

// Both panels are children of this window, so Qt deletes them with it.
void Form_f1g::crea_controlli_vincite() {
    pic_vincite = new vm::ui::scommessa::PannelloVincite(this);
    pic_aggiornate = new vm::ui::scommessa::PannelloSenzaRisultato(this);
    connect(Command14, &QPushButton::clicked, this, &Form_f1g::Command14_Click);
    connect(pic_vincite->Command16, &QPushButton::clicked, this, &Form_f1g::Command16_Click);
    connect(pic_aggiornate->Command17, &QPushButton::clicked, this, &Form_f1g::Command17_Click);
}

// Checks the bets against the results and ends in one of three ways: a message when nothing wins,
// the list of drivers whose result is missing, or the grid of winning bets.
void Form_f1g::Command14_Click() {
    if (!integrali_ || integrali_->scommesse() == 0) {
        msgbox(QStringLiteral("Non risultano scommesse vincenti."));
        return;
    }
    vm::gp::ControlloGp c;
    {
        CursoreAttesa attesa;
        const auto cartella = std::filesystem::path(QFile::encodeName(vm::programma::stato().percorso_archivi).toStdString());
        const auto d = denaro();
        // The same unit stake and bonus as the window's summary go in, together with the single
        // stakes in importi_ when there are some.
        c = vm::gp::controlla_vincite_gp(cartella, tabella_, *integrali_, importi_, d.unitario, d.bonus);
        carica_griglia();  // the positions just read
    }
    // Without a verdict nothing is said about winnings. The numbers in senza_risultato are
    // positions in tabella_, from which the driver, circuit and date are taken.
    if (!c.esito.giudicato()) {
        QList<RigaSenzaRisultato> righe;
        for (int i : c.senza_risultato) {
            const vm::gp::RecordGp& r = tabella_[std::size_t(i)];
            righe << RigaSenzaRisultato{r.pilota, r.circuito, r.data.toString(QStringLiteral("dd/MM/yyyy"))};
        }
        pic_aggiornate->mostra_righe({}, traduci(QStringLiteral("Il risultato dei seguenti piloti non è aggiornato.")),
                                     {QStringLiteral("Pilota"), QStringLiteral("Gran Premio"), QStringLiteral("Data")}, righe);
        vista_vincite_.mostra(this, pic_aggiornate);
        return;
    }
    if (c.esito.vincenti.empty()) {
        msgbox(QStringLiteral("Non risultano scommesse vincenti."));
        return;
    }
    // The heading of the bets' column is the one text this grid never translates.
    pic_vincite->inizializza_griglia_vincenti(QStringLiteral("Scommessa"));
    // The second argument tells the panel whether the bets carry stakes of their own.
    pic_vincite->mostra_vincenti(c.esito, !importi_.empty(), false);
    vista_vincite_.mostra(this, pic_vincite);
}

// The betting window's view comes back first, and then the hidden panel gives up its rows.
void Form_f1g::Command16_Click() {
    vista_vincite_.ripristina();
    pic_vincite->svuota();
}

void Form_f1g::Command17_Click() { vista_vincite_.ripristina(); }

} // namespace vm::ui::gp
