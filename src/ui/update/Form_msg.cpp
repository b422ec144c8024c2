/*
 * Shows one text in a fixed-size dialog and blocks the caller until it closes; mostra_messaggio
 * takes the window from the Registry, fills it and runs it.
 */
#include "ui/update/Form_msg.h"

#include "core/text/formats.h"
#include "ui/common/controlli.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/finestre.h"

#include <QPushButton>
#include <QTextEdit>

namespace vm::ui::aggiornamento {

VM_REGISTER_WINDOW(Form_msg);

Form_msg::Form_msg() {
    setWindowTitle(QStringLiteral("Messaggio"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(fmt::twips(4680), fmt::twips(2625));
    txtmessaggio = crea_controllo<QTextEdit>(this, "txtmessaggio", 180, 120, 4320, 1800);
    txtmessaggio->setReadOnly(true);
    txtmessaggio->setAcceptRichText(false);
    Command1 = crea_pulsante(this, "Command1", QStringLiteral("OK"), 1733, 2025, 1215, 495);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Form_msg::Command1_Click);
    traduci_finestra(this);
}

void Form_msg::Command1_Click() { close(); }

void mostra_messaggio(const QString& messaggio, QWidget* proprietario) {
    if (messaggio.isEmpty()) return;
    auto& r = Registry::instance();
    r.unload(shell::finestre::Form_msg::id);
    auto* f = r.get<Form_msg>(shell::finestre::Form_msg::id);
    if (!f) return;
    if (proprietario) {
        // setParent without the flags would clear them and embed the dialog inside its owner.
        f->setParent(proprietario, f->windowFlags());
        // Owner at 100,100 sized 800x600, dialog 300x200: 499-149, 399-99 puts it at 350,300.
        f->move(proprietario->geometry().center() - f->rect().center());
    }
    f->txtmessaggio->setPlainText(messaggio);
    f->setModal(true);
    // WA_DeleteOnClose deletes f as exec returns, so f must not be used after this line.
    f->exec();
}

} // namespace vm::ui::aggiornamento
