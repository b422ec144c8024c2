#pragma once
// The splash window: shown at program start while the main window loads; the user enters with
// the button "Entra", any key, or after 25 seconds. The menu Info shows it again as the about
// box (button "Esci").
#include <QColor>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace vm::ui::shell {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();

    QPushButton* Command1;
    QLabel* Image2;       // the updater button
    QLabel* lblVersion;
    QTimer* Timer2;       // automatic entry, 25 s
    QTimer* Timer3;       // blinking of the version line, 500 ms
    QLabel* Label1;       // product line
    QLabel* Label2;       // maker line
    QLabel* Label3;       // web address
    QLabel* Label4;       // e-mail address

public slots:
    void Command1_Click();
    void Timer2_Timer();
    void Timer3_Timer();
    void Image2_Click();
    void Form_KeyPress();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Form_Initialize();
    void Form_Load();
    // The main window, loaded hidden while the splash stands (after its first paint).
    void carica_principale();
    QLabel* sfondo_;
    bool principale_chiesta_ = false;
};

} // namespace vm::ui::shell
