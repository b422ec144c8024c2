#pragma once
// The grand-prix archive window "Gestione Archivi  Formula 1": the list of grand-prix archives
// (list3.dat), the rows of the chosen season in a 7-column grid, the row editor with name
// completion, "Nuovo GP" (a whole grand prix from the last one), row and archive deletion, the
// detail views by circuit and by driver, and the doors to the run window, the standings and the
// season summary. The window owns the archive's session; the run window works through it.
#include "core/archives/grandprix/sessione.h"
#include "ui/archives/finestra_archivi.h"

#include <QList>

namespace vm::ui::gp {

class Form_f1 : public archivi::FinestraArchivi {
    Q_OBJECT
public:
    Form_f1();
    ~Form_f1() override;

    // Public procedures, as other windows call them.
    Q_INVOKABLE void inizializza_griglia() override;
    // list3.dat is rebuilt from the grand-prix archives (scrivi_lista) and listed.
    Q_INVOKABLE void carica_griglia() override;
    Q_INVOKABLE void carica_msflexgrid() override;
    // Removes the incomplete rows of the open archive; how many, -1 after a reported failure.
    Q_INVOKABLE int controllo_integrita();

    // Handlers, as the controls run them.
    void cmdesci_Click() override;
    void MSFlexGrid1_Click() override;
    void MSFlexGrid1_DblClick() override;
    void Command1_Click() override;
    bool CmdSalva_Click() override;  // true when the row was stored
    void cmdnuovogp_Click();
    void cmdelimina_Click() override;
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

private:
    enum class Dettaglio { nessuno, circuito, pilota };
    void crea_controlli() override;
    void crea_pannello();
    // Opened (unless it is open already), its rows shown: the kept detail view once, when one
    // is on; the next load shows all.
    void mostra_archivio(const QString& nome) override;
    void vista_intera() override { dettaglio_ = Dettaglio::nessuno; }
    void mostra_righe(const QList<vm::gp::RigaGp>& righe);
    void mostra_dettaglio(Dettaglio d, const QString& nome);
    void apri_pannello(const vm::gp::RigaGp& r, int colonna);
    void pannello_chiuso() override;
    // A slash after the day and after the month.
    QString data_disposta(const QString& testo) const override;
    QString completa(const QLineEdit* casella, const QString& prefisso) override;
    // Upper-case codes of the arrival box, the whole text chosen on entry, a date left
    // unfinished cleared.
    bool evento_casella(QLineEdit* t, QEvent* e) override;
    // A new entry left open goes with the window (only its own placeholder row), and the
    // windows that work through the session.
    void chiusura_finestra() override;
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
    bool in_chiusura_ = false;
};

} // namespace vm::ui::gp
