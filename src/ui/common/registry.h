#pragma once
// Every window has one instance, reached by its id (ui/common/finestra.h): created on first use,
// destroyed when closed, so that the next use starts from its design state.
#include "ui/common/finestra.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>

namespace vm::ui {

class Registry {
public:
    using Factory = std::function<QWidget*()>;
    static Registry& instance();

    // Declares how a window is made, under its class name; done once per window class and
    // program (VM_REGISTER_WINDOW, VM_REGISTER_WINDOW_WITH). `meta` is the class's meta-object,
    // through which the procedures of a window are checked without making it.
    void declare(const char* name, const QMetaObject* meta, Factory factory);

    // The window's instance, created (not shown) on first use. Null for a window that is not
    // declared (a pending one).
    QWidget* get(IdFinestra id);
    template <class T> T* get(IdFinestra id) { return qobject_cast<T*>(get(id)); }
    // Makes the window's next instance ahead, while the user has not asked for it yet, so that a
    // window long to make is not made while he waits for it: hidden and not the window's instance
    // until get() has to make one, which takes it when it was made in the language and by the
    // declaration in force (else it is let go and one made anew). Let go with `finche` when not
    // taken by then. Nothing when the window is loaded, made ahead already or not declared.
    void prepara(IdFinestra id, QObject* finche);
    // The instance if it exists, without creating it.
    QWidget* find(IdFinestra id) const;
    template <class T> T* find(IdFinestra id) const { return qobject_cast<T*>(find(id)); }
    bool loaded(IdFinestra id) const { return find(id) != nullptr; }
    // Closes and destroys the instance, if any. The window's close step cannot refuse: the
    // window is destroyed all the same (see in_scaricamento).
    void unload(IdFinestra id);
    // The same for the window `w` itself, whichever its id; nothing for a window not made here.
    void unload(const QWidget* w);
    // Whether the window is declared in this program; a pending window never is.
    bool declared(IdFinestra id) const { return factories_.contains(id.testo()); }
    // The meta-object of a declared window's class; null when not declared.
    const QMetaObject* meta(IdFinestra id) const;

    // How a window is made, as declared; a stand-in declared for a while (in tests) puts the one
    // it replaced back with declare(), or withdraws its own with ritira() when there was none.
    struct Dichiarazione {
        const QMetaObject* meta;
        Factory factory;
    };
    std::optional<Dichiarazione> dichiarazione(IdFinestra id) const;
    void ritira(IdFinestra id);

private:
    void scarica(const QString& nome);
    // The window made ahead under `nome`, taken out (null when none, or one made in another language).
    QWidget* prendi_pronta(const QString& nome);
    void lascia_pronta(const QString& nome);

    struct Pronta {
        QPointer<QWidget> finestra;
        QString lingua;
    };
    QHash<QString, Dichiarazione> factories_;
    QHash<QString, Pronta> pronte_;
    QHash<QString, QPointer<QWidget>> instances_;
};

// Whether the window is being closed by Registry::unload, so that refusing the close would not
// keep it: its close step should only ask what cannot wait.
bool in_scaricamento(const QWidget* w);

// form_caricata: whether the window is loaded.
inline bool form_caricata(IdFinestra id) { return Registry::instance().loaded(id); }

// Runs a public procedure of a loaded window, with arguments of the procedure's own types; false
// when the window is not loaded (or, with a catalogue that the check passed, never otherwise).
template <class... A>
bool chiama(const Procedura<A...>& p, std::type_identity_t<A>... argomenti) {
    QWidget* w = Registry::instance().find(p.finestra);
    return w && QMetaObject::invokeMethod(w, p.nome, Qt::DirectConnection,
                                          QArgument<A>(QMetaType::fromType<A>().name(), argomenti)...);
}

struct WindowDeclaration {
    WindowDeclaration(const char* name, const QMetaObject* meta, Registry::Factory f) {
        Registry::instance().declare(name, meta, std::move(f));
    }
};

} // namespace vm::ui

// In the window's .cpp (windows of one program only): VM_REGISTER_WINDOW(frmcampionati) declares
// it under its own name, made with its default constructor.
#define VM_REGISTER_WINDOW(Class) \
    static ::vm::ui::WindowDeclaration vm_window_decl_##Class(#Class, &Class::staticMetaObject, [] { return static_cast<QWidget*>(new Class()); })

// For a window of ui/shared, which both programs show: each program's library declares its own
// instance, made by `factory` (a callable returning the new window), which hands the window
// what it does in that program: VM_REGISTER_WINDOW_WITH(frmlista, [] { return new frmlista(azioni); }).
#define VM_REGISTER_WINDOW_WITH(Class, ...) \
    static ::vm::ui::WindowDeclaration vm_window_decl_##Class(#Class, &Class::staticMetaObject, [] { return static_cast<QWidget*>((__VA_ARGS__)()); })
