#include "ui/update/aggiornamento_online.h"

#include "core/programma/impostazioni.h"
#include "core/shell/avvio.h"
#include "core/translation/traduci.h"
#include "core/update/aggiornamento.h"
#include "core/update/pacchetto.h"
#include "ui/common/attesa.h"
#include "ui/common/lavoro_in_background.h"
#include "ui/common/messaggi.h"
#include "ui/common/scaricamento.h"
#include "ui/common/solo_controllo.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/principale.h"
#include "ui/update/Form_msg.h"
#include "ui/update/aggiorna_risultati.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <functional>
#include <new>
#include <optional>

namespace vm::ui::aggiornamento {

namespace agg = vm::aggiornamento;
using shell::MDIForm1;

namespace {

constexpr qint64 massimo_firma = 1024;

using Risposta = vm::ui::RispostaHttp;

struct Stato {
    bool manuale = false;
    bool controllo = false;
    QPointer<QNetworkReply> in_volo;
    QElapsedTimer ultimo_controllo;
    QByteArray etag, modificato;  // of the last package accepted
    QString data;                 // its date: an unchanged package is judged by it again
};

Stato& stato() {
    static Stato s;
    return s;
}

const QString sito_download = QStringLiteral("indirizzi/download");

QUrl indirizzo_pacchetto() {
    return vm::programma::indirizzo(sito_download, QStringLiteral("/download/") + QLatin1String(agg::nome_download));
}

QString chiave() { return vm::programma::impostazione(QStringLiteral("aggiornamento/chiave")).trimmed(); }

// GETs `url` (ui/common/scaricamento.h); a conditional GET names the package last accepted.
void scarica(const QUrl& url, qint64 massimo, bool condizionata, std::function<void(Risposta)> fatto) {
    vm::ui::RichiestaHttp q{url, massimo, timeout_scaricamento(), {}, {}, durata_massima_scaricamento()};
    if (condizionata) {
        q.etag = stato().etag;
        q.modificato = stato().modificato;
    }
    stato().in_volo = vm::ui::scarica(q, std::move(fatto));
}

// The package and, when a key is set, its signature.
struct Pacchetto {
    Risposta risposta;
    std::optional<QByteArray> firma;
};

void scarica_pacchetto(bool condizionata, std::function<void(Pacchetto)> fatto) {
    const QUrl url = indirizzo_pacchetto();
    scarica(url, agg::massimo_pacchetto, condizionata, [url, fatto](Risposta r) {
        if (!r.ricevuta || chiave().isEmpty()) {
            fatto({std::move(r), std::nullopt});
            return;
        }
        QUrl url_firma = url;
        url_firma.setPath(url.path() + QStringLiteral(".sig"));
        scarica(url_firma, massimo_firma, false, [r, fatto](Risposta f) mutable {
            r.annullata = f.annullata;
            fatto({r, f.ricevuta ? std::optional<QByteArray>(f.corpo) : std::nullopt});
        });
    });
}

void ricorda(const Risposta& r, const agg::DatiAggiornamento& dati) {
    stato().etag = r.etag;
    stato().modificato = r.modificato;
    stato().data = dati.data;
}

// The band and the menu item at the end of a manual update, whatever its outcome.
struct FineManuale {
    MDIForm1* m;
    ~FineManuale() {
        stato().manuale = false;
        if (m) {
            m->Pct_big->hide();
            m->aggiorna_voci();
        }
    }
};

QString rifiuto(const QString& primo, const agg::ErroreAggiornamento& e) {
    QString t = vm::lingua::traduci(primo) + u'\n' + vm::lingua::traduci(e.testo());
    if (!e.dettaglio().isEmpty()) t += QStringLiteral(" (") + e.dettaglio() + u')';
    return t;
}

// What went wrong in a step, whatever it threw: no failure of an update may end the program.
agg::ErroreAggiornamento errore_di(std::exception_ptr p) {
    try {
        std::rethrow_exception(p);
    } catch (const agg::ErroreAggiornamento& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return agg::ErroreAggiornamento(vm::lingua::da_tradurre("Memoria insufficiente per l'aggiornamento."));
    } catch (const std::exception& e) {
        return agg::ErroreAggiornamento(vm::lingua::da_tradurre("Errore imprevisto durante l'aggiornamento."), QString::fromUtf8(e.what()));
    } catch (...) {
        return agg::ErroreAggiornamento(vm::lingua::da_tradurre("Errore imprevisto durante l'aggiornamento."));
    }
}

// The folder's own switch: aggiornamento/controllo_automatico=0 of velmar.ini keeps the check from
// ever fetching, whatever the menu shows (a folder kept off the network, the tests' among them).
bool controllo_automatico() {
    return vm::programma::impostazione(QStringLiteral("aggiornamento/controllo_automatico")).trimmed() != QLatin1String("0");
}

// A frame whose window was unloaded goes only when the event loop gets back to it: it holds
// nothing open meanwhile.
bool finestre_aperte(MDIForm1* m) {
    for (QMdiSubWindow* s : m->area()->subWindowList())
        if (s->isVisible() && s->widget()) return true;
    return false;
}

} // namespace

bool in_corso() { return stato().manuale || stato().controllo; }

void azzera_controllo() {
    stato().ultimo_controllo.invalidate();
    stato().etag.clear();
    stato().modificato.clear();
    stato().data.clear();
}

void mnuaggiorna_Click() {
    MDIForm1* m = shell::principale();
    if (!m || stato().manuale) return;
    // Without an address a download could only fail: say what is missing, not "no connection".
    if (const QString manca = indirizzo_mancante(sito_download); !manca.isEmpty()) {
        msgbox(manca, QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Nessuno);
        return;
    }
    if (finestre_aperte(m)) {
        msgbox(QStringLiteral("Chiudere le finestre aperte prima di aggiornare gli archivi."));
        return;
    }
    // A check in flight gives way: this fetch replaces it.
    if (stato().in_volo) stato().in_volo->abort();
    stato().manuale = true;
    FineManuale fine{m};
    m->voce("mnuaggiorna")->setEnabled(false);
    m->crea_progress();
    DoEventsOra();

    std::optional<Pacchetto> arrivato;
    {
        // Only the band's "Annulla" takes input while the package comes: a server may trickle.
        QPushButton* annulla = m->Pct_big->findChild<QPushButton*>(QStringLiteral("cmdannulla"));
        QEventLoop attesa;
        SoloControllo solo(annulla);
        if (annulla) {
            QObject::connect(annulla, &QPushButton::clicked, &attesa, [] { annulla_scaricamento(stato().in_volo); });
            annulla->show();
        }
        scarica_pacchetto(false, [&](Pacchetto p) {
            arrivato = std::move(p);
            attesa.quit();
        });
        if (!arrivato) attesa.exec();
        if (annulla) annulla->hide();
    }
    if (arrivato->risposta.annullata) return;  // the user's own choice: nothing to say
    if (!arrivato->risposta.ricevuta) {
        m->Pct_big->hide();
        // A server that answered is no connection to check: what it answered is said.
        const QString risposta = risposta_server(arrivato->risposta);
        msgbox(arrivato->risposta.senza_tls ? arrivato->risposta.errore
               : risposta.isEmpty()
                   ? QStringLiteral("Impossibile effettuare l'aggiornamento. Verificare se è disponibile una connessione a Internet.")
                   : vm::lingua::traduci(QStringLiteral("Impossibile effettuare l'aggiornamento: il server ha risposto %1.")).arg(risposta),
               QMessageBox::Information, QMessageBox::Ok, TitoloMessaggio::Nessuno);
        return;
    }
    agg::DatiAggiornamento dati;
    try {
        // A small package may inflate to hundreds of megabytes: read off the interface thread.
        const Pacchetto& p = *arrivato;
        const QString k = chiave();
        dati = lavoro_in_background([&p, k] { return agg::ricevi_pacchetto(p.risposta.corpo, p.firma, k); }, m);
    } catch (...) {
        m->Pct_big->hide();
        msgbox(rifiuto(QStringLiteral("Il pacchetto di aggiornamento è stato rifiutato: nessun archivio è stato modificato."),
                       errore_di(std::current_exception())),
               QMessageBox::Warning);
        return;
    }
    ricorda(arrivato->risposta, dati);

    m->lblprogress_0->setText(vm::lingua::traduci(QStringLiteral("Aggiornamento in corso. Attendere prego.")));
    m->imposta_avanzamento(0);
    QPointer<MDIForm1> finestra(m);
    agg::Opzioni o;
    o.avanzamento = [finestra](int fatti, int totale) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [finestra, fatti, totale] {
            if (finestra) finestra->imposta_avanzamento(static_cast<double>(fatti) / totale);
        }, Qt::QueuedConnection);
    };
    agg::EsitoAggiornamento esito;
    try {
        esito = lavoro_in_background([&dati, &o] { return agg::applica_aggiornamento(dati, o); });
    } catch (const agg::AggiornamentoParziale& e) {
        m->Pct_big->hide();
        msgbox(rifiuto(QStringLiteral("L'aggiornamento è incompleto: solo gli archivi elencati sono stati aggiornati."), e),
               QMessageBox::Warning);
        return;
    } catch (...) {
        m->Pct_big->hide();
        msgbox(rifiuto(QStringLiteral("L'aggiornamento non è riuscito: nessun archivio è stato modificato."),
                       errore_di(std::current_exception())),
               QMessageBox::Warning);
        return;
    }
    m->imposta_didascalia_aggiornamento();
    m->lblprogress_1->setText(vm::lingua::traduci(QStringLiteral("Download Aggiornamento.")));
    stato().ultimo_controllo.start();
    if (!esito.messaggio.isEmpty()) {
        m->Pct_big->hide();
        mostra_messaggio(esito.messaggio, m);
    }
}

void Timer1_Timer() {
    MDIForm1* m = shell::principale();
    if (!m || in_corso() || m->Picture1->isVisibleTo(m) || m->Picture2->isVisibleTo(m) || m->Pct_big->isVisibleTo(m)) return;
    if (!vm::shell::notifica_aggiornamenti_attiva() || !controllo_automatico()) return;
    // No maker's address at all (the entry empty or missing): the sources of results are checked
    // instead. An address that is not a web address is a mistake to mend: nothing is checked.
    const bool fonti = vm::programma::impostazione(sito_download).trimmed().isEmpty();
    if (fonti ? controllo_fonti_in_corso() : !indirizzo_pacchetto().isValid()) return;
    Stato& s = stato();
    const qint64 intervallo = vm::programma::impostazione_intera(QStringLiteral("aggiornamento/intervallo"), 60, 0) * 60'000LL;
    if (s.ultimo_controllo.isValid() && s.ultimo_controllo.elapsed() < intervallo) return;
    s.ultimo_controllo.start();
    if (fonti) {
        controlla_fonti();
        return;
    }
    s.controllo = true;
    m->aggiorna_voci();
    QPointer<MDIForm1> finestra(m);
    scarica_pacchetto(true, [finestra](Pacchetto p) {
        stato().controllo = false;
        if (!finestra) return;
        finestra->aggiorna_voci();
        // An unchanged package is compared again with the last update: an update cancelled, failed
        // or refused since it was seen leaves it still to be applied.
        agg::DatiAggiornamento dati;
        if (p.risposta.non_cambiata) {
            dati.data = stato().data;
        } else if (p.risposta.ricevuta) {
            try {
                // The date is all the notice needs: nothing is inflated past it, nothing written.
                dati = agg::sommario_pacchetto(p.risposta.corpo, p.firma, chiave());
                ricorda(p.risposta, dati);
            } catch (...) {
                // A package refused by the check is not announced; the log keeps why.
                qWarning().noquote() << "update check:" << QString::fromUtf8(errore_di(std::current_exception()).what());
                return;
            }
        } else {
            return;  // failed: nothing to say
        }
        if (dati.data.isEmpty() || finestra->Pct_big->isVisibleTo(finestra)) return;
        finestra->Picture1->setVisible(agg::aggiornamento_disponibile(dati));
    });
}

namespace {
const shell::DichiarazioneComando comando_aggiorna("mnuaggiorna_Click", [] { mnuaggiorna_Click(); });
const shell::DichiarazioneComando comando_controllo("Timer1_Timer", [] { Timer1_Timer(); });
} // namespace

} // namespace vm::ui::aggiornamento
