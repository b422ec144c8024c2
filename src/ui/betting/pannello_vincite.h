#pragma once
// The panels of a win check, one build for the football and the grand-prix betting windows:
//   PannelloVincite         the winning bets (MSFlexGrid2: "N. k" and the win of each, model
//                           backed, any number of rows), their count and total, "Esci";
//   PannelloSenzaRisultato  what could not be judged (pic_aggiornate): every match or driver
//                           listed, however many, the list scrolling, "Ok".
// VistaPannello shows one such panel alone in its window (the other panels hidden, the window
// sized around it and centred) and gives the window back as it was.
#include "core/betting/controllo_vincita.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace vm::ui::scommessa {

// The rows of the winning-bets grid; row colours alternate light yellow / light pink when asked.
class ModelloVincenti : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void imposta(vm::scommessa::RigheVincenti righe, bool colori);
    void imposta_intestazioni(const QString& scommessa, const QString& vincita);
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(righe_.righe.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& i, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;

private:
    vm::scommessa::RigheVincenti righe_;
    bool colori_ = false;
    QString intestazioni_[2];
};

class PannelloVincite : public QFrame {
    Q_OBJECT
public:
    explicit PannelloVincite(QWidget* padre);
    // Column widths 2000 and 3000 twips, centred; headings `scommessa` (given as the window
    // shows it) and the translation of "Vincita".
    void inizializza_griglia_vincenti(const QString& scommessa);
    // The winners of a judged check; `colori`: the football rows' alternating backgrounds.
    void mostra_vincenti(const vm::scommessa::EsitoControllo& esito, bool stabilizzato, bool colori);
    // Rows of the grid, heading row included (as the grid has always counted them).
    int righe_griglia() const { return modello->rowCount() + 1; }
    void svuota();

    ModelloVincenti* modello;
    QTableView* MSFlexGrid2;
    QFrame* Frame1;
    QLabel *Label_vincenti, *lbltotalevincenti, *Label_vincita, *lbltotalevincita;
    QPushButton* Command16;

private:
    void disponi();
};

// One row of the panel of what could not be judged: its three cells.
struct RigaSenzaRisultato {
    QString nome, giornata, serie;
};

class PannelloSenzaRisultato : public QFrame {
    Q_OBJECT
public:
    explicit PannelloSenzaRisultato(QWidget* padre);
    // `intestazione`: the line under the heading; `colonne`: the three column headings (Italian
    // keys); `campionato`: the championship line, empty to hide it. Every row is listed.
    void mostra_righe(const QString& campionato, const QString& intestazione, const QStringList& colonne,
                      const QList<RigaSenzaRisultato>& righe);
    int righe() const;
    QString cella(int riga, int colonna) const;

    QLabel *lblcampionato_1, *lblcampionato_0, *lblaggiornate_0;
    QTableView* elenco;
    QPushButton* Command17;

private:
    QStandardItemModel* modello_;
};

// A panel shown alone in its window: the window's other visible children hidden, its size kept
// and set around the panel, centred; ripristina gives back both.
class VistaPannello {
public:
    void mostra(QWidget* finestra, QWidget* pannello);
    void ripristina();
    bool attiva() const { return !finestra_.isNull(); }

private:
    QPointer<QWidget> finestra_, pannello_;
    QList<QPointer<QWidget>> nascosti_;
    QSize minima_, massima_, dimensione_;
    QPoint posizione_pannello_;
};

} // namespace vm::ui::scommessa
