#pragma once
// The grand-prix development window "Scomposizione Scommessa": the 3 to 13 event rows of a
// grand-prix system (code, grand prix, driver, event, odds, share), the group table (ticks,
// integral and filtered counts), the summary with unit stake, stake tax and bonus, the yield
// stabilisation and its cancel, the reorder of the rows, and "Esci" back to the betting window.
// The state is the engine's (vm::gp::SviluppoGp); captions only show it.
#include "core/grandprix/sviluppo_gp.h"
#include "core/grandprix/sviluppo_gp_salvato.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace vm::ui::filtri {
class OspiteAndLink;
struct RigaAndLink;
}

namespace vm::ui::gp {

class form_f1L : public QWidget {
    Q_OBJECT
public:
    form_f1L();

    // The unit stake (1,00 .. 2000,00), bonus (0 .. 100) and stake tax (0 .. 20) lists, first
    // entries chosen.
    void carica_quote();
    // The betting window's hand-over: rows in the order the bets take them (3..13), developed
    // at once. Throws std::invalid_argument outside 3..13 rows.
    void carica_righe(std::vector<vm::gp::RigaEventoGp> righe);

    void Check1_Click(int g);
    void cmdinverti_Click();
    void cmbScomm_Click();
    void cmbtassap_Click();
    void cmbbonus_Click();
    // 0 "Cod.", 2 "Pilota", 5 "Quota", 7 "GP"; the direction alternates across the four.
    void cmdord_Click(int indice);
    void Command13_Click();
    void Command18_Click();
    void cmdesci_Click();
    // The AND/LINK editor's rows 1..n: the driver and team, the event code, the event.
    std::vector<vm::ui::filtri::RigaAndLink> carica_partite() const;

    const vm::gp::SviluppoGp* sviluppo() const { return sviluppo_ ? &*sviluppo_ : nullptr; }

    std::array<QLabel*, 14> lblcod{}, lblserie{}, lbldesc{}, lblev{}, lblquote{}, lblperc{};
    std::array<QPushButton*, 8> cmdord{};
    std::array<QLabel*, 12> lbltipo{};
    std::array<QCheckBox*, 12> Check1{};
    std::array<QLabel*, 13> lblint{}, lblfiltrate{};
    std::array<QLabel*, 12> lblsvil{};
    QPushButton *cmdinverti, *cmdfiltro, *Command2;
    QComboBox *cmbScomm, *cmbtassap, *cmbbonus, *cmbstabilizza;
    QLabel *Label21, *Label8_0, *Label8_6, *lblscomgen, *lbltotoalescomm0, *lblvinmin, *lblvinmax, *lblresamin, *lblresamax,
        *lblvinmaxott, *lblresatotale;
    std::array<QPushButton*, 2> cmdsviluppo{};
    QPushButton *Command1, *cmdsalva, *Command13, *Command18, *cmdcontrollo, *Command3, *cmdesci;

    // ---- filtro (form_f1L_filtro.cpp) ----
    // "&Filtro AND/LINK": the grand-prix editor Form_f1h opens on this window's rows (its apply
    // button reads "Applicazione"); this window is hidden until the editor is left.
    void cmdfiltro_Click();
    // The editor's "Applicazione": every bet of every size with bets, ticked or not, judged by
    // the program's one judge (a row is hit when the bet holds it); sizes with survivors ticked
    // and enabled, the others unticked and disabled; a stabilisation is cancelled first. Without
    // a Link the filtered state goes.
    void controllo_filtro();
    // "&Elimina Filtro": asked first; on Yes the tables are reset and the filtered state goes.
    void Command2_Click();
    // The filtered state dropped (tables untouched): every size with bets ticked and enabled
    // again, totals, figures, shares and heading of the integral bets.
    void elimina_filtrate();

    // ---- salvataggio (form_f1L_salvataggio.cpp) ----
    // "Salva Scommessa": the saved-systems window opens in mode "nuovo" and saves through
    // scrivi_dati.
    void cmdsalva_Click();
    void nuovosistema(const QString& modo);
    // The development as its file keeps it: rows, group ticks and counts, list positions,
    // the filter tables with the filtered bets and their stakes, the stabilisation's first entry
    // and kept summary. Captions are written as shown; keys (events, "Si"/"No", headings) in Italian.
    vm::gp::SviluppoGpSalvato sviluppo_salvato() const;
    // False, the old file whole, when it cannot be written (`disco`: the disk calls, which tests
    // may hand in).
    bool scrivi_dati(const std::filesystem::path& file, const vm::file::ChiamateDisco& disco = {}) const;
    // Reopening: rows and lists from the file, the bets developed, the filter applied again
    // when it has Links, the saved ticks, then the stabilisation run again by the engine from its
    // first entry; every figure worked out, none read from the file's texts.
    void carica_dati(const vm::gp::SviluppoGpSalvato& s);
    // The saved development of that name, read whole; a damaged or missing file is reported
    // and gives nothing.
    static std::optional<vm::gp::SviluppoGpSalvato> leggi_sviluppo(const QString& nome);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void crea_controlli();
    void mostra_righe();
    void mostra();
    vm::sviluppo::Denaro denaro() const;
    void aspetto_stabilizzato(bool si);
    vm::sviluppo::TestiRiepilogo testi_mostrati() const;

    // ---- filtro (form_f1L_filtro.cpp) ----
    void crea_controlli_filtro();
    // A reorder by the engine: the filter tables' rows follow their drivers, and filtered bets
    // shown before are filtered again in the new order.
    void riordina(vm::gp::OrdineGp colonna, bool crescente);
    std::shared_ptr<vm::ui::filtri::OspiteAndLink> ospite_filtro_;

    std::optional<vm::gp::SviluppoGp> sviluppo_;
    QStringList puntate_;
    QString verso_ordine_;
    bool in_carica_ = false;
};

} // namespace vm::ui::gp
