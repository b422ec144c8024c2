#include "core/analysis/contatori.h"

#include "core/analysis/giornata.h"
#include "core/analysis/valori.h"
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/classifica.h"
#include "core/db/database.h"

#include <QMap>
#include <algorithm>
#include <optional>

namespace vm::analisi {

namespace fs = std::filesystem;

namespace {

// The goals of a past match, each present or not.
struct Gol {
    std::optional<int> gh, ga, hh, ha;
    bool finale() const { return gh && ga; }
    bool primo_tempo() const { return hh && ha; }
};

Gol gol_di(const PartitaPassata& p) {
    // campionato::gol is the presence test: not Null and, trimmed, digits only.
    return {campionato::gol(p.gol_casa), campionato::gol(p.gol_fuori), campionato::gol(p.gol_casa_pt),
            campionato::gol(p.gol_fuori_pt)};
}

// cl1..cl17 start at -1, "nothing counted yet": the first amount replaces it.
void aggiungi(RecordSquadra& r, int k, float n) {
    r.cl[k] = r.cl[k] == -1.0f ? n : r.cl[k] + n;
}
// Goal counts are small whole numbers: exact in a float.
void aggiungi(RecordSquadra& r, int k, int n) { aggiungi(r, k, static_cast<float>(n)); }
void conta(RecordSquadra& r, int k, bool condizione = true) {
    if (condizione) aggiungi(r, k, 1);
}

// 0 home ahead, 1 level, 2 away ahead.
int segno(int casa, int fuori) { return casa > fuori ? 0 : (casa == fuori ? 1 : 2); }

// Exact scores cl37..cl61 in field order; any other score goes to cl62.
int campo_risultato_esatto(int gh, int ga) {
    static const std::array<const char*, 25> codici{"10", "20", "21", "30", "31", "32", "40", "41", "42",
                                                    "43", "01", "02", "12", "03", "13", "23", "04", "14",
                                                    "24", "34", "00", "11", "22", "33", "44"};
    const QString codice = QString::number(gh) + QString::number(ga);
    for (std::size_t i = 0; i < codici.size(); ++i)
        if (codice == QLatin1String(codici[i])) return 37 + int(i);
    return 62;
}

// The block of a team playing on its record's side. Returns whether it met a half-time result.
bool in_ruolo(RecordSquadra& r, const Gol& g) {
    const int R = r.lato();
    conta(r, 95);
    conta(r, 112);
    if (g.finale()) {
        const int gh = *g.gh, ga = *g.ga;
        conta(r, 96, gh > 2);
        conta(r, 97, ga > 2);
        conta(r, 98, gh > 1);
        conta(r, 99, ga > 1);
        conta(r, 110, gh > 0);
        conta(r, 111, ga > 0);
        conta(r, 104, gh > 2);
        conta(r, 105, ga > 2);
        conta(r, 106, gh > 1);
        conta(r, 107, ga > 1);
    }
    if (g.primo_tempo()) {
        const int hh = *g.hh, ha = *g.ha;
        conta(r, 100, hh > 2);
        conta(r, 101, ha > 2);
        conta(r, 102, hh > 1);
        conta(r, 103, ha > 1);
        conta(r, 108, hh > 2);
        conta(r, 109, ha > 2);
        const int proprio = R == 1 ? hh : ha, altrui = R == 1 ? ha : hh;
        conta(r, proprio > altrui ? 63 : (proprio == altrui ? 64 : 65));
        if (g.finale()) conta(r, 18 + 3 * segno(hh, ha) + segno(*g.gh, *g.ga));
    }
    if (g.finale()) {
        const int gh = *g.gh, ga = *g.ga, somma = gh + ga;
        conta(r, gh > 0 ? 27 : 29);
        conta(r, ga > 0 ? 28 : 30);
        conta(r, 92, R == 1 ? gh > 1 : ga > 0);
        if (somma <= 1) conta(r, 31);
        else if (somma == 2) { conta(r, 32); conta(r, 33); }
        else if (somma == 3) { conta(r, 33); conta(r, 34); }
        else if (somma <= 6) { conta(r, 34); conta(r, 35); }
        else { conta(r, 34); conta(r, 36); }
        conta(r, somma % 2 == 0 ? 72 : 73);
        conta(r, campo_risultato_esatto(gh, ga));
    }
    return g.primo_tempo();
}

// The block of a team playing on the other side: its own goals seen from the record's side.
void altro_ruolo(RecordSquadra& r, const Gol& g) {
    conta(r, 112);
    if (g.finale()) {
        conta(r, 105, *g.gh > 2);
        conta(r, 104, *g.ga > 2);
        conta(r, 107, *g.gh > 1);
        conta(r, 106, *g.ga > 1);
    }
    if (g.primo_tempo()) {
        conta(r, 109, *g.hh > 2);
        conta(r, 108, *g.ha > 2);
    }
}

// The standings of one team: its own goals `fatti`, the other's `subiti`, at home or away.
void classifica(RecordSquadra& r, int fatti, int subiti, bool in_casa) {
    const int s = fatti > subiti ? 0 : (fatti == subiti ? 1 : 2);
    if (s != 2) aggiungi(r, 1, s == 0 ? 3 : 1);
    aggiungi(r, 2, 1);
    aggiungi(r, 3 + s, 1);
    aggiungi(r, 6, fatti);
    aggiungi(r, 7, subiti);
    aggiungi(r, (in_casa ? 8 : 13) + s, 1);
    // cl11/cl12 and cl16/cl17 keep the match frame: home goals, away goals at home; away goals,
    // home goals away.
    aggiungi(r, in_casa ? 11 : 16, fatti);
    aggiungi(r, in_casa ? 12 : 17, subiti);
}

} // namespace

RecordSquadra::RecordSquadra(const QString& nome, int lato) : squadra(nome) {
    for (int k = 1; k <= 17; ++k) cl[k] = -1;
    cl[94] = float(lato);
}

Contatori::Contatori(const QList<std::pair<QString, int>>& squadre) {
    for (const auto& [nome, lato] : squadre) aggiungi_squadra(nome, lato);
}

void Contatori::aggiungi_squadra(const QString& nome, int lato) {
    if (record(nome, lato)) return;
    per_nome_[nome.toCaseFolded()].append(int(records_.size()));
    records_.append(RecordSquadra(nome, lato));
    per_grafia_.clear();
}

QList<int> Contatori::indici(const QString& nome) const {
    if (const auto trovati = per_grafia_.constFind(nome); trovati != per_grafia_.cend()) return *trovati;
    return per_grafia_[nome] = per_nome_.value(nome.toCaseFolded());
}

const RecordSquadra* Contatori::record(const QString& nome, int lato) const {
    for (int i : indici(nome))
        if (records_[i].lato() == lato) return &records_[i];
    return nullptr;
}

void Contatori::applica(const PartitaPassata& partita, const scommessa::Handicap& handicap) {
    const Gol g = gol_di(partita);
    const QList<int> casa = indici(partita.casa), fuori = indici(partita.fuori);

    for (int lato : {1, 2})
        for (int i : lato == 1 ? casa : fuori) {
            RecordSquadra& r = records_[i];
            if (r.lato() == lato) primo_tempo_disponibile_ = in_ruolo(r, g) || primo_tempo_disponibile_;
            else altro_ruolo(r, g);
        }
    if (!g.finale()) return;

    const int gh = *g.gh, ga = *g.ga;
    for (int i : casa) classifica(records_[i], gh, ga, true);
    for (int i : fuori) classifica(records_[i], ga, gh, false);

    const float casa_h = handicap.su_casa ? float(gh) + handicap.valore : float(gh);
    const float fuori_h = handicap.su_casa ? float(ga) : float(ga) + handicap.valore;
    const int esito = casa_h > fuori_h ? 0 : (casa_h == fuori_h ? 1 : 2);
    // Outcome 1: home cl66, away cl67; X: home cl71, away cl70; 2: home cl69, away cl68.
    constexpr int per_casa[3] = {66, 71, 69}, per_fuori[3] = {67, 70, 68};
    for (int i : casa) conta(records_[i], per_casa[esito]);
    for (int i : fuori) conta(records_[i], per_fuori[esito]);
}

bool Contatori::percorri(SorgentePartite& sorgente, const scommessa::Handicap& handicap, const Progresso& progresso) {
    QList<PartitaPassata> partite;
    try {
        partite = sorgente.partite();
    } catch (const std::exception&) {
        return false;
    }
    const int totale = sorgente.totale_avanzamento(partite);
    int fatte = 0;
    if (progresso) progresso(0, totale);
    for (const auto& p : partite) {
        applica(p, handicap);
        if (progresso) progresso(++fatte, totale);
    }
    return true;
}

scommessa::Handicap handicap_contatori(const fs::path& cartella_archivi) {
    std::error_code ec;
    const fs::path file = cartella_archivi / "hnd.dat";
    if (fs::exists(file, ec))
        if (const auto h = scommessa::leggi_handicap(file)) return *h;
    return scommessa::Handicap{true, 0.0f};
}

// ---- championship ----

int ultima_giornata_percorsa(const ParametriCampionato& p) {
    // Counts from list files and combos are bounded before they size anything.
    const int giornata = std::clamp(p.giornata, 0, massima_giornata), squadre = std::clamp(p.squadre, 0, massima_giornata);
    return std::max(0, p.ordinale == 1 ? giornata - 1 : 2 * squadre - 2);
}

CalendarioLetto leggi_calendario(const fs::path& archivio) {
    auto db = db::Database::open(archivio, /*readOnly=*/true);
    CalendarioLetto c;
    // Every field in the table's order: the statement's columns name them.
    auto st = db.prepare(QStringLiteral("SELECT * FROM \"calendario\" ORDER BY rowid"));
    c.campi = st.columnNames();
    while (st.step()) c.righe << st.row();
    return c;
}

SorgenteCampionato::SorgenteCampionato(fs::path archivio, ParametriCampionato parametri, const CalendarioLetto* letto)
    : archivio_(std::move(archivio)), p_(std::move(parametri)), letto_(letto) {}

std::vector<int> colonne_data(const QStringList& campi, int slot) {
    std::vector<int> colonne(size_t(std::max(0, slot)) + 1, -1);
    for (int m = 1; m <= slot; ++m) colonne[size_t(m)] = int(campi.indexOf(campionato::nome_d(m)));
    return colonne;
}

QList<PartitaPassata> SorgenteCampionato::partite() {
    QList<PartitaPassata> partite;
    const int ultima = ultima_giornata_percorsa(p_);
    if (ultima < 1) return partite;
    // Until an earlier pass of the championship was made, the head-to-head analysis counts nothing.
    if (p_.partita_in_esame && !p_.seconda_passata) return partite;

    CalendarioLetto proprio;
    if (!letto_) proprio = leggi_calendario(archivio_);
    const CalendarioLetto& calendario = letto_ ? *letto_ : proprio;
    const QStringList& campi = calendario.campi;
    // The first row of each match-day number, as the index c1 finds it.
    QMap<int, db::Row> giornate;
    for (const auto& riga : calendario.righe) {
        bool ok = false;
        const int numero = riga.value(1).toString().trimmed().toInt(&ok);
        if (ok && numero >= 1 && numero <= ultima && !giornate.contains(numero)) giornate.insert(numero, riga);
    }

    const int slot = std::clamp(p_.num_squadre_giornata, 0, massima_giornata) / 2;
    const std::vector<int> colonna_data = colonne_data(campi, slot);
    for (const auto& riga : giornate) {
        for (int m = 1; m <= slot; ++m) {
            if (campionato::col_primo_fuori(m) >= riga.size()) break;
            if (p_.data_analisi.isValid()) {
                const int colonna = colonna_data[size_t(m)];
                const QDate d = colonna < 0 ? QDate() : data_campo(riga[colonna]);
                if (!d.isValid() || !(d < p_.data_analisi)) continue;
            }
            const auto valore = [&](int c) { return testo_campo(riga[c]); };
            PartitaPassata p{valore(campionato::col_casa(m)),        valore(campionato::col_fuori(m)),
                             valore(campionato::col_finale_casa(m)), valore(campionato::col_finale_fuori(m)),
                             valore(campionato::col_primo_casa(m)),  valore(campionato::col_primo_fuori(m))};
            // Whole names, home against home and away against away: an empty name matches nothing.
            if (p_.partita_in_esame && (p.casa.isEmpty() || !p_.coppie.contains(std::pair{p.casa, p.fuori}))) continue;
            partite << p;
        }
    }
    return partite;
}

int SorgenteCampionato::totale_avanzamento(const QList<PartitaPassata>&) const {
    const int squadre = p_.num_squadre > 0 ? p_.num_squadre : p_.num_squadre_giornata;
    return ultima_giornata_percorsa(p_) * (std::clamp(squadre, 0, massima_giornata) / 2);
}

// ---- cup ----

SorgenteCoppa::SorgenteCoppa(fs::path archivio, QDate data_partita)
    : archivio_(std::move(archivio)), data_(data_partita) {}

QList<PartitaPassata> SorgenteCoppa::partite() {
    QList<PartitaPassata> partite;
    if (!data_.isValid()) return partite;
    auto db = db::Database::open(archivio_, /*readOnly=*/true);
    // The bound goes to the database as an ISO date, whatever the locale.
    auto st = db.prepare(QStringLiteral(
        "SELECT \"data\", \"squadraA\", \"squadraB\", \"risA\", \"risB\", \"risA1\", \"risB1\" "
        "FROM \"archivio\" WHERE \"data\" < ? ORDER BY rowid"));
    st.bind(1, data_);
    while (st.step()) {
        const QDate d = data_campo(st.value(0));
        if (!d.isValid() || !(d < data_)) continue;
        const auto valore = [&](int c) { return testo_campo(st.value(c)); };
        partite << PartitaPassata{valore(1), valore(2), valore(3), valore(4), valore(5), valore(6)};
    }
    return partite;
}

} // namespace vm::analisi
