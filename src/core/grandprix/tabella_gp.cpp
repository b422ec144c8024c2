/*
 * Builds the in-memory table of drivers from their computed figures, lists and edits it, and turns
 * the picks into input for the betting code. A record is addressed by its index in the vector, so
 * a screen order is a separate list of indices and the table itself is not reordered. Odds enter
 * through imposta_quota, which checks the driver and bet limits before it commits. piloti_in_gioco
 * then converts the records with odds for both genera_gp and righe_sviluppo_gp. Positions come
 * from leggi_posizioni, which has to run before risultati_noti can find one.
 */
#include "core/grandprix/tabella_gp.h"

#include "core/archives/grandprix/sessione.h"
#include "core/betting/selezioni.h"
#include "core/text/formats.h"

#include <algorithm>
#include <map>
#include <utility>

namespace vm::gp {

namespace sc = vm::scommessa;

// A driver is in play as soon as one of his odds holds a value; there is no separate flag to keep
// in step.
int RecordGp::eventi_in_gioco() const {
    return int(std::count_if(quote.begin(), quote.end(), [](const auto& q) { return q.has_value(); }));
}

QString campionato_breve(const QString& serie) {
    if (serie == QLatin1String("Formula 1")) return serie;
    if (serie == QLatin1String("Motomondiale - MotoGP")) return QStringLiteral("Moto GP");
    if (serie == QLatin1String("Motomondiale - 250")) return QStringLiteral("Moto 250");
    if (serie == QLatin1String("Motomondiale - 125")) return QStringLiteral("Moto 125");
    return serie.left(10);
}

std::vector<RecordGp> tabella_lavoro(const std::vector<FigurePilota>& figure, const std::vector<QDate>& date) {
    std::vector<RecordGp> t;
    t.reserve(figure.size());
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const FigurePilota& f = figure[i];
        RecordGp r;
        r.gpn = f.gpn;
        r.circuito = f.circuito;
        r.pilota = f.pilota;
        r.team = f.team;
        // Must follow the order of events 4 to 7, because figura() indexes by event minus
        // primo_evento_gp: event 7 reads the pole figure.
        r.figure = {f.classificato, f.non_classificato, f.vincente, f.pole};
        r.archivio = f.archivio;
        r.ordinale = int(i) + 1;
        r.campionato = campionato_breve(f.serie);
        r.frequente = f.frequente;
        // When the date list is shorter than the figures, the remaining drivers get a null date
        // instead of a read past its end.
        r.data = i < date.size() ? date[i] : QDate();
        t.push_back(std::move(r));
    }
    return t;
}

// Filters first, then sorts only the indices that passed, so the results can be given to the other
// functions as record numbers.
std::vector<int> righe_visibili(const std::vector<RecordGp>& tabella, const VistaTabella& vista) {
    std::vector<int> righe;
    for (int i = 0; i < int(tabella.size()); ++i) {
        const RecordGp& r = tabella[std::size_t(i)];
        if (vista.solo_in_gioco && !r.in_gioco()) continue;
        if (vista.solo_frequenti && !r.frequente) continue;
        righe.push_back(i);
    }
    const int c = vista.colonna;
    auto testo = [c](const RecordGp& r) -> const QString& {
        return c == 1 ? r.circuito : c == 2 ? r.pilota : r.team;
    };
    auto valore = [c](const RecordGp& r) -> double {
        // gpn is text and is converted first, since as text "10" would sort before "9". Columns 4
        // to 7 are also the event numbers, so c goes straight to figura().
        return c == 0 ? vm::fmt::val(r.gpn) : double(r.figura(c));
    };
    auto confronta = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); };
    std::stable_sort(righe.begin(), righe.end(), [&](int ia, int ib) {
        const RecordGp& a = tabella[std::size_t(ia)];
        const RecordGp& b = tabella[std::size_t(ib)];
        // A column outside 0..8 falls back to the championship order, which also keeps it away
        // from figura(), whose at() would throw.
        if (c == 8 || c < 0 || c > 8) {
            if (const int x = confronta(a.campionato, b.campionato)) return x < 0;
            if (const int x = confronta(a.pilota, b.pilota)) return x < 0;
        } else {
            if (c >= 1 && c <= 3) {
                if (const int x = confronta(testo(a), testo(b))) return x < 0;
            } else if (const double va = valore(a), vb = valore(b); va != vb) {
                return va > vb;
            }
            // The test is reversed for a descending order: on equal figures "Moto GP" comes before
            // "Formula 1".
            if (const int x = confronta(a.campionato, b.campionato)) return x > 0;
        }
        return a.ordinale < b.ordinale;
    });
    return righe;
}

QString testo_cella_evento(const RecordGp& r, int evento, bool quote) {
    if (!quote) return testo_figura(r.figura(evento));
    const auto q = r.quota(evento);
    return q ? vm::fmt::money(double(*q)) : QString();
}

ConteggioGp conta_gp(const std::vector<RecordGp>& tabella) {
    ConteggioGp c;
    std::vector<int> per_pilota;
    for (const RecordGp& r : tabella)
        if (const int e = r.eventi_in_gioco()) {
            c.eventi += e;
            ++c.piloti;
            // One entry per driver in play: drivers with 1, 2 and 1 events give {1, 2, 1}, so
            // eventi is 4 and piloti is 3.
            per_pilota.push_back(e);
        }
    c.scommesse = c.eventi ? sc::conta_scommesse(per_pilota) : 0;
    return c;
}

EsitoPresa verifica_presa(const std::vector<RecordGp>& tabella, int record, int evento) {
    (void)evento;
    // A driver with odds is already among those counted, so a further event on him is accepted
    // even when 13 are in play.
    if (tabella.at(std::size_t(record)).in_gioco()) return EsitoPresa::libera;
    return conta_gp(tabella).piloti >= massimo_piloti_gp ? EsitoPresa::oltre_13_piloti : EsitoPresa::libera;
}

// The record itself is skipped, so a driver who is given his own code again does not clash with
// himself.
std::optional<int> codice_occupato(const std::vector<RecordGp>& tabella, int record, int codice) {
    for (int i = 0; i < int(tabella.size()); ++i)
        if (i != record && tabella[std::size_t(i)].codice == codice) return i;
    return std::nullopt;
}

// All changes go into a copy that replaces the table only at the end, so a refusal or an exception
// from at() leaves the caller's records as they were.
EsitoQuota imposta_quota(std::vector<RecordGp>& tabella, int record, int evento, const QString& quota,
                         std::optional<int> codice) {
    const QString lista = sc::normalizza_quota(quota);
    if (lista == QLatin1String(sc::nessuna_scelta)) return EsitoQuota::quota_vuota;
    if (verifica_presa(tabella, record, evento) == EsitoPresa::oltre_13_piloti) return EsitoQuota::oltre_13_piloti;
    std::vector<RecordGp> prova = tabella;
    RecordGp& r = prova.at(std::size_t(record));
    r.quote.at(std::size_t(evento - primo_evento_gp)) = float(vm::fmt::parseItalian(lista));
    // The bets can only be counted with the new odds in place, hence the test on the copy. A total
    // equal to the limit is still accepted.
    if (conta_gp(prova).scommesse > sc::massimo_scommesse) return EsitoQuota::oltre_20000;
    r.codice = codice;
    // A code freed from another driver was asked about; a clash left here would break the
    // one-code-per-driver rule, so it is cleared rather than kept twice.
    if (codice)
        if (const auto altro = codice_occupato(prova, record, *codice)) prova[std::size_t(*altro)].codice.reset();
    tabella = std::move(prova);
    return EsitoQuota::scritta;
}

void libera_codice(std::vector<RecordGp>& tabella, int record) { tabella.at(std::size_t(record)).codice.reset(); }

// Removing a driver's last odds takes him out of play, but his code still counts as taken for
// codice_occupato.
void togli_evento(std::vector<RecordGp>& tabella, int record, int evento) {
    tabella.at(std::size_t(record)).quote.at(std::size_t(evento - primo_evento_gp)).reset();
}

void cancella_selezioni(std::vector<RecordGp>& tabella) {
    for (RecordGp& r : tabella) r.quote = {};
}

std::vector<sc::PartitaInGioco> piloti_in_gioco(const std::vector<RecordGp>& tabella, std::span<const int> ordine) {
    std::vector<int> righe;
    if (ordine.empty()) {
        for (int i = 0; i < int(tabella.size()); ++i) righe.push_back(i);
        std::stable_sort(righe.begin(), righe.end(), [&](int a, int b) {
            const RecordGp& ra = tabella[std::size_t(a)];
            const RecordGp& rb = tabella[std::size_t(b)];
            // Codes start at 0, so -1 puts the drivers without one ahead of all the others.
            const int ca = ra.codice.value_or(-1), cb = rb.codice.value_or(-1);
            return ca != cb ? ca < cb : ra.ordinale < rb.ordinale;
        });
    } else {
        // The given order also selects: a record it leaves out yields no bet, even with odds.
        righe.assign(ordine.begin(), ordine.end());
    }
    std::vector<sc::PartitaInGioco> piloti;
    for (int i : righe) {
        const RecordGp& r = tabella.at(std::size_t(i));
        if (!r.in_gioco()) continue;
        sc::PartitaInGioco p;
        p.nome = r.pilota + QStringLiteral(" - ") + r.team;
        p.casa = r.pilota;
        p.fuori = r.team;
        // The index in tabella, not the place in the sorted list: righe_sviluppo_gp uses it to get
        // back to the record.
        p.ordine = i;
        p.codice_partita = r.codice ? vm::fmt::format(*r.codice, "0000") : QString::fromLatin1(sc::nessun_codice);
        p.palinsesto = r.circuito.isEmpty() ? QString::fromLatin1(sc::nessun_codice) : r.circuito;
        // The three lists grow together, so one position describes the same event in each, and the
        // first entry is the lowest event number.
        for (int e = primo_evento_gp; e <= ultimo_evento_gp; ++e)
            if (const auto q = r.quota(e)) {
                p.eventi.push_back(e);
                p.quote.push_back(*q);
                p.testi_quote.push_back(sc::testo_quota_scommessa(*q));
            }
        piloti.push_back(std::move(p));
    }
    return piloti;
}

std::optional<sc::Integrali> genera_gp(const std::vector<RecordGp>& tabella, std::span<const int> ordine) {
    auto piloti = piloti_in_gioco(tabella, ordine);
    if (piloti.empty()) return std::nullopt;
    return sc::Integrali::genera(std::move(piloti));
}

bool leggi_posizioni(const std::filesystem::path& cartella, std::vector<RecordGp>& tabella) {
    bool tutto = true;
    // One read per archive and grand prix; a driver is matched by name within that date only.
    std::map<std::pair<QString, QDate>, std::map<QString, std::pair<std::optional<int>, std::optional<int>>>> letti;
    for (RecordGp& r : tabella) {
        // Cleared first, so that a driver who is not found, or whose archive fails, does not keep
        // positions from an earlier read.
        r.partenza.reset();
        r.arrivo.reset();
        // The date is part of the key because a driver may appear in several grands prix of one
        // archive, with different positions in each.
        const auto chiave = std::make_pair(r.archivio, r.data);
        auto it = letti.find(chiave);
        if (it == letti.end()) {
            std::map<QString, std::pair<std::optional<int>, std::optional<int>>> posizioni;
            try {
                Sessione s;
                s.apri(cartella, r.archivio);
                for (const RigaGp& g : s.righe_gran_premio(r.data, Colonna::arrivo))
                    posizioni[g.pilota] = {posizione_nota(g.pos_p), posizione_nota(g.pos_a)};
            } catch (const std::exception&) {
                tutto = false;
            }
            // Stored after a failure too, so the other records of the same grand prix do not open
            // the archive again.
            it = letti.emplace(chiave, std::move(posizioni)).first;
        }
        if (const auto p = it->second.find(r.pilota); p != it->second.end()) {
            r.partenza = p->second.first;
            r.arrivo = p->second.second;
        }
    }
    return tutto;
}

// Before leggi_posizioni has filled the positions they are empty, and the answer is false.
bool risultati_noti(const std::vector<RecordGp>& tabella, int evento) {
    for (const RecordGp& r : tabella) {
        const auto pos = evento == 7 ? r.partenza : r.arrivo;
        if (pos && *pos < 100) return true;
    }
    return false;
}

} // namespace vm::gp

namespace vm::gp {

std::array<RigaSviluppoGp, massimo_piloti_gp> righe_sviluppo_gp(const std::vector<RecordGp>& tabella,
                                                               std::span<const int> ordine) {
    std::array<RigaSviluppoGp, massimo_piloti_gp> righe;
    // The filler goes into every row first; the rows the loop below does not reach keep it, with
    // attiva false and a null date.
    for (auto& r : righe)
        r.pilota = r.codice = r.circuito = r.quota = r.evento = QString::fromLatin1(riga_vuota_sviluppo);
    const auto piloti = piloti_in_gioco(tabella, ordine);
    for (std::size_t i = 0; i < piloti.size() && i < righe.size(); ++i) {
        const sc::PartitaInGioco& p = piloti[i];
        const RecordGp& r = tabella.at(std::size_t(p.ordine));  // the record itself, never a name search
        RigaSviluppoGp& s = righe[i];
        s.attiva = true;
        s.pilota = r.pilota;
        s.team = r.team;
        s.codice = p.codice_partita;
        s.archivio = r.archivio;
        s.circuito = r.circuito;
        // front() has an element here, because piloti_in_gioco leaves out drivers without odds.
        s.quota = p.testi_quote.front();
        s.evento = evento_testo_gp(p.eventi.front());
        s.data = r.data;
    }
    return righe;
}

} // namespace vm::gp
