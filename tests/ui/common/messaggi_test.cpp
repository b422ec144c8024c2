#include "support/ui/programma.h"
#include "core/programma/stato.h"
#include <QAbstractButton>

namespace {

using Messaggi = ProgrammaDiProva;

TEST_F(Messaggi, ButtonsAreLabelledInTheInterfaceLanguage) {
    vm::programma::imposta_cartelle(dir.path());
    const vm::ui::Messaggio m{"Salvare?", "Velmora Zentar", QMessageBox::Question,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok};
    struct Caso {
        const char* lingua;
        QStringList testi;  // Yes, No, Cancel, OK
    };
    for (const Caso& c : {Caso{"italiano", {"Sì", "No", "Annulla", "OK"}},
                          Caso{"inglese", {"Yes", "No", "Cancel", "OK"}}}) {
        SCOPED_TRACE(c.lingua);
        vm::programma::stato().lingua = c.lingua;
        const auto box = vm::ui::finestra_messaggio(m);
        const QMessageBox::StandardButton pulsanti[] = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel,
                                                        QMessageBox::Ok};
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(box->button(pulsanti[i]), nullptr);
            EXPECT_EQ(box->button(pulsanti[i])->text(), c.testi[i]);
        }
        EXPECT_EQ(box->text(), "Salvare?");
    }
}

} // namespace
