/*
 * Sets up the dialog that creates a new cup archive. Nearly all its behaviour is in
 * DialogoCreazione; genere supplies the texts, the choices and the functions that the base class
 * works with. The window itself adds only the return to an archive window that is already open.
 */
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

// The lambdas capture nothing and ask for the archive folder when they run, so the description
// stays valid however long the dialog keeps it.
vm::ui::archivi::GenereArchivio genere() {
    return {
        .cornice = Qt::CustomizeWindowHint | Qt::WindowTitleHint,
        .istruzioni = QStringLiteral("Per creare un nuovo archivio selezionare la stagione e il nome della "
                                     "competizione e cliccare su conferma. Se si sceglie ''ALTRO'' "
                                     "dall'elenco delle competizioni, si deve indicare il nome della Coppa."),
        .competizioni = vm::coppa::competizioni_offerte(),
        .voce_altro = vm::coppa::voce_altro,
        .voce_iniziale = 1,
        .stagioni =
            [](const QDate& oggi, int& proposta) {
                // Splits one result in two: the seasons are returned, and the one to propose goes
                // out through the reference.
                const auto s = vm::coppa::stagioni_offerte(oggi);
                proposta = s.proposta;
                return s.stagioni;
            },
        .aggiorna_lista = [] { return vm::archivi::aggiorna_lista_coppe(); },
        .archivi_salvati =
            [](QString& danno) {
                // A failed read gives its reason in danno and no rows at all, so a partly read
                // index is not taken for the full list.
                QList<QStringList> righe;
                try {
                    for (const auto& r : vm::analisi::leggi_list2(archivi() / vm::analisi::nome_list2))
                        righe << QStringList{r.competizione, r.stagione, r.file};
                } catch (const std::exception& e) {
                    danno = QString::fromStdString(e.what());
                    righe.clear();
                }
                return righe;
            },
        .crea = [](const QString& serie, const QString& stagione,
                   int) { return vm::coppa::crea_archivio_coppa(archivi(), serie, stagione); },
        .finestra_archivio = f::Form_coppa::id,
        .apri_finestra_archivio = [] { chiama(f::MDIForm1::mnucompetizioni_Click); },
    };
}

} // namespace

Form_coppa2::Form_coppa2() : DialogoCreazione(genere()) {}

void Form_coppa2::Command1_Click() {
    FinestraBloccata b(ui::shell::principale());
    // Only an archive window that already exists is looked for; with none, the dialog just closes.
    QWidget* archivio = Registry::instance().find(f::Form_coppa::id);
    close();
    DoEventsOra();
    if (archivio) {
        // The frame is shown as well as the window, because a widget inside a hidden frame stays
        // invisible.
        if (QMdiSubWindow* s = ui::shell::cornice(archivio)) s->show();
        archivio->show();
    }
    DoEventsOra();
}

} // namespace vm::ui::coppa
