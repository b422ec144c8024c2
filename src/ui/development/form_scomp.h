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
#include "core/development/file_sviluppo.h"
#include "core/development/record_partita.h"
#include "core/development/insiemi.h"
#include "core/development/sviluppo.h"
#include "printing/riepilogo_sviluppo.h"
#include "printing/stampa_sviluppo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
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
class QTimer;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::sviluppo {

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
    // "Salva Scommessa": the saved-systems window in mode "nuovo"; its save calls scrivi_dati.
    void cmdsalva_Click();
    void nuovosistema(const QString& modo);
    // Writes the development to `file` (beside it, then renamed); false, the old file whole.
    bool scrivi_dati(const std::filesystem::path& file);
    // Applies a development file read whole (the rows, group ticks, lists, stabilisation state,
    // bookmaker odds), then rewrites qorv3.dat from its list and copies it over qorv.dat.
    void carica_dati(const vm::sviluppo::FileSviluppo& f);
    // "Esci": the bets emptied, the filter reset, the window closed, the main caption restored,
    // the betting window refreshed and shown again (or the main menus enabled without it).
    void cmdesci_Click();

    // ---- what tests and other windows read ----
    int numero_partite() const { return static_cast<int>(righe_.size()); }
    const vm::sviluppo::Sviluppo* sviluppo() const { return sviluppo_ ? &*sviluppo_ : nullptr; }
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
    std::array<QFrame*, 20> ShapeSVE{};    // 0..19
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
    FlexGrid* MSFlexGrid2;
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
    QLabel *Label28, *lbltotscomm, *Label29, *lbltotimporto, *Label22, *lblqorv, *Label26, *lblqorv2;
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


    // ---- stampa (form_scomp_stampa.cpp) ----
    // "Stampa": the print panel with the range of the list that prints (1 to its total).
    void Command1_Click();
    // The panel's "Stampa": the range tested (end below start refused unless the summary alone),
    // then the summary and/or the development, each as a document of its own; a printer failure
    // is reported once and the panel, buttons and pointer are restored whatever happens.
    void cmdstampa_Click();
    void cmdannullastampa_Click();
    // The bets the development printout walks: reduced, else integral without Links, else filtered.
    vm::print::ElencoSviluppo elenco_stampa() const;
    // The summary's contents as the window shows them, dates looked up in each match's archive.
    vm::print::DatiRiepilogo dati_riepilogo() const;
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
    void ricalcolo_denaro();
    // The filter, then the reduction, over the bets as just developed.
    void riapplica_insiemi();
    void mostra_gruppo(int g);
    void mostra_totali();
    void stab_int();
    void aspetto_stabilizzato(bool stabilizzato);
    void tieni_riepilogo();
    vm::sviluppo::FileSviluppo file_corrente() const;
    void marcatori();

    std::vector<Riga> righe_;
    QStringList puntate_;  // the unit-stake list's entries
    std::optional<vm::sviluppo::Sviluppo> sviluppo_;
    FiltroSviluppo filtro_;
    RiduzioneSviluppo riduzione_;
    std::optional<vm::sviluppo::Filtrate> filtrate_;
    std::optional<vm::sviluppo::Ridotte> ridotte_;
    vm::sviluppo::PartiteSviluppo partite_;
    QString verso_ordine_;
    QString tag_Command13_;
    QString caption_Command5_ = QStringLiteral("SVE");
    int tick_ = 0;
    int ricalcoli_ = 0;
    bool riapertura_ = false;
    bool in_carica_ = false;
    std::optional<std::array<std::pair<QString, QString>, 10>> elenco_bookmaker_;
};

} // namespace vm::ui::sviluppo
