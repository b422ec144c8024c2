// Every window of the companion, in both languages: no two of its controls showing together share
// an access key (in English "E&xit" and "Exclude sign &X" once did, so Alt+X never exited), nor
// two controls in view and enabled while one of its panels is raised (the bookmakers' "&Annulla"
// once met the odds window's "&Apri", so Alt+A only moved the focus).
#include "support/ui/programma.h"
#include "support/ui/tasti_accesso.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"

namespace {

class TastiAccessoCompagno : public ProgrammaDiProva {
protected:
    void TearDown() override {
        for (const vm::ui::IdFinestra& id : vm::ui::compagno::catalogo().finestre) vm::ui::Registry::instance().unload(id);
        ProgrammaDiProva::TearDown();
    }
};

TEST_F(TastiAccessoCompagno, NessunaFinestraDelCompagnoHaUnTastoDAccessoCondiviso) {
    const auto mostra = [](vm::ui::IdFinestra id) -> QWidget* {
        QWidget* w = vm::ui::Registry::instance().get(id);
        if (w) w->show();
        return w;
    };
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        const QStringList condivisi = tasti_accesso_condivisi(vm::ui::compagno::catalogo(), QString::fromLatin1(lingua), mostra);
        EXPECT_TRUE(condivisi.isEmpty()) << condivisi.join(u'\n').toStdString();
    }
}

} // namespace
