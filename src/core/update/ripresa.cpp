#include "core/update/ripresa.h"

#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/update/aggiornamento.h"

#include <QDir>
#include <QFile>

namespace fs = std::filesystem;

namespace vm::aggiornamento {

namespace {

fs::path in(const fs::path& cartella, const QString& relativo) {
    return cartella / QFile::encodeName(relativo).toStdString();
}

// A journal line names a file of a scratch folder and a file of the archives folder, nothing
// that reaches out of the folder.
bool voce_valida(const Sostituzione& s) {
    const QStringList parti = s.da.split(u'/');
    const auto semplice = [](const QString& n) {
        return !n.isEmpty() && n != QLatin1String(".") && n != QLatin1String("..") && !n.contains(u'/') && !n.contains(u'\\');
    };
    return parti.size() == 2 && parti[0].startsWith(QLatin1String(prefisso_lavoro)) && semplice(parti[0]) &&
           semplice(parti[1]) && semplice(s.nome);
}

QByteArray testo_registro(const QList<Sostituzione>& sostituzioni) {
    QByteArray b;
    for (const auto& s : sostituzioni) b += s.da.toUtf8() + '\t' + s.nome.toUtf8() + '\n';
    return b;
}

// The largest journal read (file::leggi_limitato): a line of some 60 bytes for each archive a
// package replaces, of the at most 9,998 archives of each of the three kinds. A journal past it,
// or one that is not a regular file, does not read.
constexpr qint64 limite_registro = 4 * 1024 * 1024;

QList<Sostituzione> leggi_registro(const fs::path& file, bool& integro) {
    integro = false;
    const file::FileLetto letto = file::leggi_limitato(file, limite_registro);
    if (!letto.ok()) return {};
    QList<Sostituzione> voci;
    for (const QByteArray& riga : letto.dati.split('\n')) {
        if (riga.isEmpty()) continue;
        const QList<QByteArray> campi = riga.split('\t');
        if (campi.size() != 2) return {};
        const Sostituzione s{QString::fromUtf8(campi[0]), QString::fromUtf8(campi[1])};
        if (!voce_valida(s)) return {};
        voci << s;
    }
    integro = true;
    return voci;
}

} // namespace

int sostituisci(const fs::path& cartella, const QList<Sostituzione>& sostituzioni, const std::function<void(int)>& dopo_rinomina) {
    const fs::path registro = cartella / nome_registro;
    if (!file::scrivi_sicuro(registro, testo_registro(sostituzioni))) return -1;
    int fatte = 0;
    for (const auto& s : sostituzioni) {
        if (!file::rinomina_sicura(in(cartella, s.da), in(cartella, s.nome))) {
            std::error_code ec;
            if (fs::exists(in(cartella, s.da), ec)) return fatte;
        }
        ++fatte;
        if (dopo_rinomina) dopo_rinomina(fatte);
    }
    std::error_code ec;
    fs::remove(registro, ec);
    file::sincronizza_cartella(cartella);
    return fatte;
}

EsitoRipresa riprendi_aggiornamento(const fs::path& cartella) {
    EsitoRipresa esito;
    std::error_code ec;
    const fs::path registro = cartella / nome_registro;
    if (fs::exists(registro, ec)) {
        bool integro = false;
        const QList<Sostituzione> voci = leggi_registro(registro, integro);
        // A journal that does not read was never complete: scrivi_sicuro puts it in place whole,
        // so nothing was renamed after it.
        for (const auto& s : voci) {
            if (!fs::exists(in(cartella, s.da), ec)) continue;  // renamed before the cut
            if (file::rinomina_sicura(in(cartella, s.da), in(cartella, s.nome))) esito.completate << s.nome;
            else esito.registro_rimasto = true;
        }
        if (esito.registro_rimasto) return esito;  // the copies stay for the next try
        fs::remove(registro, ec);
        if (integro && !voci.isEmpty()) {
            fs::remove(cartella / nome_dati, ec);
            fs::remove(cartella / nome_pacchetto, ec);
        }
        file::sincronizza_cartella(cartella);
    }

    const QDir dir(QFile::decodeName(cartella.string().c_str()));
    const auto filtri = QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString& nome : dir.entryList({QString::fromLatin1(prefisso_lavoro) + u'*'}, filtri)) {
        if (fs::remove_all(in(cartella, nome), ec) > 0 && !ec) esito.scarti << nome;
    }
    for (const QString& nome : dir.entryList({QStringLiteral("nuovo_archivio_*.tmp"), QStringLiteral("nuovo_archivio_*.tmp-journal")},
                                             QDir::Files | QDir::Hidden)) {
        if (fs::remove(in(cartella, nome), ec)) esito.scarti << nome;
    }
    esito.scarti << file::spazza_nuovi_abbandonati(cartella);
    return esito;
}

} // namespace vm::aggiornamento
