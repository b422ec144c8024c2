/*
 * Finds the stored results of matches in championship and cup archives and judges bets on them.
 * The two look-ups open the archive read by read and turn an exception into nullopt, so an
 * unreadable archive looks like a match that was not found. controlla_vincite turns each result
 * into outcomes by event code and hands them to giudica_scommesse, which also accepts outcomes
 * prepared elsewhere. Matches are tied together by position alone: entry p of the results, of the
 * outcomes and of each bet's codes must mean the same match. righe_vincenti then puts the verdict
 * into text.
 */
#include "core/betting/controllo_vincita.h"

#include "core/archives/championship/archivio.h"
#include "core/betting/denaro.h"
#include "core/betting/integrali.h"
#include "core/db/database.h"
#include "core/text/formats.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vm::scommessa {

namespace {

std::optional<int> gol(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return gol_da_testo(v.toString().trimmed());
}

// The first ten characters are tried as an ISO date, so "2012-03-18 00:00:00" gives 18 March 2012;
// failing that, the whole trimmed text must read as dd/MM/yyyy. Null and other texts give an
// invalid date.
QDate data(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    const QString t = v.toString().trimmed();
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    return d.isValid() ? d : QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

// The match in one match day of `slot` slots: nullopt when the day or the match is not there.
std::optional<Risultato> in_giornata(db::Database& db, int slot, int giornata, const QString& casa, const QString& fuori,
                                     int caratteri) {
    using namespace vm::campionato;
    // The columns of all slots are selected one after another, six to a slot, and the loop below
    // relies on that: slot m, counted from 0, starts at 6 * m.
    QStringList colonne;
    for (int m = 1; m <= slot; ++m)
        for (int k = col_casa(m); k <= col_primo_fuori(m); ++k) colonne << db::Database::quote(nome_c(k));
    const auto righe = db.select(QStringLiteral("SELECT %1 FROM \"calendario\" WHERE CAST(\"c1\" AS INTEGER) = ?")
                                     .arg(colonne.join(u',')),
                                 {giornata});
    if (righe.isEmpty()) return std::nullopt;
    const db::Row& r = righe.first();
    // A Null cell never holds a team.
    auto stessa = [caratteri](const QVariant& cella, const QString& nome) {
        if (cella.isNull()) return false;
        const QString t = cella.toString();
        // Cutting both names lets different teams match when they begin alike: with 4, "Roma"
        // equals "Romagna". A name shorter than the limit stays whole.
        return caratteri > 0 ? t.left(caratteri) == nome.left(caratteri) : t == nome;
    };
    for (int m = 0; m < slot; ++m) {
        const qsizetype b = 6 * m;  // home, away, final goals, half-time goals
        if (!stessa(r[b], casa) || !stessa(r[b + 1], fuori)) continue;
        // A cell without goals stays empty in the result; the match still counts as found.
        return Risultato{gol(r[b + 2]), gol(r[b + 3]), gol(r[b + 4]), gol(r[b + 5])};
    }
    return std::nullopt;
}

} // namespace

std::optional<Risultato> risultato_campionato(const std::filesystem::path& archivio, int giornata, const QString& casa,
                                              const QString& fuori) {
    return risultato_campionato(archivio, giornata, casa, fuori, RicercaCampionato{});
}

std::optional<Risultato> risultato_campionato(const std::filesystem::path& archivio, int giornata, const QString& casa,
                                              const QString& fuori, const RicercaCampionato& ricerca) {
    try {
        auto db = db::Database::open(archivio, true);
        const auto desc = db.select(QStringLiteral("SELECT \"squadre\" FROM \"desc\""));
        if (desc.isEmpty()) return std::nullopt;
        const int squadre = desc.first()[0].toString().trimmed().toInt();
        // An exact half goes to the even number: 20 teams give 10 slots, 19 give 10 (from 9.5) and
        // 17 give 8 (from 8.5).
        const int slot = std::min(vm::campionato::massimo_partite_giornata, int(fmt::roundHalfEven(squadre / 2.0)));
        const int ultima = ricerca.fino_alla_prima ? 1 : giornata - 1;
        // Normally two days are tried, such as 5 and then 4; the lower bound keeps day 0 out when
        // giornata is 1. The first slot with both teams ends the search even if its goals are
        // empty.
        for (int g = giornata; g >= std::max(1, ultima); --g)
            if (auto r = in_giornata(db, slot, g, casa, fuori, ricerca.caratteri_nome)) return r;
    } catch (const std::exception&) {
    }
    // Reached both when no day holds the match and after an exception.
    return std::nullopt;
}

std::optional<Risultato> risultato_coppa(const std::filesystem::path& archivio, const QString& casa, const QString& fuori,
                                         const QDate& data_analisi) {
    try {
        auto db = db::Database::open(archivio, true);
        // The row order matters: a later meeting at the same distance does not replace an earlier
        // one, so ties go to the lowest rowid.
        const auto righe = db.select(QStringLiteral("SELECT \"data\", \"risA1\", \"risB1\", \"risA\", \"risB\" FROM \"archivio\" "
                                                    "WHERE \"squadraA\" = ? AND \"squadraB\" = ? ORDER BY rowid"),
                                     {casa, fuori});
        std::optional<Risultato> scelto;
        qint64 distanza_scelta = std::numeric_limits<qint64>::max();
        for (const auto& r : righe) {
            if (!gol(r[3])) continue;
            // A meeting without a usable date gets the largest distance but one, so it is taken
            // only until a dated one turns up. For an analysis on 10 March, a meeting of 15 March
            // (5 days) beats one of 1 March (9 days).
            const QDate d = data(r[0]);
            // One meeting only: the one nearest the analysis date.
            const qint64 distanza = d.isValid() && data_analisi.isValid() ? std::llabs(d.daysTo(data_analisi))
                                                                         : std::numeric_limits<qint64>::max() - 1;
            if (scelto && distanza >= distanza_scelta) continue;
            // The query returns the half-time goals before the final ones, while Risultato takes
            // the final goals first, hence the crossed indexes.
            scelto = Risultato{gol(r[3]), gol(r[4]), gol(r[1]), gol(r[2])};
            distanza_scelta = distanza;
        }
        return scelto;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Works in two passes: the first marks the matches that cannot be judged, and any mark ends the
// call with no winners and a zero total; the second judges the bets.
EsitoControllo giudica_scommesse(const std::vector<ScommessaInGioco>& scommesse,
                                 const std::vector<std::optional<EsitiInGioco>>& esiti, double bonus_percento) {
    EsitoControllo e;
    std::vector<bool> mancante(esiti.size(), false);
    for (size_t p = 0; p < esiti.size(); ++p) mancante[p] = !esiti[p];
    // An event held by some bet that its result cannot judge: the match is listed.
    for (const auto& s : scommesse)
        for (size_t p = 0; p < s.codici.size() && p < esiti.size(); ++p)
            if (esiti[p] && esiti[p]->di(s.codici[p]) == Esito::non_valutato) mancante[p] = true;
    for (size_t p = 0; p < mancante.size(); ++p)
        if (mancante[p]) e.senza_risultato.push_back(int(p));
    if (!e.giudicato()) return e;

    for (size_t i = 0; i < scommesse.size(); ++i) {
        const auto& s = scommesse[i];
        // A bet with more codes than there are matches cannot win, and this test also keeps p
        // within esiti in the loop below.
        bool vinta = s.codici.size() <= esiti.size();
        // Reading esiti[p] without a check relies on the early return above: from here on each
        // match has its outcomes.
        for (size_t p = 0; vinta && p < s.codici.size(); ++p) vinta = esiti[p]->di(s.codici[p]) == Esito::vero;
        if (!vinta) continue;
        const double v = vincita_scommessa(s.puntata_netta, s.quota, bonus_percento);
        e.vincenti.push_back(int(i));
        e.vincite.push_back(v);
        e.vincita_totale += v;
    }
    return e;
}

// Integrali numbers bets and matches from 1, the vectors from 0, hence the shifts by one.
std::vector<ScommessaInGioco> scommesse_in_gioco(const Integrali& integrali, std::span<const float> importi,
                                                 double unitaria) {
    std::vector<ScommessaInGioco> s(integrali.scommesse());
    const int n = integrali.partite();
    for (std::size_t k = 1; k <= s.size(); ++k) {
        auto& b = s[k - 1];
        b.codici.resize(std::size_t(n));
        for (int m = 1; m <= n; ++m) b.codici[std::size_t(m - 1)] = integrali.codice(k, m);
        // Bets beyond the end of importi fall back to the unit stake: with 3 amounts, bet 3 takes
        // importi[2] and bet 4 takes unitaria. An empty span gives unitaria to all.
        b.puntata_netta = k - 1 < importi.size() ? double(importi[k - 1]) : unitaria;
        b.quota = double(integrali.quota_totale(k));
    }
    return s;
}

EsitoControllo controlla_vincite(const std::vector<ScommessaInGioco>& scommesse,
                                 const std::vector<std::optional<Risultato>>& risultati,
                                 const std::optional<Handicap>& handicap, double bonus_percento) {
    // Outcomes of every event of every match, once; a match without both final goals has none.
    std::vector<std::optional<EsitiInGioco>> esiti;
    esiti.reserve(risultati.size());
    for (const auto& r : risultati) {
        if (!r || !r->casa || !r->ospite) {
            // The empty entry keeps the later matches at the positions the bets' codes refer to.
            esiti.emplace_back();
            continue;
        }
        const auto tutti = esiti_partita(*r, handicap);
        // The first outcome answers for event code 3, the next for code 4, and so on.
        esiti.push_back(EsitiInGioco{3, std::vector<Esito>(tutti.begin(), tutti.end())});
    }
    return giudica_scommesse(scommesse, esiti, bonus_percento);
}

// Bet index 0 shows as "N. 1".
RigheVincenti righe_vincenti(const EsitoControllo& esito, bool stabilizzato) {
    static const QString euro = QStringLiteral("\u20AC ");
    RigheVincenti r;
    for (size_t k = 0; k < esito.vincenti.size() && k < esito.vincite.size(); ++k)
        r.righe.emplace_back(QStringLiteral("N. ") + QString::number(esito.vincenti[k] + 1),
                             (stabilizzato ? QString() : euro) + testo_importo(esito.vincite[k]));
    r.totale = euro + testo_importo(esito.vincita_totale);
    return r;
}

} // namespace vm::scommessa
