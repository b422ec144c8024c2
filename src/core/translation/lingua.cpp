#include "core/translation/lingua.h"
#include "core/files/lettura_limitata.h"
#include "core/files/scrittura_tenuta.h"
#include "core/programma/nella_cartella.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"

namespace vm::lingua {

namespace {

// The writes of the language file queued off the calling thread: its readers wait for them.
file::ScritturaTenuta& in_coda() {
    static file::ScritturaTenuta c;
    return c;
}

// Queues the language for the program folder's file of the moment.
QFuture<bool> accoda_lingua(const QString& lingua) {
    return in_coda().accoda([file = file_lingua(), lingua] { return scrivi_file_lingua(file, lingua); });
}

} // namespace

bool lingua_valida(const QString& lingua) { return lingua == kItaliano || lingua == kInglese; }

std::optional<QString> leggi_file_lingua(const std::filesystem::path& file) {
    in_coda().attendi();
    // Only the first value counts: a few bytes are read, whatever the size of the file.
    file::FileLetto letto = file::leggi_limitato(file, massimo_file_lingua);
    if (letto.esito != file::EsitoLettura::letto && letto.esito != file::EsitoLettura::troppo_grande) return std::nullopt;
    QByteArray inizio = std::move(letto.dati);
    // The first line is enough; one longer than the read holds no language name anyway.
    if (const qsizetype fine = inizio.indexOf('\n'); fine >= 0) inizio.truncate(fine + 1);
    try {
        seq::Reader r(inizio);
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
    return std::filesystem::path(programma::nella_cartella(programma::stato().cartella_programma, QStringLiteral("lang")).toStdString());
}

QString leggi_lingua_programma() {
    auto& s = programma::stato();
    const auto letta = leggi_file_lingua(file_lingua());
    s.lingua = letta && lingua_valida(*letta) ? *letta : kItaliano;
    std::error_code ec;
    if (!letta && !std::filesystem::exists(file_lingua(), ec)) accoda_lingua(s.lingua);
    return letta.value_or(QString());
}

QString lingua_della_cartella(const QString& cartella) {
    const QString file = programma::nella_cartella(cartella, QStringLiteral("lang"));
    if (file.isEmpty()) return {};
    const auto letta = leggi_file_lingua(std::filesystem::path(file.toStdString()));
    return letta && lingua_valida(*letta) ? *letta : QString();
}

void carica_lingua() {
    leggi_lingua_programma();
    programma::stato().lingua_origine = kItaliano;
}

QFuture<bool> cambia_lingua(const QString& nuova) {
    auto& s = programma::stato();
    s.lingua_origine = s.lingua;
    s.lingua = lingua_valida(nuova) ? nuova : kItaliano;
    return accoda_lingua(s.lingua);
}

} // namespace vm::lingua
