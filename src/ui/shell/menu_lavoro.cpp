// The working menus: off while any working window holds them.
#include "ui/shell/principale.h"

#include <QAction>
#include <QPointer>
#include <map>
#include <vector>

namespace vm::ui::shell {
namespace {

struct MenuLavoro {
    // The menu entries of the main window now open; a pointer goes null with its menu.
    std::vector<QPointer<QAction>> voci;
    // Each holding window once, with the connection that gives its hold back when it is destroyed.
    std::map<QObject*, QMetaObject::Connection> finestre;
};

// Never destroyed: windows the registry still holds at exit give their holds back while the
// program's statics go, and must not find this one gone.
MenuLavoro& menu() {
    static auto* m = new MenuLavoro;
    return *m;
}

// The entries follow the holds. Only the actions are touched: a window destroyed while the main
// window is being torn down must not reach the half-destroyed main window.
void applica() {
    const bool liberi = menu().finestre.empty();
    for (const QPointer<QAction>& v : menu().voci)
        if (v) v->setEnabled(liberi);
}

} // namespace

void registra_menu_lavoro(std::initializer_list<QAction*> voci) {
    menu().voci.assign(voci.begin(), voci.end());
    applica();
}

void disabilita_menu(QObject* finestra) {
    if (!finestra) return;
    auto& f = menu().finestre;
    if (!f.contains(finestra))
        f.emplace(finestra, QObject::connect(finestra, &QObject::destroyed, [finestra] { abilita_menu(finestra); }));
    applica();
}

void abilita_menu(QObject* finestra) {
    auto& f = menu().finestre;
    if (auto it = f.find(finestra); it != f.end()) {
        QObject::disconnect(it->second);
        f.erase(it);
    }
    applica();
}

int menu_trattenuti() { return int(menu().finestre.size()); }

} // namespace vm::ui::shell
