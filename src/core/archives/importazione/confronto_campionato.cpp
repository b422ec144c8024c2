#include "core/archives/importazione/confronto_campionato.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/championship/codici.h"
#include "core/archives/championship/giornata.h"
#include "core/archives/importazione/doppioni.h"
#include "core/archives/importazione/evidenza.h"
#include "core/archives/importazione/nomi_del_file.h"
#include "core/db/database.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace vm::archivi::confronto {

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

namespace {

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

} // namespace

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
    // A new name only the rows left out of the match days (a play-off) give is never written.
    QSet<QString> in_giornata;
    for (const auto& g : stagione.giornate)
        for (const auto& m : g) in_giornata << m.casa.toCaseFolded() << m.fuori.toCaseFolded();
    p.nomi_nuovi.clear();
    for (const NomeNuovo& n : nomi.nuovi())
        if (in_giornata.contains(n.proposto.toCaseFolded())) p.nomi_nuovi << n;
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

namespace {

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

} // namespace

void applica_campionato(Contenuto& c, const EsitoCampionato& e) {
    if (!c.presente) c.calendario.squadre = e.squadre;
    while (c.calendario.giornate.size() < std::max(e.ultima, 1)) c.calendario.giornate.append(campionato::GiornataTesti{});
    for (auto [g, t] : e.da_salvare) {
        campionato::capitalizza_squadre(t, 2 * e.posti);  // as the match day is stored
        c.calendario.giornate[g - 1] = t;
    }
}

} // namespace vm::archivi::confronto
