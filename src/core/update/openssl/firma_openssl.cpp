// The signatures' cryptography (core/update/openssl/operazioni_firma.h): built as a library of
// its own, loaded at the first signature.
#include "core/update/openssl/operazioni_firma.h"

#include "core/update/firma.h"

#include <QCoreApplication>
#include <QThread>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace vm::aggiornamento {

namespace {

struct LiberaChiave { void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); } };
struct LiberaContesto { void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); } };
struct LiberaBio { void operator()(BIO* b) const { BIO_free(b); } };
using Chiave = std::unique_ptr<EVP_PKEY, LiberaChiave>;
using Contesto = std::unique_ptr<EVP_MD_CTX, LiberaContesto>;

constexpr int lunghezza_chiave = 32;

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

const unsigned char* byte(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

Chiave leggi_privata(const QByteArray& pem) {
    std::unique_ptr<BIO, LiberaBio> bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    if (!bio) return nullptr;
    Chiave k(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!k || EVP_PKEY_get_id(k.get()) != EVP_PKEY_ED25519) return nullptr;
    return k;
}

bool pubblica_di(EVP_PKEY* k, QByteArray* pubblica) {
    unsigned char grezza[lunghezza_chiave];
    size_t n = sizeof grezza;
    if (EVP_PKEY_get_raw_public_key(k, grezza, &n) != 1 || n != sizeof grezza) return false;
    *pubblica = QByteArray(reinterpret_cast<const char*>(grezza), lunghezza_chiave);
    return true;
}

bool verifica(const QByteArray& dati, const QByteArray& firma, const QByteArray& pubblica) {
    const StatoDelThread stato;
    if (pubblica.size() != lunghezza_chiave) return false;
    Chiave k(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, byte(pubblica), lunghezza_chiave));
    Contesto c(EVP_MD_CTX_new());
    if (!k || !c || EVP_DigestVerifyInit(c.get(), nullptr, nullptr, nullptr, k.get()) != 1) return false;
    return EVP_DigestVerify(c.get(), byte(firma), static_cast<size_t>(firma.size()), byte(dati), static_cast<size_t>(dati.size())) == 1;
}

bool nuova_coppia(QByteArray* privata_pem, QByteArray* pubblica) {
    const StatoDelThread stato;
    Chiave k(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!k) return false;
    std::unique_ptr<BIO, LiberaBio> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), k.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) return false;
    char* p = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &p);
    *privata_pem = QByteArray(p, static_cast<qsizetype>(n));
    return pubblica_di(k.get(), pubblica);
}

bool firma(const QByteArray& dati, const QByteArray& privata_pem, QByteArray* firma) {
    const StatoDelThread stato;
    Chiave k = leggi_privata(privata_pem);
    Contesto c(EVP_MD_CTX_new());
    if (!k || !c || EVP_DigestSignInit(c.get(), nullptr, nullptr, nullptr, k.get()) != 1) return false;
    QByteArray out(lunghezza_firma, Qt::Uninitialized);
    size_t n = static_cast<size_t>(out.size());
    if (EVP_DigestSign(c.get(), reinterpret_cast<unsigned char*>(out.data()), &n, byte(dati), static_cast<size_t>(dati.size())) != 1)
        return false;
    out.resize(static_cast<qsizetype>(n));
    *firma = out;
    return true;
}

bool pubblica(const QByteArray& privata_pem, QByteArray* pubblica) {
    const StatoDelThread stato;
    const Chiave k = leggi_privata(privata_pem);
    return k && pubblica_di(k.get(), pubblica);
}

const OperazioniFirma operazioni{verifica, nuova_coppia, firma, pubblica};

} // namespace

} // namespace vm::aggiornamento

extern "C" __attribute__((visibility("default"))) const vm::aggiornamento::OperazioniFirma* velmar_operazioni_firma() {
    return &vm::aggiornamento::operazioni;
}
