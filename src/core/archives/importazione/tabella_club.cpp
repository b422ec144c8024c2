#include "core/archives/importazione/tabella_club.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/importazione/controlli.h"
#include "core/archives/importazione/nomi.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/programma/fornitura.h"
#include "core/programma/stato.h"
#include "core/text/seqtext.h"
#include "core/text/testo_utf8.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace vm::archivi {

namespace {

// Whether the fold below leaves a name of ASCII characters only as it is (a name folded already, as
// a club key is): no upper case, nothing it leaves out or turns into a blank, single blanks
// between words.
bool piegato_ascii(const QString& nome) {
    char16_t prima = u' ';
    for (const QChar q : nome) {
        const char16_t c = q.unicode();
        if (c == u'.' || c == u'\'' || c == u'`' || c == u'-' || (c >= 9 && c <= 13) || (c >= u'A' && c <= u'Z')) return false;
        if (c == u' ' && prima == u' ') return false;
        prima = c;
    }
    return prima != u' ' || nome.isEmpty();
}

// The fold below of a name of ASCII characters only, as most are: nothing to decompose, and its
// letters' case folded is their lower case; built in one pass, blanks collapsed as it goes (a name
// folded already is given back as it is, nothing built).
QString piega_ascii(const QString& nome) {
    if (piegato_ascii(nome)) return nome;
    QString out;
    out.reserve(nome.size());
    bool blank = false;
    for (const QChar q : nome) {
        const char16_t c = q.unicode();
        if (c == u'.' || c == u'\'' || c == u'`') continue;
        if (c == u'-' || c == u' ' || (c >= 9 && c <= 13)) {
            blank = !out.isEmpty();
            continue;
        }
        if (blank) out += u' ';
        blank = false;
        out += QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
    return out;
}

} // namespace

QString piega_nome_club(const QString& nome) {
    if (std::all_of(nome.cbegin(), nome.cend(), [](QChar c) { return c.unicode() < 0x80; })) return piega_ascii(nome);
    // Letters that no decomposition takes apart.
    static const QHash<QChar, QString> lettere{
        {QChar(0x00F8), "o"},  {QChar(0x0131), "i"},  {QChar(0x0142), "l"},  {QChar(0x0111), "d"},
        {QChar(0x00F0), "d"},  {QChar(0x00E6), "ae"}, {QChar(0x0153), "oe"}, {QChar(0x00FE), "th"},
    };
    const QString base = nome.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString out;
    out.reserve(base.size());
    for (const QChar c : base) {
        if (c.isMark()) continue;
        if (const auto it = lettere.find(c); it != lettere.end()) {
            out += it.value();
        } else if (c == u'.' || c == u'\'' || c == QChar(0x2019) || c == QChar(0x2018) || c == u'`' || c == QChar(0x00B4)) {
            continue;
        } else if (c == u'-' || c.category() == QChar::Punctuation_Dash || c.isSpace()) {
            out += u' ';
        } else {
            out += c;
        }
    }
    return out.simplified();
}

QString paese_della_serie(const QString& serie) {
    static const QHash<QString, QString> paesi{
        {"A", "it"},   {"B", "it"},   {"C-A", "it"},  {"C-B", "it"},  {"C-C", "it"},  {"UK1", "eng"}, {"UK2", "eng"},
        {"UK3", "eng"}, {"UK4", "eng"}, {"SP1", "es"}, {"SP2", "es"},  {"GE1", "de"},  {"GE2", "de"},  {"FR1", "fr"},
        {"FR2", "fr"}, {"HO1", "nl"},  {"HO2", "nl"},  {"PO1", "pt"},  {"BE1", "be"},  {"TU1", "tr"},  {"TU2", "tr"},
        {"GR1", "gr"}, {"SCO", "sco"}, {"GAL", "wal"},
    };
    return paesi.value(serie);
}

QList<std::pair<QString, QStringList>> elenchi_per_paese() {
    return {{"it", {"it"}}, {"eng", {"eng", "wal"}}, {"wal", {"wal"}}, {"sco", {"sco"}}, {"es", {"es", "ad"}},
            {"de", {"de"}}, {"fr", {"fr", "mc"}},    {"nl", {"nl"}},   {"pt", {"pt"}},   {"be", {"be"}},
            {"tr", {"tr"}}, {"gr", {"gr"}}};
}

QStringList paesi_delle_coppe() {
    const auto elenchi = elenchi_per_paese();
    QStringList out;
    for (const auto& e : elenchi) {
        const bool dentro_un_altro = std::any_of(elenchi.begin(), elenchi.end(), [&e](const auto& altro) {
            return altro.first != e.first &&
                   std::all_of(e.second.begin(), e.second.end(), [&altro](const QString& l) { return altro.second.contains(l); });
        });
        if (!dentro_un_altro) out << e.first;
    }
    return out;
}

bool club_finito(const QString& nome) {
    if (!nome.contains(u')')) return false;  // as most names: nothing for the expression to look at
    static const QRegularExpression fine(QStringLiteral("\\((\\d{4})?\\s*-\\s*\\d{4}\\)\\s*$"));
    return fine.match(nome).hasMatch();
}

TabellaClub TabellaClub::da_testo(const QByteArray& testo) {
    // Each line goes to its country here; a country's lines are read the first time it is asked for
    // (leggi_paese): an import of one league reads one country's clubs, not the whole table's.
    TabellaClub t;
    for (const QString& r : testo::da_utf8(testo).split(u'\n')) {
        if (r.startsWith(u'#')) continue;
        const QString riga = r.trimmed();
        const qsizetype tab = riga.indexOf(u'\t');
        if (tab < 0) continue;
        const QString paese = riga.left(tab).trimmed();
        if (!paese.isEmpty()) t.da_leggere_[paese] << riga;
    }
    return t;
}

void TabellaClub::leggi_paese(const QString& paese) const {
    const auto righe = da_leggere_.find(paese);
    if (righe == da_leggere_.end()) return;
    const QStringList del_file = righe.value();
    da_leggere_.erase(righe);
    struct Club {
        QString nome;
        bool finito = false;
    };
    struct Risposta {
        int club = 0;
        bool grafia = false;  // a spelling of the club, not its name without club words only
    };
    QList<Club> club;                         // the country's clubs, one a line
    QHash<QString, QList<Risposta>> risposte;  // folded key -> the clubs answering to it
    bool letto = false;                       // a club of the country let in
    QHash<QString, QStringList> grafie;
    for (const QString& r : del_file) {
        const QStringList c = r.split('\t');
        if (c.size() < 2 || c[1].trimmed().isEmpty()) continue;
        const QString nome = c[1].trimmed();
        // A club the archives could not take by its name is no club of the table.
        if (!controlli::nome_ammesso(nome)) continue;
        letto = true;
        const int i = int(club.size());
        club.append({nome, club_finito(nome)});
        auto segna = [&](const QString& k, bool grafia) {
            if (k.isEmpty()) return;
            QList<Risposta>& chi = risposte[k];
            for (Risposta& x : chi)
                if (x.club == i) {
                    x.grafia = x.grafia || grafia;
                    return;
                }
            chi.append({i, grafia});
        };
        for (const QString& n : c.mid(1)) {
            // (the club's own name, as it stands, was let in above)
            const QString k = n == nome || controlli::nome_ammesso(n) ? piega_nome_club(n) : QString();
            if (k.isEmpty()) continue;
            segna(k, true);
            segna(piega_nome_club(chiave_club(n)), false);
            if (QStringList& chi = grafie[k]; !chi.contains(nome)) chi << nome;
        }
    }
    if (!letto) return;
    grafie_.insert(paese, grafie);
    auto& per_chiave = per_paese_[paese];
    for (auto k = risposte.begin(); k != risposte.end(); ++k) {
        // An ended club answers only where no living club does.
        bool vivo = false;
        for (const Risposta& x : k.value()) vivo = vivo || !club[x.club].finito;
        QStringList nomi;
        bool grafia = false;
        for (const Risposta& x : k.value())
            if (!vivo || !club[x.club].finito) {
                nomi << club[x.club].nome;
                grafia = grafia || x.grafia;
            }
        // A club's name without club words alone settles nothing, but it shares a spelling.
        if (nomi.size() > 1 || grafia) per_chiave.insert(k.key(), nomi);
    }
}

void TabellaClub::leggi_tutta() const {
    for (const QString& paese : da_leggere_.keys()) leggi_paese(paese);
}

bool TabellaClub::vuota() const {
    QMutexLocker blocco(guardia_.get());
    leggi_tutta();
    return per_paese_.isEmpty();
}

QString TabellaClub::nome(const QString& nome, const QString& paese) const {
    const QStringList c = club(nome, paese);
    return c.size() == 1 ? c.first() : QString();
}

QStringList TabellaClub::club(const QString& nome, const QString& paese) const {
    QMutexLocker blocco(guardia_.get());
    leggi_paese(paese);
    const auto p = per_paese_.find(paese);
    return p == per_paese_.end() ? QStringList() : p->value(piega_nome_club(nome));
}

void TabellaClub::sovrapponi(const TabellaClub& utente) {
    QHash<QString, QHash<QString, QStringList>> sue;
    {
        QMutexLocker blocco(utente.guardia_.get());
        utente.leggi_tutta();
        sue = utente.grafie_;
    }
    QMutexLocker blocco(guardia_.get());
    for (auto p = sue.begin(); p != sue.end(); ++p) {
        leggi_paese(p.key());  // the country's own clubs first: the user's spellings go over them
        for (auto it = p.value().begin(); it != p.value().end(); ++it)
            if (it.value().size() == 1) {
                per_paese_[p.key()].insert(it.key(), it.value());
                utente_[p.key()].insert(it.key(), true);
            }
    }
}

bool TabellaClub::dell_utente(const QString& nome, const QString& paese) const {
    const auto p = utente_.find(paese);
    return p != utente_.end() && p->contains(piega_nome_club(nome));
}

namespace {

QMutex& guardia_tabella() {
    static QMutex guardia;
    return guardia;
}
int scritture_utente = 0;  // the user's table written by the program: read it again

// path|size|time of a file; empty when it is not there. Anything else in its place (a FIFO, a
// device) is read again each time: reading it fails at once, and that is never taken for a table.
QString firma_file(const QString& percorso) {
    static int altri = 0;
    const QFileInfo info(percorso);
    if (!info.exists()) return {};
    if (!info.isFile()) return percorso + QStringLiteral("|non ordinario|") + QString::number(++altri);
    return percorso + '|' + QString::number(info.size()) + '|' + QString::number(info.lastModified().toMSecsSinceEpoch());
}

// The text of a table (none for a missing file), or why the file there cannot be read.
struct TestoTabella {
    QByteArray testo;
    QString errore, dettaglio;  // file::file_non_letto, file::dettaglio_non_letto
    bool assente = false;
};
TestoTabella testo_tabella(const QString& percorso) {
    file::FileLetto letto = file::leggi_limitato(percorso, limite_tabella_club);
    if (letto.esito == file::EsitoLettura::assente) return {{}, {}, {}, true};
    if (!letto.ok())
        return {{}, file::file_non_letto(percorso, letto, limite_tabella_club),
                file::dettaglio_non_letto(percorso, letto, limite_tabella_club)};
    return {std::move(letto.dati), {}, {}};
}

// The shipped table of the program folder `cartella`. One missing is put back from the copy of
// the folder the program lies in, when that is another folder and holds one; it cannot be done
// without (said as a file that cannot be read) in the program's own folder (a portable folder, the
// build's) or in one the shipped data was brought into: a folder of neither kind (a tool's, a
// test's) has no table.
TestoTabella testo_spedito(const QString& cartella) {
    const QString file = cartella + QLatin1String(nome_file_tabella_club);
    TestoTabella t = testo_tabella(file);
    if (!t.assente) return t;
    const QString propria =
        QCoreApplication::instance() ? QDir(QCoreApplication::applicationDirPath()).canonicalPath() + u'/' : QString();
    const bool sua = !propria.isEmpty() && QDir(cartella).canonicalPath() + u'/' == propria;
    if (!propria.isEmpty() && !sua) {
        const file::FileLetto copia = file::leggi_limitato(propria + QLatin1String(nome_file_tabella_club), limite_tabella_club);
        if (copia.ok() && file::scrivi_sicuro(std::filesystem::path(QFile::encodeName(file).toStdString()), copia.dati))
            return testo_tabella(file);
    }
    if (!sua && !QFileInfo::exists(cartella + QLatin1String(programma::nome_fornitura_vista))) return {};
    file::FileLetto mancante;
    mancante.esito = file::EsitoLettura::assente;
    return {{}, file::file_non_letto(file, mancante, limite_tabella_club), file::dettaglio_non_letto(file, mancante, limite_tabella_club)};
}

TestoTabella non_letta;  // why the table of the program folder last read could not be

} // namespace

const TabellaClub& tabella_club_del_programma() {
    static TabellaClub tabella;
    static QString letto;  // the files read and the user table's writes
    QMutexLocker blocco(&guardia_tabella());
    const QString cartella = programma::stato().cartella_programma;
    const QString spedita = cartella + QLatin1String(nome_file_tabella_club);
    const QString utente = cartella + QLatin1String(nome_file_tabella_utente);
    const QString firma = cartella.isEmpty() ? QString()
                                             : firma_file(spedita) + '\n' + firma_file(utente) + '\n' +
                                                   QString::number(scritture_utente);
    if (firma != letto) {
        tabella = {};
        non_letta = {};
        if (!cartella.isEmpty()) {
            TestoTabella propria = testo_spedito(cartella), dell_utente = testo_tabella(utente);
            if (!propria.errore.isEmpty()) non_letta = std::move(propria);
            else if (!dell_utente.errore.isEmpty()) non_letta = std::move(dell_utente);
            else {
                tabella = TabellaClub::da_testo(propria.testo);
                tabella.sovrapponi(TabellaClub::da_testo(dell_utente.testo));
            }
        }
        letto = firma;
    }
    // Never an empty table for one that cannot be read: the import would write the file's spellings.
    if (!non_letta.errore.isEmpty()) throw campionato::ErroreArchivio(QString::fromUtf8(file::testo_file_non_letto), non_letta.dettaglio);
    return tabella;
}

QString tabella_club_illeggibile() {
    try {
        tabella_club_del_programma();
        return {};
    } catch (const campionato::ErroreArchivio&) {
        QMutexLocker blocco(&guardia_tabella());
        return non_letta.errore;
    }
}

bool ricorda_nella_tabella_utente(const std::filesystem::path& cartella_programma, const QString& paese,
                                  const QHash<QString, QString>& nomi) {
    if (nomi.isEmpty() || paese.trimmed().isEmpty()) return true;
    const std::filesystem::path file = cartella_programma / nome_file_tabella_utente;
    QMutexLocker blocco(&guardia_tabella());
    // A table that cannot be read is not written over: the user's spellings are not lost.
    const TestoTabella letto = testo_tabella(QString::fromStdString(file.string()));
    if (!letto.errore.isEmpty()) return false;
    QList<QStringList> righe;  // country, club, spellings
    for (const QString& r : testo::da_utf8(letto.testo).split(u'\n')) {
        const QStringList c = r.trimmed().split('\t');
        if (r.startsWith(u'#') || c.size() < 2 || c[0].trimmed().isEmpty() || c[1].trimmed().isEmpty()) continue;
        QStringList riga;
        for (const QString& v : c) riga << v.trimmed();
        righe << riga;
    }
    for (auto it = nomi.begin(); it != nomi.end(); ++it) {
        const QString grafia = it.key().trimmed(), club = it.value().trimmed();
        const QString k = piega_nome_club(grafia);
        if (k.isEmpty() || club.isEmpty() || grafia.contains(u'\t') || club.contains(u'\t') || !controlli::nome_ammesso(grafia) ||
            !controlli::nome_ammesso(club))
            continue;
        // The spelling leaves any other club of the country.
        for (QStringList& riga : righe)
            if (riga[0] == paese && piega_nome_club(riga[1]) != piega_nome_club(club))
                for (qsizetype i = riga.size() - 1; i >= 2; --i)
                    if (piega_nome_club(riga[i]) == k) riga.removeAt(i);
        QStringList* sua = nullptr;
        for (QStringList& riga : righe)
            if (riga[0] == paese && piega_nome_club(riga[1]) == piega_nome_club(club)) sua = &riga;
        if (!sua) {
            righe.append({paese, club});
            sua = &righe.last();
        }
        bool presente = false;
        for (const QString& n : sua->mid(1)) presente = presente || piega_nome_club(n) == k;
        if (!presente) *sua << grafia;
    }
    QByteArray testo = "# The user's club names: country, the club's name, the spellings mapped to it (tab-separated).\n";
    for (const QStringList& riga : righe)
        if (riga.size() > 2) testo += riga.join(u'\t').toUtf8() + '\n';
    ++scritture_utente;
    return file::scrivi_sicuro(file, testo);
}

// ---- making the table ----

namespace {

// Whether the archives can hold the name as it is folded for them.
bool archiviabile(const QString& nome) { return seq::nome_cp1252(nome).ok(); }

struct ClubPaese {
    QStringList nomi;
    QList<NomeSpedito> spediti;
    bool seconda = false;
    QSet<QString> brevi;  // the folded short forms the project's table gives it
};

// A country's clubs with the folded spellings that find them (-1: two clubs).
struct Paese {
    QString codice;
    QList<ClubPaese> club;
    QSet<QString> luoghi;  // the folded words of the places of its lists' clubs
    QHash<QString, int> per_chiave;
    QHash<QString, int> per_chiave_club;  // chiave_club of the list's names

    void indicizza(int i, const QString& n) {
        auto segna = [i](QHash<QString, int>& h, const QString& k) {
            if (k.isEmpty()) return;
            const auto it = h.find(k);
            if (it == h.end()) h.insert(k, i);
            else if (it.value() != i) it.value() = -1;
        };
        segna(per_chiave, piega_nome_club(n));
        segna(per_chiave_club, chiave_club(n));
    }
    int trova(const QString& n) const { return per_chiave.value(piega_nome_club(n), -2); }
};

QStringList parole(const QString& nome) { return piega_nome_club(nome).split(u' ', Qt::SkipEmptyParts); }

// Whether the words [da, a) of `w`, a name of the club, with words that only say "club" beside them,
// spell out an abbreviation that another of its names writes ("Sociedad Deportiva" of "Sociedad
// Deportiva Eibar", for "SD Eibar").
bool in_sigla_distesa(const ClubPaese& c, const QStringList& w, qsizetype da, qsizetype a) {
    qsizetype inizio = da, fine = a;
    while (inizio > 0 && parola_di_club(w[inizio - 1])) --inizio;
    while (fine < w.size() && parola_di_club(w[fine])) ++fine;
    if (fine - inizio < 2) return false;
    QSet<QString> sigle;
    for (const QString& n : c.nomi)
        for (const QString& p : parole(n)) sigle.insert(p);
    for (qsizetype s = inizio; s <= da; ++s)
        for (qsizetype e = a; e <= fine; ++e) {
            if (e - s < 2) continue;
            QString lettere;
            for (qsizetype x = s; x < e; ++x) lettere += w[x].front();
            if (sigle.contains(lettere)) return true;
        }
    return false;
}

// Whether the club answers to the words `cercate` by its name: the first of its names holds them in
// a row, or another of its names is them with only places of the country and words that only say
// "club" around them ("Racing Genk"), where they are not the spelling out of an abbreviation.
bool risponde_per_parole(const ClubPaese& c, const QStringList& cercate, const QSet<QString>& luoghi) {
    for (qsizetype n = 0; n < c.nomi.size(); ++n) {
        const QStringList w = parole(c.nomi[n]);
        for (qsizetype i = 0; i + cercate.size() <= w.size(); ++i) {
            if (!std::equal(cercate.begin(), cercate.end(), w.begin() + i)) continue;
            if (n == 0) return true;
            if (in_sigla_distesa(c, w, i, i + cercate.size())) continue;
            bool solo_luoghi = true;
            for (qsizetype j = 0; j < w.size(); ++j)
                if ((j < i || j >= i + cercate.size()) && !luoghi.contains(w[j]) && !parola_di_club(w[j])) solo_luoghi = false;
            if (solo_luoghi) return true;
        }
    }
    return false;
}

// A spelling of one club made the spelling of the other clubs of the country that answer to its
// words (crea_tabella_club says which); each such spelling listed in `condivise`.
void condividi_per_parole(Paese& p, QStringList& condivise) {
    QHash<QString, QList<int>> per_grafia;  // folded spelling -> the clubs with it
    QHash<QString, QString> scritta;        // folded spelling -> as written first
    for (int i = 0; i < p.club.size(); ++i)
        for (const QString& n : p.club[i].nomi) {
            const QString k = piega_nome_club(n);
            if (k.isEmpty()) continue;
            if (QList<int>& chi = per_grafia[k]; !chi.contains(i)) chi << i;
            if (!scritta.contains(k)) scritta.insert(k, n);
        }
    auto finito = [&p](int i) { return club_finito(p.club[i].nomi.first()); };
    QStringList chiavi = per_grafia.keys();
    chiavi.sort();
    QList<std::pair<int, QString>> da_aggiungere;
    for (const QString& k : std::as_const(chiavi)) {
        const QList<int>& chi = per_grafia[k];
        QList<int> vivi;
        for (const int i : chi)
            if (!finito(i)) vivi << i;
        if (vivi.size() > 1) continue;  // theirs both already
        const bool di_finito = vivi.isEmpty();
        const int suo = di_finito ? chi.first() : vivi.first();
        // A club's own name is that club's ("Malatyaspor" beside Yeni Malatyaspor).
        if (std::any_of(chi.begin(), chi.end(), [&](int i) { return piega_nome_club(p.club[i].nomi.first()) == k; })) continue;
        const QStringList cercate = k.split(u' ');
        // A spelling with a word that only says "club" is a name, not a short form ("Rangers FC").
        if (std::any_of(cercate.begin(), cercate.end(), [](const QString& w) { return parola_di_club(w); })) continue;
        if (!di_finito && (p.club[suo].brevi.contains(k) ||
                           std::any_of(cercate.begin(), cercate.end(), [&p](const QString& w) { return p.luoghi.contains(w); })))
            continue;
        QStringList altri;
        for (int j = 0; j < p.club.size(); ++j) {
            if (chi.contains(j) || p.club[j].seconda || finito(j) || !risponde_per_parole(p.club[j], cercate, p.luoghi)) continue;
            da_aggiungere.append({j, scritta.value(k)});
            altri << p.club[j].nomi.first();
        }
        if (!altri.isEmpty())
            condivise << QStringLiteral("%1: %2 = %3, %4").arg(p.codice, scritta.value(k), p.club[suo].nomi.first(), altri.join(QStringLiteral(", ")));
    }
    for (const auto& [j, grafia] : da_aggiungere) p.club[j].nomi << grafia;
}

} // namespace

QList<NomiBrevi> leggi_nomi_brevi(const QByteArray& testo) {
    QList<NomiBrevi> out;
    int riga = 0;
    for (const QByteArray& r : testo.split('\n')) {
        ++riga;
        if (r.startsWith('#')) continue;
        QStringList c = QString::fromUtf8(r).split(u'\t');
        for (QString& v : c) v = v.trimmed();
        c.removeAll(QString());
        if (c.size() >= 3) out.append({c[0], c[1], c.mid(2), riga});
    }
    return out;
}

TabellaCreata crea_tabella_club(const QList<std::pair<QString, QList<ClubElenco>>>& elenchi,
                                const QList<NomeSpedito>& spediti, const QList<NomiBrevi>& brevi) {
    TabellaCreata esito;
    QList<Paese> paesi;
    for (const auto& [codice, club] : elenchi) {
        Paese p;
        p.codice = codice;
        for (const ClubElenco& c : club) {
            p.club.append({c.nomi, {}, c.seconda, {}});
            for (const QString& n : c.nomi) p.indicizza(int(p.club.size() - 1), n);
            for (const QString& w : parole(c.luogo.section(u'(', 0, 0)) + parole(c.luogo.section(u'(', 1).remove(u')')))
                for (const QString& x : w.split(u'/', Qt::SkipEmptyParts)) p.luoghi << x;
        }
        paesi.append(std::move(p));
    }
    auto paese = [&](const QString& codice) -> Paese* {
        for (Paese& p : paesi)
            if (p.codice == codice) return &p;
        return nullptr;
    };

    // The championships' names first, then the cups'.
    QList<NomeSpedito> ordinati;
    for (const NomeSpedito& s : spediti)
        if (!s.paese.isEmpty()) ordinati << s;
    for (const NomeSpedito& s : spediti)
        if (s.paese.isEmpty()) ordinati << s;
    for (const NomeSpedito& s : ordinati) {
        if (s.paese.isEmpty()) {
            // A cup's team: the one club of any country with that spelling.
            Paese* dove = nullptr;
            int quale = -1;
            bool due = false;
            for (Paese& p : paesi) {
                const int i = p.trova(s.nome);
                if (i == -2) continue;
                due = due || dove || i < 0;
                dove = &p;
                quale = i;
            }
            if (dove && !due && dove->club[quale].spediti.isEmpty()) dove->club[quale].spediti << s;
            continue;
        }
        Paese* p = paese(s.paese);
        if (!p) {
            esito.avvisi << QStringLiteral("%1: nessun elenco per il paese %2").arg(s.nome, s.paese);
            continue;
        }
        int i = p->trova(s.nome);
        if (i == -2) i = p->per_chiave_club.value(chiave_club(s.nome), -2);
        if (i == -1) {
            esito.avvisi << QStringLiteral("%1 (%2): nome di due club").arg(s.nome, s.paese);
            continue;
        }
        if (i == -2) {
            p->club.append({{s.nome}, {}, false, {}});
            i = int(p->club.size() - 1);
        }
        auto& club = p->club[i];
        if (!club.nomi.contains(s.nome)) {
            club.nomi << s.nome;
            p->indicizza(i, s.nome);
        }
        club.spediti << s;
    }

    // The project's short forms, each joining its club; one another club has too is theirs both
    // (the table then settles it to neither).
    for (const NomiBrevi& b : brevi) {
        Paese* p = paese(b.paese);
        const int i = p ? p->trova(b.club) : -2;
        if (i < 0) {
            esito.avvisi << QStringLiteral("%1, riga %2: club non trovato (%3)").arg(QLatin1String(nome_file_nomi_brevi)).arg(b.riga).arg(b.club);
            continue;
        }
        for (const QString& forma : b.forme) {
            p->club[i].brevi << piega_nome_club(forma);
            if (p->club[i].nomi.contains(forma)) continue;
            p->club[i].nomi << forma;
            p->indicizza(i, forma);
        }
    }

    for (Paese& p : paesi) condividi_per_parole(p, esito.condivise);

    QByteArray& out = esito.testo;
    out += "# Club names: country, the club's name, its other names (tab-separated).\n"
           "# Made from the openfootball clubs lists (CC0) and the names of the shipped seasons.\n";
    for (const Paese& p : paesi) {
        for (const ClubPaese& c : p.club) {
            QString nome;
            if (!c.spediti.isEmpty()) {
                // The latest season's name; there, the one of more matches.
                std::map<QString, std::map<QString, int>> per_stagione;
                for (const NomeSpedito& s : c.spediti) per_stagione[s.stagione][s.nome] += s.partite;
                int piu = -1;
                for (const auto& [n, partite] : per_stagione.rbegin()->second)
                    if (partite > piu) {
                        piu = partite;
                        nome = n;
                    }
            } else {
                nome = c.nomi.first();
                for (const QString& n : c.nomi)
                    if (archiviabile(n)) {
                        nome = n;
                        break;
                    }
            }
            QStringList riga{p.codice, nome};
            for (const QString& n : c.nomi)
                if (n != nome && !n.contains(u'\t')) riga << n;
            out += riga.join(u'\t').toUtf8() + '\n';
        }
    }
    return esito;
}

} // namespace vm::archivi
