#pragma once
// The grand-prix development window as the betting window hands it over, without going through
// the betting window: the main program entered, form_f1L shown and given `n` event rows (driver
// "Pilota r", team "Team r", event "Vincente GP" unless told, odds from `quote` or 2,00, 3,00,
// ...), all on grand prix "Circuito 1" of archive `archivio`; a filter written on those rows;
// the fixture the window's tests share. Main-program tests only.
#include "support/filtro_prova.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/grandprix/form_f1L.h"

#include "core/filters/tabelle_and_link.h"
#include "core/grandprix/sviluppo_gp.h"
#include "core/text/formats.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>
#include <initializer_list>
#include <vector>

inline std::vector<vm::gp::RigaEventoGp> righe_gp_prova(int n, const std::vector<double>& quote = {},
                                                       const QString& archivio = QStringLiteral("f10001.mdb"),
                                                       int evento = 6) {
    std::vector<vm::gp::RigaEventoGp> righe;
    for (int r = 1; r <= n; ++r) {
        vm::gp::RigaEventoGp g;
        g.codice = QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0'));
        g.archivio = archivio;
        g.gran_premio = g.tag_gp = QStringLiteral("Circuito 1");
        g.pilota = QStringLiteral("Pilota %1").arg(r);
        g.team = QStringLiteral("Team %1").arg(r);
        g.evento = evento;
        const double q = std::size_t(r - 1) < quote.size() ? quote[std::size_t(r - 1)] : 1.0 + r;
        g.quota = vm::fmt::format(q, QStringLiteral("0.00")).rightJustified(6);
        g.origine = r;
        righe.push_back(g);
    }
    return righe;
}

// Null when the program did not get that far. The caller unloads finestre::form_f1L::id.
inline vm::ui::gp::form_f1L* apri_sviluppo_gp(const QTemporaryDir& dir, std::vector<vm::gp::RigaEventoGp> righe,
                                              const char* lingua = "italiano") {
    if (!entra_nel_programma(dir, lingua)) return nullptr;
    namespace f = vm::ui::shell::finestre;
    vm::ui::Registry::instance().unload(f::form_f1L::id);
    auto* w = qobject_cast<vm::ui::gp::form_f1L*>(vm::ui::shell::mostra_figlia(f::form_f1L::id));
    if (!w) return nullptr;
    w->carica_quote();
    w->carica_righe(std::move(righe));
    return w;
}

// ---- The fixture of the grand-prix development window's tests --------------------------------
// One AND panel of a test filter: the rows it holds (event 6, "Vincente GP", on each) and the
// counts of them its Ammessi row admits.
struct PannelloGpProva {
    std::initializer_list<int> righe;
    std::initializer_list<int> ammessi;
};

// Writes the program's filter as one Link that holds when every panel holds, the T-Link
// admitting that one Link; whatever the tables held before is gone. Nothing is applied.
inline void filtro_gp_prova(std::initializer_list<PannelloGpProva> pannelli) {
    vm::filtri::TabelleAndLink& t = vm::filtri::tabelle_and_link();
    un_link(t, int(pannelli.size()));
    std::int16_t a = 0;
    for (const PannelloGpProva& p : pannelli) {
        ++a;
        t.and_partite[1][std::size_t(a)] = std::int16_t(p.righe.size());
        for (int r = 1; r <= 13; ++r) t.and_eventi[1][std::size_t(a)][std::size_t(r)] = 0;
        for (int r : p.righe) t.and_eventi[1][std::size_t(a)][std::size_t(r)] = 6;
        for (int c : p.ammessi) t.and_ammessi[1][std::size_t(a)][std::size_t(c)] = std::int16_t(c);
        t.and_usa_ammessi[1][std::size_t(a)] = -1;
    }
}

// The window tests' program folder with form_f1L in it: `w` is the window the last `apri`
// opened; every window these tests open is closed and the filter emptied at the end.
class SviluppoGpDiProva : public ProgrammaDiProva {
protected:
    void TearDown() override {
        namespace f = vm::ui::shell::finestre;
        auto& r = vm::ui::Registry::instance();
        r.unload(f::Form_f1h::id);
        r.unload(f::frmapri::id);
        r.unload(f::form_f1L::id);
        vm::filtri::azzera_filtri();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // A window opened before is closed first. Null when the program did not get that far.
    vm::ui::gp::form_f1L* apri(std::vector<vm::gp::RigaEventoGp> righe, const char* lingua = "italiano") {
        vm::ui::Registry::instance().unload(vm::ui::shell::finestre::form_f1L::id);
        smaltisci();
        w = apri_sviluppo_gp(dir, std::move(righe), lingua);
        return w;
    }
    // Clicks the size boxes so that only the sizes `gruppi` (2..13) that can be are ticked.
    void spunta(std::initializer_list<int> gruppi) const {
        for (int k = 2; k <= 13; ++k) {
            QCheckBox* c = w->Check1[std::size_t(k - 2)];
            if (c->isEnabled() && c->isChecked() != (std::find(gruppi.begin(), gruppi.end(), k) != gruppi.end()))
                QTest::mouseClick(c, Qt::LeftButton);
        }
    }
    // The unit stake and the tax as the lists show them, the bonus by its index.
    void soldi(const QString& puntata, const QString& tassa, int bonus) const {
        w->cmbScomm->setCurrentIndex(w->cmbScomm->findText(puntata));
        w->cmbtassap->setCurrentIndex(w->cmbtassap->findText(tassa));
        w->cmbbonus->setCurrentIndex(bonus);
    }

    vm::ui::gp::form_f1L* w = nullptr;
};
