// The parts of the programs loaded at their first use: found in the build's program folder, and
// a part or a function that is not there said with the loader's reason, never taken as found.
#include "core/programma/parte_caricata.h"
#include "core/update/openssl/operazioni_firma.h"

#include <gtest/gtest.h>

namespace {

TEST(ParteCaricata, ThePartIsFoundAndGivesItsFunction) {
    QString dettaglio = QStringLiteral("untouched");
    EXPECT_NE(vm::programma::simbolo_della_parte(vm::aggiornamento::parte_firma, vm::aggiornamento::simbolo_operazioni_firma, &dettaglio),
              nullptr);
    EXPECT_EQ(dettaglio, QStringLiteral("untouched"));
}

TEST(ParteCaricata, AMissingPartOrFunctionIsSaidWithTheLoadersReason) {
    QString dettaglio;
    EXPECT_EQ(vm::programma::simbolo_della_parte("velmar_nessuna", "velmar_operazioni_nessuna", &dettaglio), nullptr);
    // The loader's own reason, in the system's language, naming what is missing.
    EXPECT_TRUE(dettaglio.startsWith(QStringLiteral("libvelmar_nessuna.so: "))) << dettaglio.toStdString();
    dettaglio.clear();
    EXPECT_EQ(vm::programma::simbolo_della_parte(vm::aggiornamento::parte_firma, "velmar_operazioni_nessuna", &dettaglio), nullptr);
    EXPECT_TRUE(dettaglio.contains(QStringLiteral("velmar_operazioni_nessuna"))) << dettaglio.toStdString();
}

} // namespace
