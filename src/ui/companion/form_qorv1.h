#pragma once
// The companion's main window: the hub from which every piece of work of the companion starts.
// This version holds its frame and the bottom bar with "&ESCI", which ends the program.
#include <QWidget>

class QFrame;
class QPushButton;

namespace vm::ui::compagno {

class form_qorv1 : public QWidget {
    Q_OBJECT
public:
    explicit form_qorv1(QWidget* parent = nullptr);

    QFrame* Frame7;
    QPushButton* Command1;  // "&ESCI"

public slots:
    void Command1_Click();
};

} // namespace vm::ui::compagno
