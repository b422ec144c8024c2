/*
 * Writes a grand-prix system as sequential text and reads it back into a SistemaGpSalvato. The
 * values carry no keys: writer and reader walk the same fields in the same order, so a change to
 * one needs the matching change in the other. Earlier values also shape what follows: the record
 * count sets the number of field groups, scommesse_presenti and stabilizzata decide which parts
 * exist, and the bets caption gives the number of bets. The reader fills a local object and throws
 * on a value it refuses, so a caller never receives a half-read system.
 */
#include "core/grandprix/salvataggio_gp.h"

#include "core/betting/selezioni.h"
#include "core/filters/blocco_and_link.h"
#include "core/text/numeri_letti.h"
#include "core/text/seqtext.h"

namespace vm::gp {

namespace {

constexpr int piloti_massimi = 13;
constexpr vm::filtri::FormaAndLink forma_filtro{};  // no held-rows line, counts 0..13

// The limits passed in this file reach 20000 at most, so the narrowing to int loses nothing.
int intero(vm::seq::Reader& r, long long lo, long long hi) { return int(r.boundedCount(lo, hi)); }

vm::filtri::TabelleAndLink leggi_filtro(vm::seq::Reader& r, int piloti) {
    vm::filtri::TabelleAndLink t;
    vm::filtri::azzera_filtri(t);
    vm::filtri::leggi_and_link(r, t, piloti, forma_filtro);
    // The writer puts out a filter part only when there is at least one Link, so a lower count
    // cannot come from it.
    if (t.num_and_link[0] < 1) throw vm::seq::DamagedFile("Link");
    // The file keeps no use flags: a row is in use when some count admits itself.
    for (std::size_t L = 1; L <= std::size_t(t.num_and_link[0]); ++L)
        for (std::size_t A = 1; A <= std::size_t(t.num_and_link[L]); ++A) {
            t.and_partite[L][A] = std::int16_t(piloti);
            for (std::size_t c = 0; c <= 13; ++c) {
                // An entry equal to its own index admits that count: and_ammessi[L][A][3] == 3
                // admits 3. One such entry is enough to set the flag to -1, and the consecutive
                // counts follow the same rule on their own.
                if (t.and_ammessi[L][A][c] == std::int16_t(c)) t.and_usa_ammessi[L][A] = -1;
                if (t.and_consecutivi[L][A][c] == std::int16_t(c)) t.and_usa_consecutivi[L][A] = -1;
            }
        }
    return t;
}

} // namespace

QByteArray scrivi_salvataggio_gp(const SistemaGpSalvato& s, bool* completo) {
    vm::seq::Writer w;
    // The heading row is counted too: no marked grand prix writes 1, and the reader's loop starts
    // at 1 to match.
    w.integer(qsizetype(s.gran_premi.size()) + 1).endLine();
    for (const QStringList& riga : s.gran_premi) {
        // value(c) gives an empty text for a missing cell, so a short row still takes up its six
        // places.
        for (int c = 0; c < colonne_segnati; ++c) w.text(riga.value(c));
        w.endLine();
    }
    w.integer(s.stagione).endLine();
    // s.record must equal s.voci.size(): the reader takes the number of field groups from this
    // count, while the loop below writes the groups that the vector holds.
    w.integer(s.record).number(s.piloti).number(s.eventi).endLine();
    // An absent field is written as a text of one space, which the reader tells from a number by
    // its type.
    for (const auto& v : s.voci)
        for (const auto& campo : v) campo ? w.number(*campo) : w.text(QStringLiteral(" "));
    w.integer(s.bonus).integer(s.tassa).integer(s.puntata).endLine();
    w.text(s.testo_scommesse).text(s.testo_totale).text(s.tag_totale).endLine();
    for (bool b : s.pulsanti) w.boolean(b).endLine();
    w.boolean(s.scommesse_presenti).endLine();
    if (s.scommesse_presenti) {
        w.boolean(s.filtrate).endLine();
        w.text(s.vincita_minima).text(s.vincita_massima).text(s.resa_massima).text(s.resa_minima).endLine();
    }
    // A filter object without Links is written as no filter, because leggi_filtro refuses a Link
    // count below 1.
    const bool filtro = s.filtro && s.filtro->num_and_link[0] > 0;
    w.boolean(filtro).endLine();
    if (filtro) vm::filtri::scrivi_and_link(w, *s.filtro, int(s.piloti), forma_filtro);
    // The bet data is split around the filter part, hence the second test of the same flag.
    if (s.scommesse_presenti) {
        w.text(s.tabulato).endLine();
        w.integer(s.max_eventi_pilota).endLine();
        w.boolean(s.stabilizzata).endLine();
        if (s.stabilizzata) w.boolean(s.multipli_di_3).endLine();
        for (const auto& b : s.scommesse) {
            w.text(b.codice).single(b.quota);
            if (s.stabilizzata) w.single(b.importo);
            w.text(b.quote_testo).endLine();
        }
        w.integer(s.codici_piloti.size()).endLine();
        for (const QString& c : s.codici_piloti) w.text(c).endLine();
        w.integer(slot_eventi_pilota).integer(qsizetype(s.eventi_piloti.size())).endLine();
        // Slot by slot, not driver by driver: with 3 drivers the fourth value is the first
        // driver's second slot.
        for (int slot = 0; slot < slot_eventi_pilota; ++slot)
            for (const auto& p : s.eventi_piloti) w.integer(p[std::size_t(slot)]).endLine();
        w.integer(s.nomi.size()).endLine();
        for (const QString& n : s.nomi) w.text(n).endLine();
        w.integer(s.campionati.size()).endLine();
        for (const QString& c : s.campionati) w.text(c).endLine();
    }
    if (completo) *completo = w.complete();
    return w.bytes();
}

SistemaGpSalvato leggi_salvataggio_gp(const QByteArray& dati) {
    vm::seq::Reader r(dati);
    SistemaGpSalvato s;
    // A count of 1 is the heading alone, so no rows are read; the upper bound leaves room for 9998
    // grands prix and the heading.
    const int righe = intero(r, 1, massimo_segnati + 1);
    for (int i = 1; i < righe; ++i) {
        QStringList celle;
        for (int c = 0; c < colonne_segnati; ++c) celle << r.text();
        s.gran_premi.push_back(celle);
    }
    s.stagione = intero(r, 0, 1);
    s.record = intero(r, 0, massimo_record_gp);
    s.piloti = double(intero(r, 0, piloti_massimi));
    // 13 drivers with four events each give 52 at most.
    s.eventi = double(intero(r, 0, piloti_massimi * 4));
    for (int i = 0; i < s.record; ++i) {
        std::array<std::optional<double>, 9> v;
        for (auto& campo : v) {
            const QVariant x = r.value();
            // The type is tested before any conversion: the only text accepted is the single
            // space, which leaves the field empty. Any other text is refused, even one that would
            // convert to a number.
            if (x.typeId() == QMetaType::QString) {
                if (x.toString() != QLatin1String(" ")) throw vm::seq::DamagedFile("campo");
            } else if (x.isValid() && x.canConvert<double>()) {
                campo = x.toDouble();
            } else {
                throw vm::seq::DamagedFile("campo");
            }
        }
        // The odds of events 4..7 are entries of the odds list; the code a four-digit number.
        for (std::size_t e = 3; e < 7; ++e)
            if (v[e] && !(*v[e] >= vm::scommessa::quota_lista_minima && *v[e] <= vm::scommessa::quota_lista_massima)) throw vm::seq::DamagedFile("quota");
        // Index 8 is field "17", the last of "9".."17". The comparison with the value as read
        // refuses a fraction such as 12.5.
        if (v[8]) {
            const auto codice = vm::fmt::intero_entro(*v[8], 0, 9999);
            if (!codice || *codice != *v[8]) throw vm::seq::DamagedFile("codice");
        }
        s.voci.push_back(v);
    }
    s.bonus = intero(r, 0, 100);
    s.tassa = intero(r, 0, 20);
    s.puntata = intero(r, 0, 1999);
    s.testo_scommesse = r.text();
    s.testo_totale = r.text();
    s.tag_totale = r.text();
    for (bool& b : s.pulsanti) b = r.boolean();
    s.scommesse_presenti = r.boolean();
    if (s.scommesse_presenti) {
        s.filtrate = r.boolean();
        s.vincita_minima = r.text();
        s.vincita_massima = r.text();
        s.resa_massima = r.text();
        s.resa_minima = r.text();
    }
    // Read whether or not there are bets. The driver count must be known by now, since the layout
    // of the filter part depends on it.
    if (r.boolean()) s.filtro = leggi_filtro(r, int(s.piloti));
    if (s.scommesse_presenti) {
        s.tabulato = r.text();
        s.max_eventi_pilota = intero(r, 0, 4);
        s.stabilizzata = r.boolean();
        if (s.stabilizzata) s.multipli_di_3 = r.boolean();
        // The bets are as many as the stored caption says: a file that disagrees is damaged.
        bool ok = false;
        // toLongLong takes plain whole numbers only: an empty caption or a grouped one such as
        // "1.234" is refused. The upper bound also limits how long the loop below can run.
        const long long n = s.testo_scommesse.toLongLong(&ok);
        if (!ok || n < 0 || n > static_cast<long long>(vm::scommessa::massimo_scommesse))
            throw vm::seq::DamagedFile("scommesse");
        for (long long k = 0; k < n; ++k) {
            SistemaGpSalvato::Scommessa b;
            b.codice = r.text();
            b.quota = vm::fmt::leggi_single(r);
            // A bet's odds is a product of list entries (an odds that is no number counts 0).
            if (b.quota < 0) throw vm::seq::DamagedFile("quota");
            // The stake stands between the odds and the odds text in stabilised systems only;
            // reading it without the flag would shift every later value.
            if (s.stabilizzata) b.importo = vm::fmt::leggi_single(r);
            b.quote_testo = r.text();
            s.scommesse.push_back(b);
        }
        const int p = intero(r, 0, piloti_massimi);
        for (int i = 0; i < p; ++i) s.codici_piloti << r.text();
        // Both bounds are the same because each driver's slots are a fixed array of ten; another
        // count would not fit the loops below.
        if (intero(r, slot_eventi_pilota, slot_eventi_pilota) != slot_eventi_pilota)
            throw vm::seq::DamagedFile("slot");
        const int q = intero(r, 0, piloti_massimi);
        // Every driver's array must exist before the slots are read, as each pass of the outer
        // loop fills one element in all of them.
        s.eventi_piloti.assign(std::size_t(q), {});
        for (int slot = 0; slot < slot_eventi_pilota; ++slot)
            for (int i = 0; i < q; ++i) s.eventi_piloti[std::size_t(i)][std::size_t(slot)] = intero(r, 0, 7);
        const int nn = intero(r, 0, piloti_massimi);
        for (int i = 0; i < nn; ++i) s.nomi << r.text();
        const int nc = intero(r, 0, piloti_massimi);
        for (int i = 0; i < nc; ++i) {
            const QVariant v = r.value();  // a bare number is taken as its text
            s.campionati << v.toString();
        }
    }
    // Data left over after the last field means that the file does not follow this layout, so it
    // is refused just like a truncated one.
    if (!r.atEnd() || r.truncated()) throw vm::seq::DamagedFile("fine");
    return s;
}

} // namespace vm::gp
