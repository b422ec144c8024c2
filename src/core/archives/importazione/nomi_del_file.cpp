#include "core/archives/importazione/nomi_del_file.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/importazione/confronto.h"
#include "core/translation/traduci.h"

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

QString Nomi::operator()(const QString& nel_file) {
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

QStringList Nomi::avvisi() const {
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

} // namespace vm::archivi::confronto
