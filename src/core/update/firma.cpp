#include "core/update/firma.h"

#include "core/translation/traduci.h"
#include "core/update/pacchetto.h"

#include <QCoreApplication>
#include <QThread>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace vm::aggiornamento {

using vm::lingua::da_tradurre;

namespace {

struct LiberaChiave { void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); } };
struct LiberaContesto { void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); } };
struct LiberaBio { void operator()(BIO* b) const { BIO_free(b); } };
using Chiave = std::unique_ptr<EVP_PKEY, LiberaChiave>;
using Contesto = std::unique_ptr<EVP_MD_CTX, LiberaContesto>;

// OpenSSL gives each thread that calls it state of its own (its error queue among it), which it
// frees when the thread ends, in the thread's last steps, after Qt has already said that the
// thread finished. A worker of the pool that checked a signature and ends as the program ends
// would still hold that state while the process's last checks run. So the functions here, called
// off the main thread, free it before they return: the next call there makes it anew.
struct StatoDelThread {
    StatoDelThread() = default;
    StatoDelThread(const StatoDelThread&) = delete;
    StatoDelThread& operator=(const StatoDelThread&) = delete;
    ~StatoDelThread() {
        const QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() != app->thread()) OPENSSL_thread_stop();
    }
};

[[noreturn]] void chiave_illeggibile() {
    throw ErroreAggiornamento(da_tradurre("La chiave di firma non è leggibile."));
}

Chiave leggi_privata(const QByteArray& pem) {
    std::unique_ptr<BIO, LiberaBio> bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    if (!bio) chiave_illeggibile();
    Chiave k(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!k || EVP_PKEY_get_id(k.get()) != EVP_PKEY_ED25519) chiave_illeggibile();
    return k;
}

QString pubblica_di(EVP_PKEY* k) {
    unsigned char grezza[32];
    size_t n = sizeof grezza;
    if (EVP_PKEY_get_raw_public_key(k, grezza, &n) != 1 || n != sizeof grezza) chiave_illeggibile();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(grezza), 32).toBase64());
}

} // namespace

bool firma_valida(const QByteArray& dati, const QByteArray& firma, const QString& chiave_pubblica) {
    const StatoDelThread stato;
    if (firma.size() != lunghezza_firma) return false;
    const auto decodifica = QByteArray::fromBase64Encoding(chiave_pubblica.trimmed().toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
    if (!decodifica || decodifica.decoded.size() != 32) return false;
    Chiave k(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(decodifica.decoded.constData()), 32));
    Contesto c(EVP_MD_CTX_new());
    if (!k || !c || EVP_DigestVerifyInit(c.get(), nullptr, nullptr, nullptr, k.get()) != 1) return false;
    return EVP_DigestVerify(c.get(), reinterpret_cast<const unsigned char*>(firma.constData()), static_cast<size_t>(firma.size()),
                            reinterpret_cast<const unsigned char*>(dati.constData()), static_cast<size_t>(dati.size())) == 1;
}

CoppiaChiavi nuova_coppia_chiavi() {
    const StatoDelThread stato;
    Chiave k(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!k) chiave_illeggibile();
    std::unique_ptr<BIO, LiberaBio> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), k.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) chiave_illeggibile();
    char* p = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &p);
    return {QByteArray(p, static_cast<qsizetype>(n)), pubblica_di(k.get())};
}

QByteArray firma(const QByteArray& dati, const QByteArray& privata_pem) {
    const StatoDelThread stato;
    Chiave k = leggi_privata(privata_pem);
    Contesto c(EVP_MD_CTX_new());
    if (!c || EVP_DigestSignInit(c.get(), nullptr, nullptr, nullptr, k.get()) != 1) chiave_illeggibile();
    QByteArray out(lunghezza_firma, Qt::Uninitialized);
    size_t n = static_cast<size_t>(out.size());
    if (EVP_DigestSign(c.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                       reinterpret_cast<const unsigned char*>(dati.constData()), static_cast<size_t>(dati.size())) != 1)
        chiave_illeggibile();
    out.resize(static_cast<qsizetype>(n));
    return out;
}

QString chiave_pubblica(const QByteArray& privata_pem) {
    const StatoDelThread stato;
    return pubblica_di(leggi_privata(privata_pem).get());
}

} // namespace vm::aggiornamento
