#include "ui/shell/frmSplash.h"
#include "ui/common/controlli.h"
#include "ui/common/procedure.h"
#include "core/programma/impostazioni.h"
#include "core/translation/lingua.h"
#include "core/programma/programmi.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "core/text/formats.h"
#include "ui/shell/avvio.h"
#include "ui/shell/esterni.h"
#include "ui/shell/immagini.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace vm::ui::shell {
namespace {

using fmt::twips;
const QColor kBlu(0x00, 0x00, 0xC0);   // &H00C00000&
const QColor kRosso(0xFF, 0x00, 0x00); // &H000000FF&

// A line of white text over the picture; position in twips.
QLabel* etichetta(QWidget* padre, const char* nome, const QString& testo, int left, int top, int width, int height, int punti, bool grassetto) {
    QLabel* l = crea_etichetta(padre, nome, testo, left, top, width, height);
    QFont f(QStringLiteral("Liberation Sans"), punti, grassetto ? QFont::Bold : QFont::Normal);
    l->setFont(f);
    // Its colour through the palette: a style sheet would make the splash set up the style-sheet
    // machinery before it is drawn. A label paints no background of its own.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

} // namespace

frmSplash::frmSplash() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(twips(9000), twips(6090));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0xFF));  // &H00FF0000&, under the picture
    setPalette(pal);

    sfondo_ = new QLabel(this);
    sfondo_->setGeometry(rect());

    // The product and maker lines are written in the interface language by Form_Initialize.
    Label1 = etichetta(this, "Label1", QString(), 600, 4020, 7800, 300, 10, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = etichetta(this, "Label2", QString(), 600, 4320, 7800, 270, 9, false);
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = etichetta(this, "Label3", vm::programma::impostazione("produttore/web"), 3000, 4950, 3000, 240, 9, false);
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = etichetta(this, "Label4", vm::programma::impostazione("produttore/email"), 3000, 5190, 3000, 240, 9, false);
    Label4->setAlignment(Qt::AlignCenter);
    // Lines of the settings file, not texts of the translation table.
    for (QLabel* l : {Label1, Label2, Label3, Label4}) non_tradurre(l);

    lblVersion = crea_etichetta(this, "lblVersion", QStringLiteral("Versione"), 6600, 3000, 2100, 300);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setContentsMargins(0, 0, 6, 0);
    lblVersion->setFont(QFont(QStringLiteral("Liberation Sans"), 10, QFont::Bold));
    lblVersion->setAutoFillBackground(true);
    QPalette pv = lblVersion->palette();
    pv.setColor(QPalette::WindowText, kBlu);
    pv.setColor(QPalette::Window, QColor(235, 240, 255));
    lblVersion->setPalette(pv);

    Image2 = crea_controllo<QLabel>(this, "Image2", 300, 5250, 2250, 600);
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->installEventFilter(this);

    Command1 = crea_pulsante(this, "Command1", QStringLiteral("Entra"), 7200, 5325, 1500, 480);
    Command1->setFont(QFont(QStringLiteral("Liberation Sans"), 10, QFont::Bold));
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &frmSplash::Command1_Click);

    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(25000);
    connect(Timer2, &QTimer::timeout, this, &frmSplash::Timer2_Timer);
    Timer3 = new QTimer(this);
    Timer3->setObjectName("Timer3");
    Timer3->setInterval(500);
    connect(Timer3, &QTimer::timeout, this, &frmSplash::Timer3_Timer);

    Form_Initialize();
    Form_Load();
    Timer2->start();
    Timer3->start();
}

void frmSplash::Form_Initialize() {
    traduci_finestra(this);
    const QString& lingua = vm::programma::stato().lingua;
    Label1->setText(vm::programma::impostazione_in_lingua(QStringLiteral("produttore/prodotto"), lingua));
    Label2->setText(vm::programma::impostazione_in_lingua(QStringLiteral("produttore/marchio"), lingua));
    // The pictures drawn once, in the interface language.
    sfondo_->setPixmap(immagine_splash(lingua));
    Image2->setPixmap(immagine_aggiornamento(lingua));
}

void frmSplash::Form_Load() {
    lblVersion->setText(vm::lingua::traduci(QStringLiteral("Versione")) + u' ' + QStringLiteral(VELMAR_VERSIONE));
}

void frmSplash::carica_principale() {
    Registry::instance().get(finestre::MDIForm1::id);  // loaded hidden; nothing when it exists
}

void frmSplash::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // The main window loads once the splash is on the screen, not before.
    if (principale_chiesta_) return;
    principale_chiesta_ = true;
    QMetaObject::invokeMethod(this, &frmSplash::carica_principale, Qt::QueuedConnection);
}

void frmSplash::Command1_Click() {
    if (Command1->text() == vm::lingua::traduci(QStringLiteral("Entra"))) {
        carica_principale();  // entered before the splash was drawn
        avvio();
    }
    close();
}

void frmSplash::Timer2_Timer() { Command1_Click(); }

void frmSplash::Timer3_Timer() {
    QPalette p = lblVersion->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::WindowText) == kRosso ? kBlu : kRosso);
    lblVersion->setPalette(p);
}

void frmSplash::Image2_Click() {
    // The updater is not one of our programs: when it is there, it takes over and we end.
    if (avvia_esterno(QStringLiteral("vmrupdate"))) termina_programma();
}

// A key does what the button does: as the about box it only closes. The start-up runs once, at
// start: run again under an open betting window it would remove that window's work database.
void frmSplash::Form_KeyPress() { Command1_Click(); }

bool frmSplash::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty()) {
        Form_KeyPress();
        return true;
    }
    if (o == Image2 && e->type() == QEvent::MouseButtonRelease) {
        Image2_Click();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    if (!e->text().isEmpty()) Form_KeyPress();
    else QWidget::keyPressEvent(e);
}

void frmSplash::closeEvent(QCloseEvent* e) {
    Timer2->stop();
    Timer3->stop();
    QWidget::closeEvent(e);
}

} // namespace vm::ui::shell

using vm::ui::shell::frmSplash;
VM_REGISTER_WINDOW(frmSplash);
