// An address as the program shows it and keys it: without its user part, the rest as written.
#include "core/text/indirizzo_mostrato.h"

#include <gtest/gtest.h>

TEST(IndirizzoMostrato, TheUserPartGoesAndTheRestStaysAsWritten) {
    const std::pair<const char*, const char*> casi[] = {
        {"https://user:secret@127.0.0.1/{stagione}/it.1.json", "https://127.0.0.1/{stagione}/it.1.json"},
        {"http://ut:p%40w@LocalHost:8080/a?q=1", "http://LocalHost:8080/a?q=1"},
        {"https://user@localhost", "https://localhost"},
        {"https://127.0.0.1/a@b/c?d=e@f", "https://127.0.0.1/a@b/c?d=e@f"},  // an '@' past the authority stays
        {"https://[::1]:8080/x", "https://[::1]:8080/x"},
        {"not an address @ all", "not an address @ all"},
    };
    for (const auto& [scritto, mostrato] : casi) EXPECT_EQ(vm::fmt::indirizzo_mostrato(QString::fromUtf8(scritto)), mostrato) << scritto;
    EXPECT_EQ(vm::fmt::indirizzo_mostrato(QUrl("https://user:secret@127.0.0.1:8001/it.1.json")), "https://127.0.0.1:8001/it.1.json");
}
