/*
 * Reads a public club list line by line: a line starting in the first column opens a club, and
 * indented lines starting with '|' add names to the club opened last, so the order of the lines
 * carries meaning.
 */
#include "core/archives/importazione/elenco_club.h"

#include "core/text/testo_utf8.h"

#include <QRegularExpression>

namespace vm::archivi {

QList<ClubElenco> leggi_elenco_club(const QByteArray& testo) {
    static const QRegularExpression lingua(QStringLiteral("\\[[A-Za-z]+\\]"));
    QList<ClubElenco> club;
    const QString t = testo::da_utf8(testo);
    for (QString riga : t.split('\n')) {
        if (const qsizetype c = riga.indexOf(u'#'); c >= 0) riga.truncate(c);
        while (riga.endsWith(u'\r') || riga.endsWith(u' ') || riga.endsWith(u'\t')) riga.chop(1);
        if (riga.trimmed().isEmpty() || riga.startsWith(u'=')) continue;
        // Taken before the trim below, which removes the blank that tells the two kinds of line
        // apart.
        const bool rientrata = riga[0] == u' ' || riga[0] == u'\t';
        const QString corpo = riga.trimmed();
        if (!rientrata) {
            static const QRegularExpression anno(QStringLiteral("^\\d{4}$"));
            const bool seconda = corpo.startsWith(QLatin1String("ii)"));
            const QStringList campi = (seconda ? corpo.mid(3) : corpo).split(u',');
            const QString nome = campi.first().trimmed();
            QString luogo;
            for (const QString& c : campi.mid(1)) {
                const QString v = c.trimmed();
                // The last field that is neither empty, a stadium nor a four-digit year wins:
                // "Ferrol › Galicia" gives "Ferrol".
                if (!v.isEmpty() && !v.startsWith(u'@') && !anno.match(v).hasMatch()) luogo = v.section(QChar(0x203A), 0, 0).trimmed();
            }
            if (!nome.isEmpty()) club.append({{nome}, luogo, seconda});
        } else if (corpo.startsWith(u'|') && !club.isEmpty()) {
            for (QString n : corpo.split(u'|')) {
                n = n.remove(lingua).trimmed();
                // Names the club already has, its main one included, are not added twice.
                if (!n.isEmpty() && !club.last().nomi.contains(n)) club.last().nomi << n;
            }
        }
    }
    return club;
}

} // namespace vm::archivi
