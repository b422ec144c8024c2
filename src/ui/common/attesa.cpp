#include "ui/common/attesa.h"

#include <QApplication>
#include <QCursor>

namespace vm::ui {

namespace {
constexpr int intervalloMinimo = 10;  // ms
}

void DoEventsOra() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void DoEvents() {
    static QElapsedTimer ultimo;
    if (ultimo.isValid() && ultimo.elapsed() < intervalloMinimo) return;
    DoEventsOra();
    ultimo.start();
}

CursoreAttesa::CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
CursoreAttesa::~CursoreAttesa() { QApplication::restoreOverrideCursor(); }

} // namespace vm::ui
