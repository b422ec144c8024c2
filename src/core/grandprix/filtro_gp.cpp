/*
 * Runs the AND/LINK filter over a system's bets and lays out the driver rows of its editor. Both
 * functions work from the same Integrali: one passes its driver count to the evaluator, the other
 * reads its drivers one by one.
 */
#include "core/grandprix/filtro_gp.h"

#include "core/filters/filtro_scommesse.h"
#include "core/grandprix/eventi_gp.h"

namespace vm::gp {

namespace sc = vm::scommessa;

std::vector<std::uint32_t> controllo_filtro(const sc::Integrali& integrali, const vm::filtri::TabelleAndLink& tabelle) {
    vm::filtri::TabelleAndLink t = tabelle;
    vm::filtri::completa_tlink(t);
    return vm::filtri::passanti_integrali(vm::filtri::ValutatoreAndLink(t, integrali.partite()), integrali);
}

std::array<RigaEditoreGp, 13> righe_editore_gp(const sc::Integrali& integrali) {
    std::array<RigaEditoreGp, 13> righe;
    for (auto& r : righe) r.pilota = r.team = QString::fromLatin1(sc::riga_vuota_editore);
    // Drivers are numbered from 1 and rows from 0; rows past the last driver keep attiva false.
    for (int p = 1; p <= integrali.partite() && p <= 13; ++p) {
        const sc::PartitaInGioco& pilota = integrali.partita_in_gioco(p);
        RigaEditoreGp& r = righe[std::size_t(p - 1)];
        r.attiva = true;
        r.pilota = pilota.casa;
        r.team = pilota.fuori;
        r.codice = pilota.codice_partita;
        // voci and codici grow in step, so an item's position also finds its code: events 4 and 7
        // give the codes 0, 4, 7.
        r.voci << QString::fromLatin1(sc::voce_nessun_evento);
        r.codici.push_back(0);
        for (int e : pilota.eventi) {
            r.voci << evento_testo_gp(e);
            r.codici.push_back(e);
        }
    }
    return righe;
}

} // namespace vm::gp
