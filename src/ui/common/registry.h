#pragma once
// Every window has one instance, reached by name: created on first use, destroyed when closed,
// so that the next use starts from its design state.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace vm::ui {

class Registry {
public:
    using Factory = std::function<QWidget*()>;
    static Registry& instance();

    // Declares how a window is made; done once per window class (see VM_REGISTER_WINDOW).
    void declare(const QString& name, Factory factory);
    // The window's instance, created (not shown) on first use. Null for an unknown name.
    QWidget* get(const QString& name);
    template <class T> T* get(const QString& name) { return qobject_cast<T*>(get(name)); }
    // The instance if it exists, without creating it.
    QWidget* find(const QString& name) const;
    template <class T> T* find(const QString& name) const { return qobject_cast<T*>(find(name)); }
    bool loaded(const QString& name) const { return find(name) != nullptr; }
    // Closes and destroys the instance, if any. The window's close step cannot refuse: the
    // window is destroyed all the same (see in_scaricamento).
    void unload(const QString& name);
    bool declared(const QString& name) const { return factories_.contains(name); }

private:
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QWidget>> instances_;
};

// Whether the window is being closed by Registry::unload, so that refusing the close would not
// keep it: its close step should only ask what cannot wait.
bool in_scaricamento(const QWidget* w);

// form_caricata: whether a window of that name is loaded.
inline bool form_caricata(const QString& name) { return Registry::instance().loaded(name); }

struct WindowDeclaration {
    WindowDeclaration(const char* name, Registry::Factory f) { Registry::instance().declare(name, std::move(f)); }
};

} // namespace vm::ui

// In the window's .cpp: VM_REGISTER_WINDOW(frmcampionati) declares it under its own name.
#define VM_REGISTER_WINDOW(Class) \
    static ::vm::ui::WindowDeclaration vm_window_decl_##Class(#Class, [] { return static_cast<QWidget*>(new Class()); })
