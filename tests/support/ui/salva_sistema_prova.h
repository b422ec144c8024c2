#pragma once
// "Salva Scommessa" as the user does it: the window's save button `salva` opens the saved-systems
// window in mode "nuovo", the name is typed and saved; the save is written off the interface
// thread, and done once the saved-systems window has closed, which is waited for. The caller runs
// the pending deletions and looks for the file. Main-program tests only.
#include "ui/betting/frmapri.h"
#include "ui/common/registry.h"
#include "ui/shell/finestre.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

inline void salva_come(QPushButton* salva, const char* nome) {
    QTest::mouseClick(salva, Qt::LeftButton);
    auto* a = vm::ui::Registry::instance().find<vm::ui::scommessa::frmapri>(vm::ui::shell::finestre::frmapri::id);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Tag, "nuovo");
    a->txtsistema->clear();
    a->txtsistema->setFocus();
    QTest::keyClicks(a->txtsistema, nome);
    const QPointer<QWidget> elenco(a);
    QTest::mouseClick(a->Command4, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !elenco || !elenco->isVisible(); })) << "the saved-systems window still open";
}
