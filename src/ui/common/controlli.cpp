/*
 * Builds child widgets from design coordinates: each maker goes through crea_controllo, which
 * names and places the widget, then sets what is particular to its kind. The parent passed in owns
 * the result through Qt's object tree.
 */
#include "ui/common/controlli.h"

#include "core/text/formats.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

namespace vm::ui {

using fmt::twips;

// Each number is converted on its own, so edges may round differently: left 100 and width 50 give
// 6 + 3 = 9 pixels, while 150 twips alone are 10.
QRect rettangolo_twips(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

void posa(QWidget* controllo, int left, int top, int width, int height) {
    if (controllo) controllo->setGeometry(rettangolo_twips(left, top, width, height));
}

// The list is made the model's parent because QComboBox deletes a replaced model only when it owns
// it.
void voci_lista(QComboBox* lista, const QStringList& voci) { lista->setModel(new QStringListModel(voci, lista)); }

QPushButton* crea_pulsante(QWidget* padre, const QString& nome, const QString& caption, int left, int top, int width, int height) {
    auto* b = crea_controllo<QPushButton>(padre, nome, left, top, width, height);
    b->setText(caption);
    return b;
}

QLabel* crea_etichetta(QWidget* padre, const QString& nome, const QString& caption, int left, int top, int width, int height,
                       Qt::Alignment allineamento) {
    auto* l = crea_controllo<QLabel>(padre, nome, left, top, width, height);
    l->setText(caption);
    l->setAlignment(allineamento);
    return l;
}

QFrame* crea_riquadro(QWidget* padre, const QString& nome, int left, int top, int width, int height) {
    return crea_controllo<QFrame>(padre, nome, left, top, width, height);
}

QLineEdit* crea_casella(QWidget* padre, const QString& nome, const QString& testo, int left, int top, int width, int height,
                        Qt::Alignment allineamento) {
    auto* e = crea_controllo<QLineEdit>(padre, nome, left, top, width, height);
    e->setText(testo);
    e->setAlignment(allineamento);
    return e;
}

void punti_carattere(QWidget* controllo, double punti) {
    if (!controllo) return;
    // Changes a copy of the current font, so its other attributes survive.
    QFont f = controllo->font();
    f.setPointSizeF(punti);
    controllo->setFont(f);
}

} // namespace vm::ui
