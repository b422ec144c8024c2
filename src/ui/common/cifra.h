#pragma once
// A figure box: a label whose value is always shown whole. A value wider than the box (a yield of
// six hundred thousand per cent, twenty matches at the top odds) is drawn in a smaller size of
// the box's font, as small as it takes, never cut at an edge; its tool tip then shows it at full
// size. A value that fits is drawn as any label draws it.
#include <QLabel>

namespace vm::ui {

class EtichettaCifra : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCifra(QWidget* padre = nullptr);

    // The room the value is drawn in: the inside of the frame, less the label's margin and indent.
    QRect spazio_testo() const;
    // The font the value is drawn in now: the label's own, or the smaller size of it that fits.
    QFont carattere_disegno() const;
    // Whether the value is drawn smaller than the label's font.
    bool ridotta() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
};

// A figure box placed at a design rectangle in twips (as crea_etichetta), aligned right.
QLabel* crea_cifra(QWidget* padre, const QString& nome, int left, int top, int width, int height,
                   Qt::Alignment allineamento = Qt::AlignRight | Qt::AlignVCenter);

} // namespace vm::ui
