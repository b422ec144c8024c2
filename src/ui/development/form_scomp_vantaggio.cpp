// The economic-advantage development of the development window ("SVE"): every bet in force takes
// the bookmaker whose odds give it the highest product.
#include "ui/development/form_scomp.h"

#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/common/messaggi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace vm::ui::sviluppo {

namespace sv = vm::sviluppo;

void form_scomp::collega_vantaggio() {
    Command5->setEnabled(true);
    connect(Command5, &QPushButton::clicked, this, &form_scomp::Command5_Click);
    // New ticks or a new row order develop the bets anew: the choices are gone, so is the
    // development.
    auto ritira = [this] {
        if (sve_applicato() && !riapertura_) Command5_Click();
    };
    for (QCheckBox* c : Check1) connect(c, &QCheckBox::toggled, this, ritira);
    for (int c : {0, 1, 5, 7}) connect(cmdord[size_t(c)], &QPushButton::clicked, this, ritira);
}

void form_scomp::caption_sve(const QString& chiave) {
    caption_Command5_ = chiave;
    // The design text follows, so that a change of language keeps the state's caption.
    Command5->setProperty("vm_testo_design", chiave);
    Command5->setText(vm::lingua::traduci(chiave));
}

void form_scomp::Command5_Click() {
    if (!sviluppo_) return;
    if (tag_Command13_ == QLatin1String("stab")) Command18_Click();
    if (sve_applicato()) {
        in_carica_ = true;
        cmbtassap->setCurrentIndex(tassa_prima_sve_);
        in_carica_ = false;
        cmbtassap->setEnabled(true);
        caption_sve(QStringLiteral("SVE"));
        imposta_vantaggio_vista({});
        imposta_vantaggio_stampa({});
        sviluppo_->aggiorna_denaro(denaro());
        sv::Gruppi spuntati;
        for (int g = 0; g < 12; ++g)
            if (Check1[size_t(g)]->isChecked()) spuntati.set(size_t(g + 2));
        ricalcola(spuntati);
        return;
    }
    const sv::RifiutoVantaggio r = sv::controlla_vantaggio(sv::totale(*sviluppo_, in_vigore()), partite_, numero_partite());
    if (r != sv::RifiutoVantaggio::nessuno) {
        msgbox(sv::messaggio_vantaggio(r), QMessageBox::NoIcon, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    }
    nomi_sve_ = sv::nome_bookmaker(vm::programma::stato().cartella_programma);
    tassa_prima_sve_ = cmbtassap->currentIndex();
    cmbtassap->setEnabled(false);
    caption_sve(QStringLiteral("Annulla SVE"));
    sviluppo_->aggiorna_denaro(denaro());  // the window's bonus leaves the wins
    const sv::InVigore insieme = in_vigore();
    sv::applica_vantaggio(*sviluppo_, insieme, partite_, nomi_sve_);
    // The viewer shows each bet's bookmaker, its odds and codes.
    imposta_vantaggio_vista([this](int k, std::uint32_t numero) -> std::optional<sv::VantaggioScheda> {
        const std::optional<int> b = sviluppo_->bookmaker(k, numero);
        if (!b) return std::nullopt;
        const QString nome = *b >= 1 && *b <= sv::numero_bookmaker ? nomi_sve_[std::size_t(*b)] : QString();
        return sv::vantaggio_scheda(partite_, numero_partite(), *b, nome, sviluppo_->quota(k, numero));
    });
    // The printouts take the same choices, names, odds and codes.
    imposta_vantaggio_stampa([this]() -> std::optional<vm::print::VantaggioStampa> {
        if (!sviluppo_) return std::nullopt;
        vm::print::VantaggioStampa v;
        v.scelta = [this](int k, std::uint32_t numero) {
            return sv::SceltaBookmaker{sviluppo_->bookmaker(k, numero).value_or(0), static_cast<float>(sviluppo_->quota(k, numero))};
        };
        v.nomi = nomi_sve_;
        v.righe = sv::quote_righe(partite_);
        return v;
    });
    for (int g = 0; g < 12; ++g) mostra_gruppo(g);
    vincita_max_min();
    abilita_sviluppi();
}

} // namespace vm::ui::sviluppo
