#pragma once
// The archive-list window of the numbered archive kinds (cups, grand-prix seasons): the list of
// the kind's archives on the left or above, the rows of the chosen one in a grid, an editor panel
// over the grid. What every kind does alike with its list is here: loading an archive from the
// list after its integrity check, deleting an archive after the question, compacting after a
// change, the buttons made unavailable while the panel is open, the hand-over to the new-archive
// dialog, the error message. A kind's window adds its grid, its editor and its views.
#include "core/archives/liste.h"
#include "core/archives/sessione_archivio.h"
#include "ui/common/registry.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <span>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::ui::archivi {

class FinestraArchivi : public QWidget {
    Q_OBJECT
public:
    // Colours of a data cell by its column n (for the grand prix, the grid's column + 1): 0, 1
    // white on navy; 2, 3 navy on light blue; the others invalid (the grid's own).
    Q_INVOKABLE static QColor colorecella(int n);   // background
    Q_INVOKABLE static QColor colorecella2(int n);  // text
    // Compacts the open archive and opens it again; false after a reported failure (the archive kept).
    Q_INVOKABLE bool compatta_riprstina(const QString& nome);
    // The kind's list file rebuilt from the archives and sorted; a failure is reported.
    Q_INVOKABLE void scrivi_lista();
    Q_INVOKABLE void ordina_lista_archivi() {}  // sorted by scrivi_lista, in memory
    Q_INVOKABLE void abilita_pulsanti(bool stato);
    // Reloads the archive of the selected list line: integrity check, then the load.
    Q_INVOKABLE void ListView1_Click();
    // The list filled from the kind's list file; the first line selected.
    virtual void carica_griglia() = 0;
    // Opens the archive and shows its rows; false after a reported failure (nothing loaded).
    Q_INVOKABLE bool carica_campionato(const QString& nome);
    // The grid's columns and headings; the list's headings.
    virtual void carica_msflexgrid() = 0;
    virtual void inizializza_griglia() = 0;

    // The kind's handlers of the common controls.
    virtual void cmdesci_Click() = 0;
    virtual void MSFlexGrid1_Click() = 0;
    virtual void MSFlexGrid1_DblClick() = 0;
    virtual void Command1_Click() = 0;   // a new row
    virtual bool CmdSalva_Click() = 0;   // true when the panel's row was stored
    virtual void cmdelimina_Click() = 0; // the marked row deleted

    void mnueliminasel_Click();
    void cmdnuovacomp_Click();
    // Closes the editor panel, keeping nothing of what was typed.
    void cmdannulla_Click();
    bool pannello_aperto() const;

    QTreeWidget* ListView1;
    FlexGrid* MSFlexGrid1;
    QFrame *Frame1, *Frame2, *frame_modifica, *Shape5, *Shape_modifica;
    QLabel* Label4;
    std::array<QLabel*, 2> Label2{};
    QPushButton *cmdnuovacomp, *Command1, *cmdelimina, *cmdesci, *CmdSalva, *cmdannulla;
    QMenu *mnuelimina, *mnudettaglio, *mnuannulla;
    QAction* mnueliminasel;

protected:
    // `sessione` is the kind's window's own (it may not be made yet: it is used only later);
    // `creazione` its new-archive dialog.
    FinestraArchivi(vm::archivi::SessioneArchivio& sessione, IdFinestra creazione);

    // The kind: its list file rebuilt; the archive file deleted (throws ErroreArchivio); the
    // integrity check before an archive of the list is loaded; the rows shown forgotten.
    virtual vm::archivi::EsitoListe aggiorna_lista() = 0;
    virtual void elimina_file(const QString& nome) = 0;
    virtual void controlla(const QString& nome) = 0;
    virtual void dimentica_righe() = 0;
    // The grid's popup on a right click.
    virtual QMenu* menu_griglia() const = 0;
    // The kind's controls, made once by prepara.
    virtual void crea_controlli() = 0;
    // Opens `nome` in the session and shows its rows (the kind's current view); throws
    // ErroreArchivio. Then the view is back to the whole archive, whether the load worked or not.
    virtual void mostra_archivio(const QString& nome) = 0;
    virtual void vista_intera() = 0;
    // What the kind does when its panel closes, before the rows get their colours back (a new
    // entry never stored goes).
    virtual void pannello_chiuso() = 0;
    // The date box's text as the kind lays it out while the user types.
    virtual QString data_disposta(const QString& testo) const = 0;
    // The completion of a name box's text (empty: none); may throw ErroreArchivio.
    virtual QString completa(const QLineEdit* casella, const QString& prefisso) = 0;
    // The kind's own handling of its boxes' events (true: eaten), after the common one.
    virtual bool evento_casella(QLineEdit*, QEvent*) { return false; }
    // Whether the open window takes the menus away.
    virtual bool toglie_menu() const { return true; }
    // The kind's steps when the window closes, before the session is closed.
    virtual void chiusura_finestra() {}

    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // Caption, icon, frame, the kind's controls and their translation.
    void prepara(const QString& titolo);
    // The grid and list set up, the list rebuilt from the archives, the borders drawn and the
    // first archive loaded unchecked.
    void avvia();
    // The grid's columns of those widths (twips), centred, `fisse` of them fixed; column 0 headed
    // `prima`, the others by their translated headings.
    void imposta_griglia(std::span<const int> larghezze, int fisse, const QString& prima,
                         std::span<const char* const> intestazioni);
    // The list's headings: the visible ones translated, the others (file name, ...) hidden.
    void intesta_elenco(const QStringList& visibili, const QStringList& nascoste);
    // After the list is filled: the season column narrower when a scroll bar shows, the first line chosen.
    void elenco_caricato();
    // `n` data rows of the grid, the text of each cell from `testo(row 0.., column)`, in their colours.
    void riempi_griglia(int n, const std::function<QString(int, int)>& testo);
    // A whole row in those colours (invalid: the column's own, see colorecella).
    void colora_riga(int riga, const QColor& sfondo, const QColor& testo);
    // Every data cell grey while the panel is open, back to the columns' colours after.
    void colora_dati(bool grigio);
    // The panel shown over the middle of the grid, the rest greyed and unavailable; and closed.
    // Shows the editor panel over the greyed grid. No other archive can be loaded under it; the
    // window's commands are held too unless `blocca_comandi` is false (a stored row edited).
    void mostra_pannello(bool blocca_comandi = true);
    void chiudi_pannello();
    // The date box and the name boxes get the typing aids.
    void aiuta_caselle(QLineEdit* giorno, std::initializer_list<QLineEdit*> nomi);

    // Frame2 with its caption Label4 and the archive list ListView1 of `colonne` columns, at
    // those places (twips); then, once the other controls are made, the list's popup and the
    // common controls' connections.
    void crea_elenco(int larghezza, int altezza, int alto_etichetta, int alto_lista, int colonne);
    void crea_menu_elenco();
    // The grid's popups: mnudettaglio captioned `dettaglio`, and mnuannulla captioned `annulla`
    // with its one item "Annulla Dettaglio" (named `nome`), which is returned.
    QAction* crea_menu_griglia(const QString& dettaglio, const QString& annulla, const char* nome);

    void errore(const QString& testo, const QString& dettaglio = {});
    QString file_scelto() const;
    int riga_ricordata() const;
    void ricorda_riga(int riga);
    // Hides the window in its frame (the dialogs it opens show it again).
    void nascondi();

    // The grid's column c shows the colours of colorecella(c + scarto_colori_).
    int scarto_colori_ = 0;
    bool cancellazione_ = false;    // the last key deleted: no layout, no completion
    bool in_completamento_ = false; // the boxes are being filled, not typed into

private:
    void data_cambiata();
    void nome_cambiato(QLineEdit* t);

    vm::archivi::SessioneArchivio& sessione_;
    IdFinestra creazione_;
    QLineEdit* casella_data_ = nullptr;
};

} // namespace vm::ui::archivi
