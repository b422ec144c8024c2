// Enter presses the focused button as Space does, once, in a plain window and in a dialog whose
// default button is another one.
#include "ui/common/invio_pulsante.h"

#include "support/ui/utente.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(InvioPulsante, InvioPremeIlPulsanteConIlFuoco) {
    vm::ui::invio_preme_pulsanti();
    for (const bool dialogo : {false, true}) {
        SCOPED_TRACE(dialogo ? "dialog" : "window");
        std::unique_ptr<QWidget> w(dialogo ? new QDialog : new QWidget);
        w->resize(260, 80);
        auto* uno = new QPushButton(QStringLiteral("Uno"), w.get());
        auto* due = new QPushButton(QStringLiteral("Due"), w.get());
        uno->setGeometry(10, 10, 100, 30);
        due->setGeometry(130, 10, 100, 30);
        uno->setDefault(dialogo);
        int premuti_uno = 0, premuti_due = 0;
        QObject::connect(uno, &QPushButton::clicked, [&] { ++premuti_uno; });
        QObject::connect(due, &QPushButton::clicked, [&] { ++premuti_due; });
        ASSERT_TRUE(utente::mostra(w.get()));
        due->setFocus();
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) ASSERT_TRUE(utente::premi(k));
        EXPECT_EQ(premuti_due, 3);
        EXPECT_EQ(premuti_uno, 0);
    }
}

} // namespace
