// Completes a shipped championship season (data/results/<code>_<yyyy-yyyy>.csv) from other files
// of results of the same season (football-data, football.json, ...) through the engine's import:
//   completa_stagione --tabella <nomi_club.tsv> season.csv results-file...
// In a scratch program folder holding the club-name table, the season becomes an archive as the
// build makes it, the files are imported onto it as `velmar_eng --importa` would (results left
// empty are filled, a match not played yet takes the file's date, a differing result stays as
// the season has it), and every line of the season whose match changed is written back from the
// archive: date, half-time and final goals, keeping its names, match day and line order. The
// season file is replaced safely, and only when the import added no match and no club: a file
// that would give a club a second name, add a match or move one changes nothing (exit 1).
// Differing results are listed, never taken.
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/importa.h"
#include "core/archives/championship/sessione.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/db/database.h"
#include "core/files/file_sicuri.h"
#include "core/programma/stato.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

namespace fs = std::filesystem;
using namespace vm;

namespace {

const QStringList colonne = {"date", "matchday", "home", "away", "ht_home", "ht_away", "ft_home", "ft_away"};

QString campo_csv(const QString& v) {
    if (!v.contains(',') && !v.contains('"') && !v.contains('\n') && !v.contains('\r')) return v;
    return '"' + QString(v).replace('"', QStringLiteral("\"\"")) + '"';
}

void stampa(FILE* f, const QString& t) { std::fprintf(f, "%s\n", qPrintable(t)); }

// The place of each line of the season in the archive: line number -> (match day, match).
std::map<int, std::pair<int, int>> posti(const campionato::StagioneImportata& stagione) {
    std::map<int, std::pair<int, int>> out;
    for (int g = 1; g <= stagione.giornate.size(); ++g)
        for (int m = 1; m <= stagione.giornate[g - 1].size(); ++m) out[stagione.giornate[g - 1][m - 1].riga] = {g, m};
    return out;
}

std::map<int, campionato::GiornataTesti> leggi_giornate(const fs::path& archivi, const QString& nome) {
    campionato::Sessione s;
    s.apri(archivi, nome);
    std::map<int, campionato::GiornataTesti> out;
    for (int g = 1; g <= s.giornate(); ++g)
        if (auto t = s.giornata(g)) out[g] = *t;
    return out;
}

int completa(const fs::path& tabella, const fs::path& csv, const QStringList& file) {
    QTemporaryDir lavoro;
    if (!lavoro.isValid()) throw std::runtime_error("cartella di lavoro non creata");
    programma::imposta_cartelle(lavoro.path());
    const fs::path cartella = lavoro.path().toStdString();
    const fs::path dir_archivi = programma::stato().percorso_archivi.toStdString();
    fs::create_directories(dir_archivi);
    fs::copy_file(tabella, cartella / archivi::nome_file_tabella_club);

    // The season as the build makes it.
    const QByteArray testo = campionato::leggi_file_csv(csv);
    const QString nome = [&] {
        campionato::crea_drawtc(dir_archivi / campionato::nome_drawtc);
        auto drawtc = db::Database::open(dir_archivi / campionato::nome_drawtc);
        return campionato::importa_stagione(dir_archivi, csv, &drawtc, false);
    }();
    const auto prima = leggi_giornate(dir_archivi, nome);
    const auto chi = campionato::stagione_da_nome(QString::fromStdString(csv.filename().string()));

    QList<archivi::FileDaImportare> da_importare;
    for (const QString& f : file) {
        archivi::FileDaImportare d;
        d.dati = archivi::leggi_risultati(fs::path(f.toStdString()));
        d.scelte.serie = chi.serie;
        d.scelte.stagione = chi.stagione;
        da_importare << d;
    }
    const auto esito = archivi::importa_risultati(dir_archivi, da_importare, {});
    if (!esito.ok()) {
        stampa(stderr, esito.errore);
        return 1;
    }
    bool rifiuta = false;
    for (const auto& p : esito.scritti) {
        stampa(stdout, QStringLiteral("%1 -> %2: partite aggiunte %3, risultati completati %4, risultati diversi lasciati %5")
                           .arg(p.dati.file, p.archivio)
                           .arg(p.partite_nuove)
                           .arg(p.risultati_completati)
                           .arg(p.differenze.size()));
        for (const auto& d : p.differenze)
            stampa(stdout, QStringLiteral("  %1: stagione %2, file %3").arg(d.partita, d.mio, d.del_file));
        for (const auto& n : p.nomi_nuovi) stampa(stderr, QStringLiteral("  squadra nuova: %1").arg(n.nel_file));
        if (p.archivio != nome || p.partite_nuove > 0 || !p.nomi_nuovi.isEmpty()) rifiuta = true;
    }
    if (rifiuta) {
        stampa(stderr, QStringLiteral("%1: non completata (partite o squadre nuove)").arg(QString::fromStdString(csv.string())));
        return 1;
    }

    const auto dopo = leggi_giornate(dir_archivi, nome);
    const auto stagione = campionato::prepara_stagione(campionato::leggi_csv(testo));
    const auto dove = posti(stagione);
    QStringList righe = QString::fromUtf8(testo).split('\n');
    int cambiate = 0;
    for (const auto& [numero, campi] : campionato::tabella_csv(testo, colonne)) {
        const auto it = dove.find(numero);
        if (it == dove.end()) continue;  // a play-off: not in the archive
        const auto [g, m] = it->second;
        const auto& a = prima.at(g);
        const auto& b = dopo.at(g);
        if (a.squadre[2 * m - 1] != b.squadre[2 * m - 1] || a.squadre[2 * m] != b.squadre[2 * m]) {
            stampa(stderr, QStringLiteral("riga %1: la partita ha cambiato posto").arg(numero));
            return 1;
        }
        QStringList nuovi = campi;
        const QDate data = QDate::fromString(b.date[m], QStringLiteral("dd/MM/yyyy"));
        if (data.isValid()) nuovi[0] = data.toString(Qt::ISODate);
        nuovi[4] = b.golcasa[m];
        nuovi[5] = b.golfuori[m];
        nuovi[6] = b.golcasa[m + 15];
        nuovi[7] = b.golfuori[m + 15];
        for (qsizetype i = 4; i < 8; ++i)
            if (nuovi[i].trimmed() == campi[i].trimmed()) nuovi[i] = campi[i];
        if (nuovi == campi) continue;
        QStringList fuori;
        for (const QString& v : nuovi) fuori << campo_csv(v);
        const bool cr = righe[numero - 1].endsWith('\r');
        righe[numero - 1] = fuori.join(',') + (cr ? QStringLiteral("\r") : QString());
        ++cambiate;
    }
    if (cambiate > 0 && !file::scrivi_sicuro(csv, righe.join('\n').toUtf8())) {
        stampa(stderr, QStringLiteral("%1: non scritto").arg(QString::fromStdString(csv.string())));
        return 1;
    }
    stampa(stdout, QStringLiteral("%1: righe completate %2").arg(QString::fromStdString(csv.filename().string())).arg(cambiate));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    fs::path tabella;
    QStringList resto;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--tabella" && i + 1 < args.size()) tabella = args[++i].toStdString();
        else resto << args[i];
    }
    if (tabella.empty() || resto.size() < 2) {
        std::fprintf(stderr, "uso: completa_stagione --tabella <nomi_club.tsv> stagione.csv file-dei-risultati...\n");
        return 2;
    }
    try {
        return completa(tabella, resto.takeFirst().toStdString(), resto);
    } catch (const campionato::ErroreArchivio& e) {
        stampa(stderr, QStringLiteral("completa_stagione: %1: %2").arg(e.testo(), e.dettaglio()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "completa_stagione: %s\n", e.what());
    }
    return 1;
}
