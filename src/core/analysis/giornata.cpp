#include "core/analysis/giornata.h"

#include "core/db/database.h"

#include <array>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace vm::analisi {

namespace {

// A match without result: both goal texts present and empty once trimmed. A Null leaves the
// pair uncounted, as the walk has always taken it.
bool senza_risultato(const QVariant& casa, const QVariant& fuori) {
    return casa.isValid() && fuori.isValid() && casa.toString().trimmed().isEmpty() &&
           fuori.toString().trimmed().isEmpty();
}

// What tells an archive from the same archive changed since: its file (device, inode, size,
// modification and change times) and the change counter of its header, which every committed
// write moves on (times alone may not move within one tick of the clock).
struct Impronta {
    dev_t dispositivo{};
    ino_t inode{};
    off_t dimensione{};
    timespec modificato{}, cambiato{};
    std::array<char, 4> contatore{};

    bool operator==(const Impronta& o) const {
        return dispositivo == o.dispositivo && inode == o.inode && dimensione == o.dimensione &&
               modificato.tv_sec == o.modificato.tv_sec && modificato.tv_nsec == o.modificato.tv_nsec &&
               cambiato.tv_sec == o.cambiato.tv_sec && cambiato.tv_nsec == o.cambiato.tv_nsec &&
               contatore == o.contatore;
    }
};

bool esiste(const std::filesystem::path& p) {
    struct stat s;
    return ::stat(p.c_str(), &s) == 0;
}

// None when the archive cannot be told: not a regular file, its header not there, or a journal
// beside it (a write on its way, or one that broke off and is rolled back by the next opening).
std::optional<Impronta> impronta(const std::filesystem::path& archivio) {
    const int fd = ::open(archivio.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat s;
    std::array<char, 28> testa{};
    const bool letta = ::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) &&
                       ::pread(fd, testa.data(), testa.size(), 0) == ssize_t(testa.size());
    ::close(fd);
    if (!letta) return std::nullopt;
    for (const char* accanto : {"-journal", "-wal"}) {
        std::filesystem::path altro = archivio;
        altro += accanto;
        if (esiste(altro)) return std::nullopt;
    }
    Impronta i{s.st_dev, s.st_ino, s.st_size, s.st_mtim, s.st_ctim, {}};
    std::memcpy(i.contatore.data(), testa.data() + 24, 4);
    return i;
}

struct Letta {
    Impronta impronta;
    UltimaGiornata ultima;
};

// The walks of this run, by archive and team count. A walk that could not read its archive is
// not kept: the next one tries the file again.
struct Memoria {
    std::mutex guardia;
    std::map<std::pair<std::string, int>, Letta> lette;
};

Memoria& memoria() {
    static Memoria m;
    return m;
}

constexpr size_t massimo_lette = 2048;

UltimaGiornata percorri(const std::filesystem::path& archivio, int squadre) {
    const UltimaGiornata fallita{1, UltimaGiornata::illeggibile};
    try {
        auto db = db::Database::open(archivio, /*readOnly=*/true);
        auto st = db.prepare(QStringLiteral("SELECT * FROM \"calendario\" ORDER BY rowid"));
        const int colonne = st.columnCount();  // the table's fields
        if (colonne < 23) return fallita;
        while (st.step()) {
            constexpr std::array<int, 7> provate{4, 5, 10, 11, 16, 17, 22};
            bool tutte_null = true;
            for (int p : provate) tutte_null = tutte_null && !st.value(p).isValid();

            int senza = 0;
            if (!tutte_null) {
                for (int p : {4, 10, 16}) senza += senza_risultato(st.value(p), st.value(p + 1)) ? 1 : 0;
                senza += colonne > 23 ? (senza_risultato(st.value(22), st.value(23)) ? 1 : 0) : 1;
            }
            if (tutte_null || senza >= 3) {
                bool ok = false;
                const int giornata = st.value(1).toString().trimmed().toInt(&ok);
                if (!ok) return fallita;
                return {giornata, UltimaGiornata::in_corso};
            }
        }
        return {2 * squadre - 2, UltimaGiornata::terminata};
    } catch (const std::exception&) {
        return fallita;
    }
}

} // namespace

UltimaGiornata ind_ult_giorn(const std::filesystem::path& archivio, int squadre) {
    // Told before the walk: a write that lands during it changes the mark, and the next call
    // walks the archive again.
    const std::optional<Impronta> prima = impronta(archivio);
    const auto chiave = std::make_pair(archivio.string(), squadre);
    auto& m = memoria();
    if (prima) {
        const std::lock_guard blocco(m.guardia);
        const auto it = m.lette.find(chiave);
        if (it != m.lette.end() && it->second.impronta == *prima) return it->second.ultima;
    }
    const UltimaGiornata ultima = percorri(archivio, squadre);
    if (prima && ultima.stato != UltimaGiornata::illeggibile) {
        const std::lock_guard blocco(m.guardia);
        if (m.lette.size() >= massimo_lette) m.lette.clear();
        m.lette[chiave] = {*prima, ultima};
    }
    return ultima;
}

} // namespace vm::analisi
