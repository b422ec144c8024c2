/*
 * Tells whether a window holds unsaved work by comparing digests of what its save would write.
 * registra_lavoro() hangs a Lavoro on the window as a named child, and the other functions find it
 * again by that name, doing nothing for a window without one. lascia_lavoro() asks its question
 * only if some window differs from its saved digest.
 */
#include "ui/common/lavoro_finestra.h"

#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vm::ui {
namespace {

// What a window of work keeps of itself, a child of the window: it goes with it.
class Lavoro : public QObject {
public:
    Lavoro(QWidget* finestra, QString domanda, std::function<QByteArray()> impronta, TitoloMessaggio titolo)
        : QObject(finestra), domanda_(std::move(domanda)), impronta_(std::move(impronta)), titolo_(titolo) {
        setObjectName(QStringLiteral("vm_lavoro"));
    }

    // Only a digest of what the save would write is kept.
    static QByteArray impronta_di(const QByteArray& dati) {
        // Empty data stays empty, because its hash would not be, and da_perdere() would then take
        // an empty window for one with work.
        return dati.isEmpty() ? QByteArray() : QCryptographicHash::hash(dati, QCryptographicHash::Sha1);
    }
    QByteArray adesso() const { return impronta_di(impronta_ ? impronta_() : QByteArray()); }
    void salvato() { salvato(adesso()); }
    void salvato(const QByteArray& impronta) {
        salvato_ = impronta;
        lasciato_ = false;
    }
    bool da_perdere() const {
        // Once let go, a window is not asked about even if it changes again, until salvato() or
        // lavoro_trattenuto() clears the flag.
        if (lasciato_) return false;
        const QByteArray ora = adesso();
        return !ora.isEmpty() && ora != salvato_;
    }

    QString domanda_;
    std::function<QByteArray()> impronta_;
    TitoloMessaggio titolo_;
    QByteArray salvato_;
    bool lasciato_ = false;
};

// Windows already destroyed have turned their QPointer null and are dropped at each call, so
// callers get live windows only.
QList<QPointer<QWidget>>& elenco() {
    static QList<QPointer<QWidget>> finestre;
    finestre.removeAll(nullptr);
    return finestre;
}

Lavoro* lavoro_di(const QWidget* finestra) {
    return finestra ? finestra->findChild<Lavoro*>(QStringLiteral("vm_lavoro"), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void registra_lavoro(QWidget* finestra, const QString& domanda, std::function<QByteArray()> impronta, TitoloMessaggio titolo) {
    // A second registration is ignored: the first question and saved digest stay.
    if (!finestra || lavoro_di(finestra)) return;
    (new Lavoro(finestra, domanda, std::move(impronta), titolo))->salvato();
    elenco().append(finestra);
}

void lavoro_salvato(QWidget* finestra) {
    if (Lavoro* l = lavoro_di(finestra)) l->salvato();
}

void lavoro_salvato(QWidget* finestra, const QByteArray& dati) {
    if (Lavoro* l = lavoro_di(finestra)) l->salvato(Lavoro::impronta_di(dati));
}

QByteArray lavoro_adesso(const QWidget* finestra) {
    const Lavoro* l = lavoro_di(finestra);
    // Gives the data itself, not its digest: lavoro_salvato() hashes what it is given.
    return l && l->impronta_ ? l->impronta_() : QByteArray();
}

bool lavoro_da_perdere(const QWidget* finestra) {
    const Lavoro* l = lavoro_di(finestra);
    return l && l->da_perdere();
}

bool lascia_lavoro(const QList<QWidget*>& finestre, const QString& domanda, QWidget* sopra) {
    QList<Lavoro*> da_perdere;
    for (QWidget* w : finestre)
        if (Lavoro* l = lavoro_di(w); l && l->da_perdere()) da_perdere.append(l);
    if (da_perdere.isEmpty()) return true;
    Lavoro* primo = da_perdere.front();
    // Over the window whose work it is, unless that one is out of sight (a betting window behind
    // its development): then over the window in front.
    QWidget* dove = sopra ? sopra : static_cast<QWidget*>(primo->parent());
    if (!dove->isVisible()) dove = nullptr;
    if (!domanda_distruttiva(domanda.isEmpty() ? primo->domanda_ : domanda, primo->titolo_, dove)) return false;
    // One Yes covers the whole list, including windows that had nothing to lose when it was asked.
    for (QWidget* w : finestre)
        if (Lavoro* l = lavoro_di(w)) l->lasciato_ = true;
    return true;
}

bool lascia_lavoro(QWidget* finestra) { return lascia_lavoro(QList<QWidget*>{finestra}); }

void lavoro_trattenuto(QWidget* finestra) {
    if (Lavoro* l = lavoro_di(finestra)) l->lasciato_ = false;
}

void lavoro_lasciato(QWidget* finestra) {
    if (Lavoro* l = lavoro_di(finestra)) l->lasciato_ = true;
}

QList<QWidget*> finestre_di_lavoro() {
    QList<QWidget*> v;
    for (const QPointer<QWidget>& w : elenco()) v.append(w.data());
    return v;
}

} // namespace vm::ui
