#include "ui/companion/scarico_settimanale.h"

#include "core/archives/championship/archivio.h"
#include "core/companion/quote_football_data.h"
#include "core/companion/settimanale.h"
#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include "core/text/indirizzo_mostrato.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "ui/common/messaggi.h"
#include "ui/common/scaricamento.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>

namespace vm::ui::compagno {

namespace cq = vm::compagno;

namespace {

void avvisa(QWidget* w, const QString& testo) {
    msgbox(testo, QMessageBox::Warning, QMessageBox::Ok, TitoloMessaggio::Nessuno, w);
}

// Why nothing usable came back, translated: what the server answered when it answered with no file.
QString perche(const RispostaHttp& r) {
    using vm::lingua::traduci;
    if (r.senza_tls) return r.errore;
    if (r.scaduta) return traduci(QStringLiteral("Il server non risponde: lo scaricamento è stato interrotto. Riprovare più tardi."));
    if (r.troppo_grande) return traduci(QStringLiteral("Il file scaricato è troppo grande per essere un gruppo di quote: non è stato preso."));
    if (const QString risposta = risposta_server(r); !risposta.isEmpty())
        return traduci(QStringLiteral("Impossibile scaricare il file: il server ha risposto %1.")).arg(risposta);
    return traduci(QStringLiteral("Impossibile scaricare il file, verificare la connessione ad internet e riprovare."));
}

// The group of a football-data file: its matches without a result, its first ten bookmakers
// with odds for them. Throws ErroreArchivio for a bad file or one without such matches.
QByteArray gruppo_di_football_data(const QByteArray& corpo) {
    const cq::FileQuote f = cq::leggi_file_quote(corpo);
    const QList<int> partite = cq::partite_scelte(f, QDate(1, 1, 1), QDate(9999, 12, 31), true);
    if (partite.isEmpty())
        throw vm::campionato::ErroreArchivio({}, vm::lingua::traduci(QStringLiteral("nessuna partita da giocare")));
    return cq::scrivi_gruppo(cq::gruppo_da_file(f, partite, cq::bookmaker_predefiniti(f, partite)));
}

} // namespace

ScaricoSettimanale::ScaricoSettimanale(GruppoInMemoria& gruppo, QPushButton* pulsante)
    : QObject(pulsante), gruppo_(gruppo), pulsante_(pulsante) {
    connect(pulsante, &QPushButton::clicked, this, &ScaricoSettimanale::Command18_Click);
}

void ScaricoSettimanale::Command18_Click() {
    QWidget* w = gruppo_.finestra();
    if (!pulsante_->isEnabled()) return;
    // A football-data file of coming matches named in the settings, else the maker's group.
    const QString fonte = vm::programma::impostazione(QLatin1String(fonte_settimanale)).trimmed();
    const bool football_data = !fonte.isEmpty();
    QUrl url;
    if (football_data) {
        url = QUrl(fonte, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
            avvisa(w, vm::lingua::traduci(QStringLiteral(
                          "L'indirizzo scritto alla voce quote_settimanali del gruppo [indirizzi] di velmar.ini non è un indirizzo web valido.")));
            return;
        }
    } else {
        const QString sito = QStringLiteral("indirizzi/download");
        if (const QString manca = indirizzo_mancante(sito); !manca.isEmpty()) {
            avvisa(w, vm::lingua::traduci(manca));
            return;
        }
        url = vm::programma::indirizzo(sito, QLatin1String(cq::pagina_settimanale));
    }
    // The question says what is fetched and from where (the address as shown: no password).
    const QString cosa = football_data
                             ? vm::lingua::traduci(QStringLiteral("Verranno scaricate le quote delle partite in programma da:"))
                             : vm::lingua::traduci(QStringLiteral("Aggiornamento Dati ogni Martedì")) + "\n" +
                                   vm::lingua::traduci(QStringLiteral("Verrà scaricato il gruppo di quote della settimana da:"));
    if (!domanda(cosa + "\n" + vm::fmt::indirizzo_mostrato(url) + "\n" + vm::lingua::traduci(QStringLiteral("Continuare?")),
                 TitoloMessaggio::Nessuno, w))
        return;
    pulsante_->setEnabled(false);
    const RichiestaHttp q{url, football_data ? cq::massimo_file_quote : cq::massimo_settimanale, timeout_scaricamento(), {}, {},
                          durata_massima_scaricamento()};
    QPointer<ScaricoSettimanale> self(this);
    scarica(q, [self, football_data](const RispostaHttp& r) {
        if (!self) return;
        self->pulsante_->setEnabled(true);
        if (!r.ricevuta) {
            avvisa(self->gruppo_.finestra(), perche(r));
            return;
        }
        self->ricevi(r.corpo, football_data);
    });
}

void ScaricoSettimanale::ricevi(const QByteArray& scaricato, bool football_data) {
    QWidget* w = gruppo_.finestra();
    // The answer comes while the user goes on working: over an open panel, another window or the
    // calculation view the group is not replaced under their feet.
    if (gruppo_.occupata()) {
        avvisa(w, vm::lingua::traduci(QStringLiteral(
                      "Il gruppo scaricato non è stato aperto perché la finestra è occupata: chiudere il pannello aperto e riprovare.")));
        return;
    }
    QByteArray corpo = scaricato;
    if (football_data) {
        try {
            corpo = gruppo_di_football_data(scaricato);
        } catch (const vm::campionato::ErroreArchivio& e) {
            avvisa(w, vm::lingua::traduci(QStringLiteral("Il file scaricato non è un file di quote valido: nulla è stato cambiato.")) +
                          "\n" + e.dettaglio());
            return;
        }
    }
    const QDate oggi = QDate::currentDate();
    const auto sistemi = std::filesystem::path(QFile::encodeName(vm::programma::stato().percorso_sistemi).toStdString());
    cq::GruppoQuote g;
    try {
        // Odds typed and not saved are not replaced unasked, and only by a group that is one:
        // Cancel leaves the window and the folder as they are.
        cq::leggi_gruppo(corpo);
        if (!gruppo_.lascia_gruppo()) return;
        if (!cq::salva_settimanale(corpo, sistemi, oggi, g)) {
            avvisa(w, vm::lingua::traduci(QStringLiteral(
                          "Impossibile salvare il gruppo scaricato nella cartella sistemi: nulla è stato cambiato.")));
            return;
        }
    } catch (const vm::seq::DamagedFile& e) {
        avvisa(w, vm::lingua::traduci(QStringLiteral("Il file scaricato non è un gruppo di quote valido: nulla è stato cambiato.")) +
                      "\n" + QString::fromUtf8(e.what()));
        return;
    }
    // the week's group is seen with all its bookmakers
    for (int b = 0; b < cq::numero_bookmaker; ++b) g.bookmaker[b].visibile = 1;
    gruppo_.apri_gruppo(cq::nome_settimanale(oggi), g, true);
}

} // namespace vm::ui::compagno
