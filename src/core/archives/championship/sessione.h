#pragma once
// A championship season open for work: the archive window's whole use of a season database
// (ca####.mdb) goes through one Sessione, which owns the database from apri to chiudi.
#include "core/archives/championship/classifica.h"
#include "core/archives/championship/giornata.h"
#include "core/archives/sessione_archivio.h"

#include <QList>
#include <QString>
#include <filesystem>
#include <optional>

namespace vm::campionato {

class Sessione final : public vm::archivi::SessioneArchivio {
public:
    Sessione();
    ~Sessione() override;

    // apri (of the skeleton) opens the season and reads desc and the number of match-day rows,
    // writing nothing. The first write of the session (a save, match days added, the standings,
    // in_una_transazione) adds at its start, in its own transaction, the date columns d1..dK when
    // calendario has none yet (when that fails the dates read empty and are not saved) and
    // rebuilds squadre from the teams of calendario with every counter at -1. Throws
    // ErroreArchivio ("Nome di archivio non valido" for a name that is not ca####.mdb,
    // "Impossibile aprire il campionato" for a file that cannot be opened as a season); the
    // session is then closed.

    // The number of teams of desc (0 to 30; a text that is not a number reads 0) and the
    // number of match days stored (rows of calendario).
    int squadre() const override;
    int giornate() const override;
    // Matches of a match day: squadre ÷ 2, at most 15 (an odd number of teams leaves one out).
    int partite() const;
    // The short label of the series (desc.serie is the series code).
    QString sigla() const;

    // Match day `numero` (the value of c1) as the entry grid shows it; nullopt when calendario
    // has no such row or while closed. Throws ErroreArchivio when the database cannot be read.
    std::optional<GiornataTesti> giornata(int numero);
    // Saves match day `numero` from the grid's texts (salva_giornata): team names capitalised
    // in `g`, a team twice on one date refused unless the series admits it. While closed the
    // result is GiornataMancante. Throws ErroreArchivio when the database refuses the write.
    EsitoSalvataggio salva_giornata(int numero, GiornataTesti& g);
    // Adds empty match-day rows (only c1 set) up to match day `ultima`; nothing when there are
    // that many already. Throws ErroreArchivio when the database refuses them.
    void aggiungi_giornate(int ultima);
    // Computes the standings of every stored match day, stores them in squadre and returns
    // them, most points first. Empty while closed. Throws ErroreArchivio on a database failure.
    QList<RigaClassifica> classifica();

    // Compacts the open season (closed meanwhile) and opens it again. false when the
    // compaction failed: the archive is then unchanged and opened as it was. Throws
    // ErroreArchivio when it cannot be opened again (the session is then closed).
    bool compatta();

private:
    std::filesystem::path percorso(const std::filesystem::path& cartella, const QString& nome) const override;
    QStringList tabelle() const override;
    QString manca_tabella() const override;
    QString testo_apertura() const override;
    void dopo_lettura(db::Database& db) override;
    void dovuto_all_apertura(db::Database& db) override;
    void dimentica() override;
    void compatta_file(const std::filesystem::path& cartella, const QString& nome) override;

    int squadre_ = 0;
    int giornate_ = 0;
};

} // namespace vm::campionato
