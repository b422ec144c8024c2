/*
 * Computes each entered driver's percentages for a coming grand prix from his earlier rows.
 * analisi_gp groups the chosen archive by driver, adds the previous season found by
 * cerca_database_prec when asked, and passes each driver's rows through Conti. The totals are then
 * divided by the number of rows. A driver without rows keeps the no-data defaults, which
 * testo_figura shows as dots.
 */
#include "core/grandprix/statistiche.h"

#include "core/archives/grandprix/sessione.h"
#include "core/archives/liste.h"
#include "core/grandprix/eventi_gp.h"
#include "core/text/formats.h"

#include <algorithm>
#include <map>

namespace vm::gp {
namespace {

// Running totals over one driver's earlier rows. gare grows even for a row without positions, so a
// missing result lowers the averages instead of being skipped.
struct Conti {
    float classificati = 0, punti_arrivo = 0, punti_partenza = 0;
    int gare = 0;
    void conta(const RigaGp& r) {
        ++gare;
        // An arrival of 100 adds neither a classification nor points: arrivals 1, 4 and 100 give
        // classificati 2, punti_arrivo 115 and gare 3.
        if (const auto a = posizione_nota(r.pos_a); a && *a != 100) {
            classificati += 1;
            punti_arrivo += float(punti_posizione(*a));
        }
        if (const auto p = posizione_nota(r.pos_p)) punti_partenza += float(punti_posizione(*p));
    }
};

// Every row of one archive by driver (name compared exactly, as the archive binds it).
std::multimap<QString, RigaGp> righe_per_pilota(const std::filesystem::path& cartella, const QString& nome,
                                                QString* serie = nullptr, QString* stagione = nullptr) {
    // Nothing is caught here: analisi_gp handles a failure differently for the current season and
    // for the previous one.
    std::multimap<QString, RigaGp> per_pilota;
    Sessione s;
    s.apri(cartella, nome);
    if (serie) *serie = s.serie();
    if (stagione) *stagione = s.stagione();
    for (const RigaGp& r : s.righe()) per_pilota.emplace(r.pilota, r);
    return per_pilota;
}

int anno(const QString& stagione) { return int(vm::fmt::val(stagione)); }

} // namespace

int punti_posizione(int posizione) {
    switch (posizione) {
    case 1: return 100;
    case 2: return 50;
    case 3: return 25;
    case 4: return 15;
    case 5: return 10;
    case 6: return 5;
    default: return 0;
    }
}

QString cerca_database_prec(const std::filesystem::path& cartella, const QString& nome) {
    QString serie, stagione;
    try {
        Sessione s;
        s.apri(cartella, nome);
        serie = s.serie();
        stagione = s.stagione();
    } catch (const std::exception&) {
        return {};
    }
    const auto lista = vm::archivi::leggi_file_lista(cartella / "list3.dat", 4);
    // The first matching line in file order wins. The competition is compared as text, the season
    // as a number: for 2004 the line must say 2003.
    for (const QStringList& riga : lista.righe)
        if (riga.value(1) == serie && anno(riga.value(2)) == anno(stagione) - 1 && nome_valido(riga.value(0)))
            return riga.value(0);
    return {};
}

std::vector<FigurePilota> analisi_gp(const std::filesystem::path& cartella, const GranPremioScelto& gp,
                                     bool precedente) {
    std::vector<FigurePilota> figure;
    std::multimap<QString, RigaGp> correnti, passati;
    QString serie;
    try {
        correnti = righe_per_pilota(cartella, gp.archivio, &serie);
    } catch (const std::exception&) {
        return figure;
    }
    if (precedente) {
        if (const QString prec = cerca_database_prec(cartella, gp.archivio); !prec.isEmpty()) {
            try {
                passati = righe_per_pilota(cartella, prec);
            } catch (const std::exception&) {
                // With no rows here, every lookup below finds an empty range and the figures rest
                // on the current season alone.
                passati.clear();
            }
        }
    }

    std::vector<RigaGp> iscritti;
    for (const auto& [pilota, r] : correnti)
        if (r.data == gp.data) iscritti.push_back(r);
    // The multimap orders names with regard to case, so the entrants are sorted again without it;
    // the stable sort keeps names that differ only in case in their earlier order.
    std::stable_sort(iscritti.begin(), iscritti.end(), [](const RigaGp& a, const RigaGp& b) {
        return a.pilota.compare(b.pilota, Qt::CaseInsensitive) < 0;
    });

    // For numero_gp 11 this is 10 * 80 / 100 = 8: a driver with 8 earlier rows is frequent, one
    // with 7 is not. At the first grand prix the threshold is 0 and everyone passes.
    const float soglia = float(std::max(gp.numero_gp - 1, 0)) * 80.0f / 100.0f;
    for (const RigaGp& iscritto : iscritti) {
        Conti c;
        int gare_stagione = 0;
        const auto [da, a] = correnti.equal_range(iscritto.pilota);
        // The date must be strictly earlier, so the forecast grand prix never feeds its own
        // figures, even when its result is already entered.
        for (auto it = da; it != a; ++it)
            if (it->second.data.isValid() && it->second.data < gp.data) {
                c.conta(it->second);
                ++gare_stagione;
            }
        // Rows of the previous season enter the averages but not gare_stagione, which is compared
        // with this season's threshold.
        const auto [pda, pa] = passati.equal_range(iscritto.pilota);
        for (auto it = pda; it != pa; ++it) c.conta(it->second);

        FigurePilota f;
        f.serie = serie;
        f.gpn = iscritto.gpn;
        f.circuito = iscritto.circuito;
        f.pilota = iscritto.pilota;
        f.team = iscritto.team;
        f.archivio = gp.archivio;
        f.frequente = !(soglia > float(gare_stagione));
        // Also keeps the divisions below from dividing by zero.
        if (c.gare >= 1) {
            const float n = float(c.gare);
            // Two classified arrivals in three rows give 66.67, and so 33.33 for non_classificato.
            f.classificato = c.classificati * 100.0f / n;
            f.non_classificato = 100.0f - f.classificato;
            // A win earns 100 points, so this is the share of the highest possible total: 115
            // points in three rows give 38.33.
            f.vincente = c.punti_arrivo * 100.0f / (n * 100.0f);
            f.pole = c.punti_partenza * 100.0f / (n * 100.0f);
        }
        figure.push_back(f);
    }
    return figure;
}

QString testo_figura(float figura) {
    // The marks are recognised after formatting, with the decimal comma. Computed figures stay
    // within 0..100, so none of them can be taken for -1 or 101.
    const QString t = vm::fmt::format(double(figura), "##0.00");
    return t == QLatin1String("-1,00") || t == QLatin1String("101,00") ? QStringLiteral("...") : t;
}

} // namespace vm::gp
