#pragma once
// A figure box: a label whose value is always readable and never cut at an edge.
//
// The rule: a value that fits is drawn as any label draws it. A value wider than the box (a yield
// of six hundred thousand per cent, sixteen matches at odds 50) is drawn in a smaller size of the
// box's font, but never below 7 points (carattere_minimo, the smallest size the program's windows
// use for text at scale 1). A value that does not fit even at that size is drawn in the first of
// its shorter forms that fits, at the largest size that lets it fit: without its decimals, then in
// powers of ten with fewer and fewer digits ("1,525879E+27" ... "2E+27"), its sign and its unit
// ("%") kept. Whenever the value is drawn smaller or shorter, its tool tip shows it whole.
#include <QLabel>
#include <QStringList>

namespace vm::ui {

// The smallest size, in points, a figure is drawn in.
inline constexpr double carattere_minimo = 7.0;

// The shorter forms of a figure's text, longest first (none for a text that is not a number).
QStringList forme_brevi_cifra(const QString& testo);

class EtichettaCifra : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCifra(QWidget* padre = nullptr);

    // The room the value is drawn in: the inside of the frame, less the label's margin and indent.
    QRect spazio_testo() const;
    // The font the value is drawn in now: the label's own, or a smaller size of it.
    QFont carattere_disegno() const;
    // The text drawn now: the value, or the shorter form of it that fits.
    QString testo_disegno() const;
    // Whether the value is drawn smaller than the label's font or in a shorter form.
    bool ridotta() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct Disegno {
        QFont carattere;
        QString testo;
    };
    Disegno disegno() const;
};

// A figure box placed at a design rectangle in twips (as crea_etichetta), aligned right.
QLabel* crea_cifra(QWidget* padre, const QString& nome, int left, int top, int width, int height,
                   Qt::Alignment allineamento = Qt::AlignRight | Qt::AlignVCenter);

} // namespace vm::ui
