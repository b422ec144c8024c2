#include "ui/common/testo_sostituito.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace vm::ui {

namespace {

// The whole text selected with the caret at its start, so that a text longer than its box shows
// its beginning (a name, a date) while typing still replaces it all.
void seleziona_tutto(QLineEdit* casella) {
    const int n = int(casella->text().size());
    casella->setSelection(n, -n);
}

// Watches the widget taking the focus (the box, or the list it types for) and the box itself.
class Sostituzione : public QObject {
public:
    explicit Sostituzione(QLineEdit* casella) : QObject(casella), casella_(casella) {
        connect(casella, &QLineEdit::textEdited, this, [this] { digitato_ = true; });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::FocusIn:
            switch (static_cast<QFocusEvent*>(e)->reason()) {
            case Qt::MouseFocusReason:
                dal_clic_ = true;
                break;
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
                break;  // back to the window or from the open list: the box as it was left
            default:
                seleziona_tutto(casella_);
                // Again once the move is over: a window that fills the box after giving it the
                // focus would otherwise leave the caret at the end. Never over what was typed.
                digitato_ = false;
                QTimer::singleShot(0, this, [this] {
                    if (!digitato_ && casella_->hasFocus()) seleziona_tutto(casella_);
                });
            }
            break;
        case QEvent::FocusOut:
            dal_clic_ = false;
            break;
        case QEvent::MouseButtonPress:
            // A press inside a selection would start dragging it and then drop the selection.
            if (dal_clic_) casella_->deselect();
            break;
        case QEvent::MouseButtonRelease:
            if (dal_clic_) {
                dal_clic_ = false;
                seleziona_tutto(casella_);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit* casella_;
    bool dal_clic_ = false;
    bool digitato_ = false;
};

} // namespace

void testo_sostituito(QLineEdit* casella) {
    if (!casella) return;
    casella->installEventFilter(new Sostituzione(casella));
}

void testo_sostituito(QComboBox* lista) {
    if (!lista || !lista->lineEdit()) return;
    auto* s = new Sostituzione(lista->lineEdit());
    lista->installEventFilter(s);
    lista->lineEdit()->installEventFilter(s);
}

} // namespace vm::ui
