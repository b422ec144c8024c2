#pragma once
// The grands prix of one archive as the analysis set-up window lists them, and the archive's
// mark of the grand prix to analyse (archivio.analizzare, read by no other part).
#include <QDate>
#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

namespace vm::gp {

struct VoceGranPremio {
    QDate data;
    QString gpn, circuito;
    bool da_correre = false;  // no row of that date has an arrival position entered
};

// The grands prix of the archive, newest first, one per date (a double-header at one circuit
// gives two). Empty when the archive cannot be read.
std::vector<VoceGranPremio> gran_premi_archivio(const std::filesystem::path& cartella, const QString& nome);
// The grand prix proposed for the forecast: the earliest one not run yet (an index into `voci`).
std::optional<std::size_t> proposta_gran_premio(const std::vector<VoceGranPremio>& voci);
// Marks the rows of the grand prix of `data` (none: no grand prix) and clears every other row
// of that archive only. Returns the rows marked; -1 when the archive cannot be written.
int segna_analizzare(const std::filesystem::path& cartella, const QString& nome, std::optional<QDate> data);

} // namespace vm::gp
