#include "core/files/nomi_distinti.h"

#include <gtest/gtest.h>

namespace {

TEST(NomiDistinti, ANameSharedWithAnotherFileShowsTheFoldersThatTellThemApart) {
    struct Caso {
        QStringList percorsi, attesi;
    };
    const QList<Caso> casi = {
        {{"/home/u/A_2024-2025.csv", "/tmp/it.1.json"}, {"A_2024-2025.csv", "it.1.json"}},
        {{"/d/2024-25/it.1.json", "/d/2023-24/it.1.json", "/d/2023-24/es.1.json"},
         {"2024-25/it.1.json", "2023-24/it.1.json", "es.1.json"}},
        // Folders of one name too: up to the first that differs, the whole path at the top.
        {{"/d/a/x/it.1.json", "/d/b/x/it.1.json"}, {"a/x/it.1.json", "b/x/it.1.json"}},
        {{"/a/x/it.1.json", "/b/x/it.1.json"}, {"/a/x/it.1.json", "/b/x/it.1.json"}},
        // The same file twice cannot be told apart but by its whole path.
        {{"/d/it.1.json", "/d/it.1.json"}, {"/d/it.1.json", "/d/it.1.json"}},
        {{}, {}},
    };
    for (const Caso& c : casi) EXPECT_EQ(vm::file::nomi_distinti(c.percorsi), c.attesi) << c.percorsi.join(' ').toStdString();
}

} // namespace
