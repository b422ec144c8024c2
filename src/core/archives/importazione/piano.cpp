#include "core/archives/importazione/piano.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/codici.h"
#include "core/archives/championship/drawtc.h"
#include "core/archives/championship/giornata.h"
#include "core/archives/championship/sessione.h"
#include "core/archives/creazione.h"
#include "core/archives/cups/archivio.h"
#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/importazione/nomi.h"
#include "core/db/database.h"
#include "core/text/formats.h"

#include <QRegularExpression>
#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace vm::archivi {

using campionato::ErroreArchivio;

namespace {

const QString testo_file = QStringLiteral("File dei risultati non valido");

ErroreArchivio errore(const FileRisultati& d, int riga, const QString& perche) {
    return ErroreArchivio(testo_file, riga > 0 ? QStringLiteral("%1, riga %2: %3").arg(d.file).arg(riga).arg(perche)
                                                : QStringLiteral("%1: %2").arg(d.file, perche));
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

// The names of the file as the archive will hold them: the user's choice, a remembered mapping,
// the known name of the same club, or the name itself (a new one, listed).
class Nomi {
public:
    Nomi(const SceltePiano& scelte, const QHash<QString, QString>& ricordati, NomiNoti noti,
         std::function<QString(const QString&)> nuovo)
        : scelte_(scelte), ricordati_(ricordati), noti_(std::move(noti)), nuovo_(std::move(nuovo)) {}

    QString operator()(const QString& nel_file) {
        if (const auto it = risolti_.find(nel_file); it != risolti_.end()) return it.value();
        QString n = scelte_.nomi.value(nel_file);
        if (n.isEmpty()) n = ricordati_.value(nel_file);
        if (n.isEmpty()) n = noti_.stesso_club(nel_file);
        if (n.isEmpty()) {
            n = nuovo_(nel_file);
            nuovi_.append({nel_file, n});
        }
        risolti_.insert(nel_file, n);
        return n;
    }
    const QList<NomeNuovo>& nuovi() const { return nuovi_; }
    QStringList noti() const { return noti_.tutti(); }

private:
    const SceltePiano& scelte_;
    const QHash<QString, QString>& ricordati_;
    NomiNoti noti_;
    std::function<QString(const QString&)> nuovo_;
    QHash<QString, QString> risolti_;
    QList<NomeNuovo> nuovi_;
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
    if (p.serie.isEmpty()) throw errore(d, 0, QStringLiteral("competizione non indicata"));
    if (p.stagione.isEmpty()) throw errore(d, 0, QStringLiteral("stagione non indicata"));
    switch (d.genere) {
    case GenereRisultati::campionato:
        if (campionato::posizione_codice(p.serie) < 0) throw errore(d, 0, QStringLiteral("serie sconosciuta: ") + p.serie);
        p.stagione = stagione_normalizzata(p.stagione);
        if (p.stagione.isEmpty()) throw errore(d, 0, QStringLiteral("stagione non valida"));
        break;
    case GenereRisultati::coppa:
        if (!nome_competizione_valido(p.serie)) throw errore(d, 0, QStringLiteral("competizione non valida"));
        if (const QString s = stagione_normalizzata(p.stagione); !s.isEmpty()) p.stagione = s;
        break;
    case GenereRisultati::gran_premio: {
        static const QRegularExpression anno(QStringLiteral("^[0-9]{4}$"));
        if (!nome_competizione_valido(p.serie)) throw errore(d, 0, QStringLiteral("competizione non valida"));
        if (!anno.match(p.stagione).hasMatch()) throw errore(d, 0, QStringLiteral("stagione non valida"));
        break;
    }
    }
}

// ---- championship ----

// The stored match days (index d-1 holds match day d) and the season's size.
struct Calendario {
    int squadre = 0;
    QList<std::optional<campionato::GiornataTesti>> giornate;
};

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

struct EsitoCampionato {
    int squadre = 0;
    std::map<int, campionato::GiornataTesti> da_salvare;  // match day -> its boxes, changed
    int ultima = 0;                                     // the last match day the season needs
};

EsitoCampionato confronta_campionato(PianoFile& p, const fs::path& archivi, const SceltePiano& scelte,
                                     const QHash<QString, QString>& ricordati) {
    const FileRisultati& d = p.dati;
    const Calendario cal = calendario_di(archivi, p.archivio);
    NomiNoti noti;
    for (const auto& g : cal.giornate)
        if (g) noti.aggiungi(QStringList(g->squadre.begin() + 1, g->squadre.end()));
    noti.aggiungi(nomi_drawtc(archivi));
    Nomi nomi(scelte, ricordati, std::move(noti),
              [](const QString& n) { return campionato::format_squadra(campionato::nome_archiviabile(n)); });
    QList<campionato::PartitaCsv> partite = d.partite;
    for (auto& m : partite) {
        m.casa = nomi(m.casa);
        m.fuori = nomi(m.fuori);
    }
    const auto stagione = campionato::prepara_stagione(partite);
    for (const auto& s : stagione.scartate)
        p.avvisi << QStringLiteral("riga %1: %2 - %3 non fa parte delle giornate").arg(s.riga).arg(s.casa, s.fuori);
    p.nomi_nuovi = nomi.nuovi();
    p.noti = nomi.noti();

    EsitoCampionato e;
    e.squadre = p.archivio.isEmpty() ? stagione.squadre : cal.squadre;
    if (p.archivio.isEmpty() && (stagione.squadre < 2 || stagione.squadre > 2 * campionato::massimo_partite_giornata))
        throw errore(d, 0, QStringLiteral("%1 squadre").arg(stagione.squadre));
    e.ultima = int(stagione.giornate.size());
    const int posti = std::min(e.squadre / 2, campionato::massimo_partite_giornata);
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
                const QString prima = punteggio(t.golcasa[dove + 15], t.golfuori[dove + 15], t.golcasa[dove], t.golfuori[dove]);
                bool differisce = false;
                bool cambiato = unisci({&t.golcasa[dove + 15], &t.golfuori[dove + 15], &t.golcasa[dove], &t.golfuori[dove]},
                                       {m.ft_casa, m.ft_fuori, m.pt_casa, m.pt_fuori}, scelte.prendi_file.contains(chiave),
                                       differisce);
                if (differisce)
                    p.differenze.append({chiave, QStringLiteral("%1: %2 - %3").arg(g).arg(t.squadre[2 * dove - 1], t.squadre[2 * dove]),
                                         prima, punteggio(m.ft_casa, m.ft_fuori, m.pt_casa, m.pt_fuori)});
                if (t.date[dove].isEmpty() && m.data.isValid()) {
                    t.date[dove] = fmt::date(m.data);
                    cambiato = true;
                }
                if (cambiato) ++p.risultati_completati;
                cambiata = cambiata || cambiato;
                continue;
            }
            for (int k = 1; k <= 2 * posti; ++k)
                if (t.squadre[k].compare(m.casa, Qt::CaseInsensitive) == 0 || t.squadre[k].compare(m.fuori, Qt::CaseInsensitive) == 0)
                    throw errore(d, m.riga, QStringLiteral("squadra già presente nella giornata %1").arg(g));
            for (int k = 1; k <= posti && !dove; ++k)
                if (t.squadre[2 * k - 1].isEmpty() && t.squadre[2 * k].isEmpty()) dove = k;
            if (!dove) throw errore(d, m.riga, QStringLiteral("la giornata %1 non ha posto per la partita").arg(g));
            campionato::metti_partita(t, dove, m);
            ++p.partite_nuove;
            cambiata = true;
        }
        if (vuota) ++p.giornate_nuove;
        if (cambiata) e.da_salvare.emplace(g, t);
    }
    return e;
}

// ---- cup ----

QString chiave_partita(const QDate& data, const QString& a, const QString& b) {
    return data.toString(Qt::ISODate) + '|' + a.toCaseFolded() + '|' + b.toCaseFolded();
}

QList<coppa::PartitaCoppa> confronta_coppa(PianoFile& p, coppa::Sessione* s, const fs::path& archivi,
                                          const SceltePiano& scelte, const QHash<QString, QString>& ricordati) {
    const FileRisultati& d = p.dati;
    const QList<coppa::PartitaCoppa> presenti = s ? s->partite() : QList<coppa::PartitaCoppa>();
    NomiNoti noti;
    QHash<QString, qsizetype> indice;
    for (qsizetype i = 0; i < presenti.size(); ++i) {
        noti.aggiungi({presenti[i].squadra_a(), presenti[i].squadra_b()});
        indice.insert(chiave_partita(presenti[i].data, presenti[i].squadra_a(), presenti[i].squadra_b()), i);
    }
    noti.aggiungi(nomi_drawtc(archivi));
    Nomi nomi(scelte, ricordati, std::move(noti), [](const QString& n) { return campionato::nome_archiviabile(n); });

    QList<coppa::PartitaCoppa> da_salvare;
    QSet<QString> nel_file;
    QSet<QDate> date_presenti, date_nuove;
    for (const auto& m : presenti) date_presenti << m.data;
    for (qsizetype i = 0; i < d.partite_coppa.size(); ++i) {
        coppa::PartitaCoppa m = d.partite_coppa[i];
        m.testo[2] = nomi(m.testo[2]);
        m.testo[3] = nomi(m.testo[3]);
        const QString chiave = chiave_partita(m.data, m.testo[2], m.testo[3]);
        if (nel_file.contains(chiave)) throw errore(d, d.numeri_riga.value(i), QStringLiteral("partita ripetuta"));
        nel_file << chiave;
        const auto it = indice.find(chiave);
        if (it == indice.end()) {
            da_salvare.append(m);
            ++p.partite_nuove;
            if (!date_presenti.contains(m.data)) date_nuove << m.data;
            continue;
        }
        coppa::PartitaCoppa mia = presenti[it.value()];
        const QString prima = punteggio(mia.testo[6], mia.testo[7], mia.testo[4], mia.testo[5]);
        QList<QString*> campi;
        QStringList valori;
        for (int k = 4; k < 12; ++k) {
            campi << &mia.testo[k];
            valori << m.testo[k];
        }
        bool differisce = false;
        bool cambiato = unisci(campi, valori, scelte.prendi_file.contains(chiave), differisce);
        // Phase and group are names, not results: they only fill what is empty.
        for (int k = 12; k < 14; ++k)
            if (mia.testo[k].trimmed().isEmpty() && !m.testo[k].isEmpty()) {
                mia.testo[k] = m.testo[k];
                cambiato = true;
            }
        if (differisce)
            p.differenze.append({chiave, QStringLiteral("%1: %2 - %3").arg(fmt::date(m.data), mia.squadra_a(), mia.squadra_b()),
                                 prima, punteggio(m.testo[6], m.testo[7], m.testo[4], m.testo[5])});
        if (cambiato) {
            da_salvare.append(mia);
            ++p.risultati_completati;
        }
    }
    p.giornate_nuove = int(date_nuove.size());
    p.nomi_nuovi = nomi.nuovi();
    p.noti = nomi.noti();
    return da_salvare;
}

// ---- grand prix ----

QList<gp::RigaGp> confronta_gp(PianoFile& p, gp::Sessione* s, const SceltePiano& scelte) {
    const FileRisultati& d = p.dati;
    const QList<gp::RigaGp> presenti = s ? s->righe() : QList<gp::RigaGp>();
    QHash<QString, qsizetype> indice;
    QSet<QDate> date_presenti, date_nuove;
    for (qsizetype i = 0; i < presenti.size(); ++i) {
        indice.insert(presenti[i].data.toString(Qt::ISODate) + '|' + presenti[i].pilota.toCaseFolded(), i);
        date_presenti << presenti[i].data;
    }
    auto vuoto = [](const QString& codice) { return codice.isEmpty() || codice == QLatin1String("200"); };
    QList<gp::RigaGp> da_salvare;
    QSet<QString> nel_file;
    for (qsizetype i = 0; i < d.righe_gp.size(); ++i) {
        gp::RigaGp r = d.righe_gp[i];
        r.circuito = campionato::nome_archiviabile(r.circuito);
        r.pilota = campionato::nome_archiviabile(r.pilota);
        r.team = campionato::nome_archiviabile(r.team);
        const QString chiave = r.data.toString(Qt::ISODate) + '|' + r.pilota.toCaseFolded();
        if (nel_file.contains(chiave)) throw errore(d, d.numeri_riga.value(i), QStringLiteral("riga ripetuta"));
        nel_file << chiave;
        const auto it = indice.find(chiave);
        if (it == indice.end()) {
            da_salvare.append(r);
            ++p.partite_nuove;
            if (!date_presenti.contains(r.data)) date_nuove << r.data;
            continue;
        }
        gp::RigaGp mia = presenti[it.value()];
        // A blank position is stored as "200": it counts as empty.
        if (vuoto(mia.pos_p)) mia.pos_p.clear();
        if (vuoto(mia.pos_a)) mia.pos_a.clear();
        const QString prima = mia.pos_p + '/' + mia.pos_a;
        bool differisce = false;
        const bool cambiato = unisci({&mia.pos_p, &mia.pos_a}, {vuoto(r.pos_p) ? QString() : r.pos_p, vuoto(r.pos_a) ? QString() : r.pos_a},
                                     scelte.prendi_file.contains(chiave), differisce);
        if (differisce)
            p.differenze.append({chiave, QStringLiteral("%1: %2").arg(fmt::date(r.data), mia.pilota), prima, r.pos_p + '/' + r.pos_a});
        if (cambiato) {
            if (mia.pos_p.isEmpty()) mia.pos_p = QStringLiteral("200");
            if (mia.pos_a.isEmpty()) mia.pos_a = QStringLiteral("200");
            da_salvare.append(mia);
            ++p.risultati_completati;
        }
    }
    p.giornate_nuove = int(date_nuove.size());
    return da_salvare;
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

template <typename Sessione, typename F>
auto con_sessione(const fs::path& archivi, const QString& nome, F&& f) {
    if (nome.isEmpty()) return f(static_cast<Sessione*>(nullptr));
    Sessione s;
    s.apri(archivi, nome);
    return f(&s);
}

// Writes through a session of the kind: into the archive the plan completes, or into a new one.
template <typename Sessione, typename Scrivi>
QString scrivi_archivio(const fs::path& archivi, const QString& esistente, const FileArchivio& tipo,
                        const std::function<QString(const fs::path&)>& crea, Scrivi scrivi) {
    if (!esistente.isEmpty()) {
        Sessione s;
        s.apri(archivi, esistente);
        scrivi(s);
        return esistente;
    }
    return archivio_nuovo(archivi, tipo, crea, [&](const fs::path& cartella, const QString& fatto) {
        Sessione s;
        s.apri(cartella, fatto);
        scrivi(s);
    });
}

} // namespace

PianoFile prepara_piano(const fs::path& archivi, const FileRisultati& dati, const SceltePiano& scelte,
                        const QHash<QString, QString>& nomi_ricordati) {
    PianoFile p = piano_vuoto(archivi, dati, scelte);
    switch (dati.genere) {
    case GenereRisultati::campionato:
        confronta_campionato(p, archivi, scelte, nomi_ricordati);
        break;
    case GenereRisultati::coppa:
        con_sessione<coppa::Sessione>(archivi, p.archivio,
                                      [&](coppa::Sessione* s) { return confronta_coppa(p, s, archivi, scelte, nomi_ricordati); });
        break;
    case GenereRisultati::gran_premio:
        con_sessione<gp::Sessione>(archivi, p.archivio, [&](gp::Sessione* s) { return confronta_gp(p, s, scelte); });
        break;
    }
    return p;
}

QString esegui_piano(const fs::path& archivi, const FileRisultati& dati, const SceltePiano& scelte,
                     const QHash<QString, QString>& nomi_ricordati, const std::function<void(int, int)>& avanzamento) {
    PianoFile p = piano_vuoto(archivi, dati, scelte);
    auto passo = [&](int fatti, int totale) {
        if (avanzamento) avanzamento(fatti, totale);
    };
    switch (dati.genere) {
    case GenereRisultati::campionato: {
        const EsitoCampionato e = confronta_campionato(p, archivi, scelte, nomi_ricordati);
        auto scrivi = [&](campionato::Sessione& s) {
            s.in_una_transazione([&] {
                s.aggiungi_giornate(e.ultima);
                int fatti = 0;
                for (auto [g, t] : e.da_salvare) {
                    const auto esito = s.salva_giornata(g, t);
                    if (esito.tipo != campionato::EsitoSalvataggio::Salvata)
                        throw ErroreArchivio(QStringLiteral("Impossibile salvare la giornata"), QString::number(g));
                    passo(++fatti, int(e.da_salvare.size()));
                }
            });
        };
        const QString nome = scrivi_archivio<campionato::Sessione>(
            archivi, p.archivio, {"ca", campionato::nome_archivio_valido},
            [&](const fs::path& cartella) {
                return campionato::crea_archivio(cartella, {p.serie, p.stagione, e.squadre, std::max(e.ultima, 1)});
            },
            scrivi);
        // The new names join the known ones, for typing and for the next import.
        QStringList nuovi;
        for (const auto& n : p.nomi_nuovi) nuovi << n.proposto;
        if (!nuovi.isEmpty()) {
            const fs::path drawtc = archivi / campionato::nome_drawtc;
            try {
                std::error_code ec;
                if (!fs::exists(drawtc, ec)) campionato::crea_drawtc(drawtc);
                auto db = db::Database::open(drawtc);
                campionato::aggiungi_nomi_squadre(db, nuovi);
            } catch (const std::exception&) {
                // The archive is written; the names only help typing.
            }
        }
        return nome;
    }
    case GenereRisultati::coppa: {
        auto scrivi = [&](coppa::Sessione& s) {
            QList<coppa::PartitaCoppa> da_salvare = confronta_coppa(p, &s, archivi, scelte, nomi_ricordati);
            s.in_una_transazione([&] {
                int fatti = 0;
                for (auto& m : da_salvare) {
                    if (s.salva_partita(m) != coppa::Sessione::Esito::salvata)
                        throw ErroreArchivio(QStringLiteral("Impossibile salvare la partita"), m.squadra_a() + " - " + m.squadra_b());
                    passo(++fatti, int(da_salvare.size()));
                }
            });
        };
        return scrivi_archivio<coppa::Sessione>(
            archivi, p.archivio, coppa::file_coppa,
            [&](const fs::path& cartella) { return coppa::crea_archivio_coppa(cartella, p.serie, p.stagione); }, scrivi);
    }
    case GenereRisultati::gran_premio: {
        auto scrivi = [&](gp::Sessione& s) {
            QList<gp::RigaGp> da_salvare = confronta_gp(p, &s, scelte);
            s.in_una_transazione([&] {
                int fatti = 0;
                for (auto& r : da_salvare) {
                    if (s.salva_riga(r) != gp::Sessione::Esito::salvata)
                        throw ErroreArchivio(QStringLiteral("Impossibile salvare la riga"), r.pilota + ' ' + r.gpn);
                    passo(++fatti, int(da_salvare.size()));
                }
            });
        };
        return scrivi_archivio<gp::Sessione>(
            archivi, p.archivio, gp::file_gp,
            [&](const fs::path& cartella) { return gp::crea_archivio(cartella, p.serie, p.stagione, false); }, scrivi);
    }
    }
    return {};
}

} // namespace vm::archivi
