#include "core/analysis/ricerca_coppe.h"

#include "core/analysis/nomi.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"

namespace vm::analisi {

std::optional<PartitaAnalizzata> analizza_partita_coppa(const std::filesystem::path&, const PartitaScelta&, Stagione) {
    return std::nullopt;  // the cup search is not there yet
}

void cerca_coppe(const std::filesystem::path& cartella_archivi, Stagione stagione, EsitoRicerca& esito) {
    const auto templist = cartella_archivi / nome_templist;
    std::error_code ec;
    if (!std::filesystem::exists(templist, ec)) {  // the chooser writes it whenever it ticks the cups
        esito.errori << ErroreRicerca{lingua::da_tradurre("Le partite delle coppe non sono state analizzate"),
                                      QString::fromLatin1(nome_templist)};
        return;
    }
    TemplistLetto letto;
    try {
        letto = leggi_templist(templist, leggi_list2(cartella_archivi / nome_list2));
    } catch (const seq::DamagedFile& e) {
        esito.errori << ErroreRicerca{lingua::da_tradurre("Elenco delle partite delle coppe illeggibile"),
                                      QString::fromLocal8Bit(e.what())};
        return;
    }
    for (const auto& s : letto.scartate)
        esito.errori << ErroreRicerca{lingua::da_tradurre("Partita di coppa scartata"),
                                      QString::number(s.record) + " (" + s.valore + ")"};
    int senza_riga = 0;
    for (const auto& p : letto.partite) {
        auto riga = analizza_partita_coppa(cartella_archivi, p, stagione);
        if (!riga) {
            ++senza_riga;
            continue;
        }
        riga->campionato = numero_coppe;
        riga->serie = abbrevia_competizione(p.competizione);
        riga->archivio = p.file;
        riga->giornata = 0;
        esito.partite << *riga;
    }
    if (senza_riga > 0)
        esito.errori << ErroreRicerca{lingua::da_tradurre("Le partite delle coppe non sono state analizzate"),
                                      QString::number(senza_riga)};
}

} // namespace vm::analisi
