/*
 * Edits AND/LINK filters, where a Link holds up to a fixed number of panels and a panel holds one
 * event code per row plus its admitted and consecutive counts. Changes made in the controls go
 * into the draft bozza_, and "Conferma" writes the draft to the shared tables behind T();
 * visualizza_matrice_esistente goes the other way, from the tables to the draft and the controls.
 * apri must bind the host and fill the rows before the window is shown, because showing it runs
 * Form_Activate. Leaving goes through esci, which unloads the window and hands control back to the
 * host.
 */
#include "ui/filters/form_ANDLINK.h"

#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/common/nome_a_misura.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/filters/and_link2_tot.h"
#include "ui/shell/finestre.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace vm::ui::filtri {

namespace fl = vm::filtri;
namespace f = vm::ui::shell::finestre;
using fl::StatoCella;

namespace {
const char* const titolo_calcio = "Velmora Zentar - And / Link ";
const char* const titolo_dialogo_calcio = titolo_calcio;
} // namespace

const VarianteEditore variante_sviluppo{f::form_ANDLINK::id, f::and_link2_tot::id, fl::righe_sviluppo, false,
                                        titolo_calcio, titolo_dialogo_calcio, "Partite in Gioco", nullptr, "%",
                                        "Totale Link Attivi", "T- Link Ammessi", "Elimina And", false};
const VarianteEditore variante_scommessa{f::form_ANDLINK2::id, f::and_link2_tot2::id, fl::righe_scommessa, true,
                                         titolo_calcio, titolo_dialogo_calcio, "Partite in Gioco", nullptr, nullptr,
                                         "Totale Link Attivi", "T- Link Ammessi", "Elimina And", false};
const VarianteEditore variante_gp{f::Form_f1h::id, f::Form_f1i::id, fl::righe_scommessa, true,
                                  "Velmora Pallanor - And / Link ", "And/Link", "Piloti ", "Scuderie", nullptr,
                                  "    Totale    Link attivi", "    T- Link    Ammessi", "Elimina", true};

// One class, three windows.
static WindowDeclaration dichiarazione_sviluppo("form_ANDLINK", &form_ANDLINK::staticMetaObject,
                                                [] { return static_cast<QWidget*>(new form_ANDLINK(variante_sviluppo)); });
// The three declarations share one meta-object, so it is the registered name, not the type, that
// selects the settings.
static WindowDeclaration dichiarazione_scommessa("form_ANDLINK2", &form_ANDLINK::staticMetaObject,
                                                 [] { return static_cast<QWidget*>(new form_ANDLINK(variante_scommessa)); });
static WindowDeclaration dichiarazione_gp("Form_f1h", &form_ANDLINK::staticMetaObject,
                                          [] { return static_cast<QWidget*>(new form_ANDLINK(variante_gp)); });

namespace {

// Colours (&HBBGGRR).
constexpr unsigned grigio = 0x808080, bianco = 0xFFFFFF, giallo = 0xFFFF, ciano = 0xFFFF00;
constexpr unsigned verde = 0xFF00, giallo_chiaro = 0xC0FFFF, faccia = 0x8000000F, rosso = 0xFF;
constexpr unsigned verde_chiaro = 0xC0FFC0, grigio_chiaro = 0xE0E0E0, grigio_scuro = 0x404040, blu = 0xFF0000;

const char* const kColore = "colore";
const char* const kIndice = "indice";

fl::TabelleAndLink& T() { return fl::tabelle_and_link(); }

// Draws a background (and text colour); the button face is the style's own.
void dipingi(QWidget* w, unsigned sfondo, unsigned testo = 0) {
    // Recorded before the early return, so that colore() also reports the plain button face
    // correctly.
    w->setProperty(kColore, sfondo);
    if (sfondo == faccia) {
        w->setStyleSheet(QString());
        return;
    }
    const QString s = QStringLiteral("background-color:%1;color:%2;")
                          .arg(FlexGrid::bgr(sfondo).name(), FlexGrid::bgr(testo).name());
    // Buttons get a selector so that a separate rule can grey the text when they are disabled; a
    // bare declaration would apply the same text colour in both states.
    if (qobject_cast<QPushButton*>(w))
        w->setStyleSheet(QStringLiteral("QPushButton{%1border:1px solid #808080;}QPushButton:disabled{color:#808080;}").arg(s));
    else
        w->setStyleSheet(s);
}

// Anything that is not white, yellow or cyan is drawn grey.
unsigned colore_stato(StatoCella s) {
    switch (s) {
    case StatoCella::bianca: return bianco;
    case StatoCella::gialla: return giallo;
    case StatoCella::ciano: return ciano;
    default: return grigio;
    }
}

QLabel* etichetta(QWidget* p, const QString& nome, const QString& testo, QRect r, Qt::Alignment a = Qt::AlignCenter) {
    auto* l = new QLabel(testo, p);
    l->setObjectName(nome);
    l->setGeometry(r);
    l->setAlignment(a);
    l->setWordWrap(true);
    return l;
}

QPushButton* pulsante(QWidget* p, const QString& nome, const QString& testo, QRect r) {
    auto* b = new QPushButton(testo, p);
    b->setObjectName(nome);
    b->setGeometry(r);
    return b;
}

// Shows or hides a window, with its frame when it lives in the main window.
void visibile(QWidget* w, bool si) {
    if (!w) return;
    // Frame and content are switched together: hiding the content alone would leave an empty frame
    // in the main window.
    if (QMdiSubWindow* c = shell::cornice(w)) c->setVisible(si);
    w->setVisible(si);
}

} // namespace

// The controls are built before translation and before the state is loaded, since both work on
// them. No host is bound yet at this point; apri does that and fills the rows afterwards.
form_ANDLINK::form_ANDLINK(const VarianteEditore& v) : variante_(v) {
    setWindowTitle(QString::fromUtf8(variante_.titolo));
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(carattere("MS Sans Serif", 8.25));
    crea_controlli();
    // Form_Initialize.
    traduci_finestra(this);
    for (int k = 0; k < 20; ++k) {
        const QString numero = QString::number(k + 1);
        // The narrow buttons used with drop-down lists have room for the number alone; the wide
        // ones also carry the translated word.
        cmd_link[k]->setText(variante_.elenchi ? numero : vm::lingua::traduci(QStringLiteral("Link n.")) + QLatin1Char(' ') + numero);
    }
    // Form_Load.
    link_corrente = 1;
    partite_quadro = 0;
    T().and_corrente[1] = 1;
    if (T().num_and_link[1] >= 1) cmdandlik[3]->setEnabled(true);
    Label2->setText(QString::number(T().num_and_link[0]));
    dipingi_link();
    passo_R();
}

form_ANDLINK::~form_ANDLINK() = default;

// Builds the window in one of two layouts: check boxes with a single column of Link buttons, or
// drop-down lists with a grid of them. Controls of the other kind are not created, and other
// methods tell the layouts apart by testing those pointers for null.
void form_ANDLINK::crea_controlli() {
    const int R = variante_.righe;
    const bool venti = !variante_.elenchi;
    const int fine_righe = 34 + R * 22;
    const int fine_sinistra = venti ? 40 + 20 * 19 + 92 : 40 + 5 * 26 + 92;
    // The command row sits below the tallest column. With check boxes and 20 rows the columns end
    // at 474 and 512, giving 520; with lists and 13 rows they end at 320 and 262, giving 328.
    const int basso = std::max({fine_righe, fine_sinistra, 300}) + 8;
    setFixedSize(900, basso + 40);

    // The Link buttons and their legend.
    Label1[1] = etichetta(this, "Label1_1", QStringLiteral("Seleziona il Link da impostare"), {8, 4, 130, 32});
    for (int k = 0; k < 20; ++k) {
        // The grid has four buttons to a row: k = 6 falls in column 2 of row 1, at x = 74 and y =
        // 66.
        const QRect r = venti ? QRect(12, 40 + k * 19, 122, 18) : QRect(8 + (k % 4) * 33, 40 + (k / 4) * 26, 31, 24);
        cmd_link[k] = pulsante(this, QStringLiteral("cmd_link_%1").arg(k), QString(), r);
        non_tradurre(cmd_link[k]);
        connect(cmd_link[k], &QPushButton::clicked, this, [this, k] { cmd_link_Click(k); });
    }
    const int y = venti ? 40 + 20 * 19 + 6 : 40 + 5 * 26 + 6;
    Label1[0] = etichetta(this, "Label1_0", QString::fromUtf8(variante_.totale_link), {8, y, 96, 30}, Qt::AlignLeft | Qt::AlignVCenter);
    Label2 = etichetta(this, "Label2", QStringLiteral("0"), {106, y + 4, 32, 22});
    dipingi(Label2, bianco);
    const std::array<std::pair<const char*, unsigned>, 3> legenda{
        {{"Libero", verde}, {"Abilitato", giallo_chiaro}, {"Disabilitato", 0xC0C0C0}}};
    for (int i = 0; i < 3; ++i) {
        Label1[size_t(3 + i)] = etichetta(this, QStringLiteral("Label1_%1").arg(3 + i), QString::fromLatin1(legenda[size_t(i)].first),
                                          {8, y + 34 + i * 18, 130, 17});
        dipingi(Label1[size_t(3 + i)], legenda[size_t(i)].second);
    }

    // The match rows.
    // One heading over both name columns, or one over each.
    if (variante_.colonna_2) {
        // n_66 is the second heading and carries index 66 so that n_Click can tell it from the row
        // labels. n[0] gets no index property, which the event filter reads as 0, the right slot.
        n_66 = etichetta(this, "n_66", QString::fromUtf8(variante_.colonna_1), {170, 8, 99, 22});
        n_66->setProperty(kIndice, 66);
        n[0] = etichetta(this, "n_0", QString::fromUtf8(variante_.colonna_2), {271, 8, 99, 22});
    } else if (variante_.colonna_numeri) {
        n[0] = etichetta(this, "n_0", QString::fromUtf8(variante_.colonna_numeri), {146, 8, 22, 22});
        non_tradurre(n[0]);
        n_66 = etichetta(this, "n_66", QString::fromUtf8(variante_.colonna_1), {170, 8, 200, 22});
        n_66->setProperty(kIndice, 66);
    } else {
        n[0] = etichetta(this, "n_0", QString::fromUtf8(variante_.colonna_1), {146, 8, 224, 22});
    }
    nmnm_0 = etichetta(this, "nmnm_0", QStringLiteral("Tipologia ed Evento"), {374, 8, 164, 22});
    dipingi(nmnm_0, giallo, blu);
    // Its name starts with "nmnm_", not "n_", so a single press is ignored and the double click
    // alone has an effect.
    nmnm_0->installEventFilter(this);
    const unsigned sfondo_n = venti ? 0xEFBBA9 : 0xFF8080, testo_n = venti ? 0x800000 : 0x000080;
    for (QLabel* l : {n[0], n_66}) {
        if (!l) continue;
        dipingi(l, sfondo_n, testo_n);
        l->installEventFilter(this);
    }
    // Rows count from 1, as the codes in the draft do, while the control arrays start at 0. Row 3
    // uses ChTipo[2] or cmbtipo[2], and its two names are lblpartite[4] and lblpartite[5].
    for (int m = 1; m <= R; ++m) {
        const int ry = 34 + (m - 1) * 22;
        n[size_t(m)] = etichetta(this, QStringLiteral("n_%1").arg(m), QString::number(m), {146, ry, 22, 20});
        dipingi(n[size_t(m)], sfondo_n, testo_n);
        n[size_t(m)]->setProperty(kIndice, m);
        n[size_t(m)]->installEventFilter(this);
        for (int lato = 0; lato < 2; ++lato) {
            QLabel*& l = lblpartite[size_t(2 * m - 2 + lato)];
            l = etichetta(this, QStringLiteral("lblpartite_%1").arg(2 * m - 2 + lato), QString(), {170 + lato * 101, ry, 99, 20},
                          Qt::AlignLeft | Qt::AlignVCenter);
            non_tradurre(l);
            dipingi(l, bianco);
            // one line: a long name is cut to its first letters, never wrapped out of the cell
            l->setWordWrap(false);
        }
        if (venti) {
            auto* c = new QCheckBox(this);
            c->setObjectName(QStringLiteral("ChTipo_%1").arg(m - 1));
            c->setGeometry(376, ry, 162, 20);
            non_tradurre(c);
            // The draft follows the control even while riempimento_ is set; the flag holds back
            // just the recount and the button updates, which would otherwise run for each row
            // during a fill.
            connect(c, &QCheckBox::toggled, this, [this, m, c](bool si) {
                bozza_.codici[m] = si ? std::int16_t(c->property("codice").toInt()) : std::int16_t(0);
                if (!riempimento_) riga_cambiata();
            });
            ChTipo[size_t(m - 1)] = c;
        } else {
            auto* c = new QComboBox(this);
            c->setObjectName(QStringLiteral("cmbtipo_%1").arg(m - 1));
            c->setGeometry(374, ry, 164, 20);
            // Index 0 is the dashed line and -1 an empty selection; both mean that the row is out
            // of the panel and store 0.
            connect(c, &QComboBox::currentIndexChanged, this, [this, m, c](int i) {
                bozza_.codici[m] = i > 0 ? std::int16_t(c->itemData(i).toInt()) : std::int16_t(0);
                if (!riempimento_) riga_cambiata();
            });
            cmbtipo[size_t(m - 1)] = c;
        }
    }

    // The panel.
    const int x = 548;
    Label1[2] = etichetta(this, "Label1_2", QStringLiteral("Link n."), {x, 6, 150, 24}, Qt::AlignLeft | Qt::AlignVCenter);
    punti_carattere(Label1[2], 11);
    Label1[6] = etichetta(this, "Label1_6", QStringLiteral("Ammessi"), {x + 160, 8, 70, 20});
    lblnlink = etichetta(this, "lblnlink", QString(), {x + 232, 8, 110, 20});
    non_tradurre(lblnlink);
    dipingi(lblnlink, bianco);
    cmdandlik[3] = pulsante(this, "cmdandlik_3", QStringLiteral("\u25B2"), {x, 36, 26, 24});
    cmdandlik[4] = pulsante(this, "cmdandlik_4", QStringLiteral("\u25BC"), {x + 28, 36, 26, 24});
    Framepiumeno = etichetta(this, "Framepiumeno", QStringLiteral("And  1"), {x + 60, 36, 120, 24});
    non_tradurre(Framepiumeno);
    dipingi(Framepiumeno, 0xC00000, giallo);
    cmdandlik[2] = pulsante(this, "cmdandlik_2", QStringLiteral("Conferma"), {x + 236, 36, 104, 24});
    // Either width gives two lines of cells: 0 to 20 split as 11 and 10, 0 to 13 as 7 and 7. A
    // third line would run into the heading below.
    const int per_riga = venti ? 11 : 7;
    const auto celle = [&](std::array<QLabel*, 21>& arr, const char* nome, int y0) {
        for (int c = 0; c <= R; ++c) {
            arr[size_t(c)] = etichetta(this, QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(c), QStringLiteral("..."),
                                       {x + (c % per_riga) * 31, y0 + (c / per_riga) * 22, 29, 20});
            arr[size_t(c)]->setProperty(kIndice, c);
            arr[size_t(c)]->installEventFilter(this);
        }
    };
    Label3 = etichetta(this, "Label3", QStringLiteral("Ammessi"), {x, 66, 120, 16}, Qt::AlignLeft | Qt::AlignVCenter);
    celle(lblammessi, "lblammessi", 84);
    Label5 = etichetta(this, "Label5", QStringLiteral("Consecutivi"), {x, 134, 120, 16}, Qt::AlignLeft | Qt::AlignVCenter);
    celle(lblcosecutivi, "lblcosecutivi", 152);
    Label1[7] = etichetta(this, "Label1_7", QString::fromUtf8(variante_.tlink_ammessi), {x, 202, 200, 18}, Qt::AlignLeft | Qt::AlignVCenter);
    // These cells have no event filter: they show the admitted counts, which are changed in the
    // dialog opened by "T- Link".
    for (int k = 0; k <= 20; ++k) {
        lbltlink[size_t(k)] = etichetta(this, QStringLiteral("lbltlink_%1").arg(k), QString::number(k),
                                        {x + (k % 7) * 31, 222 + (k / 7) * 22, 29, 20});
        dipingi(lbltlink[size_t(k)], bianco);
    }

    // The commands.
    const std::array<std::pair<int, const char*>, 5> comandi{{{0, "Annulla"}, {1, "T- Link"}, {6, "Elimina Link"}, {7, variante_.elimina}, {8, "Esci"}}};
    const std::array<int, 7> colonna{0, 1, 2, 3, 6, 4, 5};  // Annulla, T- Link, Elimina Link, Elimina And, Esci; Chiudi Link, Applica
    int i = 0;
    // The position in the list, not the button index, picks the column: "Esci" is fifth, takes
    // column 6 and starts at x = 764, leaving columns 4 and 5 to the two buttons created below.
    for (auto [indice, testo] : comandi) {
        cmdandlik[size_t(indice)] = pulsante(this, QStringLiteral("cmdandlik_%1").arg(indice), QString::fromLatin1(testo),
                                             {8 + colonna[size_t(i)] * 126, basso, 120, 28});
        ++i;
    }
    cmdframelink_ok = pulsante(this, "cmdframelink_ok", QStringLiteral("Chiudi Link"), {8 + 4 * 126, basso, 120, 28});
    Command1 = pulsante(this, "Command1", QStringLiteral("Applica Filtro"), {8 + 5 * 126, basso, 120, 28});
    // Index 5 is left out because no button is created for it.
    for (int k : {0, 1, 2, 3, 4, 6, 7, 8})
        connect(cmdandlik[size_t(k)], &QPushButton::clicked, this, [this, k] { cmdandlik_Click(k); });
    connect(cmdframelink_ok, &QPushButton::clicked, this, &form_ANDLINK::cmdframelink_ok_Click);
    connect(Command1, &QPushButton::clicked, this, &form_ANDLINK::Command1_Click);
    // Esc leaves the editor as "Esci" does, asking before a panel or a filter is lost. (Its
    // "Annulla" only puts the stored panel back on screen.)
    esc_preme(this, {cmdandlik[8]});
    for (int k : {2, 3, 4, 7}) cmdandlik[size_t(k)]->setEnabled(false);

    Timerled = new QTimer(this);
    // Half a second is the blink step of "Conferma"; the timer is started by Form_Activate, not
    // here.
    Timerled->setInterval(500);
    connect(Timerled, &QTimer::timeout, this, &form_ANDLINK::Timerled_Timer);

    bozza_ = {};
    disegna_celle();
}

// Reads back what dipingi recorded; a widget that was never painted counts as having the plain
// button face.
unsigned form_ANDLINK::colore(const QWidget* w) {
    const QVariant v = w->property(kColore);
    return v.isValid() ? v.toUInt() : faccia;
}

// Number of usable rows: 0 while no host is bound, and no more than the rows that were built.
int form_ANDLINK::N() const {
    return ospite_ ? std::clamp(ospite_->partite_and_link(), 0, variante_.righe) : 0;
}

// Returns null when the host has more matches than the window has rows, checked before a window is
// requested, or when the registry supplies none.
form_ANDLINK* form_ANDLINK::apri(const VarianteEditore& v, OspiteAndLink& ospite) {
    if (ospite.partite_and_link() > v.righe) {
        msgbox(v.righe == fl::righe_scommessa ? QStringLiteral("Il filtro And/Link gestisce al massimo 13 partite.")
                                              : QStringLiteral("Il filtro And/Link gestisce al massimo 20 partite."),
               QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012);
        return nullptr;
    }
    auto* e = Registry::instance().get<form_ANDLINK>(v.id);
    if (!e) return nullptr;
    // The host must be bound before riempi_righe, which asks it for the rows, and before the
    // window is shown, since Form_Activate depends on N().
    e->ospite_ = &ospite;
    e->finestra_ospite_ = ospite.finestra_and_link();
    e->riempi_righe();
    if (T().num_and_link[0] < 1) e->Command1->setEnabled(false);
    // A development window names the button after what it does there.
    if (ospite.sviluppo_and_link()) e->Command1->setText(vm::lingua::traduci(QStringLiteral("Applicazione")));
    FinestraBloccata b(shell::principale());
    shell::mostra_come_figlia(e);
    centra_form(e);
    // The host's window is hidden once the editor is in place; esci shows it again.
    visibile(e->finestra_ospite_, false);
    return e;
}

// Fills the rows from the host and clears the choices. Rows beyond N() or beyond the list supplied
// show dots and are disabled, so they cannot enter a panel.
void form_ANDLINK::riempi_righe() {
    const std::vector<RigaAndLink> righe = ospite_ ? ospite_->righe_and_link() : std::vector<RigaAndLink>{};
    const int n_ = N();
    riempimento_ = true;
    for (int m = 1; m <= variante_.righe; ++m) {
        const bool presente = m <= n_ && std::size_t(m) <= righe.size();
        const RigaAndLink* r = presente ? &righe[std::size_t(m - 1)] : nullptr;
        const QString vuota = QStringLiteral(". . . . . .");
        for (int lato = 0; lato < 2; ++lato) {
            QLabel* l = lblpartite[size_t(2 * m - 2 + lato)];
            const QString nome = r ? (lato == 0 ? r->casa : r->fuori) : vuota;
            nome_a_misura(l, nome);
            // The tooltip gives the full name when it had to be shortened to fit.
            l->setToolTip(l->text() == nome ? QString() : nome);
        }
        if (QCheckBox* c = ChTipo[size_t(m - 1)]) {
            const bool evento = r && !r->eventi.empty();
            // A check box can offer one event, so it takes the first and keeps its code in a
            // property for the toggled handler.
            c->setText(evento ? r->eventi.front().testo : QStringLiteral(" . . . . . . "));
            c->setProperty("codice", evento ? r->eventi.front().codice : 0);
            c->setChecked(false);
            c->setEnabled(evento);
        } else if (QComboBox* l = cmbtipo[size_t(m - 1)]) {
            l->clear();
            l->addItem(QStringLiteral(" - - - - - - - - - - "), 0);
            if (r)
                for (std::size_t i = 0; i < r->eventi.size() && i < 10; ++i) l->addItem(r->eventi[i].testo, r->eventi[i].codice);
            // Adding items to an empty list selects the first one; -1 leaves the box blank until a
            // panel is loaded.
            l->setCurrentIndex(-1);
            l->setEnabled(r != nullptr);
        }
        bozza_.codici[m] = 0;
    }
    // The baseline for conferma_in_sospeso: a freshly filled window has nothing waiting.
    righe_mostrate_ = bozza_.codici;
    riempimento_ = false;
}

// Reads the code from the control rather than from the draft, with 0 for a row that is out.
int form_ANDLINK::codice_riga(int m) const {
    if (QCheckBox* c = ChTipo[size_t(m - 1)]) return c->isChecked() ? c->property("codice").toInt() : 0;
    if (QComboBox* c = cmbtipo[size_t(m - 1)]) return c->currentIndex() > 0 ? c->currentData().toInt() : 0;
    return 0;
}

// A check box takes any code other than 0 and riga_fuori as "in" and later reports its own event.
// A list looks the code up; if it is not offered, findData returns -1 and the dashed line at index
// 0 is selected.
void form_ANDLINK::imposta_riga(int m, int codice) {
    if (QCheckBox* c = ChTipo[size_t(m - 1)]) {
        c->setChecked(codice != 0 && codice != fl::riga_fuori);
    } else if (QComboBox* l = cmbtipo[size_t(m - 1)]) {
        const int i = codice == 0 ? 0 : l->findData(codice);
        l->setCurrentIndex(std::max(i, 0));
    }
}

bool form_ANDLINK::riga_attiva(int m) const {
    if (QCheckBox* c = ChTipo[size_t(m - 1)]) return c->isEnabled();
    if (QComboBox* c = cmbtipo[size_t(m - 1)]) return c->isEnabled();
    return false;
}

void form_ANDLINK::disegna_celle() {
    for (auto [riga, etichette] : {std::pair{&bozza_.ammessi, &lblammessi}, std::pair{&bozza_.consecutivi, &lblcosecutivi}})
        for (int i = 0; i <= variante_.righe; ++i) {
            QLabel* l = (*etichette)[size_t(i)];
            const StatoCella s = (*riga)[size_t(i)];
            l->setText(s == StatoCella::grigia ? QStringLiteral("...") : QString::number(i));
            dipingi(l, colore_stato(s), s == StatoCella::grigia ? bianco : 0);
        }
}

// The button alone is not enough: it can be off while rows have been changed but fl::bozza_segnata
// is still false, and those choices would be lost too.
bool form_ANDLINK::conferma_in_sospeso() const { return cmdandlik[2]->isEnabled() || bozza_.codici != righe_mostrate_; }

void form_ANDLINK::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window, and must not reset the panels.
    if (!e->spontaneous()) Form_Activate();
}

void form_ANDLINK::closeEvent(QCloseEvent* e) {
    if (in_scaricamento(this)) {
        Timerled->stop();
        e->accept();
        return;
    }
    // The frame's close: the way out is "Esci".
    e->ignore();
    // Deferred until this handler has returned, because esci may unload the very window that is
    // handling the event.
    QTimer::singleShot(0, this, [this] { cmdandlik_Click(8); });
}

// Routes presses by object name prefix and index property, so the names given in crea_controlli
// are part of the logic: renaming a label there disconnects it here.
bool form_ANDLINK::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        const int i = o->property(kIndice).toInt();
        if (o->objectName().startsWith(QLatin1String("lblammessi_"))) lblammessi_MouseDown(i);
        else if (o->objectName().startsWith(QLatin1String("lblcosecutivi_"))) lblcosecutivi_MouseDown(i);
        else if (o->objectName().startsWith(QLatin1String("n_"))) n_Click(i);
    } else if (e->type() == QEvent::MouseButtonDblClick && o == nmnm_0) {
        nmnm_DblClick();
    }
    return QWidget::eventFilter(o, e);
}

// Runs on showing and when the dialog closes. It puts each Link back on panel 1 and reloads from
// the tables, so changes made by the dialog appear and an unconfirmed draft is replaced by the
// stored panel.
void form_ANDLINK::Form_Activate() {
    FinestraBloccata b(shell::principale());
    for (int L = 1; L <= fl::max_link; ++L) T().and_aperti[L] = T().and_corrente[L] = 1;
    partite_quadro = 0;
    Label1[2]->setText(fl::titolo_link(vm::lingua::traduci(QStringLiteral("Link n.")), link_corrente));
    visualizza_matrice_esistente();
    Timerled->start();
    if (dialogo_) dialogo_->raise();
}

// Shows panel and_aperti[L] of the current Link as stored, replacing the draft. Callers that move
// to another panel or Link must update the tables and link_corrente first.
void form_ANDLINK::visualizza_matrice_esistente() {
    auto& t = T();
    const int L = link_corrente, P = t.and_aperti[L];
    const int nl = std::clamp<int>(t.num_and_link[0], 0, fl::max_link);
    // T-Link numbers; with none admitted, all Links (what "Applica Filtro" will set).
    bool uno = false;
    for (int k = 0; k <= 20; ++k) {
        QLabel* l = lbltlink[size_t(k)];
        if (k > nl) {
            l->setText(QStringLiteral("..."));
            dipingi(l, grigio_scuro, bianco);
            continue;
        }
        l->setText(QString::number(k));
        const bool ammesso = t.and_partite[0][k] == k;
        uno = uno || ammesso;
        dipingi(l, ammesso ? verde_chiaro : grigio_chiaro);
    }
    // With 4 Links and no count admitted, cell 4 is the one highlighted.
    if (!uno) dipingi(lbltlink[size_t(nl)], verde_chiaro);

    if (t.and_partite[L][P] != 0) cmdandlik[7]->setEnabled(true);

    // The stored panel becomes the draft; each row shows its stored event.
    bozza_ = fl::bozza_memorizzata(t, L, P, N(), variante_.righe);
    // A copy is needed because imposta_riga fires the control handlers, which write into
    // bozza_.codici while the loop is still reading the stored codes.
    const auto memorizzata = bozza_;
    riempimento_ = true;
    for (int m = 1; m <= variante_.righe; ++m) imposta_riga(m, m <= N() ? memorizzata.codici[m] : 0);
    riempimento_ = false;
    // The codes are read back from the controls, so a stored event that the row no longer offers
    // becomes 0 in the draft. The result is also the baseline for detecting changes.
    for (int m = 1; m <= variante_.righe; ++m) bozza_.codici[m] = std::int16_t(m <= N() ? codice_riga(m) : 0);
    righe_mostrate_ = bozza_.codici;
    // The count has to be taken from the final codes, since adegua_celle fits the count cells to
    // it.
    partite_quadro = fl::partite_scelte(bozza_, N());
    fl::adegua_celle(bozza_, partite_quadro, variante_.righe);
    disegna_celle();

    Framepiumeno->setText(fl::titolo_pannello(P));
    // Panel 1 has nothing before it. Past it, forward is blocked on a panel not yet stored: with 2
    // panels stored, P = 3 turns it off and P = 2 leaves it as it was.
    if (P == 1) cmdandlik[4]->setEnabled(false);
    else if (t.num_and_link[L] < P) cmdandlik[3]->setEnabled(false);
    // The panel on screen is the stored one: nothing to confirm yet.
    cmdandlik[2]->setEnabled(false);
    cmdframelink_ok->setEnabled(t.num_and_link[L] > 0);
    if (isVisible()) {
        if (ChTipo[0]) ChTipo[0]->setFocus();
        else if (cmbtipo[0]) cmbtipo[0]->setFocus();
    }
}

// Reached when the user changes a row, not during a fill; the new number of chosen rows must be
// known before the cells are adapted to it.
void form_ANDLINK::riga_cambiata() {
    partite_quadro = fl::partite_scelte(bozza_, N());
    ab_dis_condizionamenti();
}

void form_ANDLINK::ab_dis_condizionamenti() {
    fl::adegua_celle(bozza_, partite_quadro, variante_.righe);
    disegna_celle();
    cmdandlik[2]->setEnabled(fl::bozza_segnata(bozza_, variante_.righe));
    cmdframelink_ok->setEnabled(T().num_and_link[link_corrente] > 0);
}

void form_ANDLINK::lblammessi_MouseDown(int i) { premi(fl::RigaConteggi::ammessi, i); }
void form_ANDLINK::lblcosecutivi_MouseDown(int i) { premi(fl::RigaConteggi::consecutivi, i); }

// Shared by both rows of cells. A press without effect changes nothing; one that leaves the draft
// marked enables "Conferma" and disables "Chiudi Link", which passo_P turns on again after
// confirming.
void form_ANDLINK::premi(fl::RigaConteggi riga, int i) {
    const auto esito = fl::premi_cella(bozza_, riga, i, variante_.righe);
    if (esito == fl::EsitoPressione::nulla) return;
    disegna_celle();
    cmdandlik[2]->setEnabled(esito == fl::EsitoPressione::segnata);
    if (esito == fl::EsitoPressione::segnata) {
        dipingi(cmdframelink_ok, faccia);
        cmdframelink_ok->setEnabled(false);
    }
}

void form_ANDLINK::nmnm_DblClick() {
    // Where the settings restrict the double click to development, it does nothing unless the
    // bound host is a development one.
    if (variante_.doppio_clic_sviluppo && !(ospite_ && ospite_->sviluppo_and_link())) return;
    // Each enabled row in turn: in or out of the panel (a list takes its first event).
    for (int m = 1; m <= variante_.righe; ++m) {
        if (!riga_attiva(m)) continue;
        // Lists do not simply invert: index 1 goes to the dashed line, while any other choice,
        // such as index 3, goes to the first event. A list holding just the dashed line is
        // skipped.
        if (QCheckBox* c = ChTipo[size_t(m - 1)]) c->setChecked(!c->isChecked());
        else if (QComboBox* l = cmbtipo[size_t(m - 1)]; l && l->count() > 1) l->setCurrentIndex(l->currentIndex() == 1 ? 0 : 1);
    }
}

// Changes the look of a heading or row label and nothing else. A label still in its initial colour
// turns white first, then alternates between blue and white.
void form_ANDLINK::n_Click(int indice) {
    QLabel* l = indice == 66 ? n_66 : n[size_t(std::clamp(indice, 0, 20))];
    if (!l) return;
    if (colore(l) == bianco) dipingi(l, blu, bianco);
    else dipingi(l, bianco, 0);
}

void form_ANDLINK::Timerled_Timer() {
    QPushButton* c = cmdandlik[2];
    // Blinks while there is something to confirm. Once the button is off, the plain face is
    // restored one time and later ticks skip the restyling.
    if (c->isEnabled()) {
        rosso_ = !rosso_;
        dipingi(c, rosso_ ? rosso : faccia);
    } else if (rosso_ || colore(c) != faccia) {
        rosso_ = false;
        dipingi(c, faccia);
    }
}

// Goes to the next panel. The draft is emptied first, then pannello_avanti moves the position, and
// the reload comes last because it reads that position and may turn the forward button off again.
void form_ANDLINK::andpiu() {
    auto& t = T();
    const int L = link_corrente;
    partite_quadro = 0;
    bozza_ = {};
    riempimento_ = true;
    for (int m = 1; m <= N(); ++m) imposta_riga(m, 0);
    riempimento_ = false;
    disegna_celle();
    fl::pannello_avanti(t, L);
    Framepiumeno->setText(fl::titolo_pannello(t.and_aperti[L]));
    if (t.and_corrente[L] > 1) {
        cmdandlik[4]->setEnabled(true);
        if (t.and_partite[L][t.and_corrente[L]] > 0) cmdandlik[3]->setEnabled(true);
    }
    visualizza_matrice_esistente();
}

// Goes to the previous panel. No clearing is needed here, as the reload replaces the draft; back
// on panel 1, forward is enabled and backward disabled.
void form_ANDLINK::andmeno() {
    auto& t = T();
    const int L = link_corrente;
    fl::pannello_indietro(t, L);
    Framepiumeno->setText(fl::titolo_pannello(t.and_aperti[L]));
    if (t.and_corrente[L] > 1) {
        cmdandlik[4]->setEnabled(true);
        if (t.and_partite[L][t.and_corrente[L]] > 0) cmdandlik[3]->setEnabled(true);
    } else {
        cmdandlik[3]->setEnabled(true);
        cmdandlik[4]->setEnabled(false);
    }
    visualizza_matrice_esistente();
}

// Shows the stored least and most panels of link_corrente, so it has to be called again whenever
// the Link or its range changes.
void form_ANDLINK::passo_R() {
    const auto& t = T();
    lblnlink->setText(fl::testo_intervallo(vm::lingua::traduci(QStringLiteral("da")), vm::lingua::traduci(QStringLiteral("a")),
                                           t.link_da_a[link_corrente][0], t.link_da_a[link_corrente][1]));
}

// Called after a reload to override the state it left: "Chiudi Link" becomes green and enabled
// even if the Link has no panels, in which case its handler returns at once.
void form_ANDLINK::passo_P() {
    const auto& t = T();
    cmdandlik[7]->setEnabled(t.and_partite[link_corrente][t.and_aperti[link_corrente]] != 0);
    dipingi(cmdframelink_ok, verde);
    cmdframelink_ok->setEnabled(true);
}

void form_ANDLINK::passo_T() {
    fl::conta_link(T());
    Label2->setText(QString::number(T().num_and_link[0]));
}

void form_ANDLINK::dipingi_link() {
    const int nl = std::clamp<int>(T().num_and_link[0], 0, fl::max_link);
    for (int k = 0; k < 20; ++k) {
        // With 3 Links, buttons 0 to 2 are in use, button 3 is green as the next free one, and the
        // rest are disabled, so Links are filled without gaps. With 20 Links none is green.
        cmd_link[k]->setEnabled(k <= nl);
        dipingi(cmd_link[k], k < nl ? giallo_chiaro : k == nl ? verde : faccia);
    }
}

void form_ANDLINK::cmd_link_Click(int indice) {
    auto& t = T();
    fl::conta_link(t);
    // Buttons count from 0 and Links from 1, slot 0 of the tables being kept for the totals.
    const int L = link_corrente = std::clamp(indice + 1, 1, fl::max_link);
    Label1[2]->setText(fl::titolo_link(vm::lingua::traduci(QStringLiteral("Link n.")), L));
    cmdandlik[3]->setEnabled(t.num_and_link[L] >= 1);
    Framepiumeno->setText(fl::titolo_pannello(1));
    cmdandlik[2]->setEnabled(false);
    // The position goes back to panel 1 before the reload, which shows whatever and_aperti points
    // to.
    t.and_aperti[L] = t.and_corrente[L] = 1;
    visualizza_matrice_esistente();
    passo_R();
}

void form_ANDLINK::cmdandlik_Click(int indice) {
    auto& t = T();
    const int L = link_corrente;
    switch (indice) {
    case 0:
        visualizza_matrice_esistente();
        break;
    case 1:
        // There are no Link counts to choose from until Link 1 has a panel.
        if (t.num_and_link[1] != 0) apri_dialogo(false);
        break;
    case 2:
        // The draft must be stored before andpiu, which empties it and moves on. The range is
        // recalculated from the stored panels before passo_R shows it, and the Links are recounted
        // before the total is written.
        fl::conferma(t, L, t.and_corrente[L], bozza_, variante_.righe, N());
        fl::ricalcola_link(t, L);
        passo_R();
        fl::conta_link(t);
        andpiu();
        passo_P();
        Label2->setText(QString::number(t.num_and_link[0]));
        if (t.num_and_link[0] >= 1) Command1->setEnabled(true);
        break;
    case 3:
        andpiu();
        passo_P();
        break;
    case 4:
        andmeno();
        passo_P();
        break;
    case 6:
        if (domanda_distruttiva(QStringLiteral("Attenzione questa operazione eliminerà l'intero Link in linea. Conferma?"),
                                TitoloMessaggio::Programma2012, this)) {
            partite_quadro = 0;
            fl::cancella_tutto(t, L, variante_.righe);
            dipingi_link();
            visualizza_matrice_esistente();
            Framepiumeno->setText(fl::titolo_pannello(t.and_aperti[L]));
            for (int k : {2, 3, 4}) cmdandlik[size_t(k)]->setEnabled(false);
        }
        // From here on the steps also run when the question was refused; they bring the range,
        // total and buttons in line with the tables, whatever these now hold.
        passo_R();
        if (t.link_da_a[L][0] > 0) cmdandlik[3]->setEnabled(true);
        passo_T();
        Command1->setEnabled(t.num_and_link[0] >= 1);
        break;
    case 7: {
        // The result tells whether the Link itself went along with the panel; in that case the
        // Link buttons need new colours.
        const bool via = fl::cancella_quadro(t, L, t.and_aperti[L], variante_.righe);
        if (via) dipingi_link();
        visualizza_matrice_esistente();
        const bool piena = t.and_partite[L][t.and_aperti[L]] != 0;
        cmdandlik[7]->setEnabled(piena);
        if (!piena) cmdandlik[3]->setEnabled(false);
        // A Link that moved into this place keeps the range it was given.
        if (!via) fl::ricalcola_link(t, L);
        passo_R();
        passo_T();
        Command1->setEnabled(t.num_and_link[0] >= 1);
        break;
    }
    case 8:
        esci(tag_esci_ != QLatin1String("esci"));
        break;
    default:
        break;
    }
}

// Returns false, with the window still open, when the user declines. Losing an unconfirmed draft
// is asked about in each case; leaving without applying is asked about when chiedi is set and at
// least one Link exists.
bool form_ANDLINK::esci(bool chiedi) {
    const int link = T().num_and_link[0];
    if (conferma_in_sospeso() &&
        !domanda_distruttiva(
            QStringLiteral("Il pannello AND in linea è stato modificato e non confermato: le modifiche andranno perse. Continuare?"),
            TitoloMessaggio::Programma2012, this))
        return false;
    if (chiedi && link > 0 &&
        !domanda_distruttiva(QStringLiteral("Uscire senza applicare il filtro?"), TitoloMessaggio::Programma2012, this))
        return false;
    FinestraBloccata b(shell::principale());
    // When leaving through "Applica Filtro" the host is not told of an exit, since Command1_Click
    // calls applica_and_link instead.
    OspiteAndLink* ospite = tag_esci_ != QLatin1String("esci") ? ospite_ : nullptr;
    QPointer<QWidget> finestra = finestra_ospite_;
    // Copied, like the host and its window, because members must not be touched after the unload
    // below.
    const IdFinestra id = variante_.id;
    // The dialog is a child window of this editor, so it is unloaded first, while its parent still
    // exists.
    if (dialogo_) Registry::instance().unload(variante_.dialogo);
    Registry::instance().unload(id);  // this window is gone from here on
    visibile(finestra, true);
    // The host is a plain pointer; its window still being alive is the condition for calling it.
    if (ospite && finestra) ospite->esci_and_link(link);
    DoEvents();
    return true;
}

// Applies the filter after the window has gone: host and window are copied to locals, esci unloads
// the editor, and the host is then called without using any member.
void form_ANDLINK::Command1_Click() {
    if (!Command1->isEnabled()) return;
    fl::completa_tlink(T());
    OspiteAndLink* ospite = ospite_;
    QPointer<QWidget> finestra = finestra_ospite_;
    // Set before esci, which reads it to skip the host's exit call.
    tag_esci_ = QStringLiteral("esci");
    if (!esci(false)) {
        // The window stays open, so a later "Esci" has to behave as a normal exit again, with its
        // question.
        tag_esci_.clear();
        return;
    }
    DoEvents();
    if (ospite && finestra) ospite->applica_and_link();
}

void form_ANDLINK::cmdframelink_ok_Click() {
    if (T().num_and_link[link_corrente] <= 0) return;
    apri_dialogo(true);
    // apri returns as soon as the dialog is shown, so this shows the range as it stands now; the
    // dialog calls passo_R itself after storing a new one.
    passo_R();
}

// The dialog is remembered so that Form_Activate can raise it and esci can unload it. Link 0 asks
// for the T-Link face.
void form_ANDLINK::apri_dialogo(bool intervallo) {
    auto* d = Registry::instance().get<and_link2_tot>(variante_.dialogo);
    if (!d) return;
    dialogo_ = d;
    d->apri(this, intervallo ? link_corrente : 0);
}

} // namespace vm::ui::filtri
