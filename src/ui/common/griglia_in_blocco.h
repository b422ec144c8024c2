#pragma once
// A grid written cell by cell tells its views (the table, its headings and the views of its fixed
// parts) of every value at once, each colour and text of each cell on its own: for a grid of a
// hundred rows of ninety cells that is most of the time the writing takes. While a ScritturaInBlocco
// lives, the grid's cells are written without telling the views; when it ends they are told once
// that every cell and heading may have changed, and repaint what they show. Rows and columns must
// not be added or removed meanwhile (the views would not learn of them): size the grid first.
#include <QAbstractItemModel>
#include <QTableWidget>

namespace vm::ui {

class ScritturaInBlocco {
public:
    explicit ScritturaInBlocco(QTableWidget* griglia)
        : modello_(griglia->model()), bloccato_prima_(modello_->blockSignals(true)) {}
    ~ScritturaInBlocco() {
        modello_->blockSignals(bloccato_prima_);
        if (bloccato_prima_) return;  // an outer block tells the views
        const int righe = modello_->rowCount(), colonne = modello_->columnCount();
        if (righe > 0 && colonne > 0) emit modello_->dataChanged(modello_->index(0, 0), modello_->index(righe - 1, colonne - 1));
        if (colonne > 0) emit modello_->headerDataChanged(Qt::Horizontal, 0, colonne - 1);
        if (righe > 0) emit modello_->headerDataChanged(Qt::Vertical, 0, righe - 1);
    }
    ScritturaInBlocco(const ScritturaInBlocco&) = delete;
    ScritturaInBlocco& operator=(const ScritturaInBlocco&) = delete;

private:
    QAbstractItemModel* modello_;
    bool bloccato_prima_;
};

} // namespace vm::ui
