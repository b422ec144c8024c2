#pragma once
// Merging saved odds groups into a new one (the dialog "Fusione Quote"): every match of every
// chosen group, group after group in the order chosen, with the bookmakers of the first group, in
// the form without the X line (N first), which opens with the draw included.
#include <QString>
#include <QStringList>

namespace vm::compagno {

// A name the companion gives a group file: 1 to 50 digits, letters of either case, '-' or '@'
// (no path, no dot, no blank).
bool nome_gruppo_valido(const QString& nome);

// The matches a saved group holds, read from the whole file; -1 when it cannot be read or is
// damaged.
int partite_del_gruppo(const QString& cartella_sistemi, const QString& nome);

struct EsitoFusione {
    enum Tipo {
        Fatta,              // written; `partite` matches
        ElencoVuoto,        // no group chosen: nothing written
        NomeNonValido,      // empty or not a name (nome_gruppo_valido)
        EsisteGia,          // a group of that name exists and `sostituisci` was false: nothing written
        GruppoIlleggibile,  // `gruppo` cannot be read or is damaged (`dettaglio`): nothing written
        TroppePartite,      // more matches than a group holds
        ScritturaFallita,   // the file could not be written: an old one of that name is unchanged
    } tipo = Fatta;
    QString gruppo;
    QString dettaglio;
    int partite = 0;
};

// Reads every group whole before writing anything (so a source named like the target is read
// before it is replaced), writes `nome`.qorv beside and renames it into place. Line 1 is the
// number of matches actually written.
EsitoFusione fondi_gruppi(const QString& cartella_sistemi, const QStringList& gruppi, const QString& nome,
                          bool sostituisci);

} // namespace vm::compagno
