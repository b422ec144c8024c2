/*
 * Keeps a line edit's text in its filtered form after each user edit, refusing or cutting what
 * passes the limit. Both connections share the text before the edit, which the second needs to
 * undo a key.
 */
#include "ui/common/casella_nome.h"

#include "core/betting/scommessa_salvata.h"

#include <QLineEdit>

#include <algorithm>
#include <memory>

namespace vm::ui {

void casella_nome(QLineEdit* casella, int lunghezza) {
    namespace ss = vm::scommessa;
    // the text before the edit: textEdited comes before the textChanged of the same edit
    auto prima = std::make_shared<QString>(casella->text());
    QObject::connect(casella, &QLineEdit::textChanged, casella, [casella, prima] { *prima = casella->text(); });
    QObject::connect(casella, &QLineEdit::textEdited, casella, [casella, lunghezza, prima](const QString& t) {
        const int cursore = casella->cursorPosition();
        QString nome = ss::filtra_testo(t);
        int dopo = int(ss::filtra_testo(t.left(cursore)).size());
        if (lunghezza > 0 && nome.size() > lunghezza) {
            if (prima->size() >= lunghezza) {
                // full already: the key is refused
                nome = *prima;
                // With a limit of 5, a key typed into "abcde" at 2 gives "abXcde", caret 3: 3 - (6
                // - 5) puts it back at 2.
                dopo = std::clamp(cursore - int(t.size() - prima->size()), 0, int(nome.size()));
            } else {
                nome.truncate(lunghezza);
                dopo = std::min(dopo, lunghezza);
            }
        }
        if (nome == t) return;
        // setText emits textChanged but not textEdited, so this handler is not entered again while
        // `prima` still follows.
        casella->setText(nome);
        casella->setCursorPosition(dopo);
    });
}

} // namespace vm::ui
