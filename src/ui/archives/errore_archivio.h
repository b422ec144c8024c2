#pragma once
// The message of an archive step that failed, as every archive window shows it: the Italian text
// translated, then the detail as it stands (a file name, the database's own words).
#include <QString>

class QWidget;

namespace vm::ui::archivi {

void errore_archivio(QWidget* finestra, const QString& testo, const QString& dettaglio = {});

} // namespace vm::ui::archivi
