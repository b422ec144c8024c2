#pragma once
// Work shared by a few threads, the calling one among them.
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace vm::fili {

// Runs `lavoro` on the calling thread and on up to `fili - 1` threads more, then waits for them
// all. `lavoro` takes its own work from what they share until none is left, so a thread that
// cannot be made (the system's limit of threads, no memory) leaves its part to the others, the
// calling thread at worst: the work is done on fewer threads, never left half done and never
// ending the program. `crea` makes one thread running its argument (std::thread by default).
// An exception of `lavoro` on the calling thread is thrown once the other threads are done.
template <class Lavoro, class Crea>
void su_fili(std::size_t fili, const Lavoro& lavoro, const Crea& crea) {
    std::vector<std::thread> altri;
    for (std::size_t f = 1; f < fili; ++f) {
        try {
            altri.push_back(crea([&lavoro] { lavoro(); }));
        } catch (const std::exception&) {
            break;  // fewer threads: the ones made and this one take the rest
        }
    }
    try {
        lavoro();
    } catch (...) {
        for (auto& t : altri) t.join();
        throw;
    }
    for (auto& t : altri) t.join();
}

template <class Lavoro>
void su_fili(std::size_t fili, const Lavoro& lavoro) {
    su_fili(fili, lavoro, [](auto&& f) { return std::thread(std::forward<decltype(f)>(f)); });
}

} // namespace vm::fili
