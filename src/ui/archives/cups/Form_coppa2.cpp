#include "ui/archives/cups/Form_coppa2.h"

#include "core/analysis/elenco_coppe.h"
#include "core/archives/cups/archivio.h"
#include "core/programma/stato.h"
#include "ui/common/attesa.h"
#include "ui/common/procedure.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QMdiSubWindow>

namespace fs = std::filesystem;

namespace vm::ui::coppa {

VM_REGISTER_WINDOW(Form_coppa2);

namespace {

namespace f = ui::shell::finestre;

fs::path archivi() { return fs::path(vm::programma::stato().percorso_archivi.toStdString()); }

} // namespace

Form_coppa2::Form_coppa2()
    : DialogoCreazione(Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                       QStringLiteral("Per creare un nuovo archivio selezionare la stagione e il nome della "
                                      "competizione e cliccare su conferma. Se si sceglie ''ALTRO'' "
                                      "dall'elenco delle competizioni, si deve indicare il nome della Coppa.")) {
    carica(1);
}

QStringList Form_coppa2::competizioni() const { return vm::coppa::competizioni_offerte(); }
int Form_coppa2::voce_altro() const { return vm::coppa::voce_altro; }

QStringList Form_coppa2::stagioni(const QDate& oggi, int& proposta) const {
    const auto s = vm::coppa::stagioni_offerte(oggi);
    proposta = s.proposta;
    return s.stagioni;
}

vm::archivi::EsitoListe Form_coppa2::aggiorna_lista() const { return vm::archivi::aggiorna_lista_coppe(); }

QList<QStringList> Form_coppa2::archivi_salvati(QString& danno) const {
    QList<QStringList> righe;
    try {
        for (const auto& r : vm::analisi::leggi_list2(archivi() / vm::analisi::nome_list2))
            righe << QStringList{r.competizione, r.stagione, r.file};
    } catch (const std::exception& e) {
        danno = QString::fromStdString(e.what());
        righe.clear();
    }
    return righe;
}

QString Form_coppa2::crea(const QString& serie, const QString& stagione) {
    return vm::coppa::crea_archivio_coppa(archivi(), serie, stagione);
}

IdFinestra Form_coppa2::finestra_archivio() const { return f::Form_coppa::id; }
void Form_coppa2::apri_finestra_archivio() { chiama(f::MDIForm1::mnucompetizioni_Click); }

void Form_coppa2::Command1_Click() {
    FinestraBloccata b(ui::shell::principale());
    QWidget* archivio = Registry::instance().find(f::Form_coppa::id);
    close();
    DoEventsOra();
    if (archivio) {
        if (QMdiSubWindow* s = ui::shell::cornice(archivio)) s->show();
        archivio->show();
    }
    DoEventsOra();
}

} // namespace vm::ui::coppa
