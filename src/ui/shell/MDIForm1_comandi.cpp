// Menu handlers of the main window that open the working windows, the companion program, the
// help and the maker's pages.
#include "core/programma/impostazioni.h"
#include "core/translation/lingua.h"
#include "core/programma/programmi.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "core/text/formats.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/esterni.h"
#include "ui/common/attesa.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace vm::ui::shell {
namespace {

using fmt::twips;
namespace f = finestre;

// A control of a window by its name ("Label2_0" for item 0 of the array Label2).
QWidget* controllo(QWidget* finestra, const char* nome) {
    return finestra ? finestra->findChild<QWidget*>(QString::fromLatin1(nome)) : nullptr;
}

// The frame of a child window, in twips as the window's design gives them.
void dimensiona(QWidget* finestra, int larghezza, int altezza) {
    if (QMdiSubWindow* s = cornice(finestra)) s->resize(twips(larghezza), twips(altezza));
}

void sposta(QWidget* w, int top, int left) {
    if (w) w->move(twips(left), twips(top));
}

// The football betting window, opened behind the chooser and set up.
void apri_frmvelmora() {
    QWidget* v = mostra_figlia(f::frmvelmora::id);
    chiama(f::frmvelmora::iniz);
    centra_form(v);
    if (QMdiSubWindow* s = cornice(v)) s->move(s->x() - twips(75), s->y());  // a little left of the centre
    // The chooser is where the user acts next: the betting window waits behind it.
    if (form_caricata(f::Form_scelta_camp::id)) mostra_figlia(f::Form_scelta_camp::id);
}

} // namespace

bool MDIForm1::lascia_lavoro_aperto() {
    // Every window of work there is, football or grand prix, bets and the developments made from
    // them, asked once with the question of the first of them that holds work.
    return lascia_lavoro(finestre_di_lavoro(), {}, this);
}

void MDIForm1::nuovo_sistema(const QString& titolo) {
    // A window left from an earlier system would be taken up again with its picks, or stay behind
    // the new one where another window's close would end it: every window of work goes, as the
    // question asked. The newest first, so that a development hands its bets back to the window
    // still there, as its "Esci" does; then the choosers they were made with.
    auto& r = Registry::instance();
    QList<QPointer<QWidget>> lavoro;
    for (QWidget* w : finestre_di_lavoro()) lavoro.prepend(w);
    for (const QPointer<QWidget>& w : lavoro) r.unload(w.data());
    r.unload(f::Form_scelta_camp::id);
    r.unload(f::Form_f1e::id);
    Tag.clear();
    imposta_titolo_principale(titolo);
}

void MDIForm1::pronostici(const QString& tipo) {
    if (!lascia_lavoro_aperto()) return;
    // The compact chooser with its championship rows over the betting window it lays out, drawn
    // once when all of it is ready, as Gestione Scommesse > Calcio draws it: the main window stays
    // frozen until then (no busy window shown and taken away again, no chooser drawn before its
    // rows are read).
    CursoreAttesa c;
    FinestraBloccata b(this);
    nuovo_sistema(vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" 2012"));
    vm::programma::stato().tipo_pronostici = tipo;
    QWidget* scelta = mostra_figlia(f::Form_scelta_camp::id);
    if (!scelta) return;
    disabilita_menu(scelta);
    scelta->setWindowTitle(vm::lingua::traduci(QStringLiteral("Pronostici")));
    if (auto* l = controllo(scelta, "Label2_0")) {
        l->setProperty("text", vm::lingua::traduci(QStringLiteral("Elaborazione Archivi ...")));
        l->show();
    }
    if (auto* f = controllo(scelta, "Frame_comp")) f->hide();
    if (auto* p = controllo(scelta, "Pic_progress")) p->raise();
    if (auto* p = controllo(scelta, "Picture1")) p->setGeometry(0, 0, p->width(), twips(2000));
    // Tall enough for "Esci" and "CALCOLO" whole under the date.
    dimensiona(scelta, 3730, 2400);
    sposta(controllo(scelta, "cmdconferma_camp"), 1200, 1500);
    sposta(controllo(scelta, "Command5_0"), 1200, 150);
    centra_form(scelta);
    chiama(f::Form_scelta_camp::campionati_tutti);
    chiama(f::Form_scelta_camp::carica_combo_scelta_giornata);
    if (auto* o = controllo(scelta, "Option1_0")) o->hide();
    apri_frmvelmora();
    DoEventsOra();
}

void MDIForm1::mnuAlta_Click() { pronostici(QStringLiteral("Alta")); }
void MDIForm1::mnuMedia_Click() { pronostici(QStringLiteral("Media")); }

void MDIForm1::mnusccalcio_Click() {
    // A saved system opened from the list over a bet replaces it: asked first.
    if (!lascia_lavoro_aperto()) return;
    // The chooser with its championship rows over the betting window it lays out, drawn once when
    // all of it is ready: the main window stays frozen until then.
    CursoreAttesa c;
    FinestraBloccata b(this);
    nuovo_sistema(vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" 2012"));
    QWidget* scelta = mostra_figlia(f::Form_scelta_camp::id);
    if (!scelta) return;
    disabilita_menu(scelta);
    if (auto* l = controllo(scelta, "Label2_0")) {
        l->setProperty("text", QStringLiteral("Elaborazione Archivi ..."));  // shown as written
        l->show();
    }
    if (auto* p = controllo(scelta, "Picture6")) p->show();
    if (auto* p = controllo(scelta, "Pic_progress")) p->raise();
    chiama(f::Form_scelta_camp::campionati_tutti);
    chiama(f::Form_scelta_camp::carica_combo_scelta_giornata);
    apri_frmvelmora();
    DoEventsOra();
}

void MDIForm1::mnunuovasc_Click() { mnusccalcio_Click(); }

void MDIForm1::mnuscformula1_Click() { nuovo_gran_premio(); }

bool MDIForm1::nuovo_gran_premio() {
    // The betting window open is taken up again for the new system: its picks would go.
    if (!lascia_lavoro(Registry::instance().find(f::Form_f1g::id))) return false;
    {
        FinestraBloccata b(this);
        Tag.clear();
        // The program's title as every other route sets it: with its year.
        imposta_titolo_principale(vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" 2012"));
        mostra_figlia(f::Form_f1e::id);  // it holds the menus from its creation
        DoEventsOra();
    }
    CursoreAttesa c;
    DoEventsOra();
    FinestraBloccata b(this);
    // Loaded and set up, not shown: the set-up window's confirmation shows it.
    Registry::instance().get(f::Form_f1g::id);
    chiama(f::Form_f1g::iniz_f1);
    DoEventsOra();
    return true;
}

void MDIForm1::mnunuovascF1_Click() { mnuscformula1_Click(); }

void MDIForm1::apri_campionati(bool crea) {
    CursoreAttesa c;
    FinestraBloccata b(this);
    Registry::instance().unload(f::frmcampionati::id);
    QWidget* w = mostra_figlia(f::frmcampionati::id);
    if (!w) return;
    chiama(f::frmcampionati::iniz_cmpionati, -1);
    if (crea) chiama(f::frmcampionati::modo_crea);
    DoEventsOra();
    disabilita_menu(w);
    DoEventsOra();
}

void MDIForm1::mnucampionato_crea_Click() { apri_campionati(true); }
void MDIForm1::mnucampionato_seleziona_Click() { apri_campionati(false); }

void MDIForm1::mnuapri_Click() {
    // Every window goes: asked once first where work would be lost, No keeping them all as they
    // are (a close refused halfway through the workspace's closing would leave it torn).
    if (!lascia_lavoro_aperto()) return;
    area_->closeAllSubWindows();
    Registry::instance().unload(f::frmSplash::id);
    CursoreAttesa c;
    FinestraBloccata b(this);
    QWidget* w = mostra_figlia(f::frmapri::id);
    if (!w) return;
    sposta_figlia(w, twips(250), twips(250));
    w->setProperty("Tag", QStringLiteral("apri"));
    chiama(f::frmapri::iniz_frmapri);
    DoEventsOra();
}

void MDIForm1::mostra_soltanto(IdFinestra finestra) {
    FinestraBloccata b(this);
    mostra_figlia(finestra);
    DoEventsOra();
}

void MDIForm1::mnucompetizioni_Click() { mostra_soltanto(f::Form_coppa::id); }
void MDIForm1::mnuformula1_Click() { mostra_soltanto(f::Form_f1::id); }
void MDIForm1::mnuimporta_Click() { mostra_soltanto(f::frmimporta::id); }
void MDIForm1::mnufonti_Click() { mostra_soltanto(f::frmfonti::id); }
void MDIForm1::mnuaggiorna_risultati_Click() { esegui_comando(QStringLiteral("mnuaggiorna_risultati_Click")); }
void MDIForm1::mnuhandicap_Click() { mostra_soltanto(f::Form_handicap::id); }

void MDIForm1::mnuaggiorna_Click() { esegui_comando(QStringLiteral("mnuaggiorna_Click")); }

void MDIForm1::mnuqorv_Click() { avvia_esterno(QStringLiteral("qorv")); }

void MDIForm1::mnugiudalinea_Click() {
    if (vm::programma::stato().lingua == vm::lingua::kItaliano) avvia_esterno(QStringLiteral("guida"));
    else apri_pagina(QStringLiteral("indirizzi/secondo"), QStringLiteral("/download/manual.pdf"));
}

void MDIForm1::mnuprimoutilizzo_Click() {
    apri_pagina(QStringLiteral("indirizzi/principale"), QStringLiteral("/download/Primi_Passi.pdf"));
}

void MDIForm1::mnulink_Click() {
    apri_pagina(vm::programma::stato().lingua == vm::lingua::kItaliano ? QStringLiteral("indirizzi/principale") : QStringLiteral("indirizzi/secondo"));
}

void MDIForm1::goto_velmora_HP() { apri_pagina(QStringLiteral("indirizzi/principale"), QStringLiteral("/velmora.htm")); }

void MDIForm1::RisultatiTempoReale_Click() {
    apri_pagina(QStringLiteral("indirizzi/risultati"), QStringLiteral("/soccer/livescores/"));
}

void MDIForm1::mnuinfo_Click() {
    auto* s = Registry::instance().get<frmSplash>(f::frmSplash::id);
    if (!s) return;
    s->Command1->setText(vm::lingua::traduci(QStringLiteral("Esci")));
    s->move(geometry().center() - s->rect().center());
    s->show();
}

} // namespace vm::ui::shell
