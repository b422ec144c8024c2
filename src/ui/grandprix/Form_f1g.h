#pragma once
// The grand-prix betting window: the probability table of the drivers of the analysed grands
// prix (figures or odds, sorted by any heading, all drivers or those in play, frequent ones
// only), the odds panel through which the user puts a driver's events in play with their odds
// and the driver's event code, the summary panel (unit stake, bonus, tax, maximum payable win,
// bets, total to pay, wins and yields), the integral generation, the yield stabilisation and
// the on-screen viewer of the bets.
//
// The work table lives here as a value (vm::gp::RecordGp); views, filters and the sort order are
// members, never read back from captions.
#include "core/betting/integrali.h"
#include "core/betting/prospetto.h"
#include "core/grandprix/tabella_gp.h"
#include "ui/betting/pannello_vincite.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vm::ui {
class FlexGrid;
class PannelloVideo;
}
namespace vm::gp {
struct SistemaGpSalvato;
}
namespace vm::print {
class Printer;
struct MisureRiga;
struct DatiSviluppo;
}
namespace vm::ui::filtri {
class OspiteAndLink;
}

namespace vm::ui::gp {

class Form_f1g : public QWidget {
    Q_OBJECT
public:
    Form_f1g();

    // After the analysis: the table of the drivers (ordinals 1..n); lays the window out and
    // shows the table ordered by competition then driver, no event in play.
    void imposta_tabella(std::vector<vm::gp::RecordGp> tabella);
    const std::vector<vm::gp::RecordGp>& tabella() const { return tabella_; }
    // Screen row r (1..) is tabella()[righe()[r - 1]].
    const std::vector<int>& righe() const { return righe_; }
    const vm::gp::VistaTabella& vista() const { return vista_; }
    // The bets in force (none before "Integrali" or after a change of the picks).
    const std::optional<vm::scommessa::Integrali>& scommesse() const { return integrali_; }
    // Per-bet net stakes of a stabilisation in force; empty: the unit stake.
    const std::vector<float>& importi() const { return importi_; }

    // The bets in force are those that passed the AND/LINK filter (cleared by a new generation).
    bool filtrate() const { return filtrate_; }

    // Opens the odds panel on a screen row (1..) and an event column (5..8), as a press there.
    void premi_cella(int riga, int colonna);

public slots:
    void iniz_f1();
    void cmdprob2_Click(int Index);
    void carica_griglia();
    void Command1_Click();   // Conferma
    void Command2_Click();   // Annulla
    void Command11_Click();  // Cancella Selezioni
    void Command12_Click();  // Integrali
    void Command13_Click();  // Stabilizza Resa
    void Command18_Click();  // Annulla Stabilizzazione
    void Command19_Click();  // figures / odds
    void Command20_Click();  // all drivers / drivers in play
    void Command3_Click();   // Nuova Ricerca
    // "Filtro And/Link" (Form_f1g_filtro.cpp): the bets generated again and the AND/LINK editor
    // opened on the drivers in play, this window hidden until the editor is left.
    void Command8_Click();
    // The editor's "Applica Filtro": the passing bets replace the generated ones (none passing:
    // no bet stays in force), any stabilisation dropped, the summary refreshed.
    void controllo_filtro();
    // "Salva Scommessa" (Form_f1g_salvataggio.cpp): the saved-systems window asked for a save.
    void Command9_Click();

public:
    // The writer and opener of grand-prix systems for the saved-systems window.
    static void registra_sistema_gp();
    // Writes the system in memory whole beside the file and renames it into place; false, the
    // old file untouched, when it cannot.
    bool scrivi_dati(const std::filesystem::path& file) const;
    // Reopens a saved system: a damaged file is reported and changes nothing; the analysis runs
    // again and a table that no longer matches the file is reported and shown alone.
    static bool apri_sistema(const QString& nome);
    // The entries, bets, filter and stakes of `s` laid on this analysis; false, nothing changed,
    // when the table has another number of records or other drivers in play.
    bool ripristina(const vm::gp::SistemaGpSalvato& s);
    vm::gp::SistemaGpSalvato sistema_in_memoria() const;
    void cmdesci_Click();
    void cmbScomm_Click();
    void cmbvinmax_Click();
    // "Video" and "Esci" of the bet viewer (the shared viewer, video_scommessa.h, pages it).
    void cmdvideo_Click();
    void Command15_Click();
    vm::ui::PannelloVideo* pannello_video() const { return video_; }
    // "Verifica Risultati": the cells of the sorted event that came true turn blue.
    void lblverris_Click(int index);

public:
    // Table
    QFrame *Picture5, *pic_f1, *Picture8, *Picture3, *Picture7, *picquote2, *pic_video;
    QLabel *lbltitolo, *lblverris0;
    std::array<QPushButton*, 10> cmdprob2{};
    FlexGrid* MSFlexGridF1;
    QCheckBox* Check1;
    QPushButton *Command20, *Command19, *Command11, *Command10;
    QLabel *Label_eventi, *lbleventisel, *Label_piloti, *lblpartsel;
    // Odds panel
    QLabel *lblsdescrserie2, *Label_codice, *Label_quota;
    QComboBox *cmbevento2, *cmbquota2;
    QPushButton *Command1, *Command2;
    // Summary panel
    QLabel *Label7, *Label_bonus, *Label_tassa, *Label_vinmax, *Label_stab;
    QComboBox *cmbScomm, *cmbbonus, *cmbtassap, *cmbvinmax, *cmbstabilizza;
    QLabel *Label8_0, *lblscomgen, *Label_totale, *lbltotoalescomm0, *Label_vincite, *lblvinmin, *lblvinmax,
        *Label_rese, *lblresamin, *lblresamax;
    QPushButton *Command12, *Command13, *Command18, *Command8, *Command14, *Command9, *Cmdscomposizione, *cmdvideo,
        *cmdtabulato, *Command3, *cmdesci;
    // Viewer
    QLabel* Label_vai;
    QLineEdit* txtvai;
    QPushButton *cmdvai, *Cmdavantivideo, *cmdindietrovideo, *Command15;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void crea_controlli();
    void crea_pannello_quote();
    void crea_prospetto();
    void crea_visore();
    void disegna();
    void controllo_eventi_piloti();
    void aggiorna_prospetto();
    void scarta_scommesse();
    void chiudi_pannello();
    void genera();
    // Bet k (1..N) on the viewer's page.
    void carica_video(long long k);
    vm::ui::PannelloVideo* video_ = nullptr;
    bool carica_partite();
    int record_corrente() const;
    int evento_corrente() const;
    vm::scommessa::DenaroProspetto denaro() const;

    std::vector<vm::gp::RecordGp> tabella_;
    std::vector<int> righe_;
    vm::gp::VistaTabella vista_;
    std::optional<vm::scommessa::Integrali> integrali_;
    std::vector<float> importi_;
    int indice_stake_iniziale_ = -1;  // unit-stake entry before a stabilisation
    int riga_pannello_ = 0, colonna_pannello_ = 0;
    bool vincita_accettata_ = false;  // the excess over the payable win accepted since the last pick
    bool generazione_annullata = false;
    bool filtrate_ = false;
    bool stabilizzazione_fallita_ = false;  // "Stabilizza Resa" refused on the bets in force
    std::shared_ptr<vm::ui::filtri::OspiteAndLink> ospite_filtro_;

public:
    // ---- vincite (Form_f1g_vincite.cpp) ----
    // "Controllo Vincita": every driver's positions read back from his archive (once per archive
    // and grand prix, by date; a driver without row has none), then the bets in force judged and
    // paid by the football check's judge. A driver in play whose bet events need a position not
    // entered is listed in pic_aggiornate and no bet is judged; else the winners fill pic_vincite
    // or "Non risultano scommesse vincenti." is said.
    void Command14_Click();
    void Command16_Click();  // "Esci" of the winning bets
    void Command17_Click();  // "Ok" of the drivers without result
    vm::ui::scommessa::PannelloVincite* pic_vincite = nullptr;
    vm::ui::scommessa::PannelloSenzaRisultato* pic_aggiornate = nullptr;

private:
    void crea_controlli_vincite();

public:
    // ---- scomposizione (Form_f1g_scomposizione.cpp) ----
    // "Scomposizione" (enabled while every driver in play holds one event): refused, saying why,
    // with fewer than 3 events or a driver holding more than one; otherwise this window hides and the
    // development window opens on the drivers in play, in the order of the screen.
    void Cmdscomposizione_Click();
    // The development window was left: the bets generated again, unfiltered, and this window shown.
    Q_INVOKABLE void ritorno_da_scomposizione();

private:
    // Why the development refuses a driver holding more than one event (the message and the
    // disabled button's tooltip).
    static QString motivo_un_evento(const QString& pilota);

    void collega_scomposizione();
    vm::ui::scommessa::VistaPannello vista_vincite_;

public:
    // ---- stampa (Form_f1g_stampa.cpp) ----
    // "Stampa Probabilità": the window shrinks round pic_st_pr with the range 1..n of the grid's
    // rows; "Stampa" holds the last row to n, refuses an empty or reversed range with
    // "Intervallo di Stampa non valido", prints the rows in the grid's order (PAGINA1) and gives
    // the window back at its size, centred, before a printer failure is reported once.
    void Command10_Click();
    void cmd_stampa_pr_Click();
    void cmdannulla_st_pr_Click();
    void PAGINA1();
    // "Tabulato": one bet prints its summary and itself as one job at once; more open pic_stampa
    // (summary, summary + bets, bets; bets dalla..alla, preset 1..N). "Stampa" refuses an empty
    // box or a range that leaves 1..N or runs backwards, else prints and closes the panel.
    void cmdtabulato_Click();
    void cmdstampa_Click();
    void cmdannullastampa_Click();
    QFrame *pic_st_pr = nullptr, *pic_stampa = nullptr;
    QLineEdit *txtdallapart = nullptr, *txtallapart = nullptr, *txtdalla = nullptr, *txtalla = nullptr;
    QPushButton *cmd_stampa_pr = nullptr, *cmdannulla_st_pr = nullptr, *cmdstampa = nullptr,
                *cmdannullastampa = nullptr;
    std::array<QRadioButton*, 3> Option1{};

private:
    void crea_controlli_stampa();
    void chiudi_pannello_probabilita();
    void chiudi_pic_stampa();
    void stampa_tabulato(bool riepilogo, bool sviluppo, int dalla, int alla);
    vm::print::DatiSviluppo dati_sviluppo(int dalla, int alla) const;
    QSize dimensione_prima_stampa_;
    QString titolo_prima_stampa_;
};

} // namespace vm::ui::gp
