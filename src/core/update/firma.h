#pragma once
// Detached Ed25519 signatures of update packages (velm100.zlb.sig beside velm100.zlb on the
// maker's server). The public key is kept in velmar.ini as the setting aggiornamento/chiave: the
// 32 bytes of the key in Base64. Without that setting packages are taken unsigned.
#include <QByteArray>
#include <QString>

namespace vm::aggiornamento {

inline constexpr qsizetype lunghezza_firma = 64;

// Whether `firma` (64 bytes) is a valid Ed25519 signature of `dati` under the public key given as
// Base64 text. false for a key that cannot be read, a signature of another length, or a wrong
// one; never throws.
bool firma_valida(const QByteArray& dati, const QByteArray& firma, const QString& chiave_pubblica);

// A new key pair: the private key as PEM (PKCS#8) and the public key as the Base64 text that
// aggiornamento/chiave takes. Throws ErroreAggiornamento when OpenSSL cannot make one.
struct CoppiaChiavi {
    QByteArray privata_pem;
    QString pubblica;
};
CoppiaChiavi nuova_coppia_chiavi();

// The signature of `dati` with the private key in PEM. Throws ErroreAggiornamento when the key
// cannot be read or is not an Ed25519 key.
QByteArray firma(const QByteArray& dati, const QByteArray& privata_pem);
// The public key (Base64 text) of a private key in PEM; throws as firma does.
QString chiave_pubblica(const QByteArray& privata_pem);

} // namespace vm::aggiornamento
