#include "core/archives/importazione/importazione.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/cartella_di_lavoro.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/caratteri_in_anticipo.h"
#include "ui/shell/avvio.h"
#include "ui/update/aggiorna_fonti.h"
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    // The import for scripts runs without windows (and without a display).
    QStringList argomenti;
    for (int i = 1; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
    namespace fonti = vm::ui::aggiornamento;
    const bool aggiorna_fonti = fonti::chiede_aggiornamento_fonti(argomenti);
    if (aggiorna_fonti || vm::archivi::chiede_importazione(argomenti)) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout), err(stderr);
        // The same program folder the windows would work on (--cartella, or the user's own).
        const QString propria = QCoreApplication::applicationDirPath();
        const auto cartella = vm::programma::cartella_di_lavoro(vm::programma::leggi_argomenti(app.arguments()), propria);
        if (cartella.cartella.isEmpty()) {
            vm::archivi::lingua_senza_cartella(cartella, propria);
            err << vm::archivi::cartella_inutilizzabile(cartella) << '\n';
            return 1;
        }
        if (aggiorna_fonti) return fonti::aggiorna_fonti_da_riga_comando(cartella.cartella, app.arguments().mid(1), out, err);
        return vm::archivi::importa_da_riga_comando(QFile::encodeName(cartella.cartella).toStdString(),
                                                    app.arguments().mid(1), out, err,
                                                    fonti::scaricatore_importazione());
    }
    QApplication app(argc, argv);
    const vm::ui::CaratteriInAnticipo caratteri;  // while the folder is chosen and the splash made
    QApplication::setApplicationName(QStringLiteral("velmar_eng"));
    // The program ends through the main window (menu Esci or closing it), not when the splash
    // window goes before the main window is shown.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto cartella = vm::ui::scegli_cartella();
    if (cartella.cartella.isEmpty()) return 1;
    // One velmar_eng per program folder: a second one has said so and ends (a failure when the
    // folder cannot be used at all).
    if (!vm::ui::shell::avvia_programma_principale(cartella.cartella)) return vm::ui::shell::uscita_avvio_rifiutato();
    const int esito = app.exec();
    // A list still on its way to the disk is written before the program ends.
    vm::file::attendi_scritture();
    return esito;
}
