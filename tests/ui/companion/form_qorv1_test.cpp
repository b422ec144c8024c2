// The companion's main window: titled as the companion, and "&ESCI" ends the program.
#include "support/ui/programma.h"
#include "ui/common/procedure.h"
#include "ui/common/registry.h"
#include "ui/companion/form_qorv1.h"

#include <QPushButton>
#include <QTest>

using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;

class FormQorv1 : public ProgrammaDiProva {};

TEST_F(FormQorv1, IsTitledAsTheCompanionAndEndsTheProgramFromEsci) {
    auto* w = Registry::instance().get<form_qorv1>(QStringLiteral("form_qorv1"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Velmora Zentar"));
    w->show();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(terminazioni, 1);
    Registry::instance().unload(QStringLiteral("form_qorv1"));
}

TEST_F(FormQorv1, OnlyTheCompanionsWindowsAreDeclared) {
    EXPECT_TRUE(Registry::instance().declared(QStringLiteral("form_qorv1")));
    for (const char* n : {"MDIForm1", "frmSplash", "frmcampionati"}) EXPECT_FALSE(Registry::instance().declared(n)) << n;
}
