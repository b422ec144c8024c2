/*
 * Exercises the files of saved systems on a real temporary folder: which names are accepted, how a
 * tag maps to a name and a kind, and how entries are listed, copied, renamed and deleted. A saved
 * entry is a file whose name ends in a kind suffix (nus, scp, nuf or scf) before .dat, and its tag
 * is the name followed by zero to three # signs. As those signs carry the kind, a name must not
 * contain one. The folder tests write small files, call the module and then look at the disk.
 */
#include "core/betting/scommessa_salvata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace vm::scommessa;
namespace fs = std::filesystem;

namespace {

// Each test gets its own folder, removed with the fixture, so no test sees another's files.
class CartellaSistemi : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    fs::path dir() const { return tmp.path().toStdString(); }
    // Returns void because ASSERT_TRUE needs it; a failed open leaves only this helper, not the
    // calling test.
    void crea(const QString& nome, const QByteArray& dati = "x")
    {
        QFile f(tmp.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    bool c_e(const QString& nome) const { return QFile::exists(tmp.filePath(nome)); }
    // A missing file reads as empty, so the callers compare with non-empty contents.
    QByteArray leggi(const QString& nome) const
    {
        QFile f(tmp.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Keeps the order of trova_salvati, which the listing test relies on.
    QStringList tag() const
    {
        QStringList t;
        for (const VoceSalvata& v : trova_salvati(dir(), famiglia_sistemi()))
            t << v.tag(famiglia_sistemi());
        return t;
    }
};

} // namespace

TEST(ScommessaSalvata, NamesThatBecomePaths)
{
    // The name becomes part of a path, so separators, "..", a colon, # and control characters are
    // refused, while spaces and capitals pass.
    const struct {
        QString nome;
        bool valido;
    } casi[] = {
        {"pippo", true}, {"Pippo 2", true}, {"", false}, {"a/b", false}, {"a\\b", false}, {"..", false},
        {"a..b", false}, {"x#", false}, {"a\tb", false}, {QString("a") + QChar(1), false}, {"c:x", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(nome_valido(c.nome), c.valido) << c.nome.toStdString();
    QString digitato;
    // filtra_tasto returns the character to insert, in lower case, or 0 for a refused key. It is
    // stricter than nome_valido: the space is dropped.
    for (char k : QByteArray("Pippo 2")) {
        if (const int f = filtra_tasto(k))
            digitato += QChar(f);
    }
    EXPECT_EQ(digitato, "pippo2");
    // 8 is the backspace, which has to pass or typed text could not be corrected.
    EXPECT_EQ(filtra_tasto(8), 8);
    EXPECT_EQ(filtra_tasto('#'), 0);
    EXPECT_EQ(filtra_tasto('@'), '@');
    // Refused characters are dropped and the rest is kept in lower case, instead of the whole text
    // being rejected.
    EXPECT_EQ(filtra_testo("../Ab#c_1"), "abc1");
    EXPECT_TRUE(nome_rinomina_valido("Abc12"));
    EXPECT_FALSE(nome_rinomina_valido("ab c"));
    EXPECT_FALSE(nome_rinomina_valido(""));
    EXPECT_FALSE(nome_rinomina_valido(QString::fromUtf8("caffè")));
}

TEST(ScommessaSalvata, TagsToNameAndKind)
{
    const Famiglia& f = famiglia_sistemi();
    EXPECT_EQ(*da_tag(f, "abc"), (VoceSalvata{"abc", sistema_calcio, {}}));
    EXPECT_EQ(*da_tag(f, "abc#"), (VoceSalvata{"abc", sviluppo_calcio, {}}));
    EXPECT_EQ(*da_tag(f, "abc##"), (VoceSalvata{"abc", sistema_gp, {}}));
    EXPECT_EQ(*da_tag(f, "abc###"), (VoceSalvata{"abc", sviluppo_gp, {}}));
    // A tag of signs alone is an entry with an empty name; only the empty tag gives nothing.
    EXPECT_EQ(*da_tag(f, "##"), (VoceSalvata{"", sistema_gp, {}}));
    EXPECT_FALSE(da_tag(f, ""));
}

TEST_F(CartellaSistemi, TheListingKeepsSystemsAndDropsScratchFiles)
{
    for (const char* n : {"abcnus.dat", "abcscp.dat", "temp1nus.dat", "nus.dat", "scp.dat", "scf.dat", "nuf.dat",
                          "temp1.dat", "tempx.dat", "zzznuf.dat", "gpscf.dat", "altro.txt", "ABCNUS.DAT"})
        crea(n);
    // temp1nus.dat ends in a kind suffix, so it is a system named temp1 and stays, while temp1.dat
    // and tempx.dat go.
    elimina_provvisori(dir(), famiglia_sistemi());
    EXPECT_FALSE(c_e("temp1.dat"));
    EXPECT_FALSE(c_e("tempx.dat"));
    EXPECT_TRUE(c_e("temp1nus.dat"));
    // Entries come by kind, in order of their # count, and by name within a kind. ABCNUS.DAT is
    // missing because suffixes match in lower case only.
    EXPECT_EQ(tag(), (QStringList{"abc", "temp1", "abc#", "##", "zzz##", "gp###"}));
    EXPECT_FALSE(c_e("nus.dat"));
    EXPECT_FALSE(c_e("scp.dat"));
    EXPECT_FALSE(c_e("scf.dat"));
    // Of the four files without a name only this one is kept, which explains the bare "##" in the
    // listing.
    EXPECT_TRUE(c_e("nuf.dat"));
    EXPECT_TRUE(nome_esistente(dir(), famiglia_sistemi(), "abc"));
    EXPECT_FALSE(nome_esistente(dir(), famiglia_sistemi(), "Abc"));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(trova_salvati(dir() / "manca", famiglia_sistemi()).isEmpty());
}

TEST_F(CartellaSistemi, DuplicateRenameDelete)
{
    const Famiglia& f = famiglia_sistemi();
    crea("abcnus.dat", "calcio");
    crea("abcscp.dat", "sviluppo");
    crea("newnus.dat", "vecchio");
    crea("newscf.dat", "gp");
    // Copies each kind found under "abc" and overwrites the target of that kind.
    EXPECT_TRUE(duplica(dir(), f, "abc", "new"));
    EXPECT_EQ(leggi("newnus.dat"), "calcio");
    EXPECT_EQ(leggi("newscp.dat"), "sviluppo");
    EXPECT_EQ(leggi("newscf.dat"), "gp");  // a kind the source lacks stays
    EXPECT_FALSE(duplica(dir(), f, "abc", "abc"));
    EXPECT_FALSE(duplica(dir(), f, "abc", "../fuori"));
    EXPECT_FALSE(duplica(dir(), f, "abc", "a#b"));

    // A rename onto an existing file of its kind, or to no name, is refused.
    EXPECT_FALSE(rinomina(dir(), f, {"abc", sistema_calcio, {}}, "new"));
    EXPECT_FALSE(rinomina(dir(), f, {"abc", sistema_calcio, {}}, ""));
    EXPECT_EQ(leggi("newnus.dat"), "calcio");
    // Only the file of the given kind is renamed; abcnus.dat keeps its name.
    EXPECT_TRUE(rinomina(dir(), f, {"abc", sviluppo_calcio, {}}, "xyz"));
    EXPECT_TRUE(c_e("xyzscp.dat"));
    EXPECT_TRUE(c_e("abcnus.dat"));

    EXPECT_TRUE(elimina(dir(), f, {"abc", sistema_calcio, {}}));
    EXPECT_FALSE(c_e("abcnus.dat"));
    // Of the three files named "new" only the kind passed here is left.
    EXPECT_TRUE(elimina_altri_tipi(dir(), f, "new", sviluppo_calcio));
    EXPECT_TRUE(c_e("newscp.dat"));
    EXPECT_FALSE(c_e("newnus.dat"));
    EXPECT_FALSE(c_e("newscf.dat"));
    crea("altro.txt");
    EXPECT_TRUE(elimina_tutti(dir(), f));
    EXPECT_TRUE(trova_salvati(dir(), f).isEmpty());
    EXPECT_TRUE(c_e("altro.txt"));
}

TEST_F(CartellaSistemi, ACopyIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    const Famiglia& f = famiglia_sistemi();
    QTemporaryDir altra;
    const fs::path a = altra.path().toStdString();
    crea("abcnus.dat", "nuovo");
    {
        QFile vecchio(altra.filePath("abcnus.dat"));
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio");
    }
    // Without write permission the folder takes no new or replaced entries, though on POSIX a file
    // already there could still be written in place. The copy must therefore fail without touching
    // the old contents.
    fs::permissions(a, fs::perms::owner_read | fs::perms::owner_exec);
    // Root is not bound by permission bits, so the copy would succeed and these checks are
    // skipped.
    if (::geteuid() != 0) {
        EXPECT_FALSE(copia_in(dir(), a, f, {"abc", sistema_calcio, {}}));
        QFile vecchio(altra.filePath("abcnus.dat"));
        ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
        EXPECT_EQ(vecchio.readAll(), "vecchio");
    }
    // The permission must be back before altra is destroyed, or its folder could not be emptied.
    // It also lets the same copy now replace the old file.
    fs::permissions(a, fs::perms::owner_all);
    EXPECT_TRUE(copia_in(dir(), a, f, {"abc", sistema_calcio, {}}));
    EXPECT_FALSE(copia_in(dir(), a, f, {"manca", sistema_calcio, {}}));
}
