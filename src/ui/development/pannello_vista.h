#pragma once
// The development viewer's panel pctvisualizzazione, shared by the football and the grand-prix
// development windows: one bet a page of a ListaScommesse (integral, filtered or reduced), group
// size by group size, numbered on through the groups of the list; a column of group buttons
// ("Ambi" .. "Gruppi da 13") with a marker on the size shown, the card of the bet (13 rows under
// the window's column headings, the bet's number, stake, odds product and win, red while the bet
// is won), the totals of the view, and the "Indietro", "Avanti" and "Esci" buttons.
//
// The window supplies the list of a kind and the card of a bet; it lays itself out around the
// panel and connects "Esci". Only the bet shown is rendered; the panel keeps no bet.
#include "core/development/insiemi.h"
#include "core/development/lista_scommesse.h"
#include "core/development/vincite.h"
#include "core/development/vista.h"

#include <QFrame>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class QLabel;
class QPushButton;

namespace vm::ui::sviluppo {

// One column of the card: the name of its labels ("lblcodv" gives "lblcodv_1".."lblcodv_13"), its
// heading (an Italian key), its place inside the card in twips, and the cell of the card's row it shows.
struct ColonnaVista {
    const char* nome;
    const char* titolo;
    int left, width;
    Qt::Alignment allineamento;
    QString vm::sviluppo::RigaScheda::* campo;
};

class PannelloVista : public QFrame {
public:
    // The bets of a kind, built afresh at every step (the development may change between steps).
    using Lista = std::function<vm::sviluppo::ListaScommesse(vm::sviluppo::TipoInsieme tipo)>;
    // The card of bet `numero` of group k shown as running number `progressivo`; throws
    // std::out_of_range when there is no such bet.
    using Scheda = std::function<vm::sviluppo::SchedaScommessa(int k, std::uint32_t numero, std::uint32_t progressivo)>;

    static constexpr int larghezza = 10770, altezza = 5070;  // twips
    static constexpr int margine_destro = 200, margine_basso = 450;  // twips of the window around the open panel

    // Hidden, at the top left of `padre`; up to six columns.
    PannelloVista(QWidget* padre, std::span<const ColonnaVista> colonne, Lista lista, Scheda scheda);

    // Opens the view of `tipo` on the first group size that has bets of it (a ticked size left
    // without bets of the kind is passed over): group buttons enabled for the sizes with bets,
    // "Totale Scommesse" the bets of the view. False, and nothing changed, when the kind has no
    // bet. The panel is not shown: the window lays itself out and shows it.
    bool apri(vm::sviluppo::TipoInsieme tipo);
    // A group button: the first bet of group size indice + 2 in the kind shown.
    void cmdtipovis_Click(int indice);
    // Shows bet `numero` of group k at `posizione` of the list shown (1-based); a bet that does
    // not exist leaves the card as it was.
    void visualizza(std::uint32_t numero, int k, std::uint32_t posizione);
    // One bet on (+1) or back (-1) inside the group size shown.
    void pagina(int passo);
    // The bet shown drawn again (its card may have changed); nothing while the panel is hidden.
    void ridisegna();
    // The window laid out around the panel: those of `pannelli` that are shown are hidden and
    // kept, the window is fixed at the panel's size plus the margins, its frame follows, and the
    // panel is shown at the top left. The window's working size is kept.
    void mostra_su(QWidget* finestra, std::initializer_list<QWidget*> pannelli);
    // "Totale Importo": the total to pay of the bets of the view, or "-" when it has none.
    void mostra_totale(const vm::sviluppo::Riepilogo& r);
    // The panel hidden, the window back at its working size, the kept panels shown again (those
    // `torna` accepts, when given).
    void chiudi_su(QWidget* finestra, const std::function<bool(QWidget*)>& torna = {});
    // The bets the running numbering of the kind shown puts before group size k.
    std::uint32_t conta_Scommesse(int k) const;

    vm::sviluppo::TipoInsieme tipo() const { return tipo_; }
    int gruppo() const { return gruppo_; }
    std::uint32_t posizione() const { return posizione_; }

    QLabel* lbltitolo;
    QFrame *Shape6, *Frame4;
    std::array<QPushButton*, 12> cmdtipovis{};
    std::vector<QLabel*> Label15;                  // the column headings
    std::vector<std::array<QLabel*, 14>> celle;    // per column, rows 1..13
    QLabel *Label17, *lblnscomm, *Label20, *lblnimporto, *Label18, *lblquotatot, *Label19, *lblvalore;
    QLabel *Label28, *lbltotsc, *Label29, *lbltotimp, *Label22, *lblqorv, *Label26, *lblqorv2;
    QPushButton *Cmdavantivideo, *cmdindietrovideo, *cmdescivis;
    std::array<QLabel*, 3> Label2{};

private:
    void mostra_scheda(const vm::sviluppo::SchedaScommessa& s);
    void marcatore_su(int indice);

    std::vector<ColonnaVista> colonne_;
    Lista lista_;
    Scheda scheda_;
    vm::sviluppo::TipoInsieme tipo_ = vm::sviluppo::TipoInsieme::integrale;
    int gruppo_ = 0;
    std::uint32_t posizione_ = 0;
    QSize dimensione_lavoro_;
    std::vector<QWidget*> nascosti_;  // panels of the window hidden while the panel is shown
};

} // namespace vm::ui::sviluppo
