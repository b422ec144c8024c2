/*
 * Fills and lays out the two panels a win check can end in, and shows either one alone in its
 * window. Winners reach one table through two interchangeable models: one owns its rows, the other
 * reads a list the panel keeps. Each change of rows is followed by a new layout reckoned in twips
 * from the number of rows. The notice panel rebuilds its item model and its height at each
 * filling. Because `VistaPannello` fits the window to the panel's current size, a panel must be
 * filled before it is shown, and `ripristina` must follow to give the window back.
 */
#include "ui/betting/pannello_vincite.h"

#include "core/betting/denaro.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/pannello_modale.h"
#include "ui/common/procedure.h"
#include "ui/common/traduzione_finestra.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace vm::ui::scommessa {

using fmt::twips;
using vm::lingua::traduci;

namespace {

constexpr int larghezza_scommessa = 2000, larghezza_vincita = 3000;  // twips
constexpr int righe_senza_scorrimento = 11;  // grid rows shown before the scroll bar is needed
constexpr int scorrimento = 250;             // room for the vertical scroll bar, twips

QTableView* tabella(QWidget* padre, const char* nome) {
    auto* t = new QTableView(padre);
    t->setObjectName(QString::fromLatin1(nome));
    t->verticalHeader()->hide();
    // The floor is 225 twips, below the 240 set next, because `PannelloSenzaRisultato` lowers its
    // own rows to 225.
    t->verticalHeader()->setMinimumSectionSize(twips(225));
    t->verticalHeader()->setDefaultSectionSize(twips(240));
    t->horizontalHeader()->setFixedHeight(twips(255));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setFocusPolicy(Qt::NoFocus);
    // With no horizontal bar, columns wider than the view could not be reached, so the widths set
    // elsewhere must fit inside it, the vertical bar included.
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setWordWrap(false);
    return t;
}

} // namespace

// ---- the winning bets ----

void ModelloVincenti::imposta(vm::scommessa::RigheVincenti righe, bool colori) {
    // The reset makes an attached view drop what it knows of the old rows, so rows and colours
    // change together.
    beginResetModel();
    righe_ = std::move(righe);
    colori_ = colori;
    endResetModel();
}

// The model has two columns at all times, so a change of headings needs only this signal and no
// reset.
void ModelloVincenti::imposta_intestazioni(const QString& scommessa, const QString& vincita) {
    intestazioni_[0] = scommessa;
    intestazioni_[1] = vincita;
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

QVariant ModelloVincenti::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid() || i.row() >= int(righe_.righe.size())) return {};
    const auto& r = righe_.righe[std::size_t(i.row())];
    switch (ruolo) {
    case Qt::DisplayRole: return i.column() == 0 ? r.first : r.second;
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    // Grid row k = i.row() + 1: odd rows light yellow, even rows light pink.
    case Qt::BackgroundRole:
        // The constants are written blue first: 0xC0FFFF has blue C0, green FF and red FF, hence
        // yellow. Without colours the empty value leaves the view's own background.
        if (colori_) return FlexGrid::bgr(i.row() % 2 == 0 ? 0xC0FFFF : 0xECECFF);
        return {};
    default: return {};
    }
}

QVariant ModelloVincenti::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    // The bound on `sezione` protects the array of two headings.
    if (o != Qt::Horizontal || sezione < 0 || sezione > 1) return {};
    if (ruolo == Qt::DisplayRole) return intestazioni_[sezione];
    if (ruolo == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

// ---- the winning bets of a development ----

void ModelloVincentiSviluppo::imposta(const vm::sviluppo::Vincenti* v) {
    beginResetModel();
    // Only the address is kept. The owner must set null here before it changes or frees the list;
    // null gives a model with no rows.
    vincenti_ = v;
    endResetModel();
}

int ModelloVincentiSviluppo::rowCount(const QModelIndex& p) const {
    return p.isValid() || !vincenti_ ? 0 : int(vincenti_->righe.size());
}

QVariant ModelloVincentiSviluppo::data(const QModelIndex& i, int ruolo) const {
    if (ruolo == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    // Since `rowCount()` is also 0 for a null list, this line guards the index below. Cell texts
    // are made only when the view asks for them, so a long list costs no stored strings.
    if (ruolo != Qt::DisplayRole || !vincenti_ || !i.isValid() || i.row() >= rowCount()) return {};
    const vm::sviluppo::Vincente& v = vincenti_->righe[std::size_t(i.row())];
    switch (i.column()) {
    case 0: return QString::number(v.numero);
    case 1: return QString::number(v.k);
    default: return QStringLiteral("\u20AC ") + vm::scommessa::testo_importo(v.vincita);
    }
}

QVariant ModelloVincentiSviluppo::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (o != Qt::Horizontal || ruolo != Qt::DisplayRole) return QAbstractTableModel::headerData(sezione, o, ruolo);
    static const char* const titoli[] = {"N. Scomm.", "Gruppo Da", "Vincita"};
    return sezione >= 0 && sezione < 3 ? traduci(QString::fromUtf8(titoli[sezione])) : QVariant();
}

PannelloVincite::PannelloVincite(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("pic_vincite"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    modello = new ModelloVincenti(this);
    MSFlexGrid2 = tabella(this, "MSFlexGrid2");
    MSFlexGrid2->setModel(modello);
    Frame1 = crea_riquadro(this, "Frame1", 60, 0, 5500, 900);
    // The figures start nearer their captions, so that a total of seven digits keeps clear of
    // "Esci".
    Label_vincenti = crea_etichetta(Frame1, "Label_vincenti", QStringLiteral("Totale Scommesse Vincenti"), 120, 90, 2650, 300);
    lbltotalevincenti = crea_etichetta(Frame1, "lbltotalevincenti", QString(), 2820, 90, 1000, 300);
    Label_vincita = crea_etichetta(Frame1, "Label_vincita", QStringLiteral("Totale Vincita  "), 120, 480, 2650, 300);
    lbltotalevincita = crea_etichetta(Frame1, "lbltotalevincita", QString(), 2820, 480, 1440, 300);
    Command16 = crea_pulsante(Frame1, "Command16", QStringLiteral("Esci"), 4300, 465, 1100, 375);
    traduci_finestra(this);
    // Comes last because it reaches `disponi`, which uses the model, the grid and `Frame1`, all
    // made above.
    inizializza_griglia_vincenti(QStringLiteral("Scommessa"));
    hide();
}

void PannelloVincite::inizializza_griglia_vincenti(const QString& scommessa) {
    // The model is set before the widths, since a header has sections to size only for the columns
    // of its model. It also brings the grid back to two columns after a development's three.
    MSFlexGrid2->setModel(modello);
    modello->imposta_intestazioni(scommessa, traduci(QStringLiteral("Vincita")));
    MSFlexGrid2->setColumnWidth(0, twips(larghezza_scommessa));
    MSFlexGrid2->setColumnWidth(1, twips(larghezza_vincita));
    disponi();
}

void PannelloVincite::mostra_vincenti(const vm::scommessa::EsitoControllo& esito, bool stabilizzato, bool colori) {
    // The grid may still hold the development model from an earlier check; the betting model is
    // put back before it is filled.
    if (MSFlexGrid2->model() != modello) inizializza_griglia_vincenti(QStringLiteral("Scommessa"));
    const auto righe = vm::scommessa::righe_vincenti(esito, stabilizzato);
    lbltotalevincita->setText(righe.totale);
    lbltotalevincenti->setText(QString::number(esito.vincenti.size()));
    modello->imposta(righe, colori);
    MSFlexGrid2->scrollToTop();
    // After `imposta`, because the layout depends on the new number of rows.
    disponi();
}

void PannelloVincite::mostra_vincenti_sviluppo(vm::sviluppo::Vincenti vincenti) {
    if (!modello_sviluppo_) modello_sviluppo_ = new ModelloVincentiSviluppo(this);
    // The model lets go of the list before it is replaced and takes it again afterwards, so the
    // view never reads rows that are being moved.
    modello_sviluppo_->imposta(nullptr);
    vincenti_sviluppo_ = std::move(vincenti);
    modello_sviluppo_->imposta(&vincenti_sviluppo_);
    MSFlexGrid2->setModel(modello_sviluppo_);
    const int larghezze[] = {1500, 1500, 2000};  // together as wide as the betting grid's two
    for (int c = 0; c < 3; ++c) MSFlexGrid2->setColumnWidth(c, twips(larghezze[c]));
    lbltotalevincenti->setText(QString::number(vincenti_sviluppo_.righe.size()));
    lbltotalevincita->setText(QStringLiteral("\u20AC ") + vm::scommessa::testo_importo(vincenti_sviluppo_.totale));
    MSFlexGrid2->scrollToTop();
    disponi();
}

// Counts whichever model is on the grid: 10 winners give 11 with the heading row.
int PannelloVincite::righe_griglia() const { return MSFlexGrid2->model()->rowCount() + 1; }

// Empties both models, whichever is on the grid. As above, the development model lets go of its
// list before the list is cleared.
void PannelloVincite::svuota() {
    if (modello_sviluppo_) modello_sviluppo_->imposta(nullptr);
    vincenti_sviluppo_ = {};
    modello->imposta({}, false);
    lbltotalevincenti->clear();
    lbltotalevincita->clear();
    disponi();
}

// More than 11 grid rows: the grid, the panel and the frame's place 250 twips wider for the
// scroll bar; fewer give them back.
void PannelloVincite::disponi() {
    // The heading counts: 10 winners make 11 rows and no bar, 11 winners make 12 and the 250 twips
    // are added.
    const int extra = righe_griglia() > righe_senza_scorrimento ? scorrimento : 0;
    const int griglia = larghezza_scommessa + larghezza_vincita + 60;
    MSFlexGrid2->setVerticalScrollBarPolicy(extra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    posa(MSFlexGrid2, 60, 60, griglia + extra, 2640);
    constexpr int cornice = 5500;  // Frame1
    posa(Frame1, 60 + extra, 2760, cornice, 900);
    // The current position is turned back into twips so that the panel stays where it is. The
    // width is max(5060, 5500) + 120 = 5620, or 5870 with the scroll bar.
    posa(this, fmt::twips_di(x()), fmt::twips_di(y()), std::max(griglia, cornice) + 120 + extra, 2760 + 900 + 60);
}

// ---- what could not be judged ----

PannelloSenzaRisultato::PannelloSenzaRisultato(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("pic_aggiornate"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    lblcampionato_1 = crea_etichetta(this, "lblcampionato_1", QStringLiteral("Impossibile effettuare il Controllo Vincite."),
                                     120, 120, 6765, 300);
    QFont grassetto = lblcampionato_1->font();
    grassetto.setBold(true);
    lblcampionato_1->setFont(grassetto);
    lblcampionato_0 = crea_etichetta(this, "lblcampionato_0", QString(), 120, 450, 6765, 300);
    lblaggiornate_0 = crea_etichetta(this, "lblaggiornate_0", QString(), 120, 780, 6765, 300);
    modello_ = new QStandardItemModel(this);
    elenco = tabella(this, "pic_aggiornate_int");
    // Must equal the 225 per row that `mostra_righe` uses for the height of the list.
    elenco->verticalHeader()->setDefaultSectionSize(twips(225));
    elenco->setModel(modello_);
    Command17 = crea_pulsante(this, "Command17", QStringLiteral("Ok"), 2900, 1400, 1200, 375);
    traduci_finestra(this);
    hide();
    pannello_modale(this);  // the notice holds its window (and the menu bar) until its "Ok"
}

void PannelloSenzaRisultato::mostra_righe(const QString& campionato, const QString& intestazione,
                                          const QStringList& colonne, const QList<RigaSenzaRisultato>& righe) {
    lblcampionato_0->setText(campionato);
    lblcampionato_0->setVisible(!campionato.isEmpty());
    lblaggiornate_0->setText(intestazione);
    // `clear` drops columns and headings along with the rows, so both are set again below.
    modello_->clear();
    modello_->setColumnCount(3);
    QStringList titoli;
    for (const QString& c : colonne) titoli << traduci(c);
    modello_->setHorizontalHeaderLabels(titoli);
    for (const auto& r : righe) {
        QList<QStandardItem*> celle;
        for (const QString& t : {r.nome, r.giornata, r.serie}) {
            auto* c = new QStandardItem(t);
            c->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            celle << c;
        }
        // The model takes ownership of the items and deletes them at the next `clear`.
        modello_->appendRow(celle);
    }
    // Every row is listed; beyond 13 the list scrolls.
    const int visibili = std::clamp(int(righe.size()), 1, 13);
    // Without the championship line, the heading moves up into its place at 450.
    const int sopra = campionato.isEmpty() ? 450 : 780;
    lblaggiornate_0->move(lblaggiornate_0->x(), twips(sopra));
    // With the championship line and 3 rows: top 780 + 330 = 1110, height 675 + 255 + 60 = 990,
    // and the panel ends up 1110 + 990 + 60 + 375 + 75 = 2610 high.
    const int top = sopra + 330, altezza = visibili * 225 + 255 + 60;
    const bool scorre = righe.size() > 13;
    elenco->setVerticalScrollBarPolicy(scorre ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    posa(elenco, 120, top, 6765, altezza);
    const int barra = scorre ? 250 : 0;
    // The first column gives up the bar's width: 3900 + 1100 + 1700 = 6700 without it, 3650 + 1100
    // + 1700 + 250 = 6700 with it, both within the list's 6765.
    elenco->setColumnWidth(0, twips(3900 - barra));
    elenco->setColumnWidth(1, twips(1100));
    elenco->setColumnWidth(2, twips(1700));
    posa(Command17, 2900, top + altezza + 60, 1200, 375);
    posa(this, fmt::twips_di(x()), fmt::twips_di(y()), 7005, top + altezza + 60 + 375 + 75);
}

int PannelloSenzaRisultato::righe() const { return modello_->rowCount(); }

QString PannelloSenzaRisultato::cella(int riga, int colonna) const {
    const QStandardItem* i = modello_->item(riga, colonna);
    // `item` gives null for a cell outside the model, which reads here as an empty string.
    return i ? i->text() : QString();
}

// ---- a panel alone in its window ----

void VistaPannello::mostra(QWidget* finestra, QWidget* pannello) {
    // A panel still shown is put away first; otherwise the fixed size made for it would be
    // recorded below as the window's own.
    if (attiva()) ripristina();
    finestra_ = finestra;
    pannello_ = pannello;
    // Taken before `setFixedSize`, which overwrites both the minimum and the maximum.
    minima_ = finestra->minimumSize();
    massima_ = finestra->maximumSize();
    dimensione_ = finestra->size();
    posizione_pannello_ = pannello->pos();
    FinestraBloccata b(finestra);
    nascosti_.clear();
    for (QWidget* w : finestra->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != pannello && !w->isWindow() && w->isVisibleTo(finestra)) {
            nascosti_ << w;
            w->hide();
        }
    pannello->move(twips(105), twips(105));
    pannello->show();
    pannello->raise();
    // The panel sits 105 twips from the top left, and the same margin is added on the right and
    // below.
    finestra->setFixedSize(pannello->x() + pannello->width() + twips(105), pannello->y() + pannello->height() + twips(105));
    centra_form(finestra);
}

void VistaPannello::ripristina() {
    // A second call, or one after the window has been destroyed, does nothing.
    if (!finestra_) return;
    FinestraBloccata b(finestra_);
    if (pannello_) {
        pannello_->hide();
        pannello_->move(posizione_pannello_);
    }
    // The limits go back before the size: under the fixed ones, `resize` would be held to the
    // panel's size.
    finestra_->setMinimumSize(minima_);
    finestra_->setMaximumSize(massima_);
    finestra_->resize(dimensione_);
    for (const auto& w : nascosti_)
        if (w) w->show();
    nascosti_.clear();
    centra_form(finestra_);
    finestra_ = nullptr;
    pannello_ = nullptr;
}

} // namespace vm::ui::scommessa
