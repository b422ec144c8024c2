#pragma once
// The real result check of the grand-prix development: each event row judged from the grand-prix
// archive it names (the first row of its circuit and driver, names compared whole, values bound),
// by the one judge of the events 4..7 (esito_evento_gp) held to the development's limits. A row
// without an entered result, or whose archive cannot be used, stops the check before anything is
// marked: no bet is ever reported lost for a missing result.
#include "core/grandprix/sviluppo_gp.h"

#include <QString>

#include <filesystem>
#include <vector>

namespace vm::gp {

enum class MotivoArresto {
    nessuno,
    senza_risultato,     // no archive row, an empty or not-entered position, or an unknown event
    nome_non_valido,     // the archive name is not "f1" + four digits + ".mdb"
    archivio_illeggibile // the archive would not open or could not be read
};

struct EsitiRealiGp {
    std::vector<bool> verificate;  // item r - 1 for row r; empty when stopped
    int riga = 0;                  // the row (1-based) that stopped the check; 0 when none did
    MotivoArresto motivo = MotivoArresto::nessuno;
    QString archivio;              // the archive of that row
    bool completi() const { return motivo == MotivoArresto::nessuno; }
};

// Every archive is opened once and only read.
EsitiRealiGp esiti_reali_gp(const std::filesystem::path& cartella_archivi, const std::vector<RigaEventoGp>& righe);

} // namespace vm::gp
