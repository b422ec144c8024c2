/*
 * Plans the import of result files into the archives of championships, cups and grands prix, and
 * carries a plan out. Each file first gets an empty plan with its competition, season and target
 * archive settled, then is compared with that archive's content, which yields the changes and any
 * block over names. A run of several files is planned against a picture of the folder held in
 * memory, which each accepted file updates for those after it. Writing doesn't reuse an earlier
 * plan: it compares again, for an existing archive inside the write transaction, so the changes
 * fit what is stored at that moment.
 */
#include "core/archives/importazione/piano.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/codici.h"
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/sessione.h"
#include "core/archives/creazione.h"
#include "core/archives/cups/archivio.h"
#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/importazione/confronto.h"
#include "core/archives/importazione/confronto_campionato.h"
#include "core/archives/importazione/confronto_coppa.h"
#include "core/archives/importazione/confronto_gp.h"
#include "core/db/database.h"
#include "core/translation/traduci.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace fs = std::filesystem;

namespace vm::archivi {

using campionato::ErroreArchivio;

namespace {

using namespace confronto;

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
    // The map goes from archive name to "series|season". Should several archives hold the same
    // pair, sorting makes the choice the same each time; with none, `value(0)` on the empty list
    // gives an empty name.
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
    // The user's choice wins over what the file says. It is trimmed only after being chosen, so a
    // choice made of blanks does not fall back to the file: it ends as empty and is refused below.
    p.serie = (scelte.serie.isEmpty() ? d.serie : scelte.serie).trimmed();
    p.stagione = (scelte.stagione.isEmpty() ? d.stagione : scelte.stagione).trimmed();
    if (p.serie.isEmpty()) throw errore(d, 0, lingua::traduci(QStringLiteral("competizione non indicata")));
    if (p.stagione.isEmpty()) throw errore(d, 0, lingua::traduci(QStringLiteral("stagione non indicata")));
    switch (d.genere) {
    case GenereRisultati::campionato:
        if (campionato::posizione_codice(p.serie) < 0) throw errore(d, 0, lingua::traduci(QStringLiteral("serie sconosciuta: %1")).arg(p.serie));
        // The normalised form replaces the season as written, because both the search for the
        // archive and the key of its cached content compare this text exactly.
        p.stagione = stagione_normalizzata(p.stagione);
        if (p.stagione.isEmpty()) throw errore(d, 0, lingua::traduci(QStringLiteral("stagione non valida")));
        break;
    case GenereRisultati::coppa:
        if (!nome_competizione_valido(p.serie)) throw errore(d, 0, lingua::traduci(QStringLiteral("competizione non valida")));
        // Unlike a championship, a cup may keep a season that cannot be normalised; it is then
        // stored as written.
        if (const QString s = stagione_normalizzata(p.stagione); !s.isEmpty()) p.stagione = s;
        break;
    case GenereRisultati::gran_premio: {
        // Exactly four digits: "2024" passes, "2023/24" does not.
        static const QRegularExpression anno(QStringLiteral("^[0-9]{4}$"));
        if (!nome_competizione_valido(p.serie)) throw errore(d, 0, lingua::traduci(QStringLiteral("competizione non valida")));
        if (!anno.match(p.stagione).hasMatch()) throw errore(d, 0, lingua::traduci(QStringLiteral("stagione non valida")));
        break;
    }
    }
}

// ---- one file against one archive ----

struct Confronto {
    PianoFile piano;
    // Why the file cannot go in as its names stand, when mapping them may mend it (its plan is
    // kept, for the names to map).
    std::optional<ErroreArchivio> blocco;
    // Only the result of the file's own genre is filled and the other two stay empty. esegui_piano
    // relies on this when it tests all three to see whether anything changes.
    EsitoCampionato campionato;
    QList<Modifica<coppa::PartitaCoppa>> coppa;
    QList<Modifica<gp::RigaGp>> gp;
};

Confronto confronta(const PianoFile& base, const Contenuto& c, const QStringList& drawtc, const SceltePiano& scelte,
                    const QHash<QString, QString>& ricordati) {
    // The comparison works on a copy of the base plan, so the same base can be compared more than
    // once, as esegui_piano does.
    Confronto k;
    k.piano = base;
    switch (base.dati.genere) {
    case GenereRisultati::campionato:
        k.campionato = confronta_campionato(k.piano, c, drawtc, scelte, ricordati);
        // A championship returns its block within its result, while a cup sets it through the last
        // argument. A grand prix has none, and takes neither known nor remembered names.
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
    // An archive that the first file would create counts as present for the next file of the same
    // competition and season, which is then compared with those results and not with nothing.
    c.presente = true;
}

PianoFile piano_vuoto(const fs::path& archivi, const FileRisultati& dati, const SceltePiano& scelte) {
    PianoFile p;
    p.dati = dati;
    // This must come before the search below, which needs the series and season in their final
    // form; it throws when either is missing or not valid.
    competizione(p, scelte);
    bool (*valido)(const QString&) = dati.genere == GenereRisultati::campionato ? campionato::nome_archivio_valido
                                     : dati.genere == GenereRisultati::coppa   ? coppa::nome_valido
                                                                               : gp::nome_valido;
    // An empty name here means that no archive holds this season yet. The rest of the code reads
    // it as "create one".
    p.archivio = archivio_di(archivi, valido, p.serie, p.stagione);
    return p;
}

// The archives folder as the files of a run planned so far leave it.
class Cartella {
public:
    explicit Cartella(fs::path archivi) : archivi_(std::move(archivi)) {}

    // The content of the archive the plan `p` goes into, read on first use.
    Contenuto& contenuto(const PianoFile& p) {
        // The genre is part of the key so that a cup and a championship with the same name and
        // season keep separate contents.
        const QString chiave = QString::number(int(p.dati.genere)) + '|' + p.serie + '|' + p.stagione;
        // Later files get the content as applica left it, not as it is on disk.
        if (const auto it = contenuti_.find(chiave); it != contenuti_.end()) return it->second;
        Contenuto c;
        c.nome = p.archivio;
        // A missing archive gets an entry too, with empty content, so that planned results have
        // somewhere to go.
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
        // References into a std::map stay valid when other entries are added, so a caller may hold
        // the returned one and change it. If reading throws, nothing is stored and the next file
        // tries again.
        return contenuti_.emplace(chiave, std::move(c)).first->second;
    }
    const QStringList& drawtc() {
        // The optional tells "not read yet" from "read and empty", so a missing table is not
        // looked for again at each file.
        if (!drawtc_) drawtc_ = nomi_drawtc(archivi_);
        return *drawtc_;
    }
    // A championship's new names join the known-names table when it is written.
    void aggiungi_drawtc(const QList<NomeNuovo>& nuovi) {
        // Loads the table first: without this the optional could still be unset when it is
        // dereferenced below. The names are added in memory only.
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
    // A detail that already begins with the file's name is left alone, so the name is not said
    // twice; otherwise it goes in front of the whole message.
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
        // The archive is both created and filled in the scratch folder, so a failure in either
        // step leaves no half-written archive among the real ones.
        const QString fatto = crea(lavoro);
        riempi(lavoro, fatto);
        for (;;) {
            // The name is looked for at each turn: when the archive does not get its place, the
            // loop searches again instead of failing. It ends by returning a name, or by throwing
            // once no name is free or the attempt itself throws.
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
        // The scratch folder goes on failure as on success, and the error then continues to the
        // caller.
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
        // Compared before anything is created, so a block over names stops the import with no
        // archive made. Both lambdas below use this `k`, which must therefore be complete by then.
        k = compara(Contenuto{});
        // The plan learns its archive's name only here, once the finished file has its place.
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
        // Content is read again inside the transaction, so the changes are worked out on the very
        // rows they will be written over. If the comparison throws, `salva` has not run.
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

// Several names of the file may lead to the same new team. They are compared without regard to
// case and the first spelling is kept, in the order of the file: "Milan" and then "MILAN" give
// only "Milan".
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

// One file in error holds back the whole run, and a run with no files is not ready either.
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
        // The plan starts with the file's data alone, so a file that fails before its comparison
        // still has an entry to show.
        PianoFile p;
        p.dati = f.dati;
        QString errore;
        // Faults are caught file by file: one bad file becomes a message and the others are still
        // planned.
        try {
            const PianoFile base = piano_vuoto(archivi, f.dati, f.scelte);
            // A reference, not a copy: applica below changes the cached content that later files
            // will read.
            Contenuto& c = cartella.contenuto(base);
            const QStringList drawtc = f.dati.genere == GenereRisultati::gran_premio ? QStringList() : cartella.drawtc();
            const Confronto k = confronta(base, c, drawtc, f.scelte, nomi_ricordati);
            // Taken before the block is looked at, because a blocked file must still show the
            // names to map.
            p = k.piano;
            if (k.blocco) {
                // Left out of the later files' view; its plan kept, for the names to map.
                errore = testo_errore(f.dati, *k.blocco);
            } else {
                applica(c, k);
                // Only a championship adds to the known names, matching esegui_piano, which writes
                // the table for that genre alone.
                if (f.dati.genere == GenereRisultati::campionato) cartella.aggiungi_drawtc(k.piano.nomi_nuovi);
            }
        } catch (const ErroreArchivio& e) {
            errore = testo_errore(f.dati, e);
        } catch (const std::exception& e) {
            errore = f.dati.file + QStringLiteral(": ") + QString::fromStdString(e.what());
        }
        // Each file adds one plan and one message, empty when all went well, so the same index in
        // both lists is the same file.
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
    // With a single file there is no list of messages to hold the fault, so a block is thrown and
    // its plan is not returned.
    if (k.blocco) throw *k.blocco;
    return k.piano;
}

PianoFile esegui_piano(const fs::path& archivi, const FileRisultati& dati, const SceltePiano& scelte,
                       const QHash<QString, QString>& nomi_ricordati, const std::function<void(int, int)>& avanzamento) {
    const PianoFile base = piano_vuoto(archivi, dati, scelte);
    const QStringList drawtc = dati.genere == GenereRisultati::gran_premio ? QStringList() : nomi_drawtc(archivi);
    // Used for both the first look and the comparison that precedes writing. Throwing the block
    // here means that neither can go on to save a file whose names are unsettled.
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
        // This first comparison only decides whether there is anything to do. Its changes are not
        // the ones written: scrivi_archivio works them out again from its own reading. A file with
        // no archive yet skips this check.
        Cartella cartella(archivi);
        const Confronto k = compara(cartella.contenuto(base));
        if (k.campionato.da_salvare.empty() && k.coppa.isEmpty() && k.gp.isEmpty()) {
            // A total of zero tells the caller that there was nothing to save.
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
                // A new championship is created with at least one round, even when the comparison
                // gives 0 as the last.
                return campionato::crea_archivio(cartella, {c.piano.serie, c.piano.stagione, c.campionato.squadre,
                                                            std::max(c.campionato.ultima, 1)});
            },
            [&](campionato::Sessione& s, const Confronto& c) {
                const auto& e = c.campionato;
                passo(0, int(e.da_salvare.size()));
                // The rounds are extended up to the last one needed before the loop starts saving
                // into them.
                s.aggiungi_giornate(e.ultima);
                int fatti = 0;
                for (auto [g, t] : e.da_salvare) {
                    const auto esito = s.salva_giornata(g, t);
                    // Any outcome but a full save stops the import at that round. The exception
                    // leaves through the transaction, and for a new archive through the clean-up
                    // of the scratch folder as well.
                    if (esito.tipo != campionato::EsitoSalvataggio::Salvata)
                        throw ErroreArchivio(QStringLiteral("Impossibile salvare la giornata"), QString::number(g));
                    passo(++fatti, int(e.da_salvare.size()));
                }
            });
        // The new names join the known ones, for typing and for the next import.
        QStringList nuovi;
        // Done only after the archive is written, so a failed import adds no names to the table.
        for (const auto& n : k.piano.nomi_nuovi) nuovi << n.proposto;
        if (!nuovi.isEmpty()) {
            const fs::path drawtc_file = archivi / campionato::nome_drawtc;
            try {
                std::error_code ec;
                // The table may not exist yet in this folder, so it is created before being opened
                // for the new names.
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
                           // One match that is not saved ends the whole import, with its two teams
                           // named in the error; the matches after it are not tried.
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
                       // The total is given before the first row, so the caller can show it at
                       // once; each saved row then moves the count by one.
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
    // Each genre returns from its own case, so only a value outside the three gets here, and it
    // gets back the plan with nothing compared.
    return base;
}

} // namespace vm::archivi
