// "Tabulato": the print options panel pic_stampa, its range boxes and buttons, and the printouts
// of the bets in force (the summary, the development and, under an applied AND/LINK filter, its
// panels), drawn by src/printing/stampa_tabulato.h. The window hands over what it holds: bets,
// stakes and matches from the engine, the summary's figures as its captions show them.
#include "ui/betting/frmvelmora.h"

#include "core/analysis/date_partite.h"
#include "core/betting/denaro.h"
#include "core/betting/eventi.h"
#include "core/filters/tabelle_and_link.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/stampa.h"
#include "ui/common/testo_sostituito.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::ui::scommessa {

namespace pr = vm::print;
namespace sc = vm::scommessa;

namespace {

const char* const tag = "Tag";

// Leaving a box runs its check (the focus goes back after the focus change is over).
class UscitaCasella : public QObject {
public:
    // The box is the filter's parent and deletes it with itself, which is why
    // crea_controlli_tabulato can create one with new and keep no pointer.
    UscitaCasella(QLineEdit* casella, std::function<void()> azione) : QObject(casella), azione_(std::move(azione)) {
        casella->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The check runs before the box has handled the event itself. The base class then returns
        // false, so the box still receives its FocusOut and finishes losing the focus.
        if (e->type() == QEvent::FocusOut) azione_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> azione_;
};

// The box's leading number (0 for none), as the range is read.
double valore(const QLineEdit* t) { return fmt::val(t->text()); }

// A bet number from a range box: its leading number, a half to the even neighbour.
int numero_scommessa(const QLineEdit* t) { return int(fmt::roundHalfEven(valore(t))); }

void riprendi_fuoco(QLineEdit* t) {
    // The queued call waits until control is back in the event loop. With t as its context it is
    // dropped if the box is destroyed first.
    QMetaObject::invokeMethod(t, [t] { t->setFocus(); }, Qt::QueuedConnection);
}

// Cup competitions take their dates from the cup archives (the first ten characters, exactly).
bool competizione_coppa(const QString& competizione) {
    // Both sides must be equal after the cut to ten characters, so "Coppa Italia" matches as
    // "Coppa Ital". An entry shorter than ten, such as "C. Uefa", matches only when it is the
    // whole name, and the blank ending "World Cup " counts.
    static const char* const coppe[] = {"Coppa Ital", "Amichevoli", "C. Italia",  "C. Uefa",   "Intertoto",
                                        "Champ. L.",  "Europa Lea", "World Cup ", "Euro Quali"};
    const QString primi = competizione.left(10);
    for (const char* c : coppe)
        if (primi == QLatin1String(c)) return true;
    return false;
}

} // namespace

void frmvelmora::crea_controlli_tabulato() {
    // The panel lies over the summary and the generation buttons while it is open.
    posa(pic_stampa, 4500, 30, 5580, 1560);
    crea_etichetta(pic_stampa, "Label_stampa", QStringLiteral("Opzioni di Stampa"), 60, 60, 5460, 255, Qt::AlignCenter);
    const char* scelte[3] = {"Riepilogo Scommesse", "Riepilogo + Sviluppo", "Sviluppo Scommesse"};
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = crea_controllo<QRadioButton>(pic_stampa, QStringLiteral("Option1_%1").arg(i), 120,
                                                         420 + i * 330, 2520, 255);
        Option1[size_t(i)]->setText(QString::fromUtf8(scelte[i]));
        // Changing the choice fires toggled twice, once for the button going off and once for the
        // one coming on. Only the latter sets the boxes.
        connect(Option1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool acceso) {
            if (acceso) Option1_Click(i);
        });
    }
    crea_etichetta(pic_stampa, "Label_dalla", QStringLiteral("Dalla Scommessa N."), 2760, 450, 1700, 255);
    crea_etichetta(pic_stampa, "Label_alla", QStringLiteral("Alla Scommessa N."), 2760, 810, 1700, 255);
    txtdalla = crea_casella(pic_stampa, "txtdalla", QString(), 4500, 420, 960, 315);
    txtalla = crea_casella(pic_stampa, "txtalla", QString(), 4500, 780, 960, 315);
    for (QLineEdit* t : {txtdalla, txtalla}) {
        t->setAlignment(Qt::AlignCenter);
        testo_sostituito(t);  // a typed number replaces the proposed one
    }
    new UscitaCasella(txtdalla, [this] { txtdalla_LostFocus(); });
    new UscitaCasella(txtalla, [this] { txtalla_LostFocus(); });
    posa(cmdstampa, 2760, 1140, 1300, 375);
    posa(cmdannullastampa, 4160, 1140, 1300, 375);
    connect(cmdstampa, &QPushButton::clicked, this, &frmvelmora::cmdstampa_Click);
    connect(cmdannullastampa, &QPushButton::clicked, this, &frmvelmora::cmdannullastampa_Click);
    connect(cmdtabulato, &QPushButton::clicked, this, &frmvelmora::cmdtabulato_Click);
    // Needs the connections and both range boxes in place, because checking the button runs
    // Option1_Click at once and that touches the boxes.
    Option1[1]->setChecked(true);
    traduci_finestra(pic_stampa);
}

// Needs both signs of a filter: the mark "filtrate" on the Tabulato button and a first AND/LINK
// count of at least 1. The summary receives the answer as d.filtrate.
bool frmvelmora::filtro_applicato() const {
    return cmdtabulato->property(tag).toString() == QLatin1String("filtrate") &&
           vm::filtri::tabelle_and_link().num_and_link[0] >= 1;
}

// With no bets nothing happens, and a single bet prints its summary straight away without a panel.
// From two bets on the panel opens, proposing the full range, 1 to 20 for twenty bets.
void frmvelmora::cmdtabulato_Click() {
    const int n = int(scommesse_.size());
    if (n == 0) return;
    if (n == 1) {
        stampa_tabulato(true, false);
        return;
    }
    FinestraBloccata b(shell::principale());
    pic_stampa->show();
    pic_stampa->raise();
    txtalla->setText(QString::number(n));
    txtdalla->setText(QStringLiteral("1"));
    DoEvents();
}

void frmvelmora::Option1_Click(int indice) {
    // Choice 0 prints the summary alone, which uses no range, so the boxes are locked for it and
    // open for the other two.
    for (QLineEdit* t : {txtdalla, txtalla}) t->setEnabled(indice != 0);
}

// Hiding the panel can also take the focus from the box, and the visibility test stops that from
// rewriting it. With 20 bets, an empty box, 0 or 21 goes back to 1. A value of 0.4 passes, is
// rounded to 0 by numero_scommessa and raised to 1 by dati_sviluppo.
void frmvelmora::txtdalla_LostFocus() {
    if (!pic_stampa->isVisible()) return;
    const double d = valore(txtdalla);
    if (d > 0 && d <= double(scommesse_.size())) return;
    txtdalla->setText(QStringLiteral("1"));
    riprendi_fuoco(txtdalla);
}

// Same check as for the lower box, but a bad value falls back to the last bet. The order of the
// two bounds is tested only in cmdstampa_Click.
void frmvelmora::txtalla_LostFocus() {
    if (!pic_stampa->isVisible()) return;
    const double a = valore(txtalla);
    if (a > 0 && a <= double(scommesse_.size())) return;
    txtalla->setText(QString::number(scommesse_.size()));
    riprendi_fuoco(txtalla);
}

void frmvelmora::chiudi_pic_stampa() {
    FinestraBloccata b(shell::principale());
    pic_stampa->hide();
    // Puts back the starting choice for the next opening. If the summary alone was chosen, this
    // also unlocks the range boxes through Option1_Click.
    Option1[1]->setChecked(true);
    DoEvents();
}

void frmvelmora::cmdstampa_Click() {
    const bool solo_riepilogo = Option1[0]->isChecked();
    // A reversed range stops the print and leaves the panel open for correction. The summary alone
    // skips the test, since its boxes are locked and the user could not correct them.
    if (valore(txtalla) < valore(txtdalla) && !solo_riepilogo) {
        msgbox(vm::lingua::traduci("L'intervallo specificato per la stampa dello sviluppo non è corretto."),
               QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        return;
    }
    // Choice 0 gives summary only, choice 1 both parts, choice 2 development only.
    stampa_tabulato(!Option1[2]->isChecked(), !solo_riepilogo);
    chiudi_pic_stampa();
}

void frmvelmora::cmdannullastampa_Click() { chiudi_pic_stampa(); }

// Both parts go into one print job: the summary, a page break only if the development follows it,
// then a single endDoc, reached also after a failure. The inner block ends the wait cursor before
// esito_stampa runs.
void frmvelmora::stampa_tabulato(bool riepilogo, bool con_sviluppo) {
    if (!integrali_ || scommesse_.isEmpty()) return;
    const auto stampante = stampante_finestra(this, vm::lingua::traduci(QStringLiteral("Tabulato")));
    if (!stampante) return;
    {
        CursoreAttesa attesa;
        const pr::MisureRiga m = pr::misure_tabulato(*stampante);
        if (riepilogo) riepilogo_sc(*stampante, m);
        // A printer that failed on the summary is not asked for the development.
        if (con_sviluppo && !stampante->failed()) {
            if (riepilogo) stampante->newPage();
            sviluppo(*stampante, m, false);
        }
        stampante->endDoc();
    }
    esito_stampa(*stampante, this);
}

// The three match lists share the index ordine, but each has its own length, so each is checked
// before use. Cups are handled before the archive and match day checks because they need neither.
// An unknown match gives an empty date.
QString frmvelmora::data_partita(int ordine, const QString& casa, const QString& fuori) const {
    const bool noto = ordine > 0 && ordine < serie_partita.size();
    if (!noto) return {};
    const QString& serie = serie_partita[ordine];
    const std::filesystem::path archivi = QFile::encodeName(vm::programma::stato().percorso_archivi).toStdString();
    if (competizione_coppa(serie)) return vm::analisi::ottienidata2(archivi, serie, casa + u'-' + fuori);
    if (ordine >= archivio_partita.size() || ordine >= giornata_partita.size()) return {};
    // The full names and the match day: a name cut to fourteen characters can be two clubs'.
    return vm::analisi::data_in_giornata(archivi / QFile::encodeName(archivio_partita[ordine]).toStdString(),
                                         giornata_partita[ordine], casa, fuori);
}

std::vector<pr::PartitaTabulato> frmvelmora::partite_tabulato(bool con_date) const {
    std::vector<pr::PartitaTabulato> partite;
    if (!integrali_) return partite;
    for (const sc::PartitaInGioco& p : integrali_->partite_in_gioco()) {
        pr::PartitaTabulato t;
        t.nome = p.nome;
        t.codice_partita = p.codice_partita;
        t.palinsesto = p.palinsesto;
        t.competizione = p.ordine >= 0 && p.ordine < serie_partita.size() ? serie_partita[p.ordine] : QString();
        t.eventi = p.eventi;
        // Each date means a search in the archives, so it is made only for callers that ask for
        // it.
        if (con_date) t.data = data_partita(p.ordine, p.casa, p.fuori);
        partite.push_back(std::move(t));
    }
    return partite;
}

// Clamps the range to the bets that exist: with 20 bets, 0 to 25 becomes 1 to 20.
pr::DatiSviluppo frmvelmora::dati_sviluppo(int dalla, int alla) const {
    pr::DatiSviluppo d;
    d.nome_sistema = shell::principale() ? shell::principale()->Tag : QString();
    d.partite = partite_tabulato(false);
    const int n = int(scommesse_.size());
    d.dalla = std::max(1, dalla);
    d.alla = std::min(n, alla);
    const sc::DenaroProspetto soldi = denaro();
    d.bonus = soldi.bonus;
    const QString unitario = cmbScomm->currentText();
    // The function captures this and reads the bets when it is called, so the result must not
    // outlive the window or a change of its bets. The unit stake and its text are copies taken
    // now.
    d.scommessa = [this, soldi, unitario](int i) {
        const ScommessaGenerata& s = scommesse_[i - 1];
        pr::ScommessaTabulato t{s.codice, s.quote_testo, s.quota_totale, soldi.unitario, unitario};
        // Stabilised stakes are indexed from 1 and the bets from 0: bet 1 uses scommesse_[0] and
        // importi_stabilizzati_[1]. Twenty bets therefore need 21 entries, and a bet without one
        // keeps the unit stake.
        if (importi_stabilizzati_.size() > i) {
            t.puntata = double(importi_stabilizzati_[i]);
            t.testo_puntata = sc::testo_importo(t.puntata);
        }
        return t;
    };
    return d;
}

void frmvelmora::sviluppo(pr::Printer& stampante, const pr::MisureRiga& m, bool singola) {
    lblnumpartite->setText(lblpartsel->text());
    const pr::DatiSviluppo d =
        singola ? dati_sviluppo(1, 1) : dati_sviluppo(numero_scommessa(txtdalla), numero_scommessa(txtalla));
    // The pr:: prefix is needed, since the bare name would find this member function instead of
    // the drawing one.
    pr::sviluppo(stampante, m, d, singola);
}

void frmvelmora::riepilogo_sc(pr::Printer& stampante, const pr::MisureRiga& m) {
    if (!integrali_) return;
    lblnumpartite->setText(lblpartsel->text());
    pr::DatiRiepilogo d;
    d.nome_sistema = shell::principale() ? shell::principale()->Tag : QString();
    d.numero_scommesse = int(scommesse_.size());
    d.scommesse = lblscomgen->text();
    d.eventi = lbleventisel->text();
    d.partite = lblpartsel->text();
    d.bonus = cmbbonus->currentText();
    d.tassa = cmbtassap->currentText();
    // The label carries two figures: its Tag holds the stake amount and its text the total.
    d.importo = lbltotoalescomm[0]->property(tag).toString();
    d.totale = lbltotoalescomm[0]->text();
    d.vincita_minima = lblvinmin->text();
    d.vincita_massima = lblvinmax->text();
    d.resa_minima = lblresamin->text();
    d.resa_massima = lblresamax->text();
    d.filtrate = filtro_applicato();
    d.max_eventi_partita = integrali_->max_eventi_partita();
    const bool una = d.numero_scommesse == 1;
    // Dates are looked up only when there is more than one bet. This list must be filled before
    // righe_andlink_tabulato reads it below.
    d.partite_in_gioco = partite_tabulato(!una);
    if (una) {
        txtdalla->setText(QStringLiteral("1"));
        txtalla->setText(QStringLiteral("1"));
    }

    // The panels list the matches in play in schedule-code order, naming each code's event.
    const pr::RigheAndLink righe = pr::righe_andlink_tabulato(d.partite_in_gioco, d.variante);
    // The range 1 to 1 hands over just the first bet, whatever the boxes say. The lines are passed
    // by pointer to a local, valid only during this call.
    pr::riepilogo_sc(stampante, m, d, dati_sviluppo(1, 1), &vm::filtri::tabelle_and_link(), &righe);
}

} // namespace vm::ui::scommessa
