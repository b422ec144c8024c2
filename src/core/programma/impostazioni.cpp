#include "core/programma/impostazioni.h"
#include "core/translation/lingua.h"
#include "core/programma/stato.h"
#include "core/programma/testo_ini.h"
#include "core/files/blocco_file.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>

namespace vm::programma {

namespace {

// velmar.ini as last parsed: read again only when the program folder or the file changes.
struct CacheImpostazioni {
    QString percorso;
    bool esiste = false;
    QDateTime modificato;
    qint64 dimensione = -1;
    QHash<QString, QString> valori;
    QString errore;  // why the file there could not be read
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

// A settings file's settings (none when it is missing), or why the file there cannot be read.
QHash<QString, QString> leggi_impostazioni(const QString& percorso, QString* errore) {
    const file::FileLetto letto = file::leggi_limitato(percorso, limite_file_impostazioni);
    if (letto.esito == file::EsitoLettura::assente) return {};
    if (!letto.ok()) {
        *errore = file::file_non_letto(percorso, letto, limite_file_impostazioni);
        return {};
    }
    return leggi_ini(letto.dati);
}

// The parsed settings of the current folder's file, parsing it when it is new or has changed.
// Anything but a regular file is read again each time: its read fails at once.
const QHash<QString, QString>& valori_attuali() {
    auto& c = cache();
    const QString percorso = stato().cartella_programma + QStringLiteral("velmar.ini");
    const QFileInfo info(percorso);
    const bool esiste = info.exists();
    const QDateTime modificato = esiste ? info.lastModified() : QDateTime();
    const qint64 dimensione = esiste ? info.size() : -1;
    if (c.letture > 0 && c.percorso == percorso && c.esiste == esiste && c.modificato == modificato &&
        c.dimensione == dimensione && (!esiste || info.isFile()))
        return c.valori;
    c.errore.clear();
    c.valori = leggi_impostazioni(percorso, &c.errore);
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
    return it == valori.constEnd() ? predefinito : *it;
}

QString impostazioni_illeggibili() {
    QMutexLocker blocco(&guardia());
    valori_attuali();
    return cache().errore;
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
    QString errore;
    return leggi_impostazioni(file_preferenze(), &errore).value(chiave, predefinito);
}

bool salva_preferenza(const QString& chiave, const QString& valore, QString* altro_utente) {
    if (stato().cartella_programma.isEmpty()) return true;
    // A folder that is not there is not made for it.
    if (!QFileInfo(stato().cartella_programma).isDir()) return false;
    const std::filesystem::path file(QFile::encodeName(file_preferenze()).toStdString());
    // Under the lock the toolkit's settings take on the file (<file>.lock), for a moment only.
    bool bloccata = true;
    const bool salvata = file::modifica_bloccata(
        file,
        [&] {
            bloccata = false;
            QString errore;
            const QHash<QString, QString> letti = leggi_impostazioni(file_preferenze(), &errore);
            if (!errore.isEmpty()) return false;  // a file that cannot be read is not written over
            QMap<QString, QString> valori;
            for (auto it = letti.cbegin(); it != letti.cend(); ++it) valori.insert(it.key(), it.value());
            valori.insert(chiave, valore);
            return file::scrivi_sicuro(file, scrivi_ini(valori));
        },
        attesa_preferenze);
    if (bloccata && altro_utente) *altro_utente = file::detto_modifica_di_altro_utente(file);
    return salvata;
}

} // namespace vm::programma
