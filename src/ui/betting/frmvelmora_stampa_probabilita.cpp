// "Stampa Probabilità": the window shrinks to the print panel, the range of matches is checked and
// each ticked section prints as a print job of its own. The matches are numbered over the whole
// system table in the order of the last sort, also while the grid shows only those in play. The
// panel's captions are fixed Italian texts in either language, like the printout's own "GR".
#include "ui/betting/frmvelmora.h"

#include "core/analysis/tabella_probabilita.h"
#include "core/betting/esiti.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "printing/stampa_probabilita.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/stampa.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace vm::ui::scommessa {

namespace an = vm::analisi;
using fmt::twips;

namespace {

const char* const tag = "Tag";

// The window at this size (pixels), its frame in the main window following, centred there.
void dimensiona(QWidget* finestra, int larghezza, int altezza) {
    if (larghezza <= 0 || altezza <= 0) return;
    finestra->setFixedSize(larghezza, altezza);
    QWidget* quadro = shell::cornice(finestra);
    if (quadro) quadro->adjustSize();
    centra_form(quadro ? quadro : finestra);
}

// The leading digits of a range box; an empty box is 0.
int numero_casella(const QLineEdit* t) { return int(fmt::val(t->text())); }

} // namespace

void frmvelmora::Command10_Click() {
    FinestraBloccata b(shell::principale());
    cmdannulla_st_pr->setProperty(tag, width());
    cmd_stampa_pr->setProperty(tag, height());
    // The window's long caption would be cut over the panel: the panel's own name instead.
    pic_st_pr->setProperty(tag, windowTitle());
    setWindowTitle(vm::lingua::traduci(QStringLiteral("Stampa Probabilità")));
    pic_st_pr->move(twips(125), twips(100));
    pic_st_pr->raise();
    pic_st_pr->show();
    for (QWidget* w : {Picture1, Picture5, pic_cod}) w->hide();
    // The window shrinks round the panel, centred in the main window.
    dimensiona(this, pic_st_pr->x() + pic_st_pr->width() + twips(250), pic_st_pr->y() + pic_st_pr->height() + twips(250));
    txtdallapart->setText(QStringLiteral("1"));
    txtallapart->setText(QString::number(righe_ordinate().size()));
    txtdallapart->setFocus();
}

void frmvelmora::chiudi_pannello_stampa() {
    FinestraBloccata b(shell::principale());
    pic_st_pr->hide();
    setWindowTitle(pic_st_pr->property(tag).toString());
    dimensiona(this, cmdannulla_st_pr->property(tag).toInt(), cmd_stampa_pr->property(tag).toInt());
    for (QWidget* w : {Picture5, Picture1, pic_cod}) w->show();
}

void frmvelmora::cmdannulla_st_pr_Click() { chiudi_pannello_stampa(); }

void frmvelmora::cmd_stampa_pr_Click() {
    const int partite = int(righe_ordinate().size());
    const int dalla = numero_casella(txtdallapart);
    int alla = numero_casella(txtallapart);
    if (alla > partite) {
        alla = partite;
        txtallapart->setText(QString::number(partite));
    }
    if (alla < dalla || dalla <= 0 || alla <= 0) {
        msgbox(vm::lingua::traduci(QStringLiteral("Intervallo di Stampa non valido")), QMessageBox::Information,
               QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        if (alla < dalla) txtdallapart->setFocus();
        return;
    }
    {
        CursoreAttesa attesa;
        // The sections chosen are one printout: one file, asked for once.
        ComandoStampa comando(this, vm::lingua::traduci(QStringLiteral("Probabilità")));
        for (int s = 0; s < 3; ++s)
            if (check_st_pr[size_t(s)]->isChecked()) stampa_sezione(s + 1);
    }
    chiudi_pannello_stampa();
}

void frmvelmora::PAGINA1() { stampa_sezione(1); }
void frmvelmora::PAGINA2() { stampa_sezione(2); }
void frmvelmora::PAGINA3() { stampa_sezione(3); }

void frmvelmora::stampa_sezione(int sezione) {
    const QList<an::RigaSistema> tabella = righe_ordinate();
    const int dalla = std::max(1, numero_casella(txtdallapart));
    const int alla = std::min(int(tabella.size()), numero_casella(txtallapart));
    QList<vm::print::RigaProbabilitaStampa> righe;
    for (int n = dalla; n <= alla; ++n) {
        const auto& r = tabella[n - 1];
        vm::print::RigaProbabilitaStampa p;
        p.serie = r.ordine >= 0 && r.ordine < serie_partita.size() ? serie_partita[r.ordine] : QString();
        p.giornata = r.ordine >= 0 && r.ordine < giornata_partita.size() ? giornata_partita[r.ordine] : 0;
        p.casa = r.casa;
        p.fuori = r.fuori;
        for (int codice = 3; codice <= 65; ++codice)
            if (const auto v = r.percentuale(codice)) p.percentuali[size_t(codice - 3)] = float(*v);
        righe << p;
    }
    // Without a readable setting, the heading of the setting the program starts from.
    QString handicap = vm::print::intestazione_handicap(QString::number(vm::scommessa::lato_handicap_iniziale),
                                                        QString::fromLatin1(vm::scommessa::valore_handicap_iniziale));
    if (sezione == 1) {
        const auto file =
            QFile::encodeName(vm::programma::stato().percorso_archivi + QStringLiteral("hnd.dat")).toStdString();
        if (const auto t = vm::scommessa::leggi_testi_handicap(file)) {
            handicap = vm::print::intestazione_handicap(t->lato, t->valore);
        } else {
            msgbox(vm::lingua::traduci(QStringLiteral("Impossibile leggere l'impostazione dell'handicap (hnd.dat):")) +
                       QLatin1Char('\n') + vm::lingua::traduci(QStringLiteral("si stampa l'intestazione predefinita.")),
                   QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma2012, this);
        }
    }
    const auto stampante = stampante_finestra(this, vm::lingua::traduci(QStringLiteral("Probabilità")));
    if (!stampante) return;
    vm::print::stampa_sezione_probabilita(*stampante, sezione, righe, handicap);
    stampante->endDoc();
    esito_stampa(*stampante, this);
}

} // namespace vm::ui::scommessa
