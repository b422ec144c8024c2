// What a download says when it goes wrong after its status came: a body cut off names the bytes
// that came; a gzip body of several members is read whole; a compressed body that inflates past
// the bound is ended there, every time, at once
// (never by the overall limit); an https fetch of the program leaves nothing of the toolkit on
// standard error, and one whose TLS library cannot be loaded names that library.
#include "support/server_http.h"
#include "ui/common/scaricamento.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <zlib.h>

#include <unistd.h>

#include <optional>

namespace {

using vm::ui::RispostaHttp;

constexpr qint64 mib = 1024 * 1024;

// `dati` compressed as a gzip (31), zlib (15) or raw deflate (-15) stream; with `blocchi`, then
// that many more megabytes of zeros, each flushed whole (so every such block is the same bytes).
QByteArray comprimi(const QByteArray& dati, int finestra, QByteArray* blocco = nullptr) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, finestra, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    const auto passa = [&z](const QByteArray& in, int modo) {
        QByteArray out;
        char pezzo[64 * 1024];
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(pezzo);
            z.avail_out = sizeof pezzo;
            deflate(&z, modo);
            out.append(pezzo, qsizetype(sizeof pezzo - z.avail_out));
        } while (z.avail_out == 0 || z.avail_in > 0);
        return out;
    };
    QByteArray out;
    if (blocco) {
        // The stream's head and a first block, then the block that repeats for ever.
        const QByteArray zeri(int(mib), '\0');
        out = passa(zeri, Z_FULL_FLUSH);
        *blocco = passa(zeri, Z_FULL_FLUSH);
    } else {
        out = passa(dati, Z_FINISH);
    }
    deflateEnd(&z);
    return out;
}

// Answers each request with the head and the bytes it holds, sent at once, then closes.
class ServerGrezzo : public ServerHttp {
public:
    QByteArray risposta;

protected:
    void rispondi(QTcpSocket* s, const QByteArray&) override {
        s->write(risposta);
        s->disconnectFromHost();
    }
};

// A compressed answer that never ends: megabytes of zeros in chunks, for as long as the client
// reads; `a_goccia` sends one block at a time as the socket takes it, else sixteen.
class ServerSenzaFine : public ServerHttp {
public:
    QByteArray testa, blocco;
    const char* codifica = "gzip";
    bool a_goccia = false;

protected:
    void rispondi(QTcpSocket* s, const QByteArray&) override {
        const auto pezzo = [](const QByteArray& b) { return QByteArray::number(b.size(), 16) + "\r\n" + b + "\r\n"; };
        s->write("HTTP/1.1 200 OK\r\nContent-Encoding: " + QByteArray(codifica) + "\r\nTransfer-Encoding: chunked\r\n\r\n" +
                 pezzo(testa));
        const QByteArray altri = pezzo(blocco).repeated(a_goccia ? 1 : 16);
        QObject::connect(s, &QTcpSocket::bytesWritten, s, [s, altri] {
            if (s->bytesToWrite() == 0) s->write(altri);
        });
    }
};

RispostaHttp scarica(const QString& indirizzo, qint64 massimo) {
    std::optional<RispostaHttp> r;
    vm::ui::RichiestaHttp q;
    q.url = QUrl(indirizzo);
    q.massimo = massimo;
    q.timeout_secondi = 60;
    q.durata_massima_secondi = 120;
    vm::ui::scarica(q, [&](RispostaHttp a) { r = std::move(a); });
    if (!QTest::qWaitFor([&] { return r.has_value(); }, 150000)) return {};
    return *r;
}

TEST(ScaricamentoEsiti, ABodyCutOffAfterItsStatusSaysHowMuchCame) {
    const QByteArray mille(1000, 'x');
    struct Caso {
        const char* nome;
        QByteArray risposta;
    };
    const Caso casi[] = {
        {"announced length", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + mille},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3e8\r\n" + mille + "\r\n"},
    };
    for (const Caso& c : casi) {
        ServerGrezzo server;
        server.risposta = c.risposta;
        const RispostaHttp r = scarica(server.indirizzo() + "/it.1.json", 16 * mib);
        EXPECT_FALSE(r.ricevuta) << c.nome;
        EXPECT_TRUE(r.interrotta) << c.nome;
        EXPECT_FALSE(r.troppo_grande) << c.nome;
        EXPECT_EQ(r.codice, 200) << c.nome;
        EXPECT_EQ(r.ricevuti, 1000) << c.nome;
    }
    // A whole body is no cut.
    ServerGrezzo server;
    server.risposta = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + mille;
    const RispostaHttp r = scarica(server.indirizzo() + "/it.1.json", 16 * mib);
    EXPECT_TRUE(r.ricevuta);
    EXPECT_FALSE(r.interrotta);
    EXPECT_EQ(r.corpo, mille);
}

TEST(ScaricamentoEsiti, ACompressedBodyIsInflatedWithinTheBoundAndABadOneSaysSo) {
    QByteArray testo;
    for (int i = 0; i < 2000; ++i) testo += "2024-08-17,1,Genoa CFC,FC Internazionale Milano,1,1,2,2\n";
    const QByteArray gzip = comprimi(testo, 31);
    // Two gzip members one after the other, as `cat a.gz b.gz` makes them.
    const QByteArray membri = comprimi(testo.left(30000), 31) + comprimi(testo.mid(30000), 31);
    struct Caso {
        const char* nome;
        QByteArray codifica, corpo;
        bool ricevuta, interrotta, illeggibile;
    };
    const Caso casi[] = {
        {"gzip", "gzip", gzip, true, false, false},
        {"deflate", "deflate", comprimi(testo, 15), true, false, false},
        {"raw deflate", "deflate", comprimi(testo, -15), true, false, false},
        {"stream cut short", "gzip", gzip.left(gzip.size() / 2), false, true, false},
        {"gzip of two members", "gzip", membri, true, false, false},
        {"gzip, then zeros after its end", "gzip", gzip + QByteArray(8, '\0'), true, false, false},
        {"second member cut short", "gzip", membri.left(membri.size() - 20), false, true, false},
        {"not compressed", "gzip", testo, false, false, true},
        {"an encoding not asked for", "br", testo, false, false, true},
    };
    for (const Caso& c : casi) {
        ServerGrezzo server;
        server.risposta = "HTTP/1.1 200 OK\r\nContent-Encoding: " + c.codifica + "\r\nContent-Length: " +
                          QByteArray::number(c.corpo.size()) + "\r\n\r\n" + c.corpo;
        const RispostaHttp r = scarica(server.indirizzo() + "/it.1.json", 16 * mib);
        EXPECT_EQ(r.ricevuta, c.ricevuta) << c.nome;
        EXPECT_EQ(r.interrotta, c.interrotta) << c.nome;
        EXPECT_EQ(r.illeggibile, c.illeggibile) << c.nome;
        EXPECT_EQ(r.corpo, c.ricevuta ? testo : QByteArray()) << c.nome;
        if (!c.illeggibile) {
            EXPECT_EQ(r.ricevuti > 0, c.ricevuta || c.interrotta) << c.nome;
        }
    }
}

TEST(ScaricamentoEsiti, ACompressedBodyThatInflatesPastTheBoundEndsThereEveryTime) {
    for (const char* codifica : {"gzip", "deflate"}) {
        ServerSenzaFine server;
        server.codifica = codifica;
        server.testa = comprimi({}, QByteArray(codifica) == "gzip" ? 31 : 15, &server.blocco);
        ASSERT_FALSE(server.blocco.isEmpty());
        for (const qint64 massimo : {qint64(1) * mib, 16 * mib}) {
            for (int giro = 0; giro < 15; ++giro) {
                server.a_goccia = giro % 2 == 1;
                QElapsedTimer tempo;
                tempo.start();
                const RispostaHttp r = scarica(server.indirizzo() + "/it.1.json", massimo);
                const qint64 ms = tempo.elapsed();
                const std::string caso =
                    std::string(codifica) + ", bound " + std::to_string(massimo / mib) + " MiB, run " + std::to_string(giro);
                EXPECT_FALSE(r.ricevuta) << caso;
                EXPECT_TRUE(r.troppo_grande) << caso << ": " << r.errore.toStdString();
                EXPECT_TRUE(r.compressa) << caso;
                EXPECT_FALSE(r.scaduta) << caso;
                EXPECT_TRUE(r.corpo.isEmpty()) << caso;
                EXPECT_LT(ms, 20000) << caso;
            }
        }
    }
}

TEST(ScaricamentoEsiti, AnHttpsFetchOfTheProgramLeavesNothingOfTheToolkitOnStandardError) {
    ASSERT_FALSE(CertificatoProva::uno().certificato.isNull());
    ServerHttp server(true);
    server.corpo = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
    QTemporaryDir cartella;
    QProcess programma;
    programma.start(QStringLiteral(VELMAR_PROGRAM_DIR "/velmar_eng"),
                    {"--cartella", cartella.path(), "--importa", server.indirizzo() + "/A_2024-2025.csv"});
    ASSERT_TRUE(programma.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return programma.state() == QProcess::NotRunning; }, 60000));
    const QString errori = QString::fromUtf8(programma.readAllStandardError());
    // The program's certificate check refuses the test's certificate: one line says so.
    EXPECT_EQ(programma.exitCode(), 1);
    EXPECT_TRUE(errori.contains("SSL")) << errori.toStdString();
    EXPECT_FALSE(errori.contains("QObject")) << errori.toStdString();
    EXPECT_FALSE(errori.startsWith("qt.") || errori.contains("\nqt.")) << errori.toStdString();
}

// The toolkit loads its TLS support (its TLS plugins, libssl through them) at the first https
// request, not at the start: the program run where no TLS plugin is found (a copy of it whose
// qt.conf points the toolkit's plugins to an empty folder) names what it could not load, says
// nothing of a connection to check, and asks the server nothing.
TEST(ScaricamentoEsiti, AnHttpsFetchWhoseTlsSupportCannotBeLoadedNamesIt) {
    ServerHttp server(true);
    server.corpo = "date,matchday,home,away,ht_home,ht_away,ft_home,ft_away\n";
    QTemporaryDir cartella, programmi;
    ASSERT_TRUE(cartella.isValid() && programmi.isValid());
    const QString copia = programmi.filePath("velmar_eng");
    // A hard link where the folders share a file system, else a copy: the toolkit reads the
    // qt.conf beside the program's own path.
    if (::link(QFile::encodeName(QStringLiteral(VELMAR_PROGRAM_DIR "/velmar_eng")).constData(), QFile::encodeName(copia).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/velmar_eng"), copia));
    }
    QFile conf(programmi.filePath("qt.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins=senza_moduli\n");
    conf.close();
    QProcess programma;
    programma.start(copia, {"--cartella", cartella.path(), "--importa", server.indirizzo() + "/A_2024-2025.csv"});
    ASSERT_TRUE(programma.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return programma.state() == QProcess::NotRunning; }, 60000));
    const QString errori = QString::fromUtf8(programma.readAllStandardError());
    EXPECT_EQ(programma.exitCode(), 1) << errori.toStdString();
    EXPECT_TRUE(errori.contains("Impossibile usare gli indirizzi https: il supporto TLS non si carica (" +
                                programmi.filePath("senza_moduli/tls") + ").")) << errori.toStdString();
    EXPECT_FALSE(errori.contains("connessione")) << errori.toStdString();
    EXPECT_FALSE(errori.startsWith("qt.") || errori.contains("\nqt.")) << errori.toStdString();
    EXPECT_TRUE(server.percorsi.isEmpty());
}

} // namespace
