#include "core/development/vista.h"

#include "core/betting/denaro.h"
#include "core/development/record_scommessa.h"
#include "core/development/vantaggio.h"
#include "core/text/formats.h"

#include <algorithm>
#include <limits>

namespace vm::sviluppo {

ListaVista::ListaVista(const Sviluppo& sviluppo, TipoVista tipo, Gruppi spuntati, const Filtrate* filtrate,
                       const Ridotte* ridotte)
    : sviluppo_(&sviluppo), tipo_(tipo), spuntati_(spuntati), filtrate_(filtrate), ridotte_(ridotte) {}

std::uint32_t ListaVista::conteggio(int k) const {
    if (k < gruppo_minimo || k > gruppo_massimo || !sviluppo_->sviluppato(k)) return 0;
    switch (tipo_) {
    case TipoVista::integrale: return spuntati_.test(std::size_t(k)) ? sviluppo_->conteggio(k) : 0;
    case TipoVista::filtrato: return filtrate_ && spuntati_.test(std::size_t(k)) ? filtrate_->conteggio(k) : 0;
    case TipoVista::ridotto:
        return ridotte_ && ridotte_->k == k ? static_cast<std::uint32_t>(ridotte_->numeri.size()) : 0;
    }
    return 0;
}

std::uint32_t ListaVista::totale() const {
    std::uint32_t t = 0;
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k) t += conteggio(k);
    return t;
}

int ListaVista::primo_gruppo() const {
    for (int k = gruppo_minimo; k <= gruppo_massimo; ++k)
        if (conteggio(k) > 0) return k;
    return 0;
}

std::optional<std::uint32_t> ListaVista::numero(int k, std::uint32_t p) const {
    if (p < 1 || p > conteggio(k)) return std::nullopt;
    switch (tipo_) {
    case TipoVista::integrale: return p;
    case TipoVista::filtrato: return filtrate_->numeri[std::size_t(k)][p - 1];
    case TipoVista::ridotto: return ridotte_->numeri[p - 1];
    }
    return std::nullopt;
}

std::uint32_t ListaVista::conta_scommesse(int k) const {
    if (tipo_ == TipoVista::ridotto) return 0;
    std::uint32_t prima = 0;
    for (int j = gruppo_minimo; j < k && j <= gruppo_massimo; ++j) prima += conteggio(j);
    return prima;
}

std::optional<std::uint32_t> ListaVista::posizione(int k, std::uint32_t progressivo) const {
    const std::uint32_t prima = conta_scommesse(k);
    if (progressivo <= prima || progressivo - prima > conteggio(k)) return std::nullopt;
    return progressivo - prima;
}

// ---- the bet card ----

namespace {

// A match code as a number: its leading digits (a code is a text of digits, "0040"); none, 0.
std::uint32_t numero_codice(const QString& codice) {
    std::uint64_t n = 0;
    for (QChar c : codice.trimmed()) {
        if (!c.isDigit()) break;
        n = std::min<std::uint64_t>(n * 10 + std::uint64_t(c.digitValue()), std::numeric_limits<std::uint32_t>::max());
    }
    return static_cast<std::uint32_t>(n);
}

QString testo_codice(std::uint32_t codice) { return codice ? QString::number(codice) : niente; }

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
    v.quote.assign(std::size_t(numero_partite + 1), 0.0f);
    v.codici.assign(std::size_t(numero_partite + 1), 0.0f);
    if (bookmaker < 1 || bookmaker > numero_bookmaker) return v;
    // ordine_partite[m] is the row where the match set up as m stands now.
    const auto& ordine = partite.ordine_partite;
    for (std::size_t m = 1; m < ordine.size() && m < partite.quote_bookmaker.size(); ++m) {
        const int riga = ordine[m];
        if (riga < 1 || riga > numero_partite) continue;
        v.quote[std::size_t(riga)] = partite.quote_bookmaker[m][std::size_t(bookmaker)];
        v.codici[std::size_t(riga)] = partite.codici_bookmaker[m][std::size_t(bookmaker)];
    }
    return v;
}

SchedaScommessa scheda_scommessa(const Sviluppo& sviluppo, const PartiteSviluppo& partite, int k, std::uint32_t numero,
                                 std::uint32_t progressivo, const VantaggioScheda* vantaggio) {
    const Scommessa& s = sviluppo.scommessa(k, numero);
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
        if (vantaggio) {
            const float q = coperta && r < vantaggio->quote.size() ? vantaggio->quote[r] : 0.0f;
            const float c = coperta && r < vantaggio->codici.size() ? vantaggio->codici[r] : 0.0f;
            o.codice = c > 0 ? static_cast<std::uint32_t>(std::min<double>(c, std::numeric_limits<std::uint32_t>::max())) : 0;
            o.testi.quota = q > 0 ? scommessa::testo_importo(q) : niente;
        } else {
            o.codice = numero_codice(es_dati_str(record, 2));
            o.testi.quota = fmt::format(double(sviluppo.partita(riga).quota), QStringLiteral("##0.00"));
        }
        o.testi.codice = testo_codice(o.codice);
        righe.push_back(o);
    }
    // From the top by ascending code, rows without a code first; equal codes keep the rows' order.
    std::stable_sort(righe.begin(), righe.end(), [](const RigaOrdinata& a, const RigaOrdinata& b) { return a.codice < b.codice; });

    SchedaScommessa c;
    for (std::size_t j = 0; j < c.righe.size(); ++j)
        c.righe[j] = j < righe.size() ? righe[j].testi
                                      : RigaScheda{riga_vuota, riga_vuota, riga_vuota, riga_vuota, riga_vuota, riga_vuota};
    c.numero = QString::number(progressivo);
    c.importo = scommessa::testo_importo(sviluppo.importo_record(k, numero)) + QStringLiteral(" €");
    c.vincente = s.vincente();

    double quota = 0, vincita = 0;
    const double netto = sviluppo.importo_netto(k, numero);
    if (vantaggio) {
        c.con_bookmaker = true;
        c.bookmaker = coperta && !vantaggio->nome.trimmed().isEmpty() ? vantaggio->nome : niente;
        if (coperta) {
            quota = vantaggio->quota;
            c.bonus = testo_bonus(vantaggio->nome, k);
            // The bookmaker's bonus is inside its product: it counts once.
            vincita = scommessa::vincita_scommessa(netto, quota, 0);
        }
    } else {
        quota = sviluppo.quota(k, numero);
        vincita = sviluppo.vincita(k, numero);
    }
    c.quota_totale = quota > 0 ? scommessa::testo_importo(quota) : niente;
    c.vincita = vincita > 0 ? scommessa::testo_importo(vincita) + QStringLiteral(" €") : niente;
    return c;
}

} // namespace vm::sviluppo
