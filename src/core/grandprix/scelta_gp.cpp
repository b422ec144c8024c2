/*
 * Lists an archive's grands prix, proposes the one to forecast and stores the chosen one as a mark
 * in the archive. A grand prix is identified by its date throughout, from the grouping of the rows
 * to the UPDATE that marks them. proposta_gran_premio relies on the newest-first order that
 * gran_premi_archivio gives.
 */
#include "core/grandprix/scelta_gp.h"

#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/grandprix/sessione.h"
#include "core/db/database.h"
#include "core/grandprix/eventi_gp.h"
#include "core/text/formats.h"

#include <map>

namespace vm::gp {

std::vector<VoceGranPremio> gran_premi_archivio(const std::filesystem::path& cartella, const QString& nome) {
    std::map<QDate, VoceGranPremio> per_data;
    try {
        Sessione s;
        s.apri(cartella, nome);
        for (const RigaGp& r : s.righe()) {
            if (!r.data.isValid()) continue;
            // The first row of a date supplies the name and circuit and starts as still to run;
            // later rows of that date can only clear da_correre.
            auto [it, nuova] = per_data.try_emplace(r.data);
            VoceGranPremio& v = it->second;
            if (nuova) {
                v = {r.data, r.gpn, r.circuito, true};
            }
            // An arrival of 100 is an entered position too, so it marks the race as run.
            if (posizione_nota(r.pos_a)) v.da_correre = false;
        }
    } catch (const std::exception&) {
        return {};
    }
    std::vector<VoceGranPremio> voci;
    // The map sorts by ascending date, so walking it backwards gives the newest first.
    for (auto it = per_data.rbegin(); it != per_data.rend(); ++it) voci.push_back(it->second);
    return voci;
}

std::optional<std::size_t> proposta_gran_premio(const std::vector<VoceGranPremio>& voci) {
    std::optional<std::size_t> scelta;
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (voci[i].da_correre) scelta = i;  // newest first: the last one found is the earliest
    return scelta;
}

int segna_analizzare(const std::filesystem::path& cartella, const QString& nome, std::optional<QDate> data) {
    try {
        auto db = vm::db::Database::open(percorso_gp(cartella, nome));
        // Clearing and marking share one transaction, so the old mark is not given up without the
        // new one being set.
        db.begin();
        db.exec(QStringLiteral("UPDATE archivio SET analizzare = 0"));
        int segnate = 0;
        if (data) {
            db.exec(QStringLiteral("UPDATE archivio SET analizzare = 1 WHERE data = ?"), {vm::fmt::isoDate(*data)});
            // Read straight after the marking UPDATE, so that it counts those rows and not the
            // cleared ones; a date without rows gives 0.
            segnate = db.changes();
        }
        db.commit();
        return segnate;
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace vm::gp
