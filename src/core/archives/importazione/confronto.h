#pragma once
// What the comparisons of a file with its archive share (piano.cpp and the comparison of each
// kind: confronto_campionato, confronto_coppa, confronto_gp): the archive's matches as they are
// read, the file's faults, the merging of a stored result with the file's, and how the stored
// entries and the file's are paired.
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/giornata.h"
#include "core/archives/cups/archivio.h"
#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/importazione/piano.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace vm::archivi::confronto {

using campionato::ErroreArchivio;

// The fault of the file `d` (of its line `riga` when above 0); `perche` is shown as it is (translated).
ErroreArchivio errore(const FileRisultati& d, int riga, const QString& perche);

// "2-1 (1-0)": final, then half-time; an unknown side as "?".
QString punteggio(const QString& fc, const QString& ff, const QString& pc, const QString& pf);

// Compares the file's values with the stored ones, field by field (`mio[i]` stored, `file[i]` the
// file's). Without a difference the empty stored fields take the file's values; with one,
// nothing changes unless `prendi` (then every value the file gives wins). Returns whether a
// stored field changed; `differisce` tells whether the two disagree.
bool unisci(const QList<QString*>& mio, const QStringList& file, bool prendi, bool& differisce);

// A side of a difference: the result, and the date after it when the two dates differ.
QString con_data(const QString& risultato, const QString& data, bool date_diverse);

// The preview's note of the names written with plain letters for the archives ("Kasımpaşa SK =
// Kasimpasa Sk").
QString nota_piegati(const QStringList& nomi);

// Whether the archives hold some letter of the name in its plain form (seq::nome_cp1252).
bool piegato(const QString& nome);

// A file held until the user maps some of its names: nothing of it is counted, and `perche` says why.
ErroreArchivio tenuto_per_i_nomi(PianoFile& p, const QString& perche);

// The stored match days (index d-1 holds match day d) and the season's size.
struct Calendario {
    int squadre = 0;
    QList<std::optional<campionato::GiornataTesti>> giornate;
};

// An archive's matches as a comparison sees them: read from the archive, or as the run's earlier
// files leave them.
struct Contenuto {
    QString nome;          // the archive's file; empty: one the run builds
    bool presente = false; // the archive is there, or an earlier file of the run builds it
    Calendario calendario;
    QList<coppa::PartitaCoppa> coppa;
    QList<gp::RigaGp> gp;
};

// A stored entry changed (indice into what was read) or a new one (indice -1).
template <typename T>
struct Modifica {
    qsizetype indice = -1;
    T valore;
};

template <typename T>
void applica_modifiche(QList<T>& presenti, const QList<Modifica<T>>& modifiche) {
    for (const auto& m : modifiche) {
        if (m.indice >= 0) presenti[m.indice] = m.valore;
        else presenti.append(m.valore);
    }
}

// The stored entry each entry of the file is, by what it is (`identita`) and, for the stored
// entries that do not tell it, by date (`per_data`); -1 for a new one. Two entries of the file
// that are one entry refuse the file.
template <typename T, typename Identita, typename PerData>
QList<qsizetype> abbina(const FileRisultati& d, const QList<T>& presenti, const QList<T>& del_file, Identita identita,
                        PerData per_data, const QString& ripetuta) {
    QHash<QString, qsizetype> per_identita, per_giorno;
    for (qsizetype i = 0; i < presenti.size(); ++i) {
        if (const QString k = identita(presenti[i]); !k.isEmpty()) per_identita.insert(k, i);
        per_giorno.insert(per_data(presenti[i]), i);
    }
    QList<qsizetype> out(del_file.size(), -1);
    QSet<QString> visti;
    QSet<qsizetype> presi;
    for (qsizetype i = 0; i < del_file.size(); ++i) {
        const QString k = identita(del_file[i]), g = per_data(del_file[i]);
        if ((!k.isEmpty() && visti.contains('i' + k)) || visti.contains('d' + g))
            throw errore(d, d.numeri_riga.value(i), ripetuta);
        if (!k.isEmpty()) visti << 'i' + k;
        visti << 'd' + g;
        if (const auto it = per_identita.find(k); !k.isEmpty() && it != per_identita.end()) {
            out[i] = it.value();
            presi << it.value();
        }
    }
    for (qsizetype i = 0; i < del_file.size(); ++i) {
        if (out[i] >= 0) continue;
        const auto it = per_giorno.find(per_data(del_file[i]));
        if (it != per_giorno.end() && !presi.contains(it.value())) {
            out[i] = it.value();
            presi << it.value();
        }
    }
    return out;
}

} // namespace vm::archivi::confronto
