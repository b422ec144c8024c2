#pragma once
// A full disk for real, for as long as the guard lives: a file size limit of `byte` bytes makes
// every write past it fail as on a full disk (the signal that the limit raises is ignored).
#include <sys/resource.h>

#include <csignal>

class DiscoPieno {
public:
    explicit DiscoPieno(rlim_t byte = 0) : gestore_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &prima_);
        rlimit limite = prima_;
        limite.rlim_cur = byte;
        attivo_ = setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~DiscoPieno() {
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, gestore_);
    }
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;
    // Whether the limit is in force.
    bool attivo() const { return attivo_; }

private:
    rlimit prima_{};
    void (*gestore_)(int);
    bool attivo_ = false;
};
