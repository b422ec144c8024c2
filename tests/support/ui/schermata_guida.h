#pragma once
// The pictures of the user's guide (README, docs/): a road test saves the window it has just
// brought to a step as `<nome>.png` into the folder VM_SCHERMATE_GUIDA names, and only then
// (scripts/screenshots.sh sets it; a normal test run writes nothing). The guide names the
// Italian captions, so only the Italian walk is pictured. A picture is kept small: scaled down
// and reduced to a palette of 256 colours at most, without dithering (windows use few colours).
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace utente {

inline void schermata_guida(QWidget* w, const QString& lingua, const QString& nome, double scala = 0.75) {
    const QString cartella = qEnvironmentVariable("VM_SCHERMATE_GUIDA");
    if (cartella.isEmpty() || lingua != QLatin1String("italiano") || !w) return;
    QImage im = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    im = im.scaledToWidth(qRound(im.width() * scala), Qt::SmoothTransformation);
    im = im.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QDir().mkpath(cartella);
    im.save(QDir(cartella).filePath(nome + QStringLiteral(".png")), "PNG", 9);
}

} // namespace utente
