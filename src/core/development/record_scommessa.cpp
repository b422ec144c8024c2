/*
 * Writes, reads and edits the texts that hold a developed bet. A record is read by splitting it at
 * "#" and edited by rebuilding it with one field changed, so the caller has to store the returned
 * text. The match rows go into a separate slot, where record_partite and leggi_partite must agree
 * on the two-character layout.
 */
#include "core/development/record_scommessa.h"
#include "core/betting/denaro.h"
#include "core/text/formats.h"
#include <QStringList>
#include <charconv>

namespace vm::sviluppo {

QString slot(const QString& testo) {
    return testo.left(larghezza_slot).leftJustified(larghezza_slot, QLatin1Char(' '));
}

std::optional<float> leggi_numero(const QString& testo) {
    QString t = testo.trimmed();
    // The points must go before the comma is turned into one, or the decimal point would be lost
    // too: "1.234,50" becomes "1234.50".
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return std::nullopt;
    // from_chars, not strtod: strtod takes the decimal separator of the process locale, and
    // under an Italian one stops at the point.
    const QByteArray b = t.toLatin1();
    const char* inizio = b.constData();
    const char* fine = inizio + b.size();
    // from_chars accepts no plus sign, so one is skipped here; "+-5" keeps its plus and is refused
    // below.
    if (*inizio == '+' && b.size() > 1 && b[1] != '-') ++inizio;
    double x = 0;
    const auto letto = std::from_chars(inizio, fine, x);
    // The number must use up the whole text: "12x" gives nullopt, not 12.
    if (letto.ec != std::errc() || letto.ptr != fine) return std::nullopt;
    return static_cast<float>(x);
}

std::optional<float> es_dati_single(const QString& record, int campo) {
    const QStringList pezzi = record.split(QLatin1Char('#'));
    if (campo < 0 || campo >= pezzi.size()) return std::nullopt;
    return leggi_numero(pezzi[campo]);
}

QString es_dati_str(const QString& record, int campo) {
    const QStringList pezzi = record.split(QLatin1Char('#'));
    if (campo < 0 || campo >= pezzi.size()) return {};
    return pezzi[campo];
}

namespace {

std::optional<QString> sostituisci(const QString& record, int campo, const QString& valore) {
    QStringList pezzi = record.split(QLatin1Char('#'));
    if (campo < 1 || campo >= pezzi.size()) return std::nullopt;
    pezzi[campo] = valore;
    QString out;
    // Starts at field 1 because each field brings its own "#", which restores the empty field 0.
    for (qsizetype i = 1; i < pezzi.size(); ++i) out += QLatin1Char('#') + pezzi[i];
    return out;
}

} // namespace

std::optional<QString> aggiorna_importo(const QString& record, const QString& importo) {
    return sostituisci(record, 3, importo);
}

std::optional<QString> aggiorna_vincente(const QString& record, const QString& flag) {
    return sostituisci(record, 1, flag);
}

std::optional<QString> aggiorna_dati_sc(const QString& record, float valore, int campo,
                                        int bookmaker) {
    const QString testo = campo == 2 ? fmt::format(valore, "###,##0.00") : scommessa::testo_numero(valore);
    auto nuovo = sostituisci(record, campo, testo);
    if (!nuovo) return std::nullopt;
    // Trimming drops the slot's padding, which would otherwise end up inside the last field before
    // the bookmaker number.
    return nuovo->trimmed() + QLatin1Char('#') + fmt::format(bookmaker, "00");
}

QString record_scommessa(bool vincente, float quota, float importo) {
    return slot(QLatin1String(vincente ? "#T#" : "#F#") + scommessa::testo_numero(quota) +
                QLatin1Char('#') + scommessa::testo_numero(importo));
}

QString record_partite(const std::vector<int>& righe) {
    QString out = QString::number(righe.size()).rightJustified(2, QLatin1Char('0'));
    // Rows 5 and 12 give "025 12" before padding; 28 characters have room for 13 rows.
    for (int r : righe) out += QString::number(r).leftJustified(2, QLatin1Char(' '));
    return slot(out);
}

std::vector<int> leggi_partite(const QString& slot1) {
    std::vector<int> righe;
    const int k = slot1.left(2).trimmed().toInt();
    for (int m = 1; m <= k && 2 * m + 2 <= slot1.size(); ++m)
        righe.push_back(slot1.mid(2 * m, 2).trimmed().toInt());
    return righe;
}

} // namespace vm::sviluppo
