// What some sources answered, put over the validators of the folder: the others stay, an address
// answered anew takes its new validator, one answered without any is forgotten.
#include "core/update/fonti.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace agg = vm::aggiornamento;

TEST(RicordaValidatori, TheSourcesAnsweredChangeAndTheOthersStay) {
    QTemporaryDir dir;
    agg::Validatori prima;
    prima.insert("https://127.0.0.1:8001/it.1.json", {"\"1\"", {}});
    prima.insert("https://127.0.0.1:8002/en.1.json", {"\"b\"", {}});
    prima.insert("https://127.0.0.1:8003/I1.csv", {{}, "Fri, 18 Dec 2026 08:00:00 GMT"});
    ASSERT_TRUE(agg::scrivi_validatori(dir.path(), prima));

    agg::Validatori nuovi;
    nuovi.insert("https://127.0.0.1:8001/it.1.json", {"\"2\"", {}});
    nuovi.insert("https://127.0.0.1:8003/I1.csv", {});  // answered without a validator
    nuovi.insert("https://127.0.0.1:8004/es.1.json", {{}, "Sat, 19 Dec 2026 08:00:00 GMT"});
    ASSERT_TRUE(agg::ricorda_validatori(dir.path(), nuovi));

    const agg::Validatori letti = agg::leggi_validatori(dir.path());
    EXPECT_EQ(letti.size(), 3);
    EXPECT_EQ(letti.value("https://127.0.0.1:8001/it.1.json").etag, "\"2\"");
    EXPECT_EQ(letti.value("https://127.0.0.1:8002/en.1.json").etag, "\"b\"");
    EXPECT_FALSE(letti.contains("https://127.0.0.1:8003/I1.csv"));
    EXPECT_EQ(letti.value("https://127.0.0.1:8004/es.1.json").modificato, "Sat, 19 Dec 2026 08:00:00 GMT");
}

TEST(RicordaValidatori, AFolderThatCannotBeWrittenSaysSo) {
    QString errore;
    agg::Validatori nuovi;
    nuovi.insert("https://127.0.0.1:8001/it.1.json", {"\"1\"", {}});
    EXPECT_FALSE(agg::ricorda_validatori(QStringLiteral("/proc/velmar-nessuna-cartella"), nuovi, &errore));
    EXPECT_FALSE(errore.isEmpty());
}
