#include "core/archives/importazione/confronto_coppa.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/importazione/evidenza.h"
#include "core/archives/importazione/nomi_del_file.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/text/formats.h"
#include "core/translation/traduci.h"

#include <cstdlib>

namespace vm::archivi::confronto {

namespace {

QString chiave_partita(const QDate& data, const QString& a, const QString& b) {
    return data.toString(Qt::ISODate) + '|' + a.toCaseFolded() + '|' + b.toCaseFolded();
}

// What a cup match is: its stage and its teams in order (empty without a stage).
QString identita_coppa(const coppa::PartitaCoppa& m) {
    const QString fase = m.testo[12].simplified();
    return fase.isEmpty() ? QString() : fase.toCaseFolded() + '|' + m.squadra_a().toCaseFolded() + '|' + m.squadra_b().toCaseFolded();
}

// The new matches of the file that the archive holds already under another name of one team: the
// same date or a day apart (as the results compare them), the other team on its side, the file's
// team not one of the stored teams `squadre` (a new name, or a known club the season lacks). A team
// never plays two matches of a cup so close, so the name of the file is a spelling of the stored
// club, for the user to map.
QStringList gia_in_archivio(const QList<coppa::PartitaCoppa>& presenti, const QList<coppa::PartitaCoppa>& del_file,
                            const QList<qsizetype>& abbinate, const QStringList& squadre) {
    QSet<QString> in_archivio;  // made when a match of the file is not paired
    auto nuovo = [&](const QString& n) {
        if (in_archivio.isEmpty())
            for (const QString& x : squadre) in_archivio << x.toCaseFolded();
        return !in_archivio.contains(n.toCaseFolded());
    };
    auto uguale = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    QStringList out;
    for (qsizetype i = 0; i < del_file.size(); ++i) {
        const coppa::PartitaCoppa& m = del_file[i];
        if (abbinate[i] >= 0 || !m.data.isValid()) continue;
        for (const coppa::PartitaCoppa& mia : presenti) {
            const bool stessa_casa = uguale(mia.squadra_a(), m.squadra_a()), stessa_fuori = uguale(mia.squadra_b(), m.squadra_b());
            const bool altro_nome = (stessa_casa && !stessa_fuori && nuovo(m.squadra_b())) ||
                                    (stessa_fuori && !stessa_casa && nuovo(m.squadra_a()));
            if (mia.data.isValid() && std::abs(mia.data.daysTo(m.data)) <= 1 && altro_nome) {
                out << lingua::traduci(QStringLiteral("%1: %2 - %3 è in archivio come %4 - %5"))
                           .arg(fmt::date(m.data), m.squadra_a(), m.squadra_b(), mia.squadra_a(), mia.squadra_b());
                break;
            }
        }
    }
    return out;
}

} // namespace

QList<Modifica<coppa::PartitaCoppa>> confronta_coppa(PianoFile& p, const Contenuto& c, const QStringList& drawtc,
                                                     const SceltePiano& scelte, const QHash<QString, QString>& ricordati,
                                                     std::optional<ErroreArchivio>& tenuto) {
    const FileRisultati& d = p.dati;
    const QList<coppa::PartitaCoppa>& presenti = c.coppa;
    NomiNoti noti;
    QStringList squadre;  // the stored teams of the cup's season
    for (const auto& m : presenti) squadre << m.squadra_a() << m.squadra_b();
    squadre.removeDuplicates();
    noti.aggiungi(squadre);
    noti.aggiungi(drawtc);
    // A team is the club of its country's table: the one country whose table has the spelling.
    noti.usa_tabelle(tabella_club_del_programma(), paesi_delle_coppe(), squadre);
    Nomi nomi(scelte, ricordati, std::move(noti), [](const QString& n) { return campionato::nome_archiviabile(n); });
    if (c.presente) {
        auto incontri = [](const QList<coppa::PartitaCoppa>& partite) {
            QList<IncontroCoppa> out;
            for (const auto& x : partite) out.append({x.data, x.squadra_a(), x.squadra_b()});
            return out;
        };
        nomi.cerca_nella_coppa(incontri(presenti), incontri(d.partite_coppa), squadre);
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
    if (const QStringList gia = gia_in_archivio(presenti, del_file, abbinate, squadre); !gia.isEmpty()) {
        tenuto = tenuto_per_i_nomi(p, lingua::traduci(QStringLiteral("partite già in archivio con un altro nome di una squadra, da mappare: %1"))
                                          .arg(gia.join(QStringLiteral("; "))));
        return {};
    }
    if ((tenuto = nuove_da_confermare(p, nomi.da_confermare()))) return {};
    return da_salvare;
}

} // namespace vm::archivi::confronto
