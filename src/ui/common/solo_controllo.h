#pragma once
// While a window waits for work that the user may stop, one control takes the user's input and
// every other widget of the program lets it go by: the window stays frozen for input but its stop
// button, and painting and timers go on.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vm::ui {

class SoloControllo : public QObject {
public:
    explicit SoloControllo(QWidget* controllo);
    ~SoloControllo() override;
    SoloControllo(const SoloControllo&) = delete;
    SoloControllo& operator=(const SoloControllo&) = delete;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QPointer<QWidget> controllo_;
};

} // namespace vm::ui
