/*
 * Gives a window two buttons that run the actions handed to its constructor, and a helper that
 * loads it by id, clicks both and unloads it.
 */
#include "support/ui/finestra_condivisa.h"

#include "ui/common/registry.h"

#include <QTest>

frmprova_condivisa::frmprova_condivisa(AzioniProvaCondivisa azioni) : azioni_(std::move(azioni)) {
    Command1 = new QPushButton(QStringLiteral("Nuova Ricerca"), this);
    Command1->setObjectName("Command1");
    // Both actions must be set, since calling an empty std::function throws.
    connect(Command1, &QPushButton::clicked, this, [this] { azioni_.nuova_ricerca(); });
    Command2 = new QPushButton(QStringLiteral("Apri"), this);
    Command2->setObjectName("Command2");
    Command2->move(0, 40);
    // `riga` is read at the click: the helper sets 3 first, so `apri` gets 3, not the initial 0.
    connect(Command2, &QPushButton::clicked, this, [this] { azioni_.apri(riga); });
}

bool usa_finestra_condivisa(vm::ui::IdFinestra id) {
    auto* w = vm::ui::Registry::instance().get<frmprova_condivisa>(id);
    if (!w) return false;
    w->show();
    w->riga = 3;
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    vm::ui::Registry::instance().unload(id);
    return true;
}
