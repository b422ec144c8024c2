#include "core/archives/importazione/nomi.h"

#include "core/archives/importazione/controlli.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/text/seqtext.h"
#include "core/text/testo_utf8.h"

#include <QSet>


namespace fs = std::filesystem;

namespace vm::archivi {

QString chiave_club(const QString& nome) {
    // Words that say "club", "football", "sport society" in the languages of the series.
    static const QSet<QString> generiche{
        "fc",  "afc", "cfc", "ac",  "acf", "as",  "ass", "ssc", "ss",  "ssd", "us", "usd", "cf",  "sc",
        "cd",  "ud",  "sd",  "rc",  "rcd", "fk",  "sk",  "bk",  "if",  "sv",  "vfb", "vfl", "tsg", "fsv",
        "sco", "ogc", "club", "calcio", "football", "futbol", "fussball", "de", "1",
    };
    const auto piegato = seq::nome_cp1252(nome);
    const QString base = (piegato.ok() ? piegato.nome : nome).normalized(QString::NormalizationForm_KD);
    QString pulito;
    for (const QChar c : base) {
        if (c.isMark()) continue;
        pulito += c.isLetterOrNumber() ? c.toCaseFolded() : QChar(' ');
    }
    const QStringList parole = pulito.split(' ', Qt::SkipEmptyParts);
    QStringList restano;
    for (const QString& p : parole) {
        const bool anno = p.size() == 4 && p.toInt() >= 1850 && p.toInt() <= 2100;
        if (!generiche.contains(p) && !anno) restano << p;
    }
    return (restano.isEmpty() ? parole : restano).join(' ');
}

void NomiNoti::aggiungi(const QStringList& nomi) {
    for (const QString& n : nomi) {
        const QString t = n.trimmed();
        if (t.isEmpty() || esatti_.contains(t.toCaseFolded())) continue;
        nomi_ << t;
        esatti_.insert(t.toCaseFolded(), t);
        const QString k = chiave_club(t);
        indicizza(t);
        if (k.isEmpty()) continue;
        // Two clubs of one key: neither can be told from a spelling.
        if (per_chiave_.contains(k)) per_chiave_[k].clear();
        else per_chiave_.insert(k, t);
    }
}

void NomiNoti::indicizza(const QString& nome) {
    if (const QString club = nome_in_tabella(nome); !club.isEmpty() && !per_club_.contains(club)) per_club_.insert(club, nome);
}

void NomiNoti::usa_tabella(const TabellaClub& tabella, const QString& paese, const QStringList& stagione) {
    tabella_ = &tabella;
    paese_ = paese;
    per_club_.clear();
    per_club_stagione_.clear();
    stagione_.clear();
    for (const QString& n : stagione) {
        stagione_.insert(n.trimmed().toCaseFolded());
        const QString club = nome_in_tabella(n.trimmed());
        if (!club.isEmpty() && !per_club_stagione_.contains(club)) per_club_stagione_.insert(club, n.trimmed());
    }
    for (const QString& n : nomi_) indicizza(n);
}

QString NomiNoti::nome_in_tabella(const QString& nome) const {
    return tabella_ && !paese_.isEmpty() ? tabella_->nome(nome, paese_) : QString();
}

QString NomiNoti::certo(const QString& nome, ComeNoto* come) const {
    ComeNoto modo = ComeNoto::no;
    QString trovato;
    if (const auto it = esatti_.find(nome.trimmed().toCaseFolded()); it != esatti_.end()) {
        modo = ComeNoto::esatto;
        trovato = it.value();
        // A known name of another season: the season's own spelling of the club, when it has one.
        if (const QString club = nome_in_tabella(trovato); !club.isEmpty() && per_club_stagione_.contains(club) &&
                                                           !stagione_.contains(trovato.toCaseFolded())) {
            trovato = per_club_stagione_.value(club);
            modo = tabella_->dell_utente(nome, paese_) ? ComeNoto::utente : ComeNoto::tabella;
        }
    } else if (const QString club = nome_in_tabella(nome); !club.isEmpty() &&
               !(trovato = per_club_stagione_.value(club, esatti_.value(club.toCaseFolded(), per_club_.value(club)))).isEmpty()) {
        // Said as the key's when the key alone finds the same name: the table settled nothing.
        modo = tabella_->dell_utente(nome, paese_)       ? ComeNoto::utente
               : per_chiave(nome) == trovato ? ComeNoto::chiave
                                             : ComeNoto::tabella;
    }
    if (come) *come = modo;
    return trovato;
}

QString NomiNoti::stesso_club(const QString& nome, ComeNoto* come) const {
    QString trovato = certo(nome, come);
    if (trovato.isEmpty() && !(trovato = per_chiave(nome)).isEmpty() && come) *come = ComeNoto::chiave;
    return trovato;
}

namespace {

// The mappings of the folder (none for a missing file), or why the file there cannot be read
// (over its bound, not a regular file).
NomiRicordati nomi_importati(const fs::path& cartella_programma) {
    NomiRicordati out;
    const fs::path file = cartella_programma / nome_file_nomi_importati;
    const file::FileLetto letto = file::leggi_limitato(file, limite_nomi_importati);
    if (letto.esito == file::EsitoLettura::assente) return out;
    if (!letto.ok()) {
        out.errore = file::file_non_letto(QString::fromStdString(file.string()), letto.esito, limite_nomi_importati);
        return out;
    }
    for (const QString& riga : testo::da_utf8(letto.dati).split(u'\n')) {
        const QStringList c = riga.trimmed().split('\t');
        if (c.size() != 2) continue;
        const QString nel_file = c[0].trimmed(), archiviato = c[1].trimmed();
        if (!nel_file.isEmpty() && !archiviato.isEmpty() && controlli::nome_ammesso(nel_file) && controlli::nome_ammesso(archiviato))
            out.nomi.insert(nel_file, archiviato);
    }
    return out;
}

} // namespace

NomiRicordati leggi_nomi_importati(const fs::path& cartella_programma) {
    NomiRicordati out = nomi_importati(cartella_programma);
    if (out.ok()) out.errore = tabella_club_illeggibile();
    return out;
}

bool ricorda_nomi_importati(const fs::path& cartella_programma, const QHash<QString, QString>& nuovi) {
    if (nuovi.isEmpty()) return true;
    // A file that cannot be read is not written over: its mappings are not lost.
    NomiRicordati letti = nomi_importati(cartella_programma);
    if (!letti.ok()) return false;
    QHash<QString, QString> tutti = std::move(letti.nomi);
    for (auto it = nuovi.begin(); it != nuovi.end(); ++it)
        if (controlli::nome_ammesso(it.key().trimmed()) && controlli::nome_ammesso(it.value().trimmed()))
            tutti.insert(it.key().trimmed(), it.value().trimmed());
    QStringList chiavi = tutti.keys();
    chiavi.sort();
    QByteArray testo;
    for (const QString& k : chiavi) testo += (k + '\t' + tutti.value(k) + '\n').toUtf8();
    return file::scrivi_sicuro(cartella_programma / nome_file_nomi_importati, testo);
}

bool ricorda_scelte(const fs::path& cartella_programma, const QString& serie, const QHash<QString, QString>& nomi) {
    const QString paese = paese_della_serie(serie);
    if (paese.isEmpty()) return ricorda_nomi_importati(cartella_programma, nomi);
    QHash<QString, QString> per_club;
    try {
        const TabellaClub& tabella = tabella_club_del_programma();
        for (auto it = nomi.begin(); it != nomi.end(); ++it) {
            const QString club = tabella.nome(it.value(), paese);
            per_club.insert(it.key(), club.isEmpty() ? it.value() : club);
        }
    } catch (const campionato::ErroreArchivio&) {
        return false;  // a table that cannot be read: a choice made by it is not kept
    }
    return ricorda_nella_tabella_utente(cartella_programma, paese, per_club);
}

} // namespace vm::archivi
