/*
 * Checks that the archive and system paths end in one separator whether or not the program folder
 * given ends in one.
 */
#include "core/programma/stato.h"
#include <gtest/gtest.h>

TEST(Stato, FoldersEndInSeparatorWhateverTheProgramFolder) {
    for (const QString& base : {QString("/opt/velmar"), QString("/opt/velmar/")}) {
        vm::programma::imposta_cartelle(base);
        EXPECT_EQ(vm::programma::stato().percorso_archivi, "/opt/velmar/archivi/");
        EXPECT_EQ(vm::programma::stato().percorso_sistemi, "/opt/velmar/sistemi/");
    }
}
