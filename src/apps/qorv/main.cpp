#include "ui/companion/avvio.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorv"));
    vm::ui::compagno::avvia_compagno(QCoreApplication::applicationDirPath());
    return app.exec();
}
