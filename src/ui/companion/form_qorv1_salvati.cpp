// form_qorv1's side of the saved odds groups and calculation views: the buttons that open the
// two lists, the writer of a calculation view and its read-only display; the group in memory as
// the other windows reach it (gruppo_in_memoria.h).
#include "ui/companion/form_qorv1.h"

#include "core/files/file_sicuri.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "core/translation/traduci.h"
#include "ui/common/controlli.h"
#include "ui/common/flexgrid.h"
#include "ui/common/lavoro_finestra.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1_interno.h"
#include "ui/companion/frmapri.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace vm::ui::compagno {

namespace cq = vm::compagno;

// Made afresh at each opening, owned by the window of the group in memory.
VM_REGISTER_WINDOW_WITH(frmapri, [] { return new frmapri(*Registry::instance().get<form_qorv1>(finestre::form_qorv1::id)); });

namespace {

// The report box of the calculation view (made by the developments; made here when a saved view
// is shown first).
QTextEdit* rapporto(form_qorv1* w, bool crea)
{
    auto* r = w->findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
    if (!r && crea) {
        r = crea_controllo<QTextEdit>(w, "RichTextBox1", 165, 5700, 11430, 1800);
        r->hide();
    }
    return r;
}

} // namespace

void form_qorv1::collega_salvati()
{
    for (QPushButton* b : {cmdapri, cmdsalva, Command16, Command17})
        b->setEnabled(true);
    connect(cmdapri, &QPushButton::clicked, this, &form_qorv1::cmdapri_Click);
    connect(cmdsalva, &QPushButton::clicked, this, &form_qorv1::cmdsalva_Click);
    connect(Command16, &QPushButton::clicked, this, &form_qorv1::Command16_Click);
    connect(Command17, &QPushButton::clicked, this, &form_qorv1::Command17_Click);
    // "&ESCI" back to the odds view takes the report box along.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (auto* r = rapporto(this, false); r && !MSFlexGrid3->isVisible())
            r->hide();
    });
}

frmapri* form_qorv1::elenco_nuovo()
{
    Registry::instance().unload(finestre::frmapri::id);
    return Registry::instance().get<frmapri>(finestre::frmapri::id);
}

bool form_qorv1::occupata() const
{
    return !isVisible() || Frame_book->isVisible() || Frame_ins->isVisible() || Frame_campionati->isVisible() ||
           MSFlexGrid3->isVisible() || operazioni_ > 0;
}

void form_qorv1::apri_gruppo(const QString& nome, const cq::GruppoQuote& g, bool vantaggio)
{
    // Opened for its advantage table, whose window takes this one's place: this one is not drawn
    // again with the group before it goes (it is when it stays, the table not shown).
    const bool fermo = vantaggio && updatesEnabled();
    if (fermo)
        setUpdatesEnabled(false);
    nascondi_editor();
    Tag = nome;
    nome_gruppo_ = nome;
    // What the window holds now is known: the grids are not read back for it.
    const cq::GruppoQuote mostrato = mostra_gruppo(g);
    lavoro_salvato(this, cq::scrivi_gruppo(mostrato, true));  // the group as its file has it
    if (vantaggio)
        sviluppa_vantaggio(mostrato.righe);
    if (fermo)
        setUpdatesEnabled(true);
}

QFuture<bool> form_qorv1::salva_gruppo(const QString& nome)
{
    const QString file = QDir(vm::programma::stato().percorso_sistemi).filePath(nome + QStringLiteral(".qorv"));
    bool completo = false;
    QByteArray dati = cq::scrivi_gruppo(gruppo(), true, &completo);
    const QByteArray preso = lavoro_adesso(this);
    return vm::file::accoda_scrittura([completo, dati = std::move(dati), file] {
               return completo && vm::file::scrivi_sicuro(file.toStdString(), dati);
           })
        .then(this, [this, nome, preso](bool scritto) {
            if (!scritto) {
                msgbox(vm::lingua::traduci(QStringLiteral("Impossibile salvare il gruppo di quote:")) + " " + nome + ".qorv",
                       QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma, this);
                return false;
            }
            lavoro_salvato(this, preso);
            nome_gruppo_ = nome;
            return true;
        });
}

void form_qorv1::cmdapri_Click()
{
    nascondi_editor();
    // Asked before the list: while it shows, this window takes no typing.
    if (lascia_gruppo())
        mostra_elenco_apri();
}

void form_qorv1::mostra_elenco_apri()
{
    frmapri* l = elenco_nuovo();
    if (!l)
        return;
    l->setWindowModality(Qt::WindowModal);
    l->Tag = QStringLiteral("apri");
    l->iniz_frmapri();
    l->show();
}

void form_qorv1::cmdsalva_Click()
{
    nascondi_editor();
    mostra_elenco_salva();
}

frmapri* form_qorv1::mostra_elenco_salva(Qt::WindowModality modo)
{
    frmapri* l = elenco_nuovo();
    if (!l)
        return nullptr;
    l->setWindowModality(modo);
    l->iniz_frmapri();
    l->Picture3->show();
    l->Picture3->raise();
    l->show();
    l->txtsistema->setFocus();
    return l;
}

bool form_qorv1::lascia_gruppo()
{
    if (!lavoro_da_perdere(this))
        return true;
    const auto r = msgbox(QStringLiteral("Le quote non sono state salvate. Salvare le modifiche?"), QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, TitoloMessaggio::Programma, this,
                          QMessageBox::Yes);
    if (r == QMessageBox::No)
        return true;
    if (r != QMessageBox::Yes)
        return false;
    nascondi_editor();
    // Saved under the group's own name (not a calculation view's, which names the window too); a
    // group never saved (or a name whose group is not there) is named in the save list, which this
    // waits for: closed without a save, nothing goes on.
    if (!nome_gruppo_.isEmpty() &&
        QFileInfo::exists(QDir(vm::programma::stato().percorso_sistemi).filePath(nome_gruppo_ + QStringLiteral(".qorv")))) {
        // What goes on waits for the save's outcome, the window held meanwhile.
        const QFuture<bool> salvato = salva_gruppo(nome_gruppo_);
        Operazione op(this);
        QFutureWatcher<bool> osservatore;
        QEventLoop attesa;
        connect(&osservatore, &QFutureWatcherBase::finished, &attesa, &QEventLoop::quit);
        osservatore.setFuture(salvato);
        if (!salvato.isFinished())
            attesa.exec();
        return !salvato.isCanceled() && salvato.result();
    }
    frmapri* l = mostra_elenco_salva(Qt::ApplicationModal);
    if (!l)
        return false;
    {
        // the autosave waits meanwhile: only the list's save counts
        Operazione op(this);
        QEventLoop attesa;
        connect(l, &QObject::destroyed, &attesa, &QEventLoop::quit);
        attesa.exec();
    }
    return !lavoro_da_perdere(this);
}

void form_qorv1::Command16_Click()
{
    auto* l = new formapri_videate(*this);
    l->iniz_frmapri();
    l->Picture2->hide();
    l->Picture3->show();
    l->show();
}

void form_qorv1::Command17_Click()
{
    auto* l = new formapri_videate(*this);
    l->Tag = QStringLiteral("apri");
    l->iniz_frmapri();
    l->show();
}

QFuture<bool> form_qorv1::SalvaVideata(FlexGrid* griglia, const QString& nome)
{
    cq::VideataSalvata v;
    v.escludi_x = escludi_x_;
    if (auto* r = rapporto(this, false))
        v.rapporto = r->toPlainText();
    for (int riga = 0; riga < griglia->Rows(); ++riga) {
        std::array<QString, cq::colonne_calcolo> celle;
        for (int c = 0; c < cq::colonne_calcolo && c < griglia->Cols(); ++c)
            celle[std::size_t(c)] = griglia->TextMatrix(riga, c);
        v.griglia.append(celle);
    }
    for (int riga = 0; riga < MSFlexGrid4->Rows(); ++riga)
        v.recupero << MSFlexGrid4->TextMatrix(riga, 0);
    // The view taken as it stands, written off the interface thread; said once the disk answers.
    const QString file = QDir(vm::programma::stato().percorso_sistemi).filePath(nome + QStringLiteral(".vid"));
    return vm::file::accoda_scrittura([dati = cq::scrivi_videata(v), file] { return vm::file::scrivi_sicuro(file.toStdString(), dati); })
        .then(this, [this](bool scritto) {
            if (!scritto) {
                msgbox(QStringLiteral("Si è verificato un errore durante il salvataggio."), QMessageBox::Critical, QMessageBox::Ok,
                       TitoloMessaggio::Nessuno, this);
                return false;
            }
            msgbox(QStringLiteral("Salvataggio completato!"), QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Nessuno, this);
            return true;
        });
}

void form_qorv1::mostra_videata(const cq::VideataSalvata& v)
{
    QTextEdit* r = rapporto(this, true);
    r->setPlainText(v.rapporto);
    r->setReadOnly(true);
    const int righe = int(v.griglia.size());
    MSFlexGrid3->setFixedRows(0);
    MSFlexGrid3->setFixedCols(0);
    MSFlexGrid3->setCols(cq::colonne_calcolo);
    MSFlexGrid3->setRows(righe);
    const int larghezze[] = {730, 1505, 895, 1045, 1150, 850, 1300, 850};
    for (int c = 0; c < 8; ++c)
        MSFlexGrid3->setColWidth(c, larghezze[c]);
    for (int c = 0; c < cq::colonne_calcolo; ++c)
        MSFlexGrid3->setColAlignment(c, Qt::AlignCenter);
    for (int riga = 0; riga < righe; ++riga)
        for (int c = 0; c < cq::colonne_calcolo; ++c)
            MSFlexGrid3->setTextMatrix(riga, c, v.griglia[riga][std::size_t(c)]);
    for (int c = 6; c <= 8 && righe > 0; ++c)
        MSFlexGrid3->setCellForeColor(righe - 1, c, QColor(0xFF, 0xFE, 0xCA));
    MSFlexGrid4->setFixedRows(0);
    MSFlexGrid4->setFixedCols(0);
    MSFlexGrid4->setCols(1);
    MSFlexGrid4->setRows(int(v.recupero.size()));
    MSFlexGrid4->setColWidth(0, 720);
    MSFlexGrid4->setColAlignment(0, Qt::AlignCenter);
    for (int riga = 0; riga < v.recupero.size(); ++riga)
        MSFlexGrid4->setTextMatrix(riga, 0, v.recupero[riga]);

    nascondi_editor();
    for (QWidget* w : {static_cast<QWidget*>(MSFlexGrid3), static_cast<QWidget*>(MSFlexGrid4), static_cast<QWidget*>(r)}) {
        w->show();
        w->raise();
    }
    // Read-only: only the printout of the view and "&ESCI" act.
    for (QPushButton* b : {Command12, Command13, Command15, Command16}) {
        b->show();
        b->setEnabled(false);
    }
    Command14->show();
    for (QWidget* w : {static_cast<QWidget*>(Command17), static_cast<QWidget*>(Command18), static_cast<QWidget*>(cmdimporta_quote),
                           static_cast<QWidget*>(Check2)})
        w->hide();
}

} // namespace vm::ui::compagno
