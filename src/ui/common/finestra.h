#pragma once
// Windows and their public procedures as typed ids.
//
// A window is reached by an IdFinestra and a procedure of another window by a Procedura, both
// defined once in the catalogue header of the program that owns the window
// (ui/shell/finestre.h, ui/companion/finestre.h): renaming a window or a procedure there is a
// compile error at every caller instead of a call that silently does nothing. The catalogue also
// lists them at run time (Catalogo), so that a test checks each against the windows the program
// declares.
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <type_traits>
#include <vector>

namespace vm::ui {

// Marks a window that a later version builds: menu items and buttons that open it stay disabled.
inline constexpr bool in_attesa = true;

// A window by the name it has always had (its class name, under which VM_REGISTER_WINDOW declares
// it).
struct IdFinestra {
    const char* nome;
    bool in_attesa = false;

    QString testo() const { return QString::fromLatin1(nome); }
    friend bool operator==(const IdFinestra& a, const IdFinestra& b) { return QByteArrayView(a.nome) == QByteArrayView(b.nome); }
};

// A public procedure of a window, with the types of its arguments: the window exposes it as a
// Q_INVOKABLE member or public slot named `nome` with exactly those parameters.
template <class... Argomenti>
struct Procedura {
    IdFinestra finestra;
    const char* nome;

    static constexpr int arieta = int(sizeof...(Argomenti));
    // The normalized signature the window's meta-object must have: "iniz_cmpionati(int)".
    QByteArray firma() const {
        QByteArray s(nome);
        s += '(';
        bool primo = true;
        ((s += (primo ? "" : ","), s += QMetaType::fromType<Argomenti>().name(), primo = false), ...);
        s += ')';
        return QMetaObject::normalizedSignature(s.constData());
    }
};

// A procedure as the catalogue lists it for the check.
struct ProceduraDescritta {
    IdFinestra finestra;
    QByteArray firma;
    int arieta;
};

template <class... A>
ProceduraDescritta descrivi(const Procedura<A...>& p) {
    return {p.finestra, p.firma(), Procedura<A...>::arieta};
}

// A control of a window (a menu item or a button, by its objectName) that opens other windows.
struct Accesso {
    IdFinestra finestra;
    QString controllo;
    QList<IdFinestra> apre;
};

// What a program's catalogue lists: every window it knows (built or pending), every procedure
// that another window or the menus call, every control that opens windows.
struct Catalogo {
    std::vector<IdFinestra> finestre;
    std::vector<ProceduraDescritta> procedure;
    std::vector<Accesso> accessi;
};

} // namespace vm::ui
