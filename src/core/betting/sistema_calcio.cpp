/*
 * Converts a SistemaCalcio to one sequential text file and back. Saving builds the whole byte
 * array first and hands it on only when every text could be carried; loading reads the bytes,
 * parses them into a fresh object and throws at the first value out of place. Writer and reader
 * are mirror images with no section markers, so a step added or moved in one has to be added or
 * moved in the other. The AND/LINK filter takes a detour through the filter tables, which are
 * indexed from 1, while the saved lists count from 0.
 */
#include "core/betting/sistema_calcio.h"

#include "core/betting/denaro.h"
#include "core/files/file_sicuri.h"
#include "core/filters/blocco_and_link.h"
#include "core/text/numeri_letti.h"
#include "core/text/seqtext.h"


#include <QRegularExpression>

#include <algorithm>

namespace vm::scommessa {
namespace {

using vm::seq::DamagedFile;
using vm::seq::Reader;
using vm::seq::Writer;

// Stands for a field without value in section 6. A field whose real text is one blank therefore
// reads back as having none.
const QString blank = QStringLiteral(" ");

// Accepts ASCII digits alone: "", "-3", "1.5" and " 7" all give false, so callers trim first where
// blanks are allowed.
bool solo_cifre(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// Ends a parse. Being noreturn, it lets the checks that use it go on as if the condition held.
[[noreturn]] void guasto(const QString& perche) { throw DamagedFile(perche.toStdString()); }

void richiedi(bool vero, const char* perche)
{
    if (!vero)
        guasto(QString::fromLatin1(perche));
}

// Section 6 writes a field without value as one blank; section 15 as #NULL#.
void campo_6(Writer& w, const Campo& c) { w.text(c ? *c : blank); }
Campo leggi_campo_6(Reader& r)
{
    QString t = r.text();
    // An empty text is still a value here; just the single blank becomes an empty Campo.
    return t == blank ? Campo{} : Campo{std::move(t)};
}
void campo_15(Writer& w, const Campo& c)
{
    if (c)
        w.text(*c);
    else
        w.null();
    w.endLine();
}
Campo leggi_campo_15(Reader& r)
{
    const QVariant v = r.value();
    if (!v.isValid())
        return {};
    // Without this check a number in the file would be turned into text by toString() and would no
    // longer be written back in the same form.
    richiedi(v.typeId() == QMetaType::QString, "section 15: a text expected");
    return v.toString();
}

// The cast loses nothing as long as both bounds fit an int, which holds for the calls below.
int intero(Reader& r, long long lo, long long hi) { return int(r.boundedCount(lo, hi)); }

// The number of bets as section 9 shows it: empty for none, else a whole number.
int numero_scommesse(const QString& testo)
{
    // Surrounding blanks are dropped first, so " 12 " gives 12 and a text of blanks gives 0, while
    // "12a" or "-1" is damage.
    if (testo.trimmed().isEmpty())
        return 0;
    richiedi(solo_cifre(testo.trimmed()), "section 9: the number of bets is not a number");
    bool ok = false;
    const long long n = testo.trimmed().toLongLong(&ok);
    // ok is false when the digits overflow a long long, so a very long number is refused before it
    // can be narrowed to int.
    richiedi(ok && n <= int(massimo_scommesse), "section 9: too many bets");
    return int(n);
}

} // namespace

int SistemaCalcio::giornata(int i) const
{
    // A championship index outside the array makes at() throw std::out_of_range.
    const QString& t = campionati.at(std::size_t(i)).giornata;
    return solo_cifre(t) ? t.toInt() : 0;
}

bool archivio_coppa_valido(const QString& file)
{
    // The pattern is anchored at both ends, so a name with a folder in front or anything behind it
    // fails: "CL2019.MDB" passes, "x/cl2019.mdb" does not. The expression is compiled once and
    // kept.
    static const QRegularExpression nudo(QRegularExpression::anchoredPattern(QStringLiteral("cl\\d{4}\\.mdb")), QRegularExpression::CaseInsensitiveOption);
    return nudo.match(file).hasMatch();
}

QByteArray scrivi_sistema_calcio(const SistemaCalcio& s, bool* completo)
{
    Writer w;
    for (const CampionatoSalvato& c : s.campionati)
        w.integer(c.spuntato).text(c.giornata).endLine();
    w.boolean(s.coppe).endLine();
    // The cup block exists only behind its flag. With coppe false, partite_coppa and
    // stagione_coppe are not written, and a later read leaves them at their defaults.
    if (s.coppe) {
        w.integer(s.partite_coppa.size()).endLine();
        for (const auto& p : s.partite_coppa) {
            for (const QString& t : p)
                w.text(t);
            w.endLine();
        }
        w.integer(s.stagione_coppe).endLine();
    }
    w.integer(s.stagione_a).endLine();
    w.integer(s.stagione_da).endLine();
    // The row count written here also governs section 7, which has no count of its own, so
    // eventi_selezionati must hold as many entries as righe.
    w.integer(s.righe.size()).integer(s.partite_in_gioco).integer(s.eventi_scelti).endLine();
    for (const RigaSalvata& r : s.righe) {
        for (const Campo& q : r.quote)
            campo_6(w, q);
        w.integer(r.ordine);
        campo_6(w, r.codice);
        w.endLine();
        campo_6(w, r.palinsesto);
        w.endLine();
    }
    for (int e : s.eventi_selezionati)
        w.integer(e).endLine();
    w.integer(s.pos_bonus).integer(s.pos_tassa).integer(s.pos_puntata).endLine();
    w.text(s.testo_scommesse).text(s.testo_totale).text(s.tag_totale).endLine();
    for (bool b : s.pulsanti)
        w.boolean(b).endLine();
    // The win figures are split in two: the captions go here, the bets after the filter. Hence g
    // is tested twice, and the filter is written whether or not g is set.
    const auto& g = s.generazione;
    w.boolean(g.has_value()).endLine();
    if (g) {
        w.boolean(g->filtro_applicato).endLine();
        w.text(g->vincita_minima).text(g->vincita_massima).text(g->resa_massima).text(g->resa_minima).endLine();
    }
    w.boolean(!s.link.isEmpty()).endLine();
    if (!s.link.isEmpty()) {
        // The section is written from filter tables, not from s.link, so a temporary set is filled
        // first.
        vm::filtri::TabelleAndLink t;
        applica_filtro(s, t);
        vm::filtri::scrivi_and_link(w, t, s.partite_in_gioco, {});
    }
    if (g) {
        w.text(g->tag_tabulato).endLine();
        w.integer(g->max_eventi_partita).endLine();
        w.boolean(g->multipli_di_3.has_value()).endLine();
        if (g->multipli_di_3)
            w.boolean(*g->multipli_di_3).endLine();
        // No count precedes the bets: the reader takes it from testo_scommesse, written in section
        // 9. That text and the size of this list must agree, or everything after it is read out of
        // step.
        for (const ScommessaSalvata& b : g->scommesse) {
            w.text(b.codice).single(b.quota);
            // The stake is present only under stabilisation; the reader decides by the same
            // optional.
            if (g->multipli_di_3)
                w.single(b.importo);
            w.text(b.quote_testo).text(b.palinsesto).endLine();
        }
        const auto testi = [&w](const QStringList& l) {
            w.integer(l.size()).endLine();
            for (const QString& t : l)
                w.text(t).endLine();
        };
        testi(g->codice_partita);
        // Padded on a copy, so s stays untouched. With 20 codes and 50 bets, 30 empty lines are
        // added; with 20 codes and 8 bets, none.
        QStringList palinsesto = g->palinsesto;  // as long as the bets at least, the rest empty
        while (palinsesto.size() < g->scommesse.size())
            palinsesto.append(QString());
        testi(palinsesto);
        w.integer(slot_eventi).integer(g->eventi.size()).endLine();
        // The slot is the outer loop: slot 0 of every match comes first, then slot 1, and so on.
        // With 3 matches, the value of match 1 in slot 2 is number 2 * 3 + 1 = 7, counted from 0.
        for (int slot = 0; slot < slot_eventi; ++slot) {
            for (const auto& partita : g->eventi)
                w.integer(partita[std::size_t(slot)]).endLine();
        }
        testi(g->nome);
        w.integer(g->ordine.size()).endLine();
        for (int o : g->ordine)
            w.integer(o).endLine();
    }
    w.boolean(s.analisi_per_giornata).endLine();
    w.text(s.data_analisi).endLine();
    w.text(s.giorni_analisi).endLine();
    // The reader accepts this count only when it equals eventi_scelti from section 5.
    w.integer(s.celle.size()).endLine();
    for (const CellaSalvata& c : s.celle) {
        w.text(c.partita).endLine();
        w.integer(c.colonna).endLine();
        campo_15(w, c.quota);
        campo_15(w, c.codice);
        campo_15(w, c.palinsesto);
    }
    if (completo) *completo = w.complete();
    return w.bytes();
}

// Fills a local object in file order. Several sections need values read earlier: the match count
// bounds the filter and the events, the bet count text sizes the bets, and the selected events fix
// the number of cells.
SistemaCalcio leggi_sistema_calcio(const QByteArray& dati)
{
    Reader r(dati);
    SistemaCalcio s;
    for (CampionatoSalvato& c : s.campionati) {
        c.spuntato = intero(r, 0, 1);
        c.giornata = r.text();
        // A match day made of digits must lie in 1..99 and take at most two characters: "7" and
        // "07" pass, "0", "00" and "100" do not. Any other text is kept as it stands.
        if (solo_cifre(c.giornata))
            richiedi(c.giornata.size() <= 2 && c.giornata.toInt() >= 1, "section 1: a match day out of range");
    }
    s.coppe = r.boolean();
    if (s.coppe) {
        const int n = intero(r, 0, massimo_partite_coppa);
        for (int i = 0; i < n; ++i) {
            std::array<QString, 7> p;
            for (QString& t : p)
                t = r.text();
            richiedi(archivio_coppa_valido(p[2]), "section 2: a cup archive that is not cl####.mdb");
            s.partite_coppa.append(p);
        }
        s.stagione_coppe = intero(r, -1, 1);
    }
    s.stagione_a = intero(r, -1, 1);
    s.stagione_da = intero(r, -1, 1);
    const int righe = intero(r, 0, massimo_righe_sistema);
    s.partite_in_gioco = intero(r, 0, massimo_partite_in_gioco);
    s.eventi_scelti = intero(r, 0, massimo_partite_in_gioco * massimo_eventi_partita);
    // Starting at -1 lets the first row have order number 0. The comparison is strict, so 0, 3, 3
    // is refused for its duplicate as well as 0, 3, 2 for its order.
    int ordine_prima = -1;
    for (int i = 0; i < righe; ++i) {
        RigaSalvata riga;
        for (Campo& q : riga.quote)
            q = leggi_campo_6(r);
        riga.ordine = intero(r, 0, massimo_righe_sistema);
        richiedi(riga.ordine > ordine_prima, "section 6: rows not in ascending order");
        ordine_prima = riga.ordine;
        riga.codice = leggi_campo_6(r);
        riga.palinsesto = leggi_campo_6(r);
        s.righe.append(std::move(riga));
    }
    // The largest number of events on one row decides which match limit applies: a single row with
    // two is enough to bring in the lower one.
    int piu_eventi = 0;
    for (int i = 0; i < righe; ++i) {
        s.eventi_selezionati.append(intero(r, 0, massimo_eventi_partita));
        piu_eventi = std::max(piu_eventi, s.eventi_selezionati.back());
    }
    if (piu_eventi > 1)
        richiedi(s.partite_in_gioco <= massimo_partite_multiple, "section 5: too many matches for several events");
    // List positions count from 0, so the last one accepted is the size less one. The sizes are
    // taken once and kept for later reads.
    static const int bonus = int(lista_bonus().size()), tasse = int(lista_tasse().size()),
                     puntate = int(lista_puntate_scommessa().size());
    s.pos_bonus = intero(r, 0, bonus - 1);
    s.pos_tassa = intero(r, 0, tasse - 1);
    s.pos_puntata = intero(r, 0, puntate - 1);
    s.testo_scommesse = r.text();
    s.testo_totale = r.text();
    s.tag_totale = r.text();
    for (bool& b : s.pulsanti)
        b = r.boolean();
    if (r.boolean()) {
        GenerazioneSalvata g;
        g.filtro_applicato = r.boolean();
        g.vincita_minima = r.text();
        g.vincita_massima = r.text();
        g.resa_massima = r.text();
        g.resa_minima = r.text();
        // Stores the first half now; the second half is filled in through s.generazione once the
        // filter has been read.
        s.generazione = g;
    }
    if (r.boolean()) {
        vm::filtri::TabelleAndLink t;
        // Cleared first, so that entries the file does not fill hold their reset values.
        vm::filtri::azzera_filtri(t);
        vm::filtri::leggi_and_link(r, t, s.partite_in_gioco, {});
        // The writer sets the flag only when there are Links, so a set flag with a count of zero
        // could not render back to the same bytes.
        richiedi(t.num_and_link[0] >= 1, "section 12: a filter without Links");
        prendi_filtro(t, s);
    }
    if (s.generazione) {
        GenerazioneSalvata& g = *s.generazione;
        g.tag_tabulato = r.text();
        g.max_eventi_partita = intero(r, 0, massimo_eventi_partita);
        if (r.boolean())
            g.multipli_di_3 = r.boolean();
        const int scommesse = numero_scommesse(s.testo_scommesse);
        for (int j = 0; j < scommesse; ++j) {
            ScommessaSalvata b;
            b.codice = r.text();
            b.quota = fmt::leggi_single(r);
            if (g.multipli_di_3)
                b.importo = fmt::leggi_single(r);
            b.quote_testo = r.text();
            b.palinsesto = r.text();
            g.scommesse.append(std::move(b));
        }
        const auto testi = [&r](int massimo) {
            QStringList l;
            const int n = intero(r, 0, massimo);
            for (int i = 0; i < n; ++i)
                l.append(r.text());
            return l;
        };
        g.codice_partita = testi(massimo_partite_in_gioco);
        // The larger bound allows for the writer's padding to the number of bets.
        g.palinsesto = testi(std::max(massimo_partite_in_gioco, scommesse));
        // Equal lower and upper bounds make the read itself demand one exact value; the match
        // count below and the cell count further down use the same means.
        richiedi(intero(r, slot_eventi, slot_eventi) == slot_eventi, "section 13: event slots");
        const int partite = intero(r, s.partite_in_gioco, s.partite_in_gioco);
        g.eventi.resize(partite);
        for (int slot = 0; slot < slot_eventi; ++slot) {
            for (auto& partita : g.eventi)
                partita[std::size_t(slot)] = intero(r, -32768, 32767);
        }
        g.nome = testi(massimo_partite_in_gioco);
        const int ordini = intero(r, 0, massimo_partite_in_gioco);
        for (int i = 0; i < ordini; ++i)
            g.ordine.append(intero(r, -32768, 32767));
    }
    s.analisi_per_giornata = r.boolean();
    s.data_analisi = r.text();
    s.giorni_analisi = r.text();
    const int celle = intero(r, s.eventi_scelti, s.eventi_scelti);
    for (int i = 0; i < celle; ++i) {
        CellaSalvata c;
        c.partita = r.text();
        c.colonna = intero(r, 2, 65);
        c.quota = leggi_campo_15(r);
        c.codice = leggi_campo_15(r);
        c.palinsesto = leggi_campo_15(r);
        s.celle.append(std::move(c));
    }
    // Leftover data means the sections were read out of step or the file was extended, so a parse
    // that succeeded up to here is still rejected.
    richiedi(r.atEnd(), "something follows the selected cells");
    richiedi(!r.truncated(), "the file is cut short");
    return s;
}

// Without Links the tables end up merely cleared. Otherwise index 0 holds the number of Links and
// the T-Link codes, and Links, panels and matches start at 1.
void applica_filtro(const SistemaCalcio& s, vm::filtri::TabelleAndLink& t)
{
    vm::filtri::azzera_filtri(t);
    if (s.link.isEmpty())
        return;
    t.num_and_link[0] = std::int16_t(s.link.size());
    for (std::size_t n = 0; n < s.tlink.size(); ++n)
        t.and_partite[0][n] = std::int16_t(s.tlink[n]);
    for (int l = 1; l <= s.link.size(); ++l) {
        const LinkSalvato& k = s.link[l - 1];
        const auto L = std::size_t(l);
        t.num_and_link[L] = std::int16_t(k.pannelli.size());
        t.link_da_a[L][0] = std::int16_t(k.almeno);
        t.link_da_a[L][1] = std::int16_t(k.al_piu);
        for (int p = 1; p <= vm::filtri::max_pannelli; ++p) {
            const auto P = std::size_t(p);
            if (p > k.pannelli.size()) {  // panels past the Link's count stay free
                for (std::size_t c = 0; c < 14; ++c)
                    t.and_ammessi[L][P][c] = t.and_consecutivi[L][P][c] = vm::filtri::codice_libero;
                continue;
            }
            const PannelloSalvato& pan = k.pannelli[p - 1];
            int partite = 0;
            for (int m = 1; m <= pan.eventi.size(); ++m) {
                const int e = pan.eventi[m - 1];
                t.and_eventi[L][P][std::size_t(m)] = std::int16_t(e);
                // Counts the matches that carry a real event: with events 0, 5, riga_fuori and 12
                // the panel counts 2.
                partite += (e != 0 && e != vm::filtri::riga_fuori);
            }
            t.and_partite[L][P] = std::int16_t(partite);
            t.and_usa_ammessi[L][P] = t.and_usa_consecutivi[L][P] = 0;
            for (int c = 0; c < 14; ++c) {
                const auto C = std::size_t(c);
                t.and_ammessi[L][P][C] = std::int16_t(pan.ammessi[C]);
                t.and_consecutivi[L][P][C] = std::int16_t(pan.consecutivi[C]);
                // A code is in use when it equals its own index: ammessi[3] == 3 sets the flag to
                // -1. One such code among the 14 is enough, and with none the flag stays 0.
                if (pan.ammessi[C] == c)
                    t.and_usa_ammessi[L][P] = -1;
                if (pan.consecutivi[C] == c)
                    t.and_usa_consecutivi[L][P] = -1;
            }
        }
    }
}

// Needs s.partite_in_gioco set beforehand, since it fixes how many events each panel gets. Panel
// match counts and usage flags are not taken back, because applica_filtro works them out again.
void prendi_filtro(const vm::filtri::TabelleAndLink& t, SistemaCalcio& s)
{
    s.link.clear();
    s.tlink = {};
    // The counts come from the tables and are used as indices, so they are held within the table
    // limits. Zero or less leaves s without a filter.
    const int link = std::clamp<int>(t.num_and_link[0], 0, vm::filtri::max_link);
    if (link < 1)
        return;
    for (std::size_t n = 0; n < s.tlink.size(); ++n)
        s.tlink[n] = t.and_partite[0][n];
    for (int l = 1; l <= link; ++l) {
        const auto L = std::size_t(l);
        LinkSalvato k;
        k.almeno = t.link_da_a[L][0];
        k.al_piu = t.link_da_a[L][1];
        const int pannelli = std::clamp<int>(t.num_and_link[L], 0, vm::filtri::max_pannelli);
        for (int p = 1; p <= pannelli; ++p) {
            const auto P = std::size_t(p);
            PannelloSalvato pan;
            for (int m = 1; m <= s.partite_in_gioco; ++m)
                pan.eventi.append(t.and_eventi[L][P][std::size_t(m)]);
            for (std::size_t c = 0; c < 14; ++c) {
                pan.ammessi[c] = t.and_ammessi[L][P][c];
                pan.consecutivi[c] = t.and_consecutivi[L][P][c];
            }
            k.pannelli.append(std::move(pan));
        }
        s.link.append(std::move(k));
    }
}

} // namespace vm::scommessa

namespace vm::scommessa {

// A bet code has two characters per match, in the order of g.nome. If the second name is missing,
// place 1 is tested: "0512" has "12" there and is dropped, "0500" has "00" and stays.
int togli_scommesse_di(GenerazioneSalvata& g, const QStringList& mancanti)
{
    QList<int> posti;  // 0-based places in the bet code
    for (qsizetype m = 0; m < g.nome.size(); ++m)
        if (mancanti.contains(g.nome[m])) posti << int(m);
    if (posti.isEmpty()) return 0;
    const auto prima = g.scommesse.size();
    g.scommesse.removeIf([&posti](const ScommessaSalvata& b) {
        return std::any_of(posti.begin(), posti.end(), [&b](int m) {
            const QString ev = b.codice.mid(2 * m, 2);
            // A code too short to reach the place gives fewer than two characters and counts as
            // not involving the match.
            return ev.size() == 2 && ev != QLatin1String("00");
        });
    });
    return int(prima - g.scommesse.size());
}

bool salva_sistema_calcio(const SistemaCalcio& s, const std::filesystem::path& file)
{
    bool completo = false;
    const QByteArray dati = scrivi_sistema_calcio(s, &completo);
    // An incomplete text stops here, before the file is touched.
    return completo && vm::file::scrivi_sicuro(file, dati);
}

SistemaCalcio carica_sistema_calcio(const std::filesystem::path& file)
{
    const QString nome = QString::fromStdString(file.string());
    // Reading stands outside the try, so its exceptions pass unchanged; parse errors, which know
    // only their section, get the file name put in front.
    const QByteArray dati = vm::seq::leggi_file_dati(file, limite_sistema_calcio);
    try {
        return leggi_sistema_calcio(dati);
    } catch (const vm::seq::DamagedFile& e) {
        throw vm::seq::DamagedFile((nome + ": " + QString::fromStdString(e.what())).toStdString());
    }
}

} // namespace vm::scommessa
