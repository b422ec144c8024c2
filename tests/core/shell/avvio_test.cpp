#include "core/db/database.h"
#include "core/shell/avvio.h"
#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Avvio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("archivi");
        vm::programma::imposta_cartelle(dir.path());
    }
    void scrivi(const QString& nome, const QByteArray& b) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    std::filesystem::path archivi() const { return std::filesystem::path(dir.path().toStdString()) / "archivi"; }
    QTemporaryDir dir;
};

TEST_F(Avvio, SystemsFolderIsMadeAndTheUnnamedSystemDropped) {
    vm::shell::prepara_cartella_sistemi();
    ASSERT_TRUE(QDir(dir.filePath("sistemi")).exists());
    scrivi("sistemi/nus.dat", "x");
    scrivi("sistemi/primonus.dat", "x");
    vm::shell::prepara_cartella_sistemi();
    EXPECT_FALSE(QFile::exists(dir.filePath("sistemi/nus.dat")));
    EXPECT_TRUE(QFile::exists(dir.filePath("sistemi/primonus.dat")));
}

TEST_F(Avvio, ListOfArchivesIsDeletedBeforeTheRebuild) {
    scrivi("archivi/list.dat", "\"ca0001.mdb\"\r\n");
    vm::shell::avvio_archivi();
    QFile lista(dir.filePath("archivi/list.dat"));  // rebuilt from the archives there are: none
    EXPECT_TRUE(!lista.open(QIODevice::ReadOnly) || !lista.readAll().contains("ca0001"));
    EXPECT_EQ(vm::programma::stato().percorso_archivi, QDir(dir.path()).absolutePath() + "/archivi/");
}

TEST_F(Avvio, OldArchiveGetsTheSixthMatchOnce) {
    for (int campi : {32, 44}) {
        std::filesystem::remove(archivi() / "ca0261.mdb");
        {
            auto db = vm::db::Database::create(archivi() / "ca0261.mdb");
            QList<vm::db::Field> f;
            for (int i = 0; i < campi; ++i) f.append({QStringLiteral("f%1").arg(i)});
            db.createTable("calendario", f);
        }
        const bool riparato = vm::shell::ripara_ca0261(archivi());
        EXPECT_EQ(riparato, campi == 32);
        EXPECT_FALSE(vm::shell::ripara_ca0261(archivi()));  // never twice
        auto db = vm::db::Database::open(archivi() / "ca0261.mdb");
        const auto nomi = db.fieldNames("calendario");
        EXPECT_EQ(nomi.size(), campi == 32 ? 38 : 44);
        if (campi == 32) {
            EXPECT_EQ(nomi.mid(32), QStringList({"c32", "c33", "c34", "c35", "c36", "c37"}));
        }
    }
    std::filesystem::remove(archivi() / "ca0261.mdb");
    EXPECT_FALSE(vm::shell::ripara_ca0261(archivi()));  // missing archive: nothing
}

TEST_F(Avvio, DateOfTheLastUpdate) {
    EXPECT_FALSE(vm::shell::data_ultimo_aggiornamento().has_value());
    const QList<std::pair<QByteArray, QString>> casi = {
        {"15/03/2012\r\n", "15/03/2012"}, {"5/3/2012\r\n", "05/03/2012"},
        {"\"15/03/2012\"\r\n", "15/03/2012"}, {"domani\r\n", "domani"}, {"", ""}};
    for (const auto& [file, atteso] : casi) {
        scrivi("archivi/lstupd", file);
        EXPECT_EQ(vm::shell::data_ultimo_aggiornamento(), atteso) << file.toStdString();
    }
}

TEST_F(Avvio, UpdateNoticeMarker) {
    EXPECT_TRUE(vm::shell::notifica_aggiornamenti_attiva());
    EXPECT_TRUE(vm::shell::imposta_notifica_aggiornamenti(false));
    EXPECT_TRUE(QFile::exists(dir.filePath("nomess")));
    EXPECT_FALSE(vm::shell::notifica_aggiornamenti_attiva());
    EXPECT_TRUE(vm::shell::imposta_notifica_aggiornamenti(true));
    EXPECT_TRUE(vm::shell::notifica_aggiornamenti_attiva());
}

TEST_F(Avvio, AddressesFromTheSettings) {
    scrivi("velmar.ini", "[indirizzi]\nprincipale=https://www.esempio.example/\n"
                         "[produttore]\nprodotto=\"Uno, due\"\nelenco=a, b\n");
    EXPECT_EQ(vm::programma::indirizzo("indirizzi/principale", "/download/Primi_Passi.pdf").toString(),
              "https://www.esempio.example/download/Primi_Passi.pdf");
    EXPECT_EQ(vm::programma::indirizzo("indirizzi/principale").toString(), "https://www.esempio.example/");
    EXPECT_FALSE(vm::programma::indirizzo("indirizzi/mancante").isValid());
    EXPECT_EQ(vm::programma::impostazione("produttore/prodotto"), "Uno, due");
    EXPECT_EQ(vm::programma::impostazione("produttore/elenco"), "a, b");
    EXPECT_EQ(vm::programma::impostazione("produttore/nulla", "x"), "x");
}

} // namespace
