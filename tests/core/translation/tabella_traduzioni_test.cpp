// Every Italian text that the program hands to the translation lookup (or to the message box
// helper, which translates it), and every text of a table marked da_tradurre for a later
// lookup, has its row in the source tables data/lang/*.tsv, and the translation table built
// from them gives each row back, with apostrophes, in both languages.
#include "core/programma/stato.h"
#include "core/translation/chiave_esatta.h"
#include "core/translation/traduci.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include "core/db/database.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Testo {
    QString testo, dove;
};

// The string literal that begins at `pos` (on the opening quote); adjacent literals are joined.
// Empty optional when the call's argument is not a plain literal.
std::optional<QString> letterale(const QByteArray& src, qsizetype pos) {
    QByteArray out;
    while (pos < src.size() && src[pos] == '"') {
        ++pos;
        while (pos < src.size() && src[pos] != '"') {
            char c = src[pos++];
            if (c == '\\' && pos < src.size()) {
                const char e = src[pos++];
                c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
            }
            out += c;
        }
        ++pos;
        while (pos < src.size() && (src[pos] == ' ' || src[pos] == '\n' || src[pos] == '\r')) ++pos;
    }
    if (pos >= src.size() || (src[pos] != ')' && src[pos] != ',')) return std::nullopt;
    return QString::fromUtf8(out);
}

QList<Testo> testiDelProgramma() {
    // The calls whose first argument is translated: the lookup, the message helpers, the marker
    // of texts kept in tables, and the archive errors (their text reaches traduci when shown,
    // through the championship window's error helper).
    static const QRegularExpression chiamata(
        R"re(\b(traduci|msgbox|domanda|da_tradurre|ErroreArchivio|errore)\s*\(\s*(QStringLiteral\s*\(\s*)?(?="))re");
    QList<Testo> testi;
    QDirIterator it(QStringLiteral(VELMAR_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray src = f.readAll();
        const QString testo = QString::fromUtf8(src);
        for (auto m = chiamata.globalMatch(testo); m.hasNext();) {
            const auto r = m.next();
            // Offsets in bytes: the literal is found again from the UTF-8 prefix.
            const qsizetype byte = testo.left(r.capturedEnd()).toUtf8().size();
            if (auto l = letterale(src, byte)) {
                const int riga = testo.left(r.capturedStart()).count(u'\n') + 1;
                testi.append({*l, QStringLiteral("%1:%2").arg(QDir(VELMAR_SOURCE_DIR).relativeFilePath(file)).arg(riga)});
            }
        }
    }
    return testi;
}

struct Riga {
    QString italiano, inglese;
};

// Italian key -> the row, from every source table.
QHash<QString, Riga> tabelleSorgente() {
    QHash<QString, Riga> righe;
    QHash<QString, QString> primi;  // a text in any case -> the key of its first row
    const QDir dir(QStringLiteral(VELMAR_SOURCE_DIR "/data/lang"));
    for (const QString& nome : dir.entryList({"*.tsv"}, QDir::Files)) {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (QString linea : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (linea.endsWith(u'\r')) linea.chop(1);
            if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
            const QStringList campi = linea.split(u'\t');
            // The first row of a text holds, as in the built table; a row in another case is one
            // of its own only where it translates differently.
            if (campi.size() != 2 || righe.contains(vm::lingua::chiave_esatta(campi[0]))) continue;
            const QString senza_maiuscole = vm::lingua::chiave_traduzione(campi[0]);
            if (primi.contains(senza_maiuscole) && righe[primi[senza_maiuscole]].inglese == campi[1]) continue;
            if (!primi.contains(senza_maiuscole)) primi.insert(senza_maiuscole, vm::lingua::chiave_esatta(campi[0]));
            righe.insert(vm::lingua::chiave_esatta(campi[0]), {campi[0], campi[1]});
        }
    }
    return righe;
}

TEST(TabellaTraduzioni, EveryTextOfTheProgramHasItsRow) {
    QSet<QString> chiavi;  // a text finds a row written in any case
    for (const auto& r : tabelleSorgente()) chiavi.insert(vm::lingua::chiave_traduzione(r.italiano));
    const auto testi = testiDelProgramma();
    ASSERT_FALSE(testi.isEmpty());
    QStringList mancanti;
    for (const auto& t : testi)
        if (!chiavi.contains(vm::lingua::chiave_traduzione(t.testo)))
            mancanti << QStringLiteral("%1: \"%2\"").arg(t.dove, t.testo);
    EXPECT_TRUE(mancanti.isEmpty()) << "No row in data/lang/*.tsv for:\n"
                                    << mancanti.join(u'\n').toStdString();
}

TEST(TabellaTraduzioni, BuiltTableGivesEveryRowBack) {
    const auto righe = tabelleSorgente();
    ASSERT_FALSE(righe.isEmpty());
    auto& s = vm::programma::stato();
    const auto salvato = s;
    vm::programma::imposta_cartelle(QStringLiteral(VELMAR_PROGRAM_DIR));
    vm::lingua::azzera_traduzioni();
    for (const QString& lingua : {QStringLiteral("inglese"), QStringLiteral("italiano")}) {
        s.lingua = lingua;
        for (auto it = righe.cbegin(); it != righe.cend(); ++it) {
            const QString atteso = lingua == QLatin1String("inglese") ? it->inglese : it->italiano;
            EXPECT_EQ(vm::lingua::traduci(it.key()), atteso) << lingua.toStdString() << ": " << it.key().toStdString();
        }
    }
    s = salvato;
    vm::lingua::azzera_traduzioni();
}

} // namespace

namespace {

// The build tool that makes lang.mdb from the source tables.
class CreaLang : public ::testing::Test {
protected:
    int esegui(const QList<QByteArray>& tabelle, QString* errori = nullptr) {
        QStringList argomenti{dir.filePath("lang.mdb")};
        for (int i = 0; i < tabelle.size(); ++i) {
            const QString nome = dir.filePath(QStringLiteral("t%1.tsv").arg(i));
            QFile f(nome);
            if (!f.open(QIODevice::WriteOnly)) return -1;
            f.write(tabelle[i]);
            argomenti << nome;
        }
        QProcess p;
        p.start(QStringLiteral(VELMAR_BINARY_DIR "/tools/crea_lang"), argomenti);
        p.waitForFinished(30000);
        if (errori) *errori = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QList<vm::db::Row> righe() {
        auto db = vm::db::Database::open(std::filesystem::path(dir.filePath("lang.mdb").toStdString()), true);
        return db.select(R"(SELECT "italiano", "inglese" FROM "traduzioni" ORDER BY rowid)");
    }
    QTemporaryDir dir;
};

TEST_F(CreaLang, BuildsTheTableWithApostrophesAsBackticks) {
    ASSERT_EQ(esegui({"# comment\r\nEntra\tEnter\r\n\r\nL'archivio\tThe archive\n",
                      "ENTRA\tEnter\nEsci\tExit\n"}), 0);
    const auto r = righe();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], vm::db::Row({"Entra", "Enter"}));
    EXPECT_EQ(r[1], vm::db::Row({"L`archivio", "The archive"}));
    EXPECT_EQ(r[2], vm::db::Row({"Esci", "Exit"}));
}

TEST_F(CreaLang, AConflictKeepsTheFirstRowAndABadLineStopsTheBuild) {
    QString errori;
    ASSERT_EQ(esegui({"Entra\tEnter\n", " Entra \tCome in\n"}, &errori), 0);
    EXPECT_TRUE(errori.contains("already translated")) << errori.toStdString();
    ASSERT_EQ(righe().size(), 1);
    EXPECT_EQ(righe()[0][1], "Enter");
    // Another case with its own translation is a row of its own, and no conflict.
    ASSERT_EQ(esegui({"CHIUDI\tCLOSE\n", "Chiudi\tClose\n"}, &errori), 0);
    EXPECT_FALSE(errori.contains("already translated")) << errori.toStdString();
    EXPECT_EQ(righe(), QList<vm::db::Row>({{"CHIUDI", "CLOSE"}, {"Chiudi", "Close"}}));
    ASSERT_EQ(esegui({"Entra\tEnter\n"}), 0);
    EXPECT_EQ(esegui({"Entra\tEnter\n", "Solo italiano\n"}, &errori), 1);
    EXPECT_TRUE(errori.contains("t1.tsv:1")) << errori.toStdString();
    EXPECT_EQ(righe()[0][1], "Enter");  // the table there was stays
}

} // namespace
