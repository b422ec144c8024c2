/*
 * Tries ever shorter abbreviations until the label's font fits one; lengths below 2 are not tried,
 * so the last may still be too wide.
 */
#include "ui/common/nome_a_misura.h"

#include "core/analysis/date_partite.h"

#include <QLabel>

namespace vm::ui {

void nome_a_misura(QLabel* etichetta, const QString& nome) {
    const int larga = etichetta->contentsRect().width() - 2 * etichetta->margin();
    const QFontMetrics fm = etichetta->fontMetrics();
    QString testo = nome;
    for (int n = int(nome.size()) - 1; n >= 2 && fm.horizontalAdvance(testo) > larga; --n)
        testo = vm::analisi::nome_abbreviato(nome, n);
    etichetta->setText(testo);
}

} // namespace vm::ui
