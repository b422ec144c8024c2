#pragma once
// The companion's main window: the match grid and the odds grid of ten bookmakers acting as one
// table, their cell editors, the sort buttons, the exclude-X switch, the autosave, the bookmaker
// panel (names and visible flags, or percentages), the row buttons and the odds insertion panel,
// and the printout of the odds list.
//
// The grids are the odds group in memory: gruppo() reads it from them without moving either
// grid's current cell, mostra_gruppo() puts a group in them. Long operations count themselves in
// operazione_in_corso(); the autosave writes only between operations and never an empty group.
#include "core/companion/serie.h"
#include "core/companion/sviluppo_partite.h"
#include "ui/companion/gruppo_in_memoria.h"

#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::compagno {

class form_progress;
class frmapri;

class form_qorv1 : public QWidget, public GruppoInMemoria {
    Q_OBJECT
public:
    explicit form_qorv1(QWidget* parent = nullptr);

    // --- odds view ---
    FlexGrid* MSFlexGrid2;   // match grid: series, home, away
    FlexGrid* MSFlexGrid1;   // odds grid: Cod., 1, X, 2 of ten bookmakers
    QLineEdit* txttemp;      // odds-cell editor
    QLineEdit* txtpart;      // match-cell editor
    std::array<QPushButton*, 3> cmdord{};
    std::array<QPushButton*, 10> cmdord2{};
    std::array<QLabel*, 10> lblNomeBook{};   // the merged name heading over each bookmaker's four columns
    QLabel* lblPartite;                      // the merged "Partite" heading of the match grid
    QPushButton* Command7;   // "Inserimento Quote"
    QFrame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame7;
    QPushButton *cmdrinomina, *cmdcarica, *cmdapri, *cmdsalva, *cmdelimna, *cmdeliminatutto, *cmdnuova, *Command4,
        *cmdaggiungi, *cmdconferma1, *CmdSistemi2, *cmdsistemi, *Command17, *Command18, *Command1, *cmdimporta_quote;
    QCheckBox* Check2;       // "Escludi il segno &X"
    QTimer* Timer1;
    int contatore_timer = 0;

    // --- calculation view (filled by the developments) ---
    FlexGrid* MSFlexGrid3;
    FlexGrid* MSFlexGrid4;
    QPushButton *Command12, *Command13, *Command14, *Command15, *Command16;

    // --- bookmaker panel ---
    QFrame* Frame_book;
    std::array<QLabel*, 10> Label2{};
    std::array<QLineEdit*, 10> txtbook{};
    std::array<QCheckBox*, 10> Check1{};
    std::array<QLabel*, 10> lblPercQorv{};
    std::array<QLineEdit*, 10> TxtPercQorv{};
    QPushButton *Command3, *Command5, *Command2, *cmdconferma;
    enum class ModoPannello { Chiuso, Elenco, Percentuali };
    ModoPannello modo_pannello = ModoPannello::Chiuso;

    // --- series filter panel ---
    QFrame* Frame_campionati;
    QListWidget* ListView1;   // the series, ticked when shown
    QPushButton *cmdconferma_cmp, *Command9, *Command10, *Command11;
    QList<vm::compagno::SerieFiltro> lista_campionati;

    // --- insertion panel ---
    QFrame* Frame_ins;
    QFrame* Frame8;
    std::array<QLineEdit*, 7> txtnew{};
    std::array<QLineEdit*, 7> txtnew1{};
    std::array<QRadioButton*, 10> optBook{};
    QLineEdit* txtqorv;
    QLineEdit* txtqorv1;
    std::array<QPushButton*, 2> cmdinserisci{};
    QPushButton *Command6, *Command8;

    // The group in memory, read from the grids and the bookmaker boxes.
    vm::compagno::GruppoQuote gruppo() const;
    // Puts a group in the grids and the boxes (escludi_x included; with it the X cells stay empty),
    // writes its bookmakers to qorv.dat without the check for a name given twice, applies them,
    // rebuilds the maps and zeroes the fixed bookmaker percentages. Gives the group as the window
    // holds it now, as gruppo() would read it.
    vm::compagno::GruppoQuote mostra_gruppo(const vm::compagno::GruppoQuote& g);
    bool escludi_x() const { return escludi_x_; }
    const vm::compagno::MappeVisibili& mappe() const { return mappe_; }
    int griglia_in_modifica() const { return griglia_in_modifica_; }
    int operazione_in_corso() const { return operazioni_; }

    // Writes the group to percorso_sistemi + nome + ".qorv" (beside, then renamed); false, with a
    // message unless `silenzioso`, when it cannot. Only writes: the autosave writes with it and
    // leaves the group the user saved as it was; a user's save is salva_gruppo().
    bool scrivi_dati(const QString& nome, bool silenzioso = false);

public slots:
    void Command1_Click();
    void inizializza_griglia();
    void CREA_MATRICE_CELLE();
    void controllo_qorv();
    void cmdrinomina_Click();
    void cmdconferma_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command12_Click();
    void cmdord_Click(int index);
    void cmdord2_Click(int index);
    void Check2_Click();
    void Timer1_Timer();
    void cmdcarica_Click();
    void carica_lista_campionati();
    void erase_campionati();
    void cmdconferma_cmp_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void cmdnuova_Click();
    void cmdelimna_Click();
    void cmdeliminatutto_Click();
    void Command7_Click();
    void Command8_Click();
    void Command6_Click();
    void cmdinserisci_Click(int index);
    void optBook_Click(int index);
    void Command4_Click();
    void MSFlexGrid1_Click();
    void MSFlexGrid2_Click();
    // "Elabora &1 partita": the advantage table of the group, with or without the draw.
    void cmdconferma1_Click();
    void Sviluppa1();

    // ---- matches from the archives (form_qorv1_partite.cpp) ----
    // "Aggiungi &Campionato o Competizione": the chooser shown, this window hidden until it closes.
    void cmdaggiungi_Click();
    // Appends the rows after those already there (which keep their odds), repaints every row,
    // removes duplicate matches, empties the series list and rebuilds the maps.
    void aggiungi_partite(const QList<vm::compagno::RigaQuote>& nuove);
    // Removes every later copy of a match from both grids; the first keeps its odds.
    void controllo_doppioni();

    // ---- saved groups and calculation views, the group as other windows see it (form_qorv1_salvati.cpp) ----
public:
    QString Tag;  // the name of the group or view saved or opened last
private:
    QString nome_gruppo_;  // the name of the group saved or opened last (a view's name is not one)
public:
    QWidget* finestra() override { return this; }
    bool occupata() const override;
    void apri_gruppo(const QString& nome, const vm::compagno::GruppoQuote& g, bool vantaggio) override;
    // A user's save: written off the interface thread through the ordered write queue, and what
    // the window held when asked counts as saved once it is on disk; a failure said.
    QFuture<bool> salva_gruppo(const QString& nome) override;
    void nomina(const QString& nome) override { Tag = nome; }
    void riapri_elenco() override { mostra_elenco_apri(); }
    bool lascia_gruppo() override;
    QFuture<bool> salva_videata(const QString& nome) override { return SalvaVideata(MSFlexGrid3, nome); }
    // Writes the calculation view (escludi_x, the report, every cell of `griglia`, column 0 of
    // MSFlexGrid4) to percorso_sistemi + nome + ".vid", beside and renamed over; shows the
    // outcome; false, the old file whole, when it cannot.
    QFuture<bool> SalvaVideata(FlexGrid* griglia, const QString& nome);
    // Shows a saved view read-only: the calculation view with only the printout and "&ESCI"
    // acting; the odds grids untouched.
    void mostra_videata(const vm::compagno::VideataSalvata& v) override;
public slots:
    // "&Apri": the saved groups list to open one (this window blocked meanwhile).
    void cmdapri_Click();
    // "Sal&va": the saved groups list with its save panel (this window stays usable).
    void cmdsalva_Click();
    // The saved calculation views: to save the view shown, and to open one.
    void Command16_Click();
    void Command17_Click();
private:
    void collega_salvati();
    // The list of saved groups made afresh (the one open, if any, closed first).
    frmapri* elenco_nuovo();
    // The list to open a group, with no question first; the list with its save panel.
    void mostra_elenco_apri();
    frmapri* mostra_elenco_salva(Qt::WindowModality modo = Qt::NonModal);

    // ---- sviluppi (form_qorv1_sviluppi.cpp) ----
public:
    QTextEdit* RichTextBox1;      // the report of the developed pair or triple
    QFrame* Frame_utile;          // the band of the labels below the grids
    QLabel* SkinLabel1;           // over the recovery column
    QLabel* lblPercUtMin;
    QLabel* lblPercUtMax;
    QLabel* lblSommaCapitale;
    // The calculation shown, when a development has filled the view.
    const std::optional<vm::compagno::Calcolo>& calcolo() const { return calcolo_; }
    void crea_controlli_sviluppi();
    void CmdSistemi2_Click();     // "Elabora &2 partite"
    void cmdsistemi_Click();      // "Elabora &3 partite"
    void Command13_Click();       // "&Quota recupero e capitale"
    void Command14_Click();       // "Stampa &videata"
    void Command15_Click();       // "% &Fissa Bookmakers"
    void StampaRisultato();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void crea_pannello_book();
    void crea_pannello_ins();
    void crea_pannello_campionati();
    void nascondi_editor();
    // The focus back to the cell editor still shown (after a question answered No).
    void torna_all_editor();
    // The percentages panel shown on these names and texts.
    void mostra_percentuali(const QStringList& nomi, const QStringList& testi);
    void muovi_editor(vm::compagno::Tasto tasto, vm::compagno::Griglia da);
    void apri_editor(QLineEdit* editor, FlexGrid* griglia);
    void annulla_editor();
    void valida_txttemp();
    void applica_elenco(const vm::compagno::ElencoBookmaker& e);
    vm::compagno::ElencoBookmaker elenco_dai_box() const;
    void metti_elenco_nei_box(const vm::compagno::ElencoBookmaker& e);
    void posiziona_pulsanti_ord();
    void abilita_dopo_pannello(bool abilita);
    // The rows into both grids, their odds cells in their bookmakers' colours.
    void riempi_righe(const QList<vm::compagno::RigaQuote>& righe, form_progress* progresso = nullptr);
    void riordina(const QList<vm::compagno::RigaQuote>& righe);
    void cerca_partita(int box);
    void collega_partite();  // form_qorv1_partite.cpp

    bool escludi_x_ = false;
    vm::compagno::MappeVisibili mappe_;
    int griglia_in_modifica_ = 0;
    QString testo_prima_;  // the text of the cell the open editor is on, as it opened there
    int operazioni_ = 0;
    bool tasto_cancellazione_ = false;
    bool spostamento_da_tastiera_ = false;
    bool aggiornando_check2_ = false;
    vm::compagno::Percentuali percentuali_aperte_{};
    int altezza_prima_ins_ = 0;

    friend class Operazione;

    // ---- sviluppi (form_qorv1_sviluppi.cpp) ----
    void sviluppa_partite(int partite);
    // The one-match advantage table of the rows, those the grids hold (gruppo().righe);
    // form_qorv1_vantaggio.cpp.
    void sviluppa_vantaggio(const QList<vm::compagno::RigaQuote>& righe);
    // The advantage table's window made ahead once `finestra` (a window whose way ends in the
    // table) has been drawn, while the user chooses there: not while he waits for the table.
    void prepara_vantaggio(QWidget* finestra);
    void recupero();
    void mostra_calcolo(const vm::compagno::Calcolo& c);
    void etichette_iniziali();
    std::optional<vm::compagno::Calcolo> calcolo_;
};

} // namespace vm::ui::compagno
