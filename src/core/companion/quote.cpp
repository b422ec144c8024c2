#include "core/companion/quote.h"

#include "core/text/formats.h"

#include <charconv>
#include <system_error>

namespace vm::compagno {

std::optional<QChar> carattere_quota(QChar c) {
    if (c == u'.') return QChar(u',');
    if (c.isDigit() || c == u',' || c == u'+' || c == u'-' || c == QChar(8)) return c;
    return std::nullopt;
}

std::optional<QChar> carattere_partita(const QString& testo, QChar c) {
    if (testo.isEmpty()) {
        if (c == u' ') return std::nullopt;
        return c.toUpper();
    }
    if (testo.endsWith(u' ')) return c.toUpper();
    return c;
}

namespace {

// Odds as they are mostly typed and read, digits with a comma or a point between digits and an
// optional sign, read without building a text of their own; nullopt for any other text, which the
// general reading takes. Both read the nearest double, so they give the same figure.
std::optional<double> numero_semplice(const QString& testo) {
    constexpr qsizetype massimo = 40;
    const qsizetype n = testo.size();
    if (n == 0 || n > massimo) return std::nullopt;
    char cifre[massimo];
    qsizetype k = 0, i = 0;
    if (testo[0] == u'-' || testo[0] == u'+') {
        if (testo[0] == u'-') cifre[k++] = '-';
        ++i;
    }
    const auto leggi_cifre = [&] {
        const qsizetype inizio = i;
        for (; i < n && testo[i] >= u'0' && testo[i] <= u'9'; ++i) cifre[k++] = char(testo[i].unicode());
        return i > inizio;
    };
    if (!leggi_cifre()) return std::nullopt;
    if (i < n && (testo[i] == u',' || testo[i] == u'.')) {
        cifre[k++] = '.';
        ++i;
        if (!leggi_cifre()) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    double x = 0;
    const auto [fine, errore] = std::from_chars(cifre, cifre + k, x);
    if (errore != std::errc() || fine != cifre + k) return std::nullopt;
    return x;
}

} // namespace

std::optional<double> numero_digitato(const QString& testo) {
    if (const std::optional<double> x = numero_semplice(testo)) return x;
    QString t = testo.trimmed();
    if (t.isEmpty()) return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double x = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return x;
}

QString converti_quota_con_segno(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty() || (t[0] != u'+' && t[0] != u'-')) return testo;
    QString cifre;
    for (qsizetype i = 1; i < t.size() && t[i].isDigit(); ++i) cifre += t[i];
    const double n = cifre.isEmpty() ? 0.0 : cifre.toDouble();
    if (t[0] == u'+') return fmt::format((n + 100.0) / 100.0, "##0.00");
    if (n == 0.0) return testo;
    return fmt::format(100.0 / n + 1.0, "##0.00");
}

QString valida_quota(const QString& testo) {
    const QString t = converti_quota_con_segno(testo);
    const auto x = numero_digitato(t);
    return x ? fmt::format(*x, "##0.00") : t;
}

QString quota_in_centesimi(const QString& testo) {
    if (testo.isEmpty() || testo.contains(u',')) return testo;
    const auto x = numero_digitato(testo);
    return x ? fmt::format(*x / 100.0, "##0.00") : testo;
}

} // namespace vm::compagno
