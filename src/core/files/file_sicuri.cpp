#include "core/files/file_sicuri.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>

#include <atomic>
#include <csignal>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vm::file {
namespace fs = std::filesystem;
namespace {

fs::path cartella_di(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

int sincronizza_fd(int fd)
{
    int r;
    do
        r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    return r;
}

// Every byte, or false: a short write is as bad as a failed one, and one that writes nothing
// would loop forever.
bool scrivi_tutto(int fd, const QByteArray& dati, const ChiamateDisco& disco)
{
    const char* p = dati.constData();
    std::size_t resto = std::size_t(dati.size());
    while (resto > 0) {
        const std::ptrdiff_t n = disco.scrivi ? disco.scrivi(fd, p, resto) : ::write(fd, p, resto);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        resto -= std::size_t(n);
    }
    return true;
}

} // namespace

namespace {

// This machine as a save's name carries it: only the characters a file name of any system takes.
const std::string& questo_computer()
{
    static const std::string nome = QUrl::toPercentEncoding(QSysInfo::machineHostName()).toStdString();
    return nome;
}

} // namespace

fs::path nome_accanto(const fs::path& file, unsigned n)
{
    fs::path nuovo = file;
    nuovo += '.' + std::to_string(::getpid()) + '-' + std::to_string(n) + '@' + questo_computer() + ".nuovo";
    return nuovo;
}

int crea_accanto(const fs::path& file, fs::path& nuovo)
{
    static std::atomic<unsigned> contatore{0};
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        nuovo = nome_accanto(file, contatore++);
        const int fd = ::open(nuovo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            struct stat vecchio {};
            if (::stat(file.c_str(), &vecchio) == 0)
                (void)::fchmod(fd, vecchio.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

bool sincronizza_cartella(const fs::path& cartella)
{
    const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = sincronizza_fd(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

bool rinomina_sicura(const fs::path& da, const fs::path& a)
{
    // The content first: a rename that reaches the disk before the data would leave a hole.
    const int fd = ::open(da.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool sincronizzato = sincronizza_fd(fd) == 0;
    ::close(fd);
    if (!sincronizzato || ::rename(da.c_str(), a.c_str()) != 0)
        return false;
    return sincronizza_cartella(cartella_di(a));
}

FileNuovo::FileNuovo(const fs::path& file, const ChiamateDisco& disco) : file_(file), disco_(disco)
{
    // No file named: nothing lands beside it in the current folder.
    if (!file.empty())
        fd_ = crea_accanto(file, nuovo_);
    ok_ = fd_ >= 0;
}

FileNuovo::~FileNuovo()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!nuovo_.empty())
        ::unlink(nuovo_.c_str());
}

void FileNuovo::scrivi(const QByteArray& dati)
{
    ok_ = ok_ && scrivi_tutto(fd_, dati, disco_);
}

bool FileNuovo::concludi()
{
    if (fd_ < 0)
        return false;
    bool ok = ok_ && (!disco_.forzata || (disco_.sincronizza ? disco_.sincronizza(fd_) : sincronizza_fd(fd_)) == 0);
    ok = ::close(fd_) == 0 && ok;  // some file systems report a full disk only here
    fd_ = -1;
    ok_ = false;
    if (!ok || ::rename(nuovo_.c_str(), file_.c_str()) != 0)
        return false;  // the destructor removes the new file
    nuovo_.clear();
    return !disco_.forzata || sincronizza_cartella(cartella_di(file_));
}

bool forza_file(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool sincronizzato = sincronizza_fd(fd) == 0;
    ::close(fd);
    return sincronizzato && sincronizza_cartella(cartella_di(file));
}

ChiamateDisco senza_forzare()
{
    ChiamateDisco c;
    c.forzata = false;
    return c;
}

bool scrivi_sicuro(const fs::path& file, const QByteArray& dati, const ChiamateDisco& disco)
{
    FileNuovo nuovo(file, disco);
    nuovo.scrivi(dati);
    return nuovo.concludi();
}

int errore_di_scrittura(const QString& cartella)
{
    fs::path nome;
    const int fd = crea_accanto(fs::path(QFile::encodeName(QDir(cartella).filePath(QStringLiteral(".velmar_prova"))).toStdString()), nome);
    int errore = fd < 0 ? errno : 0;
    if (fd >= 0) {
        const char dati[1024] = {};
        // A short write is followed by one that says why the rest does not go.
        for (size_t scritti = 0; scritti < sizeof dati && errore == 0;) {
            const ssize_t n = ::write(fd, dati + scritti, sizeof dati - scritti);
            if (n > 0) scritti += size_t(n);
            else if (n == 0) errore = ENOSPC;
            else if (errno != EINTR) errore = errno;
        }
        ::close(fd);
        ::unlink(nome.c_str());
    }
    return errore;
}

bool disco_esaurito(int errore) { return errore == ENOSPC || errore == EFBIG || errore == EDQUOT; }

QStringList spazza_nuovi_abbandonati(const fs::path& cartella)
{
    // The name nome_accanto gives, matched whole: a user's own "x.nuovo" is not one. Without the
    // machine, the name an older version gave.
    static const QRegularExpression nome_salvataggio(
        QRegularExpression::anchoredPattern(QStringLiteral(".*\\.([0-9]+)-[0-9]+(?:@([A-Za-z0-9._~%-]*))?\\.nuovo")),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList tolti;
    const QDir dir(QFile::decodeName(cartella.string().c_str()));
    for (const QString& nome : dir.entryList({QStringLiteral("*.nuovo")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const auto m = nome_salvataggio.match(nome);
        if (!m.hasMatch())
            continue;
        // Another machine's process is not one of this machine's: whether it runs cannot be told.
        if (m.hasCaptured(2) && m.captured(2).toStdString() != questo_computer())
            continue;
        bool ok = false;
        const long pid = m.captured(1).toLong(&ok);
        if (!ok || pid <= 0 || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;  // a process that runs (or may: not ours to ask) is still writing it
        std::error_code ec;
        if (fs::remove(cartella / QFile::encodeName(nome).toStdString(), ec))
            tolti << nome;
    }
    return tolti;
}

} // namespace vm::file
