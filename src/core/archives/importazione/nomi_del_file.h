#pragma once
// The team names of a file as the archive will hold them (a championship's or a cup's): each name
// settled once, the way it was found kept for the preview's notes.
#include "core/archives/importazione/evidenza.h"
#include "core/archives/importazione/nomi.h"
#include "core/archives/importazione/piano.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace vm::archivi::confronto {

// A cup's match as its teams' names are settled by it: its date and its sides.
struct IncontroCoppa {
    QDate data;
    QString casa, fuori;
};

// The names of the file as the archive will hold them: the user's choice (or a remembered
// mapping, or a spelling of the user's club table), the same name known, the known name of its
// club in the table, the stored club the results find, the known name of the same club key, or
// the name itself (a new one, listed).
class Nomi {
public:
    // `paese`: the country whose club table `noti` uses (empty: none).
    Nomi(const SceltePiano& scelte, const QHash<QString, QString>& ricordati, NomiNoti noti,
         std::function<QString(const QString&)> nuovo, QString paese = {})
        : scelte_(scelte), ricordati_(ricordati), noti_(std::move(noti)), nuovo_(std::move(nuovo)), paese_(std::move(paese)) {}

    // The names the steps before the results leave unsettled, looked for among the stored clubs
    // of `stagione` no name of the file takes, by the results of the matches `archivio` stores.
    void cerca_dai_risultati(const QList<PartitaGiocata>& archivio, const QList<PartitaGiocata>& file,
                             const QStringList& stagione);

    // A cup's season first: a name of the file that the user's choices, the remembered mappings
    // and the stored teams `squadre` (their names as they are) leave unsettled is the stored team
    // that answers to it (NomiNoti::della_stagione) and whose stored match of `archivio` is the
    // file's: the same date or a day apart, its settled opponent on the other side. One that the
    // table or the known names give a club outside the season, or that fits two clubs, while a
    // stored team answers to it or plays that match, stands for them all: the user says which
    // (contesi), and the results may still settle it. With no stored match of its own, the one
    // stored team that answers to it is it; when none does and none plays its match, it is a new
    // team of the season (da_confermare), never the club the tables give it. Call it before
    // cerca_dai_risultati.
    void cerca_nella_coppa(const QList<IncontroCoppa>& archivio, const QList<IncontroCoppa>& file, const QStringList& squadre);

    // The name the archive holds for `nel_file`, settled once for the whole file.
    QString operator()(const QString& nel_file);
    const QList<NomeNuovo>& nuovi() const { return nuovi_; }
    // The names of the file that stand for two clubs or more (NomiNoti::conteso), each with them.
    const QList<std::pair<QString, QStringList>>& contesi() const { return contesi_; }
    // The names of the file that are new teams of a cup's season holding teams (cerca_nella_coppa)
    // that neither the user's choices nor the remembered mappings settle.
    const QStringList& da_confermare() const { return da_confermare_; }
    QStringList noti() const { return noti_.tutti(); }
    // Why names of the file took another name: the notes of the preview, one for each way.
    QStringList avvisi() const;

private:
    // The known name the user's choices, the remembered mappings, the name itself or the club
    // table give; empty when none does.
    QString certo(const QString& nel_file, ComeNoto* come = nullptr) const;

    const SceltePiano& scelte_;
    const QHash<QString, QString>& ricordati_;
    NomiNoti noti_;
    std::function<QString(const QString&)> nuovo_;
    QString paese_;
    QHash<QString, QString> risolti_;
    QList<NomeNuovo> nuovi_;
    QList<std::pair<QString, QStringList>> contesi_;
    QHash<QString, QString> della_coppa_;       // a name of the file -> the stored team its match finds
    QHash<QString, QStringList> contesi_coppa_;  // a name of the file -> the clubs it may be
    QSet<QString> senza_partita_;                // the names of della_coppa_ no stored match settled
    QSet<QString> nuove_coppa_;                  // the names no team of the season answers to
    QStringList da_confermare_;
    QHash<QString, Riscontro> dai_risultati_;
    QSet<QString> club_dai_risultati_;  // folded
    QStringList dall_utente_, dalla_tabella_, dai_risultati_nota_, dalla_coppa_, dalla_stagione_, piegati_;
};

// A file with names that stand for two clubs or more is held, naming each with its clubs, which
// are offered for the mapping; nothing when there are none.
std::optional<campionato::ErroreArchivio> nomi_contesi(PianoFile& p, const QList<std::pair<QString, QStringList>>& contesi);
// A cup's file with new teams of a season that holds teams (Nomi::da_confermare) is held, naming
// them: the user maps each to a team of the season or adds it. Nothing when there are none.
std::optional<campionato::ErroreArchivio> nuove_da_confermare(PianoFile& p, const QStringList& nomi);

} // namespace vm::archivi::confronto
