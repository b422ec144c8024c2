/*
 * Maps a saved name and a kind to a file in one folder, and lists, copies, renames and deletes
 * such files. A kind is an index into the family passed in; file_di joins name and ending without
 * checking the name, so the operations that take one pass it through nome_valido first. No folder
 * content is cached, so a list from trova_salvati goes stale once a file is copied, renamed or
 * deleted. Operations over several kinds go on after a failure and report it in the final result.
 */
#include "core/betting/scommessa_salvata.h"

#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <system_error>

namespace vm::scommessa {
namespace fs = std::filesystem;

namespace {

QString testo(const fs::path& p) { return QString::fromStdString(p.string()); }

// A file that is already gone counts as removed: fs::remove then returns false but leaves the
// error code clear, and only the code is looked at.
bool rimuovi(const fs::path& p)
{
    std::error_code ec;
    fs::remove(p, ec);
    return !ec;
}

} // namespace

const Famiglia& famiglia_sistemi()
{
    // The position in this list is the kind number, so the order must match TipoSistema:
    // sistema_gp is 2 and picks "nuf.dat".
    static const Famiglia f{
        {QStringLiteral("nus.dat"), QString(), true},
        {QStringLiteral("scp.dat"), QStringLiteral("#"), true},
        {QStringLiteral("nuf.dat"), QStringLiteral("##"), false},
        {QStringLiteral("scf.dat"), QStringLiteral("###"), true},
    };
    return f;
}

bool nome_valido(const QString& nome)
{
    if (nome.isEmpty() || nome.contains(QLatin1String("..")) || nome.contains('#'))
        return false;
    for (const QChar c : nome) {
        if (c == '/' || c == '\\' || c == ':' || c.category() == QChar::Other_Control || c.unicode() == 0x7F)
            return false;
    }
    return true;  // no separator and no "..": the file stays in its folder
}

int filtra_tasto(int c)
{
    // Lets through 48-57, 64-90 and 97-122; the ranges tested next are the gaps between them. 'P'
    // (80) comes out as 112, 'p'.
    if (c < 48 && c != 8)
        return 0;
    if ((c >= 58 && c <= 63) || (c >= 91 && c <= 96) || c > 122)
        return 0;
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

QString filtra_testo(const QString& t)
{
    QString out;
    for (const QChar c : t) {
        const int k = filtra_tasto(c.unicode());
        // Backspace is an editing key while typing but a plain character in pasted text, so it is
        // dropped here. "Pippo 1" gives "pippo1".
        if (k != 0 && k != 8)
            out.append(QChar(k));
    }
    return out;
}

bool nome_rinomina_valido(const QString& nome)
{
    return !nome.isEmpty() && std::all_of(nome.cbegin(), nome.cend(), [](QChar c) {
        const auto u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    });
}

std::optional<VoceSalvata> da_tag(const Famiglia& f, const QString& tag)
{
    if (tag.isEmpty())
        return std::nullopt;
    int migliore = -1;
    for (int i = 0; i < f.size(); ++i) {
        const QString& m = f[i].marcatore;
        // The empty marker ends every tag, so the longest match must win: "pippo##" matches "",
        // "#" and "##" and gives pippo of kind 2.
        if (tag.endsWith(m) && (migliore < 0 || m.size() > f[migliore].marcatore.size()))
            migliore = i;
    }
    if (migliore < 0)
        return std::nullopt;
    return VoceSalvata{tag.chopped(f[migliore].marcatore.size()), migliore, {}};
}

fs::path file_di(const fs::path& cartella, const Famiglia& f, const QString& nome, int tipo)
{
    return cartella / (nome + f.at(tipo).finale).toStdString();
}

void elimina_provvisori(const fs::path& cartella, const Famiglia& f)
{
    const QDir dir(testo(cartella));
    for (const QString& nome : dir.entryList({QStringLiteral("temp*.dat")}, QDir::Files)) {
        // Case is ignored so that doubt spares the file: "temp1NUS.DAT" stays, "temp1.dat" goes.
        const bool di_un_tipo = std::any_of(f.cbegin(), f.cend(), [&](const TipoSalvato& t) {
            return nome.endsWith(t.finale, Qt::CaseInsensitive);
        });
        if (!di_un_tipo)
            QFile::remove(dir.filePath(nome));
    }
}

QList<VoceSalvata> trova_salvati(const fs::path& cartella, const Famiglia& f)
{
    QList<VoceSalvata> voci;
    const QDir dir(testo(cartella));
    if (!dir.exists())
        return voci;
    for (int tipo = 0; tipo < f.size(); ++tipo) {
        if (f[tipo].scarta_senza_nome)
            QFile::remove(dir.filePath(f[tipo].finale));
        QStringList nomi = dir.entryList({'*' + f[tipo].finale}, QDir::Files, QDir::Name);
        for (const QString& file : nomi) {
            if (!file.endsWith(f[tipo].finale))  // the pattern ignores case; the ending does not
                continue;
            const QString nome = file.chopped(f[tipo].finale.size());
            // A nameless file gets this far when its kind keeps it ("nuf.dat") or its deletion
            // failed; it is listed with an empty name, which nome_valido alone would refuse.
            if (!nome.isEmpty() && !nome_valido(nome))
                continue;
            const QFileInfo info(dir.filePath(file));
            QDateTime creato = info.birthTime();
            if (!creato.isValid())
                creato = info.lastModified();
            voci.append({nome, tipo, creato});
        }
    }
    return voci;
}

bool nome_esistente(const fs::path& cartella, const Famiglia& f, const QString& nome)
{
    if (!nome_valido(nome))
        return false;
    for (int tipo = 0; tipo < f.size(); ++tipo) {
        std::error_code ec;
        if (fs::is_regular_file(file_di(cartella, f, nome, tipo), ec))
            return true;
    }
    return false;
}

bool copia_file(const fs::path& da, const fs::path& a)
{
    const file::FileLetto letto = file::leggi_limitato(da, limite_file_salvato);
    return letto.ok() && file::scrivi_sicuro(a, letto.dati);
}

bool duplica(const fs::path& cartella, const Famiglia& f, const QString& da, const QString& a)
{
    if (!nome_valido(da) || !nome_valido(a) || da == a)
        return false;
    bool ok = true;
    for (int tipo = 0; tipo < f.size(); ++tipo) {
        std::error_code ec;
        const fs::path sorgente = file_di(cartella, f, da, tipo);
        // copia_file stands left of && so that it runs even after an earlier kind failed. With no
        // file under the old name nothing is copied and the result is still true.
        if (fs::is_regular_file(sorgente, ec))
            ok = copia_file(sorgente, file_di(cartella, f, a, tipo)) && ok;
    }
    return ok;
}

bool rinomina(const fs::path& cartella, const Famiglia& f, const VoceSalvata& v, const QString& nuovo)
{
    if (!nome_valido(v.nome) || !nome_valido(nuovo))
        return false;
    const fs::path da = file_di(cartella, f, v.nome, v.tipo);
    const fs::path a = file_di(cartella, f, nuovo, v.tipo);
    std::error_code ec;
    if (fs::exists(a, ec) || !fs::is_regular_file(da, ec))
        return false;
    return file::rinomina_sicura(da, a);
}

bool elimina(const fs::path& cartella, const Famiglia& f, const VoceSalvata& v)
{
    // The empty name is let through because trova_salvati can list a nameless file, and its entry
    // must be deletable.
    if (!v.nome.isEmpty() && !nome_valido(v.nome))
        return false;
    return rimuovi(file_di(cartella, f, v.nome, v.tipo));
}

bool elimina_tutti(const fs::path& cartella, const Famiglia& f)
{
    bool ok = true;
    const QDir dir(testo(cartella));
    for (const TipoSalvato& t : f) {
        for (const QString& file : dir.entryList({'*' + t.finale}, QDir::Files)) {
            // Names are not checked here, so files that trova_salvati leaves out for an invalid
            // name are deleted too.
            if (file.endsWith(t.finale))
                ok = QFile::remove(dir.filePath(file)) && ok;
        }
    }
    return ok;
}

bool elimina_altri_tipi(const fs::path& cartella, const Famiglia& f, const QString& nome, int tranne)
{
    if (!nome_valido(nome))
        return false;
    bool ok = true;
    for (int tipo = 0; tipo < f.size(); ++tipo) {
        std::error_code ec;
        const fs::path p = file_di(cartella, f, nome, tipo);
        // With pippo and `tranne` 1 this removes the files of kinds 0, 2 and 3; a `tranne` outside
        // the family would spare none.
        if (tipo != tranne && fs::exists(p, ec))
            ok = rimuovi(p) && ok;
    }
    return ok;
}

bool copia_in(const fs::path& da_cartella, const fs::path& a_cartella, const Famiglia& f, const VoceSalvata& v)
{
    if (!v.nome.isEmpty() && !nome_valido(v.nome))
        return false;
    // Replaces a file of that name and kind in the target folder without asking; a caller that
    // wants to keep it has to check beforehand.
    return copia_file(file_di(da_cartella, f, v.nome, v.tipo), file_di(a_cartella, f, v.nome, v.tipo));
}

} // namespace vm::scommessa
