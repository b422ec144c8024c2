#pragma once
// The grand-prix development window "Scomposizione Scommessa": the 3 to 13 event rows of a
// grand-prix system (code, grand prix, driver, event, odds, share), the group table (ticks,
// integral and filtered counts), the summary with unit stake, stake tax and bonus, the yield
// stabilisation and its cancel, the reorder of the rows, and "Esci" back to the betting window.
// The state is the engine's (vm::gp::SviluppoGp); captions only show it.
#include "core/development/lista_scommesse.h"
#include "core/grandprix/sviluppo_gp.h"
#include "ui/betting/pannello_vincite.h"
#include "printing/riepilogo_sviluppo.h"
#include "core/grandprix/sviluppo_gp_salvato.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QRadioButton;

namespace vm::ui::filtri {
class OspiteAndLink;
struct RigaAndLink;
}
namespace vm::ui::sviluppo {
class PannelloVista;
}
namespace vm::sviluppo {
class ListaScommesse;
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

    // ---- controllo (form_f1L_controllo.cpp) ----
    // "Controllo Vincita (Reale)": each row judged from its grand-prix archive; a row without an
    // entered result, or an archive that cannot be used, stops the check with its message and
    // marks nothing. Then the winners of the bets in force are listed on `pic_vincite`.
    void cmdcontrollo_Click();
    // "Controllo Vincita (Simulato)": the tick column of the rows 1..n, its two commands and
    // the blinking arrow (51 changes of 250 ms); ticks are kept.
    void Command3_Click();
    void Timer1_Timer();
    // 1 "Controllo" (the simulated check on the ticked rows), 0 "Annulla Simulazione" (every
    // tick, mark and won flag off, the column closed); any other index does nothing.
    void lblctrlsimul_Click(int indice);
    void controllo_simulato();
    // "Esci" of the winners panel: the window as it was.
    void Command16_Click();
    int conta_lampeggi() const { return conta_lampeggi_; }

    vm::ui::scommessa::PannelloVincite* pic_vincite = nullptr;
    QFrame* frameSimul = nullptr;
    std::array<QCheckBox*, 13> Checksimul{};
    std::array<QLabel*, 13> lblsimulato{};
    std::array<QLabel*, 2> lblctrlsimul{};
    QLabel* Image2 = nullptr;
    QTimer* Timer1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    // ---- vista (form_f1L_vista.cpp) ----
    // "Visualizza Sviluppo Integrale" (0), "Visualizza Sviluppo Filtrato" (1): the panel over the
    // window on the first bet of the first ticked group size that has bets of that kind; nothing
    // when there is none. Both buttons are enabled only while their kind has bets.
    void cmdsviluppo_Click(int indice);
    // "Esci" of the panel: the working layout back.
    void cmdescivis_Click();
    // The view buttons enabled by the bets there are (after every change of the development).
    void abilita_vista();
    vm::ui::sviluppo::PannelloVista* pctvisualizzazione = nullptr;
    // ---- stampa (form_f1L_stampa.cpp) ----
    // "Stampa": the print panel with the range of the list that prints (1 to its total).
    void Command1_Click();
    // The panel's "Stampa": the range tested (empty boxes and an end below the start refused
    // unless the summary alone), the summary and/or the development (filtered when Links exist,
    // else integral) printed, each its own document; a failure said once, the panel restored.
    void cmdstampa_Click();
    void cmdannullastampa_Click();
    // The bets that print: the filtered ones when the filter has Links, else the integral ones.
    vm::sviluppo::ListaScommesse elenco_stampa() const;
    // The summary as the window holds it.
    vm::print::DatiRiepilogoSviluppo dati_riepilogo() const;
    QFrame* pic_stampa = nullptr;
    QLabel *Label10 = nullptr, *Label13 = nullptr, *Label14 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    QLineEdit *txtdalla = nullptr, *txtalla = nullptr;
    QPushButton *cmdstampa = nullptr, *cmdannullastampa = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    // ---- filtro (form_f1L_filtro.cpp) ----
    // "&Filtro AND/LINK": the grand-prix editor Form_f1h opens on this window's rows (its apply
    // button reads "Applicazione"); this window is hidden until the editor is left.
    void cmdfiltro_Click();
    // The editor's "Applicazione": every bet of every size with bets, ticked or not, judged by
    // the program's one judge (a row is hit when the bet holds it); sizes with survivors ticked
    // and enabled, the others unticked and disabled; a stabilisation is cancelled first. Without
    // a Link the filtered state goes; with none and nothing filtered nothing changes.
    void controllo_filtro();
    // "&Elimina Filtro": asked first; on Yes the tables are reset and the filtered state goes:
    // every size with bets ticked and enabled again, totals, figures, shares and heading of the
    // integral bets.
    void Command2_Click();
    // The rows the editor stands for (0 without a development).
    int numero_partite() const;

    // ---- salvataggio (form_f1L_salvataggio.cpp) ----
    // "Salva Scommessa": the saved-systems window opens in mode "nuovo" and saves the development
    // as scrivi_dati writes it, off the interface thread.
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

    // ---- controllo (form_f1L_controllo.cpp) ----
    void crea_controlli_controllo();
    // The one end of both checks: marks from `verificate` alone, won flags, the winners shown.
    void esegui_controllo(const std::vector<bool>& verificate);
    int conta_lampeggi_ = 0;
    vm::ui::scommessa::VistaPannello vista_vincite_;
    // ---- vista (form_f1L_vista.cpp) ----
    void crea_vista();
    // The bets of a kind over the ticked sizes; empty without a development.
    vm::sviluppo::ListaScommesse lista_vista(vm::sviluppo::TipoInsieme tipo) const;
    // ---- stampa (form_f1L_stampa.cpp) ----
    void collega_stampa();
    bool riepilogo_sc();
    bool stampa_sviluppo_elenco();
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
    // ---- runs (form_f1L.cpp) ----
    // Every click and list choice runs through here: one run at a time, and nothing in a run
    // lets events in (no DoEvents), so a choice can only arrive inside a run from a message box
    // or a nested call; it is then put back and starts nothing. False when a run was going.
    bool esegui(const std::function<void()>& azione);
    // A money list whose choice runs `azione` through esegui.
    void collega_elenco(QComboBox* elenco, void (form_f1L::*azione)());
    bool in_corso_ = false;
};

} // namespace vm::ui::gp
