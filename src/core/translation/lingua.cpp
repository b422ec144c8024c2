#include "core/translation/lingua.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"

namespace vm::lingua {

bool lingua_valida(const QString& lingua) { return lingua == kItaliano || lingua == kInglese; }

std::optional<QString> leggi_file_lingua(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    try {
        auto r = seq::Reader::fromFile(file);
        return r.text();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool scrivi_file_lingua(const std::filesystem::path& file, const QString& lingua) {
    seq::Writer w;
    w.text(lingua).endLine();
    return w.save(file);
}

std::filesystem::path file_lingua() {
    return std::filesystem::path(programma::stato().cartella_programma.toStdString()) / "lang";
}

QString leggi_lingua_programma() {
    auto& s = programma::stato();
    const auto letta = leggi_file_lingua(file_lingua());
    s.lingua = letta && lingua_valida(*letta) ? *letta : kItaliano;
    std::error_code ec;
    if (!letta && !std::filesystem::exists(file_lingua(), ec)) scrivi_file_lingua(file_lingua(), s.lingua);
    return letta.value_or(QString());
}

void carica_lingua() {
    leggi_lingua_programma();
    programma::stato().lingua_origine = kItaliano;
}

bool cambia_lingua(const QString& nuova) {
    auto& s = programma::stato();
    s.lingua_origine = s.lingua;
    s.lingua = lingua_valida(nuova) ? nuova : kItaliano;
    return scrivi_file_lingua(file_lingua(), s.lingua);
}

} // namespace vm::lingua
