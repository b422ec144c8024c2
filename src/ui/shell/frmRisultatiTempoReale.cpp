/*
 * Shows one link, built from a configured address and a fixed path, in a fixed-size window with a
 * close button. The address is read once, in the constructor, so a window already open keeps the
 * link it was built with.
 */
#include "ui/shell/frmRisultatiTempoReale.h"

#include "core/programma/impostazioni.h"
#include "core/translation/traduci.h"
#include "core/text/formats.h"
#include "ui/common/controlli.h"
#include "ui/common/cornice.h"
#include "ui/common/registry.h"
#include "ui/common/tasto_esc.h"

#include <QPushButton>
#include <QTextBrowser>

namespace vm::ui::shell {

VM_REGISTER_WINDOW(frmRisultatiTempoReale);

namespace {
using fmt::twips;
}

frmRisultatiTempoReale::frmRisultatiTempoReale(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(vm::lingua::traduci("RISULTATI IN TEMPO REALE"));
    stile_cornice(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(10470), twips(9180));

    WebBrowser1 = crea_controllo<QTextBrowser>(this, "WebBrowser1", 240, 240, 9975, 8175);
    WebBrowser1->setOpenExternalLinks(true);
    const QString pagina = vm::programma::indirizzo(sito, percorso).toString();
    if (pagina.isEmpty()) {
        WebBrowser1->setPlainText(vm::lingua::traduci("Indirizzo della pagina dei risultati non impostato."));
    } else {
        // Escaping keeps a quote or an ampersand in the address from breaking the markup. Both
        // values go in with one arg call: with two chained calls, a "%2F" inside the address would
        // be read as the marker %2.
        WebBrowser1->setHtml(QString("<p style='font-size:large'><a href=\"%1\">%2</a></p>")
                                 .arg(pagina.toHtmlEscaped(), pagina.toHtmlEscaped()));
    }

    Command1 = crea_pulsante(this, "Command1", vm::lingua::traduci("CHIUDI"), 4560, 8640, 1455, 375);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    esc_preme(this, {Command1});
}

} // namespace vm::ui::shell
