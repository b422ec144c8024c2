#pragma once
// A label that acts when it is clicked (check and command labels that are labels, not buttons):
// the release of a press runs the action, the pointer shows a hand. The object lives as long as
// its label.
#include <QEvent>
#include <QLabel>
#include <QObject>

#include <functional>
#include <utility>

namespace vm::ui {

class ClicEtichetta : public QObject {
public:
    ClicEtichetta(QLabel* etichetta, std::function<void()> azione) : QObject(etichetta), azione_(std::move(azione)) {
        etichetta->installEventFilter(this);
        etichetta->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(o, e);
        azione_();
        return true;
    }

private:
    std::function<void()> azione_;
};

} // namespace vm::ui
