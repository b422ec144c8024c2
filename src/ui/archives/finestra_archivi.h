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

class QFrame;
class QLabel;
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
    virtual bool carica_campionato(const QString& nome) = 0;

    void mnueliminasel_Click();
    void cmdnuovacomp_Click();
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

    // Frame2 with its caption Label4 and the archive list ListView1 of `colonne` columns, at
    // those places (twips); then, once the other controls are made, the list's popup and the
    // common buttons' and list's connections.
    void crea_elenco(int larghezza, int altezza, int alto_etichetta, int alto_lista, int colonne);
    void crea_menu_elenco();

    void errore(const QString& testo, const QString& dettaglio = {});
    QString file_scelto() const;
    int riga_ricordata() const;
    void ricorda_riga(int riga);
    // Hides the window in its frame (the dialogs it opens show it again).
    void nascondi();

private:
    vm::archivi::SessioneArchivio& sessione_;
    IdFinestra creazione_;
};

} // namespace vm::ui::archivi
