/*
 * Turns a file of odds into a group that is shown in the owner's window and then written to the
 * systems folder. importa_quote settles unsaved odds, obtains and parses the file, and gives it to
 * the window through avvia, which must run before an import can do anything. The day boxes, the
 * check box and the ticks are the only record of the choice: partite() and bookmaker() read them
 * afresh for the counters and for the import alike. While riempiendo_ is set, changes made by the
 * code itself do not trigger the handlers. cmdimporta_Click makes its checks first, then closes
 * the window, shows the group and writes it last.
 */
#include "ui/companion/frmimporta_quote.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/importazione/lettura.h"
#include "core/archives/importazione/tabella_football_data.h"
#include "core/betting/scommessa_salvata.h"
#include "core/files/file_sicuri.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/dialogo_file.h"
#include "ui/common/carattere.h"
#include "ui/common/casella_nome.h"
#include "ui/common/controlli.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/incornicia.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_progress.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vm::ui::compagno {

VM_REGISTER_WINDOW(frmimporta_quote);

namespace cq = vm::compagno;
using vm::lingua::traduci;

namespace {

// One function object for the whole program, created on first use. While it is empty,
// importa_quote uses the real file dialog.
frmimporta_quote::DialogoFile& dialogo() {
    static frmimporta_quote::DialogoFile d;
    return d;
}

QLineEdit* crea_data(QWidget* w, const char* nome, int left, int top) {
    auto* d = crea_casella(w, nome, {}, left, top, 1560, 330, Qt::AlignCenter);
    // Ten characters are exactly dd/MM/yyyy: 2 + 1 + 2 + 1 + 4.
    d->setMaxLength(10);
    return d;
}

QString testo_data(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The longest name the box proposes and takes for a group.
constexpr int lunghezza_nome = 10;

void avvisa(QWidget* w, const QString& testo) { msgbox(testo, QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma, w); }

} // namespace

void frmimporta_quote::imposta_dialogo_file(DialogoFile d) { dialogo() = std::move(d); }

frmimporta_quote::frmimporta_quote(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmimporta_quote");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(fmt::twips(7200), fmt::twips(5340));
    setFont(carattere(QStringLiteral("Arial"), 8.25, true));
    lblfile = crea_etichetta(this, "lblfile", {}, 120, 120, 6960, 300);
    // This label, lblpartite and lblbook get texts composed at run time and already translated, so
    // they are kept out of traduci_finestra below.
    non_tradurre(lblfile);
    crea_etichetta(this, "Label1", QStringLiteral("Partite dal"), 120, 570, 1200, 300);
    txtdal = crea_data(this, "txtdal", 1380, 540);
    crea_etichetta(this, "Label2", QStringLiteral("al"), 3060, 570, 420, 300);
    txtal = crea_data(this, "txtal", 3540, 540);
    chkrisultato = crea_controllo<QCheckBox>(this, "chkrisultato", 120, 960, 6960, 300);
    chkrisultato->setText(QStringLiteral("Solo le partite &senza risultato"));
    lblpartite = crea_etichetta(this, "lblpartite", {}, 120, 1320, 6960, 300);
    non_tradurre(lblpartite);
    crea_etichetta(this, "Label3", QStringLiteral("Bookmakers (al massimo dieci)"), 120, 1740, 4500, 300);
    lstbook = crea_controllo<QListWidget>(this, "lstbook", 120, 2040, 4500, 3120);
    incornicia(lstbook);
    lblbook = crea_etichetta(this, "lblbook", {}, 4740, 2040, 2340, 600);
    lblbook->setWordWrap(true);
    non_tradurre(lblbook);
    crea_etichetta(this, "Label4", QStringLiteral("Nome del gruppo"), 4740, 2880, 2340, 300);
    txtnome = crea_casella(this, "txtnome", {}, 4740, 3180, 2340, 330);
    casella_nome(txtnome, lunghezza_nome);
    cmdimporta = crea_pulsante(this, "cmdimporta", QStringLiteral("&Importa"), 4740, 4260, 2340, 420);
    cmdannulla = crea_pulsante(this, "cmdannulla", QStringLiteral("&Annulla"), 4740, 4740, 2340, 420);
    // Comes after the controls are made, since it works on the texts they already carry.
    traduci_finestra(this);
    setWindowTitle(traduci(QStringLiteral("Importa Quote")));

    connect(txtnome, &QLineEdit::returnPressed, this, &frmimporta_quote::cmdimporta_Click);
    // Each keystroke recounts. A date typed halfway cannot be read, so the count falls to zero
    // until it is complete.
    for (QLineEdit* d : {txtdal, txtal}) connect(d, &QLineEdit::textChanged, this, &frmimporta_quote::aggiorna_conteggi);
    connect(chkrisultato, &QCheckBox::toggled, this, &frmimporta_quote::aggiorna_conteggi);
    // ten at most: an eleventh tick is taken back
    connect(lstbook, &QListWidget::itemChanged, this, [this](QListWidgetItem* v) {
        // Filling the list in avvia also raises itemChanged, for the data, flags and check state
        // of each row; those changes must not be taken for the user's.
        if (riempiendo_) return;
        // bookmaker() already includes the new tick: with ten ticked, one more gives 11 > 10 and
        // that same row is cleared. spunta raises riempiendo_ meanwhile, so the handler does not
        // answer its own change.
        if (v->checkState() == Qt::Checked && bookmaker().size() > cq::numero_bookmaker) spunta(lstbook->row(v), false);
        aggiorna_conteggi();
    });
    connect(cmdimporta, &QPushButton::clicked, this, &frmimporta_quote::cmdimporta_Click);
    connect(cmdannulla, &QPushButton::clicked, this, &QWidget::close);
    esc_preme(this, {cmdannulla});
    aggiorna_conteggi();
}

void frmimporta_quote::spunta(int riga, bool si) {
    // The former value is put back rather than false, because avvia calls this while its own fill
    // is still under way. The row must exist: item() gives null for -1 or a row past the end.
    const bool prima = riempiendo_;
    riempiendo_ = true;
    lstbook->item(riga)->setCheckState(si ? Qt::Checked : Qt::Unchecked);
    riempiendo_ = prima;
}

// The file must hold at least one match, as first() and last() are read unconditionally. The order
// matters: days and check box first, then the list, then the default ticks, which depend on the
// matches those days select. The counters are refreshed once, at the end, when riempiendo_ is down
// again.
void frmimporta_quote::avvia(GruppoInMemoria& destinazione, const QString& nome_file, cq::FileQuote file) {
    destinazione_ = &destinazione;
    file_ = std::move(file);
    riempiendo_ = true;
    lblfile->setText(traduci(QStringLiteral("File:")) + ' ' + QFileInfo(nome_file).fileName());
    // the days of the matches without a result, or of the whole file when every match has one
    const QDate primo = file_.partite.first().data, ultimo = file_.partite.last().data;
    QDate da, a;
    for (const cq::PartitaFile& p : file_.partite)
        if (!p.con_risultato) {
            // The first match without a result fixes the start, and each later one moves the end.
            // With results missing on the 14th, 15th and 16th, the range becomes 14 to 16. If none
            // is missing both dates stay invalid, so the range falls back to the file's first and
            // last match and the check box is left off.
            if (!da.isValid()) da = p.data;
            a = p.data;
        }
    txtdal->setText(testo_data(da.isValid() ? da : primo));
    txtal->setText(testo_data(a.isValid() ? a : ultimo));
    chkrisultato->setChecked(da.isValid());
    lstbook->clear();
    for (int i = 0; i < file_.bookmaker.size(); ++i) {
        const cq::BookmakerFile& b = file_.bookmaker[i];
        // the aggregates come last, under a caption of their own: no one can bet on them
        if (b.aggregato && (i == 0 || !file_.bookmaker[i - 1].aggregato)) {
            auto* titolo = new QListWidgetItem(traduci(QStringLiteral("Aggregati (non sono bookmaker)")), lstbook);
            // Enabled only: the caption has neither a check box nor a selection. It also carries
            // no UserRole value, which is how bookmaker() and riga_di() pass over it.
            titolo->setFlags(Qt::ItemIsEnabled);
            QFont f = lstbook->font();
            f.setItalic(true);
            titolo->setFont(f);
        }
        auto* v = new QListWidgetItem(b.nome + QStringLiteral(" (") + b.codice + u')', lstbook);
        // The index in the file is stored because the row can differ from it. With 12 bookmakers
        // followed by aggregates, the caption takes row 12 and the aggregate with index 12 lands
        // in row 13.
        v->setData(Qt::UserRole, i);
        v->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        v->setCheckState(Qt::Unchecked);
    }
    // partite() already reads the days set above. The ticks are chosen only here: changing the
    // days later updates the counters but leaves the ticks alone.
    for (int b : cq::bookmaker_predefiniti(file_, partite())) spunta(riga_di(b), true);
    // completeBaseName drops only the last suffix, so "quote.marzo.csv" gives "quote.marzo" before
    // the filter; the cut to ten characters comes after it.
    txtnome->setText(vm::scommessa::filtra_testo(QFileInfo(nome_file).completeBaseName()).left(lunghezza_nome));
    riempiendo_ = false;
    aggiorna_conteggi();
}

// No file, or a day that cannot be read, gives an empty list rather than an error. The counter
// then shows zero and the import is refused.
QList<int> frmimporta_quote::partite() const {
    if (file_.partite.isEmpty()) return {};
    namespace fd = vm::archivi::football_data;
    const QDate dal = fd::data_di(txtdal->text()), al = fd::data_di(txtal->text());
    if (!dal.isValid() || !al.isValid()) return {};
    return cq::partite_scelte(file_, dal, al, chkrisultato->isChecked());
}

// The indexes come out in list order, whatever the order in which the user ticked them.
QList<int> frmimporta_quote::bookmaker() const {
    QList<int> scelti;
    for (int i = 0; i < lstbook->count(); ++i)
        if (const QListWidgetItem* v = lstbook->item(i); v->data(Qt::UserRole).isValid() && v->checkState() == Qt::Checked)
            scelti << v->data(Qt::UserRole).toInt();
    return scelti;
}

int frmimporta_quote::riga_di(int bookmaker) const {
    for (int i = 0; i < lstbook->count(); ++i)
        if (const QVariant b = lstbook->item(i)->data(Qt::UserRole); b.isValid() && b.toInt() == bookmaker) return i;
    return -1;
}

void frmimporta_quote::aggiorna_conteggi() {
    if (riempiendo_) return;
    lblpartite->setText(traduci(QStringLiteral("Partite scelte: %1")).arg(partite().size()));
    lblbook->setText(traduci(QStringLiteral("Scelti: %1 di %2")).arg(bookmaker().size()).arg(cq::numero_bookmaker));
}

void frmimporta_quote::cmdimporta_Click() {
    // Null until avvia has run.
    if (!destinazione_) return;
    const QList<int> partite_scelte = partite(), scelti = bookmaker();
    if (partite_scelte.isEmpty())
        return avvisa(this, traduci(QStringLiteral(
                                "Nessuna partita scelta: cambiare i giorni o togliere la spunta delle partite senza risultato.")));
    if (scelti.isEmpty()) return avvisa(this, traduci(QStringLiteral("Scegliere almeno un bookmaker.")));
    const QString nome = txtnome->text();
    if (nome.isEmpty() || !vm::scommessa::nome_valido(nome)) {
        txtnome->setFocus();
        return avvisa(this, traduci(QStringLiteral("Inserire il nome da dare al gruppo.")));
    }
    // Checked before anything is written or closed: apri_gruppo would replace the group beneath an
    // open panel.
    if (destinazione_->occupata())
        return avvisa(this, traduci(QStringLiteral(
                                "La finestra delle quote è occupata: chiudere il pannello aperto e riprovare.")));
    const QString file = QDir(vm::programma::stato().percorso_sistemi).filePath(nome + QStringLiteral(".qorv"));
    // The question is asked only when the file exists; a refusal leaves this window open with its
    // choices intact.
    if (QFileInfo::exists(file) &&
        !domanda(traduci(QStringLiteral("Esiste già un gruppo con questo nome. Sovrascrivere?")), TitoloMessaggio::Programma, this))
        return;
    // Must be built while file_ still holds the data, which is moved away further down.
    const cq::GruppoQuote g = cq::gruppo_da_file(file_, partite_scelte, scelti);
    bool completo = false;
    const QByteArray dati = cq::scrivi_gruppo(g, true, &completo);
    const QString non_salvato = traduci(QStringLiteral("Impossibile salvare il gruppo di quote:")) + ' ' + nome + QStringLiteral(".qorv");
    // A group that could not be written out in full is refused here, while the window is still
    // open and neither the folder nor the owner has changed.
    if (!completo) return avvisa(this, non_salvato);
    // The file read is let go with the write, off the interface thread: its many texts are not
    // freed by this window's end while the user waits for the table.
    cq::FileQuote letto = std::move(file_);
    // What the user sees is drawn first, the group then written off the interface thread (safely
    // replaced, on the disk before it is said saved): a slow disk shows the busy state meanwhile.
    GruppoInMemoria* d = destinazione_;
    // Closing schedules this window's deletion, and events handled during the later steps may
    // carry it out. From here on only locals are used: the owner, the group, its name, the bytes
    // and the failure text.
    close();
    {
        // The busy state drawn at once where this window was, one progress window until the table
        // is shown.
        Avanzamento progresso(d->finestra(), 1);
        // The true has the owner compute and show the one-match advantage table as well.
        d->apri_gruppo(nome, g, true);
    }
    const bool salvato = lavoro_in_background([percorso = QFile::encodeName(file).toStdString(), dati,
                                               letto = std::move(letto)] {
        return vm::file::scrivi_sicuro(percorso, dati);
    });
    // The group is already on show at this point, so a failed write is reported over the owner's
    // window and the group stays open there, without its file.
    if (!salvato) avvisa(d->finestra(), non_salvato);
}

void importa_quote(GruppoInMemoria& destinazione) {
    // Asked before the file is chosen: while the import shows, the window takes no typing.
    if (!destinazione.lascia_gruppo()) return;
    QWidget* w = destinazione.finestra();
    const QString titolo = traduci(QStringLiteral("Scegli il file delle quote"));
    // value(0) yields an empty string when no file was chosen, so a cancelled dialog and an empty
    // answer from the replacement end the same way below.
    const QString file = dialogo() ? dialogo()(w, titolo)
                                   : scegli_file(w, SceltaFile::Apri, titolo, QString(),
                                                 traduci(QStringLiteral("File di quote")) + QStringLiteral(" (*.csv);;* (*)"))
                                         .value(0);
    if (file.isEmpty()) return;
    cq::FileQuote letto;
    try {
        const QByteArray byte = vm::archivi::leggi_file_risultati(QFile::encodeName(file).toStdString());
        // Too large a file is thrown as the same error that the parser uses, so the single handler
        // below reports both.
        if (byte.size() > cq::massimo_file_quote)
            throw vm::campionato::ErroreArchivio(QStringLiteral("file troppo grande"), {});
        letto = cq::leggi_file_quote(byte);
    } catch (const vm::campionato::ErroreArchivio& e) {
        // A fault of the odds names its line; a file that cannot be read says why.
        const QString nome = QDir::toNativeSeparators(file);
        // The detail is preferred because it can name the line. When it is empty, as for a file
        // that is too large, or merely repeats the path already in the message, the general text
        // is translated and shown instead.
        const QString perche = e.dettaglio().isEmpty() || e.dettaglio() == nome ? traduci(e.testo()) : e.dettaglio();
        return avvisa(w, traduci(QStringLiteral("Il file non è un file di quote valido:")) + ' ' + nome + '\n' + perche);
    }
    auto* f = Registry::instance().get<frmimporta_quote>(finestre::frmimporta_quote::id);
    if (!f) return;
    // The flags are passed along because setParent with the parent alone clears them, and the
    // dialog would become a plain child inside the owner's window.
    f->setParent(w, f->windowFlags());
    f->setWindowModality(Qt::WindowModal);
    // Fills the window before it is shown, so it appears with its defaults in place. letto is
    // moved from here and must not be used afterwards.
    f->avvia(destinazione, file, std::move(letto));
    f->show();
    f->raise();
    f->activateWindow();
}

} // namespace vm::ui::compagno
