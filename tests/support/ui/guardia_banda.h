#pragma once
// For a test that stops the main window's download by a user's act (a close, a key): should the
// download still run after `millisecondi`, the guard presses the progress band's Annulla and says
// so (scaduta()), so that the test ends and fails instead of waiting out the download's time-out.
#include "ui/shell/MDIForm1.h"

#include <QPushButton>
#include <QTimer>

class GuardiaBanda {
public:
    explicit GuardiaBanda(vm::ui::shell::MDIForm1* m, int millisecondi = 10000) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this, m] {
            scaduta_ = true;
            if (auto* annulla = m->Pct_big->findChild<QPushButton*>("cmdannulla")) annulla->click();
        });
        timer_.start(millisecondi);
    }
    void ferma() { timer_.stop(); }
    bool scaduta() const { return scaduta_; }

private:
    QTimer timer_;
    bool scaduta_ = false;
};
