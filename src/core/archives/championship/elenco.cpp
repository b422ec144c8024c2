#include "core/archives/championship/elenco.h"

#include "core/text/seqtext.h"

namespace vm::campionato {

namespace {
QString testo(const QVariant& v) {
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}
} // namespace

QList<RigaElenco> leggi_elenco(const std::filesystem::path& file) {
    QList<RigaElenco> righe;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return righe;
    auto in = seq::Reader::fromFile(file);
    while (!in.atEnd()) {
        RigaElenco r;
        r.file = testo(in.value());
        if (in.atEnd() && r.file.isEmpty()) break;  // a trailing blank line
        r.serie = testo(in.value());
        r.stagione = testo(in.value());
        r.squadre = testo(in.value());
        r.quinto = testo(in.value());
        righe.append(r);
    }
    return righe;
}

std::optional<RigaElenco> cerca_riga(const std::filesystem::path& file, const QString& serie,
                                     const QString& stagione) {
    for (const auto& r : leggi_elenco(file))
        if (r.serie == serie && r.stagione == stagione) return r;
    return std::nullopt;
}

} // namespace vm::campionato
