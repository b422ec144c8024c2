/*
 * Turns one results file into a new archive: the file name gives the competition and season, the
 * text gives the rows, and importa_gp brings the two together. Name and text are both read in full
 * before anything in the folder changes, so a bad line is reported while the season already stored
 * still stands. The rows then go in one by one through the session's salva_riga.
 */
#include "core/archives/grandprix/importa.h"

#include "core/archives/championship/importa.h"
#include "core/translation/traduci.h"

#include <QRegularExpression>

namespace fs = std::filesystem;

namespace vm::gp {

namespace {

const QStringList colonne{"round", "date", "grand_prix", "circuit", "driver", "team", "grid", "arrival"};

} // namespace

StagioneGp stagione_gp_da_nome(const QString& nome_file) {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("F1_([0-9]{4})\\.csv")));
    const auto m = re.match(nome_file);
    if (!m.hasMatch()) throw ErroreArchivio(QStringLiteral("Nome del file dei risultati non valido"), nome_file);
    return {competizioni_offerte().at(0), m.captured(1)};
}

QList<RigaGp> leggi_csv_gp(const QByteArray& testo, QList<int>* righe) {
    QList<RigaGp> out;
    static const QRegularExpression posto(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,2}")));
    for (const auto& [n, c] : campionato::tabella_csv(testo, colonne)) {
        RigaGp r;
        // The round is stored as its bare number, so "05" becomes "5"; zero, or a text with no
        // leading digit, is refused.
        const int gpn = numero_gp(c[0]);
        if (gpn <= 0) throw campionato::errore_riga_csv(n, lingua::traduci(QStringLiteral("gran premio non valido")));
        r.gpn = QString::number(gpn);
        r.data = QDate::fromString(c[1].trimmed(), Qt::ISODate);
        if (!r.data.isValid()) throw campionato::errore_riga_csv(n, lingua::traduci(QStringLiteral("data non valida")));
        r.circuito = c[3].simplified();
        r.pilota = c[4].simplified();
        r.team = c[5].simplified();
        const QString griglia = c[6].trimmed(), arrivo = c[7].trimmed();
        // Both cells need one or two digits, so a blank is refused; only the arrival may also be
        // "N", which becomes "100" below.
        if (!posto.match(griglia).hasMatch() || !(posto.match(arrivo).hasMatch() || arrivo == QLatin1String("N")))
            throw campionato::errore_riga_csv(n, lingua::traduci(QStringLiteral("posizione non valida")));
        r.pos_p = codice_da_casella(griglia, Colonna::partenza);
        r.pos_a = codice_da_casella(arrivo, Colonna::arrivo);
        out.append(r);
        if (righe) righe->append(n);
    }
    return out;
}

QString importa_gp(const fs::path& cartella, const fs::path& csv, bool sostituisci) {
    const StagioneGp chi = stagione_gp_da_nome(QString::fromStdString(csv.filename().string()));
    QList<RigaGp> righe = leggi_csv_gp(campionato::leggi_file_csv(csv));
    // Must stay after the two reads above, since this step may delete the season already stored.
    campionato::sostituisci_stagione<Sessione>(cartella, nome_valido, elimina_archivio, chi.serie, chi.stagione, sostituisci);
    const QString nome = crea_archivio(cartella, chi.serie, chi.stagione, false);
    campionato::riempi_archivio_nuovo<Sessione>(cartella, nome, [&](Sessione& s) {
        // Any outcome but salvata ends the import, for instance a second row with the same driver
        // and date.
        for (auto& r : righe)
            if (s.salva_riga(r) != Sessione::Esito::salvata)
                throw ErroreArchivio(QStringLiteral("Impossibile salvare la riga"), r.pilota + ' ' + r.gpn);
    });
    return nome;
}

} // namespace vm::gp
