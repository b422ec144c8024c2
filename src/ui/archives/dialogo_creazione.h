#pragma once
// The new-archive dialog "Creazione Archivi" of the numbered archive kinds (cups, grand-prix
// seasons): season, competition (or a typed name under the "Altro" item), the archives of the kind
// already saved; Conferma creates the archive and opens the kind's archive window anew. A kind's
// dialog describes itself in a GenereArchivio and says what Annulla does.
#include "core/archives/liste.h"
#include "ui/common/registry.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vm::ui::archivi {

// What a kind's new-archive dialog differs by.
struct GenereArchivio {
    Qt::WindowFlags cornice;  // the frame's buttons
    QString istruzioni;
    QStringList competizioni;  // offered, as Italian keys
    int voce_altro = 0;        // the position of "Altro"
    int voce_iniziale = 0;     // the competition chosen on opening
    // The seasons offered on a day, with the proposed one.
    std::function<QStringList(const QDate& oggi, int& proposta)> stagioni;
    // The kind's list file rebuilt.
    std::function<vm::archivi::EsitoListe()> aggiorna_lista;
    // The saved archives as competition, season and file (`danno`: what could not be read).
    std::function<QList<QStringList>(QString& danno)> archivi_salvati;
    // Creates the archive of a competition (its item's position `voce`) and season, giving its
    // name; throws vm::campionato::ErroreArchivio.
    std::function<QString(const QString& serie, const QString& stagione, int voce)> crea;
    IdFinestra finestra_archivio;  // the kind's archive window
    std::function<void()> apri_finestra_archivio;  // how that window is opened
};

class DialogoCreazione : public QWidget {
    Q_OBJECT
public:
    // The seasons offered on `oggi` with the proposed one selected (the load passes today).
    Q_INVOKABLE void carica_stagioni(const QDate& oggi);
    Q_INVOKABLE void inizializza_griglia();
    Q_INVOKABLE void carica_griglia();
    // Creates the archive; its name, empty after a reported failure (the limit included).
    Q_INVOKABLE QString creazione_campionato();
    // True when the chosen competition and season are not listed yet (exact comparison);
    // otherwise the message, and false.
    Q_INVOKABLE bool controllo_campionati_esistenti();

    void Combo2_Click();
    void cmdconferma_Click();
    virtual void Command1_Click() = 0;

    // The competition as stored: the typed name under "Altro", the item's Italian key otherwise.
    QString competizione_scelta() const;

    QFrame *Frame1, *Shape1;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QComboBox *Cmbstagione, *Combo2;
    QLineEdit* txtcomp;
    QTreeWidget* ListView1;
    QPushButton *cmdconferma, *Command1;

protected:
    explicit DialogoCreazione(GenereArchivio genere);

    bool creato() const { return creato_; }

private:
    void carica();
    void avviso_lista(const vm::archivi::EsitoListe& esito);
    GenereArchivio genere_;
    bool creato_ = false;
};

} // namespace vm::ui::archivi
