#pragma once
// "Fonti dei Risultati": the list of sources of results (fonti.txt of the program folder, see
// core/update/fonti.h). The grid shows every good line (address, series, season); the lines the
// list cannot read are named below it and kept in the file as they are. "Aggiungi" appends the
// address, series and season typed below the grid; "Rimuovi" takes the chosen source's line out;
// "Prova" fetches the chosen source (a step: the main window's band shows, its "Annulla" stops
// it) and says what it would bring to the archives, or why it cannot: nothing is written, and
// the validators of "Aggiorna Risultati" stay as they are.
#include "core/update/fonti.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vm::ui::aggiornamento {

class frmfonti : public QWidget {
    Q_OBJECT
public:
    frmfonti();

    QLabel* Label1;          // "Fonti elencate"
    QTableWidget* grdfonti;  // one row per source: address, series, season
    QLabel* Label2;          // "Indirizzo"
    QLineEdit* txtindirizzo;
    QLabel* Label3;          // "Competizione"
    QComboBox* cmbserie;     // first "(del file)": the series the file names
    QLabel* Label4;          // "Stagione"
    QLineEdit* txtstagione;
    QLabel* lblmessaggio;    // what "Prova" found, the lines not read, a fault
    QPushButton* cmdaggiungi;
    QPushButton* cmdrimuovi;
    QPushButton* cmdprova;
    QPushButton* cmdchiudi;

    void cmdaggiungi_Click();
    void cmdrimuovi_Click();
    void cmdprova_Click();

private:
    // Reads the list again and shows it, the choice kept where it can be.
    void carica();
    void mostra_messaggio(const QString& testo, bool errore);
    int scelta() const;  // index in elenco_.fonti, -1 when none

    vm::aggiornamento::ElencoFonti elenco_;
};

} // namespace vm::ui::aggiornamento
