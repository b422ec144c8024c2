#pragma once
// The new grand-prix archive dialog "Creazione Archivi": season, competition (or a typed name
// under "Altro . . . "), the archives already saved; Conferma creates the archive and opens the
// archive window anew, Annulla shows it again as it was.
#include <QDate>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vm::ui::gp {

class Form_f1a : public QWidget {
    Q_OBJECT
public:
    Form_f1a();

    // The seasons offered on `oggi` with the proposed one selected (the load passes today).
    Q_INVOKABLE void carica_stagioni(const QDate& oggi);
    Q_INVOKABLE void inizializza_griglia();
    Q_INVOKABLE void carica_griglia();
    // Creates the archive; its name, empty after a reported failure (the limit included).
    Q_INVOKABLE QString creazione_campionato();
    // True when the chosen competition and season are not listed yet; otherwise the message.
    Q_INVOKABLE bool controllo_campionati_esistenti();

    void Combo2_Click();
    void cmdconferma_Click();
    void Command1_Click();

    // The competition as stored: the typed name under "Altro . . . ", the item's Italian key otherwise.
    QString competizione_scelta() const;

    QFrame *Frame1, *Shape1;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QComboBox *Cmbstagione, *Combo2;
    QLineEdit* txtcomp;
    QTreeWidget* ListView1;
    QPushButton *cmdconferma, *Command1;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool creato_ = false;
};

} // namespace vm::ui::gp
