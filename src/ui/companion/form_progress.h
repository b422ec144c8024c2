#pragma once
// The progress window of every long operation of the companion: a borderless band with its
// message and a bar. Contract: set the bar's maximum to the number of steps and the value to 0,
// centre it on the calling window, show it modeless over it, raise the value after each step,
// close it at the end.
#include <QWidget>

class QLabel;
class QProgressBar;

namespace vm::ui::compagno {

class form_progress : public QWidget {
    Q_OBJECT
public:
    explicit form_progress(QWidget* parent = nullptr);

    // Centred on `chiamante` and shown with `passi` steps to go.
    void avvia(QWidget* chiamante, int passi);
    // One step done; the bar shows it and pending window events run every 64 steps and at the last.
    void passo();

    QLabel* Label1;
    QProgressBar* ProgressBar1;

private:
    int fatti_ = 0;
};

} // namespace vm::ui::compagno
