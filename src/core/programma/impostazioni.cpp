#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include <QSettings>

namespace vm::programma {

QString impostazione(const QString& chiave, const QString& predefinito) {
    QSettings ini(stato().cartella_programma + QStringLiteral("velmar.ini"), QSettings::IniFormat);
    const QVariant v = ini.value(chiave);
    if (!v.isValid()) return predefinito;
    // An unquoted value with commas reads back as a list: give it back as written.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

QUrl indirizzo(const QString& sito, const QString& pagina) {
    QString base = impostazione(sito).trimmed();
    if (base.isEmpty()) return {};
    while (base.endsWith(u'/')) base.chop(1);
    QUrl url(base + (pagina.isEmpty() ? QStringLiteral("/") : pagina), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

} // namespace vm::programma
