// A program built as the programs are, which a test runs as a child: with no argument, or an
// argument it does not know, it fails as the programs fail (status 1, a line on standard error),
// and on that road reads past the end of a heap block. "--bene" ends it well, with nothing read.
#include "sanitizzato/fila.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--bene") return 0;
    std::fprintf(stderr, "argomento sconosciuto (%d)\n", vm::sentinella::leggi_oltre_la_fine());
    return 1;
}
