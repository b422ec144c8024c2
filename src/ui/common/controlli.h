#pragma once
// Controls placed as a window's design places them: positions and sizes in twips (15 to the
// pixel, vm::fmt::twips, rounded down on both sides of zero), each control named with its
// objectName as the window has always named it ("Command1", "Label2_0"). Captions are set as
// given: the window translates them (traduci_finestra or vm::lingua::traduci).
#include <QRect>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {

// A design rectangle in twips, in pixels.
QRect rettangolo_twips(int left, int top, int width, int height);
// Places a control at a design rectangle in twips.
void posa(QWidget* controllo, int left, int top, int width, int height);

// Any control, made as a child of `padre`, named and placed.
template <class Controllo>
Controllo* crea_controllo(QWidget* padre, const char* nome, int left, int top, int width, int height) {
    auto* c = new Controllo(padre);
    c->setObjectName(QString::fromLatin1(nome));
    posa(c, left, top, width, height);
    return c;
}

// A command button.
QPushButton* crea_pulsante(QWidget* padre, const char* nome, const QString& caption, int left, int top, int width, int height);
// A label.
QLabel* crea_etichetta(QWidget* padre, const char* nome, const QString& caption, int left, int top, int width, int height);
// A frame holding other controls (a plain panel: its caption, when it has one, is a label of its own).
QFrame* crea_riquadro(QWidget* padre, const char* nome, int left, int top, int width, int height);
// A text box.
QLineEdit* crea_casella(QWidget* padre, const char* nome, const QString& testo, int left, int top, int width, int height);

} // namespace vm::ui
