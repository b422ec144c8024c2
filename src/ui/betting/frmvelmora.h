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
// and its companions; closing re-enables the main menus and unloads the chooser.
//
// The window's parts live in separate files: the controls (frmvelmora_controlli.cpp), the lists
// and button states (frmvelmora_liste.cpp), the search (frmvelmora_ricerca.cpp), the grid filling
// (frmvelmora_griglia.cpp). Picking events, the summary, generation and stabilisation extend it.
#include "core/analysis/scelta.h"
#include "core/analysis/tabella_sistema.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::scommessa {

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
    // Fills MSFlexGrid1 from the system table, in match order, then MSFlexGrid3 (carica_codici).
    void popola_griglia_tot();
    // The details grid for these rows of the system table: match code and series label.
    void carica_codici(const QList<vm::db::Row>& righe);
    // The grid's first scrollable column becomes HScroll1's value + 2.
    void HScroll1_Change();
    // "Esci": closes the archive and results windows it may have opened, then itself.
    void cmdesci_Click();
    // "Nuova Ricerca": closes, then the Calcio menu starts again.
    void Command3_Click();
    // The first event column shown after the two team columns.
    int prima_colonna_visibile() const { return prima_colonna_; }

    // ---- window state ----
    vm::analisi::TabellaSistema tabella_tmp;  // db_tmp / rs_tmp: open from a search to the next
    std::array<int, 3> soglie_percentuale{};  // 1: 75, 2: 90
    std::array<int, 84> posizioni_intestazioni{};  // design Left of cmdprob(0..62), twips
    bool generazione_annullata = false;
    std::optional<std::array<bool, 13>> stato_pulsanti;  // kept by disabilita_pulsanti
    QList<int> eventi_selezionati;                      // by match order, element 0 unused
    QList<float> importi_stabilizzati{0.0f};            // {0}: no stabilisation in force
    // The per-match lists, element r for the match whose order (field "171") is r.
    QStringList serie_partita{QString()}, serie_stampa{QString()}, archivio_partita{QString()};
    QList<int> giornata_partita{0};
    QString lato_handicap, valore_handicap;  // the two texts of hnd.dat read by iniz
    int indice_vincita_massima = 9;          // position kept in maxsc.dat

    // ---- controls (names as the window has always had them; arrays as name_index) ----
    QFrame *Picture5, *Picture1, *picquote, *pic_cod, *Picture3, *Picture8, *Picture7, *Picture4;
    QFrame *pic_video, *pic_st_pr, *pic_bigprogress, *pic_bigest, *pic_bigbarra, *pic_aggiornate;
    QFrame *pic_vincite, *pic_cancella, *pic_stampa, *Frame1;
    std::array<QFrame*, 2> Frame2{};
    std::array<QLabel*, 3> lblverris{};
    QLabel* lbltitolo;
    std::array<QPushButton*, 87> cmdprob{};  // 0..62 event columns, 84 "Partite", 85 "Codice", 86 "Serie"
    std::array<QLabel*, 11> intestazioni_gruppi{};  // the merged group headings over row 0
    vm::ui::FlexGrid* MSFlexGrid1;
    vm::ui::FlexGrid* MSFlexGrid3;
    vm::ui::FlexGrid* MSFlexGrid2;
    QScrollBar* HScroll1;
    QLineEdit* txtPalinsesto;
    QComboBox *cmbevento, *cmbquota;
    QPushButton *Command4, *Command7;
    QLabel *lblsdescrserie, *lblPalinsesto, *lblCodicePartita, *lblQuota;
    QLabel* Label31;
    QLabel *lblpartsel, *lbleventisel;
    std::array<QLabel*, 7> Label3{};
    QPushButton *cmd_pronostici, *cmd_piramide, *Command20, *Command19, *Command11, *Command10;
    QLabel* lblcancella;
    QPushButton *Cmdscomposizione, *Command8, *Command12, *cmdtabulato, *cmdvideo;
    QComboBox *cmbbonus, *cmbtassap, *cmbvinmax, *cmbScomm, *cmbstabilizza;
    QPushButton *cmdstampa, *cmdannullastampa;
    QLabel* Label7;
    std::array<QLabel*, 7> Label8{};
    std::array<QLabel*, 4> Label9{};
    QLabel *Label11, *Label12, *lblscomgen, *lblvinmin, *lblvinmax, *lblresamin, *lblresamax;
    std::array<QLabel*, 1> lbltotoalescomm{};
    QFrame *Shape7, *Shape8, *Shape9;
    QPushButton *Command14, *Command13, *Command9, *Command3, *cmdesci, *Command18;
    QPushButton *cmdvai, *Cmdavantivideo, *cmdindietrovideo, *Command15;
    QLineEdit* txtvai;
    QLabel* lblvai;
    std::array<QCheckBox*, 3> check_st_pr{};
    QLineEdit *txtdallapart, *txtallapart;
    QPushButton *cmd_stampa_pr, *cmdannulla_st_pr;
    std::array<QLabel*, 2> lblmsgprogress{};
    QLabel *lblaggiornate, *lblcampionato;
    QPushButton* Command17;
    QPushButton* Command16;
    QLabel *lbltotalevincenti, *lbltotalevincita;
    QPushButton *cmd_probMedia, *cmd_probAlta;
    QCheckBox *Check4, *Check3;
    QTimer* Timer1;
    QLabel *lblvalorescommessainiziale, *lblvincitamassima, *lblnumpartite;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void crea_controlli();
    void crea_griglia();
    void crea_pannelli_inferiori();
    void crea_pannelli_nascosti();
    void intestazioni_griglia();
    // Places the group headings and the header buttons over the columns shown now.
    void disponi_intestazioni();
    void Form_Resize();
    void cmbvinmax_Click();
    void progresso(int fatti, int totale, const QString& testo);

    int prima_colonna_ = 2;
};

} // namespace vm::ui::scommessa
