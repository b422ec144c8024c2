/*
 * Compares three accounts of a program's windows: the catalogue's lists, the Registry's live
 * declarations and the source text. The live check asks the singleton Registry for declarations
 * and meta-objects, and makes a window only when a control's enabled state has to be read. The
 * text checks parse sources with regular expressions, so they see only definitions and calls
 * spelled in the expected form. Faults come back as lines of text, and a fault in one entry does
 * not stop the check of the next.
 */
#include "support/ui/catalogo.h"

#include "ui/common/registry.h"

#include <QAction>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace {
using vm::ui::IdFinestra;
using vm::ui::Registry;

QString nome(IdFinestra f) { return f.testo(); }

bool nel_catalogo(const vm::ui::Catalogo& c, IdFinestra f) {
    return std::find(c.finestre.begin(), c.finestre.end(), f) != c.finestre.end();
}

// Whether a control (a menu item or a widget, by objectName) of a window is enabled; nullopt
// when the window has no such control.
std::optional<bool> abilitato(QWidget* finestra, const QString& controllo) {
    // Actions need their own search because a QAction is not a QWidget; on a shared objectName the
    // action wins.
    for (QAction* a : finestra->findChildren<QAction*>())
        if (a->objectName() == controllo) return a->isEnabled();
    if (auto* w = finestra->findChild<QWidget*>(controllo)) return w->isEnabled();
    return std::nullopt;
}
} // namespace

QStringList verifica_catalogo(const vm::ui::Catalogo& c) {
    QStringList errori;
    auto& r = Registry::instance();
    for (IdFinestra f : c.finestre) {
        if (!f.in_attesa && !r.declared(f)) errori << QStringLiteral("%1: not declared").arg(nome(f));
        if (f.in_attesa && r.declared(f)) errori << QStringLiteral("%1: declared, but listed as pending").arg(nome(f));
    }
    for (const vm::ui::ProceduraDescritta& p : c.procedure) {
        const QString chi = nome(p.finestra) + u'.' + QString::fromLatin1(p.firma);
        if (!nel_catalogo(c, p.finestra)) {
            errori << chi + QStringLiteral(": window not in the catalogue");
            continue;
        }
        const QMetaObject* meta = r.meta(p.finestra);
        if (!meta) continue;  // pending: its class does not exist yet
        // indexOfMethod compares the signature text exactly, so firma must be in Qt's normalized
        // form, such as name(int,QString) with no space after the comma; inherited methods count
        // too.
        if (meta->indexOfMethod(p.firma.constData()) < 0) errori << chi + QStringLiteral(": no such procedure");
    }
    for (const vm::ui::Accesso& a : c.accessi) {
        const QString chi = nome(a.finestra) + u'.' + a.controllo;
        bool tutte = true;
        for (IdFinestra f : a.apre) {
            if (!nel_catalogo(c, f)) errori << chi + QStringLiteral(": opens %1, not in the catalogue").arg(nome(f));
            tutte = tutte && !f.in_attesa && r.declared(f);
        }
        // A control is examined only when at least one window it opens is pending or undeclared;
        // otherwise either state is accepted and its own window is not made. An empty apre also
        // ends here.
        if (tutte) continue;
        // Must be read before get, which can load the window: asked afterwards, it would be true
        // for a window made here, and that window would stay loaded.
        const bool caricata = r.loaded(a.finestra);
        QWidget* w = r.get(a.finestra);
        if (!w) {
            errori << chi + QStringLiteral(": its window is not declared");
            continue;
        }
        const std::optional<bool> acceso = abilitato(w, a.controllo);
        if (!acceso) errori << chi + QStringLiteral(": no such control");
        else if (*acceso) errori << chi + QStringLiteral(": enabled, but opens a window that is not there");
        if (!caricata) r.unload(a.finestra);
    }
    return errori;
}

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {
QString testo_file(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

CatalogoScritto leggi_catalogo(const QString& percorso) {
    CatalogoScritto c;
    const QString testo = testo_file(percorso);
    // An empty file counts as unreadable too. Parsing still goes on, so a comparison then also
    // reports every catalogue entry as not defined.
    if (testo.isEmpty()) c.errori << percorso + QStringLiteral(": unreadable");
    // One namespace per window, named after it, holding its id and its procedures.
    static const QRegularExpression spazio(QStringLiteral(R"(^namespace (\w+) \{)"));
    static const QRegularExpression id(QStringLiteral(R"re(IdFinestra id\{"(\w+)")re"));
    // Matching goes line by line, so a definition split over two lines is not seen.
    static const QRegularExpression proc(QStringLiteral(R"re(Procedura<([^>]*)> (\w+)\{id, "(\w+)"\})re"));
    QString corrente, finestra;
    for (const QString& riga : testo.split(u'\n')) {
        if (const auto s = spazio.match(riga); s.hasMatch()) {
            corrente = s.captured(1);
            // Forgets the previous window, so that a procedure met before this namespace's id is
            // not credited to it.
            finestra.clear();
        }
        if (const auto i = id.match(riga); i.hasMatch()) {
            finestra = i.captured(1);
            if (finestra != corrente) c.errori << QStringLiteral("%1::id holds %2").arg(corrente, finestra);
            c.finestre << finestra;
        }
        if (const auto q = proc.match(riga); q.hasMatch()) {
            if (q.captured(2) != q.captured(3)) c.errori << QStringLiteral("%1::%2 holds %3").arg(corrente, q.captured(2), q.captured(3));
            QString tipi = q.captured(1);
            // Drops the spaces to match the catalogue's signatures: under the id "Foo",
            // Procedura<int, bool> apri{id, "apri"} becomes Foo.apri(int,bool).
            tipi.remove(u' ');
            c.procedure << QStringLiteral("%1.%2(%3)").arg(finestra, q.captured(3), tipi);
        }
    }
    return c;
}

QStringList confronta_catalogo(const vm::ui::Catalogo& catalogo, const QString& percorso) {
    const CatalogoScritto scritto = leggi_catalogo(percorso);
    QStringList errori = scritto.errori;
    QStringList finestre, procedure;
    for (IdFinestra f : catalogo.finestre) finestre << nome(f);
    for (const auto& p : catalogo.procedure) procedure << nome(p.finestra) + u'.' + QString::fromLatin1(p.firma);
    // Both directions are needed, since each finds only what the other list lacks; a name repeated
    // within one list is not reported as a duplicate.
    for (const QString& f : scritto.finestre)
        if (!finestre.contains(f)) errori << f + QStringLiteral(": defined but not listed");
    for (const QString& f : finestre)
        if (!scritto.finestre.contains(f)) errori << f + QStringLiteral(": listed but not defined");
    for (const QString& p : scritto.procedure)
        if (!procedure.contains(p)) errori << p + QStringLiteral(": defined but not listed");
    for (const QString& p : procedure)
        if (!scritto.procedure.contains(p)) errori << p + QStringLiteral(": listed but not defined");
    return errori;
}

QStringList id_fuori_dai_cataloghi(const QString& cartella_src) {
    // The run up to the brace may cross line ends but not a semicolon or an opening parenthesis,
    // so a constexpr function returning an IdFinestra does not match.
    static const QRegularExpression definizione(QStringLiteral(R"(constexpr\s+(?:vm::ui::|ui::)?(IdFinestra|Procedura<)[^;(]*\{)"));
    QStringList fuori;
    for (QDirIterator it(cartella_src, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString p = it.next();
        if (p.endsWith(QLatin1String("/finestre.h")) || p.endsWith(QLatin1String("/ui/common/finestra.h"))) continue;
        if (definizione.match(testo_file(p)).hasMatch()) fuori << p;
    }
    return fuori;
}

QStringList chiamate_per_nome(const QString& cartella_src) {
    // The first argument may hold no comma or parenthesis: invokeMethod(w, "apri") yields apri.
    // The whole text is searched, so a call broken over lines is found, and each call gives its
    // own entry.
    static const QRegularExpression chiamata(QStringLiteral(R"re(invokeMethod\s*\(\s*[^,()]+,\s*"(\w+)")re"));
    QStringList trovate;
    for (QDirIterator it(cartella_src, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString p = it.next();
        for (auto m = chiamata.globalMatch(testo_file(p)); m.hasNext();) trovate << p + QStringLiteral(": ") + m.next().captured(1);
    }
    return trovate;
}
