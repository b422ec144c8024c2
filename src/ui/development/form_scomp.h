#pragma once
// The development window "Scomposizione Scommessa": a football system of N matches (3 to 20, one
// event and its odds each) developed into every bet of each group size 2..13. The group table
// (ticks, counts, developed or not), the match table (sortable by code, series, odds or back to
// the first order), the summary with the unit stake, stake tax and bonus lists, the yield
// stabilisation, saving the development (<name>scp.dat) and going back to the betting window.
//
// Opened by the betting window's "Scomposizione" (carica_partite_sviluppo after carica_quote) or
// by the saved-systems window for a saved development (apri_sviluppo). One instance at a time.
//
// The working state lives in typed members: the rows (each a whole record that a sort moves as
// one), the development (vm::sviluppo::Sviluppo), the per-match records and bookmaker odds, the
// kept summary of a stabilisation. Captions show that state; nothing is computed from a caption.
// The filter and reductions plug into the bets in force (imposta_filtro, imposta_riduzione); the
// economic-advantage development, odds entry, result checks, viewer and printing have their
// areas made but hidden, their buttons disabled.
#include "core/development/controllo_sviluppo.h"
#include "core/development/file_sviluppo.h"
#include "core/development/record_partita.h"
#include "core/development/insiemi.h"
#include "core/development/riduzioni.h"
#include "core/development/stato_sviluppo.h"
#include "core/development/sviluppo.h"
#include "core/development/vista.h"
#include "core/development/vantaggio.h"
#include "core/development/vantaggio_quote.h"
#include "printing/riepilogo_sviluppo.h"
#include "printing/stampa_sviluppo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QListWidget;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTableView;
class QTimer;

namespace vm::ui {
class FlexGrid;
}
namespace vm::ui::filtri {
class OspiteAndLink;
struct RigaAndLink;
}

namespace vm::ui::sviluppo {

class PannelloVista;

// One match row as the betting window hands it over (carica_partite2).
struct PartitaScomposizione {
    int ordine = 0;          // the match's order number in the system table (field "171")
    QString palinsesto;      // schedule number
    QString codice;          // match code
    QString partita;         // "A-B"
    QString serie;           // full series name (the row shows its first 10 characters)
    QString quota;           // odds as the bet shows them ("1,85")
    int codice_evento = 0;   // the match's one event
    QString archivio;        // archive file of the match, for the result check
    int giornata = 0;        // match day
};

class form_scomp : public QWidget {
    Q_OBJECT
public:
    form_scomp();
    ~form_scomp() override;

    // ---- opening ----
    // Fills the unit stake (0,10 .. 2000,00, 1,00 chosen), bonus (0,00 .. 119,00) and stake tax
    // (0 .. 20) lists; runs once on a fresh window, before the matches come.
    void carica_quote();
    // The betting window's hand-over: rows 1..N from `partite` (3..20, in the betting window's
    // order), N, the reduction frame hidden above 13 matches, the per-match records and the group
    // counts. Throws std::invalid_argument outside 3..20.
    void carica_partite_sviluppo(const std::vector<PartitaScomposizione>& partite);
    // The group counts (". . . . . ." and disabled boxes above N, total below).
    void calcolo_gruppi_int();
    // The saved development `nome` of the systems folder read whole; a damaged or missing file
    // is reported (none).
    static std::optional<vm::sviluppo::FileSviluppo> leggi_sviluppo(const QString& nome);
    // Reopens a development read whole: its state applied, the groups developed again, the
    // stabilisation run again when one was in force, the summary worked out anew.
    void apri_sviluppo(const vm::sviluppo::FileSviluppo& f);

    // ---- groups ----
    // Develops group g + 2 anew and refreshes the figures that follow.
    void elabora_int(int g);
    // A box changed (user, code or the reopening): one recalculation.
    void Check1_Click(int g);
    // "Inverti": every enabled box inverted, then one recalculation for all of them.
    void cmdinverti_Click();
    void cmbScomm_Click();
    void cmbtassap_Click();
    void cmbbonus_Click();
    // The summary of the bets in force and the share of each match.
    void vincita_max_min();
    void calcolo_percentuale();

    // ---- the bets in force ----
    // The AND/LINK filter and the reductions plug in here. After every development of the groups
    // (a tick, "Inverti", a reorder, a reopening) the filter runs over the counted groups, then
    // the reduction over what is in force; none from either means it is not in force. Money
    // changes keep both sets (they hold bet numbers, which money does not move). Without them
    // the integral bets of the ticked groups are in force.
    using FiltroSviluppo = std::function<std::optional<vm::sviluppo::Filtrate>(const vm::sviluppo::Sviluppo&,
                                                                             vm::sviluppo::Gruppi contati)>;
    using RiduzioneSviluppo = std::function<std::optional<vm::sviluppo::Ridotte>(const vm::sviluppo::Sviluppo&,
                                                                               const vm::sviluppo::InVigore& prima)>;
    // Installs (or, empty, removes) a hook and recomputes once at the current ticks.
    void imposta_filtro(FiltroSviluppo filtro);
    void imposta_riduzione(RiduzioneSviluppo riduzione);
    // The set every figure, share and stabilisation reads.
    vm::sviluppo::InVigore in_vigore() const;

    // ---- reordering ----
    // A heading button: 0 "Cod.", 1 "Serie", 5 "Quota", 7 "Partite"; the direction alternates
    // across the four buttons, ascending first.
    void cmdord_Click(int indice);

    // ---- the sort hint ----
    // One tick of Timer2: the arrows and the hint's colour blink; at the 20th tick the timer
    // stops and the hint goes for the life of the window.
    void Timer2_Timer();
    int tick_hint() const { return tick_; }

    // ---- stabilisation ----
    void Command13_Click();
    void Command18_Click();

    // ---- saving and leaving ----
    // "Salva Scommessa": the saved-systems window in mode "nuovo"; its save writes file_corrente()
    // as scrivi_dati does, off the interface thread.
    void cmdsalva_Click();
    void nuovosistema(const QString& modo);
    // Writes the development to `file` (beside it, then renamed); false, the old file whole.
    bool scrivi_dati(const std::filesystem::path& file);
    // The development as scrivi_dati writes it, taken as it stands.
    vm::sviluppo::FileSviluppo file_corrente() const;
    // Applies a development file read whole (the rows, group ticks, lists, stabilisation state,
    // bookmaker odds), then rewrites qorv3.dat from its list and copies it over qorv.dat.
    void carica_dati(const vm::sviluppo::FileSviluppo& f);
    // "Esci": the bets emptied, the filter reset, the window closed, the main caption restored,
    // the betting window refreshed and shown again (or the main menus enabled without it).
    void cmdesci_Click();

    // ---- what tests and other windows read ----
    int numero_partite() const { return static_cast<int>(righe_.size()); }
    const vm::sviluppo::Sviluppo* sviluppo() const { return sviluppo_; }
    const vm::sviluppo::PartiteSviluppo& partite() const { return partite_; }
    // Row i (1..N) as it stands now.
    struct Riga {
        vm::sviluppo::RigaPartita dati;  // schedule, code, match, event type, event, full series, odds text
        QString archivio;
        int giornata = 0;
        bool verificata = false;  // the event came true (shown in red)
        int origine = 0;          // the row's place in the first order, 1..N
        float quota = 0;          // odds as a number
    };
    const Riga& riga(int i) const { return righe_.at(static_cast<std::size_t>(i - 1)); }
    // Marks a row's event as come true (what the result check does); the bets follow at once.
    void imposta_verificata(int riga, bool verificata);
    // The boxes ticked and enabled, as group sizes.
    vm::sviluppo::Gruppi gruppi_contati() const;
    int ricalcoli() const { return ricalcoli_; }
    std::array<QString, 10> riepilogo_salvato;
    // The bookmaker names of qorv2.dat (List1).
    QStringList nomi_bookmaker() const;

    // ---- controls (names as the window has always had them; arrays as name_index) ----
    QFrame *Frame2, *Frame_rid, *frameint, *contenitore_righe, *Frame7, *Frame8, *frame3, *Frame5, *FrameAttesa;
    std::array<QLabel*, 15> lbltipo{};   // 0..11 group rows, 14 heading
    std::array<QCheckBox*, 12> Check1{};
    std::array<QLabel*, 15> lblint{};    // 0..11, 12 total, 14 heading
    std::array<QLabel*, 16> lblfiltrate{};  // 0..11, 12 total, 15 heading
    std::array<QLabel*, 17> lblridotte{};   // 0..11, 12 total, 16 heading
    std::array<QLabel*, 12> lblsvil{};
    std::array<QLabel*, 16> lbltotale{};    // item 15: the totals row heading
    std::array<QLabel*, 2> Label1{};
    QLabel* lblserie2_17;
    QPushButton *cmdinverti, *cmdfiltro, *Command2;
    std::array<QPushButton*, 8> cmdord{};  // 0, 1, 5, 7
    std::array<QLabel*, 21> lblPalinsesto{}, lblcod{}, lblserie{}, lbldesc{}, lblev{}, lblquote{}, lblperc{};
    std::array<QLabel*, 31> lblsel{};      // 0..20, 30 heading "Evento"
    std::array<QLabel*, 16> lblpercentuale{};  // item 15: the "%" heading
    std::array<QFrame*, 21> ShapeSVE{};    // 1..20, item 0 unused
    std::array<QLabel*, 2> Label4{};
    QComboBox* Combo1;
    QPushButton* cmdriduzione;
    QLabel* lblmessaggio;
    std::array<QLabel*, 4> Image3{};  // arrows of the sort hint, over the four sort buttons
    QScrollBar* VScroll1;
    QTimer *Timer1, *Timer2;
    QLabel* Label21;
    QComboBox *cmbScomm, *cmbtassap, *cmbbonus, *cmbstabilizza;
    std::array<QLabel*, 7> Label8{};
    std::array<QLabel*, 4> Label9{};
    QLabel *Label3, *Label11, *Label12, *Label6;
    QLabel *lblscomgen, *lblvinmax, *lblvinmin, *lblresamax, *lblresamin, *lblresatotale, *lblvinmaxott;
    std::array<QLabel*, 1> lbltotoalescomm{};
    std::array<QPushButton*, 3> cmdsviluppo{};
    QPushButton *Command1, *Command5;
    QProgressBar* ProgressBar1;
    QPushButton *cmdsalva, *Command13, *Command18, *cmdcontrollo, *Command3, *cmdesci;
    QLabel* Label7;
    QListWidget* List1;
    QLabel *lblaprisistema, *lblvalorescommessainiziale;

    // Areas the win checks, odds entry, viewer, printout and reductions drive: made hidden (or
    // their buttons disabled) and left so until those features show them.
    QFrame *pic_vincite, *Frame6;  // win-check panel
    std::array<QLabel*, 2> Label23{};
    QLabel *lbltotalevincenti, *lbltotalevincita;
    QPushButton* Command16;
    QTableView* MSFlexGrid2;  // over the list of winners
    QFrame* Framequote;  // odds entry
    QLabel *Label24, *Label16, *lblpartita;
    std::array<QLabel*, 10> lblnum{};
    std::array<QLineEdit*, 10> txtqorv{}, txtcod{}, txtquota{};
    QPushButton *Command6, *Command7;
    QFrame *pctvisualizzazione, *Frame4;  // viewer
    QLabel* lbltitolo;
    std::array<QPushButton*, 12> cmdtipovis{};
    std::array<QLabel*, 14> lblPal{}, lblcodv{}, lblpartiteA{}, lbltipov{}, lblevento{}, lblquota{};  // lines 1..13
    std::array<QLabel*, 6> Label15{};
    QLabel *Label17, *lblnscomm, *Label20, *lblnimporto, *Label18, *lblquotatot, *Label19, *lblvalore;
    QLabel *Label28, *lbltotsc, *Label29, *lbltotimp, *Label22, *lblqorv, *Label26, *lblqorv2;
    QPushButton *Cmdavantivideo, *cmdindietrovideo, *cmdescivis;
    std::array<QLabel*, 3> Label2{};
    QFrame* pic_stampa;  // print options
    QLabel *Label10, *Label13, *Label14;
    std::array<QRadioButton*, 3> Option1{};
    QLineEdit *txtdalla, *txtalla;
    QPushButton *cmdstampa, *cmdannullastampa;
    QProgressBar* ProgressBar2;
    QFrame* Frame_msg;  // notice before reducing a filtered system
    QLabel* Label5;
    QCheckBox* Check_msg;
    QPushButton* Command4;
    QFrame* frameSimul;  // simulated check
    std::array<QCheckBox*, 20> Checksimul{};
    std::array<QLabel*, 20> lblsimulato{};
    std::array<QLabel*, 2> lblctrlsimul{};

    // ---- viewer (form_scomp_vista.cpp) ----
    // One bet a page of the integral, filtered or reduced development, group size by group size,
    // numbered on through the groups of the list. Only the bet shown is rendered.
    // "Sviluppo Integrale" (0), " Sviluppo Filtrato" (1), " Sviluppo Ridotto" (2): the view of
    // that kind on the first group size that has bets of it; nothing when there is none.
    void cmdsviluppo_Click(int indice);
    // A group button: the first bet of group size indice + 2 in the kind shown.
    void cmdtipovis_Click(int indice);
    // Shows bet `numero` of group k (its place in the development's group) at `posizione` of the
    // list shown (1-based); a bet that does not exist leaves the card as it was.
    void visualizza(std::uint32_t numero, int k, std::uint32_t posizione);
    void Cmdavantivideo_Click();
    void cmdindietrovideo_Click();
    // Closes the view: the working size and panels back.
    void cmdescivis_Click();
    // The bets the running numbering of the kind shown puts before group size k.
    std::uint32_t conta_Scommesse(int k) const;
    // The economic-advantage development, while it is applied, supplies the bookmaker data of a
    // bet (nullopt: none known); empty when it is not applied. Redraws the bet shown.
    using VantaggioVista = std::function<std::optional<vm::sviluppo::VantaggioScheda>(int k, std::uint32_t numero)>;
    void imposta_vantaggio_vista(VantaggioVista vantaggio);
    // The view shown: its kind, group size and position (1-based).
    vm::sviluppo::TipoInsieme tipo_vista() const;
    int gruppo_vista() const;
    std::uint32_t posizione_vista() const;
    QFrame* Shape6 = nullptr;  // marker around the group button shown
    // ---- filtro (form_scomp_filtro.cpp) ----
    // "&Filtro AND/LINK": the editor form_ANDLINK opened on the rows, this window hidden until it
    // is left. While a reduction is in force the notice Frame_msg comes first (Tag "filtro"),
    // unless Check_msg is ticked.
    void cmdfiltro_Click();
    // The editor's rows 1..N: the two teams of the row (split at the first "-") and its one
    // event, " " + type padded to 9 + " - " + event.
    std::vector<vm::ui::filtri::RigaAndLink> carica_partite() const;
    // The filter of the tables over the bets (the editor's "Applica Filtro"): a bet passes as the
    // one judge says, hit rows being the bet's matches. A stabilisation in force is withdrawn; a
    // reduction in force is made again over the filter.
    void controllo_filtro();
    // "&Elimina Filtro": asks; on Yes the tables are cleared and the integral bets (or the whole
    // reduction) are in force again.
    void Command2_Click();
    // The notice's "Ok": hides, then goes on once with what it stopped (Tag "filtro": the editor;
    // "riduzione": the reduction chosen, unless one is already in force). While it shows the
    // notice holds the window (the rest disabled) and has the focus on its "Ok".
    void Command4_Click();

    // ---- riduzione (form_scomp_riduzione.cpp) ----
    // Combo1 rebuilt: the separator, then the entries that N and the ticked group sizes allow
    // (vm::sviluppo::lista_riduzioni, each item carrying its g and r); the separator selected.
    void inizializza_lista_ridotti();
    // "Riduzione" / "Annulla Riduzione". With no reduction in force, or with the button disabled
    // (a re-application after the bets or the filter changed), the entry selected in Combo1 is
    // applied: group g's kept bets marked and in force, filtered when the tables hold Links;
    // otherwise the reduction in force is undone. The separator selected: nothing happens.
    void cmdriduzione_Click();
    // The entry in force; none while no reduction is applied.
    std::optional<vm::sviluppo::VoceRiduzione> voce_ridotta() const { return voce_ridotta_; }
    // ---- quote (form_scomp_quote.cpp) ----
    // A double click on a row's match: the odds panel for that row's match, found by its code
    // among the matches as first loaded; nothing for the heading or a code that names none.
    void lbldesc_DblClick(int riga);
    // The panel's thirty boxes for match m (first-load place) and the slots of qorv3.dat.
    void carica_qorv(int m);
    // "Conferma": checks the names and numbers, writes qorv2.dat, qorv3.dat and qorv.dat, stores
    // the match's odds and codes, refreshes the red dots, hides the panel; a fault is reported
    // and the panel stays open with its entries.
    void Command6_Click();
    // "Annulla": hides the panel, storing nothing.
    void Command7_Click();
    // The match the panel shows (first-load place; 0 none).
    int partita_quote() const { return partita_quote_; }
    // Keys, focus and double clicks of the panel's boxes and the match labels.
    bool evento_quote(QObject* o, QEvent* e);

    // ---- vantaggio (form_scomp_vantaggio.cpp) ----
    // "SVE" / "Annulla SVE": applies the economic-advantage development to the bets in force
    // (refused above 20,000 bets, with none, or with a match quoted by fewer than two
    // bookmakers), or cancels it: the tax list back and enabled, the ticked groups developed anew.
    // While applied the bets hold their bookmaker's product, its bonus included, and the window's
    // bonus is not added; the tax list is disabled and keeps the tax in force, which the total to
    // pay and the saved file keep.
    void Command5_Click();
    bool sve_applicato() const { return caption_Command5_ == QLatin1String("Annulla SVE"); }
    // The bookmaker names read from qorv.dat at the last apply (item j for bookmaker j).
    const vm::sviluppo::NomiBookmaker& nomi_bookmaker_sve() const { return nomi_sve_; }

    // ---- stampa (form_scomp_stampa.cpp) ----
    // "Stampa": the print panel with the range of the list that prints (1 to its total).
    void Command1_Click();
    // The panel's "Stampa": the range tested (end below start refused unless the summary alone),
    // then the summary and/or the development, each as a document of its own; a printer failure
    // is reported once and the panel, buttons and pointer are restored whatever happens.
    void cmdstampa_Click();
    void cmdannullastampa_Click();
    // The bets the development printout walks: reduced, else integral without Links, else filtered.
    vm::sviluppo::ListaScommesse elenco_stampa() const;
    // The summary's contents as the window shows them, dates looked up in each match's archive.
    vm::print::DatiRiepilogoSviluppo dati_riepilogo() const;
    // The economic-advantage development's data for the printout; none (or an empty hook) while
    // it is not in force.
    using FonteVantaggioStampa = std::function<std::optional<vm::print::VantaggioStampa>()>;
    void imposta_vantaggio_stampa(FonteVantaggioStampa fonte) { vantaggio_stampa_ = std::move(fonte); }
    // The analysis date the summary's dates prefer (the betting window's chooser; none: no date).
    QDate data_analisi() const;

private:
    void collega_stampa();
    bool riepilogo_sc();
    bool stampa_sviluppo_elenco();
    FonteVantaggioStampa vantaggio_stampa_;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void crea_controlli();
    void crea_gruppi();
    void crea_partite();
    void crea_riepilogo();
    void crea_comandi();
    void crea_aree_successive();
    void collega();
    void leggi_nomi_bookmaker();
    void mostra_righe();
    // New rows in their first order: captions, N, the per-match records and tables.
    void righe_impostate();
    void crea_sviluppo();
    vm::sviluppo::Denaro denaro() const;
    // Develops the groups in `gruppi` and refreshes totals, summary and shares once.
    void ricalcola(vm::sviluppo::Gruppi gruppi);
    // The same recomputation and display around another engine action over the state (the
    // filter applied or dropped); `gruppi` are the groups whose rows are shown again.
    void ricalcola(vm::sviluppo::Gruppi gruppi, const std::function<void()>& azione);
    void ricalcolo_denaro();
    void mostra_gruppo(int g);
    void mostra_totali();
    void stab_int();
    void aspetto_stabilizzato(bool stabilizzato);
    void tieni_riepilogo();
    void marcatori();

    std::vector<Riga> righe_;
    QStringList puntate_;  // the unit-stake list's entries
    // Ticks, sets in force, money and stabilisation: the engine both development windows share.
    std::optional<vm::sviluppo::StatoSviluppo> stato_;
    vm::sviluppo::Sviluppo* sviluppo_ = nullptr;  // stato_'s development while there is one
    // The hooks, kept here too so that a development made later gets them.
    FiltroSviluppo filtro_;
    RiduzioneSviluppo riduzione_;
    vm::sviluppo::Gruppi caselle_spuntate() const;
    const std::optional<vm::sviluppo::Filtrate>& insiemi_filtrate() const;
    const std::optional<vm::sviluppo::Ridotte>& insiemi_ridotte() const;
    vm::sviluppo::PartiteSviluppo partite_;
    QString verso_ordine_;
    QString tag_Command13_;
    QString caption_Command5_ = QStringLiteral("SVE");
    int tick_ = 0;
    int ricalcoli_ = 0;
    bool riapertura_ = false;
    bool in_carica_ = false;
    std::optional<std::array<std::pair<QString, QString>, 10>> elenco_bookmaker_;

    // ---- viewer (form_scomp_vista.cpp) ----
    void crea_vista();
    void collega_vista();
    // cmdsviluppo enabled for the kinds that have bets.
    void abilita_sviluppi();
    vm::sviluppo::ListaScommesse lista_vista(vm::sviluppo::TipoInsieme tipo) const;
    void aspetto_vista(bool aperta);
    PannelloVista* vista_ = nullptr;  // the panel pctvisualizzazione
    VantaggioVista vantaggio_vista_;
    // ---- filtro (form_scomp_filtro.cpp) ----
    void crea_controlli_filtro();
    // The notice Frame_msg shown at its place, its Tag saying what its "Ok" goes on with.
    void mostra_avviso(const QString& tag);
    // The editor opened on the rows, this window hidden until it is left.
    void apri_filtro();
    std::shared_ptr<vm::ui::filtri::OspiteAndLink> ospite_filtro_;

    // ---- riduzione (form_scomp_riduzione.cpp) ----
    void crea_controlli_riduzione();
    // The re-application: button disabled, cmdriduzione_Click, button enabled.
    void riapplica_riduzione();
    // The entry selected in Combo1 when it names a reduction of this development; none for the
    // separator.
    std::optional<vm::sviluppo::VoceRiduzione> voce_scelta() const;
    // The reduction `v` applied: its kept bets marked and in force, filtered when the tables hold
    // Links.
    void riduci(vm::sviluppo::VoceRiduzione v);
    // The heading of the bet count for the set in force: its Italian text (the key it is
    // translated by) and the blanks the window shows after it; the development file keeps it
    // untranslated.
    std::pair<QString, QString> titolo_scommesse() const;
    void intestazione_scommesse();
    // A reopened development: its filter applied again, then its reduction (the list position
    // it was saved with).
    void riapri_insiemi(const vm::sviluppo::FileSviluppo& f);
    std::optional<vm::sviluppo::VoceRiduzione> voce_ridotta_;
    // ---- controllo (form_scomp_controllo.cpp) ----
public:
    // "Controllo Vincita (Reale)": each row judged from its archive (a row without result stops
    // the check with a message and changes nothing), then the winners in force listed.
    void cmdcontrollo_Click();
    // "Controllo Vincita (Simulato)": the tick column of the rows 1..N, its two commands and
    // the blinking arrow.
    void Command3_Click();
    // The winners panel's "Esci": the window's areas shown as they were.
    void Command16_Click();
    // One blink of the arrow; after 51 the timer stops with the arrow shown.
    void Timer1_Timer();
    // The tick column's commands: 1 "Controllo" (the simulated check), 0 "Annulla Simulazione"
    // (ticks, marks and won flags all cleared, the column closed).
    void lblctrlsimul_Click(int indice);
    void controllo_simulato();
    // The winners of the last check, as the panel lists them.
    const vm::sviluppo::Vincenti& vincenti() const { return vincenti_; }
    int lampeggi() const { return lampeggi_; }
    QLabel* Image2 = nullptr;  // the arrow by the tick column's commands

private:
    void crea_controlli_controllo();
    // The one end of both checks: marks and flags set, winners listed in the panel.
    void esegui_controllo(const std::vector<bool>& verificate);
    vm::sviluppo::Vincenti vincenti_;
    class ModelloVincenti* modello_vincenti_ = nullptr;
    std::vector<QWidget*> coperti_;  // areas the panel hid, shown again by "Esci"
    int lampeggi_ = 0;
    // ---- quote (form_scomp_quote.cpp) ----
    void collega_quote();
    // The filter of the odds panel's events, deleted before the window's controls go: their last
    // events must not reach a window that is being destroyed.
    QObject* filtro_quote_ = nullptr;
    void completa_nome(int s);
    int partita_quote_ = 0;
    bool completamento_ = false;  // name completion on: set by an accepted key, off after a backspace
    bool guardia_nome_ = false;   // the completion is changing the text itself
    vm::sviluppo::SlotsBookmaker voci_qorv3_{};

    // ---- vantaggio (form_scomp_vantaggio.cpp) ----
    void collega_vantaggio();
    void caption_sve(const QString& chiave);
    int tassa_prima_sve_ = 0;
    vm::sviluppo::NomiBookmaker nomi_sve_{};
};

} // namespace vm::ui::sviluppo
