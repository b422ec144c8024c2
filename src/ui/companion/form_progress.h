#pragma once
// The progress window of every long operation of the companion: a borderless band with its
// message and a bar. Contract: set the bar's maximum to the number of steps and the value to 0,
// centre it on the calling window, show it modeless over it, raise the value after each step,
// close it at the end.
#include <QPointer>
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
    // The bar set again to `passi` steps to go, the window left where it is and as it is drawn.
    void riparti(int passi);

    QLabel* Label1;
    QProgressBar* ProgressBar1;

private:
    int fatti_ = 0;
};

// The progress window of an operation. One shown already by an operation that encloses this one is
// taken over, its bar set to this one's steps, and left to that one to close: the user sees one
// window for the whole of what he waits for. Otherwise one is shown now over `chiamante` and
// closed when this ends.
class Avanzamento {
public:
    Avanzamento(QWidget* chiamante, int passi);
    ~Avanzamento();
    Avanzamento(const Avanzamento&) = delete;
    Avanzamento& operator=(const Avanzamento&) = delete;
    void passo();

private:
    QPointer<form_progress> finestra_;
    bool propria_ = false;
};

} // namespace vm::ui::compagno
