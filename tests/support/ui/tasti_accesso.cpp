#include "support/ui/tasti_accesso.h"

#include "core/programma/stato.h"
#include "ui/common/registry.h"
#include "ui/common/traduzione_finestra.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QTabBar>

namespace {

// The letter after a single '&', lower case; none when the caption has none.
QChar tasto(const QString& testo) {
    for (qsizetype i = 0; i + 1 < testo.size(); ++i)
        if (testo[i] == QLatin1Char('&')) {
            if (testo[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return testo[i + 1].toLower();
        }
    return {};
}

// The captions of `w` that carry an access key while the window shows as it opens.
QStringList didascalie(QWidget* w) {
    QStringList testi;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(c)) testi << b->text();
        else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy()) testi << l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c); g && g->isCheckable()) testi << g->title();
        else if (auto* t = qobject_cast<QTabBar*>(c))
            for (int i = 0; i < t->count(); ++i) testi << t->tabText(i);
        else if (auto* m = qobject_cast<QMenuBar*>(c))
            for (QAction* a : m->actions())
                if (a->isVisible()) testi << a->text();
    }
    return testi;
}

} // namespace

QStringList tasti_accesso_condivisi(const vm::ui::Catalogo& catalogo, const QString& lingua) {
    auto& registro = vm::ui::Registry::instance();
    const QString prima = vm::programma::stato().lingua;
    vm::programma::stato().lingua = lingua;
    QStringList condivisi;
    for (const vm::ui::IdFinestra& id : catalogo.finestre) {
        if (id.in_attesa) continue;
        QWidget* w = registro.get(id);
        if (!w) {
            condivisi << id.testo() + QStringLiteral(": not made");
            continue;
        }
        // A window may read the language file when made: the language asked for, again.
        vm::programma::stato().lingua = lingua;
        vm::ui::traduci_finestra(w);
        QMap<QChar, QStringList> per_tasto;
        for (const QString& t : didascalie(w))
            if (const QChar k = tasto(t); !k.isNull()) per_tasto[k] << QStringLiteral("\"%1\"").arg(t);
        for (auto it = per_tasto.cbegin(); it != per_tasto.cend(); ++it)
            if (it.value().size() > 1)
                condivisi << QStringLiteral("%1: %2: %3").arg(id.testo(), QString(it.key()), it.value().join(QStringLiteral(", ")));
        registro.unload(id);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    vm::programma::stato().lingua = prima;
    return condivisi;
}
