/*
 * Turns the bytes of a football-data CSV into lines whose values are looked up by column name. The
 * text is decoded whole, cut at line feeds and split into values; the first line holding anything
 * becomes the header, and later ones are kept with their line number. The date and division
 * functions work on single values and share no state with the table.
 */
#include "core/archives/importazione/tabella_football_data.h"

#include "core/archives/championship/importa.h"
#include "core/text/seqtext.h"
#include "core/text/testo_utf8.h"
#include "core/translation/traduci.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace vm::archivi::football_data {

QString testo_di(const QByteArray& letti) {
    const QByteArray byte = testo::senza_bom(letti);
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = utf8.decode(byte);
    // One invalid sequence sends all the bytes to Windows-1252, so a text never mixes the two
    // encodings.
    if (utf8.hasError()) return seq::fromCp1252(byte);
    t.remove(QChar(testo::carattere_bom));  // the marks of files joined into one
    return t;
}

QDate data_di(const QString& testo) {
    static const QRegularExpression giorno(QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})")));
    const QString t = testo.trimmed();
    if (const auto m = giorno.match(t); m.hasMatch()) {
        int anno = m.captured(3).toInt();
        // "93" becomes 1993, "05" becomes 2005; a four-digit year is taken as written.
        if (m.captured(3).size() == 2) anno += anno >= 90 ? 1900 : 2000;
        return QDate(anno, m.captured(2).toInt(), m.captured(1).toInt());
    }
    return QDate::fromString(t, Qt::ISODate);
}

QString serie_da_divisione(const QString& div) {
    static const QHash<QString, QString> tabella{
        {"E0", "UK1"}, {"E1", "UK2"}, {"E2", "UK3"}, {"E3", "UK4"}, {"I1", "A"},    {"I2", "B"},
        {"D1", "GE1"}, {"D2", "GE2"}, {"SP1", "SP1"}, {"SP2", "SP2"}, {"F1", "FR1"}, {"F2", "FR2"},
        {"N1", "HO1"}, {"P1", "PO1"}, {"B1", "BE1"}, {"T1", "TU1"}, {"G1", "GR1"},  {"SC0", "SCO"},
    };
    return tabella.value(div.trimmed().toUpper());
}

QStringList intestazione_di(const QByteArray& byte) {
    const qsizetype fine = byte.indexOf('\n');
    // Only the header's bytes are decoded, so its encoding is judged without the rest; trimming
    // also drops the CR of a CRLF ending.
    QStringList c = campionato::campi_csv(testo_di(byte.left(fine < 0 ? byte.size() : fine)).trimmed());
    for (QString& v : c) v = v.trimmed();
    return c;
}

Tabella::Tabella(const QByteArray& byte) {
    const QStringList righe = testo_di(byte).split('\n');
    numero_righe_ = int(righe.size());
    // Skipped lines still advance n, so the numbers stored and reported match the file's own.
    for (int n = 1; n <= righe.size(); ++n) {
        QString riga = righe[n - 1];
        if (riga.endsWith('\r')) riga.chop(1);
        QStringList c = campionato::campi_csv(riga);
        // A blank line, or one of commas alone (some files end so), holds no match.
        if (std::all_of(c.begin(), c.end(), [](const QString& v) { return v.trimmed().isEmpty(); })) continue;
        if (colonne_.isEmpty()) {
            for (int i = 0; i < c.size(); ++i) {
                colonne_ << c[i].trimmed();
                if (!colonna_.contains(colonne_.last())) colonna_.insert(colonne_.last(), i);
            }
            continue;
        }
        // Under a header of 3 columns a line of 4 values throws, while one of 2 is kept and its
        // missing value reads as empty.
        if (c.size() > colonne_.size())
            throw campionato::errore_riga_csv(
                n, lingua::traduci(QStringLiteral("%1 valori invece di %2")).arg(c.size()).arg(colonne_.size()));
        righe_.append({n, std::move(c)});
    }
}

} // namespace vm::archivi::football_data
