// A download against a server that sends as fast as it can, with no length announced: the
// client stops at its bound, having held little more than the bound meanwhile. A download still
// under way when the program ends leaves nothing behind.
#include "core/update/pacchetto.h"
#include "support/figlio.h"
#include "ui/common/scaricamento.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A kilobyte figure of /proc/self/status ("VmHWM", "VmRSS").
qint64 memoria_kb(const char* voce) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith(QByteArray(voce) + ':')) return riga.mid(int(qstrlen(voce)) + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// A listening socket on the loopback, and the port it got.
struct Ascolto {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int porta = 0;
    Ascolto() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(fd, 1) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        porta = ntohs(a.sin_port);
    }
    ~Ascolto() { ::close(fd); }
};

constexpr int mebibyte = 1024 * 1024;

TEST(Scaricamento, AFastChunkedServerIsStoppedAtTheBoundWithMemoryNearIt) {
    const qint64 massimo = vm::aggiornamento::massimo_pacchetto;
    Ascolto ascolto;
    ASSERT_NE(ascolto.porta, 0);
    // Chunks of 1 MiB up to 1 GiB, each sent as soon as the socket takes it; the child answers
    // how many whole MiB it got out before the client went away.
    const std::string pezzo = "100000\r\n" + std::string(mebibyte, 'x') + "\r\n";
    Figlio server(
        [&](int) -> char {
            const int c = ::accept(ascolto.fd, nullptr, nullptr);
            char richiesta[4096];
            std::string letta;
            while (letta.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::read(c, richiesta, sizeof richiesta);
                if (n <= 0) return 0;
                letta.append(richiesta, std::size_t(n));
            }
            const char testa[] = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
            if (::send(c, testa, sizeof testa - 1, MSG_NOSIGNAL) < 0) return 0;
            int inviati = 0;
            for (; inviati < 1024; ++inviati)
                for (std::size_t fatto = 0; fatto < pezzo.size();) {
                    const ssize_t n = ::send(c, pezzo.data() + fatto, pezzo.size() - fatto, MSG_NOSIGNAL);
                    if (n <= 0) return char(std::min(inviati, 255));
                    fatto += std::size_t(n);
                }
            return char(255);
        },
        1);

    // The peak is measured from here on (writing 5 resets the high-water mark).
    QFile azzera("/proc/self/clear_refs");
    const bool picco_azzerato = azzera.open(QIODevice::WriteOnly) && azzera.write("5") == 1;
    azzera.close();
    const qint64 prima_kb = memoria_kb("VmRSS");

    std::optional<vm::ui::RispostaHttp> risposta;
    vm::ui::RichiestaHttp q;
    q.url = QUrl(QStringLiteral("http://127.0.0.1:%1/velm100.zlb").arg(ascolto.porta));
    q.massimo = massimo;
    vm::ui::scarica(q, [&](vm::ui::RispostaHttp r) { risposta = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return risposta.has_value(); }, 60000));
    EXPECT_TRUE(risposta->troppo_grande);
    EXPECT_FALSE(risposta->ricevuta);
    EXPECT_TRUE(risposta->corpo.isEmpty());

    const QByteArray inviati = server.esiti();
    ASSERT_EQ(inviati.size(), 1);
    // What the server got out: the bound, the client's small window and the kernel's buffers.
    const int mib_inviati = static_cast<unsigned char>(inviati[0]);
    EXPECT_GE(mib_inviati, massimo / mebibyte);
    EXPECT_LE(mib_inviati, massimo / mebibyte + 16);

#if defined(VELMAR_SANITIZZATO)
    GTEST_SKIP() << "the sanitizer keeps freed blocks in quarantine, so the peak is its own";
#endif
    if (!picco_azzerato) GTEST_SKIP() << "the peak of this process cannot be reset here";
    const qint64 picco_kb = memoria_kb("VmHWM");
    ASSERT_GT(picco_kb, 0);
    std::cerr << "download peak growth: " << (picco_kb - prima_kb) / 1024 << " MiB over a bound of " << massimo / mebibyte << " MiB\n";
    EXPECT_LT((picco_kb - prima_kb) * 1024, massimo + 32LL * mebibyte);
}

// The program's end stops a download still under way, with no answer, and frees everything of it,
// Qt's objects in its network thread too: the sanitizer's leak check at the program's end is the
// check. The server, a child process, takes the request, answers nothing and lives until the
// program has ended.
TEST(Scaricamento, ADownloadStillUnderWayWhenTheProgramEndsLeavesNothingBehind) {
    Ascolto ascolto;
    ASSERT_NE(ascolto.porta, 0);
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t genitore = ::getpid();
    if (::fork() == 0) {
        const int c = ::accept(ascolto.fd, nullptr, nullptr);
        std::string letta;
        char pezzo[4096];
        while (letta.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::read(c, pezzo, sizeof pezzo);
            if (n <= 0) ::_exit(1);
            letta.append(pezzo, std::size_t(n));
        }
        if (::write(tubo[1], "x", 1) != 1) ::_exit(1);
        while (::getppid() == genitore) ::usleep(20000);
        ::_exit(0);
    }
    ::close(tubo[1]);
    static bool risposto = false;
    vm::ui::RichiestaHttp q;
    q.url = QUrl(QStringLiteral("http://127.0.0.1:%1/velm100.zlb").arg(ascolto.porta));
    q.massimo = 1024;
    q.timeout_secondi = q.durata_massima_secondi = 24 * 3600;
    vm::ui::scarica(q, [](vm::ui::RispostaHttp) { risposto = true; });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pollfd p{tubo[0], POLLIN, 0};
            return ::poll(&p, 1, 0) == 1;
        },
        20000));
    ::close(tubo[0]);
    EXPECT_GE(vm::ui::risposte_aperte(), 1);
    EXPECT_FALSE(risposto);
}

} // namespace
