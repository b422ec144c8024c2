#include "ui/shell/avvio.h"
#include "core/archives/importazione/importazione.h"
#include "core/files/blocco_file.h"
#include "core/shell/avvio.h"
#include "core/translation/lingua.h"
#include "core/translation/traduci.h"
#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/blocco_tenuto.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/procedure.h"
#include "ui/common/messaggi.h"
#include "ui/shell/finestre.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/form_ProgressBar.h"
#include "ui/shell/frmSplash.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <future>
#include <tuple>
#include <utility>
#include <memory>

namespace vm::ui::shell {

namespace {

vm::ui::BloccoDellaCorsa& blocco() { return vm::ui::blocco_tenuto(); }

// The seasons the install added or corrected, one line each ("Campionato A 2025/2026"), under
// their heading; empty when there are none.
QString testo_consegnate(const QList<vm::programma::StagioneConsegnata>& consegnate) {
    using vm::lingua::traduci;
    const auto tipo = [](const QString& t) {
        if (t == QStringLiteral("campionato")) return traduci(QStringLiteral("Campionato"));
        if (t == QStringLiteral("coppa")) return traduci(QStringLiteral("Coppa"));
        if (t == QStringLiteral("granpremio")) return traduci(QStringLiteral("Gran Premio"));
        return QString();
    };
    QString testo;
    const struct { const char* segno; const char* titolo; } gruppi[] = {
        {"aggiunta", vm::lingua::da_tradurre("Nuove stagioni negli archivi, portate dall'installazione:")},
        {"corretta", vm::lingua::da_tradurre("Stagioni corrette dall'installazione:")},
    };
    for (const auto& g : gruppi) {
        QStringList righe;
        for (const auto& s : consegnate) {
            if (s.da_dire != QLatin1String(g.segno)) continue;
            const QString nome = tipo(s.identita.tipo);
            righe << (nome.isEmpty() ? s.file : QStringList{nome, s.identita.serie, s.identita.stagione}.join(u' '));
        }
        if (righe.isEmpty()) continue;
        if (!testo.isEmpty()) testo += QStringLiteral("\n\n");
        testo += traduci(QString::fromUtf8(g.titolo)) + QStringLiteral("\n\n") + righe.join(u'\n');
    }
    return testo;
}

// The list files that could not be written (they keep their old contents), in one message, and
// why when that is known (the disk of their folder full, another user's lock).
void di_liste_non_scritte(const QStringList& nomi) {
    if (nomi.isEmpty()) return;
    const QString primo = QDir(vm::programma::stato().percorso_archivi).filePath(nomi.first());
    const QString perche = vm::file::perche_modifica_fallita(QFile::encodeName(primo).toStdString());
    msgbox(vm::lingua::traduci(QStringLiteral("Impossibile aggiornare questi elenchi degli archivi:")) + QStringLiteral("\n\n") +
               nomi.join(u'\n') + (perche.isEmpty() ? QString() : QStringLiteral("\n\n") + perche + u'.'),
           QMessageBox::Warning);
}

} // namespace

namespace {

// The folder's lock as taken, or why it was not.
struct Presa {
    std::unique_ptr<QLockFile> file;
    vm::shell::CartellaBloccata perche = vm::shell::CartellaBloccata::altro_programma;
};

Presa prendi(const QString& cartella) {
    Presa p;
    p.file = vm::shell::blocca_cartella_programma(cartella, &p.perche);
    return p;
}

// The lock held for the rest of the run, or, when it was not taken, why said in one message.
bool tieni(const QString& cartella, Presa presa) { return blocco().tieni(cartella, std::move(presa.file), presa.perche); }

// Whether this run holds the lock of `cartella` already; when it holds another folder's, that
// one is let go (a run moved to another folder holds that one's lock only).
bool gia_tenuta(const QString& cartella) { return blocco().gia_tenuto(cartella); }

} // namespace

// How long the start's rebuild runs before its busy window is shown.
constexpr int ritardo_attesa_ms = 80;

int uscita_avvio_rifiutato() { return blocco().uscita(); }

bool blocca_cartella(const QString& cartellaProgramma) {
    const QString cartella = QDir(cartellaProgramma).absolutePath();
    return gia_tenuta(cartella) || tieni(cartella, prendi(cartella));
}

bool avvia_programma_principale(const QString& cartellaProgramma) {
    prepara_interfaccia(cartellaProgramma);
    const QString cartella = QDir(cartellaProgramma).absolutePath();
    // The lock is taken while the splash is made, which writes nothing (taking it waits for its
    // file to reach the disk); the splash is shown only once the lock is held.
    std::future<Presa> presa;
    if (!gia_tenuta(cartella)) presa = std::async(std::launch::async, prendi, cartella);
    const bool nuova = !Registry::instance().loaded(finestre::frmSplash::id);
    QWidget* splash = Registry::instance().get(finestre::frmSplash::id);
    if (presa.valid() && !tieni(cartella, presa.get())) {
        if (nuova) Registry::instance().unload(finestre::frmSplash::id);  // never shown
        return false;
    }
    if (!splash) return true;
    // On the screen: the main window is not laid out yet, and the splash stands on its own.
    centra_sullo_schermo(splash);
    splash->show();
    return true;
}

void avvio() {
    static bool in_corso = false;
    if (in_corso) return;
    in_corso = true;
    auto* splash = Registry::instance().find<frmSplash>(finestre::frmSplash::id);
    // The splash's automatic entry must not start the work again while it runs.
    if (splash) splash->Timer2->stop();
    // The busy window on its own (the main window that would hold it is still hidden), shown once
    // the rebuild has lasted long enough to be seen: a short one goes straight to the main window,
    // without a window mapped and taken away again before it.
    auto* attesa = qobject_cast<form_ProgressBar*>(Registry::instance().get(finestre::form_ProgressBar::id));
    QTimer mostra_attesa;
    mostra_attesa.setSingleShot(true);
    if (attesa) {
        QObject::connect(&mostra_attesa, &QTimer::timeout, attesa, &QWidget::show);
        mostra_attesa.start(ritardo_attesa_ms);
    }
    vm::shell::EsitoAvvio esito;
    CartellaCompletata completata;
    try {
        // A new folder's shipped data, past what the splash reads, is brought in first, under
        // this run's lock; the lists that changed are written off the interface thread: the main
        // window does not wait for the disk, their readers wait for the queue.
        std::tie(completata, esito) = lavoro_in_background(
            [] {
                CartellaCompletata c = completa_cartella_rinviata(true);
                return std::pair(c, vm::shell::avvio_archivi(vm::archivi::limite_archivio, vm::shell::ScritturaListe::in_coda));
            },
            splash);
    } catch (const std::exception&) {
        // The engine step reports through its result; anything else leaves the old lists in place.
    }
    mostra_attesa.stop();
    form_ProgressBar::scarica();
    in_corso = false;
    di_copie_non_fatte(completata.errore);
    if (const QStringList nomi = esito.da_segnalare(); !nomi.isEmpty())
        msgbox(vm::lingua::traduci(QStringLiteral("Questi archivi non possono essere letti e non compaiono negli elenchi:")) +
                   QStringLiteral("\n\n") + nomi.join(u'\n'),
               QMessageBox::Warning);
    di_liste_non_scritte(esito.errori);
    if (const QString testo = testo_consegnate(esito.consegnate); !testo.isEmpty()) msgbox(testo);
    // The addresses and the maker's texts are missing while velmar.ini cannot be read: said once.
    if (const QString perche = vm::programma::impostazioni_illeggibili(); !perche.isEmpty()) msgbox(perche, QMessageBox::Warning);
    if (auto* m = Registry::instance().get<MDIForm1>(finestre::MDIForm1::id)) {
        m->show();
        m->raise();
        m->activateWindow();
    }
    // A list the queue could not write is said once the disk has answered.
    esito.liste_in_scrittura.then(qApp, [](const QStringList& nomi) { di_liste_non_scritte(nomi); });
}

} // namespace vm::ui::shell
