/*
 * Chooses where a printout goes and hands its callers the printer to draw on. The available
 * destination is used as it is; otherwise the user names a PDF file, and the folder is remembered
 * as a preference. A live ComandoStampa is found through a function-local static pointer, so code
 * that only calls stampante_finestra joins its job, which is closed when the command is destroyed.
 * The replaceable dialog and the main window are kept in statics of the same kind.
 */
#include "ui/common/stampa.h"

#include "core/programma/impostazioni.h"
#include "core/translation/traduci.h"
#include "printing/destination.h"
#include "printing/lavoro.h"
#include "printing/qtbackend.h"
#include "ui/common/dialogo_file.h"
#include "ui/common/messaggi.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace vm::ui {

namespace {

const QString chiave_cartella = QStringLiteral("stampa/cartella_pdf");

DialogoFilePdf& dialogo() {
    static DialogoFilePdf d;
    return d;
}

// Returned by reference so that commands can replace it; the pointer owns nothing and is null when
// no command is alive.
ComandoStampa*& comando_attivo() {
    static ComandoStampa* c = nullptr;
    return c;
}

QPointer<QObject>& principale() {
    static QPointer<QObject> p;
    return p;
}

// Empty in the companion program and before a system is saved or opened.
QString nome_sistema() { return principale() ? principale()->property("Tag").toString().trimmed() : QString(); }

// "<system> - <printout>.pdf" in the last folder used: characters a file name cannot hold
// become '-'.
QString file_proposto(const QString& nome_stampa) {
    static const QRegularExpression vietati(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    const QString sistema = nome_sistema();
    // With either name empty the two are simply joined, leaving no stray separator. System "A/B"
    // and printout "Tabulato" give "A-B - Tabulato.pdf".
    QString nome = sistema.isEmpty() || nome_stampa.isEmpty() ? sistema + nome_stampa
                                                              : sistema + QStringLiteral(" - ") + nome_stampa;
    nome = nome.replace(vietati, QStringLiteral("-")).trimmed();
    // An empty name becomes "stampa", and ".x" becomes "stampa.x", so the proposal never starts
    // with a dot.
    if (nome.isEmpty() || nome.startsWith(u'.')) nome.prepend(QStringLiteral("stampa"));
    const QString cartella = vm::programma::preferenza(chiave_cartella);
    // The remembered folder may have been deleted or unmounted since, so it counts only while it
    // is still a directory.
    const QDir dir = !cartella.isEmpty() && QFileInfo(cartella).isDir() ? QDir(cartella) : QDir::home();
    return dir.filePath(nome + QStringLiteral(".pdf"));
}

QString scegli_file_pdf(QWidget* finestra, const QString& nome_stampa) {
    const QString titolo = vm::lingua::traduci(QStringLiteral("Salva la stampa come PDF"));
    const QString proposto = file_proposto(nome_stampa);
    QString scelta = dialogo()
        ? dialogo()(finestra, titolo, proposto)
        : scegli_file(finestra, SceltaFile::Salva, titolo, proposto,
                      vm::lingua::traduci(QStringLiteral("Documenti PDF")) + QStringLiteral(" (*.pdf)"))
              .value(0);
    if (scelta.isEmpty()) return scelta;
    // "conto.PDF" stays as it is, while "conto.txt" becomes "conto.txt.pdf".
    if (!scelta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) scelta += QStringLiteral(".pdf");
    // The printout goes on: only the folder proposed next time is lost.
    // The preferences' lock held by another user's program: who, and which lock.
    QString altrui;
    if (!vm::programma::salva_preferenza(chiave_cartella, QFileInfo(scelta).absolutePath(), &altrui)) {
        msgbox(vm::lingua::traduci(QStringLiteral("Impossibile ricordare la cartella scelta per le prossime stampe.")) +
                   (altrui.isEmpty() ? QString() : u'\n' + altrui + u'.'),
               QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Programma2012, finestra);
    }
    return scelta;
}

// The printer's own destination, or the PDF file the user names; null when cancelled.
std::unique_ptr<print::Backend> destinazione_scelta(QWidget* finestra, const QString& nome_stampa) {
    auto destinazione = print::newBackend();
    if (destinazione->available()) return destinazione;
    const QString file = scegli_file_pdf(finestra, nome_stampa);
    if (file.isEmpty()) return nullptr;
    return print::QtBackend::pdfFile(file);
}

} // namespace

// The command alive until now is saved before this one takes its place, so nested commands form a
// stack and must end in reverse order of creation. Each has its own job.
ComandoStampa::ComandoStampa(QWidget* finestra, QString nome_stampa)
    : finestra_(finestra), nome_(std::move(nome_stampa)), esterno_(comando_attivo()) {
    comando_attivo() = this;
}

ComandoStampa::~ComandoStampa() {
    // The outer command is put back before the message box can run an event loop: a printout
    // started meanwhile must not join this ending job.
    comando_attivo() = esterno_;
    if (!lavoro_) return;
    const print::PrintError e = lavoro_->fine();
    if (e != print::PrintError::None)
        msgbox(print::messaggio_errore(e, lavoro_->destinazione()), QMessageBox::Critical, QMessageBox::Ok,
               TitoloMessaggio::Programma2012, finestra_);
}

void imposta_dialogo_file_pdf(DialogoFilePdf d) { dialogo() = std::move(d); }

void imposta_sistema_in_memoria(QObject* finestra_principale) { principale() = finestra_principale; }

std::unique_ptr<print::Printer> stampante_finestra(QWidget* finestra, const QString& nome_stampa) {
    ComandoStampa* c = comando_attivo();
    if (!c) {
        auto destinazione = destinazione_scelta(finestra, nome_stampa);
        return destinazione ? std::make_unique<print::Printer>(std::move(destinazione)) : nullptr;
    }
    if (!c->scelto_) {
        // Set before the dialog opens, so a cancelled choice is not asked again by the command's
        // later printouts; they get null.
        c->scelto_ = true;
        if (auto destinazione = destinazione_scelta(c->finestra_, c->nome_))
            c->lavoro_ = std::make_unique<print::Lavoro>(std::move(destinazione));
    }
    // A cancelled choice, or a job whose pages cannot begin (its failure already said once).
    if (!c->lavoro_ || c->lavoro_->fallito()) return nullptr;
    // Each call makes a new Printer on the same job's document. Inside a command the window and
    // name passed by the caller are not used: the command's own were.
    return std::make_unique<print::Printer>(c->lavoro_->documento());
}

bool esito_stampa(const print::Printer& stampante, QWidget* finestra) {
    if (!stampante.failed()) return true;
    msgbox(stampante.errorMessage(), QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma2012, finestra);
    return false;
}

} // namespace vm::ui
