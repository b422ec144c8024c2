/*
 * Makes and deletes numbered archive files. crea_archivio checks the competition name, picks or
 * checks the file name, and hands over to crea_accanto, which builds the database under a scratch
 * name and has collega_al_posto link it to the final one. The existence test in primo_nome_libero
 * only proposes a name; the link decides whether it is still free.
 */
#include "core/archives/creazione.h"

#include "core/archives/championship/archivio.h"
#include "core/db/database.h"
#include "core/files/file_sicuri.h"
#include "core/text/seqtext.h"

#include <QUuid>
#include <cerrno>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vm::archivi {

namespace {

// Errors go into `ec` and are dropped, so that in a catch block the first failure is the one that
// travels on. A file already gone is no error.
void rimuovi(const fs::path& f) {
    std::error_code ec;
    fs::remove(f, ec);
    fs::remove(fs::path(f.string() + "-journal"), ec);
}

} // namespace

std::optional<QString> primo_nome_libero(const fs::path& cartella, const QString& prefisso, int massimo) {
    std::error_code ec;
    for (int i = 1; i <= massimo; ++i) {
        // Pads to four digits: prefix "cl" and 7 give cl0007.mdb. Gaps are filled first, so with
        // 0001 and 0003 present the result is 0002.
        const QString nome = prefisso + QStringLiteral("%1.mdb").arg(i, 4, 10, QChar('0'));
        if (!fs::exists(cartella / nome.toStdString(), ec)) return nome;
    }
    return std::nullopt;
}

void crea_accanto(const fs::path& file, const std::function<void(db::Database&)>& costruisci) {
    const fs::path cartella = file.parent_path();
    // A scratch name no list builder reads (they list *.mdb).
    const fs::path tmp = cartella / ("nuovo_archivio_" + QUuid::createUuid().toString(QUuid::Id128).toStdString() + ".tmp");
    try {
        {
            // The inner block closes the database before the link is made; the final name must not
            // appear while this connection still has the file open.
            auto db = db::Database::create(tmp);
            db::Transaction t(db);
            costruisci(db);
            t.commit();
        }
        // A name taken meanwhile becomes an exception here, so that the handler below also removes
        // the scratch file in that case.
        if (!collega_al_posto(tmp, file)) throw db::Error("cannot put the archive in place (" + file.string() + ")");
    } catch (...) {
        rimuovi(tmp);
        throw;
    }
}

bool collega_al_posto(const fs::path& fatto, const fs::path& file) {
    // link() never replaces: an archive made meanwhile under the same name is kept.
    if (::link(fatto.c_str(), file.c_str()) != 0) {
        if (errno == EEXIST) return false;
        throw db::Error("cannot put the archive in place (" + file.string() + ")");
    }
    // The scratch name goes only after the link exists, so the finished data has a name at every
    // moment. The folder is synced last, to cover both changes.
    rimuovi(fatto);
    file::sincronizza_cartella(file.parent_path());
    return true;
}

fs::path percorso_valido(const fs::path& cartella, const QString& nome, const FileArchivio& tipo) {
    if (!tipo.valido(nome)) throw campionato::ErroreArchivio(QStringLiteral("Nome di archivio non valido"), nome);
    return cartella / nome.toStdString();
}

QString crea_archivio(const fs::path& cartella, const FileArchivio& tipo, const QString& serie, const QString& nome,
                      const std::function<void(db::Database&)>& costruisci) {
    using campionato::ErroreArchivio;
    if (!nome_competizione_valido(serie)) throw ErroreArchivio(QString::fromUtf8(testo_nome_non_valido));
    QString scelto = nome;
    if (scelto.isEmpty()) {
        const auto libero = primo_nome_libero(cartella, QString::fromLatin1(tipo.prefisso), massimo_archivi);
        if (!libero) throw ErroreArchivio(QString::fromUtf8(testo_limite_archivi));
        scelto = *libero;
    }
    const fs::path file = percorso_valido(cartella, scelto, tipo);
    try {
        crea_accanto(file, costruisci);
    } catch (const std::exception& e) {
        // Whatever `costruisci` throws as a std::exception ends up here too, its own text kept as
        // the detail.
        throw ErroreArchivio(QStringLiteral("Impossibile creare la competizione"), QString::fromStdString(e.what()));
    }
    return scelto;
}

void elimina_archivio(const fs::path& cartella, const QString& nome, const FileArchivio& tipo) {
    const QString testo = QStringLiteral("Impossibile eliminare la competizione");
    if (!tipo.valido(nome)) throw campionato::ErroreArchivio(testo, nome);
    std::error_code ec;
    // remove() returns false without an error when the file was not there; the detail is then the
    // name, as there is no system message.
    if (!fs::remove(cartella / nome.toStdString(), ec) || ec)
        throw campionato::ErroreArchivio(testo, ec ? QString::fromStdString(ec.message()) : nome);
}

bool nome_competizione_valido(const QString& serie) {
    return !serie.trimmed().isEmpty() && !serie.contains(QChar('"')) && seq::fuori_cp1252(serie).isEmpty();
}

} // namespace vm::archivi
