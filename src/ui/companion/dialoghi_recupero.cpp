/*
 * Builds the two small modal dialogs that ask for the capital and the recovery odds. Both share
 * the helpers below for the frame, labels, list and key handling. Each fills its list with text
 * items that start with a blank, and its static valore turns the chosen text back into a number.
 * The button and the Enter key meet in Command1_Click, which writes to memoria_calcolo() and then
 * accepts.
 */
#include "ui/companion/dialoghi_recupero.h"

#include "core/companion/sviluppo_partite.h"
#include "core/text/formats.h"
#include "ui/common/carattere.h"
#include "ui/common/controlli.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vm::ui::compagno {

VM_REGISTER_WINDOW(Form_capitale);
VM_REGISTER_WINDOW(Form_QR);

namespace {

const char* sfondo = "background: rgb(128, 128, 255);";

// The borderless 4050 x 1635 twips dialog with its blue background.
QFrame* prepara(QDialog* d, const char* nome, int sinistra_sfondo) {
    // Must run before the other controls are created: Qt stacks later children on top, so Shape1
    // stays behind them as the background. With no frame there is no close box either.
    d->setObjectName(nome);
    d->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    d->setModal(true);
    d->setFixedSize(fmt::twips(4050), fmt::twips(1635));
    d->setFont(carattere(QStringLiteral("Arial"), 9.75));
    auto* s = crea_controllo<QFrame>(d, "Shape1", sinistra_sfondo, 30, 3990, 1575);
    // The selector limits the fill to Shape1 itself; a plain rule would be inherited by any child
    // widget placed in it.
    s->setStyleSheet(QString::fromLatin1("QFrame#Shape1 { %1 }").arg(QLatin1String(sfondo)));
    return s;
}

QLabel* etichetta_bianca(QWidget* padre, const char* nome, const QString& testo, int l, int t, int w, int h) {
    QLabel* e = crea_etichetta(padre, nome, testo, l, t, w, h);
    e->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    e->setFont(carattere(QStringLiteral("Arial"), 9.75, true));
    return e;
}

QComboBox* lista(QWidget* padre, int l, int t) {
    auto* c = crea_controllo<QComboBox>(padre, "Combo1", l, t, 1455, 360);
    c->setEditable(false);
    c->setFont(carattere(QStringLiteral("Arial"), 9.75, true));
    return c;
}

// A typed "." is a ","; Enter confirms.
bool tasto_lista(QObject* o, QEvent* e, QComboBox* combo, const std::function<void()>& conferma) {
    // Only key presses on the list are handled; for other events false lets the normal handling go
    // on.
    if (o != combo || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Return and the keypad's Enter are separate key codes in Qt. The press is consumed, so it
    // does not also reach the dialog's default button and confirm twice.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        conferma();
        return true;
    }
    // no item begins with ",": the list stays where it is
    return k->text() == QStringLiteral(".") || k->text() == QStringLiteral(",");
}

} // namespace

Form_capitale::Form_capitale(QWidget* parent) : QDialog(parent) {
    Shape1 = prepara(this, "Form_capitale", 30);
    Label1 = etichetta_bianca(this, "Label1", QStringLiteral("Capitale"), 480, 495, 1575, 255);
    Combo1 = lista(this, 1440, 450);
    Label2 = etichetta_bianca(this, "Label2", QStringLiteral("Euro"), 3000, 495, 1000, 255);
    Command1 = crea_pulsante(this, "Command1", QStringLiteral("&Conferma"), 1260, 1095, 1425, 345);
    Command1->setFont(carattere(QStringLiteral("Arial"), 9.75, true));
    // Thousands are written as text: i = 1 gives " 1000", i = 200 gives " 200000". valore has to
    // be able to read whatever format is used here.
    for (int i = 1; i <= 200; ++i) Combo1->addItem(" " + QString::number(i) + "000");
    Combo1->setCurrentIndex(0);
    Combo1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Form_capitale::Command1_Click);
    traduci_finestra(this);
    Combo1->setFocus();
}

// The blank is trimmed and the rest parsed with the C locale, so " 25000" gives 25000 whatever the
// system language. Text that is not a number gives 0.
float Form_capitale::valore(const QString& voce) { return float(voce.trimmed().toDouble()); }

void Form_capitale::Command1_Click() {
    // Stored before accept(), so the value is in place when the caller resumes.
    vm::compagno::memoria_calcolo().capitale = valore(Combo1->currentText());
    accept();
}

bool Form_capitale::eventFilter(QObject* o, QEvent* e) {
    // True stops the event before the list sees it; otherwise the base class decides.
    return tasto_lista(o, e, Combo1, [this] { Command1_Click(); }) || QDialog::eventFilter(o, e);
}

Form_QR::Form_QR(QWidget* parent) : QDialog(parent) {
    Shape1 = prepara(this, "Form_QR", 15);
    Label1 = etichetta_bianca(this, "Label1", QStringLiteral("Quota Recupero"), 240, 255, 1700, 240);
    Combo1 = lista(this, 2040, 240);
    Check1 = crea_controllo<QCheckBox>(this, "Check1", 825, 735, 2835, 285);
    Check1->setText(QStringLiteral("Applica a tutte le % utili"));
    Check1->setStyleSheet(QStringLiteral("color: white; background: rgb(128, 128, 255);"));
    Command1 = crea_pulsante(this, "Command1", QStringLiteral("&Conferma"), 1260, 1125, 1425, 345);
    Command1->setFont(carattere(QStringLiteral("Arial"), 9.75, true));
    // " 1,00", then i / 100 for i = 101 to 499 in the plain form (trailing zeros dropped), " 5,00":
    // a decimal comma, as every other figure of the program shows
    Combo1->addItem(QStringLiteral(" 1,00"));
    // The index follows the odds in hundredths: index 1 is " 1,01", index 10 (i = 110) is " 1,1",
    // index 100 (i = 200) is " 2". Fifteen significant digits are few enough to hide the binary
    // rounding of i / 100.0.
    for (int i = 101; i <= 499; ++i) Combo1->addItem(" " + QString::number(i / 100.0, 'g', 15).replace(u'.', u','));
    Combo1->addItem(QStringLiteral(" 5,00"));
    Combo1->setCurrentIndex(0);
    Combo1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Form_QR::Command1_Click);
    traduci_finestra(this);
    Combo1->setFocus();
}

float Form_QR::valore(const QString& voce) { return float(QString(voce.trimmed()).replace(u',', u'.').toDouble()); }

void Form_QR::Command1_Click() {
    auto& m = vm::compagno::memoria_calcolo();
    // Both fields are written together, so an unticked box also clears a choice left by an earlier
    // calculation.
    m.quota_recupero = valore(Combo1->currentText());
    m.applica_tutte = Check1->isChecked();
    accept();
}

bool Form_QR::eventFilter(QObject* o, QEvent* e) {
    return tasto_lista(o, e, Combo1, [this] { Command1_Click(); }) || QDialog::eventFilter(o, e);
}

} // namespace vm::ui::compagno
