#include "core/update/firma.h"

#include "core/programma/parte_caricata.h"
#include "core/translation/traduci.h"
#include "core/update/openssl/operazioni_firma.h"
#include "core/update/pacchetto.h"

namespace vm::aggiornamento {

using vm::lingua::da_tradurre;

namespace {

// The cryptography, loaded at the first signature; a part that cannot be loaded is said, never
// taken for a wrong signature.
const OperazioniFirma& operazioni() {
    QString dettaglio;
    const auto* o = vm::programma::operazioni_della_parte<OperazioniFirma>(parte_firma, simbolo_operazioni_firma, &dettaglio);
    if (!o) throw ErroreAggiornamento(QString::fromUtf8(vm::programma::parte_non_caricata), dettaglio);
    return *o;
}

[[noreturn]] void chiave_illeggibile() {
    throw ErroreAggiornamento(da_tradurre("La chiave di firma non è leggibile."));
}

QString base64(const QByteArray& pubblica) { return QString::fromLatin1(pubblica.toBase64()); }

} // namespace

bool firma_valida(const QByteArray& dati, const QByteArray& firma, const QString& chiave_pubblica) {
    if (firma.size() != lunghezza_firma) return false;
    const auto decodifica = QByteArray::fromBase64Encoding(chiave_pubblica.trimmed().toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
    if (!decodifica || decodifica.decoded.size() != 32) return false;
    return operazioni().verifica(dati, firma, decodifica.decoded);
}

CoppiaChiavi nuova_coppia_chiavi() {
    CoppiaChiavi coppia;
    QByteArray pubblica;
    if (!operazioni().nuova_coppia(&coppia.privata_pem, &pubblica)) chiave_illeggibile();
    coppia.pubblica = base64(pubblica);
    return coppia;
}

QByteArray firma(const QByteArray& dati, const QByteArray& privata_pem) {
    QByteArray out;
    if (!operazioni().firma(dati, privata_pem, &out)) chiave_illeggibile();
    return out;
}

QString chiave_pubblica(const QByteArray& privata_pem) {
    QByteArray pubblica;
    if (!operazioni().pubblica(privata_pem, &pubblica)) chiave_illeggibile();
    return base64(pubblica);
}

} // namespace vm::aggiornamento
