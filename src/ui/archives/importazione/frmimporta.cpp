#include "ui/archives/importazione/frmimporta.h"

#include "core/archives/championship/codici.h"
#include "core/archives/cups/archivio.h"
#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/importazione/nomi.h"
#include "core/files/nomi_distinti.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/archives/errore_archivio.h"
#include "ui/common/dialogo_file.h"
#include "ui/common/controlli.h"
#include "ui/common/grprogress.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/common/tasto_esc.h"
#include "ui/common/testo_sostituito.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/shell/principale.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace fs = std::filesystem;

namespace vm::ui::archivi {

VM_REGISTER_WINDOW(frmimporta);

namespace {

using vm::archivi::GenereRisultati;
using vm::lingua::traduci;

fs::path cartella_archivi() { return fs::path(vm::programma::stato().percorso_archivi.toStdString()); }
fs::path cartella_programma() { return fs::path(vm::programma::stato().cartella_programma.toStdString()); }

frmimporta::DialogoFile& dialogo() {
    static frmimporta::DialogoFile d;
    return d;
}

QTableWidget* crea_tabella(QWidget* padre, const QString& nome, int left, int top, int width, int height) {
    auto* t = crea_controllo<QTableWidget>(padre, nome, left, top, width, height);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Headings of two words take two lines, so that the counts' columns stay narrow.
void intestazioni(QTableWidget* t, const QStringList& italiane) {
    QStringList testi;
    for (const QString& s : italiane) {
        QString testo = traduci(s);
        if (testo.count(' ') == 1 || testo.count(' ') == 2) testo[testo.indexOf(' ')] = '\n';
        testi << testo;
    }
    t->setColumnCount(int(testi.size()));
    t->setHorizontalHeaderLabels(testi);
}

QTableWidgetItem* cella(const QString& testo) { return new QTableWidgetItem(testo); }

// The room of a list's columns: its own width, less the vertical scroll bar its rows will need,
// whether or not it is shown yet.
int posto_in_vista(const QTableWidget* t) {
    int posto = t->maximumViewportSize().width();
    const int righe = t->verticalHeader()->length(), alto = t->maximumViewportSize().height() - t->horizontalHeader()->height();
    if (righe > alto) posto -= t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t);
    return posto;
}

// The columns of a list within that room, so that none is out of view until the list is scrolled:
// each column takes its contents' width (its heading's included) but `elastica`, which takes what
// the others leave (at least its heading's width); a text cut there shows whole in its tip.
void colonne_in_vista(QTableWidget* t, int elastica) {
    // The last column measured as the others (stretched, it would take only what is left).
    QHeaderView* h = t->horizontalHeader();
    h->setStretchLastSection(false);
    t->resizeColumnsToContents();
    const int posto = posto_in_vista(t);
    int altre = 0;
    for (int c = 0; c < t->columnCount(); ++c)
        if (c != elastica) altre += t->columnWidth(c);
    const int intestazione = h->sectionSizeHint(elastica);
    const int larghezza = std::max(intestazione, std::min(t->columnWidth(elastica), posto - altre));
    t->setColumnWidth(elastica, larghezza);
    h->setStretchLastSection(true);
    for (int r = 0; r < t->rowCount(); ++r)
        if (QTableWidgetItem* i = t->item(r, elastica); i && i->toolTip().isEmpty()) i->setToolTip(i->text());
}

} // namespace

void frmimporta::imposta_dialogo_file(DialogoFile d) { dialogo() = std::move(d); }

frmimporta::frmimporta() {
    setWindowTitle(QStringLiteral("Importa Risultati"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(fmt::twips(11400), fmt::twips(7720));

    Label1 = crea_etichetta(this, "Label1", QStringLiteral("File da importare:"), 120, 120, 5000, 255);
    grdfile = crea_tabella(this, "grdfile", 120, 420, 11160, 1800);
    grdfile->setTextElideMode(Qt::ElideLeft);
    grdfile->setWordWrap(false);  // a long address on one line, cut at its start
    intestazioni(grdfile, {QStringLiteral("File"), QStringLiteral("Competizione"), QStringLiteral("Stagione"),
                           QStringLiteral("Archivio"), QStringLiteral("Giornate nuove"), QStringLiteral("Partite nuove"),
                           QStringLiteral("Risultati completati"), QStringLiteral("Squadre nuove"), QStringLiteral("Differenze")});
    // Access keys clear of one another and of the main menu's titles, in both languages.
    cmdaggiungi = crea_pulsante(this, "cmdaggiungi", QStringLiteral("Aggiu&ngi File..."), 120, 2340, 1700, 400);
    cmdtogli = crea_pulsante(this, "cmdtogli", QStringLiteral("&Togli File"), 1900, 2340, 1500, 400);
    // The competition box as wide as its longest series ("CZE - Czech Rep. - Gambrinus Liga").
    Label2 = crea_etichetta(this, "Label2", QStringLiteral("Co&mpetizione:"), 3500, 2380, 1300, 330);
    cmbserie = crea_controllo<QComboBox>(this, "cmbserie", 4800, 2360, 4020, 360);
    Label3 = crea_etichetta(this, "Label3", QStringLiteral("&Stagione:"), 8900, 2380, 880, 330);
    cmbstagione = crea_controllo<QComboBox>(this, "cmbstagione", 9780, 2360, 1500, 360);
    cmbstagione->setEditable(true);
    // The proposed season is replaced by what is typed, the box entered by a click or by Tab.
    testo_sostituito(cmbstagione);
    Label2->setBuddy(cmbserie);
    Label3->setBuddy(cmbstagione);
    Label4 = crea_etichetta(this, "Label4", QStringLiteral("Squadre non ancora note:"), 120, 2880, 5100, 255);
    grdnomi = crea_tabella(this, "grdnomi", 120, 3180, 4920, 2040);
    intestazioni(grdnomi, {QStringLiteral("Nel file"), QStringLiteral("In archivio")});
    Label5 = crea_etichetta(this, "Label5", QStringLiteral("Risultati diversi:"), 5160, 2880, 5100, 255);
    grddifferenze = crea_tabella(this, "grddifferenze", 5160, 3180, 6120, 2040);
    intestazioni(grddifferenze, {QStringLiteral("Prendi il file"), QStringLiteral("Partita"), QStringLiteral("In archivio"),
                                 QStringLiteral("Nel file")});
    // The notes of the chosen file: seven lines in view, the rest reached by scrolling.
    scrmessaggio = crea_controllo<QScrollArea>(this, "scrmessaggio", 120, 5300, 11160, 1600);
    scrmessaggio->setFrameShape(QFrame::NoFrame);
    scrmessaggio->setWidgetResizable(true);
    scrmessaggio->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblmessaggio = new QLabel;
    lblmessaggio->setObjectName(QStringLiteral("lblmessaggio"));
    lblmessaggio->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblmessaggio->setWordWrap(true);
    scrmessaggio->setWidget(lblmessaggio);
    GRProgress1 = crea_controllo<GRProgress>(this, "GRProgress1", 120, 7000, 6200, GRProgress::altezza);
    GRProgress1->ReadProperties({{"MaxMessage", "ELABORAZIONE COMPLETATA"}, {"MinMessage", ""}});
    GRProgress1->hide();
    cmdimporta = crea_pulsante(this, "cmdimporta", QStringLiteral("&Importa"), 7200, 7000, 1900, 450);
    cmdchiudi = crea_pulsante(this, "cmdchiudi", QStringLiteral("&Chiudi"), 9380, 7000, 1900, 450);
    esc_preme(this, {cmdchiudi});

    connect(cmdaggiungi, &QPushButton::clicked, this, &frmimporta::cmdaggiungi_Click);
    connect(cmdtogli, &QPushButton::clicked, this, &frmimporta::cmdtogli_Click);
    connect(cmdimporta, &QPushButton::clicked, this, &frmimporta::cmdimporta_Click);
    connect(cmdchiudi, &QPushButton::clicked, this, &QWidget::close);
    connect(grdfile, &QTableWidget::currentCellChanged, this, [this] {
        if (!riempiendo_) mostra_scelta();
    });
    connect(cmbserie, &QComboBox::activated, this, &frmimporta::serie_cambiata);
    connect(cmbstagione, &QComboBox::activated, this, &frmimporta::serie_cambiata);
    connect(cmbstagione->lineEdit(), &QLineEdit::editingFinished, this, &frmimporta::serie_cambiata);
    connect(grddifferenze, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (!riempiendo_ && i->column() == 0) differenza_scelta(i->row());
    });

    traduci_finestra(this);
    // Held while open, as every archive window: the archives must not change under the preview.
    ui::shell::disabilita_menu(this);
    mostra_elenco();
    // The window opens ready for its first step: adding files.
    cmdaggiungi->setFocus(Qt::OtherFocusReason);
}

void frmimporta::closeEvent(QCloseEvent* e) {
    ui::shell::abilita_menu(this);
    e->accept();
}

int frmimporta::scelta() const {
    const int r = grdfile->currentRow();
    return r >= 0 && r < voci_.size() ? r : -1;
}

void frmimporta::cmdaggiungi_Click() {
    const QString titolo = traduci(QStringLiteral("Scegli i file dei risultati"));
    const QStringList file = dialogo() ? dialogo()(this, titolo)
                                       : scegli_file(this, SceltaFile::ApriMolti, titolo, QString(),
                                                     traduci(QStringLiteral("File dei risultati")) +
                                                         QStringLiteral(" (*.csv *.json);;* (*)"));
    aggiungi_file(file);
}

void frmimporta::aggiungi_file(const QStringList& file) {
    for (const QString& f : file) {
        Voce v;
        v.percorso = QDir::fromNativeSeparators(f);
        try {
            v.file.dati = vm::archivi::leggi_risultati(fs::path(f.toStdString()));
        } catch (const vm::campionato::ErroreArchivio& e) {
            // The detail names the file: here by where it is, as another file may bear its name.
            const QString nome = QFileInfo(f).fileName();
            QString dettaglio = e.dettaglio();
            if (dettaglio.startsWith(nome)) dettaglio.replace(0, nome.size(), QDir::toNativeSeparators(f));
            errore_archivio(this, e.testo(), dettaglio);
            continue;
        }
        voci_.append(v);
    }
    confronta();
    mostra_elenco();
    if (!voci_.isEmpty()) grdfile->setCurrentCell(int(voci_.size()) - 1, 0);
}

void frmimporta::aggiungi_scaricati(const QList<FileScaricato>& file, const vm::aggiornamento::Validatori& invariati) {
    for (const FileScaricato& f : file) {
        Voce v;
        v.file = f.file;
        v.percorso = f.indirizzo;
        v.scaricato = true;
        v.validatore = f.validatore;
        voci_.append(v);
    }
    invariati_.insert(invariati);
    confronta();
    mostra_elenco();
    if (!voci_.isEmpty()) grdfile->setCurrentCell(int(voci_.size()) - 1, 0);
}

void frmimporta::cmdtogli_Click() {
    const int r = scelta();
    if (r < 0) return;
    voci_.removeAt(r);
    confronta();
    mostra_elenco();
}

void frmimporta::confronta() {
    // Each file as the files above it leave the archives: the run is planned whole.
    QList<vm::archivi::FileDaImportare> file;
    const QStringList nomi = nomi_mostrati();
    for (qsizetype i = 0; i < voci_.size(); ++i) {
        file << voci_[i].file;
        file.last().dati.file = nomi[i];  // a fault names the file as the list does
    }
    // The names of the program folder as they are now; one of its files that cannot be read
    // is every file's fault: nothing goes in without it.
    const vm::archivi::NomiRicordati ricordati = vm::archivi::leggi_nomi_importati(cartella_programma());
    ricordati_ = ricordati.nomi;
    if (!ricordati.ok()) {
        for (Voce& v : voci_) {
            v.piano = {};
            v.errore = ricordati.errore;
        }
        return;
    }
    const auto corsa = vm::archivi::prepara_corsa(cartella_archivi(), file, ricordati_);
    for (qsizetype i = 0; i < voci_.size(); ++i) {
        voci_[i].piano = corsa.piani.value(i);
        voci_[i].errore = corsa.errori.value(i);
    }
}

QStringList frmimporta::nomi_mostrati() const {
    // A file fetched goes by its whole address; files of the disk by their names, told apart.
    QStringList percorsi;
    for (const Voce& v : voci_)
        if (!v.scaricato) percorsi << v.percorso;
    const QStringList distinti = vm::file::nomi_distinti(percorsi);
    QStringList nomi;
    qsizetype locale = 0;
    for (const Voce& v : voci_) nomi << (v.scaricato ? v.percorso : distinti[locale++]);
    return nomi;
}

void frmimporta::mostra_elenco() {
    riempiendo_ = true;
    const QStringList nomi = nomi_mostrati();
    const int prima = grdfile->currentRow();
    grdfile->setRowCount(int(voci_.size()));
    bool tutti_pronti = !voci_.isEmpty();
    for (int r = 0; r < voci_.size(); ++r) {
        const Voce& v = voci_[r];
        const auto& p = v.piano;
        const QString archivio = !v.errore.isEmpty() ? traduci(QStringLiteral("Errore"))
                                 : p.archivio.isEmpty() ? traduci(QStringLiteral("Nuovo"))
                                                        : p.archivio;
        const QStringList testi{nomi[r],
                                p.serie.isEmpty() ? v.file.dati.serie : p.serie,
                                p.stagione.isEmpty() ? v.file.dati.stagione : p.stagione,
                                archivio,
                                QString::number(p.giornate_nuove),
                                QString::number(p.partite_nuove),
                                QString::number(p.risultati_completati),
                                QString::number(p.squadre_nuove().size()),
                                QString::number(p.differenze.size())};
        for (int c = 0; c < testi.size(); ++c) grdfile->setItem(r, c, cella(testi[c]));
        grdfile->item(r, 0)->setToolTip(QDir::toNativeSeparators(v.percorso));
        tutti_pronti = tutti_pronti && v.errore.isEmpty();
    }
    // A long name (a source's address) is shortened at its start: its end names the file. Its tip
    // shows it whole.
    colonne_in_vista(grdfile, 0);
    if (!voci_.isEmpty()) grdfile->setCurrentCell(std::clamp(prima, 0, int(voci_.size()) - 1), 0);
    riempiendo_ = false;
    cmdimporta->setEnabled(tutti_pronti);
    cmdtogli->setEnabled(!voci_.isEmpty());
    mostra_scelta();
}

void frmimporta::mostra_scelta() {
    riempiendo_ = true;
    const int r = scelta();
    cmbserie->clear();
    cmbstagione->clear();
    grdnomi->setRowCount(0);
    grddifferenze->setRowCount(0);
    lblmessaggio->clear();
    cmbserie->setEnabled(r >= 0);
    cmbstagione->setEnabled(r >= 0);
    if (r < 0) {
        riempiendo_ = false;
        return;
    }
    const Voce& v = voci_[r];
    const auto& p = v.piano;
    const QString serie = p.serie.isEmpty() ? v.file.scelte.serie.isEmpty() ? v.file.dati.serie : v.file.scelte.serie : p.serie;

    // The competitions the archives have for the file's kind: the championship series by their
    // codes, the cup and grand-prix competitions offered, or the name the file gives.
    const GenereRisultati g = v.file.dati.genere;
    cmbserie->setEditable(g != GenereRisultati::campionato);
    if (g == GenereRisultati::campionato) {
        for (const auto& c : vm::campionato::codici_campionato())
            cmbserie->addItem(QString::fromLatin1(c.codice) + QStringLiteral(" - ") + QString::fromLatin1(c.descrizione),
                              QString::fromLatin1(c.codice));
        cmbserie->setCurrentIndex(cmbserie->findData(serie));
    } else {
        QStringList offerte = g == GenereRisultati::coppa ? vm::coppa::competizioni_offerte() : vm::gp::competizioni_offerte();
        offerte.removeLast();  // "Altro": here any name is typed
        for (const QString& o : offerte) cmbserie->addItem(o, o);
        if (cmbserie->findData(serie) < 0 && !serie.isEmpty()) cmbserie->addItem(serie, serie);
        cmbserie->setCurrentIndex(cmbserie->findData(serie));
    }
    cmbstagione->addItem(p.stagione.isEmpty() ? v.file.dati.stagione : p.stagione);

    // New names, and those the user mapped (so that a mapping can be undone).
    QList<std::pair<QString, QString>> nomi;  // name in the file, name it gets when added
    for (auto it = v.file.scelte.nomi.begin(); it != v.file.scelte.nomi.end(); ++it) nomi.append({it.key(), QString()});
    for (const auto& n : p.nomi_nuovi) nomi.append({n.nel_file, n.proposto});
    std::sort(nomi.begin(), nomi.end());
    QStringList noti = p.noti;
    noti.sort(Qt::CaseInsensitive);
    grdnomi->setRowCount(int(nomi.size()));
    for (int i = 0; i < nomi.size(); ++i) {
        grdnomi->setItem(i, 0, cella(nomi[i].first));
        auto* c = new QComboBox(grdnomi);
        c->setObjectName(QStringLiteral("cmbnome_%1").arg(i));
        const QString aggiunto = nomi[i].second.isEmpty() ? nomi[i].first : nomi[i].second;
        // A new team of a cup's season is added only by the user's choice: until then the row asks.
        if (p.da_confermare.contains(nomi[i].first)) c->addItem(traduci(QStringLiteral("Da mappare o aggiungere")), QString());
        c->addItem(traduci(QStringLiteral("Nuova")) + QStringLiteral(": ") + aggiunto,
                   p.da_confermare.contains(nomi[i].first) ? aggiunto : QString());
        for (const QString& n : noti) c->addItem(n, n);
        c->setCurrentIndex(std::max(0, c->findData(v.file.scelte.nomi.value(nomi[i].first))));
        if (v.file.scelte.nomi.value(nomi[i].first).isEmpty()) c->setCurrentIndex(0);
        grdnomi->setCellWidget(i, 1, c);
        connect(c, &QComboBox::activated, this, [this, i] { nome_scelto(i); });
    }
    // The name in the file takes half the list at most (whole in its tip): what it becomes stays
    // in view.
    grdnomi->resizeColumnToContents(0);
    grdnomi->setColumnWidth(0, std::min(grdnomi->columnWidth(0), posto_in_vista(grdnomi) / 2));
    for (int i = 0; i < grdnomi->rowCount(); ++i) grdnomi->item(i, 0)->setToolTip(grdnomi->item(i, 0)->text());

    grddifferenze->setRowCount(int(p.differenze.size()));
    for (int i = 0; i < p.differenze.size(); ++i) {
        const auto& d = p.differenze[i];
        grddifferenze->setItem(i, 1, cella(d.partita));
        grddifferenze->setItem(i, 2, cella(d.mio));
        grddifferenze->setItem(i, 3, cella(d.del_file));
        auto* scegli = cella(QString());
        scegli->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        scegli->setCheckState(v.file.scelte.prendi_file.contains(d.chiave) ? Qt::Checked : Qt::Unchecked);
        scegli->setData(Qt::UserRole, d.chiave);
        grddifferenze->setItem(i, 0, scegli);
    }
    colonne_in_vista(grddifferenze, 1);

    QStringList righe;
    if (!v.errore.isEmpty()) righe << v.errore;
    if (p.date_cambiate > 0)
        righe << traduci(QStringLiteral("Date cambiate di partite non ancora giocate")) + QStringLiteral(": %1").arg(p.date_cambiate);
    righe << vm::archivi::avvisi_mostrati(p.avvisi);
    lblmessaggio->setText(righe.join('\n'));
    lblmessaggio->setToolTip(lblmessaggio->text());  // whole, when the notes are longer than the box
    lblmessaggio->setStyleSheet(v.errore.isEmpty() ? QString() : QStringLiteral("color: #c00000"));
    riempiendo_ = false;
}

void frmimporta::serie_cambiata() {
    const int r = scelta();
    if (r < 0 || riempiendo_) return;
    Voce& v = voci_[r];
    const QString serie = cmbserie->isEditable() ? cmbserie->currentText().trimmed() : cmbserie->currentData().toString();
    const QString stagione = cmbstagione->currentText().trimmed();
    if (serie == v.file.scelte.serie && stagione == v.file.scelte.stagione) return;
    v.file.scelte.serie = serie;
    v.file.scelte.stagione = stagione;
    confronta();
    mostra_elenco();
}

void frmimporta::nome_scelto(int riga) {
    const int r = scelta();
    auto* c = qobject_cast<QComboBox*>(grdnomi->cellWidget(riga, 1));
    if (r < 0 || !c || !grdnomi->item(riga, 0)) return;
    Voce& v = voci_[r];
    const QString nel_file = grdnomi->item(riga, 0)->text();
    const QString nome = c->currentData().toString();
    if (nome.isEmpty()) v.file.scelte.nomi.remove(nel_file);
    else v.file.scelte.nomi.insert(nel_file, nome);
    confronta();
    mostra_elenco();
}

void frmimporta::differenza_scelta(int riga) {
    const int r = scelta();
    QTableWidgetItem* i = grddifferenze->item(riga, 0);
    if (r < 0 || !i) return;
    Voce& v = voci_[r];
    const QString chiave = i->data(Qt::UserRole).toString();
    if (i->checkState() == Qt::Checked) v.file.scelte.prendi_file.insert(chiave);
    else v.file.scelte.prendi_file.remove(chiave);
    confronta();
    mostra_elenco();
}

void frmimporta::cmdimporta_Click() {
    if (voci_.isEmpty()) return;
    QList<vm::archivi::FileDaImportare> file;
    const QStringList nomi = nomi_mostrati();
    for (const Voce& v : voci_) {
        if (!v.errore.isEmpty()) return;
        file << v.file;
        file.last().dati.file = nomi[file.size() - 1];  // a failure names the file as the list does
    }
    GRProgress1->setValue(0);
    GRProgress1->show();
    cmdimporta->setEnabled(false);
    QPointer<GRProgress> barra = GRProgress1;
    const auto ricordati = ricordati_;
    const fs::path archivi = cartella_archivi();
    const auto esito = lavoro_in_background(
        [&] {
            return vm::archivi::importa_risultati(archivi, file, ricordati, [barra](int fatti, int totale) {
                const auto valore = std::int16_t(totale > 0 ? fatti * 100 / totale : 0);
                QMetaObject::invokeMethod(barra, [barra, valore] {
                    if (barra) barra->setValue(valore);
                }, Qt::QueuedConnection);
            });
        },
        this);
    GRProgress1->setValue(GRProgress1->MaxValue());

    // The mappings of the files written serve the next import too (a file that cannot be
    // written only loses that); those of a file that did not go in are not the archives' names.
    // A championship's choices join the user's club table of its country, for every season.
    QStringList fatti;
    // A source whose file went in is asked next time only for a newer file.
    vm::aggiornamento::Validatori validatori = esito.ok() ? std::exchange(invariati_, {}) : vm::aggiornamento::Validatori{};
    for (qsizetype i = 0; i < esito.archivi.size(); ++i) {
        fatti << nomi[i] + QStringLiteral(" -> ") + esito.archivi[i];
        if (!voci_[i].file.scelte.nomi.isEmpty() &&
            !vm::archivi::ricorda_scelte(cartella_programma(), voci_[i].piano.serie, voci_[i].file.scelte.nomi))
            fatti << traduci(QStringLiteral("I nomi scelti per %1 non sono stati ricordati per le prossime importazioni")).arg(nomi[i]);
        if (voci_[i].scaricato) validatori.insert(voci_[i].percorso, voci_[i].validatore);
    }
    QString errore_validatori;
    if (!validatori.isEmpty() && !vm::aggiornamento::ricorda_validatori(vm::programma::stato().cartella_programma, validatori,
                                                                        &errore_validatori))
        fatti << traduci(errore_validatori);  // the next run fetches those files whole and finds them as stored
    voci_.remove(0, esito.archivi.size());
    confronta();  // the files left, against the archives as they now are
    mostra_elenco();
    // What went in, then what the chosen file left says now (its fault, when it has one).
    if (!lblmessaggio->text().isEmpty()) fatti << lblmessaggio->text();
    lblmessaggio->setText(fatti.join('\n'));
    if (!esito.ok()) errore_archivio(this, QStringLiteral("Importazione non completata"), esito.errore);
    else if (!esito.liste.isEmpty())
        errore_archivio(this, QStringLiteral("Impossibile aggiornare gli elenchi degli archivi"), esito.liste.join(", "));
    else msgbox(QStringLiteral("Importazione completata"), QMessageBox::Information, QMessageBox::Ok,
                TitoloMessaggio::Programma2012, this);
    GRProgress1->hide();
}

} // namespace vm::ui::archivi
