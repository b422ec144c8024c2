/*
 * Moves one match day between the grid's text boxes and its row of calendario. Loading and saving
 * share the column helpers and the choice of row, the lowest ID for that match day, so a load
 * reads the row that a save wrote. A save normalises the names, looks for duplicates and only then
 * touches the database. A column the table lacks loads as an empty box and is skipped on saving.
 */
#include "core/archives/championship/giornata.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/codici.h"
#include "core/db/database.h"
#include "core/text/formats.h"

#include <QHash>

namespace vm::campionato {

namespace {

// Integer division drops an odd team: 21 teams give 10 matches. The cap must stay at 15 or below,
// because 2 * m and m + 15 index arrays of 31 entries.
int partite(int squadre) { return std::min(squadre / 2, massimo_partite_giornata); }

QString testo_cella(const QVariant& v) { return v.isValid() ? v.toString().trimmed() : QString(); }

// Match r's row in the grid for team box k.
int riga_di(int k) { return (k + 1) / 2; }

} // namespace

std::optional<GiornataTesti> carica_giornata(db::Database& db, int giornata, int squadre) {
    const auto campi = db.fieldNames("calendario");
    const auto righe = db.select("SELECT * FROM \"calendario\" WHERE \"c1\" = ? ORDER BY \"ID\" LIMIT 1",
                                 {QString::number(giornata)});
    if (righe.isEmpty()) return std::nullopt;
    const auto& riga = righe.first();
    // Relies on fieldNames and SELECT * giving the columns in the same order. An absent column
    // gives an invalid value, which testo_cella turns into an empty text.
    auto cella = [&](const QString& nome) {
        const int i = static_cast<int>(campi.indexOf(nome));
        return i >= 0 && i < riga.size() ? riga[i] : QVariant();
    };
    GiornataTesti g;
    const int m_max = partite(squadre);
    for (int m = 1; m <= m_max; ++m) {
        g.squadre[2 * m - 1] = testo_cella(cella(nome_c(col_casa(m))));
        g.squadre[2 * m] = testo_cella(cella(nome_c(col_fuori(m))));
        g.golcasa[m] = testo_cella(cella(nome_c(col_primo_casa(m))));
        g.golfuori[m] = testo_cella(cella(nome_c(col_primo_fuori(m))));
        g.golcasa[m + 15] = testo_cella(cella(nome_c(col_finale_casa(m))));
        g.golfuori[m + 15] = testo_cella(cella(nome_c(col_finale_fuori(m))));
    }
    for (int r = 1; r <= massimo_partite_giornata; ++r) {
        // Dates are read for every date row, even beyond the season's matches. Cutting at 10
        // characters drops a time: "2010-08-29 00:00:00" becomes "2010-08-29".
        const QVariant v = cella(nome_d(r));
        if (v.isValid()) g.date[r] = fmt::date(fmt::fromIso(v.toString().left(10)));
    }
    return g;
}

void capitalizza_squadre(GiornataTesti& g, int n) {
    for (int i = 1; i <= std::min(n, 30); ++i) g.squadre[i] = format_squadra(g.squadre[i]);
}

namespace {
// Every team box in the form the archive stores; a name that cannot be folded stops the save
// before anything is written.
void piega_squadre(GiornataTesti& g, int n) {
    for (int i = 1; i <= std::min(n, 30); ++i) g.squadre[i] = nome_archiviabile(g.squadre[i]);
}
} // namespace

// Names are compared exactly, so they must already be capitalised and folded. Equal names in boxes
// 1 and 4 clash when date[1] equals date[2]; the two boxes of one match share a date, so equal
// names there always clash.
QString squadra_duplicata(const GiornataTesti& g, int n) {
    n = std::min(n, 30);
    for (int i = 1; i <= n; ++i) {
        if (g.squadre[i].isEmpty()) continue;
        for (int j = 1; j <= n; ++j)
            if (j != i && g.squadre[i] == g.squadre[j] && g.date[riga_di(i)] == g.date[riga_di(j)])
                return g.squadre[i];
    }
    return {};
}

bool duplicati_ammessi(const QString& sigla_serie) { return sigla_serie.left(3) == QLatin1String("Hol"); }

// The names are changed in g itself and stay changed even when the save is refused as Duplicata.
// An exception from the folding is not reworded, since it is raised outside the try block.
EsitoSalvataggio salva_giornata(db::Database& db, int giornata, int n, GiornataTesti& g,
                                const QString& sigla_serie) {
    capitalizza_squadre(g, n);
    piega_squadre(g, n);
    if (!duplicati_ammessi(sigla_serie)) {
        const QString dup = squadra_duplicata(g, n);
        if (!dup.isEmpty()) return {EsitoSalvataggio::Duplicata, dup};
    }
    try {
        const auto campi = db.fieldNames("calendario");
        QStringList assegna;
        QVariantList valori;
        // Adds an assignment and its value together, which keeps the placeholders and the values
        // in step.
        auto scrivi = [&](const QString& campo, const QVariant& v) {
            if (!campi.contains(campo)) return;
            assegna << db::Database::quote(campo) + " = ?";
            valori << v;
        };
        for (int r = 1; r <= massimo_partite_giornata; ++r) {
            const QDate d = fmt::parseDate(g.date[r].trimmed());
            scrivi(nome_d(r), d.isValid() ? QVariant(fmt::isoDate(d)) : QVariant());
        }
        const int m_max = partite(n);
        for (int m = 1; m <= m_max; ++m) {
            scrivi(nome_c(col_casa(m)), valore_cella(g.squadre[2 * m - 1]));
            scrivi(nome_c(col_fuori(m)), valore_cella(g.squadre[2 * m]));
            scrivi(nome_c(col_primo_casa(m)), valore_cella(g.golcasa[m]));
            scrivi(nome_c(col_primo_fuori(m)), valore_cella(g.golfuori[m]));
            scrivi(nome_c(col_finale_casa(m)), valore_cella(g.golcasa[m + 15]));
            scrivi(nome_c(col_finale_fuori(m)), valore_cella(g.golfuori[m + 15]));
        }
        db::Transaction t(db);
        const QVariant id = db.scalar("SELECT \"ID\" FROM \"calendario\" WHERE \"c1\" = ? ORDER BY \"ID\" LIMIT 1",
                                      {QString::number(giornata)});
        // Leaves without a commit, before anything has been written.
        if (!id.isValid()) return {EsitoSalvataggio::GiornataMancante, {}};
        if (!assegna.isEmpty()) {
            // Appended last because its placeholder, in the WHERE clause, follows all the
            // assignments.
            valori << id;
            db.exec("UPDATE \"calendario\" SET " + assegna.join(", ") + " WHERE \"ID\" = ?", valori);
        }
        t.commit();
    } catch (const std::exception& e) {
        throw ErroreArchivio(QStringLiteral("Impossibile salvare la giornata"), QString::fromStdString(e.what()));
    }
    return {};
}

} // namespace vm::campionato
