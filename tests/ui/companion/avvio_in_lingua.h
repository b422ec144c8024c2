#pragma once
// The companion started in a test's program folder with the language written there first, as a
// user's folder holds it.
#include "ui/common/registry.h"
#include "ui/companion/avvio.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"

#include <QDir>
#include <QFile>

inline vm::ui::compagno::form_qorv1* avvia_compagno_in_lingua(const QString& cartella, const char* lingua) {
    QFile f(QDir(cartella).filePath(QStringLiteral("lang")));
    if (!f.open(QIODevice::WriteOnly)) return nullptr;
    f.write(QByteArray("\"") + lingua + "\"\r\n");
    f.close();
    vm::ui::compagno::avvia_compagno(cartella);
    return vm::ui::Registry::instance().find<vm::ui::compagno::form_qorv1>(vm::ui::compagno::finestre::form_qorv1::id);
}
