#pragma once
// The grand-prix analysis set-up: the user picks archives from list3.dat, marks one grand prix
// per archive (the next one to run is proposed), chooses the season the analysis starts from and
// confirms: the figures of every marked grand prix become the work table of the betting window
// Form_f1g, which is shown while this window hides.
#include "core/grandprix/scelta_gp.h"
#include "core/grandprix/statistiche.h"

#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::gp {

class Form_f1e : public QWidget {
    Q_OBJECT
public:
    Form_f1e();

    // A marked grand prix as the list of marked ones holds it.
    struct Segnato {
        QString serie, stagione;
        vm::gp::GranPremioScelto gp;
    };
    const std::vector<Segnato>& segnati() const { return segnati_; }
    // A saved system reopened: the marked grands prix and the season choice, then confirmed.
    void imposta_segnati(const std::vector<Segnato>& segnati, int stagione);

public slots:
    void cmdconferma_Click();
    void carica_griglia();
    void carica_campionato(const QString& nomedb);
    void ListView1_Click();
    void MSFlexGrid1_Click();
    void Check2_Click();
    void Command4_Click();
    void mnueliminaselezionata_Click();
    void mnututte_Click();

public:
    QFrame *Frame_comp, *Frame2;
    QLabel* Label4;
    QTreeWidget* ListView1;
    FlexGrid* MSFlexGrid1;
    QCheckBox* Check2;
    QLabel* lbltitologriglia;
    FlexGrid* MSFlexGrid2;
    QLabel* Label3;
    QComboBox* CMBCAMPIONATOB3;
    QPushButton *cmdconferma, *Command4;
    // While a confirmation analyses the marked grands prix: the grands prix done, and "Annulla",
    // which stops the analysis after the grand prix in hand, nothing built, the window as it was.
    QProgressBar* ProgressBar1;
    QPushButton* cmdannulla;
    std::array<QLabel*, 4> Label2{};
    QMenu* Mnugestione;
    QAction *mnueliminaselezionata, *mnututte;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void carica_msflexgrid();
    void rimuovi_segnato(int riga);
    void aggiorna_titolo();
    void scrivi_segnati();

    QString archivio_;                           // file of the archive shown
    std::vector<vm::gp::VoceGranPremio> voci_;   // rows of MSFlexGrid1
    std::vector<Segnato> segnati_;               // rows of MSFlexGrid2
    bool impostazione_casella = false;
    bool annullata_ = false;  // "Annulla" pressed during the confirmation
};

} // namespace vm::ui::gp
