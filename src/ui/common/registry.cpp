#include "ui/common/registry.h"

namespace vm::ui {
namespace {
constexpr const char* proprieta_scaricamento = "vm_in_scaricamento";
}

bool in_scaricamento(const QWidget* w) { return w && w->property(proprieta_scaricamento).toBool(); }

Registry& Registry::instance() {
    static Registry r;
    return r;
}

void Registry::declare(const QString& name, Factory factory) { factories_.insert(name, std::move(factory)); }

QWidget* Registry::get(const QString& name) {
    if (QWidget* w = find(name)) return w;
    auto f = factories_.constFind(name);
    if (f == factories_.constEnd()) return nullptr;
    QWidget* w = (*f)();
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    instances_.insert(name, w);
    return w;
}

QWidget* Registry::find(const QString& name) const {
    auto it = instances_.constFind(name);
    return it == instances_.constEnd() ? nullptr : it->data();
}

void Registry::unload(const QString& name) {
    if (QWidget* w = find(name)) {
        instances_.remove(name);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->setProperty(proprieta_scaricamento, true);
        w->close();
        delete w;
    }
}

} // namespace vm::ui
