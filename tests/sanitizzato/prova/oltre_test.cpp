// The test side of the check: its own call makes its copy of Fila<int>::voce (unchecked, as the
// tests' own code is), then the program code reads past the end through the copy the linker kept.
// The sanitizer must report it (ctest reads the report); had the test's copy been kept, the run
// would print what lay past the end and end well.
#include "sanitizzato/fila.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(Sanitizzato, AnOverflowInProgramCodeThroughATemplateATestUsesIsReported) {
    const vm::sentinella::Fila<int> fila(10, 6);
    ASSERT_EQ(fila.voce(9), 6);
    std::printf("%d %d\n", static_cast<int>(fila.quante()), vm::sentinella::leggi_oltre_la_fine());
}
