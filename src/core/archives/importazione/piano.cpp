#include "core/archives/importazione/piano.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/codici.h"
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/giornata.h"
#include "core/archives/championship/sessione.h"
#include "core/archives/creazione.h"
#include "core/archives/cups/archivio.h"
#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/importazione/doppioni.h"
#include "core/archives/importazione/evidenza.h"
#include "core/archives/importazione/nomi.h"
#include "core/db/database.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace fs = std::filesystem;

namespace vm::archivi {

using campionato::ErroreArchivio;

namespace {

const QString testo_file = QStringLiteral("File dei risultati non valido");

// The fault of the file `d` (of its line `riga` when above 0); `perche` is shown as it is (translated).
ErroreArchivio errore(const FileRisultati& d, int riga, const QString& perche) {
    return ErroreArchivio(testo_file, riga > 0 ? d.file + QStringLiteral(", ") + campionato::errore_riga_csv(riga, perche).dettaglio()
                                                : d.file + QStringLiteral(": ") + perche);
}

// Two goal texts say the same: numbers compared as numbers.
bool stesso_valore(const QString& a, const QString& b) {
    bool na = false, nb = false;
    const int ia = a.toInt(&na), ib = b.toInt(&nb);
    return na && nb ? ia == ib : a.trimmed() == b.trimmed();
}

// "2-1 (1-0)": final, then half-time; an unknown side as "?".
QString punteggio(const QString& fc, const QString& ff, const QString& pc, const QString& pf) {
    auto lato = [](const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("?") : s.trimmed(); };
    QString t = lato(fc) + '-' + lato(ff);
    if (!pc.trimmed().isEmpty() || !pf.trimmed().isEmpty()) t += QStringLiteral(" (%1-%2)").arg(lato(pc), lato(pf));
    return t;
}

// Compares the file's values with the stored ones, field by field (`mio[i]` stored, `file[i]` the
// file's). Without a difference the empty stored fields take the file's values; with one,
// nothing changes unless `prendi` (then every value the file gives wins). Returns whether a
// stored field changed; `differisce` tells whether the two disagree.
bool unisci(const QList<QString*>& mio, const QStringList& file, bool prendi, bool& differisce) {
    differisce = false;
    for (qsizetype i = 0; i < mio.size(); ++i)
        if (!mio[i]->trimmed().isEmpty() && !file[i].isEmpty() && !stesso_valore(*mio[i], file[i])) differisce = true;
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

// The preview's note of the names written with plain letters for the archives ("Kasımpaşa SK =
// Kasimpasa Sk").
QString nota_piegati(const QStringList& nomi) {
    return lingua::traduci(QStringLiteral("Nomi scritti con lettere semplici")) + QStringLiteral(": ") + nomi.join(QStringLiteral(", "));
}

// Whether the archives hold some letter of the name in its plain form (seq::nome_cp1252).
bool piegato(const QString& nome) { return seq::nome_cp1252(nome).nome != nome; }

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
                             const QStringList& stagione) {
        QHash<QString, QString> risolti, simili;
        QSet<QString> presi;
        for (const PartitaGiocata& m : file)
            for (const QString& n : {m.casa, m.fuori})
                if (const QString noto = certo(n); !noto.isEmpty()) {
                    risolti.insert(n, noto);
                    presi << noto.toCaseFolded();
                } else {
                    simili.insert(n, noti_.per_chiave(n));  // an opponent's guess
                }
        QStringList candidati;
        for (const QString& n : stagione)
            if (!n.trimmed().isEmpty() && !presi.contains(n.trimmed().toCaseFolded())) candidati << n.trimmed();
        dai_risultati_ = riconosci_dai_risultati(archivio, file, risolti, simili, candidati);
        for (const Riscontro& r : std::as_const(dai_risultati_)) club_dai_risultati_ << r.club.toCaseFolded();
    }

    QString operator()(const QString& nel_file) {
        if (const auto it = risolti_.find(nel_file); it != risolti_.end()) return it.value();
        const qsizetype detti = dall_utente_.size() + dalla_tabella_.size() + dai_risultati_nota_.size();
        ComeNoto come = ComeNoto::no;
        QString n = certo(nel_file, &come);
        const QString simile = noti_.per_chiave(nel_file);
        const QString uguale = nel_file + QStringLiteral(" = ");
        if (n.compare(nel_file, Qt::CaseInsensitive) != 0) {
            if (come == ComeNoto::utente) dall_utente_ << uguale + n;
            else if (come == ComeNoto::tabella) dalla_tabella_ << uguale + n;
        }
        if (const auto r = dai_risultati_.find(nel_file); n.isEmpty() && r != dai_risultati_.end()) {
            n = r->club;
            // Said when the club key alone would not have found it.
            if (n != simile && n.compare(nel_file, Qt::CaseInsensitive) != 0)
                dai_risultati_nota_ << uguale + n + QStringLiteral(" (") +
                                           lingua::traduci(QStringLiteral("%1 partite uguali")).arg(r->partite) + ')';
        }
        // The key never gives a club the results found for another name.
        if (n.isEmpty() && !club_dai_risultati_.contains(simile.toCaseFolded())) n = simile;
        // A spelling of two clubs that the results did not settle is the user's to map.
        if (const QStringList club = n.isEmpty() ? noti_.conteso(nel_file) : QStringList(); !club.isEmpty())
            contesi_.append({nel_file, club});
        if (n.isEmpty()) {
            // A club the table knows is added under the table's name of it.
            const QString club = noti_.nome_in_tabella(nel_file);
            try {
                n = nuovo_(club.isEmpty() ? nel_file : club);
            } catch (const campionato::ErroreArchivio&) {
                n = nuovo_(nel_file);  // the table's name cannot be stored: the file's then
            }
            if (n.compare(nel_file, Qt::CaseInsensitive) != 0 && !club.isEmpty())
                (tabella_club_del_programma().dell_utente(nel_file, paese_) ? dall_utente_ : dalla_tabella_) << uguale + n;
            nuovi_.append({nel_file, n});
        }
        // Letters written plain are said, unless a note above names the name already.
        if (dall_utente_.size() + dalla_tabella_.size() + dai_risultati_nota_.size() == detti && piegato(nel_file))
            piegati_ << uguale + n;
        risolti_.insert(nel_file, n);
        return n;
    }
    const QList<NomeNuovo>& nuovi() const { return nuovi_; }
    // The names of the file that stand for two clubs or more (NomiNoti::conteso), each with them.
    const QList<std::pair<QString, QStringList>>& contesi() const { return contesi_; }
    QStringList noti() const { return noti_.tutti(); }
    // Why names of the file took another name: the notes of the preview, one for each way.
    QStringList avvisi() const {
        QStringList out;
        auto nota = [&out](const char* perche, const QStringList& nomi) {
            if (!nomi.isEmpty()) out << lingua::traduci(QString::fromUtf8(perche)) + QStringLiteral(": ") + nomi.join(QStringLiteral(", "));
        };
        nota("Nomi scelti dall'utente", dall_utente_);
        nota("Nomi riconosciuti dalla tabella dei club", dalla_tabella_);
        nota("Nomi riconosciuti dai risultati", dai_risultati_nota_);
        if (!piegati_.isEmpty()) out << nota_piegati(piegati_);
        return out;
    }

private:
    // The known name the user's choices, the remembered mappings, the name itself or the club
    // table give; empty when none does.
    QString certo(const QString& nel_file, ComeNoto* come = nullptr) const {
        if (const QString scelto = scelte_.nomi.value(nel_file); !scelto.isEmpty()) {
            if (come) *come = ComeNoto::utente;
            return scelto;
        }
        if (QString ricordato = ricordati_.value(nel_file); !ricordato.isEmpty()) {
            // The season's spelling of the club remembered, when it spells it otherwise.
            if (const QString stagione = noti_.certo(ricordato); !stagione.isEmpty()) ricordato = stagione;
            if (come) *come = ComeNoto::utente;
            return ricordato;
        }
        return noti_.certo(nel_file, come);
    }

    const SceltePiano& scelte_;
    const QHash<QString, QString>& ricordati_;
    NomiNoti noti_;
    std::function<QString(const QString&)> nuovo_;
    QString paese_;
    QHash<QString, QString> risolti_;
    QList<NomeNuovo> nuovi_;
    QList<std::pair<QString, QStringList>> contesi_;
    QHash<QString, Riscontro> dai_risultati_;
    QSet<QString> club_dai_risultati_;  // folded
    QStringList dall_utente_, dalla_tabella_, dai_risultati_nota_, piegati_;
};

QStringList nomi_drawtc(const fs::path& archivi) {
    try {
        auto db = db::Database::open(archivi / campionato::nome_drawtc, true);
        return campionato::nomi_squadre(db);
    } catch (const std::exception&) {
        return {};  // without the table no name is known from it
    }
}

// The archive of that competition and season, empty when none.
QString archivio_di(const fs::path& archivi, bool (*valido)(const QString&), const QString& serie, const QString& stagione) {
    const auto presenti = campionato::stagioni_in_archivio(archivi, valido);
    QStringList nomi;
    for (auto it = presenti.begin(); it != presenti.end(); ++it)
        if (it.value() == serie + '|' + stagione) nomi << it.key();
    nomi.sort();
    return nomi.value(0);
}

// The competition and season that will be stored, checked for the file's kind.
void competizione(PianoFile& p, const SceltePiano& scelte) {
    const FileRisultati& d = p.dati;
    p.serie = (scelte.serie.isEmpty() ? d.serie : scelte.serie).trimmed();
    p.stagione = (scelte.stagione.isEmpty() ? d.stagione : scelte.stagione).trimmed();
    if (p.serie.isEmpty()) throw errore(d, 0, lingua::traduci(QStringLiteral("competizione non indicata")));
    if (p.stagione.isEmpty()) throw errore(d, 0, lingua::traduci(QStringLiteral("stagione non indicata")));
    switch (d.genere) {
    case GenereRisultati::campionato:
        if (campionato::posizione_codice(p.serie) < 0) throw errore(d, 0, lingua::traduci(QStringLiteral("serie sconosciuta: %1")).arg(p.serie));
        p.stagione = stagione_normalizzata(p.stagione);
        if (p.stagione.isEmpty()) throw errore(d, 0, lingua::traduci(QStringLiteral("stagione non valida")));
        break;
    case GenereRisultati::coppa:
        if (!nome_competizione_valido(p.serie)) throw errore(d, 0, lingua::traduci(QStringLiteral("competizione non valida")));
        if (const QString s = stagione_normalizzata(p.stagione); !s.isEmpty()) p.stagione = s;
        break;
    case GenereRisultati::gran_premio: {
        static const QRegularExpression anno(QStringLiteral("^[0-9]{4}$"));
        if (!nome_competizione_valido(p.serie)) throw errore(d, 0, lingua::traduci(QStringLiteral("competizione non valida")));
        if (!anno.match(p.stagione).hasMatch()) throw errore(d, 0, lingua::traduci(QStringLiteral("stagione non valida")));
        break;
    }
    }
}

// A side of a difference: the result, and the date after it when the two dates differ.
QString con_data(const QString& risultato, const QString& data, bool date_diverse) {
    return date_diverse && !data.isEmpty() ? risultato + ' ' + data : risultato;
}

// ---- what the comparison reads ----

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

Calendario calendario_di(const fs::path& archivi, const QString& nome) {
    Calendario c;
    if (nome.isEmpty()) return c;
    campionato::sul_database(QStringLiteral("Impossibile aprire il campionato"), [&] {
        auto db = db::Database::open(campionato::percorso_archivio(archivi, nome), true);
        c.squadre = std::clamp(db.scalar("SELECT \"squadre\" FROM \"desc\" LIMIT 1").toString().trimmed().toInt(), 0, 30);
        const int n = db.scalar("SELECT count(*) FROM \"calendario\"").toInt();
        for (int d = 1; d <= n; ++d) c.giornate.append(campionato::carica_giornata(db, d, c.squadre));
        return 0;
    });
    return c;
}

// The same through the session that writes, inside its transaction.
Calendario calendario_di(campionato::Sessione& s) {
    Calendario c;
    c.squadre = s.squadre();
    for (int d = 1;; ++d) {
        auto g = s.giornata(d);
        if (!g && d > s.giornate()) break;
        c.giornate.append(std::move(g));
    }
    return c;
}

// ---- championship ----

struct EsitoCampionato {
    int squadre = 0;
    int posti = 0;                                      // matches of a match day
    std::map<int, campionato::GiornataTesti> da_salvare;  // match day -> its boxes, changed
    int ultima = 0;                                     // the last match day the season needs
    // Why the file cannot go in as its names stand (a team twice in a match day, a match day
    // without room, one team too many) when it has names the archives do not know: mapping
    // them to known ones may mend it, so the plan keeps its names for the user to map.
    std::optional<ErroreArchivio> blocco;
};

EsitoCampionato metti_in_calendario(PianoFile& p, const Contenuto& c, const campionato::StagioneImportata& stagione,
                                    const SceltePiano& scelte);

// The match days of a file that gives none (its matches' names as the archive holds them): a
// match takes the stored match day of its home and away teams, who meet there once a season;
// the others, in date order, the last match day when neither team plays in it yet, else the first
// where neither does (a match put off), so that no team plays twice in one. A note says how many
// were derived.
void giornate_dalle_date(PianoFile& p, const Calendario& cal, QList<campionato::PartitaCsv>& partite) {
    const int posti = std::clamp(cal.squadre / 2, 0, campionato::massimo_partite_giornata);
    QHash<QString, int> per_coppia;  // "home|away", folded -> its stored match day
    QList<QSet<QString>> in_campo;   // index g-1: the teams of match day g, folded
    for (int g = 1; g <= cal.giornate.size(); ++g) {
        in_campo.append(QSet<QString>());
        const auto& t = cal.giornate[g - 1];
        for (int k = 1; t && k <= posti; ++k) {
            const QString casa = t->squadre[2 * k - 1].toCaseFolded(), fuori = t->squadre[2 * k].toCaseFolded();
            if (casa.isEmpty() || fuori.isEmpty()) continue;
            if (!per_coppia.contains(casa + '|' + fuori)) per_coppia.insert(casa + '|' + fuori, g);
            in_campo.last() << casa << fuori;
        }
    }
    QList<qsizetype> da_ricavare;
    for (qsizetype i = 0; i < partite.size(); ++i)
        if (const int g = per_coppia.value(partite[i].casa.toCaseFolded() + '|' + partite[i].fuori.toCaseFolded()); g > 0)
            partite[i].giornata = g;
        else
            da_ricavare << i;
    std::stable_sort(da_ricavare.begin(), da_ricavare.end(), [&](qsizetype a, qsizetype b) { return partite[a].data < partite[b].data; });
    const qsizetype memorizzate = in_campo.size();
    QSet<QString> della_stagione;
    for (const auto& squadre : in_campo) della_stagione.unite(squadre);
    for (const qsizetype i : da_ricavare) {
        auto& m = partite[i];
        const QString casa = m.casa.toCaseFolded(), fuori = m.fuori.toCaseFolded();
        auto libera = [&](qsizetype g) { return !in_campo[g - 1].contains(casa) && !in_campo[g - 1].contains(fuori); };
        // A team the stored season lacks never fills a stored match day: the season's size then
        // tells that a name is new.
        const bool estranea = !della_stagione.isEmpty() && (!della_stagione.contains(casa) || !della_stagione.contains(fuori));
        const qsizetype da = estranea ? memorizzate + 1 : 1;
        // The last match day while both teams are free in it; else the first with room for both (a
        // match put off), else a new one.
        qsizetype g = in_campo.size();
        if (g < da || !libera(g))
            for (g = da; g <= in_campo.size() && !libera(g); ++g) {
            }
        if (g > 99) throw errore(p.dati, m.riga, QStringLiteral("giornata non valida"));
        if (g > in_campo.size()) in_campo.append(QSet<QString>());
        in_campo[g - 1] << casa << fuori;
        m.giornata = int(g);
    }
    if (!da_ricavare.isEmpty())
        p.avvisi << lingua::traduci(QStringLiteral("Partite con la giornata ricavata dalle date")) + QStringLiteral(": %1").arg(da_ricavare.size());
}

// The played matches of the stored match days.
QList<PartitaGiocata> giocate_in_archivio(const Calendario& cal) {
    const int posti = std::clamp(cal.squadre / 2, 0, campionato::massimo_partite_giornata);
    QList<PartitaGiocata> out;
    for (const auto& t : cal.giornate)
        for (int k = 1; t && k <= posti; ++k)
            if (PartitaGiocata m; partita_giocata(fmt::parseDate(t->date[k]), t->squadre[2 * k - 1], t->squadre[2 * k],
                                                  t->golcasa[k + 15], t->golfuori[k + 15], m))
                out << m;
    return out;
}

QList<PartitaGiocata> giocate_nel_file(const QList<campionato::PartitaCsv>& partite) {
    QList<PartitaGiocata> out;
    for (const auto& p : partite)
        if (PartitaGiocata m; partita_giocata(p.data, p.casa, p.fuori, p.ft_casa, p.ft_fuori, m)) out << m;
    return out;
}

// A file held until the user maps some of its names: nothing of it is counted, and `perche` says why.
ErroreArchivio tenuto_per_i_nomi(PianoFile& p, const QString& perche) {
    p.giornate_nuove = p.partite_nuove = p.risultati_completati = p.date_cambiate = 0;
    p.differenze.clear();
    p.da_mappare = true;
    return errore(p.dati, 0, perche);
}

// A file with names that stand for two clubs or more is held, naming each with its clubs, which
// are offered for the mapping.
std::optional<ErroreArchivio> nomi_contesi(PianoFile& p, const QList<std::pair<QString, QStringList>>& contesi) {
    if (contesi.isEmpty()) return std::nullopt;
    QStringList detti;
    for (const auto& [nel_file, club] : contesi) {
        detti << nel_file + QStringLiteral(" (") + club.join(QStringLiteral(", ")) + ')';
        for (const QString& c : club)
            if (!p.noti.contains(c, Qt::CaseInsensitive)) p.noti << c;
    }
    return tenuto_per_i_nomi(p, lingua::traduci(QStringLiteral("nomi di più club, da mappare: %1")).arg(detti.join(QStringLiteral("; "))));
}

// A new season whose file spells a club two ways (nomi_doppi) is held, naming each pair as the
// file spells it, until the user maps one name to the other: both names of each pair are asked
// for and offered.
EsitoCampionato club_in_due_nomi(PianoFile& p, const QList<campionato::PartitaCsv>& partite,
                                 const campionato::StagioneImportata& stagione, const QList<NomiDoppi>& doppi) {
    const FileRisultati& d = p.dati;
    // The file's spellings of each name of the season.
    QList<campionato::PartitaCsv> in_giornata;
    for (const auto& m : partite)
        if (m.giornata > 0) in_giornata << m;
    const QHash<QString, QString> nome_stagione = campionato::nomi_archivio(in_giornata);
    QHash<QString, QStringList> grafie;
    for (qsizetype i = 0; i < partite.size(); ++i) {
        const std::pair<QString, QString> lati[] = {{partite[i].casa, d.partite[i].casa}, {partite[i].fuori, d.partite[i].fuori}};
        for (const auto& [nome, nel_file] : lati) {
            QStringList& g = grafie[nome_stagione.value(nome, nome)];
            if (!g.contains(nel_file)) g << nel_file;
        }
    }
    QStringList coppie;
    for (const NomiDoppi& x : doppi) {
        coppie << lingua::traduci(QStringLiteral("%1 e %2 sono forse un club solo: non giocano mai nella stessa giornata e "
                                                 "insieme ne giocano la stagione"))
                      .arg(grafie.value(x.uno).join(QStringLiteral(" / ")), grafie.value(x.altro).join(QStringLiteral(" / ")));
        for (const QString& nome : {x.uno, x.altro}) {
            if (!p.noti.contains(nome, Qt::CaseInsensitive)) p.noti << nome;
            for (const QString& nel_file : grafie.value(nome))
                if (std::none_of(p.nomi_nuovi.begin(), p.nomi_nuovi.end(), [&](const NomeNuovo& n) { return n.nel_file == nel_file; }))
                    p.nomi_nuovi.append({nel_file, nome});
        }
    }
    qsizetype piu_piena = 0;
    for (const auto& g : stagione.giornate) piu_piena = std::max(piu_piena, g.size());
    EsitoCampionato e;
    e.blocco = tenuto_per_i_nomi(p, lingua::traduci(QStringLiteral("la stagione avrebbe %1 squadre, ma le sue giornate ne hanno al più %2"))
                                            .arg(stagione.squadre)
                                            .arg(2 * piu_piena) +
                                        QStringLiteral(": ") + coppie.join(QStringLiteral("; ")));
    return e;
}

EsitoCampionato confronta_campionato(PianoFile& p, const Contenuto& c, const QStringList& drawtc,
                                     const SceltePiano& scelte, const QHash<QString, QString>& ricordati) {
    const FileRisultati& d = p.dati;
    const Calendario& cal = c.calendario;
    NomiNoti noti;
    QStringList della_stagione;
    for (const auto& g : cal.giornate)
        if (g) della_stagione << QStringList(g->squadre.begin() + 1, g->squadre.end());
    noti.aggiungi(della_stagione);
    noti.aggiungi(drawtc);
    const QString paese = paese_della_serie(p.serie);
    noti.usa_tabella(tabella_club_del_programma(), paese, della_stagione);
    Nomi nomi(
        scelte, ricordati, std::move(noti), [](const QString& n) { return campionato::format_squadra(campionato::nome_archiviabile(n)); },
        paese);
    if (c.presente) nomi.cerca_dai_risultati(giocate_in_archivio(cal), giocate_nel_file(d.partite), della_stagione);
    QList<campionato::PartitaCsv> partite = d.partite;
    for (auto& m : partite) {
        m.casa = nomi(m.casa);
        m.fuori = nomi(m.fuori);
    }
    if (d.senza_giornate) giornate_dalle_date(p, cal, partite);
    const auto stagione = campionato::prepara_stagione(partite);
    for (const auto& s : stagione.scartate)
        p.avvisi << lingua::traduci(QStringLiteral("riga %1: %2 - %3 non fa parte delle giornate")).arg(QString::number(s.riga), s.casa, s.fuori);
    p.nomi_nuovi = nomi.nuovi();
    p.noti = nomi.noti();
    // A name chosen among those the file adds stays offered, to undo the choice.
    for (const QString& scelto : scelte.nomi)
        if (!p.noti.contains(scelto, Qt::CaseInsensitive)) p.noti << scelto;
    p.avvisi << nomi.avvisi();
    if (auto tenuto = nomi_contesi(p, nomi.contesi())) {
        EsitoCampionato e;
        e.blocco = std::move(tenuto);
        return e;
    }
    if (!c.presente)
        if (const QList<NomiDoppi> doppi = nomi_doppi(stagione); !doppi.isEmpty()) return club_in_due_nomi(p, partite, stagione, doppi);
    try {
        return metti_in_calendario(p, c, stagione, scelte);
    } catch (const ErroreArchivio& x) {
        if (p.nomi_nuovi.isEmpty()) throw;
        p.giornate_nuove = p.partite_nuove = p.risultati_completati = p.date_cambiate = 0;
        p.differenze.clear();
        p.da_mappare = true;
        EsitoCampionato e;
        e.blocco = x;
        return e;
    }
}

// The file's matches placed in the season's match days (`p` takes the counts and differences).
EsitoCampionato metti_in_calendario(PianoFile& p, const Contenuto& c, const campionato::StagioneImportata& stagione,
                                    const SceltePiano& scelte) {
    const FileRisultati& d = p.dati;
    const Calendario& cal = c.calendario;
    EsitoCampionato e;
    e.squadre = c.presente ? cal.squadre : stagione.squadre;
    if (!c.presente && (stagione.squadre < 2 || stagione.squadre > 2 * campionato::massimo_partite_giornata))
        throw errore(d, 0, lingua::traduci(QStringLiteral("%1 squadre")).arg(stagione.squadre));
    e.ultima = int(stagione.giornate.size());
    const int posti = std::min(e.squadre / 2, campionato::massimo_partite_giornata);
    e.posti = posti;
    for (int g = 1; g <= stagione.giornate.size(); ++g) {
        const auto& dalfile = stagione.giornate[g - 1];
        if (dalfile.isEmpty()) continue;
        campionato::GiornataTesti t;
        if (g <= cal.giornate.size() && cal.giornate[g - 1]) t = *cal.giornate[g - 1];
        bool vuota = true;
        for (int k = 1; k <= 2 * posti; ++k) vuota = vuota && t.squadre[k].isEmpty();
        bool cambiata = false;
        for (const auto& m : dalfile) {
            int dove = 0;
            for (int k = 1; k <= posti && !dove; ++k)
                if (t.squadre[2 * k - 1].compare(m.casa, Qt::CaseInsensitive) == 0 &&
                    t.squadre[2 * k].compare(m.fuori, Qt::CaseInsensitive) == 0)
                    dove = k;
            if (dove) {
                const QString chiave = QStringLiteral("%1|%2|%3").arg(g).arg(m.casa, m.fuori);
                const bool prendi = scelte.prendi_file.contains(chiave);
                const bool giocata = !t.golcasa[dove + 15].trimmed().isEmpty() || !t.golfuori[dove + 15].trimmed().isEmpty();
                const bool giocata_nel_file = !m.ft_casa.isEmpty() || !m.ft_fuori.isEmpty();
                // The file has not played a match the archive has: it tells nothing of it.
                if (giocata && !giocata_nel_file) continue;
                const QString data_mia = t.date[dove];
                const QString data_file = m.data.isValid() ? fmt::date(m.data) : QString();
                // A match not played yet takes the file's date; a played one's is a difference.
                const bool data_diversa = !data_file.isEmpty() && data_file != data_mia;
                const bool data_in_differenza = data_diversa && giocata && !data_mia.isEmpty();
                const QString prima = punteggio(t.golcasa[dove + 15], t.golfuori[dove + 15], t.golcasa[dove], t.golfuori[dove]);
                bool differisce = false;
                bool cambiato = unisci({&t.golcasa[dove + 15], &t.golfuori[dove + 15], &t.golcasa[dove], &t.golfuori[dove]},
                                       {m.ft_casa, m.ft_fuori, m.pt_casa, m.pt_fuori}, prendi, differisce);
                if (differisce || data_in_differenza)
                    p.differenze.append({chiave, QStringLiteral("%1: %2 - %3").arg(g).arg(t.squadre[2 * dove - 1], t.squadre[2 * dove]),
                                         con_data(prima, data_mia, data_in_differenza),
                                         con_data(punteggio(m.ft_casa, m.ft_fuori, m.pt_casa, m.pt_fuori), data_file, data_in_differenza)});
                const bool data_presa = data_diversa && (!data_in_differenza || prendi);
                if (data_presa) t.date[dove] = data_file;
                if (cambiato || (data_presa && (giocata || giocata_nel_file))) ++p.risultati_completati;
                else if (data_presa) ++p.date_cambiate;
                cambiata = cambiata || cambiato || data_presa;
                continue;
            }
            for (int k = 1; k <= 2 * posti; ++k)
                if (t.squadre[k].compare(m.casa, Qt::CaseInsensitive) == 0 || t.squadre[k].compare(m.fuori, Qt::CaseInsensitive) == 0)
                    throw errore(d, m.riga, lingua::traduci(QStringLiteral("squadra già presente nella giornata %1")).arg(g));
            for (int k = 1; k <= posti && !dove; ++k)
                if (t.squadre[2 * k - 1].isEmpty() && t.squadre[2 * k].isEmpty()) dove = k;
            if (!dove) throw errore(d, m.riga, lingua::traduci(QStringLiteral("la giornata %1 non ha posto per la partita")).arg(g));
            campionato::metti_partita(t, dove, m);
            ++p.partite_nuove;
            cambiata = true;
        }
        if (vuota) ++p.giornate_nuove;
        if (cambiata) e.da_salvare.emplace(g, t);
    }

    // A club spelled otherwise than the season spells it would be one team too many.
    QSet<QString> squadre;
    for (const auto& g : cal.giornate)
        for (int k = 1; g && k <= 2 * posti; ++k)
            if (!g->squadre[k].isEmpty()) squadre << g->squadre[k].toCaseFolded();
    QStringList in_piu;
    for (const auto& [g, t] : e.da_salvare)
        for (int k = 1; k <= 2 * posti; ++k)
            if (!t.squadre[k].isEmpty() && !squadre.contains(t.squadre[k].toCaseFolded())) {
                squadre << t.squadre[k].toCaseFolded();
                in_piu << t.squadre[k];
            }
    if (!in_piu.isEmpty() && squadre.size() > e.squadre)
        throw errore(d, 0, lingua::traduci(QStringLiteral("la stagione ha %1 squadre, con %2 sarebbero %3"))
                               .arg(QString::number(e.squadre), in_piu.join(QStringLiteral(", ")), QString::number(squadre.size())));
    return e;
}

void applica_campionato(Contenuto& c, const EsitoCampionato& e) {
    if (!c.presente) c.calendario.squadre = e.squadre;
    while (c.calendario.giornate.size() < std::max(e.ultima, 1)) c.calendario.giornate.append(campionato::GiornataTesti{});
    for (auto [g, t] : e.da_salvare) {
        campionato::capitalizza_squadre(t, 2 * e.posti);  // as the match day is stored
        c.calendario.giornate[g - 1] = t;
    }
}

// ---- cup ----

QString chiave_partita(const QDate& data, const QString& a, const QString& b) {
    return data.toString(Qt::ISODate) + '|' + a.toCaseFolded() + '|' + b.toCaseFolded();
}

// What a cup match is: its stage and its teams in order (empty without a stage).
QString identita_coppa(const coppa::PartitaCoppa& m) {
    const QString fase = m.testo[12].simplified();
    return fase.isEmpty() ? QString() : fase.toCaseFolded() + '|' + m.squadra_a().toCaseFolded() + '|' + m.squadra_b().toCaseFolded();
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

// The new matches of the file that the archive holds already under another name of one team: the
// same date or a day apart (as the results compare them), the other team on its side. A team never
// plays two matches of a cup so close, so the name of the file is a spelling of the stored club,
// for the user to map.
QStringList gia_in_archivio(const QList<coppa::PartitaCoppa>& presenti, const QList<coppa::PartitaCoppa>& del_file,
                            const QList<qsizetype>& abbinate, const QList<NomeNuovo>& nuovi) {
    QSet<QString> nuovo;
    for (const NomeNuovo& n : nuovi) nuovo << n.proposto.toCaseFolded();
    auto uguale = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    QStringList out;
    for (qsizetype i = 0; i < del_file.size(); ++i) {
        const coppa::PartitaCoppa& m = del_file[i];
        if (abbinate[i] >= 0 || !m.data.isValid()) continue;
        for (const coppa::PartitaCoppa& mia : presenti) {
            const bool stessa_casa = uguale(mia.squadra_a(), m.squadra_a()), stessa_fuori = uguale(mia.squadra_b(), m.squadra_b());
            const bool altro_nome = (stessa_casa && !stessa_fuori && nuovo.contains(m.squadra_b().toCaseFolded())) ||
                                    (stessa_fuori && !stessa_casa && nuovo.contains(m.squadra_a().toCaseFolded()));
            if (mia.data.isValid() && std::abs(mia.data.daysTo(m.data)) <= 1 && altro_nome) {
                out << lingua::traduci(QStringLiteral("%1: %2 - %3 è in archivio come %4 - %5"))
                           .arg(fmt::date(m.data), m.squadra_a(), m.squadra_b(), mia.squadra_a(), mia.squadra_b());
                break;
            }
        }
    }
    return out;
}

QList<Modifica<coppa::PartitaCoppa>> confronta_coppa(PianoFile& p, const Contenuto& c, const QStringList& drawtc,
                                                     const SceltePiano& scelte, const QHash<QString, QString>& ricordati,
                                                     std::optional<ErroreArchivio>& tenuto) {
    const FileRisultati& d = p.dati;
    const QList<coppa::PartitaCoppa>& presenti = c.coppa;
    NomiNoti noti;
    QStringList squadre;  // the stored teams of the cup's season
    for (const auto& m : presenti) squadre << m.squadra_a() << m.squadra_b();
    noti.aggiungi(squadre);
    noti.aggiungi(drawtc);
    // A team is the club of its country's table: the one country whose table has the spelling.
    const TabellaClub& tabella = tabella_club_del_programma();
    noti.usa_tabelle(tabella, tabella.paesi(), squadre);
    Nomi nomi(scelte, ricordati, std::move(noti), [](const QString& n) { return campionato::nome_archiviabile(n); });
    if (c.presente) {
        auto giocate = [](const QList<coppa::PartitaCoppa>& partite) {
            QList<PartitaGiocata> out;
            for (const auto& x : partite)
                if (PartitaGiocata m; partita_giocata(x.data, x.squadra_a(), x.squadra_b(), x.testo[6], x.testo[7], m)) out << m;
            return out;
        };
        nomi.cerca_dai_risultati(giocate(presenti), giocate(d.partite_coppa), squadre);
    }

    QList<coppa::PartitaCoppa> del_file = d.partite_coppa;
    for (auto& m : del_file) {
        m.testo[2] = nomi(m.testo[2]);
        m.testo[3] = nomi(m.testo[3]);
    }
    const auto abbinate = abbina(
        d, presenti, del_file, identita_coppa, [](const coppa::PartitaCoppa& m) { return chiave_partita(m.data, m.squadra_a(), m.squadra_b()); },
        lingua::traduci(QStringLiteral("partita ripetuta")));

    QList<Modifica<coppa::PartitaCoppa>> da_salvare;
    QSet<QDate> date_presenti, date_nuove;
    for (const auto& m : presenti) date_presenti << m.data;
    for (qsizetype i = 0; i < del_file.size(); ++i) {
        const coppa::PartitaCoppa& m = del_file[i];
        if (abbinate[i] < 0) {
            da_salvare.append({-1, m});
            ++p.partite_nuove;
            if (!date_presenti.contains(m.data)) date_nuove << m.data;
            continue;
        }
        coppa::PartitaCoppa mia = presenti[abbinate[i]];
        const QString chiave = identita_coppa(m).isEmpty() ? chiave_partita(m.data, m.squadra_a(), m.squadra_b()) : identita_coppa(m);
        const bool prendi = scelte.prendi_file.contains(chiave);
        const bool giocata = !mia.testo[6].trimmed().isEmpty() || !mia.testo[7].trimmed().isEmpty();
        const bool giocata_nel_file = !m.testo[6].isEmpty() || !m.testo[7].isEmpty();
        // The file has not played a match the archive has: it tells nothing of its result or date.
        const bool dice = giocata_nel_file || !giocata;
        const bool data_diversa = dice && m.data.isValid() && m.data != mia.data;
        const bool data_in_differenza = data_diversa && giocata && mia.data.isValid();
        const QString prima = punteggio(mia.testo[6], mia.testo[7], mia.testo[4], mia.testo[5]);
        QList<QString*> campi;
        QStringList valori;
        for (int k = 4; k < 12; ++k) {
            campi << &mia.testo[k];
            valori << m.testo[k];
        }
        bool differisce = false;
        bool cambiato = dice && unisci(campi, valori, prendi, differisce);
        // Phase and group are names, not results: they only fill what is empty.
        for (int k = 12; k < 14; ++k)
            if (mia.testo[k].trimmed().isEmpty() && !m.testo[k].isEmpty()) {
                mia.testo[k] = m.testo[k];
                cambiato = true;
            }
        if (differisce || data_in_differenza)
            p.differenze.append({chiave, QStringLiteral("%1: %2 - %3").arg(fmt::date(mia.data), mia.squadra_a(), mia.squadra_b()),
                                 con_data(prima, fmt::date(mia.data), data_in_differenza),
                                 con_data(punteggio(m.testo[6], m.testo[7], m.testo[4], m.testo[5]), fmt::date(m.data),
                                          data_in_differenza)});
        const bool data_presa = data_diversa && (!data_in_differenza || prendi);
        if (data_presa) mia.data = m.data;
        if (cambiato || (data_presa && (giocata || giocata_nel_file))) ++p.risultati_completati;
        else if (data_presa) ++p.date_cambiate;
        if (cambiato || data_presa) da_salvare.append({abbinate[i], mia});
    }
    p.giornate_nuove = int(date_nuove.size());
    p.nomi_nuovi = nomi.nuovi();
    p.noti = nomi.noti();
    for (const QString& scelto : scelte.nomi)
        if (!p.noti.contains(scelto, Qt::CaseInsensitive)) p.noti << scelto;
    p.avvisi << nomi.avvisi();
    if ((tenuto = nomi_contesi(p, nomi.contesi()))) return {};
    if (const QStringList gia = gia_in_archivio(presenti, del_file, abbinate, p.nomi_nuovi); !gia.isEmpty()) {
        tenuto = tenuto_per_i_nomi(p, lingua::traduci(QStringLiteral("partite già in archivio con un altro nome di una squadra, da mappare: %1"))
                                          .arg(gia.join(QStringLiteral("; "))));
        return {};
    }
    return da_salvare;
}

// ---- grand prix ----

// What a grand prix row is: the grand prix's number and the driver (empty without a number).
QString identita_gp(const gp::RigaGp& r) {
    bool numero = false;
    const int n = r.gpn.trimmed().toInt(&numero);
    const QString gp = numero ? QString::number(n) : r.gpn.trimmed().toCaseFolded();
    return gp.isEmpty() ? QString() : gp + '|' + r.pilota.toCaseFolded();
}

QString chiave_riga(const gp::RigaGp& r) { return r.data.toString(Qt::ISODate) + '|' + r.pilota.toCaseFolded(); }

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
            da_salvare.append({-1, r});
            ++p.partite_nuove;
            if (!date_presenti.contains(r.data)) date_nuove << r.data;
            continue;
        }
        gp::RigaGp mia = presenti[abbinate[i]];
        const QString chiave = identita_gp(r).isEmpty() ? chiave_riga(r) : identita_gp(r);
        const bool prendi = scelte.prendi_file.contains(chiave);
        const bool corso = !vuoto(mia.pos_a);
        const bool data_diversa = r.data.isValid() && r.data != mia.data;
        const bool data_in_differenza = data_diversa && corso && mia.data.isValid();
        // A blank position is stored as "200": it counts as empty.
        if (vuoto(mia.pos_p)) mia.pos_p.clear();
        if (vuoto(mia.pos_a)) mia.pos_a.clear();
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

// ---- one file against one archive ----

struct Confronto {
    PianoFile piano;
    // Why the file cannot go in as its names stand, when mapping them may mend it (its plan is
    // kept, for the names to map).
    std::optional<ErroreArchivio> blocco;
    EsitoCampionato campionato;
    QList<Modifica<coppa::PartitaCoppa>> coppa;
    QList<Modifica<gp::RigaGp>> gp;
};

Confronto confronta(const PianoFile& base, const Contenuto& c, const QStringList& drawtc, const SceltePiano& scelte,
                    const QHash<QString, QString>& ricordati) {
    Confronto k;
    k.piano = base;
    switch (base.dati.genere) {
    case GenereRisultati::campionato:
        k.campionato = confronta_campionato(k.piano, c, drawtc, scelte, ricordati);
        k.blocco = k.campionato.blocco;
        break;
    case GenereRisultati::coppa:
        k.coppa = confronta_coppa(k.piano, c, drawtc, scelte, ricordati, k.blocco);
        break;
    case GenereRisultati::gran_premio:
        k.gp = confronta_gp(k.piano, c, scelte);
        break;
    }
    return k;
}

// The archive as the file leaves it, for the files after it.
void applica(Contenuto& c, const Confronto& k) {
    switch (k.piano.dati.genere) {
    case GenereRisultati::campionato:
        applica_campionato(c, k.campionato);
        break;
    case GenereRisultati::coppa:
        applica_modifiche(c.coppa, k.coppa);
        break;
    case GenereRisultati::gran_premio:
        applica_modifiche(c.gp, k.gp);
        break;
    }
    c.presente = true;
}

PianoFile piano_vuoto(const fs::path& archivi, const FileRisultati& dati, const SceltePiano& scelte) {
    PianoFile p;
    p.dati = dati;
    competizione(p, scelte);
    bool (*valido)(const QString&) = dati.genere == GenereRisultati::campionato ? campionato::nome_archivio_valido
                                     : dati.genere == GenereRisultati::coppa   ? coppa::nome_valido
                                                                               : gp::nome_valido;
    p.archivio = archivio_di(archivi, valido, p.serie, p.stagione);
    return p;
}

// The archives folder as the files of a run planned so far leave it.
class Cartella {
public:
    explicit Cartella(fs::path archivi) : archivi_(std::move(archivi)) {}

    // The content of the archive the plan `p` goes into, read on first use.
    Contenuto& contenuto(const PianoFile& p) {
        const QString chiave = QString::number(int(p.dati.genere)) + '|' + p.serie + '|' + p.stagione;
        if (const auto it = contenuti_.find(chiave); it != contenuti_.end()) return it->second;
        Contenuto c;
        c.nome = p.archivio;
        c.presente = !p.archivio.isEmpty();
        if (c.presente) {
            switch (p.dati.genere) {
            case GenereRisultati::campionato:
                c.calendario = calendario_di(archivi_, p.archivio);
                break;
            case GenereRisultati::coppa: {
                coppa::Sessione s;
                s.apri(archivi_, p.archivio);
                c.coppa = s.partite();
                break;
            }
            case GenereRisultati::gran_premio: {
                gp::Sessione s;
                s.apri(archivi_, p.archivio);
                c.gp = s.righe();
                break;
            }
            }
        }
        return contenuti_.emplace(chiave, std::move(c)).first->second;
    }
    const QStringList& drawtc() {
        if (!drawtc_) drawtc_ = nomi_drawtc(archivi_);
        return *drawtc_;
    }
    // A championship's new names join the known-names table when it is written.
    void aggiungi_drawtc(const QList<NomeNuovo>& nuovi) {
        drawtc();
        for (const auto& n : nuovi) drawtc_->append(n.proposto);
    }

private:
    fs::path archivi_;
    std::optional<QStringList> drawtc_;
    std::map<QString, Contenuto> contenuti_;  // genre|series|season -> content
};

// The fault of a file, as messages give it: naming the file.
QString testo_errore(const FileRisultati& d, const ErroreArchivio& e) {
    QString t = lingua::traduci(e.testo());
    if (!e.dettaglio().isEmpty()) t += QStringLiteral(": ") + e.dettaglio();
    return e.dettaglio().startsWith(d.file) ? t : d.file + QStringLiteral(": ") + t;
}

// ---- writing ----

// Builds a new archive in the scratch folder through `crea` and `riempi`, then puts it in the
// archives folder under the lowest free name of its kind. Returns that name.
QString archivio_nuovo(const fs::path& archivi, const FileArchivio& tipo, const std::function<QString(const fs::path&)>& crea,
                       const std::function<void(const fs::path&, const QString&)>& riempi) {
    const fs::path lavoro = archivi / cartella_lavoro_importazione;
    std::error_code ec;
    fs::remove_all(lavoro, ec);  // a kill's leftovers: never an archive of the folder
    fs::create_directories(lavoro, ec);
    try {
        const QString fatto = crea(lavoro);
        riempi(lavoro, fatto);
        for (;;) {
            const auto libero = primo_nome_libero(archivi, QString::fromLatin1(tipo.prefisso));
            if (!libero) throw ErroreArchivio(QString::fromUtf8(testo_limite_archivi));
            if (campionato::sul_database(QStringLiteral("Impossibile creare la competizione"), [&] {
                    return collega_al_posto(lavoro / fatto.toStdString(), archivi / libero->toStdString());
                })) {
                fs::remove_all(lavoro, ec);
                return *libero;
            }
        }
    } catch (...) {
        fs::remove_all(lavoro, ec);
        throw;
    }
}

// Compares and writes through a session of the kind. A new archive is compared with nothing and
// built whole; an archive completed is read (`leggi`), compared and written (`salva`) in one
// write transaction.
template <typename Sessione, typename Leggi, typename Crea, typename Salva>
Confronto scrivi_archivio(const fs::path& archivi, const PianoFile& base, const FileArchivio& tipo,
                          const std::function<Confronto(const Contenuto&)>& compara, Leggi leggi, Crea crea, Salva salva) {
    Confronto k;
    if (base.archivio.isEmpty()) {
        k = compara(Contenuto{});
        k.piano.archivio = archivio_nuovo(
            archivi, tipo, [&](const fs::path& cartella) { return crea(cartella, k); },
            [&](const fs::path& cartella, const QString& fatto) {
                Sessione s;
                s.apri(cartella, fatto);
                s.in_una_transazione([&] { salva(s, k); });
            });
        return k;
    }
    Sessione s;
    s.apri(archivi, base.archivio);
    s.in_una_transazione([&] {
        Contenuto c;
        c.nome = base.archivio;
        c.presente = true;
        leggi(s, c);
        k = compara(c);
        salva(s, k);
    });
    return k;
}

} // namespace

QStringList PianoFile::squadre_nuove() const {
    QStringList out;
    QSet<QString> viste;
    for (const NomeNuovo& n : nomi_nuovi)
        if (!viste.contains(n.proposto.toCaseFolded())) {
            viste << n.proposto.toCaseFolded();
            out << n.proposto;
        }
    return out;
}

bool PianoCorsa::pronta() const {
    for (const QString& e : errori)
        if (!e.isEmpty()) return false;
    return !piani.isEmpty();
}

PianoCorsa prepara_corsa(const fs::path& archivi, const QList<FileDaImportare>& file,
                         const QHash<QString, QString>& nomi_ricordati) {
    PianoCorsa corsa;
    Cartella cartella(archivi);
    for (const FileDaImportare& f : file) {
        PianoFile p;
        p.dati = f.dati;
        QString errore;
        try {
            const PianoFile base = piano_vuoto(archivi, f.dati, f.scelte);
            Contenuto& c = cartella.contenuto(base);
            const QStringList drawtc = f.dati.genere == GenereRisultati::gran_premio ? QStringList() : cartella.drawtc();
            const Confronto k = confronta(base, c, drawtc, f.scelte, nomi_ricordati);
            p = k.piano;
            if (k.blocco) {
                // Left out of the later files' view; its plan kept, for the names to map.
                errore = testo_errore(f.dati, *k.blocco);
            } else {
                applica(c, k);
                if (f.dati.genere == GenereRisultati::campionato) cartella.aggiungi_drawtc(k.piano.nomi_nuovi);
            }
        } catch (const ErroreArchivio& e) {
            errore = testo_errore(f.dati, e);
        } catch (const std::exception& e) {
            errore = f.dati.file + QStringLiteral(": ") + QString::fromStdString(e.what());
        }
        corsa.piani << p;
        corsa.errori << errore;
    }
    return corsa;
}

PianoFile prepara_piano(const fs::path& archivi, const FileRisultati& dati, const SceltePiano& scelte,
                        const QHash<QString, QString>& nomi_ricordati) {
    const PianoFile base = piano_vuoto(archivi, dati, scelte);
    Cartella cartella(archivi);
    const QStringList drawtc = dati.genere == GenereRisultati::gran_premio ? QStringList() : cartella.drawtc();
    const Confronto k = confronta(base, cartella.contenuto(base), drawtc, scelte, nomi_ricordati);
    if (k.blocco) throw *k.blocco;
    return k.piano;
}

PianoFile esegui_piano(const fs::path& archivi, const FileRisultati& dati, const SceltePiano& scelte,
                       const QHash<QString, QString>& nomi_ricordati, const std::function<void(int, int)>& avanzamento) {
    const PianoFile base = piano_vuoto(archivi, dati, scelte);
    const QStringList drawtc = dati.genere == GenereRisultati::gran_premio ? QStringList() : nomi_drawtc(archivi);
    const std::function<Confronto(const Contenuto&)> compara = [&](const Contenuto& c) {
        Confronto k = confronta(base, c, drawtc, scelte, nomi_ricordati);
        if (k.blocco) throw *k.blocco;
        return k;
    };
    auto passo = [&](int fatti, int totale) {
        if (avanzamento) avanzamento(fatti, totale);
    };
    // A file that changes nothing leaves its archive as it is: only read, never opened to write
    // (which would rewrite its standings).
    if (!base.archivio.isEmpty()) {
        Cartella cartella(archivi);
        const Confronto k = compara(cartella.contenuto(base));
        if (k.campionato.da_salvare.empty() && k.coppa.isEmpty() && k.gp.isEmpty()) {
            passo(0, 0);
            return k.piano;
        }
    }
    switch (dati.genere) {
    case GenereRisultati::campionato: {
        const Confronto k = scrivi_archivio<campionato::Sessione>(
            archivi, base, {"ca", campionato::nome_archivio_valido}, compara,
            [](campionato::Sessione& s, Contenuto& c) { c.calendario = calendario_di(s); },
            [](const fs::path& cartella, const Confronto& c) {
                return campionato::crea_archivio(cartella, {c.piano.serie, c.piano.stagione, c.campionato.squadre,
                                                            std::max(c.campionato.ultima, 1)});
            },
            [&](campionato::Sessione& s, const Confronto& c) {
                const auto& e = c.campionato;
                passo(0, int(e.da_salvare.size()));
                s.aggiungi_giornate(e.ultima);
                int fatti = 0;
                for (auto [g, t] : e.da_salvare) {
                    const auto esito = s.salva_giornata(g, t);
                    if (esito.tipo != campionato::EsitoSalvataggio::Salvata)
                        throw ErroreArchivio(QStringLiteral("Impossibile salvare la giornata"), QString::number(g));
                    passo(++fatti, int(e.da_salvare.size()));
                }
            });
        // The new names join the known ones, for typing and for the next import.
        QStringList nuovi;
        for (const auto& n : k.piano.nomi_nuovi) nuovi << n.proposto;
        if (!nuovi.isEmpty()) {
            const fs::path drawtc_file = archivi / campionato::nome_drawtc;
            try {
                std::error_code ec;
                if (!fs::exists(drawtc_file, ec)) campionato::crea_drawtc(drawtc_file);
                auto db = db::Database::open(drawtc_file);
                campionato::aggiungi_nomi_squadre(db, nuovi);
            } catch (const std::exception&) {
                // The archive is written; the names only help typing.
            }
        }
        return k.piano;
    }
    case GenereRisultati::coppa:
        return scrivi_archivio<coppa::Sessione>(
                   archivi, base, coppa::file_coppa, compara, [](coppa::Sessione& s, Contenuto& c) { c.coppa = s.partite(); },
                   [](const fs::path& cartella, const Confronto& k) {
                       return coppa::crea_archivio_coppa(cartella, k.piano.serie, k.piano.stagione);
                   },
                   [&](coppa::Sessione& s, const Confronto& k) {
                       passo(0, int(k.coppa.size()));
                       int fatti = 0;
                       for (auto m : k.coppa) {
                           if (s.salva_partita(m.valore) != coppa::Sessione::Esito::salvata)
                               throw ErroreArchivio(QStringLiteral("Impossibile salvare la partita"),
                                                    m.valore.squadra_a() + " - " + m.valore.squadra_b());
                           passo(++fatti, int(k.coppa.size()));
                       }
                   })
            .piano;
    case GenereRisultati::gran_premio:
        return scrivi_archivio<gp::Sessione>(
                   archivi, base, gp::file_gp, compara, [](gp::Sessione& s, Contenuto& c) { c.gp = s.righe(); },
                   [](const fs::path& cartella, const Confronto& k) {
                       return gp::crea_archivio(cartella, k.piano.serie, k.piano.stagione, false);
                   },
                   [&](gp::Sessione& s, const Confronto& k) {
                       passo(0, int(k.gp.size()));
                       int fatti = 0;
                       for (auto r : k.gp) {
                           if (s.salva_riga(r.valore) != gp::Sessione::Esito::salvata)
                               throw ErroreArchivio(QStringLiteral("Impossibile salvare la riga"), r.valore.pilota + ' ' + r.valore.gpn);
                           passo(++fatti, int(k.gp.size()));
                       }
                   })
            .piano;
    }
    return base;
}

} // namespace vm::archivi
