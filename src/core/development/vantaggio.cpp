/*
 * Gives bets in force their bookmaker and reports how many were handled with the lowest and
 * highest win. applica_vantaggio walks the bets, maps each one's rows to first-load places, asks
 * scegli_bookmaker for the best product and writes that choice back into the Sviluppo it was
 * given. The admission check, controlla_vantaggio, stands apart: applica_vantaggio does not call
 * it, so a caller that wants the limits enforced runs it first. quote_righe is an independent view
 * that carries the same odds, with their codes, to the present rows.
 */
#include "core/development/vantaggio.h"

#include "core/betting/denaro.h"
#include "core/companion/bookmaker.h"
#include "core/translation/traduci.h"

namespace vm::sviluppo {

bool bookmaker_con_bonus(const QString& nome) {
    static const QStringList nomi = {QStringLiteral("SNAI"), QStringLiteral("MATCH POINT"), QStringLiteral("STRIKE"),
                                     QStringLiteral("TOTOSÌ"), QStringLiteral("TOTOSI")};
    return nomi.contains(nome.toUpper());
}

int bonus_bookmaker(const QString& nome, int k) {
    // The range test comes before the table is read, because k is its index and the table ends at
    // 13. Groups of 2 and 3 pass the test and get their 0 from the table itself.
    if (k < gruppo_minimo || k > gruppo_massimo || !bookmaker_con_bonus(nome)) return 0;
    return bonus_multipla[std::size_t(k)];
}

QString testo_bonus(const QString& nome, int k) {
    const int b = bonus_bookmaker(nome, k);
    return b ? QString::number(b) + QLatin1Char('%') : QString();
}

NomiBookmaker nome_bookmaker(const QString& cartella_programma) {
    const compagno::CaricamentoElenco c = compagno::carica_elenco(cartella_programma);
    NomiBookmaker n;
    // The loaded list counts from 0 and bookmakers from 1, so bookmaker 1 takes elenco[0] and
    // bookmaker 10 takes elenco[9].
    for (int j = 1; j <= numero_bookmaker; ++j) n[std::size_t(j)] = c.elenco[std::size_t(j - 1)].nome;
    return n;
}

int quote_presenti(const PartiteSviluppo& partite, int m) {
    // A place outside the table counts as a match without odds, so controlla_vantaggio refuses it
    // as quote_mancanti instead of reading past the end.
    if (m < 1 || std::size_t(m) >= partite.quote_bookmaker.size()) return 0;
    int n = 0;
    for (int j = 1; j <= numero_bookmaker; ++j)
        if (partite.quote_bookmaker[std::size_t(m)][std::size_t(j)] > 0) ++n;
    return n;
}

RifiutoVantaggio controlla_vantaggio(std::uint64_t scommesse, const PartiteSviluppo& partite, int n) {
    // Exactly 20,000 bets still pass; the limit refuses from 20,001.
    if (scommesse > scommesse_massime_vantaggio) return RifiutoVantaggio::troppe_scommesse;
    if (scommesse == 0) return RifiutoVantaggio::nessuna_scommessa;
    for (int m = 1; m <= n; ++m)
        if (quote_presenti(partite, m) < 2) return RifiutoVantaggio::quote_mancanti;
    return RifiutoVantaggio::nessuno;
}

QString messaggio_vantaggio(RifiutoVantaggio r) {
    using lingua::traduci;
    switch (r) {
    case RifiutoVantaggio::nessuno: return {};
    case RifiutoVantaggio::troppe_scommesse:
        return traduci(QStringLiteral("Massimo 20.000 scommesse per applicare lo Sviluppo a Vantaggio Economico."));
    case RifiutoVantaggio::nessuna_scommessa:
        return traduci(QStringLiteral("Non ci sono scommesse valide cui applicare lo Sviluppo a Vantaggio Economico."));
    case RifiutoVantaggio::quote_mancanti:
        return QStringList{traduci(QStringLiteral("Per applicare lo Sviluppo a Vantaggio Economico si devono impostare almeno")),
                           traduci(QStringLiteral("2 quote per ogni partita.")),
                           traduci(QStringLiteral("Per inserire le quote cliccare 2 volte sulla partita.")),
                           traduci(QStringLiteral("Le partite già impostate con 2 o più quote, vengono contrassegnate")),
                           traduci(QStringLiteral("da un puntino rosso."))}
            .join(QLatin1Char('\n'));
    }
    return {};
}

SceltaBookmaker scegli_bookmaker(std::span<const int> partite, const PartiteSviluppo& quote,
                                 const std::array<bool, numero_bookmaker + 1>& con_bonus) {
    const int k = static_cast<int>(partite.size());
    SceltaBookmaker s;
    for (int j = 1; j <= numero_bookmaker; ++j) {
        float p = 1.0f;
        for (int m : partite) {
            const float q = m >= 1 && std::size_t(m) < quote.quote_bookmaker.size()
                                ? quote.quote_bookmaker[std::size_t(m)][std::size_t(j)]
                                : 0.0f;
            // One missing odds value turns the product to 0 and it stays 0 through the remaining
            // matches: 2,00 x 1,50 x none gives 3, then 0. The bonus leaves 0 unchanged, and 0
            // never beats the starting product of 0, so that bookmaker cannot be chosen.
            p = p * (q > 0 ? q : 0.0f);
        }
        // The upper bound keeps k inside the bonus table. With 4 matches and a product of 10, the
        // 5% bonus gives 10 + 10 x 5 / 100 = 10,5, and it is this raised figure that competes with
        // the other bookmakers.
        if (k >= 4 && k <= gruppo_massimo && con_bonus[std::size_t(j)])
            p = p + p * static_cast<float>(bonus_multipla[std::size_t(k)]) / 100.0f;
        // Compared with the product as kept, two decimals: see the header.
        if (p > s.prodotto) {
            s.bookmaker = j;
            s.prodotto = static_cast<float>(scommessa::quota_sviluppo(p));
        }
    }
    return s;
}

EsitoVantaggio applica_vantaggio(Sviluppo& sviluppo, const InVigore& insieme, const PartiteSviluppo& quote,
                                 const NomiBookmaker& nomi) {
    // Worked out once here because the names do not change between bets; the choice for each bet
    // then only reads a flag.
    std::array<bool, numero_bookmaker + 1> con_bonus{};
    for (int j = 1; j <= numero_bookmaker; ++j) con_bonus[std::size_t(j)] = bookmaker_con_bonus(nomi[std::size_t(j)]);
    // Row -> first-load place.
    std::array<int, partite_massime + 1> origine{};
    // Inverts ordine_partite: if item 3 holds 1, the match loaded third now stands in row 1 and
    // origine[1] becomes 3. A row that no match claims keeps 0, which scegli_bookmaker reads as a
    // match without odds.
    for (std::size_t m = 1; m < quote.ordine_partite.size(); ++m) {
        const int r = quote.ordine_partite[m];
        if (r >= 1 && r <= partite_massime) origine[std::size_t(r)] = static_cast<int>(m);
    }
    scommessa::ContoScommesse conto(sviluppo.denaro().tassa, 0);
    std::vector<int> partite;
    per_ogni_scommessa(sviluppo, insieme, [&](int k, std::uint32_t j) {
        partite.clear();
        // The ascending row order must survive the mapping, so the places are not sorted:
        // single-precision partial products can differ in their last digits when the factors
        // change order.
        for (int r : sviluppo.partite_di(k, j)) partite.push_back(origine[std::size_t(r)]);
        const SceltaBookmaker s = scegli_bookmaker(partite, quote, con_bonus);
        // The choice is stored before the bet is counted, since quota must return the new product
        // for the win extremes to reflect it.
        sviluppo.imposta_bookmaker(k, j, s.bookmaker, s.prodotto);
        conto.aggiungi(sviluppo.importo_netto(k, j), sviluppo.quota(k, j));
    });
    return {static_cast<std::uint64_t>(conto.scommesse()), conto.vincita_minima(), conto.vincita_massima()};
}

QuoteRighe quote_righe(const PartiteSviluppo& partite) {
    const std::size_t n = partite.ordine_partite.size();
    QuoteRighe q;
    q.quote.assign(n, {});
    q.codici.assign(n, {});
    for (std::size_t origine = 1; origine < n; ++origine) {
        // A negative row becomes a huge number in this conversion, so the upper bound rejects it
        // too. The skipped match simply leaves its odds and codes out of the result.
        const auto riga = static_cast<std::size_t>(partite.ordine_partite[origine]);
        if (riga < 1 || riga >= n) continue;
        // The two tables are tested separately, so a shorter code table leaves codes at 0 without
        // losing the odds.
        if (origine < partite.quote_bookmaker.size()) q.quote[riga] = partite.quote_bookmaker[origine];
        if (origine < partite.codici_bookmaker.size()) q.codici[riga] = partite.codici_bookmaker[origine];
    }
    return q;
}

} // namespace vm::sviluppo
