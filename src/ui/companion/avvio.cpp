#include "ui/companion/avvio.h"

#include "core/shell/avvio.h"

#include "ui/common/avvio_programma.h"
#include "ui/common/cartella_rifiutata.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"

#include <QDir>
#include <QLockFile>
#include <QWidget>

#include <memory>

namespace vm::ui::compagno {

namespace {

BloccoDellaCorsa& blocco() {
    static BloccoDellaCorsa b(QStringLiteral("Vantaggio Matematico è già aperto in questa cartella."));
    return b;
}

} // namespace

int uscita_compagno_rifiutato() { return blocco().uscita(); }

bool avvia_compagno(const QString& cartella_programma, bool archivi_aggiunti) {
    prepara_interfaccia(cartella_programma);
    const QString cartella = QDir(cartella_programma).absolutePath();
    const bool tenuto = blocco().gia_tenuto(cartella);
    QWidget* w = Registry::instance().get(finestre::form_qorv1::id);
    if (w) {
        centra_form(w);
        w->show();
    }
    // The folder's locks (each made durable by a forced write) and what they guard run off the
    // interface thread once the window is up: the window is drawn meanwhile (not frozen) and takes
    // no input until done (a step), and nothing is read or written there without the locks. First
    // the companion's own: one companion per folder; a second one does none of the start's work.
    // The lock goes back to this thread by its pointer (a result is copied), owned again at once.
    // A new folder's shipped data, past what the window reads, is brought in before the archives
    // are read.
    struct Presa {
        QLockFile* file = nullptr;
        vm::shell::CartellaBloccata perche = vm::shell::CartellaBloccata::altro_programma;
        QString copie_non_fatte;
    };
    const Presa presa = lavoro_in_background([tenuto, cartella, archivi_aggiunti] {
        Presa p;
        std::unique_ptr<QLockFile> file;
        if (!tenuto) {
            file = vm::shell::blocca_cartella_compagno(cartella, &p.perche);
            if (!file) return p;
        }
        const CartellaCompletata completata = completa_cartella_rinviata(false);
        p.copie_non_fatte = completata.errore;
        vm::shell::ripresa_compagno_nelle_cartelle(archivi_aggiunti || vm::programma::archivi_tra(completata.aggiunti));
        p.file = file.release();
        return p;
    });
    di_copie_non_fatte(presa.copie_non_fatte);
    if (tenuto) return true;
    // Refused: the message says why, then the window goes (before it, the last window closed
    // would end the program's loop, and the message with it).
    const bool preso = blocco().tieni(cartella, std::unique_ptr<QLockFile>(presa.file), presa.perche);
    if (!preso) Registry::instance().unload(finestre::form_qorv1::id);
    // Held while the companion's window lives: the companion ends with it.
    else if (QWidget* aperta = Registry::instance().find(finestre::form_qorv1::id))
        QObject::connect(aperta, &QObject::destroyed, [] { blocco().rilascia(); });
    return preso;
}

} // namespace vm::ui::compagno
