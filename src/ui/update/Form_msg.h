#pragma once
// "Messaggio": the message that an archive update package carries, shown once the update is in
// place. A modal window of its own (not a child of the main window), one instance at a time;
// "OK" closes it and the next message gets a fresh window.
#include <QDialog>

class QPushButton;
class QTextEdit;

namespace vm::ui::aggiornamento {

class Form_msg : public QDialog {
    Q_OBJECT
public:
    Form_msg();

    QTextEdit* txtmessaggio;  // read-only, plain text
    QPushButton* Command1;    // "OK"

    void Command1_Click();
};

// Shows `messaggio` in Form_msg, modal, and returns once the user has closed it; an empty message
// shows nothing.
void mostra_messaggio(const QString& messaggio, QWidget* proprietario);

} // namespace vm::ui::aggiornamento
