/*
 * Lets the user edit either the panel range of one Link or the set of admitted Link counts, on
 * working copies that reach the shared tables when "&OK" or "Conferma" is pressed. apri has to run
 * first: it binds the editor, picks the face from the Link number and loads the spinners and
 * ammessi_ from fl::tabelle_and_link(). Presses on the count cells come in through the event
 * filter, change ammessi_ and are redrawn by disegna_celle. The buttons all close through chiudi,
 * which reactivates the editor so that it rereads the tables, and then unloads the dialog.
 */
#include "ui/filters/and_link2_tot.h"

#include "core/filters/editore.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/carattere.h"
#include "ui/common/flexgrid.h"
#include "ui/common/prendi_fuoco.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/filters/form_ANDLINK.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

namespace vm::ui::filtri {

namespace fl = vm::filtri;

// One class, one instance per editor.
static WindowDeclaration dichiarazione_tot("and_link2_tot", &and_link2_tot::staticMetaObject,
                                           [] { return static_cast<QWidget*>(new and_link2_tot(variante_sviluppo)); });
// The registered name decides which settings the shared class is built with; the lambda reads the
// settings object when it runs, not when the declaration is constructed.
static WindowDeclaration dichiarazione_tot2("and_link2_tot2", &and_link2_tot::staticMetaObject,
                                            [] { return static_cast<QWidget*>(new and_link2_tot(variante_scommessa)); });
static WindowDeclaration dichiarazione_f1i("Form_f1i", &and_link2_tot::staticMetaObject,
                                           [] { return static_cast<QWidget*>(new and_link2_tot(variante_gp)); });

namespace {

constexpr unsigned grigio = 0x808080, bianco = 0xFFFFFF, giallo = 0xFFFF;

// The raw value, ordered 0xBBGGRR, stays in the "colore" property while the style sheet gets the
// converted colour: 0xFFFF has full green and red and no blue, so it shows as yellow.
void dipingi(QWidget* w, unsigned sfondo, unsigned testo = 0) {
    w->setProperty("colore", sfondo);
    w->setStyleSheet(QStringLiteral("background-color:%1;color:%2;").arg(FlexGrid::bgr(sfondo).name(), FlexGrid::bgr(testo).name()));
}

QLabel* etichetta(QWidget* p, const char* nome, const QString& testo, QRect r, unsigned sfondo, unsigned colore, double punti) {
    auto* l = new QLabel(testo, p);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    dipingi(l, sfondo, colore);
    QFont f = carattere("Arial", punti);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* pulsante(QWidget* p, const char* nome, const char* testo, QRect r) {
    auto* b = new QPushButton(QString::fromLatin1(testo), p);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(r);
    QFont f = carattere("Arial", 9.75);
    f.setBold(true);
    b->setFont(f);
    return b;
}

} // namespace

and_link2_tot::and_link2_tot(const VarianteEditore& variante) {
    setWindowTitle(QString::fromUtf8(variante.titolo_dialogo));
    setFixedSize(312, 152);
    setFont(carattere("MS Sans Serif", 8.25));

    // Range face.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 7, 292, 138);
    dipingi(Frame1, giallo);
    Label1_2 = etichetta(Frame1, "Label1_2", QStringLiteral("Link n."), {6, 4, 280, 26}, 0xC00000, giallo, 14.25);
    Label33 = etichetta(Frame1, "Label33", QStringLiteral("da"), {30, 40, 50, 26}, 0x808000, giallo, 12);
    UpDown1 = new QSpinBox(Frame1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(84, 40, 56, 26);
    Label46 = etichetta(Frame1, "Label46", QStringLiteral("a"), {152, 40, 50, 26}, 0x808000, giallo, 12);
    UpDown2 = new QSpinBox(Frame1);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setGeometry(206, 40, 56, 26);
    cmdandlik[0] = pulsante(Frame1, "cmdandlik_0", "&Annulla", {30, 96, 110, 28});
    cmdframelink_ok = pulsante(Frame1, "cmdframelink_ok", "&OK", {158, 96, 110, 28});
    // The spinners keep da <= a.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
        // The two handlers can set each other off, but the strict comparison stops them: with a =
        // 2, raising da to 3 lifts a to 3, and the handler of a then finds 3 < 3 false.
        if (v > UpDown2->value()) UpDown2->setValue(v);
    });
    connect(UpDown2, &QSpinBox::valueChanged, this, [this](int v) {
        if (v < UpDown1->value()) UpDown1->setValue(v);
    });

    // T-Link face.
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(10, 7, 292, 138);
    dipingi(Frame2, 0xFF00);
    Label4 = etichetta(Frame2, "Label4", QStringLiteral("Totale - Link"), {6, 4, 186, 22}, 0xC00000, 0xFF00, 12);
    for (int k = 0; k <= 20; ++k) {
        // Seven cells to a row: cell 9 falls in column 2 of row 1, at x = 8 + 52 = 60 and y = 30 +
        // 22 = 52.
        lbltotrec[size_t(k)] = etichetta(Frame2, "", QString::number(k), {8 + 26 * (k % 7), 30 + 22 * (k / 7), 25, 21},
                                         k == 0 ? bianco : grigio, 0, 12);
        lbltotrec[size_t(k)]->setObjectName(QStringLiteral("lbltotrec_%1").arg(k));
        // A QLabel has no clicked signal, so its presses are caught by the dialog's event filter.
        lbltotrec[size_t(k)]->installEventFilter(this);
    }
    cmdandlik[1] = pulsante(Frame2, "cmdandlik_1", "Annulla", {196, 30, 90, 26});
    Command1 = pulsante(Frame2, "Command1", "Conferma", {196, 62, 90, 26});
    Label3 = etichetta(Frame2, "Label3", QStringLiteral("Seleziona il Totale Link da verificare"), {6, 100, 280, 32}, 0xC0FFFF,
                       0xC00000, 9.75);

    connect(cmdandlik[0], &QPushButton::clicked, this, [this] { cmdandlik_Click(0); });
    connect(cmdandlik[1], &QPushButton::clicked, this, [this] { cmdandlik_Click(1); });
    // Esc is the "Annulla" of the face shown.
    esc_preme(this, {cmdandlik[0], cmdandlik[1]});
    connect(cmdframelink_ok, &QPushButton::clicked, this, &and_link2_tot::cmdframelink_ok_Click);
    connect(Command1, &QPushButton::clicked, this, &and_link2_tot::Command1_Click);
    // Stays off until apri has loaded the stored counts; from then on disegna_celle decides.
    Command1->setEnabled(false);
    traduci_finestra(this);
}

// Loads both faces from the tables, though one is shown, and accepts a null editor: the dialog
// then keeps its position and chiudi disposes of it differently.
void and_link2_tot::apri(form_ANDLINK* editore, int link) {
    editore_ = editore;
    // The value indexes num_and_link below, so it is bounded here; 0 stands for the T-Link face.
    link_ = std::clamp(link, 0, fl::max_link);
    // A tool window of its editor: above it, without any call to the window system.
    setParent(editore, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const auto& t = fl::tabelle_and_link();
    // Both frames cover the same rectangle, so exactly one of them may be visible.
    Frame1->setVisible(link_ > 0);
    Frame2->setVisible(link_ == 0);

    // Range face: n..n whatever was stored.
    const int n = std::clamp<int>(t.num_and_link[link_], 0, fl::max_pannelli);
    for (QSpinBox* s : {UpDown1, UpDown2}) {
        s->setRange(0, n);
        s->setValue(n);
    }
    // The title is translated apart from its number, which changes with each opening.
    Label1_2->setText(vm::lingua::traduci(QStringLiteral("Link n.")) + QLatin1Char(' ') + QString::number(link_));

    // T-Link face: the existing counts of Links as stored.
    numero_link_ = 0;
    while (numero_link_ < fl::max_link && t.num_and_link[numero_link_ + 1] != 0) ++numero_link_;
    // The loop above stops at the first Link without panels: with 3, 1, 0 and 2 panels it counts 2
    // Links. A count k is admitted when slot k of row 0 holds k itself, so for k = 0 a stored 0
    // reads as admitted.
    for (int k = 0; k <= fl::max_link; ++k) ammessi_[size_t(k)] = k <= numero_link_ && t.and_partite[0][k] == k;
    disegna_celle();

    if (editore) {
        const QPoint p = editore->mapToGlobal(QPoint(0, 0));
        move(p + QPoint(78, 163));
    }
    // setParent hides a widget even if it was visible, so it must be shown explicitly after being
    // bound to the editor.
    show();
    raise();
    // Its keys are its own from the start (Esc its "Annulla", not the editor's "Esci").
    prendi_fuoco(this);
}

// Repaints the cells from ammessi_ and numero_link_, and keeps "Conferma" in step, so it has to
// follow each change to either of them.
void and_link2_tot::disegna_celle() {
    bool uno = false;
    for (int k = 0; k <= fl::max_link; ++k) {
        dipingi(lbltotrec[size_t(k)], k > numero_link_ ? grigio : ammessi_[size_t(k)] ? giallo : bianco);
        uno = uno || ammessi_[size_t(k)];
    }
    Command1->setEnabled(uno);
}

bool and_link2_tot::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress)
        for (int k = 0; k <= fl::max_link; ++k)
            if (o == lbltotrec[size_t(k)]) lbltotrec_MouseDown(k, static_cast<QMouseEvent*>(e)->button());
    // The press is acted upon but not swallowed: the base class lets it go on to the label.
    return QWidget::eventFilter(o, e);
}

void and_link2_tot::lbltotrec_MouseDown(int k, Qt::MouseButton b) {
    if (k < 0 || k > fl::max_link) return;
    // Cells above the number of Links cannot be toggled, so ammessi_ stays false there, as apri
    // set it.
    if (b == Qt::LeftButton && k <= numero_link_) ammessi_[size_t(k)] = !ammessi_[size_t(k)];
    disegna_celle();
}

// Nothing needs undoing: the edits live in the spinners and in ammessi_, not in the tables.
void and_link2_tot::cmdandlik_Click(int) { chiudi(); }

// Stores the range first, then brings the editor to panel 1 of the same Link, which is also where
// its Form_Activate, run by chiudi, will put it.
void and_link2_tot::cmdframelink_ok_Click() {
    auto& t = fl::tabelle_and_link();
    const int L = link_;
    fl::imposta_intervallo(t, L, UpDown1->value(), UpDown2->value());
    if (form_ANDLINK* e = editore_) {
        // Set before passo_R, which reads the range of link_corrente.
        e->link_corrente = std::max(L, 1);
        e->dipingi_link();
        // The recount has to come before slot 0 is read for the total in Label2.
        fl::conta_link(t);
        e->Label2->setText(QString::number(t.num_and_link[0]));
        e->cmdandlik[4]->setEnabled(false);
        e->cmdandlik[3]->setEnabled(t.num_and_link[L] >= 1);
        e->Label1[2]->setText(fl::titolo_link(vm::lingua::traduci(QStringLiteral("Link n.")), L));
        e->Framepiumeno->setText(fl::titolo_pannello(1));
        e->passo_R();
    }
    chiudi();
}

void and_link2_tot::Command1_Click() {
    if (!Command1->isEnabled()) return;
    fl::imposta_tlink(fl::tabelle_and_link(), ammessi_);
    chiudi();
}

// Common way out. The order matters: the editor is reactivated while this object still exists, and
// the unload comes last because it may destroy it.
void and_link2_tot::chiudi() {
    FinestraBloccata b(shell::principale());
    // A local copy, because the member must not be read once the dialog has been unloaded.
    QPointer<form_ANDLINK> e = editore_;
    hide();
    // The editor comes back to the front: its activation runs.
    if (e) {
        e->activateWindow();
        e->Form_Activate();
        Registry::instance().unload(e->variante().dialogo);  // this dialog is gone from here on
    } else {
        // Without an editor there are no settings to give the registered id, so the object deletes
        // itself, once control is back in the event loop.
        deleteLater();
    }
    DoEvents();
}

} // namespace vm::ui::filtri
