#pragma once
// One HTTP GET for both programs' downloads: uncached, its body bounded (a compressed one as it
// inflates, corpo_compresso.h), ended by a time-out when nothing arrives for a while and by an
// overall limit however slowly bytes trickle in; the answer comes back on the interface thread,
// the window keeps working meanwhile.
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkReply;

namespace vm::ui {

struct RichiestaHttp {
    QUrl url;
    qint64 massimo = 0;             // bytes of body at most; beyond them the download is dropped
    int timeout_secondi = 30;       // seconds without receiving anything
    QByteArray etag, modificato;    // If-None-Match / If-Modified-Since when not empty
    int durata_massima_secondi = 600;  // seconds for the whole download, however it goes
};

struct RispostaHttp {
    bool ricevuta = false;      // 200 (or a local file) with a whole body within its bound
    bool non_cambiata = false;  // 304
    bool troppo_grande = false; // the body went beyond its bound
    bool compressa = false;     // the server sent it compressed: troppo_grande as it inflated
    bool interrotta = false;    // the body was cut off after the status came: `ricevuti` bytes of it came
    bool illeggibile = false;   // the body came compressed in a form that does not inflate
    bool scaduta = false;       // the time-out or the overall limit ended it
    bool annullata = false;     // annulla_scaricamento ended it
    bool senza_tls = false;     // an https address, and the TLS support could not be loaded: `errore` says which library
    int codice = 0;             // the HTTP status; 0 when none came
    QString motivo;             // the reason the server gave with its status ("Not Found")
    qint64 ricevuti = 0;        // the bytes of body that came (inflated)
    QString errore;             // the network's own text when the download failed (a refused certificate)
    QByteArray corpo, etag, modificato;
};

// What the server answered in place of the file, as it said it: its status and reason ("404 Not
// Found"; the number alone when it gave no reason). Empty when it sent the file (200, 304) or
// answered nothing at all (not reached, silent until the time-out).
QString risposta_server(const RispostaHttp& r);

// The seconds a download may go without receiving anything: aggiornamento/timeout of velmar.ini,
// 30 when missing or not a whole number of at least 1.
int timeout_scaricamento();
// The seconds a whole download may take: aggiornamento/durata_massima of velmar.ini, 600 when
// missing or not a whole number of at least 1.
int durata_massima_scaricamento();

// Why nothing can be fetched from the site of the setting `sito` ("indirizzi/download"): the
// Italian text to show (translated by the message box) when velmar.ini gives no address for it or
// one that is not a web address; empty when it gives one.
QString indirizzo_mancante(const QString& sito);

// Why https addresses cannot be fetched, translated, the library named with the loader's reason:
// the toolkit loads its TLS support (its TLS plugin, and the system's libssl through it) at the first
// https request, not at the start. Empty when it is there.
QString tls_mancante();

// Starts the download; `fatto` runs once with what came back. An invalid address answers nothing
// received, after the call returns; so does an https address while the TLS support cannot be
// loaded (`senza_tls`). Returns the reply under way (null for an invalid address),
// which the caller may abort.
QNetworkReply* scarica(const RichiestaHttp& richiesta, std::function<void(RispostaHttp)> fatto);
// Ends a download under way at the user's request: its answer comes with `annullata` set.
void annulla_scaricamento(QNetworkReply* risposta);

// A download its owner ends: started as scarica() starts one, it goes on while the object lives.
// ferma() stops it (its answer comes with `annullata`, inside the call); the destructor stops it
// with no answer at all. Either way the reply and its callbacks are freed there and then, with no
// event loop needed afterwards, or, when the owner ends it from inside its answer, as soon as
// that answer is over. Downloads still under way when the program ends stop with no answer.
class Scaricamento {
public:
    Scaricamento() = default;
    Scaricamento(const RichiestaHttp& richiesta, std::function<void(RispostaHttp)> fatto);
    ~Scaricamento();
    Scaricamento(Scaricamento&& altro) noexcept;
    Scaricamento& operator=(Scaricamento&& altro) noexcept;
    Scaricamento(const Scaricamento&) = delete;
    Scaricamento& operator=(const Scaricamento&) = delete;

    void ferma();
    bool in_corso() const;

private:
    void chiudi(bool muta);
    QPointer<QNetworkReply> risposta_;
};

// The replies of downloads not freed yet: a reply lives from scarica() until the event loop frees
// it after its answer, or until its owner (Scaricamento) ends it.
int risposte_aperte();

} // namespace vm::ui
