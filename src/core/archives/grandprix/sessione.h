#pragma once
// A grand-prix archive open for work: the archive window, the run window and the standings use
// an f1####.mdb only through one Sessione, which owns the database from apri to chiudi. The
// archive is opened for shared use: other windows (list rewrites, statistics, win checks) read it
// meanwhile, and each change is one short write transaction. Every query binds its values.
#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/grandprix/posizioni.h"
#include "core/archives/sessione_archivio.h"

#include <QDate>
#include <QList>
#include <QString>
#include <filesystem>

namespace vm::gp {

// One row of archivio. Texts are as stored; a Null field is a null QString.
struct RigaGp {
    qlonglong id = 0;  // 0: not stored yet
    QString gpn;
    QDate data;        // invalid: none
    QString circuito, pilota, team;
    QString pos_p, pos_a;
};

// One grand prix of the season: its date (a grand prix is its date), number and circuit as the
// first row of that date holds them.
struct GranPremio {
    QDate data;
    QString gpn, circuito;
};

enum class ListaNomi { piloti, granpremi, scuderie };

class Sessione final : public vm::archivi::SessioneArchivio {
public:
    Sessione();
    ~Sessione() override;

    int squadre() const override { return 0; }
    // The grands prix stored (distinct dates); 0 while closed or on a read failure.
    int giornate() const override;
    // desc.squadre is exactly "moto".
    bool moto() const { return squadre_desc() == QLatin1String("moto"); }

    // The whole archive by date, then the numeric arrival (places, "75", "100", "200"), then ID.
    // Empty while closed. Reads throw ErroreArchivio ("Impossibile leggere la competizione").
    QList<RigaGp> righe();
    // The rows of one circuit by numeric arrival then date; of one driver by date (names bound,
    // compared exactly).
    QList<RigaGp> righe_circuito(const QString& circuito);
    QList<RigaGp> righe_pilota(const QString& pilota);
    // The rows of the grand prix of `data`, by numeric starting (arrival) position, then driver.
    QList<RigaGp> righe_gran_premio(const QDate& data, Colonna ordine);
    // The grands prix in date order.
    QList<GranPremio> gran_premi();
    // The row of that ID; id 0 when gone.
    RigaGp riga(qlonglong id);

    // The integrity check: in one statement deletes the rows lacking gpn, data, circuito, pilota
    // or team, or whose data is not a date; returns how many. On a failure (ErroreArchivio,
    // "Impossibile controllare la competizione") every row is kept.
    int controllo_integrita();

    // The placeholder row of a new entry: data `oggi`, nothing else. Returns its ID.
    qlonglong aggiungi_segnaposto(const QDate& oggi);
    // Deletes the row of that ID; false when there is none (nothing else is deleted).
    bool elimina_riga(qlonglong id);

    enum class Esito { salvata, duplicata, incompleta, scomparsa };
    // Stores the row by its ID (scomparsa when that row is gone: nothing is written), or as a new
    // row when it has none (its ID is set). Texts are trimmed; incompleta without a date, gpn,
    // circuito, pilota or team; duplicata when another row has the same date and driver (without
    // case). Circuit, driver and team are folded by nome_archiviabile (ErroreArchivio for a name
    // that cannot be) and join their lists of archivio2 when not there yet. One
    // transaction: on a refusal or a throw nothing is stored.
    Esito salva_riga(RigaGp& riga);
    // Writes one position of the row of (data, pilota): the stored code as given.
    bool imposta_posizione(const QDate& data, const QString& pilota, Colonna colonna, const QString& codice);

    // The first name of that list (ascending, without case) beginning with `prefisso`, compared
    // without case and taken literally; empty when none.
    QString completa(ListaNomi lista, const QString& prefisso);

    enum class EsitoNuovoGp { aggiunto, incompleto, rifiutato };
    // A whole grand prix from the last one run: deletes the placeholder `segnaposto` (by ID, that
    // row only), and adds one row per driver of the latest date among the other rows, in driver
    // order (so IDs follow it), with gpn, data and circuito given, the driver's team, pos_a "200"
    // and pos_p Null. incompleto (nothing done) for an empty gpn or circuito or an invalid date;
    // rifiutato when a driver already has a row on `data`: nothing is changed, the placeholder
    // included. One transaction.
    EsitoNuovoGp nuovo_gran_premio(qlonglong segnaposto, const QString& gpn, const QDate& data, const QString& circuito);

private:
    std::filesystem::path percorso(const std::filesystem::path& cartella, const QString& nome) const override;
    QStringList tabelle() const override;
    QString manca_tabella() const override;
    QList<RigaGp> leggi(const QString& dove_ordine, const QVariantList& parametri);
};

} // namespace vm::gp
