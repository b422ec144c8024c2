#pragma once
// The two small dialogs of every recovery calculation, capital first: `Form_capitale` (1.000 to
// 200.000 in steps of 1.000) and `Form_QR` (recovery odds 1,00 to 5,00 in steps of 0,01, and
// "Applica a tutte le % utili"). Each opens on its first item (the box unticked), is shown modally,
// and on "&Conferma" or Enter writes its choice into memoria_calcolo() and accepts; closed any other
// way (Esc) it rejects and writes nothing. Enter in `Form_QR` confirms as the button does, box
// included.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace vm::ui::compagno {

class Form_capitale : public QDialog {
    Q_OBJECT
public:
    explicit Form_capitale(QWidget* parent = nullptr);
    QFrame* Shape1;
    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* Label2;
    QPushButton* Command1;
    // The value an item stands for ("1000" after its blank).
    static float valore(const QString& voce);
public slots:
    void Command1_Click();
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class Form_QR : public QDialog {
    Q_OBJECT
public:
    explicit Form_QR(QWidget* parent = nullptr);
    QFrame* Shape1;
    QLabel* Label1;
    QComboBox* Combo1;
    QCheckBox* Check1;
    QPushButton* Command1;
    // The value an item stands for (" 1.00" is 1, " 1.1" is 1,1).
    static float valore(const QString& voce);
public slots:
    void Command1_Click();
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace vm::ui::compagno
