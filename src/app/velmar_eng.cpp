/*
 * Shows one empty, titled main window and runs until it closes.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Velmora Zentar 2012");
    w.show();
    return app.exec();
}
