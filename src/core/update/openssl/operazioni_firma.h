#pragma once
// The Ed25519 signatures' cryptography, a part of its own (parti/libvelmar_firma.so beside the
// programs): it alone links OpenSSL's library, so that a start does not load it; the first check
// of a package's signature loads it (core/update/firma.h is what the program calls).
#include <QByteArray>

namespace vm::aggiornamento {

struct OperazioniFirma {
    // Whether `firma` is a valid signature of `dati` under the 32 bytes of `pubblica`.
    bool (*verifica)(const QByteArray& dati, const QByteArray& firma, const QByteArray& pubblica);
    // A new pair: the private key as PEM (PKCS#8), the 32 bytes of the public one; false when
    // none can be made.
    bool (*nuova_coppia)(QByteArray* privata_pem, QByteArray* pubblica);
    // The signature of `dati` with the private key in PEM; false when the key cannot be read or
    // is not an Ed25519 key.
    bool (*firma)(const QByteArray& dati, const QByteArray& privata_pem, QByteArray* firma);
    // The 32 bytes of the public key of a private key in PEM; false as firma.
    bool (*pubblica)(const QByteArray& privata_pem, QByteArray* pubblica);
};

// The part's name and its function that gives the operations (core/programma/parte_caricata.h).
inline constexpr const char* parte_firma = "velmar_firma";
inline constexpr const char* simbolo_operazioni_firma = "velmar_operazioni_firma";

} // namespace vm::aggiornamento
