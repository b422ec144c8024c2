#include "core/programma/cartella_di_lavoro.h"
#include "core/files/file_sicuri.h"
#include "core/programma/fornitura.h"
#include "core/programma/stagioni_consegnate.h"
#include "core/shell/avvio.h"
#include "core/translation/traduci.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

#include <optional>

namespace vm::programma {
namespace {

const QString opzione_cartella = QStringLiteral("--cartella");

// The files of the program folder the install ships; the user changes only velmar.ini and the
// list of sources fonti.txt of them.
const QStringList file_principali{QStringLiteral("velmar.ini"), QStringLiteral("lang.mdb"), QStringLiteral("FONTI.txt"),
                                  QStringLiteral("nomi_club.tsv"), QStringLiteral("fonti.txt")};
const QStringList file_liste{QStringLiteral("list.dat"), QStringLiteral("list_day.dat"), QStringLiteral("list2.dat"),
                             QStringLiteral("list3.dat")};
// Shipped files that no program writes: a newer install replaces the user's copy.
const QStringList file_del_programma{QStringLiteral("lang.mdb"), QStringLiteral("FONTI.txt"), QStringLiteral("nomi_club.tsv")};

// The shipped files the first window reads (its texts, the maker's addresses): a windowed start
// copies those it lacks before the window, the rest after it (CartellaDiLavoro::da_completare).
const QStringList file_della_finestra{QStringLiteral("lang.mdb"), QStringLiteral("velmar.ini")};

// Whether `copia` is what a crash or a power cut leaves of a copy of `fornito` written without
// forcing it to the disk: shorter or as long, each of its bytes the shipped file's or a zero.
bool copia_tagliata(const QByteArray& copia, const QByteArray& fornito) {
    if (copia == fornito || copia.size() > fornito.size()) return false;
    for (qsizetype i = 0; i < copia.size(); ++i)
        if (copia[i] != fornito[i] && copia[i] != '\0') return false;
    return true;
}

QString assoluta(const QString& cartella) { return QDir::cleanPath(QDir(cartella).absolutePath()); }

bool stessa_cartella(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() ? ca == cb : assoluta(a) == assoluta(b);
}

std::optional<QByteArray> leggi(const QString& file) { return leggi_file_fornito(file); }

void aggiungi_errore(QString* errore, const QString& testo) {
    if (!errore) return;
    if (!errore->isEmpty()) *errore += u'\n';
    *errore += testo;
}

// What the record of the shipped data last brought in (fornitura.h) keeps of the shipped files
// `forniti` of `da`: each whole.
QString stato_forniti(const QString& da, const QStringList& forniti) {
    const QDir origine(da);
    QString s = QStringLiteral("da\t%1\n").arg(assoluta(da));
    for (const QString& f : forniti) s += QStringLiteral("fornito\t%1\t%2\n").arg(f, stato_file(origine.filePath(f)));
    return s;
}

// ... and of what `a` holds of them: the copies of the files no program writes whole, of the
// others but the seasons only whether they are there (the user changes them), and the record of
// the delivered seasons whole (the seasons themselves go by it).
QString stato_copie(const QString& a, const QStringList& forniti) {
    const QDir destinazione(a);
    QString s;
    for (const QString& f : forniti)
        if (!nome_di_stagione(f))
            s += QStringLiteral("copia\t%1\t%2\n").arg(f, stato_file(destinazione.filePath(f), !file_del_programma.contains(f)));
    return s + QStringLiteral("registro\t%1\n").arg(stato_file(destinazione.filePath(QLatin1String(nome_registro_consegne))));
}

} // namespace

ArgomentiProgramma leggi_argomenti(const QStringList& argomenti) {
    ArgomentiProgramma a;
    const QString con_uguale = opzione_cartella + u'=';
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& s = argomenti.at(i);
        if (s == opzione_cartella && i + 1 < argomenti.size())
            a.cartella = argomenti.at(++i);
        else if (s.startsWith(con_uguale))
            a.cartella = s.mid(con_uguale.size());
    }
    return a;
}

bool cartella_installata(const QString& cartella) {
    return QFileInfo::exists(QDir(cartella).filePath(QLatin1String(marcatore_installazione))) ||
           !QFileInfo(cartella).isWritable();
}

bool archivi_tra(const QStringList& aggiunti) {
    for (const QString& f : aggiunti)
        if (f.startsWith(QStringLiteral("archivi/"))) return true;
    return false;
}

bool CartellaDiLavoro::archivi_aggiunti() const { return archivi_tra(aggiunti); }

QStringList dati_forniti(const QString& cartella) {
    const QDir base(cartella);
    QStringList file;
    for (const QString& f : file_principali)
        if (QFileInfo(base.filePath(f)).isFile()) file << f;
    const QDir archivi(base.filePath(QStringLiteral("archivi")));
    const QStringList nomi = archivi.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& n : nomi) {
        const bool archivio = n.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) &&
                              n.compare(QStringLiteral("tmp.mdb"), Qt::CaseInsensitive) != 0;
        if (archivio || file_liste.contains(n)) file << QStringLiteral("archivi/") + n;
    }
    return file;
}

namespace {

// Whether the shipped data of `da` was brought whole into `a` as it is now: nothing shipped,
// copied or recorded changed since (no shipped file is opened). `stato` gets what is recorded.
bool gia_portati(const QString& da, const QString& a, const QStringList& forniti, QString* stato_prima) {
    *stato_prima = stato_forniti(da, forniti);
    return fornitura_vista(a, *stato_prima + stato_copie(a, forniti));
}

// Copies the shipped file `f` of `da` into `a` when `a` lacks it, when it is a shipped file no
// program writes and differs, or when it is what a cut copy leaves while the folder has never
// recorded the shipped data brought in whole (a user's own file is never written over).
// Written beside its place and renamed into it: never seen half written; two programs starting
// together on a new folder write the same bytes. `disco` as scrivi_sicuro takes it. False when
// the copy was needed and failed.
bool porta(const QString& da, const QString& a, const QString& f, const file::ChiamateDisco& disco, QStringList& copiati) {
    const QString bersaglio = QDir(a).filePath(f);
    const bool presente = QFileInfo::exists(bersaglio);
    const bool dell_utente = !file_del_programma.contains(f);
    const bool mai_portati = !QFileInfo::exists(QDir(a).filePath(QLatin1String(nome_fornitura_vista)));
    if (presente && dell_utente && !mai_portati) return true;
    const auto dati = leggi(QDir(da).filePath(f));
    if (dati && presente) {
        // Only a file no longer than the shipped one can be a cut copy: anything else in a user
        // file's place (a longer file, a FIFO, a device) is the user's and is not even opened.
        if (const QFileInfo info(bersaglio); dell_utente && (!info.isFile() || info.size() > dati->size())) return true;
        const auto copia = leggi(bersaglio);
        if (copia == dati || (dell_utente && !(copia && copia_tagliata(*copia, *dati)))) return true;
    }
    if (!dati || !file::scrivi_sicuro(bersaglio.toStdString(), *dati, disco)) return false;
    copiati << f;
    return true;
}

} // namespace

QStringList porta_file_della_finestra(const QString& da, const QString& a, QString* errore) {
    QStringList copiati;
    if (!QDir(a).mkpath(QStringLiteral("."))) return copiati;
    for (const QString& f : file_della_finestra)
        if (QFileInfo(QDir(da).filePath(f)).isFile() && !porta(da, a, f, file::senza_forzare(), copiati))
            aggiungi_errore(errore, QDir(a).filePath(f));
    return copiati;
}

QStringList completa_cartella(const QString& da, const QString& a, QString* errore, bool blocco_tenuto) {
    QStringList copiati;
    const QDir origine(da), destinazione(a);
    if (!destinazione.mkpath(QStringLiteral("archivi")) || !destinazione.mkpath(QStringLiteral("sistemi"))) {
        aggiungi_errore(errore, a);
        return copiati;
    }
    const QStringList forniti = dati_forniti(da);
    QString stato_prima;
    if (gia_portati(da, a, forniti, &stato_prima)) return copiati;
    bool intera = true;
    // The seasons, once each, under the record of what was delivered; only while no velmar_eng
    // runs on the folder (its lock, held meanwhile, or by this run): a running one delivered at
    // its own start, and the other program never delivers beside this one.
    std::unique_ptr<QLockFile> blocco;
    if (blocco_tenuto || (blocco = vm::shell::blocca_cartella_programma(a))) {
        const EsitoConsegna stagioni = consegna_stagioni(da, a);
        copiati << stagioni.copiati;
        for (const QString& e : stagioni.errori) aggiungi_errore(errore, e);
        intera = stagioni.errori.isEmpty();
    } else {
        intera = false;
    }
    for (const QString& f : forniti) {
        if (nome_di_stagione(f)) continue;
        if (!porta(da, a, f, {}, copiati)) {
            aggiungi_errore(errore, destinazione.filePath(f));
            intera = false;
        }
    }
    // The first window's files may have been copied before it without forcing them: on the disk
    // before the record says the data is in.
    // Only a regular file can be such a copy: a FIFO or a device in its place is not opened.
    for (const QString& f : file_della_finestra)
        if (forniti.contains(f) && QFileInfo(destinazione.filePath(f)).isFile() &&
            !file::forza_file(QFile::encodeName(destinazione.filePath(f)).toStdString()))
            intera = false;
    // Brought in whole: recorded as the shipped files were before and the copies are now (shipped
    // files changed meanwhile are brought in at the next start). A record that cannot be written
    // leaves the next start to bring the data in again.
    if (intera) segna_fornitura(a, stato_prima + stato_copie(a, forniti));
    return copiati;
}

CartellaDiLavoro cartella_di_lavoro(const ArgomentiProgramma& argomenti, const QString& propria, Completamento completamento) {
    CartellaDiLavoro esito;
    QString scelta = argomenti.cartella;
    if (scelta.isEmpty() && !cartella_installata(propria)) {
        esito.cartella = assoluta(propria);
        return esito;
    }
    if (scelta.isEmpty()) {
        // A relative XDG_DATA_HOME is no folder of the user's: ignored, as the XDG rules say.
        const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
        const QString dati = !xdg.isEmpty() && QDir::isRelativePath(xdg)
                                 ? QDir(QDir::homePath()).filePath(QStringLiteral(".local/share"))
                                 : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (dati.isEmpty()) {
            esito.errore = QStringLiteral("$XDG_DATA_HOME");
            esito.perche = QString::fromUtf8(lingua::da_tradurre("la cartella dei dati personali non è nota"));
            return esito;
        }
        scelta = QDir(dati).filePath(QLatin1String(nome_cartella_utente));
    }
    scelta = assoluta(scelta);
    if (!QDir().mkpath(scelta)) {
        esito.errore = scelta;
        esito.perche = QString::fromUtf8(lingua::da_tradurre("la cartella non si può creare"));
        return esito;
    }
    if (stessa_cartella(scelta, propria)) {
    } else if (completamento == Completamento::intero) {
        esito.aggiunti = completa_cartella(propria, scelta, &esito.errore);
    } else if (QString stato; !gia_portati(propria, scelta, dati_forniti(propria), &stato)) {
        esito.aggiunti = porta_file_della_finestra(propria, scelta, &esito.errore);
        esito.da_completare = propria;
    }
    // A folder that lacks a few shipped files still works; one that cannot be written, or an
    // installed one named on the command line, does not.
    if (cartella_installata(scelta)) {
        esito.errore = scelta;
        esito.perche = QString::fromUtf8(QFileInfo(scelta).isWritable()
                                             ? lingua::da_tradurre("è la cartella di un programma installato, che non si scrive")
                                             : lingua::da_tradurre("la cartella non si può scrivere"));
        return esito;
    }
    esito.cartella = scelta;
    return esito;
}

QStringList argomenti_per(const QString& programma, const QString& cartellaProgramma) {
    if (programma != QStringLiteral("qorv") && programma != QStringLiteral("velmar_eng")) return {};
    return {opzione_cartella, cartellaProgramma};
}

} // namespace vm::programma
