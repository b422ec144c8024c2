/*
 * Compares the season archives shipped in one folder with those in a user's folder and copies or
 * replaces files there, a text record deciding each case. consegna_stagioni reads the record and
 * lists the user's archives before it copies anything, identifies each shipped archive by its name
 * and desc row, compares contents by SHA-256 and rewrites the record last. The marks it leaves in
 * da_dire stay in the record until prendi_da_dire hands them out and clears them.
 */
#include "core/programma/stagioni_consegnate.h"

#include "core/archives/creazione.h"
#include "core/archives/liste.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vm::programma {
namespace {

// ~100 bytes a season: far more than any folder holds.
constexpr qsizetype massimo_registro = 4 * 1024 * 1024;
// Must match the values scrivi_registro joins and the columns of testata: leggi_riga refuses a
// line with any other count, and one refused line makes the whole record damaged.
constexpr int valori_riga = 6;

// Opens with '#', so leggi_registro skips it.
const QString testata = QStringLiteral("# tipo\tserie\tstagione\tfile\tcontenuto (SHA-256)\tda dire\n");

struct Tipo {
    const char* prefisso;
    const char* nome;
};
// The second value is written into records: with one renamed, tipo_noto would refuse the lines
// already on disk.
constexpr Tipo tipi[] = {{"ca", "campionato"}, {"cl", "coppa"}, {"f1", "granpremio"}};

// Only the opening letters and the ending count, so "Calcio.mdb" is a "ca" archive too. The
// pointer leads into the constant table and stays valid.
const Tipo* tipo_di(const QString& nome) {
    if (!nome.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive)) return nullptr;
    for (const Tipo& t : tipi)
        if (nome.startsWith(QLatin1String(t.prefisso), Qt::CaseInsensitive)) return &t;
    return nullptr;
}

bool tipo_noto(const QString& tipo) {
    if (tipo == QStringLiteral("file")) return true;
    return std::any_of(std::begin(tipi), std::end(tipi), [&](const Tipo& t) { return tipo == QLatin1String(t.nome); });
}

// Goes through QFile::encodeName so that std::filesystem gets the same file name bytes Qt uses.
fs::path percorso(const QString& file) { return fs::path(QFile::encodeName(file).toStdString()); }

QString file_registro(const QString& cartella) { return QDir(cartella).filePath(QLatin1String(nome_registro_consegne)); }

std::optional<QByteArray> leggi(const QString& file) { return leggi_file_fornito(file); }

// The season archives of a folder, in name order.
QStringList file_stagioni(const QDir& cartella) {
    QStringList nomi;
    for (const QString& n : cartella.entryList(QDir::Files, QDir::Name))
        if (tipo_di(n)) nomi << n;
    return nomi;
}

// The backslash goes first: done last, it would double the ones the other replacements add, and a
// tab would come back from libera as a backslash and a 't'.
QString proteggi(QString v) {
    v.replace(u'\\', QStringLiteral("\\\\"));
    v.replace(u'\t', QStringLiteral("\\t"));
    v.replace(u'\n', QStringLiteral("\\n"));
    v.replace(u'\r', QStringLiteral("\\r"));
    return v;
}

// Undoes proteggi in one pass, left to right, so the written text \\t gives a backslash and a 't',
// not a tab. A backslash at the end or before an unknown letter gives nullopt.
std::optional<QString> libera(const QString& v) {
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != u'\\') {
            out += v[i];
            continue;
        }
        if (++i == v.size()) return std::nullopt;
        switch (v[i].unicode()) {
        case '\\': out += u'\\'; break;
        case 't': out += u'\t'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

// Splits before unescaping: a tab inside a value is still two characters here and cannot be taken
// for a separator.
std::optional<StagioneConsegnata> leggi_riga(const QString& riga) {
    const QStringList parti = riga.split(u'\t');
    if (parti.size() != valori_riga) return std::nullopt;
    QStringList v;
    for (const QString& p : parti) {
        const auto l = libera(p);
        if (!l) return std::nullopt;
        v << *l;
    }
    // An empty file name (v[3]) is accepted, since it marks a season counted as deleted; an empty
    // content is not.
    if (!tipo_noto(v[0]) || v[4].isEmpty()) return std::nullopt;
    return StagioneConsegnata{{v[0], v[1], v[2]}, v[3], v[4], v[5]};
}

// Puts `dati` into `cartella` as the season `nome`, or under the lowest free name of its kind when
// that is taken; never over a file (one made meanwhile keeps its place). The name, or nullopt.
std::optional<QString> metti_al_posto(const QDir& cartella, const QString& nome, const QByteArray& dati) {
    const QString prefisso = nome.left(2).toLower();
    QString scelto = nome;
    // When collega_al_posto gives false, the next round looks at the folder again and may choose
    // another name. After three rounds the season is given up and stays unrecorded, so a later
    // delivery tries it again.
    for (int tentativo = 0; tentativo < 3; ++tentativo) {
        if (QFileInfo::exists(cartella.filePath(scelto))) {
            const auto libero = archivi::primo_nome_libero(percorso(cartella.path()), prefisso, archivi::massimo_archivi);
            if (!libero) return std::nullopt;
            scelto = *libero;
        }
        // Named as the safe saves name theirs: a start that finds it left by an ended process sweeps it.
        const fs::path accanto = file::nome_accanto(percorso(cartella.filePath(scelto)), 0);
        if (!file::scrivi_sicuro(accanto, dati)) return std::nullopt;
        try {
            if (archivi::collega_al_posto(accanto, percorso(cartella.filePath(scelto)))) return scelto;
        } catch (const std::exception&) {
            std::error_code ec;
            fs::remove(accanto, ec);
            return std::nullopt;
        }
        std::error_code ec;
        fs::remove(accanto, ec);
    }
    return std::nullopt;
}

} // namespace

bool nome_di_stagione(const QString& file) { return tipo_di(QFileInfo(file).fileName()) != nullptr; }

std::optional<IdentitaStagione> identita_archivio(const QString& file) {
    const QString nome = QFileInfo(file).fileName();
    const Tipo* tipo = tipo_di(nome);
    if (!tipo) return std::nullopt;
    const auto desc = archivi::leggi_descrizione(percorso(file));
    // The identity then rests on the file name as written, letter case included, so the same
    // unreadable archive under another name is another season.
    if (!desc) return IdentitaStagione{QStringLiteral("file"), nome, {}};
    return IdentitaStagione{QLatin1String(tipo->nome), desc->serie, desc->stagione};
}

std::optional<QByteArray> leggi_file_fornito(const QString& file) {
    file::FileLetto letto = file::leggi_limitato(file, limite_file_fornito);
    if (!letto.ok()) return std::nullopt;
    return std::move(letto.dati);
}

QString impronta(const QByteArray& dati) {
    return QString::fromLatin1(QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex());
}

// Three outcomes: no file gives presente false and integro true; a damaged one presente true and
// integro false, with no seasons; a good one both true.
RegistroConsegne leggi_registro(const QString& cartella) {
    RegistroConsegne r;
    const file::FileLetto letto = file::leggi_limitato(file_registro(cartella), massimo_registro);
    if (letto.esito == file::EsitoLettura::assente) return r;
    r.presente = true;
    // Stays false until the last line has been read, so each early return below reports a damaged
    // record.
    r.integro = false;
    if (!letto.ok()) return r;
    for (const QString& riga : QString::fromUtf8(letto.dati).split(u'\n')) {
        if (riga.isEmpty() || riga.startsWith(u'#')) continue;
        const auto s = leggi_riga(riga);
        if (!s) {
            r.stagioni.clear();
            return r;
        }
        r.stagioni << *s;
    }
    r.integro = true;
    return r;
}

bool scrivi_registro(const QString& cartella, const QList<StagioneConsegnata>& stagioni) {
    QString testo = testata;
    for (const auto& s : stagioni) {
        const QStringList v{s.identita.tipo, s.identita.serie, s.identita.stagione, s.file, s.contenuto, s.da_dire};
        QStringList protetti;
        for (const QString& x : v) protetti << proteggi(x);
        testo += protetti.join(u'\t') + u'\n';
    }
    return file::scrivi_sicuro(percorso(file_registro(cartella)), testo.toUtf8());
}

EsitoConsegna consegna_stagioni(const QString& da, const QString& a) {
    EsitoConsegna esito;
    const QDir origine(QDir(da).filePath(QStringLiteral("archivi")));
    const QDir destinazione(QDir(a).filePath(QStringLiteral("archivi")));
    if (!QDir().mkpath(destinazione.path())) {
        esito.errori << destinazione.path();
        return esito;
    }
    const RegistroConsegne registro = leggi_registro(a);
    // Listed before any copy, so presente never takes a file delivered in this run for one of the
    // user's.
    const QStringList propri = file_stagioni(destinazione);
    // A folder without a record and without seasons is new: nothing to tell about what it gets.
    // One with seasons but no (readable) record was filled before the record existed.
    const bool nuova = !registro.presente && propri.isEmpty();
    // A damaged record counts as a sign of earlier deliveries even when archivi holds no seasons,
    // because nuova asks for no record at all.
    const bool dedotta = !nuova && (!registro.presente || !registro.integro);
    QList<StagioneConsegnata> stagioni = registro.stagioni;
    const QList<StagioneConsegnata> prima = stagioni;

    // The identities of the user's seasons, read once, when a shipped season is not recorded.
    std::optional<QList<std::pair<IdentitaStagione, QString>>> presenti;
    // Gives the name of the user's file holding that season, the first in name order when several
    // do, or an empty text.
    const auto presente = [&](const IdentitaStagione& id) -> QString {
        if (!presenti) {
            presenti.emplace();
            for (const QString& n : propri)
                if (const auto i = identita_archivio(destinazione.filePath(n))) presenti->append({*i, n});
        }
        for (const auto& [i, n] : *presenti)
            if (i == id) return n;
        return {};
    };

    QList<IdentitaStagione> viste;  // two shipped files of one season: the first counts
    for (const QString& nome : file_stagioni(origine)) {
        const auto id = identita_archivio(origine.filePath(nome));
        // The season is marked as seen before its file is read, so a second shipped file does not
        // stand in for a first that fails.
        if (!id || viste.contains(*id)) continue;
        viste << *id;
        const auto dati = leggi(origine.filePath(nome));
        if (!dati) {
            esito.errori << origine.filePath(nome);
            continue;
        }
        const QString contenuto = impronta(*dati);
        const auto voce = std::find_if(stagioni.begin(), stagioni.end(),
                                       [&](const StagioneConsegnata& s) { return s.identita == *id; });
        if (voce != stagioni.end()) {
            // An empty file name means deleted, and no correction brings it back. A content of
            // impronta_ignota passes this line but equals no hash below, so that file stays too.
            if (voce->contenuto == contenuto || voce->file.isEmpty()) continue;
            // A correction: only over the file as delivered, never over the user's changes.
            const QString bersaglio = destinazione.filePath(voce->file);
            const auto attuale = leggi(bersaglio);
            // A file that is missing or changed leaves the recorded hash as it was: if the
            // delivered content comes back, a later run can still replace it.
            if (!attuale || impronta(*attuale) != voce->contenuto) continue;
            if (!file::scrivi_sicuro(percorso(bersaglio), *dati)) {
                esito.errori << bersaglio;
                continue;
            }
            voce->contenuto = contenuto;
            // An "aggiunta" not yet told is kept: the user has still to hear of the season itself.
            if (voce->da_dire.isEmpty()) voce->da_dire = QStringLiteral("corretta");
            esito.copiati << QStringLiteral("archivi/") + voce->file;
            continue;
        }
        if (const QString f = presente(*id); !f.isEmpty()) {
            // If the user's copy equals the shipped one, its hash is recorded and later
            // corrections reach it; if it differs or cannot be read, the mark for unknown content
            // keeps it out of them.
            const auto attuale = leggi(destinazione.filePath(f));
            stagioni << StagioneConsegnata{*id, f, attuale && impronta(*attuale) == contenuto ? contenuto
                                                                                               : QString::fromLatin1(impronta_ignota),
                                           {}};
            continue;
        }
        if (dedotta) {
            // The folder got every shipped file it lacked at each start: this one the user deleted.
            stagioni << StagioneConsegnata{*id, {}, contenuto, {}};
            continue;
        }
        const auto posto = metti_al_posto(destinazione, nome, *dati);
        if (!posto) {
            esito.errori << destinazione.filePath(nome);
            continue;
        }
        stagioni << StagioneConsegnata{*id, *posto, contenuto, nuova ? QString() : QStringLiteral("aggiunta")};
        esito.copiati << QStringLiteral("archivi/") + *posto;
    }
    // A missing or damaged record is written even when the list did not change. Without that, a
    // new folder that was shipped nothing would stay without a record, and once the user added
    // seasons of their own it would be taken for an old one.
    if ((stagioni != prima || !registro.presente || !registro.integro) && !scrivi_registro(a, stagioni))
        esito.errori << file_registro(a);
    return esito;
}

QList<StagioneConsegnata> prendi_da_dire(const QString& cartella) {
    RegistroConsegne registro = leggi_registro(cartella);
    if (!registro.integro) return {};
    QList<StagioneConsegnata> da_dire;
    for (auto& s : registro.stagioni) {
        if (s.da_dire.isEmpty()) continue;
        // Copied before the mark is cleared, so the caller still sees whether the season was added
        // or corrected.
        da_dire << s;
        s.da_dire.clear();
    }
    if (da_dire.isEmpty() || !scrivi_registro(cartella, registro.stagioni)) return {};
    return da_dire;
}

} // namespace vm::programma
