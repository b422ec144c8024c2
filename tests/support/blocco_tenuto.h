#pragma once
// The lock file <file>.lock held by another process (a Figlio child), as the other program holds
// it while it changes the file: taken when the object is made, held until lascia() or the end.
#include "support/figlio.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QString>

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include <unistd.h>

class BloccoTenuto {
public:
    explicit BloccoTenuto(const QString& file)
        : nome_(file + QStringLiteral(".lock")), via_(apri_tubo()),
          figlio_(std::make_unique<Figlio>(
              [this](int giro) {
                  static std::unique_ptr<QLockFile> tenuto;
                  if (giro == 0) {
                      tenuto = std::make_unique<QLockFile>(nome_);
                      if (!tenuto->tryLock(0)) throw std::runtime_error("lock not taken");
                      return;
                  }
                  char c;
                  ::close(via_[1]);
                  (void)::read(via_[0], &c, 1);  // until lascia() (or the test's end)
                  tenuto->unlock();
              },
              2)) {
        ::close(via_[0]);
        via_[0] = -1;
        // held once the lock names the child, its pid written
        const QDeadlineTimer limite(20000);
        qint64 pid = 0;
        while (!(QLockFile(nome_).getLockInfo(&pid, nullptr, nullptr) && pid > 0) && !limite.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (pid <= 0) throw std::runtime_error("the child did not take the lock");
    }
    ~BloccoTenuto() { lascia(); }
    BloccoTenuto(const BloccoTenuto&) = delete;
    BloccoTenuto& operator=(const BloccoTenuto&) = delete;

    // Lets the lock go, and waits for the child to end; true when it held and let go the lock.
    bool lascia() {
        if (via_[1] >= 0) {
            ::close(via_[1]);  // the child's read ends
            via_[1] = -1;
            lasciato_ = figlio_->esiti() == "xx";
        }
        return lasciato_;
    }

private:
    static std::array<int, 2> apri_tubo() {
        std::array<int, 2> t{-1, -1};
        if (::pipe(t.data()) != 0) throw std::runtime_error("pipe");
        return t;
    }
    QString nome_;
    std::array<int, 2> via_;
    std::unique_ptr<Figlio> figlio_;
    bool lasciato_ = false;
};
