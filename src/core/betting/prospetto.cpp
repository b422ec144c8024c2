/*
 * Works out what the summary of a football system shows: its state, the buttons that are enabled,
 * and the money figures with their texts. prospetto drives the rest: it counts the picks, discards
 * generated bets that no longer belong to them, then derives state, buttons and figures from what
 * is left. With generated bets the figures come from adding up each bet; without them only the
 * count and the cost are known. Nothing is stored between calls, so a change in picks, amounts or
 * bets needs a new call.
 */
#include "core/betting/prospetto.h"

#include "core/betting/denaro.h"
#include "core/betting/video.h"
#include "core/translation/traduci.h"

namespace vm::scommessa {

// A single bet is in state una whether or not it was generated; generate matters from two bets up.
StatoProspetto stato_prospetto(std::uint64_t scommesse, bool generate) {
    if (scommesse == 0) return StatoProspetto::nessuna;
    if (scommesse == 1) return StatoProspetto::una;
    return generate ? StatoProspetto::piu_correnti : StatoProspetto::piu_da_generare;
}

PulsantiProspetto pulsanti_prospetto(StatoProspetto stato, const Conteggio& c) {
    PulsantiProspetto p;
    // Set before the early return, so it also holds in state nessuna when the two counts are
    // equal, such as 0 and 0.
    p.scomposizione = c.partite == c.eventi;
    if (stato == StatoProspetto::nessuna) return p;
    p.cancella_selezioni = p.controllo_vincita = p.salva_scommessa = true;
    const bool piu = stato != StatoProspetto::una;
    p.integrali = piu;
    // More events than matches means that at least one match has a choice between events, so there
    // are different bets to filter.
    p.filtro_and_link = piu && c.eventi > c.partite;
    p.stabilizza_resa = stato == StatoProspetto::piu_correnti;
    p.video_tabulato = stato != StatoProspetto::piu_da_generare && video_tabulato_ammessi(c.partite, c.eventi);
    p.da_generare = stato == StatoProspetto::piu_da_generare;
    return p;
}

namespace {

// Call it after the count and both totals are set. Zero bets give empty texts rather than a zero
// amount.
void testi_totale(FigureProspetto& f) {
    f.testo_scommesse = f.scommesse ? QString::number(f.scommesse) : QString();
    f.testo_totale = f.scommesse ? testo_importo(f.totale_da_pagare) : QString();
    f.tag_totale = f.scommesse ? testo_importo(f.totale_netto) : QString();
}

} // namespace

// The cost of one bet is worked out first and then multiplied by the count. Wins and yields stay
// at their defaults, as they need the odds products.
FigureProspetto figure_conteggio(std::uint64_t scommesse, const DenaroProspetto& d) {
    FigureProspetto f;
    f.scommesse = scommesse;
    f.totale_netto = double(scommesse) * d.unitario;
    f.totale_da_pagare = double(scommesse) * costo_scommessa(d.unitario, d.tassa);
    testi_totale(f);
    return f;
}

FigureProspetto figure_generate(const Integrali& integrali, const DenaroProspetto& d,
                                const std::vector<float>& importi) {
    // Individual amounts apply only when there is exactly one per bet, importi[i] belonging to bet
    // i + 1. A list of another length is ignored as a whole and each bet is played at the unit
    // amount.
    const bool propri = !importi.empty() && importi.size() == integrali.scommesse();
    ContoScommesse conto(d.tassa, d.bonus);
    const auto& quote = integrali.quote_totali();
    for (std::size_t i = 0; i < quote.size(); ++i)
        conto.aggiungi(propri ? double(importi[i]) : d.unitario, double(quote[i]));

    FigureProspetto f;
    f.scommesse = std::uint64_t(conto.scommesse());
    f.totale_netto = conto.puntate_nette();
    f.totale_da_pagare = conto.da_pagare();
    testi_totale(f);
    // Leaves before the wins are read, so without bets they stay unset.
    if (f.scommesse == 0) return f;
    f.vincita_massima = conto.vincita_massima();
    f.vincita_minima = conto.vincita_minima();
    f.vincita_possibile = conto.vincita_possibile();
    f.resa_massima = conto.resa_massima();
    f.resa_minima = conto.resa_minima();
    f.testo_vincita_massima = testo_importo(*f.vincita_massima);
    f.testo_vincita_minima = testo_importo(*f.vincita_minima);
    f.tag_vincita_massima = testo_numero(float(*f.vincita_massima));
    f.tag_vincita_minima = testo_numero(float(*f.vincita_minima));
    f.testo_resa_massima = testo_resa(f.resa_massima);
    f.testo_resa_minima = testo_resa(f.resa_minima);
    return f;
}

Prospetto prospetto(const std::vector<SceltePartita>& partite, const Integrali* generate,
                    const DenaroProspetto& d, const std::vector<float>& importi) {
    const Conteggio c = conta(partite);
    // Bets made from earlier picks are treated as not generated. Six bets after a changed pick
    // give state piu_da_generare, and the figures fall back to count times cost.
    if (generate && !generate->della_selezione(partite)) generate = nullptr;
    Prospetto p;
    p.stato = stato_prospetto(c.scommesse, generate != nullptr);
    p.pulsanti = pulsanti_prospetto(p.stato, c);
    p.figure = generate ? figure_generate(*generate, d, importi) : figure_conteggio(c.scommesse, d);
    return p;
}

// Both sides are rounded to single precision first, so 10000.0001 against 10000 is equal and gives
// no warning. Reaching the limit exactly gives none either.
bool avviso_vincita_massima(double vincita_massima, double vincita_pagabile, bool gia_accettato) {
    return !gia_accettato && float(vincita_massima) > float(vincita_pagabile);
}

QStringList messaggio_vincita_massima() {
    using lingua::da_tradurre;
    return {QString::fromUtf8(da_tradurre("Una o più scommesse generate superano l'importo massimo di vincita pagabile per scommessa.")),
            QString::fromUtf8(da_tradurre("Ridurre quindi l'importo unitario, gli eventi della scommessa o aumentare la vincita massima.")),
            QString::fromUtf8(da_tradurre("Vuoi continuare lo stesso?"))};
}

} // namespace vm::scommessa
