#pragma once
// The check of the sanitized build (see CMakeLists.txt here): a template that the program side
// and the test side both instantiate. It is kept out of line, as the compiler keeps a larger one
// (a list's growth, a destructor, a move): each object file then carries its own copy, and the
// linker keeps one of them for the whole program, the first it meets: the program side's, whose
// library stands first on a test program's link line, when the build is as it should be.
#include <cstddef>
#include <vector>

namespace vm::sentinella {

template <typename T>
class Fila {
public:
    Fila(std::size_t quante, T valore) : voci_(quante, valore) {}
    [[gnu::noinline]] T voce(std::size_t i) const { return voci_.data()[i]; }
    std::size_t quante() const { return voci_.size(); }

private:
    std::vector<T> voci_;
};

// Program code: reads the voce one past the end of a Fila<int> of ten (a static library's), of a
// Fila<long> of ten (an object library's, the kind the windows are built as).
int leggi_oltre_la_fine();
long leggi_oltre_la_fine_oggetti();

} // namespace vm::sentinella
