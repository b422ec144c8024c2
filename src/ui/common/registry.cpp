#include "ui/common/registry.h"

#include "core/programma/stato.h"

#include <QPixmapCache>

namespace vm::ui {
namespace {
constexpr const char* proprieta_scaricamento = "vm_in_scaricamento";
}

bool in_scaricamento(const QWidget* w) { return w && w->property(proprieta_scaricamento).toBool(); }

Registry& Registry::instance() {
    static Registry r;
    return r;
}

void Registry::declare(const char* name, const QMetaObject* meta, Factory factory) {
    const QString nome = QString::fromLatin1(name);
    // a window made ahead by the declaration replaced is not the one this declaration makes
    lascia_pronta(nome);
    factories_.insert(nome, {meta, std::move(factory)});
}

void Registry::ritira(IdFinestra id) {
    lascia_pronta(id.testo());
    factories_.remove(id.testo());
}

void Registry::prepara(IdFinestra id, QObject* finche) {
    const QString nome = id.testo();
    if (!finche || find(id) || pronte_.value(nome).finestra) return;
    auto f = factories_.constFind(nome);
    if (f == factories_.constEnd()) return;
    QWidget* w = f->factory();
    // its looks settled and its window of the window system made now too, not as it is first shown
    w->ensurePolished();
    w->winId();
    pronte_.insert(nome, {w, vm::programma::stato().lingua});
    QObject::connect(finche, &QObject::destroyed, w, [this, nome, w] {
        if (pronte_.value(nome).finestra == w) lascia_pronta(nome);
    });
}

QWidget* Registry::prendi_pronta(const QString& nome) {
    const Pronta p = pronte_.take(nome);
    if (p.finestra && p.lingua == vm::programma::stato().lingua) return p.finestra;
    delete p.finestra.data();
    return nullptr;
}

void Registry::lascia_pronta(const QString& nome) { delete pronte_.take(nome).finestra.data(); }

const QMetaObject* Registry::meta(IdFinestra id) const {
    auto f = factories_.constFind(id.testo());
    return f == factories_.constEnd() ? nullptr : f->meta;
}

std::optional<Registry::Dichiarazione> Registry::dichiarazione(IdFinestra id) const {
    auto f = factories_.constFind(id.testo());
    if (f == factories_.constEnd()) return std::nullopt;
    return *f;
}

QWidget* Registry::get(IdFinestra id) {
    if (QWidget* w = find(id)) return w;
    auto f = factories_.constFind(id.testo());
    if (f == factories_.constEnd()) return nullptr;
    QWidget* w = prendi_pronta(id.testo());
    if (!w) w = f->factory();
    w->setObjectName(id.testo());
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    instances_.insert(id.testo(), w);
    // The style keeps pictures of the controls it paints under the identity of their palettes;
    // those of a window gone are never met again, and would stay: the cache starts afresh instead.
    QObject::connect(w, &QObject::destroyed, [] { QPixmapCache::clear(); });
    return w;
}

QWidget* Registry::find(IdFinestra id) const {
    auto it = instances_.constFind(id.testo());
    return it == instances_.constEnd() ? nullptr : it->data();
}

void Registry::unload(IdFinestra id) { scarica(id.testo()); }

void Registry::unload(const QWidget* w) {
    if (!w) return;
    for (auto it = instances_.cbegin(); it != instances_.cend(); ++it)
        if (it->data() == w) {
            const QString nome = it.key();  // the key goes with the entry
            scarica(nome);
            return;
        }
}

void Registry::scarica(const QString& nome) {
    if (QWidget* w = instances_.value(nome).data()) {
        instances_.remove(nome);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->setProperty(proprieta_scaricamento, true);
        w->close();
        delete w;
    }
}

} // namespace vm::ui
