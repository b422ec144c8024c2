#include "ui/common/stampa_immagine.h"

#include <QPainter>
#include <QPicture>
#include <QWidget>

namespace vm::ui {

void stampa_immagine_finestra(print::Printer& stampante, QWidget* finestra) {
    // A window whose redrawing is frozen renders nothing: the freeze is lifted for the drawing
    // only, with no event handled in between, so that the screen never shows the paper layout.
    QWidget* cima = finestra->window();
    const bool congelata = !cima->updatesEnabled();
    if (congelata) cima->setUpdatesEnabled(true);
    QPicture immagine;
    {
        QPainter p(&immagine);
        finestra->render(&p, QPoint(), QRegion(finestra->rect()),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    if (congelata) cima->setUpdatesEnabled(false);
    // The client area's own rectangle: a drawing that starts at (0, 0) keeps the window's margins.
    immagine.setBoundingRect(finestra->rect());
    stampante.picture(0.0f, 0.0f, stampante.scaleWidth(), stampante.scaleHeight(), immagine);
}

} // namespace vm::ui
