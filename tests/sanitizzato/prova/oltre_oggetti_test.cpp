// The same check as oltre_test.cpp for the other kind of library the programs are made of: the
// windows are object libraries, whose objects the linker meets in another place on a test
// program's link line than a static library's.
#include "sanitizzato/fila.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(Sanitizzato, AnOverflowInAnObjectLibraryThroughATemplateATestUsesIsReported) {
    const vm::sentinella::Fila<long> fila(10, 6);
    ASSERT_EQ(fila.voce(9), 6);
    std::printf("%d %ld\n", static_cast<int>(fila.quante()), vm::sentinella::leggi_oltre_la_fine_oggetti());
}
