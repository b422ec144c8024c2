#include "ui/common/scaricamento.h"

#include "ui/common/rete/operazioni_rete.h"

#include "core/programma/impostazioni.h"
#include "core/programma/parte_caricata.h"
#include "core/translation/traduci.h"

#include <QPointer>
#include <QTimer>

#include <utility>

namespace vm::ui {

namespace {

// The network layer, loaded at the first download; null, with why in `dettaglio`, when it cannot be.
const OperazioniRete* operazioni(QString* dettaglio = nullptr) {
    return vm::programma::operazioni_della_parte<OperazioniRete>(parte_rete, simbolo_operazioni_rete, dettaglio);
}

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

// A reply exists only once the layer is loaded.
void annulla_scaricamento(QObject* risposta) {
    if (risposta) operazioni()->annulla(risposta);
}

QObject* scarica(const RichiestaHttp& richiesta, std::function<void(RispostaHttp)> fatto) {
    QString dettaglio;
    if (const OperazioniRete* rete = operazioni(&dettaglio)) return rete->scarica(richiesta, std::move(fatto));
    // Said as a download that failed, after the call returns as every answer does.
    QTimer::singleShot(0, [fatto, dettaglio] {
        RispostaHttp r;
        r.errore = vm::lingua::traduci(QString::fromUtf8(vm::programma::parte_non_caricata)) + QStringLiteral(": ") + dettaglio;
        fatto(r);
    });
    return nullptr;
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

bool Scaricamento::in_corso() const { return risposta_ && !operazioni()->finita(risposta_); }

int risposte_aperte() {
    const OperazioniRete* rete = operazioni();
    return rete ? rete->aperte() : 0;
}

void Scaricamento::chiudi(bool muta) {
    if (QObject* r = std::exchange(risposta_, nullptr)) operazioni()->chiudi(r, muta);
}

} // namespace vm::ui
