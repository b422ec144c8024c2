#pragma once
// Controls placed as a window's design places them: positions and sizes in twips (15 to the
// pixel, vm::fmt::twips, rounded down on both sides of zero), each control named with its
// objectName as the window has always named it ("Command1", "Label2_0"). Captions are set as
// given: the window translates them (traduci_finestra or vm::lingua::traduci). A name may be made
// at run time for a control array ("txtdate_3"). Captions and box texts are aligned left and
// centred vertically unless told otherwise.
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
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
Controllo* crea_controllo(QWidget* padre, const QString& nome, int left, int top, int width, int height) {
    auto* c = new Controllo(padre);
    c->setObjectName(nome);
    posa(c, left, top, width, height);
    return c;
}

// A list's entries replaced by `voci` in one call: one model over the texts (which shares them),
// the list's former model going with it; added one by one, the thousands of entries of a stakes
// or bonus list cost a window's opening a good part of its time.
void voci_lista(QComboBox* lista, const QStringList& voci);

// A command button.
QPushButton* crea_pulsante(QWidget* padre, const QString& nome, const QString& caption, int left, int top, int width, int height);
// A label.
QLabel* crea_etichetta(QWidget* padre, const QString& nome, const QString& caption, int left, int top, int width, int height,
                       Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter);
// A frame holding other controls (a plain panel: its caption, when it has one, is a label of its own).
QFrame* crea_riquadro(QWidget* padre, const QString& nome, int left, int top, int width, int height);
// A text box.
QLineEdit* crea_casella(QWidget* padre, const QString& nome, const QString& testo, int left, int top, int width, int height,
                        Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter);

// A control's font at `punti` points, its family and weight kept (the small print of lists and
// grids); its children that take the font from it follow.
void punti_carattere(QWidget* controllo, double punti);

} // namespace vm::ui
