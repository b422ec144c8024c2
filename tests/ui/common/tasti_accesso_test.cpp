// Every window of the main program, in both languages: no two of its controls showing together
// share an access key, so each Alt+letter reaches its control.
#include "support/ui/programma.h"
#include "support/ui/tasti_accesso.h"
#include "ui/shell/finestre.h"

namespace {

using TastiAccesso = ProgrammaDiProva;

TEST_F(TastiAccesso, NessunaFinestraDelProgrammaHaUnTastoDAccessoCondiviso) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const QStringList condivisi = tasti_accesso_condivisi(vm::ui::shell::catalogo(), QString::fromLatin1(lingua));
        EXPECT_TRUE(condivisi.isEmpty()) << condivisi.join(u'\n').toStdString();
    }
}

} // namespace
