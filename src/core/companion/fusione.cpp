#include "core/companion/fusione.h"

#include "core/companion/gruppo_quote.h"
#include "core/files/file_sicuri.h"
#include "core/text/seqtext.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace vm::compagno {

bool nome_gruppo_valido(const QString& nome) {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9@-]{1,50}")));
    return re.match(nome).hasMatch();
}

namespace {
QString file_gruppo(const QString& cartella, const QString& nome) { return QDir(cartella).filePath(nome + ".qorv"); }

// The whole group, or the reason it cannot be read.
EsitoFusione esito(EsitoFusione::Tipo tipo, const QString& gruppo = {}, const QString& dettaglio = {}, int partite = 0) {
    EsitoFusione e;
    e.tipo = tipo;
    e.gruppo = gruppo;
    e.dettaglio = dettaglio;
    e.partite = partite;
    return e;
}

std::optional<GruppoQuote> leggi(const QString& cartella, const QString& nome, QString* perche) {
    try {
        return leggi_gruppo(seq::leggi_file_dati(QFile::encodeName(file_gruppo(cartella, nome)).toStdString(), limite_file_gruppo));
    } catch (const seq::DamagedFile& e) {
        *perche = QString::fromStdString(e.what());
        return std::nullopt;
    }
}
} // namespace

int partite_del_gruppo(const QString& cartella_sistemi, const QString& nome) {
    QString perche;
    const auto g = leggi(cartella_sistemi, nome, &perche);
    return g ? int(g->righe.size()) : -1;
}

EsitoFusione fondi_gruppi(const QString& cartella, const QStringList& gruppi, const QString& nome, bool sostituisci) {
    if (gruppi.isEmpty()) return esito(EsitoFusione::ElencoVuoto);
    if (!nome_gruppo_valido(nome)) return esito(EsitoFusione::NomeNonValido, nome);
    if (!sostituisci && QFile::exists(file_gruppo(cartella, nome))) return esito(EsitoFusione::EsisteGia, nome);
    GruppoQuote fusa;
    for (int i = 0; i < gruppi.size(); ++i) {
        QString perche;
        const auto g = leggi(cartella, gruppi[i], &perche);
        if (!g) return esito(EsitoFusione::GruppoIlleggibile, gruppi[i], perche);
        if (i == 0) fusa.bookmaker = g->bookmaker;
        if (fusa.righe.size() + g->righe.size() > righe_massime) return esito(EsitoFusione::TroppePartite, gruppi[i]);
        fusa.righe += g->righe;
    }
    bool completa = false;
    const QByteArray dati = scrivi_gruppo(fusa, false, &completa);
    if (!completa || !file::scrivi_sicuro(file_gruppo(cartella, nome).toStdString(), dati))
        return esito(EsitoFusione::ScritturaFallita, nome);
    return {EsitoFusione::Fatta, nome, {}, int(fusa.righe.size())};
}

} // namespace vm::compagno
