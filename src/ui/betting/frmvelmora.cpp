#include "ui/betting/frmvelmora.h"
#include "ui/betting/frmvelmora_griglie.h"
#include "ui/betting/vincita_massima_finestra.h"

#include "core/betting/esiti.h"
#include "core/betting/vincita_massima.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/testo_sostituito.h"
#include "ui/common/attesa.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace vm::ui::scommessa {

VM_REGISTER_WINDOW(frmvelmora);

namespace f = vm::ui::shell::finestre;
using fmt::twips;

namespace {

std::filesystem::path in_archivi(const char* nome) {
    return QFile::encodeName(vm::programma::stato().percorso_archivi + QString::fromLatin1(nome)).toStdString();
}

// The group headings of row 0: first and last column, Italian text (empty: the handicap
// heading), whether it is translated, background &HBBGGRR.
struct Gruppo {
    int da, a;
    const char* testo;
    bool tradotto;
    unsigned sfondo;
};
constexpr Gruppo gruppi[11] = {
    {2, 4, "Risultato Finale", true, 0xFF8080},
    {5, 7, "Risultato 1° Tempo", true, 0x80C0FF},
    {8, 10, "", true, 0xFF00},
    {11, 13, "Doppia Chance", true, 0xFFFF},
    {14, 15, "Segna", true, 0xFF8080},
    {16, 17, "Non Segna", true, 0xFF8080},
    {18, 19, "GG / NG", false, 0x80C0FF},
    {20, 27, "Prev. Somma Gol", true, 0xFF00},
    {28, 29, "Under/Over", false, 0xFFFF},
    {30, 38, "Probabilità Risultato Parziale/Finale (45°/90°)", true, 0xFF8080},
    {39, 64, "Probabilità Risultato Esatto al 90°", true, 0x80C0FF},
};

} // namespace

frmvelmora::frmvelmora() {
    // The menus stay off while the analysis is open: they would set it up again or touch its season.
    shell::disabilita_menu(this);
    setWindowTitle(QStringLiteral("Click 'Evento' per ordine '%' – su 'Squadre' per Performance – su '%' per inserire la Quota"));
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twips(12645), twips(8805));
    setFont(carattere("MS Sans Serif", 8.25));
    crea_controlli();
    crea_controlli_scomposizione();
    crea_controlli_video();
    // Form_Initialize: every caption but "A" in the interface language.
    traduci_finestra(this);
    // Form_Load.
    cmbstabilizza->addItem(vm::lingua::traduci(QStringLiteral("Normale")));
    cmbstabilizza->addItem(vm::lingua::traduci(QStringLiteral("Multipli di 3")));
    connect(cmbvinmax, &QComboBox::activated, this, [this] { cmbvinmax_Click(); });
    connect(cmdesci, &QPushButton::clicked, this, &frmvelmora::cmdesci_Click);
    connect(MSFlexGrid1, &FlexGrid::MouseDown, this, [this](Qt::MouseButton) {
        const int r = MSFlexGrid1->MouseRow(), c = MSFlexGrid1->MouseCol();
        if (r < 2) return;
        const QRect cella = MSFlexGrid1->visualRect(MSFlexGrid1->model()->index(r - 1, c - 1));
        MSFlexGrid1_MouseDown(r, c, cella.center());
    });
    connect(Command4, &QPushButton::clicked, this, &frmvelmora::Command4_Click);
    connect(Command9, &QPushButton::clicked, this, &frmvelmora::Command9_Click);
    connect(Command7, &QPushButton::clicked, this, &frmvelmora::Command7_Click);
    connect(Command11, &QPushButton::clicked, this, &frmvelmora::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &frmvelmora::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &frmvelmora::Command13_Click);
    connect(Command18, &QPushButton::clicked, this, &frmvelmora::Command18_Click);
    connect(cmbScomm, &QComboBox::activated, this, [this] { cmbScomm_Click(); });
    connect(cmbtassap, &QComboBox::activated, this, [this] { cmbtassap_Click(); });
    connect(cmbbonus, &QComboBox::activated, this, [this] { cmbbonus_Click(); });
    // The combo boxes themselves hold the focus (their line edits pass it on to them), so their
    // keys and focus changes are read there.
    for (QComboBox* c : {cmbevento, cmbquota}) {
        c->installEventFilter(this);
        testo_sostituito(c);
    }
    testo_sostituito(txtPalinsesto);
    // Enter on a focused panel button presses it, as everywhere else in the program's panels.
    for (QPushButton* b : {Command4, Command7}) b->setAutoDefault(true);
    connect(Command3, &QPushButton::clicked, this, &frmvelmora::Command3_Click);
    // Later parts of the window: the buttons that wait for them stay disabled.
    for (QPushButton* b : {Command9, Command12, Command11, Command14, Command8, Command13, Command18, cmdvideo,
                           cmdtabulato, Cmdscomposizione, Command10, Command19, Command20, cmd_pronostici,
                           cmd_piramide, cmd_probAlta, cmd_probMedia})
        b->setEnabled(false);
    for (int i : {84, 85, 86}) cmdprob[size_t(i)]->setEnabled(false);
    for (int i = 0; i < 63; ++i) cmdprob[size_t(i)]->setEnabled(false);
    crea_controlli_filtro();
    Form_Resize();
    crea_controlli_probabilita();
    crea_controlli_vincite();
    crea_controlli_tabulato();
    // Esc: the way out of the pop-up or panel shown (the predictions' pop-up closes as
    // "Pronostici" does); last the window's "Esci", which asks where picks would be lost.
    esc_uscite(this, {{cmd_pronostici, [this] { return cmd_probAlta->isVisible(); }},
                      {nullptr, [this] { return Command15 && Command15->isVisible() && Command15->isEnabled(); },
                       [this] { Command15->click(); }},
                      // The notice of matches without a result: gone, the window given back as its "Ok" does.
                      {nullptr, [this] { return pic_aggiornate && pic_aggiornate->isVisible(); },
                       [this] {
                           pic_aggiornate->hide();
                           Command17_Click();
                       }},
                      {cmdannulla_st_pr},
                      {cmdannullastampa},
                      {Command7},
                      {cmdesci}});
    // Work to lose: the system its save would write, while a pick is made.
    registra_lavoro(this, QStringLiteral("Uscire dalla scommessa? Quanto non è stato salvato andrà perso."), [this] {
        try {
            const vm::scommessa::SistemaCalcio s = sistema_in_memoria();
            return s.eventi_scelti > 0 ? vm::scommessa::scrivi_sistema_calcio(s) : QByteArray();
        } catch (const std::exception&) {
            return QByteArray();  // no search done: nothing in memory
        }
    });
    // The header's size and showing lay out the headings over it; its filter reads the controls,
    // all made by now.
    MSFlexGrid1->horizontalHeader()->viewport()->installEventFilter(this);
}

frmvelmora::~frmvelmora() = default;

void frmvelmora::iniz() {
    // 1. The handicap heading from hnd.dat; an unreadable file leaves both texts empty.
    if (const auto t = vm::scommessa::leggi_testi_handicap(in_archivi("hnd.dat"))) {
        lato_handicap = t->lato;
        valore_handicap = t->valore;
    }
    // 2.
    generazione_annullata = false;
    soglie_percentuale = {0, 75, 90};
    // 3, 4. The grids.
    intestazioni_griglia();
    disponi_griglie_vuote(*this);
    // 5. The maximum payable win kept from the last run.
    const auto [tenuta, da_scrivere] = vincita_massima_tenuta();
    indice_vincita_massima = tenuta;
    // 6. The design positions of the header buttons, kept for the scroll; out of the tab order.
    for (int i = 0; i < 63; ++i) {
        posizioni_intestazioni[size_t(i)] = 3000 + i * 600;
        cmdprob[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    }
    // 7, 8. The list of maximum wins, on the kept position as the user's choice would set it;
    // the file written only when it did not hold that position, once (a missing one is made
    // there), off the interface thread.
    cmbvinmax->clear();
    cmbvinmax->addItems(vm::scommessa::lista_vincita_massima());
    cmbvinmax->setCurrentIndex(indice_vincita_massima);
    scegli_vincita_massima(da_scrivere);
    // 9.
    cmbstabilizza->setCurrentIndex(0);
}

void frmvelmora::cmbvinmax_Click() { scegli_vincita_massima(true); }

void frmvelmora::scegli_vincita_massima(bool salva) {
    const int p = cmbvinmax->currentIndex();
    if (p < 0) return;
    indice_vincita_massima = p;
    lblvincitamassima->setText(QString::number(vm::scommessa::importo_vincita_massima(p)));
    if (!salva) return;
    // Off the interface thread, nothing written when the file holds it already; a failure said.
    salva_vincita_massima(this, p);
}

void frmvelmora::intestazioni_griglia() {
    FlexGrid* g = MSFlexGrid1;
    // Every column's width is set here: the headings are placed once, at the end.
    const QScopedValueRollback sospese(intestazioni_sospese_, true);
    if (g->Rows() < 50) g->setRows(50);
    for (int c = 0; c < 90; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        g->setColWidth(c, c < 2 ? 1500 : (c <= 64 ? 600 : 0));
        if (c > 64) g->setColumnHidden(c - 1, true);
    }
    const QColor rosa = FlexGrid::bgr(0xC0C0FF);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            g->setCellBackColor(r, c, rosa);
            g->setCellForeColor(r, c, Qt::black);
        }
    g->setTextMatrix(0, 0, vm::lingua::traduci(QStringLiteral("Partite")));
    g->setTextMatrix(0, 1, vm::lingua::traduci(QStringLiteral("Partite")));
    g->setTextMatrix(1, 0, vm::lingua::traduci(QStringLiteral("Squadra A")));
    g->setTextMatrix(1, 1, vm::lingua::traduci(QStringLiteral("Squadra B")));
    const bool casa = [&] {
        bool ok = false;
        return lato_handicap.trimmed().toDouble(&ok) == 1.0 && ok;
    }();
    const QString handicap = QStringLiteral("Handicap ") +
                             vm::lingua::traduci(casa ? QStringLiteral("Casa") : QStringLiteral("F.C.")) +
                             QStringLiteral(" (") + valore_handicap + QStringLiteral(")");
    for (size_t i = 0; i < std::size(gruppi); ++i) {
        const Gruppo& gr = gruppi[i];
        QString testo = *gr.testo ? QString::fromUtf8(gr.testo) : handicap;
        if (*gr.testo && gr.tradotto) testo = vm::lingua::traduci(testo);
        for (int c = gr.da; c <= gr.a; ++c) {
            g->setTextMatrix(0, c, testo);
            g->setCellBackColor(0, c, FlexGrid::bgr(gr.sfondo));
        }
        QLabel* l = intestazioni_gruppi[i];
        l->setText(testo);
        l->setToolTip(testo);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, FlexGrid::bgr(gr.sfondo));
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    // The details grid: code and series, as wide as the buttons over them.
    FlexGrid* d = MSFlexGrid3;
    d->setColWidth(0, fmt::twips_di(cmdprob[85]->width()));
    d->setColWidth(1, fmt::twips_di(cmdprob[86]->width()));
    d->setColAlignment(0, Qt::AlignCenter);
    d->setColAlignment(1, Qt::AlignCenter);
    d->setRows(g->Rows());
    disponi_intestazioni();
}

void frmvelmora::disponi_intestazioni() {
    FlexGrid* g = MSFlexGrid1;
    QHeaderView* h = g->horizontalHeader();
    // Positions counted from the widths, since the header lays its sections out later; the
    // grid never scrolls sideways by itself (HScroll1 hides the columns before the first shown).
    // Each column's width and left edge, counted once: this runs at every width set.
    const int colonne = g->columnCount();
    std::vector<int> larghezze(size_t(colonne) + 1, 0), bordi(size_t(colonne) + 2, 0);
    for (int t = 0; t < colonne; ++t) {
        larghezze[size_t(t)] = g->isColumnHidden(t) ? 0 : g->columnWidth(t);
        bordi[size_t(t) + 1] = bordi[size_t(t)] + larghezze[size_t(t)];
    }
    const auto posizione = [&](int colonna) { return bordi[size_t(std::clamp(colonna - 1, 0, colonne))]; };
    const auto larghezza = [&](int colonna) {
        return colonna - 1 >= 0 && colonna - 1 < colonne ? larghezze[size_t(colonna - 1)] : 0;
    };
    for (size_t i = 0; i < std::size(gruppi); ++i) {
        int x0 = -1, x1 = -1;
        for (int c = gruppi[i].da; c <= gruppi[i].a; ++c) {
            if (larghezza(c) == 0) continue;
            if (x0 < 0) x0 = posizione(c);
            x1 = posizione(c) + larghezza(c);
        }
        // Cut to the part in view, so that a wide group centres its heading where it shows.
        x1 = std::min(x1, h->viewport()->width());
        QLabel* l = intestazioni_gruppi[i];
        l->setVisible(x0 >= 0 && x1 > x0);
        if (x0 >= 0 && x1 > x0) l->setGeometry(x0, 0, x1 - x0, fmt::twips(g->RowHeight(0)));
    }
    const int base = g->x() + g->frameWidth() + g->verticalHeader()->width();
    const int riga1 = g->y() + g->frameWidth() + fmt::twips(g->RowHeight(0));
    // A button beyond the grid's view would stand over its scroll bar: only the part in view shows.
    const int vista = g->viewport()->width();
    for (int i = 0; i < 63; ++i) {
        const int c = i + 2;
        QPushButton* b = cmdprob[size_t(i)];
        const int w = std::min(larghezza(c), vista - posizione(c));
        b->setVisible(w > 0);
        if (w <= 0) continue;
        b->setGeometry(base + posizione(c), riga1, w, fmt::twips(g->RowHeight(1)));
        b->raise();
    }
}

void frmvelmora::HScroll1_Change() {
    prima_colonna_ = HScroll1->value() + 2;
    {
        const QScopedValueRollback sospese(intestazioni_sospese_, true);
        for (int c = 2; c <= 64; ++c) MSFlexGrid1->setColumnHidden(c - 1, c < prima_colonna_);
    }
    disponi_intestazioni();
}

void frmvelmora::Form_Resize() {
    const int larghezza = fmt::twips_di(width());
    const auto tw = [](QWidget* w) { return QRect(fmt::twips_di(w->x()), fmt::twips_di(w->y()), fmt::twips_di(w->width()),
                                                  fmt::twips_di(w->height())); };
    const QRect p7 = tw(Picture7), p1 = tw(Picture1), p3 = tw(Picture3), p8 = tw(Picture8), p4 = tw(Picture4);
    const int left7 = larghezza / 2 - p7.width() / 2;
    const int top3 = p1.top() + p1.height() + 75 + fmt::twips_di(Frame2[1]->height());
    const int top7 = top3 + p3.height() + 75;
    posa(Picture7, left7, top7, p7.width(), p7.height());
    posa(Picture3, left7, top3, p3.width(), p3.height());
    posa(Picture8, left7 + p7.width() - p8.width(), top3, p8.width(), p8.height());
    posa(Picture4, left7 + p7.width() - p4.width(), top7 + p7.height() + 75, p4.width(), p4.height());
}

void frmvelmora::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

bool frmvelmora::eventFilter(QObject* o, QEvent* e) {
    if (o == txtPalinsesto && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;  // leaving the box
        int codice = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ? 13
                     : k->key() == Qt::Key_Backspace                         ? 8
                     : k->text().isEmpty()                                   ? -1
                                                                             : int(k->text().at(0).unicode());
        if (codice < 0) return false;  // movement keys and the like keep their ordinary work
        return !txtPalinsesto_KeyPress(codice);
    }
    // The entry panel's Enter chain and the typed values made list entries on leaving (what is
    // typed replaces "------": testo_sostituito).
    auto* c = qobject_cast<QComboBox*>(o);
    if (c && c != cmbevento && c != cmbquota) c = nullptr;
    if (c && e->type() == QEvent::FocusOut) {
        // Opening the list or leaving the program is not leaving the box.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason)
            c == cmbevento ? cmbevento_LostFocus() : cmbquota_LostFocus();
    } else if (c && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return QWidget::eventFilter(o, e);
        if (c == cmbevento) {
            cmbevento_LostFocus();
            cmbquota->setFocus();
        } else {
            Command4->setFocus();
            cmbquota_LostFocus();
            Command4_Click();
        }
        return true;
    }
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { disponi_intestazioni(); });
    return QWidget::eventFilter(o, e);
}

void frmvelmora::cmdesci_Click() {
    // Asked before the windows opened from it go: No leaves everything as it was.
    if (!lascia_lavoro(this)) return;
    auto& r = Registry::instance();
    r.unload(f::frmcampionati::id);
    r.unload(f::frmCasaFuoricasa::id);
    r.unload(f::Form_coppa::id);
    close();
}

void frmvelmora::Command3_Click() {
    if (!lascia_lavoro(this)) return;
    CursoreAttesa c;
    {
        FinestraBloccata b(shell::principale());
        cmdesci_Click();
        DoEventsOra();
    }
    // The closed window goes first, so that the menu opens a new one.
    QTimer::singleShot(0, shell::principale(), [] {
        Registry::instance().unload(f::frmvelmora::id);
        if (auto* m = shell::principale()) m->mnusccalcio_Click();
    });
}

void frmvelmora::closeEvent(QCloseEvent* e) {
    // Its close box, Alt+F4 or the main window's close ask as its "Esci" does; an unload by
    // another window has asked already.
    if (!in_scaricamento(this) && !lascia_lavoro(this)) {
        e->ignore();
        return;
    }
    // A maximum win still on its way to the disk is written before the window goes, and a
    // failure said.
    attendi_vincita_massima(this);
    FinestraBloccata b(shell::principale());
    tabella_tmp.chiudi();
    shell::imposta_titolo_principale(vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" 2012"));
    shell::abilita_menu(this);
    if (form_caricata(f::Form_scelta_camp::id)) Registry::instance().unload(f::Form_scelta_camp::id);
    // The grand-prix chooser holds what the grand-prix betting window's save writes, and its close
    // takes that window with it: while that window is there, both are left to their own ways out,
    // which ask.
    if (form_caricata(f::Form_f1e::id) && !form_caricata(f::Form_f1g::id)) Registry::instance().unload(f::Form_f1e::id);
    DoEventsOra();
    e->accept();
}

} // namespace vm::ui::scommessa
