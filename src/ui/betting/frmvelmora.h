#pragma once
// The football betting window: the probability table of the analysed matches (MSFlexGrid1, a
// row per match, a column per event code 3..65 at column code - 1), the match details beside it
// (MSFlexGrid3), the entry panel of a pick (picquote), the summary and generation panel
// (Picture7) and the buttons below. One instance at a time: every opening starts from a fresh
// window.
//
// Life cycle: the main window's Calcio menu shows the analysis chooser and opens this window
// behind it, then runs iniz; the chooser's "CALCOLO" hands its choice to Command6_Click, which
// runs the statistics search, keeps its system table open (tabella_tmp, tmp.mdb of the archives
// folder, this window's scratch alone) and fills the grids and lists. "Esci" closes the window
// and its companions; closing re-enables the main menus and unloads the chooser. The predictions'
// chooser hands its choice to RicercaPronostici instead: the same search, the window out of sight.
//
// The window's parts live in separate files: the controls (frmvelmora_controlli.cpp), the lists
// and button states (frmvelmora_liste.cpp), the search (frmvelmora_ricerca.cpp), the grid filling
// (frmvelmora_griglia.cpp), picking events and the entry panel (frmvelmora_selezioni.cpp), the
// summary, the integral bets and the yield stabilisation (frmvelmora_prospetto.cpp).
//
// The picks live in the system table (vm::scommessa::Selezioni); every count, figure and button
// state is recomputed from it by the engine, never read back from a caption.
#include "core/analysis/scelta.h"
#include "core/analysis/tabella_probabilita.h"
#include "core/analysis/tabella_sistema.h"
#include "core/betting/integrali.h"
#include "core/betting/prospetto.h"
#include "core/betting/sistema_calcio.h"
#include "ui/betting/pannello_vincite.h"
#include "printing/stampa_tabulato.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableView;
class QTimer;

namespace vm::ui {
class FlexGrid;
class PannelloVideo;
}
namespace vm::ui::filtri {
class OspiteAndLink;
}
namespace vm::ui::sviluppo {
struct PartitaScomposizione;
}

namespace vm::ui::scommessa {

// One generated bet as the bet output and the saved systems read it.
struct ScommessaGenerata {
    QString codice;        // "0315": the two-digit event code of each match in play, in match order
    float quota_totale{};  // odds product, single precision, as generated
    QString quote_testo;   // the odds of each match, each padded to 6 characters ("  1,85")
};

class frmvelmora : public QWidget {
    Q_OBJECT
public:
    frmvelmora();
    ~frmvelmora() override;

    // ---- public procedures ----
    // Set-up after opening: handicap heading from hnd.dat, thresholds, grid layout, the maximum
    // payable win list on the position kept in maxsc.dat.
    Q_INVOKABLE void iniz();
    // The statistics search over `scelta` (the chooser's "CALCOLO"): a reversed season range is
    // refused with a message and changes nothing; otherwise the system table, the grids, the
    // per-match lists and the entry lists are rebuilt, and failures met are summed up in one
    // message. Both this window and the chooser take no input meanwhile.
    Q_INVOKABLE void Command6_Click(vm::analisi::SceltaAnalisi scelta);
    // The same search for the predictions (their chooser's "CALCOLO"): the system table and the
    // records of its rows (righe_griglia) as Command6_Click makes them, the window left out of
    // sight with its grid and entry lists unfilled; the predictions read the records.
    Q_INVOKABLE void RicercaPronostici(vm::analisi::SceltaAnalisi scelta);
    // Fills the odds, match-code, unit-stake, bonus and stake-tax lists (emptied first).
    void carica_quote();
    // The key filter of txtPalinsesto: Enter moves to cmbevento; only digits and backspace pass.
    // Returns false when the key is dropped.
    bool txtPalinsesto_KeyPress(int& codice_tasto);
    // Keeps the enabled state of the 13 command buttons and disables them; abilita_pulsanti
    // enables again those that were enabled (nothing when no state is kept).
    void disabilita_pulsanti();
    void abilita_pulsanti();
    // The 13 buttons in the order of stato_pulsanti (index 0 here is index 1 there).
    std::array<QPushButton*, 13> pulsanti_stato() const;
    // The grid's first scrollable column becomes HScroll1's value + 2.
    void HScroll1_Change();
    // "Esci": closes the archive and results windows it may have opened, then itself.
    void cmdesci_Click();
    // "Nuova Ricerca": closes, then the Calcio menu starts again.
    void Command3_Click();
    // The first event column shown after the two team columns.
    int prima_colonna_visibile() const { return prima_colonna_; }

    // ---- picks (frmvelmora_selezioni.cpp) ----
    // A press on cell (riga, colonna) of MSFlexGrid1 at `punto` (pixels in the grid's viewport):
    // on an event cell of a match row, the limits of a new pick are checked (the refusal shown,
    // nothing changed) and the entry panel opens over the cell, "impostazione" for a new pick,
    // "modifica" for a picked one.
    void MSFlexGrid1_MouseDown(int riga, int colonna, QPoint punto);
    // "Conferma": writes the pick of the open panel (questions Q1, Q2 and message M1 may stop it
    // with nothing written); a pick that takes the system past 20,000 bets is withdrawn.
    void Command4_Click();
    // "Annulla": abandons a new pick or withdraws a confirmed one (after Q1 when a filter is set).
    void Command7_Click();
    // "Cancella Selezioni": every pick withdrawn, the filter reset; codes and schedules stay.
    void Command11_Click();
    // The typed match code and odds, as the lists hold them.
    void cmbevento_LostFocus();
    void cmbquota_LostFocus();
    // The match (order number, field "171") shown on grid row `riga`; 0 for none.
    int ordine_riga(int riga) const;
    // The date (dd/mm/yyyy) of the match of order `ordine`, its teams `casa` and `fuori` in full as
    // the system table holds them: a championship match from the archive and match day it was
    // analysed from, a cup match from its competition's archive; empty when none is found. The
    // predictions and the bet printout both date their matches by it.
    QString data_partita(int ordine, const QString& casa, const QString& fuori) const;
    // The mode of the open panel: "impostazione" or "modifica" (the Tag of picquote).
    const QString& modo_picquote() const { return modo_picquote_; }

    // ---- summary, generation, stabilisation (frmvelmora_prospetto.cpp) ----
    // The panel recomputed from the system table: counts, total, figures of the current bets,
    // button states. A single bet is generated at once.
    void aggiorna_prospetto();
    void cmbScomm_Click();
    void cmbtassap_Click();
    void cmbbonus_Click();
    // "Integrali": the integral bets of the picks, with their figures; the maximum payable win
    // warning may undo them.
    void Command12_Click();
    // "Stabilizza Resa" and "Annulla Stabilizzazione".
    void Command13_Click();
    void Command18_Click();
    // The state the panel answers for now (buttons of later windows included).
    const vm::scommessa::Prospetto& prospetto_corrente() const { return prospetto_; }

    // ---- saving (frmvelmora_salvataggio.cpp) ----
    // "Salva Scommessa": the saved-systems window opens to save this system under a name.
    void Command9_Click();
    // The system in memory as its saved record: the choice of the last search, the system table
    // by order number, the picks, the panel, the bets in force with their stakes, the filter.
    // Throws when no search has run.
    vm::scommessa::SistemaCalcio sistema_in_memoria();
    // Writes the system in memory to `file` (beside it, then renamed over the old one); false,
    // the old file whole, when it cannot.
    bool scrivi_dati(const std::filesystem::path& file);
    // The football kind of saved systems: the writer (the open betting window's system taken as it
    // stands, written as scrivi_dati writes it, off the interface thread) and
    // the opener (apri_sistema); done at start-up, again by whoever replaced them.
    static void registra_sistema_calcio();
    // Reopens the saved system `nome`: the file parsed whole (a damaged one reported, nothing
    // changed), then the chooser and templist.dat as it was, the search run again on a new
    // betting window and the system applied to it (applica_sistema).
    static bool apri_sistema(const QString& nome);
    // The window part of a saved system, after its search: the system table's rows by order
    // number only when the search found the saved matches in their saved places, else nothing
    // of them; then the saved cells by team names (verifica_partite_scommessa), the AND/LINK
    // filter tables, the money lists, the bets generated again by the engine and their
    // stabilised stakes, those only when the saved bets (less any of a vanished match) are the
    // bets generated now; the panel recomputed, never taken from the stored texts. The band of
    // pic_bigprogress shows the progress.
    void applica_sistema(const vm::scommessa::SistemaCalcio& s);
    // The saved cells picked again on the matches of the new search, found by their team names;
    // a match no longer there is asked about: Yes goes on without it (its name added to
    // `mancanti`), No closes the window (false).
    bool verifica_partite_scommessa(const vm::scommessa::SistemaCalcio& s, QStringList* mancanti = nullptr);

    // ---- what bet output and saved systems read ----
    // The generated bets in force (empty when none are current), bet 1 first.
    const QList<ScommessaGenerata>& scommesse() const { return scommesse_; }
    // The bets as the engine enumerated them: matches in play, products; null when none.
    const vm::scommessa::Integrali* integrali() const { return integrali_ ? &*integrali_ : nullptr; }
    // Element 0 unused; element k the stake of bet k while a stabilisation is in force; the single
    // element 0 otherwise (every bet at the unit stake).
    const QList<float>& importi_stabilizzati() const { return importi_stabilizzati_; }
    bool stabilizzata() const { return tag_Command13_ == QLatin1String("stab"); }
    // The panel's ten texts kept before the first stabilisation (captions and tags of lblvinmin,
    // lblvinmax, lblresamax, lblresamin, then the tag and caption of the total).
    std::array<QString, 10> prospetto_salvato;
    // The texts the progress panel showed during the last generation or stabilisation.
    const QStringList& testi_progresso() const { return testi_progresso_; }

    // ---- window state ----
    vm::analisi::TabellaSistema tabella_tmp;  // db_tmp / rs_tmp: open from a search to the next
    std::array<int, 3> soglie_percentuale{};  // 1: 75, 2: 90
    std::array<int, 84> posizioni_intestazioni{};  // design Left of cmdprob(0..62), twips
    bool generazione_annullata = false;
    std::optional<std::array<bool, 13>> stato_pulsanti;  // kept by disabilita_pulsanti
    QList<int> eventi_selezionati;                      // by match order, element 0 unused
    bool avviso_vincita_accettato = false;  // the maximum-win warning answered Yes since the last pick
    // The per-match lists, element r for the match whose order (field "171") is r.
    QStringList serie_partita{QString()}, serie_stampa{QString()}, archivio_partita{QString()};
    QList<int> giornata_partita{0};
    QString lato_handicap, valore_handicap;  // the two texts of hnd.dat read by iniz
    int indice_vincita_massima = 9;          // position kept in maxsc.dat

    // ---- controls (names as the window has always had them; arrays as name_index) ----
    QFrame *Picture5 = nullptr, *Picture1 = nullptr, *picquote = nullptr, *pic_cod = nullptr;
    QFrame *Picture3 = nullptr, *Picture8 = nullptr, *Picture7 = nullptr, *Picture4 = nullptr;
    QFrame *pic_video = nullptr, *pic_st_pr = nullptr, *pic_bigprogress = nullptr, *pic_bigest = nullptr;
    QFrame *pic_bigbarra = nullptr, *pic_aggiornate = nullptr;
    QFrame *pic_vincite = nullptr, *pic_cancella = nullptr, *pic_stampa = nullptr, *Frame1 = nullptr;
    std::array<QFrame*, 2> Frame2{};
    std::array<QLabel*, 3> lblverris{};
    QLabel* lbltitolo = nullptr;
    std::array<QPushButton*, 87> cmdprob{};  // 0..62 event columns, 84 "Partite", 85 "Codice", 86 "Serie"
    std::array<QLabel*, 11> intestazioni_gruppi{};  // the merged group headings over row 0
    vm::ui::FlexGrid* MSFlexGrid1 = nullptr;
    vm::ui::FlexGrid* MSFlexGrid3 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLineEdit* txtPalinsesto = nullptr;
    QComboBox *cmbevento = nullptr, *cmbquota = nullptr;
    QPushButton *Command4 = nullptr, *Command7 = nullptr;
    QLabel *lblsdescrserie = nullptr, *lblPalinsesto = nullptr, *lblCodicePartita = nullptr, *lblQuota = nullptr;
    QLabel* Label31 = nullptr;
    QLabel *lblpartsel = nullptr, *lbleventisel = nullptr;
    std::array<QLabel*, 7> Label3{};
    QPushButton *cmd_pronostici = nullptr, *cmd_piramide = nullptr, *Command20 = nullptr;
    QPushButton *Command19 = nullptr, *Command11 = nullptr, *Command10 = nullptr;
    QLabel* lblcancella = nullptr;
    QPushButton *Cmdscomposizione = nullptr, *Command8 = nullptr, *Command12 = nullptr;
    QPushButton *cmdtabulato = nullptr, *cmdvideo = nullptr;
    QComboBox *cmbbonus = nullptr, *cmbtassap = nullptr, *cmbvinmax = nullptr, *cmbScomm = nullptr;
    QComboBox *cmbstabilizza = nullptr;
    QPushButton *cmdstampa = nullptr, *cmdannullastampa = nullptr;
    QLabel* Label7 = nullptr;
    std::array<QLabel*, 7> Label8{};
    std::array<QLabel*, 4> Label9{};
    QLabel *Label11 = nullptr, *Label12 = nullptr, *lblscomgen = nullptr, *lblvinmin = nullptr;
    QLabel *lblvinmax = nullptr, *lblresamin = nullptr, *lblresamax = nullptr;
    std::array<QLabel*, 1> lbltotoalescomm{};
    QFrame *Shape7 = nullptr, *Shape8 = nullptr, *Shape9 = nullptr;
    QPushButton *Command14 = nullptr, *Command13 = nullptr, *Command9 = nullptr, *Command3 = nullptr;
    QPushButton *cmdesci = nullptr, *Command18 = nullptr;
    QPushButton *cmdvai = nullptr, *Cmdavantivideo = nullptr, *cmdindietrovideo = nullptr, *Command15 = nullptr;
    QLineEdit* txtvai = nullptr;
    QLabel* lblvai = nullptr;
    std::array<QCheckBox*, 3> check_st_pr{};
    QLineEdit *txtdallapart = nullptr, *txtallapart = nullptr;
    QPushButton *cmd_stampa_pr = nullptr, *cmdannulla_st_pr = nullptr;
    std::array<QLabel*, 2> lblmsgprogress{};
    QLabel *lblaggiornate = nullptr, *lblcampionato = nullptr;
    QPushButton* Command17 = nullptr;
    QPushButton* Command16 = nullptr;
    QLabel *lbltotalevincenti = nullptr, *lbltotalevincita = nullptr;
    QPushButton *cmd_probMedia = nullptr, *cmd_probAlta = nullptr;
    QCheckBox *Check4 = nullptr, *Check3 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel *lblvalorescommessainiziale = nullptr, *lblvincitamassima = nullptr, *lblnumpartite = nullptr;

    // ---- filtro (frmvelmora_filtro.cpp) ----
    // "Filtro And/Link": the integral bets generated again and the AND/LINK editor form_ANDLINK2
    // opened on their matches (nothing opens when the generation is stopped at the maximum
    // payable win warning); this window is hidden until the editor is left.
    void Command8_Click();
    // Keeps the generated bets that pass the AND/LINK filter, in order (a stabilisation is
    // dropped), and shows the summary for them under "Scommesse Filtrate N.".
    void controllo_filtro(bool flag);

    // ---- scomposizione (frmvelmora_scomposizione.cpp) ----
    // "Scomposizione": refused with a message below 3 events; otherwise this window hides, the
    // integral bets are enumerated again and the development window opens on the matches in play.
    void Cmdscomposizione_Click();
    // The matches in play as the development window takes them, in match order, each paired with
    // its archive file and match day by its order number.
    std::vector<vm::ui::sviluppo::PartitaScomposizione> carica_partite2() const;
    // Back from the development window: the integral bets enumerated again, the panel refreshed,
    // the window shown.
    Q_INVOKABLE void ritorno_da_scomposizione();

    // ---- probabilita (frmvelmora_griglia.cpp, frmvelmora_probabilita.cpp, frmvelmora_stampa_probabilita.cpp) ----
    // The grid shows the system table in the order of the last header sort: every match
    // (popola_griglia_tot) or the matches in play (popola_griglia_eventi), with the percentages
    // or (`quote`) the entered odds; each cell from its own record through the one cell rule.
    // Both set the row count to the rows shown + 2. popola_griglia_tot, on a grid in view, shows
    // the progress band (pic_bigprogress) while it fills, with the window taking no input, and
    // hides it at its end.
    void popola_griglia_tot(bool quote);
    void popola_griglia_eventi(bool quote);
    // Row `riga` of MSFlexGrid3: the code and the series of the match shown on that row.
    void carica_codici(int riga);
    // lblverris(i) shown when any match of the table has a result.
    void controllo_risultati(int i);
    // The statistics view laid out for the rows the grid holds now (twips): the details panel
    // pic_cod at the design left, the grid panel Picture1 beside it (25 overlapping), the grid
    // 11 rows + 245 high up to 9 matches, else 3300 high with a vertical scroll bar in a panel
    // 215 wider; HScroll1's strip over the foot of both, the window sized around them, centred
    // in the main window and shown, the chooser hidden. Sizes count from the design, never from
    // an earlier layout, so that a second search lays out the same window.
    void disegna();
    // The view buttons: percentages / entered odds, all matches / matches in play.
    void Command19_Click();
    void Command20_Click();
    // A header sort: 0..62 by event, 84 and 86 match order, 85 code (no code last); the table
    // is not written; the grid is refilled in its view and scrolled to its first match.
    void cmdprob_Click(int indice);
    // The grid again in its view and order, at the same scroll position (after a pick).
    void ripopola_griglia();
    // "Cancella Selezioni" ends here: all matches shown again, in match order.
    void griglia_dopo_cancellazione();
    // The result checks: 0 the sorted column, 1 every event, 2 every event less those outranked
    // in their group. Each first gives every event cell its colours back.
    void lblverris_Click(int indice);
    // The cell of grid row `riga`, event column `colonna` in its normal colours (from its record,
    // read again from the table).
    void impostacolore(int riga, int colonna);
    // "Stampa Probabilità": the print panel, its two buttons, the three sections.
    void Command10_Click();
    void cmd_stampa_pr_Click();
    void cmdannulla_st_pr_Click();
    void PAGINA1();
    void PAGINA2();
    void PAGINA3();
    // "Piramide": the ten picks to the pyramid window, this window hidden.
    void cmd_piramide_Click();
    // "Pronostici" shows or hides the two forecast buttons; each runs its forecast.
    void cmd_pronostici_Click();
    void cmd_probAlta_Click();
    void cmd_probMedia_Click();
    Q_INVOKABLE void AvviaPronosticiAlti();
    Q_INVOKABLE void AvviaPronosticiMedi();
    // The state the captions show (they are never read back).
    bool vista_quote() const { return vista_quote_; }
    bool solo_in_gioco() const { return solo_in_gioco_; }
    int indice_ordinamento() const { return indice_ordinamento_; }
    // The records of the grid's match rows, row 2 first.
    const QList<vm::analisi::RigaSistema>& righe_griglia() const { return righe_griglia_; }
    // Row i of righe_griglia() as the grids show it (grid row i + 2), whether or not they hold it:
    // the match as the two team columns name it ("Casa-Fuori"), the series as the details grid
    // shows it, and the cell of event column `colonna` (2..85) in its normal colours, by the
    // one cell rule in the view of the grid.
    QString partita_riga(int i) const;
    QString serie_riga(int i) const;
    vm::analisi::AspettoCella cella(int i, int colonna) const;

private:
    void ricerca(const vm::analisi::SceltaAnalisi& scelta, bool per_pronostici);
    void crea_controlli_probabilita();
    // Reads the system table in the current sort order (empty when none can be read).
    QList<vm::analisi::RigaSistema> righe_ordinate();
    // `banda`: the progress band's bar grows by twice a row's share per row, with pending
    // window events let run in between.
    void riempi_griglia(const QList<vm::analisi::RigaSistema>& righe, bool quote, bool banda = false);
    void riempi_riga(int riga, const vm::analisi::RigaSistema& r, bool quote);
    void dipingi(int riga, int colonna, const vm::analisi::AspettoCella& a);
    void abilita_comandi_tabella();
    void pronostici(int minimo, bool con_anno);
    void chiudi_pannello_stampa();
    void stampa_sezione(int sezione);
    bool vista_quote_ = false;
    bool solo_in_gioco_ = false;
    int indice_ordinamento_ = vm::analisi::indice_partite;
    QList<vm::analisi::RigaSistema> righe_griglia_;
    QString avviso_handicap_;  // set when a check met an unreadable hnd.dat (shown once)

public:
    // ---- uscita (frm_pronostici, bet output) ----
    // The choice of the last search (the seasons the date look-ups read); null before any.
    const vm::analisi::SceltaAnalisi* scelta_pronostici() const { return scelta_ ? &*scelta_ : nullptr; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The panel's texts and the unit stake kept before the first stabilisation.
    void tieni_prospetto_iniziale();
    // A stabilisation in force with these stakes (bet 1 first): figures and buttons.
    void mostra_stabilizzazione(const std::vector<float>& importi);
    void crea_controlli();
    // ---- scomposizione (frmvelmora_scomposizione.cpp) ----
    void crea_controlli_scomposizione();
    void crea_griglia();
    void crea_pannelli_inferiori();
    void crea_pannelli_nascosti();
    void intestazioni_griglia();
    // Places the group headings and the header buttons over the columns shown now.
    void disponi_intestazioni();
    // Set while many columns change at once: the headings are placed once, after them.
    bool intestazioni_sospese_ = false;
    void Form_Resize();
    void cmbvinmax_Click();
    // The maximum win of the list's position taken (and, with `salva`, kept in its file).
    void scegli_vincita_massima(bool salva);
    void progresso(int fatti, int totale, const QString& testo);
    void chiudi_picquote();
    bool filtro_presente() const;
    bool chiedi_q1();
    void annulla_stabilizzazione_in_vigore();
    // The 20,000-bet refusal; true when the picks make more bets than that.
    bool oltre_20000(const vm::scommessa::Conteggio& c);
    void genera();
    void mostra_figure(const vm::scommessa::FigureProspetto& f, bool con_tag);
    void svuota_figure();
    void mostra_progresso(const QString& testo);
    void vista_integrali();
    vm::scommessa::DenaroProspetto denaro() const;

    int prima_colonna_ = 2;
    QList<int> ordine_righe_;          // grid row r (from 2) shows the match of order ordine_righe_[r - 2]
    std::optional<vm::analisi::SceltaAnalisi> scelta_;  // the choice of the last search
    int riga_picquote_ = -1, colonna_picquote_ = -1;  // the cell being edited
    QString modo_picquote_ = QStringLiteral("impostazione");
    QString tag_Command13_;            // "stab" while a stabilisation is in force
    std::optional<vm::scommessa::Integrali> integrali_;
    QList<ScommessaGenerata> scommesse_;
    QList<float> importi_stabilizzati_{0.0f};
    vm::scommessa::Prospetto prospetto_;
    QStringList testi_progresso_;

    // ---- filtro (frmvelmora_filtro.cpp) ----
    void crea_controlli_filtro();
    bool carica_partite();
    std::shared_ptr<vm::ui::filtri::OspiteAndLink> ospite_filtro_;

public:
    // ---- vincite (frmvelmora_vincite.cpp) ----
    // "Controllo Vincita": every match in play gets its stored result (championship match day or
    // the one before, the cup meeting nearest the analysis date); when some match has none, or
    // an event in play that its result cannot judge, pic_aggiornate lists every such match and
    // no bet is judged; else the winning bets of the bets in force (wins with the bonus, as the
    // summary counts them) fill pic_vincite, or "Non risultano scommesse vincenti." is said. The
    // matches come from the bets in force and the per-match lists, never from the grid.
    void Command14_Click();
    // "Esci" of the winning bets and "Ok" of the matches without result: the window as before.
    void Command16_Click();
    void Command17_Click();
    // The grid's headings and the championship line of pic_aggiornate.
    void inizializza_griglia_vincenti();
    // Both panels, and the names the window has for their parts (pic_vincite, MSFlexGrid2, Command16,
    // pic_aggiornate, ...), are made by the first win check: null before it.
    PannelloVincite* pannello_vincite = nullptr;
    PannelloSenzaRisultato* pannello_aggiornate = nullptr;
    QTableView* MSFlexGrid2 = nullptr;

private:
    void crea_controlli_vincite();
    void crea_pannelli_vincite();
    VistaPannello vista_vincite_;

    // ---- tabulato (frmvelmora_tabulato.cpp) ----
public:
    // "Tabulato": one bet in force prints its summary (with that bet) at once; more open the
    // print options panel pic_stampa with the range 1..N and the last choice.
    void cmdtabulato_Click();
    // The choice: 0 "Riepilogo Scommesse" greys out the range boxes, 1 and 2 enable them.
    void Option1_Click(int indice);
    // Leaving a range box: a first bet outside 1..N becomes "1", a last bet outside it N; the box
    // takes the focus back. A number with decimals within the bounds stays as typed.
    void txtdalla_LostFocus();
    void txtalla_LostFocus();
    // "Stampa": a last bet before the first is refused with a message when a development is
    // asked for (the panel stays); otherwise the choice prints as one print job (a failure
    // reported once) and the panel closes on "Riepilogo + Sviluppo". "Annulla" only closes it.
    void cmdstampa_Click();
    void cmdannullastampa_Click();
    // The printouts of the bets in force on `stampante` (the job left open): the summary (for
    // one bet with that bet; for more the matches in play and, under an applied filter, its
    // panels), and the development of the bets txtdalla..txtalla.
    void riepilogo_sc(vm::print::Printer& stampante, const vm::print::MisureRiga& m);
    void sviluppo(vm::print::Printer& stampante, const vm::print::MisureRiga& m, bool singola);
    // The bets in force were left by an applied AND/LINK filter of at least one Link.
    bool filtro_applicato() const;
    std::array<QRadioButton*, 3> Option1{};
    QLineEdit *txtdalla = nullptr, *txtalla = nullptr;

private:
    void crea_controlli_tabulato();
    // Runs the summary and/or the development as one print job, the window waiting meanwhile.
    void stampa_tabulato(bool riepilogo, bool con_sviluppo);
    void chiudi_pic_stampa();
    vm::print::DatiSviluppo dati_sviluppo(int dalla, int alla) const;
    std::vector<vm::print::PartitaTabulato> partite_tabulato(bool con_date) const;
    // ---- video (frmvelmora_video.cpp) ----
public:
    // "Video": the other panels hidden, the window fitted to the viewer's panel, bet 1 shown.
    // Nothing happens without bets.
    void cmdvideo_Click();
    // Bet n (1..N) on the viewer's page: its stake (its own in a stabilised system, else the unit
    // stake), odds product and win with the bonus (denaro.h), and a line per match in play in
    // ascending match code, matches without one first; a bet of more than 13 lines shows its
    // first 13.
    void carica_video(long long n);
    // The rows empty in their design colours, the bet's figures and the box empty.
    void svuota_campi_video();
    // "Esci": the viewer closed and cleared, the window back at its size with its panels.
    void Command15_Click();
    // "Video" and "Tabulato" on while the panel's bets are current and fit 13 lines
    // (PulsantiProspetto::video_tabulato); the one rule of both buttons.
    void abilita_video_tabulato();
    // The viewer, made by the first "Video" (null before; pic_video and its controls likewise).
    vm::ui::PannelloVideo* pannello_video() const { return video_; }

private:
    void crea_controlli_video();
    void crea_pannello_video();
    vm::ui::PannelloVideo* video_ = nullptr;
};

} // namespace vm::ui::scommessa
