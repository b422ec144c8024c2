#include "core/translation/traduci.h"
#include "core/translation/chiave_esatta.h"
#include "core/translation/traduci_in.h"
#include "core/db/database.h"
#include "core/translation/lingua.h"
#include "core/programma/stato.h"
#include <QHash>
#include <algorithm>
#include <future>
#include <mutex>

namespace vm::lingua {
namespace {

// The table of one language, read once: Italian key -> stored text of the language column.
struct Tabella {
    QString file;
    QString lingua;
    bool letta = false;
    QHash<QString, QString> righe;   // by chiave_traduzione: the first row of a text
    QHash<QString, QString> esatte;  // by chiave_esatta: the first row written in that very case
};

QString senzaSpazi(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

// An exact key in lower case, as QString::toLower gives it: a text of ASCII only (nearly every
// row of the table) is lowered without Qt's Unicode tables, which took a fifth of the time of the read.
QString minuscola(const QString& esatta) {
    if (!std::all_of(esatta.cbegin(), esatta.cend(), [](QChar c) { return c.unicode() < 0x80; })) return esatta.toLower();
    QString k = esatta;
    for (QChar& c : k)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return k;
}

// Keeps the row already held under `chiave`, else holds `testo` there: one lookup per row.
void prima_riga(QHash<QString, QString>& righe, const QString& chiave, const QString& testo) {
    const qsizetype prima = righe.size();
    QString& tenuto = righe[chiave];
    if (righe.size() != prima) tenuto = testo;
}

void leggi(Tabella& t) {
    t.righe.clear();
    t.esatte.clear();
    t.letta = true;
    try {
        auto db = db::Database::open(t.file.toStdString(), true);
        const qsizetype n = db.scalar(QStringLiteral("SELECT count(*) FROM \"traduzioni\"")).toLongLong();
        t.righe.reserve(n);
        t.esatte.reserve(n);
        const QString sql = QStringLiteral("SELECT %1, %2 FROM \"traduzioni\" ORDER BY rowid")
                                .arg(db::Database::quote(kItaliano), db::Database::quote(t.lingua));
        // Read in place, row by row: the table is read at every start, before the splash's texts.
        db::Statement righe = db.prepare(sql);
        while (righe.step()) {
            const QString testo = righe.testo(1);
            const QString esatta = chiave_esatta(righe.testo(0));
            // The first row of a text holds, as the table has always been read.
            prima_riga(t.esatte, esatta, testo);
            prima_riga(t.righe, minuscola(esatta), testo);  // chiave_traduzione
        }
    } catch (const std::exception&) {
        t.righe.clear();  // an unreadable table leaves every text as written
        t.esatte.clear();
    }
}

std::mutex mutex_;
Tabella tabella_, altra_;  // the interface's language; the last other one asked for

// The interface language's table read on a thread of its own, ahead of its first lookup
// (anticipa_traduzioni). Letting it go (at program end too) waits for the read to end.
std::future<Tabella> in_lettura_;

QString file_tabella() { return programma::stato().cartella_programma + QStringLiteral("lang.mdb"); }

QString lingua_interfaccia() {
    const QString& lingua = programma::stato().lingua;
    return lingua_valida(lingua) ? lingua : kItaliano;
}

Tabella letta(const QString& file, const QString& lingua) {
    Tabella t;
    t.file = file;
    t.lingua = lingua;
    leggi(t);
    return t;
}

// The table of `lingua`, read when the language or the program folder changed.
const Tabella& tabella_di(Tabella& t, const QString& lingua) {
    const QString file = file_tabella();
    if (!t.letta || t.file != file || t.lingua != lingua) t = letta(file, lingua);
    return t;
}

const Tabella& attuale() {
    if (in_lettura_.valid()) {
        // The read ahead is waited for; tabella_di reads the table again when the language or
        // the folder changed meanwhile.
        try {
            tabella_ = in_lettura_.get();
        } catch (...) {
            tabella_ = Tabella{};  // a read that failed otherwise than leggi knows: read again now
        }
    }
    return tabella_di(tabella_, lingua_interfaccia());
}

} // namespace

QString chiave_esatta(const QString& testo) {
    QString k = senzaSpazi(testo);
    k.replace(u'\'', u'`');
    return k;
}

QString chiave_traduzione(const QString& testo) { return chiave_esatta(testo.toLower()); }

QString testo_visibile(QString testo) {
    testo.replace(u'`', u'\'');
    return testo;
}

QString traduci(const QString& testo) {
    std::lock_guard lock(mutex_);
    const auto& t = attuale();
    // A row written in the text's own case wins over one that differs from it in case only.
    if (auto it = t.esatte.constFind(chiave_esatta(testo)); it != t.esatte.constEnd()) return testo_visibile(*it);
    auto it = t.righe.constFind(chiave_traduzione(testo));
    return testo_visibile(it == t.righe.constEnd() ? testo : *it);
}

QString traduci_in(const QString& testo, const QString& lingua) {
    if (!lingua_valida(lingua)) return testo_visibile(testo);
    std::lock_guard lock(mutex_);
    const auto& t = tabella_di(altra_, lingua);
    auto it = t.righe.constFind(chiave_traduzione(testo));
    return testo_visibile(it == t.righe.constEnd() ? testo : *it);
}

bool traduzione_presente(const QString& testo) {
    std::lock_guard lock(mutex_);
    return attuale().righe.contains(chiave_traduzione(testo));
}

void anticipa_traduzioni() {
    std::lock_guard lock(mutex_);
    const QString file = file_tabella(), lingua = lingua_interfaccia();
    if (tabella_.letta && tabella_.file == file && tabella_.lingua == lingua) return;
    in_lettura_ = {};  // one begun before is let go
    try {
        in_lettura_ = std::async(std::launch::async, letta, file, lingua);
    } catch (const std::exception&) {
        // No thread to read it on: the first lookup reads it, as without this call.
    }
}

void azzera_traduzioni() {
    std::lock_guard lock(mutex_);
    in_lettura_ = {};  // a read under way is let go once it has ended
    tabella_ = Tabella{};
    altra_ = Tabella{};
}

} // namespace vm::lingua
