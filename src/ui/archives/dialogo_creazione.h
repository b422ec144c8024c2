#pragma once
// The new-archive dialog "Creazione Archivi" of the numbered archive kinds (cups, grand-prix
// seasons): season, competition (or a typed name under the "Altro" item), the archives of the kind
// already saved; Conferma creates the archive and opens the kind's archive window anew. A kind's
// dialog gives its offers, its list file, its creator and what Annulla does.
#include "core/archives/liste.h"
#include "ui/common/registry.h"

#include <QDate>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vm::ui::archivi {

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
    // A kind's dialog: its frame's buttons and its instructions.
    DialogoCreazione(Qt::WindowFlags cornice, const QString& istruzioni);
    // The rest of the set-up, once the kind's dialog is made (its hooks answer from here on),
    // with the competition item `voce_iniziale` chosen.
    void carica(int voce_iniziale);

    // The kind: the competitions offered (Italian keys) and the position of "Altro"; the
    // seasons offered on `oggi` and the proposed one; the list file rebuilt; the saved archives
    // as competition, season and file (`danno` says what could not be read); the creator of the
    // archive (throws vm::campionato::ErroreArchivio); the archive window and how it is opened.
    virtual QStringList competizioni() const = 0;
    virtual int voce_altro() const = 0;
    virtual QStringList stagioni(const QDate& oggi, int& proposta) const = 0;
    virtual vm::archivi::EsitoListe aggiorna_lista() const = 0;
    virtual QList<QStringList> archivi_salvati(QString& danno) const = 0;
    virtual QString crea(const QString& serie, const QString& stagione) = 0;
    virtual IdFinestra finestra_archivio() const = 0;
    virtual void apri_finestra_archivio() = 0;

    bool creato() const { return creato_; }

private:
    void avviso_lista(const vm::archivi::EsitoListe& esito);
    bool creato_ = false;
};

} // namespace vm::ui::archivi
