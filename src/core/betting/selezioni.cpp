/*
 * Reads the picks from the system table, counts the bets they make, and writes or withdraws single
 * picks. A click is judged by verifica_scelta on the table as it stands; conferma then counts the
 * bets again with the new pick included, before it writes. Selezioni keeps no copy of the table,
 * so partite() must be called again after a write. conferma stores the odds text as given, so it
 * has to be a list entry already, as normalizza_quota returns it.
 */
#include "core/betting/selezioni.h"

#include "core/analysis/tabella_sistema.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vm::scommessa {
namespace {

QString campo(int n) { return db::Database::quote(QString::number(n)); }

QString tabella() { return db::Database::quote(QString::fromLatin1(analisi::nome_tabella_sistema)); }

// The odds of the list, in cents: 100 to 1999 one by one, then 2000 to 20000 in fives.
bool centesimi_in_lista(long long c) {
    return (c >= 100 && c <= 1999) || (c >= 2000 && c <= 20000 && c % 5 == 0);
}

QString testo_quota_lista(long long centesimi) { return fmt::format(double(centesimi) / 100.0, "###,##0.00"); }

// da_riga reads these columns by position, so both must change together: teams at 0 and 1, the 63
// odds at 2 to 64, then order number, match code and schedule number at 65, 66 and 67.
QString select_partite() {
    QStringList campi{campo(1), campo(2)};
    for (int c = primo_evento; c <= ultimo_evento; ++c) campi << campo(campo_quota(c));
    campi << campo(analisi::campo_ordine) << campo(campo_codice_partita) << campo(campo_palinsesto);
    return QStringLiteral("SELECT %1 FROM %2").arg(campi.join(QLatin1Char(',')), tabella());
}

SceltePartita da_riga(const db::Row& r) {
    SceltePartita p;
    p.casa = r.value(0).toString();
    p.fuori = r.value(1).toString();
    for (int i = 0; i < numero_eventi; ++i) p.quote[i] = r.value(2 + i).toString();
    p.ordine = r.value(2 + numero_eventi).toInt();
    p.codice_partita = r.value(3 + numero_eventi).toString();
    p.palinsesto = r.value(4 + numero_eventi).toString();
    return p;
}

} // namespace

QStringList lista_quote() {
    QStringList l;
    l.reserve(5502);
    l << QString::fromLatin1(nessuna_scelta);
    // Counting in whole cents keeps rounding errors from adding up. 1999 steps to 2000 and 2000 to
    // 2005: 1900 + 3601 entries, 5502 with the dashes.
    for (long long c = 100; c <= 20000; c += (c < 2000 ? 1 : 5)) l << testo_quota_lista(c);
    return l;
}

QStringList lista_codici_partita() {
    QStringList l;
    l.reserve(10001);
    l << QString::fromLatin1(nessuna_scelta);
    for (int c = 0; c <= 9999; ++c) l << fmt::format(c, "0000");
    return l;
}

QString normalizza_quota(const QString& digitato) {
    const QString vuota = QString::fromLatin1(nessuna_scelta);
    QString t = digitato.trimmed();
    if (t == vuota) return vuota;
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    if (punto >= 0) t[punto] = QLatin1Char(',');
    bool ok = false;
    const double x = fmt::parseItalian(t, &ok);
    if (!ok) return vuota;
    // Two decimals as the typed value is shown, rounded half away from zero.
    long long centesimi = std::llround(fmt::parseItalian(fmt::format(x, "##0.00")) * 100);
    // The cap comes before the list test, so 250 becomes 20000 cents and passes, while 25,07 gives
    // 2507, no multiple of 5, and ends as the dashes.
    if (centesimi > 20000) centesimi = 20000;
    return centesimi_in_lista(centesimi) ? testo_quota_lista(centesimi) : vuota;
}

QString normalizza_codice_partita(const QString& digitato) {
    const QString vuota = QString::fromLatin1(nessuna_scelta);
    if (digitato == vuota || digitato.isEmpty()) return vuota;
    const double v = fmt::val(digitato);
    if (v > 9999) return QStringLiteral("9999");
    if (v < 0) return vuota;
    return fmt::format(v, "0000");
}

QString quota_da_campo(const QString& campo_quota) {
    QString t = campo_quota;
    // Goes by position, not by character: in "1.50" index 4 - 3 = 1 becomes the comma, whatever
    // stood there.
    if (t.size() >= 3) t[t.size() - 3] = QLatin1Char(',');
    bool ok = false;
    const double x = fmt::parseItalian(t, &ok);
    const long long c = std::llround(x * 100);
    if (!ok || !centesimi_in_lista(c)) return QString::fromLatin1(nessuna_scelta);
    const QString voce = testo_quota_lista(c);
    // The text must match too, not just the value: "01,50" is worth 150 cents but is no entry of
    // the list.
    return voce == t ? voce : QString::fromLatin1(nessuna_scelta);
}

int SceltePartita::eventi() const {
    int n = 0;
    for (const QString& q : quote) n += q.isEmpty() ? 0 : 1;
    return n;
}

std::uint64_t conta_scommesse(const std::vector<int>& eventi_per_partita) {
    std::uint64_t p = 0;
    for (int e : eventi_per_partita) {
        if (e <= 0) continue;
        // 0 means no match in play so far; the first one starts the product at 1. Counts 3, 0, 2
        // give 6. The check after each factor keeps p at 20,000 or less before the next, so 64
        // bits are enough for any int.
        p = (p == 0 ? 1 : p) * std::uint64_t(e);
        if (p > massimo_scommesse) return massimo_scommesse + 1;  // no overflow, whatever the file held
    }
    return p;
}

Conteggio conta(const std::vector<SceltePartita>& partite) {
    Conteggio c;
    int massimo = 0;
    for (const auto& p : partite) massimo = std::max(massimo, p.ordine);
    // Sized for the highest order number, not only for the number of matches: orders 1, 2 and 7
    // need 8 elements. A negative order gets no element, but its events still count in the totals.
    c.eventi_selezionati.assign(std::size_t(std::max<int>(massimo, int(partite.size()))) + 1, 0);
    std::vector<int> per_partita;
    per_partita.reserve(partite.size());
    for (const auto& p : partite) {
        const int e = p.eventi();
        if (p.ordine >= 0) c.eventi_selezionati[std::size_t(p.ordine)] = e;
        per_partita.push_back(e);
        c.eventi += e;
        c.partite += e > 0 ? 1 : 0;
    }
    c.scommesse = conta_scommesse(per_partita);
    return c;
}

EsitoScelta verifica_scelta(const std::vector<SceltePartita>& partite, int ordine, int codice_evento) {
    const Conteggio c = conta(partite);
    if (c.oltre_limite()) return EsitoScelta::oltre_20000;
    const SceltePartita* p = nullptr;
    for (const auto& x : partite)
        if (x.ordine == ordine) p = &x;
    // Reopening a picked cell adds no event, so it is settled before the limits on matches and
    // events.
    if (p && evento_valido(codice_evento) && p->scelto(codice_evento)) return EsitoScelta::modifica;
    const int su_partita = p ? p->eventi() : 0;
    // With 20 matches in play nothing can be added: a further event on one of them is L1, a new
    // match L2. From 14 to 19 a new match is still accepted as long as no match has several
    // events.
    if (c.partite >= massimo_partite) return su_partita > 0 ? EsitoScelta::L1 : EsitoScelta::L2;
    if (c.partite > massimo_partite_multiple && su_partita > 0) return EsitoScelta::L1;
    // More events than matches means that some match has several: 13 matches with 14 events refuse
    // a 14th match.
    if (su_partita == 0 && c.eventi != c.partite && c.partite >= massimo_partite_multiple)
        return EsitoScelta::L3;
    if (su_partita >= massimo_eventi_partita) return EsitoScelta::L4;
    return EsitoScelta::nuova;
}

QString messaggio_scelta(EsitoScelta esito) {
    using lingua::da_tradurre;
    switch (esito) {
    case EsitoScelta::oltre_20000:
        return QString::fromUtf8(da_tradurre("E' possibile generare un massimo di 20.000 scommesse integrali."));
    case EsitoScelta::L1:
        return QString::fromUtf8(da_tradurre("Impossibile inserire scommesse a sviluppo multiplo con più di 13 partite."));
    case EsitoScelta::L2:
        return QString::fromUtf8(da_tradurre("E' possibile selezionare massimo 20 partite."));
    case EsitoScelta::L3:
        return QString::fromUtf8(da_tradurre("Per un sistema sono ammesse massimo 13 partite contemporaneamente."));
    case EsitoScelta::L4:
        return QString::fromUtf8(da_tradurre("Sono ammessi massimo 10 eventi per partita."));
    default:
        return {};
    }
}

std::vector<SceltePartita> Selezioni::partite() const {
    std::vector<SceltePartita> v;
    const auto righe = db_.select(select_partite() + QStringLiteral(" ORDER BY %1 ASC").arg(campo(analisi::campo_ordine)));
    v.reserve(std::size_t(righe.size()));
    for (const auto& r : righe) v.push_back(da_riga(r));
    return v;
}

std::optional<SceltePartita> Selezioni::partita(int ordine) const {
    const auto righe = db_.select(select_partite() + QStringLiteral(" WHERE %1 = ?").arg(campo(analisi::campo_ordine)), {ordine});
    if (righe.isEmpty()) return std::nullopt;
    return da_riga(righe.first());
}

std::vector<CodiceOccupato> Selezioni::codice_occupato(int ordine, const QString& codice,
                                                       const QString& palinsesto) const {
    std::vector<CodiceOccupato> v;
    if (codice == QLatin1String(nessuna_scelta) || codice.isEmpty()) return v;
    const auto righe = db_.select(
        QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? AND %6 = ? AND %3 <> ? ORDER BY %3 ASC")
            .arg(campo(1), campo(2), campo(analisi::campo_ordine), tabella(), campo(campo_codice_partita),
                 campo(campo_palinsesto)),
        {codice, palinsesto, ordine});
    for (const auto& r : righe) v.push_back({r.value(2).toInt(), r.value(0).toString(), r.value(1).toString()});
    return v;
}

EsitoConferma Selezioni::conferma(int ordine, int codice_evento, const QString& quota,
                                  const QString& codice_partita, const QString& palinsesto,
                                  const std::vector<int>& da_liberare) {
    if (!evento_valido(codice_evento)) throw std::invalid_argument("codice evento fuori da 3..65");
    if (quota.isEmpty() || quota == QLatin1String(nessuna_scelta)) return EsitoConferma::quota_vuota;
    // The pick is tried on a copy in memory before a transaction opens. Thirteen matches with two
    // events each make 8192 bets; a system where one of them has five makes 20480 and is refused.
    // The limits L1 to L4 are not tested here, so verifica_scelta has to come first.
    auto tutte = partite();
    bool trovata = false;
    for (auto& p : tutte)
        if (p.ordine == ordine) {
            p.quote[codice_evento - primo_evento] = quota;
            trovata = true;
        }
    // An UPDATE that matches no row succeeds without writing, so a wrong order number has to be
    // caught here.
    if (!trovata) throw db::Error("nessuna partita con questo numero d'ordine");
    if (conta(tutte).oltre_limite()) return EsitoConferma::oltre_20000;

    const bool con_codice = codice_partita != QLatin1String(nessuna_scelta) && !codice_partita.isEmpty();
    db::Transaction t(db_);
    for (int altra : da_liberare)
        if (altra != ordine)
            db_.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                         .arg(tabella(), campo(campo_codice_partita), campo(analisi::campo_ordine)),
                     {QString::fromLatin1(nessun_codice), altra});
    QString sql = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?").arg(tabella(), campo(campo_quota(codice_evento)), campo(campo_codice_partita));
    // The values follow the order of the question marks: odds, code, the schedule number if its
    // field is added, then the order number.
    QVariantList valori{quota, con_codice ? codice_partita : QString::fromLatin1(nessun_codice)};
    if (con_codice && !palinsesto.isEmpty()) {
        sql += QStringLiteral(", %1 = ?").arg(campo(campo_palinsesto));
        valori << palinsesto;
    }
    sql += QStringLiteral(" WHERE %1 = ?").arg(campo(analisi::campo_ordine));
    valori << ordine;
    db_.exec(sql, valori);
    t.commit();
    return EsitoConferma::scritta;
}

void Selezioni::togli(int ordine, int codice_evento) {
    // An event code becomes a field name by adding 84, so one out of range would clear another
    // column: 88 would hit field 172, the match code.
    if (!evento_valido(codice_evento)) throw std::invalid_argument("codice evento fuori da 3..65");
    db::Transaction t(db_);
    db_.exec(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %3 = ?")
                 .arg(tabella(), campo(campo_quota(codice_evento)), campo(analisi::campo_ordine)),
             {ordine});
    t.commit();
}

void Selezioni::cancella_tutte() {
    QStringList set;
    // Goes past the last event field (149) up to 170 and must stop there: 171 is the order number
    // by which a match is found, and clearing it would leave the records without identity.
    for (int f = campo_quota(primo_evento); f <= 170; ++f) set << campo(f) + QStringLiteral(" = NULL");
    db::Transaction t(db_);
    db_.exec(QStringLiteral("UPDATE %1 SET %2").arg(tabella(), set.join(QLatin1Char(','))));
    t.commit();
}

} // namespace vm::scommessa
