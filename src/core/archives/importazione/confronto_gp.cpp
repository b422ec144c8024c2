/*
 * Compares the grand prix rows of a results file with the stored ones and returns the rows to
 * save, writing nothing itself. Names are first brought to their archive form, because pairing and
 * keys depend on the driver's name. Each file row is then either added as new or merged into a
 * copy of its stored row, while counts, differences and notes gather in the plan `p`.
 */
#include "core/archives/importazione/confronto_gp.h"

#include "core/archives/championship/archivio.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"

namespace vm::archivi::confronto {

namespace {

// What a grand prix row is: the grand prix's number and the driver (empty without a number).
QString identita_gp(const gp::RigaGp& r) {
    // A number is normalised, so "07" and "7" give the same key; other text is kept case-folded,
    // and only a blank gives an empty identity.
    bool numero = false;
    const int n = r.gpn.trimmed().toInt(&numero);
    const QString gp = numero ? QString::number(n) : r.gpn.trimmed().toCaseFolded();
    return gp.isEmpty() ? QString() : gp + '|' + r.pilota.toCaseFolded();
}

QString chiave_riga(const gp::RigaGp& r) { return r.data.toString(Qt::ISODate) + '|' + r.pilota.toCaseFolded(); }

} // namespace

QList<Modifica<gp::RigaGp>> confronta_gp(PianoFile& p, const Contenuto& c, const SceltePiano& scelte) {
    const FileRisultati& d = p.dati;
    const QList<gp::RigaGp>& presenti = c.gp;
    QSet<QDate> date_presenti, date_nuove;
    for (const auto& r : presenti) date_presenti << r.data;
    auto vuoto = [](const QString& codice) { return codice.trimmed().isEmpty() || codice.trimmed() == QLatin1String("200"); };
    QList<gp::RigaGp> del_file = d.righe_gp;
    QStringList piegati;
    for (auto& r : del_file)
        for (QString* nome : {&r.circuito, &r.pilota, &r.team}) {
            const QString scritto = campionato::nome_archiviabile(*nome);
            const QString detto = *nome + QStringLiteral(" = ") + scritto;
            if (piegato(*nome) && !piegati.contains(detto)) piegati << detto;
            *nome = scritto;
        }
    if (!piegati.isEmpty()) p.avvisi << nota_piegati(piegati);
    const auto abbinate = abbina(d, presenti, del_file, identita_gp, chiave_riga, lingua::traduci(QStringLiteral("riga ripetuta")));
    QList<Modifica<gp::RigaGp>> da_salvare;
    for (qsizetype i = 0; i < del_file.size(); ++i) {
        const gp::RigaGp& r = del_file[i];
        if (abbinate[i] < 0) {
            // An index of -1 marks a row to add; a changed row carries its index in `presenti`.
            da_salvare.append({-1, r});
            ++p.partite_nuove;
            // A set, so twenty drivers on one new date count as one new match day.
            if (!date_presenti.contains(r.data)) date_nuove << r.data;
            continue;
        }
        gp::RigaGp mia = presenti[abbinate[i]];
        // The key reported with a difference is the one looked up in `prendi_file`, so both must
        // be built alike.
        const QString chiave = identita_gp(r).isEmpty() ? chiave_riga(r) : identita_gp(r);
        const bool prendi = scelte.prendi_file.contains(chiave);
        const bool corso = !vuoto(mia.pos_a);
        const bool data_diversa = r.data.isValid() && r.data != mia.data;
        // Only a row with a stored `pos_a` puts its date in dispute; otherwise the file's date is
        // taken without asking.
        const bool data_in_differenza = data_diversa && corso && mia.data.isValid();
        // A blank position is stored as "200": it counts as empty.
        if (vuoto(mia.pos_p)) mia.pos_p.clear();
        if (vuoto(mia.pos_a)) mia.pos_a.clear();
        // Taken before `unisci`, which is given pointers to these fields and may overwrite them.
        const QString prima = mia.pos_p + '/' + mia.pos_a;
        bool differisce = false;
        bool cambiato = unisci({&mia.pos_p, &mia.pos_a}, {vuoto(r.pos_p) ? QString() : r.pos_p, vuoto(r.pos_a) ? QString() : r.pos_a},
                               prendi, differisce);
        if (differisce || data_in_differenza)
            p.differenze.append({chiave, QStringLiteral("%1: %2").arg(fmt::date(mia.data), mia.pilota),
                                 con_data(prima, fmt::date(mia.data), data_in_differenza),
                                 con_data(r.pos_p + '/' + r.pos_a, fmt::date(r.data), data_in_differenza)});
        if (data_diversa && (!data_in_differenza || prendi)) {
            mia.data = r.data;
            cambiato = true;
        }
        // Positions emptied for the comparison get their stored form back before the row is saved.
        if (mia.pos_p.isEmpty()) mia.pos_p = QStringLiteral("200");
        if (mia.pos_a.isEmpty()) mia.pos_a = QStringLiteral("200");
        if (cambiato) {
            da_salvare.append({abbinate[i], mia});
            ++p.risultati_completati;
        }
    }
    p.giornate_nuove = int(date_nuove.size());
    return da_salvare;
}

} // namespace vm::archivi::confronto
