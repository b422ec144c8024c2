// The references of the start-up benchmark (avvio_bench): a trivial Qt window of the splash's size,
// a line of text on it, shown at once, built twice: linked with Qt Widgets alone (finestra_banale)
// and with every shared library the main program names (finestra_collegata, bench/CMakeLists.txt).
// It ends by itself after ten seconds.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel finestra(QStringLiteral("Finestra banale"));
    finestra.setObjectName(QStringLiteral("finestra_banale"));
    finestra.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    finestra.setFixedSize(600, 406);
    finestra.show();
    QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    return app.exec();
}
