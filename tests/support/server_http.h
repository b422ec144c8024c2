#pragma once
// A local HTTP server for download tests (header only). By default it answers every GET with the
// status, the headers and the body it holds at that moment, or stalls (reads the request and
// answers nothing); a test server of its own overrides rispondi(). Made with `tls` it serves
// https with a certificate for 127.0.0.1 made for the test run (the openssl program), which
// FiduciaTls makes the test's downloads trust.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

// The test run's own certificate for 127.0.0.1 and its key, made once; null when openssl fails.
struct CertificatoProva {
    QSslCertificate certificato;
    QSslKey chiave;
    static const CertificatoProva& uno() {
        static const CertificatoProva fatto = [] {
            CertificatoProva out;
            QTemporaryDir dir;
            const QString chiave = dir.filePath(QStringLiteral("chiave.pem")), cert = dir.filePath(QStringLiteral("cert.pem"));
            QProcess p;
            p.start(QStringLiteral("openssl"),
                    {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", chiave,
                     "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
            if (!p.waitForFinished(30000) || p.exitCode() != 0) return out;
            QFile k(chiave), c(cert);
            if (!k.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly)) return out;
            out.chiave = QSslKey(k.readAll(), QSsl::Ec);
            out.certificato = QSslCertificate(c.readAll());
            return out;
        }();
        return fatto;
    }
};

// While it lives, the test's downloads trust the test's certificate (as one more authority;
// verification stays on).
class FiduciaTls {
public:
    FiduciaTls() : prima_(QSslConfiguration::defaultConfiguration()) {
        QSslConfiguration c = prima_;
        c.addCaCertificate(CertificatoProva::uno().certificato);
        QSslConfiguration::setDefaultConfiguration(c);
    }
    ~FiduciaTls() { QSslConfiguration::setDefaultConfiguration(prima_); }
    FiduciaTls(const FiduciaTls&) = delete;
    FiduciaTls& operator=(const FiduciaTls&) = delete;

private:
    QSslConfiguration prima_;
};

class ServerHttp {
public:
    QByteArray stato = "200 OK";
    QByteArray intestazioni;   // further header lines, each ending in "\r\n"
    QByteArray corpo;
    bool stallo = false;
    QList<QByteArray> percorsi;  // the paths asked, in order

    explicit ServerHttp(bool tls = false) : tls_(tls), server_(tls ? new QSslServer : new QTcpServer) {
        if (tls) {
            QSslConfiguration c = QSslConfiguration::defaultConfiguration();
            c.setLocalCertificate(CertificatoProva::uno().certificato);
            c.setPrivateKey(CertificatoProva::uno().chiave);
            c.setPeerVerifyMode(QSslSocket::VerifyNone);
            static_cast<QSslServer*>(server_.get())->setSslConfiguration(c);
        }
        server_->listen(QHostAddress::LocalHost, 0);
        // Once a connection can be taken (a TLS one after its handshake).
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* s = server_->nextPendingConnection()) {
                aperti_ << s;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { leggi(s); });
                // A request that came with the handshake is there already.
                if (s->bytesAvailable() > 0) leggi(s);
            }
        });
    }
    virtual ~ServerHttp() = default;
    ServerHttp(const ServerHttp&) = delete;
    ServerHttp& operator=(const ServerHttp&) = delete;
    QString indirizzo() const {
        return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http")).arg(server_->serverPort());
    }
    void ferma() { server_->close(); }

protected:
    // Answers one whole request (its head, up to the blank line); answering nothing stalls.
    virtual void rispondi(QTcpSocket* s, const QByteArray& richiesta) {
        if (stallo) return;
        invia(s, stato, corpo, intestazioni);
    }
    static void invia(QTcpSocket* s, const QByteArray& stato, const QByteArray& corpo, const QByteArray& altre = {}) {
        s->write("HTTP/1.1 " + stato + "\r\nContent-Length: " + QByteArray::number(corpo.size()) +
                 "\r\nConnection: close\r\n" + altre + "\r\n" + corpo);
        s->disconnectFromHost();
    }

private:
    void leggi(QTcpSocket* s) {
        QByteArray& in = buffer_[s];
        in += s->readAll();
        if (!in.contains("\r\n\r\n")) return;
        const QByteArray richiesta = in;
        in.clear();
        percorsi << richiesta.split(' ').value(1);
        rispondi(s, richiesta);
    }
    bool tls_;
    std::unique_ptr<QTcpServer> server_;
    QList<QPointer<QTcpSocket>> aperti_;
    QHash<QTcpSocket*, QByteArray> buffer_;
};
