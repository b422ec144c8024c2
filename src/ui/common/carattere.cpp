/*
 * Turns a font name into a QFont, with two names mapped to fixed families and the rest left to
 * print::installedFamily.
 */
#include "ui/common/carattere.h"

#include "printing/font.h"

namespace vm::ui {

namespace {
QString famiglia(const QString& nome) {
    // Only the comparison ignores case and outer spaces.
    const QString key = nome.trimmed().toLower();
    if (key == QLatin1String("ms sans serif")) return QStringLiteral("Liberation Sans");
    if (key == QLatin1String("verdana")) return QStringLiteral("DejaVu Sans");
    return print::installedFamily(nome);
}
} // namespace

QFont carattere(const QString& nome, double punti, bool grassetto) {
    QFont f(famiglia(nome));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

} // namespace vm::ui
