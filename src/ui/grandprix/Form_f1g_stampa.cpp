// The grand-prix betting window's printouts: "Stampa Probabilità" (the panel pic_st_pr and the
// table of the grid's rows) and "Tabulato" (the panel pic_stampa, the summary with its driver
// blocks and, under an applied AND/LINK filter, its panels, and the bets). The layouts are the
// betting window's printers in their grand-prix variant (src/printing); the window hands over its
// grid texts, its bets and stakes from the engine and the summary's figures as its captions show.
#include "ui/grandprix/Form_f1g.h"

#include "core/betting/denaro.h"
#include "core/filters/tabelle_and_link.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "printing/stampa_probabilita.h"
#include "printing/stampa_tabulato.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/stampa.h"
#include "ui/common/testo_sostituito.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace vm::ui::gp {

namespace pr = vm::print;
namespace sc = vm::scommessa;
using vm::lingua::traduci;

namespace {

// A range box: its leading digits, none when it is empty.
std::optional<long long> numero_casella(const QLineEdit* t) {
    // A blank box is kept apart from a typed 0: the click handlers refuse a missing bound, while
    // PAGINA1 puts a default in its place.
    if (t->text().trimmed().isEmpty()) return std::nullopt;
    return static_cast<long long>(fmt::val(t->text()));
}

// Digits and Backspace only, typed or pasted.
void solo_cifre(QLineEdit* t) {
    // The pattern also accepts an empty box and sets no upper limit, so both cases are left to the
    // code that reads the number.
    t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), t));
    t->setAlignment(Qt::AlignCenter);
}

// The window at this size (pixels), centred in the main window.
void dimensiona(QWidget* finestra, QSize dimensione) {
    // An empty size, such as a default QSize, leaves the window as it is.
    if (dimensione.isEmpty()) return;
    finestra->setFixedSize(dimensione);
    // The fixed size applies to the form itself, so the frame around it has to adjust before the
    // centring, which moves the frame when there is one.
    QWidget* quadro = shell::cornice(finestra);
    if (quadro) quadro->adjustSize();
    centra_form(quadro ? quadro : finestra);
}

} // namespace

// Builds both option panels once, hidden, and wires their buttons; the click handlers later just
// show, fill and hide them.
void Form_f1g::crea_controlli_stampa() {
    // "Stampa Probabilità"
    pic_st_pr = crea_riquadro(this, "pic_st_pr", 150, 50, 5625, 1425);
    pic_st_pr->setFrameShape(QFrame::Box);
    crea_etichetta(pic_st_pr, "Label30_0", QStringLiteral("dal Pilota N."), 270, 225, 1485, 255);
    txtdallapart = crea_casella(pic_st_pr, "txtdallapart", QString(), 1875, 165, 885, 360);
    crea_etichetta(pic_st_pr, "Label30_1", QStringLiteral("al Pilota N."), 3075, 225, 1485, 255);
    txtallapart = crea_casella(pic_st_pr, "txtallapart", QString(), 4590, 165, 885, 360);
    crea_etichetta(pic_st_pr, "Label24_1", QStringLiteral("Tabulato Probabilità Eventi"), 180, 795, 3090, 255);
    cmdannulla_st_pr = crea_pulsante(pic_st_pr, "cmdannulla_st_pr", QStringLiteral("Annulla"), 3465, 765, 855, 330);
    cmd_stampa_pr = crea_pulsante(pic_st_pr, "cmd_stampa_pr", QStringLiteral("Stampa"), 4410, 765, 990, 330);
    for (QLineEdit* t : {txtdallapart, txtallapart}) {
        solo_cifre(t);
        testo_sostituito(t);  // a typed number replaces the proposed one
    }
    pic_st_pr->hide();
    connect(Command10, &QPushButton::clicked, this, &Form_f1g::Command10_Click);
    connect(cmd_stampa_pr, &QPushButton::clicked, this, &Form_f1g::cmd_stampa_pr_Click);
    connect(cmdannulla_st_pr, &QPushButton::clicked, this, &Form_f1g::cmdannulla_st_pr_Click);

    // "Tabulato": the options panel over the summary's figures.
    pic_stampa = crea_riquadro(Picture7, "pic_stampa", 3950, 30, 5900, 1560);
    pic_stampa->setFrameShape(QFrame::Box);
    pic_stampa->setAutoFillBackground(true);
    crea_etichetta(pic_stampa, "Label_stampa", QStringLiteral("Opzioni di Stampa"), 60, 60, 5780, 255, Qt::AlignCenter);
    const char* scelte[3] = {"Riepilogo Scommesse", "Riepilogo + Sviluppo", "Sviluppo Scommesse"};
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] =
            crea_controllo<QRadioButton>(pic_stampa, QStringLiteral("Option1_%1").arg(i), 120, 420 + i * 330, 2800, 255);
        Option1[std::size_t(i)]->setText(QString::fromUtf8(scelte[i]));
    }
    crea_etichetta(pic_stampa, "Label_dalla", QStringLiteral("Dalla Scommessa N."), 2980, 450, 1900, 255);
    crea_etichetta(pic_stampa, "Label_alla", QStringLiteral("Alla Scommessa N."), 2980, 810, 1900, 255);
    txtdalla = crea_casella(pic_stampa, "txtdalla", QString(), 4920, 420, 900, 315);
    txtalla = crea_casella(pic_stampa, "txtalla", QString(), 4920, 780, 900, 315);
    for (QLineEdit* t : {txtdalla, txtalla}) {
        solo_cifre(t);
        testo_sostituito(t);
    }
    cmdstampa = crea_pulsante(pic_stampa, "cmdstampa", QStringLiteral("Stampa"), 2980, 1140, 1380, 375);
    cmdannullastampa = crea_pulsante(pic_stampa, "cmdannullastampa", QStringLiteral("Annulla"), 4440, 1140, 1380, 375);
    // The choice proposed at first, and the one chiudi_pic_stampa sets again.
    Option1[1]->setChecked(true);
    pic_stampa->hide();
    connect(cmdtabulato, &QPushButton::clicked, this, &Form_f1g::cmdtabulato_Click);
    connect(cmdstampa, &QPushButton::clicked, this, &Form_f1g::cmdstampa_Click);
    connect(cmdannullastampa, &QPushButton::clicked, this, &Form_f1g::cmdannullastampa_Click);
}

// ---- "Stampa Probabilità" ----

void Form_f1g::Command10_Click() {
    FinestraBloccata b(shell::principale());
    // Size and title are stored before the panel changes them, because chiudi_pannello_probabilita
    // puts back exactly these two values.
    dimensione_prima_stampa_ = size();
    titolo_prima_stampa_ = windowTitle();
    setWindowTitle(traduci(QStringLiteral("Stampa Probabilità")));  // the panel's own name over it
    pic_st_pr->raise();
    pic_st_pr->show();
    for (QWidget* w : {Picture5, pic_f1}) w->hide();
    // The window shrinks to the panel's right and bottom edges plus a margin: in the units used to
    // place the panel, 150 + 5625 + 275 = 6050 wide and 50 + 1425 + 275 = 1750 high.
    dimensiona(this, QSize(pic_st_pr->x() + pic_st_pr->width() + fmt::twips(275),
                           pic_st_pr->y() + pic_st_pr->height() + fmt::twips(275)));
    txtdallapart->setText(QStringLiteral("1"));
    // The proposed range is the whole grid, from row 1 to the number of rows.
    txtallapart->setText(QString::number(righe_.size()));
    txtdallapart->setFocus();
}

// The way back from Command10_Click, taken both by "Annulla" and by PAGINA1 after printing: title,
// size and the two hidden panels return together.
void Form_f1g::chiudi_pannello_probabilita() {
    FinestraBloccata b(shell::principale());
    pic_st_pr->hide();
    setWindowTitle(titolo_prima_stampa_);
    dimensiona(this, dimensione_prima_stampa_);
    for (QWidget* w : {Picture5, pic_f1}) w->show();
}

void Form_f1g::cmdannulla_st_pr_Click() { chiudi_pannello_probabilita(); }

void Form_f1g::cmd_stampa_pr_Click() {
    const long long n = static_cast<long long>(righe_.size());
    // A last row beyond the grid is lowered to the grid's size instead of being refused. This is
    // done before both boxes are read below: with 20 rows, 1 to 99 becomes 1 to 20, while 25 to 99
    // becomes 25 to 20 and is refused as reversed. An empty grid gives 0 here and is refused too.
    if (const auto alla = numero_casella(txtallapart); alla && *alla > n) txtallapart->setText(QString::number(n));
    const auto dalla = numero_casella(txtdallapart), alla = numero_casella(txtallapart);
    const bool rovesciato = dalla && alla && *alla < *dalla;
    if (rovesciato || !dalla || !alla || *dalla <= 0 || *alla <= 0) {
        msgbox(traduci(QStringLiteral("Intervallo di Stampa non valido")), QMessageBox::Information, QMessageBox::Ok,
               TitoloMessaggio::Programma2012, this);
        // The cursor goes back to the first box when the bounds are reversed; for a missing or
        // zero bound the focus is left alone.
        if (rovesciato) txtdallapart->setFocus();
        return;
    }
    PAGINA1();
}

// Prints the chosen rows, reading the boxes again because cmd_stampa_pr_Click may have just
// corrected the last one.
void Form_f1g::PAGINA1() {
    const auto dalla = numero_casella(txtdallapart), alla = numero_casella(txtallapart);
    // The bounds are held inside the grid here as well. A missing start counts as 1, and a missing
    // end as 0, which gives an empty list.
    const int primo = int(std::max(1LL, dalla.value_or(1)));
    const int ultimo = int(std::min(static_cast<long long>(righe_.size()), alla.value_or(0)));
    QList<pr::RigaProbabilitaGp> righe;
    for (int i = primo; i <= ultimo; ++i) {
        pr::RigaProbabilitaGp r;
        // The cells are copied as the texts the grid shows, nine columns to a row, so the paper
        // carries the same formatting as the screen.
        for (int c = 0; c < 9; ++c) r[std::size_t(c)] = MSFlexGridF1->TextMatrix(i, c);
        righe << r;
    }
    const auto stampante = stampante_finestra(this, vm::lingua::traduci(QStringLiteral("Probabilità")));
    // Without a printer the panel stays open with its range, and the print can be tried again.
    if (!stampante) return;
    bool intera = true;
    {
        // The inner block ends the wait cursor before a message can appear.
        CursoreAttesa attesa;
        intera = pr::stampa_probabilita_gp(*stampante, righe);
        // The document is closed even when the table did not fit; intera keeps that result for the
        // warning further down.
        stampante->endDoc();
    }
    // The window comes back before anything is said.
    chiudi_pannello_probabilita();
    // esito_stampa runs first, and the warning about the short page follows just when it returns
    // true, so a print that went wrong gets no second message about the page.
    if (esito_stampa(*stampante, this) && !intera)
        msgbox(traduci(QStringLiteral("La pagina della stampante è troppo corta per la tabella.")),
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
}

// ---- "Tabulato" ----

void Form_f1g::cmdtabulato_Click() {
    // With no bets generated yet n is 0, and the button does nothing.
    const long long n = integrali_ ? static_cast<long long>(integrali_->scommesse()) : 0;
    if (n == 0) return;
    // A single bet leaves no range to choose, so its summary is printed at once without the
    // options panel.
    if (n == 1) {
        stampa_tabulato(true, false, 1, 1);
        return;
    }
    FinestraBloccata b(shell::principale());
    pic_stampa->show();
    pic_stampa->raise();
    txtalla->setText(QString::number(n));
    txtdalla->setText(QStringLiteral("1"));
}

void Form_f1g::chiudi_pic_stampa() {
    FinestraBloccata b(shell::principale());
    pic_stampa->hide();
    Option1[1]->setChecked(true);
}

void Form_f1g::cmdannullastampa_Click() { chiudi_pic_stampa(); }

void Form_f1g::cmdstampa_Click() {
    const long long n = integrali_ ? static_cast<long long>(integrali_->scommesse()) : 0;
    const bool solo_riepilogo = Option1[0]->isChecked();
    const auto dalla = numero_casella(txtdalla), alla = numero_casella(txtalla);
    // The range matters just when the bets are printed, so the summary alone skips this check. An
    // end beyond the last bet is accepted and cut in the call below: with 50 bets, 10 to 80 prints
    // 10 to 50, while 60 to 80 is refused because it starts past the end.
    if (!solo_riepilogo && (!dalla || !alla || *dalla < 1 || *alla < *dalla || *dalla > n)) {
        msgbox(traduci("L'intervallo specificato per la stampa dello sviluppo non è corretto."), QMessageBox::Information,
               QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    }
    chiudi_pic_stampa();
    if (solo_riepilogo)
        stampa_tabulato(true, false, 1, 1);
    else
        stampa_tabulato(!Option1[2]->isChecked(), true, int(*dalla), int(std::min(*alla, n)));
}

// Gathers what the bets' printout needs: one block for each driver in play, the range, the bonus
// and a function that builds a bet on request. integrali_ is read without a test, so the caller
// must have checked it.
pr::DatiSviluppo Form_f1g::dati_sviluppo(int dalla, int alla) const {
    pr::DatiSviluppo d;
    d.variante = pr::VarianteTabulato::gran_premio;
    for (const sc::PartitaInGioco& p : integrali_->partite_in_gioco()) {
        pr::PartitaTabulato t;
        t.nome = p.nome;
        t.codice_partita = p.codice_partita;
        t.palinsesto = p.palinsesto;
        // The block's number: the championship field read as a whole number (0, printed as nothing,
        // for a name).
        const QString campionato =
            p.ordine >= 0 && std::size_t(p.ordine) < tabella_.size() ? tabella_[std::size_t(p.ordine)].campionato : QString();
        t.competizione = QString::number(static_cast<long long>(fmt::val(campionato)));
        t.eventi = p.eventi;
        d.partite.push_back(std::move(t));
    }
    d.dalla = dalla;
    d.alla = alla;
    const sc::DenaroProspetto soldi = denaro();
    d.bonus = soldi.bonus;
    const QString unitario = cmbScomm->currentText();
    const sc::Integrali& g = *integrali_;
    const std::vector<float>& importi = importi_;
    // The bets and stakes are held by reference, so the returned data must be used before
    // integrali_ or importi_ changes; stampa_tabulato uses it up within its own call. The money
    // and the unit text are locals of this method and are therefore copied.
    d.scommessa = [&g, &importi, soldi, unitario](int i) {
        const std::size_t k = std::size_t(i);
        pr::ScommessaTabulato t{g.codice_scommessa(k), g.quote_testo(k), g.quota_totale(k), soldi.unitario, unitario};
        // Bets are numbered from 1 and stakes from 0: with three stakes, bet 3 takes importi[2]
        // and bet 4 keeps the default stake fields. An empty importi_ leaves them at their
        // defaults for each bet.
        if (k <= importi.size()) {
            t.puntata = double(importi[k - 1]);
            t.testo_puntata = sc::testo_importo(t.puntata);
        }
        return t;
    };
    return d;
}

void Form_f1g::stampa_tabulato(bool riepilogo, bool sviluppo, int dalla, int alla) {
    // Needed before dati_sviluppo, which reads integrali_ without a test.
    if (!integrali_ || integrali_->scommesse() == 0) return;
    const auto stampante = stampante_finestra(this, vm::lingua::traduci(QStringLiteral("Tabulato")));
    if (!stampante) return;
    {
        CursoreAttesa attesa;
        // Measured once on this printer and passed to both parts, so that summary and bets share
        // the same row measures.
        const pr::MisureRiga m = pr::misure_tabulato(*stampante);
        const int n = int(integrali_->scommesse());
        // Built even when just the summary is wanted, because the summary takes its driver blocks
        // from it.
        const pr::DatiSviluppo bet = dati_sviluppo(dalla, alla);
        if (riepilogo) {
            pr::DatiRiepilogo d;
            d.variante = pr::VarianteTabulato::gran_premio;
            d.numero_scommesse = n;
            d.scommesse = lblscomgen->text();
            d.eventi = lbleventisel->text();
            d.partite = lblpartsel->text();
            d.bonus = cmbbonus->currentText();
            d.tassa = cmbtassap->currentText();
            // The amount is kept in the label's Tag property, apart from the total that the label
            // shows as text.
            d.importo = lbltotoalescomm0->property("Tag").toString();
            d.totale = lbltotoalescomm0->text();
            d.vincita_minima = lblvinmin->text();
            d.vincita_massima = lblvinmax->text();
            d.resa_minima = lblresamin->text();
            d.resa_massima = lblresamax->text();
            // Only a filter applied to these bets prints as such.
            d.filtrate = filtrate_ && vm::filtri::tabelle_and_link().num_and_link[0] >= 1;
            d.partite_in_gioco = bet.partite;
            d.max_eventi_partita = integrali_->max_eventi_partita();
            if (n == 1) {
                txtdalla->setText(QStringLiteral("1"));
                txtalla->setText(QStringLiteral("1"));
            }
            const pr::RigheAndLink righe = pr::righe_andlink_tabulato(d.partite_in_gioco, d.variante);
            // The summary gets a copy narrowed to bet 1, while bet keeps the range asked for and
            // serves the bets' part below.
            pr::DatiSviluppo una = bet;
            una.dalla = una.alla = 1;
            pr::riepilogo_sc(*stampante, m, d, una, &vm::filtri::tabelle_and_link(), &righe);
        }
        // A printer that failed on the summary is not asked for the bets.
        if (sviluppo && !stampante->failed()) {
            // The bets start on a fresh page when the summary has already written to the printer.
            if (riepilogo) stampante->newPage();
            pr::sviluppo(*stampante, m, bet, false);
        }
        // Reached after a failure too, so the document is closed before esito_stampa looks at the
        // result.
        stampante->endDoc();
    }
    esito_stampa(*stampante, this);
}

} // namespace vm::ui::gp
