// The cup panel of the analysis chooser: the cup archives of list2.dat, the matches of the one
// shown with their flag "Analizzare?", and the list of the chosen matches that "&Conferma" writes
// to templist.dat.
#include "ui/shared/Form_scelta_camp.h"

#include "core/analysis/valori.h"
#include "core/files/blocco_file.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace vm::ui::analisi {

namespace {

using fmt::twips;

// Columns of ListView1.
enum { col_competizione, col_stagione, col_file, col_analizzare, col_partite };
// Loaded mark of a ListView1 entry: its archive was shown once in this window's life.
constexpr int ruolo_caricato = Qt::UserRole + 1;

// colorecella / colorecella2: the match grid's colours by column (BGR); 0 keeps the grid's own.
unsigned colorecella(int colonna) { return colonna == 0 || colonna == 1 ? 0x800000u : colonna == 2 || colonna == 3 ? 0xFFEFC6u : 0u; }
// Text colours to go with the backgrounds of colorecella, so the two must change together: columns
// 0 and 1 get white on dark blue (0x800000 has its 0x80 in the blue byte), columns 2 and 3 the
// same dark blue on a pale ground. Column 4 gets 0 from both. As 0 means "no colour set", a real
// black cannot be asked for through these functions.
unsigned colorecella2(int colonna) { return colonna == 0 || colonna == 1 ? 0xFFFFFFu : colonna == 2 || colonna == 3 ? 0x800000u : 0u; }

// The single row is row 0, the headings, so from here on Rows() - 1 is the number of matches
// listed and a grid with Rows() of 1 is empty. The columns are set later, by carica_msflexgrid.
FlexGrid* griglia(QWidget* padre, const char* nome, int left, int top, int width, int height) {
    auto* g = crea_controllo<FlexGrid>(padre, nome, left, top, width, height);
    g->setFixedCols(0);
    g->setRows(1);
    return g;
}

} // namespace

// Builds the whole panel hidden and empty: inizializza_griglia and carica_msflexgrid give the
// lists their columns, carica_griglia fills in the archives. The signals are connected last, so
// setting up the controls runs none of the handlers.
void Form_scelta_camp::crea_pannello_coppe() {
    Frame_comp = crea_riquadro(this, "Frame_comp", 100, 100, 11115, 6960);
    Frame_comp->setAutoFillBackground(true);
    QPalette p = Frame_comp->palette();
    p.setColor(QPalette::Window, FlexGrid::bgr(0xF2D7D2));
    Frame_comp->setPalette(p);

    Frame2 = crea_riquadro(Frame_comp, "Frame2", 75, 90, 4080, 1680);
    Label4[3] = crea_etichetta(Frame2, "Label4_3", QStringLiteral("Elenco Archivi in Memoria"), 0, 0, 4080, 270, Qt::AlignCenter);
    ListView1 = crea_controllo<QTreeWidget>(Frame2, "ListView1", 0, 270, 4080, 1410);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1 = griglia(Frame_comp, "MSFlexGrid1", 4170, 90, 6840, 3420);
    // Check2 is one box for the whole match grid, moved over the cell of the clicked row. Its
    // parent is Frame_comp and not the grid, so MSFlexGrid1_Click has to convert the cell's
    // position before placing it.
    Check2 = crea_controllo<QCheckBox>(Frame_comp, "Check2", 4785, 1395, 1350, 285);
    Check2->setText(QStringLiteral(" SI/NO"));
    Check2->setAutoFillBackground(true);
    QPalette pc = Check2->palette();
    pc.setColor(QPalette::Window, FlexGrid::bgr(0xC0FFFF));
    Check2->setPalette(pc);
    Check2->hide();

    Label4[0] = crea_etichetta(Frame_comp, "Label4_0", QStringLiteral("1. Scegliere la competizione     da analizzare."),
                               75, 1845, 4020, 450, Qt::AlignLeft | Qt::AlignTop);
    Label4[1] = crea_etichetta(Frame_comp, "Label4_1",
                               QStringLiteral("2. Selezionare  le  partite  di     cui  si  vuole   ottenere  il      pronostico."),
                               75, 2325, 4020, 660, Qt::AlignLeft | Qt::AlignTop);
    Label4[2] = crea_etichetta(Frame_comp, "Label4_2",
                               QStringLiteral("3. Cliccare su Conferma per analizzare      le partite selezionate."), 75, 3015,
                               4020, 450, Qt::AlignLeft | Qt::AlignTop);
    Label4[4] = crea_etichetta(
        Frame_comp, "Label4_4",
        QStringLiteral("Per eliminare una o più partite dall'elenco di quelle selezionate utilizzare il tasto destro del Mouse"),
        75, 3510, 4020, 720, Qt::AlignLeft | Qt::AlignTop);
    for (int i : {0, 1, 2, 4}) Label4[size_t(i)]->setWordWrap(true);

    cmdconferma = crea_pulsante(Frame_comp, "cmdconferma", QStringLiteral("&Conferma"), 4590, 3765, 2025, 405);
    cmdannulla = crea_pulsante(Frame_comp, "cmdannulla", QStringLiteral("&Annulla"), 6795, 3765, 2025, 405);
    Command4 = crea_pulsante(Frame_comp, "Command4", QStringLiteral("&Esci"), 9000, 3765, 2025, 405);
    lbltitologriglia = crea_etichetta(Frame_comp, "lbltitologriglia", QStringLiteral("Elenco delle Partite Selezionate"),
                                      75, 4350, 10950, 300, Qt::AlignCenter);
    lbltitologriglia->setAutoFillBackground(true);
    QPalette pt = lbltitologriglia->palette();
    pt.setColor(QPalette::Window, FlexGrid::bgr(0xC00000));
    pt.setColor(QPalette::WindowText, Qt::white);
    lbltitologriglia->setPalette(pt);
    MSFlexGrid2 = griglia(Frame_comp, "MSFlexGrid2", 75, 4650, 10950, 1440);
    Label4[5] = crea_etichetta(Frame_comp, "Label4_5", QStringLiteral(" Selezionare la stagione da cui far partire l'analisi"),
                               3000, 6345, 6180, 300, Qt::AlignRight | Qt::AlignVCenter);
    CMBCAMPIONATOB3 = crea_controllo<QComboBox>(Frame_comp, "CMBCAMPIONATOB3", 9255, 6315, 1665, 360);
    CMBCAMPIONATOB3->addItem(vm::lingua::traduci(QStringLiteral("In Corso")));
    CMBCAMPIONATOB3->addItem(vm::lingua::traduci(QStringLiteral("Precedente")));

    Mnugestione = new QMenu(QStringLiteral("Gestione Partite"), this);
    Mnugestione->setObjectName("Mnugestione");
    QAction* una = Mnugestione->addAction(QStringLiteral("Elimina partita selezionata"));
    una->setObjectName("mnueliminaselezionata");
    QAction* tutte = Mnugestione->addAction(QStringLiteral("Elimna tutte le partite in elenco"));
    tutte->setObjectName("mnututte");
    Frame_comp->hide();

    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_Click(); });
    connect(MSFlexGrid1, &FlexGrid::Click, this, &Form_scelta_camp::MSFlexGrid1_Click);
    // The box does not move with the cells. Once the grid scrolls it would lie over another match
    // than the one in riga_check2_, so either scroll bar hides it until the next click on a row.
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, Check2, &QWidget::hide);
    connect(MSFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, Check2, &QWidget::hide);
    // toggled is raised by setChecked from code as well as by the user's click; clic_da_griglia_
    // is how Check2_Click tells the two apart.
    connect(Check2, &QCheckBox::toggled, this, &Form_scelta_camp::Check2_Click);
    // The menu acts on the row current in MSFlexGrid2, so with an empty list there is nothing for
    // it to act on and it stays closed.
    connect(MSFlexGrid2, &FlexGrid::MouseDown, this, [this](Qt::MouseButton b) {
        if (b == Qt::RightButton && !scelte_.isEmpty()) Mnugestione->popup(QCursor::pos());
    });
    connect(una, &QAction::triggered, this, &Form_scelta_camp::mnueliminaselezionata_Click);
    connect(tutte, &QAction::triggered, this, &Form_scelta_camp::mnututte_Click);
    connect(cmdconferma, &QPushButton::clicked, this, &Form_scelta_camp::cmdconferma_Click);
    connect(cmdannulla, &QPushButton::clicked, this, &Form_scelta_camp::cmdannulla_Click);
    connect(Command4, &QPushButton::clicked, this, &Form_scelta_camp::Command4_Click);
}

void Form_scelta_camp::inizializza_griglia() {
    ListView1->setColumnCount(5);
    ListView1->setHeaderLabels({vm::lingua::traduci(QStringLiteral("Competizione")), vm::lingua::traduci(QStringLiteral("Stagione")),
                                vm::lingua::traduci(QStringLiteral("Nome File")), vm::lingua::traduci(QStringLiteral("Analizzare?")),
                                vm::lingua::traduci(QStringLiteral("N. Partite"))});
    ListView1->setColumnWidth(col_competizione, twips(2500));
    ListView1->setColumnWidth(col_stagione, twips(1500));
    // The hidden columns are still in use: col_file is the key by which an entry is found again
    // from the name of the open archive, and the other two hold the state of its ticked matches.
    for (int c : {col_file, col_analizzare, col_partite}) ListView1->setColumnHidden(c, true);
}

void Form_scelta_camp::carica_msflexgrid() {
    const auto t = [](const char* s) { return vm::lingua::traduci(QString::fromUtf8(s)); };
    MSFlexGrid1->setCols(5);
    const QString testate1[5] = {QStringLiteral("N."), t("DATA"), t("Squadra A"), t("Squadra B"), t("Analizzare?")};
    const int larghezze1[5] = {500, 1000, 1925, 1925, 1250};
    for (int c = 0; c < 5; ++c) {
        MSFlexGrid1->setTextMatrix(0, c, testate1[c]);
        MSFlexGrid1->setColWidth(c, larghezze1[c]);
        MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
    }
    MSFlexGrid2->setCols(7);
    const QString testate2[7] = {t("Competizione"), t("Stagione"), t("nome file"), QStringLiteral("N."),
                                 t("DATA"),         t("Squadra A"), t("Squadra B")};
    // Width 0 keeps the file name column in the grid without showing it, so the column numbers
    // here stay in step with the seven cells written by mostra_scelte.
    const int larghezze2[7] = {2650, 1650, 0, 750, 1100, 2250, 2250};
    for (int c = 0; c < 7; ++c) {
        MSFlexGrid2->setTextMatrix(0, c, testate2[c]);
        MSFlexGrid2->setColWidth(c, larghezze2[c]);
        MSFlexGrid2->setColAlignment(c, Qt::AlignCenter);
    }
}

// Rebuilds the archive list from list2.dat. The loaded marks live in the entries, so clear() drops
// them too and every new entry counts as never opened.
void Form_scelta_camp::carica_griglia() {
    ListView1->clear();
    try {
        list2_ = vm::analisi::leggi_list2(cartella_archivi() / vm::analisi::nome_list2);
    } catch (const std::exception&) {
        // A read that throws never reaches the assignment, so list2_ would still hold the previous
        // entries while the view is already empty; clearing it keeps both alike.
        list2_.clear();
        msgbox(QStringLiteral("Elenco degli archivi delle competizioni illeggibile"), QMessageBox::Warning);
    }
    for (const auto& r : list2_) {
        auto* it = new QTreeWidgetItem(ListView1);
        it->setText(col_competizione, r.competizione);
        it->setText(col_stagione, r.stagione);
        it->setText(col_file, r.file);
    }
    // From five archives on, the season column shrinks from 1500 to 1250 twips.
    if (list2_.size() > 4) ListView1->setColumnWidth(col_stagione, twips(1250));
}

int Form_scelta_camp::riga_archivio_scelta() const {
    QTreeWidgetItem* it = ListView1->currentItem();
    return it ? ListView1->indexOfTopLevelItem(it) : -1;
}

void Form_scelta_camp::ListView1_Click() {
    const int r = riga_archivio_scelta();
    if (r < 0) return;  // no archive chosen: nothing to show
    carica_campionato(ListView1->topLevelItem(r)->text(col_file));
}

// Rows run against the stored order: with 3 matches, row 1 is index 2 and row 3 is index 0. The
// row must be within 1..size, since row 0, the headings, would give an index one past the end. The
// reference points into partite_, so writing through it changes the stored match, and it must not
// be kept across a new load.
vm::analisi::PartitaArchivioCoppa& Form_scelta_camp::partita_di_riga(int riga) {
    return partite_[partite_.size() - riga];
}

// Opens one archive in the match grid. The first successful opening differs from later ones:
// carica_partite_coppa is told so through primo, and the matches that come back flagged are added
// to the chosen list. Later openings only show the flags, since adding them again would list the
// same matches twice.
void Form_scelta_camp::carica_campionato(const QString& nomedb) {
    Check2->hide();
    QTreeWidgetItem* voce = nullptr;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->text(col_file) == nomedb) voce = ListView1->topLevelItem(i);
    const auto archivio = vm::analisi::percorso_coppa(cartella_archivi(), nomedb);
    if (!voce || archivio.empty()) return;  // only an archive of list2.dat is ever opened

    // An entry without the mark returns an invalid QVariant, which toBool() reads as false, so a
    // new entry counts as a first opening.
    const bool primo = !voce->data(0, ruolo_caricato).toBool();
    QList<vm::analisi::PartitaArchivioCoppa> partite;
    {
        CursoreAttesa attesa;
        FinestraBloccata blocco(this);
        // The old archive is dropped before the new one is read. If reading fails, the grid keeps
        // just its headings and file_aperto_ is empty, which makes Check2_Click return at once;
        // the entry stays unmarked, so the next click tries a first opening again.
        MSFlexGrid1->setRows(1);
        file_aperto_.clear();
        partite_.clear();
        try {
            partite = vm::analisi::carica_partite_coppa(archivio, primo);
        } catch (const std::exception&) {
            msgbox(QStringLiteral("Impossibile leggere l'archivio della competizione."), QMessageBox::Warning);
            return;
        }
        // partite_ and file_aperto_ change together: conferma_selezione writes the flags of the
        // one into the archive named by the other, so a mismatch would put them in the wrong file.
        partite_ = partite;
        file_aperto_ = nomedb;
        const int n = int(partite_.size());
        // Hidden while its cells are filled and shown again below. The return on a failed read
        // comes earlier, so it cannot leave the grid hidden.
        MSFlexGrid1->hide();
        MSFlexGrid1->setRows(n + 1);
        for (int r = 1; r <= n; ++r) {
            const auto& p = partita_di_riga(r);
            // The date becomes text here, empty when invalid. This same text goes into the chosen
            // matches and is compared again when one is unticked, so both places must read it from
            // the cell.
            const QString celle[5] = {QString::number(p.numero), p.data.isValid() ? fmt::date(p.data) : QString(), p.squadra_a,
                                      p.squadra_b, p.analizza ? QStringLiteral("SI") : QString()};
            for (int c = 0; c < 5; ++c) {
                MSFlexGrid1->setTextMatrix(r, c, celle[c]);
                if (colorecella(c)) MSFlexGrid1->setCellBackColor(r, c, FlexGrid::bgr(colorecella(c)));
                if (colorecella2(c)) MSFlexGrid1->setCellForeColor(r, c, FlexGrid::bgr(colorecella2(c)));
            }
        }
        MSFlexGrid1->scrollToTop();
        // The matches chosen by date at the first load join the chosen list, top row first.
        if (primo) {
            // Going by grid row walks partite_ from its end, which gives the chosen list the order
            // seen on screen.
            for (int r = 1; r <= n; ++r)
                if (partita_di_riga(r).analizza) {
                    const auto& p = partita_di_riga(r);
                    scelte_ << vm::analisi::PartitaScelta{voce->text(col_competizione), voce->text(col_stagione), nomedb,
                                                          QString::number(p.numero), MSFlexGrid1->TextMatrix(r, 1),
                                                          p.squadra_a, p.squadra_b};
                }
            mostra_scelte();
        }
        // Counted over all the matches, whether flagged now or in an earlier session: 2 ticked
        // gives "si" and "2", none gives an empty text and "0".
        int spuntate = 0;
        for (const auto& p : partite_) spuntate += p.analizza ? 1 : 0;
        voce->setText(col_analizzare, spuntate ? QStringLiteral("si") : QString());
        voce->setText(col_partite, QString::number(spuntate));
        MSFlexGrid1->show();
        // Set only once the load has succeeded and its matches have joined the list; from now on
        // primo is false for this entry.
        voce->setData(0, ruolo_caricato, true);
        DoEventsOra();
    }
}

// Places Check2 over the "Analizzare?" cell of the clicked row, whichever column was clicked, and
// gives it that cell's state. The click itself changes no flag; that takes a second click, on the
// box.
void Form_scelta_camp::MSFlexGrid1_Click() {
    const int r = MSFlexGrid1->Row();
    if (MSFlexGrid1->Rows() <= 1 || r < 1) {
        Check2->hide();
        return;
    }
    MSFlexGrid1->setCol(4);
    // The model does not count the heading row, so grid row 3 is model row 2.
    const QRect cella = MSFlexGrid1->visualRect(MSFlexGrid1->model()->index(r - 1, 4));
    const QPoint angolo = MSFlexGrid1->viewport()->mapTo(Frame_comp, cella.topLeft());
    Check2->setGeometry(QRect(angolo, cella.size()));
    // Must come before setChecked, whose signal runs Check2_Click on this row. Going from row 2
    // with "SI" to an empty row 5 unticks the box: with riga_check2_ still at 2, that would clear
    // the flag of row 2.
    riga_check2_ = r;
    // While this is set, Check2_Click writes back the value the cell already has and stops before
    // the chosen list. Without it, merely moving to a row with another state would add or remove a
    // match.
    clic_da_griglia_ = true;
    Check2->setChecked(MSFlexGrid1->TextMatrix(r, 4).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0);
    clic_da_griglia_ = false;
    // The box and the grid are siblings in Frame_comp, so it has to be raised to be seen above the
    // cells.
    Check2->raise();
    Check2->show();
}

// Carries the box's state to the match, its cell, the archive on disk and, for a click by the
// user, the chosen list. The archive is written at each change, without waiting for "&Conferma",
// which concerns templist.dat.
void Form_scelta_camp::Check2_Click() {
    const int r = riga_check2_;
    // Covers a box with no row yet (riga_check2_ starts at 0), a row beyond a shorter archive
    // loaded since, and no archive open; partita_di_riga does no check of its own.
    if (r < 1 || r >= MSFlexGrid1->Rows() || file_aperto_.isEmpty()) return;
    auto& p = partita_di_riga(r);
    p.analizza = Check2->isChecked();
    MSFlexGrid1->setTextMatrix(r, 4, p.analizza ? QStringLiteral("SI") : QString());
    conferma_selezione();
    if (clic_da_griglia_) return;

    QTreeWidgetItem* voce = nullptr;
    // The match knows neither its competition nor its season; both come from the list entry of the
    // open archive.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->text(col_file) == file_aperto_) voce = ListView1->topLevelItem(i);
    if (!voce) return;
    // Taken from the cell, as at the first load, so that it equals the text held in scelte_
    // character by character.
    const QString testo_data = MSFlexGrid1->TextMatrix(r, 1);
    if (p.analizza) {
        scelte_ << vm::analisi::PartitaScelta{voce->text(col_competizione), voce->text(col_stagione), file_aperto_,
                                              MSFlexGrid1->TextMatrix(r, 0), testo_data, p.squadra_a, p.squadra_b};
    } else {
        // The same date and teams may be a match of another archive: only this archive's goes.
        for (qsizetype i = 0; i < scelte_.size(); ++i) {
            const auto& s = scelte_[i];
            // The match number is not part of the comparison: file, date text and both teams
            // identify the match. One entry goes per untick, and the loop ends there because s no
            // longer refers to it after removeAt.
            if (s.file == file_aperto_ && s.data == testo_data && s.squadra_a == p.squadra_a && s.squadra_b == p.squadra_b) {
                scelte_.removeAt(i);
                break;
            }
        }
    }
    mostra_scelte();
}

// Writes the flags of all the matches of the open archive, not just the changed one, then shows
// the number ticked in its list entry. When the write fails the entry keeps its former count.
void Form_scelta_camp::conferma_selezione() {
    const auto archivio = vm::analisi::percorso_coppa(cartella_archivi(), file_aperto_);
    int spuntate = 0;
    try {
        spuntate = vm::analisi::scrivi_analizza(archivio, partite_);
    } catch (const std::exception&) {
        msgbox(QStringLiteral("Impossibile aggiornare l'archivio della competizione."), QMessageBox::Warning);
        return;
    }
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = ListView1->topLevelItem(i);
        if (voce->text(col_file) != file_aperto_) continue;
        voce->setText(col_analizzare, spuntate ? QStringLiteral("si") : QString());
        voce->setText(col_partite, QString::number(spuntate));
    }
}

// Redraws the list from scelte_, so it must be called after each change to it. Here row r is
// scelte_[r - 1], top to bottom, unlike the reversed order of MSFlexGrid1.
void Form_scelta_camp::mostra_scelte() {
    MSFlexGrid2->setRows(int(scelte_.size()) + 1);
    for (int r = 1; r <= int(scelte_.size()); ++r) {
        const auto& s = scelte_[r - 1];
        const QString celle[7] = {s.competizione, s.stagione, s.file, s.numero, s.data, s.squadra_a, s.squadra_b};
        for (int c = 0; c < 7; ++c) MSFlexGrid2->setTextMatrix(r, c, celle[c]);
    }
    // A current row that still exists is kept, otherwise the last one is taken: with 2 matches
    // left and a current row outside 1..2, row 2 becomes current. The delete command thus has a
    // row to work on whenever the list is not empty.
    if (!scelte_.isEmpty() && (MSFlexGrid2->Row() < 1 || MSFlexGrid2->Row() > int(scelte_.size())))
        MSFlexGrid2->setRow(int(scelte_.size()));
    lbltitologriglia->setText(vm::lingua::traduci(QStringLiteral("Partite Selezionate")) +
                              QStringLiteral("  (%1)").arg(scelte_.size()));
}

// Takes one match out of the chosen list, first in the files and then in memory, so a match whose
// removal could not be recorded stays listed. indice counts from 0 and must be valid; the caller
// redraws the list afterwards and can tell a failure by the unchanged size.
void Form_scelta_camp::rimuovi_scelta(int indice) {
    using vm::analisi::EsitoRimozione;
    const auto esito = vm::analisi::rimuovi_partita_coppa(cartella_archivi(), scelte_[indice]);
    if (esito == EsitoRimozione::illeggibile || esito == EsitoRimozione::non_registrata) {
        msgbox(esito == EsitoRimozione::illeggibile
                   ? QStringLiteral("Impossibile aprire l'archivio della partita: la partita resta in elenco.")
                   : QStringLiteral("Impossibile scrivere l'elenco delle partite escluse: la partita resta in elenco."),
               QMessageBox::Warning);
        return;
    }
    // Kept as a copy, because its file, date and teams are still needed once it has left the list.
    const vm::analisi::PartitaScelta tolta = scelte_.takeAt(indice);
    if (esito != EsitoRimozione::rimossa || tolta.file != file_aperto_) return;
    // The archive shown shows the cleared flag (loading it again would choose it by date anew).
    for (int r = 1; r < MSFlexGrid1->Rows(); ++r) {
        auto& p = partita_di_riga(r);
        if (p.data == tolta.giorno() && p.squadra_a == tolta.squadra_a && p.squadra_b == tolta.squadra_b) {
            // The flag has to go from partite_ too and not just from the cell: conferma_selezione
            // writes the whole list, so the next tick in this archive would otherwise store it
            // again.
            p.analizza = false;
            MSFlexGrid1->setTextMatrix(r, 4, QString());
        }
    }
}

void Form_scelta_camp::mnueliminaselezionata_Click() {
    const int r = MSFlexGrid2->Row();
    // The heading row and an empty list are turned away here, as rimuovi_scelta indexes scelte_
    // unchecked; grid row 1 is index 0.
    if (r < 1 || r > int(scelte_.size())) return;
    {
        CursoreAttesa attesa;
        FinestraBloccata blocco(this);
        rimuovi_scelta(r - 1);
        mostra_scelte();
        DoEventsOra();
    }
}

void Form_scelta_camp::mnututte_Click() {
    CursoreAttesa attesa;
    FinestraBloccata blocco(this);
    // Always removes the first, as the rest move up. The size is the sign of success: a failed
    // removal leaves it unchanged, and without the break the loop would try that match forever.
    // With 3 matches and the second failing, the first goes and two stay.
    while (!scelte_.isEmpty()) {
        const qsizetype prima = scelte_.size();
        rimuovi_scelta(0);
        if (scelte_.size() == prima) break;  // a match that cannot be removed stops the rest
    }
    mostra_scelte();
    DoEventsOra();
}

void Form_scelta_camp::imposta_partite_scelte(const QList<vm::analisi::PartitaScelta>& partite) {
    scelte_ = partite;
    // The restored matches count as confirmed at once, so the search takes them without a
    // "&Conferma".
    confermate_ = partite;
    mostra_scelte();
    // The box is set to reflect the list; blocking its signals keeps this from acting like a click
    // by the user.
    const QSignalBlocker b(Check1[45]);
    Check1[45]->setChecked(!scelte_.isEmpty());
}

// Writes the chosen matches to templist.dat, then makes them the ones the search takes, ticks the
// cup box and leaves the panel the way "&Annulla" does. With nothing chosen no file is written and
// the panel is simply left.
void Form_scelta_camp::cmdconferma_Click() {
    if (!scelte_.isEmpty()) {
        QString non_scrivibile;
        const std::filesystem::path templist = cartella_archivi() / vm::analisi::nome_templist;
        if (!vm::analisi::scrivi_templist(templist, scelte_, &non_scrivibile)) {
            // Its lock held by another user's program: who, and which lock.
            const QString altrui = vm::file::detto_modifica_di_altro_utente(templist);
            // Two failures are told apart by whether the string was filled in: a name with
            // characters that CP1252 cannot hold, shown with those characters, or a failed write,
            // to which the holder of the lock is added when one is known.
            if (!non_scrivibile.isNull())
                msgbox(vm::lingua::traduci(QString::fromLatin1(vm::seq::testo_nome_non_scrivibile)) + '\n' +
                           vm::seq::dettaglio_nome_non_scrivibile(non_scrivibile, vm::seq::fuori_cp1252(non_scrivibile)),
                       QMessageBox::Warning);
            else
                msgbox(vm::lingua::traduci(QStringLiteral("Impossibile scrivere l'elenco delle partite scelte.")) +
                           (altrui.isEmpty() ? QString() : u'\n' + altrui + u'.'),
                       QMessageBox::Warning);
            return;  // the panel stays, with the old file as it was
        }
        // Done only after the file is written, so the matches the search takes and those in
        // templist.dat are the same; a failed write leaves the earlier confirmed choice in force.
        confermate_ = scelte_;
        const QSignalBlocker b(Check1[45]);
        Check1[45]->setChecked(true);
    }
    cmdannulla_Click();
}

} // namespace vm::ui::analisi
