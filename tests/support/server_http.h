#pragma once
// A local HTTP server for download tests (header only). By default it answers every GET with the
// status, the headers and the body it holds at that moment, or stalls (reads the request and
// answers nothing); a test server of its own overrides rispondi().
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class ServerHttp {
public:
    QByteArray stato = "200 OK";
    QByteArray intestazioni;   // further header lines, each ending in "\r\n"
    QByteArray corpo;
    bool stallo = false;
    QList<QByteArray> percorsi;  // the paths asked, in order

    ServerHttp() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                aperti_ << s;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { leggi(s); });
            }
        });
    }
    virtual ~ServerHttp() = default;
    ServerHttp(const ServerHttp&) = delete;
    ServerHttp& operator=(const ServerHttp&) = delete;
    QString indirizzo() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    void ferma() { server_.close(); }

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
    QTcpServer server_;
    QList<QPointer<QTcpSocket>> aperti_;
    QHash<QTcpSocket*, QByteArray> buffer_;
};
