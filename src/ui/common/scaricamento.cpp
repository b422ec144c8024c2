#include "ui/common/scaricamento.h"

#include "ui/common/corpo_compresso.h"

#include "core/programma/impostazioni.h"
#include "core/translation/traduci.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLibraryInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>

#include <chrono>
#include <memory>
#include <utility>

namespace vm::ui {

namespace {

constexpr const char* proprieta_annullata = "vm_annullata";
// A reply whose answer goes nowhere (its owner is gone), and one whose answer is being given.
constexpr const char* proprieta_muta = "vm_muta";
constexpr const char* proprieta_in_risposta = "vm_in_risposta";

QNetworkAccessManager*& gestore() {
    static QNetworkAccessManager* m = nullptr;
    return m;
}

// The network manager ends while the application object still works, never as one of its
// children once it is going: its network thread must still take the stop of every request under
// way, or Qt's objects for those requests are never freed. A request still under way is stopped
// without an answer.
void chiudi_rete() {
    QNetworkAccessManager*& m = gestore();
    if (!m) return;
    for (QNetworkReply* r : m->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
        r->setProperty(proprieta_muta, true);
        r->abort();
    }
    delete m;
    m = nullptr;
}

QNetworkAccessManager& rete() {
    QNetworkAccessManager*& m = gestore();
    if (!m) {
        m = new QNetworkAccessManager;
        m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        qAddPostRoutine(chiudi_rete);
    }
    return *m;
}

// The bytes a reply holds before they are read: what a download may take past its bound.
constexpr qint64 finestra_lettura = 256 * 1024;

} // namespace

QString risposta_server(const RispostaHttp& r) {
    if (r.codice == 0 || r.codice == 200 || r.codice == 304) return {};
    const QString motivo = r.motivo.simplified();
    return motivo.isEmpty() ? QString::number(r.codice) : QString::number(r.codice) + u' ' + motivo;
}

int timeout_scaricamento() { return vm::programma::impostazione_intera(QStringLiteral("aggiornamento/timeout"), 30, 1); }

int durata_massima_scaricamento() {
    return vm::programma::impostazione_intera(QStringLiteral("aggiornamento/durata_massima"), 600, 1);
}

QString indirizzo_mancante(const QString& sito) {
    if (vm::programma::impostazione(sito).trimmed().isEmpty())
        return QString::fromUtf8(vm::lingua::da_tradurre(
            "Nessun indirizzo di aggiornamento è impostato: scriverlo alla voce download del gruppo [indirizzi] di velmar.ini."));
    if (!vm::programma::indirizzo(sito).isValid())
        return QString::fromUtf8(vm::lingua::da_tradurre(
            "L'indirizzo di aggiornamento scritto alla voce download del gruppo [indirizzi] di velmar.ini non è un indirizzo web valido."));
    return {};
}

void annulla_scaricamento(QNetworkReply* risposta) {
    if (!risposta || risposta->isFinished()) return;
    risposta->setProperty(proprieta_annullata, true);
    risposta->abort();
}

QString tls_mancante() {
    // The backends are listed first: asking for TLS with none of them loaded makes the toolkit
    // write its own warning on standard error.
    const QStringList moduli = QSslSocket::availableBackends();
    if (!moduli.isEmpty() && QSslSocket::supportsSsl()) return {};
    QString perche;
    if (moduli.isEmpty()) {
        // No TLS plugin of the toolkit where it looks for them.
        perche = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/tls");
    } else {
        // The library the toolkit's OpenSSL plugin loads (libssl of the OpenSSL it was built
        // with), loaded here the same way to name what the loader says of it.
        const int versione = int(QSslSocket::sslLibraryBuildVersionNumber() >> 28);
        QLibrary libssl(QStringLiteral("ssl"), versione > 0 ? versione : 3);
        perche = libssl.load() ? QStringLiteral("%1: %2").arg(libssl.fileName(), moduli.join(QStringLiteral(", "))) : libssl.errorString();
    }
    return vm::lingua::traduci(QStringLiteral("Impossibile usare gli indirizzi https: il supporto TLS non si carica (%1).")).arg(perche);
}

QNetworkReply* scarica(const RichiestaHttp& richiesta, std::function<void(RispostaHttp)> fatto) {
    if (!richiesta.url.isValid()) {
        QTimer::singleShot(0, [fatto] { fatto({}); });
        return nullptr;
    }
    if (richiesta.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
        if (QString perche = tls_mancante(); !perche.isEmpty()) {
            RispostaHttp out;
            out.senza_tls = true;
            out.errore = std::move(perche);
            QTimer::singleShot(0, [fatto, out] { fatto(out); });
            return nullptr;
        }
    }
    QNetworkRequest req(richiesta.url);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!richiesta.etag.isEmpty()) req.setRawHeader("If-None-Match", richiesta.etag);
    if (!richiesta.modificato.isEmpty()) req.setRawHeader("If-Modified-Since", richiesta.modificato);
    // Asked for here, a compressed body reaches the download as sent: it inflates it itself.
    req.setRawHeader("Accept-Encoding", CorpoCompresso::codifiche_accettate);
    QNetworkReply* r = rete().get(req);
    r->setReadBufferSize(finestra_lettura);
    const qint64 massimo = richiesta.massimo;
    auto corpo = std::make_shared<QByteArray>();
    auto troppo = std::make_shared<bool>(false);
    auto scaduta = std::make_shared<bool>(false);
    auto compresso = std::make_shared<std::unique_ptr<CorpoCompresso>>();
    auto illeggibile = std::make_shared<bool>(false);
    auto* attesa = new QTimer(r);
    attesa->setSingleShot(true);
    attesa->setInterval(std::max(1, richiesta.timeout_secondi) * 1000);
    QObject::connect(attesa, &QTimer::timeout, r, [r, scaduta] {
        *scaduta = true;
        r->abort();
    });
    attesa->start();
    // A server that sends a byte now and then keeps the time-out above from ever firing.
    QTimer::singleShot(std::chrono::seconds(std::max(1, richiesta.durata_massima_secondi)), r, [r, scaduta] {
        *scaduta = true;
        r->abort();
    });
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [r, massimo, troppo, compresso, illeggibile] {
        const QVariant lunghezza = r->header(QNetworkRequest::ContentLengthHeader);
        if (lunghezza.isValid() && lunghezza.toLongLong() > massimo) {
            *troppo = true;
            r->abort();
            return;
        }
        const QByteArray codifica = r->rawHeader("Content-Encoding").trimmed().toLower();
        if (CorpoCompresso::gestita(codifica)) {
            if (!*compresso) *compresso = std::make_unique<CorpoCompresso>(massimo);
        } else if (!codifica.isEmpty() && codifica != "identity") {
            *illeggibile = true;  // an encoding the download did not ask for
            r->abort();
        }
    });
    // What came is taken as it comes (inflated when compressed), never more than one byte past
    // the bound: the reply's own buffer is kept small, so a fast server cannot pile up more than
    // that window meanwhile.
    auto leggi = [r, massimo, corpo, troppo, compresso, illeggibile] {
        if (*troppo || *illeggibile) return;
        if (*compresso) {
            for (CorpoCompresso::Esito e = CorpoCompresso::Esito::avanti; e == CorpoCompresso::Esito::avanti && r->bytesAvailable() > 0;)
                e = (*compresso)->aggiungi(r->read(finestra_lettura), *corpo);
            if (corpo->size() <= massimo && !(*compresso)->leggibile()) {
                *illeggibile = true;
                r->abort();
                return;
            }
        } else {
            corpo->append(r->read(massimo + 1 - corpo->size()));
        }
        if (corpo->size() > massimo) {
            *troppo = true;
            corpo->clear();
            corpo->squeeze();
            r->abort();
        }
    };
    QObject::connect(r, &QNetworkReply::readyRead, r, [attesa, leggi] {
        attesa->start();
        leggi();
    });
    QObject::connect(r, &QNetworkReply::finished, r, [r, corpo, troppo, scaduta, compresso, illeggibile, fatto, leggi] {
        r->deleteLater();
        if (r->property(proprieta_muta).toBool()) return;
        RispostaHttp out;
        out.codice = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.motivo = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        out.scaduta = *scaduta;
        out.annullata = r->property(proprieta_annullata).toBool();
        if (r->error() != QNetworkReply::NoError) out.errore = r->errorString();
        // A network fault after the status (a closed connection, a broken chunk) cut the body off;
        // so did a compressed stream that stops short of its end.
        const bool da_noi = out.scaduta || out.annullata || *troppo || *illeggibile;
        const bool rete_caduta = r->error() != QNetworkReply::NoError && r->error() < QNetworkReply::ContentAccessDenied;
        if (r->error() == QNetworkReply::NoError && !*troppo && !*illeggibile) {
            if (out.codice == 304) out.non_cambiata = true;
            else if (out.codice == 200 || (out.codice == 0 && r->url().isLocalFile())) {
                leggi();
                if (*compresso && !*troppo && !*illeggibile && !(*compresso)->finito()) out.interrotta = true;
                else if (!*troppo && !*illeggibile) {
                    out.ricevuta = true;
                    out.corpo = std::move(*corpo);
                    out.etag = r->rawHeader("ETag");
                    out.modificato = r->rawHeader("Last-Modified");
                }
            }
        } else if (out.codice != 0 && rete_caduta && !da_noi) {
            leggi();
            out.interrotta = !*troppo && !*illeggibile;
        }
        out.ricevuti = out.ricevuta ? out.corpo.size() : corpo->size();
        out.troppo_grande = *troppo;
        out.compressa = *compresso != nullptr;
        out.illeggibile = *illeggibile && !*troppo;
        const QPointer<QNetworkReply> vivo(r);
        r->setProperty(proprieta_in_risposta, true);
        fatto(out);
        if (vivo) r->setProperty(proprieta_in_risposta, false);
    });
    return r;
}

Scaricamento::Scaricamento(const RichiestaHttp& richiesta, std::function<void(RispostaHttp)> fatto)
    : risposta_(scarica(richiesta, std::move(fatto))) {}

Scaricamento::Scaricamento(Scaricamento&& altro) noexcept : risposta_(std::exchange(altro.risposta_, nullptr)) {}

Scaricamento& Scaricamento::operator=(Scaricamento&& altro) noexcept {
    if (this != &altro) {
        chiudi(true);
        risposta_ = std::exchange(altro.risposta_, nullptr);
    }
    return *this;
}

Scaricamento::~Scaricamento() { chiudi(true); }

void Scaricamento::ferma() { chiudi(false); }

bool Scaricamento::in_corso() const { return risposta_ && !risposta_->isFinished(); }

int risposte_aperte() {
    return gestore() ? int(gestore()->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).size()) : 0;
}

void Scaricamento::chiudi(bool muta) {
    const QPointer<QNetworkReply> r = std::exchange(risposta_, nullptr);
    if (!r) return;
    if (muta) r->setProperty(proprieta_muta, true);
    annulla_scaricamento(r);  // the answer, unless muted, comes inside this call
    // Called from the reply's own answer, it goes once that is over; else at once.
    if (r && !r->property(proprieta_in_risposta).toBool()) delete r.data();
}

} // namespace vm::ui
