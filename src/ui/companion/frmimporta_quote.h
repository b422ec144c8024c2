#pragma once
// "Importa Quote": a file of odds in the football-data layout made into an odds group. The user
// picks the matches (a range of days; by default those without a result) and up to ten of the
// file's bookmakers (by default the first ten with opening odds for those matches; the file's
// aggregates, the highest and the average odds, are offered apart and never ticked), names the
// group and confirms: the group is written as <name>.qorv in the systems folder, opened in the
// window of the group in memory with those bookmakers visible, and its one-match advantage table
// shown. A file that cannot be read is reported with its line, and nothing is written.
#include "core/companion/quote_football_data.h"
#include "ui/companion/gruppo_in_memoria.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vm::ui::compagno {

class frmimporta_quote : public QWidget {
    Q_OBJECT
public:
    explicit frmimporta_quote(QWidget* parent = nullptr);

    QLabel* lblfile;
    QLineEdit* txtdal;         // the first and last day, dd/mm/yyyy (or dd/mm/yy)
    QLineEdit* txtal;
    QCheckBox* chkrisultato;   // "Solo le partite &senza risultato"
    QLabel* lblpartite;        // how many matches are picked
    QListWidget* lstbook;      // the file's bookmakers, ticked when taken; then its aggregates
                               // under their caption, never ticked unless the user ticks them
    QLabel* lblbook;           // how many are ticked, of ten
    QLineEdit* txtnome;
    QPushButton* cmdimporta;
    QPushButton* cmdannulla;

    // The file read, for the group in memory of `destinazione`; the choices set to their defaults.
    void avvia(GruppoInMemoria& destinazione, const QString& nome_file, vm::compagno::FileQuote file);
    // What the choices give now: indexes of FileQuote::partite and FileQuote::bookmaker.
    QList<int> partite() const;
    QList<int> bookmaker() const;

    // Stands in for the file dialog (tests): given the window and the title, the path chosen or empty.
    using DialogoFile = std::function<QString(QWidget*, const QString&)>;
    static void imposta_dialogo_file(DialogoFile d);

public slots:
    void cmdimporta_Click();
    void aggiorna_conteggi();

private:
    void spunta(int riga, bool si);
    // The list's row of a bookmaker of the file; -1 for none.
    int riga_di(int bookmaker) const;
    GruppoInMemoria* destinazione_ = nullptr;
    vm::compagno::FileQuote file_;
    bool riempiendo_ = false;
};

// "Importa &Quote..." of the group's window: asks for the file, reads it whole (a fault named by
// its line, nothing opened) and opens the window on it.
void importa_quote(GruppoInMemoria& destinazione);

} // namespace vm::ui::compagno
