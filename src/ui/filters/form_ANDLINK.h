#pragma once
// The AND/LINK filter editor: the user builds AND panels (matches of the host, each with one
// event, and the admitted counts "Ammessi" and runs "Consecutivi"), groups up to 50 of them in a
// Link with its range, up to 20 Links, and the T-Link condition; "Applica Filtro" hands the
// filter to the host. One class, two windows that differ only in their settings:
//   form_ANDLINK   20 rows of check boxes (one event per match), cells 0..20, Links "Link n. 1"..;
//                  the development window's editor.
//   form_ANDLINK2  13 rows of drop-down lists (the match's events), cells 0..13, Links "1".."20";
//                  the football betting window's editor.
//   Form_f1h       form_ANDLINK2's rows over drivers and teams, each list holding the driver's
//                  grand-prix events (codes 4..7); the editor of the grand-prix betting and
//                  development windows, with its dialog Form_f1i.
// Both write the program's one filter (vm::filtri::tabelle_and_link()) through the engine
// (core/filters/editore.h); the panel on screen is a draft (vm::filtri::BozzaPannello) that the
// window draws in colours and that reaches the tables only through "Conferma".
//
// The host opens the editor with apri(): the editor takes N and the rows from it, the host
// window is hidden until the editor is left, and the host is told what to do on the way out.
// A host with more matches than the editor's rows is refused with a message.
#include "core/filters/editore.h"
#include "ui/common/finestra.h"
#include "ui/filters/and_link2_tot.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace vm::ui::filtri {

// One match row as the host supplies it: the two team names and its events, each with its
// text (as vm::filtri::testo_evento writes it) and its code; the check-box editor takes the
// first event only.
struct EventoRiga {
    QString testo;
    int codice = 0;
};
struct RigaAndLink {
    QString casa, fuori;
    std::vector<EventoRiga> eventi;
};

// What a host window supplies to the editor it opens.
class OspiteAndLink {
public:
    virtual ~OspiteAndLink() = default;
    // N: the matches of the host; the editor's rows 1..N stand for them, in the host's order.
    virtual int partite_and_link() const = 0;
    // Rows 1..N.
    virtual std::vector<RigaAndLink> righe_and_link() const = 0;
    // The host window, hidden while the editor is open and shown again when it is left.
    virtual QWidget* finestra_and_link() = 0;
    // "Applica Filtro": the T-Link condition is completed, the editor closed and the host shown;
    // the host applies the filter to its bets.
    virtual void applica_and_link() = 0;
    // "Esci": the editor is closed and the host shown; `link` Links are left (0: no filter, and
    // a host showing filtered bets drops them as its own filter removal does).
    virtual void esci_and_link(int link) {}
    // A development window: its editor shows "Applicazione" on "Applica Filtro" and, in the
    // grand-prix editor, the double click on "Tipologia ed Evento" toggles the rows.
    virtual bool sviluppo_and_link() const { return false; }
};

// The settings of a window of the editor. Captions are Italian design texts (translated when the
// window is built).
struct VarianteEditore {
    IdFinestra id;       // the editor's own id
    IdFinestra dialogo;  // its T-Link and range dialog
    int righe;           // match rows and last count cell: 20 or 13
    bool elenchi;        // rows are drop-down lists of events (else check boxes)
    const char* titolo;          // the editor's caption
    const char* titolo_dialogo;  // the dialog's caption
    // Headings of the two name columns; with `colonna_2` null, `colonna_1` spans both.
    const char* colonna_1;
    const char* colonna_2;
    // Heading over the row numbers (the development's "%"), or null for none; the names' heading
    // then starts right of it.
    const char* colonna_numeri;
    const char* totale_link;    // heading of the number of Links
    const char* tlink_ammessi;  // heading of the T-Link totals
    const char* elimina;        // the panel deletion button
    // The double click on "Tipologia ed Evento" toggles the rows only for a development host
    // (else for any host).
    bool doppio_clic_sviluppo;
};
extern const VarianteEditore variante_sviluppo;   // form_ANDLINK
extern const VarianteEditore variante_scommessa;  // form_ANDLINK2
extern const VarianteEditore variante_gp;         // Form_f1h

class form_ANDLINK : public QWidget {
    Q_OBJECT
public:
    explicit form_ANDLINK(const VarianteEditore& v);
    ~form_ANDLINK() override;

    // Opens the editor `v` for `ospite`: fills the rows, disables "Applica Filtro" when there is
    // no Link, shows the editor and hides the host. Refuses (message, nothing opened, null) a
    // host with more matches than rows.
    static form_ANDLINK* apri(const VarianteEditore& v, OspiteAndLink& ospite);

    const VarianteEditore& variante() const { return variante_; }
    int C() const { return variante_.righe; }
    OspiteAndLink* ospite() const { return ospite_; }

    // ---- procedures ----
    // Activation: every Link back to panel 1, the stored panel shown, Timerled on.
    void Form_Activate();
    void visualizza_matrice_esistente();
    void cmdandlik_Click(int indice);
    void cmd_link_Click(int indice);
    void cmdframelink_ok_Click();
    // "Applica Filtro".
    void Command1_Click();
    // The row handling after a change of row m (1..rows): recount, cells, buttons.
    void riga_cambiata();
    // A press on a count cell.
    void lblammessi_MouseDown(int i);
    void lblcosecutivi_MouseDown(int i);
    void nmnm_DblClick();
    void n_Click(int indice);
    void Timerled_Timer();
    void andpiu();
    void andmeno();

    // ---- state ----
    int link_corrente = 1;
    int partite_quadro = 0;
    // The panel on screen, the only record of its marks until "Conferma".
    const vm::filtri::BozzaPannello& bozza() const { return bozza_; }
    // Background of a control as drawn (&HBBGGRR).
    static unsigned colore(const QWidget* w);
    // The dialog this editor opened, while it is open.
    and_link2_tot* dialogo() const { return dialogo_; }
    // "Conferma" is pending: a panel edited and not stored (its rows changed since it was shown,
    // or its counts marked).
    bool conferma_in_sospeso() const;

    // ---- controls (arrays as name_index) ----
    std::array<QPushButton*, 20> cmd_link{};
    std::array<QLabel*, 8> Label1{};
    QLabel *Label2, *lblnlink, *Label3, *Label5, *Framepiumeno, *nmnm_0;
    std::array<QLabel*, 21> lbltlink{};
    // 0: "Partite in Gioco" (form_ANDLINK: "%", Form_f1h: "Scuderie"), 1..rows: row numbers
    std::array<QLabel*, 21> n{};
    QLabel* n_66 = nullptr;  // form_ANDLINK: "Partite in Gioco", Form_f1h: "Piloti "
    std::array<QLabel*, 40> lblpartite{};
    std::array<QCheckBox*, 20> ChTipo{};   // form_ANDLINK
    std::array<QComboBox*, 13> cmbtipo{};  // form_ANDLINK2
    std::array<QLabel*, 21> lblammessi{};
    std::array<QLabel*, 21> lblcosecutivi{};
    std::array<QPushButton*, 9> cmdandlik{};  // no 5
    QPushButton *cmdframelink_ok, *Command1;
    QTimer* Timerled;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class and_link2_tot;
    void crea_controlli();
    void riempi_righe();
    // The row's chosen code (0: not in the panel) and setting it as the user would.
    int codice_riga(int m) const;
    void imposta_riga(int m, int codice);
    bool riga_attiva(int m) const;
    void disegna_celle();
    void ab_dis_condizionamenti();
    void premi(vm::filtri::RigaConteggi riga, int i);
    void passo_R();
    void passo_P();
    void passo_T();
    void dipingi_link();
    void apri_dialogo(bool intervallo);
    // Leaves the editor (Esci): false when the user chose to stay.
    bool esci(bool chiedi);
    int N() const;

    VarianteEditore variante_;
    OspiteAndLink* ospite_ = nullptr;
    QPointer<QWidget> finestra_ospite_;
    QPointer<and_link2_tot> dialogo_;
    vm::filtri::BozzaPannello bozza_;
    decltype(vm::filtri::BozzaPannello::codici) righe_mostrate_{};  // the rows of the panel as shown
    bool riempimento_ = false;  // rows being set by the window itself
    bool rosso_ = false;        // Timerled's phase
    QString tag_esci_;          // "esci": leave without asking
};

} // namespace vm::ui::filtri
