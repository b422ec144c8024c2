// The development window's AND/LINK filter: "&Filtro AND/LINK" opens the editor form_ANDLINK
// on the match rows, its "Applicazione" comes back to controllo_filtro, which installs the
// program's one judge (vm::filtri::ValutatoreAndLink, a row hit when the bet holds the match) as
// the window's filter hook (the shared engine's applica_filtro); "&Elimina Filtro" takes it
// away; the notice Frame_msg and its "Ok".
#include "ui/development/form_scomp.h"
#include "ui/development/ospite_filtro_sviluppo.h"

#include "core/betting/eventi.h"
#include "core/filters/editore.h"
#include "core/filters/tabelle_and_link.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"
#include "ui/common/pannello_modale.h"
#include "ui/common/procedure.h"
#include "ui/filters/form_ANDLINK.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vm::ui::sviluppo {

namespace fl = vm::filtri;

void form_scomp::mostra_avviso(const QString& tag) {
    Frame_msg->setProperty("Tag", tag);
    Frame_msg->move(fmt::twips(4440), fmt::twips(530));
    Frame_msg->show();
    Frame_msg->raise();
    Command4->setFocus(Qt::OtherFocusReason);
}

void form_scomp::crea_controlli_filtro() {
    ospite_filtro_ = std::make_shared<filtri::OspiteFiltroSviluppo<form_scomp>>(*this, true);
    Command2->setEnabled(true);
    connect(cmdfiltro, &QPushButton::clicked, this, &form_scomp::cmdfiltro_Click);
    connect(Command2, &QPushButton::clicked, this, &form_scomp::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &form_scomp::Command4_Click);
    pannello_modale(Frame_msg);
}

std::vector<filtri::RigaAndLink> form_scomp::carica_partite() const {
    std::vector<filtri::RigaAndLink> righe;
    for (const Riga& r : righe_) {
        filtri::RigaAndLink riga;
        const QString& partita = r.dati.partita;
        const qsizetype trattino = partita.indexOf(QLatin1Char('-'));
        riga.casa = trattino < 0 ? partita : partita.left(trattino);
        riga.fuori = trattino < 0 ? QString() : partita.mid(trattino + 1);
        // Only "in the panel or not" matters to the judge here: any code but 0 and 500 will do,
        // the event's own when its texts name one.
        const int codice = fl::converti_tipo(r.dati.tipo_evento, r.dati.evento);
        const QString testo = QLatin1Char(' ') + r.dati.tipo_evento.leftJustified(9, QLatin1Char(' ')) +
                              QStringLiteral(" - ") + r.dati.evento;
        riga.eventi.push_back({testo, codice > 0 ? codice : vm::scommessa::primo_evento});
        righe.push_back(std::move(riga));
    }
    return righe;
}

void form_scomp::cmdfiltro_Click() {
    if (!sviluppo_) return;
    if (voce_ridotta_ && !Check_msg->isChecked()) {
        mostra_avviso(QStringLiteral("filtro"));
        return;
    }
    apri_filtro();
}

void form_scomp::apri_filtro() {
    CursoreAttesa attesa;
    DoEvents();
    // The editor hides this window until it is left.
    filtri::form_ANDLINK::apri(filtri::variante_sviluppo, *ospite_filtro_);
    DoEvents();
}

void form_scomp::controllo_filtro() {
    if (!sviluppo_ || !stato_->filtro_da_applicare(fl::tabelle_and_link())) return;
    // The economic-advantage choices belong to the bets in force: a new set withdraws them.
    if (sve_applicato()) Command5_Click();
    if (tag_Command13_ == QLatin1String("stab")) Command18_Click();
    // A hook judging the tables each time the bets are developed (a tick, a reorder, a
    // reduction made again); without a Link none.
    ricalcola({}, [this] {
        stato_->applica_filtro(fl::tabelle_and_link());
        filtro_ = stato_->filtro();
    });
    intestazione_scommesse();
    abilita_sviluppi();
}

void form_scomp::Command2_Click() {
    if (!domanda_distruttiva(QStringLiteral("Eliminare tutti i filtri AND/LINK?"), TitoloMessaggio::Programma2012, this))
        return;
    fl::azzera_filtri();
    for (int g = 0; g <= 12; ++g) lblfiltrate[size_t(g)]->setProperty("Tag", QString());
    // The filter goes; a reduction in force stays, over the whole development again.
    controllo_filtro();
    for (QPushButton* b : cmdsviluppo) b->show();
}

void form_scomp::Command4_Click() {
    const QString tag = Frame_msg->property("Tag").toString();
    // The notice gives the window back first; what it stopped goes on once, without a second
    // notice: a reduction already in force is left as it is.
    Frame_msg->hide();
    if (tag == QLatin1String("filtro")) {
        apri_filtro();
    } else if (tag == QLatin1String("riduzione") && !voce_ridotta_) {
        if (const std::optional<vm::sviluppo::VoceRiduzione> v = voce_scelta()) {
            if (sve_applicato()) Command5_Click();
            riduci(*v);
            cmdriduzione->setFocus(Qt::OtherFocusReason);  // back where the step began
        }
    }
}

} // namespace vm::ui::sviluppo
