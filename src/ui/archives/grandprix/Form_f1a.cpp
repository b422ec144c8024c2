/*
 * Feeds a shared archive-creation dialog with everything that is specific to grand-prix
 * championships. genere() gathers window flags, texts, lists and callbacks in one descriptor,
 * which the constructor hands to the base class. The callbacks go to the core for the seasons, the
 * saved archives and the creation itself. On closing, creato() decides whether the Form_f1 already
 * open comes back.
 */
#include "ui/archives/grandprix/Form_f1a.h"

#include "core/archives/grandprix/archivio_gp.h"
#include "core/programma/stato.h"
#include "ui/archives/grandprix/Form_f1.h"
#include "ui/common/procedure.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"

#include <QCloseEvent>

namespace fs = std::filesystem;

namespace vm::ui::gp {

VM_REGISTER_WINDOW(Form_f1a);

namespace {

namespace f = ui::shell::finestre;

// Reads the program state at each call, so a changed archive folder takes effect without
// rebuilding the descriptor.
fs::path archivi() { return fs::path(vm::programma::stato().percorso_archivi.toStdString()); }

vm::ui::archivi::GenereArchivio genere() {
    return {
        .cornice = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
        .istruzioni = QStringLiteral("Per creare un nuovo archivio selezionare la stagione e il nome della "
                                     "competizione e cliccare su conferma."),
        .competizioni = vm::gp::competizioni_offerte(),
        .voce_altro = vm::gp::voce_altro,
        .voce_iniziale = 1,  // "Motomondiale - MotoGP"
        .stagioni =
            [](const QDate& oggi, int& proposta) {
                const auto s = vm::gp::stagioni_offerte(oggi);
                // The proposed season leaves through the reference parameter, beside the returned
                // list.
                proposta = s.proposta;
                return s.stagioni;
            },
        .aggiorna_lista = [] { return vm::archivi::aggiorna_lista_gp(); },
        .archivi_salvati =
            [](QString& danno) {
                const auto lista = vm::archivi::leggi_file_lista(archivi() / "list3.dat", 4);
                danno = lista.danno;
                QList<QStringList> righe;
                // Reorders the fields for display: 1 and 2 of the file row come first and 0 goes
                // last, so a row needs at least three.
                for (const QStringList& r : lista.righe) righe << QStringList{r[1], r[2], r[0]};
                return righe;
            },
        // Items 1..3 make motorcycle archives.
        .crea = [](const QString& serie, const QString& stagione,
                   int voce) { return vm::gp::crea_archivio(archivi(), serie, stagione, vm::gp::voce_moto(voce)); },
        .finestra_archivio = f::Form_f1::id,
        .apri_finestra_archivio = [] { chiama(f::MDIForm1::mnuformula1_Click); },
    };
}

} // namespace

Form_f1a::Form_f1a() : DialogoCreazione(genere()) {}

void Form_f1a::Command1_Click() { close(); }

void Form_f1a::closeEvent(QCloseEvent* e) {
    // find gives null when no archive window is registered; the dialog then just closes.
    if (!creato())
        if (auto* archivio = Registry::instance().find<Form_f1>(f::Form_f1::id)) archivio->riappari();
    e->accept();
}

} // namespace vm::ui::gp
