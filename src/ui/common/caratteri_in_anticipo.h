#pragma once
// The font database (the system's fonts, as fontconfig lists them: some milliseconds) filled on a
// thread of its own from the moment the application object exists, while the start does its
// other work; the first text drawn waits for it only if it is not done. Qt's font database takes
// its own lock, so either thread may be the one that fills it.
#include <future>

namespace vm::ui {

class CaratteriInAnticipo {
public:
    // Made right after the application object, in the same scope: it ends before that object.
    CaratteriInAnticipo();
    // Waits for the database to be filled: the application object must outlive the filling.
    ~CaratteriInAnticipo();
    CaratteriInAnticipo(const CaratteriInAnticipo&) = delete;
    CaratteriInAnticipo& operator=(const CaratteriInAnticipo&) = delete;

private:
    std::future<void> riempimento_;
};

} // namespace vm::ui
