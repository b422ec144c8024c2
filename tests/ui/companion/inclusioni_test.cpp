// The companion's windows include one another's headers without a circle: each window's files
// (form_qorv1.h and every form_qorv1_*.h/.cpp) count as one, and what a window reaches through
// includes never leads back to it. A window that must act on another goes through the registry
// or a small interface (gruppo_in_memoria.h).
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The circles among the files of `cartella`, each as "a -> b -> a".
QStringList cerchi(const QString& cartella) {
    const QDir dir(cartella);
    QStringList intestazioni;
    for (const QString& h : dir.entryList({"*.h"}, QDir::Files)) intestazioni << QFileInfo(h).completeBaseName();
    // the window a file belongs to: the shortest header name it is, or begins with and "_"
    auto finestra = [&](const QString& nome) {
        QString scelta = nome;
        for (const QString& h : intestazioni)
            if ((nome == h || nome.startsWith(h + u'_')) && h.size() < scelta.size()) scelta = h;
        return scelta;
    };
    static const QRegularExpression inclusione(QStringLiteral("#include \"ui/companion/([A-Za-z0-9_]+)\\.h\""));
    QHash<QString, QSet<QString>> archi;
    for (const QString& f : dir.entryList({"*.h", "*.cpp"}, QDir::Files)) {
        QFile file(dir.filePath(f));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString da = finestra(QFileInfo(f).completeBaseName());
        for (const auto& m : inclusione.globalMatch(QString::fromUtf8(file.readAll())))
            if (const QString a = finestra(m.captured(1)); a != da) archi[da].insert(a);
    }
    QStringList trovati;
    QStringList cammino;
    QSet<QString> finiti;
    std::function<void(const QString&)> visita = [&](const QString& n) {
        if (const auto i = cammino.indexOf(n); i >= 0) {
            trovati << (cammino.mid(i) << n).join(QStringLiteral(" -> "));
            return;
        }
        if (finiti.contains(n)) return;
        cammino << n;
        for (const QString& a : archi.value(n)) visita(a);
        cammino.removeLast();
        finiti << n;
    };
    QStringList finestre = archi.keys();
    finestre.sort();
    for (const QString& n : finestre) visita(n);
    return trovati;
}

} // namespace

TEST(InclusioniCompagno, NoWindowReachesItselfThroughTheHeadersItIncludes) {
    const QStringList c = cerchi(QStringLiteral(VELMAR_SOURCE_DIR "/src/ui/companion"));
    EXPECT_TRUE(c.isEmpty()) << c.join(u'\n').toStdString();
}

TEST(InclusioniCompagno, TheCheckFindsACircle) {
    QTemporaryDir dir;
    const auto scrivi = [&](const char* nome, const char* testo) {
        QFile f(dir.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    };
    scrivi("alfa.h", "");
    scrivi("alfa_parte.cpp", "#include \"ui/companion/beta.h\"\n");
    scrivi("beta.h", "");
    scrivi("beta.cpp", "#include \"ui/companion/alfa.h\"\n");
    EXPECT_EQ(cerchi(dir.path()), QStringList{"alfa -> beta -> alfa"});
}
