#include "ui/update/aggiorna_risultati.h"

#include "core/programma/stato.h"
#include "core/text/indirizzo_mostrato.h"
#include "core/translation/traduci.h"
#include "ui/archives/importazione/frmimporta.h"
#include "ui/common/messaggi.h"
#include "ui/common/registry.h"
#include "ui/common/solo_controllo.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/finestre.h"
#include "ui/shell/principale.h"

#include <QDebug>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <memory>
#include <optional>

namespace vm::ui::aggiornamento {

namespace agg = vm::aggiornamento;
using shell::MDIForm1;
using vm::lingua::traduci;

namespace {

QString cartella() { return vm::programma::stato().cartella_programma; }

// Whether a fetched file brings anything to show: something to write, a new archive, a name to
// map or a result to choose.
bool da_mostrare(const vm::archivi::PianoFile& p) {
    return p.modifiche() > 0 || p.archivio.isEmpty() || !p.nomi_nuovi.isEmpty() || !p.differenze.isEmpty();
}

// Whether the run's only faults are files held for their names (one team too many, a club spelled
// two ways), which the import window lets the user map.
bool nomi_da_scegliere(const CorsaFonti& c) {
    if (c.file.isEmpty() || c.piano.piani.size() != c.file.size()) return false;
    bool alcuno = false;
    for (qsizetype i = 0; i < c.piano.piani.size(); ++i)
        if (!c.piano.errori.value(i).isEmpty()) {
            if (!c.piano.piani[i].da_mappare) return false;
            alcuno = true;
        }
    return alcuno;
}

// The list's lines not read and the sources not fetched, one a line; empty when there are none.
QString lasciate_fuori(const agg::ElencoFonti& elenco, const CorsaFonti& corsa) {
    QStringList righe;
    for (const QString& e : elenco.errori) righe << QString::fromLatin1(agg::nome_file_fonti) + QStringLiteral(", ") + e;
    righe << corsa.non_scaricate();
    if (righe.isEmpty()) return {};
    return traduci(QStringLiteral("Fonti lasciate fuori:")) + u'\n' + righe.join(u'\n');
}

// Italian text, translated, and a detail after it.
QString con_dettaglio(const QString& italiano, const QString& dettaglio) {
    QString t = traduci(italiano);
    if (!dettaglio.isEmpty()) t += QStringLiteral("\n\n") + dettaglio;
    return t;
}

// The run of the hourly check, kept while its fetch is under way.
std::unique_ptr<ScaricaFonti>& controllo() {
    static std::unique_ptr<ScaricaFonti> c;
    return c;
}

} // namespace

CorsaFonti scarica_fonti_in_passo(const QList<agg::Fonte>& fonti) {
    // A check under way gives way: this fetch replaces it.
    if (controllo() && controllo()->in_corso()) controllo()->annulla();
    MDIForm1* m = shell::principale();
    QPointer<MDIForm1> finestra(m);
    QPushButton* annulla = nullptr;
    if (m) {
        m->crea_progress();
        const QString testo = traduci(QStringLiteral("Scaricamento dei risultati in corso..."));
        m->lblprogress_0->setText(testo);
        m->lblprogress_1->setText(testo);
        annulla = m->Pct_big->findChild<QPushButton*>(QStringLiteral("cmdannulla"));
    }
    ScaricaFonti run(cartella());
    std::optional<CorsaFonti> fine;
    {
        QEventLoop attesa;
        SoloControllo solo(annulla);
        if (annulla) {
            QObject::connect(annulla, &QPushButton::clicked, &attesa, [&run] { run.annulla(); });
            annulla->show();
        }
        run.avvia(
            fonti, QDate::currentDate(),
            [&](CorsaFonti c) {
                fine = std::move(c);
                attesa.quit();
            },
            [finestra](int fatte, int totale) {
                if (finestra && totale > 0) finestra->imposta_avanzamento(double(fatte) / totale);
            });
        if (!fine) attesa.exec();
        if (annulla) annulla->hide();
    }
    if (finestra) finestra->Pct_big->hide();
    return fine ? std::move(*fine) : CorsaFonti{};
}

QString descrivi_piano(const vm::archivi::PianoFile& p) {
    // What "Aggiorna Risultati" would show of it, or that it would show nothing.
    QString testo = traduci(QStringLiteral("nessun risultato nuovo"));
    if (da_mostrare(p)) {
        testo = traduci(QStringLiteral("%1 partite nuove, %2 risultati completati")).arg(p.partite_nuove).arg(p.risultati_completati);
        if (p.date_cambiate > 0) testo += QStringLiteral(", ") + traduci(QStringLiteral("%1 date cambiate")).arg(p.date_cambiate);
        if (const auto nuove = p.squadre_nuove().size(); nuove > 0)
            testo += QStringLiteral(", ") + traduci(QStringLiteral("%1 squadre nuove")).arg(nuove);
        if (!p.differenze.isEmpty())
            testo += QStringLiteral(", ") + traduci(QStringLiteral("%1 risultati diversi")).arg(p.differenze.size());
    }
    return p.serie + u' ' + p.stagione + QStringLiteral(": ") + testo + QStringLiteral(" (") +
           (p.archivio.isEmpty() ? traduci(QStringLiteral("Nuovo")) : p.archivio) + u')';
}

void mnuaggiorna_risultati_Click() {
    MDIForm1* m = shell::principale();
    if (!m || m->Pct_big->isVisibleTo(m)) return;
    m->mostra_avviso_risultati({});  // the notice is answered
    // The preview of a run must be the only one: its files are planned against the archives as they are.
    // (A window closed lingers until the event loop deletes it: only one shown counts.)
    if (QWidget* aperta = Registry::instance().find(shell::finestre::frmimporta::id); aperta && aperta->isVisible()) {
        msgbox(QStringLiteral("Chiudere la finestra Importa Risultati prima di aggiornare i risultati."));
        return;
    }
    const agg::ElencoFonti elenco = agg::leggi_file_fonti(cartella());
    if (elenco.fonti.isEmpty()) {
        msgbox(con_dettaglio(QStringLiteral("Nessuna fonte nell'elenco: aggiungerle con Archivi > Fonti dei Risultati..."),
                             lasciate_fuori(elenco, {})));
        return;
    }
    const CorsaFonti corsa = scarica_fonti_in_passo(elenco.fonti);
    if (corsa.annullata) return;  // the user's own choice: nothing to say
    const QString fuori = lasciate_fuori(elenco, corsa);
    if (!corsa.errore.isEmpty() && !nomi_da_scegliere(corsa)) {
        msgbox(con_dettaglio(QStringLiteral("I risultati scaricati non sono stati importati: nessun archivio è stato modificato."),
                             corsa.errore + (fuori.isEmpty() ? QString() : QStringLiteral("\n\n") + fuori)),
               QMessageBox::Warning);
        return;
    }
    QList<archivi::frmimporta::FileScaricato> nuovi;
    agg::Validatori invariati;
    for (const EsitoFonte& f : corsa.fonti) {
        if (f.stato != StatoFonte::scaricata || f.file < 0 || f.file >= corsa.piano.piani.size()) continue;
        const QString indirizzo = fmt::indirizzo_mostrato(f.indirizzo);
        if (da_mostrare(corsa.piano.piani[f.file])) nuovi.append({corsa.file[f.file], indirizzo, f.nuovo});
        else invariati.insert(indirizzo, f.nuovo);
    }
    if (nuovi.isEmpty()) {
        // Every file as the archives hold it: nothing to write, and the sources need not send them again.
        QString errore;
        if (!invariati.isEmpty() && !agg::ricorda_validatori(cartella(), invariati, &errore)) qWarning().noquote() << errore;
        msgbox(con_dettaglio(QStringLiteral("Nessun risultato nuovo."), fuori));
        return;
    }
    auto* w = qobject_cast<archivi::frmimporta*>(shell::mostra_figlia(shell::finestre::frmimporta::id));
    if (!w) return;
    w->aggiungi_scaricati(nuovi, invariati);
    if (!fuori.isEmpty()) msgbox(fuori, QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Programma2012, w);
}

bool controllo_fonti_in_corso() { return controllo() && controllo()->in_corso(); }

void controlla_fonti() {
    MDIForm1* m = shell::principale();
    if (!m || controllo_fonti_in_corso()) return;
    const agg::ElencoFonti elenco = agg::leggi_file_fonti(cartella());
    if (elenco.fonti.isEmpty()) return;
    controllo() = std::make_unique<ScaricaFonti>(cartella());  // of the folder in use now
    QPointer<MDIForm1> finestra(m);
    controllo()->avvia(elenco.fonti, QDate::currentDate(), [finestra](CorsaFonti c) {
        if (!finestra || c.annullata) return;
        if (!c.errore.isEmpty() && !nomi_da_scegliere(c)) {
            // A source that cannot go in is not announced; the log keeps why.
            qWarning().noquote() << "sources check:" << c.errore;
            return;
        }
        const QStringList serie = c.serie_con_novita();
        if (!serie.isEmpty() && !finestra->Pct_big->isVisibleTo(finestra)) finestra->mostra_avviso_risultati(serie);
    });
}

namespace {
const shell::DichiarazioneComando comando_risultati("mnuaggiorna_risultati_Click", [] { mnuaggiorna_risultati_Click(); });
} // namespace

} // namespace vm::ui::aggiornamento
