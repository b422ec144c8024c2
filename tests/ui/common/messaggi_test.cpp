#include "support/ui/programma.h"
#include "core/programma/stato.h"
#include <QAbstractButton>
#include <QCoreApplication>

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
    // A question's answers with their access keys.
    for (const Caso& c : {Caso{"italiano", {"&Sì", "&No", "Annulla", "OK"}},
                          Caso{"inglese", {"&Yes", "&No", "Cancel", "OK"}}}) {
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

// A box without a title of its own is titled with the program's name, never with the name of
// the program's file that the toolkit would show.
TEST_F(Messaggi, ABoxWithoutATitleOfItsOwnShowsTheProgramsName) {
    for (const char* lingua : {"italiano", "inglese"}) {
        SCOPED_TRACE(lingua);
        vm::programma::stato().lingua = lingua;
        const vm::ui::Messaggio m{"Testo", vm::ui::titolo_messaggi(vm::ui::TitoloMessaggio::Nessuno)};
        EXPECT_EQ(vm::ui::finestra_messaggio(m)->windowTitle(), "Velmora Zentar");
        const vm::ui::Messaggio proprio{"Testo", vm::ui::titolo_messaggi()};
        EXPECT_EQ(vm::ui::finestra_messaggio(proprio)->windowTitle(), "Velmora Zentar 2012");
    }
}

// However short its text, a box is wide enough for the desktop to show its whole title, in
// either language and with either title.
TEST_F(Messaggi, ABoxIsWideEnoughForItsTitle) {
    for (const char* lingua : {"italiano", "inglese"})
        for (const auto titolo : {vm::ui::TitoloMessaggio::Programma2012, vm::ui::TitoloMessaggio::Programma}) {
            SCOPED_TRACE(lingua);
            vm::programma::stato().lingua = lingua;
            const vm::ui::Messaggio m{"Ok.", vm::ui::titolo_messaggi(titolo)};
            const auto box = vm::ui::finestra_messaggio(m);
            box->show();
            QCoreApplication::processEvents();
            QFont grassetto = box->font();
            grassetto.setBold(true);
            EXPECT_GE(box->width(), QFontMetrics(grassetto).horizontalAdvance(box->windowTitle()) + 80);
            EXPECT_GE(box->width(), vm::ui::larghezza_titolo(*box));
            box->hide();
        }
}

} // namespace
