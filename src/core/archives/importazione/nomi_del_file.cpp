#include "core/archives/importazione/nomi_del_file.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/importazione/confronto.h"
#include "core/translation/traduci.h"

#include <cstdlib>

namespace vm::archivi::confronto {

void Nomi::cerca_dai_risultati(const QList<PartitaGiocata>& archivio, const QList<PartitaGiocata>& file,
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

void Nomi::cerca_nella_coppa(const QList<IncontroCoppa>& archivio, const QList<IncontroCoppa>& file, const QStringList& squadre) {
    QHash<QString, QString> in_archivio;  // a stored team, case-folded -> as stored
    for (const QString& n : squadre) in_archivio.insert(n.trimmed().toCaseFolded(), n.trimmed());
    // The stored team a name is by itself: its known name, or the name as the archive would store it.
    auto della_stagione = [&](const QString& n) {
        QString noto = della_coppa_.value(n, certo(n));
        if (noto.isEmpty()) {
            try {
                noto = nuovo_(n);
            } catch (const campionato::ErroreArchivio&) {
            }
        }
        return in_archivio.value(noto.trimmed().toCaseFolded());
    };
    QStringList nomi;
    for (const IncontroCoppa& m : file)
        for (const QString& n : {m.casa, m.fuori})
            if (!n.isEmpty() && !nomi.contains(n)) nomi << n;
    // The names the season settles by themselves, or that the user's choices settle, are out of it.
    QStringList aperti;
    for (const QString& n : std::as_const(nomi))
        if (della_stagione(n).isEmpty() && scelte_.nomi.value(n).isEmpty() && ricordati_.value(n).isEmpty()) aperti << n;
    // The stored teams whose stored match is the file's match of `n`.
    auto partite_di = [&](const QString& n) {
        QStringList out;
        for (const IncontroCoppa& m : file) {
            if (m.casa != n && m.fuori != n) continue;
            const bool in_casa = m.casa == n;
            const QString avversario = della_stagione(in_casa ? m.fuori : m.casa);
            if (avversario.isEmpty() || !m.data.isValid()) continue;
            for (const IncontroCoppa& s : archivio) {
                const QString& suo = in_casa ? s.casa : s.fuori;
                if (s.data.isValid() && std::abs(s.data.daysTo(m.data)) <= 1 &&
                    (in_casa ? s.fuori : s.casa).compare(avversario, Qt::CaseInsensitive) == 0 && !out.contains(suo, Qt::CaseInsensitive))
                    out << suo;
            }
        }
        return out;
    };
    // A name settled makes its opponents' matches known in turn. The one team of the season that
    // answers to a name is it, when no stored match of its own says otherwise; a stored match
    // settles a name two teams answer to.
    for (bool trovato = true; trovato;) {
        trovato = false;
        for (const QString& n : std::as_const(aperti)) {
            if (della_coppa_.contains(n)) continue;
            const QStringList partite = partite_di(n);
            const QStringList rispondono = noti_.della_stagione(n);
            if (partite.size() == 1 && rispondono.contains(partite.first(), Qt::CaseInsensitive)) {
                della_coppa_.insert(n, partite.first());
                trovato = true;
            } else if (partite.isEmpty() && rispondono.size() == 1) {
                della_coppa_.insert(n, rispondono.first());
                senza_partita_ << n;
                trovato = true;
            }
        }
    }
    for (const QString& n : std::as_const(aperti)) {
        if (della_coppa_.contains(n)) continue;
        const QStringList rispondono = noti_.della_stagione(n);
        // No team of a season that holds teams answers to it, nor plays its match: a new team of
        // the season, the user's to map or add, never a club of the tables the season lacks.
        if (rispondono.isEmpty() && partite_di(n).isEmpty() && !in_archivio.isEmpty()) {
            nuove_coppa_ << n;
            continue;
        }
        // The clubs the table or the known names give it, outside the season or two.
        QStringList fuori;
        if (const QString noto = noti_.certo(n); !noto.isEmpty()) fuori << noto;
        else if (const QString club = noti_.nome_in_tabella(n); !club.isEmpty()) fuori << club;
        else fuori = noti_.conteso(n);
        QStringList club = fuori;
        for (const QString& c : rispondono + partite_di(n))
            if (!club.contains(c, Qt::CaseInsensitive)) club << c;
        if (club.size() > 1 && (!fuori.isEmpty() || rispondono.size() > 1)) contesi_coppa_.insert(n, club);
    }
}

QString Nomi::operator()(const QString& nel_file) {
    if (const auto it = risolti_.find(nel_file); it != risolti_.end()) return it.value();
    const qsizetype detti = dall_utente_.size() + dalla_tabella_.size() + dai_risultati_nota_.size() + dalla_coppa_.size() + dalla_stagione_.size();
    ComeNoto come = ComeNoto::no;
    QString n = certo(nel_file, &come);
    const bool conteso_in_coppa = contesi_coppa_.contains(nel_file);
    const QString simile = noti_.per_chiave(nel_file);
    const QString uguale = nel_file + QStringLiteral(" = ");
    const bool della_coppa = della_coppa_.contains(nel_file) && !scelte_.nomi.contains(nel_file) && !ricordati_.contains(nel_file);
    if (n.compare(nel_file, Qt::CaseInsensitive) != 0) {
        if (come == ComeNoto::utente) dall_utente_ << uguale + n;
        else if (come == ComeNoto::tabella) dalla_tabella_ << uguale + n;
        else if (della_coppa) (senza_partita_.contains(nel_file) ? dalla_stagione_ : dalla_coppa_) << uguale + n;
    }
    const bool nuova_in_coppa = n.isEmpty() && nuove_coppa_.contains(nel_file);
    if (const auto r = dai_risultati_.find(nel_file); n.isEmpty() && r != dai_risultati_.end()) {
        n = r->club;
        // Said when the club key alone would not have found it.
        if (n != simile && n.compare(nel_file, Qt::CaseInsensitive) != 0)
            dai_risultati_nota_ << uguale + n + QStringLiteral(" (") +
                                       lingua::traduci(QStringLiteral("%1 partite uguali")).arg(r->partite) + ')';
    }
    // The key never gives a club the results found for another name, nor one to a name the cup's
    // season leaves to the user.
    if (n.isEmpty() && !conteso_in_coppa && !nuova_in_coppa && !club_dai_risultati_.contains(simile.toCaseFolded())) n = simile;
    // A spelling of two clubs that the results did not settle is the user's to map.
    if (const QStringList club = !n.isEmpty()       ? QStringList()
                                 : conteso_in_coppa ? contesi_coppa_.value(nel_file)
                                                    : noti_.conteso(nel_file);
        !club.isEmpty())
        contesi_.append({nel_file, club});
    if (n.isEmpty()) {
        // A club the table knows is added under the table's name of it (not one outside the cup's
        // season that the name is asked between).
        const QString club = conteso_in_coppa || nuova_in_coppa ? QString() : noti_.nome_in_tabella(nel_file);
        try {
            n = nuovo_(club.isEmpty() ? nel_file : club);
        } catch (const campionato::ErroreArchivio&) {
            n = nuovo_(nel_file);  // the table's name cannot be stored: the file's then
        }
        if (n.compare(nel_file, Qt::CaseInsensitive) != 0 && !club.isEmpty())
            (tabella_club_del_programma().dell_utente(nel_file, paese_) ? dall_utente_ : dalla_tabella_) << uguale + n;
        nuovi_.append({nel_file, n});
        if (nuova_in_coppa) da_confermare_ << nel_file;
    }
    // Letters written plain are said, unless a note above names the name already.
    if (dall_utente_.size() + dalla_tabella_.size() + dai_risultati_nota_.size() + dalla_coppa_.size() + dalla_stagione_.size() == detti &&
        piegato(nel_file))
        piegati_ << uguale + n;
    risolti_.insert(nel_file, n);
    return n;
}

QStringList Nomi::avvisi() const {
    QStringList out;
    auto nota = [&out](const char* perche, const QStringList& nomi) {
        if (!nomi.isEmpty()) out << lingua::traduci(QString::fromUtf8(perche)) + QStringLiteral(": ") + nomi.join(QStringLiteral(", "));
    };
    nota("Nomi scelti dall'utente", dall_utente_);
    nota("Nomi riconosciuti dalla tabella dei club", dalla_tabella_);
    nota("Nomi riconosciuti dai risultati", dai_risultati_nota_);
    nota("Nomi riconosciuti dalle partite in archivio", dalla_coppa_);
    nota("Nomi riconosciuti tra le squadre della stagione", dalla_stagione_);
    if (!piegati_.isEmpty()) out << nota_piegati(piegati_);
    return out;
}

QString Nomi::certo(const QString& nel_file, ComeNoto* come) const {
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
    if (const auto c = della_coppa_.find(nel_file); c != della_coppa_.end()) {
        if (come) *come = ComeNoto::no;
        return c.value();
    }
    if (contesi_coppa_.contains(nel_file) || nuove_coppa_.contains(nel_file)) {
        if (come) *come = ComeNoto::no;
        return {};
    }
    return noti_.certo(nel_file, come);
}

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

std::optional<ErroreArchivio> nuove_da_confermare(PianoFile& p, const QStringList& nomi) {
    if (nomi.isEmpty()) return std::nullopt;
    p.da_confermare = nomi;
    return tenuto_per_i_nomi(
        p, lingua::traduci(QStringLiteral("squadre che la stagione non ha, da mappare o aggiungere: %1")).arg(nomi.join(QStringLiteral(", "))));
}

} // namespace vm::archivi::confronto
