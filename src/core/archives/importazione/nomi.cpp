/*
 * Folds team names into comparable keys and matches a file's spelling to one known club by steps
 * that grow looser: the name itself, its club in the table, then its key. NomiNoti fills its
 * indexes in aggiungi and usa_tabelle, and the const lookups read them; stesso_club asks certo
 * first and per_chiave when that finds nothing. A club of the table passes between the methods as
 * country, tab, club, and more than one such id for a spelling means that it is ambiguous. The
 * functions at the end keep the user's mappings, in a tab-separated file or in the user's club
 * table.
 */
#include "core/archives/importazione/nomi.h"

#include "core/archives/importazione/controlli.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/text/seqtext.h"
#include "core/text/testo_utf8.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>


namespace fs = std::filesystem;

namespace vm::archivi {

namespace {

// A name's letters and digits, case and accents folded, every other character a blank.
QString pulisci(const QString& nome) {
    QString pulito;
    pulito.reserve(nome.size());
    if (std::all_of(nome.cbegin(), nome.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        // ASCII alone, as most names: nothing to fold or decompose, a letter's case folded is its lower case
        for (const QChar q : nome) {
            const char16_t c = q.unicode();
            const bool lettera = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
            // An ASCII capital is 32 below its small letter: 'A' (65) becomes 'a' (97).
            pulito += c >= u'A' && c <= u'Z' ? QChar(char16_t(c + 32)) : lettera ? q : QChar(u' ');
        }
    } else {
        const auto piegato = seq::nome_cp1252(nome);
        // KD splits an accented letter into its base and a separate mark, which the loop drops. A
        // name that nome_cp1252 cannot fold is decomposed as it was given.
        const QString base = (piegato.ok() ? piegato.nome : nome).normalized(QString::NormalizationForm_KD);
        for (const QChar c : base) {
            // Skipped, not turned into a blank: a blank here would cut "Atlético" into "atle" and
            // "tico".
            if (c.isMark()) continue;
            pulito += c.isLetterOrNumber() ? c.toCaseFolded() : QChar(' ');
        }
    }
    return pulito;
}

// The words the build found to say only "club" in the public club lists, folded as a key folds them.
struct ParoleDiClub {
    QStringList piegate;
    // Views into the strings of piegate, so they hold only while those strings live unchanged; it
    // is filled once piegate is complete.
    QSet<QStringView> insieme;
    ParoleDiClub() {
        static constexpr const char16_t* scritte[] = {
#include "parole_di_club.inc"
        };
        // An entry of several words counts as its single words, each kept once.
        for (const char16_t* s : scritte)
            for (const QString& p : pulisci(QString::fromUtf16(s)).split(u' ', Qt::SkipEmptyParts))
                if (!piegate.contains(p)) piegate << p;
        for (const QString& p : std::as_const(piegate)) insieme.insert(p);
    }
};

const ParoleDiClub& parole_di_club() {
    // Built at the first call and kept until the program ends, so the views in the set stay valid.
    static const ParoleDiClub parole;
    return parole;
}

} // namespace

bool parola_di_club(QStringView parola) { return parole_di_club().insieme.contains(parola); }

QString chiave_club(const QString& nome) {
    const QString pulito = pulisci(nome);
    // The words looked at in place: the key is the one string built from them.
    const QList<QStringView> parole = QStringView(pulito).split(u' ', Qt::SkipEmptyParts);
    QList<QStringView> restano;
    restano.reserve(parole.size());
    for (const QStringView p : parole) {
        // Four characters from 1850 to 2100 are taken as a founding year: "1899 Hoffenheim" gives
        // "hoffenheim", while the "04" of "Schalke 04" stays. toInt gives 0 for a word that is no
        // number, which is out of the range.
        const bool anno = p.size() == 4 && p.toInt() >= 1850 && p.toInt() <= 2100;
        if (!parola_di_club(p) && !anno) restano << p;
    }
    QString out;
    out.reserve(pulito.size());
    // With every word dropped the full list is used, so a name of club words alone still has a
    // key.
    for (const QStringView p : restano.isEmpty() ? parole : restano) {
        if (!out.isEmpty()) out += u' ';
        out += p;
    }
    return out;
}

void NomiNoti::aggiungi(const QStringList& nomi) {
    for (const QString& n : nomi) {
        const QString t = n.trimmed();
        // Names equal but for case count as one: the first spelling stays, and a repeat must not
        // reach the key index, where it would look like a second club.
        if (t.isEmpty() || esatti_.contains(t.toCaseFolded())) continue;
        nomi_ << t;
        esatti_.insert(t.toCaseFolded(), t);
        const QString k = chiave_club(t);
        indicizza(t);
        // A name without a letter or digit has an empty key; indexed, it would match any other
        // such name.
        if (k.isEmpty()) continue;
        // Two clubs of one key: neither can be told from a spelling.
        if (per_chiave_.contains(k)) per_chiave_[k].clear();
        else per_chiave_.insert(k, t);
    }
}

// The first known name of a club keeps the place, so the order of the names given to aggiungi
// matters. A spelling of two clubs is not indexed, and without a table nothing is.
void NomiNoti::indicizza(const QString& nome) {
    if (const QStringList club = club_in_tabella(nome); club.size() == 1 && !per_club_.contains(club.first()))
        per_club_.insert(club.first(), nome);
}

void NomiNoti::usa_tabella(const TabellaClub& tabella, const QString& paese, const QStringList& stagione) {
    usa_tabelle(tabella, paese.isEmpty() ? QStringList() : QStringList{paese}, stagione);
}

void NomiNoti::usa_tabelle(const TabellaClub& tabella, const QStringList& paesi, const QStringList& stagione) {
    // Only the pointer is kept: the table must outlive this object or the next call. It and paesi_
    // are set before the loops below, which look clubs up through them. What came from an earlier
    // table or season is cleared, while esatti_ and per_chiave_ stay, as they do not depend on the
    // table.
    tabella_ = &tabella;
    paesi_ = paesi;
    per_club_.clear();
    per_club_stagione_.clear();
    stagione_.clear();
    risposte_stagione_.clear();
    parole_stagione_.clear();
    for (const QString& nome : stagione) {
        const QString n = nome.trimmed();
        if (n.isEmpty() || stagione_.contains(n.toCaseFolded())) continue;
        stagione_.insert(n.toCaseFolded());
        const QStringList club = club_in_tabella(n);
        parole_stagione_.append({n, club.size() == 1 ? club.first() : n.toCaseFolded(), parole_del_club(n)});
        if (club.size() == 1 && !per_club_stagione_.contains(club.first())) per_club_stagione_.insert(club.first(), n);
        // A club of the season answers to its name and to its name without club words.
        for (const QString& k : {piega_nome_club(n), piega_nome_club(chiave_club(n))}) {
            QStringList& chi = risposte_stagione_[k];
            if (!k.isEmpty() && !chi.contains(n)) chi << n;
        }
    }
    // Names added before the table was given had no club to be indexed by; this lets aggiungi come
    // before or after.
    for (const QString& n : nomi_) indicizza(n);
}

QStringList NomiNoti::club_in_tabella(const QString& nome) const {
    QStringList out;
    if (!tabella_) return out;
    for (const QString& paese : paesi_)
        for (const QString& club : tabella_->club(nome, paese)) out << paese + '\t' + club;
    return out;
}

QString NomiNoti::nome_in_tabella(const QString& nome) const {
    const QStringList club = club_in_tabella(nome);
    return club.size() == 1 ? club.first().section(u'\t', 1) : QString();
}

QString NomiNoti::identita(const QString& nome) const {
    const QStringList club = club_in_tabella(nome);
    return club.size() == 1 ? club.first() : nome.trimmed().toCaseFolded();
}

QString NomiNoti::noto_del_club(const QString& club) const {
    // The season's own name wins, then the table's name when it is itself a known one, then the
    // first known name of the club.
    return per_club_stagione_.value(club, esatti_.value(club.section(u'\t', 1).toCaseFolded(), per_club_.value(club)));
}

QStringList NomiNoti::altri_della_stagione(const QString& nome, const QString& club) const {
    QStringList out;
    // Compared by identity, not by spelling: another spelling of the same club is no rival.
    for (const QString& n : risposte_stagione_.value(piega_nome_club(nome)))
        if (identita(n) != club) out << n;
    return out;
}

QStringList NomiNoti::conteso(const QString& nome) const {
    // A name known as it stands is clear by itself, even if the table gives its spelling to two
    // clubs.
    if (esatti_.contains(nome.trimmed().toCaseFolded())) return {};
    const QStringList club = club_in_tabella(nome);
    if (club.isEmpty()) return {};
    QStringList out;
    auto aggiungi = [&out](const QString& n) {
        if (!out.contains(n, Qt::CaseInsensitive)) out << n;
    };
    for (const QString& c : club) {
        const QString noto = noto_del_club(c);
        aggiungi(noto.isEmpty() ? c.section(u'\t', 1) : noto);
    }
    // The season's rivals count only against a single club of the table; with two or more the
    // spelling is already ambiguous.
    if (club.size() == 1)
        for (const QString& n : altri_della_stagione(nome, club.first())) aggiungi(n);
    return out.size() > 1 ? out : QStringList();
}

// Unlike chiave_club there is no falling back to the full list, so the result can be empty and
// callers must allow for it.
QStringList parole_del_club(const QString& nome) {
    static const QRegularExpression separa(QStringLiteral("[^\\p{L}\\p{N}]+"));
    const QStringList tutte = piega_nome_club(nome).split(separa, Qt::SkipEmptyParts);
    QStringList out;
    for (const QString& w : tutte) {
        const bool anno = w.size() == 4 && w.toInt() >= 1850 && w.toInt() <= 2100;
        if (!parola_di_club(w) && !anno) out << w;
    }
    return out;
}

QStringList NomiNoti::della_stagione(const QString& nome) const {
    const QStringList cercate = parole_del_club(nome);
    // An empty list of words would match at the first position of every name of the season.
    if (cercate.isEmpty()) return {};
    QStringList out = risposte_stagione_.value(piega_nome_club(nome));
    QStringList club = club_in_tabella(nome);
    for (const auto& [n, suo, parole] : parole_stagione_) {
        bool risponde = out.contains(n) || club.contains(suo);
        // Slides the searched words along the name's: "donetsk" against "shakhtar", "donetsk"
        // fails at 0 and matches at 1. The bound keeps std::equal inside the list, and a search
        // longer than the name is not tried.
        for (qsizetype i = 0; !risponde && i + cercate.size() <= parole.size(); ++i)
            risponde = std::equal(cercate.begin(), cercate.end(), parole.begin() + i);
        if (risponde && !out.contains(n)) out << n;
    }
    return out;
}

QString NomiNoti::per_chiave(const QString& nome) const {
    // Empty both for an unknown key and for one shared by two names, so neither gives an answer.
    const QString trovato = per_chiave_.value(chiave_club(nome));
    return trovato.isEmpty() || !conteso(nome).isEmpty() ? QString() : trovato;
}

QString NomiNoti::certo(const QString& nome, ComeNoto* come) const {
    ComeNoto modo = ComeNoto::no;
    QString trovato;
    // Reads tabella_ unchecked: it is called only with a club that club_in_tabella returned, which
    // needs a table.
    auto dell_utente = [&](const QString& club) { return tabella_->dell_utente(nome, club.section(u'\t', 0, 0)); };
    if (const auto it = esatti_.find(nome.trimmed().toCaseFolded()); it != esatti_.end()) {
        modo = ComeNoto::esatto;
        trovato = it.value();
        // A known name of another season: the season's own spelling of the club, when it has one.
        if (const QStringList club = club_in_tabella(trovato); club.size() == 1 && per_club_stagione_.contains(club.first()) &&
                                                               !stagione_.contains(trovato.toCaseFolded())) {
            trovato = per_club_stagione_.value(club.first());
            modo = dell_utente(club.first()) ? ComeNoto::utente : ComeNoto::tabella;
        }
    } else if (const QStringList club = club_in_tabella(nome);
               club.size() == 1 && altri_della_stagione(nome, club.first()).isEmpty() &&
               !(trovato = noto_del_club(club.first())).isEmpty()) {
        // Said as the key's when the key alone finds the same name: the table settled nothing.
        modo = dell_utente(club.first())     ? ComeNoto::utente
               : per_chiave(nome) == trovato ? ComeNoto::chiave
                                             : ComeNoto::tabella;
    }
    if (come) *come = modo;
    return trovato;
}

QString NomiNoti::stesso_club(const QString& nome, ComeNoto* come) const {
    QString trovato = certo(nome, come);
    // The key's name is assigned before `come` is tested, so a caller that passes no `come` gets
    // it too.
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
    // A missing file is the normal state before the first mapping; any other failure becomes an
    // error, so that it is not taken for an empty file.
    if (letto.esito == file::EsitoLettura::assente) return out;
    if (!letto.ok()) {
        out.errore = file::file_non_letto(QString::fromStdString(file.string()), letto, limite_nomi_importati);
        return out;
    }
    for (const QString& riga : testo::da_utf8(letto.dati).split(u'\n')) {
        // Trimming also removes the carriage return of a file saved with Windows line ends. When a
        // name appears on two lines, the later one wins.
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
    // The club table is checked only when the mappings were read, so the first error is the one
    // reported.
    if (out.ok()) out.errore = tabella_club_illeggibile();
    return out;
}

bool ricorda_nomi_importati(const fs::path& cartella_programma, const QHash<QString, QString>& nuovi) {
    if (nuovi.isEmpty()) return true;
    // A file that cannot be read is not written over: its mappings are not lost.
    NomiRicordati letti = nomi_importati(cartella_programma);
    if (!letti.ok()) return false;
    // The old mappings go in first and the new ones over them, since the file is rewritten whole.
    QHash<QString, QString> tutti = std::move(letti.nomi);
    for (auto it = nuovi.begin(); it != nuovi.end(); ++it)
        if (controlli::nome_ammesso(it.key().trimmed()) && controlli::nome_ammesso(it.value().trimmed()))
            tutti.insert(it.key().trimmed(), it.value().trimmed());
    QStringList chiavi = tutti.keys();
    // A QHash has no fixed order; sorted, the same mappings give the same file.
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
            // The choice is stored under the table's name of the club, so it is tied to the club
            // and not to one archive's spelling; a club the table lacks keeps the chosen name.
            const QString club = tabella.nome(it.value(), paese);
            per_club.insert(it.key(), club.isEmpty() ? it.value() : club);
        }
    } catch (const campionato::ErroreArchivio&) {
        return false;  // a table that cannot be read: a choice made by it is not kept
    }
    return ricorda_nella_tabella_utente(cartella_programma, paese, per_club);
}

} // namespace vm::archivi
