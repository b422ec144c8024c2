#pragma once
// Helpers of the update tests (header only: only the tests that include it link the engine): a
// program folder's files as bytes, copies of the sample archives, a cup archive as the cup window
// makes it, packages signed with a key of the test's own.
#include "core/archives/cups/archivio.h"
#include "core/db/database.h"
#include "core/programma/stato.h"
#include "core/update/aggiornamento.h"
#include "core/update/firma.h"
#include "core/update/pacchetto.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include <zlib.h>

namespace prova_agg {

// Every file below `cartella` (hidden ones too), by relative path, with the hash of its bytes.
inline QMap<QString, QString> istantanea(const QString& cartella) {
    QMap<QString, QString> m;
    QDirIterator it(cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile file(f);
        m.insert(QDir(cartella).relativeFilePath(f),
                 file.open(QIODevice::ReadOnly) ? QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex())
                                                : QStringLiteral("<unreadable>"));
    }
    return m;
}

inline bool copia_campioni(const QString& archivi, const QStringList& nomi) {
    for (const QString& n : nomi) {
        QFile::remove(archivi + n);
        if (!QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/archivi/") + n, archivi + n)) return false;
        QFile::setPermissions(archivi + n, QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

inline const QStringList& stagioni_campione() {
    static const QStringList nomi{"ca0001.mdb", "ca0002.mdb", "ca0003.mdb", "ca0004.mdb"};
    return nomi;
}

// A program folder of the test's own, the program's, its archives folder holding the four sample
// seasons.
class CartellaCampione : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        vm::programma::stato() = vm::programma::StatoProgramma{};
        vm::programma::imposta_cartelle(dir.path());
        archivi = vm::programma::stato().percorso_archivi;
        ASSERT_TRUE(QDir().mkpath(archivi));
        ASSERT_TRUE(copia_campioni(archivi, stagioni_campione()));
        cartella = std::filesystem::path(QFile::encodeName(archivi).toStdString());
    }

    QTemporaryDir dir;
    QString archivi;
    std::filesystem::path cartella;
};

// A cup competition archive made by the program's creator, with a team in archivio2.
inline void crea_coppa(const std::filesystem::path& cartella, const QString& nome, const QString& serie,
                       const QString& stagione, const QString&) {
    vm::coppa::crea_archivio_coppa(cartella, serie, stagione, nome);
    auto db = vm::db::Database::open(cartella / nome.toStdString());
    db.exec(R"(INSERT INTO "archivio2" VALUES ('Real Club'))");
}

// A cup match row: piece 0, ID, data, the two teams, ten result texts, fase, gruppo, analizza.
inline QStringList riga_coppa(int n, const QString& data, const QString& a, const QString& b, const QString& analizza) {
    return {QString::number(n), QString::number(n), data, a, b, "1", "0", "2", "1", "", "", "", "", "Finale", "", analizza};
}

inline vm::aggiornamento::CoppiaChiavi& chiavi() {
    static vm::aggiornamento::CoppiaChiavi c = vm::aggiornamento::nuova_coppia_chiavi();
    return c;
}

// A piece of a package's data: `testo` written `volte` times.
struct Ripetuto {
    QByteArray testo;
    int volte = 1;
};

// The package of the data made of `pezzi` in order, compressed as it is made: its data, hundreds
// of megabytes below, is never held whole.
inline QByteArray pacchetto_a_pezzi(const QList<Ripetuto>& pezzi) {
    qint64 n = 0;
    for (const Ripetuto& p : pezzi) n += qint64(p.testo.size()) * p.volte;
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = char((quint32(n) >> (8 * i)) & 0xFF);
    z_stream z;
    std::memset(&z, 0, sizeof z);
    if (deflateInit(&z, Z_BEST_COMPRESSION) != Z_OK) return {};
    std::vector<char> buffer(64 * 1024);
    auto comprimi = [&](const QByteArray& pezzo, int modo) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pezzo.constData()));
        z.avail_in = uInt(pezzo.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer.data());
            z.avail_out = uInt(buffer.size());
            deflate(&z, modo);
            out.append(buffer.data(), qsizetype(buffer.size() - z.avail_out));
        } while (z.avail_out == 0);
    };
    for (const Ripetuto& p : pezzi)
        for (int i = 0; i < p.volte; ++i) comprimi(p.testo, Z_NO_FLUSH);
    comprimi({}, Z_FINISH);
    deflateEnd(&z);
    return out;
}

// The package of `righe` copies of `riga` between `testa` and `coda`.
inline QByteArray pacchetto_ripetuto(const QByteArray& testa, const QByteArray& riga, int righe, const QByteArray& coda) {
    return pacchetto_a_pezzi({{testa}, {riga, righe}, {coda}});
}

// A package of legal shape whose rows are all empty: one block for each archive of `nomi`, each of
// 32,767 rows of 2,000 empty fields (some 26 KB a block compressed, 66 MB inflated).
inline QByteArray pacchetto_di_campi_vuoti(const QStringList& nomi) {
    QList<Ripetuto> pezzi{{"Velmora\r\n-----------Fine Messaggio-----------\r\n" + QByteArray::number(nomi.size()) + ",\"15/03/2012\"\r\n"}};
    for (const QString& n : nomi) {
        pezzi << Ripetuto{"\"" + n.toLatin1() + "\",32767,2000,\"A\",\"2012\",\"20\"\r\n"}
              << Ripetuto{QByteArray(2000, ',') + "\r\n", 32767} << Ripetuto{"\"fine\"\r\n"};
    }
    return pacchetto_a_pezzi(pezzi);
}

// A package of some 270 KB whose data is 268 MB, under its 256 MiB bound: one block of 4,095 rows
// of 65,535 commas.
inline QByteArray pacchetto_di_virgole() {
    return pacchetto_ripetuto("Velmora\r\n-----------Fine Messaggio-----------\r\n1,\"15/03/2012\"\r\n"
                              "\"ca0001.mdb\",4095,4,\"A\",\"2012\",\"20\"\r\n",
                              QByteArray(65535, ',') + "\r\n", 4095, "\"fine\"\r\n");
}

} // namespace prova_agg
