#pragma once
// "Modifica Quote Bookmakers": a fixed percentage 0 to 100 for each of the ten bookmakers of the
// list, by position (the name boxes' order). Only the bookmakers whose position is in the
// calculation shown can be changed; the others stay grey at their percentage. "Ricalcola" stores
// the ten lists in the fixed percentages and asks for a new recovery calculation
// (memoria_calcolo().ricalcola); "Chiudi" or the close box leave both as they were.
#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace vm::ui::compagno {

class Form_Quote_Qorv : public QDialog {
    Q_OBJECT
public:
    explicit Form_Quote_Qorv(QWidget* parent = nullptr);

    // Names from qorv.dat of `cartella` (defaults when missing) and the positions taking part in
    // the calculation shown.
    void carica(const QString& cartella, const std::array<bool, 10>& coinvolti);

    QFrame* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    std::array<QLabel*, 10> lblQorv{};
    std::array<QComboBox*, 10> cmbQuoteQorv{};
    QPushButton* Command1;   // "Ricalcola"
    QPushButton* Command2;   // "Chiudi"

public slots:
    void Command1_Click();
    void Command2_Click();
};

} // namespace vm::ui::compagno
