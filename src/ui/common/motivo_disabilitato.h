#pragma once
// A command disabled on a condition the user can mend says why: while it is disabled its tooltip
// and its status text (shown on the main window's status line, where it has one) give the reason;
// enabled again, both are cleared.
#include <QString>

class QWidget;

namespace vm::ui {

// Enables or disables `comando`; `motivo` (already translated) is the reason when disabled.
void abilita_con_motivo(QWidget* comando, bool abilitato, const QString& motivo);

} // namespace vm::ui
