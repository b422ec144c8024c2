#include "core/files/file_sicuri.h"

#include <atomic>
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

// A new file beside `file`, named after it so that a leftover tells where it came from, with
// the old file's permissions when there is one (the umask's otherwise).
int crea_accanto(const fs::path& file, fs::path& nuovo)
{
    static std::atomic<unsigned> contatore{0};
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        nuovo = file;
        nuovo += '.' + std::to_string(::getpid()) + '-' + std::to_string(contatore++) + ".nuovo";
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

} // namespace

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

bool scrivi_sicuro(const fs::path& file, const QByteArray& dati, const ChiamateDisco& disco)
{
    if (file.empty()) return false;  // no file named: nothing lands beside it in the current folder
    fs::path nuovo;
    const int fd = crea_accanto(file, nuovo);
    if (fd < 0)
        return false;
    bool ok = scrivi_tutto(fd, dati, disco) && (disco.sincronizza ? disco.sincronizza(fd) : sincronizza_fd(fd)) == 0;
    ok = ::close(fd) == 0 && ok;  // some file systems report a full disk only here
    if (!ok || ::rename(nuovo.c_str(), file.c_str()) != 0) {
        ::unlink(nuovo.c_str());
        return false;
    }
    return sincronizza_cartella(cartella_di(file));
}

} // namespace vm::file
