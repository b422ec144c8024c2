#include "core/companion/gruppo_quote.h"

#include "core/companion/righe_testo.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"

#include <algorithm>

namespace vm::compagno {

QByteArray scrivi_gruppo(const GruppoQuote& g, bool con_prima_riga, bool* completo) {
    seq::Writer w;
    if (con_prima_riga) w.text(g.escludi_x ? QStringLiteral("VERO") : QStringLiteral("FALSO")).endLine();
    w.integer(g.righe.size()).endLine();
    for (const RigaQuote& r : g.righe) {
        for (const QString& t : r.testi) w.text(t);
        w.endLine();
    }
    for (const Bookmaker& b : g.bookmaker) w.text(b.nome).integer(b.visibile).endLine();
    if (completo) *completo = w.complete();
    return w.bytes();
}

namespace {

[[noreturn]] void danneggiato(const QString& perche) { throw seq::DamagedFile(perche.toStdString()); }

QString testo_controllato(seq::Reader& in, int riga) {
    const QString t = in.text();
    if (!testo_conservabile(t)) danneggiato(QStringLiteral("line %1 holds a quote or a control character").arg(riga));
    if (t.size() > testo_massimo) danneggiato(QStringLiteral("line %1 holds a text too long").arg(riga));
    return t;
}

// The row count as a line holds it: a plain whole number within bounds.
int conteggio(const QByteArray& linea, int riga) {
    bool ok = false;
    const long long n = linea.trimmed().toLongLong(&ok);
    if (!ok) danneggiato(QStringLiteral("line %1 is not a row count").arg(riga));
    if (n < 0 || n > righe_massime) danneggiato(QStringLiteral("row count %1 is beyond its bound").arg(n));
    return int(n);
}

} // namespace

GruppoQuote leggi_gruppo(const QByteArray& dati) {
    const QList<QByteArray> linee = righe_di(dati);
    if (linee.isEmpty()) danneggiato(QStringLiteral("the file is empty"));
    GruppoQuote g;
    int prima = 0;
    const QByteArray l0 = linee[0].trimmed();
    if (l0 == "\"VERO\"" || l0 == "\"FALSO\"") {
        g.escludi_x = l0 == "\"VERO\"";
        prima = 1;
        if (linee.size() < 2) danneggiato(QStringLiteral("the row count is missing"));
    }
    const int n = conteggio(linee[prima], prima + 1);
    const int inizio = prima + 1;
    if (linee.size() != inizio + n + numero_bookmaker)
        danneggiato(QStringLiteral("%1 rows and ten bookmakers do not match the file's %2 lines").arg(n).arg(linee.size()));
    g.righe.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int numero_linea = inizio + i + 1;
        // 43 quoted texts hold 86 quotes: any other count is a quote inside a text, which the
        // reader would cut the text at
        if (linee[inizio + i].count('"') != 2 * campi_riga)
            danneggiato(QStringLiteral("line %1 holds a quote or a control character").arg(numero_linea));
        seq::Reader in(linee[inizio + i]);
        RigaQuote r;
        try {
            for (int k = 0; k < campi_riga; ++k) r.testi[k] = testo_controllato(in, numero_linea);
        } catch (const seq::DamagedFile&) {
            danneggiato(QStringLiteral("line %1 does not hold 43 texts").arg(numero_linea));
        }
        if (!in.atEnd()) danneggiato(QStringLiteral("line %1 holds more than 43 texts").arg(numero_linea));
        if (g.escludi_x)
            for (int c = 2; c < colonne_quote; c += 4) r.quota(c).clear();
        g.righe.append(std::move(r));
    }
    for (int b = 0; b < numero_bookmaker; ++b) {
        const int numero_linea = inizio + n + b + 1;
        // a quoted name and a flag, bare or quoted
        const qsizetype virgolette = linee[inizio + n + b].count('"');
        if (virgolette != 2 && virgolette != 4)
            danneggiato(QStringLiteral("line %1 holds a bookmaker name that cannot be kept").arg(numero_linea));
        try {
            g.bookmaker[b] = leggi_riga_bookmaker(linee[inizio + n + b]);
        } catch (const seq::DamagedFile&) {
            danneggiato(QStringLiteral("line %1 is not a bookmaker").arg(numero_linea));
        }
        if (!testo_conservabile(g.bookmaker[b].nome) || g.bookmaker[b].nome.size() > testo_massimo)
            danneggiato(QStringLiteral("line %1 holds a bookmaker name that cannot be kept").arg(numero_linea));
    }
    return g;
}

unsigned colore_cella_quote(int colonna) {
    const bool dispari = (colonna / 4) % 2 == 0;  // bookmaker 1, 3, 5, ...
    if (colonna_codice(colonna)) return dispari ? 0u : 0xFFFFDFu;
    return dispari ? 0xDFFEFFu : 0xFFFFF2u;
}

void ordina_per_testo(QList<RigaQuote>& righe, int colonna, bool ascendente) {
    static const QString vuoto = QStringLiteral("999999");
    const auto chiave = [colonna](const RigaQuote& r) -> const QString& {
        return r.testi[colonna].isEmpty() ? vuoto : r.testi[colonna];
    };
    std::stable_sort(righe.begin(), righe.end(), [&](const RigaQuote& a, const RigaQuote& b) {
        const int c = QString::compare(chiave(a), chiave(b), Qt::CaseInsensitive);
        return ascendente ? c < 0 : c > 0;
    });
}

void ordina_per_codice(QList<RigaQuote>& righe, int bookmaker) {
    const int campo = 3 + 4 * bookmaker;
    std::stable_sort(righe.begin(), righe.end(), [campo](const RigaQuote& a, const RigaQuote& b) {
        const QString& x = a.testi[campo];
        const QString& y = b.testi[campo];
        if (x.isEmpty() || y.isEmpty()) return !x.isEmpty() && y.isEmpty();
        return fmt::val(x) < fmt::val(y);
    });
}

std::optional<int> trova_partita(const QList<RigaQuote>& righe, int campo, const QString& prefisso) {
    if (prefisso.isEmpty() || campo < 1 || campo > 2) return std::nullopt;
    for (int i = 0; i < righe.size(); ++i)
        if (righe[i].testi[campo].startsWith(prefisso, Qt::CaseInsensitive)) return i;
    return std::nullopt;
}

MappeVisibili crea_matrice_celle(const QList<RigaQuote>& righe, const ElencoBookmaker& bookmaker) {
    QList<bool> nascoste;
    nascoste.reserve(righe.size());
    for (const RigaQuote& r : righe) nascoste << r.nascosta;
    return crea_matrice_celle(nascoste, bookmaker);
}

MappeVisibili crea_matrice_celle(const QList<bool>& nascoste, const ElencoBookmaker& bookmaker) {
    MappeVisibili m;
    m.indice_riga.fill(0, nascoste.size() + righe_intestazione);
    for (int i = 0; i < nascoste.size(); ++i)
        if (!nascoste[i]) {
            m.indice_riga[i + righe_intestazione] = int(m.righe_visibili.size());
            m.righe_visibili.append(i + righe_intestazione);
        }
    m.indice_colonna.fill(0, colonne_quote);
    for (int c = 0; c < colonne_quote; ++c)
        if (bookmaker[c / 4].visibile != 0) {
            m.indice_colonna[c] = int(m.colonne_visibili.size());
            m.colonne_visibili.append(c);
        }
    return m;
}

std::optional<Cella> cella_successiva(const MappeVisibili& m, Cella da, Tasto tasto, bool escludi_x) {
    const int r = da.riga;
    const int k = da.colonna;
    const int ir = m.indice_riga.value(r);
    if (ir == 0) return std::nullopt;
    const bool ultima_riga = ir == m.righe_visibili.size() - 1;
    const bool prima_riga = ir == 1;
    const bool colonne = m.colonne_visibili.size() > 1;
    const auto su_riga = [&](int passo) -> std::optional<Cella> {
        if ((passo > 0 && ultima_riga) || (passo < 0 && prima_riga)) return std::nullopt;
        return Cella{da.griglia, m.righe_visibili[ir + passo], k};
    };
    if (tasto == Tasto::Giu) return su_riga(1);
    if (tasto == Tasto::Su) return su_riga(-1);
    const bool avanti = tasto == Tasto::Tab || tasto == Tasto::Destra;
    if (da.griglia == Griglia::Quote) {
        const int ik = m.indice_colonna.value(k);
        if (ik == 0) return std::nullopt;
        if (avanti) {
            if (ik == m.colonne_visibili.size() - 1) {
                if (ultima_riga) return std::nullopt;
                return Cella{Griglia::Partite, m.righe_visibili[ir + 1], 0};
            }
            const int c = escludi_x && k % 4 == 1 ? k + 1 : k;
            return Cella{Griglia::Quote, r, m.colonne_visibili[m.indice_colonna[c] + 1]};
        }
        if (ik == 1) return Cella{Griglia::Partite, r, 2};
        const int c = escludi_x && k % 4 == 3 ? k - 1 : k;
        return Cella{Griglia::Quote, r, m.colonne_visibili[m.indice_colonna[c] - 1]};
    }
    if (avanti) {
        if (k < 2) return Cella{Griglia::Partite, r, k + 1};
        if (!colonne) return std::nullopt;
        return Cella{Griglia::Quote, r, m.colonne_visibili[1]};
    }
    if (k > 0) return Cella{Griglia::Partite, r, k - 1};
    if (prima_riga || !colonne) return std::nullopt;
    return Cella{Griglia::Quote, m.righe_visibili[ir - 1], m.colonne_visibili.last()};
}

} // namespace vm::compagno
