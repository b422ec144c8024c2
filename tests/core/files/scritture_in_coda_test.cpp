// Writes queued off the calling thread: run in the order asked, whatever each one lasts, and
// waited for by attendi_scritture.
#include "core/files/file_sicuri.h"
#include "core/files/scritture_in_coda.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

QByteArray contenuto(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The first write held back until the others are asked: none of them overtakes it, and the file
// ends with the last content asked.
TEST(ScrittureInCoda, RunInTheOrderAskedAndTheLastContentStays) {
    QTemporaryDir dir;
    const std::string file = QDir(dir.path()).filePath("elenco.dat").toStdString();
    std::promise<void> via;
    std::vector<int> ordine;
    QList<QFuture<bool>> futuri;
    futuri << vm::file::accoda_scrittura([&, attesa = via.get_future().share()] {
        attesa.wait();
        ordine.push_back(0);
        return vm::file::scrivi_sicuro(file, "0");
    });
    for (int i = 1; i < 20; ++i)
        futuri << vm::file::accoda_scrittura([&, i] {
            ordine.push_back(i);
            return vm::file::scrivi_sicuro(file, QByteArray::number(i));
        });
    EXPECT_TRUE(vm::file::scritture_in_corso());
    via.set_value();
    vm::file::attendi_scritture();
    EXPECT_FALSE(vm::file::scritture_in_corso());
    for (const QFuture<bool>& f : futuri) EXPECT_TRUE(f.isFinished() && f.result());
    std::vector<int> atteso(20);
    for (int i = 0; i < 20; ++i) atteso[size_t(i)] = i;
    EXPECT_EQ(ordine, atteso);
    EXPECT_EQ(contenuto(QString::fromStdString(file)), "19");
}

// attendi_scritture returns only once a write still running has ended; a write that fails or
// throws gives false, and the queue goes on.
TEST(ScrittureInCoda, AWaitEndsAfterTheWriteAndFailuresAreGiven) {
    QTemporaryDir dir;
    const std::string file = QDir(dir.path()).filePath("lento.dat").toStdString();
    std::promise<void> via;
    const QFuture<bool> lenta = vm::file::accoda_scrittura([&, attesa = via.get_future().share()] {
        attesa.wait();
        return vm::file::scrivi_sicuro(file, "fatto");
    });
    const QFuture<bool> fallita = vm::file::accoda_scrittura([] { return false; });
    const QFuture<bool> eccezione = vm::file::accoda_scrittura([]() -> bool { throw std::runtime_error("disk"); });
    std::thread apri([&] { via.set_value(); });
    vm::file::attendi_scritture();
    apri.join();
    EXPECT_EQ(contenuto(QString::fromStdString(file)), "fatto");
    EXPECT_TRUE(lenta.result());
    EXPECT_FALSE(fallita.result());
    EXPECT_FALSE(eccezione.result());
}

// A write is in progress until its outcome is out: one who waits only while the queue says so
// finds the failure given, every time.
TEST(ScrittureInCoda, AWriteCountsInProgressUntilItsOutcomeIsOut) {
    int non_dati = 0;
    for (int i = 0; i < 500; ++i) {
        QFuture<bool> f = vm::file::accoda_scrittura([] { return false; });
        while (vm::file::scritture_in_corso()) std::this_thread::yield();
        if (!f.isFinished() || f.resultCount() != 1) ++non_dati;
        f.waitForFinished();
        EXPECT_FALSE(f.result());
    }
    EXPECT_EQ(non_dati, 0);
    // And attendi_scritture leaves the queue with nothing in progress.
    vm::file::accoda_scrittura([] { return true; });
    vm::file::attendi_scritture();
    EXPECT_FALSE(vm::file::scritture_in_corso());
}
