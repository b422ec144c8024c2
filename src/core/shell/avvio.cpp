#include "core/shell/avvio.h"
#include "core/db/database.h"
#include "core/archives/liste.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"
#include <QFile>

namespace fs = std::filesystem;

namespace vm::shell {
namespace {

fs::path cartella(const QString& s) { return fs::path(s.toStdString()); }

// The first value of a line as the sequential-text reader gives it: a quoted text without its
// quotes, otherwise everything up to the first comma.
QString primoValore(const QString& linea) {
    const QString t = linea.trimmed();
    if (t.startsWith(u'"')) {
        const qsizetype fine = t.indexOf(u'"', 1);
        return fine < 0 ? t.mid(1) : t.mid(1, fine - 1);
    }
    return t.section(u',', 0, 0).trimmed();
}

} // namespace

void avvio_archivi() {
    programma::imposta_cartelle(programma::stato().cartella_programma);
    std::error_code ec;
    fs::remove(cartella(programma::stato().percorso_archivi) / "list.dat", ec);
    archivi::crea_liste();
    archivi::ordina_liste();
}

void prepara_cartella_sistemi() {
    std::error_code ec;
    const fs::path sistemi = cartella(programma::stato().cartella_programma) / "sistemi";
    fs::create_directories(sistemi, ec);
    fs::remove(sistemi / "nus.dat", ec);
}

bool ripara_ca0261(const fs::path& cartellaArchivi) {
    const fs::path file = cartellaArchivi / "ca0261.mdb";
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    try {
        auto db = db::Database::open(file);
        if (!db.hasTable("calendario") || db.fieldNames("calendario").size() != 32) return false;
        db::Transaction t(db);
        for (int n = 32; n <= 37; ++n) db.addField("calendario", {QStringLiteral("c%1").arg(n)});
        t.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<QString> data_ultimo_aggiornamento() {
    QFile f(programma::stato().cartella_programma + QStringLiteral("archivi/lstupd"));
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QString valore = primoValore(seq::fromCp1252(f.readLine(4096)));
    QDate d = fmt::parseDate(valore);
    if (!d.isValid()) d = fmt::fromIso(valore);
    return d.isValid() ? fmt::date(d) : valore;
}

bool notifica_aggiornamenti_attiva() {
    return !QFile::exists(programma::stato().cartella_programma + QStringLiteral("nomess"));
}

bool imposta_notifica_aggiornamenti(bool attiva) {
    const QString marcatore = programma::stato().cartella_programma + QStringLiteral("nomess");
    if (attiva) return !QFile::exists(marcatore) || QFile::remove(marcatore);
    QFile f(marcatore);
    return f.exists() || f.open(QIODevice::WriteOnly);
}

} // namespace vm::shell
