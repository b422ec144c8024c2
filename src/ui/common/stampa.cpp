#include "ui/common/stampa.h"

#include "core/translation/traduci.h"
#include "printing/destination.h"
#include "printing/qtbackend.h"
#include "ui/common/messaggi.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QWidget>

namespace vm::ui {

namespace {

DialogoFilePdf& dialogo() {
    static DialogoFilePdf d;
    return d;
}

// The window's title as a file name in the home folder: characters a file name cannot hold
// become '-'.
QString file_proposto(const QWidget* finestra) {
    static const QRegularExpression vietati(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    QString nome = finestra ? finestra->windowTitle() : QString();
    nome = nome.replace(vietati, QStringLiteral("-")).trimmed();
    if (nome.isEmpty() || nome.startsWith(u'.')) nome.prepend(QStringLiteral("stampa"));
    return QDir::home().filePath(nome + QStringLiteral(".pdf"));
}

QString scegli_file_pdf(QWidget* finestra) {
    const QString titolo = vm::lingua::traduci(QStringLiteral("Salva la stampa come PDF"));
    const QString proposto = file_proposto(finestra);
    QString scelta = dialogo()
        ? dialogo()(finestra, titolo, proposto)
        : QFileDialog::getSaveFileName(finestra, titolo, proposto,
                                       vm::lingua::traduci(QStringLiteral("Documenti PDF")) + QStringLiteral(" (*.pdf)"));
    if (!scelta.isEmpty() && !scelta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        scelta += QStringLiteral(".pdf");
    return scelta;
}

} // namespace

void imposta_dialogo_file_pdf(DialogoFilePdf d) { dialogo() = std::move(d); }

std::unique_ptr<print::Printer> stampante_finestra(QWidget* finestra) {
    auto destinazione = print::newBackend();
    if (destinazione->available()) return std::make_unique<print::Printer>(std::move(destinazione));
    const QString file = scegli_file_pdf(finestra);
    if (file.isEmpty()) return nullptr;
    return std::make_unique<print::Printer>(print::QtBackend::pdfFile(file));
}

bool esito_stampa(const print::Printer& stampante, QWidget* finestra) {
    if (!stampante.failed()) return true;
    msgbox(stampante.errorMessage(), QMessageBox::Critical, QMessageBox::Ok, TitoloMessaggio::Programma2012, finestra);
    return false;
}

} // namespace vm::ui
