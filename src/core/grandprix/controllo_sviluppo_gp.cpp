#include "core/grandprix/controllo_sviluppo_gp.h"

#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/grandprix/sessione.h"
#include "core/grandprix/controllo_vincita_gp.h"

#include <map>
#include <optional>
#include <utility>

namespace vm::gp {

namespace {

struct Posizioni {
    std::optional<int> partenza, arrivo;
};
// (circuit, driver) -> the first row's positions; none when the archive could not be read.
using Risultati = std::map<std::pair<QString, QString>, Posizioni>;

std::optional<Risultati> leggi_archivio(const std::filesystem::path& cartella, const QString& nome) {
    try {
        Sessione s;
        s.apri(cartella, nome);
        Risultati r;
        // Rows come by date: the first of a circuit and driver is his earliest race there.
        for (const RigaGp& g : s.righe())
            r.try_emplace({g.circuito, g.pilota}, Posizioni{posizione_nota(g.pos_p), posizione_nota(g.pos_a)});
        return r;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

EsitiRealiGp esiti_reali_gp(const std::filesystem::path& cartella_archivi, const std::vector<RigaEventoGp>& righe) {
    EsitiRealiGp e;
    std::map<QString, std::optional<Risultati>> archivi;
    auto ferma = [&e](int riga, MotivoArresto motivo, const QString& archivio) {
        e.verificate.clear();
        e.riga = riga;
        e.motivo = motivo;
        e.archivio = archivio;
    };
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const RigaEventoGp& r = righe[i];
        const int riga = int(i) + 1;
        // A name read from a saved file must not reach outside the archives folder.
        if (!nome_valido(r.archivio)) {
            ferma(riga, MotivoArresto::nome_non_valido, r.archivio);
            return e;
        }
        auto it = archivi.find(r.archivio);
        if (it == archivi.end()) it = archivi.emplace(r.archivio, leggi_archivio(cartella_archivi, r.archivio)).first;
        if (!it->second) {
            ferma(riga, MotivoArresto::archivio_illeggibile, r.archivio);
            return e;
        }
        const auto p = it->second->find({r.gran_premio, r.pilota});
        const vm::scommessa::Esito esito =
            p == it->second->end() ? vm::scommessa::Esito::non_valutato
                                   : esito_evento_gp(r.evento, p->second.partenza, p->second.arrivo, LimitiGp::sviluppo);
        if (esito == vm::scommessa::Esito::non_valutato) {
            ferma(riga, MotivoArresto::senza_risultato, r.archivio);
            return e;
        }
        e.verificate.push_back(esito == vm::scommessa::Esito::vero);
    }
    return e;
}

} // namespace vm::gp
