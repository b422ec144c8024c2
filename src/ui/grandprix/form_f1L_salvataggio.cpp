// Saving and reopening the grand-prix development ("<name>scf.dat", the format of
// core/grandprix/sviluppo_gp_salvato.h) through the saved-systems window: "Salva Scommessa"
// opens it in mode "nuovo" and it saves with scrivi_dati; its "&Apri" on a "###" entry reads the
// whole file first, then rebuilds the window and has the engine work every figure out again.
#include "ui/grandprix/form_f1L.h"

#include "core/betting/scommessa_salvata.h"
#include "core/development/stabilizzazione.h"
#include "core/filters/tabelle_and_link.h"
#include "core/grandprix/eventi_gp.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/common/attesa.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace vm::ui::gp {

namespace {

namespace f = ui::shell::finestre;
namespace sc = vm::scommessa;
namespace sv = vm::sviluppo;
namespace fl = vm::filtri;

void apri_sviluppo_gp_salvato(const QString& nome) {
    // Read whole first: a damaged file is reported and opens nothing.
    const auto file = form_f1L::leggi_sviluppo(nome);
    if (!file) return;
    fl::azzera_filtri();
    auto& reg = Registry::instance();
    reg.unload(f::form_f1L::id);
    auto* w = qobject_cast<form_f1L*>(shell::mostra_figlia(f::form_f1L::id));
    if (!w) return;
    w->carica_quote();
    w->carica_dati(*file);
}

const bool registrato = [] {
    vm::ui::scommessa::registra_tipo(
        sc::sviluppo_gp,
        [](const std::filesystem::path& file) {
            auto* w = Registry::instance().find<form_f1L>(f::form_f1L::id);
            return w && w->scrivi_dati(file);
        },
        &apri_sviluppo_gp_salvato);
    return true;
}();

void posa(QComboBox* c, int i) {
    if (i >= 0 && i < c->count()) c->setCurrentIndex(i);
}

} // namespace

void form_f1L::cmdsalva_Click() {
    CursoreAttesa c;
    nuovosistema(QStringLiteral("nuovo"));
}

void form_f1L::nuovosistema(const QString& modo) {
    Q_UNUSED(modo);  // the saved-systems window's mode for a save is "nuovo"
    vm::ui::scommessa::nuovosistema(sc::sviluppo_gp);
}

vm::gp::SviluppoGpSalvato form_f1L::sviluppo_salvato() const {
    vm::gp::SviluppoGpSalvato s;
    if (!sviluppo_) return s;
    const vm::gp::SviluppoGp& g = *sviluppo_;
    const int n = g.numero_righe();
    s.righe_evento = QString::number(n);
    for (int i = 1; i <= vm::gp::righe_file_sviluppo_gp; ++i) {
        vm::gp::RigaSviluppoGpSalvata& r = s.righe[std::size_t(i - 1)];
        if (i > n) {
            // The filler the window shows there.
            r.codice = r.gran_premio = r.pilota = r.testo = r.quota = lblcod[std::size_t(i)]->text();
            continue;
        }
        const vm::gp::RigaEventoGp& e = g.riga(i);
        r = {e.codice, e.archivio, e.gran_premio, e.tag_gp, e.pilota, e.sel, e.evento, vm::gp::evento_testo_gp(e.evento), e.quota};
    }
    for (int x = 0; x < vm::gp::gruppi_sviluppo_gp; ++x) {
        const auto u = std::size_t(x);
        vm::gp::GruppoSviluppoGp& gr = s.gruppi[u];
        gr.integrali = lblint[u]->text();
        gr.filtrate = lblfiltrate[u]->text();
        gr.spunta = Check1[u]->isChecked() ? 1 : 0;
        gr.sviluppo = g.esiste(x + 2) && g.spuntato(x + 2) ? QStringLiteral("Si") : QStringLiteral("No");
    }
    const bool stab = g.stabilizzazione().attiva;
    const bool filtrate = g.totale_filtrate() > 0;
    s.riepilogo = {lblint[12]->text(), QString(), lblfiltrate[12]->text(), QString(),
                   filtrate ? QStringLiteral("Scommesse Filtrate N. ") : QStringLiteral("Scommesse Generate   N."),
                   lblvinmin->text(), QString(), lblvinmax->text(), QString(), lblresamin->text(), QString(),
                   lblresamax->text(), QString()};
    s.liste = {cmbScomm->currentIndex(), cmbbonus->currentIndex(), cmbtassap->currentIndex(), cmbstabilizza->currentIndex()};
    s.importi = {stab ? QString::fromUtf8(sv::titolo_importo_variabile) : QStringLiteral("Importo Unitario Scommessa"),
                 lblscomgen->text(), QString(), lbltotoalescomm0->text(), QString()};
    s.euro_visibile = s.puntata_visibile = !stab;
    const fl::TabelleAndLink& t = fl::tabelle_and_link();
    if (t.num_and_link[0] > 0) {
        vm::gp::FiltroSviluppoGp filtro;
        filtro.tabelle = t;
        if (const auto& fi = g.filtrate())
            for (int k = sv::gruppo_minimo; k <= n; ++k) {
                const auto& numeri = fi->numeri[std::size_t(k)];
                // The stake of the bet at the entry's own place in the group.
                for (std::size_t i = 0; i < numeri.size(); ++i)
                    filtro.filtrate[std::size_t(k - 2)].push_back(
                        {int(numeri[i]), g.sviluppo().importo_record(k, std::uint32_t(i + 1))});
            }
        s.filtro = std::move(filtro);
    }
    if (stab) {
        const sv::TestiRiepilogo& r = g.stabilizzazione().salvato;
        vm::gp::StabilizzazioneGp st;
        st.indice_iniziale = QString::number(g.stabilizzazione().indice_iniziale);
        st.riepilogo = {r.vincita_minima, r.vincita_massima, r.resa_massima, r.resa_minima, QString(),
                        QString(),        QString(),         QString(),      QString(),     r.totale_da_pagare};
        s.stabilizzazione = st;
    }
    return s;
}

bool form_f1L::scrivi_dati(const std::filesystem::path& file, const vm::file::ChiamateDisco& disco) const {
    return sviluppo_ && vm::gp::salva_sviluppo_gp(file, sviluppo_salvato(), disco);
}

std::optional<vm::gp::SviluppoGpSalvato> form_f1L::leggi_sviluppo(const QString& nome) {
    if (!sc::nome_valido(nome)) return std::nullopt;
    const auto file = vm::gp::file_sviluppo_gp(vm::programma::stato().percorso_sistemi, nome);
    try {
        return vm::gp::carica_sviluppo_gp(file);
    } catch (const std::exception&) {
        msgbox(vm::lingua::traduci(QStringLiteral("Il file della Scommessa è danneggiato:")) + QLatin1Char('\n') +
                   QString::fromStdString(file.filename().string()),
               QMessageBox::Critical);
        return std::nullopt;
    }
}

void form_f1L::carica_dati(const vm::gp::SviluppoGpSalvato& s) {
    const int n = s.numero_righe();
    std::vector<vm::gp::RigaEventoGp> righe;
    for (int i = 1; i <= n; ++i) {
        const vm::gp::RigaSviluppoGpSalvata& r = s.righe[std::size_t(i - 1)];
        vm::gp::RigaEventoGp e;
        e.codice = r.codice;
        e.archivio = r.archivio;
        e.gran_premio = r.gran_premio;
        e.tag_gp = r.tag_gran_premio;
        e.pilota = r.pilota;
        e.sel = r.selezione;
        e.evento = r.evento;
        e.quota = r.quota;
        e.origine = i;
        righe.push_back(std::move(e));
    }
    in_carica_ = true;
    // A stabilisation runs again from the entry it started from.
    posa(cmbScomm, s.stabilizzazione ? s.stabilizzazione->indice_iniziale.toInt() : s.liste[0]);
    posa(cmbbonus, s.liste[1]);
    posa(cmbtassap, s.liste[2]);
    posa(cmbstabilizza, s.liste[3]);
    in_carica_ = false;
    carica_righe(std::move(righe));
    if (s.filtro) {
        fl::tabelle_and_link() = s.filtro->tabelle;
        controllo_filtro();
    }
    for (int x = 0; x < vm::gp::gruppi_sviluppo_gp; ++x) sviluppo_->spunta(x + 2, s.gruppi[std::size_t(x)].spunta == 1);
    mostra();
    if (s.stabilizzazione) Command13_Click();
}

} // namespace vm::ui::gp
