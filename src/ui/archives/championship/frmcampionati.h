#pragma once
// The championship archive window: the list of seasons in the archive, a season's match days
// with their entry grid, the creation of a season, its deletion and its standings (shown and
// printed). Three modes: list, create, standings.
#include "core/archives/championship/classifica.h"
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/giornata.h"
#include "core/archives/championship/sessione.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::campionato {


// The main window as the redraw freeze takes it (null without one).
QWidget* finestra_principale();

class frmcampionati : public QWidget {
    Q_OBJECT
public:
    enum class Modo { Lista, Crea, Classifica };

    frmcampionati();
    ~frmcampionati() override;

    // Fills both season lists from list.dat and opens the first season of ListView1. -1 also
    // opens the known team names (drawtc.mdb).
    Q_INVOKABLE void iniz_cmpionati(int flag);
    // The create-mode layout (the menu item that creates a season).
    Q_INVOKABLE void modo_crea();
    // Opens the season selected in ListView1 and shows its standings.
    Q_INVOKABLE void AvviaClassifica();

    Modo modo() const { return modo_; }
    // The open season: its file name; empty when none.
    QString archivio_aperto() const { return sessione_.file(); }
    // The open season and its counts.
    const vm::campionato::Sessione& sessione() const { return sessione_; }
    // The standings last computed, in the order shown and printed.
    const QList<vm::campionato::RigaClassifica>& classifica() const { return classifica_; }
    bool giornata_modificata() const { return modificata_; }
    QColor colore_salva() const { return colore_salva_; }

    void apri(const QString& nome);
    void iniz_classifica();
    bool ctrl_becmp();
    bool creazione_campionato();

    // Handlers, as the buttons and lists run them.
    void ListView1_Click();
    void List1_Click();
    void Command1_Click();
    bool Command2_Click();  // Salva: true when the match day was saved
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Timer1_Timer();
    void lblRiempiDate_Click();
    void cmbserie_Click();

    // Controls, named and indexed as the window has always named them.
    QFrame *pic_crea, *pic_campionato, *picclssifica, *picbutton, *pic_st_cl;
    QFrame *Picture1, *pic_salva, *Picture2, *piclegenda, *framelegenda, *Picture3;
    QComboBox *cmbserie, *cmbstagione, *cmbsquadre, *cmbGiornate;
    QTreeWidget *ListView1, *ListView2;
    QListWidget* List1;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7;
    QFrame *shapesalva, *Shape1;
    QLabel *lblRiempiDate, *imgtit, *Label5, *Label7;
    std::array<QLabel*, 7> Label1{};   // 0..6 (5: heading of ListView2; 3: of List1; 4: title)
    std::array<QLabel*, 7> Label2{};   // the standings legend
    std::array<QLabel*, 4> Label4{};   // captions of the create lists
    std::array<QLabel*, 2> Label6{};   // headings over ListView1
    std::array<QLabel*, 30> Label3{};  // the country legend
    std::array<QLineEdit*, 16> txtdate{};       // 1..15
    std::array<QLineEdit*, 31> txtsquadre{};    // 1..30
    std::array<QLineEdit*, 31> txtgolcasa1{};   // 1..30
    std::array<QLineEdit*, 31> txtgolfuori1{};  // 1..30
    FlexGrid* MSFlexGrid1;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void crea_controlli();
    void crea_griglia();
    void crea_pannello_crea();
    void crea_pannello_classifica();
    void traduci_controlli();
    void dimensiona(int larghezza, int altezza);  // twips
    // The list mode's size: the design's, wider by what allarga added.
    void dimensiona_lista();
    // Moves what stands right of `da` (pixels, in the list mode's panel) right by `di` pixels,
    // the window wider as much.
    void allarga(int da, int di);
    void centra();
    void modo_lista();
    void ricarica_elenco();
    void aggiorna_elenchi();  // rebuilds and sorts the list files, reporting a failure
    void chiudi_campionato();
    QTreeWidgetItem* riga_scelta() const;
    // The row of the open season (the highlighted row may have moved on); the highlighted row
    // when no season is open.
    QTreeWidgetItem* riga_aperta() const;
    // The row whose archive is `nome`; the highlighted row when no row has it.
    QTreeWidgetItem* riga_di(const QString& nome) const;
    // Lays out what depends on the texts' widths: the match-day list, the legend rows, the
    // create panel's captions, the season column.
    void adatta_testi();
    // Shows the rows and team boxes of the open season's matches.
    void disponi_griglia();
    void adatta_colonne(QTreeWidget* v);
    void mostra_inizio(QLineEdit* casella);
    void carica_giornata_numero(int indice);
    vm::campionato::GiornataTesti testi_griglia() const;
    void mostra_giornata(const vm::campionato::GiornataTesti& g);
    void segna_modificata();
    void segna_salvata();
    void imposta_colore_salva(const QColor& c);
    // Asks before unsaved edits of the shown match day are dropped; false: stay. When staying
    // is not possible (`annullabile` false) only save or drop is offered.
    bool conferma_abbandono(bool annullabile = true);
    // The season the user picked in ListView1 (a click, or a key that moved the highlight) opened
    // after unsaved edits are settled; staying puts the highlight back on the open season.
    void serie_scelta();
    // The match day the user picked in List1 (a click, or a key that moved the highlight) loaded
    // after unsaved edits are settled; staying puts the highlight back on the shown match day.
    void giornata_scelta();
    void squadra_modificata(int indice, const QString& testo);
    void data_a_fuoco(int indice);
    void data_tasto();
    void posa_riempi_date();
    void errore(const QString& testo, const QString& dettaglio = {});

    Modo modo_ = Modo::Lista;
    vm::campionato::Sessione sessione_;   // db_campionato
    vm::campionato::NomiSquadre nomi_;    // db_schedine
    QList<vm::campionato::RigaClassifica> classifica_;
    int giornata_ = 0;      // the match day shown (1-based), 0 when none
    bool modificata_ = false;
    int allargamento_ = 0;  // pixels the list mode grew by for the season list
    bool tasto_cancella = false;
    bool in_caricamento_ = false;
    QColor colore_salva_;
};

} // namespace vm::ui::campionato
