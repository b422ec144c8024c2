#pragma once
// A window stood in for another in a test: for the guard's lifetime the id makes a `Sostituta`
// (unloading any instance made before), then the previous declaration comes back (or none, when
// the window was not declared), whatever the program declares by then.
#include "ui/common/registry.h"

#include <optional>

template <class Sostituta>
class FinestraSostituta {
public:
    explicit FinestraSostituta(vm::ui::IdFinestra id) : id_(id) {
        auto& r = vm::ui::Registry::instance();
        r.unload(id_);
        prima_ = r.dichiarazione(id_);
        r.declare(id_.nome, &Sostituta::staticMetaObject, [] { return static_cast<QWidget*>(new Sostituta()); });
    }
    ~FinestraSostituta() {
        auto& r = vm::ui::Registry::instance();
        r.unload(id_);
        if (prima_) r.declare(id_.nome, prima_->meta, prima_->factory);
        else r.ritira(id_);
    }
    FinestraSostituta(const FinestraSostituta&) = delete;
    FinestraSostituta& operator=(const FinestraSostituta&) = delete;

    // The stand-in, if loaded.
    Sostituta* finestra() const { return vm::ui::Registry::instance().find<Sostituta>(id_); }

private:
    vm::ui::IdFinestra id_;
    std::optional<vm::ui::Registry::Dichiarazione> prima_;
};
