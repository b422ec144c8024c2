/*
 * Lets the user choose which side a handicap applies to and its value, and keeps that choice in
 * the handicap file. The constructor builds the controls and ends in carica, which holds the main
 * menu and shows the stored setting, or the initial one when the file cannot be read. Confirming
 * writes side and value back and closes only if the write succeeds; cancelling closes without
 * writing. Both buttons leave through chiudi, and closeEvent releases the menu however the window
 * is closed.
 */
#include "ui/betting/Form_handicap.h"

#include "core/betting/esiti.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vm::ui::scommessa {

VM_REGISTER_WINDOW(Form_handicap);

// The spelling matters, not the position: the same text is shown, handed to the file and matched
// when read back. Were "1" respelled "1.0", a file holding "1" would select nothing.
const std::array<const char*, 20> Form_handicap::valori = {
    "-5", "-4.5", "-4", "-3.5", "-3", "-2.5", "-2", "-1.5", "-1", "-0.5",
    "1",  "0.5",  "1.5", "2",   "2.5", "3",   "3.5", "4",   "4.5", "5"};

namespace {

// An outline only: mouse events pass through it, so it cannot take clicks meant for the controls
// it surrounds.
QFrame* forma(QWidget* padre, const char* nome, int left, int top, int width, int height) {
    auto* s = crea_controllo<QFrame>(padre, nome, left, top, width, height);
    s->setFrameShape(QFrame::Box);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    return s;
}

// Closing freezes the main window's redrawing until the close has been drawn.
void chiudi(QWidget* finestra) {
    // The guard lives to the end of the function, so the pending events are processed while it
    // still holds.
    FinestraBloccata b(shell::principale());
    finestra->close();
    DoEventsOra();
}

} // namespace

Form_handicap::Form_handicap() {
    setWindowTitle(QStringLiteral("Configurazione Handicap"));
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    setFixedSize(fmt::twips(3690), fmt::twips(2970));

    Frame1 = crea_riquadro(this, "Frame1", 120, 120, 3450, 2055);
    Shape3 = forma(Frame1, "Shape3", 0, 0, 0, 0);
    Shape1 = forma(Frame1, "Shape1", 120, 120, 3210, 975);
    Shape2 = forma(Frame1, "Shape2", 120, 1200, 3210, 735);
    Label2 = crea_etichetta(Frame1, "Label2", QStringLiteral("  Applicare Handicap a ..."), 180, 150, 3090, 255);
    // Both radio buttons have Frame1 as parent, which is what makes Qt treat them as one exclusive
    // pair.
    Option1[0] = crea_controllo<QRadioButton>(Frame1, "Option1_0", 360, 420, 2910, 300);
    Option1[0]->setText(QStringLiteral("Squadra in casa"));
    Option1[1] = crea_controllo<QRadioButton>(Frame1, "Option1_1", 360, 735, 2910, 300);
    Option1[1]->setText(QStringLiteral("Squadra fuori casa"));
    Option1[0]->setChecked(true);
    Label1 = crea_etichetta(Frame1, "Label1", QStringLiteral("  Valore  Handicap"), 180, 1230, 3090, 255);
    Combo1 = crea_controllo<QComboBox>(Frame1, "Combo1", 360, 1530, 1335, 315);
    for (const char* v : valori) Combo1->addItem(QString::fromLatin1(v));

    cmdconferma = crea_pulsante(this, "cmdconferma", QStringLiteral("&Conferma"), 240, 2340, 1500, 435);
    cmdannulla = crea_pulsante(this, "cmdannulla", QStringLiteral("&Annulla"), 1950, 2340, 1500, 435);
    connect(cmdconferma, &QPushButton::clicked, this, &Form_handicap::cmdconferma_Click);
    connect(cmdannulla, &QPushButton::clicked, this, &Form_handicap::cmdannulla_Click);
    esc_preme(this, {cmdannulla});

    traduci_finestra(this);
    // Comes last because it needs Shape3, the radio buttons and a filled Combo1.
    carica();
}

void Form_handicap::carica() {
    // Paired with abilita_menu in closeEvent.
    shell::disabilita_menu(this);
    bordo_cornice(Shape3, Frame1);
    auto testi = vm::scommessa::leggi_testi_handicap(vm::scommessa::file_handicap());
    if (!testi) {
        // The file is written at start-up; without it the window offers the start-up setting.
        msgbox(QStringLiteral("Impossibile leggere l'impostazione dell'handicap: sono mostrati i valori iniziali."),
               QMessageBox::Warning);
        testi = vm::scommessa::TestiHandicap{QString::number(vm::scommessa::lato_handicap_iniziale),
                                             QString::fromLatin1(vm::scommessa::valore_handicap_iniziale)};
    }
    // A side of 1, read as a number, is the home team; anything else the away team.
    bool numero = false;
    // " 1 " and "1.0" both give the home team; "2" gives the away team, and so does "abc", whose
    // conversion fails and yields 0.
    const bool casa = testi->lato.trimmed().toDouble(&numero) == 1.0 && numero;
    Option1[casa ? 0 : 1]->setChecked(true);
    // Exact match only: a value outside the list leaves no value chosen.
    Combo1->setCurrentIndex(Combo1->findText(testi->valore, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void Form_handicap::cmdconferma_Click() {
    // A stored value outside the list leaves none chosen: an empty one is never written.
    if (Combo1->currentIndex() < 0) {
        msgbox(QStringLiteral("Scegliere il valore dell'handicap."), QMessageBox::Information);
        Combo1->setFocus();
        return;
    }
    // 1 is the home team, as carica reads it back; 2 falls under its "anything else".
    const int lato = Option1[0]->isChecked() ? 1 : 2;
    if (!vm::scommessa::scrivi_handicap(vm::scommessa::file_handicap(), lato, Combo1->currentText())) {
        msgbox(QStringLiteral("Impossibile salvare l'impostazione dell'handicap."), QMessageBox::Warning);
        // The window stays open with the choice intact, so the user can try again or cancel.
        return;
    }
    chiudi(this);
}

void Form_handicap::cmdannulla_Click() { chiudi(this); }

void Form_handicap::closeEvent(QCloseEvent* e) {
    shell::abilita_menu(this);
    e->accept();
}

} // namespace vm::ui::scommessa
