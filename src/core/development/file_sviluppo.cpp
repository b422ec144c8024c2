/*
 * Turns the state of a development window into the sequential text of scp.dat and back. Writer and
 * reader go through the sections by position alone, so a value added, dropped or moved in one
 * needs the same change in the other. N, parsed from the first text, governs what follows: it
 * bounds the filtered bets of a size and sets how many bookmaker rows are read. The panel codes
 * that section 8b leaves out come after everything else, where their absence can be recognised.
 * Saving goes through the writer's completeness flag, loading through a size limit.
 */
#include "core/development/file_sviluppo.h"

#include "core/companion/bookmaker.h"
#include "core/files/file_sicuri.h"
#include "core/filters/blocco_and_link.h"
#include "core/maths/combinatoria.h"
#include "core/text/formats.h"
#include "core/text/numeri_letti.h"
#include "core/text/seqtext.h"


#include <cmath>

namespace vm::sviluppo {

namespace {

using seq::Reader;
using seq::Writer;
using filtri::TabelleAndLink;

// Section 8b: each panel with its held-rows line, the counts 1..13 (0 and 14..20 at the end).
constexpr filtri::FormaAndLink forma_filtro{true, 1};

// Counts 0 and 14..20 of a panel: the ones 8b leaves out.
constexpr std::array<int, 8> conteggi_aggiunti{0, 14, 15, 16, 17, 18, 19, 20};

// Parsed as a double, so "8.0" counts as 8 while "7.5" gives 0. NaN differs from its own
// truncation and falls to the same test; infinity passes that test and is left to the range check
// of intero_entro.
int leggi_n(const QString& testo) {
    bool ok = false;
    const double x = testo.trimmed().toDouble(&ok);
    if (!ok || x != std::trunc(x)) return 0;
    return fmt::intero_entro(x, partite_minime, partite_massime).value_or(0);
}

// Writes the filter in the order leggi_filtro takes it: tables, then the bets of sizes 2..13, then
// the flags. The #TRUE# before it is the caller's. A size without bets still writes its 0, since
// the reader expects a count for every size.
void scrivi_filtro(Writer& w, const FiltroSalvato& f, int n) {
    const TabelleAndLink& t = f.tabelle;
    filtri::scrivi_and_link(w, t, n, forma_filtro);
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        const auto& v = f.filtrate[k];
        // With two bets of size 2 and three of size 3 the lines are: 2; then four numbers and the
        // 3; then three lines of one pair.
        w.integer(static_cast<long long>(v.size()));
        // Size 2's pairs stand on one line with the next size's count; the others one a line.
        if (k == gruppo_minimo && !v.empty()) {
            w.endLine();
            for (const FiltrataSalvata& p : v) w.single(p.posto).single(p.importo);
            continue;
        }
        // An empty size 2 comes here too, so its 0 closes its own line and the count of size 3
        // starts a new one.
        w.endLine();
        for (const FiltrataSalvata& p : v) w.single(p.posto).single(p.importo).endLine();
    }
    filtri::scrivi_bandiere_and_link(w, t);
}

// The tables are reset first because the file does not hold every cell, and the cells it lacks
// must have a known value. Values are taken one after another without regard to line ends, so the
// joined line of size 2 needs no case of its own.
void leggi_filtro(Reader& r, FiltroSalvato& f, int n) {
    TabelleAndLink& t = f.tabelle;
    filtri::azzera_filtri(t);
    filtri::leggi_and_link(r, t, n, forma_filtro);
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        // A size cannot keep more bets than it has: with N = 5, size 3 allows up to 10 and size 6
        // only 0. The bound is applied before the resize, so a damaged count cannot ask for a huge
        // allocation.
        const long long massimo = k <= n ? static_cast<long long>(matematica::combinazioni(n, k)) : 0;
        const auto c = static_cast<std::size_t>(r.boundedCount(0, massimo));
        auto& v = f.filtrate[k];
        v.resize(c);
        for (FiltrataSalvata& p : v) {
            p.posto = fmt::leggi_single(r);
            p.importo = fmt::leggi_single(r);
        }
    }
    filtri::leggi_bandiere_and_link(r, t);
}

} // namespace

int FileSviluppo::numero_partite() const { return leggi_n(partite); }

// Filtered places 3 and 7 become (3, stake of bet 1) and (7, stake of bet 2). The loop stops at
// the shorter of the two lists, which keeps importo_record within the size's bets. Places are
// stored as floats, exact for whole numbers up to 16,777,216, far above the bets of one size.
std::array<std::vector<FiltrataSalvata>, gruppo_massimo + 1> filtrate_salvate(const Sviluppo& sviluppo,
                                                                              const Filtrate& filtrate, Gruppi mostrate) {
    std::array<std::vector<FiltrataSalvata>, gruppo_massimo + 1> v{};
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) {
        if (!mostrate.test(std::size_t(k)) || !sviluppo.sviluppato(k)) continue;
        const auto& numeri = filtrate.numeri[std::size_t(k)];
        // The stake beside a place is the one of the bet at that place in the size's own order,
        // the file's long-standing pairing; a reopening filters again and reads no stake from here.
        for (std::uint32_t j = 1; j <= numeri.size() && j <= sviluppo.conteggio(k); ++j)
            v[std::size_t(k)].push_back({float(numeri[j - 1]), sviluppo.importo_record(k, j)});
    }
    return v;
}

// f.bookmaker must hold exactly N entries: the loop writes as many as there are, while the reader
// takes N, and a different number would shift everything after them.
QByteArray scrivi_file_sviluppo(const FileSviluppo& f, bool* completo) {
    const int n = f.numero_partite();
    Writer w;
    w.text(f.partite).endLine();
    for (const RigaSalvata& r : f.righe)
        w.text(r.codice).text(r.archivio).text(r.serie).text(r.giornata).text(r.partita).text(r.tipo)
            .text(r.evento).text(r.quota).text(r.palinsesto).endLine();
    for (const GruppoSalvato& g : f.gruppi)
        w.text(g.integrali).text(g.tag_integrali).text(g.filtrate).text(g.tag_filtrate).integer(g.spunta)
            .text(g.vincita_minima).text(g.sviluppo).text(g.vincita_massima).endLine();
    for (const QString& s : f.riepilogo) w.text(s);
    w.endLine();
    for (int p : f.liste) w.integer(p);
    w.endLine();
    for (const QString& s : f.importi) w.text(s);
    w.endLine();
    w.boolean(f.euro_visibile).boolean(f.puntata_visibile).endLine();
    w.boolean(f.filtro.has_value()).endLine();
    if (f.filtro) scrivi_filtro(w, *f.filtro, n);
    w.boolean(f.riduzione.has_value()).endLine();
    if (f.riduzione) w.integer(*f.riduzione).endLine();
    w.boolean(f.stabilizzazione.has_value()).endLine();
    if (f.stabilizzazione) {
        w.text(f.stabilizzazione->indice_iniziale).endLine();
        // The kept texts open the first line of section 11.
        for (const QString& s : f.stabilizzazione->riepilogo) w.text(s);
    }
    for (const auto& partita : f.bookmaker)
        for (const QuotaBookmaker& q : partita) w.single(q.codice).single(q.quota).endLine();
    w.boolean(f.elenco_bookmaker.has_value()).endLine();
    if (f.elenco_bookmaker)
        for (const auto& [nome, flag] : *f.elenco_bookmaker) w.text(nome).text(flag).endLine();
    w.text(f.sve).endLine();
    // One line a panel, eight Ammessi codes and then eight Consecutivi codes. The loops run on the
    // counts already written in section 8b, so the reader knows from these how many lines to
    // expect.
    if (f.filtro) {
        const TabelleAndLink& t = f.filtro->tabelle;
        for (int L = 1; L <= t.num_and_link[0]; ++L)
            for (int a = 1; a <= t.num_and_link[L]; ++a) {
                for (int c : conteggi_aggiunti) w.integer(t.and_ammessi[L][a][c]);
                for (int c : conteggi_aggiunti) w.integer(t.and_consecutivi[L][a][c]);
                w.endLine();
            }
    }
    // Asked only after the last value, so that the answer covers the whole file.
    if (completo) *completo = w.complete();
    return w.bytes();
}

// Fills the fields strictly in file order. A count out of bounds stops the reading at once, while
// a file that runs out is refused by the check at the end; no partly read state is ever returned.
FileSviluppo leggi_file_sviluppo(const QByteArray& dati) {
    Reader r(dati);
    FileSviluppo f;
    f.partite = r.text();
    const int n = f.numero_partite();
    // Checked before anything is sized by N: the bookmaker rows and the bounds of the filtered
    // bets rest on it.
    if (n == 0) throw seq::DamagedFile("the number of matches is not 3 to 20");
    for (RigaSalvata& x : f.righe) {
        x.codice = r.text();
        x.archivio = r.text();
        x.serie = r.text();
        x.giornata = r.text();
        x.partita = r.text();
        x.tipo = r.text();
        x.evento = r.text();
        x.quota = r.text();
        x.palinsesto = r.text();
    }
    for (GruppoSalvato& g : f.gruppi) {
        g.integrali = r.text();
        g.tag_integrali = r.text();
        g.filtrate = r.text();
        g.tag_filtrate = r.text();
        g.spunta = static_cast<int>(r.integer());
        g.vincita_minima = r.text();
        g.sviluppo = r.text();
        g.vincita_massima = r.text();
    }
    for (QString& s : f.riepilogo) s = r.text();
    for (int& p : f.liste) p = static_cast<int>(r.integer());
    for (QString& s : f.importi) s = r.text();
    f.euro_visibile = r.boolean();
    f.puntata_visibile = r.boolean();
    if (r.boolean()) {
        f.filtro.emplace();
        leggi_filtro(r, *f.filtro, n);
    }
    if (r.boolean()) f.riduzione = static_cast<int>(r.integer());
    if (r.boolean()) {
        f.stabilizzazione.emplace();
        f.stabilizzazione->indice_iniziale = r.text();
        for (QString& s : f.stabilizzazione->riepilogo) s = r.text();
    }
    f.bookmaker.resize(static_cast<std::size_t>(n));
    for (auto& partita : f.bookmaker)
        for (QuotaBookmaker& q : partita) {
            q.codice = fmt::leggi_single(r);
            q.quota = fmt::leggi_single(r);
        }
    if (r.boolean()) {
        f.elenco_bookmaker.emplace();
        // The list goes over the companion's qorv.dat on reopening: it must be one its reader takes.
        for (auto& [nome, flag] : *f.elenco_bookmaker) {
            nome = r.text();
            flag = r.text();
            compagno::bookmaker_da_valori(nome, flag);
        }
    }
    f.sve = r.text();
    // Data left after the caption means the panel lines are there. At the end of the file the
    // codes for counts 0 and 14..20 stay as leggi_filtro left them.
    if (f.filtro && !r.atEnd()) {
        TabelleAndLink& t = f.filtro->tabelle;
        for (int L = 1; L <= t.num_and_link[0]; ++L)
            for (int a = 1; a <= t.num_and_link[L]; ++a) {
                for (int c : conteggi_aggiunti) t.and_ammessi[L][a][c] = static_cast<std::int16_t>(r.integer());
                for (int c : conteggi_aggiunti) t.and_consecutivi[L][a][c] = static_cast<std::int16_t>(r.integer());
            }
    }
    // Comes after the panel lines as well, so a file cut in the middle of them is refused and not
    // taken for one without them.
    if (r.truncated()) throw seq::DamagedFile(r.truncation().toStdString());
    return f;
}

// Plain joining: the folder must already end in its separator, so "sistemi/" and "prova" give
// "sistemi/provascp.dat".
std::filesystem::path file_sviluppo(const QString& cartella_sistemi, const QString& nome) {
    return (cartella_sistemi + nome + QStringLiteral("scp.dat")).toStdString();
}

// When a text cannot be carried as it stands, the write is not even tried and the file on disk
// stays as it was.
bool salva_file_sviluppo(const std::filesystem::path& file, const FileSviluppo& f) {
    bool completo = false;
    const QByteArray dati = scrivi_file_sviluppo(f, &completo);
    return completo && file::scrivi_sicuro(file, dati);
}

FileSviluppo carica_file_sviluppo(const std::filesystem::path& file) {
    return leggi_file_sviluppo(seq::leggi_file_dati(file, limite_file_sviluppo));
}

} // namespace vm::sviluppo
