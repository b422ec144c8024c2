#pragma once
// The cup archive window "Gestione Archivi Competizioni": the list of cup archives, the matches
// of the chosen one in a 14-column grid, the match editor, the deletion of a competition and the
// listings of one team's matches. Besides the main instance (the registry's, opened by the
// menu), the betting window's look-up keeps two listing instances, coppa_casa and coppa_fuori,
// each with its own archive session.
#include "core/archives/cups/sessione.h"
#include "ui/archives/finestra_archivi.h"

#include <QList>
#include <QPointer>

namespace vm::ui::coppa {

class Form_coppa : public archivi::FinestraArchivi {
    Q_OBJECT
public:
    enum class Ruolo { principale, elenco_squadra };
    explicit Form_coppa(Ruolo ruolo = Ruolo::principale);
    ~Form_coppa() override;

    // Public procedures, as other windows call them.
    Q_INVOKABLE void menuA();
    Q_INVOKABLE void menuB();
    Q_INVOKABLE void inizializza_griglia() override;
    // list2.dat is rebuilt from the cup archives (scrivi_lista) and listed.
    Q_INVOKABLE void carica_griglia() override;
    Q_INVOKABLE void carica_msflexgrid() override;
    // Removes the incomplete matches; the number removed, -1 after a reported failure.
    Q_INVOKABLE int controllo_integrita(const QString& nome);

    // Handlers, as the controls run them.
    void cmdesci_Click() override;
    void MSFlexGrid1_Click() override;
    void MSFlexGrid1_DblClick() override;
    void Command1_Click() override;
    bool CmdSalva_Click() override;  // true when the match was stored
    void cmdelimina_Click() override;
    void mnuannulladett_Click();
    // The grid's popup on a right click: "Annulla Dettaglio" while a team is listed.
    QMenu* menu_griglia() const override;

    // State, read by the look-up and the tests.
    const vm::coppa::Sessione& sessione() const { return sessione_; }
    bool dettaglio_squadra() const { return dettaglio_squadra_; }
    bool partita_selezionata() const { return partita_selezionata_; }
    QString Tag() const { return sessione_.file(); }

    std::array<QLabel*, 16> Label1{};
    std::array<QLineEdit*, 14> txtarchivio{};
    QMenu* mnudettsq;
    QAction *mnsqa, *mnusqb, *mnuannulladett;

private:
    void crea_controlli() override;
    void crea_pannello();
    // Opened, its matches shown in date order.
    void mostra_archivio(const QString& nome) override;
    void vista_intera() override { dettaglio_squadra_ = false; }
    void mostra_partite(const QList<vm::coppa::PartitaCoppa>& partite);
    void listato(vm::coppa::Lato lato);
    void apri_pannello(const vm::coppa::PartitaCoppa& p, int riga, int colonna);
    void pannello_chiuso() override;
    // Day, month and year: the digits laid out again whatever slashes a paste brought.
    QString data_disposta(const QString& testo) const override;
    QString completa(const QLineEdit* casella, const QString& prefisso) override;
    // The listing instances keep the menus.
    bool toglie_menu() const override { return ruolo_ == Ruolo::principale; }
    vm::archivi::EsitoListe aggiorna_lista() override;
    void elimina_file(const QString& nome) override;
    // The cup's own check holds the archive alone: the session is closed first.
    void controlla(const QString& nome) override;
    void dimentica_righe() override;

    Ruolo ruolo_;
    vm::coppa::Sessione sessione_;
    QList<vm::coppa::PartitaCoppa> partite_;  // the rows shown, 1..n
    vm::coppa::PartitaCoppa in_modifica_;     // the match the panel edits (id 0: a new one)
    bool dettaglio_squadra_ = false;
    bool partita_selezionata_ = false;
    bool nuova_ = false;
};

// The listing instances of the betting window's look-up, made on first use (null without a
// main window to hold them only when they cannot be made).
Form_coppa* coppa_casa();
Form_coppa* coppa_fuori();
// Unloads both listing instances (the betting window's exit, the chooser's confirmation).
void scarica_coppe_squadre();

// The cup branch of the look-up of a clicked match: opens in coppa_casa the newest archive
// listed under `competizione` (the full name), lists the home team's matches as first team with
// the clicked match (date and teams) cyan, and in coppa_fuori the away team's matches as second
// team; both shown one above the other from `top` (pixels in the workspace). Returns false,
// after telling the user, when the competition is not listed or the match is not in its archive.
bool mostra_risultati_coppa(const QString& competizione, const QDate& data, const QString& casa,
                            const QString& fuori, int top);

} // namespace vm::ui::coppa
