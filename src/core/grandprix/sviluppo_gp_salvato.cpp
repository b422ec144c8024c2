/*
 * Turns a grand-prix development into sequential text and back, checking the text as it is read.
 * On saving, sviluppo_salvato gathers rows, counts and figures into a SviluppoGpSalvato,
 * scrivi_sviluppo_gp lays it out and salva_sviluppo_gp puts it on disk. On loading,
 * carica_sviluppo_gp fetches the bytes, leggi parses them and righe_evento gives back the rows.
 * Writer and reader must visit the fields in the same order, since the text names none of them.
 * The row count, read first, bounds the filter lists and decides which rows must hold an event.
 */
#include "core/grandprix/sviluppo_gp_salvato.h"

#include "core/archives/grandprix/archivio_gp.h"
#include "core/betting/denaro.h"
#include "core/filters/blocco_and_link.h"
#include "core/grandprix/eventi_gp.h"
#include "core/maths/combinatoria.h"
#include "core/text/numeri_letti.h"
#include "core/text/seqtext.h"
#include "core/translation/lingua.h"
#include "core/translation/traduci.h"
#include "core/translation/traduci_in.h"


namespace vm::gp {

namespace {

using seq::Reader;
using seq::Writer;

// Each panel with its held-rows line and the counts 0..13.
constexpr filtri::FormaAndLink forma_filtro{true, 0};
constexpr int modi_stabilizzazione = 2;  // "Normale", "Multipli di 3"

// The throw leaves leggi before it returns, so a caller gets either a complete SviluppoGpSalvato
// or an exception.
void richiedi(bool condizione, const char* perche) {
    if (!condizione) throw seq::DamagedFile(perche);
}

// The largest bet number of a size, and so the longest filtered list. With 3 rows, size 2 gives 3,
// size 3 gives 1 and size 4 gives 0.
int scommesse_gruppo(int n, int k) { return k <= n ? matematica::combinazioni(n, k) : 0; }

QString testo_evento(const RigaSviluppoGpSalvata& r) {
    // A filler row has code 0, so its kept text is written back as it was; a valid code takes the
    // Italian name and ignores testo.
    return evento_gp_valido(r.evento) ? evento_testo_gp(r.evento) : r.testo;
}

// The code of an event text: its Italian name or that name in either language of the interface
// (the file keeps the caption the window showed when it was saved).
int codice_evento(const QString& testo) {
    // A 0 here means no Italian name matched, and the translations are tried next. If they fail
    // too, the final 0 leaves it to leggi to decide whether the row may go without an event.
    if (const int c = evento_da_testo_gp(testo)) return c;
    for (int c = primo_evento_gp; c <= ultimo_evento_gp; ++c)
        if (testo == lingua::traduci(evento_testo_gp(c)) ||
            testo == lingua::traduci_in(evento_testo_gp(c), lingua::kInglese))
            return c;
    return 0;
}

void leggi_filtro(Reader& r, FiltroSviluppoGp& f, int n) {
    filtri::TabelleAndLink& t = f.tabelle;
    // Cells that the block does not hold would otherwise keep whatever the tables had before.
    filtri::azzera_filtri(t);
    filtri::leggi_and_link(r, t, n, forma_filtro);
    // The writer leaves the whole block out when there is no Link, so a block without one is
    // refused.
    richiedi(t.num_and_link[0] >= 1, "a filter without Links");
    for (int g = 0; g < gruppi_sviluppo_gp; ++g) {
        const int massimo = scommesse_gruppo(n, g + 2);
        auto& lista = f.filtrate[std::size_t(g)];
        // For a size above the row count the limit is 0: the list must be empty, and the loop
        // below, whose range would be 1..0, does not run.
        lista.resize(std::size_t(r.boundedCount(0, massimo)));
        for (FiltrataGp& e : lista) {
            e.scommessa = int(r.boundedCount(1, massimo));
            e.importo = vm::fmt::leggi_single(r);
        }
    }
    // The use flags belong to the same tables but lie after the bet lists, so they need this
    // second pass.
    filtri::leggi_bandiere_and_link(r, t);
}

SviluppoGpSalvato leggi(Reader& r, const QByteArray& dati);

} // namespace

int SviluppoGpSalvato::numero_righe() const {
    bool ok = false;
    const int n = righe_evento.trimmed().toInt(&ok);
    // 0 can stand for failure because it lies outside the range: "2", "14", an empty text and
    // "abc" give 0, while " 5 " gives 5.
    return ok && n >= righe_minime_sviluppo_gp && n <= righe_file_sviluppo_gp ? n : 0;
}

QByteArray scrivi_sviluppo_gp(const SviluppoGpSalvato& s, bool* completo) {
    Writer w;
    w.text(s.righe_evento).endLine();
    for (const RigaSviluppoGpSalvata& r : s.righe)
        w.text(r.codice).text(r.archivio).text(r.gran_premio).text(r.tag_gran_premio).text(r.pilota)
            .text(r.selezione).text(testo_evento(r)).text(r.quota).endLine();
    for (const GruppoSviluppoGp& g : s.gruppi)
        w.text(g.integrali).text(g.tag_integrali).text(g.filtrate).text(g.tag_filtrate).integer(g.spunta)
            .text(g.vincita_minima).text(g.sviluppo).text(g.vincita_massima).endLine();
    for (const QString& t : s.riepilogo) w.text(t);
    w.endLine();
    for (int p : s.liste) w.integer(p);
    w.endLine();
    for (const QString& t : s.importi) w.text(t);
    w.endLine();
    w.boolean(s.euro_visibile).boolean(s.puntata_visibile).endLine();
    // A filter whose tables have no Link is written as absent, together with its lists, because
    // leggi_filtro would refuse the block.
    const bool filtro = s.filtro && s.filtro->tabelle.num_and_link[0] > 0;
    w.boolean(filtro).endLine();
    if (filtro) {
        // The reader passes the n of block 1 to the AND/LINK block too, so both sides must take it
        // from the same text.
        const int n = s.numero_righe();
        filtri::scrivi_and_link(w, s.filtro->tabelle, n, forma_filtro);
        for (const auto& lista : s.filtro->filtrate) {
            w.integer(qsizetype(lista.size())).endLine();
            for (const FiltrataGp& e : lista) w.integer(e.scommessa).single(e.importo).endLine();
        }
        filtri::scrivi_bandiere_and_link(w, s.filtro->tabelle);
    }
    w.boolean(s.stabilizzazione.has_value()).endLine();
    QByteArray out;
    if (s.stabilizzazione) {
        w.text(s.stabilizzazione->indice_iniziale).endLine();
        for (const QString& t : s.stabilizzazione->riepilogo) w.text(t);
        // Each of the ten texts is followed by a comma, and the file ends there.
        out = w.bytes();
        out.append(',');
    } else {
        out = w.bytes();
    }
    // Asked after the last text has gone in, so the answer covers the whole content.
    if (completo) *completo = w.complete();
    return out;
}

SviluppoGpSalvato leggi_sviluppo_gp(const QByteArray& dati) {
    Reader r(dati);
    return leggi(r, dati);
}

namespace {

SviluppoGpSalvato leggi(Reader& r, const QByteArray& dati) {
    SviluppoGpSalvato s;
    s.righe_evento = r.text();
    const int n = s.numero_righe();
    // This must hold before going on: n separates real rows from fillers and sets the limits of
    // the filter lists.
    richiedi(n != 0, "the number of event rows is not 3 to 13");
    for (int i = 0; i < righe_file_sviluppo_gp; ++i) {
        RigaSviluppoGpSalvata& x = s.righe[std::size_t(i)];
        x.codice = r.text();
        x.archivio = r.text();
        // An empty name has to pass, since sviluppo_salvato leaves the archive of filler rows
        // empty.
        richiedi(x.archivio.isEmpty() || nome_valido(x.archivio), "an archive that is not f1####.mdb");
        x.gran_premio = r.text();
        x.tag_gran_premio = r.text();
        x.pilota = r.text();
        x.selezione = r.text();
        const QString evento = r.text();
        x.evento = codice_evento(evento);
        if (x.evento == 0) {
            // With n = 5, indexes 0 to 4 must name an event, while indexes 5 to 12 may hold
            // another text, which is kept for writing back.
            richiedi(i >= n, "an event row without an event");
            x.testo = evento;
        }
        x.quota = r.text();
    }
    for (GruppoSviluppoGp& g : s.gruppi) {
        g.integrali = r.text();
        g.tag_integrali = r.text();
        g.filtrate = r.text();
        g.tag_filtrate = r.text();
        g.spunta = int(r.boundedCount(0, 1));
        g.vincita_minima = r.text();
        g.sviluppo = r.text();
        g.vincita_massima = r.text();
    }
    for (QString& t : s.riepilogo) t = r.text();
    // Entry counts in the order of liste: unit stake, bonus, tax, mode. They are worked out once,
    // on the first call. The last valid position is the count minus one, so the mode may be 0 or
    // 1.
    static const std::array<int, 4> voci{int(puntate_sviluppo_gp().size()), int(bonus_sviluppo_gp().size()),
                                         int(scommessa::lista_tasse().size()), modi_stabilizzazione};
    for (std::size_t i = 0; i < voci.size(); ++i) s.liste[i] = int(r.boundedCount(0, voci[i] - 1));
    for (QString& t : s.importi) t = r.text();
    s.euro_visibile = r.boolean();
    s.puntata_visibile = r.boolean();
    if (r.boolean()) {
        s.filtro.emplace();
        leggi_filtro(r, *s.filtro, n);
    }
    if (r.boolean()) {
        StabilizzazioneGp& st = s.stabilizzazione.emplace();
        st.indice_iniziale = r.text();
        // Empty: no stake to go back to; the undo keeps the one the list shows.
        bool ok = false;
        const int indice = st.indice_iniziale.toInt(&ok);
        // toInt fails on an empty text, so that case is let through first; a number must be a
        // position in the unit-stake list, whose length is voci[0].
        richiedi(st.indice_iniziale.isEmpty() || (ok && indice >= 0 && indice < voci[0]),
                 "the unit stake before the stabilisation is not in its list");
        for (QString& t : st.riepilogo) t = r.text();
        // The comma after the tenth text ends the file, with no line end.
        richiedi(r.atEnd() && dati.endsWith("\","), "the kept figures are not the file's end");
    } else {
        // Without a stabilisation the file ends in a complete line, so a last line lacking its
        // line end is refused, as is anything after it.
        richiedi(r.atEnd() && !r.truncated() && dati.endsWith("\r\n"), "something follows the end of the file");
    }
    return s;
}

} // namespace

QStringList puntate_sviluppo_gp() { return scommessa::lista_puntate_scommessa(); }

QStringList bonus_sviluppo_gp() { return scommessa::lista_bonus_interi(); }

RigaSviluppoGpSalvata riga_salvata(const RigaEventoGp& e) {
    // The values are matched by position to the fields of RigaSviluppoGpSalvata. Nearly all are
    // QString, so two swapped ones would still compile. The team has no field here and is dropped.
    return {e.codice, e.archivio, e.gran_premio, e.tag_gp, e.pilota, e.sel, e.evento, evento_testo_gp(e.evento), e.quota};
}

// Also matched by position, but in the order of RigaEventoGp, where the further text comes after
// the odds and not before the event as in riga_salvata.
RigaEventoGp riga_evento(const RigaSviluppoGpSalvata& r, int origine) {
    // The team is not kept; the event has not come true yet.
    return {r.codice, r.archivio, r.gran_premio, r.tag_gran_premio, r.pilota, QString(), r.evento, r.quota, r.selezione,
            false, origine};
}

std::vector<RigaEventoGp> righe_evento(const SviluppoGpSalvato& s) {
    std::vector<RigaEventoGp> righe;
    // A count that is not valid gives 0 and so an empty list, which the SviluppoGp constructor
    // would reject.
    for (int i = 1; i <= s.numero_righe(); ++i) righe.push_back(riga_evento(s.righe[std::size_t(i - 1)], i));
    return righe;
}

namespace {

namespace sv = vm::sviluppo;

// A figure as the summary labels keep it beside their captions: a single-precision number text.
QString numero(double x) { return scommessa::testo_numero(static_cast<float>(x)); }
// A figure that does not exist becomes an empty text, which keeps it apart from a real 0.
QString numero(const std::optional<double>& x) { return x ? numero(*x) : QString(); }

// The summary's figures with their number texts, empty without bets.
struct FigureSalvate {
    // The captions as shown; the members below hold the same figures as number texts.
    sv::TestiRiepilogo testi;
    QString vincita_minima, vincita_massima, resa_minima, resa_massima, totale_da_pagare;
};

FigureSalvate figure_salvate(const sv::Riepilogo& r) {
    FigureSalvate f{sv::testi_riepilogo(r), {}, {}, {}, {}, {}};
    // Without bets the captions stay as testi_riepilogo made them and the number texts stay empty,
    // not "0".
    if (r.scommesse == 0) return f;
    f.vincita_minima = sv::testo_estremo(r.vincita_minima);
    f.vincita_massima = sv::testo_estremo(r.vincita_massima);
    f.resa_minima = numero(r.resa_minima);
    f.resa_massima = numero(r.resa_massima);
    f.totale_da_pagare = numero(r.totale_da_pagare);
    return f;
}

GruppoSviluppoGp gruppo_salvato(const SviluppoGp& g, int k) {
    GruppoSviluppoGp gr;
    gr.spunta = g.spuntato(k) ? 1 : 0;
    // A size above the row count still needs its line, because the reader expects twelve: with 5
    // rows, sizes 6 to 13 take the fillers.
    if (!g.esiste(k)) {
        gr.integrali = riempitivo_gruppo_gp;
        gr.sviluppo = QStringLiteral("...");  // as the window shows a size above the rows
        return gr;
    }
    gr.integrali = QString::number(g.integrali(k));
    // Stays empty without a filter, so "0" means a filter that left this size no bets.
    if (const auto& f = g.filtrate()) gr.filtrate = QString::number(f->conteggio(k));
    gr.sviluppo = g.spuntato(k) ? QStringLiteral("Si") : QStringLiteral("No");
    // The wins depend on whether the size was developed, not on its tick, so an unticked size can
    // still save them beside "No".
    if (g.sviluppo().sviluppato(k)) {
        const sv::Gruppo& x = g.sviluppo().gruppo(k);
        gr.vincita_minima = sv::testo_estremo(x.vincita_minima);
        gr.vincita_massima = sv::testo_estremo(x.vincita_massima);
    }
    return gr;
}

FiltroSviluppoGp filtro_salvato(const SviluppoGp& g, const filtri::TabelleAndLink& tabelle) {
    FiltroSviluppoGp filtro;
    filtro.tabelle = tabelle;
    if (const auto& fi = g.filtrate())
        for (int k = sv::gruppo_minimo; k <= g.numero_righe(); ++k) {
            // If bets 4 and 9 passed, the entries are bet 4 with the stake of record 1 and bet 9
            // with the stake of record 2. Size k goes to index k - 2, as in leggi_filtro.
            const auto& numeri = fi->numeri[std::size_t(k)];
            // The stake of the bet at the entry's own place in the group.
            for (std::size_t i = 0; i < numeri.size(); ++i)
                filtro.filtrate[std::size_t(k - 2)].push_back(
                    {int(numeri[i]), g.sviluppo().importo_record(k, std::uint32_t(i + 1))});
        }
    return filtro;
}

StabilizzazioneGp stabilizzazione_salvata(const StatoStabilizzazioneGp& stato) {
    const FigureSalvate f = figure_salvate(stato.iniziale);
    StabilizzazioneGp st;
    st.indice_iniziale = QString::number(stato.indice_iniziale);
    // The order is not that of sviluppo_salvato: here the greatest yield precedes the least, and
    // the total's number text precedes its caption.
    st.riepilogo = {f.testi.vincita_minima, f.testi.vincita_massima, f.testi.resa_massima, f.testi.resa_minima,
                    f.vincita_minima,       f.vincita_massima,       f.resa_massima,       f.resa_minima,
                    f.totale_da_pagare,     f.testi.totale_da_pagare};
    return st;
}

} // namespace

SviluppoGpSalvato sviluppo_salvato(const SviluppoGp& g, const std::array<int, 4>& liste,
                                   const filtri::TabelleAndLink& tabelle) {
    SviluppoGpSalvato s;
    const int n = g.numero_righe();
    s.righe_evento = QString::number(n);
    for (int i = 1; i <= righe_file_sviluppo_gp; ++i) {
        RigaSviluppoGpSalvata& r = s.righe[std::size_t(i - 1)];
        if (i <= n) {
            r = riga_salvata(g.riga(i));
        } else {
            // evento stays 0, so testo_evento writes this filler as the event, and archivio stays
            // empty, which the reader accepts.
            r.codice = r.gran_premio = r.pilota = r.testo = r.quota = riempitivo_riga_gp;
        }
    }
    for (int x = 0; x < gruppi_sviluppo_gp; ++x) s.gruppi[std::size_t(x)] = gruppo_salvato(g, x + 2);
    const bool stab = g.stabilizzazione().attiva;
    // A total of 0 is saved as an empty text. The filtered total is also 0 without a filter, which
    // then selects the "Generate" heading below.
    const std::uint64_t ti = g.totale_integrali(), tf = g.totale_filtrate();
    const FigureSalvate f = figure_salvate(g.riepilogo());
    s.riepilogo = {ti ? QString::number(ti) : QString(), QString(), tf ? QString::number(tf) : QString(), QString(),
                   tf ? QStringLiteral("Scommesse Filtrate N. ") : QStringLiteral("Scommesse Generate   N."),
                   f.testi.vincita_minima, f.vincita_minima, f.testi.vincita_massima, f.vincita_massima,
                   f.testi.resa_minima, f.resa_minima, f.testi.resa_massima, f.resa_massima};
    s.liste = liste;
    // The stake row's title as the window's design writes it, blanks included.
    s.importi = {stab ? QString::fromUtf8(sv::titolo_importo_variabile) : QStringLiteral("Importo Unitario Scommessa           "),
                 f.testi.scommesse, f.testi.scommesse, f.testi.totale_da_pagare, f.totale_da_pagare};
    // Both go off under the same condition that changes the stake heading above, so the three must
    // stay in step.
    s.euro_visibile = s.puntata_visibile = !stab;
    // The Links in the tables decide, not g.filtrate(): tables with a Link but no filter in force
    // are saved with empty lists.
    if (tabelle.num_and_link[0] > 0) s.filtro = filtro_salvato(g, tabelle);
    if (stab) s.stabilizzazione = stabilizzazione_salvata(g.stabilizzazione());
    return s;
}

std::filesystem::path file_sviluppo_gp(const QString& cartella_sistemi, const QString& nome) {
    // The parts are joined with no separator added, so the folder must end in one: "sistemi/" and
    // "prova" give "sistemi/provascf.dat".
    return (cartella_sistemi + nome + QStringLiteral("scf.dat")).toStdString();
}

bool salva_sviluppo_gp(const std::filesystem::path& file, const SviluppoGpSalvato& s, const file::ChiamateDisco& disco) {
    bool completo = false;
    const QByteArray dati = scrivi_sviluppo_gp(s, &completo);
    // completo is tested first, so when a text could not be carried the disk is not touched and an
    // existing file stays as it was.
    return completo && file::scrivi_sicuro(file, dati, disco);
}

SviluppoGpSalvato carica_sviluppo_gp(const std::filesystem::path& file) {
    return leggi_sviluppo_gp(seq::leggi_file_dati(file, limite_sviluppo_gp));
}

} // namespace vm::gp
