#pragma once
// The panels of a win check, one build for the football and the grand-prix betting windows:
//   PannelloVincite         the winning bets (MSFlexGrid2: "N. k" and the win of each, model
//                           backed, any number of rows), their count and total, "Esci";
//   PannelloSenzaRisultato  what could not be judged (pic_aggiornate): every match or driver
//                           listed, however many, the list scrolling, "Ok".
// VistaPannello shows one such panel alone in its window (the other panels hidden, the window
// sized around it and centred) and gives the window back as it was.
#include "core/betting/controllo_vincita.h"
#include "core/development/controllo_sviluppo.h"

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

// The rows of a development's check (both development windows): "N. Scomm.", "Gruppo Da" and
// the win after "€ ", read from the list as it stands (a check of every bet of 20 matches lists
// 988,095 rows, which a grid of cells could not hold). The list must outlive the model's use of it.
class ModelloVincentiSviluppo : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void imposta(const vm::sviluppo::Vincenti* v);
    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& i, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;

private:
    const vm::sviluppo::Vincenti* vincenti_ = nullptr;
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
    // The winners of a development's check: the grid's three columns (1500, 1500 and 2000
    // twips), the count and the total after "€ ". The panel keeps the list.
    void mostra_vincenti_sviluppo(vm::sviluppo::Vincenti vincenti);
    const vm::sviluppo::Vincenti& vincenti_sviluppo() const { return vincenti_sviluppo_; }
    // Rows of the grid, heading row included (as the grid has always counted them).
    int righe_griglia() const;
    void svuota();

    ModelloVincenti* modello;
    QTableView* MSFlexGrid2;
    QFrame* Frame1;
    QLabel *Label_vincenti, *lbltotalevincenti, *Label_vincita, *lbltotalevincita;
    QPushButton* Command16;

private:
    void disponi();
    ModelloVincentiSviluppo* modello_sviluppo_ = nullptr;
    vm::sviluppo::Vincenti vincenti_sviluppo_;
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
