#include "core/programma/impostazioni.h"
#include "core/translation/lingua.h"
#include "core/programma/stato.h"
#include "core/files/blocco_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>

namespace vm::programma {

namespace {

// velmar.ini as last parsed: read again only when the program folder or the file changes.
struct CacheImpostazioni {
    QString percorso;
    bool esiste = false;
    QDateTime modificato;
    qint64 dimensione = -1;
    QHash<QString, QVariant> valori;
    int letture = 0;
};

CacheImpostazioni& cache() {
    static CacheImpostazioni c;
    return c;
}

QMutex& guardia() {
    static QMutex m;
    return m;
}

// The parsed settings of the current folder's file, parsing it when it is new or has changed.
const QHash<QString, QVariant>& valori_attuali() {
    auto& c = cache();
    const QString percorso = stato().cartella_programma + QStringLiteral("velmar.ini");
    const QFileInfo info(percorso);
    const bool esiste = info.exists();
    const QDateTime modificato = esiste ? info.lastModified() : QDateTime();
    const qint64 dimensione = esiste ? info.size() : -1;
    if (c.letture > 0 && c.percorso == percorso && c.esiste == esiste && c.modificato == modificato &&
        c.dimensione == dimensione)
        return c.valori;
    c.valori.clear();
    QSettings ini(percorso, QSettings::IniFormat);
    for (const QString& chiave : ini.allKeys()) c.valori.insert(chiave, ini.value(chiave));
    c.percorso = percorso;
    c.esiste = esiste;
    c.modificato = modificato;
    c.dimensione = dimensione;
    ++c.letture;
    return c.valori;
}

} // namespace

QString impostazione(const QString& chiave, const QString& predefinito) {
    QMutexLocker blocco(&guardia());
    const auto& valori = valori_attuali();
    const auto it = valori.constFind(chiave);
    if (it == valori.constEnd() || !it->isValid()) return predefinito;
    // An unquoted value with commas reads back as a list: give it back as written.
    if (it->typeId() == QMetaType::QStringList) return it->toStringList().join(QStringLiteral(", "));
    return it->toString();
}

int letture_impostazioni() {
    QMutexLocker blocco(&guardia());
    return cache().letture;
}

QUrl indirizzo(const QString& sito, const QString& pagina) {
    QString base = impostazione(sito).trimmed();
    if (base.isEmpty()) return {};
    while (base.endsWith(u'/')) base.chop(1);
    QUrl url(base + (pagina.isEmpty() ? QStringLiteral("/") : pagina), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

int impostazione_intera(const QString& chiave, int predefinito, int minimo) {
    bool ok = false;
    const int v = impostazione(chiave).trimmed().toInt(&ok);
    return ok && v >= minimo ? v : predefinito;
}

QString impostazione_in_lingua(const QString& chiave, const QString& lingua, const QString& predefinito) {
    const QString italiano = impostazione(chiave, predefinito);
    if (lingua == vm::lingua::kItaliano || lingua.isEmpty()) return italiano;
    const QString proprio = impostazione(chiave + u'_' + lingua);
    return proprio.isEmpty() ? italiano : proprio;
}

namespace {
QString file_preferenze() { return stato().cartella_programma + QStringLiteral("velmar_utente.ini"); }
} // namespace

// With no program folder known (a tool, a test without one) nothing is read or kept.
QString preferenza(const QString& chiave, const QString& predefinito) {
    if (stato().cartella_programma.isEmpty()) return predefinito;
    return QSettings(file_preferenze(), QSettings::IniFormat).value(chiave, predefinito).toString();
}

bool salva_preferenza(const QString& chiave, const QString& valore) {
    if (stato().cartella_programma.isEmpty()) return true;
    // A folder that is not there is not made for it.
    if (!QFileInfo(stato().cartella_programma).isDir()) return false;
    // QSettings waits for its lock file until it is half a minute old: one a kill left unwritten
    // goes first.
    file::scarta_blocco_illeggibile(file_preferenze() + QStringLiteral(".lock"));
    QSettings impostazioni(file_preferenze(), QSettings::IniFormat);
    impostazioni.setValue(chiave, valore);
    impostazioni.sync();
    return impostazioni.status() == QSettings::NoError;
}

} // namespace vm::programma
