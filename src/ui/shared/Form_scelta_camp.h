#pragma once
// The analysis chooser: which of the 45 championships are analysed and up to which match day,
// which season, by match day or by date (a date and the 0..6 days after it), which cup matches
// (the cup panel Frame_comp), and "CALCOLO", which hands the whole choice to the football betting
// window's statistics search. The window's rows show an ElencoCampionati of the engine; the
// choice leaves the window only as a vm::analisi::SceltaAnalisi (scelta()).
//
// Two pages take the same place: the championship page Picture6 and the cup panel Frame_comp
// ("Coppe && Competizioni Varie", back with "&Annulla"). The chosen cup matches reach the search
// through templist.dat, which the panel's "&Conferma" writes.
//
// The window opens in "Analisi per data" with today's date and "1" day; the opener that reopens a
// saved system sets the mode (imposta_analisi_per_giornata) before showing it; activating the
// window again changes nothing.
//
// Both programs show it, each with its own AzioniScelta: the main program's confirmation hands the
// choice to the statistics search, the companion's loads the chosen matches into its grids; the
// companion's chooser has no date controls and analyses by match day.
#include "core/analysis/partite_coppa.h"
#include "core/analysis/scelta.h"
#include "ui/common/ritmo_schermo.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::analisi {

class Form_scelta_camp;

// What the chooser does in the program that shows it. An action left empty does nothing.
struct AzioniScelta {
    bool controlli_data = true;        // "Analisi per data", the date box and its calendar
    QString testo_conferma;            // caption of cmdconferma_camp (translated at load)
    // cmdconferma_camp_Click: what the choice is for.
    std::function<void(Form_scelta_camp&)> conferma;
    // "Esci" and the cup panel's "&Esci" (false), "Aggiorna Archivi On Line" (true): closes the
    // chooser, once the click is over, and what goes with it.
    std::function<void(bool poi_aggiorna)> esci;
    // Whether "Aggiorna Archivi On Line" can run now (it stays disabled otherwise).
    std::function<bool()> aggiornamento_possibile;
    // The chooser was closed (by its close box or by esci).
    std::function<void()> chiusa;
    // The window whose redrawing the cup panel's "&Esci" freezes meanwhile; null none.
    std::function<QWidget*()> principale;
    // The frame the chooser shows in, resized with its pages; null: the chooser itself.
    std::function<QWidget*(QWidget*)> cornice;
};

class Form_scelta_camp : public QWidget {
    Q_OBJECT
public:
    explicit Form_scelta_camp(AzioniScelta azioni);
    ~Form_scelta_camp() override;

    // The compact layout of the prediction menus (3730 twips wide).
    bool compatta() const;
    // Closes the chooser through its program's action.
    void esci(bool poi_aggiorna);

    // Fills the 45 rows from the list files and the season archives (proposed match days),
    // then the season lists; a list file that cannot be read is reported once.
    Q_INVOKABLE void campionati_tutti();
    // Appends the match-day shift items ("- 1" ...) to Combo1 after "Default".
    Q_INVOKABLE void carica_combo_scelta_giornata();
    // The search's progress on Pic_progress: `fatti` of `totale` with the text of the step;
    // totale 0 hides the band.
    Q_INVOKABLE void progresso_ricerca(int fatti, int totale, const QString& testo);
    // The captions of a step of the search (a vm::analisi::FaseRicerca), translated.
    Q_INVOKABLE void fase_ricerca(int fase);
    // Runs after each change of the progress panel (tests watch the panel through it).
    std::function<void()> progresso_mostrato;

    // The mode a reopened system asks for: by match day (Option1_0) or by date (Option1_1).
    void imposta_analisi_per_giornata(bool per_giornata);
    // The choice the controls hold now.
    vm::analisi::SceltaAnalisi scelta() const;
    const vm::analisi::ElencoCampionati& elenco() const { return elenco_; }
    // The chosen cup matches, in the order of MSFlexGrid2.
    const QList<vm::analisi::PartitaScelta>& partite_scelte() const { return scelte_; }
    // The chosen cup matches a reopened system brings (those of its templist.dat): listed, and
    // the cup box ticked when there is any.
    void imposta_partite_scelte(const QList<vm::analisi::PartitaScelta>& partite);

    // The series code row i shows on its band ("Ita - A"); empty for the hidden row 25.
    QString serie_riga(int i) const;

    // Handlers, as the buttons and lists run them.
    void cmdconferma_camp_Click();
    void Command5_Click();
    void Command4_Click();
    void Command2_Click();
    void cmdannulla_Click();
    void Command1_Click();
    void Command7_Click();
    void Check1_Click(int indice);
    void Combo1_Click();
    void CMBCAMPIONATOB_Click();
    void Option1_Click();
    void MonthView1_DateClick();
    // The cup panel.
    void ListView1_Click();
    void MSFlexGrid1_Click();
    void Check2_Click();
    void cmdconferma_Click();
    void mnueliminaselezionata_Click();
    void mnututte_Click();

    // Controls, named and indexed as the window has always named them.
    QFrame* Picture6;
    std::array<QCheckBox*, 46> Check1{};          // 0..44 rows, 45 the cup matches
    std::array<QComboBox*, 45> cmbgior_camp{};
    std::array<QLabel*, 4> Label1{};              // headings "Campionati" / "Giornate", twice
    QPushButton *Command1, *Command7, *Command2, *cmdconferma_camp;
    std::array<QPushButton*, 1> Command5{};
    QLabel *Label3, *Label5, *Label6, *Label7, *Label8;
    QComboBox *CMBCAMPIONATOB, *CMBCAMPIONATOB2, *Combo1;
    QCheckBox *chkPartitaInEsame, *Check3, *Check4;
    QFrame* Picture1;
    std::array<QRadioButton*, 2> Option1{};
    QLabel *Label9, *Label10, *Label11;           // "Data", "+", "GG"
    QLineEdit* txtData;
    QComboBox* cmbGG;
    QFrame *Pic_progress, *pic_est, *pic_barra;
    std::array<QLabel*, 1> Label2{};
    std::array<QLabel*, 2> Label3_progresso{};    // Label3(5), Label3(6): the panel's heading
    // The date box's calendar, made the first time it is asked for.
    QCalendarWidget* MonthView1();
    QLabel* lblapri;
    QFrame *pic_bigprogress, *pic_bigest, *pic_bigbarra;
    std::array<QLabel*, 2> lblmsgprogress{};
    // The cup panel.
    QFrame *Frame_comp, *Frame2;
    QTreeWidget* ListView1;
    FlexGrid *MSFlexGrid1, *MSFlexGrid2;
    QCheckBox* Check2;
    QPushButton *cmdconferma, *cmdannulla, *Command4;
    QLabel* lbltitologriglia;
    std::array<QLabel*, 8> Label4{};
    QComboBox* CMBCAMPIONATOB3;
    QMenu* Mnugestione;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void crea_pagina();
    void crea_righe();
    void crea_pannello_modo();
    void crea_pannello_coppe();
    void crea_progresso_grande();
    std::filesystem::path cartella_archivi() const;
    // Shows the model's row i in its controls, without raising their handlers.
    void mostra_riga(int i);
    void mostra_righe();
    // carica_cmbanno: the season lists from the ticked rows.
    void carica_cmbanno();
    void cmbgior_camp_Click(int indice, int posizione);
    void txtData_LostFocus();
    // The calendar shown on the date the box holds (today's when it holds none).
    void mostra_calendario();
    // The calendar closed by Esc, the focus back in the date box.
    void chiudi_calendario();
    bool calendario_aperto() const;
    void mostra_pagina(QWidget* pagina);
    QWidget* cornice();
    // The cup panel.
    void inizializza_griglia();
    void carica_msflexgrid();
    void carica_griglia();
    void carica_campionato(const QString& nomedb);
    void conferma_selezione();
    void mostra_scelte();
    int riga_archivio_scelta() const;  // row of ListView1 selected; -1 none
    // Row of MSFlexGrid1 <-> match of partite_ (the last stored match on row 1).
    vm::analisi::PartitaArchivioCoppa& partita_di_riga(int riga);
    void rimuovi_scelta(int indice);

    AzioniScelta azioni_;
    QCalendarWidget* calendario_ = nullptr;  // MonthView1, once made
    std::array<QString, 45> serie_;           // the rows' series codes, as painted
    vm::analisi::ElencoCampionati elenco_;
    bool da_command1_ = false;     // Command1's Tag "1": the cup box flips without the panel
    bool clic_da_griglia_ = false;
    bool senza_calendario_ = false;  // the date box taking the focus back from a closed calendar
    int riga_check2_ = 0;          // Check2's Tag: the match-grid row it stands for
    QString file_aperto_;          // the archive shown in MSFlexGrid1
    QList<vm::analisi::PartitaArchivioCoppa> partite_;
    QList<vm::analisi::PartitaScelta> scelte_;
    QList<vm::analisi::PartitaScelta> confermate_;  // the choice the search takes (SceltaAnalisi::partite_coppa)
    QList<vm::analisi::RigaCoppa> list2_;
    RitmoSchermo ritmo_barra_;  // the search's bar
};

} // namespace vm::ui::analisi
