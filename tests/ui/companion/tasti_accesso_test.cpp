// Every window of the companion, in both languages: no two of its controls showing together share
// an access key (in English "E&xit" and "Exclude sign &X" once did, so Alt+X never exited).
#include "support/ui/programma.h"
#include "support/ui/tasti_accesso.h"
#include "ui/companion/finestre.h"

namespace {

using TastiAccessoCompagno = ProgrammaDiProva;

TEST_F(TastiAccessoCompagno, NessunaFinestraDelCompagnoHaUnTastoDAccessoCondiviso) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const QStringList condivisi = tasti_accesso_condivisi(vm::ui::compagno::catalogo(), QString::fromLatin1(lingua));
        EXPECT_TRUE(condivisi.isEmpty()) << condivisi.join(u'\n').toStdString();
    }
}

} // namespace
