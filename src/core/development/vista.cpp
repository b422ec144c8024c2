/*
 * Turns one bet of a development into the texts of its card. scheda_scommessa renders the bet's
 * match rows, sorts them by event code and hands them to scheda_su_righe, which fills the fixed
 * rows and adds stake, product, win and won flag. With a VantaggioScheda, whose per-row tables
 * vantaggio_scheda prepares, the product and win just written are then replaced by the
 * bookmaker's.
 */
#include "core/development/vista.h"

#include "core/betting/denaro.h"
#include "core/development/record_scommessa.h"
#include "core/development/vantaggio.h"
#include "core/text/formats.h"

#include <algorithm>
#include <limits>

namespace vm::sviluppo {

// ---- the bet card ----

namespace {

// Code 0 stands for no code.
QString testo_codice(std::uint32_t codice) { return codice ? QString::number(codice) : niente; }

// The numeric code travels beside the texts because the order is by number: as text, "10" would
// sort before "9".
struct RigaOrdinata {
    RigaScheda testi;
    std::uint32_t codice = 0;
};

} // namespace

VantaggioScheda vantaggio_scheda(const PartiteSviluppo& partite, int numero_partite, int bookmaker, const QString& nome,
                                 double quota) {
    VantaggioScheda v;
    v.bookmaker = bookmaker;
    v.nome = nome;
    v.quota = quota;
    // One item more than the matches, so a row number indexes directly: 3 matches give items 0..3.
    v.quote.assign(std::size_t(numero_partite + 1), 0.0f);
    v.codici.assign(std::size_t(numero_partite + 1), 0.0f);
    // Leaves both tables full length and zero, and keeps an invalid number from indexing the
    // bookmaker columns below.
    if (bookmaker < 1 || bookmaker > numero_bookmaker) return v;
    const QuoteRighe righe = quote_righe(partite);
    for (std::size_t r = 1; r < righe.quote.size() && r <= std::size_t(numero_partite); ++r) {
        v.quote[r] = righe.quote[r][std::size_t(bookmaker)];
        v.codici[r] = righe.codici[r][std::size_t(bookmaker)];
    }
    return v;
}

SchedaScommessa scheda_scommessa(const Sviluppo& sviluppo, const PartiteSviluppo& partite, int k, std::uint32_t numero,
                                 std::uint32_t progressivo, const VantaggioScheda* vantaggio) {
    (void)sviluppo.scommessa(k, numero);  // a bet that does not exist throws before anything is read
    // An advantage without a valid bookmaker still gives a bookmaker card, but its odds, codes,
    // product and win read as missing.
    const bool coperta = vantaggio && vantaggio->bookmaker >= 1 && vantaggio->bookmaker <= numero_bookmaker;

    std::vector<RigaOrdinata> righe;
    for (int riga : sviluppo.partite_di(k, numero)) {
        const auto r = std::size_t(riga);
        const QString record = r < partite.strPartite.size() ? partite.strPartite[r] : QString();
        RigaOrdinata o;
        // "Pal." is the match's own schedule number, whatever the development.
        o.testi.palinsesto = es_dati_str(record, 1);
        o.testi.partita = es_dati_str(record, 3);
        o.testi.tipologia = es_dati_str(record, 4);
        o.testi.evento = es_dati_str(record, 5);
        // Under an advantage a row the bookmaker has no odds for shows niente; it does not fall
        // back on the match's own odds.
        if (vantaggio) {
            const float q = coperta && r < vantaggio->quote.size() ? vantaggio->quote[r] : 0.0f;
            const float c = coperta && r < vantaggio->codici.size() ? vantaggio->codici[r] : 0.0f;
            // Limited before the cast, since converting a float beyond the 32-bit range is
            // undefined; the comparison is in double because a float cannot hold 4294967295
            // exactly.
            o.codice = c > 0 ? static_cast<std::uint32_t>(std::min<double>(c, std::numeric_limits<std::uint32_t>::max())) : 0;
            o.testi.quota = q > 0 ? scommessa::testo_importo(q) : niente;
        } else {
            o.codice = static_cast<std::uint32_t>(numero_codice(es_dati_str(record, 2)));
            o.testi.quota = fmt::format(double(sviluppo.partita(riga).quota), QStringLiteral("##0.00"));
        }
        o.testi.codice = testo_codice(o.codice);
        righe.push_back(o);
    }
    // From the top by ascending code, rows without a code first; equal codes keep the rows' order.
    std::stable_sort(righe.begin(), righe.end(), [](const RigaOrdinata& a, const RigaOrdinata& b) { return a.codice < b.codice; });

    std::vector<RigaScheda> testi;
    for (const RigaOrdinata& o : righe) testi.push_back(o.testi);
    SchedaScommessa c = scheda_su_righe(sviluppo, k, numero, progressivo, testi);
    if (!vantaggio) return c;

    // Under the economic-advantage development the bookmaker's product stands in for the bet's.
    double quota = 0, vincita = 0;
    // Set even when no bookmaker covers the bet; quota and vincita then stay 0, so both cells
    // below become niente instead of keeping the bet's own figures.
    c.con_bookmaker = true;
    c.bookmaker = coperta && !vantaggio->nome.trimmed().isEmpty() ? vantaggio->nome : niente;
    if (coperta) {
        quota = vantaggio->quota;
        c.bonus = testo_bonus(vantaggio->nome, k);
        // The bookmaker's bonus is inside its product: it counts once.
        vincita = scommessa::vincita_scommessa(sviluppo.importo_netto(k, numero), quota, 0);
    }
    c.quota_totale = quota > 0 ? scommessa::testo_importo(quota) : niente;
    c.vincita = vincita > 0 ? scommessa::testo_importo(vincita) + QStringLiteral(" €") : niente;
    return c;
}

SchedaScommessa scheda_su_righe(const Sviluppo& sviluppo, int k, std::uint32_t numero, std::uint32_t progressivo,
                                std::span<const RigaScheda> righe) {
    const Scommessa& s = sviluppo.scommessa(k, numero);
    SchedaScommessa c;
    // Every row of the card is written: with 3 rows given, items 3 to 12 get riga_vuota, and rows
    // past the thirteenth are left out.
    for (std::size_t j = 0; j < c.righe.size(); ++j)
        c.righe[j] = j < righe.size() ? righe[j]
                                      : RigaScheda{riga_vuota, riga_vuota, riga_vuota, riga_vuota, riga_vuota, riga_vuota};
    c.numero = QString::number(progressivo);
    // The stake shown is the recorded one, while the bookmaker's win in scheda_scommessa is worked
    // out on importo_netto.
    c.importo = scommessa::testo_importo(sviluppo.importo_record(k, numero)) + QStringLiteral(" €");
    c.vincente = s.vincente();
    // One win per bet: net stake x product x (1 + bonus); a bet that wins nothing says so.
    const double quota = sviluppo.quota(k, numero), vincita = sviluppo.vincita(k, numero);
    c.quota_totale = quota > 0 ? scommessa::testo_importo(quota) : niente;
    c.vincita = vincita > 0 ? scommessa::testo_importo(vincita) + QStringLiteral(" €") : niente;
    return c;
}

} // namespace vm::sviluppo
