#pragma once
// The grand-prix archive window "Gestione Archivi  Formula 1": the list of grand-prix archives
// (list3.dat), the rows of the chosen season in a 7-column grid, the row editor with name
// completion, "Nuovo GP" (a whole grand prix from the last one), row and archive deletion, the
// detail views by circuit and by driver, and the doors to the run window, the standings and the
// season summary. The window owns the archive's session; the run window works through it.
#include "core/archives/grandprix/sessione.h"
#include "ui/archives/finestra_archivi.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::gp {

class Form_f1 : public archivi::FinestraArchivi {
    Q_OBJECT
public:
    Form_f1();
    ~Form_f1() override;

    // Public procedures, as other windows call them.
    Q_INVOKABLE void inizializza_griglia();
    // list3.dat is rebuilt from the grand-prix archives (scrivi_lista) and listed.
    Q_INVOKABLE void carica_griglia() override;
    // Opens the archive and shows its rows (the kept detail view once, when one is on); false
    // after a reported failure (nothing loaded).
    Q_INVOKABLE bool carica_campionato(const QString& nome) override;
    Q_INVOKABLE void carica_msflexgrid();
    // Removes the incomplete rows of the open archive; how many, -1 after a reported failure.
    Q_INVOKABLE int controllo_integrita();

    // Handlers, as the controls run them.
    void cmdesci_Click();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_DblClick();
    void Command1_Click();
    bool CmdSalva_Click();  // true when the row was stored
    void cmdannulla_Click();
    void cmdnuovogp_Click();
    void cmdelimina_Click();
    void mnudettgp_Click();
    void mnudettpilota_Click();
    void mnuannulladet_Click();
    void cmdvis_gp_Click();
    void cmdpiloti_Click();
    void cmdriepilogo_Click();
    // The grid's popup on a right click: "Annulla Dettaglio" while a detail view is on.
    QMenu* menu_griglia() const override;

    // State, read by the other grand-prix windows and the tests.
    vm::gp::Sessione& sessione() { return sessione_; }
    bool dettaglio_attivo() const { return dettaglio_ != Dettaglio::nessuno; }
    bool riga_selezionata() const { return riga_selezionata_; }
    QString Tag() const { return sessione_.file(); }
    // The selected list line's values: competition, season, "tipo" (desc.squadre).
    QString serie_scelta() const;
    QString stagione_scelta() const;
    QString tipo_scelto() const;
    // Shows the window again in its frame (the run window, standings and summary close so).
    void riappari();
    bool in_chiusura() const { return in_chiusura_; }

    QLabel* Label7;
    std::array<QLabel*, 7> Label1{};
    std::array<QLineEdit*, 7> txtarchivio{};
    QPushButton *cmdvis_gp, *cmdpiloti, *cmdriepilogo, *cmdnuovogp;
    QAction *mnudettgp, *mnudettpilota, *mnuannulladet;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Dettaglio { nessuno, circuito, pilota };
    void crea_controlli();
    void crea_pannello();
    void mostra_righe(const QList<vm::gp::RigaGp>& righe);
    void colora_riga(int riga, const QColor& sfondo, const QColor& testo);
    void colora_dati(bool grigio);
    void mostra_dettaglio(Dettaglio d, const QString& nome);
    void apri_pannello(const vm::gp::RigaGp& r, int colonna);
    void chiudi_pannello();
    void nome_cambiato(int indice);
    void data_cambiata();
    vm::archivi::EsitoListe aggiorna_lista() override;
    void elimina_file(const QString& nome) override;
    // Opened, so that the check works on the session the load then uses.
    void controlla(const QString& nome) override;
    void dimentica_righe() override;
    // The open season's rows for the standings; false (reported) when they cannot be read.
    bool righe_stagione(QList<vm::gp::RigaGp>& righe);
    int cima() const;
    void a_cima(int riga);

    vm::gp::Sessione sessione_;
    QList<vm::gp::RigaGp> righe_;  // the rows shown, 1..n
    vm::gp::RigaGp in_modifica_;   // the row the panel edits
    qlonglong segnaposto_ = 0;     // the placeholder row of a new entry (0: none)
    Dettaglio dettaglio_ = Dettaglio::nessuno;
    QString nome_dettaglio_;
    bool riga_selezionata_ = false;
    bool cancellazione_ = false;
    bool in_completamento_ = false;
    bool in_chiusura_ = false;
};

} // namespace vm::ui::gp
