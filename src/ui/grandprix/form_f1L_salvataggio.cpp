// Saving and reopening the grand-prix development ("<name>scf.dat", the format of
// core/grandprix/sviluppo_gp_salvato.h) through the saved-systems window: "Salva Scommessa"
// opens it in mode "nuovo" and it saves the development taken as it stands, as scrivi_dati writes
// it, off the interface thread; its "&Apri" on a "###" entry reads the
// whole file first, then rebuilds the window and has the engine work every figure out again.
#include "ui/grandprix/form_f1L.h"

#include "core/betting/scommessa_salvata.h"
#include "core/filters/tabelle_and_link.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "ui/betting/sistemi_salvati.h"
#include "ui/common/attesa.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QComboBox>

namespace vm::ui::gp {

namespace {

namespace f = ui::shell::finestre;
namespace sc = vm::scommessa;
namespace fl = vm::filtri;

bool apri_sviluppo_gp_salvato(const QString& nome) {
    // Read whole first: a damaged file is reported and opens nothing.
    const auto file = form_f1L::leggi_sviluppo(nome);
    if (!file) return false;
    fl::azzera_filtri();
    auto& reg = Registry::instance();
    reg.unload(f::form_f1L::id);
    auto* w = qobject_cast<form_f1L*>(shell::mostra_figlia(f::form_f1L::id));
    if (!w) return false;
    w->carica_quote();
    w->carica_dati(*file);
    return true;
}

const bool registrato = [] {
    vm::ui::scommessa::registra_tipo(
        sc::sviluppo_gp,
        [] {
            auto* w = Registry::instance().find<form_f1L>(f::form_f1L::id);
            if (!w || w->numero_partite() == 0) return vm::ui::scommessa::Salvataggio{};
            return vm::ui::scommessa::salvataggio_di(w, [s = w->sviluppo_salvato()](const std::filesystem::path& file) {
                return vm::gp::salva_sviluppo_gp(file, s);
            });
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
    if (!sviluppo_) return {};
    return vm::gp::sviluppo_salvato(
        *sviluppo_, {cmbScomm->currentIndex(), cmbbonus->currentIndex(), cmbtassap->currentIndex(), cmbstabilizza->currentIndex()},
        fl::tabelle_and_link());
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
    std::vector<vm::gp::RigaEventoGp> righe = vm::gp::righe_evento(s);
    in_carica_ = true;
    // A stabilisation runs again from the entry it started from, when the file kept it.
    const bool da_prima = s.stabilizzazione && !s.stabilizzazione->indice_iniziale.isEmpty();
    posa(cmbScomm, da_prima ? s.stabilizzazione->indice_iniziale.toInt() : s.liste[0]);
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
    lavoro_salvato(this);  // the development as the file has it
}

} // namespace vm::ui::gp
