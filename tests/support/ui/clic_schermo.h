#pragma once
// Clicks and menu choices as the screen offers them, for tests that walk the windows as a user.
// Main-program tests only.
#include "ui/shell/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// A click where the screen shows `controllo` (at `dove` inside it, its centre when null): what
// lies there must be the control or a part of it, so a covered, hidden or disabled control fails.
inline void clic_a_schermo(QWidget* controllo, QPoint dove = {}) {
    ASSERT_NE(controllo, nullptr);
    ASSERT_TRUE(controllo->isVisible()) << controllo->objectName().toStdString();
    ASSERT_TRUE(controllo->isEnabled()) << controllo->objectName().toStdString();
    if (dove.isNull()) dove = controllo->rect().center();
    const QPoint schermo = controllo->mapToGlobal(dove);
    QWidget* li = QApplication::widgetAt(schermo);
    ASSERT_TRUE(li && (li == controllo || controllo->isAncestorOf(li)))
        << controllo->objectName().toStdString() << " is covered by "
        << (li ? li->metaObject()->className() + (" " + li->objectName().toStdString()) : std::string("nothing"));
    QTest::mouseClick(li, Qt::LeftButton, {}, li->mapFromGlobal(schermo));
}

// A menu item as the menu bar offers it: the item and its menu must be enabled.
inline void scegli_voce(vm::ui::shell::MDIForm1* m, const char* menu, const char* voce) {
    ASSERT_TRUE(m->voce(menu)->isEnabled()) << menu;
    ASSERT_TRUE(m->voce(voce)->isEnabled()) << voce;
    m->voce(voce)->trigger();
}
