#pragma once
// A child process of the test (fork) working on the test's folder beside the test itself, as
// the other program or a run that gets killed would: each round of its work writes one byte to a
// pipe (what the work returns, when it returns a char), so that the parent can kill it in the
// middle of a later round, or read what every round reported once it has ended.
#include <QByteArray>

#include <csignal>
#include <stdexcept>
#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

class Figlio {
public:
    // Runs lavoro(giro) for giro = 0, 1, ... until killed or, when `giri` >= 0, for `giri` rounds
    // and then ends with status 0. A round that throws ends the child with status 2.
    template <class F>
    explicit Figlio(F lavoro, int giri = -1) {
        if (::pipe(tubo_) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(tubo_[0]);
            try {
                for (int giro = 0; giri < 0 || giro < giri; ++giro) {
                    char c = 'x';
                    if constexpr (std::is_void_v<decltype(lavoro(giro))>) lavoro(giro);
                    else c = lavoro(giro);
                    if (::write(tubo_[1], &c, 1) != 1) ::_exit(3);
                }
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(tubo_[1]);
    }
    Figlio(const Figlio&) = delete;
    Figlio& operator=(const Figlio&) = delete;
    ~Figlio() {
        if (!finito_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (tubo_[0] >= 0) ::close(tubo_[0]);
    }

    // Waits for a child that kills itself. False when it ended otherwise.
    bool attendi_fine() { return fine() == -SIGKILL; }
    // Waits for `giri` rounds, lets the next run for `attesa_us` microseconds, then kills.
    // False when the child ended on its own (a failure of its work).
    bool uccidi_dopo(int giri, int attesa_us) {
        char c;
        for (int i = 0; i < giri; ++i)
            if (::read(tubo_[0], &c, 1) != 1) break;
        ::usleep(useconds_t(attesa_us));
        ::kill(pid_, SIGKILL);
        return fine() == -SIGKILL;
    }
    // Whether the child still works (it has not ended).
    bool in_corso() {
        if (finito_) return false;
        int stato = 0;
        if (::waitpid(pid_, &stato, WNOHANG) == 0) return true;
        finito_ = true;
        stato_ = stato;
        return false;
    }
    // Every byte its rounds wrote, once it has ended; empty when it did not end with status 0.
    QByteArray esiti() {
        QByteArray letti;
        char buf[256];
        for (ssize_t n; (n = ::read(tubo_[0], buf, sizeof buf)) > 0;) letti.append(buf, qsizetype(n));
        return fine() == 0 ? letti : QByteArray();
    }

private:
    // The exit status, or minus the signal that ended it.
    int fine() {
        if (!finito_) {
            ::waitpid(pid_, &stato_, 0);
            finito_ = true;
        }
        if (tubo_[0] >= 0) {
            ::close(tubo_[0]);
            tubo_[0] = -1;
        }
        return WIFSIGNALED(stato_) ? -WTERMSIG(stato_) : WEXITSTATUS(stato_);
    }

    int tubo_[2]{-1, -1};
    pid_t pid_ = -1;
    bool finito_ = false;
    int stato_ = 0;
};
