// Builds the translation table lang.mdb from the source tables data/lang/*.tsv.
// Usage: crea_lang <lang.mdb> <table.tsv>...
// Each line of a source table: the Italian text, a TAB, the English text (UTF-8). Blank lines and
// lines beginning with '#' are skipped. Apostrophes of the Italian text are stored as backticks.
// A line without exactly one TAB stops the build with the file and line; an Italian text given two
// different English texts is reported and the first (in file-name order) holds.
#include "core/db/database.h"
#include "core/translation/chiave_esatta.h"
#include "core/translation/traduci.h"
#include <QFile>
#include <QHash>
#include <QStringList>
#include <cstdio>
#include <filesystem>

namespace {

struct Riga {
    QString italiano, inglese, origine;
};

bool leggi(const QString& file, QList<Riga>& righe, QHash<QString, qsizetype>& indice,
           QHash<QString, qsizetype>& primi) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(file));
        return false;
    }
    const QStringList linee = QString::fromUtf8(f.readAll()).split(u'\n');
    bool ok = true;
    for (qsizetype n = 0; n < linee.size(); ++n) {
        QString linea = linee[n];
        if (linea.endsWith(u'\r')) linea.chop(1);
        if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
        const QStringList campi = linea.split(u'\t');
        const QString dove = QStringLiteral("%1:%2").arg(file).arg(n + 1);
        if (campi.size() != 2) {
            std::fprintf(stderr, "%s: expected italiano<TAB>inglese\n", qPrintable(dove));
            ok = false;
            continue;
        }
        Riga r{campi[0], campi[1], dove};
        r.italiano.replace(u'\'', u'`');
        // Rows that differ in case only are distinct (the lookup prefers the one in the text's own
        // case); one that translates as the first row of its text in any case adds nothing.
        const QString chiave = vm::lingua::chiave_esatta(r.italiano);
        auto it = indice.constFind(chiave);
        if (it != indice.constEnd()) {
            if (righe[*it].inglese != r.inglese) {
                std::fprintf(stderr, "%s: warning: \"%s\" already translated differently at %s (kept)\n",
                             qPrintable(dove), qPrintable(r.italiano), qPrintable(righe[*it].origine));
            }
            continue;
        }
        const QString senza_maiuscole = vm::lingua::chiave_traduzione(r.italiano);
        if (auto p = primi.constFind(senza_maiuscole); p != primi.constEnd() && righe[*p].inglese == r.inglese) continue;
        if (!primi.contains(senza_maiuscole)) primi.insert(senza_maiuscole, righe.size());
        indice.insert(chiave, righe.size());
        righe.append(r);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: crea_lang <lang.mdb> <table.tsv>...\n");
        return 2;
    }
    QList<Riga> righe;
    QHash<QString, qsizetype> indice, primi;  // by chiave_esatta; the first row of a text in any case
    bool ok = true;
    for (int i = 2; i < argc; ++i) ok = leggi(QString::fromLocal8Bit(argv[i]), righe, indice, primi) && ok;
    if (!ok) return 1;

    const std::filesystem::path destinazione(argv[1]);
    std::filesystem::path nuovo = destinazione;
    nuovo += ".new";
    std::error_code ec;
    std::filesystem::remove(nuovo, ec);
    try {
        auto db = vm::db::Database::create(nuovo);
        db.createTable("traduzioni", {{"italiano"}, {"inglese"}});
        vm::db::Transaction t(db);
        auto ins = db.prepare(R"(INSERT INTO "traduzioni" ("italiano", "inglese") VALUES (?, ?))");
        for (const auto& r : righe) ins.run({r.italiano, r.inglese});
        t.commit();
        db.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", nuovo.c_str(), e.what());
        return 1;
    }
    std::filesystem::rename(nuovo, destinazione, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", destinazione.c_str(), ec.message().c_str());
        return 1;
    }
    std::printf("%s: %lld rows\n", destinazione.c_str(), static_cast<long long>(righe.size()));
    return 0;
}
