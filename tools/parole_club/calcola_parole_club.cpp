// Writes the words that only say "club" in the names of clubs, computed from the public club lists,
// as the engine compiles them in. Usage: calcola_parole_club <out.inc> <list.clubs.txt>...
// A list that cannot be read, or no word found, stops the build; the file is rewritten only when
// its text changes, so that an unchanged list rebuilds nothing.
#include "core/archives/importazione/parole_club.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "calcola_parole_club <out.inc> <list.clubs.txt>...\n");
        return 2;
    }
    QList<std::pair<QString, QList<vm::archivi::ClubElenco>>> elenchi;
    for (int i = 2; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
            return 1;
        }
        elenchi.append({QFileInfo(f).fileName().section(u'.', 0, 0), vm::archivi::leggi_elenco_club(f.readAll())});
    }
    const QStringList parole = vm::archivi::calcola_parole_di_club(elenchi);
    if (parole.isEmpty()) {
        std::fprintf(stderr, "no word that says \"club\" found in the lists\n");
        return 1;
    }
    QByteArray testo = "// Made by the build from the public club lists (calcola_parole_club): the words that only say \"club\".\n";
    for (const QString& p : parole) testo += "u\"" + p.toUtf8() + "\",\n";
    const QString uscita = QString::fromLocal8Bit(argv[1]);
    if (QFile vecchio(uscita); vecchio.open(QIODevice::ReadOnly) && vecchio.readAll() == testo) return 0;
    QSaveFile out(uscita);
    if (!out.open(QIODevice::WriteOnly) || out.write(testo) != testo.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
