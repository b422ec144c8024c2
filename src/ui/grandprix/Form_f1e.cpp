#include "ui/grandprix/Form_f1e.h"

#include "core/archives/liste.h"
#include "core/filters/tabelle_and_link.h"
#include "core/grandprix/tabella_gp.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"
#include "ui/common/attesa.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/flexgrid.h"
#include "ui/common/icona.h"
#include "ui/common/messaggi.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"
#include "ui/common/tasto_esc.h"
#include "ui/grandprix/Form_f1g.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QTimer>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace vm::ui::gp {

VM_REGISTER_WINDOW(Form_f1e);

namespace {

using fmt::twips;
namespace f = ui::shell::finestre;
using vm::lingua::traduci;

std::filesystem::path archivi() { return std::filesystem::path(vm::programma::stato().percorso_archivi.toStdString()); }

QString titolo() { return traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" 2012"); }

} // namespace

Form_f1e::Form_f1e() {
    ui::shell::disabilita_menu(this);
    setWindowTitle(QStringLiteral("Velmora Zentar"));
    setWindowIcon(icona_programma());
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame_comp = crea_riquadro(this, "Frame_comp", 120, 120, 4440, 3000);
    Label4 = crea_etichetta(Frame_comp, "Label4", QStringLiteral("Elenco Archivi in Memoria"), 90, 60, 4260, 260);
    ListView1 = crea_controllo<QTreeWidget>(Frame_comp, "ListView1", 90, 360, 4260, 2520);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(5);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    punti_carattere(ListView1, 8);

    Frame2 = crea_riquadro(this, "Frame2", 4680, 120, 4000, 3000);
    const char* guida[] = {
        "1. Scegliere la competizione     da analizzare.",
        "2. Selezionare il Gran Premio    di cui  si  vuole  ottenere  il    pronostico.",
        "3. Cliccare su Conferma per analizzare      il Gran Premio Selezionato.",
    };
    for (int i = 0; i < 3; ++i) {
        Label2[std::size_t(i)] = crea_etichetta(Frame2, QStringLiteral("Label2_%1").arg(i), QString::fromUtf8(guida[i]),
                                                120, 120 + i * 950, 3760, 850, Qt::AlignLeft | Qt::AlignTop);
        Label2[std::size_t(i)]->setWordWrap(true);
    }

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    posa(MSFlexGrid1, 120, 3240, 8560, 2400);
    Check2 = crea_controllo<QCheckBox>(this, "Check2", 0, 0, 2000, 240);
    Check2->setText(QStringLiteral(" SI/NO"));
    Check2->setAutoFillBackground(true);
    Check2->hide();

    lbltitologriglia = crea_etichetta(this, "lbltitologriglia", QStringLiteral("Elenco dei Gran Premi Selezionati"),
                                      120, 5760, 5500, 260);
    MSFlexGrid2 = new FlexGrid(this);
    MSFlexGrid2->setObjectName("MSFlexGrid2");
    posa(MSFlexGrid2, 120, 6060, 8560, 1500);
    Label2[3] = crea_etichetta(this, "Label2_3",
                               QStringLiteral("Per eliminare uno o più Gran Premi dall'elenco utilizzare il tasto destro del Mouse"),
                               120, 7600, 8560, 260);
    punti_carattere(Label2[3], 8);

    Label3 = crea_etichetta(this, "Label3", QStringLiteral(" Selezionare la stagione da cui far partire l'analisi"), 120,
                            8000, 4600, 300);
    CMBCAMPIONATOB3 = crea_controllo<QComboBox>(this, "CMBCAMPIONATOB3", 4800, 7960, 1600, 330);
    cmdconferma = crea_pulsante(this, "cmdconferma", QStringLiteral("&Conferma"), 6480, 8400, 1050, 375);
    Command4 = crea_pulsante(this, "Command4", QStringLiteral("&Esci"), 7630, 8400, 1050, 375);
    cmdannulla = crea_pulsante(this, "cmdannulla", QStringLiteral("&Annulla"), 5330, 8400, 1050, 375);
    cmdannulla->setEnabled(false);
    ProgressBar1 = crea_controllo<QProgressBar>(this, "ProgressBar1", 120, 8420, 5100, 330);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    connect(cmdannulla, &QPushButton::clicked, this, [this] { annullata_ = true; });

    Mnugestione = new QMenu(QStringLiteral("Gestione Partite"), this);
    Mnugestione->setObjectName("Mnugestione");
    mnueliminaselezionata = Mnugestione->addAction(QStringLiteral("Elimina Partita Selezionata"));
    mnueliminaselezionata->setObjectName("mnueliminaselezionata");
    mnututte = Mnugestione->addAction(QStringLiteral("Elimina tutte le partite in elenco"));
    mnututte->setObjectName("mnututte");

    esc_preme(this, {Command4});
    traduci_finestra(this);
    for (QAction* a : {mnueliminaselezionata, mnututte}) a->setText(traduci(a->text()));
    CMBCAMPIONATOB3->addItem(traduci(QStringLiteral("In Corso")));
    CMBCAMPIONATOB3->addItem(traduci(QStringLiteral("Precedente")));
    CMBCAMPIONATOB3->setCurrentIndex(0);
    setWindowTitle(titolo());
    setFixedSize(twips(8800), twips(8900));

    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_Click(); });
    connect(MSFlexGrid1, &FlexGrid::Click, this, &Form_f1e::MSFlexGrid1_Click);
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(MSFlexGrid2, &FlexGrid::MouseDown, this, [this](Qt::MouseButton b) {
        if (b == Qt::RightButton && MSFlexGrid2->Rows() > 1) Mnugestione->popup(QCursor::pos());
    });
    connect(mnueliminaselezionata, &QAction::triggered, this, &Form_f1e::mnueliminaselezionata_Click);
    connect(mnututte, &QAction::triggered, this, &Form_f1e::mnututte_Click);
    connect(cmdconferma, &QPushButton::clicked, this, &Form_f1e::cmdconferma_Click);
    connect(Command4, &QPushButton::clicked, this, &Form_f1e::Command4_Click);

    ListView1->setHeaderLabels({traduci(QStringLiteral("Competizione")), traduci(QStringLiteral("Stagione")),
                                traduci(QStringLiteral("Nome File")), traduci(QStringLiteral("Analizzare?")),
                                traduci(QStringLiteral("N. Partite"))});
    ListView1->setColumnWidth(0, twips(2500));
    for (int c = 2; c <= 4; ++c) ListView1->setColumnHidden(c, true);
    carica_msflexgrid();
    carica_griglia();
}

void Form_f1e::carica_msflexgrid() {
    MSFlexGrid1->setFixedRows(1);
    MSFlexGrid1->setFixedCols(0);
    MSFlexGrid1->setCols(5);
    MSFlexGrid1->setRows(1);
    const char* t1[] = {"Numero Gp", "DATA", "Gran Premio", "Analizzare?", ""};
    const int l1[] = {1250, 1100, 2225, 2000, 1500};
    for (int c = 0; c < 5; ++c) {
        MSFlexGrid1->setTextMatrix(0, c, traduci(QString::fromUtf8(t1[c])));
        MSFlexGrid1->setColWidth(c, l1[c]);
        MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
    }
    MSFlexGrid2->setFixedRows(1);
    MSFlexGrid2->setFixedCols(0);
    MSFlexGrid2->setCols(6);
    MSFlexGrid2->setRows(1);
    const char* t2[] = {"Competizione", "Stagione", "nome file", "N. GP", "DATA", "Gran Premio"};
    const int l2[] = {2300, 1300, 0, 1000, 1300, 2300};  // within the grid, no scrolling
    for (int c = 0; c < 6; ++c) {
        MSFlexGrid2->setTextMatrix(0, c, traduci(QString::fromUtf8(t2[c])));
        MSFlexGrid2->setColWidth(c, l2[c]);
        MSFlexGrid2->setColAlignment(c, Qt::AlignCenter);
    }
}

void Form_f1e::carica_griglia() {
    ListView1->clear();
    const auto lista = vm::archivi::leggi_file_lista(archivi() / "list3.dat", 4);
    for (const QStringList& r : vm::archivi::in_ordine_gp(lista.righe))
        new QTreeWidgetItem(ListView1, {r.value(1), r.value(2), r.value(0), QString(), QString()});
    ListView1->setColumnWidth(1, twips(ListView1->topLevelItemCount() > 4 ? 1250 : 1500));
}

void Form_f1e::ListView1_Click() {
    Check2->hide();
    if (QTreeWidgetItem* it = ListView1->currentItem()) carica_campionato(it->text(2));
}

void Form_f1e::carica_campionato(const QString& nomedb) {
    CursoreAttesa c;
    archivio_ = nomedb;
    voci_ = vm::gp::gran_premi_archivio(archivi(), nomedb);
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->setRows(int(voci_.size()) + 1);
    for (std::size_t i = 0; i < voci_.size(); ++i) {
        const int r = int(i) + 1;
        MSFlexGrid1->setTextMatrix(r, 0, voci_[i].gpn);
        MSFlexGrid1->setTextMatrix(r, 1, fmt::date(voci_[i].data));
        MSFlexGrid1->setTextMatrix(r, 2, voci_[i].circuito);
    }
    // The proposal: the next grand prix to run, marked as a tick would mark it.
    if (const auto p = vm::gp::proposta_gran_premio(voci_)) {
        Check2->setProperty("riga", int(*p) + 1);
        const QSignalBlocker b(Check2);
        Check2->setChecked(true);
        Check2_Click();
    }
    DoEventsOra();
}

void Form_f1e::MSFlexGrid1_Click() {
    const int r = MSFlexGrid1->Row();
    if (r < 1 || r >= MSFlexGrid1->Rows()) {
        Check2->hide();
        return;
    }
    MSFlexGrid1->setCol(3);
    const QRect cella = MSFlexGrid1->visualRect(MSFlexGrid1->model()->index(r - 1, 3));
    const QPoint in_alto = MSFlexGrid1->viewport()->mapTo(this, cella.topLeft());
    Check2->setGeometry(QRect(in_alto, cella.size()));
    Check2->setProperty("riga", r);
    impostazione_casella = true;
    Check2->setChecked(MSFlexGrid1->TextMatrix(r, 3) == QLatin1String("SI"));
    impostazione_casella = false;
    Check2->show();
    Check2->raise();
}

void Form_f1e::Check2_Click() {
    const int r = Check2->property("riga").toInt();
    if (r < 1 || r > int(voci_.size())) return;
    const bool si = Check2->isChecked();
    MSFlexGrid1->setTextMatrix(r, 3, si ? QStringLiteral("SI") : QString());
    if (impostazione_casella) return;
    const vm::gp::VoceGranPremio& v = voci_[std::size_t(r - 1)];
    if (si) {
        for (int i = 1; i < MSFlexGrid1->Rows(); ++i)
            if (i != r) MSFlexGrid1->setTextMatrix(i, 3, QString());
        for (int i = int(segnati_.size()) - 1; i >= 0; --i)
            if (segnati_[std::size_t(i)].gp.archivio == archivio_) segnati_.erase(segnati_.begin() + i);
        const QTreeWidgetItem* it = ListView1->currentItem();
        QString serie, stagione;
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
            if (ListView1->topLevelItem(i)->text(2) == archivio_) it = ListView1->topLevelItem(i);
        if (it) {
            serie = it->text(0);
            stagione = it->text(1);
        }
        segnati_.push_back({serie, stagione, {archivio_, v.data, v.circuito, int(fmt::val(v.gpn))}});
    } else {
        // Only this archive's row of that grand prix: another class racing the same day stays.
        for (std::size_t i = 0; i < segnati_.size(); ++i)
            if (segnati_[i].gp.archivio == archivio_ && segnati_[i].gp.data == v.data) {
                segnati_.erase(segnati_.begin() + std::ptrdiff_t(i));
                break;
            }
    }
    const int segnate = vm::gp::segna_analizzare(archivi(), archivio_, si ? std::optional<QDate>(v.data) : std::nullopt);
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* it = ListView1->topLevelItem(i); it->text(2) == archivio_) {
            it->setText(3, segnate > 0 ? QStringLiteral("si") : QString());
            it->setText(4, QString::number(std::max(segnate, 0)));
        }
    scrivi_segnati();
}

void Form_f1e::scrivi_segnati() {
    MSFlexGrid2->setRows(1);
    MSFlexGrid2->setRows(int(segnati_.size()) + 1);
    for (std::size_t i = 0; i < segnati_.size(); ++i) {
        const Segnato& s = segnati_[i];
        const int r = int(i) + 1;
        const QStringList celle{s.serie, s.stagione, s.gp.archivio, QString::number(s.gp.numero_gp),
                                fmt::date(s.gp.data), s.gp.circuito};
        for (int c = 0; c < 6; ++c) MSFlexGrid2->setTextMatrix(r, c, celle[c]);
    }
    aggiorna_titolo();
}

void Form_f1e::aggiorna_titolo() {
    lbltitologriglia->setText(traduci(QStringLiteral("Gran Premi Selezionati")) + QStringLiteral("  (") +
                              QString::number(segnati_.size()) + ')');
}

void Form_f1e::rimuovi_segnato(int riga) {
    if (riga < 1 || riga > int(segnati_.size())) return;
    const Segnato s = segnati_[std::size_t(riga - 1)];
    segnati_.erase(segnati_.begin() + (riga - 1));
    vm::gp::segna_analizzare(archivi(), s.gp.archivio, std::nullopt);
    if (s.gp.archivio == archivio_)
        for (int i = 1; i < MSFlexGrid1->Rows(); ++i) MSFlexGrid1->setTextMatrix(i, 3, QString());
    scrivi_segnati();
}

void Form_f1e::mnueliminaselezionata_Click() {
    CursoreAttesa c;
    rimuovi_segnato(MSFlexGrid2->Row());
}

void Form_f1e::mnututte_Click() {
    CursoreAttesa c;
    while (!segnati_.empty()) rimuovi_segnato(1);
}

void Form_f1e::imposta_segnati(const std::vector<Segnato>& segnati, int stagione) {
    segnati_ = segnati;
    CMBCAMPIONATOB3->setCurrentIndex(stagione == 1 ? 1 : 0);
    scrivi_segnati();
    cmdconferma_Click();
}

void Form_f1e::cmdconferma_Click() {
    if (segnati_.empty()) {
        msgbox(QStringLiteral("Selezionare un Gran Premio dall'elenco."));
        return;
    }
    // Everything but "Annulla" is held still while the analysis runs.
    const std::initializer_list<QWidget*> fermi{ListView1, MSFlexGrid1, MSFlexGrid2, Check2, CMBCAMPIONATOB3, cmdconferma, Command4};
    for (QWidget* w : fermi) w->setEnabled(false);
    annullata_ = false;
    ProgressBar1->setRange(0, int(segnati_.size()));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    cmdannulla->setEnabled(true);
    {
        CursoreAttesa c;
        PulsanteArresto arresto(cmdannulla);
        std::vector<vm::gp::FigurePilota> figure;
        std::vector<QDate> date;
        const bool precedente = CMBCAMPIONATOB3->currentIndex() == 1;
        for (const Segnato& s : segnati_) {
            DoEventsOra();  // "Annulla" is heard between grands prix
            if (annullata_) break;
            const auto f = vm::gp::analisi_gp(archivi(), s.gp, precedente);
            figure.insert(figure.end(), f.begin(), f.end());
            date.insert(date.end(), f.size(), s.gp.data);
            ProgressBar1->setValue(ProgressBar1->value() + 1);
        }
        DoEventsOra();
        auto* g = annullata_ ? nullptr : Registry::instance().get<Form_f1g>(f::Form_f1g::id);
        if (g) {
            g->imposta_tabella(vm::gp::tabella_lavoro(figure, date));
            vm::filtri::azzera_filtri();
            blocca_finestra(ui::shell::principale());
            ui::shell::mostra_figlia(f::Form_f1g::id);
            centra_form(g);
            if (QMdiSubWindow* s = ui::shell::cornice(this)) s->hide();
            else hide();
            DoEventsOra();
            sblocca_finestra();
        }
    }
    cmdannulla->setEnabled(false);
    ProgressBar1->hide();
    for (QWidget* w : fermi) w->setEnabled(true);
}

void Form_f1e::Command4_Click() {
    close();
}

void Form_f1e::closeEvent(QCloseEvent* e) {
    ui::shell::abilita_menu(this);
    QTimer::singleShot(0, [] { Registry::instance().unload(f::Form_f1g::id); });
    e->accept();
}

} // namespace vm::ui::gp
