#pragma once
// One filter of the application's events of type `Filtro`, made and installed at the first call
// (while an application exists), owned by the application; later calls do nothing.
#include <QCoreApplication>

namespace vm::ui {

template <class Filtro>
void filtro_dell_applicazione() {
    static Filtro* filtro = nullptr;
    if (filtro || !QCoreApplication::instance()) return;
    filtro = new Filtro;
    filtro->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtro);
}

} // namespace vm::ui
