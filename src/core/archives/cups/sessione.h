#pragma once
// A cup archive open for work: the cup archive window's whole use of a cl####.mdb goes through
// one Sessione, which owns the database from apri to chiudi. Every query binds its values.
#include "core/archives/cups/archivio.h"
#include "core/archives/sessione_archivio.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <filesystem>

namespace vm::coppa {

// Field k of table archivio (0 ID .. 14 analizza); the grid and the edit boxes show fields 1..13
// in the same positions.
inline constexpr int campi_mostrati = 14;  // 0 (the row number) .. 13
const char* nome_campo(int k);

// One match as the window shows and edits it.
struct PartitaCoppa {
    qlonglong id = 0;                    // 0: not stored yet
    QDate data;                          // invalid: none
    std::array<QString, campi_mostrati> testo;  // [2..13]: squadraA .. gruppo; a null text is Null
    QString squadra_a() const { return testo[2]; }
    QString squadra_b() const { return testo[3]; }
};

enum class Lato { squadra_a, squadra_b };

class Sessione final : public vm::archivi::SessioneArchivio {
public:
    Sessione();
    ~Sessione() override;

    // desc.squadre read as a number (cup archives leave it Null: 0); cups have no match days.
    int squadre() const override;
    int giornate() const override { return 0; }

    // Every match in date order (one date in storing order). Empty while closed. Throws
    // ErroreArchivio on a database failure.
    QList<PartitaCoppa> partite();
    // The matches in which `squadra` is the first (second) team, compared without case, in date
    // order. Empty while closed or for an empty name.
    QList<PartitaCoppa> partite_squadra(const QString& squadra, Lato lato);

    enum class Esito { salvata, duplicata, incompleta, scomparsa };
    // Stores the match: by its ID when it has one (scomparsa when that row is gone: nothing is
    // written), as a new row otherwise (its ID is set). Texts are trimmed and an empty one is
    // Null. incompleta without a date or a team; duplicata when another row has the same date
    // and teams (teams without case). The two team names, the phase and the group are folded by
    // nome_archiviabile first (ErroreArchivio for one that cannot be); the teams join archivio2
    // when not there yet.
    // One transaction: on a throw (ErroreArchivio) nothing is stored.
    Esito salva_partita(PartitaCoppa& partita);
    // Deletes the match of that ID; false when there is none (nothing is deleted).
    bool elimina_partita(qlonglong id);
    // The first stored team name (in name order, without case) beginning with `prefisso`
    // compared without case, the text taken literally; empty when none or while closed.
    QString completa_squadra(const QString& prefisso);

private:
    std::filesystem::path percorso(const std::filesystem::path& cartella, const QString& nome) const override;
    QStringList tabelle() const override;
    QString manca_tabella() const override;
};

} // namespace vm::coppa
