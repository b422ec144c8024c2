/*
 * Holds the small steps shared by the comparisons of a results file with its archive: wording a
 * fault, showing a score, merging two results and holding back a file whose names need mapping.
 * The merge is the part that changes stored values, through the pointers it is given. The rest
 * builds texts, answers a question or resets a file's plan.
 */
#include "core/archives/importazione/confronto.h"

#include "core/text/seqtext.h"
#include "core/translation/traduci.h"

namespace vm::archivi::confronto {

namespace {

const QString testo_file = QStringLiteral("File dei risultati non valido");

// Two goal texts say the same: numbers compared as numbers.
bool stesso_valore(const QString& a, const QString& b) {
    // "02" and "2" are equal as numbers; if either side is not a number, the trimmed texts must
    // match exactly.
    bool na = false, nb = false;
    const int ia = a.toInt(&na), ib = b.toInt(&nb);
    return na && nb ? ia == ib : a.trimmed() == b.trimmed();
}

} // namespace

ErroreArchivio errore(const FileRisultati& d, int riga, const QString& perche) {
    return ErroreArchivio(testo_file, riga > 0 ? d.file + QStringLiteral(", ") + campionato::errore_riga_csv(riga, perche).dettaglio()
                                                : d.file + QStringLiteral(": ") + perche);
}

// The half-time part appears once either of its sides is known: "2", "1", "1" and an empty text
// give "2-1 (1-?)".
QString punteggio(const QString& fc, const QString& ff, const QString& pc, const QString& pf) {
    auto lato = [](const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("?") : s.trimmed(); };
    QString t = lato(fc) + '-' + lato(ff);
    if (!pc.trimmed().isEmpty() || !pf.trimmed().isEmpty()) t += QStringLiteral(" (%1-%2)").arg(lato(pc), lato(pf));
    return t;
}

bool unisci(const QList<QString*>& mio, const QStringList& file, bool prendi, bool& differisce) {
    differisce = false;
    for (qsizetype i = 0; i < mio.size(); ++i)
        if (!mio[i]->trimmed().isEmpty() && !file[i].isEmpty() && !stesso_valore(*mio[i], file[i])) differisce = true;
    // Needs the finished pass above, since a difference in a later field must also stop earlier
    // blanks from being filled. Stored "2" and blank against "1" and "0" stay as they are without
    // prendi and become "1" and "0" with it.
    bool cambiato = false;
    for (qsizetype i = 0; i < mio.size(); ++i) {
        if (file[i].isEmpty()) continue;
        const bool vuoto = mio[i]->trimmed().isEmpty();
        if ((vuoto && !differisce) || (prendi && differisce && !stesso_valore(*mio[i], file[i]))) {
            *mio[i] = file[i];
            cambiato = true;
        }
    }
    return cambiato;
}

QString con_data(const QString& risultato, const QString& data, bool date_diverse) {
    return date_diverse && !data.isEmpty() ? risultato + ' ' + data : risultato;
}

QString nota_piegati(const QStringList& nomi) {
    return lingua::traduci(QStringLiteral("Nomi scritti con lettere semplici")) + QStringLiteral(": ") + nomi.join(QStringLiteral(", "));
}

bool piegato(const QString& nome) { return seq::nome_cp1252(nome).nome != nome; }

// Clears the counts and differences gathered so far, then returns the error instead of throwing
// it.
ErroreArchivio tenuto_per_i_nomi(PianoFile& p, const QString& perche) {
    p.giornate_nuove = p.partite_nuove = p.risultati_completati = p.date_cambiate = 0;
    p.differenze.clear();
    p.da_mappare = true;
    return errore(p.dati, 0, perche);
}

} // namespace vm::archivi::confronto
